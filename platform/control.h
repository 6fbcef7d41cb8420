#pragma once

#include <QtCore/qnamespace.h>

#include <functional>
#include <stdexcept>

class QWidget;
class TForm;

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

// A control placed on a form: its position and size in pixels at 96 dots per inch,
// relative to its parent.
class TControl : public TObject {
public:
    void SetBounds(int left, int top, int width, int height);
    QWidget& widget() const { return self_; }

protected:
    explicit TControl(QWidget& self)
        : self_(self) {}

private:
    QWidget& self_;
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
    // Throws EInvalidOperation when the control is hidden or disabled.
    void SetFocus();

protected:
    using TControl::TControl;
    // Subclasses call this from their focusInEvent.
    void focusArrived(Qt::FocusReason reason);
    // What the control does before OnEnter when the focus arrives other than by a click.
    virtual void enteredByKeyboard() {}

private:
    TForm* form() const;
    friend class TForm;
};
