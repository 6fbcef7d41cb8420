#pragma once

#include "platform/controls/form.h"

// Delivers the events already queued, then waits until the form is the active window with
// Qt's focus on its active control (on no widget when it has none): where every handler
// leaves the window once its queued activation and focus events have arrived. Adds a test
// failure that says what it saw when that has not come within 5 s.
void waitUntilSettled(const TForm& form);
