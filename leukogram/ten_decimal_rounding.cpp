/*
 * Rounds a double through its decimal form, after handing back the values that need no rounding.
 */
#include "leukogram/ten_decimal_rounding.h"

#include "leukogram/decimal_form.h"
#include "leukogram/double_bits.h"
#include "leukogram/exact_rounding.h"
#include "leukogram/small_whole_number.h"

#include <cassert>

namespace leukogram {

namespace {

constexpr int decimalPlaces = 10;

} // namespace

double roundedToTenDecimals(double value) {
    assert(isFinite(value));
    if (smallWholeNumber(value)) {
        return value;
    }
    // Only −0 is still zero here: +0 has already been returned as a small whole number.
    if (isZero(value)) {
        return 0.0;
    }
    const Decimal form = decimalForm(value);
    // From 10^7 on, the 18 digits end at the tenth decimal or before: nothing to round.
    if (form.exponent >= -decimalPlaces) {
        return value;
    }
    const Decimal kept = roundedAt(form, -decimalPlaces);
    // Returning here keeps a tiny negative value from becoming −0 below.
    if (kept.coefficient == 0) {
        return 0.0;
    }
    // The coefficient counts units of 10^-10, so 2.6 is 26000000000 of them.
    const double magnitude =
        toDouble(timesPowerOfTen({kept.coefficient, 0}, -decimalPlaces, doubleBits));
    return hasSignBit(value) ? -magnitude : magnitude;
}

} // namespace leukogram
