// Keys as the layer's rules take them: the button's press, the fields' OnKeyPress, the menu's
// shortcuts.
#include "contract_form.h"

namespace {

using Strings = std::vector<std::string>;

struct PressCase {
    const char* name;
    Key key;
};

class ButtonPress : public Contract, public testing::WithParamInterface<PressCase> {
protected:
    void SetUp() override {
        // The base goes first, since the lines below use the form.
        Contract::SetUp();
        form->button->SetFocus();
        // Drops the "enter button" that SetFocus logged, leaving clicks as the one thing the tests
        // see.
        form->events.clear();
    }
};

TEST_P(ButtonPress, ClicksOnceForAPress) {
    driver->press(GetParam().key);
    EXPECT_EQ(form->events, Strings{"click"});
}

TEST_P(ButtonPress, ClicksOnceWhileTheKeyIsHeldDown) {
    driver->hold(GetParam().key, 5);
    EXPECT_EQ(form->events, Strings{"click"});
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonPress,
                         testing::Values(PressCase{"Enter", Key::Return},
                                         PressCase{"Space", Key::Space}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Enter that moves the focus from the last field to the button comes up on the button.
TEST_F(Contract, TheReleaseOfTheEnterThatBroughtTheFocusDoesNotPressTheButton) {
    // The handler moves the focus while the key is still down, then sets key to 0 so that the
    // field does not take the character.
    form->third->OnKeyPress = [this](TObject*, TKeyChar& key) {
        if (key == U'\r') {
            form->button->SetFocus();
            key = 0;
        }
    };
    form->third->SetFocus();
    form->events.clear();
    driver->press(Key::Return);
    driver->settle();
    // No "click" after "enter button": the release that lands on the button counts for nothing
    // without a press there.
    EXPECT_EQ(form->events, Strings{"enter button"});
    expectFocusOn(form->button);
}

TEST_F(Contract, OnKeyPressSeesEveryTypedCharacterAndDecidesWhatTheFieldTakes) {
    Strings seen;
    form->first->OnKeyPress = [&seen](TObject*, TKeyChar& key) {
        // Noted before the changes below, so seen holds what was typed. The cast suits the ASCII
        // typed here.
        seen.push_back(std::string(1, static_cast<char>(key)));
        // The field takes what key holds on return: 1 and 5 stay, a becomes 0 and is dropped, the
        // point becomes a comma, so "1a.5" ends as "1,5".
        if (key == U'a')
            key = 0;
        else if (key == U'.')
            key = U',';
    };
    driver->type("1a.5");
    EXPECT_EQ(seen, (Strings{"1", "a", ".", "5"}));
    EXPECT_EQ(form->first->Text(), "1,5");
}

TEST_F(Contract, ABackspaceTheHandlerKeepsDeletesAndOneItDiscardsDoesNot) {
    bool discard = false;
    // The flag is captured by reference, so setting it later changes what the installed handler
    // does with the second Backspace.
    form->first->OnKeyPress = [&discard](TObject*, TKeyChar& key) {
        if (key == U'\b' && discard)
            key = 0;
    };
    driver->type("12");
    driver->press(Key::Backspace);
    EXPECT_EQ(form->first->Text(), "1");
    discard = true;
    driver->press(Key::Backspace);
    EXPECT_EQ(form->first->Text(), "1");
}

// A paste is taken whole, and what the field then holds reaches the layer whole: a NUL in it
// does not end the text the calculation reads. (A Win32 edit control cannot hold one: its
// paste ends there, and so does what it shows.)
TEST_F(Contract, WhatAFieldHoldsReachesTheLayerWholeANulIncluded) {
    driver->setClipboard(std::string("65\0000", 4));
    driver->press(Key::Insert, Shift);
    form->first->peer().selectWhole();
    const std::string held = driver->selectedText(*form->first);
    EXPECT_EQ(form->first->Text(), held);
    EXPECT_TRUE(held == std::string("65\0000", 4) || held == "65") << held;
}

struct ShortcutCase {
    const char* name;
    Key key;
    unsigned modifiers;
    const char* runs;
};

class MenuShortcut : public Contract, public testing::WithParamInterface<ShortcutCase> {};

TEST_P(MenuShortcut, RunsItsItemOnceFromAField) {
    // The 7 lands in the first field, active since the show. It gives the last check something to
    // lose if the shortcut typed, replaced or deleted text.
    driver->type("7");
    driver->press(GetParam().key, GetParam().modifiers);
    driver->settle();
    EXPECT_EQ(form->events, Strings{GetParam().runs});
    EXPECT_EQ(form->first->Text(), "7") << "the shortcut typed into the field";
}

INSTANTIATE_TEST_SUITE_P(Items, MenuShortcut,
                         testing::Values(ShortcutCase{"InADropDown", Key::B, Ctrl, "Calculate"},
                                         ShortcutCase{"OfABarItem", Key::M, Ctrl, "File"},
                                         ShortcutCase{"FunctionKey", Key::F1, NoModifier, "Help"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Contract, ChoosingAMenuItemRunsItOnce) {
    driver->choose(*form->calculate);
    driver->settle();
    EXPECT_EQ(form->events, Strings{"Calculate"});
}

} // namespace
