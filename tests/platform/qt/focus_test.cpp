#include "test_form.h"

#include "platform/rules/dialogs.h"

#include <QApplication>

#include <functional>

namespace {

using Strings = std::vector<std::string>;

class Focus : public FormTest {};

struct NavigationCase {
    const char* name;
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
    // The expected log, in order. The entry caused by showing the form is not part of it, since
    // the fixture keeps that in `eventsOfShow`.
    Strings events;
    const char* endsOn;
};

class FocusByKeyboard : public FormTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(FocusByKeyboard, EntersEachNewActiveControlOnce) {
    for (const auto& [key, modifiers] : GetParam().keys)
        press(key, modifiers);
    settle();
    EXPECT_EQ(form.events, GetParam().events);
    EXPECT_STREQ(form.nameOf(form.ActiveControl()), GetParam().endsOn);
    EXPECT_STREQ(form.nameOf(form.withQtFocus()), GetParam().endsOn);
}

constexpr auto tab = std::pair{Qt::Key_Tab, Qt::KeyboardModifiers(Qt::NoModifier)};
// Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still set.
constexpr auto backtab = std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)};

// The tab order is first, second, third, button, and it wraps at both ends. Four Tabs from the
// first control therefore give four entries and end on the first again, while one Shift+Tab goes
// straight to the button.
INSTANTIATE_TEST_SUITE_P(
    TabOrder, FocusByKeyboard,
    testing::Values(
        NavigationCase{"Tab", {tab}, {"enter second"}, "second"},
        NavigationCase{"TabTwice", {tab, tab}, {"enter second", "enter third"}, "third"},
        NavigationCase{"TabPastTheLast",
                       {tab, tab, tab, tab},
                       {"enter second", "enter third", "enter button", "enter first"},
                       "first"},
        NavigationCase{"ShiftTabFromTheFirst", {backtab}, {"enter button"}, "button"},
        NavigationCase{
            "TabThenShiftTab", {tab, backtab}, {"enter second", "enter first"}, "first"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Focus, ShowingTheFormEntersTheFirstControlInTabOrderOnce) {
    EXPECT_EQ(eventsOfShow, Strings{"enter first"});
    expectFocusOn(form.first);
}

// Uses no fixture, because the controls have to be made unfocusable before the form is shown. The
// first is hidden and the second disabled, which leaves the third as the first candidate. The form
// is declared last, so it is destroyed before the desktop and the watchdog.
TEST(FormShow, SkipsControlsThatCannotTakeTheFocus) {
    RecordingDesktopScope desktop;
    ModalWatchdog watchdog;
    TestForm form;
    form.first->Hide();
    qtEdit(*form.second).setEnabled(false);
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&qtWindow(form)));
    EXPECT_EQ(form.events, Strings{"enter third"});
    EXPECT_EQ(form.ActiveControl(), form.third);
    EXPECT_EQ(QApplication::focusWidget(), &qtWidget(*form.third));
}

TEST_F(Focus, AClickEntersTheClickedControlOnce) {
    click(*form.second);
    // A click on the control that is already active must add no entry: three clicks, two events.
    click(*form.second);
    click(*form.button);
    settle();
    EXPECT_EQ(form.events, (Strings{"enter second", "enter button"}));
    expectFocusOn(form.button);
}

TEST_F(Focus, SetFocusRunsOnEnterBeforeItReturns) {
    // Replaces the handler that logs "enter third", so the log holds just the two entries made
    // here. Their order shows that OnEnter ran inside SetFocus, with the third control already
    // active.
    form.third->OnEnter = [this](TObject*) {
        form.events.push_back(std::string("enter, active: ") + form.nameOf(form.ActiveControl()));
    };
    form.third->SetFocus();
    form.events.push_back("SetFocus returned");
    settle();
    EXPECT_EQ(form.events, (Strings{"enter, active: third", "SetFocus returned"}));
    expectFocusOn(form.third);
}

TEST_F(Focus, SetFocusOnTheActiveControlRunsNoOnEnter) {
    form.first->SetFocus();
    settle();
    EXPECT_EQ(form.events, Strings{});
    expectFocusOn(form.first);
}

TEST_F(Focus, SetFocusFromAClickHandlerEntersItsTargetOnceBeforeReturning) {
    form.button->OnClick = [this](TObject*) {
        form.third->SetFocus();
        form.events.push_back("SetFocus returned");
    };
    click(*form.button);
    settle();
    // The mouse press enters the button before its OnClick runs, which is why "enter button" comes
    // first.
    EXPECT_EQ(form.events, (Strings{"enter button", "enter third", "SetFocus returned"}));
    expectFocusOn(form.third);
}

struct BoxSource {
    const char* name;
    // Installs a handler that shows a box, and returns the control it runs on.
    std::function<TWinControl*(TestForm&)> install;
    std::function<void(TestForm&)> trigger;
};

