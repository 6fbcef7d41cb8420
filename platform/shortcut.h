#pragma once

#include <cstdint>

// A menu shortcut in the designer's code: the virtual key in the low byte, with 0x2000
// for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
//   16450 Ctrl+B    16461 Ctrl+M    112 F1    32883 Alt+F4    0 none
using TShortCut = std::uint16_t;

inline constexpr TShortCut shortCutShift = 0x2000;
inline constexpr TShortCut shortCutCtrl = 0x4000;
inline constexpr TShortCut shortCutAlt = 0x8000;
