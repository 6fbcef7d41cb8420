#pragma once

#include "platform/seam/peers.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TWinControl;

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// Binds a form's handler method to an event, as the designer does.
template <class Owner> TNotifyEvent Handler(Owner* owner, void (Owner::*method)(TObject*)) {
    return [owner, method](TObject* sender) { (owner->*method)(sender); };
}

class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a form's controls report focus changes; the form's focus rules.
class FocusTracker {
public:
    // A handler's SetFocus on a control that can take the focus.
    virtual void focusRequested(TWinControl& control) = 0;
    // The backend gave the focus to the control.
    virtual void focusArrived(TWinControl& control, FocusCause cause) = 0;
    // The control is about to be hidden.
    virtual void hiding(TWinControl& control) = 0;

protected:
    ~FocusTracker() = default;
};

// A control placed on a form: its position and size in pixels at 96 dots per inch,
// relative to its parent, which owns it.
class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    virtual void SetBounds(int left, int top, int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // In front of its siblings where they overlap.
    void BringToFront();
    // The designer's name ("LabeledEdit1"); outside tools find the control by it.
    void SetName(std::string_view name) { peer_->setName(name); }

    ControlPeer& peer() const { return *peer_; }

protected:
    // Owned by `parent` from here on.
    explicit TControl(TControl* parent);
    // A form's client area: no parent, its focus reported to `tracker`.
    TControl(FocusTracker& tracker, std::unique_ptr<ControlPeer> peer);
    void attach(std::unique_ptr<ControlPeer> peer) { peer_ = std::move(peer); }
    FocusTracker* tracker() const;

private:
    TControl* parent_ = nullptr;
    FocusTracker* tracker_ = nullptr;
    std::unique_ptr<ControlPeer> peer_;
    std::vector<std::unique_ptr<TControl>> children_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

// A control that can hold the keyboard focus. Its OnEnter runs exactly when it becomes
// its form's active control, whichever way the focus came.
class TWinControl : public TControl {
public:
    TNotifyEvent OnEnter;

    bool Visible() const;
    void Show();
    // Hiding the focused control hands the focus to nobody, so no other OnEnter runs.
    void Hide();
    bool CanFocus() const;
    // Makes this the active control and runs its OnEnter before returning.
    // Throws EInvalidOperation "Cannot focus a disabled or invisible window." when the
    // control is hidden or disabled.
    void SetFocus();

    // For backends: the focus arrived at this control.
    void FocusArrived(FocusCause cause);
    // For the focus rules: what the control does before OnEnter when the focus arrives
    // other than by a click.
    virtual void EnteredByKeyboard() {}

protected:
    using TControl::TControl;
};
