#pragma once

#include "leukogram/field_table.h"

#include <string>

namespace leukogram {

// The Label2 hint on entering field `field` (1 to 8): the cell kind's normal range and, from
// field 2 on, the remaining share R = 100 − (share 1 + … + share field−1), added in field order
// and subtracted in extended precision, rounded to double and then to 10 decimals, written as
// general text. Field 1 reads nothing; field n reads fields 1 to n−1 only, and the first that
// cannot be read throws UnreadableNumber; R beyond the double range throws ArithmeticFailure.
// Another field number throws std::out_of_range.
//   enterHint(1, {}, ',')  == "в норме сегментоядерных 65-67%"
//   enterHint(2, {"65,5"}, ',')
//       == "в норме палочкоядерных 3-5%, на оставшиеся: 34,5%"
//   enterHint(3, {"70", "40"}, ',')
//       == "в норме юных 0-1%, на оставшиеся: -10 %"
//   enterHint(5, {"65", "4", "1", "0"}, ',')
//       == "в норме не встречаются, на оставшиеся: 30 %"
//   enterHint(8, {"67,6", "7,1", "1,2", "0,1", "0,5", "4", "16,9"}, ',')
//       == "эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: 2,6 %"
//   enterHint(3, {"65", "x"}, ',')  throws UnreadableNumber
//   enterHint(9, {}, ',')           throws std::out_of_range
std::string enterHint(int field, const FieldTexts& texts, char separator);

} // namespace leukogram
