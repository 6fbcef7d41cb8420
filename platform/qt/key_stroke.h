#pragma once

#include "platform/seam/key_stroke.h"

class QKeyEvent;

// A Qt key press as the layer's key rules take it. X11 may report AltGr (a layout's third
// level) as a group switch, with or without Alt: it is AltGr, and Alt held with it is not
// reported. Qt's shortcuts disregard the group switch, so Ctrl stays Ctrl with AltGr held.
//   Key_V with Ctrl, text "\x16" -> {'V', 0x16, Ctrl};  Key_Enter -> {13, U'\r', 0}
//   Key_E with the group switch, text "€" -> {'E', U'€', AltGr}
KeyStroke keyStroke(const QKeyEvent& event);
