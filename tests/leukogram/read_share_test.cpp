/*
 * Checks how readShare turns a text into a double, or throws, for a given separator. Tables of
 * cases go through expectReadings, which compares values bit for bit and failures by exception
 * type. Two further tests mark out which texts readTypedShare handles itself and compare its
 * results with readShareByRule. The last ones compare readShare with the nearest double, first
 * where the two agree and then where they differ.
 */
#include "leukogram/number_text.h"
#include "leukogram/share_by_rule.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace std::literals;
using leukogram::ArithmeticFailure;
using leukogram::readShare;
using leukogram::readShareByRule;
using leukogram::readTypedShare;
using leukogram::UnreadableNumber;

enum class Outcome { value, unreadable, overflow };

// The text is only a view, so a string built at run time must outlive the expectReadings call. The
// value counts only when the outcome is Outcome::value.
struct ReadingCase {
    std::string_view text;
    Outcome outcome;
    double value;
};

constexpr ReadingCase reads(std::string_view text, double value) {
    return {text, Outcome::value, value};
}
constexpr ReadingCase unreadable(std::string_view text) {
    return {text, Outcome::unreadable, 0};
}
constexpr ReadingCase overflows(std::string_view text) {
    return {text, Outcome::overflow, 0};
}

void expectReadings(std::initializer_list<ReadingCase> cases, char separator) {
    for (const ReadingCase& c : cases) {
        SCOPED_TRACE("text \"" + std::string(c.text) + "\", separator '" + separator + "'");
        switch (c.outcome) {
        case Outcome::value:
            EXPECT_TRUE(sameDouble(readShare(c.text, separator), c.value));
            break;
        case Outcome::unreadable:
            EXPECT_THROW(readShare(c.text, separator), UnreadableNumber);
            break;
        case Outcome::overflow:
            EXPECT_THROW(readShare(c.text, separator), ArithmeticFailure);
            break;
        }
    }
}

// An exponent mark without digits counts as exponent 0, so "5E" is 5. Too small a number becomes
// 0, while too long an exponent makes the text unreadable.
TEST(ReadingAShare, GivesTheWorkedExamples) {
    expectReadings({unreadable(""), unreadable("   "), reads(",", 0), reads(",5", 0.5),
                    reads("5,", 5), reads(" 7 ", 7), reads(" -5", -5), unreadable("- 5"),
                    unreadable("1,2,3"), unreadable("-"), reads("5E", 5), unreadable("1E5000"),
                    reads("1E-400", 0), unreadable("2.5")},
                   ',');
}

// A digit or the separator must come before any exponent: ",E5" reads as 0, but "E5" and "+" are
// unreadable. Spaces may stand only at the two ends, not after the sign or around the E.
TEST(ReadingAShare, TakesSpacesSignDigitsSeparatorExponentAndSpacesInThatOrderOnly) {
    expectReadings({reads("65", 65),
                    reads("67,6", 67.6),
                    reads("+5", 5),
                    reads("  +0,25  ", 0.25),
                    reads("-,5", -0.5),
                    reads("+,", 0),
                    reads("0000000000000000000000000065", 65),
                    reads("1e2", 100),
                    reads("1E+2", 100),
                    reads("1E-2", 0.01),
                    reads("5E+", 5),
                    reads("5E-", 5),
                    reads(",E5", 0),
                    reads("2,5E1", 25),
                    reads("-1,5E2", -150),
                    unreadable("+"),
                    unreadable("+-5"),
                    unreadable("-+5"),
                    unreadable("--5"),
                    unreadable("E5"),
                    unreadable("e"),
                    unreadable(",,"),
                    unreadable("5 E3"),
                    unreadable("5E 3"),
                    unreadable("5E3,"),
                    unreadable("5EE3"),
                    unreadable("5E3 x"),
                    unreadable("5x"),
                    unreadable("0x10"),
                    unreadable("5 5"),
                    unreadable("5 %")},
                   ',');
}

TEST(ReadingAShare, SkipsOnlyTheSpaceCharacterAsWhiteSpace) {
    // The no-break space is split from the 5 because a hex escape would swallow the digit after
    // it. The sv suffix keeps the trailing zero character, which a plain literal would lose when
    // turned into a view.
    expectReadings({reads("   5   ", 5), unreadable("\t5"), unreadable("5\t"), unreadable("5\n"),
                    unreadable("\r5"),
                    unreadable("\xC2\xA0"
                               "5"),
                    unreadable("5\0"sv), unreadable("\xEF\xBC\x95")},
                   ',');
}

// The sign survives even when the value is zero or shrinks to zero, as in "-1E-400". This shows
// only because sameDouble compares bits; with == both zeros would pass.
TEST(ReadingAShare, NegatesZeroAfterAMinusSign) {
    expectReadings({reads("-0", -0.0), reads("-0,0E7", -0.0), reads("-,", -0.0),
                    reads("-1E-400", -0.0), reads("0", 0.0)},
                   ',');
}

// The limit is tested before each digit is taken. In "1E4999" the exponent reads 4, 49, 499, still
// below 500, so the last 9 is taken and the number overflows. In "1E5000" it has reached 500, the
// last 0 is left over and the text is unreadable, even when the digits before E are zero. Leading
// zeros keep the exponent at 0 and so are not limited.
TEST(ReadingAShare, TakesExponentDigitsOnlyWhileTheExponentReadIsBelow500) {
    expectReadings({reads("1E0000000000000000000000000002", 100), reads("1E-0323", 1e-323),
                    overflows("1E499"), overflows("1E500"), overflows("1E0500"),
                    overflows("1E4999"), unreadable("1E5000"), unreadable("1E50000"),
                    reads("1E-499", 0), reads("1E-4999", 0), unreadable("1E-5000"),
                    reads("0E4999", 0), reads("0,0E4999", 0), unreadable("0E5000"),
                    reads("1000000000000000000000000000000E-4999", 0)},
                   ',');
}

