/*
 * Checks enterHint, which takes a field number from 1 to 8 and the entered texts and returns a
 * Russian hint with the field's normal range. From field 2 on the hint ends with 100 minus the sum
 * of the earlier fields. expectHints compares whole strings, so spacing and separators count, and
 * the remaining tests expect exceptions for unreadable text, overflow and bad field numbers.
 */
#include "leukogram/entry_guidance.h"

#include "leukogram/failure.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using leukogram::ArithmeticFailure;
using leukogram::enterHint;
using leukogram::FieldTexts;
using leukogram::UnreadableNumber;

struct HintCase {
    int field;
    FieldTexts texts;
    std::string hint;
};

void expectHints(const std::vector<HintCase>& cases, char separator = ',') {
    for (const HintCase& c : cases) {
        // The field and its texts go into the trace because the cases share one assertion, and a
        // failure would otherwise not tell which one broke.
        std::string description = "field " + std::to_string(c.field) + " after";
        for (const std::string& text : c.texts) {
            description += " \"" + text + "\"";
        }
        SCOPED_TRACE(description);
        EXPECT_EQ(enterHint(c.field, c.texts, separator), c.hint);
    }
}

const FieldTexts unreadableEverywhere = {"x", "x", "x", "x", "x", "x", "x", "x"};

TEST(EntryHint, GivesTheWorkedExamples) {
    // The share is followed directly by the percent sign for field 2 but by a space first from
    // field 3 on. An overfull sum is shown as a negative share, 100 - 70 - 40 = -10, and a lone
    // separator reads as zero, leaving 100.
    expectHints({
        {1, {}, "в норме сегментоядерных 65-67%"},
        {2, {"65,5"}, "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%"},
        {5, {"65", "4", "1", "0"}, "в норме не встречаются, на оставшиеся: 30 %"},
        {3, {"70", "40"}, "в норме юных 0-1%, на оставшиеся: -10 %"},
        {8,
         {"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9"},
         "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2,6 %"},
        {8,
         {"16,5", "7,7", "20,2", "33,3", "2,4", "3,7", "16,2"},
         "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 0 %"},
        {8,
         {"65", "4", "1", "0", "0", "6", "21,4"},
         "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2,6 %"},
        {2, {","}, "в норме палочкоядерных 3-5%, на оставшиеся: 100%"},
        {2, {"65"}, "в норме палочкоядерных 3-5%, на оставшиеся: 35%"},
    });
}

TEST(EntryHint, ShowsEachFieldsNormalRangeAndTheShareLeft) {
    // One full set of texts serves all eight fields, so each hint must subtract only the fields
    // before it: field 7 leaves 100 - 76 = 24, and field 8 leaves 2 without subtracting its own 2.
    const FieldTexts typical = {"65", "4", "1", "0", "0", "6", "22", "2"};
    expectHints({
        {1, typical, "в норме сегментоядерных 65-67%"},
        {2, typical, "в норме палочкоядерных 3-5%, на оставшиеся: 35%"},
        {3, typical, "в норме юных 0-1%, на оставшиеся: 31 %"},
        {4, typical, "в норме не встречаются, на оставшиеся: 30 %"},
        {5, typical, "в норме не встречаются, на оставшиеся: 30 %"},
        {6, typical, "моноцитов в норме 4-8%, на оставшиеся: 30 %"},
        {7, typical, "лимфоцитов в норме 21-35%, на оставшиеся: 24 %"},
        {8, typical,
         "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2 %"},
    });
}

TEST(EntryHint, WritesTheRemainingShareRoundedToTenDecimalsAndZeroWithoutASign) {
    // A difference of 10^-11 either way rounds to zero and must not print as -0, while 10^-10 is
    // the smallest step kept. For 1E20 the 100 is lost in double precision, so the share is
    // exactly -1E20.
    expectHints({
        {2, {"100"}, "в норме палочкоядерных 3-5%, на оставшиеся: 0%"},
        {2, {"100,00000000001"}, "в норме палочкоядерных 3-5%, на оставшиеся: 0%"},
        {2, {"99,99999999999"}, "в норме палочкоядерных 3-5%, на оставшиеся: 0%"},
        {2, {"99,9999999999"}, "в норме палочкоядерных 3-5%, на оставшиеся: 1E-10%"},
        {3,
         {"33,3333333333333", "33,3333333333333"},
         "в норме юных 0-1%, на оставшиеся: 33,3333333333 %"},
        {2, {"1E20"}, "в норме палочкоядерных 3-5%, на оставшиеся: -1E20%"},
        {2, {"-1,7E308"}, "в норме палочкоядерных 3-5%, на оставшиеся: 1,7E308%"},
    });
}

