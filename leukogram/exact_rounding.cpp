#include "leukogram/exact_rounding.h"

#include "leukogram/power_of_ten.h"

#include <bit>
#include <cstddef>

namespace leukogram {

namespace {

__extension__ typedef unsigned __int128 Wide;

int bitWidth(Wide value) {
    const auto high = static_cast<std::uint64_t>(value >> 64);
    return high != 0 ? 128 - std::countl_zero(high)
                     : 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

// value / 2^drop rounded to nearest, ties to even; 0 <= drop < 128.
Wide shiftedRoundingToEven(Wide value, int drop) {
    if (drop == 0) {
        return value;
    }
    const Wide kept = value >> drop;
    const Wide rest = value - (kept << drop);
    const Wide half = Wide{1} << (drop - 1);
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

BinaryNumber roundedToBits(Wide value, int exponent, int bits) {
    const int drop = bitWidth(value) - bits;
    if (drop <= 0) {
        return {static_cast<std::uint64_t>(value), exponent};
    }
    const Wide kept = shiftedRoundingToEven(value, drop);
    // Rounding up may carry into one more bit, always leaving a power of two.
    if (bitWidth(kept) > bits) {
        return {static_cast<std::uint64_t>(kept >> 1), exponent + drop + 1};
    }
    return {static_cast<std::uint64_t>(kept), exponent + drop};
}

// a / 5^k·2^exponent rounded to `bits` significant bits.
BinaryNumber quotientRounded(std::uint64_t a, std::size_t k, int exponent, int bits) {
    const std::uint64_t b = powersOfFive[k];
    // Shift a so that the quotient has exactly `bits` bits, which also keeps it within 64 bits
    // and the division a single one; the remainder then decides the rounding.
    const int widthA = bitWidth(a);
    const int widthB = bitWidth(b);
    const bool aAtLeastB = Wide{a} << widthB >= Wide{b} << widthA;
    const int shift = bits - widthA + widthB - (aAtLeastB ? 1 : 0);
    const Wide numerator = Wide{a} << shift;
    auto quotient = static_cast<std::uint64_t>(numerator / b);
    const auto remainder = static_cast<std::uint64_t>(numerator - Wide{quotient} * b);
    if (2 * remainder > b || (2 * remainder == b && (quotient & 1) != 0)) {
        ++quotient;
    }
    return roundedToBits(quotient, exponent - shift, bits);
}

} // namespace

BinaryNumber timesPowerOfTen(BinaryNumber value, int power, int bits) {
    // 10^power = 5^power·2^power, and 5^|power| is exact for |power| <= 27.
    if (power >= 0) {
        return roundedToBits(Wide{value.significand} *
                                 powersOfFive[static_cast<std::size_t>(power)],
                             value.exponent + power, bits);
    }
    return quotientRounded(value.significand, static_cast<std::size_t>(-power),
                           value.exponent + power, bits);
}

BinaryNumber rounded(BinaryNumber number, int bits) {
    return roundedToBits(number.significand, number.exponent, bits);
}

std::uint64_t roundedToInteger(BinaryNumber number) {
    if (number.exponent >= 0) {
        return number.significand << number.exponent;
    }
    if (number.exponent < -64) {
        return 0;
    }
    return static_cast<std::uint64_t>(shiftedRoundingToEven(number.significand, -number.exponent));
}

namespace {

constexpr int fractionBits = doubleBits - 1;
constexpr int exponentBias = 1023;
constexpr std::uint64_t hiddenBit = std::uint64_t{1} << fractionBits;

} // namespace

BinaryNumber binaryOf(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>(bits >> fractionBits);
    return {(bits & (hiddenBit - 1)) | hiddenBit, biasedExponent - exponentBias - fractionBits};
}

double toDouble(BinaryNumber number) {
    const int shift = doubleBits - bitWidth(number.significand);
    const std::uint64_t normalized = number.significand << shift;
    const auto biasedExponent =
        static_cast<std::uint64_t>(number.exponent - shift + fractionBits + exponentBias);
    return std::bit_cast<double>(biasedExponent << fractionBits | (normalized & (hiddenBit - 1)));
}

} // namespace leukogram
