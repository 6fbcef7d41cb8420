#pragma once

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

} // namespace leukogram
