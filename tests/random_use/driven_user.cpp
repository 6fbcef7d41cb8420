#include "driven_user.h"

#include "platform/rules/utf8_text.h"

#include <array>
#include <span>
#include <string_view>

namespace {

struct NamedKey {
    Key key;
    unsigned modifiers;
    const char* name;
};

constexpr std::array<NamedKey, 17> otherKeys = {{
    {Key::Space, NoModifier, "Space"},
    {Key::Insert, NoModifier, "Insert"},
    {Key::Insert, Ctrl, "Ctrl+Insert"},
    {Key::Minus, NoModifier, "Minus"},
    {Key::F4, NoModifier, "F4"},
    {Key::B, NoModifier, "B"},
    {Key::C, Shift, "Shift+C"},
    {Key::M, NoModifier, "M"},
    {Key::V, NoModifier, "V"},
    {Key::X, Shift, "Shift+X"},
    {Key::C, Ctrl, "Ctrl+C"},
    {Key::V, Ctrl, "Ctrl+V"},
    {Key::X, Ctrl, "Ctrl+X"},
    {Key::Return, Ctrl, "Ctrl+Enter"},
    {Key::Backspace, Ctrl, "Ctrl+Backspace"},
    {Key::Space, Shift, "Shift+Space"},
    {Key::Tab, Ctrl, "Ctrl+Tab"},
}};

constexpr std::array<NamedKey, 3> commandKeys = {{
    {Key::B, Ctrl, "Ctrl+B"},
    {Key::F1, NoModifier, "F1"},
    {Key::M, Ctrl, "Ctrl+M"},
}};

// Enter stays first: next() draws it by index 0 with a share of its own, and picks the others from
// index 1 on.
constexpr std::array<NamedKey, 4> movingKeys = {{
    {Key::Return, NoModifier, "Enter"},
    {Key::Tab, NoModifier, "Tab"},
    {Key::Tab, Shift, "Shift+Tab"},
    {Key::Backspace, NoModifier, "Backspace"},
}};

constexpr std::u32string_view otherCharacters = U" -+eEaZxбЮё€\\/*%!?;:'\"`~αאب٣";

// The count is written out and must grow with the list; a count above the number of texts would
// add empty ones at the end.
constexpr std::array<std::string_view, 24> pastedTexts = {
    "65", "4,5",   ",5",   "5,",     " 7 ",   "0",        ",",        "2.5",
    "-5", "1E309", "1E5",  "1e-400", "abc",   "",         "бЮ",       "\t5",
    "٣",  "1 000", "6\n5", "+3",     "1,2,3", "0,000001", "1,5E-320", "12345678901234567890"};

} // namespace

// The engine's numbers are the same everywhere, but the standard libraries' distributions are
// not: a seed gives the same actions on every backend only when drawn by our own rule.
int DrivenUser::below(int bound) {
    // The remainder lies in 0 to bound - 1, so bound must be above zero; at such small bounds the
    // slightly uneven shares do not matter.
    return static_cast<int>(random_() % static_cast<std::uint64_t>(bound));
}

std::string DrivenUser::pastedText() {
    if (below(2) == 0)
        return std::string(pastedTexts[static_cast<std::size_t>(below(pastedTexts.size()))]);
    // The comma stands twice, so it comes up twice as often as any other character.
    constexpr std::string_view alphabet = "0123456789,.,Ee-+ x";
    std::string text;
    // The length, 0 to 8, is drawn once; 0 gives an empty text.
    for (int length = below(9); length > 0; --length)
        text += alphabet[static_cast<std::size_t>(below(alphabet.size()))];
    return text;
}

DrivenAction DrivenUser::next() {
    const auto keyAction = [](const NamedKey& key) {
        return DrivenAction{
            .kind = DrivenAction::Kind::key, .key = key.key, .modifiers = key.modifiers};
    };
    const int draw = below(1000);
    if (draw < 450) {
        // Of 100 typed characters about 80 are digits, 10 a comma or point and 10 from
        // otherCharacters. The digit is drawn first even when another character then replaces it.
        const int kind = below(100);
        char32_t character = U'0' + static_cast<char32_t>(below(10));
        if (kind >= 90)
            character = otherCharacters[static_cast<std::size_t>(below(otherCharacters.size()))];
        else if (kind >= 80)
            character = below(2) == 0 ? U',' : U'.';
        return {.kind = DrivenAction::Kind::type, .character = character};
    }
    if (draw < 580)
        return keyAction(movingKeys[0]);
    if (draw < 700)
        return keyAction(movingKeys[static_cast<std::size_t>(1 + below(3))]);
    if (draw < 770)
        return keyAction(otherKeys[static_cast<std::size_t>(below(otherKeys.size()))]);
    if (draw < 785)
        return keyAction(commandKeys[static_cast<std::size_t>(below(commandKeys.size()))]);
    if (draw < 845)
        return {.kind = DrivenAction::Kind::clickField, .field = 1 + below(8)};
    if (draw < 955)
        return {.kind = DrivenAction::Kind::clickVisibleButton};
    return {.kind = DrivenAction::Kind::paste, .text = pastedText()};
}

ActionFacts factsOf(const DrivenAction& action) {
    ActionFacts facts;
    // Shift+Insert pastes too, and its text may hold characters that no key may add.
    facts.pastes = action.kind == DrivenAction::Kind::paste ||
                   (action.kind == DrivenAction::Kind::key && action.key == Key::Insert &&
                    action.modifiers == Shift);
    if (action.kind == DrivenAction::Kind::key && action.key == Key::B && action.modifiers == Ctrl)
        facts.command = ActionFacts::Command::databaseProgram;
    if (action.kind == DrivenAction::Kind::key && action.key == Key::F1 &&
        action.modifiers == NoModifier)
        facts.command = ActionFacts::Command::help;
    return facts;
}

std::string describe(const DrivenAction& action) {
    switch (action.kind) {
    case DrivenAction::Kind::type:
        return "type '" + encodedUtf8(std::u32string(1, action.character)) + "'";
    case DrivenAction::Kind::key:
        // The drawn keys come from these tables, so key and modifiers together find the name:
        // Insert alone and Ctrl+Insert are separate entries.
        for (const auto& keys :
             {std::span<const NamedKey>(otherKeys), std::span<const NamedKey>(commandKeys),
              std::span<const NamedKey>(movingKeys)}) {
            for (const NamedKey& key : keys) {
                if (key.key == action.key && key.modifiers == action.modifiers)
                    return std::string("press ") + key.name;
            }
        }
        return "press a key";
    case DrivenAction::Kind::clickField:
        return "click field " + std::to_string(action.field);
    case DrivenAction::Kind::clickVisibleButton:
        return "click the visible button";
    case DrivenAction::Kind::paste:
        return "paste \"" + action.text + "\"";
    }
    return {};
}
