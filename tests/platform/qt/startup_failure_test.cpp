/*
 * Checks the single line that is reported when the program cannot start its display platform. Each
 * case combines the display settings with the messages logged by the toolkit and compares the
 * result of startupFailureLine() with the full expected text. Between them the cases fix which
 * platform is named, which messages count as reasons and how these are joined.
 */
#include "platform/qt/startup_failure.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The general message that Qt ends with. It is left out when there are more specific reasons; on
// its own it contributes its first line, without the list of plugins.
const std::string fatal = "This application failed to start because no Qt platform plugin could "
                          "be initialized. Reinstalling the application may fix this problem.\n\n"
                          "Available platform plugins are: minimal, offscreen, xcb.\n";
const std::string notFound = "Could not find the Qt platform plugin \"wayland\" in \"\"";
// Names the platform in quotes. The cases that log this without a platform in their settings still
// expect "xcb" in the line.
const std::string notLoaded =
    "Could not load the Qt platform plugin \"xcb\" in \"\" even though it was found.";

struct FailureCase {
    const char* name;
    // Holds, in order, the X display, the Wayland display and the requested platform. Leaving all
    // three empty gives the advice to start in a graphical session, and the logged messages are
    // then not quoted. Either display alone is enough to avoid that advice.
    DisplaySetting setting;
    // In the order logged, which is also the order of the reasons in the line.
    std::vector<std::string> messages;
    std::string line;
};

class StartupFailure : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailure, IsOneLineNamingThePlatformAndTheToolkitsReasons) {
    EXPECT_EQ(startupFailureLine("tamrel", GetParam().setting, GetParam().messages),
              GetParam().line);
}

// Reasons are joined with "; " after their whitespace is tidied and empty ones are dropped: "
// first\n  second  " followed by "" gives "first second". A platform that was set is named exactly
// as set, options included, as in "vnc:size=9x9". With no messages and no platform set, the line
// names none and ends in "no reason given".
INSTANTIATE_TEST_SUITE_P(
    Settings, StartupFailure,
    testing::Values(
        FailureCase{"NoDisplaySetAtAll",
                    {},
                    {"could not connect to display", notLoaded, fatal},
                    "tamrel: cannot open a display (DISPLAY=not set); start it in a graphical "
                    "session"},
        FailureCase{"WaylandWithoutACompositor",
                    {":0", "", "wayland"},
                    {"Failed to create wl_display (No such file or directory)",
                     "Could not load the Qt platform plugin \"wayland\" in \"\" even though it "
                     "was found.",
                     fatal},
                    "tamrel: cannot start the display platform \"wayland\": Failed to create "
                    "wl_display (No such file or directory); Could not load the Qt platform "
                    "plugin \"wayland\" in \"\" even though it was found."},
        FailureCase{"PlatformNotInstalled",
                    {":0", "", "wayland"},
                    {notFound, fatal},
                    "tamrel: cannot start the display platform \"wayland\": " + notFound},
        FailureCase{"UnreachableXServerNamedByTheToolkit",
                    {":987", "", ""},
                    {"could not connect to display :987", notLoaded, fatal},
                    "tamrel: cannot start the display platform \"xcb\": could not connect to "
                    "display :987; " +
                        notLoaded},
        FailureCase{"WaylandDisplayAloneCountsAsSet",
                    {"", "wayland-9", ""},
                    {notLoaded, fatal},
                    "tamrel: cannot start the display platform \"xcb\": " + notLoaded},
        FailureCase{"PlatformWithOptionsNamedAsSet",
                    {"", "", "vnc:size=9x9"},
                    {"  first\n  second  ", "", fatal},
                    "tamrel: cannot start the display platform \"vnc:size=9x9\": first second"},
        FailureCase{"OnlyTheFatalMessageGivesItsFirstLine",
                    {":0", "", "xcb"},
                    {fatal},
                    "tamrel: cannot start the display platform \"xcb\": This application failed "
                    "to start because no Qt platform plugin could be initialized. Reinstalling "
                    "the application may fix this problem."},
        FailureCase{"NothingLogged",
                    {":0", "", ""},
                    {},
                    "tamrel: cannot start the display platform: no reason given"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
