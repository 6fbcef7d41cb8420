#include "leukogram/read_share.h"

#include "leukogram/exact_rounding.h"
#include "leukogram/number_syntax.h"
#include "leukogram/power_of_ten.h"
#include "leukogram/share_by_rule.h"
#include "leukogram/wide_integer.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace leukogram {

namespace {

// Up to 19 digits the integer is below 10^19, within 64 bits.
constexpr std::ptrdiff_t mostDigits = 19;
// Up to 10^27 the factor 5^27 fits in 64 bits, and so its product is exact in 128. Down to
// 10^−26 a quotient estimated within 2 leaves a remainder below 3·5^26, within 64 bits.
constexpr int largestPower = largestExactPowerOfTen;
constexpr int smallestPower = -26;
static_assert(powersOfFive[-smallestPower] < UINT64_MAX / 3);

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

// floor(2^127 / divisor) for a divisor with its top bit set that is no power of two: 64 bits.
constexpr std::uint64_t reciprocalOf(std::uint64_t divisor) {
    std::uint64_t remainder = 0;
    std::uint64_t quotient = 0;
    for (int bit = 127; bit >= 0; --bit) {
        const bool carry = (remainder & topBit) != 0;
        remainder = remainder << 1 | (bit == 127 ? 1 : 0);
        quotient <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotient |= 1;
        }
    }
    return quotient;
}

// 5^k with its top bit moved to bit 63, and the reciprocal of that.
struct PowerOfFive {
    std::uint64_t value;
    int width;
    std::uint64_t normalized;
    std::uint64_t reciprocal;
};

constexpr auto dividingPowers = [] {
    std::array<PowerOfFive, -smallestPower + 1> powers{};
    for (std::size_t k = 1; k < powers.size(); ++k) {
        const std::uint64_t value = powersOfFive[k];
        const int width = std::bit_width(value);
        const std::uint64_t normalized = value << (64 - width);
        powers[k] = {value, width, normalized, reciprocalOf(normalized)};
    }
    return powers;
}();

