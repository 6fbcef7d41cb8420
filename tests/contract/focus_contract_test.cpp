// The focus rules as a user meets them, on whichever backend the suite is built with.
#include "contract_form.h"

#include "platform/rules/dialogs.h"

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

using Strings = std::vector<std::string>;

struct NavigationCase {
    const char* name;
    std::vector<unsigned> keys; // the modifiers of each Tab
    Strings events;
    const char* endsOn;
};

class TabOrder : public Contract, public testing::WithParamInterface<NavigationCase> {};

// All the Tabs are pressed before the one settle, so the log must hold an entry for each move, in
// order, with none doubled.
TEST_P(TabOrder, EntersEachNewActiveControlOnce) {
    for (const unsigned modifiers : GetParam().keys)
        driver->press(Key::Tab, modifiers);
    driver->settle();
    EXPECT_EQ(form->events, GetParam().events);
    EXPECT_STREQ(form->nameOf(form->ActiveControl()), GetParam().endsOn);
    // The pointer is checked first because ActiveControl() can be null, as it is after the active
    // control is hidden, and hasFocus takes a reference.
    EXPECT_TRUE(form->ActiveControl() && driver->hasFocus(*form->ActiveControl()));
}

// Focus starts on the first control. Four Tabs go to second, third, button and round to first
// again, and Shift+Tab from first wraps the other way to button.
INSTANTIATE_TEST_SUITE_P(
    Keys, TabOrder,
    testing::Values(NavigationCase{"Tab", {NoModifier}, {"enter second"}, "second"},
                    NavigationCase{"TabPastTheLast",
                                   {NoModifier, NoModifier, NoModifier, NoModifier},
                                   {"enter second", "enter third", "enter button", "enter first"},
                                   "first"},
                    NavigationCase{"ShiftTabFromTheFirst", {Shift}, {"enter button"}, "button"},
                    NavigationCase{"TabThenShiftTab",
                                   {NoModifier, Shift},
                                   {"enter second", "enter first"},
                                   "first"}),
    [](const auto& info) { return std::string(info.param.name); });

// The events of the show are kept apart in eventsOfShow, so the other tests start with a log that
// lacks "enter first".
TEST_F(Contract, ShowingTheFormEntersTheFirstControlOnce) {
    EXPECT_EQ(eventsOfShow, Strings{"enter first"});
    expectFocusOn(form->first);
}

TEST_F(Contract, TabPassesOverAHiddenControl) {
    form->second->Hide();
    driver->press(Key::Tab);
    EXPECT_EQ(form->events, Strings{"enter third"});
    expectFocusOn(form->third);
}

TEST_F(Contract, AClickEntersAFieldWithoutSelectingItsText) {
    form->second->SetText("34");
    driver->click(*form->second);
    driver->settle();
    EXPECT_EQ(form->events, Strings{"enter second"});
    expectFocusOn(form->second);
    // A click must leave no selection, whereas Tab and SetFocus select the whole text.
    EXPECT_EQ(driver->selectedText(*form->second), "");
}

TEST_F(Contract, TabAndSetFocusSelectAFieldsWholeText) {
    form->second->SetText("34");
    form->third->SetText("5,6");
    driver->press(Key::Tab);
    EXPECT_EQ(driver->selectedText(*form->second), "34");
    // Read straight after the call with no settle, so the selection has to be in place when
    // SetFocus returns.
    form->third->SetFocus();
    EXPECT_EQ(driver->selectedText(*form->third), "5,6");
}

TEST_F(Contract, SetFocusFromAHandlerRunsOnEnterBeforeItReturnsAndOnlyOnce) {
    form->calculate->OnClick = [this](TObject*) {
        form->third->SetFocus();
        form->events.push_back("after SetFocus");
        form->third->SetFocus();
    };
    driver->press(Key::B, Ctrl);
    driver->settle();
    // "enter third" stands before "after SetFocus", so OnEnter ran inside the first call; the
    // second call, on the control already active, adds nothing.
    EXPECT_EQ(form->events, (Strings{"enter third", "after SetFocus"}));
    expectFocusOn(form->third);
}

TEST_F(Contract, HidingTheActiveControlHandsTheFocusToNobody) {
    // The first control is active since the show, and hiding it must not pass the focus to a
    // neighbour: no OnEnter is logged.
    form->calculate->OnClick = [this](TObject*) { form->first->Hide(); };
    driver->press(Key::B, Ctrl);
    driver->settle();
    EXPECT_EQ(form->events, Strings{});
    EXPECT_EQ(form->ActiveControl(), nullptr);
}

TEST_F(Contract, ComingBackToTheWindowRunsNoOnEnterAndTheFocusReturns) {
    form->second->SetFocus();
    driver->settle();
    // Drops the "enter second" that SetFocus logged, so that whatever is left came from the
    // reactivation.
    form->events.clear();
    driver->reactivate();
    driver->settle();
    EXPECT_EQ(form->events, Strings{});
    expectFocusOn(form->second);
}

