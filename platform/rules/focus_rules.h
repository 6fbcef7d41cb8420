#pragma once

#include "platform/controls/control.h"

#include <initializer_list>
#include <vector>

class ModalOwner;

// The focus rules of one form, the same on every backend. The form keeps track of its
// active control itself, because a toolkit may deliver focus only to an active window:
// - OnEnter runs once per change of the active control, inside a handler's SetFocus as
//   after Tab or a click;
// - coming back to the window (from a message box or another window) runs none; the
//   active control takes its focus back;
// - hiding the active control hands the focus to nobody;
// - a field selects its text when entered other than by a click.
class FocusRules final : public FocusTracker {
public:
    explicit FocusRules(ModalOwner& window)
        : window_(window) {}

    TWinControl* active() const { return active_; }
    void setTabOrder(std::initializer_list<TWinControl*> order) { tabOrder_.assign(order); }
    // Where Tab (forward) or Shift+Tab goes from the active control: the next control in
    // tab order, round the end, that can take the focus; nullptr when none can.
    //   order 1 2 3, active 3, 2 hidden: forward -> 1, back -> 1
    TWinControl* next(bool forward) const;
    // Gives the focus to the first control in tab order that can take it.
    void focusFirst();
    // After a modal box, or when the window comes back: the active control takes its focus
    // back, without OnEnter; where there is none (it was hidden) no control has it.
    void takeBack();
    // Tab (forward) or Shift+Tab: the focus goes to next(forward), as if by the keyboard.
    void tab(bool forward);

    void focusRequested(TWinControl& control) override;
    void focusArrived(TWinControl& control, FocusCause cause) override;
    void hiding(TWinControl& control) override;

private:
    void enter(TWinControl& control, bool byKeyboard);

    ModalOwner& window_;
    TWinControl* active_ = nullptr;
    std::vector<TWinControl*> tabOrder_;
};
