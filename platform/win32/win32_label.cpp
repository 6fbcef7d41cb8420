#include "platform/win32/win32_label.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/live_region.h"
#include "platform/win32/spoken_results.h"
#include "platform/win32/theme_colour.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"

namespace {

enum CopyMenuCommand : UINT { copyCommand = 1, selectAllCommand };

} // namespace

Win32Label::Win32Label(ControlPeer& parent) {
    describe(L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, parent);
}

Win32Label::~Win32Label() {
    forgetResultText(this);
}

std::string Win32Label::utf8Text() const {
    return text();
}

void Win32Label::setUtf8Text(std::string_view text) {
    if (text == this->text())
        return;
    selected_ = false;
    setText(text);
    resultTextChanged(this, text);
    if (resultText_ && inShownWindow()) {
        announceTextChange(hwnd_);
        PostMessageW(hwnd_, tellFocusedControlMessage, 0, 0);
    }
}

void Win32Label::wrapWords(bool wrap) {
    const DWORD now = style();
    const DWORD wanted =
        (now & ~static_cast<DWORD>(SS_TYPEMASK)) | (wrap ? SS_LEFT : SS_LEFTNOWORDWRAP);
    if (wanted != now)
        setStyle(wanted);
}

// A static control's text has no selection of its own: the menu copies the whole text, and
// "Выделить всё" shows it selected.
void Win32Label::selectableByMouse(bool selectable) {
    if (!selectable || resultText_)
        return;
    resultText_ = true;
    addResultText(this, text());
    // SS_NOTIFY: the mouse's messages come to the control instead of passing to its parent.
    setStyle(style() | SS_NOTIFY);
    subclass(procedure);
}

HBRUSH Win32Label::colours(HDC dc) {
    // The text is drawn on its background colour, so a selected text is marked line by line.
    SetTextColor(dc, selected_ ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                               : themeTextColour(font().Color, COLOR_BTNFACE));
    SetBkColor(dc, GetSysColor(selected_ ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
    return GetSysColorBrush(COLOR_BTNFACE);
}

LRESULT CALLBACK Win32Label::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return static_cast<Win32Label*>(ChildWindow::of(hwnd))->handle(message, wParam, lParam);
}

LRESULT Win32Label::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CONTEXTMENU: {
        POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        // From the keyboard (-1, -1): at the text's top left corner.
        if (lParam == -1) {
            at = POINT{0, 0};
            ClientToScreen(hwnd_, &at);
        }
        openCopyMenu(at);
        return 0;
    }
    case WM_LBUTTONDOWN:
        showSelected(false);
        break;
    case tellFocusedControlMessage:
        tellFocusedControl();
        return 0;
    default:
        break;
    }
    return original(message, wParam, lParam);
}

// The same choices as the result texts' menu elsewhere.
void Win32Label::openCopyMenu(POINT screenPoint) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, copyCommand, widen("&Копировать").c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, selectAllCommand, widen("Выделить всё").c_str());
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screenPoint.x, screenPoint.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    if (chosen == copyCommand)
        copyToClipboard(hwnd_, wideWindowText(hwnd_));
    else if (chosen == selectAllCommand)
        showSelected(true);
}

void Win32Label::showSelected(bool selected) {
    if (selected == selected_)
        return;
    selected_ = selected;
    if (made())
        InvalidateRect(hwnd_, nullptr, TRUE);
}
