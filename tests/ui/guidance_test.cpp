/*
 * Follows what the window tells the user while the fields are filled in: the hint with the
 * remaining share, the note for field 5, the error boxes that send the focus back, and the filter
 * on typed keys. Entering a field reads the ones before it, so most tests fill some fields, move
 * the focus and check where it ends and what the labels show. The remaining share is 100 less the
 * fields before the current one.
 */
#include "window_fixture.h"

#include "leukogram/window_texts.h"

#include <vector>

namespace {
// Kept as a std::string to be compared with the texts that messageTexts() returns.
const std::string fieldError(leukogram::fieldErrorMessage);
}

TEST_F(WindowTest, AtStartTheFirstFieldHasTheFocusAndItsHint) {
    EXPECT_EQ(form->Label2->Caption(), fieldOneHint);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(label1Colour(), navy);
    expectFocusOn(form->LabeledEdit1);
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(WindowTest, EnterMovesToTheNextFieldWhichShowsTheRemainingShare) {
    type("65,5");
    press(Qt::Key_Return);

    expectFocusOn(form->LabeledEdit2);
    EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%");
    EXPECT_EQ(form->LabeledEdit1->Text(), "65,5");
}

// The first four fields add up to 70, so 30 remains. The 0 in field 5 leaves that number as it is,
// and only the words around it change.
TEST_F(WindowTest, EnteringFieldFiveShowsThePlasmaCellNoteAndFieldSixTheInstruction) {
    fill({"65", "4", "1", "0", "", "", "", ""});
    click(form->LabeledEdit5);
    EXPECT_EQ(form->Label1->Caption(), leukogram::plasmaCellNote);
    EXPECT_EQ(form->Label2->Caption(), "в норме не встречаются, на оставшиеся: 30 %");

    type("0");
    press(Qt::Key_Return);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), "моноцитов в норме 4-8%, на оставшиеся: 30 %");
}

// Field 6 cannot show its share while field 5 is empty. The focus goes back after one box, and
// entering field 5 again brings back its note and its own share.
TEST_F(WindowTest, EnteringFieldSixWithFieldFiveEmptyGoesBackToTheNote) {
    fill({"65", "4", "1", "0", "", "", "", ""});
    click(form->LabeledEdit6);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{fieldError});
    expectFocusOn(form->LabeledEdit5);
    EXPECT_EQ(form->Label1->Caption(), leukogram::plasmaCellNote);
    EXPECT_EQ(form->Label2->Caption(), "в норме не встречаются, на оставшиеся: 30 %");
}

// Fields are numbered from 1 here, so the test subtracts 1 to index fields().
struct Chain {
    const char* name;
    std::array<std::string, 8> texts;
    int clicked;      // field number
    int messages;     // how many field error boxes
    int endsIn;       // field number
    std::string hint; // Label2 at the end
};

// In the first case each of the fields 8 to 2 finds the one before it empty: seven boxes, ending
// in field 1. In the second, field 5 finds field 4 empty and field 4 finds field 3 unreadable: two
// boxes, and 100 - 65 - 4 leaves 31. In the third, twice 1E308 is more than a double holds, so
// field 3 sends the focus back to field 2, where only field 1 counts and 100 - 1E308 is written as
// -1E308.
const Chain chains[] = {
    {"field_one_empty_click_on_field_eight",
     {"", "", "", "", "", "", "", ""},
     8,
     7,
     1,
     fieldOneHint},
    {"field_three_unreadable_click_on_field_five",
     {"65", "4", "1,2,3", "", "", "", "", ""},
     5,
     2,
     3,
     "в норме юных 0-1%, на оставшиеся: 31 %"},
    {"absurd_values_overflow_the_sum",
     {"1E308", "1E308", "", "", "", "", "", ""},
     3,
     1,
     2,
     "в норме палочкоядерных 3-5%, на оставшиеся: -1E308%"},
};

class FieldChainTest : public WindowTest, public testing::WithParamInterface<Chain> {};

// Real boxes, so that coming back from each one goes through Qt's window activation.
TEST_P(FieldChainTest, AnUnreadableEarlierFieldSendsTheFocusBackToIt) {
    const Chain& chain = GetParam();
    desktop->realBoxes = true;
    fill(chain.texts);
    click(fields()[static_cast<std::size_t>(chain.clicked - 1)]);
    // Gives the chain of boxes and activations time to end before messages and focus are read.
    QTest::qWait(20);

    EXPECT_EQ(messageTexts(),
              std::vector<std::string>(static_cast<std::size_t>(chain.messages), fieldError));
    expectFocusOn(fields()[static_cast<std::size_t>(chain.endsIn - 1)]);
    EXPECT_EQ(form->Label2->Caption(), chain.hint);
}

