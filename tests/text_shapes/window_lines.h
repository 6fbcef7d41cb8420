#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The fixed texts around the numbers that the window shows, quoted from the rules, and the
// test of whether a text is one of them.

// A fixed text with a number text inside.
struct Frame {
    std::string_view before, after;
};

inline constexpr Frame indexLine = {"Индекс Каль-Калифа равен  ", " при норме 0,3-1,5 усл.ед."};
inline constexpr Frame severeLine = {"Индекс Каль-Калифа равен ",
                                     " АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"};
inline constexpr Frame sumWarning = {"сумма процентов не может быть равна ",
                                     " ! проверьте правильность введенных данных!"};

inline constexpr std::string_view firstFieldHint = "в норме сегментоядерных 65-67%";
// The hints of fields 2 to 8 around the remaining share, at indices 0 to 6.
inline constexpr std::array<Frame, 7> remainingShareHints = {{
    {"в норме палочкоядерных 3-5%, на оставшиеся: ", "%"},
    {"в норме юных 0-1%, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"моноцитов в норме 4-8%, на оставшиеся: ", " %"},
    {"лимфоцитов в норме 21-35%, на оставшиеся: ", " %"},
    {"эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: ", " %"},
}};

// `inside` in `frame`:
//   inFrame(sumWarning, "98") ==
//       "сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!"
std::string inFrame(Frame frame, std::string_view inside);

// The text inside `frame`, or nothing when `text` is not in that frame.
//   framed("сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!",
//          sumWarning) == "98"
std::optional<std::string_view> framed(std::string_view text, Frame frame);

// Whether `text` is `frame` around an index text, or around a general text.
bool holdsIndexText(std::string_view text, Frame frame, char separator);
bool holdsGeneralText(std::string_view text, Frame frame, char separator);

// Whether Label2 can show `text`: nothing, the hint of field 1, the hint of another field with
// its remaining share, or the sum warning.
bool isLabel2Text(std::string_view text, char separator);
