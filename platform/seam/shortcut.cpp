#include "platform/seam/shortcut.h"

namespace {
constexpr int virtualKeyF1 = 0x70;
constexpr int functionKeys = 12;
} // namespace

ShortCutKey shortCutKey(TShortCut shortCut) {
    const int key = shortCutVirtualKey(shortCut);
    ShortCutKey parts;
    if (key >= 'A' && key <= 'Z')
        parts = {ShortCutKey::Range::Letter, key - 'A'};
    else if (key >= '0' && key <= '9')
        parts = {ShortCutKey::Range::Digit, key - '0'};
    else if (key >= virtualKeyF1 && key < virtualKeyF1 + functionKeys)
        parts = {ShortCutKey::Range::Function, key - virtualKeyF1};
    else
        return {};
    parts.shift = (shortCut & shortCutShift) != 0;
    parts.ctrl = (shortCut & shortCutCtrl) != 0;
    parts.alt = (shortCut & shortCutAlt) != 0;
    return parts;
}

std::string shortCutText(TShortCut shortCut) {
    const ShortCutKey key = shortCutKey(shortCut);
    std::string name;
    switch (key.range) {
    case ShortCutKey::Range::None:
        return {};
    case ShortCutKey::Range::Letter:
        name = std::string(1, static_cast<char>('A' + key.number));
        break;
    case ShortCutKey::Range::Digit:
        name = std::string(1, static_cast<char>('0' + key.number));
        break;
    case ShortCutKey::Range::Function:
        name = std::string("F").append(std::to_string(key.number + 1));
        break;
    }
    std::string text;
    if (key.shift)
        text += "Shift+";
    if (key.ctrl)
        text += "Ctrl+";
    if (key.alt)
        text += "Alt+";
    return text + name;
}
