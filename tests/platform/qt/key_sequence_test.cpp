/*
 * Checks the conversion of numeric shortcut codes into Qt key sequences, and the text that Qt then
 * shows for them. Both suites pass a code through toKeySequence(); the first compares the sequence
 * itself, the second its native spelling.
 */
#include "platform/qt/key_sequence.h"

#include <gtest/gtest.h>

namespace {

struct ShortcutCase {
    TShortCut code;
    // An empty sequence is expected for code 0 and for codes that have no counterpart.
    QKeySequence sequence;
};

class ShortcutCode : public testing::TestWithParam<ShortcutCase> {};

TEST_P(ShortcutCode, BecomesTheKeySequence) {
    EXPECT_EQ(toKeySequence(GetParam().code), GetParam().sequence);
}

// A code is a key number plus modifier bits: 0x2000 for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
// So 16450 is 0x4000 + 66, Ctrl with 'B', and 32883 is 0x8000 + 115, Alt with F4, as F1 is 112.
// 0xE000 carries all three modifiers.
INSTANTIATE_TEST_SUITE_P(
    Codes, ShortcutCode,
    testing::Values(ShortcutCase{16450, QKeySequence(Qt::CTRL | Qt::Key_B)},
                    ShortcutCase{16461, QKeySequence(Qt::CTRL | Qt::Key_M)},
                    ShortcutCase{112, QKeySequence(Qt::Key_F1)},
                    ShortcutCase{32883, QKeySequence(Qt::ALT | Qt::Key_F4)},
                    ShortcutCase{0, QKeySequence()}, ShortcutCase{'A', QKeySequence(Qt::Key_A)},
                    ShortcutCase{0x4000 | 'Z', QKeySequence(Qt::CTRL | Qt::Key_Z)},
                    ShortcutCase{0x4000 | '0', QKeySequence(Qt::CTRL | Qt::Key_0)},
                    ShortcutCase{'9', QKeySequence(Qt::Key_9)},
                    ShortcutCase{123, QKeySequence(Qt::Key_F12)},
                    ShortcutCase{0x2000 | 'A', QKeySequence(Qt::SHIFT | Qt::Key_A)},
                    ShortcutCase{0xE000 | 112,
                                 QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::ALT | Qt::Key_F1)},
                    // Keys without a sequence: F13, the numeric keypad's 1, Enter, Delete,
                    // and modifiers alone.
                    ShortcutCase{124, QKeySequence()}, ShortcutCase{0x4000 | 97, QKeySequence()},
                    ShortcutCase{13, QKeySequence()}, ShortcutCase{46, QKeySequence()},
                    ShortcutCase{0x4000, QKeySequence()}));

struct ShownCase {
    TShortCut code;
    const char* text;
};

class ShortcutText : public testing::TestWithParam<ShownCase> {};

TEST_P(ShortcutText, IsShownAsTheDesktopSpellsIt) {
    // NativeText follows the platform's spelling and Qt's translations, so the expected texts
    // assume a desktop that writes "Ctrl" and "Alt".
    EXPECT_EQ(toKeySequence(GetParam().code).toString(QKeySequence::NativeText).toStdString(),
              GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Codes, ShortcutText,
                         testing::Values(ShownCase{16450, "Ctrl+B"}, ShownCase{112, "F1"},
                                         ShownCase{32883, "Alt+F4"}, ShownCase{0, ""}));

} // namespace
