// enterHint on every field number (the first input line) and leukogram (one field text per
// further line). Field numbers outside 1 to 8 are refused; the hint reads only the fields before
// its own, fails as the first of them that cannot be read does, or beyond the doubles exactly
// when the remaining share is, and otherwise frames a general text of the remaining share
// 100 − (share 1 + … + share n−1), rounded to ten decimals, in the field's fixed hint.
#include "field_reading.h"
#include "fuzz_input.h"
#include "outcome.h"
#include "property.h"
#include "rounding_tolerance.h"

#include "window_lines.h"

#include "leukogram/entry_guidance.h"
#include "leukogram/read_share.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace {

constexpr int fieldCount = static_cast<int>(leukogram::fields.size());
constexpr long double wholeLeukogram = 100;

struct Hint {
    Outcome outcome;
    std::string text;
    bool operator==(const Hint&) const = default;
};

Hint hintOf(int field, const leukogram::FieldTexts& texts, char separator) {
    Hint hint{Outcome::result, {}};
    hint.outcome = outcomeOf([&] { hint.text = leukogram::enterHint(field, texts, separator); });
    return hint;
}

bool refused(int field, const leukogram::FieldTexts& texts, char separator) {
    try {
        hintOf(field, texts, separator);
    } catch (const std::out_of_range&) {
        return true;
    }
    return false;
}

// The texts with field `field` and all after it unreadable.
leukogram::FieldTexts withOwnAndLaterFieldsUnreadable(leukogram::FieldTexts texts, int field) {
    for (auto i = static_cast<std::size_t>(field - 1); i < texts.size(); ++i)
        texts[i] = "x";
    return texts;
}

void checkRemainingShare(const Hint& hint, int field, long double remaining, char separator) {
    const Frame frame = remainingShareHints[static_cast<std::size_t>(field - 2)];
    require(holdsGeneralText(hint.text, frame, separator),
            "frames a general text in the field's hint", hint.text);
    const double shown = leukogram::readShare(*framed(hint.text, frame), separator);
    // Rounded to double, to ten decimals, to 15 digits, and read back.
    const long double tolerance = unitInTheLastPlace(static_cast<double>(remaining)) +
                                  halfUnit(-10) + halfUnitInDigit(remaining, 15) +
                                  unitInTheLastPlace(shown);
    require(std::fabs(shown - remaining) <= tolerance, "shows the remaining share", hint.text);
}

void checkHint(int field, const leukogram::FieldTexts& texts, std::string_view input,
               char separator) {
    const bool isField = field >= 1 && field <= fieldCount;
    require(refused(field, texts, separator) == !isField,
            "refuses exactly the field numbers outside 1 to 8", input);
    if (!isField)
        return;
    const Hint hint = hintOf(field, texts, separator);
    require(hint == hintOf(field, withOwnAndLaterFieldsUnreadable(texts, field), separator),
            "reads only the fields before its own", input);
    if (field == 1) {
        require(hint.text == firstFieldHint, "gives field 1 its fixed hint", input);
        return;
    }
    const ReadFields earlier = readFields(texts, static_cast<std::size_t>(field - 1), separator);
    if (earlier.outcome != Outcome::result) {
        require(hint.outcome == earlier.outcome, "fails as the first unreadable field does", input);
        return;
    }
    const long double remaining =
        wholeLeukogram -
        sumInFieldOrder(std::span(earlier.shares).first(static_cast<std::size_t>(field - 1)));
    require(hint.outcome == (std::isfinite(static_cast<double>(remaining))
                                 ? Outcome::result
                                 : Outcome::beyondDoubles),
            "fails exactly when the remaining share is beyond the doubles", input);
    if (hint.outcome == Outcome::result)
        checkRemainingShare(hint, field, remaining, separator);
}

// The field number written on the first line; anything else is field 0.
int fieldNumberOf(std::string_view line) {
    int field = 0;
    std::from_chars(line.data(), line.data() + line.size(), field);
    return field;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = textOf(data, size);
    const auto [fieldLine, rest] = firstLine(input);
    const int field = fieldNumberOf(fieldLine);
    const leukogram::FieldTexts texts = fieldTextsOf(rest);
    checkHint(field, texts, input, ',');
    checkHint(field, texts, input, '.');
    return 0;
}
