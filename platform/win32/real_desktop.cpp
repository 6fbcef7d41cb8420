#include "platform/win32/real_desktop.h"

#include "platform/desktop/process_lookup.h"
#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace {

using ShellExecuteExFunction = BOOL(WINAPI*)(SHELLEXECUTEINFOW*);

// shell32 is loaded when the first file is opened, not with the program: under wine loading it
// costs every start a few milliseconds and a megabyte.
ShellExecuteExFunction shellExecuteEx() {
    static const ShellExecuteExFunction function = [] {
        const HMODULE shell = LoadLibraryExW(L"shell32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        return shell ? reinterpret_cast<ShellExecuteExFunction>(
                           reinterpret_cast<void (*)()>(GetProcAddress(shell, "ShellExecuteExW")))
                     : nullptr;
    }();
    return function;
}

// The system's message boxes, modal to the window that was active.
class Win32Desktop final : public Desktop {
public:
    void showMessage(const std::string& title, const std::string& text, MessageIcon icon) override {
        const HWND owner = GetActiveWindow();
        MessageBoxW(owner, widen(text).c_str(), widen(title).c_str(),
                    MB_OK | (icon == MessageIcon::Error ? MB_ICONERROR : 0) |
                        (owner ? 0 : MB_TASKMODAL));
    }

    void errorSound() override { MessageBeep(MB_ICONERROR); }

    // A program found is started, a document opened with its registered viewer; the shell
    // is handed the absolute path found, never the bare name.
    void open(const std::string& bareName) override {
        if (const auto target = locateForProcess(bareName))
            shellOpen(widen(target->path));
    }

    // A WinHelp file goes to the help viewer at `context`; any other help file (the user
    // guide) opens with its registered viewer, at its beginning.
    void showHelp(const std::string& helpFile, int context) override {
        const std::wstring file = besideProgram(widen(helpFile));
        if (endsWithHlp(file))
            WinHelpW(GetActiveWindow(), file.c_str(), HELP_CONTEXT,
                     static_cast<ULONG_PTR>(context));
        else
            shellOpen(file);
    }

private:
    static bool endsWithHlp(const std::wstring& file) {
        return file.size() > 4 && CompareStringOrdinal(file.c_str() + file.size() - 4, -1, L".hlp",
                                                       -1, TRUE) == CSTR_EQUAL;
    }

    static void shellOpen(const std::wstring& file) {
        SHELLEXECUTEINFOW request{};
        request.cbSize = sizeof request;
        request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
        request.hwnd = GetActiveWindow();
        request.lpVerb = L"open";
        request.lpFile = file.c_str();
        request.nShow = SW_RESTORE;
        if (const ShellExecuteExFunction execute = shellExecuteEx())
            execute(&request);
    }
};

} // namespace

std::unique_ptr<Desktop> makeWin32Desktop() {
    return std::make_unique<Win32Desktop>();
}
