#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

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

// 10^n (n >= 0) in extended precision: exact up to 10^27, rounded beyond, infinite from 10^4933.
//   powerOfTen(0)    == 1
//   powerOfTen(27)   == 1e27L
//   powerOfTen(4933) is infinite
long double powerOfTen(long long n);

// value·10^exponent in extended precision: one multiplication by 10^exponent or one division by
// 10^-exponent, the division taken in steps where 10^-exponent is beyond the extended range.
//   scaledByPowerOfTen(15, -1)     == 1.5L
//   scaledByPowerOfTen(3, 2)       == 300
//   scaledByPowerOfTen(0, 5000)    == 0
//   scaledByPowerOfTen(1, 4933)    is infinite
//   scaledByPowerOfTen(1, -5000)   == 0
long double scaledByPowerOfTen(long double value, long long exponent);

} // namespace leukogram
