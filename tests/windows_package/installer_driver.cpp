// Checks an installation of the program from inside Windows, and uses the installed
// program as a user would. Run under wine by the installer tests:
//   installer_driver setup-installed <all|user> <folder> <version> <file>...
//                              the setup's files, shortcut and "Apps & features" entry
//   installer_driver msi-installed <folder> <version> <file>...
//                              the same for the MSI
//   installer_driver session <folder>
//                              two leukograms typed into the running program, its texts
//                              and colours read back
//   installer_driver wizard <setup>
//                              the setup clicked through, its finish page starting the program
//   installer_driver blocked <folder> <setup>
//                              a silent setup and uninstaller refuse to replace the running
//                              program, with a non-zero exit code
//   installer_driver refused <setup> <exit code> <text>...
//                              the setup, not silent, stops at once with a message holding
//                              each text; OK ends it with the exit code
//   installer_driver uninstalled <folder>...
//                              nothing of it left, for all users or for this one
//   installer_driver as-user <program> [<argument>...]
//                              runs program without administrator rights; its exit code
// A path that begins with default-all or default-user begins in the setup's default folder
// for all users or for the user alone.
// Prints each difference found; exits 0 when there is none.
#include "installation.h"
#include "keyboard.h"
#include "process_run.h"
#include "program_window.h"

#include <commctrl.h>
#include <msi.h>

#include <array>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace std::chrono_literals;