// significand·2^exponent (the significand with its top bit set, so a value of extended
// precision) rounded to double, ties to even; it must be within the normal doubles.
double roundedToDouble(bool negative, std::uint64_t significand, int exponent) {
    constexpr int dropped = extendedBits - doubleBits;
    constexpr std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    std::uint64_t kept = significand >> dropped;
    const std::uint64_t rest = significand & ((half << 1) - 1);
    // One more when the rest is above half, or half and the kept bits odd.
    kept += (rest + (kept & 1) + half - 1) >> dropped;
    // The hidden bit adds one to the exponent field, and a rounding up to 2^53 one more.
    constexpr int fractionBits = doubleBits - 1;
    const int biasedExponent = exponent + dropped + fractionBits + 1023;
    const std::uint64_t bits = (negative ? topBit : 0) +
                               (static_cast<std::uint64_t>(biasedExponent - 1) << fractionBits) +
                               kept;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// digits·10^power for power 0 to 27: the product by 5^power is exact, rounded once to 64 bits.
// Rare in typed texts, so kept out of readShare's hot path.
[[gnu::noinline]] double multiplied(bool negative, std::uint64_t digits, int power) {
    const WideInteger product = wideProduct(digits, powersOfFive[static_cast<std::size_t>(power)]);
    const int shift = 128 - bitWidth(product);
    const WideInteger normalized = shiftedLeft(product, shift);
    std::uint64_t significand = normalized.high;
    int exponent = power + 64 - shift;
    const std::uint64_t rest = normalized.low;
    if (rest > topBit || (rest == topBit && (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = topBit;
            ++exponent;
        }
    }
    return roundedToDouble(negative, significand, exponent);
}

// digits·10^−k for k 1 to 26: the quotient by 5^k to 64 bits, rounded once by its remainder.
double divided(bool negative, std::uint64_t digits, int k) {
    const PowerOfFive& divisor = dividingPowers[static_cast<std::size_t>(k)];
    const int leadingZeros = std::countl_zero(digits);
    const std::uint64_t dividend = digits << leadingZeros;
    // dividend·2^shift / 5^k has exactly 64 bits.
    const bool atLeastDivisor = dividend >= divisor.normalized;
    const int shift = divisor.width - (atLeastDivisor ? 1 : 0);
    // The reciprocal is short of 2^127 / normalized by less than 1, so this estimate is short
    // of the quotient by at most 2; the remainder, then below 3·5^k, corrects it.
    const WideInteger estimate = wideProduct(dividend, divisor.reciprocal);
    std::uint64_t quotient =
        atLeastDivisor ? estimate.high : (estimate.high << 1 | estimate.low >> 63);
    std::uint64_t remainder = (dividend << shift) - quotient * divisor.value;
    while (remainder >= divisor.value) {
        remainder -= divisor.value;
        ++quotient;
    }
    // 5^k is odd: the remainder is never exactly half of it. Nor can rounding up carry out of
    // 64 bits: dividend·2^shift is a multiple of 2^shift, which is above 5^k / 2, so it lies at
    // least that far below 2^64·5^k.
    if (remainder > divisor.value - remainder) {
        ++quotient;
    }
    assert((quotient & topBit) != 0);
    return roundedToDouble(negative, quotient, -leadingZeros - k - shift);
}

// The digit's value, or above 9 for any other character.
unsigned digitValue(char c) {
    return static_cast<unsigned char>(c) - unsigned{'0'};
}

// Takes a run of digits, appending them to `digits` (modulo 2^64).
const char* takenDigits(const char* p, const char* end, std::uint64_t& digits) {
    for (unsigned digit = 0; p != end && (digit = digitValue(*p)) <= 9; ++p) {
        digits = digits * 10 + digit;
    }
    return p;
}

const char* takenSpaces(const char* p, const char* end) {
    while (p != end && *p == ' ') {
        ++p;
    }
    return p;
}

// A text the quick way takes: its sign, its digits as one integer, and the power of ten.
struct TypedNumber {
    bool negative;
    std::uint64_t digits;
    int power;
};

// digits·10^power as the rule values it.
double typedValue(const TypedNumber& number) {
    const auto [negative, digits, power] = number;
    // Most shares are whole numbers, which a double holds as they are.
    if (power == 0 && digits <= std::uint64_t{1} << doubleBits) {
        const auto whole = static_cast<double>(static_cast<std::int64_t>(digits));
        return negative ? -whole : whole;
    }
    return power >= 0 ? multiplied(negative, digits, power) : divided(negative, digits, -power);
}

// The number of a text with `count` digits, when the quick way works it out: up to 19 digits
// (beyond, the integer may have wrapped) and a power from −26 to 27, or any power for zero,
// which then counts as the whole number 0.
bool inQuickRange(bool negative, std::uint64_t digits, std::ptrdiff_t count, std::ptrdiff_t power,
                  TypedNumber& number) {
    if (count > mostDigits || (digits != 0 && (power < smallestPower || power > largestPower))) {
        return false;
    }
    number = {negative, digits, digits == 0 ? 0 : static_cast<int>(power)};
    return true;
}

// The syntax in the order parseNumberSyntax takes it, so that every separator splits the text
// the same way.
bool typedNumber(std::string_view text, char separator, TypedNumber& number) {
    const char* p = text.data();
    const char* const end = p + text.size();
    p = takenSpaces(p, end);
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) {
        ++p;
    }
    std::uint64_t digits = 0;
    const char* const integerStart = p;
    p = takenDigits(p, end, digits);
    const std::ptrdiff_t integerDigits = p - integerStart;
    // The usual text, a whole number.
    if (p == end) {
        return integerDigits != 0 && inQuickRange(negative, digits, integerDigits, 0, number);
    }
    const bool hasSeparator = *p == separator;
    std::ptrdiff_t decimals = 0;
    if (hasSeparator) {
        const char* const fractionStart = ++p;
        p = takenDigits(p, end, digits);
        decimals = p - fractionStart;
    }
    if (integerDigits == 0 && !hasSeparator) {
        return false;
    }
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        const bool negativeExponent = p != end && *p == '-';
        if (p != end && (*p == '-' || *p == '+')) {
            ++p;
        }
        for (unsigned digit = 0; p != end && (digit = digitValue(*p)) <= 9; ++p) {
            if (exponent >= exponentDigitLimit) {
                return false;
            }
            exponent = exponent * 10 + static_cast<int>(digit);
        }
        exponent = negativeExponent ? -exponent : exponent;
    }
    return takenSpaces(p, end) == end &&
           inQuickRange(negative, digits, integerDigits + decimals, exponent - decimals, number);
}

} // namespace

std::optional<double> readTypedShare(std::string_view text, char separator) {
    TypedNumber number;
    if (typedNumber(text, separator, number)) {
        return typedValue(number);
    }
    return std::nullopt;
}

// The quick way inlined whole: the hot path of every hint and calculation.
[[gnu::flatten]] double readShare(std::string_view text, char separator) {
    TypedNumber number;
    if (typedNumber(text, separator, number)) {
        return typedValue(number);
    }
    return readShareByRule(text, separator);
}

} // namespace leukogram
