#pragma once

#include <cstdint>

// Colours as the designer stores them: 0x00BBGGRR for a fixed colour, 0xFF0000nn for the
// system colour number nn, resolved from the desktop's palette when applied.
using TColor = std::uint32_t;

inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
