/*
 * Fills the eight fields, runs the calculation and compares everything the window then shows. A
 * success puts the index into Label1, any sum warning into Label2, and replaces Button1 by
 * Button2; a failure shows one message and leaves the entries as they were. The tables hold the
 * inputs, and two parameterised tests hold the checks. The tests at the end cover a sign typed
 * with Alt, clearing, and the colour kept until then.
 */
#include "window_table_test.h"

#include "leukogram/window_texts.h"

namespace {

// The eight texts and what the window shows for them. `label2` is empty when the shares add up to
// 100, and `severe` stands for both the red colour and the single sound.
struct Result {
    const char* name;
    std::array<std::string, 8> texts;
    std::string label1;
    std::string label2;
    bool severe;
};

// "index exactly 3" is not yet severe, and its shares add up to 60 + 4 + 6 + 1 = 71, hence the
// warning. Three twentieths are 0.15, expected as "0,1" and not "0,2". The decimal shares add up
// to exactly 100 on paper, so tiny errors of binary fractions must not bring up a warning.
const Result results[] = {
    {"typical", {"65", "4", "1", "0", "0", "6", "22", "2"}, inFrame(indexLine, "0,9"), "", false},
    {"severe", {"40", "30", "8", "4", "2", "2", "12", "2"}, inFrame(severeLine, "10,0"), "", true},
    {"sum 98",
     {"60", "5", "1", "0", "0", "5", "25", "2"},
     inFrame(indexLine, "0,8"),
     inFrame(sumWarning, "98"),
     false},
    {"index exactly 3",
     {"60", "0", "0", "0", "0", "4", "6", "1"},
     inFrame(indexLine, "3,0"),
     inFrame(sumWarning, "71"),
     false},
    {"three twentieths",
     {"3", "0", "0", "0", "0", "0", "20", "0"},
     inFrame(indexLine, "0,1"),
     inFrame(sumWarning, "23"),
     false},
    {"decimal shares adding up to 100",
     {"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9", "2,6"},
     inFrame(indexLine, "1,7"),
     "",
     false},
    {"a lone comma counts as 0",
     {"65", "4", "1", ",", ",", "6", "22", "2"},
     inFrame(indexLine, "0,9"),
     "",
     false},
};

} // namespace

class CalculationTest : public WindowTable, public testing::WithParamInterface<Result> {};

TEST_P(CalculationTest, CalculateShowsTheIndexAndSwitchesToTheResultState) {
    const Result& expected = GetParam();
    fill(expected.texts);
    click(form->Button1);

    EXPECT_EQ(form->Label1->Caption(), expected.label1);
    EXPECT_EQ(form->Label2->Caption(), expected.label2);
    EXPECT_EQ(label1Colour(), expected.severe ? red : navy);
    EXPECT_EQ(desktop->sounds, expected.severe ? 1 : 0);
    EXPECT_TRUE(desktop->messages.empty());
    // The buttons change places and the focus moves along, so the next Enter clears the form.
    EXPECT_FALSE(form->Button1->Visible());
    EXPECT_TRUE(form->Button2->Visible());
    expectFocusOn(form->Button2);
}

