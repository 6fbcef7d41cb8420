#include "leukogram/extended.h"

#include "leukogram/bit_cast.h"
#include "leukogram/failure.h"
#include "leukogram/wide_integer.h"

#include <bit>
#include <cassert>
#include <utility>

namespace leukogram {

namespace {

constexpr std::uint64_t topBit = std::uint64_t{1} << 63;

// value / 2^drop rounded to nearest, ties to even; 0 <= drop <= 64.
std::uint64_t shiftedRoundingToEven(std::uint64_t value, int drop) {
    if (drop == 0) {
        return value;
    }
    const std::uint64_t kept = drop == 64 ? 0 : value >> drop;
    const std::uint64_t rest = drop == 64 ? value : value & ((std::uint64_t{1} << drop) - 1);
    const std::uint64_t half = std::uint64_t{1} << (drop - 1);
    return rest > half || (rest == half && (kept & 1) != 0) ? kept + 1 : kept;
}

// (value + a fraction of a unit, when `inexact`)·2^exponent, rounded once to the format.
Extended rounded(bool negative, WideInteger value, bool inexact, int exponent) {
    if (value == WideInteger{0, 0}) {
        assert(!inexact);
        return Extended::fromParts(negative, 0, Extended::lowestExponent);
    }
    // Bits shifted in at the bottom stand below the rounding bit, so `inexact` still tells
    // whether anything lies below it.
    const int normalizing = 128 - bitWidth(value);
    value = shiftedLeft(value, normalizing);
    int significandExponent = exponent - normalizing + 64;
    if (significandExponent < Extended::lowestExponent) {
        const int denormalizing = Extended::lowestExponent - significandExponent;
        const WideInteger kept =
            denormalizing >= 128 ? WideInteger{0, 0} : shiftedRight(value, denormalizing);
        inexact = inexact || denormalizing >= 128 || shiftedLeft(kept, denormalizing) != value;
        value = kept;
        significandExponent = Extended::lowestExponent;
    }
    std::uint64_t significand = value.high;
    const bool roundingBit = (value.low & topBit) != 0;
    const bool below = (value.low & ~topBit) != 0 || inexact;
    if (roundingBit && (below || (significand & 1) != 0)) {
        if (++significand == 0) {
            significand = topBit;
            ++significandExponent;
        }
    }
    if (significandExponent > Extended::highestExponent) {
        throw ArithmeticFailure("the result is beyond the extended range");
    }
    return Extended::fromParts(negative, significand,
                               significand == 0 ? Extended::lowestExponent : significandExponent);
}

// The significand with its top bit set, and the exponent that keeps the value.
struct Normalized {
    std::uint64_t significand;
    int exponent;
};

Normalized normalized(const Extended& number) {
    const int shift = std::countl_zero(number.significand());
    return {number.significand() << shift, number.exponent() - shift};
}

bool smallerMagnitude(const Extended& a, const Extended& b) {
    return a.exponent() != b.exponent() ? a.exponent() < b.exponent()
                                        : a.significand() < b.significand();
}

Extended sum(Extended a, Extended b) {
    if (a.isZero() && b.isZero()) {
        return Extended::fromParts(a.isNegative() && b.isNegative(), 0, Extended::lowestExponent);
    }
    if (b.isZero()) {
        return a;
    }
    if (a.isZero()) {
        return b;
    }
    if (smallerMagnitude(a, b)) {
        std::swap(a, b);
    }
    const int base = a.exponent() - 64;
    const WideInteger larger{a.significand(), 0};
    // The smaller one aligned below the larger in 128 bits; beyond them only whether anything
    // was lost counts.
    const int alignment = a.exponent() - b.exponent();
    const std::uint64_t s = b.significand();
    WideInteger smaller{0, 0};
    bool inexact = false;
    if (alignment == 0) {
        smaller = {s, 0};
    } else if (alignment < 64) {
        smaller = {s >> alignment, s << (64 - alignment)};
    } else if (alignment < 128) {
        smaller = {0, s >> (alignment - 64)};
        inexact = alignment > 64 && (s << (128 - alignment)) != 0;
    } else {
        inexact = true;
    }
    if (a.isNegative() == b.isNegative()) {
        const WideInteger total = added(larger, smaller);
        if (total >= larger) {
            return rounded(a.isNegative(), total, inexact, base);
        }
        // The carry out of 128 bits: one bit more, the lowest joining the inexact part.
        inexact = inexact || (total.low & 1) != 0;
        WideInteger carried = shiftedRight(total, 1);
        carried.high |= topBit;
        return rounded(a.isNegative(), carried, inexact, base + 1);
    }
    // A lost fraction of the smaller one takes a whole unit off and leaves a fraction back.
    WideInteger difference = subtracted(larger, smaller);
    if (inexact) {
        difference = subtracted(difference, {0, 1});
    }
    // An exact cancellation is +0 when rounding to nearest.
    return rounded(difference == WideInteger{0, 0} ? false : a.isNegative(), difference, inexact,
                   base);
}

} // namespace

Extended operator+(Extended a, Extended b) {
    return sum(a, b);
}

Extended operator-(Extended a, Extended b) {
    return sum(a, -b);
}

Extended operator*(Extended a, Extended b) {
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isZero() || b.isZero()) {
        return Extended::fromParts(negative, 0, Extended::lowestExponent);
    }
    return rounded(negative, wideProduct(a.significand(), b.significand()), false,
                   a.exponent() + b.exponent());
}

