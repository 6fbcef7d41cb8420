/*
 * Works the window as a user does: the full cycle from first entry to clearing, the Tab order, and
 * the commands of the menu with their shortcuts. Commands leave their traces in the recorded
 * desktop, in `opened` for started programs and files and in `help` for calls of the application's
 * help. Tests of the help command first set up a current folder with or without Tamrel.hlp,
 * because that decides which of the two is used.
 */
#include "window_table_test.h"

#include "current_folder.h"

#include "leukogram/window_texts.h"

#include <algorithm>
#include <functional>

TEST_F(WindowTable, TheWholeCycleRunsFromTheKeyboard) {
    const char* shares[] = {"65", "4", "1", "0", "0", "6", "22", "2"};
    for (const char* share : shares) {
        type(share);
        // Compares pointers, not texts: true for the first element, as "65" stands in the array
        // once. The check in between needs the focus in field 2, where the hint gives 100 - 65 =
        // 35.
        if (share == shares[0]) {
            press(Key::Return);
            EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 35%");
            continue;
        }
        press(Key::Return);
    }
    // The Enter after the eighth share has moved on from the last field to the button.
    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");

    press(Key::Return);
    EXPECT_EQ(form->Label1->Caption(), "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.");
    expectFocusOn(form->Button2);

    press(Key::Return);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), firstFieldHint);
    expectFocusOn(form->LabeledEdit1);
    for (TLabeledEdit* field : fields())
        EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(WindowTable, SpaceOnAFocusedButtonPressesIt) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    form->Button1->SetFocus();
    press(Key::Space);
    // Pressing Button1 moved the focus to Button2, so the second Space clears the form and lands
    // in field 1.
    expectFocusOn(form->Button2);
    press(Key::Space);
    expectFocusOn(form->LabeledEdit1);
}

TEST_F(WindowTable, EnterInTheLastFieldOfAResultGoesToClearWithoutAnError) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    click(form->Button1);
    click(form->LabeledEdit8);
    // Button1 is hidden while a result is shown, so Enter has to go on to Button2 instead.
    press(Key::Return);

    expectFocusOn(form->Button2);
    EXPECT_TRUE(desktop->messages.empty());
    EXPECT_EQ(form->LabeledEdit8->Text(), "2");
}

TEST_F(WindowTable, TabCyclesThroughTheFieldsAndTheVisibleButtonOnly) {
    // Zeros make each field readable, so entering the next one by Tab raises no error box.
    fill({"0", "0", "0", "0", "0", "0", "0", "0"});
    const auto all = fields();
    std::vector<const TWinControl*> controls(all.begin(), all.end());
    controls.push_back(form->Button1);
    // Hidden at this point, but listed so that a wrong stop there would be recognised.
    controls.push_back(form->Button2);
    std::vector<const TWinControl*> visited;
    // There are nine stops, eight fields and Button1. Ten presses from field 1 go once round and
    // one further, which shows that the order wraps.
    for (int i = 0; i < 10; ++i) {
        press(Key::Tab);
        const auto focused = std::find_if(controls.begin(), controls.end(), [&](auto* control) {
            return driver->hasFocus(*control);
        });
        // A focus outside the listed controls is recorded as nullptr and fails the comparison.
        visited.push_back(focused == controls.end() ? nullptr : *focused);
    }
    const std::vector<const TWinControl*> expected{
        form->LabeledEdit2, form->LabeledEdit3, form->LabeledEdit4, form->LabeledEdit5,
        form->LabeledEdit6, form->LabeledEdit7, form->LabeledEdit8, form->Button1,
        form->LabeledEdit1, form->LabeledEdit2};
    EXPECT_EQ(visited, expected);
}

