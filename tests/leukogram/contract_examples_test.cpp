// Each header states its functions' contracts as examples; these tests assert exactly those.

#include "leukogram/decimal_form.h"
#include "leukogram/digit_notation.h"
#include "leukogram/double_bits.h"
#include "leukogram/entry_guidance.h"
#include "leukogram/exact_rounding.h"
#include "leukogram/extended.h"
#include "leukogram/field_table.h"
#include "leukogram/intoxication_index.h"
#include "leukogram/joined_text.h"
#include "leukogram/key_filter.h"
#include "leukogram/number_syntax.h"
#include "leukogram/number_text.h"
#include "leukogram/power_of_ten.h"
#include "leukogram/share_by_rule.h"
#include "leukogram/share_value.h"
#include "leukogram/shares.h"
#include "leukogram/short_text.h"
#include "leukogram/small_whole_number.h"
#include "leukogram/ten_decimal_rounding.h"
#include "leukogram/wide_integer.h"

#include "same_double.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using namespace leukogram;

// A BinaryNumber is a significand and a power of two, so {3, -1} is 1.5. The third argument of
// timesPowerOfTen is the number of bits kept.
TEST(ContractExamples, ExactRounding) {
    EXPECT_EQ(timesPowerOfTen({3, -1}, 1, 64), (BinaryNumber{15, 0}));
    // 30 is 0b11110. Three bits offer 28 or 32, both 2 away, and the tie goes to the even
    // significand: 8 times 4, held as 4 times 8.
    EXPECT_EQ(timesPowerOfTen({3, 0}, 1, 3), (BinaryNumber{4, 3}));
    EXPECT_EQ(timesPowerOfTen({676, 0}, -1, 64), (BinaryNumber{0x8733333333333333, -57}));
    EXPECT_EQ(timesPowerOfTen({1, 0}, -1, 4), (BinaryNumber{13, -7}));
    EXPECT_EQ(rounded({0b1011, 0}, 3), (BinaryNumber{6, 1}));
    EXPECT_EQ(rounded({0b1011, 0}, 4), (BinaryNumber{0b1011, 0}));
    // 2.5 and 3.5 are ties and go to the even neighbours 2 and 4.
    EXPECT_EQ(roundedToInteger({5, -1}), 2U);
    EXPECT_EQ(roundedToInteger({7, -1}), 4U);
    EXPECT_EQ(roundedToInteger({3, 4}), 48U);
    EXPECT_EQ(binaryOf(1.5), (BinaryNumber{3ULL << 51, -52}));
    EXPECT_EQ(binaryOf(1e-5), (BinaryNumber{0x14F8B588E368F1, -69}));
    EXPECT_TRUE(sameDouble(toDouble({3, -1}), 1.5));
    // 2^53 - 1 at 2^971 is the largest finite double, so this conversion must not overflow.
    EXPECT_TRUE(sameDouble(toDouble({0x1FFFFFFFFFFFFF, 971}), DBL_MAX));
}

// An extended number as its sign, significand and exponent, to compare whole.
struct Parts {
    bool negative;
    std::uint64_t significand;
    int exponent;
    bool operator==(const Parts&) const = default;
};

Parts partsOf(const Extended& number) {
    return {number.isNegative(), number.significand(), number.exponent()};
}

Extended integer(std::uint64_t value) {
    return Extended::fromInteger(value);
}

