#pragma once

#include "platform/seam/colors.h"

// The contrast of two colours as the accessibility guidelines measure it, from 1 (the same)
// to 21 (black on white).
//   contrastRatio({0, 0, 0}, {255, 255, 255}) == 21
double contrastRatio(ColorParts a, ColorParts b);

// The smallest contrast a text must have against what it is drawn on.
inline constexpr double readableContrast = 4.5;

// The colour a designed text colour is drawn in on `background`, where the desktop's theme
// draws its own text in `themeText`. The design's colours were chosen for a light face: on
// one (a background lighter than the theme's text) the designed colour stays as it is. On a
// dark face the designed colour is mixed with the theme's text, just enough to reach
// readableContrast, so that navy stays bluish and red reddish; the theme's text where even
// that does not reach it.
//   readableColour(navy, light grey, black) == navy
//   readableColour(red, {53, 53, 53}, white) is a light red, 4.5:1 or more on that grey
ColorParts readableColour(ColorParts designed, ColorParts background, ColorParts themeText);
