#include "platform/rules/typed_character.h"

std::optional<char32_t> typedCharacter(const KeyStroke& key) {
    const bool thirdLevel = key.modifiers & KeyStroke::AltGr;
    // Plain Alt and Super are menu and system keys, never typing.
    if (!thirdLevel && (key.modifiers & (KeyStroke::Alt | KeyStroke::Super)))
        return std::nullopt;
    if (key.modifiers & KeyStroke::Ctrl) {
        if (key.virtualKey >= 'A' && key.virtualKey <= 'Z')
            return static_cast<char32_t>(key.virtualKey - 'A' + 1);
        return std::nullopt;
    }
    switch (key.virtualKey) {
    case 13:
        return U'\r';
    case 8:
        return U'\b';
    case 27:
        return U'\x1b';
    case 9:
    case 46:
        return std::nullopt;
    default:
        break;
    }
    if (key.character < 0x20 || key.character == 0x7f)
        return std::nullopt;
    return key.character;
}
