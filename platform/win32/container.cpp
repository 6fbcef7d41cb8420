/*
 * Implements the window that other controls sit in, with its own window class and painting.
 * Windows sends a control's notifications and colour requests to its parent, so procedure() looks
 * the control up by its handle and passes them to its notified() or colours(). What it does not
 * handle goes to DefWindowProcW. Setting bevels or face only stores them and invalidates the
 * window; paint() does the drawing.
 */
#include "platform/win32/container.h"

#include <utility>

namespace {

const wchar_t* containerClass() {
    // The initializer of the static runs once, so the class is registered before the first
    // container is described and never again.
    static const wchar_t* name = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = Container::procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = L"TPanel";
        RegisterClassExW(&windowClass);
        return L"TPanel";
    }();
    return name;
}

// Draws a frame one pixel wide and shrinks `rect` by it, so the next bevel falls just inside: from
// 0..100 to 1..99. bvNone leaves `rect` as it is. The bottom and right edges are drawn last and
// take the corners they share with the others.
void drawBevel(HDC dc, RECT& rect, TBevelCut cut) {
    if (cut == bvNone)
        return;
    const HBRUSH light = GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    const HBRUSH dark = GetSysColorBrush(COLOR_BTNSHADOW);
    const HBRUSH topLeft = cut == bvRaised ? light : dark;
    const HBRUSH bottomRight = cut == bvRaised ? dark : light;
    RECT edge{rect.left, rect.top, rect.right, rect.top + 1};
    FillRect(dc, &edge, topLeft);
    edge = RECT{rect.left, rect.top, rect.left + 1, rect.bottom};
    FillRect(dc, &edge, topLeft);
    edge = RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom};
    FillRect(dc, &edge, bottomRight);
    edge = RECT{rect.right - 1, rect.top, rect.right, rect.bottom};
    FillRect(dc, &edge, bottomRight);
    InflateRect(&rect, -1, -1);
}

} // namespace

// No window is made here, and `owner` is not called until the handle is first needed.
Container::Container(std::function<HWND()> owner)
    : owner_(std::move(owner))
    , face_(GetSysColor(COLOR_BTNFACE)) {
    describe(containerClass(), WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT);
}

Container::Container(ControlPeer& parent)
    : face_(GetSysColor(COLOR_BTNFACE)) {
    describe(containerClass(), WS_VISIBLE | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent);
}

Container::~Container() {
    if (faceBrush_)
        DeleteObject(faceBrush_);
}

HWND Container::ownerHandle() {
    // A panel has no owner function; its window comes from its parent control.
    return owner_ ? owner_() : nullptr;
}

void Container::setBevels(TBevelCut outer, TBevelCut inner) {
    outer_ = outer;
    inner_ = inner;
    if (made())
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void Container::setFace(COLORREF face) {
    face_ = face;
    // The brush belongs to this object, so the old one is deleted before it is replaced.
    if (faceBrush_)
        DeleteObject(faceBrush_);
    faceBrush_ = CreateSolidBrush(face_);
    if (made())
        InvalidateRect(hwnd_, nullptr, TRUE);
}

void Container::paint() {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(hwnd_, &paint);
    RECT rect;
    GetClientRect(hwnd_, &rect);
    FillRect(dc, &rect, faceBrush_ ? faceBrush_ : GetSysColorBrush(COLOR_BTNFACE));
    drawBevel(dc, rect, outer_);
    drawBevel(dc, rect, inner_);
    EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK Container::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent while the window is being created arrive before make() has entered it in the
    // map, and get the default handling.
    auto* self = dynamic_cast<Container*>(ChildWindow::of(hwnd));
    if (!self)
        return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (ChildWindow* child = ChildWindow::of(reinterpret_cast<HWND>(lParam))) {
            child->notified(HIWORD(wParam));
            return 0;
        }
        break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        if (ChildWindow* child = ChildWindow::of(reinterpret_cast<HWND>(lParam))) {
            // No brush from the control means the system's colours, through DefWindowProcW.
            if (HBRUSH brush = child->colours(reinterpret_cast<HDC>(wParam)))
                return reinterpret_cast<LRESULT>(brush);
        }
        break;
    case WM_ERASEBKGND:
        // Claims the background is erased: paint() fills the whole client area anyway, and erasing
        // first would flicker.
        return 1;
    case WM_PAINT:
        self->paint();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}
