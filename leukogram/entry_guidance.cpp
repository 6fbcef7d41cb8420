/*
 * Builds the hint for one field: a fixed text for the first, and for later ones what the earlier
 * shares leave of 100, framed by two texts.
 */
#include "leukogram/entry_guidance.h"

#include "leukogram/extended.h"
#include "leukogram/general_text.h"
#include "leukogram/joined_text.h"
#include "leukogram/shares.h"
#include "leukogram/ten_decimal_rounding.h"
#include "leukogram/window_texts.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace leukogram {

namespace {

constexpr std::uint64_t wholeLeukogram = 100;

// The difference is taken in extended precision and becomes a double only for the rounding to ten
// decimals.
double remainingShare(const Shares& shares, std::size_t earlierFields) {
    return roundedToTenDecimals(
        (Extended::fromInteger(wholeLeukogram) - shareSum(std::span(shares).first(earlierFields)))
            .toDouble());
}

} // namespace

std::string enterHint(int field, const FieldTexts& texts, char separator) {
    if (field < 1 || field > static_cast<int>(fields.size())) {
        throw std::out_of_range("there is no field " + std::to_string(field));
    }
    if (field == 1) {
        return std::string(firstFieldHint);
    }
    const auto earlierFields = static_cast<std::size_t>(field - 1);
    const double remaining =
        remainingShare(readShares(texts, earlierFields, separator), earlierFields);
    // Field 2 has one earlier field and takes entry 0; for field 3 after "65" and "4", entry 1
    // frames 31.
    const Frame& hint = remainingShareHints[earlierFields - 1];
    return joined({hint.before, generalText(remaining, separator), hint.after});
}

} // namespace leukogram
