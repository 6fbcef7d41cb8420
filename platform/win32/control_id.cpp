/*
 * Turns a designer's name into a number by its prefix and the digits after it.
 */
#include "platform/win32/control_id.h"

#include <array>
#include <charconv>
#include <utility>

int controlId(std::string_view name) {
    // LabeledEdit must come before Label, which is also its beginning: otherwise "LabeledEdit1"
    // would leave "edEdit1" and give 0.
    constexpr std::array<std::pair<std::string_view, int>, 3> kinds{
        {{"LabeledEdit", 100}, {"Label", 200}, {"Button", 300}}};
    for (const auto& [kind, hundred] : kinds) {
        if (!name.starts_with(kind))
            continue;
        const std::string_view number = name.substr(kind.size());
        int value = 0;
        const auto [end, error] =
            std::from_chars(number.data(), number.data() + number.size(), value);
        const bool whole = error == std::errc() && end == number.data() + number.size();
        // Below 100, kinds cannot overlap.
        return whole && value > 0 && value < 100 ? hundred + value : 0;
    }
    return 0;
}
