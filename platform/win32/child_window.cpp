/*
 * Keeps each control first as a description and then as a real window, with the same calls working
 * in both states. Setters store the value and, once the window exists, also apply it there. Asking
 * for handle() climbs to the topmost parent, and make() then creates the windows from there
 * downwards. Sizes are stored at 96 dots per inch and scaled only on their way to Windows. A
 * process-wide map leads from a handle back to its object.
 */
#include "platform/win32/child_window.h"

#include "platform/win32/control_id.h"
#include "platform/win32/shared_font.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/window_text.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Kept in the process: under wine every SetWindowLongPtr is a round trip to its server.
std::unordered_map<HWND, ChildWindow*>& childWindows() {
    static std::unordered_map<HWND, ChildWindow*> windows;
    return windows;
}

} // namespace

// Parent and children are unlinked first, so neither keeps a pointer to this object. The class's
// own procedure is put back and the map entry removed before DestroyWindow, because the messages
// it sends must not reach an object half destroyed. Windows destroys child windows along with
// their parent, so the handle may already be gone; hence IsWindow.
ChildWindow::~ChildWindow() {
    if (parent_)
        std::erase(parent_->children_, this);
    for (ChildWindow* child : children_)
        child->parent_ = nullptr;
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

UINT dotsPerInch(HWND hwnd) {
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    // GetDpiForWindow gives 0 for an invalid handle; 96 then means no scaling.
    return dpi ? dpi : 96;
}

COLORREF colourRef(TColor color) {
    if (const std::optional<int> system = systemColorNumber(color))
        return GetSysColor(*system);
    const ColorParts parts = colorParts(color);
    return RGB(parts.red, parts.green, parts.blue);
}

// `parent` must also be a ChildWindow, or the cast throws std::bad_cast. Joining a parent whose
// window exists makes this one at once; what is set afterwards is applied to the live window.
void ChildWindow::describe(const wchar_t* windowClass, DWORD style, DWORD exStyle,
                           ControlPeer& parent) {
    describe(windowClass, style, exStyle);
    parent_ = &dynamic_cast<ChildWindow&>(parent);
    parent_->children_.push_back(this);
    if (parent_->made())
        make(parent_->hwnd_);
}

void ChildWindow::describe(const wchar_t* windowClass, DWORD style, DWORD exStyle) {
    windowClass_ = windowClass;
    style_ = style;
    exStyle_ = exStyle;
}

// Stays nullptr while there is neither a parent control nor an owner window to be made in.
HWND ChildWindow::handle() {
    if (!hwnd_) {
        const HWND parent = parent_ ? parent_->handle() : ownerHandle();
        // Making the parent has made its children too.
        if (!hwnd_ && parent)
            make(parent);
    }
    return hwnd_;
}

// Everything is scaled by the parent's dots per inch, as this window does not exist yet: at 144, a
// left of 20 becomes 30.
void ChildWindow::make(HWND parent) {
    const int dpi = static_cast<int>(dotsPerInch(parent));
    const auto at = [dpi](LONG pixels) { return MulDiv(static_cast<int>(pixels), dpi, 96); };
    hwnd_ = CreateWindowExW(exStyle_, windowClass_, text_.c_str(),
                            WS_CHILD | WS_CLIPSIBLINGS | style_, at(design_.left), at(design_.top),
                            at(design_.right - design_.left), at(design_.bottom - design_.top),
                            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                            GetModuleHandleW(nullptr), nullptr);
    // Entered only after CreateWindowExW returns, so of() does not find the window for messages
    // sent during its creation.
    childWindows()[hwnd_] = this;
    // From here the window holds the text, and text() reads it there.
    text_ = std::wstring();
    // A procedure given before the window existed could only be remembered; now it is installed.
    if (procedure_)
        subclass(procedure_);
    if (lettered_)
        SendMessageW(hwnd_, WM_SETFONT,
                     reinterpret_cast<WPARAM>(sharedFont(font_, at(font_.Height))), FALSE);
    for (ChildWindow* child : children_) {
        if (!child->hwnd_)
            child->make(hwnd_);
    }
}

std::string ChildWindow::text() const {
    return made() ? windowText(hwnd_) : narrow(text_);
}

void ChildWindow::setText(std::string_view text) {
    if (made())
        setWindowText(hwnd_, text);
    else
        text_ = widen(text);
}

DWORD ChildWindow::style() const {
    return made() ? static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)) : style_;
}

