/*
 * Checks indexText, which writes a double with one decimal, keeps three significant digits from
 * 100 on and uses scientific notation from 1000 on. The tables pass through expectTexts to a
 * shared helper, once with a comma and once with a point as separator. Values that are not finite
 * must throw std::domain_error.
 */
#include "leukogram/number_text.h"

#include "text_cases.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using leukogram::indexText;

void expectTexts(std::initializer_list<TextCase> cases, char separator) {
    expectWrittenTexts(leukogram::indexText, cases, separator);
}

TEST(IndexText, WritesTheWorkedExamples) {
    expectTexts({{76.0 / 84, "0,9"},
                 {10, "10,0"},
                 {3, "3,0"},
                 {1.25, "1,3"},
                 {0.25, "0,3"},
                 {0.15, "0,1"},
                 {1.15, "1,1"},
                 {9.95, "9,9"},
                 {0.45, "0,5"},
                 {99.95, "100,0"},
                 {0.04, "0,0"},
                 {0.05, "0,1"},
                 {-0.04, "0,0"},
                 {-0.05, "-0,1"},
                 {123.45, "123,0"},
                 {999.95, "1E3"},
                 {1234.5, "1,23E3"},
                 {-1234.5, "-1,23E3"}},
                ',');
}

// The digit in the hundredths decides alone: 5 or more gives 0,1, less gives 0,0. Rounding
// 0.049999 to three digits first would make it 0.0500 and then 0,1, so there must be no rounding
// in two steps.
TEST(IndexText, RoundsBelowOneTenthToZeroOrOneTenthByTheFirstDigit) {
    expectTexts({{0.095, "0,1"},
                 {0.05, "0,1"},
                 {0.049999, "0,0"},
                 {0.0999, "0,1"},
                 {-0.095, "-0,1"},
                 {0.0099, "0,0"},
                 {0.00999999, "0,0"},
                 {1e-300, "0,0"},
                 {-1e-300, "0,0"},
                 {std::numeric_limits<double>::denorm_min(), "0,0"}},
                ',');
}

// The three digits come first and the decimal after them, so 999.4 becomes 999 and then 999,0.
// 999.5 rounds to 1000 and thereby changes to 1E3. In scientific notation trailing zeros are
// dropped: DBL_MAX rounds to 1,80 and is written 1,8E308.
TEST(IndexText, KeepsThreeSignificantDigitsFromOneHundredOn) {
    expectTexts({{99.94, "99,9"},
                 {100, "100,0"},
                 {999.4, "999,0"},
                 {999.5, "1E3"},
                 {999.94, "1E3"},
                 {1000, "1E3"},
                 {1200, "1,2E3"},
                 {12345.6, "1,23E4"},
                 {-999.95, "-1E3"},
                 {-123.45, "-123,0"},
                 {1e300, "1E300"},
                 {DBL_MAX, "1,8E308"},
                 {0.96, "1,0"},
                 {9.96, "10,0"},
                 {0.1, "0,1"},
                 {-3, "-3,0"}},
                ',');
}

// The sign is dropped by the written digits and not by the value, so -0.0001 also gives a plain
// 0,0.
TEST(IndexText, WritesZeroWithoutASign) {
    expectTexts({{0.0, "0,0"}, {-0.0, "0,0"}, {-0.0001, "0,0"}}, ',');
}

TEST(IndexText, WritesTheGivenSeparator) {
    expectTexts({{76.0 / 84, "0.9"}, {1234.5, "1.23E3"}, {-0.05, "-0.1"}, {0.0, "0.0"}}, '.');
}

TEST(IndexText, RefusesValuesThatAreNotFinite) {
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_THROW(indexText(value, ','), std::domain_error);
    }
}

} // namespace