TEST(ContractExamples, PowerOfTen) {
    EXPECT_EQ(partsOf(powerOfTen(0)), partsOf(integer(1)));
    // 10^27 is 5^27 times 2^27. The second factor is 2^63 at exponent -36, and 5^27 still fits in
    // 64 bits, so the product is exact.
    EXPECT_EQ(partsOf(powerOfTen(27)),
              partsOf(integer(powersOfFive[27]) * Extended::fromParts(false, 1ULL << 63, -36)));
    EXPECT_THROW(powerOfTen(4933), ArithmeticFailure);
    EXPECT_EQ(partsOf(scaledByPowerOfTen(integer(15), -1)), partsOf(Extended::fromDouble(1.5)));
    EXPECT_EQ(partsOf(scaledByPowerOfTen(integer(3), 2)), partsOf(integer(300)));
    // Zero stays zero even for 5000, an exponent at which 1 would overflow.
    EXPECT_TRUE(scaledByPowerOfTen(integer(0), 5000).isZero());
    EXPECT_THROW(scaledByPowerOfTen(integer(1), 4933), ArithmeticFailure);
    EXPECT_TRUE(scaledByPowerOfTen(integer(1), -5000).isZero());
    // Entry 3 is 10^(2^3). By that pattern the thirteenth entry is 10^4096, and a further one,
    // 10^8192, would lie past 10^4933, which already throws.
    EXPECT_EQ(partsOf(binaryPowersOfTen()[3]), partsOf(integer(100000000)));
    EXPECT_EQ(binaryPowersOfTen().size(), 13U);
}

TEST(ContractExamples, Extended) {
    // The exact sum of the two doubles takes 55 bits, too many for a double's 53 but not for the
    // 64 here, so nothing is rounded off.
    EXPECT_EQ(partsOf(Extended::fromDouble(0.1) + Extended::fromDouble(0.2)),
              (Parts{false, 0x9999999999999C00, -65}));
    EXPECT_TRUE(sameDouble((integer(1) / integer(3)).toDouble(), 1.0 / 3));
    EXPECT_THROW(integer(1) / Extended{}, ArithmeticFailure);
    EXPECT_EQ(partsOf(Extended{}), (Parts{false, 0, Extended::lowestExponent}));
    EXPECT_EQ(partsOf(Extended::fromParts(false, 0xA000000000000000, -60)), partsOf(integer(10)));
    // A zero keeps its sign, so isZero() tells the value and isNegative() the sign.
    EXPECT_TRUE(Extended::fromDouble(-0.0).isZero());
    EXPECT_TRUE(Extended::fromDouble(-0.0).isNegative());
    EXPECT_EQ(partsOf(integer(~0ULL)), (Parts{false, ~0ULL, 0}));
    EXPECT_EQ(Extended::fromDouble(2.5).roundedToInteger(), 2U);
    EXPECT_EQ(Extended::fromDouble(3.5).roundedToInteger(), 4U);
    // This is 2^-1075, half the smallest double above zero; the tie goes to the even side, 0.
    EXPECT_TRUE(sameDouble(Extended::fromParts(false, 1ULL << 63, -1138).toDouble(), 0));
    // 2^63 at 2^961 is 2^1024, just past the largest double: it throws instead of giving infinity.
    EXPECT_THROW(Extended::fromParts(false, 1ULL << 63, 961).toDouble(), ArithmeticFailure);
}

// A WideInteger is a high and a low word of 64 bits: {3, 0} is 3 times 2^64.
TEST(ContractExamples, WideInteger) {
    const std::uint64_t all = ~0ULL;
    EXPECT_EQ(wideProduct(1ULL << 63, 6), (WideInteger{3, 0}));
    // 2^64 - 1 squared is 2^128 - 2^65 + 1, whose high word is 2^64 - 2 and low word 1.
    EXPECT_EQ(wideProduct(all, all), (WideInteger{all - 1, 1}));
    const WideQuotient third = wideQuotient({1, 0}, 3);
    EXPECT_EQ(third.quotient, 6148914691236517205U);
    EXPECT_EQ(third.remainder, 1U);
    // 2 times 2^64 over 2^63 is 4, with the 5 left over. In both divisions the high word is below
    // the divisor, which keeps the quotient within 64 bits.
    const WideQuotient byTop = wideQuotient({2, 5}, 1ULL << 63);
    EXPECT_EQ(byTop.quotient, 4U);
    EXPECT_EQ(byTop.remainder, 5U);
    // Shifts by 64 or more are the delicate ones, since C++ leaves a shift of a 64-bit word by its
    // full width undefined.
    EXPECT_EQ(shiftedLeft({0, 3}, 64), (WideInteger{3, 0}));
    EXPECT_EQ(shiftedRight({3, 0}, 65), (WideInteger{0, 1}));
    EXPECT_EQ(bitWidth({0, 5}), 3);
    EXPECT_EQ(bitWidth({1, 0}), 65);
    EXPECT_EQ(added({0, all}, {0, 1}), (WideInteger{1, 0}));
    EXPECT_EQ(subtracted({1, 0}, {0, 1}), (WideInteger{0, all}));
}

