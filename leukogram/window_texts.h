#pragma once

#include <array>
#include <string_view>

namespace leukogram {

// Fixed texts that the window shows; "\r" is a carriage return (code 13).

// The initial text of Label1, shown again after Clear and on entering field 6.
inline constexpr std::string_view instructionText =
    "Введите в окошки данные в % и нажмите кнопку \"расчет\". Для работы с базой данных "
    "воспользуйтесь соответствующей опцией в главном меню.";

// Shown in Label1 on entering field 5.
inline constexpr std::string_view plasmaCellNote =
    "0,5-3% при любом инфекционном и воспалительном процессе, а так же при опухолях, "
    "сывороточной болезни, после вакцинации. Резко растет при лейкемизации";

// The message of a failed calculation: three lines, each break a single carriage return.
inline constexpr std::string_view inputErrorMessage =
    "Ахтунг ! Ашипка при вводе значений! Возможные причины:\r"
    "1) Вы заполнили не все поля ввода. Если нет данных, вводите \"0\" !\r"
    "2) Из-за ошибочных данных произошло деление на \"0\"";

// The message of a field whose predecessors cannot be read.
inline constexpr std::string_view fieldErrorMessage = "введите правильные значения!";

// The text before and after a value written into a line.
struct Frame {
    std::string_view before, after;
};

// Label1 after a calculation, around the index text: the index line, and the severe line above 3.
inline constexpr Frame indexLineFrame = {"Индекс Каль-Калифа равен  ",
                                         " при норме 0,3-1,5 усл.ед."};
inline constexpr Frame severeLineFrame = {"Индекс Каль-Калифа равен ",
                                          " АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!"};

// Label2 when the sum is not 100: the frame around the sum, then the advice.
inline constexpr Frame sumWarningFrame = {"сумма процентов не может быть равна ", " !"};
inline constexpr std::string_view sumWarningAdvice = " проверьте правильность введенных данных!";

// Label2 on entering field 1.
inline constexpr std::string_view firstFieldHint = "в норме сегментоядерных 65-67%";

// Label2 on entering fields 2 to 8 (indices 0 to 6), around the remaining share.
inline constexpr std::array<Frame, 7> remainingShareHints = {{
    {"в норме палочкоядерных 3-5%, на оставшиеся: ", "%"},
    {"в норме юных 0-1%, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"моноцитов в норме 4-8%, на оставшиеся: ", " %"},
    {"лимфоцитов в норме 21-35%, на оставшиеся: ", " %"},
    {"эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: ", " %"},
}};

} // namespace leukogram
