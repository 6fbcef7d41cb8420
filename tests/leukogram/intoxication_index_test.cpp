/*
 * Checks calculate, which reads eight typed shares in field order and gives the index, the sum, a
 * line of text for the index, an optional warning about the sum and a mark for a severe result.
 * expectCalculations compares the texts and the mark, and one test compares the numbers bit for
 * bit. expectFailures and the test on single fields tell unreadable input from arithmetic that has
 * no result in the range of a double.
 */
#include "leukogram/intoxication_index.h"

#include "leukogram/failure.h"

#include "same_double.h"
#include "window_lines.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using leukogram::ArithmeticFailure;
using leukogram::calculate;
using leukogram::Calculation;
using leukogram::FieldTexts;
using leukogram::UnreadableNumber;

// The quotes make an empty text or a stray space visible in a failure report.
std::string described(const FieldTexts& texts) {
    std::string description = "fields";
    for (const std::string& text : texts) {
        description += " \"" + text + "\"";
    }
    return description;
}

struct CalculationCase {
    FieldTexts texts;
    std::string indexLine;
    // Nothing means that no warning may appear. An empty text would not be accepted in its place.
    std::optional<std::string> sumWarning;
    bool severe;
};

void expectCalculations(const std::vector<CalculationCase>& cases, char separator = ',') {
    for (const CalculationCase& c : cases) {
        SCOPED_TRACE(described(c.texts));
        const Calculation calculation = calculate(c.texts, separator);
        EXPECT_EQ(calculation.indexLine, c.indexLine);
        EXPECT_EQ(calculation.sumWarning, c.sumWarning);
        EXPECT_EQ(calculation.severe, c.severe);
    }
}

const FieldTexts typical = {"65", "4", "1", "0", "0", "6", "22", "2"};

// The typical index is (65 + 2*4 + 3*1) * (0 + 1) = 76 over (6 + 22) * (2 + 1) = 84, about 0.905.
// The first three rows type their lines out in full, the others fill the shared frames. A lone
// separator reads as 0, and 3/20 = 0.15 is written 0,1 because the double lies just below the
// half.
TEST(Calculation, GivesTheWorkedExamples) {
    expectCalculations({
        {typical, "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.", std::nullopt, false},
        {{"40", "30", "8", "4", "2", "2", "12", "2"},
         "Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!",
         std::nullopt,
         true},
        {{"60", "5", "1", "0", "0", "5", "25", "2"},
         "Индекс Каль-Калифа равен  0,8 при норме 0,3-1,5 усл.ед.",
         "сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!",
         false},
        {{"60", "0", "0", "0", "0", "4", "6", "1"},
         inFrame(indexLine, "3,0"),
         inFrame(sumWarning, "71"),
         false},
        {{"65", "4", "1", ",", "0", "6", "22", "2"},
         inFrame(indexLine, "0,9"),
         std::nullopt,
         false},
        {{"3", "0", "0", "0", "0", "0", "20", "0"},
         inFrame(indexLine, "0,1"),
         inFrame(sumWarning, "23"),
         false},
    });
}

// The numbers must match the nearest doubles exactly, so an extra rounding on the way would show
// here even where the written texts hide it.
TEST(Calculation, KeepsTheIndexAndTheSumAsComputed) {
    const Calculation typicalResult = calculate(typical, ',');
    EXPECT_TRUE(sameDouble(typicalResult.index, 76.0 / 84));
    EXPECT_TRUE(sameDouble(typicalResult.sum, 100));
    const Calculation exactlyThree = calculate({"60", "0", "0", "0", "0", "4", "6", "1"}, ',');
    EXPECT_TRUE(sameDouble(exactlyThree.index, 3));
    EXPECT_TRUE(sameDouble(exactlyThree.sum, 71));
    const Calculation residue =
        calculate({"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9", "2,6"}, ',');
    // The sum is reported unrounded, although the same shares cause no warning.
    EXPECT_TRUE(sameDouble(residue.sum, 99.99999999999999));
}

// A sum of 100,00000000004 is 100 at ten decimals and passes, while 100,00000000006 becomes
// 100,0000000001 and is quoted in that form. The quoted sum is the rounded one: -1,00000000001 + 1
// leaves -1E-11, which is written as 0 without a sign. A negative share is accepted as a number
// and shows up only through its results.
TEST(Calculation, WarnsAboutTheSumOnlyWhenItIsNot100AtTenDecimals) {
    expectCalculations({
        {{"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9", "2,6"},
         inFrame(indexLine, "1,7"),
         std::nullopt,
         false},
        {{"16,5", "7,7", "20,2", "33,3", "2,4", "3,7", "16,2", "0"},
         inFrame(severeLine, "38,6"),
         std::nullopt,
         true},
        {{"65,00000000004", "4", "1", "0", "0", "6", "22", "2"},
         inFrame(indexLine, "0,9"),
         std::nullopt,
         false},
        {{"65,00000000006", "4", "1", "0", "0", "6", "22", "2"},
         inFrame(indexLine, "0,9"),
         inFrame(sumWarning, "100,0000000001"),
         false},
        {{"64,99999999996", "4", "1", "0", "0", "6", "22", "2"},
         inFrame(indexLine, "0,9"),
         std::nullopt,
         false},
        {{"64,9999999999", "4", "1", "0", "0", "6", "22", "2"},
         inFrame(indexLine, "0,9"),
         inFrame(sumWarning, "99,9999999999"),
         false},
        {{"-65", "4", "1", "0", "0", "6", "22", "2"},
         inFrame(indexLine, "-0,6"),
         inFrame(sumWarning, "-30"),
         false},
        {{"0", "0", "0", "0", "0", "1", "0", "0"},
         inFrame(indexLine, "0,0"),
         inFrame(sumWarning, "1"),
         false},
        {{"-1", "-0", "-0", "-0", "-0", "-0", "1", "-0"},
         inFrame(indexLine, "-1,0"),
         inFrame(sumWarning, "0"),
         false},
        {{"-1,00000000001", "0", "0", "0", "0", "0", "1", "0"},
         inFrame(indexLine, "-1,0"),
         inFrame(sumWarning, "0"),
         false},
        {{"1E-11", "0", "0", "0", "0", "1", "0", "0"},
         inFrame(indexLine, "0,0"),
         inFrame(sumWarning, "1"),
         false},
    });
}

