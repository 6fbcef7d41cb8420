/*
 * Checks binary floating-point arithmetic with a 64-bit significand, the recognition of small
 * whole numbers, and questions answered from the bits of a double. The arithmetic tests hand rows
 * of operands and expected values to expectResults, which runs the chosen operator and compares
 * both sides as text made of sign, significand and exponent. Further tables cover the ways into
 * and out of that format. Where a result cannot be represented, a row holds no value and
 * ArithmeticFailure must be thrown.
 */
#include "leukogram/double_bits.h"
#include "leukogram/extended.h"
#include "leukogram/failure.h"
#include "leukogram/small_whole_number.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using leukogram::ArithmeticFailure;
using leukogram::Extended;

constexpr std::uint64_t top = std::uint64_t{1} << 63;
constexpr std::uint64_t all = ~std::uint64_t{0};
constexpr int lowest = Extended::lowestExponent;
constexpr int highest = Extended::highestExponent;

// The value is significand * 2^exponent, so with the top bit set the exponent sits 63 below the
// power of two meant: number(top, -63) is 2^63 * 2^-63 = 1.
Extended number(std::uint64_t significand, int exponent, bool negative = false) {
    return Extended::fromParts(negative, significand, exponent);
}

// Built up piece by piece: GCC 12 warns wrongly about a chain of + on strings (its bug 105329).
std::string described(const Extended& x) {
    // The sign comes from isNegative and not from a comparison with zero, so +0 and -0 give
    // different texts and a lost zero sign fails a test.
    std::string text = x.isNegative() ? "-" : "+";
    text += std::to_string(x.significand());
    text += "*2^";
    text += std::to_string(x.exponent());
    return text;
}

struct OperationCase {
    const char* what;
    Extended a;
    char operation;
    Extended b;
    std::optional<Extended> result; // nothing: fails
};

Extended applied(const OperationCase& c) {
    switch (c.operation) {
    case '+':
        return c.a + c.b;
    case '-':
        return c.a - c.b;
    case '*':
        return c.a * c.b;
    default:
        return c.a / c.b;
    }
}

// Each row is traced with its name and operands, because a failure is reported from this shared
// loop and would not tell by itself which row it belongs to.
void expectResults(std::initializer_list<OperationCase> cases) {
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + described(c.a) + " " + c.operation + " " +
                     described(c.b));
        // A row without a result must throw, and the loop then moves on, since there is no value
        // to compare.
        if (!c.result) {
            EXPECT_THROW(applied(c), ArithmeticFailure);
            continue;
        }
        const Extended r = applied(c);
        EXPECT_EQ(described(r), described(*c.result));
    }
}

const Extended one = number(top, -63);
const Extended two = number(top, -62);
// 3 * 2^62 still fits in 64 bits and has the top bit set, so this is 3 * 2^62 * 2^-62 = 3 in
// normal form.
const Extended three = number(3 * (top >> 1), -62);
const Extended half = number(top, -64);
const Extended zero = Extended{};
const Extended negativeZero = -Extended{};
const Extended smallestNormal = number(top, lowest);
// One unit at the lowest exponent. Below smallestNormal the exponent stays at lowest and the
// significand loses its leading bits instead.
const Extended smallest = number(1, lowest);
const Extended largest = number(all, highest);

// A third is 2^65 / 3 units of 2^-65, which ends in two thirds of a unit, so the last hexadecimal
// digit rounds up from A to B. Division by a zero of either sign fails, while a quotient below the
// normal range is still delivered with a shorter significand.
TEST(Extended, RoundsQuotientsToNearest) {
    expectResults({
        {"a third", one, '/', three, number(0xAAAAAAAAAAAAAAAB, -65)},
        {"two thirds", two, '/', three, number(0xAAAAAAAAAAAAAAAB, -64)},
        {"exact", three, '/', two, number(3 * (top >> 1), -63)},
        {"negative", -one, '/', three, number(0xAAAAAAAAAAAAAAAB, -65, true)},
        {"zero over a number keeps the sign", negativeZero, '/', three, negativeZero},
        {"by zero", one, '/', zero, std::nullopt},
        {"zero by zero", zero, '/', negativeZero, std::nullopt},
        {"beyond the range", largest, '/', half, std::nullopt},
        {"below the normal range", smallestNormal, '/', two, number(top >> 1, lowest)},
    });
}

