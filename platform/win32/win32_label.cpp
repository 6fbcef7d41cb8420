#include "platform/win32/win32_label.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/live_region.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"

#include <cstdlib>

namespace {

enum CopyMenuCommand : UINT { copyCommand = 1, selectAllCommand };

} // namespace

Win32Label::Win32Label(ControlPeer& parent) {
    describe(L"STATIC", WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, parent);
}

std::string Win32Label::utf8Text() const {
    return text();
}

void Win32Label::setUtf8Text(std::string_view text) {
    if (text == this->text())
        return;
    selected_ = false;
    setText(text);
    if (resultText_ && inShownWindow())
        announceTextChange(hwnd_);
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
    // SS_NOTIFY: the mouse's messages come to the control instead of passing to its parent.
    setStyle(style() | SS_NOTIFY);
    subclass(procedure);
}

HBRUSH Win32Label::colours(HDC dc) {
    // The text is drawn on its background colour, so a selected text is marked line by line.
    SetTextColor(dc, selected_ ? GetSysColor(COLOR_HIGHLIGHTTEXT) : colourRef(font().Color));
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
        pressedAt_ = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        break;
    case WM_LBUTTONUP:
        pressedAt_.reset();
        break;
    case WM_MOUSEMOVE:
        // Past the system's drag distance: a drag, not a click.
        if (pressedAt_ && (wParam & MK_LBUTTON) &&
            (std::abs(static_cast<short>(LOWORD(lParam)) - pressedAt_->x) >
                 GetSystemMetrics(SM_CXDRAG) ||
             std::abs(static_cast<short>(HIWORD(lParam)) - pressedAt_->y) >
                 GetSystemMetrics(SM_CYDRAG)))
            showSelected(true);
        break;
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
    if (selected)
        if (Win32Label* other = selectedIn(GetAncestor(hwnd_, GA_ROOT)))
            other->showSelected(false);
    selected_ = selected;
    if (made())
        InvalidateRect(hwnd_, nullptr, TRUE);
}

Win32Label* Win32Label::selectedIn(HWND form) {
    Win32Label* found = nullptr;
    EnumChildWindows(
        form,
        [](HWND child, LPARAM found) -> BOOL {
            auto* label = dynamic_cast<Win32Label*>(ChildWindow::of(child));
            if (!label || !label->selected_)
                return TRUE;
            *reinterpret_cast<Win32Label**>(found) = label;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool Win32Label::copySelection(HWND form) {
    const Win32Label* label = selectedIn(form);
    return label && copyToClipboard(label->hwnd_, wideWindowText(label->hwnd_));
}
