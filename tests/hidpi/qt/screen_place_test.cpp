// The window on the screen it opens on, whatever the screen's size and scale: the designed
// place where the whole frame fits, otherwise as near to it as the screen allows.
#include "window_fixture.h"

#include <QScreen>

#include <string>

namespace {

const QPoint designedPlace(356, 216);

// One axis of the frame: where it starts and how long it is, and the same of the area.
struct Span {
    int start;
    int length;
    int end() const { return start + length; }
};

// The designed start where the frame fits the area, else just inside it, or at its near
// edge where the frame is the larger.
void expectPlacedOnAxis(const char* axis, Span frame, int designedStart, Span area) {
    SCOPED_TRACE(axis);
    const Span designed{designedStart, frame.length};
    if (frame.length >= area.length) {
        EXPECT_EQ(frame.start, area.start);
        return;
    }
    EXPECT_GE(frame.start, area.start);
    EXPECT_LE(frame.end(), area.end());
    if (designed.start >= area.start && designed.end() <= area.end())
        EXPECT_EQ(frame.start, designed.start);
    else
        EXPECT_TRUE(frame.start == area.start || frame.end() == area.end());
}

using ScreenPlace = WindowTest;

TEST_F(ScreenPlace, TheWholeFrameFitsTheScreenOrStartsAtItsTopLeft) {
    const QRect area = qtWindow(*form).screen()->availableGeometry();
    const QRect frame = qtWindow(*form).frameGeometry();
    SCOPED_TRACE("screen area " + std::to_string(area.width()) + "x" +
                 std::to_string(area.height()) + " at " + std::to_string(area.x()) + "," +
                 std::to_string(area.y()) + ", frame " + std::to_string(frame.width()) + "x" +
                 std::to_string(frame.height()) + " at " + std::to_string(frame.x()) + "," +
                 std::to_string(frame.y()));
    expectPlacedOnAxis("across", {frame.x(), frame.width()}, designedPlace.x(),
                       {area.x(), area.width()});
    expectPlacedOnAxis("down", {frame.y(), frame.height()}, designedPlace.y(),
                       {area.y(), area.height()});
}

} // namespace
