#include "platform/win32/win32_edit.h"

#include "platform/labeled_edit.h"
#include "platform/win32/focus_messages.h"
#include "platform/win32/window_text.h"

#include <commctrl.h>

Win32Edit::Win32Edit(TLabeledEdit& owner, ControlPeer& parent)
    : owner_(owner) {
    create(L"EDIT", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, parent);
    SetWindowSubclass(hwnd_, subclass, 0, reinterpret_cast<DWORD_PTR>(this));
}

Win32Edit::~Win32Edit() {
    RemoveWindowSubclass(hwnd_, subclass, 0);
}

std::string Win32Edit::utf8Text() const {
    return windowText(hwnd_);
}

void Win32Edit::setUtf8Text(std::string_view text) {
    setWindowText(hwnd_, text);
}

void Win32Edit::selectWhole() {
    SendMessageW(hwnd_, EM_SETSEL, 0, -1);
}

HBRUSH Win32Edit::colours(HDC dc) {
    SetTextColor(dc, colourRef(font().Color));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT CALLBACK Win32Edit::subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
    TLabeledEdit& owner = reinterpret_cast<Win32Edit*>(self)->owner_;
    if (auto handled = focusMessage(hwnd, message, wParam, lParam, owner))
        return *handled;
    if (message != WM_CHAR)
        return DefSubclassProc(hwnd, message, wParam, lParam);
    const auto typed = static_cast<TKeyChar>(wParam);
    const TKeyChar key = owner.KeyTyped(typed);
    if (key == 0)
        return 0;
    return DefSubclassProc(hwnd, message, key == typed ? wParam : static_cast<WPARAM>(key), lParam);
}
