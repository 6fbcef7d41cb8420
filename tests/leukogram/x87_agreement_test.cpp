// The integer type of the core checked against the processor's own x87 extended format.

#include "x87_reference.h"

#include "leukogram/intoxication_index.h"
#include "leukogram/power_of_ten.h"
#include "leukogram/read_share.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using leukogram::Extended;
using x87::Operation;

constexpr Operation operations[] = {Operation::add, Operation::subtract, Operation::multiply,
                                    Operation::divide};
constexpr int randomCases = 300000;
// The leading bit of a full significand. A number is its significand times 2^exponent, so top with
// exponent −63 is 1 and with −64 is one half.
constexpr std::uint64_t top = std::uint64_t{1} << 63;

// Significands that are all ones, a lone top bit, few bits, or anything: where ties and carries
// happen.
std::uint64_t anySignificand(std::mt19937_64& random) {
    // A result without the top bit can come only from the default case. fromBits sets that bit for
    // exponents above the lowest and leaves it clear at the lowest, which is how subnormals arise.
    switch (random() % 4) {
    case 0:
        return top | (random() >> (random() % 64));
    case 1:
        return ~std::uint64_t{0} << (random() % 64);
    case 2:
        // The shifts stop at 62, so neither lone bit can fall on the top bit, though the two may
        // coincide.
        return top | std::uint64_t{1} << (random() % 63) | std::uint64_t{1} << (random() % 63);
    default:
        return random();
    }
}

// Mostly exponents near each other (every alignment of an add), some anywhere in the range,
// some at its ends, where results overflow or lose precision gradually.
int anyExponent(std::mt19937_64& random, int near) {
    // The offsets run from −70 to 70, a little more than the 64 bits of a significand, so one
    // operand can also lie wholly below the other. Results outside the range are allowed here
    // because fromBits brings them back to its ends.
    switch (random() % 4) {
    case 0:
    case 1:
        return near + static_cast<int>(random() % 141) - 70;
    case 2:
        return Extended::lowestExponent + static_cast<int>(random() % 200);
    default:
        return Extended::highestExponent -
               static_cast<int>(random() % (random() % 2 ? 200 : 33000));
    }
}

// About one number in 64 is a zero of either sign, so that division by zero and the signs of zero
// results come up among the random operands.
Extended anyNumber(std::mt19937_64& random, int near) {
    const int exponent = anyExponent(random, near);
    return x87::fromBits(random() % 2 == 0, random() % 64 == 0 ? 0 : anySignificand(random),
                         exponent);
}

TEST(ExtendedAgainstX87, GivesTheHardwaresResultForRandomOperands) {
    for (const Operation operation : operations) {
        // Each operation has its own seed, so its operands do not depend on how many numbers the
        // operations before it drew.
        std::mt19937_64 random(11 + static_cast<int>(operation));
        for (int i = 0; i < randomCases; ++i) {
            const int near =
                Extended::lowestExponent +
                static_cast<int>(random() % (Extended::highestExponent - Extended::lowestExponent));
            const Extended a = anyNumber(random, near);
            // a may have been drawn from an end of the range, far from near. Taking its actual
            // exponent half of the time lets b meet it there as well, where sums overflow or
            // become subnormal.
            const Extended b = anyNumber(random, random() % 2 ? near : a.exponent());
            ASSERT_EQ(x87::disagreement(operation, a, b), "");
        }
    }
}

TEST(ExtendedAgainstX87, AddsAndSubtractsAtEveryAlignment) {
    const std::uint64_t significands[] = {
        top, top | 1, ~std::uint64_t{0}, top | top >> 1, 0xAAAAAAAAAAAAAAAB, top | top >> 63};
    for (const std::uint64_t a : significands) {
        for (const std::uint64_t b : significands) {
            // At a shift of 64 the top bit of y is worth half of the last bit of x, and from 65 on
            // y is less than that half. The longer shifts check that such a remnant still only
            // affects the rounding.
            for (int shift = 0; shift <= 140; ++shift) {
                for (const bool negative : {false, true}) {
                    const Extended x = Extended::fromParts(false, a, 0);
                    const Extended y = Extended::fromParts(negative, b, -shift);
                    ASSERT_EQ(x87::disagreement(Operation::add, x, y), "");
                    // The operands are swapped so that the smaller number also comes first and the
                    // result has to take its sign from the larger one.
                    ASSERT_EQ(x87::disagreement(Operation::subtract, y, x), "");
                }
            }
        }
    }
}

