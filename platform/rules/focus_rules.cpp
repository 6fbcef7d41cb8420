#include "platform/rules/focus_rules.h"

#include "platform/rules/active_window.h"
#include "platform/rules/dispatch.h"

#include <algorithm>

TWinControl* FocusRules::next(bool forward) const {
    const auto count = static_cast<std::ptrdiff_t>(tabOrder_.size());
    if (count == 0)
        return nullptr;
    const auto found = std::find(tabOrder_.begin(), tabOrder_.end(), active_);
    std::ptrdiff_t at =
        found == tabOrder_.end() ? (forward ? -1 : count) : found - tabOrder_.begin();
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        at = (at + (forward ? 1 : count - 1)) % count;
        if (tabOrder_[static_cast<std::size_t>(at)]->CanFocus())
            return tabOrder_[static_cast<std::size_t>(at)];
    }
    return nullptr;
}

void FocusRules::focusFirst() {
    Dispatch([this] {
        for (TWinControl* control : tabOrder_) {
            if (control->CanFocus()) {
                control->SetFocus();
                return;
            }
        }
    });
}

void FocusRules::takeBack() {
    if (active_ && active_->CanFocus())
        active_->peer().takeFocus();
    else
        window_.focusNoControl();
}

void FocusRules::tab(bool forward) {
    if (TWinControl* control = next(forward))
        control->peer().takeFocus();
}

void FocusRules::focusRequested(TWinControl& control) {
    const bool changed = active_ != &control;
    // Recorded before the toolkit's own focus event arrives, so that event sees no change.
    active_ = &control;
    control.peer().takeFocus();
    if (changed)
        enter(control, true);
}

void FocusRules::focusArrived(TWinControl& control, FocusCause cause) {
    Dispatch([&] {
        if (&control == active_)
            return;
        if (cause == FocusCause::Returning) {
            // The toolkit picks a control when the window comes back; the active one takes the
            // focus back.
            takeBack();
            return;
        }
        active_ = &control;
        enter(control, cause != FocusCause::Mouse);
    });
}

void FocusRules::hiding(TWinControl& control) {
    if (active_ == &control)
        active_ = nullptr;
    // Otherwise the toolkit may pass the focus on to the next control, and its OnEnter would
    // run.
    control.peer().dropFocus();
}

void FocusRules::enter(TWinControl& control, bool byKeyboard) {
    setActiveWindow(&window_);
    if (byKeyboard)
        control.EnteredByKeyboard();
    if (control.OnEnter)
        control.OnEnter(&control);
}
