#include "platform/rules/window_place.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <vector>

// GoogleTest finds this through the argument's type when it prints a failed comparison, so it
// stays outside the unnamed namespace.
void PrintTo(const ScreenPoint& point, std::ostream* out) {
    *out << point.x << ',' << point.y;
}

void PrintTo(const ScreenArea&, std::ostream* out) {
    *out << "screen";
}

namespace {

struct PlaceCase {
    // Becomes the last part of the test's name, where GoogleTest takes only letters, digits and
    // underscores and wants no name twice.
    const char* name;
    ScreenRectangle frame;
    ScreenRectangle area;
    ScreenPoint place;
};

class WindowPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlace, KeepsTheDesignedPlaceOrMovesAsLittleAsNeededToFit) {
    EXPECT_EQ(placeInside(GetParam().frame, GetParam().area), GetParam().place);
}

// Its right edge is 356 + 447 = 803 and its bottom 216 + 282 = 498, so an area ending at 802 moves
// it one pixel left, to 802 - 447 = 355.
constexpr ScreenRectangle designed{356, 216, 447, 282};

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlace,
    testing::Values(
        PlaceCase{"FitsAndStays", designed, {0, 0, 1920, 1080}, {356, 216}},
        PlaceCase{"FitsExactlyAndStays", designed, {0, 0, 803, 498}, {356, 216}},
        PlaceCase{"OnePixelTooNarrowMovesOneLeft", designed, {0, 0, 802, 600}, {355, 216}},
        PlaceCase{"OnePixelTooShortMovesOneUp", designed, {0, 0, 1024, 497}, {356, 215}},
        PlaceCase{"HalfOfAWideScreenMovesLeftOnly", designed, {0, 0, 640, 512}, {193, 216}},
        PlaceCase{"ShortScreenMovesUpOnly", designed, {0, 0, 1024, 400}, {356, 118}},
        PlaceCase{"SmallerThanTheWindowGoesToTheTopLeft", designed, {0, 0, 400, 250}, {0, 0}},
        PlaceCase{"AsWideAsTheAreaGoesToItsLeftEdge", designed, {0, 0, 447, 768}, {0, 216}},
        PlaceCase{"NarrowerOnlyGoesToTheLeftEdgeAndMovesUp", designed, {0, 0, 300, 400}, {0, 118}},
        PlaceCase{"PanelAtTheTopPushesItDown", designed, {0, 250, 1280, 774}, {356, 250}},
        PlaceCase{"PanelAtTheLeftPushesItRight", designed, {400, 0, 880, 1024}, {400, 216}},
        PlaceCase{"AreaOfASecondScreenToTheRight", designed, {1920, 0, 1280, 1024}, {1920, 216}},
        PlaceCase{"AreaOfAScreenAboveAndLeft", designed, {-1280, -1024, 1280, 1024}, {-447, -282}},
        PlaceCase{
            "SmallerThanAnOffsetAreaGoesToItsTopLeft", designed, {100, 50, 200, 100}, {100, 50}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
    const char* name;
    ScreenRectangle frame;
    std::vector<ScreenArea> screens;
    // Empty when there is no screen to choose.
    std::optional<ScreenPoint> place;
};

class OpeningScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(OpeningScreen, IsTheOneHoldingMostOfTheFrameElseTheNearest) {
    EXPECT_EQ(framePlace(GetParam().frame, GetParam().screens), GetParam().place);
}

// Two screens side by side, the left one with a panel along its top; the right one's area is
// smaller than the window, so a frame fitted there goes to its top-left corner.
const ScreenArea left{{0, 0, 1920, 1080}, {0, 40, 1920, 1040}};
const ScreenArea right{{1920, 0, 400, 250}, {1920, 0, 400, 250}};

// In MostlyOnTheLeft the frame spans 1600 to 2047: 320 pixels on the left screen, 127 on the
// right. It then moves to 1920 - 447 = 1473, and down to 40, under the panel. From 1800 only 120
// pixels stay on the left, so the right screen wins. Equal shares, 200 pixels each, go to the
// screen listed first.
INSTANTIATE_TEST_SUITE_P(
    Screens, OpeningScreen,
    testing::Values(
        ScreenCase{"None", designed, {}, std::nullopt},
        ScreenCase{"OnlyOne", designed, {left}, ScreenPoint{356, 216}},
        ScreenCase{"MostlyOnTheLeft", {1600, 10, 447, 282}, {left, right}, ScreenPoint{1473, 40}},
        ScreenCase{"MostlyOnTheRight", {1800, 10, 447, 282}, {left, right}, ScreenPoint{1920, 0}},
        ScreenCase{"TheFirstOfEqualShares",
                   {800, 100, 400, 200},
                   {ScreenArea{{0, 0, 1000, 1000}, {0, 0, 1000, 1000}},
                    ScreenArea{{1000, 0, 1000, 1000}, {1000, 0, 1000, 1000}}},
                   ScreenPoint{600, 100}},
        ScreenCase{
            "OffEveryScreenTheNearest", {2400, 300, 447, 282}, {left, right}, ScreenPoint{1920, 0}},
        ScreenCase{
            "FarAboveTheNearest", {100, -2000, 447, 282}, {left, right}, ScreenPoint{100, 40}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
