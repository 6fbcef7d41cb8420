#include "platform/seam/toolkit_options.h"

#include <array>

namespace {

// The options QGuiApplication, QApplication and the X11 platform take out of the command
// line. Qt accepts each with one dash or two.
constexpr std::array<std::string_view, 12> withValue{
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "style",         "stylesheet",
};
constexpr std::array<std::string_view, 3> withJoinedValue{"style", "stylesheet", "qmljsdebugger"};
constexpr std::array<std::string_view, 5> flags{"reverse", "widgetcount", "nograb", "dograb",
                                                "sync"};

} // namespace

const ToolkitOptions& toolkitOptions() {
    static const ToolkitOptions qt{
        withValue,
        withJoinedValue,
        flags,
        " [параметр Qt]...",
        " [Qt option]...",
        "Параметры Qt (-platform, -style, -reverse и другие) передаются Qt.\n",
        "Qt's options (-platform, -style, -reverse and others) are passed to Qt.\n",
    };
    return qt;
}
