#include "platform/qt/key_stroke.h"
#include "platform/rules/typed_character.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Key, modifiers and text as the desktop's keyboard delivers them.
struct KeyCase {
    const char* name;
    // An int, because letters outside Latin have no Qt::Key name: Qt uses the capital letter's
    // code point. The key that types "ж" is therefore 0x0416, the code of "Ж".
    int key;
    Qt::KeyboardModifiers modifiers;
    // Not decisive alone: Tab and Delete carry text and still type nothing, while Ctrl+V gives its
    // control character even when the text is a plain "v".
    const char* text; // UTF-8
    // Empty when the key types nothing, which differs from typing a control character such as
    // U+0001.
    std::optional<char32_t> typed;
};

class TypedCharacter : public testing::TestWithParam<KeyCase> {};

TEST_P(TypedCharacter, IsWhatTheKeyTypesForOnKeyPress) {
    const QKeyEvent event(QEvent::KeyPress, GetParam().key, GetParam().modifiers,
                          QString::fromUtf8(GetParam().text));
    EXPECT_EQ(typedCharacter(keyStroke(event)), GetParam().typed);
}

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
// Ctrl with a Latin letter types the letter's position in the alphabet: A gives 0x01 and V, the
// 22nd, gives 0x16. Shift makes no difference. With a digit or a space, Ctrl types nothing.
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
// Alt suppresses the character, even together with Ctrl, and so does Meta. The exception is AltGr
// reported as a group switch: Alt with it still types "²".
constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
constexpr std::nullopt_t nothing = std::nullopt;

// AltGr does not override Ctrl: with both held, V still gives 0x16 and the digit 2 still gives
// nothing. The keypad modifier has no influence on digits, the point or Enter. Keys with empty
// text, such as the arrows, F1 or a dead key, type nothing whatever modifiers they have.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacter,
    testing::Values(
        KeyCase{"Digit", Qt::Key_7, none, "7", U'7'},
        KeyCase{"KeypadDigit", Qt::Key_7, Qt::KeypadModifier, "7", U'7'},
        KeyCase{"Letter", Qt::Key_A, none, "a", U'a'},
        KeyCase{"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, "A", U'A'},
        KeyCase{"CyrillicLetter", 0x0416, none, "ж", U'ж'},
        KeyCase{"Space", Qt::Key_Space, none, " ", U' '},
        KeyCase{"Minus", Qt::Key_Minus, none, "-", U'-'},
        KeyCase{"Point", Qt::Key_Period, none, ".", U'.'},
        KeyCase{"Comma", Qt::Key_Comma, none, ",", U','},
        KeyCase{"KeypadPoint", Qt::Key_Period, Qt::KeypadModifier, ".", U'.'},
        KeyCase{"Backspace", Qt::Key_Backspace, none, "\b", U'\b'},
        KeyCase{"Return", Qt::Key_Return, none, "\r", U'\r'},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", U'\r'},
        KeyCase{"Escape", Qt::Key_Escape, none, "\x1b", U'\x1b'},
        KeyCase{"CtrlA", Qt::Key_A, ctrl, "\x01", U'\x01'},
        KeyCase{"CtrlC", Qt::Key_C, ctrl, "\x03", U'\x03'},
        KeyCase{"CtrlV", Qt::Key_V, ctrl, "\x16", U'\x16'},
        KeyCase{"CtrlX", Qt::Key_X, ctrl, "\x18", U'\x18'},
        KeyCase{"CtrlZ", Qt::Key_Z, ctrl, "\x1a", U'\x1a'},
        KeyCase{"CtrlVWithoutControlText", Qt::Key_V, ctrl, "v", U'\x16'},
        KeyCase{"CtrlShiftV", Qt::Key_V, ctrl | Qt::ShiftModifier, "\x16", U'\x16'},
        KeyCase{"CtrlDigit", Qt::Key_1, ctrl, "1", nothing},
        KeyCase{"CtrlSpace", Qt::Key_Space, ctrl, " ", nothing},
        KeyCase{"AltLetter", Qt::Key_F, Qt::AltModifier, "f", nothing},
        KeyCase{"CtrlAltLetter", Qt::Key_V, ctrl | Qt::AltModifier, "\x16", nothing},
        KeyCase{"MetaLetter", Qt::Key_V, Qt::MetaModifier, "v", nothing},
        KeyCase{"AltShiftLetter", Qt::Key_E, alt | Qt::ShiftModifier, "E", nothing},
        KeyCase{"AltMinus", Qt::Key_Minus, alt, "-", nothing},
        KeyCase{"AltSpace", Qt::Key_Space, alt, " ", nothing},
        KeyCase{"AltDigit", Qt::Key_5, alt, "5", nothing},
        KeyCase{"AltKeypadDigit", Qt::Key_5, alt | Qt::KeypadModifier, "5", nothing},
        KeyCase{"AltCyrillicLetter", 0x0410, alt, "а", nothing},
        KeyCase{"MetaGreekLetter", 0x0391, Qt::MetaModifier, "α", nothing},
        KeyCase{"AltGrWithoutModifiers", Qt::Key_Q, none, "@", U'@'},
        KeyCase{"AltGrAsGroupSwitch", Qt::Key_E, Qt::GroupSwitchModifier, "€", U'€'},
        KeyCase{"AltGrAsGroupSwitchWithAlt", Qt::Key_2, alt | Qt::GroupSwitchModifier, "²", U'²'},
        KeyCase{"AltGrShiftedCyrillic", 0x0401, Qt::GroupSwitchModifier | Qt::ShiftModifier, "Ё",
                U'Ё'},
        KeyCase{"CtrlVWithAltGrHeld", Qt::Key_V, ctrl | Qt::GroupSwitchModifier, "\x16", U'\x16'},
        KeyCase{"CtrlDigitWithAltGrHeld", Qt::Key_2, ctrl | Qt::GroupSwitchModifier, "2", nothing},
        KeyCase{"AltGrDeadKeyWithoutText", Qt::Key_Dead_Acute, Qt::GroupSwitchModifier, "",
                nothing},
        KeyCase{"Tab", Qt::Key_Tab, none, "\t", nothing},
        KeyCase{"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "", nothing},
        KeyCase{"Left", Qt::Key_Left, none, "", nothing},
        KeyCase{"Right", Qt::Key_Right, none, "", nothing},
        KeyCase{"Up", Qt::Key_Up, none, "", nothing},
        KeyCase{"Down", Qt::Key_Down, none, "", nothing},
        KeyCase{"Home", Qt::Key_Home, none, "", nothing},
        KeyCase{"End", Qt::Key_End, none, "", nothing},
        KeyCase{"Delete", Qt::Key_Delete, none, "\x7f", nothing},
        KeyCase{"Insert", Qt::Key_Insert, none, "", nothing},
        KeyCase{"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, "", nothing},
        KeyCase{"F1", Qt::Key_F1, none, "", nothing},
        KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", nothing}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
