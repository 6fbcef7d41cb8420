#include "text_contrast.h"

#include <map>

namespace {
ColorParts parts(std::uint32_t rgb) {
    return {int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)};
}
} // namespace

TextContrast textContrast(const std::vector<std::uint32_t>& pixels) {
    std::map<std::uint32_t, int> counts;
    for (const std::uint32_t pixel : pixels)
        ++counts[pixel];
    std::uint32_t background = 0;
    int most = 0;
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    TextContrast found;
    found.background = found.text = parts(background);
    for (const auto& [colour, count] : counts) {
        const double contrast = contrastRatio(parts(colour), found.background);
        if (contrast > found.contrast) {
            found.contrast = contrast;
            found.text = parts(colour);
        }
    }
    return found;
}

std::string describe(const TextContrast& measured) {
    const auto rgb = [](ColorParts c) {
        return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
    };
    return "text " + rgb(measured.text) + " on " + rgb(measured.background);
}
