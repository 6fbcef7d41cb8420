/*
 * Works the window through keys, clicks and menu actions, then checks its captions and focus and
 * what `desktop` has recorded: message boxes, opened files and help requests. Tests that differ
 * only in the key or the way of asking run from tables. Many steps depend on the focus left by the
 * step before, because a key goes to the control that has it.
 */
#include "window_fixture.h"

#include "current_folder.h"

#include "leukogram/window_texts.h"

#include <functional>

// The eight shares add up to 100. After them Enter goes on working through the buttons, from
// Button1 to Button2 and back to the first field, without a click.
TEST_F(WindowTest, TheWholeCycleRunsFromTheKeyboard) {
    const char* shares[] = {"65", "4", "1", "0", "0", "6", "22", "2"};
    for (const char* share : shares) {
        type(share);
        // This compares pointers, not characters, which is enough because "65" occurs once in the
        // list.
        if (share == shares[0]) {
            press(Qt::Key_Return);
            EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 35%");
            continue;
        }
        press(Qt::Key_Return);
    }
    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");

    press(Qt::Key_Return);
    EXPECT_EQ(form->Label1->Caption(), "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.");
    expectFocusOn(form->Button2);

    press(Qt::Key_Return);
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), fieldOneHint);
    expectFocusOn(form->LabeledEdit1);
    for (TLabeledEdit* field : fields())
        EXPECT_EQ(field->Text(), "");
    EXPECT_TRUE(desktop->messages.empty());
}

TEST_F(WindowTest, SpaceOnAFocusedButtonPressesIt) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    // Focus is set directly so that Space, not a click, is what runs the button. The second Space
    // relies on the first having moved the focus to Button2.
    form->Button1->SetFocus();
    press(Qt::Key_Space);
    expectFocusOn(form->Button2);
    press(Qt::Key_Space);
    expectFocusOn(form->LabeledEdit1);
}

// Before a calculation Enter in this field leads to Button1; once a result is shown it leads to
// Button2.
TEST_F(WindowTest, EnterInTheLastFieldOfAResultGoesToClearWithoutAnError) {
    fill({"65", "4", "1", "0", "0", "6", "22", "2"});
    click(form->Button1);
    click(form->LabeledEdit8);
    press(Qt::Key_Return);

    expectFocusOn(form->Button2);
    EXPECT_TRUE(desktop->messages.empty());
    EXPECT_EQ(form->LabeledEdit8->Text(), "2");
}

