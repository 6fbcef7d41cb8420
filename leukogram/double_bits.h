#pragma once

#include "leukogram/bit_cast.h"

#include <bit>
#include <cassert>
#include <cstdint>

namespace leukogram {

// What the core asks of a double, answered from its bits: on x86 even a comparison raises the
// caller's denormal flag for a subnormal operand (and traps where that trap is enabled), so
// the core runs no floating-point instruction that could.

inline constexpr std::uint64_t doubleSignBit = std::uint64_t{1} << 63;

// True for negative values and −0.
//   hasSignBit(-0.0) == true,  hasSignBit(0.0) == false
inline bool hasSignBit(double value) {
    return (bitCast<std::uint64_t>(value) & doubleSignBit) != 0;
}

//   isZero(-0.0) == true,  isZero(5e-324) == false
inline bool isZero(double value) {
    return (bitCast<std::uint64_t>(value) << 1) == 0;
}

//   isFinite(1e308) == true,  isFinite(infinity) == false, isFinite(NaN) == false
inline bool isFinite(double value) {
    return ((bitCast<std::uint64_t>(value) >> 52) & 0x7FF) != 0x7FF;
}

//   isNormal(1.0) == true,  isNormal(5e-324) == false, isNormal(0.0) == false
inline bool isNormal(double value) {
    const auto biased = (bitCast<std::uint64_t>(value) >> 52) & 0x7FF;
    return biased != 0 && biased != 0x7FF;
}

//   magnitudeOf(-2.5) == 2.5,  magnitudeOf(-0.0) == +0
inline double magnitudeOf(double value) {
    return bitCast<double>(bitCast<std::uint64_t>(value) & ~doubleSignBit);
}

// floor(log2 |value|) of a finite value that is not zero, subnormals included.
//   binaryExponent(1.5) == 0,  binaryExponent(0.1) == -4,  binaryExponent(5e-324) == -1074
inline int binaryExponent(double value) {
    assert(isFinite(value) && !isZero(value));
    const auto bits = bitCast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (biased != 0) {
        return biased - 1023;
    }
    return std::bit_width(bits & ((std::uint64_t{1} << 52) - 1)) - 1 - 1074;
}

// An integer that orders values that are not NaN as the values themselves are; −0 and +0 get
// the same.
inline std::int64_t orderOf(double value) {
    const auto magnitude =
        static_cast<std::int64_t>(bitCast<std::uint64_t>(value) & ~doubleSignBit);
    return hasSignBit(value) ? -magnitude : magnitude;
}

// a > b and a == b for values that are not NaN.
//   isGreater(3.0000000000000004, 3) == true,  isGreater(-1, -2) == true,
//   isGreater(0.0, -0.0) == false,  isEqual(0.0, -0.0) == true,  isEqual(100, 100) == true
inline bool isGreater(double a, double b) {
    return orderOf(a) > orderOf(b);
}
inline bool isEqual(double a, double b) {
    return orderOf(a) == orderOf(b);
}

} // namespace leukogram
