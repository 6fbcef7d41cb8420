#pragma once

#include <optional>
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

// readShare's quick way for the texts people type: at most 19 digits, and a power of ten (the
// exponent less the decimals) from −26 to 27. One pass over the text, then a few integer
// operations give the very double of readShareByRule; any other text, and every text that
// fails, it leaves to that (nothing).
//   readTypedShare("67,6", ',')                  == 67.6
//   readTypedShare(" -0,05 ", ',')               == -0.05
//   readTypedShare("2,5E-3", ',')                == 0.0025
//   readTypedShare("-0E4999", ',')               == -0.0
//   readTypedShare("18446744073709551616", ',')  == nothing   (20 digits)
//   readTypedShare("1E-27", ',')                 == nothing
//   readTypedShare("1,2,3", ',')                 == nothing
std::optional<double> readTypedShare(std::string_view text, char separator);

} // namespace leukogram
