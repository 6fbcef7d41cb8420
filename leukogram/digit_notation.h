#pragma once

#include "leukogram/decimal_form.h"
#include "leukogram/short_text.h"

namespace leukogram {

// The two ways number texts write significant digits d1d2…dn of 0.d1d2…dn·10^X.

// Appends the part before the separator in plain notation: the first X digits, padded with
// zeros when there are fewer, or "0" when X <= 0.
//   digits "345", X = 2   → "34"
//   digits "2",   X = 2   → "20"
//   digits "5",   X = -1  → "0"
void appendWholePart(ShortText& text, const DecimalDigits& digits);

// Appends scientific notation (at least one digit): d1; the separator and d2…dn if there are
// more digits; "E"; "-" when X − 1 is negative (never "+"); the digits of |X − 1| without
// leading zeros.
//   digits "123", X = 4   → "1,23E3"
//   digits "1",   X = -4  → "1E-5"
//   digits "1",   X = 16  → "1E15"
//   digits "5",   X = 1   → "5E0"
void appendScientific(ShortText& text, const DecimalDigits& digits, char separator);

} // namespace leukogram
