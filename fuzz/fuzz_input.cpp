/*
 * Turns raw fuzzer bytes into text, doubles and field texts; returned views point into the
 * caller's bytes, while field texts are copies.
 */
#include "fuzz_input.h"

#include <algorithm>
#include <cstring>

std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

double doubleOf(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(double)] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::pair<std::string_view, std::string_view> firstLine(std::string_view text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, end), text.substr(end + 1)};
}

leukogram::FieldTexts fieldTextsOf(std::string_view text) {
    leukogram::FieldTexts texts;
    for (std::string& field : texts) {
        // Once the text is used up, both views come back empty, so the remaining fields become
        // empty without a separate check.
        const auto [line, rest] = firstLine(text);
        field = line;
        text = rest;
    }
    return texts;
}
