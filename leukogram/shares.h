#pragma once

#include "leukogram/extended.h"
#include "leukogram/field_table.h"
#include "leukogram/small_whole_number.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace leukogram {

// The cell shares of fields 1 to 8, in field order.
using Shares = std::array<double, fields.size()>;

// The shares of fields 1 to `count` read in field order with readShare; the rest stay 0 and
// their texts are not read. The first field that cannot be read throws.
//   readShares({"65", "4,5", "x", ...}, 2, ',') == {65, 4.5, 0, 0, 0, 0, 0, 0}
//   readShares({"65", "", ...}, 2, ',')         throws UnreadableNumber
Shares readShares(const FieldTexts& texts, std::size_t count, char separator);

// The shares added in field order in extended precision.
//   shareSum({{67.6, 7.1, 1.2, 0.1, 0.5, 4, 16.9, 2.6}}).toDouble() == 99.99999999999999
//   shareSum({}) is +0
Extended shareSum(std::span<const double> shares);

} // namespace leukogram
