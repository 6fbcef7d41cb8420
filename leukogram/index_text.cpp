/*
 * Writes the index in its short form: the value is rounded on its decimal form, and the rounded
 * digits, not the value, decide the sign, the notation and the single decimal.
 */
#include "leukogram/index_text.h"

#include "leukogram/decimal_form.h"
#include "leukogram/digit_notation.h"
#include "leukogram/double_bits.h"
#include "leukogram/short_text.h"

#include <algorithm>
#include <stdexcept>

namespace leukogram {

namespace {

constexpr int mostSignificantDigits = 3;
constexpr int firstDecimalPlace = -1;
constexpr int mostWholeDigits = 3;

DecimalDigits roundedDigits(double value) {
    if (isZero(value)) {
        return {};
    }
    const Decimal form = decimalForm(value);
    // 1.25 has exponent 1 and is rounded at max(−2, −1) = −1, giving 1.3; 123.45 has exponent 3
    // and is rounded at 0, giving 123.
    const int exponent = form.exponent + decimalFormDigits;
    // Keeping N = min(3, X + 1) digits means rounding at 10^(X − 3), or at the first decimal
    // place once that is the coarser.
    return digitsOf(roundedAt(form, std::max(exponent - mostSignificantDigits, firstDecimalPlace)));
}

} // namespace

std::string indexText(double value, char separator) {
    if (!isFinite(value)) {
        throw std::domain_error("a number text needs a finite value");
    }
    const DecimalDigits digits = roundedDigits(value);
    ShortText text;
    // An empty digit list means the value rounded to zero, so −0.04 gets no minus.
    if (digits.count != 0 && hasSignBit(value)) {
        text.append('-');
    }
    // 999.95 rounds to 1000, whose exponent 4 sends it to scientific notation.
    if (digits.exponent > mostWholeDigits) {
        appendScientific(text, digits, separator);
        return text.str();
    }
    appendWholePart(text, digits);
    text.append(separator);
    const std::string_view all = digits.view();
    const auto whole = static_cast<std::size_t>(std::max(digits.exponent, 0));
    // A nonzero rounded value is at least 0.1, so no zeros can stand between the separator and the
    // first stored digit.
    text.append(whole < all.size() ? all[whole] : '0');
    return text.str();
}

} // namespace leukogram
