#pragma once

namespace leukogram {

// What becomes of a typed character: `key` is the character to insert (0: discard it), and
// `enter` says the focus moves on to the next control.
struct KeyDecision {
    char32_t key;
    bool enter;
    bool operator==(const KeyDecision&) const = default;
};

// The keystroke filter of the input fields: digits and Backspace (8) pass unchanged; a full stop
// and a comma both become the decimal separator; Enter (13) passes and moves the focus on;
// everything else (letters, spaces, signs, control characters such as Ctrl+C 3, Ctrl+V 22,
// Ctrl+X 24) is discarded.
//   filterKey(U'7', ',')    == {U'7', false}
//   filterKey(U'.', ',')    == {U',', false}
//   filterKey(U',', '.')    == {U'.', false}
//   filterKey(8, ',')       == {8, false}
//   filterKey(13, ',')      == {13, true}
//   filterKey(U'a', ',')    == {0, false}
//   filterKey(U'-', ',')    == {0, false}
//   filterKey(22, ',')      == {0, false}
KeyDecision filterKey(char32_t typed, char separator);

} // namespace leukogram
