#include "platform/rules/word_at.h"

#include <optional>

namespace {
bool isDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool isDigitAt(std::u16string_view text, std::size_t i) {
    return i < text.size() && isDigit(text[i]);
}

bool isSeparator(char16_t c) {
    return c == u',' || c == u'.';
}

bool isExponent(char16_t c) {
    return c == u'E' || c == u'e';
}

bool isSign(char16_t c) {
    return c == u'+' || c == u'-';
}

// Letters of any script and digits; spaces, punctuation and symbols end a word.
bool isWordCharacter(char16_t c) {
    if (c < 0x80)
        return isDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
    const bool punctuation = c == 0xA0 || c == 0xAB || c == 0xBB || (c >= 0x2000 && c <= 0x206F);
    return !punctuation;
}

// The number that the digit at `at` belongs to: digits, one separator between digits, and an
// exponent (a sign allowed) between a digit and digits.
TextSpan numberAround(std::u16string_view text, std::size_t at) {
    std::size_t start = at;
    while (start > 0 && isDigit(text[start - 1]))
        --start;
    // One separator back, when a digit stands before it.
    if (start >= 2 && isSeparator(text[start - 1]) && isDigit(text[start - 2])) {
        start -= 1;
        while (start > 0 && isDigit(text[start - 1]))
            --start;
    }
    std::size_t end = at;
    while (isDigitAt(text, end))
        ++end;
    bool separated =
        text.substr(start, end - start).find_first_of(u",.") != std::u16string_view::npos;
    if (!separated && end < text.size() && isSeparator(text[end]) && isDigitAt(text, end + 1)) {
        end += 1;
        while (isDigitAt(text, end))
            ++end;
    }
    if (end < text.size() && isExponent(text[end])) {
        const std::size_t digits = end + 1 + (end + 1 < text.size() && isSign(text[end + 1]));
        if (isDigitAt(text, digits)) {
            end = digits;
            while (isDigitAt(text, end))
                ++end;
        }
    }
    return {start, end - start};
}

// The digit of a number that the character at `at` is part of, if it is one: a digit, a
// separator between digits, or an exponent's letter or sign.
std::optional<std::size_t> digitOfNumber(std::u16string_view text, std::size_t at) {
    if (isDigit(text[at])) {
        // A digit of an exponent belongs to the number before it.
        std::size_t first = at;
        while (first > 0 && isDigit(text[first - 1]))
            --first;
        if (first >= 2 && isSign(text[first - 1]))
            --first;
        if (first >= 2 && isExponent(text[first - 1]) && isDigit(text[first - 2]))
            return first - 2;
        return at;
    }
    if (isSeparator(text[at]) && at > 0 && isDigit(text[at - 1]) && isDigitAt(text, at + 1))
        return at - 1;
    if (isExponent(text[at]) && at > 0 && isDigit(text[at - 1]) &&
        (isDigitAt(text, at + 1) ||
         (at + 1 < text.size() && isSign(text[at + 1]) && isDigitAt(text, at + 2))))
        return at - 1;
    if (isSign(text[at]) && at > 1 && isExponent(text[at - 1]) && isDigit(text[at - 2]) &&
        isDigitAt(text, at + 1))
        return at - 2;
    return std::nullopt;
}
} // namespace

TextSpan wordAt(std::u16string_view text, std::size_t at) {
    if (text.empty())
        return {};
    if (at >= text.size())
        at = text.size() - 1;
    if (const auto digit = digitOfNumber(text, at)) {
        const TextSpan number = numberAround(text, *digit);
        // A letter run around it makes it part of a word ("E3" alone, "x2").
        const bool letterBefore = number.start > 0 && isWordCharacter(text[number.start - 1]);
        const std::size_t end = number.start + number.length;
        const bool letterAfter = end < text.size() && isWordCharacter(text[end]);
        if (!letterBefore && !letterAfter)
            return number;
    }
    if (!isWordCharacter(text[at]))
        return {at, 1};
    std::size_t start = at;
    while (start > 0 && isWordCharacter(text[start - 1]))
        --start;
    std::size_t end = at;
    while (end < text.size() && isWordCharacter(text[end]))
        ++end;
    return {start, end - start};
}
