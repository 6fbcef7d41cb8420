#include "leukogram/power_of_ten.h"

#include <limits>

namespace leukogram {

namespace {

constexpr long long largestFinitePower = std::numeric_limits<long double>::max_exponent10;

// 10^(2^i), each rounded once (by the compiler). Products of the first five are the powers up
// to 10^27, which a 64-bit significand holds, so those come out exact.
constexpr std::array<long double, 13> binaryPowers = {
    1e1L, 1e2L, 1e4L, 1e8L, 1e16L, 1e32L, 1e64L, 1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};

} // namespace

long double powerOfTen(long long n) {
    if (n > largestFinitePower) {
        return std::numeric_limits<long double>::infinity();
    }
    long double power = 1;
    for (std::size_t i = 0; n != 0; ++i, n >>= 1) {
        if ((n & 1) != 0) {
            power *= binaryPowers[i];
        }
    }
    return power;
}

long double scaledByPowerOfTen(long double value, long long exponent) {
    if (value == 0) {
        return value;
    }
    if (exponent >= 0) {
        return value * powerOfTen(exponent);
    }
    long long divisorExponent = -exponent;
    for (; divisorExponent > largestFinitePower && value != 0;
         divisorExponent -= largestFinitePower) {
        value /= powerOfTen(largestFinitePower);
    }
    return value / powerOfTen(divisorExponent);
}

} // namespace leukogram
