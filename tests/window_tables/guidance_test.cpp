/*
 * Follows what the window tells the user during entry and what the fields accept. Entering a field
 * reads the ones before it and shows in Label2 the share still left of 100; if the field before
 * cannot be read, an error box appears and the focus goes back to it, which may repeat the check
 * from there. Typed characters are filtered as they come, while pasted text is judged when it is
 * read.
 */
#include "window_table_test.h"

#include "leukogram/window_texts.h"

#include <vector>

namespace {
const std::string fieldError(leukogram::fieldErrorMessage);
}

TEST_F(WindowTable, AtStartTheFirstFieldHasTheFocusAndItsHint) {
    EXPECT_EQ(form->Label2->Caption(), firstFieldHint);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(label1Colour(), navy);
    expectFocusOn(form->LabeledEdit1);
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(WindowTable, EnterMovesToTheNextFieldWhichShowsTheRemainingShare) {
    type("65,5");
    press(Key::Return);

    expectFocusOn(form->LabeledEdit2);
    // 100 - 65,5 leaves 34,5.
    EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%");
    EXPECT_EQ(form->LabeledEdit1->Text(), "65,5");
}

TEST_F(WindowTable, EnteringFieldFiveShowsThePlasmaCellNoteAndFieldSixTheInstruction) {
    fill({"65", "4", "1", "0", "", "", "", ""});
    click(form->LabeledEdit5);
    EXPECT_EQ(form->Label1->Caption(), leukogram::plasmaCellNote);
    // 65 + 4 + 1 + 0 = 70, so 30 are left; the 0 typed below keeps that figure for field 6.
    EXPECT_EQ(form->Label2->Caption(), "в норме не встречаются, на оставшиеся: 30 %");

    type("0");
    press(Key::Return);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), "моноцитов в норме 4-8%, на оставшиеся: 30 %");
}

TEST_F(WindowTable, EnteringFieldSixWithFieldFiveEmptyGoesBackToTheNote) {
    fill({"65", "4", "1", "0", "", "", "", ""});
    click(form->LabeledEdit6);

    EXPECT_EQ(messageTexts(), std::vector<std::string>{fieldError});
    // One step back is enough, as fields 1 to 4 are readable. Arriving in field 5 counts as
    // entering it, which brings up its note and its hint.
    expectFocusOn(form->LabeledEdit5);
    EXPECT_EQ(form->Label1->Caption(), leukogram::plasmaCellNote);
    EXPECT_EQ(form->Label2->Caption(), "в норме не встречаются, на оставшиеся: 30 %");
}

// One click and the way back it causes. Field numbers count from 1, so the test subtracts 1 to
// index fields().
struct Chain {
    const char* name;
    std::array<std::string, 8> texts;
    int clicked;      // field number
    int messages;     // how many field error boxes
    int endsIn;       // field number
    std::string hint; // Label2 at the end
};