// A tie goes to the even significand: all + 1/2 lies midway between 2^64 - 1 and 2^64 and becomes
// 2^64, written as top * 2^1. Below 1 the spacing halves to 2^-64, so 1 - 2^-65 is a tie too and
// returns to 1, but one more bit in the subtrahend gives all * 2^-64. In the product, 3 * (2^63 +
// 1) is 3 * 2^62 + 1.5 units of 2, and the even neighbour is + 2.
TEST(Extended, RoundsTiesToEven) {
    expectResults({
        {"odd significand rounds up", number(all, 0), '+', half, number(top, 1)},
        {"even significand stays", number(all - 1, 0), '+', half, number(all - 1, 0)},
        {"just above the tie rounds up", number(all - 1, 0), '+', number(top | 1, -64),
         number(all, 0)},
        {"tie to even from below", one, '-', number(top, -128), one},
        {"a borrow past the tie", one, '-', number(top | 1, -128), number(all, -64)},
        {"a lost tiny part", number(top, 0), '-', number(top, -200), number(top, 0)},
        {"product tie", number(top | 1, 0), '*', three, number(3 * (top >> 1) + 2, 1)},
    });
}

// An exact cancellation gives +0 whichever operand is negative, and only zeros that are both
// negative in effect keep the minus. The unit of largest is 2^highest, so adding top * 2^(highest
// - 64) adds half a unit: the tie would go to 2^64 units, which no longer fits, and the sum fails.
// A quarter of a unit is rounded away.
TEST(Extended, AddsWithCarriesCancellationsAndSignedZeros) {
    expectResults({
        {"carry out of the significand", number(all, 0), '+', number(all, 0), number(all, 1)},
        {"exact cancellation is +0", three, '-', three, zero},
        {"opposite signs cancel to +0", -three, '+', three, zero},
        {"two negative zeros", negativeZero, '+', negativeZero, negativeZero},
        {"negative zero minus zero", negativeZero, '-', zero, negativeZero},
        {"zero plus a number", negativeZero, '+', three, three},
        {"far apart", one, '+', number(top, -1000), one},
        {"sum beyond the range", largest, '+', largest, std::nullopt},
        {"half a unit above the largest rounds beyond", largest, '+', number(top, highest - 64),
         std::nullopt},
        {"a quarter unit above the largest stays", largest, '+', number(top, highest - 65),
         largest},
    });
}

// Results here are rounded to whole units of 2^lowest. Half a unit is a tie and goes to the even
// 0, three quarters go to 1, and a negative product that vanishes leaves -0. The product of all *
// 2^-64 and smallestNormal is 2^63 - 1/2 units, a tie that carries back up to smallestNormal.
TEST(Extended, LosesPrecisionGraduallyBelowTheNormalRange) {
    expectResults({
        {"half the smallest normal", smallestNormal, '*', half, number(top >> 1, lowest)},
        {"half the smallest is a tie to 0", smallest, '*', half, zero},
        {"three quarters of the smallest", smallest, '*', number(3 * (top >> 1), -64), smallest},
        {"negative underflow keeps the sign", -smallest, '*', half, negativeZero},
        {"rounding up into the normal range", number(all, -64), '*', smallestNormal,
         smallestNormal},
        {"subnormals add exactly", smallest, '+', smallest, number(2, lowest)},
        {"products beyond the range", largest, '*', two, std::nullopt},
    });
}

TEST(Extended, TakesDoublesAndIntegersExactly) {
    const Extended tenth = Extended::fromDouble(0.1);
    // The 53-bit significand of 0.1 is shifted up by 11 bits to fill 64, hence the zeros at the
    // end: the double's own rounding error is kept and not mended.
    EXPECT_EQ(described(tenth), described(number(0xCCCCCCCCCCCCD000, -67)));
    EXPECT_EQ(described(Extended::fromDouble(DBL_MAX)), described(number(all << 11, 1024 - 64)));
    // The smallest subnormal double comes out with its top bit set, since the exponent range here
    // reaches far below that of a double.
    EXPECT_EQ(described(Extended::fromDouble(std::numeric_limits<double>::denorm_min())),
              described(number(top, -1074 - 63)));
    EXPECT_EQ(described(Extended::fromDouble(-0.0)), described(negativeZero));
    EXPECT_EQ(described(Extended::fromInteger(0)), described(zero));
    EXPECT_EQ(described(Extended::fromInteger(6)), described(three * two));
    EXPECT_EQ(described(Extended::fromInteger(all)), described(number(all, 0)));
}

