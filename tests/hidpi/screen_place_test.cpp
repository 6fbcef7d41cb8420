// The window on the screen it opens on, whatever the screen's size and scale: the designed
// place where the whole frame fits, otherwise as near to it as the screen allows.
#include "window_fixture.h"

#include <QScreen>

namespace {

const QPoint designedPlace(356, 216);

using ScreenPlace = WindowTest;

TEST_F(ScreenPlace, TheWholeFrameFitsTheScreenOrStartsAtItsTopLeft) {
    const QRect area = form->screen()->availableGeometry();
    const QRect frame = form->frameGeometry();
    const QRect designed(designedPlace, frame.size());
    SCOPED_TRACE("screen area " + std::to_string(area.width()) + "x" +
                 std::to_string(area.height()) + " at " + std::to_string(area.x()) + "," +
                 std::to_string(area.y()) + ", frame " + std::to_string(frame.width()) + "x" +
                 std::to_string(frame.height()) + " at " + std::to_string(frame.x()) + "," +
                 std::to_string(frame.y()));
    // On each axis: the designed place where the frame fits, else just inside the area, or at
    // its near edge where the frame is the larger.
    if (frame.width() >= area.width()) {
        EXPECT_EQ(frame.left(), area.left());
    } else {
        EXPECT_GE(frame.left(), area.left());
        EXPECT_LE(frame.right(), area.right());
        if (designed.left() >= area.left() && designed.right() <= area.right())
            EXPECT_EQ(frame.left(), designed.left());
        else
            EXPECT_TRUE(frame.left() == area.left() || frame.right() == area.right());
    }
    if (frame.height() >= area.height()) {
        EXPECT_EQ(frame.top(), area.top());
    } else {
        EXPECT_GE(frame.top(), area.top());
        EXPECT_LE(frame.bottom(), area.bottom());
        if (designed.top() >= area.top() && designed.bottom() <= area.bottom())
            EXPECT_EQ(frame.top(), designed.top());
        else
            EXPECT_TRUE(frame.top() == area.top() || frame.bottom() == area.bottom());
    }
}

} // namespace
