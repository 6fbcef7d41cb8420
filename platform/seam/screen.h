#pragma once

// Screens and frames in pixels, as the backends measure them.

struct ScreenRectangle {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const ScreenRectangle&) const = default;
};

// One screen: its whole extent, and the part windows may use (without the desktop's panels).
struct ScreenArea {
    ScreenRectangle bounds;
    ScreenRectangle available;
};

struct ScreenPoint {
    int x;
    int y;
    bool operator==(const ScreenPoint&) const = default;
};
