#include "platform/win32/win32_form.h"

#include "platform/controls/form.h"
#include "platform/controls/main_menu.h"
#include "platform/rules/window_place.h"
#include "platform/win32/container.h"
#include "platform/win32/focus_cause.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_label.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <typeinfo>

namespace {

constexpr WORD firstCommand = 1000;

// The form's C++ class name, as the window class: the original platform names a form's
// window class after the form's class.
std::wstring className(const TForm& form) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status), std::free);
    return widen(status == 0 && name ? name.get() : "TForm");
}

const wchar_t* registeredClass(const std::wstring& name, WNDPROC procedure) {
    static std::set<std::wstring> registered;
    auto [at, isNew] = registered.insert(name);
    if (isNew) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(1));
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = at->c_str();
        RegisterClassExW(&windowClass);
    }
    return at->c_str();
}

} // namespace

Win32Form::Win32Form(TForm& owner)
    : owner_(owner) {}

Win32Form::~Win32Form() {
    if (hwnd_ && IsWindow(hwnd_)) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    if (table_)
        DestroyAcceleratorTable(table_);
}

HWND Win32Form::handle() {
    if (!hwnd_)
        make();
    return hwnd_;
}

// At the frame's place and size for the system's dots per inch, which are the window's own
// unless it opens on a monitor with others: then the frame is fitted again.
void Win32Form::make() {
    const SIZE size = frameSize();
    const bool designed = left_ != CW_USEDEFAULT;
    const POINT place = placed_    ? *placed_
                        : designed ? POINT{scaled(left_), scaled(top_)}
                                   : POINT{CW_USEDEFAULT, CW_USEDEFAULT};
    hwnd_ = CreateWindowExW(0, registeredClass(className(owner_), procedure), caption_.c_str(),
                            style_, place.x, place.y, size.cx, size.cy, nullptr, bar_,
                            GetModuleHandleW(nullptr), nullptr);
    caption_ = std::wstring();
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    if (GetDpiForWindow(hwnd_) != GetDpiForSystem())
        setFrame();
    client_->handle();
}

UINT Win32Form::dotsPerInch() const {
    return made() ? ::dotsPerInch(hwnd_) : GetDpiForSystem();
}

Win32Form* Win32Form::of(HWND hwnd) {
    return hwnd ? reinterpret_cast<Win32Form*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

std::unique_ptr<ControlPeer> Win32Form::makeClientArea() {
    auto client = std::make_unique<Container>([this] { return handle(); });
    client_ = client.get();
    return client;
}

void Win32Form::setUtf8Caption(std::string_view caption) {
    if (made())
        SetWindowTextW(hwnd_, widen(caption).c_str());
    else
        caption_ = widen(caption);
}

void Win32Form::moveTo(int left, int top) {
    left_ = left;
    top_ = top;
    placed_.reset();
    fitFrame();
}

void Win32Form::setClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    client_->place(0, 0, clientWidth_, clientHeight_);
    fitFrame();
}

void Win32Form::setBorderStyle(TFormBorderStyle style) {
    style_ =
        style == bsSingle ? style_ & ~static_cast<DWORD>(WS_THICKFRAME) : style_ | WS_THICKFRAME;
    applyStyle();
}

void Win32Form::setBorderIcons(int borderIcons) {
    style_ &= ~static_cast<DWORD>(WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
    if (borderIcons & biSystemMenu)
        style_ |= WS_SYSMENU;
    if (borderIcons & biMinimize)
        style_ |= WS_MINIMIZEBOX;
    if (borderIcons & biMaximize)
        style_ |= WS_MAXIMIZEBOX;
    applyStyle();
}

void Win32Form::setFaceColor(TColor color) {
    client_->setFace(colourRef(color));
}

std::unique_ptr<MenuItemPeer> Win32Form::addMenuBarItem(TMenuItem& item, std::string_view caption,
                                                        TShortCut shortCut) {
    HMENU dropDown = CreatePopupMenu();
    AppendMenuW(menuBar(), MF_POPUP, reinterpret_cast<UINT_PTR>(dropDown), widen(caption).c_str());
    // The bar item's shortcut has a command that runs the item's (empty) OnClick.
    const WORD command = addCommand(item, shortCut);
    redrawMenuBar();
    return std::make_unique<Win32MenuItem>(*this, dropDown, command);
}

HMENU Win32Form::menuBar() {
    if (!bar_) {
        bar_ = CreateMenu();
        if (made()) {
            SetMenu(hwnd_, bar_);
            fitFrame();
        }
    }
    return bar_;
}

WORD Win32Form::addCommand(TMenuItem& item, TShortCut shortCut) {
    commands_.push_back(&item);
    const auto command = static_cast<WORD>(firstCommand + commands_.size() - 1);
    if (shortCut != 0) {
        accelerators_.push_back(acceleratorOf(shortCut, command));
        if (table_)
            DestroyAcceleratorTable(table_);
        table_ = nullptr;
    }
    return command;
}

// A hidden window's bar is drawn when it is shown.
void Win32Form::redrawMenuBar() {
    if (made() && IsWindowVisible(hwnd_))
        DrawMenuBar(hwnd_);
}

// Made when the first key comes, with every shortcut the menu has by then.
HACCEL Win32Form::acceleratorTable() {
    if (!table_ && !accelerators_.empty())
        table_ =
            CreateAcceleratorTableW(accelerators_.data(), static_cast<int>(accelerators_.size()));
    return table_;
}

// The first showing follows the start-up request (maximised or minimised), as on the
// original platform. A window shown again takes the frame it was given while hidden.
void Win32Form::showWindow() {
    if (made())
        setFrame();
    else
        make();
    ShowWindow(hwnd_, shown_ ? SW_SHOW : SW_SHOWDEFAULT);
    shown_ = true;
    SetForegroundWindow(hwnd_);
    UpdateWindow(hwnd_);
}

// The window only hides: the application destroys it with the form. The main form's
// closing ends the event loop.
void Win32Form::closeWindow() {
    if (made())
        SendMessageW(hwnd_, WM_CLOSE, 0, 0);
    else
        owner_.WindowClosed();
}

void Win32Form::activate() {
    if (made() && GetActiveWindow() != hwnd_)
        SetActiveWindow(hwnd_);
}

void Win32Form::applyStyle() {
    if (made()) {
        SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(style_));
        fitFrame();
    }
}

