/*
 * Judges the shape of number texts by eating them from the front: the helpers take characters and
 * digit runs off a view passed by reference, so each check goes on where the last one stopped. An
 * "E" anywhere in the text sends it to the scientific reading, otherwise the plain one applies. A
 * text fits only if nothing is left over at the end.
 */
#include "number_text_shape.h"

#include <cstddef>
#include <optional>

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// On a mismatch `text` stays as it was, so a caller can try an optional sign and ignore the
// result.
bool take(std::string_view& text, char c) {
    if (text.empty() || text.front() != c)
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view takeDigits(std::string_view& text) {
    std::size_t count = 0;
    while (count < text.size() && isDigit(text[count]))
        ++count;
    const std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// Digits after the separator: at least one, the last not a zero.
bool isFraction(std::string_view digits) {
    // The empty test must come first, since back() on an empty view is undefined.
    return !digits.empty() && digits.back() != '0';
}

struct Scientific {
    std::size_t digits;
    bool negativeExponent;
    int exponent;
};

// d1, then the separator and more digits if any, "E", an optional "-", and up to three digits
// of the exponent without a leading zero (doubles reach no further).
std::optional<Scientific> scientific(std::string_view text, char separator) {
    const std::string_view first = takeDigits(text);
    // Refuses "12E3" and "0E5": the mantissa has one digit, not zero, before the separator.
    if (first.size() != 1 || first == "0")
        return std::nullopt;
    std::size_t digits = 1;
    if (take(text, separator)) {
        const std::string_view rest = takeDigits(text);
        if (!isFraction(rest))
            return std::nullopt;
        digits += rest.size();
    }
    if (!take(text, 'E'))
        return std::nullopt;
    const bool negativeExponent = take(text, '-');
    const std::string_view exponent = takeDigits(text);
    // A "+" is not taken above, so "1E+20" fails with text left over. The limit of three digits
    // also keeps `value` within an int.
    if (!text.empty() || exponent.empty() || exponent.size() > 3 || exponent.front() == '0')
        return std::nullopt;
    int value = 0;
    for (const char c : exponent)
        value = value * 10 + (c - '0');
    return Scientific{digits, negativeExponent, value};
}

bool isPlainGeneralText(std::string_view text, char separator) {
    const std::string_view whole = takeDigits(text);
    if (whole == "0") {
        if (!take(text, separator))
            return false;
        const std::string_view fraction = takeDigits(text);
        // The index of the first nonzero digit is the count of leading zeros: "0001" gives 3 zeros
        // and 1 significant digit. For "000" it is npos, but isFraction has already refused that
        // text.
        const std::size_t zeros = fraction.find_first_not_of('0');
        return text.empty() && isFraction(fraction) && zeros <= 3 && fraction.size() - zeros <= 15;
    }
    if (whole.empty() || whole.front() == '0' || whole.size() > 15)
        return false;
    if (text.empty())
        return true;
    if (!take(text, separator))
        return false;
    const std::string_view fraction = takeDigits(text);
    return text.empty() && isFraction(fraction) && whole.size() + fraction.size() <= 15;
}

} // namespace

bool isGeneralText(std::string_view text, char separator) {
    // A lone zero is accepted here because the plain reading wants a fraction after "0"; that also
    // keeps "-0" out.
    if (text == "0")
        return true;
    take(text, '-');
    if (text.find('E') == std::string_view::npos)
        return isPlainGeneralText(text, separator);
    const std::optional<Scientific> number = scientific(text, separator);
    if (!number || number->digits > 15)
        return false;
    // The limits meet the plain range without overlap: "1E-4" must be written 0,0001, and "1E14"
    // in full.
    return number->negativeExponent ? number->exponent >= 5 && number->exponent <= 324
                                    : number->exponent >= 15 && number->exponent <= 308;
}

bool isIndexText(std::string_view text, char separator) {
    const bool negative = take(text, '-');
    if (text.find('E') != std::string_view::npos) {
        const std::optional<Scientific> number = scientific(text, separator);
        return number && number->digits <= 3 && !number->negativeExponent &&
               number->exponent >= 3 && number->exponent <= 308;
    }
    const std::string_view whole = takeDigits(text);
    const bool wholeShaped =
        whole == "0" || (!whole.empty() && whole.size() <= 3 && whole.front() != '0');
    // take() has removed the separator by the time the size is read, so exactly one decimal must
    // remain.
    if (!wholeShaped || !take(text, separator) || text.size() != 1 || !isDigit(text.front()))
        return false;
    const char decimal = text.front();
    if (whole.size() == 3 && decimal != '0')
        return false;
    return !(negative && whole == "0" && decimal == '0');
}
