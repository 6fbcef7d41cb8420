#include "leukogram/exact_rounding.h"

#include "leukogram/bit_cast.h"
#include "leukogram/double_bits.h"
#include "leukogram/power_of_ten.h"
#include "leukogram/wide_integer.h"

#include <bit>
#include <cassert>
#include <cstddef>

namespace leukogram {

namespace {

// value / 2^drop rounded to nearest, ties to even; 0 <= drop < 128.
WideInteger shiftedRoundingToEven(WideInteger value, int drop) {
    // Without this exit, half would be computed with a shift by −1.
    if (drop == 0) {
        return value;
    }
    const WideInteger kept = shiftedRight(value, drop);
    const WideInteger rest = subtracted(value, shiftedLeft(kept, drop));
    const WideInteger half = shiftedLeft({0, 1}, drop - 1);
    return rest > half || (rest == half && (kept.low & 1) != 0) ? added(kept, {0, 1}) : kept;
}

// Narrows to at most `bits` bits and raises the exponent to match; a value that already fits comes
// back as it is, not normalized.
BinaryNumber roundedToBits(WideInteger value, int exponent, int bits) {
    const int drop = bitWidth(value) - bits;
    if (drop <= 0) {
        return {value.low, exponent};
    }
    // For 15 cut to 3 bits, 7 is kept and the tie rounds it to 8; that is 4 bits wide, so the
    // result is 4 with the exponent raised by 2.
    const WideInteger kept = shiftedRoundingToEven(value, drop);
    // Rounding up may carry into one more bit, always leaving a power of two.
    if (bitWidth(kept) > bits) {
        return {shiftedRight(kept, 1).low, exponent + drop + 1};
    }
    return {kept.low, exponent + drop};
}

// a / 5^k·2^exponent rounded to `bits` significant bits.
BinaryNumber quotientRounded(std::uint64_t a, std::size_t k, int exponent, int bits) {
    const std::uint64_t b = powersOfFive[k];
    // Shift a so that the quotient has exactly `bits` bits, which also keeps it within 64 bits
    // and the division a single one; the remainder then decides the rounding.
    const int widthA = std::bit_width(a);
    const int widthB = std::bit_width(b);
    // Both are aligned to the top bit, so this compares them as if equally wide; a must not be 0,
    // or the shift would be by 64.
    const bool aAtLeastB = a << (64 - widthA) >= b << (64 - widthB);
    // For 1/5 to 4 bits, widths 1 and 3 with a the smaller give shift 6; 64/5 is 12 remainder 4,
    // which rounds up to 13. The quotient assert in timesPowerOfTen keeps the shift above 0.
    const int shift = bits - widthA + widthB - (aAtLeastB ? 1 : 0);
    const WideQuotient division = wideQuotient(shiftedLeft({0, a}, shift), b);
    std::uint64_t quotient = division.quotient;
    const std::uint64_t remainder = division.remainder;
    if (remainder > b - remainder || (remainder == b - remainder && (quotient & 1) != 0)) {
        ++quotient;
    }
    // Only the step up can have made the quotient one bit too wide, and this call brings it back.
    return roundedToBits({0, quotient}, exponent - shift, bits);
}

} // namespace

BinaryNumber timesPowerOfTen(BinaryNumber value, int power, int bits) {
    assert(bits >= 1 && bits <= 64 && value.significand != 0);
    assert(power >= -largestExactPowerOfTen && power <= largestExactPowerOfTen);
    assert(power >= 0 || value.significand / powersOfFive[static_cast<std::size_t>(-power)] <
                             std::uint64_t{1} << (bits - 1));
    // 10^power = 5^power·2^power, and 5^|power| is exact for |power| <= 27.
    if (power >= 0) {
        return roundedToBits(
            wideProduct(value.significand, powersOfFive[static_cast<std::size_t>(power)]),
            value.exponent + power, bits);
    }
    return quotientRounded(value.significand, static_cast<std::size_t>(-power),
                           value.exponent + power, bits);
}

BinaryNumber rounded(BinaryNumber number, int bits) {
    assert(bits >= 1 && bits <= 64);
    return roundedToBits({0, number.significand}, number.exponent, bits);
}

std::uint64_t roundedToInteger(BinaryNumber number) {
    if (number.exponent >= 0) {
        // The leading zeros bound the shift, so no set bit falls off the top.
        assert(number.exponent <= std::countl_zero(number.significand));
        return number.significand << number.exponent;
    }
    // Below −64 the value is under one half; at exactly −64 it can still round to 1.
    if (number.exponent < -64) {
        return 0;
    }
    return shiftedRoundingToEven({0, number.significand}, -number.exponent).low;
}

namespace {

constexpr int fractionBits = doubleBits - 1;
constexpr int exponentBias = 1023;
constexpr std::uint64_t hiddenBit = std::uint64_t{1} << fractionBits;

} // namespace

BinaryNumber binaryOf(double value) {
    assert(isNormal(value) && !hasSignBit(value));
    const auto bits = bitCast<std::uint64_t>(value);
    // No mask is needed here, because the assert excludes a set sign bit.
    const auto biasedExponent = static_cast<int>(bits >> fractionBits);
    return {(bits & (hiddenBit - 1)) | hiddenBit, biasedExponent - exponentBias - fractionBits};
}

double toDouble(BinaryNumber number) {
    assert(number.significand != 0 && std::bit_width(number.significand) <= doubleBits);
    // Moves the top bit to position 52, where the format implies it and the mask below removes it.
    // {3, −1} gives shift 51, biased exponent −1 − 51 + 52 + 1023 = 1023 and fraction 2^51, hence
    // 1.5.
    const int shift = doubleBits - std::bit_width(number.significand);
    const std::uint64_t normalized = number.significand << shift;
    const auto biasedExponent =
        static_cast<std::uint64_t>(number.exponent - shift + fractionBits + exponentBias);
    return bitCast<double>(biasedExponent << fractionBits | (normalized & (hiddenBit - 1)));
}

} // namespace leukogram
