#include "leukogram/shares.h"

#include "leukogram/read_share.h"

namespace leukogram {

Shares readShares(const FieldTexts& texts, std::size_t count, char separator) {
    Shares shares{};
    for (std::size_t i = 0; i < count; ++i) {
        shares[i] = readShare(texts[i], separator);
    }
    return shares;
}

Extended shareSum(std::span<const double> shares) {
    if (shares.empty()) {
        return {};
    }
    Extended sum = Extended::fromDouble(shares.front());
    for (const double share : shares.subspan(1)) {
        sum = sum + Extended::fromDouble(share);
    }
    return sum;
}

} // namespace leukogram
