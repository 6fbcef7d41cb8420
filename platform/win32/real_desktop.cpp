#include "platform/desktop.h"

#include "platform/win32/program_folder.h"
#include "platform/win32/wide_text.h"

#include <windows.h>

#include <shellapi.h>

namespace {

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

    void open(const std::string& bareName) override {
        SHELLEXECUTEINFOW request{};
        request.cbSize = sizeof request;
        request.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
        request.hwnd = GetActiveWindow();
        request.lpVerb = L"open";
        const std::wstring file = widen(bareName);
        request.lpFile = file.c_str();
        request.nShow = SW_RESTORE;
        ShellExecuteExW(&request);
    }

    void showHelp(const std::string& helpFile, int context) override {
        WinHelpW(GetActiveWindow(), besideProgram(widen(helpFile)).c_str(), HELP_CONTEXT,
                 static_cast<ULONG_PTR>(context));
    }
};

} // namespace

std::unique_ptr<Desktop> makeRealDesktop() {
    return std::make_unique<Win32Desktop>();
}
