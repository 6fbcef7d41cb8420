#include "leukogram/decimal_form.h"

#include "leukogram/double_bits.h"
#include "leukogram/exact_rounding.h"
#include "leukogram/extended.h"
#include "leukogram/power_of_ten.h"

#include <cassert>

namespace leukogram {

namespace {

constexpr std::uint64_t formLimit = powersOfTen[decimalFormDigits];

// floor(log10(2^binaryExponent)), exact for every binary exponent of a double.
int floorLog10OfPowerOfTwo(int binaryExponent) {
    return (binaryExponent * 78913) >> 18;
}

// magnitude·10^power rounded to an integer in extended precision. For a normal double and an
// exact power of ten the arithmetic is done on integers, with the same result.
std::uint64_t scaledToInteger(double magnitude, int power) {
    if (isNormal(magnitude) && power >= 0 && power <= largestExactPowerOfTen) {
        return roundedToInteger(timesPowerOfTen(binaryOf(magnitude), power, extendedBits));
    }
    return scaledByPowerOfTen(Extended::fromDouble(magnitude), power).roundedToInteger();
}

} // namespace

Decimal decimalForm(double value) {
    assert(isFinite(value) && !isZero(value));
    const double magnitude = magnitudeOf(value);
    // 10^(exponent − 1) <= 2^binaryExponent <= magnitude: the first exponent is right or one short,
    // and one more also covers a form that rounded up to 10^18.
    int exponent = floorLog10OfPowerOfTwo(binaryExponent(magnitude)) + 1;
    for (;;) {
        const std::uint64_t coefficient = scaledToInteger(magnitude, decimalFormDigits - exponent);
        if (coefficient < formLimit) {
            return {coefficient, exponent - decimalFormDigits};
        }
        ++exponent;
    }
}

Decimal roundedAt(Decimal number, int position) {
    if (position <= number.exponent) {
        return number;
    }
    const auto dropped = static_cast<std::size_t>(position - number.exponent);
    if (dropped >= powersOfTen.size()) {
        return {0, position};
    }
    const std::uint64_t unit = powersOfTen[dropped];
    const std::uint64_t kept = number.coefficient / unit;
    const std::uint64_t rest = number.coefficient % unit;
    return {rest >= unit / 2 ? kept + 1 : kept, position};
}

DecimalDigits digitsOf(Decimal number) {
    DecimalDigits result{};
    std::uint64_t coefficient = number.coefficient;
    if (coefficient == 0) {
        return result;
    }
    int trailingZeros = 0;
    for (; coefficient % 10 == 0; coefficient /= 10) {
        ++trailingZeros;
    }
    for (std::uint64_t rest = coefficient; rest != 0; rest /= 10) {
        ++result.count;
    }
    for (auto i = static_cast<std::size_t>(result.count); i-- > 0; coefficient /= 10) {
        result.digits[i] = static_cast<char>('0' + coefficient % 10);
    }
    result.exponent = number.exponent + trailingZeros + result.count;
    return result;
}

} // namespace leukogram
