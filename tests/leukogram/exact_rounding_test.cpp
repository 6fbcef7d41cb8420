/*
 * Compares the library's rounding of significand·2^exponent numbers with the floating-point
 * hardware over many pseudo-random inputs. Each test does the same multiplication, division or
 * rounding both ways and demands equal results. This relies on a long double with a 64-bit
 * significand, as on x87, and on the default round-to-nearest mode. The generators have fixed
 * seeds, so a failing case comes back on the next run.
 */
#include "leukogram/decimal_form.h"
#include "leukogram/exact_rounding.h"
#include "leukogram/power_of_ten.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using leukogram::BinaryNumber;
using leukogram::decimalForm;

// Exact, since a 64-bit significand fits the long double and ldexp changes only the exponent.
long double valueOf(BinaryNumber number) {
    return std::ldexp(static_cast<long double>(number.significand), number.exponent);
}

std::uint64_t anyWidth(std::mt19937_64& random) {
    // The random shift spreads the inputs over all widths from 1 to 64 bits, and the low bit keeps
    // them from being zero.
    return (random() >> (random() % 64)) | 1;
}

// Exact up to n = 27, because 5^27 still fits 64 bits and the factor 2^27 goes into the exponent.
// Beyond that the product would be rounded and no longer serve as a reference.
long double exactPowerOfTen(int n) {
    long double power = 1;
    for (int i = 0; i < n; ++i) {
        power *= 10;
    }
    return power;
}

// The emulation is checked against the extended-precision hardware itself.
TEST(ExactRounding, MultipliesByAPowerOfTenLikeExtendedPrecision) {
    std::mt19937_64 random(1);
    for (int i = 0; i < 300000; ++i) {
        const BinaryNumber value{anyWidth(random), static_cast<int>(random() % 40) - 20};
        // Gives 0 to 27, the powers that exactPowerOfTen holds exactly, so the hardware product is
        // rounded just once.
        const int power = static_cast<int>(random() % 28);
        SCOPED_TRACE(std::to_string(value.significand) + " * 2^" + std::to_string(value.exponent) +
                     " * 10^" + std::to_string(power));
        ASSERT_EQ(valueOf(leukogram::timesPowerOfTen(value, power, 64)),
                  valueOf(value) * exactPowerOfTen(power));
    }
}

TEST(ExactRounding, DividesByAPowerOfTenLikeExtendedPrecision) {
    std::mt19937_64 random(2);
    for (int i = 0; i < 300000; ++i) {
        const BinaryNumber value{anyWidth(random), static_cast<int>(random() % 40) - 20};
        const int power = 1 + static_cast<int>(random() % 27);
        SCOPED_TRACE(std::to_string(value.significand) + " * 2^" + std::to_string(value.exponent) +
                     " / 10^" + std::to_string(power));
        ASSERT_EQ(valueOf(leukogram::timesPowerOfTen(value, -power, 64)),
                  valueOf(value) / exactPowerOfTen(power));
    }
}

TEST(ExactRounding, DividesByAPowerOfTenToDoublePrecisionLikeDoubleDivision) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 300000; ++i) {
        // The shift leaves at most 53 bits, so the conversion to double is exact. 10^22 is the
        // largest power of ten a double holds exactly, so the division below is the only rounding.
        const std::uint64_t a = anyWidth(random) >> 11 | 1;
        const int power = 1 + static_cast<int>(random() % 22);
        SCOPED_TRACE(std::to_string(a) + " / 10^" + std::to_string(power));
        const double expected =
            static_cast<double>(a) / static_cast<double>(exactPowerOfTen(power));
        ASSERT_TRUE(sameDouble(leukogram::toDouble(leukogram::timesPowerOfTen({a, 0}, -power, 53)),
                               expected));
    }
}

TEST(ExactRounding, RoundingToDoubleAndToIntegerMatchTheHardware) {
    std::mt19937_64 random(4);
    for (int i = 0; i < 200000; ++i) {
        const BinaryNumber number{anyWidth(random), static_cast<int>(random() % 80) - 70};
        SCOPED_TRACE(std::to_string(number.significand) + " * 2^" +
                     std::to_string(number.exponent));
        const long double value = valueOf(number);
        ASSERT_TRUE(sameDouble(leukogram::toDouble(leukogram::rounded(number, 53)),
                               static_cast<double>(value)));
        // Only a negative exponent can leave a fraction to round; other values are whole already
        // and may exceed 64 bits. Ties go to even, so 5·2^-1 = 2.5 gives 2.
        if (number.exponent < 0) {
            ASSERT_EQ(leukogram::roundedToInteger(number),
                      static_cast<std::uint64_t>(std::nearbyint(value)));
        }
    }
}

// The 18 digits as the extended-precision steps give them on the hardware.
std::uint64_t extendedDigits(double magnitude, int power) {
    long double scale = 1;
    for (int i = 0; i < std::abs(power); ++i) {
        scale *= 10;
    }
    return static_cast<std::uint64_t>(
        std::nearbyint(power >= 0 ? magnitude * scale : magnitude / scale));
}

TEST(DecimalForm, EqualsTheExtendedPrecisionScalingForDoublesOfEveryOrdinaryMagnitude) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> mantissa(1, 10);
    for (int i = 0; i < 300000; ++i) {
        const int exponent = static_cast<int>(random() % 40) - 15;
        // Every third value is made from random bits, with an exponent field of 0 to 2046, which
        // leaves out infinity and NaN but reaches subnormals. The others lie between about 10^-15
        // and 10^25.
        const double value = i % 3 == 0
                                 ? std::bit_cast<double>((random() % 2047) << 52 | (random() >> 12))
                                 : mantissa(random) * std::pow(10.0, exponent);
        if (!std::isfinite(value) || value == 0) {
            continue;
        }
        char text[40];
        std::snprintf(text, sizeof text, "%a", value);
        SCOPED_TRACE(text);
        const leukogram::Decimal form = decimalForm(value);
        // The scaling undoes the form's exponent: 1.25 has exponent -17 and is multiplied by
        // 10^17.
        const int power = -form.exponent;
        ASSERT_GE(form.coefficient, leukogram::powersOfTen[17]);
        ASSERT_LT(form.coefficient, leukogram::powersOfTen[18]);
        // Outside this range the power of ten is not exact in a long double, so only the size of
        // the coefficient is checked there.
        if (power >= -27 && power <= 27) {
            ASSERT_EQ(form.coefficient, extendedDigits(std::fabs(value), power));
        }
    }
}

} // namespace