Extended operator/(Extended a, Extended b) {
    if (b.isZero()) {
        throw ArithmeticFailure(a.isZero() ? "0/0" : "division by zero");
    }
    const bool negative = a.isNegative() != b.isNegative();
    if (a.isZero()) {
        return Extended::fromParts(negative, 0, Extended::lowestExponent);
    }
    const Normalized dividend = normalized(a);
    const Normalized divisor = normalized(b);
    // A quotient of exactly 64 bits: the dividend times 2^63 when its significand is the larger,
    // times 2^64 otherwise.
    const bool larger = dividend.significand >= divisor.significand;
    const WideInteger scaled =
        larger ? WideInteger{dividend.significand >> 1, dividend.significand << 63}
               : WideInteger{dividend.significand, 0};
    const WideQuotient q = wideQuotient(scaled, divisor.significand);
    // The remainder as a binary fraction that rounds the same: its half bit, and a lowest bit
    // for anything besides.
    const std::uint64_t rest = divisor.significand - q.remainder;
    const bool half = q.remainder >= rest;
    const bool more = q.remainder != 0 && q.remainder != rest;
    const WideInteger quotient{q.quotient, (half ? topBit : 0) | (more ? 1 : 0)};
    return rounded(negative, quotient, false,
                   dividend.exponent - divisor.exponent - (larger ? 63 : 64) - 64);
}

std::uint64_t Extended::roundedToInteger() const {
    assert(!negative_ || isZero());
    if (exponent_ >= 0) {
        assert(exponent_ <= std::countl_zero(significand_));
        return significand_ << exponent_;
    }
    return exponent_ < -64 ? 0 : shiftedRoundingToEven(significand_, -exponent_);
}

double Extended::toDouble() const {
    const std::uint64_t sign = negative_ ? topBit : 0;
    if (isZero()) {
        return bitCast<double>(sign);
    }
    const Normalized n = normalized(*this);
    // 53 bits, or fewer where the double is subnormal: its last bit is worth 2^-1074.
    const int drop = n.exponent < -1074 - 11 ? -1074 - n.exponent : 11;
    std::uint64_t mantissa = drop > 64 ? 0 : shiftedRoundingToEven(n.significand, drop);
    int exponent = n.exponent + drop;
    constexpr std::uint64_t hidden = std::uint64_t{1} << 52;
    if (mantissa == hidden << 1) {
        mantissa = hidden;
        ++exponent;
    }
    if (mantissa < hidden) {
        return bitCast<double>(sign | mantissa);
    }
    const int biased = exponent + 52 + 1023;
    if (biased >= 0x7FF) {
        throw ArithmeticFailure("the result is beyond the range of doubles");
    }
    return bitCast<double>(sign | static_cast<std::uint64_t>(biased) << 52 | (mantissa - hidden));
}

} // namespace leukogram
