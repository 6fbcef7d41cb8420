#include "platform/rules/application_title.h"

#include <algorithm>

std::string applicationTitle(std::string_view executablePath, std::string_view separators) {
    const auto slash = executablePath.find_last_of(separators);
    std::string_view name =
        slash == std::string_view::npos ? executablePath : executablePath.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    std::string title(name);
    if (title.size() > 1) {
        std::transform(title.begin() + 1, title.end(), title.begin() + 1, [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
    }
    return title;
}

namespace {
std::string& title() {
    static std::string current;
    return current;
}
} // namespace

const std::string& currentTitle() {
    return title();
}

void setCurrentTitle(std::string value) {
    title() = std::move(value);
}
