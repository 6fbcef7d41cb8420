#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the environment names as the display: the values of DISPLAY, WAYLAND_DISPLAY and
// QT_QPA_PLATFORM, empty when unset.
struct DisplaySetting {
    std::string display;
    std::string waylandDisplay;
    std::string platform;
};

// The one line said on standard error when the display platform fails at start-up, from
// what the toolkit logged before it gave up (its last message is the fatal one).
// With no display set at all, the plain advice:
//   ("tamrel", {}, {...}) -> "tamrel: cannot open a display (DISPLAY=not set); start it in a
//                             graphical session"
// Otherwise the platform (the one set, else the one the messages name) and the toolkit's
// reasons, one line, the generic fatal message only when there is nothing else:
//   ("tamrel", {":0", "", "wayland"}, {"Failed to create wl_display (No such file)",
//    "Could not load the Qt platform plugin \"wayland\" in \"\" even though it was found.",
//    "This application failed to start ...\n\nAvailable platform plugins are: xcb."})
//     -> "tamrel: cannot start the display platform \"wayland\": Failed to create wl_display
//        (No such file); Could not load the Qt platform plugin \"wayland\" in \"\" even though
//        it was found."
std::string startupFailureLine(std::string_view program, const DisplaySetting& setting,
                               const std::vector<std::string>& messages);
