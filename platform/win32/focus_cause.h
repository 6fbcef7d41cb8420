#pragma once

#include "platform/seam/peers.h"

// Why a control is being given the focus right now, for its WM_SETFOCUS: a mouse press
// is being handled, or its window is taking the focus back on activation; otherwise the
// keyboard or a handler moved it.
FocusCause focusCauseNow();

// Marks the time a cause holds, on the one thread of the program.
class FocusCauseScope {
public:
    explicit FocusCauseScope(FocusCause cause);
    ~FocusCauseScope();
    FocusCauseScope(const FocusCauseScope&) = delete;
    FocusCauseScope& operator=(const FocusCauseScope&) = delete;

private:
    FocusCause previous_;
};
