#include "user_action.h"

#include <QString>

#include <array>
#include <string_view>

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

constexpr std::array<Key, 20> otherKeys = {{
    {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
    {Qt::Key_Insert, Qt::NoModifier, "Insert"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Left, Qt::ShiftModifier, "Shift+Left"},
    {Qt::Key_Home, Qt::ShiftModifier, "Shift+Home"},
    {Qt::Key_Backspace, Qt::ControlModifier, "Ctrl+Backspace"},
    {Qt::Key_Return, Qt::ControlModifier, "Ctrl+Enter"},
    {Qt::Key_F2, Qt::NoModifier, "F2"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_Tab, Qt::ControlModifier, "Ctrl+Tab"},
    {Qt::Key_Menu, Qt::NoModifier, "Menu"},
    {Qt::Key_Space, Qt::ShiftModifier, "Shift+Space"},
}};

constexpr std::array<Key, 3> commandKeys = {{
    {Qt::Key_B, Qt::ControlModifier, "Ctrl+B"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_M, Qt::ControlModifier, "Ctrl+M"},
}};

// In alphabetical order, as next() uses one number both as the offset from Qt::Key_A and as the
// index here: 21 gives Ctrl+V.
constexpr std::array<const char*, 26> controlLetters = {
    "Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+D", "Ctrl+E", "Ctrl+F", "Ctrl+G", "Ctrl+H", "Ctrl+I",
    "Ctrl+J", "Ctrl+K", "Ctrl+L", "Ctrl+M", "Ctrl+N", "Ctrl+O", "Ctrl+P", "Ctrl+Q", "Ctrl+R",
    "Ctrl+S", "Ctrl+T", "Ctrl+U", "Ctrl+V", "Ctrl+W", "Ctrl+X", "Ctrl+Y", "Ctrl+Z"};

constexpr std::u32string_view otherCharacters = U" -+eEaZxбЮё€\\/*%!?;:'\"`~";

// Held while a character's key is pressed. AltGr arrives as a group switch, with or without
// Alt, as X11 reports it.
constexpr std::array<Key, 6> chordModifiers = {{
    {Qt::Key_unknown, Qt::AltModifier, "Alt"},
    {Qt::Key_unknown, Qt::MetaModifier, "Super"},
    {Qt::Key_unknown, Qt::AltModifier | Qt::ShiftModifier, "Alt+Shift"},
    {Qt::Key_unknown, Qt::AltModifier | Qt::KeypadModifier, "Alt+keypad"},
    {Qt::Key_unknown, Qt::GroupSwitchModifier, "AltGr"},
    {Qt::Key_unknown, Qt::AltModifier | Qt::GroupSwitchModifier, "Alt+AltGr"},
}};

// Characters of Latin, Cyrillic, Greek, Hebrew and Arabic layouts, digits and signs; but no
// "м" or "М", the menu's accelerator, nor "v" or "V", whose key М sits on.
constexpr std::u32string_view chordCharacters = U"0123456789.,- aAxXeEzабвгдеёжЮЯαβΩאב٣€²@";

// Texts of every kind that a clipboard can bring: shares, numbers the fields never let
// through, overflow, garbage, and nothing.
constexpr std::array<std::string_view, 30> pastedTexts = {
    "65",       "4,5",      ",5",
    "5,",       " 7 ",      "0",
    ",",        "2.5",      "1,2,3",
    "-5",       "+3",       "-",
    "5E",       "1E5",      "1e-400",
    "1E308",    "1E309",    "1E5000",
    "1,5E-320", "0,000001", "abc",
    "",         "   ",      "бЮ",
    "😀",        "\t5",      "12345678901234567890123456789",
    "6\n5",     "٣",        "1 000",
};

// The key that types `character`: its capital's code, as Qt names keys; AltGr's signs are on
// the E and 2 keys.
Qt::Key keyOf(char32_t character) {
    switch (character) {
    case U'€':
        return Qt::Key_E;
    case U'²':
        return Qt::Key_2;
    default:
        // Letters of other scripts work the same way: 'б', U+0431, becomes 'Б', U+0411, while
        // digits and signs without a capital keep their code.
        return static_cast<Qt::Key>(QChar::toUpper(character));
    }
}

UserAction keyAction(const Key& key) {
    return {.kind = UserAction::Kind::key,
            .key = key.key,
            .modifiers = key.modifiers,
            .keyName = key.name};
}

} // namespace

