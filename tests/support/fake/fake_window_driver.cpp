// The fake backend's window, driven through its controls as the fake toolkit would deliver a
// user's keys and clicks.
#include "platform/fake/fake_backend.h"
#include "platform/rules/utf8_text.h"
#include "window_driver.h"

#include "platform/controls/form.h"
#include "platform/controls/main_menu.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// The virtual keys a menu shortcut names them by.
const std::map<Key, int> virtualKeys{
    {Key::Return, 13}, {Key::Tab, 9},  {Key::Backspace, 8}, {Key::Space, 32}, {Key::Insert, 45},
    {Key::Minus, 189}, {Key::F1, 112}, {Key::F4, 115},      {Key::B, 'B'},    {Key::C, 'C'},
    {Key::M, 'M'},     {Key::V, 'V'},  {Key::X, 'X'}};

// The key code with a bit for each modifier, the form a menu item's shortcut is stored in: Ctrl+B
// is 66 ('B') with shortCutCtrl, which is the 16450 that TestMenu gives "Calculate". A key absent
// from the table makes at() throw std::out_of_range, so a new Key needs an entry above first.
TShortCut shortCutOf(Key key, unsigned modifiers) {
    int code = virtualKeys.at(key);
    if (modifiers & Shift)
        code |= shortCutShift;
    if (modifiers & Ctrl)
        code |= shortCutCtrl;
    if (modifiers & Alt)
        code |= shortCutAlt;
    return static_cast<TShortCut>(code);
}

// A fake button tells Enter and Space from the rest, so letters, Tab and function keys all arrive
// as Other.
ButtonKey buttonKeyOf(Key key) {
    switch (key) {
    case Key::Return:
        return ButtonKey::Enter;
    case Key::Space:
        return ButtonKey::Space;
    default:
        return ButtonKey::Other;
    }
}

// The character the key types in a field, none for a key that types nothing.
std::optional<char32_t> typedBy(Key key, unsigned modifiers) {
    if (modifiers & Alt)
        return std::nullopt;
    const int code = virtualKeys.at(key);
    if (code >= 'A' && code <= 'Z') {
        // Ctrl with a letter types a control character, counted from A as 1: Ctrl+C is 67 - 65 + 1
        // = 3.
        if (modifiers & Ctrl)
            return static_cast<char32_t>(code - 'A' + 1);
        // The table holds capitals, so without Shift the letter is moved to lower case: 'B' is 66
        // - 65 + 97 = 98, 'b'.
        return static_cast<char32_t>(modifiers & Shift ? code : code - 'A' + 'a');
    }
    switch (key) {
    case Key::Return:
        return U'\r';
    case Key::Backspace:
        return U'\b';
    case Key::Space:
        return U' ';
    case Key::Minus:
        return modifiers & Shift ? U'_' : U'-';
    default:
        return std::nullopt;
    }
}

// Calls straight into the fake controls, so a key or click has run its handlers by the time the
// method returns.
class FakeWindowDriver final : public WindowDriver {
public:
    explicit FakeWindowDriver(TForm& form)
        : window_(fakeWindow(form)) {
        // The form must be shown and active before a driver is made; EXPECT records a failure but
        // lets the test go on.
        EXPECT_TRUE(window_.shown && window_.active);
    }

    // The order decides who gets the key: a menu shortcut first, then Tab as focus movement, and
    // last the focused control. A key taken by an earlier step never reaches the later ones.
    void press(Key key, unsigned modifiers) override {
        if (FakeMenuItem* item = window_.itemWithShortCut(shortCutOf(key, modifiers))) {
            item->item.Click();
            return;
        }
        // Shift+Tab passes false and goes backwards. Tab with Ctrl or Alt is no focus movement and
        // goes on to the focused control.
        if (key == Key::Tab && !(modifiers & (Ctrl | Alt))) {
            window_.form.TabPressed(!(modifiers & Shift));
            return;
        }
        FakeNode* focused = window_.focused;
        // ASSERT leaves this method at once, so the null pointer is not used below, but the test
        // itself continues.
        ASSERT_NE(focused, nullptr) << "no control has the keyboard focus";
        if (FakeButton* button = dynamic_cast<FakeButton*>(focused)) {
            button->keyDown(buttonKeyOf(key), false);
            button->keyUp(buttonKeyOf(key));
        } else if (FakeEdit* edit = dynamic_cast<FakeEdit*>(focused)) {
            // Shift is asked first, so Insert with both Shift and Ctrl pastes. A key that types
            // nothing, such as F4, leaves the field alone.
            if (key == Key::Insert && (modifiers & Shift))
                edit->paste();
            else if (key == Key::Insert && (modifiers & Ctrl))
                edit->copy();
            else if (const auto typed = typedBy(key, modifiers))
                edit->typed(*typed);
        }
    }

