#include "platform/controls/control.h"

TControl::TControl(TControl* parent)
    : parent_(parent) {
    if (parent_)
        parent_->children_.emplace_back(this);
}

TControl::TControl(FocusTracker& tracker, std::unique_ptr<ControlPeer> peer)
    : tracker_(&tracker)
    , peer_(std::move(peer)) {}

// Children go first, the last made first, so that no toolkit parent takes a child with it.
TControl::~TControl() {
    while (!children_.empty())
        children_.pop_back();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    peer_->placeAt(left, top, width, height);
}

void TControl::BringToFront() {
    peer_->bringToFront();
}

FocusTracker* TControl::tracker() const {
    const TControl* control = this;
    while (control->parent_)
        control = control->parent_;
    return control->tracker_;
}

bool TWinControl::Visible() const {
    return peer().shownInWindow();
}

void TWinControl::Show() {
    peer().setShown(true);
}

void TWinControl::Hide() {
    if (FocusTracker* owner = tracker())
        owner->hiding(*this);
    peer().setShown(false);
}

bool TWinControl::CanFocus() const {
    return peer().focusable();
}

void TWinControl::SetFocus() {
    if (!CanFocus())
        throw EInvalidOperation("Cannot focus a disabled or invisible window.");
    if (FocusTracker* owner = tracker())
        owner->focusRequested(*this);
}

void TWinControl::FocusArrived(FocusCause cause) {
    if (FocusTracker* owner = tracker())
        owner->focusArrived(*this, cause);
}
