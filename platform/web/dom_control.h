#pragma once

#include "platform/controls/control.h"
#include "platform/seam/font.h"
#include "platform/seam/peers.h"
#include "platform/web/dom.h"

#include <string_view>

// A peer that is one element of the page.
class DomElement {
public:
    int handle() const { return handle_; }
    // The element of a parent peer, which the web backend made.
    static int of(const ControlPeer& peer) { return dynamic_cast<const DomElement&>(peer).handle_; }

protected:
    explicit DomElement(int handle)
        : handle_(handle) {}
    ~DomElement() = default;

    int handle_;
};

// What every control's element does, whatever its kind.
template <class Peer> class DomControl : public Peer, public DomElement {
public:
    explicit DomControl(int handle)
        : DomElement(handle) {}

    void placeAt(int left, int top, int width, int height) override {
        tamrel_dom_place(handle_, left, top, width, height);
    }
    void setShown(bool shown) override { tamrel_dom_show(handle_, shown); }
    bool shownInWindow() const override { return tamrel_dom_shown(handle_) != 0; }
    bool focusable() const override { return tamrel_dom_focusable(handle_) != 0; }
    void useFont(const TFont& font) override {
        tamrel_dom_font(handle_, font.Name.data(), font.Name.size(), font.Height, font.Bold,
                        font.Underline, font.Color);
    }
    void bringToFront() override { tamrel_dom_front(handle_); }
    void setName(std::string_view name) override {
        tamrel_dom_name(handle_, name.data(), name.size());
    }
    // Panels and labels never have the focus.
    void takeFocus() override {}
    void dropFocus() override {}
};

// A control that takes the keyboard focus. The page reports a focus the user moved; a focus
// the program moves is reported here, since the program is busy when the page sees it.
template <class Peer> class DomFocusable : public DomControl<Peer> {
public:
    DomFocusable(int handle, TWinControl& owner)
        : DomControl<Peer>(handle)
        , owner_(owner) {}

    void takeFocus() override {
        tamrel_dom_take_focus(this->handle_);
        owner_.FocusArrived(FocusCause::Keyboard);
    }
    void dropFocus() override { tamrel_dom_drop_focus(this->handle_); }

private:
    TWinControl& owner_;
};
