#include "platform/seam/shortcut.h"

#include <gtest/gtest.h>

namespace {

struct ShownCase {
    TShortCut code;
    const char* text;
};

class ShortcutMenuText : public testing::TestWithParam<ShownCase> {};

// The Win32 menu writes these at the items' right edge.
TEST_P(ShortcutMenuText, NamesTheModifiersShiftCtrlAltThenTheKey) {
    EXPECT_EQ(shortCutText(GetParam().code), GetParam().text);
}

// The high bits are the modifiers and the low byte the key: 16450 is 0x4000 + 66, Ctrl and 'B';
// 32883 is 0x8000 + 115, Alt and F4, as 112 is F1.
INSTANTIATE_TEST_SUITE_P(Codes, ShortcutMenuText,
                         testing::Values(ShownCase{16450, "Ctrl+B"}, ShownCase{16461, "Ctrl+M"},
                                         ShownCase{112, "F1"}, ShownCase{32883, "Alt+F4"},
                                         ShownCase{0, ""}, ShownCase{'9', "9"},
                                         ShownCase{123, "F12"}, ShownCase{0x2000 | 'A', "Shift+A"},
                                         ShownCase{0xE000 | 112, "Shift+Ctrl+Alt+F1"},
                                         ShownCase{124, ""}, ShownCase{0x4000 | 97, ""},
                                         ShownCase{0x4000, ""}));

} // namespace
