#include "platform/win32/win32_button.h"

#include "platform/controls/button.h"
#include "platform/win32/focus_messages.h"

namespace {
ButtonKey buttonKey(WPARAM key) {
    switch (key) {
    case VK_RETURN:
        return ButtonKey::Enter;
    case VK_SPACE:
        return ButtonKey::Space;
    default:
        return ButtonKey::Other;
    }
}
} // namespace

Win32Button::Win32Button(TButton& owner, ControlPeer& parent)
    : owner_(owner) {
    describe(L"BUTTON", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0, parent);
    subclass(procedure);
}

void Win32Button::setUtf8Caption(std::string_view caption) {
    setText(caption);
}

void Win32Button::notified(WORD code) {
    if (code == BN_CLICKED)
        owner_.Click();
}

LRESULT CALLBACK Win32Button::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<Win32Button*>(ChildWindow::of(hwnd))->handle(message, wParam, lParam);
}

LRESULT Win32Button::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto handled = focusMessage(*this, message, wParam, lParam, owner_))
        return *handled;
    switch (message) {
    // A key the owner takes is withheld from the control, which would otherwise act on Space by
    // itself.
    case WM_KEYDOWN:
        // Bit 30: the key was down already (auto-repeat).
        if (owner_.KeyDown(buttonKey(wParam), (lParam & (1 << 30)) != 0))
            return 0;
        break;
    case WM_KEYUP:
        if (owner_.KeyUp(buttonKey(wParam)))
            return 0;
        break;
    case WM_CHAR:
        // The characters of the keys the button took.
        if (wParam == L'\r' || wParam == L' ')
            return 0;
        break;
    case WM_SETCURSOR:
        // Returning TRUE ends the handling here; passed on, the message would let the default
        // cursor replace the hand.
        if (cursor_ == crHandPoint) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    default:
        break;
    }
    return original(message, wParam, lParam);
}
