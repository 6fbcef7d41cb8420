#include "platform/rules/typed_character.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

struct StrokeCase {
    const char* name;
    KeyStroke key;
    std::optional<char32_t> typed;
};

class TypedCharacter : public testing::TestWithParam<StrokeCase> {};

TEST_P(TypedCharacter, IsWhatTheKeyTypesForOnKeyPress) {
    EXPECT_EQ(typedCharacter(GetParam().key), GetParam().typed);
}

constexpr unsigned ctrl = KeyStroke::Ctrl;
constexpr unsigned alt = KeyStroke::Alt;
constexpr unsigned altGr = KeyStroke::AltGr;
constexpr unsigned super = KeyStroke::Super;
constexpr std::nullopt_t nothing = std::nullopt;

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacter,
    testing::Values(StrokeCase{"Letter", {'A', U'a', 0}, U'a'},
                    StrokeCase{"CyrillicLetter", {0, U'ж', 0}, U'ж'},
                    StrokeCase{"Enter", {13, U'\r', 0}, U'\r'},
                    StrokeCase{"EnterWithoutText", {13, 0, 0}, U'\r'},
                    StrokeCase{"Backspace", {8, U'\b', 0}, U'\b'},
                    StrokeCase{"Escape", {27, 0, 0}, U'\x1b'},
                    StrokeCase{"Tab", {9, U'\t', 0}, nothing},
                    StrokeCase{"Delete", {46, 0x7f, 0}, nothing},
                    StrokeCase{"NoText", {0, 0, 0}, nothing},
                    StrokeCase{"FirstCtrlLetter", {'A', U'a', ctrl}, U'\x01'},
                    StrokeCase{"LastCtrlLetter", {'Z', U'z', ctrl}, U'\x1a'},
                    StrokeCase{"CtrlLetterAsControlText", {'V', 0x16, ctrl}, U'\x16'},
                    StrokeCase{"CtrlDigit", {'1', U'1', ctrl}, nothing},
                    StrokeCase{"CtrlEnter", {13, U'\r', ctrl}, nothing},
                    StrokeCase{"CtrlWithAltGrHeld", {'V', 0x16, ctrl | altGr}, U'\x16'},
                    StrokeCase{"AltLetter", {'F', U'f', alt}, nothing},
                    StrokeCase{"CtrlAltLetter", {'V', 0x16, ctrl | alt}, nothing},
                    StrokeCase{"SuperLetter", {'V', U'v', super}, nothing},
                    StrokeCase{"AltGr", {'E', U'€', altGr}, U'€'},
                    StrokeCase{"AltGrWithSuper", {'E', U'€', altGr | super}, U'€'},
                    StrokeCase{"AltGrDeadKey", {0, 0, altGr}, nothing}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