TEST(ExtendedAgainstX87, RoundsExactTiesToEven) {
    // 2^64 − 1 and 2^64 + 1 halves, and products whose dropped half is exactly one half.
    const Extended odd = Extended::fromParts(false, top | 1, 0);
    const Extended even = Extended::fromParts(false, top | 2, 0);
    const Extended half = Extended::fromParts(false, top, -64);
    // In units of the last place, odd + half is 2^63 + 1.5 and goes up to 2^63 + 2, while even +
    // half is 2^63 + 2.5 and goes down to the same number. The negated sums must break ties in the
    // same way.
    for (const Extended& x : {odd, even}) {
        ASSERT_EQ(x87::disagreement(Operation::add, x, half), "");
        ASSERT_EQ(x87::disagreement(Operation::subtract, x, half), "");
        ASSERT_EQ(x87::disagreement(Operation::add, -x, -half), "");
    }
    const Extended three = Extended::fromInteger(3);
    // Three times s needs 65 bits, so one bit is dropped, and it is 1 because s is odd. For s =
    // 2^63 + 1 the kept part is 3·2^62 + 1, which is odd, so the tie goes up to 3·2^62 + 2.
    for (std::uint64_t s = (top | 1); s < (top | 64); s += 2) {
        ASSERT_EQ(x87::disagreement(Operation::multiply, Extended::fromParts(false, s, 0), three),
                  "");
    }
}

TEST(ExtendedAgainstX87, LosesPrecisionGraduallyAndOverflowsWhereTheHardwareDoes) {
    const Extended smallestNormal = Extended::fromParts(false, top, Extended::lowestExponent);
    const Extended smallest = Extended::fromParts(false, 1, Extended::lowestExponent);
    const Extended largest =
        Extended::fromParts(false, ~std::uint64_t{0}, Extended::highestExponent);
    const Extended half = Extended::fromParts(false, top, -64);
    const Extended justBelowTwo = Extended::fromParts(false, ~std::uint64_t{0}, -63);
    const Extended one = Extended::fromInteger(1);
    // Multiplying smallest by half is a tie between zero and smallest, and dividing largest by
    // half overflows. Division by zero must fail in both readers of the pair, and the pairs of
    // zeros check the sign of a zero sum, since results are compared bit for bit.
    const std::vector<std::pair<Extended, Extended>> pairs = {
        {smallestNormal, half},
        {smallestNormal, justBelowTwo},
        {smallest, half},
        {smallest, justBelowTwo},
        {smallestNormal, smallest},
        {largest, justBelowTwo},
        {largest, one},
        {largest, largest},
        {largest, half},
        {smallestNormal, Extended::fromParts(false, top | 1, -64)},
        {Extended::fromParts(false, top | 0xFFF, Extended::lowestExponent), half},
        {one, Extended{}},
        {Extended{}, Extended{}},
        {-Extended{}, Extended{}},
        {Extended{}, -Extended{}},
        {-Extended{}, -Extended{}},
        {one, one},
    };
    for (const auto& [a, b] : pairs) {
        for (const Operation operation : operations) {
            // Only the first number changes sign, which gives both equal and opposite signs. Both
            // orders are needed because subtraction and division depend on them.
            for (const bool negative : {false, true}) {
                const Extended x = negative ? -a : a;
                ASSERT_EQ(x87::disagreement(operation, x, b), "");
                ASSERT_EQ(x87::disagreement(operation, b, x), "");
            }
        }
    }
}

