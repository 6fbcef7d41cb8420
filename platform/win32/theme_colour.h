#pragma once

#include "platform/seam/colors.h"

#include <windows.h>

// A control's text colour `color` as drawn on the system colour `background` (COLOR_BTNFACE,
// COLOR_WINDOW): a designed colour as readableColour() makes it under the system's colours,
// whose text there is COLOR_WINDOWTEXT; a system colour as it is.
COLORREF themeTextColour(TColor color, int background);
