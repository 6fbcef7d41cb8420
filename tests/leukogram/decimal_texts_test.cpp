// The texts the readShare check makes must be the numbers they are meant to be, or its families
// would miss the places they aim at.

#include "decimal_texts.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalTexts, GiveTheExactDecimalOfABinaryNumber) {
    const DecimalNumber threeQuarters = exactDecimal(3, -2);
    EXPECT_EQ(threeQuarters.digits, "75");
    EXPECT_EQ(threeQuarters.power, -2);
    const DecimalNumber forty = exactDecimal(5, 3);
    EXPECT_EQ(forty.digits, "40");
    EXPECT_EQ(forty.power, 0);
    // 2^64 takes three multiplications and grows past one limb, so the carries are tested too.
    EXPECT_EQ(exactDecimal(1, 64).digits, "18446744073709551616");
    // The smallest positive double is 2^-1074, which equals 5^1074·10^-1074, so its digits are the
    // 751 digits of 5^1074.
    const DecimalNumber smallest = exactDecimal(1, -1074);
    EXPECT_EQ(smallest.digits.size(), 751U);
    EXPECT_EQ(smallest.digits.substr(0, 17), "49406564584124654");
    EXPECT_EQ(smallest.power, -1074);
}

TEST(DecimalTexts, WrapMultiplesOfTwoToThe64) {
    EXPECT_EQ(wrappedDigits(1, 0), "18446744073709551616");
    // Twice 2^64 is 36893488147419103232, and 65 more ends in 297.
    EXPECT_EQ(wrappedDigits(2, 65), "36893488147419103297");
}

TEST(DecimalTexts, CountOneUnitUpAndDown) {
    EXPECT_EQ(oneMore("199"), "200");
    // With nothing but nines the carry leaves the top digit and the text grows by one.
    EXPECT_EQ(oneMore("999"), "1000");
    EXPECT_EQ(oneLess("100"), "99");
    // The last zero must survive the removal of leading zeros.
    EXPECT_EQ(oneLess("1"), "0");
}

TEST(DecimalTexts, WriteDigitsTimesAPowerOfTenInEachNotation) {
    EXPECT_EQ(written("12345", -1, Notation::plain, ','), "1234,5");
    EXPECT_EQ(written("12", -4, Notation::plain, ','), "0,0012");
    // The power equals minus the digit count, so no zeros stand between separator and digits.
    EXPECT_EQ(written("12", -2, Notation::plain, '.'), "0.12");
    EXPECT_EQ(written("12", 3, Notation::plain, ','), "12000");
    EXPECT_EQ(written("12345", -1, Notation::scientific, ','), "1,2345E3");
    EXPECT_EQ(written("7", 2, Notation::scientific, ','), "7E2");
    EXPECT_EQ(written("12345", -1, Notation::exponent, ','), "12345E-1");
}

} // namespace
