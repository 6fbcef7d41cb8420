#pragma once

#include "leukogram/field_table.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

// How the fuzz targets read their input bytes.

// The bytes as text.
std::string_view textOf(const std::uint8_t* data, std::size_t size);

// A double from the first eight bytes (missing ones count as zero), so that every bit
// pattern, infinities and NaNs included, comes up.
double doubleOf(const std::uint8_t* data, std::size_t size);

// The first line and the rest after its line feed.
//   firstLine("8\n65\n4") == {"8", "65\n4"}
std::pair<std::string_view, std::string_view> firstLine(std::string_view text);

// One field text per line, fields 1 to 8; missing lines leave fields empty, and lines after
// the eighth are dropped.
//   fieldTextsOf("65\n4") == {"65", "4", "", "", "", "", "", ""}
leukogram::FieldTexts fieldTextsOf(std::string_view text);
