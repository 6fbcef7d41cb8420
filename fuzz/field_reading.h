#pragma once

#include "outcome.h"

#include "leukogram/field_table.h"

#include <array>
#include <cstddef>
#include <span>

// What reading a leukogram gives by the reading rule alone: the shares of fields 1 to `count`
// read in field order, or the failure of the first field that cannot be read.
struct ReadFields {
    Outcome outcome;
    std::array<double, leukogram::fields.size()> shares;
};
ReadFields readFields(const leukogram::FieldTexts& texts, std::size_t count, char separator);

// The shares added in field order with a 64-bit significand.
long double sumInFieldOrder(std::span<const double> shares);
