#pragma once

#include "leukogram/bit_cast.h"

#include <bit>
#include <cassert>
#include <cstdint>

namespace leukogram {

// A number with a 64-bit significand and the exponent range of the x87 extended format, made
// of integers: every operation rounds to nearest, ties to even, the same on every processor and
// compiler and whatever floating-point state the caller left. Normal numbers run from 2^-16382,
// smaller ones lose precision gradually down to 2^-16445, and a result that rounds to 2^16384
// or more throws ArithmeticFailure, as do a division by zero and 0/0. Zero keeps its sign.
//   Extended::fromDouble(0.1) + Extended::fromDouble(0.2)  is 0.3000000000000000166…, exactly
//   (Extended::fromInteger(1) / Extended::fromInteger(3)).toDouble() == 1.0 / 3
//   Extended::fromInteger(1) / Extended{}                    throws ArithmeticFailure
class Extended {
public:
    // +0.
    constexpr Extended() = default;

    // significand·2^exponent, which must be representable as it is: a significand with its
    // top bit set and an exponent from −16445 to 16320, or a smaller significand at −16445.
    //   Extended::fromParts(false, 0xA000000000000000, -60) is 10
    static constexpr Extended fromParts(bool negative, std::uint64_t significand, int exponent) {
        assert(
            significand == 0 || exponent == lowestExponent ||
            (significand >> 63 != 0 && exponent > lowestExponent && exponent <= highestExponent));
        Extended number;
        number.negative_ = negative;
        number.significand_ = significand;
        number.exponent_ = exponent;
        return number;
    }

    // Exactly the value; the double must be finite.
    //   Extended::fromDouble(-0.0) is −0
    static Extended fromDouble(double value) {
        const auto bits = bitCast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
        assert(biased != 0x7FF);
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
        if (biased == 0 && fraction == 0) {
            return fromParts(negative, 0, lowestExponent);
        }
        // A subnormal double has no hidden bit and the exponent of the smallest normal one.
        const std::uint64_t significand =
            biased == 0 ? fraction : fraction | std::uint64_t{1} << 52;
        const int exponent = (biased == 0 ? 1 : biased) - 1023 - 52;
        const int shift = std::countl_zero(significand);
        return fromParts(negative, significand << shift, exponent - shift);
    }
    //   Extended::fromInteger(2^64 − 1) is 18446744073709551615
    static Extended fromInteger(std::uint64_t value) {
        if (value == 0) {
            return {};
        }
        const int shift = std::countl_zero(value);
        return fromParts(false, value << shift, -shift);
    }

    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);
    Extended operator-() const { return fromParts(!negative_, significand_, exponent_); }

    bool isZero() const { return significand_ == 0; }
    bool isNegative() const { return negative_; }

    // Rounded to the nearest integer, ties to even; the value must be at least 0 and below 2^64.
    //   Extended::fromDouble(2.5).roundedToInteger() == 2
    //   Extended::fromDouble(3.5).roundedToInteger() == 4
    std::uint64_t roundedToInteger() const;

    // Rounded to the nearest double, ties to even, subnormal when small; one beyond the range
    // of doubles throws ArithmeticFailure.
    //   Extended::fromParts(false, 1ULL << 63, -1138).toDouble() == 2^-1075 rounds to 0
    //   Extended::fromParts(false, 1ULL << 63, 961).toDouble()   throws (2^1024)
    double toDouble() const;

    std::uint64_t significand() const { return significand_; }
    int exponent() const { return exponent_; }

    // The limits of the exponent of significand·2^exponent.
    static constexpr int lowestExponent = -16445;
    static constexpr int highestExponent = 16320;

private:
    // 16 bytes, so that a number travels in two registers.
    std::uint64_t significand_ = 0;
    int exponent_ = lowestExponent;
    bool negative_ = false;
};

} // namespace leukogram
