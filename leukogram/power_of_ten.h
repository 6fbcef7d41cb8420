#pragma once

#include "leukogram/extended.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace leukogram {

template <std::size_t count>
constexpr std::array<std::uint64_t, count> powersOf(std::uint64_t base) {
    std::array<std::uint64_t, count> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& entry : powers) {
        entry = power;
        power *= base;
    }
    return powers;
}

// 5^0 … 5^27: the odd parts of the powers of ten that a 64-bit significand holds exactly.
inline constexpr auto powersOfFive = powersOf<28>(5);

// The largest power of ten that a 64-bit significand holds exactly.
inline constexpr int largestExactPowerOfTen = static_cast<int>(powersOfFive.size()) - 1;

// 10^0 … 10^19: every power of ten below 2^64.
inline constexpr auto powersOfTen = powersOf<20>(10);

// 10^1, 10^2, 10^4, … 10^4096, each rounded once: the factors powerOfTen multiplies.
//   binaryPowersOfTen()[3] is 10^8,  binaryPowersOfTen().size() == 13
std::span<const Extended> binaryPowersOfTen();

// 10^n (n >= 0) in extended precision: exact up to 10^27, rounded beyond; from 10^4933 on it is
// beyond the extended range and throws ArithmeticFailure.
//   powerOfTen(0)     is 1
//   powerOfTen(27)    is 10^27 exactly
//   powerOfTen(4933)  throws ArithmeticFailure
Extended powerOfTen(long long n);

// value·10^exponent in extended precision: one multiplication by 10^exponent or one division by
// 10^-exponent, the division taken in steps where 10^-exponent is beyond the extended range.
// Throws ArithmeticFailure when the result is beyond the extended range.
//   scaledByPowerOfTen(15, -1)     is 1.5
//   scaledByPowerOfTen(3, 2)       is 300
//   scaledByPowerOfTen(0, 5000)    is 0
//   scaledByPowerOfTen(1, 4933)    throws ArithmeticFailure
//   scaledByPowerOfTen(1, -5000)   is 0
Extended scaledByPowerOfTen(Extended value, long long exponent);

} // namespace leukogram
