#include "app/command_line.h"

#include "platform/seam/toolkit_options.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

// The usage in Russian, then in English, naming the toolkit's options where it has any.
std::string usage() {
    const ToolkitOptions& toolkit = toolkitOptions();
    std::string text = "Использование: tamrel";
    text.append(toolkit.argumentRu)
        .append("\n"
                "Расчет лейкоцитарного индекса интоксикации Каль-Калифа по лейкограмме.\n"
                "  --help     вывести эту справку и выйти\n"
                "  --version  вывести версию и выйти\n")
        .append(toolkit.noteRu)
        .append("\nUsage: tamrel")
        .append(toolkit.argumentEn)
        .append("\n"
                "Computes the Kal-Kalif leukocyte intoxication index from a leukogram.\n"
                "  --help     print this help and exit\n"
                "  --version  print the version and exit\n")
        .append(toolkit.noteEn);
    return text;
}

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// "-style" and "--style" both give "style"; an argument that is no option gives "".
std::string_view optionName(std::string_view argument) {
    // The longer prefix has to be tested first: "--style" also starts with "-" and would come out
    // as "-style".
    if (argument.starts_with("--"))
        return argument.substr(2);
    if (argument.starts_with("-"))
        return argument.substr(1);
    return {};
}

bool isJoinedToolkitOption(std::string_view name) {
    const auto equals = name.find('=');
    // The name ends at the first equals sign, so "style=a=b" is looked up as "style".
    return equals != std::string_view::npos &&
           contains(toolkitOptions().withJoinedValue, name.substr(0, equals));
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
            return CommandLineAnswer{usage(), "", 0};
        if (argument == "--version")
            return CommandLineAnswer{"tamrel " TAMREL_VERSION "\n", "", 0};
        const std::string_view name = optionName(argument);
        if (contains(toolkitOptions().withValue, name)) {
            if (++i == arguments.size())
                return refuse("missing value of option", argument);
            continue;
        }
        if (contains(toolkitOptions().flags, name) || isJoinedToolkitOption(name))
            continue;
        return refuse(name.empty() ? "unexpected argument" : "unknown option", argument);
    }
    return std::nullopt;
}
