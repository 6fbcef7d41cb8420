#pragma once

#include <QKeySequence>

#include <cstdint>

// A menu shortcut in the designer's code: the virtual key in the low byte, with 0x2000
// for Shift, 0x4000 for Ctrl and 0x8000 for Alt.
using TShortCut = std::uint16_t;

//   16450 -> Ctrl+B    16461 -> Ctrl+M    112 -> F1    32883 -> Alt+F4    0 -> none
// Keys other than letters, digits and F1-F12 have no sequence.
QKeySequence toKeySequence(TShortCut shortCut);