INSTANTIATE_TEST_SUITE_P(Examples, FieldChainTest, testing::ValuesIn(chains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, FocusOnCalculateEmptiesTheHint) {
    fill({"65", "4", "1", "0", "0", "6", "22", ""});
    click(form->LabeledEdit8);
    // Makes sure there is a hint to empty; the seven filled fields add up to 98, which leaves 2.
    ASSERT_EQ(form->Label2->Caption(),
              "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2 %");

    type("2");
    press(Qt::Key_Return);

    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");
}

// `keys` is what the user types, `text` what the field holds afterwards.
struct Typed {
    const char* name;
    QString keys;
    std::string text;
};

// The refused signs include "-", "+" and "e", so neither a signed number nor one in scientific
// notation can be typed.
const Typed typed[] = {
    {"digits", "0123456789", "0123456789"}, {"letters_space_and_signs", "a Z-+e", ""},
    {"cyrillic_letters", "бЮ", ""},         {"full_stop_becomes_comma", "2.5", "2,5"},
    {"comma_stays", "2,5", "2,5"},
};

class KeyFilterTest : public WindowTest, public testing::WithParamInterface<Typed> {};

TEST_P(KeyFilterTest, FieldsTakeOnlyDigitsAndTheSeparator) {
    type(GetParam().keys);
    EXPECT_EQ(form->LabeledEdit1->Text(), GetParam().text);
    // A refused key must not move the focus either.
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest, testing::ValuesIn(typed),
                         [](const auto& info) { return std::string(info.param.name); });

// Key and text are given apart because the layout and AltGr decide which character a key yields.
struct Chord {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

// A `text` of "55" means that the chords typed nothing. Alt alone stops even a digit, while AltGr
// lets the character through to the filter, also when Alt is reported with it.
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

TEST_P(ChordTest, KeysWithModifiersTypeOnlyWhatTheFilterLets) {
    type("5");
    for (const Chord& chord : GetParam().chords) {
        // Sends the event with the text of the table; a plain key click would derive the text from
        // the key.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), chord.key, chord.text,
                            chord.modifiers);
    }
    // Shows that the field still takes keys, and where the caret stands after the chords.
    type("5");
    EXPECT_EQ(form->LabeledEdit1->Text(), GetParam().text);
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChordTest, testing::ValuesIn(chords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, BackspaceDeletesButClipboardShortcutsDoNothing) {
    // Differs from the field's text, so a copy or cut would show in the clipboard and a paste in
    // the field.
    QGuiApplication::clipboard()->setText("12");
    type("345");
    press(Qt::Key_Backspace);
    EXPECT_EQ(form->LabeledEdit1->Text(), "34");

    // Without a selection copy and cut would have nothing to take, and the test would pass for the
    // wrong reason.
    form->LabeledEdit1->selectAll();
    press(Qt::Key_C, Qt::ControlModifier);
    press(Qt::Key_X, Qt::ControlModifier);
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->LabeledEdit1->Text(), "34");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "12");
}

// Pasting does not go through the key filter, so "abc" gets into the field. It is refused only
// when Enter moves to field 2, which reads field 1, shows one box and sends the focus back.
TEST_F(WindowTest, ShiftInsertPastesUnfilteredTextThatIsJudgedWhenRead) {
    QGuiApplication::clipboard()->setText("abc");
    press(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(form->LabeledEdit1->Text(), "abc");

    desktop->realBoxes = true;
    press(Qt::Key_Return);
    QTest::qWait(20);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{fieldError});
    expectFocusOn(form->LabeledEdit1);
}

TEST_F(WindowTest, TabSelectsTheTextSoTypingReplacesItButAClickPlacesTheCaret) {
    fill({"65", "4", "", "", "", "", "", ""});
    press(Qt::Key_Tab);
    // With the "4" selected the digit replaces it; with a bare caret the field would hold two
    // digits.
    type("5");
    EXPECT_EQ(form->LabeledEdit2->Text(), "5");

    click(form->LabeledEdit1);
    EXPECT_FALSE(form->LabeledEdit1->hasSelectedText());
    // Field 2 is reached by Tab once more, so its new text is selected again.
    press(Qt::Key_Tab);
    EXPECT_EQ(form->LabeledEdit2->selectedText(), "5");
}
