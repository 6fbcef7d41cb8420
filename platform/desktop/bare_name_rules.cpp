#include "platform/desktop/bare_name_rules.h"

namespace {

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

bool isBareName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

bool isProgramName(std::string_view name) {
    constexpr std::string_view extension = ".exe";
    return name.size() > extension.size() &&
           sameIgnoringAsciiCase(name.substr(name.size() - extension.size()), extension);
}

std::vector<std::string> pathEntries(std::string_view pathVariable, char separator) {
    std::vector<std::string> entries;
    if (pathVariable.empty())
        return entries;
    for (std::size_t start = 0;;) {
        const std::size_t end = pathVariable.find(separator, start);
        entries.emplace_back(pathVariable.substr(start, end - start));
        if (end == std::string_view::npos)
            return entries;
        start = end + 1;
    }
}
