// Checks an installation of the program from inside Windows, and uses the installed
// program as a user would. Run under wine by installer_session.sh:
//   installer_driver installed <version> <file>...
//                                          the files, shortcut and "Apps & features" entry
//   installer_driver session               two leukograms typed into the running program,
//                                          its texts and colours read back
//   installer_driver uninstalled           nothing of it left
// Prints each difference found; exits 0 when there is none.
#include "installation.h"
#include "keyboard.h"
#include "program_window.h"

#include <array>
#include <cstdio>
#include <string>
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

void expectText(const wchar_t* value, const std::wstring& expected) {
    expectEqual(std::wstring(L"uninstall entry ") + value, expected,
                uninstallText(value).value_or(L"(missing)"));
}

// What the files of the installation take, in KiB: "Apps & features" shows EstimatedSize,
// which may be rounded either way.
bool sizeOfInstalledFiles(DWORD kibibytes, const std::vector<std::wstring>& files) {
    unsigned long long bytes = 0;
    for (const std::wstring& name : files) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (GetFileAttributesExW((installFolder() + L"\\" + name).c_str(), GetFileExInfoStandard,
                                 &data))
            bytes +=
                (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return bytes / 1024 <= kibibytes && kibibytes <= (bytes + 1023) / 1024;
}

void checkInstalled(const std::wstring& version, const std::vector<std::wstring>& files) {
    const std::wstring folder = installFolder();
    for (const std::wstring& name : files)
        if (!fileExists(folder + L"\\" + name))
            report(L"not installed: " + folder + L"\\" + name);
    expectEqual(L"Start-menu shortcut", folder + L"\\tamrel.exe", shortcutTarget(shortcutPath()));
    expectText(L"DisplayName", caption);
    expectText(L"DisplayVersion", version);
    expectText(L"Publisher", L"Tamrel");
    expectText(L"DisplayIcon", folder + L"\\tamrel.exe,0");
    expectText(L"UninstallString", L"\"" + folder + L"\\uninstall.exe\"");
    expectText(L"QuietUninstallString", L"\"" + folder + L"\\uninstall.exe\" /S");
    const auto size = uninstallNumber(L"EstimatedSize");
    if (!size || !sizeOfInstalledFiles(*size, files))
        report(L"uninstall entry EstimatedSize " +
               (size ? std::to_wstring(*size) + L" KiB" : L"(missing)") +
               L" is not the size of the installed files");
}

void checkUninstalled() {
    if (uninstallEntryExists())
        report(L"the \"Apps & features\" entry is still there");
    if (fileExists(shortcutPath()))
        report(L"the Start-menu shortcut is still there: " + shortcutPath());
    if (fileExists(installFolder()))
        report(L"the program's folder is still there: " + installFolder());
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

void runSession() {
    std::wstring program = installFolder() + L"\\tamrel.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        report(L"cannot start " + program);
        return;
    }
    CloseHandle(process.hThread);

    HWND form = findShownWindow(process.dwProcessId, L"TForm1", 60s);
    if (!form) {
        report(L"no window of class TForm1 appeared");
    } else {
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

    if (WaitForSingleObject(process.hProcess, 30000) != WAIT_OBJECT_0) {
        report(L"the program did not end on Alt+F4");
        TerminateProcess(process.hProcess, 1);
    } else {
        DWORD exitCode = 1;
        GetExitCodeProcess(process.hProcess, &exitCode);
        expectEqual(L"exit code", L"0", std::to_wstring(exitCode));
    }
    CloseHandle(process.hProcess);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    const std::vector<std::wstring> arguments(argv + 1, argv + argc);
    if (arguments.size() >= 3 && arguments[0] == L"installed")
        checkInstalled(arguments[1], {arguments.begin() + 2, arguments.end()});
    else if (arguments == std::vector<std::wstring>{L"session"})
        runSession();
    else if (arguments == std::vector<std::wstring>{L"uninstalled"})
        checkUninstalled();
    else {
        std::fputs(
            "usage: installer_driver installed <version> <file>... | session | uninstalled\n",
            stderr);
        return 2;
    }
    return differences == 0 ? 0 : 1;
}
