// Chords as Qt delivers them from X11 and Wayland keyboards: with their text, AltGr as the
// group switch, Super as Meta. Windows hands a field typed characters only (WM_CHAR).
#include "window_fixture.h"

#include <vector>

namespace {

// One key event. The text is given apart from the key because sendKeyEvent passes it on as it
// stands, whereas keyClick would derive it from the key.
struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// `name` becomes part of the test's name, so it is unique and made of letters, digits and
// underscores. `text` is the whole field content at the end, both fives included.
struct ChordCase {
    const char* name;
    std::vector<Chord> chords;
    std::string text;
};

// Between a "5" typed before and one typed after.
const ChordCase chords[] = {
    {"alt_letters", {{Qt::Key_A, Qt::AltModifier, "a"}, {Qt::Key_V, Qt::AltModifier, "v"}}, "55"},
    {"alt_space_and_minus",
     {{Qt::Key_Space, Qt::AltModifier, " "}, {Qt::Key_Minus, Qt::AltModifier, "-"}},
     "55"},
    {"alt_shift_letter", {{Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E"}}, "55"},
    {"alt_digit", {{Qt::Key_7, Qt::AltModifier, "7"}}, "55"},
    {"super_letter", {{Qt::Key_A, Qt::MetaModifier, "a"}}, "55"},
    {"alt_with_russian_and_greek_layouts",
     {{Qt::Key(0x0410), Qt::AltModifier, QString::fromUtf8("а")},
      {Qt::Key(0x0391), Qt::AltModifier | Qt::ShiftModifier, QString::fromUtf8("Α")}},
     "55"},
    {"altgr_sign", {{Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("€")}}, "55"},
    {"altgr_digit_goes_through_the_filter", {{Qt::Key_2, Qt::GroupSwitchModifier, "2"}}, "525"},
    {"altgr_point_becomes_the_separator",
     {{Qt::Key_Period, Qt::AltModifier | Qt::GroupSwitchModifier, "."}},
     "5,5"},
    {"keypad_digit", {{Qt::Key_3, Qt::KeypadModifier, "3"}}, "535"},
};

class ChordTest : public WindowTest, public testing::WithParamInterface<ChordCase> {};

// The second "5" shows that the field still takes input after the chords. With the AltGr point the
// field goes from "5" to "5," and then to "5,5".
TEST_P(ChordTest, KeysWithModifiersTypeOnlyWhatTheFilterLets) {
    type("5");
    for (const Chord& chord : GetParam().chords) {
        // The focus is looked up for each chord, so one that moved it would send the next keys
        // elsewhere and fail the checks below.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), chord.key, chord.text,
                            chord.modifiers);
    }
    type("5");
    EXPECT_EQ(form->LabeledEdit1->Text(), GetParam().text);
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChordTest, testing::ValuesIn(chords),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
