#include "platform/application_title.h"

#include <algorithm>

std::string applicationTitle(std::string_view executablePath) {
    const auto slash = executablePath.find_last_of('/');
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
