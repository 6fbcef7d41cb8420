#pragma once

#include <cstddef>
#include <string_view>

// A part of a text, in UTF-16 code units (as the toolkits count).
struct TextSpan {
    std::size_t start = 0;
    std::size_t length = 0;
    bool operator==(const TextSpan&) const = default;
};

// What a double-click at the character `at` of a result text selects: a number whole, with
// its decimal separator and exponent ("0,8", "25,0", "2,8E3", "1.5e-3"), for a part of one
// pasted into a record is a wrong number; otherwise the word of letters and digits there
// ("Индекс", "усл" of "усл.ед."), or the one character that is neither. A dash between two
// numbers ("0,3-1,5") is no sign. Past the end: the last character's.
//   wordAt(u"равен 0,9 при", 8) == {6, 3}   ("0,9", clicked on "9")
//   wordAt(u"равен 0,9 при", 2) == {0, 5}   ("равен")
TextSpan wordAt(std::u16string_view text, std::size_t at);
