#include "platform/rules/window_place.h"

#include <algorithm>

namespace {

// The start of a span of `length` at `start`, moved into the span of `room` at `from`.
int fitSpan(int start, int length, int from, int room) {
    if (length >= room)
        return from;
    return std::clamp(start, from, from + room - length);
}

// How far apart two spans are on one axis: 0 where they overlap, else the gap between them.
long long gap(int start, int length, int otherStart, int otherLength) {
    const long long end = static_cast<long long>(start) + length;
    const long long otherEnd = static_cast<long long>(otherStart) + otherLength;
    if (end <= otherStart)
        return otherStart - end;
    if (otherEnd <= start)
        return start - otherEnd;
    return 0;
}

long long overlap(int start, int length, int otherStart, int otherLength) {
    const long long from = std::max<long long>(start, otherStart);
    const long long to = std::min(static_cast<long long>(start) + length,
                                  static_cast<long long>(otherStart) + otherLength);
    return std::max(0LL, to - from);
}

long long sharedArea(const ScreenRectangle& a, const ScreenRectangle& b) {
    return overlap(a.left, a.width, b.left, b.width) * overlap(a.top, a.height, b.top, b.height);
}

long long squaredDistance(const ScreenRectangle& a, const ScreenRectangle& b) {
    const long long x = gap(a.left, a.width, b.left, b.width);
    const long long y = gap(a.top, a.height, b.top, b.height);
    return x * x + y * y;
}

} // namespace

ScreenPoint placeInside(const ScreenRectangle& frame, const ScreenRectangle& area) {
    return {fitSpan(frame.left, frame.width, area.left, area.width),
            fitSpan(frame.top, frame.height, area.top, area.height)};
}

std::optional<ScreenArea> openingScreen(const ScreenRectangle& frame,
                                        const std::vector<ScreenArea>& screens) {
    if (screens.empty())
        return std::nullopt;
    const auto largest = std::max_element(
        screens.begin(), screens.end(), [&frame](const ScreenArea& a, const ScreenArea& b) {
            return sharedArea(frame, a.bounds) < sharedArea(frame, b.bounds);
        });
    if (sharedArea(frame, largest->bounds) > 0)
        return *largest;
    return *std::min_element(
        screens.begin(), screens.end(), [&frame](const ScreenArea& a, const ScreenArea& b) {
            return squaredDistance(frame, a.bounds) < squaredDistance(frame, b.bounds);
        });
}

std::optional<ScreenPoint> framePlace(const ScreenRectangle& frame,
                                      const std::vector<ScreenArea>& screens) {
    const std::optional<ScreenArea> screen = openingScreen(frame, screens);
    if (!screen)
        return std::nullopt;
    return placeInside(frame, screen->available);
}
