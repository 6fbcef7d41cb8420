#pragma once

#include <optional>

class QKeyEvent;

// The character a key press types, as a field's OnKeyPress sees it: printable text,
// Backspace 8, Enter 13, Escape 27, and Ctrl with a letter as that letter's control
// character (Ctrl+A 1 ... Ctrl+V 22 ... Ctrl+Z 26). Navigation and editing keys (Tab,
// arrows, Home, End, Delete, Insert), other Ctrl combinations, Alt or Super with any key and
// keys without text type nothing: nullopt. AltGr types its character: Alt+A -> nullopt,
// AltGr+E reported with the group switch (with or without Alt) and text "€" -> U'€'.
std::optional<char32_t> typedCharacter(const QKeyEvent& event);