TEST(Extended, RoundsToDoubleWithSubnormalsAndFailsBeyondItsRange) {
    struct Case {
        Extended value;
        std::optional<double> result;
    };
    const double denormMin = std::numeric_limits<double>::denorm_min();
    // Near 1 a double's last bit is worth 2^11 units of the 64-bit significand, so 1 << 10 is
    // exactly half of it and 3 << 10 one and a half. Values too large fail, but values too small
    // become a zero that keeps its sign.
    const Case cases[] = {
        {number(top | 1ULL << 10, -63), 1.0},                   // tie, even below
        {number(top | 3ULL << 10, -63), 1.0 + 2 * DBL_EPSILON}, // tie, even above
        {number(top | 1ULL << 10 | 1, -63), 1.0 + DBL_EPSILON}, // past the tie
        {number(all << 11, 1024 - 64), DBL_MAX},
        {number(all << 10, 1024 - 64), std::nullopt}, // half a unit above: 2^1024
        {number(all, 1024 - 64), std::nullopt},
        {number(top, -1074 - 63), denormMin},
        {number(top, -1075 - 63), 0.0}, // half of it: tie to 0
        {number(top | 1, -1075 - 63), denormMin},
        {number(top, -1075 - 63, true), -0.0},
        {number(3 * (top >> 1), -1074 - 63), 2 * denormMin}, // 1.5 units: tie to even 2
        {number(3 * (top >> 1), -1075 - 63), denormMin},     // 0.75 units
        {number(all, -1023 - 63), DBL_MIN},                  // rounds up into normals
        {smallest, 0.0},
        {negativeZero, -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(described(c.value));
        if (c.result) {
            EXPECT_TRUE(sameDouble(c.value.toDouble(), *c.result));
        } else {
            EXPECT_THROW(c.value.toDouble(), ArithmeticFailure);
        }
    }
}

// number(all, -1) is 2^63 - 1/2, a tie whose even neighbour is 2^63. top * 2^-64 is exactly 1/2
// and goes to 0, while one more unit in the significand is enough for 1.
TEST(Extended, RoundsToTheNearestIntegerTiesToEven) {
    struct Case {
        Extended value;
        std::uint64_t result;
    };
    const Case cases[] = {
        {Extended::fromDouble(0.5), 0},
        {Extended::fromDouble(1.5), 2},
        {Extended::fromDouble(2.5), 2},
        {Extended::fromDouble(2.5000001), 3},
        {Extended::fromDouble(0.49), 0},
        {number(all, 0), all},
        {number(all, -1), top},
        {number(top, -64), 0},
        {number(top | 1, -64), 1},
        {smallest, 0},
        {zero, 0},
        {negativeZero, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(described(c.value));
        EXPECT_EQ(c.value.roundedToInteger(), c.result);
    }
}

} // namespace

namespace {

// Refusal is an empty optional and not an exception. -0.0 is refused although it equals 0, and
// 67108862.5 shows that lying inside the range does not excuse a fraction.
TEST(SmallWholeNumber, TakesOnlyWholeNumbersFrom0To2To26Minus1) {
    struct Case {
        double value;
        std::optional<std::uint64_t> whole;
    };
    const Case cases[] = {
        {0.0, 0},
        {1, 1},
        {100, 100},
        {67108863, 67108863}, // 2^26 − 1
        {67108864, std::nullopt},
        {1e300, std::nullopt},
        {-0.0, std::nullopt},
        {-1, std::nullopt},
        {0.5, std::nullopt},
        {65.5, std::nullopt},
        {67108862.5, std::nullopt},
        {std::numeric_limits<double>::denorm_min(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(leukogram::smallWholeNumber(c.value), c.whole);
    }
}

} // namespace

namespace {

// The bit questions against the hardware's answers, on every kind of double.
TEST(DoubleBits, AnswerAsTheHardwaresComparisonsDo) {
    // The values sit at the edges of the questions: both zeros, the smallest subnormal, the
    // smallest normal double, and 3 with its two nearest neighbours, which differ from it in the
    // last bit only.
    const double values[] = {0.0,
                             -0.0,
                             5e-324,
                             -5e-324,
                             2.2250738585072014e-308,
                             1,
                             -1,
                             3,
                             3.0000000000000004,
                             2.9999999999999996,
                             100,
                             1e308,
                             -1e308,
                             std::numeric_limits<double>::infinity()};
    for (const double a : values) {
        SCOPED_TRACE(a);
        EXPECT_EQ(leukogram::hasSignBit(a), std::signbit(a));
        EXPECT_EQ(leukogram::isZero(a), a == 0);
        EXPECT_EQ(leukogram::isFinite(a), std::isfinite(a));
        EXPECT_EQ(leukogram::isNormal(a), std::isnormal(a));
        EXPECT_TRUE(sameDouble(leukogram::magnitudeOf(a), std::fabs(a)));
        // For zero and infinity std::ilogb returns special codes and no exponent, so they are left
        // out.
        if (a != 0 && std::isfinite(a)) {
            EXPECT_EQ(leukogram::binaryExponent(a), std::ilogb(a));
        }
        // Pairing the table with itself covers both orders of each pair and each value against
        // itself, including 0.0 against -0.0, which must be equal and neither greater.
        for (const double b : values) {
            SCOPED_TRACE(b);
            EXPECT_EQ(leukogram::isGreater(a, b), a > b);
            EXPECT_EQ(leukogram::isEqual(a, b), a == b);
        }
    }
}

} // namespace
