#pragma once

#include "platform/seam/key_stroke.h"

#include <string_view>

// The accelerator of a caption: the letter after its '&', in lower case; 0 for none.
//   "&Меню    " -> U'м';  "&File" -> U'f';  "Выход" -> 0;  "x&" -> 0
char32_t captionAccelerator(std::string_view caption);

// Whether the key opens the drop-down whose accelerator this is: Alt held (not Ctrl, nor
// AltGr) with the key that types the letter in either case, or, for a Cyrillic letter, with
// the key it sits on in the standard Russian layout (М on the Latin V key), so that a Latin
// layout opens the menu too.
//   (U'м', {'V', U'v', Alt}) -> true      (U'м', {'V', U'м', Alt}) -> true
//   (U'м', {'V', U'v', Ctrl}) -> false    (U'м', {'B', U'b', Alt}) -> false
//   (U'f', {'F', U'F', Alt | Shift}) -> true
bool accelerates(char32_t accelerator, const KeyStroke& key);