// The distribution includes both ends, hence bound - 1; bound must be at least 1. How it maps the
// engine's numbers is left to the standard library, so another library may draw other actions from
// the same seed.
int RandomUser::below(int bound) {
    return std::uniform_int_distribution<int>(0, bound - 1)(random_);
}

// Draws 80 to 89 give a comma or a point with equal chance, whatever the decimal separator is, so
// that the wrong one is typed too.
char32_t RandomUser::typedCharacter() {
    const int draw = below(100);
    if (draw < 80)
        return static_cast<char32_t>(U'0' + below(10));
    if (draw < 90)
        return below(2) == 0 ? U',' : U'.';
    return pick(otherCharacters);
}

UserAction RandomUser::chord() {
    // Only the modifiers and the name of the held entry are used; the key comes from the
    // character, so 'a' with Alt gives Qt::Key_A, the text 'a' and the name "Alt".
    const Key held = pick(chordModifiers);
    const char32_t character = pick(chordCharacters);
    return {.kind = UserAction::Kind::chord,
            .character = character,
            .key = keyOf(character),
            .modifiers = held.modifiers,
            .keyName = held.name};
}

std::string RandomUser::pastedText() {
    if (below(2) == 0)
        return std::string(pick(pastedTexts));
    // A few characters of number text in any order.
    constexpr std::string_view alphabet = "0123456789,.,Ee-+ x";
    std::string text;
    // Up to 8 characters, or none when 0 is drawn. The comma stands twice in the alphabet, so it
    // comes up twice as often as any other.
    for (int length = below(9); length > 0; --length)
        text += pick(alphabet);
    return text;
}

UserAction RandomUser::next() {
    // The lambda lets each kind return a whole action, while the draw for realBoxes below still
    // happens for each of them. The limits are running totals: 450 to 579 is Enter, 13 in 100.
    UserAction action = [this]() -> UserAction {
        const int draw = below(1000);
        if (draw < 450)
            return {.kind = UserAction::Kind::type, .character = typedCharacter()};
        if (draw < 580)
            return keyAction({Qt::Key_Return, Qt::NoModifier, "Enter"});
        if (draw < 620)
            return keyAction({Qt::Key_Tab, Qt::NoModifier, "Tab"});
        // Qt reports Shift+Tab as a key of its own, Backtab, with Shift still held.
        if (draw < 650)
            return keyAction({Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"});
        if (draw < 700)
            return keyAction({Qt::Key_Backspace, Qt::NoModifier, "Backspace"});
        if (draw < 740)
            return keyAction(pick(otherKeys));
        if (draw < 770) {
            // Ctrl+B and Ctrl+M can come up here as well as from commandKeys.
            const int letter = below(26);
            return keyAction({static_cast<Qt::Key>(Qt::Key_A + letter), Qt::ControlModifier,
                              controlLetters[static_cast<std::size_t>(letter)]});
        }
        if (draw < 785)
            return keyAction(pick(commandKeys));
        if (draw < 815)
            return chord();
        if (draw < 875)
            return {.kind = UserAction::Kind::clickField, .field = 1 + below(8)};
        if (draw < 955)
            return {.kind = UserAction::Kind::clickVisibleButton};
        return {.kind = UserAction::Kind::paste, .text = pastedText()};
    }();
    // One action in twenty on average, drawn after the action's own details.
    action.realBoxes = below(20) == 0;
    return action;
}

std::string describe(const UserAction& action) {
    std::string description;
    switch (action.kind) {
    case UserAction::Kind::type:
        description = "type '" + QString::fromUcs4(&action.character, 1).toStdString() + "'";
        break;
    case UserAction::Kind::key:
        description = std::string("press ") + action.keyName;
        break;
    case UserAction::Kind::chord:
        // A chord's keyName holds only the modifiers, so the character is added: Alt+'a'.
        description = std::string("press ") + action.keyName + "+'" +
                      QString::fromUcs4(&action.character, 1).toStdString() + "'";
        break;
    case UserAction::Kind::clickField:
        description = "click field " + std::to_string(action.field);
        break;
    case UserAction::Kind::clickVisibleButton:
        description = "click the visible button";
        break;
    case UserAction::Kind::paste:
        // Line breaks and tabs are written as escapes, so that the action keeps to one line of the
        // report.
        description = "paste \"" +
                      QString::fromStdString(action.text)
                          .replace('\n', "\\n")
                          .replace('\t', "\\t")
                          .toStdString() +
                      "\"";
        break;
    }
    return action.realBoxes ? description + " (real boxes)" : description;
}
