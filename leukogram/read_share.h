#pragma once

#include <string_view>

namespace leukogram {

// The cell share a field's text holds (the whole text must be a number; see parseNumberSyntax
// for its form and shareValue for its value). `separator` is the decimal separator.
// Throws UnreadableNumber for a text that is not a number, ArithmeticFailure beyond the double
// range.
//   readShare(" 7 ", ',')      == 7
//   readShare(",", ',')        == 0
//   readShare(",5", ',')       == 0.5
//   readShare("-1,5E2", ',')   == -150
//   readShare("5E", ',')       == 5
//   readShare("1E-400", ',')   == 0
//   readShare("2.5", '.')      == 2.5
//   readShare("", ',')         throws UnreadableNumber
//   readShare("2.5", ',')      throws UnreadableNumber
//   readShare("1,2,3", ',')    throws UnreadableNumber
//   readShare("1E309", ',')    throws ArithmeticFailure
double readShare(std::string_view text, char separator);

} // namespace leukogram
