/*
 * Turns the leading field texts into numbers and adds shares up, by plain integer addition when
 * smallWholeNumber accepts them all and in extended precision otherwise.
 */
#include "leukogram/shares.h"

#include "leukogram/read_share.h"

#include <cassert>

namespace leukogram {

Shares readShares(const FieldTexts& texts, std::size_t count, char separator) {
    assert(count <= texts.size());
    Shares shares{};
    for (std::size_t i = 0; i < count; ++i) {
        shares[i] = readShare(texts[i], separator);
    }
    return shares;
}

Extended shareSum(std::span<const double> shares) {
    std::uint64_t wholeSum = 0;
    bool whole = true;
    for (const double share : shares) {
        const std::optional<std::uint64_t> integer = smallWholeNumber(share);
        // One refused share clears this for good, and wholeSum then goes unused.
        whole = whole && integer;
        wholeSum += integer.value_or(0);
    }
    if (whole) {
        return Extended::fromInteger(wholeSum);
    }
    // An empty span never reaches front(): whole stays true and 0 is returned above.
    Extended sum = Extended::fromDouble(shares.front());
    for (const double share : shares.subspan(1)) {
        sum = sum + Extended::fromDouble(share);
    }
    return sum;
}

} // namespace leukogram
