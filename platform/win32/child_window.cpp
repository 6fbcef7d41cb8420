#include "platform/win32/child_window.h"

#include "platform/win32/control_id.h"
#include "platform/win32/shared_font.h"

#include <unordered_map>

namespace {

// Kept in the process: under wine every SetWindowLongPtr is a round trip to its server.
std::unordered_map<HWND, ChildWindow*>& childWindows() {
    static std::unordered_map<HWND, ChildWindow*> windows;
    return windows;
}

} // namespace

ChildWindow::~ChildWindow() {
    if (hwnd_) {
        if (original_)
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        childWindows().erase(hwnd_);
        if (IsWindow(hwnd_))
            DestroyWindow(hwnd_);
    }
}

ChildWindow* ChildWindow::of(HWND hwnd) {
    const auto found = childWindows().find(hwnd);
    return found == childWindows().end() ? nullptr : found->second;
}

HWND handleOf(ControlPeer& parent) {
    return dynamic_cast<ChildWindow&>(parent).handle();
}

UINT dotsPerInch(HWND hwnd) {
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    return dpi ? dpi : 96;
}

COLORREF colourRef(TColor color) {
    if (const std::optional<int> system = systemColorNumber(color))
        return GetSysColor(*system);
    const ColorParts parts = colorParts(color);
    return RGB(parts.red, parts.green, parts.blue);
}

void ChildWindow::create(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                         ControlPeer& parent) {
    adopt(CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                          handleOf(parent), nullptr, GetModuleHandleW(nullptr), nullptr));
}

void ChildWindow::adopt(HWND hwnd) {
    hwnd_ = hwnd;
    childWindows()[hwnd_] = this;
}

void ChildWindow::subclass(WNDPROC procedure) {
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

int ChildWindow::scaled(int pixels) const {
    return MulDiv(pixels, static_cast<int>(dotsPerInch(hwnd_)), 96);
}

bool ChildWindow::inShownWindow() const {
    return IsWindowVisible(GetAncestor(hwnd_, GA_ROOT));
}

// Until its window is shown a control only notes its place: the showing places each control
// once (layOut), instead of at every step of the design.
void ChildWindow::place(int left, int top, int width, int height) {
    design_ = RECT{left, top, left + width, top + height};
    unplaced_ = true;
    if (inShownWindow())
        layOut();
}

void ChildWindow::layOut() {
    if (!unplaced_)
        return;
    unplaced_ = false;
    SetWindowPos(hwnd_, nullptr, scaled(static_cast<int>(design_.left)),
                 scaled(static_cast<int>(design_.top)),
                 scaled(static_cast<int>(design_.right - design_.left)),
                 scaled(static_cast<int>(design_.bottom - design_.top)),
                 SWP_NOZORDER | SWP_NOACTIVATE | (inShownWindow() ? 0 : SWP_NOREDRAW));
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
    // Redrawn at once only in a window already shown; the colour may be all that changed.
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(sharedFont(font, scaled(font.Height))),
                 inShownWindow());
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
