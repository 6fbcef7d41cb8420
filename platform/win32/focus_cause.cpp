/*
 * Holds the current cause in one variable; scopes restore the previous value, so they can be
 * nested.
 */
#include "platform/win32/focus_cause.h"

namespace {
FocusCause& current() {
    static FocusCause cause = FocusCause::Keyboard;
    return cause;
}
} // namespace

FocusCause focusCauseNow() {
    return current();
}

FocusCauseScope::FocusCauseScope(FocusCause cause)
    : previous_(current()) {
    current() = cause;
}

FocusCauseScope::~FocusCauseScope() {
    current() = previous_;
}