// Replaces the whole style, so bits that are to stay, WS_CHILD and WS_VISIBLE among them, must be
// in `style`; start from style().
void ChildWindow::setStyle(DWORD style) {
    style_ = style;
    if (made()) {
        SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(style));
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

void ChildWindow::subclass(WNDPROC procedure) {
    procedure_ = procedure;
    // Installed once only. A second time, the procedure saved as the original would be our own,
    // and original() would call itself without end.
    if (made() && !original_)
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

int ChildWindow::scaled(int pixels) const {
    return MulDiv(pixels, static_cast<int>(dotsPerInch(hwnd_)), 96);
}

bool ChildWindow::inShownWindow() const {
    return made() && IsWindowVisible(GetAncestor(hwnd_, GA_ROOT));
}

// The unscaled place is kept, so rescale() always starts from it and rounding never adds up: a
// width of 101 is 152 at 144 dots per inch and 101 again back at 96.
void ChildWindow::place(int left, int top, int width, int height) {
    design_ = RECT{left, top, left + width, top + height};
    if (made())
        SetWindowPos(hwnd_, nullptr, scaled(left), scaled(top), scaled(width), scaled(height),
                     SWP_NOZORDER | SWP_NOACTIVATE | (inShownWindow() ? 0 : SWP_NOREDRAW));
}

void ChildWindow::show(bool shown) {
    // The bit is kept here too, since make() creates the window with it.
    style_ = shown ? style_ | WS_VISIBLE : style_ & ~static_cast<DWORD>(WS_VISIBLE);
    if (made())
        ShowWindow(hwnd_, shown ? SW_SHOWNA : SW_HIDE);
}

// Asks whether the control and its parents are shown, leaving out the form's window itself.
// IsWindowVisible would not do: it says no to every control while the form is still hidden.
bool ChildWindow::shownUpToWindow() const {
    if (!made()) {
        for (const ChildWindow* window = this; window; window = window->parent_) {
            if (!(window->style_ & WS_VISIBLE))
                return false;
        }
        return true;
    }
    const HWND root = GetAncestor(hwnd_, GA_ROOT);
    for (HWND window = hwnd_; window && window != root; window = GetParent(window)) {
        if (!(GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE))
            return false;
    }
    return true;
}

bool ChildWindow::canTakeFocus() const {
    return made() && IsWindowVisible(hwnd_) && IsWindowEnabled(hwnd_);
}

void ChildWindow::letter(const TFont& font) {
    font_ = font;
    lettered_ = true;
    // Redrawn at once only in a window already shown; the colour may be all that changed.
    if (made())
        SendMessageW(hwnd_, WM_SETFONT,
                     reinterpret_cast<WPARAM>(sharedFont(font, scaled(font.Height))),
                     inShownWindow());
}

// Changes only the list, which make() follows, not the live windows. With A, B, C, moving C in
// front of B gives A, C, B; nullptr moves it to the very front, and a sibling not in the list
// sends it to the back. Needs a parent.
void ChildWindow::moveToFrontOf(ChildWindow* sibling) {
    std::vector<ChildWindow*>& siblings = parent_->children_;
    std::erase(siblings, this);
    siblings.insert(
        sibling ? std::find(siblings.begin(), siblings.end(), sibling) : siblings.begin(), this);
}

void ChildWindow::raise() {
    if (parent_)
        moveToFrontOf(nullptr);
    if (made())
        SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void ChildWindow::stackJustAbove(ChildWindow& sibling) {
    if (parent_)
        moveToFrontOf(&sibling);
    // SetWindowPos puts a window behind the one named second, so here it is the sibling that
    // moves, to right behind this one.
    if (made() && sibling.made())
        SetWindowPos(sibling.hwnd_, hwnd_, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void ChildWindow::identify(std::string_view name) {
    id_ = controlId(name);
    if (made())
        SetWindowLongPtrW(hwnd_, GWLP_ID, id_);
}

void ChildWindow::focus() {
    if (made())
        SetFocus(hwnd_);
}

// Nobody gets the focus: the window keeps it for itself, so its keys still work.
void ChildWindow::unfocus() {
    // Only a control that has the focus gives it up; otherwise this would take it from another.
    if (made() && GetFocus() == hwnd_)
        SetFocus(GetAncestor(hwnd_, GA_ROOT));
}

// Goes back through place() and letter() with the stored unscaled values. Its children are not
// touched and need their own call.
void ChildWindow::rescale() {
    place(static_cast<int>(design_.left), static_cast<int>(design_.top),
          static_cast<int>(design_.right - design_.left),
          static_cast<int>(design_.bottom - design_.top));
    if (lettered_)
        letter(font_);
}
