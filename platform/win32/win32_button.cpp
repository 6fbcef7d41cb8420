#include "platform/win32/win32_button.h"

#include "platform/button.h"
#include "platform/win32/focus_messages.h"
#include "platform/win32/window_text.h"

#include <commctrl.h>

namespace {
bool pressesButton(WPARAM key) {
    return key == VK_RETURN || key == VK_SPACE;
}
} // namespace

Win32Button::Win32Button(TButton& owner, ControlPeer& parent)
    : owner_(owner) {
    create(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent);
    SetWindowSubclass(hwnd_, subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

Win32Button::~Win32Button() {
    RemoveWindowSubclass(hwnd_, subclass, 0);
}

void Win32Button::setUtf8Caption(std::string_view caption) {
    setWindowText(hwnd_, caption);
}

void Win32Button::notified(WORD code) {
    if (code == BN_CLICKED)
        owner_.Click();
}

LRESULT CALLBACK Win32Button::subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR, DWORD_PTR self) {
    return reinterpret_cast<Win32Button*>(self)->handle(hwnd, message, wParam, lParam);
}

LRESULT Win32Button::handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto handled = focusMessage(hwnd, message, wParam, lParam, owner_))
        return *handled;
    switch (message) {
    case WM_KEYDOWN:
        if (!pressesButton(wParam))
            break;
        // Holding the key down must not run through calculate and clear in one go.
        if (!(lParam & (1 << 30)))
            owner_.Click();
        return 0;
    case WM_KEYUP:
        if (pressesButton(wParam))
            return 0;
        break;
    case WM_CHAR:
        if (wParam == L'\r' || wParam == L' ')
            return 0;
        break;
    case WM_SETCURSOR:
        if (cursor_ == crHandPoint) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}
