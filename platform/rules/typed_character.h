#pragma once

#include "platform/seam/key_stroke.h"

#include <optional>

// The character a key press types, as a field's OnKeyPress sees it: printable text,
// Backspace 8, Enter 13, Escape 27, and Ctrl with a letter's key as that letter's control
// character (Ctrl+A 1 ... Ctrl+V 22 ... Ctrl+Z 26), AltGr held or not. Tab, Delete, keys
// without a printable character, other Ctrl combinations, and Alt or Super with any key (but
// with AltGr) type nothing: nullopt.
//   {'V', U'v', Ctrl} -> 22          {'E', U'€', AltGr} -> U'€'     {'F', U'f', Alt} -> nullopt
//   {13, U'\r', 0} -> 13             {'1', U'1', Ctrl} -> nullopt   {46, 0x7f, 0} -> nullopt
std::optional<char32_t> typedCharacter(const KeyStroke& key);