int Win32Form::scaled(int pixels) const {
    return MulDiv(pixels, static_cast<int>(dotsPerInch()), 96);
}

// A hidden window's frame is fitted when it is shown.
void Win32Form::fitFrame() {
    if (made() && IsWindowVisible(hwnd_))
        setFrame();
}

// The frame around the client size at the window's DPI.
SIZE Win32Form::frameSize() {
    RECT frame{0, 0, scaled(clientWidth_), scaled(clientHeight_)};
    AdjustWindowRectExForDpi(&frame, style_, bar_ != nullptr, 0, dotsPerInch());
    return {frame.right - frame.left, frame.bottom - frame.top};
}

std::optional<ScreenRectangle> Win32Form::designedFrame() {
    if (left_ == CW_USEDEFAULT)
        return std::nullopt;
    const SIZE size = frameSize();
    return ScreenRectangle{scaled(left_), scaled(top_), size.cx, size.cy};
}

std::vector<ScreenArea> Win32Form::screens() {
    std::vector<ScreenArea> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM found) -> BOOL {
            MONITORINFO info{};
            info.cbSize = sizeof info;
            if (GetMonitorInfoW(monitor, &info)) {
                const auto rectangle = [](const RECT& r) {
                    return ScreenRectangle{r.left, r.top, r.right - r.left, r.bottom - r.top};
                };
                reinterpret_cast<std::vector<ScreenArea>*>(found)->push_back(
                    {rectangle(info.rcMonitor), rectangle(info.rcWork)});
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

void Win32Form::moveFrameTo(ScreenPoint topLeft) {
    placed_ = POINT{topLeft.x, topLeft.y};
    fitFrame();
}

// The frame around the client size where the layer placed it, else at the designed place
// (the system's where there is none).
void Win32Form::setFrame() {
    const SIZE size = frameSize();
    const bool designed = left_ != CW_USEDEFAULT;
    const POINT place =
        placed_ ? *placed_ : POINT{designed ? scaled(left_) : 0, designed ? scaled(top_) : 0};
    SetWindowPos(hwnd_, nullptr, place.x, place.y, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | (designed ? 0 : SWP_NOMOVE));
    client_->place(0, 0, clientWidth_, clientHeight_);
}

bool Win32Form::preTranslate(MSG& message) {
    if (const HACCEL table = acceleratorTable();
        table && TranslateAcceleratorW(hwnd_, table, &message))
        return true;
    if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
        !(GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000)) {
        owner_.TabPressed(!(GetKeyState(VK_SHIFT) & 0x8000));
        return true;
    }
    if (message.message == WM_KEYDOWN && message.wParam == 'C' &&
        (GetKeyState(VK_CONTROL) & 0x8000) && !(GetKeyState(VK_MENU) & 0x8000) &&
        Win32Label::copySelection(hwnd_))
        return true;
    // The Tab character of a key that was taken above, or of a held Tab.
    return message.message == WM_CHAR && message.wParam == L'\t';
}

LRESULT CALLBACK Win32Form::procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Win32Form* self = of(hwnd))
        return self->handleMessage(message, wParam, lParam);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND: {
        const WORD command = LOWORD(wParam);
        if (lParam == 0 && command >= firstCommand && command < firstCommand + commands_.size()) {
            commands_[command - firstCommand]->Click();
            return 0;
        }
        break;
    }
    case WM_ACTIVATE:
        // Coming back, the active control takes its focus back; no OnEnter runs for it.
        if (LOWORD(wParam) != WA_INACTIVE) {
            const FocusCauseScope returning(FocusCause::Returning);
            owner_.WindowActivated();
        }
        return 0;
    case WM_HELP:
        // F1 in an open menu (the drop-down or the window menu): context help.
        if (reinterpret_cast<const HELPINFO*>(lParam)->iContextType == HELPINFO_MENUITEM)
            ContextHelpInMenu();
        return TRUE;
    case WM_CLOSE:
        ShowWindow(hwnd_, SW_HIDE);
        owner_.WindowClosed();
        return 0;
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        EnumChildWindows(
            hwnd_,
            [](HWND child, LPARAM) -> BOOL {
                if (ChildWindow* window = ChildWindow::of(child))
                    window->rescale();
                return TRUE;
            },
            0);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd_, message, wParam, lParam);
}
