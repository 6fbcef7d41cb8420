#pragma once

#include <cstdint>
#include <string>

// A menu shortcut in the designer's code: the virtual key in the low byte, with 0x2000
// for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
//   16450 Ctrl+B    16461 Ctrl+M    112 F1    32883 Alt+F4    0 none
using TShortCut = std::uint16_t;

inline constexpr TShortCut shortCutShift = 0x2000;
inline constexpr TShortCut shortCutCtrl = 0x4000;
inline constexpr TShortCut shortCutAlt = 0x8000;

// The shortcut's key, taken apart: the letters A-Z, the digits 0-9 and F1-F12 are the keys a
// menu names; `number` counts from the first of its range (A, 0, F1).
//   16450 -> {Letter, 1, ctrl}    112 -> {Function, 0}    32883 -> {Function, 3, alt}
//   13 (Enter), 124 (F13), 0 -> {None}
struct ShortCutKey {
    enum class Range { None, Letter, Digit, Function };
    Range range = Range::None;
    int number = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
};
ShortCutKey shortCutKey(TShortCut shortCut);
// The virtual key in the low byte, as Windows numbers keys.
inline int shortCutVirtualKey(TShortCut shortCut) {
    return shortCut & 0xFF;
}

// How a menu writes the shortcut at an item's right edge; keys other than letters, digits
// and F1-F12 have no text.
//   16450 -> "Ctrl+B"    112 -> "F1"    32883 -> "Alt+F4"    0x2000 | 'A' -> "Shift+A"
//   0 -> ""
std::string shortCutText(TShortCut shortCut);