// The window comes back after a real box: the toolkit gives the focus to the control it
// remembers, or to one of its choosing where it remembers none.
struct BoxCase {
    const char* name;
    // Installs a handler that shows a box, and returns the control it runs on.
    std::function<TWinControl*(ContractForm&)> install;
    std::function<void(WindowDriver&, ContractForm&)> trigger;
};

class ReturnFromABox : public Contract, public testing::WithParamInterface<BoxCase> {};

TEST_P(ReturnFromABox, RunsNoOnEnterAndGivesTheFocusBack) {
    desktop->realBoxes = true;
    TWinControl* control = GetParam().install(*form);
    control->SetFocus();
    driver->settle();
    form->events.clear();
    GetParam().trigger(*driver, *form);
    driver->settle();
    EXPECT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(form->events, Strings{});
    expectFocusOn(control);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, ReturnFromABox,
    testing::Values(
        BoxCase{"ButtonPressedByEnter",
                [](ContractForm& form) {
                    form.button->OnClick = [](TObject*) { ShowMessage("done"); };
                    return form.button;
                },
                [](WindowDriver& driver, ContractForm&) { driver.press(Key::Return); }},
        BoxCase{"ButtonClicked",
                [](ContractForm& form) {
                    form.button->OnClick = [](TObject*) { ShowMessage("done"); };
                    return form.button;
                },
                [](WindowDriver& driver, ContractForm& form) { driver.click(*form.button); }},
        BoxCase{"ShortcutFromAField",
                [](ContractForm& form) {
                    form.calculate->OnClick = [](TObject*) { ShowMessage("done"); };
                    return form.second;
                },
                [](WindowDriver& driver, ContractForm&) { driver.press(Key::B, Ctrl); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contract, HidingTheActiveControlBeforeABoxEntersNoControlWhenTheWindowComesBack) {
    desktop->realBoxes = true;
    form->calculate->OnClick = [this](TObject*) {
        form->first->Hide();
        ShowMessage("result");
    };
    driver->press(Key::B, Ctrl);
    driver->settle();
    EXPECT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(form->events, Strings{});
    EXPECT_EQ(form->ActiveControl(), nullptr);
    for (const TWinControl* control :
         {static_cast<TWinControl*>(form->second), static_cast<TWinControl*>(form->third),
          static_cast<TWinControl*>(form->button)})
        EXPECT_FALSE(driver->hasFocus(*control)) << form->nameOf(control);
}

TEST_F(Contract, SetFocusOnAHiddenControlIsShownAsAnErrorAndTheProgramGoesOn) {
    form->calculate->OnClick = [this](TObject*) {
        form->second->Hide();
        form->second->SetFocus();
        // SetFocus throws on the hidden control, which ends the handler here; the empty log below
        // proves it.
        form->events.push_back("not reached");
    };
    driver->press(Key::B, Ctrl);
    driver->settle();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text, "Cannot focus a disabled or invisible window.");
    EXPECT_EQ(desktop->messages[0].icon, MessageIcon::Error);
    EXPECT_EQ(desktop->messages[0].title, Application->Title());
    EXPECT_EQ(form->events, Strings{});
    // The failed SetFocus left the first control active: Tab goes on from there, past the hidden
    // second, to third.
    driver->press(Key::Tab);
    EXPECT_EQ(form->events, Strings{"enter third"});
}

struct FailureCase {
    const char* name;
    std::function<void()> fail;
    const char* message;
};

class HandlerFailure : public Contract, public testing::WithParamInterface<FailureCase> {};

TEST_P(HandlerFailure, BecomesAnErrorBoxAndTheWindowGoesOn) {
    form->button->OnClick = [](TObject*) { GetParam().fail(); };
    form->button->SetFocus();
    driver->press(Key::Return);
    driver->settle();
    ASSERT_EQ(desktop->messages.size(), 1u);
    EXPECT_EQ(desktop->messages[0].text, GetParam().message);
    EXPECT_EQ(desktop->messages[0].icon, MessageIcon::Error);
    expectFocusOn(form->button);
    // The second Return must raise a second box, which shows that the button still clicks after a
    // failure.
    driver->press(Key::Return);
    EXPECT_EQ(desktop->messages.size(), 2u);
}

// 42 is no std::exception and has no what() to show, hence the fixed text.
INSTANTIATE_TEST_SUITE_P(
    Failures, HandlerFailure,
    testing::Values(FailureCase{"StandardException",
                                [] { throw std::invalid_argument("'x' is not a number"); },
                                "'x' is not a number"},
                    FailureCase{"AnythingElse", [] { throw 42; }, "Unknown exception."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
