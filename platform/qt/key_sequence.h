#pragma once

#include "platform/seam/shortcut.h"

#include <QKeySequence>

//   16450 -> Ctrl+B    16461 -> Ctrl+M    112 -> F1    32883 -> Alt+F4    0 -> none
// Keys other than letters, digits and F1-F12 have no sequence.
QKeySequence toKeySequence(TShortCut shortCut);
