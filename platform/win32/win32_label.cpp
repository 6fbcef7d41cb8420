#include "platform/win32/win32_label.h"

#include "platform/win32/clipboard.h"
#include "platform/win32/live_region.h"
#include "platform/win32/spoken_results.h"
#include "platform/win32/theme_colour.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"
#include "platform/win32/wrapped_lines.h"

#include <algorithm>
#include <cstdlib>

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
    selection_ = {};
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

// A static control's text has no selection of its own: the label keeps one (a double-clicked
// word or number, or all of it from "select all"), marks it and copies it from its menu (the
// whole text where there is none).
void Win32Label::selectableByMouse(bool selectable, const CopyMenuWords& words) {
    if (!selectable || resultText_)
        return;
    resultText_ = true;
    copyMenuWords_ = words;
    addResultText(this, text());
    // SS_NOTIFY: the mouse's messages come to the control instead of passing to its parent.
    setStyle(style() | SS_NOTIFY);
    subclass(procedure);
}

HBRUSH Win32Label::colours(HDC dc) {
    // The text is drawn on its background colour, so a wholly selected text is marked line by
    // line; a part is marked over it once drawn.
    const bool whole = selection_.length > 0 && selection_.length == wideWindowText(hwnd_).size();
    SetTextColor(dc, whole ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                           : themeTextColour(font().Color, COLOR_BTNFACE));
    SetBkColor(dc, GetSysColor(whole ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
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
        select({});
        pressedAt_ = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        break;
    case WM_LBUTTONUP:
        pressedAt_.reset();
        break;
    case WM_MOUSEMOVE:
        // Past the system's drag distance: a drag, not a click; it selects the whole text.
        if (pressedAt_ && (wParam & MK_LBUTTON) &&
            (std::abs(static_cast<short>(LOWORD(lParam)) - pressedAt_->x) >
                 GetSystemMetrics(SM_CXDRAG) ||
             std::abs(static_cast<short>(HIWORD(lParam)) - pressedAt_->y) >
                 GetSystemMetrics(SM_CYDRAG)))
            select({0, wideWindowText(hwnd_).size()});
        break;
    case WM_LBUTTONDBLCLK:
        selectWordAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    case WM_PAINT: {
        const LRESULT painted = original(message, wParam, lParam);
        markSelectedPart();
        return painted;
    }
    case tellFocusedControlMessage:
        tellFocusedControl();
        return 0;
    default:
        break;
    }
    return original(message, wParam, lParam);
}

void Win32Label::openCopyMenu(POINT screenPoint) {
    const HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, copyCommand, widen(copyMenuWords_.copy).c_str());
    AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(menu, MF_STRING, selectAllCommand, widen(copyMenuWords_.selectAll).c_str());
    const auto chosen =
        static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                         screenPoint.x, screenPoint.y, 0, hwnd_, nullptr));
    DestroyMenu(menu);
    const std::wstring shown = wideWindowText(hwnd_);
    if (chosen == copyCommand)
        copyToClipboard(hwnd_, selection_.length > 0 ? selectedText() : shown);
    else if (chosen == selectAllCommand)
        select({0, shown.size()});
}

std::wstring Win32Label::selectedText() const {
    return wideWindowText(hwnd_).substr(selection_.start, selection_.length);
}

void Win32Label::select(TextSpan part) {
    if (part == selection_)
        return;
    if (part.length > 0)
        if (Win32Label* other = selectedIn(GetAncestor(hwnd_, GA_ROOT)); other && other != this)
            other->select({});
    selection_ = part;
    if (made())
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void Win32Label::selectWordAt(POINT point) {
    const DrawnLines drawn(hwnd_);
    const std::u16string_view units(reinterpret_cast<const char16_t*>(drawn.text().data()),
                                    drawn.text().size());
    select(wordAt(units, drawn.characterAt(point)));
}

void Win32Label::markSelectedPart() {
    if (selection_.length == 0)
        return;
    const DrawnLines drawn(hwnd_);
    SetTextColor(drawn.dc(), GetSysColor(COLOR_HIGHLIGHTTEXT));
    SetBkColor(drawn.dc(), GetSysColor(COLOR_HIGHLIGHT));
    const std::size_t end = selection_.start + selection_.length;
    for (std::size_t row = 0; row < drawn.lines().size(); ++row) {
        const TextSpan line = drawn.lines()[row];
        const std::size_t from = std::max(selection_.start, line.start);
        const std::size_t to = std::min(end, line.start + line.length);
        if (from < to)
            ExtTextOutW(drawn.dc(), drawn.leftOf(row, from),
                        static_cast<int>(row) * drawn.lineHeight(), ETO_OPAQUE, nullptr,
                        drawn.text().data() + from, static_cast<UINT>(to - from), nullptr);
    }
}

Win32Label* Win32Label::selectedIn(HWND form) {
    Win32Label* found = nullptr;
    EnumChildWindows(
        form,
        [](HWND child, LPARAM found) -> BOOL {
            auto* label = dynamic_cast<Win32Label*>(ChildWindow::of(child));
            if (!label || label->selection_.length == 0)
                return TRUE;
            *reinterpret_cast<Win32Label**>(found) = label;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

bool Win32Label::copySelection(HWND form) {
    const Win32Label* label = selectedIn(form);
    return label && copyToClipboard(label->hwnd_, label->selectedText());
}