    void hold(Key key, int repeats) override {
        FakeNode* focused = window_.focused;
        ASSERT_NE(focused, nullptr) << "no control has the keyboard focus";
        if (FakeButton* button = dynamic_cast<FakeButton*>(focused)) {
            // One first key-down, then the repeats flagged as such, then a single key-up: a hold
            // with 3 repeats gives four downs and one up. All go to the button that had the focus
            // at the start, even if a handler moves the focus meanwhile.
            button->keyDown(buttonKeyOf(key), false);
            for (int i = 0; i < repeats; ++i)
                button->keyDown(buttonKeyOf(key), true);
            button->keyUp(buttonKeyOf(key));
            return;
        }
        // The first press counts besides the repeats, hence <=: Backspace with 3 repeats is
        // pressed four times. Each press looks up the focus anew.
        for (int i = 0; i <= repeats; ++i)
            press(key, NoModifier);
    }

    void type(std::string_view utf8) override {
        for (const char32_t c : decodedUtf8(utf8)) {
            // Read again for each character: if a handler moves the focus, the rest of the text
            // goes to the new control.
            FakeNode* focused = window_.focused;
            ASSERT_NE(focused, nullptr) << "no control has the keyboard focus";
            if (FakeEdit* edit = dynamic_cast<FakeEdit*>(focused)) {
                edit->typed(c);
            } else if (FakeButton* button = dynamic_cast<FakeButton*>(focused);
                       button && c == U' ') {
                // On a button a typed space is a full press and release; other characters are
                // dropped.
                button->keyDown(ButtonKey::Space, false);
                button->keyUp(ButtonKey::Space);
            }
        }
    }

    void click(const TControl& control) override {
        FakeNode& node = fakeNode(control);
        // A click on a control that cannot take the focus has no effect and adds no failure.
        if (!node.canTakeFocus())
            return;
        if (FakeButton* button = fakeButton(control))
            button->clicked();
        else if (FakeEdit* edit = fakeEdit(control))
            edit->clickedInto();
    }

    void choose(const TMenuItem& item) override { fakeMenuItem(item).item.Click(); }

    void reactivate() override {
        window_.deactivate();
        window_.comeBack();
    }

    void settle() override {}

    Rgb textColour(const TLabel& label) const override {
        const TColor colour = fakeLabel(label).font.Color;
        // A system colour is a number to be looked up and has no red, green and blue of its own,
        // so it is reported as black.
        if (systemColorNumber(colour))
            return {0, 0, 0};
        const ColorParts parts = colorParts(colour);
        return {parts.red, parts.green, parts.blue};
    }

    bool hasFocus(const TWinControl& control) const override {
        // The focused control is kept apart from the window's active state, so both are asked.
        return window_.active && window_.focused == &fakeNode(control);
    }

    bool windowShown() const override { return window_.shown; }

    std::string selectedText(const TLabeledEdit& field) const override {
        return fakeEdit(field)->selected();
    }

    void setClipboard(std::string_view utf8) override { fakeBackend().clipboard = utf8; }

    std::string clipboard() const override { return fakeBackend().clipboard; }

private:
    // Refers to the form's own fake window, so the form must outlive the driver.
    FakeWindow& window_;
};

} // namespace

std::unique_ptr<WindowDriver> makeWindowDriver(TForm& form) {
    return std::make_unique<FakeWindowDriver>(form);
}