// The mark follows the unrounded index: 60/20 is exactly 3 and not severe, while
// 60,0000000000001/20 is severe although both are written 3,0. In the last row index and sum
// differ in style, 1E5 beside 100001, as each has its own format.
TEST(Calculation, MarksTheIndexSevereOnlyAbove3) {
    expectCalculations({
        {{"60", "0", "0", "0", "0", "4", "6", "1"},
         inFrame(indexLine, "3,0"),
         inFrame(sumWarning, "71"),
         false},
        {{"60,0000000000001", "0", "0", "0", "0", "4", "6", "1"},
         inFrame(severeLine, "3,0"),
         inFrame(sumWarning, "71"),
         true},
        {{"62", "0", "0", "0", "0", "4", "6", "1"},
         inFrame(severeLine, "3,1"),
         inFrame(sumWarning, "73"),
         true},
        {{"100000", "0", "0", "0", "0", "1", "0", "0"},
         inFrame(severeLine, "1E5"),
         inFrame(sumWarning, "100001"),
         true},
    });
}

// The separator given for reading is also used in the written lines.
TEST(Calculation, ReadsTheGivenSeparator) {
    expectCalculations({{{"67.6", "7.1", "1.2", "0.1", "0.5", "4", "16.9", "2.5"},
                         inFrame(indexLine, "1.8"),
                         inFrame(sumWarning, "99.9"),
                         false}},
                       '.');
}

struct FailureCase {
    FieldTexts texts;
    // True expects UnreadableNumber, false ArithmeticFailure.
    bool unreadable;
};

void expectFailures(const std::vector<FailureCase>& cases) {
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(described(c.texts));
        if (c.unreadable) {
            EXPECT_THROW(calculate(c.texts, ','), UnreadableNumber);
        } else {
            EXPECT_THROW(calculate(c.texts, ','), ArithmeticFailure);
        }
    }
}

// Puts each bad text into each field in turn, starting from a fresh copy of the typical texts so
// that just one field is wrong. 2.5 is unreadable here because the separator is a comma.
TEST(Calculation, FailsOnAnEmptyOrUnreadableField) {
    for (std::size_t field = 0; field < typical.size(); ++field) {
        for (const char* text : {"", "abc", "1,2,3", "2.5", " - 5"}) {
            FieldTexts texts = typical;
            texts[field] = text;
            SCOPED_TRACE("field " + std::to_string(field + 1));
            EXPECT_THROW(calculate(texts, ','), UnreadableNumber);
        }
    }
}

// Both rows hold an unreadable x and a 1E999 beyond the range. Whichever comes first in field
// order decides the exception, so the fields must be read one after the other.
TEST(Calculation, FailsOnTheFirstFieldThatCannotBeRead) {
    expectFailures({{{"65", "x", "1", "0", "1E999", "6", "22", "2"}, true},
                    {{"65", "4", "1", "0", "1E999", "6", "22", "x"}, false}});
}

// The denominator vanishes through either factor: monocytes and lymphocytes that add up to 0, as
// with 5 and -5, or eosinophils of -1, to which 1 is added. A zero numerator does not help, 0/0
// fails as well.
TEST(Calculation, FailsOnAZeroDenominator) {
    expectFailures({
        {{"65", "4", "1", "0", "0", "0", "0", "2"}, false},
        {{"65", "4", "1", "0", "0", "5", "-5", "2"}, false},
        {{"65", "4", "1", "0", "0", "6", "22", "-1"}, false},
        {{"0", "0", "0", "0", "0", "0", "0", "0"}, false},
        {{"0", "0", "0", "0", "0", "6", "22", "-1"}, false},
    });
}

// In the first row 2 * 1E308 / 1 exceeds the largest double of about 1.8E308, though each share
// fits. The last two rows have a modest index, 5.1 and 1, and fail by their sums alone.
TEST(Calculation, FailsWhenTheIndexOrTheSumIsBeyondTheDoubleRange) {
    expectFailures({
        {{"0", "1E308", "0", "0", "0", "1", "0", "0"}, false},
        {{"1E308", "0", "0", "0", "1E308", "1", "0", "0"}, false},
        {{"1E10", "0", "0", "0", "0", "1E-300", "0", "0"}, false},
        {{"1,7E308", "1,7E308", "0", "0", "0", "1E308", "0", "0"}, false},
        {{"1,7E308", "0", "0", "0", "0", "1,7E308", "0", "0"}, false},
    });
}

// Too small is no failure: 1E-300 / 1E300 is 1E-600, which as a double is 0, and the line shows
// 0,0.
TEST(Calculation, AcceptsTinyAndUnderflowingResults) {
    expectCalculations({
        {{"1E-300", "0", "0", "0", "0", "1E300", "0", "0"},
         inFrame(indexLine, "0,0"),
         inFrame(sumWarning, "1E300"),
         false},
        {{"4,9E-324", "0", "0", "0", "0", "1", "0", "0"},
         inFrame(indexLine, "0,0"),
         inFrame(sumWarning, "1"),
         false},
    });
}

} // namespace
