#pragma once

#include "platform/seam/colors.h"

#include <string>

struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 11; // pixels at 96 dots per inch
    bool Bold = false;
    bool Underline = false;
    TColor Color = clWindowText;
};
