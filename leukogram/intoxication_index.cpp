/*
 * Turns the eight field texts into the index, the sum of shares and the lines shown for them. The
 * texts are read into shares once, and both the index and the sum are worked out from these.
 * Whole-number shares take an integer path with a single rounding, and other shares take the same
 * formula in Extended arithmetic. A zero denominator throws on either path, before any text is
 * built.
 */
#include "leukogram/intoxication_index.h"

#include "leukogram/double_bits.h"
#include "leukogram/extended.h"
#include "leukogram/failure.h"
#include "leukogram/general_text.h"
#include "leukogram/index_text.h"
#include "leukogram/joined_text.h"
#include "leukogram/shares.h"
#include "leukogram/ten_decimal_rounding.h"
#include "leukogram/window_texts.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace leukogram {

namespace {

// The limit itself is not severe; only an index above it is.
constexpr double severeAbove = 3;
constexpr double expectedSum = 100;

// With double inputs no extended-precision step can overflow, and the only invalid operation
// possible is 0/0; so a zero denominator and an infinite double are exactly the failures.
void requireDenominator(bool isZero) {
    if (isZero) {
        throw ArithmeticFailure("the index divides by zero");
    }
}

// The usual leukogram, whole numbers: the numerator and denominator are exact in integers, and
// only the division rounds.
std::optional<double> wholeIntoxicationIndex(const Shares& shares) {
    std::array<std::uint64_t, fields.size()> whole{};
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const std::optional<std::uint64_t> integer = smallWholeNumber(shares[i]);
        if (!integer) {
            // One share that does not qualify sends the whole set to the Extended path in
            // intoxicationIndex.
            return std::nullopt;
        }
        whole[i] = *integer;
    }
    // The names bind by position, so they must follow the order of the fields table.
    const auto [s, p, yu, mi, pl, mo, l, e] = whole;
    const std::uint64_t denominator = (mo + l) * (e + 1);
    requireDenominator(denominator == 0);
    // Shares 65, 4, 1, 0, 0, 6, 22, 2 give (8 + 65 + 3 + 0)·1 = 76 over 28·3 = 84, about 0.905.
    return (Extended::fromInteger((2 * p + s + 3 * yu + 4 * mi) * (pl + 1)) /
            Extended::fromInteger(denominator))
        .toDouble();
}

double intoxicationIndex(const Shares& shares) {
    if (const std::optional<double> index = wholeIntoxicationIndex(shares)) {
        return *index;
    }
    const auto [s, p, yu, mi, pl, mo, l, e] = shares;
    const auto x = [](double share) { return Extended::fromDouble(share); };
    const auto n = [](std::uint64_t integer) { return Extended::fromInteger(integer); };
    // Each operation rounds to 64 bits, so regrouping or reordering the terms can change the last
    // bits of the index.
    const Extended numerator = (n(2) * x(p) + x(s) + n(3) * x(yu) + n(4) * x(mi)) * (x(pl) + n(1));
    const Extended denominator = (x(mo) + x(l)) * (x(e) + n(1));
    // Zero arises when mo and l add up to 0 or when e is −1.
    requireDenominator(denominator.isZero());
    return (numerator / denominator).toDouble();
}

} // namespace

Calculation calculate(const FieldTexts& texts, char separator) {
    const Shares shares = readShares(texts, fields.size(), separator);
    const double index = intoxicationIndex(shares);
    const double sum = shareSum(shares).toDouble();
    // Rounding first keeps the tiny binary residue of decimal shares from raising the warning; the
    // returned sum stays unrounded.
    const double roundedSum = roundedToTenDecimals(sum);
    // The unrounded index is judged, not its text: 3.04 is compared as it stands although it is
    // written as 3,0.
    const bool severe = isGreater(index, severeAbove);
    const std::string valueText = indexText(index, separator);
    const Frame& line = severe ? severeLineFrame : indexLineFrame;
    return {index, sum, joined({line.before, valueText, line.after}),
            isEqual(roundedSum, expectedSum)
                ? std::nullopt
                : std::optional(joined({sumWarningFrame.before, generalText(roundedSum, separator),
                                        sumWarningFrame.after, sumWarningAdvice})),
            severe};
}

} // namespace leukogram
