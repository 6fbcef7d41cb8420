/*
 * Checks generalText, which writes a double with up to 15 significant digits, without trailing
 * zeros, and changes to scientific notation for very large or small values. Most tests are tables
 * of a value and its text, passed through expectTexts to a shared helper. One test first computes
 * its values from typed shares in extended precision, to show the rounding residue that such sums
 * leave. Values that are not finite must be refused with std::domain_error.
 */
#include "leukogram/extended.h"
#include "leukogram/number_text.h"

#include "text_cases.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using leukogram::generalText;
using leukogram::readShare;

void expectTexts(std::initializer_list<TextCase> cases, char separator) {
    expectWrittenTexts(leukogram::generalText, cases, separator);
}

// 99.99999999999999 has 16 digits, so at 15 it rounds to 100 and its zeros are dropped. 0.0001 is
// still written out, a tenth of it is not.
TEST(GeneralText, WritesTheWorkedExamples) {
    expectTexts({{34.5, "34,5"},
                 {100, "100"},
                 {-20, "-20"},
                 {0, "0"},
                 {0.05, "0,05"},
                 {0.0001, "0,0001"},
                 {0.00001, "1E-5"},
                 {1e15, "1E15"},
                 {99.99999999999999, "100"},
                 {39.65979646158425, "39,6597964615843"}},
                ',');
}

// The remaining shares and the sum of the worked examples, before their residue is rounded away.
leukogram::Extended sumOf(std::initializer_list<const char*> texts) {
    // A default Extended is +0, so an empty list would sum to 0.
    leukogram::Extended sum;
    for (const char* text : texts) {
        // Each share is first rounded to a double and then added in extended precision. The
        // additions round as well, so the order of the texts is part of the expected result.
        sum = sum + leukogram::Extended::fromDouble(readShare(text, ','));
    }
    return sum;
}

double remainderOf(std::initializer_list<const char*> texts) {
    // The conversion to double comes last, once, so the difference still carries what the longer
    // significand kept.
    return (leukogram::Extended::fromInteger(100) - sumOf(texts)).toDouble();
}

// In the second row the shares are exactly 100 on paper, and the 4E-15 that remains comes only
// from decimals that have no exact binary form. In the first row the same effect adds a last digit
// to 2,6, while the sum of all eight shares hides it, because 15 digits round it to 100.
TEST(GeneralText, WritesTheUnroundedResidueOfTheWorkedExamplesAsQuoted) {
    expectTexts(
        {{remainderOf({"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9"}), "2,60000000000001"},
         {remainderOf({"16,5", "7,7", "20,2", "33,3", "2,4", "3,7", "16,2"}),
          "3,99680288865056E-15"},
         {remainderOf({"65", "4", "1", "0", "0", "6", "21,4"}), "2,6"},
         {sumOf({"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9", "2,6"}).toDouble(), "100"}},
        ',');
}

// The exponent is that of the number written as 0,d...: 0.0001 is 0.1E-3 and stays positional,
// 0.00001 is 0.1E-4 and does not, and 1e15 is 0.1E16. It is judged after rounding, so
// 999999999999999.4 is written out while 999999999999999.5 rounds up to 1E15.
TEST(GeneralText, SwitchesToScientificNotationOutsideExponentsMinus3To15) {
    expectTexts({{0.001, "0,001"},
                 {0.00012345, "0,00012345"},
                 {0.000099999, "9,9999E-5"},
                 {0.000012345, "1,2345E-5"},
                 {-0.00001, "-1E-5"},
                 {999999999999999, "999999999999999"},
                 {999999999999999.4, "999999999999999"},
                 {999999999999999.5, "1E15"},
                 {1234567890123456, "1,23456789012346E15"},
                 {-1e15, "-1E15"},
                 {1e16, "1E16"},
                 {123456789012345678.0, "1,23456789012346E17"},
                 {1e18, "1E18"},
                 {1.5e300, "1,5E300"},
                 {1e-300, "1E-300"},
                 {DBL_MAX, "1,79769313486232E308"},
                 {-DBL_MAX, "-1,79769313486232E308"},
                 {DBL_MIN, "2,2250738585072E-308"},
                 {std::numeric_limits<double>::denorm_min(), "4,94065645841247E-324"}},
                ',');
}

// For values from 1 to 10 the fifteenth digit is the fourteenth decimal: 1.0000000000000049 falls
// short of half of it and gives 1, 1.0000000000000051 exceeds it. Negative values mirror positive
// ones. 9.999999999999999e-5 rounds up to 0,0001 and so leaves scientific notation again.
TEST(GeneralText, RoundsHalfAwayFromZeroAtTheFifteenthDigitJudgedOnEighteenDigits) {
    expectTexts({{0.1 + 0.2, "0,3"},
                 {1.0000000000000049, "1"},
                 {1.0000000000000051, "1,00000000000001"},
                 {-1.0000000000000051, "-1,00000000000001"},
                 {123456789012345.5, "123456789012346"},
                 {-123456789012345.5, "-123456789012346"},
                 {0.30000000000000004, "0,3"},
                 {2.675, "2,675"},
                 {1.0 / 3, "0,333333333333333"},
                 {2.0 / 3, "0,666666666666667"},
                 {-2.0 / 3, "-0,666666666666667"},
                 {9.999999999999999e-5, "0,0001"}},
                ',');
}

TEST(GeneralText, WritesZeroOfEitherSignAsZero) {
    expectTexts({{-0.0, "0"}, {0.0, "0"}}, ',');
}

// The separator applies to the digits before an E as well, and a text without a fraction has none.
TEST(GeneralText, WritesTheGivenSeparator) {
    expectTexts({{34.5, "34.5"}, {-0.05, "-0.05"}, {1234.5e15, "1.2345E18"}, {100, "100"}}, '.');
}

// Both infinities and NaN are covered, as none of them has digits to write.
TEST(GeneralText, RefusesValuesThatAreNotFinite) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(generalText(value, ','), std::domain_error);
    }
}

} // namespace