// The smallest subnormal is about 4.94E-324, so 3E-324 lies above half of it and rounds up to it,
// while 2E-324 lies below half and becomes 0.
TEST(ReadingAShare, FailsBeyondTheDoubleRangeAndReadsTinyValuesAsZeroOrSubnormal) {
    expectReadings({overflows("1E309"), overflows("-1E309"), overflows("1,8E308"),
                    overflows("1,7976931348623159E308"), reads("1,7976931348623157E308", DBL_MAX),
                    reads("1,797693134862315807E308", DBL_MAX),
                    reads("-1,7976931348623157E308", -DBL_MAX),
                    reads("2,2250738585072014E-308", DBL_MIN),
                    reads("4,9406564584124654E-324", std::numeric_limits<double>::denorm_min()),
                    reads("3E-324", std::numeric_limits<double>::denorm_min()), reads("2E-324", 0),
                    reads("1E-310", std::strtod("1e-310", nullptr)),
                    reads("-1E-310", -std::strtod("1e-310", nullptr))},
                   ',');
}

TEST(ReadingAShare, AccumulatesDigitsBeyond64BitsInExtendedPrecision) {
    // 17 digits and 292 zeros make 309 digits, the length of DBL_MAX written out; 18 with 307
    // zeros has the same length but is too large.
    const std::string longestDouble = "17976931348623157" + std::string(292, '0');
    const std::string beyondDoubles = "18" + std::string(307, '0');
    const std::string tooManyDigits = std::string(5000, '9') + "," + std::string(5000, '0');
    expectReadings({reads("18446744073709551615", 18446744073709551616.0),
                    reads("18446744073709551616", 18446744073709551616.0),
                    reads("100000000000000000000000", 1e23),
                    reads("0,1000000000000000000000001", 0.1), reads(longestDouble, DBL_MAX),
                    overflows(beyondDoubles), overflows(tooManyDigits)},
                   ',');
}

TEST(ReadingAShare, ReadsWithAFullStopSeparator) {
    expectReadings({reads("2.5", 2.5), reads(".", 0), reads("-.5", -0.5), reads("1.5E1", 15),
                    reads("65", 65), unreadable("2,5"), unreadable("1.2.3")},
                   '.');
}

// The power that counts is the exponent less the decimals: ",0000000000000000001E-7" has 19
// decimals and so power -26, the lowest taken. Leading zeros count towards the 19 digits. A zero
// is taken whatever its power, as "0E4999" shows.
TEST(ReadingAShare, TakesUpTo19DigitsWithPowersOfTenFromMinus26To27TheQuickWay) {
    for (const std::string_view text :
         {"65", "67,6", "  +0,25 ", "-,5", ",", "-0", "0E4999", ",0000000000000000000",
          "0000000000000000065", "9999999999999999999", "18446744073709551,61", "1E27",
          "9999999999999999999E8", "1E-26", "1234567890123456789E-26", ",0000000000000000001E-7",
          "5E+", "2,5e-3", "1E0000000000000000000000027"}) {
        SCOPED_TRACE(text);
        const std::optional<double> quick = readTypedShare(text, ',');
        ASSERT_TRUE(quick.has_value());
        EXPECT_TRUE(sameDouble(*quick, readShareByRule(text, ',')));
    }
}

// An empty result does not mean that the text is unreadable: "1E28" is a valid number that is
// merely out of reach here. Malformed and overflowing texts also give nullopt instead of an
// exception.
TEST(ReadingAShare, LeavesLongerNumbersFartherPowersAndFailuresToTheRule) {
    for (const std::string_view text :
         {"18446744073709551616", "00000000000000000065", "0,00000000000000000001", "1E28", "1E-27",
          "0,000000000000000000000000001", "1E500", "1E5000", "", "  ", "-", "E5", "1,2,3", "2.5",
          "- 5", "5 5", "\t5"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(readTypedShare(text, ','), std::nullopt);
    }
}

std::string withSeparator(std::string text, char separator) {
    for (char& c : text) {
        c = c == '.' ? separator : c;
    }
    return text;
}

TEST(ReadingAShare, EqualsTheNearestDoubleWithUpToFiveDecimals) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 200000; ++i) {
        std::string decimal = random() % 2 == 0 ? "-" : "";
        // Whole parts stay below 1000 or below 10^13, so with at most five decimals a text has no
        // more than 18 digits. With no decimals it ends in the separator, which both readers
        // accept.
        decimal += std::to_string(random() % (i % 2 == 0 ? 1000 : 10'000'000'000'000ULL)) + ".";
        for (auto decimals = random() % 6; decimals > 0; --decimals) {
            decimal += static_cast<char>('0' + random() % 10);
        }
        SCOPED_TRACE(decimal);
        // strtod gets the text with its full stop, readShare the same text with a comma.
        ASSERT_TRUE(sameDouble(readShare(withSeparator(decimal, ','), ','),
                               std::strtod(decimal.c_str(), nullptr)));
    }
}

// Rounding first to extended precision and then to double can miss the nearest double. These
// expectations hold that result in place, so a reader that always rounds correctly would fail
// here.
TEST(ReadingAShare, CanLieOneUnitInTheLastPlaceOffWithSixDecimals) {
    expectReadings({reads("0,002877", std::nextafter(0.002877, 1.0)),
                    reads("0,023859", std::nextafter(0.023859, 0.0))},
                   ',');
}

} // namespace
