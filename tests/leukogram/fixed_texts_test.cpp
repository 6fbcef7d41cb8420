#include "leukogram/field_table.h"
#include "leukogram/window_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace {

TEST(FieldTable, ListsTheEightFieldsInFieldOrder) {
    struct Expected {
        std::string_view symbol, caption;
    };
    const Expected expected[] = {
        {"S", "сегментоядерные"}, {"P", "палочкоядерные"}, {"Yu", "юные"},     {"Mi", "миелоциты"},
        {"Pl", "плазмоциты"},     {"Mo", "моноциты"},      {"L", "лимфоциты"}, {"E", "эозинофилы"}};
    ASSERT_EQ(leukogram::fields.size(), std::size(expected));
    for (std::size_t i = 0; i < leukogram::fields.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i + 1));
        EXPECT_EQ(leukogram::fields[i].symbol, expected[i].symbol);
        EXPECT_EQ(leukogram::fields[i].caption, expected[i].caption);
        EXPECT_EQ(leukogram::fields[i].control, "LabeledEdit" + std::to_string(i + 1));
        EXPECT_FALSE(leukogram::fields[i].cellKind.empty());
    }
}

TEST(WindowTexts, SeparateTheInputErrorMessagesThreeLinesByASingleCarriageReturnEach) {
    const std::string_view message = leukogram::inputErrorMessage;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\r'), 2);
    EXPECT_EQ(message.find('\n'), std::string_view::npos);
    EXPECT_EQ(message.substr(0, message.find('\r')),
              "Ахтунг ! Ашипка при вводе значений! Возможные причины:");
    EXPECT_EQ(message.substr(message.rfind('\r') + 1),
              "2) Из-за ошибочных данных произошло деление на \"0\"");
}

TEST(WindowTexts, QuoteTheCalculateButtonsCaptionInTheInstruction) {
    EXPECT_NE(leukogram::instructionText.find("кнопку \"расчет\". Для"), std::string_view::npos);
    EXPECT_TRUE(leukogram::instructionText.ends_with("в главном меню."));
    EXPECT_TRUE(leukogram::plasmaCellNote.ends_with("Резко растет при лейкемизации"));
    EXPECT_EQ(leukogram::fieldErrorMessage, "введите правильные значения!");
}

} // namespace
