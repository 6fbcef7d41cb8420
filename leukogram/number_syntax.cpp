/*
 * Splits a number text in one pass from left to right, without working out its value. A cursor
 * holds the position; each take moves past what it matches or leaves the position alone, so
 * optional parts are simply tried in order. The digit runs are views into the caller's text, which
 * must outlive the result.
 */
#include "leukogram/number_syntax.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace leukogram {

namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text)
        : text_(text) {}

    bool atEnd() const { return position_ == text_.size(); }
    bool take(char c) {
        if (atEnd() || text_[position_] != c) {
            return false;
        }
        ++position_;
        return true;
    }
    std::optional<int> takeDigit() {
        if (atEnd() || text_[position_] < '0' || text_[position_] > '9') {
            return std::nullopt;
        }
        return text_[position_++] - '0';
    }
    std::string_view takeDigits() {
        const std::size_t start = position_;
        // Tests whether a digit was taken, not its value, so a 0 does not end the run.
        while (takeDigit()) {
        }
        return text_.substr(start, position_ - start);
    }
    // Takes "+" or "-" if there is one; true for "-".
    bool takeNegativeSign() {
        if (take('-')) {
            return true;
        }
        take('+');
        return false;
    }
    void skipSpaces() {
        while (take(' ')) {
        }
    }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

int takeExponent(Cursor& cursor) {
    const bool negative = cursor.takeNegativeSign();
    int exponent = 0;
    // Checked before each digit: 499 may still grow to 4999, the largest result, so the int cannot
    // overflow. After 500 a further digit stays unread and fails the atEnd check in
    // parseNumberSyntax.
    while (exponent < exponentDigitLimit) {
        const std::optional<int> digit = cursor.takeDigit();
        if (!digit) {
            break;
        }
        exponent = exponent * 10 + *digit;
    }
    return negative ? -exponent : exponent;
}

} // namespace

std::optional<NumberSyntax> parseNumberSyntax(std::string_view text, char separator) {
    Cursor cursor(text);
    cursor.skipSpaces();
    NumberSyntax number{};
    number.negative = cursor.takeNegativeSign();
    number.integerDigits = cursor.takeDigits();
    const bool hasSeparator = cursor.take(separator);
    if (hasSeparator) {
        number.fractionDigits = cursor.takeDigits();
    }
    // With ',' as separator, "," passes with both runs empty, while "" and "E5" stop here.
    if (number.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (cursor.take('E') || cursor.take('e')) {
        number.exponent = takeExponent(cursor);
    }
    cursor.skipSpaces();
    if (!cursor.atEnd()) {
        return std::nullopt;
    }
    return number;
}

} // namespace leukogram
