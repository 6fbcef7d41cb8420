#pragma once

#include "platform/seam/screen.h"

#include <optional>
#include <vector>

// Where a window goes on the screen it opens on. Shared by every backend: no toolkit here.

// The top-left corner for the window's frame, given the frame at its designed place and the
// available area of its screen: the designed place when the whole frame fits in the area;
// otherwise moved, on each axis, as little as needed to fit, or to the area's left (top) edge
// where the frame is wider (taller) than the area.
//   ({356, 216, 447, 282}, {0, 0, 1920, 1080}) -> {356, 216}
//   ({356, 216, 447, 282}, {0, 0, 640, 512})   -> {193, 216}
//   ({356, 216, 447, 282}, {0, 0, 400, 250})   -> {0, 0}
ScreenPoint placeInside(const ScreenRectangle& frame, const ScreenRectangle& area);

// The screen a window opens on: the one holding the largest part of its frame at the designed
// place; where the frame is on none, the one nearest to it; the first of equals. nullopt when
// there is no screen.
//   frame {356, 216, 447, 282} on screens at x 0 and x 1920 (1920 wide): the first
//   frame {1800, 216, 447, 282}: the second (it holds 327 of 447 columns)
std::optional<ScreenArea> openingScreen(const ScreenRectangle& frame,
                                        const std::vector<ScreenArea>& screens);

// Where the frame goes: placeInside the available area of its opening screen; nullopt when
// there is no screen.
std::optional<ScreenPoint> framePlace(const ScreenRectangle& frame,
                                      const std::vector<ScreenArea>& screens);
