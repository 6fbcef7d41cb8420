#pragma once

#include "leukogram/field_table.h"

#include <optional>
#include <string>

namespace leukogram {

// What a calculation shows.
struct Calculation {
    double index;                          // LII, rounded to double
    double sum;                            // the shares' Sum, rounded to double, not to 10 decimals
    std::string indexLine;                 // the whole Label1 text: the severe line when severe
    std::optional<std::string> sumWarning; // the Label2 text when Sum to 10 decimals is not 100
    bool severe;                           // index > 3
};

// Reads the eight shares S, P, Yu, Mi, Pl, Mo, L, E in field order and computes, in extended
// precision, LII = ((2·P + S + 3·Yu + 4·Mi)·(Pl + 1)) / ((Mo + L)·(E + 1)) and
// Sum = S + P + … + E, each rounded to double. The index line is "Индекс Каль-Калифа равен  ",
// the index text of LII, " при норме 0,3-1,5 усл.ед."; above 3 it is the severe line
// "Индекс Каль-Калифа равен ", the index text, " АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!". When Sum
// rounded to 10 decimals is not 100, the warning is "сумма процентов не может быть равна ", its
// general text, " !", " проверьте правильность введенных данных!". The first unreadable field
// throws UnreadableNumber; a zero denominator, 0/0 or a result beyond the double range throws
// ArithmeticFailure.
//   calculate({"65", "4", "1", "0", "0", "6", "22", "2"}, ',') ==
//       {76.0 / 84, 100, "Индекс Каль-Калифа равен  0,9 при норме 0,3-1,5 усл.ед.", nothing, false}
//   calculate({"40", "30", "8", "4", "2", "2", "12", "2"}, ',') ==
//       {10, 100, "Индекс Каль-Калифа равен 10,0 АХТУНГ ! ВЫРАЖЕННАЯ ИНТОКСИКАЦИЯ!!!", nothing,
//        true}
//   calculate({"60", "5", "1", "0", "0", "5", "25", "2"}, ',').sumWarning ==
//       "сумма процентов не может быть равна 98 ! проверьте правильность введенных данных!"
//   calculate({"65", "4", "1", "0", "0", "0", "0", "2"}, ',') throws ArithmeticFailure
//   calculate({"65", "", "1", "0", "0", "6", "22", "2"}, ',') throws UnreadableNumber
Calculation calculate(const FieldTexts& texts, char separator);

} // namespace leukogram
