#pragma once

#include <optional>
#include <string_view>

namespace leukogram {

// An exponent digit is taken only while the exponent read so far is below this.
inline constexpr int exponentDigitLimit = 500;

// The parts of a number text: sign, the digits before and after the decimal separator, and the
// exponent.
struct NumberSyntax {
    bool negative;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent;
    bool operator==(const NumberSyntax&) const = default;
};

// The text taken apart, or nothing when it is not a number as a whole. In order: spaces (code 32
// only), "+" or "-", digits, the separator and digits (a digit or the separator is needed), "E"
// or "e" with "+" or "-" and digits (an empty run is 0; a digit is taken only while the
// exponent read so far is below 500), spaces.
//   parseNumberSyntax(" -12,5E3 ", ',') == {true, "12", "5", 3}
//   parseNumberSyntax(",", ',')         == {false, "", "", 0}
//   parseNumberSyntax("5E", ',')        == {false, "5", "", 0}
//   parseNumberSyntax("1e-4999", ',')   == {false, "1", "", -4999}
//   parseNumberSyntax("1E5001", ',')    == nothing   (the last digit comes after 500)
//   parseNumberSyntax("- 5", ',')       == nothing
//   parseNumberSyntax("\t5", ',')       == nothing
//   parseNumberSyntax("2.5", ',')       == nothing
std::optional<NumberSyntax> parseNumberSyntax(std::string_view text, char separator);

} // namespace leukogram
