#pragma once

// Where a window goes on the screen it opens on. Shared by every backend: no toolkit here.

struct ScreenRectangle {
    int left;
    int top;
    int width;
    int height;
};

struct ScreenPoint {
    int x;
    int y;
    bool operator==(const ScreenPoint&) const = default;
};

// The top-left corner for the window's frame, given the frame at its designed place and the
// available area of its screen: the designed place when the whole frame fits in the area;
// otherwise moved, on each axis, as little as needed to fit, or to the area's left (top) edge
// where the frame is wider (taller) than the area.
//   ({356, 216, 447, 282}, {0, 0, 1920, 1080}) -> {356, 216}
//   ({356, 216, 447, 282}, {0, 0, 640, 512})   -> {193, 216}
//   ({356, 216, 447, 282}, {0, 0, 400, 250})   -> {0, 0}
ScreenPoint placeInside(const ScreenRectangle& frame, const ScreenRectangle& area);