INSTANTIATE_TEST_SUITE_P(Examples, CalculationTest, testing::ValuesIn(results),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so "sum 98" becomes "sum_98". The cast is needed because isalnum is
                             // undefined for negative char values.
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Holds inputs alone, as each failure is expected to look the same.
struct Failure {
    const char* name;
    std::array<std::string, 8> texts;
};

// The failures arise at different stages: an empty field or "2.5" cannot be read, 1E400 exceeds a
// double's range of about 1.8E308, and the shares of the overflowing index fit one by one while
// the arithmetic on them does not.
const Failure failures[] = {
    {"no_lymphocytes_or_monocytes", {"65", "4", "1", "0", "0", "0", "0", "2"}},
    {"an_empty_field", {"65", "4", "1", "", "0", "6", "22", "2"}},
    {"an_empty_last_field", {"65", "4", "1", "0", "0", "6", "22", ""}},
    {"zero_over_zero", {"0", "0", "0", "0", "0", "0", "0", "0"}},
    {"a_value_beyond_the_double_range", {"1E400", "4", "1", "0", "0", "6", "22", "2"}},
    {"an_overflowing_index", {"1E300", "0", "0", "0", "1E300", "1E-300", "0", "0"}},
    {"a_pasted_full_stop", {"65", "4", "1", "0", "0", "6", "22", "2.5"}},
};

class CalculationFailureTest : public WindowTable, public testing::WithParamInterface<Failure> {};

TEST_P(CalculationFailureTest, FailedCalculationShowsTheInputErrorAndChangesNothing) {
    desktop->realBoxes = true;
    fill(GetParam().texts);
    click(form->Button1);
    // The message is a real box here, so the window has to get its activation back before the
    // focus is checked.
    driver->settle();

    EXPECT_EQ(messageTexts(), std::vector<std::string>{std::string(leukogram::inputErrorMessage)});
    EXPECT_EQ(desktop->messages.front().title, Application->Title());
    EXPECT_EQ(desktop->messages.front().icon, MessageIcon::None);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    // Empty because the click put the focus on Button1, which removes the hint.
    EXPECT_EQ(form->Label2->Caption(), "");
    EXPECT_EQ(label1Colour(), navy);
    EXPECT_EQ(desktop->sounds, 0);
    EXPECT_TRUE(form->Button1->Visible());
    EXPECT_FALSE(form->Button2->Visible());
    expectFocusOn(form->Button1);
    // The entries stay exactly as given, "2.5" and "1E400" included, so the user can correct them.
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(fields()[i]->Text(), GetParam().texts[i]);
}

INSTANTIATE_TEST_SUITE_P(Examples, CalculationFailureTest, testing::ValuesIn(failures),
                         [](const auto& info) { return std::string(info.param.name); });

// Once Alt+Minus typed a sign into the last field and the window showed "-2,7".
TEST_F(WindowTable, AltMinusInAShareTypesNoSignAndTheIndexIsTheOneOfTheDigits) {
    // Seven shares, each followed by Enter, leave the focus in the last field.
    for (const char* share : {"65", "4", "1", "0", "0", "6", "22"}) {
        type(share);
        press(Key::Return);
    }
    press(Key::Minus, Alt);
    type("2");
    // The first Enter moves from the last field to Button1, the second presses it.
    press(Key::Return);
    press(Key::Return);

    EXPECT_EQ(form->LabeledEdit8->Text(), "2");
    EXPECT_EQ(form->Label1->Caption(), inFrame(indexLine, "0,9"));
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(WindowTable, ClearAfterASevereResultRestoresTheEntryStateInNavy) {
    fill({"40", "30", "8", "4", "2", "2", "12", "2"});
    click(form->Button1);
    ASSERT_EQ(label1Colour(), red);

    // The calculation left the focus on Button2, so Enter clears.
    press(Key::Return);

    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(label1Colour(), navy);
    EXPECT_EQ(form->Label2->Caption(), firstFieldHint);
    for (TLabeledEdit* field : fields())
        EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(form->Button1->Visible());
    EXPECT_FALSE(form->Button2->Visible());
    expectFocusOn(form->LabeledEdit1);
    // Still the one sound of the severe result: clearing adds none.
    EXPECT_EQ(desktop->sounds, 1);
}

TEST_F(WindowTable, TheSevereColourStaysWhileGuidanceReplacesTheTextUntilClear) {
    fill({"40", "30", "8", "4", "2", "2", "12", "2"});
    click(form->Button1);
    // Entering field 5 replaces the text of Label1 but touches neither its colour nor the buttons.
    click(form->LabeledEdit5);

    EXPECT_EQ(form->Label1->Caption(), leukogram::plasmaCellNote);
    EXPECT_EQ(label1Colour(), red);
    EXPECT_TRUE(form->Button2->Visible());
}
