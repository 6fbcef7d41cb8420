#include "platform/window_place.h"

#include <algorithm>

namespace {

// The start of a span of `length` at `start`, moved into the span of `room` at `from`.
int fitSpan(int start, int length, int from, int room) {
    // Must come before the clamp, whose upper limit would otherwise lie below its lower one.
    if (length >= room)
        return from;
    // Start 356, length 447 in a room of 640 from 0: the limits are 0 and 193, so 193.
    return std::clamp(start, from, from + room - length);
}

} // namespace

ScreenPoint placeInside(const ScreenRectangle& frame, const ScreenRectangle& area) {
    return {fitSpan(frame.left, frame.width, area.left, area.width),
            fitSpan(frame.top, frame.height, area.top, area.height)};
}
