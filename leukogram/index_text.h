#pragma once

#include <string>

namespace leukogram {

// The index written with one decimal and at most three significant digits. As 0.d1d2…·10^X
// before rounding, the value is rounded half away from zero (judged on its 18-digit decimal
// form) to N = min(3, X + 1) significant digits: to the first decimal place below 100, to whole
// numbers from 100, to three digits from 1000; below 0.01 it is zero. Four or more digits before
// the separator are written in scientific notation; otherwise "-" for a negative rounded value,
// the whole part ("0" below 1), the separator and exactly one digit. A value that rounds to zero,
// also negative zero, is "0,0". Throws std::domain_error for infinity and NaN.
//   indexText(76.0 / 84, ',') == "0,9"
//   indexText(10, ',')        == "10,0"
//   indexText(1.25, ',')      == "1,3"
//   indexText(0.15, ',')      == "0,1"     (the double lies just below 0.15)
//   indexText(0.05, ',')      == "0,1"
//   indexText(-0.04, ',')     == "0,0"
//   indexText(123.45, ',')    == "123,0"
//   indexText(999.95, ',')    == "1E3"
//   indexText(-1234.5, ',')   == "-1,23E3"
//   indexText(2.5, '.')       == "2.5"
std::string indexText(double value, char separator);

} // namespace leukogram
