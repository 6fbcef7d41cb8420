#include "leukogram/entry_guidance.h"

#include "leukogram/extended.h"
#include "leukogram/general_text.h"
#include "leukogram/joined_text.h"
#include "leukogram/shares.h"
#include "leukogram/ten_decimal_rounding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace leukogram {

namespace {

constexpr std::string_view firstFieldHint = "в норме сегментоядерных 65-67%";

// The hint of fields 2 to 8 around the remaining share.
struct RemainingShareHint {
    std::string_view before, after;
};
constexpr std::array<RemainingShareHint, fields.size() - 1> remainingShareHints = {{
    {"в норме палочкоядерных 3-5%, на оставшиеся: ", "%"},
    {"в норме юных 0-1%, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"в норме не встречаются, на оставшиеся: ", " %"},
    {"моноцитов в норме 4-8%, на оставшиеся: ", " %"},
    {"лимфоцитов в норме 21-35%, на оставшиеся: ", " %"},
    {"эозинофилы норма 0,5-5%, утром минимум, ночью максимум, на них осталось: ", " %"},
}};

constexpr std::uint64_t wholeLeukogram = 100;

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
    const RemainingShareHint& hint = remainingShareHints[earlierFields - 1];
    return joined({hint.before, generalText(remaining, separator), hint.after});
}

} // namespace leukogram
