/*
 * Compares the captions and fixed texts of the core with copies typed out in the tests. Texts that
 * surround a number are split into a part before and a part after it, and the tests compare the
 * two parts, either side by side or joined with a mark between them. The wording is Russian and
 * must match byte for byte, including spaces and line separators.
 */
#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"

#include "window_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

TEST(FieldTable, ListsTheEightCaptionsInFieldOrder) {
    const std::string_view expected[] = {"сегментоядерные", "палочкоядерные", "юные",
                                         "миелоциты",       "плазмоциты",     "моноциты",
                                         "лимфоциты",       "эозинофилы"};
    // The sizes are asserted first, because the loop indexes both lists by the same i and would
    // run past the end of the shorter one.
    ASSERT_EQ(leukogram::fields.size(), std::size(expected));
    for (std::size_t i = 0; i < leukogram::fields.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i + 1));
        EXPECT_EQ(leukogram::fields[i].caption, expected[i]);
    }
}

// Each text typed out again in full, every space and mark, so that a slip in either fails. The
// frames around numbers are quoted once for all tests, in window_lines.h.
TEST(WindowTexts, AreEachFixedTextExactly) {
    struct Case {
        const char* name;
        std::string text, expected;
    };
    // The bar marks the place of the number. Without it, a space moved from the end of one part to
    // the start of the other would go unnoticed.
    const auto joined = [](leukogram::Frame frame) {
        return std::string(frame.before) + "|" + std::string(frame.after);
    };
    // Does the same for the tests' own Frame, which is a different type from leukogram::Frame.
    const auto quoted = [](Frame frame) {
        return std::string(frame.before) + "|" + std::string(frame.after);
    };
    // The sum warning is stored as a frame and a separate advice, while the quoted text holds both
    // after the number, so the two are joined before comparing. The string made for that is
    // temporary, which is harmless because joined copies it into its own result.
    const Case cases[] = {
        {"instruction", std::string(leukogram::instructionText),
         "Введите в окошки данные в % и нажмите кнопку \"расчет\". Для работы с базой данных "
         "воспользуйтесь соответствующей опцией в главном меню."},
        {"plasma-cell note", std::string(leukogram::plasmaCellNote),
         "0,5-3% при любом инфекционном и воспалительном процессе, а так же при опухолях, "
         "сывороточной болезни, после вакцинации. Резко растет при лейкемизации"},
        {"input error message", std::string(leukogram::inputErrorMessage),
         "Ахтунг ! Ашипка при вводе значений! Возможные причины:\r1) Вы заполнили не все поля "
         "ввода. Если нет данных, вводите \"0\" !\r2) Из-за ошибочных данных произошло деление "
         "на \"0\""},
        {"field error message", std::string(leukogram::fieldErrorMessage),
         "введите правильные значения!"},
        {"index line", joined(leukogram::indexLineFrame), quoted(indexLine)},
        {"severe line", joined(leukogram::severeLineFrame), quoted(severeLine)},
        {"sum warning",
         joined({leukogram::sumWarningFrame.before, std::string(leukogram::sumWarningFrame.after) +
                                                        std::string(leukogram::sumWarningAdvice)}),
         quoted(sumWarning)},
        {"hint 1", std::string(leukogram::firstFieldHint), std::string(firstFieldHint)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

// Unqualified remainingShareHints is the tests' copy, the qualified one belongs to the core. Index
// 0 is hint 2, since hint 1 is a fixed text without a number.
TEST(WindowTexts, FrameEachRemainingShareHintExactly) {
    ASSERT_EQ(leukogram::remainingShareHints.size(), remainingShareHints.size());
    for (std::size_t i = 0; i < remainingShareHints.size(); ++i) {
        SCOPED_TRACE("hint " + std::to_string(i + 2));
        EXPECT_EQ(leukogram::remainingShareHints[i].before, remainingShareHints[i].before);
        EXPECT_EQ(leukogram::remainingShareHints[i].after, remainingShareHints[i].after);
    }
}

// Two carriage returns part three lines. A line feed, alone or after a carriage return, would
// break the format and is ruled out separately.
TEST(WindowTexts, SeparateTheInputErrorMessagesThreeLinesByASingleCarriageReturnEach) {
    const std::string_view message = leukogram::inputErrorMessage;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\r'), 2);
    EXPECT_EQ(message.find('\n'), std::string_view::npos);
}

} // namespace