TEST(ContractExamples, NumberSyntax) {
    EXPECT_EQ(parseNumberSyntax(" -12,5E3 ", ','), (NumberSyntax{true, "12", "5", 3}));
    EXPECT_EQ(parseNumberSyntax(",", ','), (NumberSyntax{false, "", "", 0}));
    EXPECT_EQ(parseNumberSyntax("5E", ','), (NumberSyntax{false, "5", "", 0}));
    EXPECT_EQ(parseNumberSyntax("1e-4999", ','), (NumberSyntax{false, "1", "", -4999}));
    EXPECT_EQ(parseNumberSyntax("1E5001", ','), std::nullopt);
    // Spaces may surround the number but not follow its sign; a tab is not taken as a space, and a
    // point is refused when the comma is the separator.
    EXPECT_EQ(parseNumberSyntax("- 5", ','), std::nullopt);
    EXPECT_EQ(parseNumberSyntax("\t5", ','), std::nullopt);
    EXPECT_EQ(parseNumberSyntax("2.5", ','), std::nullopt);
}

TEST(ContractExamples, ShareValue) {
    EXPECT_TRUE(sameDouble(shareValue({false, "67", "6", 0}), 67.6));
    EXPECT_TRUE(sameDouble(shareValue({true, "", "5", 1}), -5));
    EXPECT_TRUE(sameDouble(shareValue({true, "0", "", 0}), -0.0));
    EXPECT_TRUE(sameDouble(shareValue({false, "1", "", -400}), 0));
    EXPECT_TRUE(sameDouble(shareValue({false, "0", "", 4999}), 0));
    EXPECT_THROW(shareValue({false, "1", "", 309}), ArithmeticFailure);
}

TEST(ContractExamples, ReadShare) {
    EXPECT_TRUE(sameDouble(readShare(" 7 ", ','), 7));
    EXPECT_TRUE(sameDouble(readShare(",", ','), 0));
    EXPECT_TRUE(sameDouble(readShare(",5", ','), 0.5));
    EXPECT_TRUE(sameDouble(readShare("-1,5E2", ','), -150));
    EXPECT_TRUE(sameDouble(readShare("5E", ','), 5));
    EXPECT_TRUE(sameDouble(readShare("1E-400", ','), 0));
    EXPECT_TRUE(sameDouble(readShare("2.5", '.'), 2.5));
    EXPECT_THROW(readShare("", ','), UnreadableNumber);
    EXPECT_THROW(readShare("2.5", ','), UnreadableNumber);
    EXPECT_THROW(readShare("1,2,3", ','), UnreadableNumber);
    EXPECT_THROW(readShare("1E309", ','), ArithmeticFailure);
}

TEST(ContractExamples, ReadTypedShare) {
    EXPECT_TRUE(sameDouble(readTypedShare("67,6", ',').value(), 67.6));
    EXPECT_TRUE(sameDouble(readTypedShare(" -0,05 ", ',').value(), -0.05));
    EXPECT_TRUE(sameDouble(readTypedShare("2,5E-3", ',').value(), 0.0025));
    EXPECT_TRUE(sameDouble(readTypedShare("-0E4999", ',').value(), -0.0));
    // An empty result does not mean the text is wrong: readShareByRule reads this same 2^64 below.
    // "1,2,3" is a real error, yet gives nullopt too, so the result alone cannot tell the two
    // apart.
    EXPECT_EQ(readTypedShare("18446744073709551616", ','), std::nullopt);
    EXPECT_EQ(readTypedShare("1E-27", ','), std::nullopt);
    EXPECT_EQ(readTypedShare("1,2,3", ','), std::nullopt);
}

