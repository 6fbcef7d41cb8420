/*
 * Compares readShare with the same arithmetic done in long double, over seeded random integers and
 * powers of ten. It relies on a long double with 64 significant bits.
 */
#include "leukogram/read_share.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

namespace {

using leukogram::readShare;

// The value as the extended-precision steps give it, here on the hardware itself.
double extendedValue(std::uint64_t integer, int exponent) {
    // Powers up to 10^27 stay exact, since 5^27 fits in 63 bits; only the final product or
    // quotient and the cast to double round.
    long double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i) {
        power *= 10;
    }
    const auto value = static_cast<long double>(integer);
    return static_cast<double>(exponent >= 0 ? value * power : value / power);
}

TEST(ReadingAShare, EqualsTheExtendedPrecisionStepsForEveryExactPowerOfTen) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 300000; ++i) {
        // The random shift varies the length from 0 up to 20 digits.
        const std::uint64_t integer = random() >> (random() % 64);
        const int exponent = static_cast<int>(random() % 55) - 27;
        const std::string digits = std::to_string(integer);
        const std::string text = digits + "E" + std::to_string(exponent);
        SCOPED_TRACE(text);
        ASSERT_TRUE(sameDouble(readShare(text, ','), extendedValue(integer, exponent)));
        // Same value with all digits as decimals: 65 with exponent 3 gives "65E3" and "0,65E5".
        const std::string fraction =
            "0," + digits + "E" + std::to_string(exponent + static_cast<int>(digits.size()));
        SCOPED_TRACE(fraction);
        ASSERT_TRUE(sameDouble(readShare(fraction, ','), extendedValue(integer, exponent)));
    }
}

} // namespace
