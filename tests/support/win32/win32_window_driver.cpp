// The Win32 window, in this process, driven with the messages Windows sends for keys and
// clicks; each is run through the program's own message loop step.
#include "window_driver.h"

#include "platform/controls/form.h"
#include "platform/win32/child_window.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_application.h"
#include "platform/win32/win32_form.h"
#include "platform/win32/win32_menu.h"

#include <windows.h>

#include <cstring>
#include <map>

namespace {

// Letters have no VK_ names; their virtual key is the capital's character code.
const std::map<Key, WORD> virtualKeys{{Key::Return, VK_RETURN},
                                      {Key::Tab, VK_TAB},
                                      {Key::Backspace, VK_BACK},
                                      {Key::Space, VK_SPACE},
                                      {Key::Insert, VK_INSERT},
                                      {Key::Minus, VK_OEM_MINUS},
                                      {Key::F1, VK_F1},
                                      {Key::F4, VK_F4},
                                      {Key::B, 'B'},
                                      {Key::C, 'C'},
                                      {Key::M, 'M'},
                                      {Key::V, 'V'},
                                      {Key::X, 'X'}};

// Throws std::bad_cast for a control whose peer is not a child window.
HWND handleOf(const TControl& control) {
    return dynamic_cast<ChildWindow&>(control.peer()).handle();
}

// Runs the queue until it is empty, including messages that handlers post meanwhile. They go
// through the program's dispatchMessage and not straight to DispatchMessageW, so its own treatment
// of keys applies.
void pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        dispatchMessage(message);
}

// The modifiers as held down, for TranslateMessage, TranslateAccelerator and GetKeyState.
void holdModifiers(unsigned modifiers) {
    // The whole table is replaced, so a modifier not asked for counts as released. Each one is set
    // under its general and its left-hand code, as code may ask for either; 0x80 is the bit for a
    // key that is down.
    BYTE state[256] = {};
    const auto hold = [&state](bool down, std::initializer_list<int> keys) {
        for (int key : keys)
            state[key] = down ? 0x80 : 0;
    };
    hold(modifiers & Shift, {VK_SHIFT, VK_LSHIFT});
    hold(modifiers & Ctrl, {VK_CONTROL, VK_LCONTROL});
    hold(modifiers & Alt, {VK_MENU, VK_LMENU});
    SetKeyboardState(state);
}

// Posts messages and pumps them at once, so their handlers have run when an action returns. It
// must be used on the thread that owns the window, since the focus, the queue and the key state
// belong to the thread.
class Win32WindowDriver final : public WindowDriver {
public:
    explicit Win32WindowDriver(TForm& form)
        : window_(dynamic_cast<Win32Form&>(form.peer()).handle()) {
        pump();
    }

