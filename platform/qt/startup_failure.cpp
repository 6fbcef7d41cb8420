/*
 * Condenses a failed start into one line for the terminal. With no display setting at all the
 * answer is fixed; otherwise the line names the platform, from the setting or else from the logged
 * messages, and adds the reasons logged before the fatal message.
 */
#include "platform/qt/startup_failure.h"

namespace {

// Line breaks and runs of blanks become single spaces; the ends are trimmed.
std::string oneLine(std::string_view text) {
    std::string line;
    bool blank = false;
    for (const char c : text) {
        if (c == '\n' || c == '\r' || c == '\t' || c == ' ') {
            // Only notes that a space is due, and not before the first character; it is written
            // when more text follows, so " a\n  b " becomes "a b".
            blank = !line.empty();
            continue;
        }
        if (blank)
            line += ' ';
        blank = false;
        line += c;
    }
    return line;
}

// The toolkit names the plugin it tried as: platform plugin "wayland".
std::string platformNamedIn(const std::vector<std::string>& messages) {
    constexpr std::string_view marker = "platform plugin \"";
    for (const std::string& message : messages) {
        const std::size_t start = message.find(marker);
        if (start == std::string::npos)
            continue;
        const std::size_t nameStart = start + marker.size();
        const std::size_t end = message.find('"', nameStart);
        // An unclosed or empty name is passed over and the search goes on with the next message.
        if (end != std::string::npos && end > nameStart)
            return message.substr(nameStart, end - nameStart);
    }
    return {};
}

std::string reasons(const std::vector<std::string>& messages) {
    std::string joined;
    // Leaves out the last message, the fatal one; writing i + 1 also keeps an empty list from
    // wrapping size() - 1 around.
    for (std::size_t i = 0; i + 1 < messages.size(); ++i) {
        const std::string line = oneLine(messages[i]);
        if (line.empty())
            continue;
        if (!joined.empty())
            joined += "; ";
        joined += line;
    }
    // Nothing came before the fatal message, so its first line serves as the reason; without a
    // line break, find() gives npos and substr() keeps it whole.
    if (joined.empty() && !messages.empty()) {
        const std::string& fatal = messages.back();
        joined = oneLine(std::string_view(fatal).substr(0, fatal.find('\n')));
    }
    return joined.empty() ? "no reason given" : joined;
}

} // namespace

std::string startupFailureLine(std::string_view program, const DisplaySetting& setting,
                               const std::vector<std::string>& messages) {
    const std::string name(program);
    if (setting.display.empty() && setting.waylandDisplay.empty() && setting.platform.empty())
        return name + ": cannot open a display (DISPLAY=not set); start it in a graphical session";
    // An explicit setting wins over the log: "xcb" there gives: the display platform "xcb".
    const std::string platform =
        setting.platform.empty() ? platformNamedIn(messages) : setting.platform;
    const std::string which =
        platform.empty() ? "the display platform" : "the display platform \"" + platform + "\"";
    return name + ": cannot start " + which + ": " + reasons(messages);
}
