#pragma once

#include "platform/seam/font.h"

#include <windows.h>

// The font handle for `font`'s face, weight and underline at `pixelHeight` (its height at
// the window's dots per inch), made on first use and shared by every control lettered with
// it; it lives as long as the program. The colour is the control's own, not the font's.
//   sharedFont({"MS Sans Serif", 11, true}, 11) == sharedFont({"MS Sans Serif", 11, true, .Color =
//   clNavy}, 11) sharedFont(f, 11) != sharedFont(f, 22)
HFONT sharedFont(const TFont& font, int pixelHeight);
