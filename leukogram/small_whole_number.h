#pragma once

#include "leukogram/bit_cast.h"

#include <bit>
#include <cstdint>
#include <optional>

namespace leukogram {

// A value that is a whole number from 0 to 2^26 − 1 (not −0) as that integer, else nothing. On
// such shares every step of the sum and of the index is exact, so integers give the very same
// results; nor does such a value have decimals to round.
//   smallWholeNumber(65) == 65,  smallWholeNumber(0.5), smallWholeNumber(-0.0) == nothing
inline std::optional<std::uint64_t> smallWholeNumber(double value) {
    const auto bits = bitCast<std::uint64_t>(value);
    if (bits == 0) {
        return 0;
    }
    constexpr int fractionBits = 52;
    constexpr int largestExponent = 25;
    const int exponent = static_cast<int>(bits >> fractionBits) - 1023;
    if (exponent < 0 || exponent > largestExponent) {
        return std::nullopt; // also a negative value, whose sign bit makes the exponent huge
    }
    const std::uint64_t significand =
        (bits & ((std::uint64_t{1} << fractionBits) - 1)) | std::uint64_t{1} << fractionBits;
    const int fractional = fractionBits - exponent;
    if ((significand & ((std::uint64_t{1} << fractional) - 1)) != 0) {
        return std::nullopt;
    }
    return significand >> fractional;
}

} // namespace leukogram
