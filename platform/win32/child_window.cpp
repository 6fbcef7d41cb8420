#include "platform/win32/child_window.h"

#include "platform/win32/control_id.h"
#include "platform/win32/wide_text.h"

ChildWindow::~ChildWindow() {
    if (hwnd_ && IsWindow(hwnd_)) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (hfont_)
        DeleteObject(hfont_);
}

ChildWindow* ChildWindow::of(HWND hwnd) {
    return hwnd ? reinterpret_cast<ChildWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

HWND handleOf(ControlPeer& parent) {
    return dynamic_cast<ChildWindow&>(parent).handle();
}

UINT dotsPerInch(HWND hwnd) {
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    return dpi ? dpi : 96;
}

COLORREF colourRef(TColor color) {
    constexpr TColor systemFlag = 0xFF000000;
    if ((color & systemFlag) == systemFlag)
        return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0x00FFFFFF);
}

void ChildWindow::create(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                         ControlPeer& parent) {
    adopt(CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                          handleOf(parent), nullptr, GetModuleHandleW(nullptr), nullptr));
}

void ChildWindow::adopt(HWND hwnd) {
    hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

int ChildWindow::scaled(int pixels) const {
    return MulDiv(pixels, static_cast<int>(dotsPerInch(hwnd_)), 96);
}

void ChildWindow::place(int left, int top, int width, int height) {
    design_ = RECT{left, top, left + width, top + height};
    MoveWindow(hwnd_, scaled(left), scaled(top), scaled(width), scaled(height), TRUE);
}

void ChildWindow::show(bool shown) {
    ShowWindow(hwnd_, shown ? SW_SHOWNA : SW_HIDE);
}

bool ChildWindow::shownUpToWindow() const {
    const HWND root = GetAncestor(hwnd_, GA_ROOT);
    for (HWND window = hwnd_; window && window != root; window = GetParent(window)) {
        if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE))
            return false;
    }
    return true;
}

bool ChildWindow::canTakeFocus() const {
    return IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_);
}

void ChildWindow::letter(const TFont& font) {
    font_ = font;
    lettered_ = true;
    const HFONT previous = hfont_;
    hfont_ = CreateFontW(-scaled(font.Height), 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE,
                         font.Underline ? TRUE : FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                         widen(font.Name).c_str());
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(hfont_), TRUE);
    if (previous)
        DeleteObject(previous);
}

void ChildWindow::raise() {
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ChildWindow::identify(std::string_view name) {
    SetWindowLongPtrW(hwnd_, GWLP_ID, controlId(name));
}

void ChildWindow::focus() {
    SetFocus(hwnd_);
}

// Nobody gets the focus: the window keeps it for itself, so its keys still work.
void ChildWindow::unfocus() {
    if (GetFocus() == hwnd_)
        SetFocus(GetAncestor(hwnd_, GA_ROOT));
}

void ChildWindow::rescale() {
    place(static_cast<int>(design_.left), static_cast<int>(design_.top),
          static_cast<int>(design_.right - design_.left),
          static_cast<int>(design_.bottom - design_.top));
    if (lettered_)
        letter(font_);
}
