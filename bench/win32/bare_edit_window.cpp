// The floor for any Win32 entry form: one top-level window holding one edit control, with
// the same manifest as the program, shown and run until it is closed.
#include <windows.h>

namespace {

// Closing the window reaches this as WM_DESTROY, because DefWindowProcW answers WM_CLOSE by
// destroying the window. The posted quit message then ends the loop in wWinMain; without it the
// process would live on with no window.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    // A class brush given as a system colour must be the colour index plus one, so that index 0 is
    // not taken for a null brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareEditWindow";
    RegisterClassExW(&windowClass);

    // Created without WS_VISIBLE, so the edit control already exists when ShowWindow first brings
    // the window up.
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, L"Bare edit window",
                                  WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 356,
                                  216, 463, 322, nullptr, nullptr, instance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                                WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 8, 24, 51, 24,
                                window, reinterpret_cast<HMENU>(101), instance, nullptr);
    ShowWindow(window, showCommand);
    SetFocus(edit);

    MSG message;
    // Stops on 0, the quit message, and also on -1, the error result.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