TEST(ExtendedAgainstX87, RoundsToDoubleLikeTheHardware) {
    std::mt19937_64 random(21);
    for (int i = 0; i < randomCases; ++i) {
        // Exponents around the whole double range and past both of its ends.
        const int exponent = static_cast<int>(random() % 2300) - 1200 - 63;
        // The exponent belongs to the last bit of the significand. Subtracting 63 makes the
        // leading bit range from 2^−1200 to 2^1099.
        ASSERT_EQ(x87::doubleDisagreement(
                      x87::fromBits(random() % 2 == 0, anySignificand(random), exponent)),
                  "");
    }
    // The ends: the largest double and half a unit above it, the smallest subnormal and half of
    // it, the smallest normal.
    const Extended ends[] = {
        Extended::fromParts(false, ~std::uint64_t{0} << 11, 1024 - 64),
        Extended::fromParts(false, (~std::uint64_t{0} << 10) & ~(std::uint64_t{1} << 10),
                            1024 - 64),
        Extended::fromParts(false, ~std::uint64_t{0} << 10, 1024 - 64),
        Extended::fromParts(false, top, -1074 - 63),
        Extended::fromParts(false, top, -1075 - 63),
        Extended::fromParts(false, top | 1, -1075 - 63),
        Extended::fromParts(false, top, -1022 - 63),
        Extended::fromParts(false, ~std::uint64_t{0}, -1023 - 63),
        Extended::fromParts(true, top, -1075 - 63),
    };
    for (const Extended& number : ends) {
        ASSERT_EQ(x87::doubleDisagreement(number), "");
    }
}

TEST(ExtendedAgainstX87, TakesEveryDoubleExactly) {
    std::mt19937_64 random(22);
    std::vector<double> values = {
        DBL_MAX, -DBL_MAX, DBL_MIN, std::numeric_limits<double>::denorm_min(), -0.0, 0.0, 1, 0.1};
    for (int i = 0; i < randomCases; ++i) {
        const double value = std::bit_cast<double>(random());
        // Random bits with the highest exponent field are infinities or NaN, which are not numbers
        // to convert.
        if (std::isfinite(value)) {
            values.push_back(value);
        }
    }
    for (const double value : values) {
        // The long double on the right holds any double without rounding, so equal bits prove the
        // conversion exact. The next check takes the number back to double.
        ASSERT_TRUE(x87::sameBits(x87::onHardware(Extended::fromDouble(value)), value))
            << x87::described(value);
        ASSERT_TRUE(sameDouble(Extended::fromDouble(value).toDouble(), value));
    }
}

TEST(ExtendedAgainstX87, TakesEveryIntegerAndRoundsToIntegersLikeTheHardware) {
    std::mt19937_64 random(23);
    for (int i = 0; i < randomCases; ++i) {
        const std::uint64_t integer = random() >> (random() % 64);
        ASSERT_TRUE(x87::sameBits(x87::onHardware(Extended::fromInteger(integer)),
                                  static_cast<long double>(integer)));
        // Exponents from −68 to 0 give values from 2^−5 up to 2^64 − 1, so the rounded value still
        // fits 64 bits. Ties go to even under the default rounding mode, so 0.5 gives 0.
        const Extended number =
            x87::fromBits(false, anySignificand(random), static_cast<int>(random() % 69) - 68);
        const long double value = x87::onHardware(number);
        ASSERT_EQ(number.roundedToInteger(), static_cast<std::uint64_t>(std::nearbyint(value)))
            << x87::described(value);
    }
}

TEST(ExtendedAgainstX87, HoldsThePowersOfTenAsTheCompilerRoundsThem) {
    const long double literals[] = {1e1L,   1e2L,   1e4L,   1e8L,    1e16L,   1e32L,  1e64L,
                                    1e128L, 1e256L, 1e512L, 1e1024L, 1e2048L, 1e4096L};
    const auto table = leukogram::binaryPowersOfTen();
    // Entry i is 10^(2^i). The sizes must match before the loop, which indexes the literals by the
    // table's length.
    ASSERT_EQ(table.size(), std::size(literals));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_TRUE(x87::sameBits(x87::onHardware(table[i]), literals[i])) << "10^" << (1 << i);
    }
}

