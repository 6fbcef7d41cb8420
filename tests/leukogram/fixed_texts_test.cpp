#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

TEST(FieldTable, ListsTheEightCaptionsInFieldOrder) {
    const std::string_view expected[] = {"сегментоядерные", "палочкоядерные", "юные",
                                         "миелоциты",       "плазмоциты",     "моноциты",
                                         "лимфоциты",       "эозинофилы"};
    ASSERT_EQ(leukogram::fields.size(), std::size(expected));
    for (std::size_t i = 0; i < leukogram::fields.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i + 1));
        EXPECT_EQ(leukogram::fields[i].caption, expected[i]);
    }
}

// Each text typed out again in full, every space and mark, so that a slip in either fails.
TEST(WindowTexts, AreEachFixedTextExactly) {
    struct Case {
        const char* name;
        std::string_view text, expected;
    };
    const Case cases[] = {
        {"instruction", leukogram::instructionText,
         "Введите в окошки данные в % и нажмите кнопку \"расчет\". Для работы с базой данных "
         "воспользуйтесь соответствующей опцией в главном меню."},
        {"plasma-cell note", leukogram::plasmaCellNote,
         "0,5-3% при любом инфекционном и воспалительном процессе, а так же при опухолях, "
         "сывороточной болезни, после вакцинации. Резко растет при лейкемизации"},
        {"input error message", leukogram::inputErrorMessage,
         "Ахтунг ! Ашипка при вводе значений! Возможные причины:\r1) Вы заполнили не все поля "
         "ввода. Если нет данных, вводите \"0\" !\r2) Из-за ошибочных данных произошло деление "
         "на \"0\""},
        {"field error message", leukogram::fieldErrorMessage, "введите правильные значения!"},
        {"index line, before", leukogram::indexLineFrame.before, "Индекс Каль-Калифа равен  "},
        {"index line, after", leukogram::indexLineFrame.after, " при норме 0,3-1,5 усл.ед."},
        {"severe line, before", leukogram::severeLineFrame.before, "Индекс Каль-Калифа равен "},
        {"severe line, after", leukogram::severeLineFrame.after,
         " АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"},
        {"sum warning, before", leukogram::sumWarningFrame.before,
         "сумма процентов не может быть равна "},
        {"sum warning, after", leukogram::sumWarningFrame.after, " !"},
        {"sum warning, advice", leukogram::sumWarningAdvice,
         " проверьте правильность введенных данных!"},
        {"hint 1", leukogram::firstFieldHint, "в норме сегментоядерных 65-67%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(WindowTexts, FrameEachRemainingShareHintExactly) {
    const leukogram::Frame expected[] = {
        {"в норме палочкоядерных 3-5%, на оставшиеся: ", "%"},
        {"в норме юных 0-1%, на оставшиеся: ", " %"},
        {"в норме не встречаются, на оставшиеся: ", " %"},
        {"в норме не встречаются, на оставшиеся: ", " %"},
        {"моноцитов в норме 4-8%, на оставшиеся: ", " %"},
        {"лимфоцитов в норме 21-35%, на оставшиеся: ", " %"},
        {"эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: ", " %"},
    };
    ASSERT_EQ(leukogram::remainingShareHints.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE("hint " + std::to_string(i + 2));
        EXPECT_EQ(leukogram::remainingShareHints[i].before, expected[i].before);
        EXPECT_EQ(leukogram::remainingShareHints[i].after, expected[i].after);
    }
}

TEST(WindowTexts, SeparateTheInputErrorMessagesThreeLinesByASingleCarriageReturnEach) {
    const std::string_view message = leukogram::inputErrorMessage;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\r'), 2);
    EXPECT_EQ(message.find('\n'), std::string_view::npos);
}

} // namespace