class ReturnFromMessageBox : public FormTest, public testing::WithParamInterface<BoxSource> {};

TEST_P(ReturnFromMessageBox, RunsNoOnEnterAndGivesTheFocusBack) {
    desktop->realBoxes = true;
    TWinControl* control = GetParam().install(form);
    control->SetFocus();
    settle();
    // Drops the entry that SetFocus may have caused, so whatever is logged later comes from the
    // box opening or closing.
    form.events.clear();
    GetParam().trigger(form);
    settle();
    EXPECT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(form.events, Strings{});
    expectFocusOn(control);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ReturnFromMessageBox,
    testing::Values(BoxSource{"ButtonPressedByEnter",
                              [](TestForm& form) {
                                  form.button->OnClick = [](TObject*) { ShowMessage("done"); };
                                  return form.button;
                              },
                              [](TestForm&) { press(Qt::Key_Return); }},
                    BoxSource{"ButtonClicked",
                              [](TestForm& form) {
                                  form.button->OnClick = [](TObject*) { ShowMessage("done"); };
                                  return form.button;
                              },
                              [](TestForm& form) { click(*form.button); }},
                    BoxSource{"FieldKeyPress",
                              [](TestForm& form) {
                                  form.second->OnKeyPress = [](TObject*, TKeyChar& key) {
                                      if (key == U'\r')
                                          ShowMessage("wrong");
                                  };
                                  return form.second;
                              },
                              [](TestForm&) { press(Qt::Key_Return); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Focus, ComingBackFromAnotherWindowRunsNoOnEnter) {
    form.second->SetFocus();
    settle();
    form.events.clear();
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    // Unless the other window really becomes active, the form never loses activation and the test
    // would show nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    qtWindow(form).activateWindow();
    settle();
    EXPECT_EQ(form.events, Strings{});
    expectFocusOn(form.second);
}

// The handlers nest: Space runs OnClick, which shows "one" and focuses the second control; its
// OnEnter shows "two" and focuses the third, all before OnClick returns. Closing either box must
// not pull the focus back to the button or log an entry again.
TEST_F(Focus, AChainOfBoxesAndSetFocusEndsOnTheLastControl) {
    desktop->realBoxes = true;
    form.button->OnClick = [this](TObject*) {
        ShowMessage("one");
        form.second->SetFocus();
    };
    form.second->OnEnter = [this](TObject*) {
        // Logged by hand, as this handler replaces the recording one; the third control keeps its
        // own.
        form.events.push_back("enter second");
        ShowMessage("two");
        form.third->SetFocus();
    };
    form.button->SetFocus();
    settle();
    form.events.clear();
    press(Qt::Key_Space);
    settle();
    EXPECT_EQ(desktop->messages.size(), 2u);
    EXPECT_EQ(form.events, (Strings{"enter second", "enter third"}));
    expectFocusOn(form.third);
}

// Qt by itself passes the focus of a hidden widget on to the next one in the chain. Here it must
// go nowhere, leaving both the active control and the Qt focus null.
TEST_F(Focus, HidingTheFocusedControlEntersNoOtherControl) {
    form.button->SetFocus();
    settle();
    form.events.clear();
    form.button->Hide();
    settle();
    EXPECT_EQ(form.events, Strings{});
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

TEST_F(Focus, HidingTheFocusedControlBeforeAMessageBoxEntersNoOtherControl) {
    desktop->realBoxes = true;
    form.button->OnClick = [this](TObject*) {
        // The box opens when no control is active, so there is none to return to when it closes,
        // and none may be picked instead.
        form.button->Hide();
        ShowMessage("result");
    };
    form.button->SetFocus();
    settle();
    form.events.clear();
    press(Qt::Key_Return);
    settle();
    EXPECT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(form.events, Strings{});
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

struct UnfocusableCase {
    const char* name;
    std::function<void(TWinControl&)> makeUnfocusable;
};

class SetFocusRefused : public FormTest, public testing::WithParamInterface<UnfocusableCase> {};

TEST_P(SetFocusRefused, ThrowsThePlatformErrorAndKeepsTheFocus) {
    GetParam().makeUnfocusable(*form.second);
    try {
        form.second->SetFocus();
        // Reached only if SetFocus returns normally; without it, a call that does not throw could
        // pass unnoticed.
        ADD_FAILURE() << "SetFocus did not throw";
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window.");
    }
    settle();
    EXPECT_EQ(form.events, Strings{});
    expectFocusOn(form.first);
}

INSTANTIATE_TEST_SUITE_P(
    Controls, SetFocusRefused,
    testing::Values(UnfocusableCase{"Hidden", [](TWinControl& control) { control.Hide(); }},
                    UnfocusableCase{
                        "Disabled",
                        [](TWinControl& control) { qtWidget(control).setEnabled(false); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
