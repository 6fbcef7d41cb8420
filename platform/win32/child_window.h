#pragma once

#include "platform/seam/peers.h"

#include <windows.h>

#include <string>
#include <vector>

// One child window of a form, placed and lettered at 96 dots per inch and scaled to its
// window's. Until its form's window is made it is only a description (class, style, text,
// place, ID, font, visibility, place among its siblings); then it is made in one call
// carrying all of it, after its parent and before the siblings that follow it. Found again
// from its handle.
class ChildWindow {
public:
    ChildWindow() = default;
    virtual ~ChildWindow();
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // The handle; asking for it makes the form's window, and with it this one.
    HWND handle();
    static ChildWindow* of(HWND hwnd);

    void place(int left, int top, int width, int height);
    void show(bool shown);
    bool shownUpToWindow() const;
    bool canTakeFocus() const;
    void letter(const TFont& font);
    // In front of its siblings.
    void raise();
    // Just in front of `sibling`, so that it comes right before it in Z order.
    void stackJustAbove(ChildWindow& sibling);
    // Its control ID, from the designer's name: "LabeledEdit1".."8" 101..108, "Label1" 201,
    // "Label2" 202, "Button1" 301, "Button2" 302.
    void identify(std::string_view name);
    void focus();
    void unfocus();
    // Places and letters it again at its window's dots per inch (the window has moved to a
    // monitor with another).
    void rescale();

    // The control's own class's handling of a message its subclass passes on.
    LRESULT original(UINT message, WPARAM wParam, LPARAM lParam) {
        return CallWindowProcW(original_, hwnd_, message, wParam, lParam);
    }

    // What the control does with a notification it sent its parent (BN_CLICKED).
    virtual void notified(WORD /*code*/) {}
    // Colours for painting its text: sets them on `dc` and returns the background brush, or
    // nullptr for the system's.
    virtual HBRUSH colours(HDC /*dc*/) { return nullptr; }

protected:
    const TFont& font() const { return font_; }
    // A control of `windowClass` inside `parent` (the peer of the parent control).
    void describe(const wchar_t* windowClass, DWORD style, DWORD exStyle, ControlPeer& parent);
    // A window of `windowClass` inside a window that is not a control (a form's client area).
    void describe(const wchar_t* windowClass, DWORD style, DWORD exStyle);
    // The window it is made in when it has no parent control.
    virtual HWND ownerHandle() { return nullptr; }
    bool made() const { return hwnd_ != nullptr; }
    std::string text() const;
    void setText(std::string_view text);
    DWORD style() const;
    void setStyle(DWORD style);
    int scaled(int pixels) const;
    bool inShownWindow() const;
    // `procedure` takes the control's messages first, passing on the rest with original().
    // Not comctl32's SetWindowSubclass: under wine it costs a round trip to the server for
    // every message.
    void subclass(WNDPROC procedure);

    HWND hwnd_ = nullptr;

private:
    void make(HWND parent);
    void moveToFrontOf(ChildWindow* sibling);

    const wchar_t* windowClass_ = nullptr;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    std::wstring text_;
    int id_ = 0;
    ChildWindow* parent_ = nullptr;
    // Its children in the order they are made: the first in front.
    std::vector<ChildWindow*> children_;
    RECT design_{};
    TFont font_;
    bool lettered_ = false;
    WNDPROC procedure_ = nullptr;
    WNDPROC original_ = nullptr;
};

// The dots per inch of `hwnd`'s monitor.
UINT dotsPerInch(HWND hwnd);
COLORREF colourRef(TColor color);

// The ControlPeer part of a peer carried out by its ChildWindow.
template <class Peer> class ChildPeer : public Peer, public ChildWindow {
public:
    void placeAt(int left, int top, int width, int height) override {
        place(left, top, width, height);
    }
    void setShown(bool shown) override { show(shown); }
    bool shownInWindow() const override { return shownUpToWindow(); }
    bool focusable() const override { return canTakeFocus(); }
    void useFont(const TFont& font) override { letter(font); }
    void bringToFront() override { raise(); }
    void setName(std::string_view name) override { identify(name); }
    void takeFocus() override { focus(); }
    void dropFocus() override { unfocus(); }
};
