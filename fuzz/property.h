#pragma once

#include <cmath>
#include <stdexcept>
#include <string_view>

// A property that does not hold for the fuzzer's input: says which, with the text or value it
// was judged on, and aborts, so that libFuzzer keeps the input as a finding.
[[noreturn]] void violated(std::string_view property, std::string_view text);
[[noreturn]] void violated(std::string_view property, double value);

inline void require(bool holds, std::string_view property, std::string_view text) {
    if (!holds)
        violated(property, text);
}

inline void require(bool holds, std::string_view property, double value) {
    if (!holds)
        violated(property, value);
}

// A number-writing function refuses infinities and NaN with std::domain_error; `write` is
// called only for those. Returns whether `value` was one of them.
template <class Write> bool refusedAsNotFinite(Write write, double value, char separator) {
    if (std::isfinite(value))
        return false;
    try {
        write(value, separator);
    } catch (const std::domain_error&) {
        return true;
    }
    violated("refuses a value that is not finite", value);
}