TEST_F(WindowTable, ShiftTabGoesBackAndRunsTheGuidanceOfTheFieldItReaches) {
    desktop->realBoxes = true;
    fill({"65", "", "", "", "", "", "", ""});
    // Going back from field 1 wraps round to Button1, passing over the hidden Button2.
    press(Key::Tab, Shift);
    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");

    press(Key::Tab, Shift);
    driver->settle();
    // Field 8 finds field 7 empty, shows a box and sends the focus there, and so on down: one box
    // each for fields 7, 6, 5, 4, 3 and 2. Field 2 stays, because field 1 holds 65.
    EXPECT_EQ(desktop->messages.size(), 6u);
    expectFocusOn(form->LabeledEdit2);
    EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 35%");
}

TEST_F(WindowTable, ClearIsNotReachableBeforeACalculation) {
    EXPECT_FALSE(form->Button2->Visible());
    // A hidden control refuses the focus with an exception, so Button1 has to give way before
    // Button2 can take it.
    EXPECT_THROW(form->Button2->SetFocus(), EInvalidOperation);
}

// A shortcut and the names the desktop is expected to record as opened; an empty list means that
// nothing was started.
struct Command {
    const char* name;
    Key key;
    unsigned modifiers;
    std::vector<std::string> opened;
};

const Command commands[] = {
    {"ctrl_b_starts_the_database_program", Key::B, Ctrl, {"vosta.exe"}},
    {"f1_opens_the_help_file", Key::F1, NoModifier, {"tamrel.hlp"}},
    {"ctrl_m_does_nothing", Key::M, Ctrl, {}},
};

class CommandTest : public WindowTable, public testing::WithParamInterface<Command> {};

TEST_P(CommandTest, AShortcutRunsItsCommandAndChangesNothingInTheWindow) {
    // The file has a capital T while the recorded name is "tamrel.hlp", so the case of the name in
    // the folder must not matter. The named object lives until the end of the test.
    const CurrentFolderWith helpHere("Tamrel.hlp");
    type("65");
    press(GetParam().key, GetParam().modifiers);

    EXPECT_EQ(desktop->opened, GetParam().opened);
    // With the file found, the application's own help is not called as well.
    EXPECT_TRUE(desktop->help.empty());
    EXPECT_TRUE(desktop->messages.empty());
    EXPECT_EQ(form->LabeledEdit1->Text(), "65");
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), firstFieldHint);
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Menu, CommandTest, testing::ValuesIn(commands),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTable, ChoosingTheMenuItemsRunsTheSameCommands) {
    const CurrentFolderWith helpHere("Tamrel.hlp");
    driver->choose(*form->N2);
    driver->choose(*form->N3);
    EXPECT_EQ(desktop->opened, (std::vector<std::string>{"vosta.exe", "tamrel.hlp"}));
}

// `ask` gets the driver and the form as arguments because the cases are built before any test has
// made a window.
struct MissingHelpCase {
    const char* name;
    std::function<void(WindowDriver&, TForm1&)> ask;
};

class MissingHelpTest : public WindowTable, public testing::WithParamInterface<MissingHelpCase> {};

TEST_P(MissingHelpTest, OpensTheApplicationsHelpFileWhenNoTamrelHlpIsFound) {
    // The folder gets a file of another type, so the search for Tamrel.hlp fails and the command
    // falls back to the application's help file.
    const CurrentFolderWith noHelpHere("Tamrel.txt");
    GetParam().ask(*driver, *form);

    EXPECT_TRUE(desktop->opened.empty());
    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_TRUE(desktop->messages.empty());
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(Asked, MissingHelpTest,
                         testing::Values(MissingHelpCase{"ByF1",
                                                         [](WindowDriver& driver, TForm1&) {
                                                             driver.press(Key::F1);
                                                         }},
                                         MissingHelpCase{"ByTheMenuItem",
                                                         [](WindowDriver& driver, TForm1& window) {
                                                             driver.choose(*window.N3);
                                                         }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTable, AltF4ClosesTheWindowWithoutAQuestion) {
    press(Key::F4, Alt);
    // The window goes at once, and no message was recorded on the way.
    EXPECT_FALSE(driver->windowShown());
    EXPECT_TRUE(desktop->messages.empty());
}
