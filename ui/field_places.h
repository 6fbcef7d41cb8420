#pragma once

#include <array>

// Where the design puts fields 1 to 8 (indices 0 to 7) on Panel1, in pixels at 96 dots per
// inch, and how wide each caption label above it is.
//   fieldPlaces[0] is LabeledEdit1 at left 8, top 24, 51 wide, its label 108 wide
struct FieldPlace {
    int left, top, width, labelWidth;
};

inline constexpr std::array<FieldPlace, 8> fieldPlaces{{
    {8, 24, 51, 108},
    {8, 64, 50, 100},
    {8, 104, 50, 33},
    {8, 152, 50, 67},
    {136, 24, 50, 74},
    {136, 64, 50, 60},
    {136, 104, 50, 69},
    {136, 152, 50, 75},
}};

inline constexpr int fieldHeight = 24;
inline constexpr int fieldLabelHeight = 13;
inline constexpr int fieldLabelSpacing = 3;
