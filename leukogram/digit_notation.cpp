/*
 * Writes significant digits into a ShortText, either as a plain whole part or in scientific
 * notation.
 */
#include "leukogram/digit_notation.h"

#include <cstdlib>

namespace leukogram {

void appendWholePart(ShortText& text, const DecimalDigits& digits) {
    if (digits.exponent <= 0) {
        text.append('0');
        return;
    }
    const std::string_view all = digits.view();
    const auto whole = static_cast<std::size_t>(digits.exponent);
    // substr stops at the last digit and the loop pads the rest: "2" with exponent 2 gives "2",
    // then one zero.
    text.append(all.substr(0, whole));
    for (std::size_t i = all.size(); i < whole; ++i) {
        text.append('0');
    }
}

void appendScientific(ShortText& text, const DecimalDigits& digits, char separator) {
    const std::string_view all = digits.view();
    text.append(all.front());
    if (all.size() > 1) {
        text.append(separator);
        text.append(all.substr(1));
    }
    text.append('E');
    // 0.d1d2…·10^X equals d1.d2…·10^(X − 1), so putting the separator behind d1 lowers the
    // exponent by one.
    const int exponent = digits.exponent - 1;
    if (exponent < 0) {
        text.append('-');
    }
    text.appendInteger(static_cast<unsigned>(std::abs(exponent)));
}

} // namespace leukogram
