#include "platform/win32/win32_label.h"

#include "platform/win32/window_text.h"

Win32Label::Win32Label(ControlPeer& parent) {
    create(L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, parent);
}

std::string Win32Label::utf8Text() const {
    return windowText(hwnd_);
}

void Win32Label::setUtf8Text(std::string_view text) {
    setWindowText(hwnd_, text);
}

void Win32Label::wrapWords(bool wrap) {
    LONG_PTR style = GetWindowLongPtrW(hwnd_, GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    SetWindowLongPtrW(hwnd_, GWL_STYLE, style | (wrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

HBRUSH Win32Label::colours(HDC dc) {
    SetTextColor(dc, colourRef(font().Color));
    SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}
