#include "platform/rules/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace {
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(ColorParts colour) {
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) +
           0.0722 * linear(colour.blue);
}

ColorParts mixed(ColorParts from, ColorParts to, int step, int steps) {
    const auto part = [&](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * static_cast<double>(step) / steps));
    };
    return {part(from.red, to.red), part(from.green, to.green), part(from.blue, to.blue)};
}
} // namespace

double contrastRatio(ColorParts a, ColorParts b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorParts readableColour(ColorParts designed, ColorParts background, ColorParts themeText) {
    if (luminance(background) >= luminance(themeText))
        return designed;
    constexpr int steps = 64;
    for (int step = 0; step < steps; ++step) {
        const ColorParts colour = mixed(designed, themeText, step, steps);
        if (contrastRatio(colour, background) >= readableContrast)
            return colour;
    }
    return themeText;
}