TEST(EntryHint, FirstFieldReadsNothing) {
    expectHints({{1, unreadableEverywhere, "в норме сегментоядерных 65-67%"}});
}

TEST(EntryHint, FailsOnAnUnreadableEarlierFieldButNeverReadsItsOwnOrLaterFields) {
    // Goes through all 28 pairs of a field and an earlier one, with a text that has two separators
    // as the single unreadable entry.
    for (int field = 2; field <= 8; ++field) {
        for (int earlier = 1; earlier < field; ++earlier) {
            FieldTexts texts = {"1", "1", "1", "1", "1", "1", "1", "1"};
            texts[static_cast<std::size_t>(earlier - 1)] = "1,2,3";
            SCOPED_TRACE("field " + std::to_string(field) + ", unreadable field " +
                         std::to_string(earlier));
            EXPECT_THROW(enterHint(field, texts, ','), UnreadableNumber);
        }
        FieldTexts texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Only the fields before the tested one get a number: for field 3 the texts are 1, 1
            // and then x to the end.
            texts[i] = std::string(static_cast<int>(i) < field - 1 ? "1" : "x");
        }
        SCOPED_TRACE("field " + std::to_string(field) + " with itself and later fields unreadable");
        EXPECT_NO_THROW(enterHint(field, texts, ','));
    }
}

TEST(EntryHint, FailsForEveryFieldAfterTheFirstUnreadableOneAndSucceedsThere) {
    // Field 3 still works, as it reads only 65 and 4 and leaves 31; fields 4 and 5 have to read
    // the bad text.
    const FieldTexts thirdUnreadable = {"65", "4", "1,2,3"};
    EXPECT_THROW(enterHint(5, thirdUnreadable, ','), UnreadableNumber);
    EXPECT_THROW(enterHint(4, thirdUnreadable, ','), UnreadableNumber);
    EXPECT_EQ(enterHint(3, thirdUnreadable, ','), "в норме юных 0-1%, на оставшиеся: 31 %");
    // An empty text is unreadable, unlike a lone separator, so an empty first field blocks every
    // later hint.
    const FieldTexts firstEmpty = {"", "4", "1", "0", "0", "6", "22", "2"};
    for (int field = 8; field >= 2; --field) {
        SCOPED_TRACE(field);
        EXPECT_THROW(enterHint(field, firstEmpty, ','), UnreadableNumber);
    }
    EXPECT_EQ(enterHint(1, firstEmpty, ','), "в норме сегментоядерных 65-67%");
}

TEST(EntryHint, FailsWhenTheRemainingShareIsBeyondTheDoubleRange) {
    // Each text here is well formed, so the failure is arithmetic: two shares of 1E308 add up past
    // the largest double, about 1.8E308, in either direction, and 1E309 is past it alone.
    EXPECT_THROW(enterHint(3, {"1E308", "1E308"}, ','), ArithmeticFailure);
    EXPECT_THROW(enterHint(4, {"-1E308", "-1E308", "1"}, ','), ArithmeticFailure);
    EXPECT_THROW(enterHint(2, {"1E309"}, ','), ArithmeticFailure);
}

TEST(EntryHint, ReadsAndWritesTheGivenSeparatorButKeepsTheFixedCommas) {
    // The separator applies to the numbers read and to the share written; the comma in the normal
    // range 0,5-5% is fixed text and stays.
    expectHints(
        {{2, {"65.5"}, "в норме палочкоядерных 3-5%, на оставшиеся: 34.5%"},
         {8,
          {"67.6", "7.1", "1.2", "0.1", "0.5", "4", "16.8"},
          "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2.7 %"}},
        '.');
    // With a point as separator the comma is no longer accepted, not even as an alternative.
    EXPECT_THROW(enterHint(2, {"65,5"}, '.'), UnreadableNumber);
}

TEST(EntryHint, RefusesFieldNumbersOutside1To8) {
    // 0 and 9 are the nearest numbers outside the range, -1 and 100 lie further out.
    for (const int field : {0, 9, -1, 100}) {
        SCOPED_TRACE(field);
        EXPECT_THROW(enterHint(field, {}, ','), std::out_of_range);
    }
}

} // namespace
