#include "app/command_line.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view usage =
    "Использование: tamrel [параметр Qt]...\n"
    "Расчет лейкоцитарного индекса интоксикации Каль-Калифа по лейкограмме.\n"
    "  --help     вывести эту справку и выйти\n"
    "  --version  вывести версию и выйти\n"
    "Параметры Qt (-platform, -style, -reverse и другие) передаются Qt.\n"
    "\n"
    "Usage: tamrel [Qt option]...\n"
    "Computes the Kal-Kalif leukocyte intoxication index from a leukogram.\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and exit\n"
    "Qt's options (-platform, -style, -reverse and others) are passed to Qt.\n";

// The options QGuiApplication, QApplication and the X11 platform take out of the command
// line. Qt accepts each with one dash or two.
constexpr std::array qtOptionsWithValue{
    std::string_view("platform"),        std::string_view("platformpluginpath"),
    std::string_view("platformtheme"),   std::string_view("plugin"),
    std::string_view("qwindowgeometry"), std::string_view("qwindowicon"),
    std::string_view("qwindowtitle"),    std::string_view("session"),
    std::string_view("display"),         std::string_view("geometry"),
    std::string_view("style"),           std::string_view("stylesheet"),
};
// These also take their value after "=" in the same argument.
constexpr std::array qtOptionsWithJoinedValue{
    std::string_view("style"), std::string_view("stylesheet"), std::string_view("qmljsdebugger")};
constexpr std::array qtFlags{
    std::string_view("reverse"), std::string_view("widgetcount"), std::string_view("nograb"),
    std::string_view("dograb"),  std::string_view("sync"),
};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "-style" and "--style" both give "style"; an argument that is no option gives "".
std::string_view optionName(std::string_view argument) {
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with("-"))
        return argument.substr(1);
    return {};
}

bool isJoinedQtOption(std::string_view name) {
    const auto equals = name.find('=');
    return equals != std::string_view::npos &&
           contains(qtOptionsWithJoinedValue, name.substr(0, equals));
}

// One line, as GNU programs say it, and exit code 2.
CommandLineAnswer refuse(std::string_view complaint, std::string_view argument) {
    std::string error = "tamrel: ";
    error.append(complaint).append(" '").append(argument).append("'; try 'tamrel --help'\n");
    return {"", error, 2};
}

} // namespace

std::optional<CommandLineAnswer> answerCommandLine(std::span<char* const> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // The end of the options; the program takes no other argument.
        if (argument == "--") {
            if (++i == arguments.size())
                return std::nullopt;
            return refuse("unexpected argument", arguments[i]);
        }
        if (argument == "--help")
            return CommandLineAnswer{std::string(usage), "", 0};
        if (argument == "--version")
            return CommandLineAnswer{"tamrel " TAMREL_VERSION "\n", "", 0};
        const std::string_view name = optionName(argument);
        if (contains(qtOptionsWithValue, name)) {
            if (++i == arguments.size())
                return refuse("missing value of option", argument);
            continue;
        }
        if (contains(qtFlags, name) || isJoinedQtOption(name))
            continue;
        return refuse(name.empty() ? "unexpected argument" : "unknown option", argument);
    }
    return std::nullopt;
}