namespace {

constexpr const wchar_t* caption = L"Расчет индекса интоксикации Каль-Калифа";
constexpr const wchar_t* field1Hint = L"в норме сегментоядерных 65-67%";
constexpr int firstFieldId = 101;
constexpr int label1Id = 201;
constexpr int label2Id = 202;
constexpr int calculateId = 301;
constexpr int clearId = 302;

int differences = 0;

std::string utf8(const std::wstring& text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

void report(const std::wstring& what) {
    ++differences;
    std::printf("installer_driver: %s\n", utf8(what).c_str());
    std::fflush(stdout);
}

void expectEqual(const std::wstring& what, const std::wstring& expected,
                 const std::wstring& actual) {
    if (expected != actual)
        report(what + L": expected \"" + expected + L"\", got \"" + actual + L"\"");
}

// A path as the tests name it: one that begins with default-all or default-user begins in
// the setup's default folder for all users or for the user alone.
//   pathArgument(L"default-user\\uninstall.exe") -> L"C:\\users\\...\\Tamrel\\uninstall.exe"
std::wstring pathArgument(const std::wstring& argument) {
    for (const auto& [name, scope] : {std::pair{L"default-all", Scope::allUsers},
                                      std::pair{L"default-user", Scope::currentUser}}) {
        const std::wstring prefix = name;
        if (argument.compare(0, prefix.size(), prefix) == 0 &&
            (argument.size() == prefix.size() || argument[prefix.size()] == L'\\'))
            return defaultFolder(scope) + argument.substr(prefix.size());
    }
    return argument;
}

std::wstring scopeName(Scope scope) {
    return scope == Scope::allUsers ? L"for all users" : L"for the user";
}

void expectText(Scope scope, const std::wstring& entry, const wchar_t* value,
                const std::wstring& expected) {
    expectEqual(L"uninstall entry " + entry + L" " + value, expected,
                uninstallText(scope, entry, value).value_or(L"(missing)"));
}

// What the files of the installation take, in KiB: "Apps & features" shows EstimatedSize,
// which may be rounded either way.
bool sizeOfInstalledFiles(DWORD kibibytes, const std::wstring& folder,
                          const std::vector<std::wstring>& files) {
    unsigned long long bytes = 0;
    for (const std::wstring& name : files) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (GetFileAttributesExW((folder + L"\\" + name).c_str(), GetFileExInfoStandard, &data))
            bytes +=
                (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return bytes / 1024 <= kibibytes && kibibytes <= (bytes + 1023) / 1024;
}

void expectFiles(const std::wstring& folder, const std::vector<std::wstring>& files) {
    for (const std::wstring& name : files)
        if (!fileExists(folder + L"\\" + name))
            report(L"not installed: " + folder + L"\\" + name);
}

Scope otherScope(Scope scope) {
    return scope == Scope::allUsers ? Scope::currentUser : Scope::allUsers;
}

// The one entry of the program in scope's "Apps & features", and none in the other's.
std::optional<std::wstring> onlyEntry(Scope scope) {
    const Scope other = otherScope(scope);
    if (!uninstallEntries(other).empty())
        report(L"an \"Apps & features\" entry " + scopeName(other) + L" too");
    const auto entries = uninstallEntries(scope);
    if (entries.size() != 1) {
        report(std::to_wstring(entries.size()) + L" \"Apps & features\" entries " +
               scopeName(scope) + L", not one");
        return std::nullopt;
    }
    return entries.front();
}

void checkSetupInstalled(Scope scope, const std::wstring& folder, const std::wstring& version,
                         const std::vector<std::wstring>& files) {
    expectFiles(folder, files);
    expectEqual(L"Start-menu shortcut " + scopeName(scope), folder + L"\\tamrel.exe",
                shortcutTarget(shortcutPath(scope)));
    if (fileExists(shortcutPath(otherScope(scope))))
        report(L"a Start-menu shortcut " + scopeName(otherScope(scope)) + L" too");
    const auto entry = onlyEntry(scope);
    if (!entry)
        return;
    expectText(scope, *entry, L"DisplayVersion", version);
    expectText(scope, *entry, L"Publisher", L"Tamrel");
    expectText(scope, *entry, L"DisplayIcon", folder + L"\\tamrel.exe,0");
    expectText(scope, *entry, L"InstallLocation", folder);
    expectText(scope, *entry, L"UninstallString", L"\"" + folder + L"\\uninstall.exe\"");
    expectText(scope, *entry, L"QuietUninstallString", L"\"" + folder + L"\\uninstall.exe\" /S");
    const auto size = uninstallNumber(scope, *entry, L"EstimatedSize");
    if (!size || !sizeOfInstalledFiles(*size, folder, files))
        report(L"uninstall entry EstimatedSize " +
               (size ? std::to_wstring(*size) + L" KiB" : L"(missing)") +
               L" is not the size of the installed files");
}

// Windows Installer puts the shortcut of a per-machine package into the common Start menu;
// wine puts it into the user's, so either is taken, and the note says which; not both.
void checkMsiInstalled(const std::wstring& folder, const std::wstring& version,
                       const std::vector<std::wstring>& files) {
    expectFiles(folder, files);
    std::wstring shortcut = shortcutPath(Scope::allUsers);
    if (!fileExists(shortcut) && fileExists(shortcutPath(Scope::currentUser))) {
        shortcut = shortcutPath(Scope::currentUser);
        std::printf("installer_driver: note: the MSI's shortcut is in the user's Start menu\n");
    } else if (fileExists(shortcutPath(Scope::currentUser))) {
        report(L"a Start-menu shortcut for the user too");
    }
    expectEqual(L"Start-menu shortcut", folder + L"\\tamrel.exe", shortcutTarget(shortcut));
    const auto entry = onlyEntry(Scope::allUsers);
    if (!entry)
        return;
    expectText(Scope::allUsers, *entry, L"DisplayVersion", version);
    expectText(Scope::allUsers, *entry, L"Publisher", L"Tamrel");
    // Windows Installer names the folder as INSTALLDIR holds it, with its final separator.
    expectText(Scope::allUsers, *entry, L"InstallLocation", folder + L"\\");
    // "Apps & features" shows an MSI's icon from its product registration; the entry's key
    // is the product code.
    wchar_t icon[MAX_PATH] = {};
    DWORD length = MAX_PATH;
    if (MsiGetProductInfoW(entry->c_str(), L"ProductIcon", icon, &length) != ERROR_SUCCESS ||
        !fileExists(icon))
        report(L"the product icon of " + *entry + L" (\"" + icon + L"\") is not installed");
}

void checkUninstalled(const std::vector<std::wstring>& folders) {
    for (Scope scope : {Scope::allUsers, Scope::currentUser}) {
        if (!uninstallEntries(scope).empty())
            report(L"an \"Apps & features\" entry " + scopeName(scope) + L" is still there");
        if (fileExists(shortcutPath(scope)))
            report(L"the Start-menu shortcut is still there: " + shortcutPath(scope));
    }
    for (const std::wstring& folder : folders)
        if (fileExists(folder))
            report(L"the program's folder is still there: " + folder);
}

constexpr COLORREF navy = RGB(0, 0, 128);
constexpr COLORREF red = RGB(255, 0, 0);

struct Leukogram {
    const wchar_t* name;
    std::array<const wchar_t*, 8> shares;
    const wchar_t* indexLine;
    COLORREF indexColour;
};

const Leukogram leukograms[] = {
    {L"typical",
     {L"65", L"4", L"1", L"0", L"0", L"6", L"22", L"2"},
     L"Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.",
     navy},
    {L"severe",
     {L"40", L"30", L"8", L"4", L"2", L"2", L"12", L"2"},
     L"Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!",
     red},
};

std::wstring controlText(HWND form, int id) {
    HWND control = findControl(form, id);
    return control ? windowText(control) : L"(no control " + std::to_wstring(id) + L")";
}

bool shown(HWND form, int id) {
    HWND control = findControl(form, id);
    return control && IsWindowVisible(control);
}

// Label1's text as drawn: in colour, with no pixel of the other of navy and red. Label2
// covers Label1's lower part.
void expectLabel1Drawn(HWND form, const std::wstring& when, COLORREF colour) {
    HWND label1 = findControl(form, label1Id);
    HWND label2 = findControl(form, label2Id);
    const COLORREF other = colour == red ? navy : red;
    if (!label1 || !waitFor(
                       [&] {
                           return pixelsOfColour(label1, colour, label2) > 0 &&
                                  pixelsOfColour(label1, other, label2) == 0;
                       },
                       10s))
        report(when + L": Label1 is not drawn in " + (colour == red ? L"red" : L"navy") + L" (" +
               std::to_wstring(pixelsOfColour(label1, colour, label2)) + L" pixels of it, " +
               std::to_wstring(pixelsOfColour(label1, other, label2)) + L" of the other)");
}

// From the entry state with the focus in field 1: each share and Enter, then Enter on
// "расчет", then Enter on "очистить".
void enterLeukogram(HWND form, const Leukogram& leukogram) {
    const std::wstring name = leukogram.name;
    for (const wchar_t* share : leukogram.shares) {
        typeText(share);
        pressEnter();
    }
    pressEnter();
    if (!waitFor([&] { return shown(form, clearId); }, 20s)) {
        report(name + L": \"очистить\" did not appear; Label1 reads \"" +
               controlText(form, label1Id) + L"\"");
        return;
    }
    expectEqual(name + L": Label1", leukogram.indexLine, controlText(form, label1Id));
    expectLabel1Drawn(form, name, leukogram.indexColour);
    expectEqual(name + L": Label2", L"", controlText(form, label2Id));
    for (int field = 0; field < 8; ++field)
        expectEqual(name + L": field " + std::to_wstring(field + 1), leukogram.shares[field],
                    controlText(form, firstFieldId + field));
    if (shown(form, calculateId))
        report(name + L": \"расчет\" is still shown beside \"очистить\"");

    pressEnter();
    if (!waitFor([&] { return shown(form, calculateId) && !shown(form, clearId); }, 20s))
        report(name + L": Enter on \"очистить\" did not bring \"расчет\" back");
    waitFor([&] { return controlText(form, label2Id) == field1Hint; }, 10s);
    expectEqual(name + L": Label2 after clearing", field1Hint, controlText(form, label2Id));
    expectLabel1Drawn(form, name + L" after clearing", navy);
    for (int field = 0; field < 8; ++field)
        expectEqual(name + L": field " + std::to_wstring(field + 1) + L" after clearing", L"",
                    controlText(form, firstFieldId + field));
}

// A program started, and its first shown window of the class asked for (nullptr when none
// appeared within a minute); nothing, reported, when it did not start.
struct RunningProgram {
    HANDLE process;
    HWND window;
};

std::optional<RunningProgram> startWithWindow(const std::wstring& program,
                                              const wchar_t* windowClass) {
    std::wstring failure;
    const auto process = startProgram(L"\"" + program + L"\"", failure);
    if (!process) {
        report(failure);
        return std::nullopt;
    }
    CloseHandle(process->hThread);
    return RunningProgram{process->hProcess,
                          findShownWindow(process->dwProcessId, windowClass, 60s)};
}

// The installed program started, and its window once shown (a missing one is reported).
std::optional<RunningProgram> startInstalledProgram(const std::wstring& folder) {
    auto program = startWithWindow(folder + L"\\tamrel.exe", L"TForm1");
    if (program && !program->window)
        report(L"no window of class TForm1 appeared");
    return program;
}

void runSession(const std::wstring& folder) {
    const auto program = startInstalledProgram(folder);
    if (!program)
        return;
    if (HWND form = program->window) {
        expectEqual(L"window caption", caption, windowText(form));
        SetForegroundWindow(form);
        if (!waitFor([&] { return GetForegroundWindow() == form; }, 10s))
            report(L"the window did not come to the foreground");
        waitFor([&] { return controlText(form, label2Id) == field1Hint; }, 20s);
        expectEqual(L"Label2 at start", field1Hint, controlText(form, label2Id));
        for (const Leukogram& leukogram : leukograms)
            enterLeukogram(form, leukogram);
        pressAltF4();
    }

    if (WaitForSingleObject(program->process, 30000) != WAIT_OBJECT_0) {
        report(L"the program did not end on Alt+F4");
        TerminateProcess(program->process, 1);
    } else {
        DWORD exitCode = 1;
        GetExitCodeProcess(program->process, &exitCode);
        expectEqual(L"exit code", L"0", std::to_wstring(exitCode));
    }
    CloseHandle(program->process);
}

// A silent run that must fail: a non-zero exit code, and the running program untouched.
void expectRefused(const std::wstring& commandLine, HANDLE program) {
    std::wstring failure;
    const auto exitCode = runProgram(commandLine, Rights::caller, 120000, failure);
    if (!exitCode)
        report(failure);
    else if (*exitCode == 0)
        report(commandLine + L" ended with exit code 0 while the program ran");
    if (WaitForSingleObject(program, 0) != WAIT_TIMEOUT)
        report(commandLine + L" ended the running program");
}

void checkBlocked(const std::wstring& folder, const std::wstring& setup) {
    const auto program = startInstalledProgram(folder);
    if (!program)
        return;
    expectRefused(L"\"" + setup + L"\" /S", program->process);
    // Run in place (_?=), the uninstaller's exit code is its own, not that of a copy it
    // hands over to.
    expectRefused(L"\"" + folder + L"\\uninstall.exe\" /S _?=" + folder, program->process);
    if (!fileExists(folder + L"\\tamrel.exe") || !fileExists(folder + L"\\uninstall.exe"))
        report(L"files of the running program's folder were removed");
    if (program->window)
        PostMessageW(program->window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program->process, 30000) != WAIT_OBJECT_0) {
        report(L"the program did not close");
        TerminateProcess(program->process, 1);
    }
    CloseHandle(program->process);
}

// The finish page's title and text, each with every line shown, in the fonts the setup gives
// them: the dialog's, "MS Shell Dlg" at 8 points, and for the title 12 points bold. (A font is
// the process's own: the setup's cannot be measured with here.)
void expectFinishPageShownInFull(HWND page) {
    const std::pair<std::wstring, std::pair<int, int>> texts[] = {
        {L"Установка завершена", {12, FW_BOLD}},
        {std::wstring(L"Программа «") + caption + L"» установлена.", {8, FW_NORMAL}},
    };
    const int dpi = static_cast<int>(GetDpiForWindow(page));
    for (const auto& [text, size] : texts) {
        HWND control = findControlWithText(page, text);
        if (!control) {
            report(L"the finish page does not show \"" + text + L"\"");
            continue;
        }
        const HFONT font =
            CreateFontW(-MulDiv(size.first, dpi ? dpi : 96, 72), 0, 0, 0, size.second, FALSE, FALSE,
                        FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, DEFAULT_PITCH, L"MS Shell Dlg");
        RECT room{};
        GetClientRect(control, &room);
        if (const int height = textHeight(control, font); height > room.bottom)
            report(L"the finish page cuts \"" + text + L"\" short: it is " +
                   std::to_wstring(height) + L" pixels high in room for " +
                   std::to_wstring(room.bottom));
        DeleteObject(font);
    }
}

// The setup as a user meets it, for all users into the offered folder: its window's caption,
// the default button of each page pressed, the install's page left to move on by itself,
// and the finish page, which offers to start the program, ticked; "Готово" starts it.
void clickThroughSetup(const std::wstring& setup) {
    const auto run = startWithWindow(setup, L"#32770");
    if (!run)
        return;
    HWND wizard = run->window;
    HWND next = wizard ? findControl(wizard, IDOK) : nullptr;
    if (!next) {
        report(L"no setup window with a default button appeared");
    } else {
        // The page's own part of the title, after the setup's, is a space.
        std::wstring title = windowText(wizard);
        title.erase(title.find_last_not_of(L' ') + 1);
        expectEqual(L"setup window caption",
                    std::wstring(L"Установка программы «") + caption + L"»", title);
        const auto currentPage = [&] { return FindWindowExW(wizard, nullptr, L"#32770", nullptr); };
        HWND clicked = nullptr; // the page whose default button was pressed last
        HWND seen = nullptr;    // the page of the last look: one just made may lack its controls
        bool finished = false;
        bool ended = false;
        std::wstring waitingFor = L"the first page";
        // One look at the setup, which presses the default button of a page that has settled;
        // true once the finish page's is pressed, or the setup has ended.
        const auto lookOnce = [&] {
            if (WaitForSingleObject(run->process, 0) == WAIT_OBJECT_0) {
                ended = true;
                return true;
            }
            HWND page = currentPage();
            // The install's page moves on by itself; pressing its button when done would
            // skip the finish page.
            const bool installing = page && FindWindowExW(page, nullptr, PROGRESS_CLASSW, nullptr);
            const bool settled = page == seen;
            seen = page;
            if (installing)
                waitingFor = L"the install to end";
            if (!page || !settled || page == clicked || installing || !IsWindowEnabled(next))
                return false;
            if (HWND start = findControlWithText(wizard, L"&Запустить программу")) {
                if (SendMessageW(start, BM_GETCHECK, 0, 0) != BST_CHECKED)
                    report(L"the finish page does not tick \"Запустить программу\"");
                expectFinishPageShownInFull(page);
                expectEqual(L"the finish page's button", L"&Готово", windowText(next));
                finished = true;
            }
            waitingFor = L"the page after the one of \"" + windowText(next) + L"\"";
            PostMessageW(wizard, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(next));
            clicked = page;
            return finished;
        };
        // One deadline for the whole walk, not one per page: on a loaded machine the setup
        // may not answer for seconds, and a page may be slow to replace the last.
        waitFor(lookOnce, 180s);
        if (!finished)
            report(L"the setup did not reach its finish page; it was waiting for " + waitingFor +
                   (ended ? L", but the setup ended" : L""));
    }
    if (WaitForSingleObject(run->process, 60000) != WAIT_OBJECT_0) {
        report(L"the setup did not end");
        TerminateProcess(run->process, 1);
    }
    CloseHandle(run->process);

    HWND form = nullptr;
    if (!waitFor([&] { return (form = FindWindowW(L"TForm1", nullptr)) != nullptr; }, 60s)) {
        report(L"the finish page did not start the program");
        return;
    }
    expectEqual(L"the started program's caption", caption, windowText(form));
    PostMessageW(form, WM_CLOSE, 0, 0);
    if (!waitFor([&] { return FindWindowW(L"TForm1", nullptr) == nullptr; }, 30s))
        report(L"the started program did not close");
}

void checkRefusedWithMessage(const std::wstring& setup, const std::wstring& exitCode,
                             const std::vector<std::wstring>& texts) {
    const auto run = startWithWindow(setup, L"#32770");
    if (!run)
        return;
    // A message box's text is its static of ID 0xFFFF.
    HWND box = run->window;
    HWND message = box ? GetDlgItem(box, 0xFFFF) : nullptr;
    if (!message) {
        report(L"the setup showed no message");
    } else {
        const std::wstring shown = windowText(message);
        for (const std::wstring& text : texts)
            if (shown.find(text) == std::wstring::npos)
                report(L"the setup's message \"" + shown + L"\" does not say \"" + text + L"\"");
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
    DWORD code = 0;
    if (WaitForSingleObject(run->process, 60000) != WAIT_OBJECT_0) {
        report(L"the setup did not end after its message");
        TerminateProcess(run->process, 1);
    } else if (GetExitCodeProcess(run->process, &code)) {
        expectEqual(L"the setup's exit code after its message", exitCode, std::to_wstring(code));
    }
    CloseHandle(run->process);
}

// The command line of the arguments given, each quoted when it holds a space.
std::wstring commandLine(std::vector<std::wstring>::const_iterator first,
                         std::vector<std::wstring>::const_iterator last) {
    std::wstring line;
    for (auto argument = first; argument != last; ++argument) {
        if (!line.empty())
            line += L' ';
        line += argument->find(L' ') == std::wstring::npos ? *argument : L"\"" + *argument + L"\"";
    }
    return line;
}

int runAsStandardUser(const std::vector<std::wstring>& arguments) {
    std::wstring failure;
    std::vector<std::wstring> program(arguments.begin() + 1, arguments.end());
    program.front() = pathArgument(program.front());
    const auto exitCode = runProgram(commandLine(program.begin(), program.end()),
                                     Rights::standardUser, 120000, failure);
    if (!exitCode) {
        report(failure);
        return 1;
    }
    return static_cast<int>(*exitCode);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    const std::wstring command = arguments.empty() ? L"" : arguments[0];
    const std::size_t count = arguments.size();
    if (command == L"setup-installed" && count >= 5 &&
        (arguments[1] == L"all" || arguments[1] == L"user"))
        checkSetupInstalled(arguments[1] == L"all" ? Scope::allUsers : Scope::currentUser,
                            pathArgument(arguments[2]), arguments[3],
                            {arguments.begin() + 4, arguments.end()});
    else if (command == L"msi-installed" && count >= 4)
        checkMsiInstalled(pathArgument(arguments[1]), arguments[2],
                          {arguments.begin() + 3, arguments.end()});
    else if (command == L"session" && count == 2)
        runSession(pathArgument(arguments[1]));
    else if (command == L"wizard" && count == 2)
        clickThroughSetup(arguments[1]);
    else if (command == L"blocked" && count == 3)
        checkBlocked(pathArgument(arguments[1]), arguments[2]);
    else if (command == L"refused" && count >= 3) {
        std::vector<std::wstring> texts;
        for (auto text = arguments.begin() + 3; text != arguments.end(); ++text)
            texts.push_back(pathArgument(*text));
        checkRefusedWithMessage(arguments[1], arguments[2], texts);
    } else if (command == L"uninstalled") {
        std::vector<std::wstring> folders;
        for (auto folder = arguments.begin() + 1; folder != arguments.end(); ++folder)
            folders.push_back(pathArgument(*folder));
        checkUninstalled(folders);
    } else if (command == L"as-user" && count >= 2)
        return runAsStandardUser(arguments);
    else {
        std::fputs(
            "usage: installer_driver setup-installed <all|user> <folder> <version> <file>... |"
            " msi-installed <folder> <version> <file>... | session <folder> |"
            " wizard <setup> | blocked <folder> <setup> | refused <setup> <exit code> <text>... |"
            " uninstalled <folder>... |"
            " as-user <program> [<argument>...]\n",
            stderr);
        return 2;
    }
    return differences == 0 ? 0 : 1;
}
