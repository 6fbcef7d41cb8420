/*
 * Checks how an edit field reacts to being entered and to being typed in. The entry tests compare
 * the selection after keyboard, SetFocus and mouse entry. The typing tests press a list of keys
 * while an OnKeyPress handler records each character and then lets a filter keep, change, discard
 * or reject it; the recorded characters and the field's final text are both compared. The last
 * test shows that Tab moves the focus without reaching OnKeyPress.
 */
#include "test_form.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

#include <functional>
#include <stdexcept>

namespace {

class Field : public FormTest {};

struct EntryCase {
    const char* name;
    // Moves the focus to the second field from the state after the form is shown, in which the
    // first field has it.
    std::function<void(TestForm&)> enterSecond;
    bool selectsAll;
};

class FieldEntry : public FormTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(FieldEntry, SelectsAllByKeyboardOrSetFocusButNotByAClick) {
    form.second->SetText("12,5");
    // Puts the caret at the start, so that position 4, the end of "12,5", can only come from the
    // click.
    qtEdit(*form.second).setCursorPosition(0);
    GetParam().enterSecond(form);
    settle();
    ASSERT_EQ(form.ActiveControl(), form.second);
    if (GetParam().selectsAll) {
        EXPECT_EQ(qtEdit(*form.second).selectedText().toStdString(), "12,5");
    } else {
        EXPECT_FALSE(qtEdit(*form.second).hasSelectedText());
        EXPECT_EQ(qtEdit(*form.second).cursorPosition(), 4) << "the caret goes where the click was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, FieldEntry,
    testing::Values(EntryCase{"Tab", [](TestForm&) { press(Qt::Key_Tab); }, true},
                    EntryCase{"ShiftTab",
                              [](TestForm& form) {
                                  // The third control comes after the second in tab order, so one
                                  // step back from it lands on the field under test.
                                  form.third->SetFocus();
                                  press(Qt::Key_Backtab, Qt::ShiftModifier);
                              },
                              true},
                    EntryCase{"SetFocus", [](TestForm& form) { form.second->SetFocus(); }, true},
                    EntryCase{"Click",
                              [](TestForm& form) {
                                  // Right of the text, so the caret lands after its last character.
                                  QTest::mouseClick(&qtEdit(*form.second), Qt::LeftButton, {},
                                                    QPoint(qtEdit(*form.second).width() - 10,
                                                           qtEdit(*form.second).height() / 2));
                              },
                              false}),
    [](const auto& info) { return std::string(info.param.name); });

enum class Filter { Pass, DiscardAll, DiscardControl, PointToComma, ThrowOnSeven };

// Acts through the reference: what is left in `key` is what the field goes on to handle, and 0
// means that the key is dropped.
void applyFilter(Filter filter, TKeyChar& key) {
    switch (filter) {
    case Filter::Pass:
        break;
    case Filter::DiscardAll:
        key = 0;
        break;
    case Filter::DiscardControl:
        // Backspace is 0x08 and would fall under the limit, so it is exempted to keep deletion
        // working. Ctrl+V (0x16) and Return (0x0D) become 0, while '5' (0x35) passes.
        if (key < 0x20 && key != U'\b')
            key = 0;
        break;
    case Filter::PointToComma:
        if (key == U'.')
            key = U',';
        break;
    case Filter::ThrowOnSeven:
        // Throws with `key` still holding '7', so a field that ignored the exception would type
        // it. The case that uses this filter expects it not to be typed.
        if (key == U'7')
            throw std::runtime_error("no sevens");
        break;
    }
}

struct KeyPressCase {
    const char* name;
    std::vector<KeyStroke> keys;
    Filter filter;
    // The characters as OnKeyPress received them, before the filter changed them. Keys that must
    // not reach the handler are missing here.
    std::u32string seen;
    const char* text; // UTF-8
};

class KeyPressFilter : public FormTest, public testing::WithParamInterface<KeyPressCase> {};

// The field holds "1" with the caret after it, and the clipboard holds "99".
TEST_P(KeyPressFilter, SeesTheTypedCharacterAndTypesWhatItLeaves) {
    QGuiApplication::clipboard()->setText("99");
    ASSERT_EQ(QGuiApplication::clipboard()->text(), "99") << "the clipboard does not work here";
    form.first->SetText("1");
    std::u32string seen;
    form.first->OnKeyPress = [&seen](TObject*, TKeyChar& key) {
        // Recorded before the filter runs, because the filter may zero the key or throw, and the
        // character has to count as seen in both cases.
        seen += key;
        applyFilter(GetParam().filter, key);
    };
    for (const KeyStroke& stroke : GetParam().keys)
        press(stroke);
    settle();
    EXPECT_EQ(seen, GetParam().seen);
    EXPECT_EQ(form.first->Text(), GetParam().text);
}

// A control letter arrives as its place in the alphabet: V is the 22nd letter, so the handler sees
// 0x16.
const KeyStroke ctrlV{Qt::Key_V, Qt::ControlModifier};

// Each text starts from "1". With PointToComma, '.' is seen but ',' is typed, and '5' follows,
// giving "1,5". A passed Ctrl+V adds the clipboard's "99", giving "199". After a discarded Ctrl+A,
// '5' gives "15"; had the selection happened, it would have replaced the "1" and left "5". The
// literal for that case is split in two because "\x015" would be read as a single escape.
// Shift+Insert and the editing keys act even under DiscardAll, since they bypass the handler: Home
// and Delete remove the "1" and leave an empty field.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyPressFilter,
    testing::Values(
        KeyPressCase{"DigitPassed", {{Qt::Key_7}}, Filter::Pass, U"7", "17"},
        KeyPressCase{"CyrillicLetterPassed",
                     {{Qt::Key(0x0416), Qt::NoModifier, QString::fromUtf8("ж")}},
                     Filter::Pass,
                     U"ж",
                     "1ж"},
        KeyPressCase{"KeysDiscarded", {{Qt::Key_X}, {Qt::Key_5}}, Filter::DiscardAll, U"x5", "1"},
        KeyPressCase{"ChangedKeyTypedInstead",
                     {{Qt::Key_Period}, {Qt::Key_5}},
                     Filter::PointToComma,
                     U".5",
                     "1,5"},
        KeyPressCase{"BackspaceIsEight", {{Qt::Key_Backspace}}, Filter::Pass, U"\b", ""},
        KeyPressCase{"EnterIsThirteen", {{Qt::Key_Return}}, Filter::Pass, U"\r", "1"},
        KeyPressCase{"CtrlVPassedPastes", {ctrlV}, Filter::Pass, U"\x16", "199"},
        KeyPressCase{"CtrlVDiscardedDoesNotPaste", {ctrlV}, Filter::DiscardControl, U"\x16", "1"},
        KeyPressCase{"CtrlADiscardedDoesNotSelect",
                     {{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_5}},
                     Filter::DiscardControl,
                     U"\x01"
                     U"5",
                     "15"},
        KeyPressCase{"CtrlLettersAreControlCharacters",
                     {{Qt::Key_C, Qt::ControlModifier},
                      {Qt::Key_X, Qt::ControlModifier},
                      {Qt::Key_Z, Qt::ControlModifier}},
                     Filter::DiscardAll,
                     U"\x03\x18\x1a",
                     "1"},
        KeyPressCase{"ShiftInsertPastesUnseen",
                     {{Qt::Key_Insert, Qt::ShiftModifier}},
                     Filter::DiscardAll,
                     U"",
                     "199"},
        KeyPressCase{"EditingKeysUnseen",
                     {{Qt::Key_Home}, {Qt::Key_Delete}, {Qt::Key_End}},
                     Filter::DiscardAll,
                     U"",
                     ""},
        KeyPressCase{"AltAndSuperKeysTypeNothingAndAreNotSeen",
                     {{Qt::Key_A, Qt::AltModifier},
                      {Qt::Key_V, Qt::AltModifier},
                      {Qt::Key_Space, Qt::AltModifier},
                      {Qt::Key_Minus, Qt::AltModifier},
                      {Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier, "E"},
                      {Qt::Key_A, Qt::MetaModifier},
                      {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, "5"},
                      {Qt::Key(0x0410), Qt::AltModifier, QString::fromUtf8("а")},
                      {Qt::Key(0x0391), Qt::AltModifier, QString::fromUtf8("α")},
                      {Qt::Key(0x05D0), Qt::MetaModifier, QString::fromUtf8("א")}},
                     Filter::Pass,
                     U"",
                     "1"},
        KeyPressCase{
            "AltGrCharactersAreSeenLikeAnyOther",
            {{Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("€")},
             {Qt::Key_2, Qt::AltModifier | Qt::GroupSwitchModifier, QString::fromUtf8("²")},
             {Qt::Key_Q, Qt::NoModifier, "@"}},
            Filter::Pass,
            U"€²@",
            "1€²@"},
        KeyPressCase{"AltGrCharactersDiscardedAreNotTyped",
                     {{Qt::Key_E, Qt::GroupSwitchModifier, QString::fromUtf8("€")},
                      {Qt::Key_Minus, Qt::AltModifier | Qt::GroupSwitchModifier, "-"}},
                     Filter::DiscardAll,
                     U"€-",
                     "1"},
        KeyPressCase{
            "CtrlVWithAltGrHeldDiscardedDoesNotPaste",
            {{Qt::Key_V, Qt::ControlModifier | Qt::GroupSwitchModifier, "\x16"},
             {Qt::Key_V, Qt::ControlModifier | Qt::AltModifier | Qt::GroupSwitchModifier, "\x16"}},
            Filter::DiscardControl,
            U"\x16\x16",
            "1"},
        KeyPressCase{"KeypadDigitsTyped",
                     {{Qt::Key_4, Qt::KeypadModifier, "4"}, {Qt::Key_2, Qt::KeypadModifier, "2"}},
                     Filter::Pass,
                     U"42",
                     "142"},
        KeyPressCase{"ThrowingHandlerDiscardsTheKey",
                     {{Qt::Key_7}, {Qt::Key_5}},
                     Filter::ThrowOnSeven,
                     U"75",
                     "15"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Field, TabIsNavigationNeverSeenByOnKeyPress) {
    std::u32string seen;
    // Both fields share one recorder because Tab is pressed in the first and Shift+Tab in the
    // second; a handler on one field would miss the other key. The event list below proves that
    // both keys did move the focus, so an empty `seen` is not just the result of keys that got
    // lost.
    form.first->OnKeyPress =
        form.second->OnKeyPress = [&seen](TObject*, TKeyChar& key) { seen += key; };
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(seen, U"");
    EXPECT_EQ(form.events, (std::vector<std::string>{"enter second", "enter first"}));
}

} // namespace