TEST_F(WindowTest, TabCyclesThroughTheFieldsAndTheVisibleButtonOnly) {
    // Every field gets a readable value, because entering a field after an empty one would send
    // the focus back.
    fill({"0", "0", "0", "0", "0", "0", "0", "0"});
    std::vector<QWidget*> visited;
    // Eight fields and Button1 make a round of nine stops; the tenth press shows that the round
    // starts again. Button2 is hidden and must not appear.
    for (int i = 0; i < 10; ++i) {
        press(Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
    }
    const std::vector<QWidget*> expected{form->LabeledEdit2, form->LabeledEdit3, form->LabeledEdit4,
                                         form->LabeledEdit5, form->LabeledEdit6, form->LabeledEdit7,
                                         form->LabeledEdit8, form->Button1,      form->LabeledEdit1,
                                         form->LabeledEdit2};
    EXPECT_EQ(visited, expected);
}

// Going back from field 1 reaches Button1, then field 8. Each of the fields 8 to 3 finds the one
// before it empty, which makes six messages, and the focus comes to rest in field 2, where 100 -
// 65 leaves 35.
TEST_F(WindowTest, ShiftTabGoesBackAndRunsTheGuidanceOfTheFieldItReaches) {
    desktop->realBoxes = true;
    fill({"65", "", "", "", "", "", "", ""});
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    expectFocusOn(form->Button1);
    EXPECT_EQ(form->Label2->Caption(), "");

    press(Qt::Key_Backtab, Qt::ShiftModifier);
    // Lets the boxes and the focus changes they cause run their course before the checks.
    QTest::qWait(20);
    EXPECT_EQ(desktop->messages.size(), 6u);
    expectFocusOn(form->LabeledEdit2);
    EXPECT_EQ(form->Label2->Caption(), "в норме палочкоядерных 3-5%, на оставшиеся: 35%");
}

TEST_F(WindowTest, ClearIsNotReachableBeforeACalculation) {
    EXPECT_FALSE(form->Button2->isVisible());
    EXPECT_THROW(form->Button2->SetFocus(), EInvalidOperation);
}

// An empty `opened` means that the shortcut must open nothing.
struct Command {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<std::string> opened;
};

const Command commands[] = {
    {"ctrl_b_starts_the_database_program", Qt::Key_B, Qt::ControlModifier, {"vosta.exe"}},
    {"f1_opens_the_help_file", Qt::Key_F1, Qt::NoModifier, {"tamrel.hlp"}},
    {"ctrl_m_does_nothing", Qt::Key_M, Qt::ControlModifier, {}},
};

class CommandTest : public WindowTest, public testing::WithParamInterface<Command> {};

TEST_P(CommandTest, AShortcutRunsItsCommandAndChangesNothingInTheWindow) {
    const CurrentFolderWith helpHere("Tamrel.hlp");
    // Typed first, so that a shortcut that changed the field, the captions or the focus would
    // show.
    type("65");
    press(GetParam().key, GetParam().modifiers);

    EXPECT_EQ(desktop->opened, GetParam().opened);
    EXPECT_TRUE(desktop->help.empty());
    EXPECT_TRUE(desktop->messages.empty());
    EXPECT_EQ(form->LabeledEdit1->Text(), "65");
    EXPECT_EQ(form->Label1->Caption(), leukogram::instructionText);
    EXPECT_EQ(form->Label2->Caption(), fieldOneHint);
    expectFocusOn(form->LabeledEdit1);
}

// The names in the table become part of the test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Menu, CommandTest, testing::ValuesIn(commands),
                         [](const auto& info) { return std::string(info.param.name); });

// Triggers the actions without opening the drop-down. Both run in one window, so the order of the
// opened files is checked too.
TEST_F(WindowTest, ChoosingTheMenuItemsRunsTheSameCommands) {
    const CurrentFolderWith helpHere("Tamrel.hlp");
    form->N2->action().trigger();
    form->N3->action().trigger();
    EXPECT_EQ(desktop->opened, (std::vector<std::string>{"vosta.exe", "tamrel.hlp"}));
}

// `ask` is a function because one case sends a key to the focused control and the other triggers a
// menu action.
struct MissingHelpCase {
    const char* name;
    std::function<void(TForm1&)> ask;
};

class MissingHelpTest : public WindowTest, public testing::WithParamInterface<MissingHelpCase> {};

TEST_P(MissingHelpTest, OpensTheApplicationsHelpFileWhenNoTamrelHlpIsFound) {
    // A near miss: the right base name with another extension must not count as the help file.
    const CurrentFolderWith noHelpHere("Tamrel.txt");
    GetParam().ask(*form);

    EXPECT_TRUE(desktop->opened.empty());
    // An assertion that ends the test, since help[0] below needs an element.
    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_TRUE(desktop->messages.empty());
    expectFocusOn(form->LabeledEdit1);
}

INSTANTIATE_TEST_SUITE_P(
    Asked, MissingHelpTest,
    testing::Values(
        MissingHelpCase{"ByF1",
                        [](TForm1&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); }},
        MissingHelpCase{"ByTheMenuItem", [](TForm1& window) { window.N3->action().trigger(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, F1InTheOpenDropDownAsksForTheHelpFilesFirstContext) {
    QMenu* dropDown = form->N1->dropDown();
    dropDown->popup(form->mapToGlobal(QPoint(0, 0)));
    // The drop-down appears only once the event loop has run, so the key must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dropDown));
    // Sent to the drop-down itself, not to the field that had the focus before it opened.
    QTest::keyClick(dropDown, Qt::Key_F1);

    ASSERT_EQ(desktop->help.size(), 1u);
    EXPECT_EQ(desktop->help[0].file, Application->HelpFile);
    EXPECT_EQ(desktop->help[0].context, 0);
    EXPECT_TRUE(desktop->opened.empty());
    dropDown->close();
}

TEST_F(WindowTest, AltF4ClosesTheWindowWithoutAQuestion) {
    press(Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(desktop->messages.empty());
}
