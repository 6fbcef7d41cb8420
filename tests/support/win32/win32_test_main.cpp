// Window tests under wine: the program's application object, the help file where none is,
// and real message boxes (when a test asks for them) that are closed as soon as they are up.
#include "platform/controls/application.h"
#include "platform/win32/win32_backend.h"
#include "recording_desktop.h"

#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Presses OK in the thread's message box once it is up; the box's own loop runs the timer.
void CALLBACK closeMessageBox(HWND, UINT, UINT_PTR timer, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM timerId) -> BOOL {
            wchar_t className[16] = {};
            GetClassNameW(window, className, 16);
            if (std::wstring_view(className) != L"#32770" || !IsWindowVisible(window))
                return TRUE;
            PostMessageW(window, WM_COMMAND, IDOK, 0);
            KillTimer(nullptr, static_cast<UINT_PTR>(timerId));
            return FALSE;
        },
        static_cast<LPARAM>(timer));
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    useBackend(win32Backend());
    TApplication application(argv[0]);
    Application->Initialize();
    Application->HelpFile = "C:\\nonexistent\\help\\Tamrel.hlp";
    RecordingDesktop::realBoxRunner() = [](const std::string& title, const std::string& text,
                                           MessageIcon icon) {
        SetTimer(nullptr, 0, 10, closeMessageBox);
        win32Backend().makeDesktop()->showMessage(title, text, icon);
    };
    return RUN_ALL_TESTS();
}
