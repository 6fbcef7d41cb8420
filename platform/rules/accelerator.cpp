#include "platform/rules/accelerator.h"

#include "platform/rules/utf8_text.h"

#include <array>
#include <utility>

namespace {

char32_t lowerCase(char32_t letter) {
    if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я'))
        return letter + 0x20;
    return letter == U'Ё' ? U'ё' : letter;
}

// The virtual key under each Cyrillic letter in the standard Russian layout.
constexpr std::array<std::pair<char32_t, int>, 33> russianKeys{{
    {U'й', 'Q'}, {U'ц', 'W'}, {U'у', 'E'}, {U'к', 'R'}, {U'е', 'T'}, {U'н', 'Y'}, {U'г', 'U'},
    {U'ш', 'I'}, {U'щ', 'O'}, {U'з', 'P'}, {U'х', 219}, {U'ъ', 221}, {U'ф', 'A'}, {U'ы', 'S'},
    {U'в', 'D'}, {U'а', 'F'}, {U'п', 'G'}, {U'р', 'H'}, {U'о', 'J'}, {U'л', 'K'}, {U'д', 'L'},
    {U'ж', 186}, {U'э', 222}, {U'я', 'Z'}, {U'ч', 'X'}, {U'с', 'C'}, {U'м', 'V'}, {U'и', 'B'},
    {U'т', 'N'}, {U'ь', 'M'}, {U'б', 188}, {U'ю', 190}, {U'ё', 192},
}};

int russianKeyOf(char32_t letter) {
    for (const auto& [cyrillic, key] : russianKeys) {
        if (cyrillic == letter)
            return key;
    }
    return 0;
}

} // namespace

char32_t captionAccelerator(std::string_view caption) {
    const std::u32string text = decodedUtf8(caption);
    const auto at = text.find(U'&');
    if (at == std::u32string::npos || at + 1 >= text.size())
        return 0;
    return lowerCase(text[at + 1]);
}

bool accelerates(char32_t accelerator, const KeyStroke& key) {
    const unsigned others = KeyStroke::Ctrl | KeyStroke::AltGr;
    if (accelerator == 0 || !(key.modifiers & KeyStroke::Alt) || (key.modifiers & others))
        return false;
    if (key.character != 0 && lowerCase(key.character) == accelerator)
        return true;
    const int russianKey = russianKeyOf(accelerator);
    return russianKey != 0 && key.virtualKey == russianKey;
}
