#include "leukogram/share_value.h"

#include "leukogram/exact_rounding.h"
#include "leukogram/extended.h"
#include "leukogram/power_of_ten.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string_view>

namespace leukogram {

namespace {

// The digits as one integer, or nothing once it would pass 2^64 − 1. Below that the integer is
// exactly what accumulating in extended precision gives.
std::optional<std::uint64_t> digitInteger(const NumberSyntax& number) {
    std::uint64_t integer = 0;
    constexpr std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    const auto append = [&integer](std::string_view digits) {
        for (const char c : digits) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (integer > largest / 10 || (integer == largest / 10 && digit > largest % 10)) {
                return false;
            }
            integer = integer * 10 + digit;
        }
        return true;
    };
    if (!append(number.integerDigits) || !append(number.fractionDigits)) {
        return std::nullopt;
    }
    return integer;
}

// integer·10^exponent as the extended-precision steps round it, for |exponent| <= 27 where the
// power of ten is exact.
double exactlyScaled(std::uint64_t integer, int exponent) {
    // Most shares are whole numbers, which a double holds as they are.
    constexpr std::uint64_t exactInDouble = std::uint64_t{1} << doubleBits;
    if (exponent == 0 && integer <= exactInDouble) {
        return static_cast<double>(integer);
    }
    return toDouble(rounded(timesPowerOfTen({integer, 0}, exponent, extendedBits), doubleBits));
}

double extendedScaled(const NumberSyntax& number, long long exponent) {
    const Extended ten = Extended::fromInteger(10);
    Extended integer;
    const auto append = [&](std::string_view digits) {
        for (const char c : digits) {
            integer = integer * ten + Extended::fromInteger(static_cast<std::uint64_t>(c - '0'));
        }
    };
    append(number.integerDigits);
    append(number.fractionDigits);
    return scaledByPowerOfTen(integer, exponent).toDouble();
}

} // namespace

double shareValue(const NumberSyntax& number) {
    const long long exponent =
        number.exponent - static_cast<long long>(number.fractionDigits.size());
    const std::optional<std::uint64_t> integer = digitInteger(number);
    const bool exact = integer && std::llabs(exponent) <= largestExactPowerOfTen;
    const double magnitude = integer && *integer == 0 ? 0.0
                             : exact ? exactlyScaled(*integer, static_cast<int>(exponent))
                                     : extendedScaled(number, exponent);
    return number.negative ? -magnitude : magnitude;
}

} // namespace leukogram