TEST(ContractExamples, ReadShareByRule) {
    EXPECT_TRUE(sameDouble(readShareByRule("67,6", ','), 67.6));
    EXPECT_TRUE(sameDouble(readShareByRule("18446744073709551616", ','), 0x1p64));
    // Written out instead of EXPECT_THROW because the message is checked as well; ADD_FAILURE
    // reports a call that returns.
    try {
        readShareByRule("1,2,3", ',');
        ADD_FAILURE() << "no failure";
    } catch (const UnreadableNumber& failure) {
        EXPECT_STREQ(failure.what(), "not a number: \"1,2,3\"");
    }
    EXPECT_THROW(readShareByRule("1E309", ','), ArithmeticFailure);
}

TEST(ContractExamples, DecimalForm) {
    // The form has 18 significant digits. The nearest double to 0.15 lies just below it, and the
    // last digits show that.
    EXPECT_EQ(decimalForm(0.15), (Decimal{149999999999999994, -18}));
    EXPECT_EQ(decimalForm(-20), (Decimal{200000000000000000, -16}));
    EXPECT_EQ(decimalForm(1e22), (Decimal{100000000000000000, 5}));
    EXPECT_EQ(roundedAt({125, -2}, -1), (Decimal{13, -1}));
    // Rounding is done in one step: 1.49 goes to 1, not by way of 1.5 to 2.
    EXPECT_EQ(roundedAt({149, -2}, 0), (Decimal{1, 0}));
    EXPECT_EQ(roundedAt({125, -2}, -3), (Decimal{125, -2}));
    EXPECT_EQ(roundedAt({4, -2}, -1), (Decimal{0, -1}));
    // The carry stays in the digits as 10 tenths, not as 1 at exponent 0.
    EXPECT_EQ(roundedAt({96, -2}, -1), (Decimal{10, -1}));
    // Trailing zeros go, and the exponent counts the digits before the separator: 15.00 has 2.
    // 0.00007 is 0.7 times 10^-4, hence the -4 below.
    const DecimalDigits fifteen = digitsOf({1500, -2});
    EXPECT_EQ(fifteen.view(), "15");
    EXPECT_EQ(fifteen.exponent, 2);
    const DecimalDigits tiny = digitsOf({7, -5});
    EXPECT_EQ(tiny.view(), "7");
    EXPECT_EQ(tiny.exponent, -4);
    EXPECT_EQ(digitsOf({0, -1}).view(), "");
}

std::string wholePart(std::string_view digits, int exponent) {
    DecimalDigits d{};
    // Copied without a bounds check, so digits must be no longer than the array in DecimalDigits.
    std::copy(digits.begin(), digits.end(), d.digits.begin());
    d.count = static_cast<int>(digits.size());
    d.exponent = exponent;
    ShortText text;
    appendWholePart(text, d);
    return text.str();
}

std::string scientific(std::string_view digits, int exponent) {
    DecimalDigits d{};
    std::copy(digits.begin(), digits.end(), d.digits.begin());
    d.count = static_cast<int>(digits.size());
    d.exponent = exponent;
    ShortText text;
    appendScientific(text, d, ',');
    return text.str();
}

TEST(ContractExamples, DigitNotation) {
    EXPECT_EQ(wholePart("345", 2), "34");
    EXPECT_EQ(wholePart("2", 2), "20");
    EXPECT_EQ(wholePart("5", -1), "0");
    // The exponent written is one less than the one passed, because one digit stands before the
    // separator: 0.123 times 10^4 is 1,23E3.
    EXPECT_EQ(scientific("123", 4), "1,23E3");
    EXPECT_EQ(scientific("1", -4), "1E-5");
    EXPECT_EQ(scientific("1", 16), "1E15");
    EXPECT_EQ(scientific("5", 1), "5E0");
}

TEST(ContractExamples, ShortText) {
    ShortText text;
    text.append('-');
    text.append("1,5");
    text.appendInteger(307);
    EXPECT_EQ(text.str(), "-1,5307");
}

