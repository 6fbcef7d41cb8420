#pragma once

#include <cstdint>
#include <optional>

// Colours as the designer stores them: 0x00BBGGRR for a fixed colour, 0xFF0000nn for the
// system colour number nn, resolved from the desktop's palette when applied.
using TColor = std::uint32_t;

// The system colour number nn of 0xFF0000nn; nullopt for a fixed colour.
//   clBtnFace -> 15;  clRed -> nullopt
inline constexpr std::optional<int> systemColorNumber(TColor color) {
    constexpr TColor systemFlag = 0xFF000000;
    if ((color & systemFlag) != systemFlag)
        return std::nullopt;
    return static_cast<int>(color & 0xFF);
}

// A fixed colour's red, green and blue.
struct ColorParts {
    int red;
    int green;
    int blue;
};
inline constexpr ColorParts colorParts(TColor color) {
    return {int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF)};
}

inline constexpr TColor clNavy = 0x00800000;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;
inline constexpr TColor clWindowText = 0xFF000008;
inline constexpr TColor clBtnFace = 0xFF00000F;