    void press(Key key, unsigned modifiers) override {
        const WORD virtualKey = virtualKeys.at(key);
        // Bits 16 to 23 of a key message's lParam hold the scan code.
        const auto scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
        // Windows sends keys pressed with Alt as WM_SYSKEY messages, which is what menu handling
        // looks for.
        const bool system = modifiers & Alt;
        // With no focused control the key goes to the form's window, so it still passes through
        // the message loop.
        const HWND target = GetFocus() ? GetFocus() : window_;
        // Set before the pump, because shortcuts and handlers read the modifiers from the key
        // state while the message is being handled; the message itself does not carry Shift or
        // Ctrl.
        holdModifiers(modifiers);
        // The low word is the repeat count, 1, and bit 29 says that Alt is down.
        PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey,
                     1 | scan | (system ? 1 << 29 : 0));
        pump();
        // The focus is read again, since the key-down may have moved it or closed its window. Bits
        // 30 and 31 mark a key that was down and is now being released.
        PostMessageW(GetFocus() ? GetFocus() : window_, system ? WM_SYSKEYUP : WM_KEYUP, virtualKey,
                     1 | scan | (system ? 1 << 29 : 0) | (1 << 30) | (1u << 31));
        pump();
        // Released after the key-up has been handled, so that the next action starts without
        // modifiers.
        holdModifiers(NoModifier);
    }

    void hold(Key key, int repeats) override {
        const WORD virtualKey = virtualKeys.at(key);
        const auto scan = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
        // Asked for every message, so repeats follow the focus if the first key-down moves it.
        const auto target = [this] { return GetFocus() ? GetFocus() : window_; };
        PostMessageW(target(), WM_KEYDOWN, virtualKey, 1 | scan);
        pump();
        // Bit 30: the key was down already.
        for (int i = 0; i < repeats; ++i) {
            PostMessageW(target(), WM_KEYDOWN, virtualKey, 1 | scan | (1 << 30));
            pump();
        }
        PostMessageW(target(), WM_KEYUP, virtualKey, 1 | scan | (1 << 30) | (1u << 31));
        pump();
    }

    void type(std::string_view utf8) override {
        // Goes by UTF-16 units: a character beyond U+FFFF arrives as two WM_CHAR messages. No
        // key-down is sent, so typed text cannot set off a shortcut.
        for (const wchar_t unit : widen(utf8)) {
            PostMessageW(GetFocus() ? GetFocus() : window_, WM_CHAR, unit, 1);
            pump();
        }
    }

    void click(const TControl& control) override {
        const HWND target = handleOf(control);
        RECT area;
        GetClientRect(target, &area);
        // A client area starts at 0,0, so half of right and bottom is its middle: 60,10 in an area
        // of 120 by 21.
        const LPARAM middle = MAKELPARAM(area.right / 2, area.bottom / 2);
        PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        pump();
        // The button-up goes to the same control even if the button-down's handler moved the
        // focus.
        PostMessageW(target, WM_LBUTTONUP, 0, middle);
        pump();
    }

    void choose(const TMenuItem& item) override {
        const WORD command = dynamic_cast<const Win32MenuItem&>(item.peer()).command();
        // A zero high word marks the command as coming from a menu; the low word identifies the
        // item.
        PostMessageW(window_, WM_COMMAND, MAKEWPARAM(command, 0), 0);
        pump();
    }

    void reactivate() override {
        // A bare popup window of the same thread takes the activation. It is destroyed after the
        // form is active again, so its going away is not what brings the form back.
        const HWND other = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetActiveWindow(other);
        pump();
        SetActiveWindow(window_);
        pump();
        DestroyWindow(other);
        pump();
    }

    void settle() override { pump(); }

    Rgb textColour(const TLabel& label) const override {
        const HWND target = handleOf(label);
        const HDC dc = GetDC(target);
        // Asks the parent to set up the colours as a static control does before painting, then
        // reads the text colour it left in the device context. The label need not be repainted for
        // this.
        SendMessageW(GetParent(target), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(target));
        const COLORREF colour = GetTextColor(dc);
        ReleaseDC(target, dc);
        return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    }

    bool hasFocus(const TWinControl& control) const override {
        return GetFocus() == handleOf(control);
    }

    bool windowShown() const override { return IsWindowVisible(window_); }

    std::string selectedText(const TLabeledEdit& field) const override {
        DWORD start = 0, end = 0;
        const HWND target = handleOf(field);
        SendMessageW(target, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        // One place more for the closing zero that GetWindowTextW writes; the resize to the count
        // it returns drops it again.
        std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(target)) + 1, L'\0');
        text.resize(static_cast<std::size_t>(
            GetWindowTextW(target, text.data(), static_cast<int>(text.size()))));
        // The selection is counted in UTF-16 units, so it is cut from the wide text before the
        // conversion to UTF-8, where the positions would differ.
        return narrow(std::wstring_view(text).substr(start, end - start));
    }

    void setClipboard(std::string_view utf8) override {
        const std::wstring text = widen(utf8);
        // Includes the closing zero, as CF_UNICODETEXT requires: "ab" takes 3 units, 6 bytes.
        const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
        const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(memory), text.c_str(), bytes);
        GlobalUnlock(memory);
        OpenClipboard(nullptr);
        EmptyClipboard();
        // The clipboard takes over the memory here, so it is not freed afterwards. It has to be
        // movable and unlocked by this point.
        SetClipboardData(CF_UNICODETEXT, memory);
        CloseClipboard();
    }

    std::string clipboard() const override {
        std::string text;
        OpenClipboard(nullptr);
        // Without text on the clipboard the handle is null and the result is empty. The memory
        // belongs to the clipboard, so it is copied out before closing.
        if (const HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
            text = narrow(static_cast<const wchar_t*>(GlobalLock(memory)));
            GlobalUnlock(memory);
        }
        CloseClipboard();
        return text;
    }

private:
    HWND window_;
};

} // namespace

std::unique_ptr<WindowDriver> makeWindowDriver(TForm& form) {
    return std::make_unique<Win32WindowDriver>(form);
}