TEST(ExtendedAgainstX87, BuildsEveryPowerOfTenAsTheHardwareMultipliesThem) {
    const auto table = leukogram::binaryPowersOfTen();
    for (long long n = 0; n <= 4932; ++n) {
        long double power = 1;
        // Takes the binary digits of n from the lowest up: n = 5 multiplies 10^1 by 10^4. The
        // order matters, because each product is rounded and another order could end in different
        // last bits.
        for (std::size_t i = 0; (n >> i) != 0; ++i) {
            if (((n >> i) & 1) != 0) {
                power *= x87::onHardware(table[i]);
            }
        }
        ASSERT_TRUE(x87::sameBits(x87::onHardware(leukogram::powerOfTen(n)), power)) << "10^" << n;
    }
    // 10^4932 is the largest power of ten the format can hold, so the next one must fail instead
    // of giving infinity.
    EXPECT_THROW(leukogram::powerOfTen(4933), leukogram::ArithmeticFailure);
}

} // namespace

namespace {

std::string shareText(std::mt19937_64& random) {
    switch (random() % 6) {
    case 0:
        return std::to_string(random() % 101);
    case 1: // both sides of the largest whole share that integers add up
        return std::to_string((std::uint64_t{1} << 26) - 2 + random() % 4);
    case 2:
        return std::to_string(random() % 100) + "," + std::to_string(random() % 1000);
    case 3:
        return "-" + std::to_string(random() % 30);
    case 4:
        // The exponents run from −300 to 299. Products of two such shares can pass the range of
        // double while still fitting the extended format, so the failure appears only in the final
        // rounding.
        return std::to_string(random() % 1000) + "E" +
               std::to_string(static_cast<int>(random() % 600) - 300);
    default:
        return random() % 2 ? "-0" : "0";
    }
}

// The index and the sum exactly as the hardware's extended registers give them.
struct HardwareCalculation {
    // Empty when the denominator is zero or the quotient is too large for a double.
    std::optional<long double> index;
    std::optional<long double> sum;
};

HardwareCalculation onHardware(const leukogram::FieldTexts& texts) {
    std::array<long double, 8> x{};
    for (std::size_t i = 0; i < x.size(); ++i) {
        x[i] = leukogram::readShare(texts[i], ',');
    }
    const auto [s, p, yu, mi, pl, mo, l, e] = x;
    // Each step rounds, so the grouping is part of the reference. With s = 50, p = 10, mo = 5, l =
    // 30, e = 1 and the rest zero, this is 70 over 35 · 2 = 70, an index of 1.
    const long double numerator = (2 * p + s + 3 * yu + 4 * mi) * (pl + 1);
    const long double denominator = (mo + l) * (e + 1);
    // Rounds once to double at the very end and gives nothing for infinity or NaN.
    const auto asDouble = [](long double value) -> std::optional<long double> {
        const auto rounded = static_cast<double>(value);
        return std::isfinite(rounded) ? std::optional(rounded) : std::nullopt;
    };
    long double sum = x[0];
    for (std::size_t i = 1; i < x.size(); ++i) {
        sum += x[i];
    }
    return {denominator == 0 ? std::nullopt : asDouble(numerator / denominator), asDouble(sum)};
}

TEST(ExtendedAgainstX87, CalculatesTheIndexAndTheSumAsTheHardwareDoes) {
    std::mt19937_64 random(24);
    for (int i = 0; i < 100000; ++i) {
        leukogram::FieldTexts texts;
        // Mostly whole shares, which take the integers' way; the others the extended one.
        const bool whole = random() % 2 == 0;
        for (std::string& text : texts) {
            text = whole ? std::to_string(random() % 70) : shareText(random);
        }
        std::string described;
        for (const std::string& text : texts) {
            described += text + " ";
        }
        SCOPED_TRACE(described);
        // Worked out before the try block, so an ArithmeticFailure thrown here fails the test and
        // is not taken for one from calculate.
        const HardwareCalculation expected = onHardware(texts);
        try {
            const leukogram::Calculation result = leukogram::calculate(texts, ',');
            ASSERT_TRUE(expected.index && expected.sum);
            ASSERT_TRUE(sameDouble(result.index, static_cast<double>(*expected.index)));
            ASSERT_TRUE(sameDouble(result.sum, static_cast<double>(*expected.sum)));
        } catch (const leukogram::ArithmeticFailure&) {
            // One missing value is enough for calculate to fail as a whole, so a failure is right
            // unless the hardware has both.
            ASSERT_FALSE(expected.index && expected.sum);
        }
    }
}

} // namespace