TEST(ContractExamples, GeneralText) {
    EXPECT_EQ(generalText(34.5, ','), "34,5");
    EXPECT_EQ(generalText(-20, ','), "-20");
    EXPECT_EQ(generalText(-0.0, ','), "0");
    EXPECT_EQ(generalText(0.0001, ','), "0,0001");
    // 0,0001 is still written out; 0,00001 and, at the other end, 1e15 switch to E notation.
    EXPECT_EQ(generalText(0.00001, ','), "1E-5");
    EXPECT_EQ(generalText(1e15, ','), "1E15");
    EXPECT_EQ(generalText(1234.5e15, ','), "1,2345E18");
    EXPECT_EQ(generalText(99.99999999999999, ','), "100");
    EXPECT_EQ(generalText(2.5, '.'), "2.5");
}

TEST(ContractExamples, IndexText) {
    EXPECT_EQ(indexText(76.0 / 84, ','), "0,9");
    EXPECT_EQ(indexText(10, ','), "10,0");
    EXPECT_EQ(indexText(1.25, ','), "1,3");
    // The exact double decides: 0.15 is stored slightly below itself and goes down, 0.05 slightly
    // above and goes up. 1.25 is exact, and its half goes up.
    EXPECT_EQ(indexText(0.15, ','), "0,1");
    EXPECT_EQ(indexText(0.05, ','), "0,1");
    EXPECT_EQ(indexText(-0.04, ','), "0,0");
    // Three significant digits are kept, and the one decimal place is then filled with 0. 999.95
    // rounds to 1000, which no longer fits three digits and takes E notation.
    EXPECT_EQ(indexText(123.45, ','), "123,0");
    EXPECT_EQ(indexText(999.95, ','), "1E3");
    EXPECT_EQ(indexText(-1234.5, ','), "-1,23E3");
    EXPECT_EQ(indexText(2.5, '.'), "2.5");
}

TEST(ContractExamples, TenDecimalRounding) {
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(99.99999999999999), 100));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(2.6000000000000085), 2.6));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(3.99680288865056e-15), 0.0));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(-1e-11), 0.0));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(5e-11), 1e-10));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(-0.12345678906), -0.1234567891));
    EXPECT_TRUE(sameDouble(roundedToTenDecimals(12345678.123456789), 12345678.123456789));
}

TEST(ContractExamples, FieldTable) {
    EXPECT_EQ(fields[0].caption, "сегментоядерные");
    EXPECT_EQ(fields[7].caption, "эозинофилы");
}

TEST(ContractExamples, Shares) {
    // The 2 limits reading to the first two texts, so the "x" is not looked at and the other
    // shares stay 0.
    EXPECT_EQ(readShares({"65", "4,5", "x"}, 2, ','), (Shares{65, 4.5, 0, 0, 0, 0, 0, 0}));
    EXPECT_THROW(readShares({"65", ""}, 2, ','), UnreadableNumber);
    // In decimals these shares add up to 100, but their doubles fall just short;
    // roundedToTenDecimals turns this very value into 100 above.
    EXPECT_TRUE(sameDouble(shareSum(Shares{67.6, 7.1, 1.2, 0.1, 0.5, 4, 16.9, 2.6}).toDouble(),
                           99.99999999999999));
    EXPECT_TRUE(shareSum({}).isZero());
    EXPECT_FALSE(shareSum({}).isNegative());
}

