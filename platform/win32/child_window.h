#pragma once

#include "platform/peers.h"

#include <windows.h>

// One child window of a form, placed and lettered at 96 dots per inch and scaled to its
// window's. Found again from its handle.
class ChildWindow {
public:
    ChildWindow() = default;
    virtual ~ChildWindow();
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // The handle, made on first use for windows that are made late.
    virtual HWND handle() { return hwnd_; }
    static ChildWindow* of(HWND hwnd);

    void place(int left, int top, int width, int height);
    void show(bool shown);
    bool shownUpToWindow() const;
    bool canTakeFocus() const;
    void letter(const TFont& font);
    void raise();
    // Its control ID, from the designer's name: "LabeledEdit1".."8" 101..108, "Label1" 201,
    // "Label2" 202, "Button1" 301, "Button2" 302.
    void identify(std::string_view name);
    void focus();
    void unfocus();
    // Places and letters it again at its window's dots per inch (the window has moved to a
    // monitor with another).
    virtual void rescale();

    // What the control does with a notification it sent its parent (BN_CLICKED).
    virtual void notified(WORD /*code*/) {}
    // Colours for painting its text: sets them on `dc` and returns the background brush, or
    // nullptr for the system's.
    virtual HBRUSH colours(HDC /*dc*/) { return nullptr; }

protected:
    const TFont& font() const { return font_; }
    // `parent` is the peer of the parent control.
    void create(const wchar_t* windowClass, DWORD style, DWORD exStyle, ControlPeer& parent);
    // Takes `hwnd` as its window, found again from it by of().
    void adopt(HWND hwnd);
    int scaled(int pixels) const;

    HWND hwnd_ = nullptr;

private:
    RECT design_{};
    TFont font_;
    bool lettered_ = false;
    HFONT hfont_ = nullptr;
};

// `parent`'s window handle.
HWND handleOf(ControlPeer& parent);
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
