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

// How a menu writes the shortcut at an item's right edge; keys other than letters, digits
// and F1-F12 have no text.
//   16450 -> "Ctrl+B"    112 -> "F1"    32883 -> "Alt+F4"    0x2000 | 'A' -> "Shift+A"
//   0 -> ""
std::string shortCutText(TShortCut shortCut);
