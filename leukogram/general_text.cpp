/*
 * Writes a double as text by way of its decimal digits. The value is brought to a decimal form,
 * rounded there to 15 digits and split into digits and an exponent, which then choose between
 * plain and scientific notation.
 */
#include "leukogram/general_text.h"

#include "leukogram/decimal_form.h"
#include "leukogram/digit_notation.h"
#include "leukogram/double_bits.h"
#include "leukogram/short_text.h"

#include <algorithm>
#include <stdexcept>

namespace leukogram {

namespace {

constexpr int significantDigits = 15;
constexpr int lowestPlainExponent = -3;
constexpr int highestPlainExponent = 15;

void appendPlain(ShortText& text, const DecimalDigits& digits, char separator) {
    appendWholePart(text, digits);
    const std::string_view all = digits.view();
    const auto whole = static_cast<std::size_t>(std::max(digits.exponent, 0));
    // 100 is the single digit 1 with exponent 3, so nothing is left for a fraction and no
    // separator is written.
    if (all.size() <= whole) {
        return;
    }
    text.append(separator);
    // 0.0001 has exponent −3, so three zeros stand between the separator and the 1.
    for (int i = digits.exponent; i < 0; ++i) {
        text.append('0');
    }
    text.append(all.substr(whole));
}

} // namespace

std::string generalText(double value, char separator) {
    if (!isFinite(value)) {
        throw std::domain_error("a number text needs a finite value");
    }
    // Leaving before the sign test is what keeps −0 from getting a minus.
    if (isZero(value)) {
        return "0";
    }
    const Decimal form = decimalForm(value);
    const int exponent = form.exponent + decimalFormDigits;
    const DecimalDigits digits = digitsOf(roundedAt(form, exponent - significantDigits));
    ShortText text;
    if (hasSignBit(value)) {
        text.append('-');
    }
    // The exponent is taken after rounding, which may have raised it: 99.99999999999999 becomes
    // 100, from exponent 2 to 3.
    if (digits.exponent >= lowestPlainExponent && digits.exponent <= highestPlainExponent) {
        appendPlain(text, digits, separator);
    } else {
        appendScientific(text, digits, separator);
    }
    return text.str();
}

} // namespace leukogram