TEST(ContractExamples, DoubleBits) {
    const double infinity = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(hasSignBit(-0.0));
    EXPECT_FALSE(hasSignBit(0.0));
    EXPECT_TRUE(isZero(-0.0));
    EXPECT_FALSE(isZero(5e-324));
    EXPECT_TRUE(isFinite(1e308));
    EXPECT_FALSE(isFinite(infinity));
    EXPECT_FALSE(isFinite(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(isNormal(1.0));
    EXPECT_FALSE(isNormal(5e-324));
    EXPECT_FALSE(isNormal(0.0));
    EXPECT_TRUE(sameDouble(magnitudeOf(-2.5), 2.5));
    EXPECT_TRUE(sameDouble(magnitudeOf(-0.0), 0.0));
    EXPECT_EQ(binaryExponent(1.5), 0);
    EXPECT_EQ(binaryExponent(0.1), -4);
    EXPECT_EQ(binaryExponent(5e-324), -1074);
    EXPECT_TRUE(isGreater(3.0000000000000004, 3));
    EXPECT_TRUE(isGreater(-1, -2));
    EXPECT_FALSE(isGreater(0.0, -0.0));
    EXPECT_TRUE(isEqual(0.0, -0.0));
    EXPECT_TRUE(isEqual(100, 100));
}

TEST(ContractExamples, SmallWholeNumber) {
    EXPECT_EQ(smallWholeNumber(65), 65U);
    EXPECT_EQ(smallWholeNumber(0.5), std::nullopt);
    EXPECT_EQ(smallWholeNumber(-0.0), std::nullopt);
}

TEST(ContractExamples, JoinedText) {
    EXPECT_EQ(joined({"сумма ", "98", " !"}), "сумма 98 !");
    EXPECT_EQ(joined({}), "");
}

TEST(ContractExamples, KeyFilter) {
    // A KeyDecision holds the character to pass on, 0 for a refused one, and a flag that code 13
    // sets. Point and comma both become the separator in use.
    EXPECT_EQ(filterKey(U'7', ','), (KeyDecision{U'7', false}));
    EXPECT_EQ(filterKey(U'.', ','), (KeyDecision{U',', false}));
    EXPECT_EQ(filterKey(U',', '.'), (KeyDecision{U'.', false}));
    EXPECT_EQ(filterKey(8, ','), (KeyDecision{8, false}));
    EXPECT_EQ(filterKey(13, ','), (KeyDecision{13, true}));
    EXPECT_EQ(filterKey(U'a', ','), (KeyDecision{0, false}));
    EXPECT_EQ(filterKey(U'-', ','), (KeyDecision{0, false}));
    EXPECT_EQ(filterKey(22, ','), (KeyDecision{0, false}));
}

TEST(ContractExamples, IntoxicationIndex) {
    const Calculation typical = calculate({"65", "4", "1", "0", "0", "6", "22", "2"}, ',');
    EXPECT_TRUE(sameDouble(typical.index, 76.0 / 84));
    EXPECT_TRUE(sameDouble(typical.sum, 100));
    // The index fills four places: " 0,9" here, "10,0" for the severe case.
    EXPECT_EQ(typical.indexLine, "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.");
    EXPECT_EQ(typical.sumWarning, std::nullopt);
    EXPECT_FALSE(typical.severe);
    const Calculation severe = calculate({"40", "30", "8", "4", "2", "2", "12", "2"}, ',');
    EXPECT_TRUE(sameDouble(severe.index, 10));
    EXPECT_TRUE(sameDouble(severe.sum, 100));
    EXPECT_EQ(severe.indexLine,
              "Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!");
    EXPECT_EQ(severe.sumWarning, std::nullopt);
    EXPECT_TRUE(severe.severe);
    EXPECT_EQ(calculate({"60", "5", "1", "0", "0", "5", "25", "2"}, ',').sumWarning,
              "сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!");
    // The sixth and seventh shares are both 0 here; with 6 and 22 in their place the same texts
    // give an index.
    EXPECT_THROW(calculate({"65", "4", "1", "0", "0", "0", "0", "2"}, ','), ArithmeticFailure);
    EXPECT_THROW(calculate({"65", "", "1", "0", "0", "6", "22", "2"}, ','), UnreadableNumber);
}

TEST(ContractExamples, EntryGuidance) {
    EXPECT_EQ(enterHint(1, {}, ','), "в норме сегментоядерных 65-67%");
    // 100 - 65,5 is 34,5. A sum above 100 gives a negative remainder: 100 - 110 is -10.
    EXPECT_EQ(enterHint(2, {"65,5"}, ','), "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%");
    EXPECT_EQ(enterHint(3, {"70", "40"}, ','), "в норме юных 0-1%, на оставшиеся: -10 %");
    EXPECT_EQ(enterHint(5, {"65", "4", "1", "0"}, ','),
              "в норме не встречаются, на оставшиеся: 30 %");
    EXPECT_EQ(enterHint(8, {"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9"}, ','),
              "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2,6 %");
    EXPECT_THROW(enterHint(3, {"65", "x"}, ','), UnreadableNumber);
    // Fields are numbered from 1 to 8 here, whereas the fields table starts at 0.
    EXPECT_THROW(enterHint(9, {}, ','), std::out_of_range);
}

} // namespace
