#include "leukogram/power_of_ten.h"

#include "leukogram/failure.h"

#include <string>

namespace leukogram {

namespace {

// The largest n for which 10^n is within the extended range.
constexpr long long largestFinitePower = 4932;

// 10^(2^i), each rounded once to 64 bits. Products of the first five are the powers up to
// 10^27, which a 64-bit significand holds, so those come out exact.
constexpr std::array<Extended, 13> binaryPowers = {
    Extended::fromParts(false, 0xA000000000000000, -60),
    Extended::fromParts(false, 0xC800000000000000, -57),
    Extended::fromParts(false, 0x9C40000000000000, -50),
    Extended::fromParts(false, 0xBEBC200000000000, -37),
    Extended::fromParts(false, 0x8E1BC9BF04000000, -10),
    Extended::fromParts(false, 0x9DC5ADA82B70B59E, 43),
    Extended::fromParts(false, 0xC2781F49FFCFA6D5, 149),
    Extended::fromParts(false, 0x93BA47C980E98CE0, 362),
    Extended::fromParts(false, 0xAA7EEBFB9DF9DE8E, 787),
    Extended::fromParts(false, 0xE319A0AEA60E91C7, 1637),
    Extended::fromParts(false, 0xC976758681750C17, 3338),
    Extended::fromParts(false, 0x9E8B3B5DC53D5DE5, 6740),
    Extended::fromParts(false, 0xC46052028A20979B, 13543),
};

} // namespace

std::span<const Extended> binaryPowersOfTen() {
    return binaryPowers;
}

Extended powerOfTen(long long n) {
    if (n > largestFinitePower) {
        throw ArithmeticFailure("10^" + std::to_string(n) + " is beyond the extended range");
    }
    Extended power = Extended::fromInteger(1);
    for (std::size_t i = 0; n != 0; ++i, n >>= 1) {
        if ((n & 1) != 0) {
            power = power * binaryPowers[i];
        }
    }
    return power;
}

Extended scaledByPowerOfTen(Extended value, long long exponent) {
    if (value.isZero()) {
        return value;
    }
    if (exponent >= 0) {
        return value * powerOfTen(exponent);
    }
    long long divisorExponent = -exponent;
    for (; divisorExponent > largestFinitePower && !value.isZero();
         divisorExponent -= largestFinitePower) {
        value = value / powerOfTen(largestFinitePower);
    }
    return value / powerOfTen(divisorExponent);
}

} // namespace leukogram
