#pragma once

#include "leukogram/number_syntax.h"

namespace leukogram {

// The double a number text stands for: all its digits as one integer (accumulated with a 64-bit
// significand), multiplied or divided by the power of ten that the separator's place and the
// exponent give, in extended precision, negated after "-", then rounded to double. Up to five
// decimals that is the nearest double; with more it can be one unit in the last place off.
// Throws ArithmeticFailure beyond the double range; a value too small reads as 0 or subnormal.
//   shareValue({false, "67", "6", 0})   == 67.6
//   shareValue({true, "", "5", 1})      == -5
//   shareValue({true, "0", "", 0})      == -0.0
//   shareValue({false, "1", "", -400})  == 0
//   shareValue({false, "0", "", 4999})  == 0
//   shareValue({false, "1", "", 309})   throws ArithmeticFailure
double shareValue(const NumberSyntax& number);

} // namespace leukogram
