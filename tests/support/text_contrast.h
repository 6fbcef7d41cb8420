#pragma once

#include "platform/rules/readable_colour.h"

#include <cstdint>
#include <string>
#include <vector>

// A text as a screenshot shows it: the commonest colour of its area is what it is drawn on,
// its colour the one that stands out most from that (the middle of a stroke, not its smoothed
// edge).
struct TextContrast {
    ColorParts background{};
    ColorParts text{};
    double contrast = 1;
};

// `pixels`: the area's colours as 0xRRGGBB.
TextContrast textContrast(const std::vector<std::uint32_t>& pixels);

// "text 155,155,205 on 53,53,53", for a failure message.
std::string describe(const TextContrast& measured);
