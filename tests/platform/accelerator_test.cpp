#include "platform/rules/accelerator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CaptionCase {
    const char* name;
    const char* caption;
    char32_t accelerator;
};

class Accelerator : public testing::TestWithParam<CaptionCase> {};

TEST_P(Accelerator, IsTheLetterAfterTheAmpersandInLowerCase) {
    EXPECT_EQ(captionAccelerator(GetParam().caption), GetParam().accelerator);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, Accelerator,
    testing::Values(CaptionCase{"Cyrillic", "&Меню    ", U'м'}, CaptionCase{"Latin", "&File", U'f'},
                    CaptionCase{"Inside", "Вы&ход", U'х'}, CaptionCase{"CapitalIo", "&Ёлка", U'ё'},
                    CaptionCase{"None", "Выход", 0}, CaptionCase{"AtTheEnd", "x&", 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct KeyCase {
    const char* name;
    char32_t accelerator;
    KeyStroke key;
    bool opens;
};

class AcceleratorKey : public testing::TestWithParam<KeyCase> {};

TEST_P(AcceleratorKey, OpensItsDropDownWithAltOnly) {
    EXPECT_EQ(accelerates(GetParam().accelerator, GetParam().key), GetParam().opens);
}

constexpr unsigned alt = KeyStroke::Alt;

INSTANTIATE_TEST_SUITE_P(
    Keys, AcceleratorKey,
    testing::Values(
        KeyCase{"CyrillicLayout", U'м', {'V', U'м', alt}, true},
        KeyCase{"CyrillicLayoutShifted", U'м', {'V', U'М', alt | KeyStroke::Shift}, true},
        KeyCase{"LatinLayoutOnTheSameKey", U'м', {'V', U'v', alt}, true},
        KeyCase{"LatinLayoutWithoutText", U'м', {'V', 0, alt}, true},
        KeyCase{"KeyOfAPunctuationLetter", U'ж', {186, U';', alt}, true},
        KeyCase{"LatinLetterTheMWouldBeOnTheOtherLayout", U'м', {'M', U'm', alt}, false},
        KeyCase{"AnotherKey", U'м', {'B', U'b', alt}, false},
        KeyCase{"WithoutAlt", U'м', {'V', U'v', 0}, false},
        KeyCase{"CtrlAlt", U'м', {'V', U'v', alt | KeyStroke::Ctrl}, false},
        KeyCase{"AltGr", U'м', {'V', U'v', KeyStroke::AltGr}, false},
        KeyCase{"LatinAccelerator", U'f', {'F', U'F', alt | KeyStroke::Shift}, true},
        KeyCase{"LatinAcceleratorInACyrillicLayout", U'f', {'F', U'а', alt}, false},
        KeyCase{"NoAccelerator", 0, {'V', 0, alt}, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