// Each step back costs one box. From field 8 with all fields empty that makes seven, down to field
// 1, which has none before it. From field 5 it is two: field 4 is empty, then "1,2,3" in field 3
// is no number. Two values of 1E308 are readable but their sum exceeds a double, so field 3 sends
// the focus to field 2, which subtracts just the first.
const Chain chains[] = {
    {"field_one_empty_click_on_field_eight",
     {"", "", "", "", "", "", "", ""},
     8,
     7,
     1,
     std::string(firstFieldHint)},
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

class FieldChainTest : public WindowTable, public testing::WithParamInterface<Chain> {};

// Real boxes, so that coming back from each one goes through the toolkit's window activation.
TEST_P(FieldChainTest, AnUnreadableEarlierFieldSendsTheFocusBackToIt) {
    const Chain& chain = GetParam();
    desktop->realBoxes = true;
    fill(chain.texts);
    click(fields()[static_cast<std::size_t>(chain.clicked - 1)]);
    // Each box takes the activation from the window and gives it back, so the chain has to come to
    // rest before the checks.
    driver->settle();

    EXPECT_EQ(messageTexts(),
              std::vector<std::string>(static_cast<std::size_t>(chain.messages), fieldError));
    expectFocusOn(fields()[static_cast<std::size_t>(chain.endsIn - 1)]);
    EXPECT_EQ(form->Label2->Caption(), chain.hint);
}

INSTANTIATE_TEST_SUITE_P(Examples, FieldChainTest, testing::ValuesIn(chains),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTable, FocusOnCalculateEmptiesTheHint) {
    fill({"65", "4", "1", "0", "0", "6", "22", ""});
    // The seven shares before it add up to 98, which leaves 2.
    click(form->LabeledEdit8);
    ASSERT_EQ(form->Label2->Caption(),
              "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2 %");

    type("2");
    press(Key::Return);

    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");
}

// `keys` is what is typed into the empty first field, `text` what it then holds.
struct Typed {
    const char* name;
    std::string keys;
    std::string text;
};

// The letters include "e" and the signs "-" and "+", which could be part of a number but are
// dropped when typed. The Cyrillic case covers characters beyond ASCII.
const Typed typed[] = {
    {"digits", "0123456789", "0123456789"}, {"letters_space_and_signs", "a Z-+e", ""},
    {"cyrillic_letters", "бЮ", ""},         {"full_stop_becomes_comma", "2.5", "2,5"},
    {"comma_stays", "2,5", "2,5"},
};

class KeyFilterTest : public WindowTable, public testing::WithParamInterface<Typed> {};

TEST_P(KeyFilterTest, FieldsTakeOnlyDigitsAndTheSeparator) {
    type(GetParam().keys);
    EXPECT_EQ(form->LabeledEdit1->Text(), GetParam().text);
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFilterTest, testing::ValuesIn(typed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTable, BackspaceDeletesButClipboardShortcutsDoNothing) {
    driver->setClipboard("12");
    type("345");
    press(Key::Backspace);
    EXPECT_EQ(form->LabeledEdit1->Text(), "34");

    // With the whole text selected each shortcut would have a visible effect: Ctrl+X would empty
    // the field, Ctrl+V would put "12" there, and a copy would change the clipboard to "34".
    form->LabeledEdit1->peer().selectWhole();
    press(Key::C, Ctrl);
    press(Key::X, Ctrl);
    press(Key::V, Ctrl);
    EXPECT_EQ(form->LabeledEdit1->Text(), "34");
    EXPECT_EQ(driver->clipboard(), "12");
}

TEST_F(WindowTable, ShiftInsertPastesUnfilteredTextThatIsJudgedWhenRead) {
    driver->setClipboard("abc");
    press(Key::Insert, Shift);
    ASSERT_EQ(form->LabeledEdit1->Text(), "abc");

    desktop->realBoxes = true;
    // Enter moves to field 2, which reads field 1, finds "abc" and sends the focus back with one
    // box.
    press(Key::Return);
    driver->settle();

    EXPECT_EQ(messageTexts(), std::vector<std::string>{fieldError});
    expectFocusOn(form->LabeledEdit1);
}

TEST_F(WindowTable, TabSelectsTheTextSoTypingReplacesItButAClickPlacesTheCaret) {
    fill({"65", "4", "", "", "", "", "", ""});
    press(Key::Tab);
    // Tab has selected the "4", so the "5" replaces it; with a bare caret both digits would
    // remain.
    type("5");
    EXPECT_EQ(form->LabeledEdit2->Text(), "5");

    click(form->LabeledEdit1);
    EXPECT_EQ(driver->selectedText(*form->LabeledEdit1), "");
    // Field 1 has just lost its selection to the click, but Tab selects the text of field 2
    // afresh.
    press(Key::Tab);
    EXPECT_EQ(driver->selectedText(*form->LabeledEdit2), "5");
}
