#include "platform/win32/win32_edit.h"

#include "platform/controls/labeled_edit.h"
#include "platform/win32/focus_messages.h"
#include "platform/win32/theme_colour.h"

Win32Edit::Win32Edit(TLabeledEdit& owner, ControlPeer& parent)
    : owner_(owner) {
    describe(L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent);
    subclass(procedure);
}

std::string Win32Edit::utf8Text() const {
    return text();
}

void Win32Edit::setUtf8Text(std::string_view text) {
    setText(text);
}

// The system's accessibility proxy names an edit control by the static text just before it
// in Z order.
void Win32Edit::nameBy(LabelPeer& label) {
    // The label's peer must also be a ChildWindow; the reference cast throws std::bad_cast
    // otherwise.
    dynamic_cast<ChildWindow&>(label).stackJustAbove(*this);
}

void Win32Edit::selectWhole() {
    // Before the window is made the request is dropped, not remembered. The range 0 to -1 means
    // the whole text.
    if (made())
        SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

HBRUSH Win32Edit::colours(HDC dc) {
    SetTextColor(dc, themeTextColour(font().Color, COLOR_WINDOW));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT CALLBACK Win32Edit::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<Win32Edit*>(ChildWindow::of(hwnd))->handle(message, wParam, lParam);
}

LRESULT Win32Edit::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (auto handled = focusMessage(*this, message, wParam, lParam, owner_))
        return *handled;
    if (message != WM_CHAR)
        return original(message, wParam, lParam);
    const auto typed = static_cast<TKeyChar>(wParam);
    const TKeyChar key = owner_.KeyTyped(typed);
    // The owner's answer decides: 0 drops the character, and another value replaces it, so 'a'
    // answered with 'A' enters 'A'. An unchanged key passes on the original wParam, not the value
    // cast to TKeyChar.
    if (key == 0)
        return 0;
    return original(message, key == typed ? wParam : static_cast<WPARAM>(key), lParam);
}
