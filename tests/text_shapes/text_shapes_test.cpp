/*
 * Runs the shape predicates and the frame functions on fixed texts, good ones and near misses. One
 * table holds the number texts with the expected answer of both predicates, and the tests after it
 * cover the separator, the frames around a number and the texts of Label2.
 */
#include "number_text_shape.h"
#include "window_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// The two answers are independent: "34,5" fits both shapes, "0" only the general one, "10,0" only
// the index one, "1E2" neither.
struct Shape {
    std::string_view text;
    bool general;
    bool index;
};

// Texts the core writes, and near misses that only a faulty writer would produce.
constexpr Shape shapes[] = {
    {"0", true, false},
    {"34,5", true, true},
    {"-20", true, false},
    {"0,0001", true, false},
    {"1E-5", true, false},
    {"1E15", true, true},
    {"3,99680288865056E-15", true, false},
    {"999999999999999", true, false},
    {"39,6597964615843", true, false},
    {"1,79769313486232E308", true, false},
    {"4,94065645841247E-324", true, false},
    {"1,23456789012345E20", true, false},
    {"123,4", true, false},
    {"0,9", true, true},
    {"-0,1", true, true},
    {"1,8E308", true, true},
    {"10,0", false, true},
    {"123,0", false, true},
    {"0,0", false, true},
    {"1E3", false, true},
    {"1E14", false, true},
    {"1,23E3", false, true},
    {"-1,23E3", false, true},
    {"999,9", true, false},
    {"-0", false, false},
    {"-0,0", false, false},
    {"0,00001", false, false},
    {"1,50", false, false},
    {"1,", false, false},
    {",5", false, false},
    {"05", false, false},
    {"1000000000000000", false, false},
    {"1,234567890123456E20", false, false},
    {"1E-4", false, false},
    {"1E05", false, false},
    {"1E+20", false, false},
    {"1E1000", false, false},
    {"1,20E3", false, false},
    {"1,234E3", false, false},
    {"1E2", false, false},
    {"1000,0", false, false},
    {"1,5 ", false, false},
    {"", false, false},
};

TEST(NumberTextShapes, TellTheTextsTheRulesWriteFromNearMisses) {
    for (const Shape& shape : shapes) {
        // Names the text in a failure message, which would otherwise not tell which row of the
        // loop failed.
        SCOPED_TRACE(std::string(shape.text));
        EXPECT_EQ(isGeneralText(shape.text, ','), shape.general);
        EXPECT_EQ(isIndexText(shape.text, ','), shape.index);
    }
}

TEST(NumberTextShapes, TakeTheGivenSeparatorOnly) {
    EXPECT_TRUE(isGeneralText("34.5", '.'));
    EXPECT_TRUE(isIndexText("0.9", '.'));
    // The digits stop at the comma, which is neither the given separator nor the end, so the text
    // is refused.
    EXPECT_FALSE(isGeneralText("34,5", '.'));
    EXPECT_FALSE(isIndexText("0,9", '.'));
}

TEST(WindowLines, FindTheNumberInsideItsFixedTextOnly) {
    EXPECT_TRUE(
        holdsIndexText("Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.", indexLine, ','));
    EXPECT_TRUE(holdsIndexText("Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!",
                               severeLine, ','));
    // indexLine ends its opening with two spaces, so a single space before the number breaks the
    // frame.
    EXPECT_FALSE(
        holdsIndexText("Индекс Каль-Калифа равен 0,9 при норме 0,3-1,5 усл.ед.", indexLine, ','));
    // The opening of severeLine does match here, with one space left over, but its ending does
    // not.
    EXPECT_FALSE(
        holdsIndexText("Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.", severeLine, ','));
    // Opening and ending both match but share the "b"; a frame of three characters cannot fit in
    // two.
    EXPECT_EQ(framed("ab", {"ab", "b"}), std::nullopt);
}

TEST(WindowLines, TellWhatLabel2CanShow) {
    for (const std::string_view text :
         {"", "в норме сегментоядерных 65-67%", "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%",
          "в норме юных 0-1%, на оставшиеся: -10 %",
          "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2,6 %",
          "сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!"}) {
        EXPECT_TRUE(isLabel2Text(text, ',')) << text;
    }
    // In the second text the hint's ending is "%" alone, so the number would be "34,5 " with a
    // space, which is no general text.
    for (const std::string_view text :
         {" ", "в норме палочкоядерных 3-5%, на оставшиеся: 34,5 %",
          "в норме юных 0-1%, на оставшиеся: x %", "сумма процентов не может быть равна 98 !"}) {
        EXPECT_FALSE(isLabel2Text(text, ',')) << text;
    }
}

} // namespace
