#include "platform/rules/readable_colour.h"

#include <gtest/gtest.h>

namespace {
constexpr ColorParts black{0, 0, 0}, white{255, 255, 255}, face{240, 240, 240}, navy{0, 0, 128},
    blue{0, 0, 255}, red{255, 0, 0}, darkFace{53, 53, 53}, darkBase{42, 42, 42},
    yellow{255, 255, 0};

bool operator==(ColorParts a, ColorParts b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}
} // namespace

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo) {
    EXPECT_DOUBLE_EQ(contrastRatio(black, white), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(white, black), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(red, red), 1);
    EXPECT_NEAR(contrastRatio(navy, face), 14.0, 0.1);
    EXPECT_NEAR(contrastRatio(blue, white), 8.59, 0.01);
}

TEST(ReadableColour, KeepsTheDesignOnALightFaceEvenBelowTheMark) {
    for (const ColorParts designed : {navy, blue, red}) {
        EXPECT_TRUE(readableColour(designed, face, black) == designed);
        EXPECT_TRUE(readableColour(designed, white, black) == designed);
    }
    // The designed red on the light face is the design's, under the mark.
    EXPECT_LT(contrastRatio(red, face), readableContrast);
}

enum class Hue { Red, Blue, Any };

struct DarkCase {
    const char* what;
    ColorParts designed, background, themeText;
    Hue stays;
};

TEST(ReadableColour, OnADarkFaceReachesTheMarkKeepingTheHue) {
    const DarkCase cases[] = {
        {"navy instruction on a dark face", navy, darkFace, white, Hue::Blue},
        {"blue digits on a dark field", blue, darkBase, white, Hue::Blue},
        {"severe red on a dark face", red, darkFace, white, Hue::Red},
        {"navy on a high-contrast black face with yellow text", navy, black, yellow, Hue::Any},
    };
    for (const DarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        const ColorParts drawn = readableColour(c.designed, c.background, c.themeText);
        EXPECT_GE(contrastRatio(drawn, c.background), readableContrast);
        EXPECT_LT(contrastRatio(c.designed, c.background), readableContrast);
        if (c.stays == Hue::Red) {
            EXPECT_GT(drawn.red, std::max(drawn.green, drawn.blue));
        } else if (c.stays == Hue::Blue) {
            EXPECT_GT(drawn.blue, std::max(drawn.red, drawn.green));
        }
    }
    EXPECT_TRUE(readableColour(red, black, white) == red) << "mixed though readable";
}

TEST(ReadableColour, TakesTheThemesTextWhereNoMixReachesTheMark) {
    // A theme whose own text is barely lighter than its face.
    const ColorParts grey{60, 60, 60}, lighterGrey{70, 70, 70};
    EXPECT_TRUE(readableColour(navy, grey, lighterGrey) == lighterGrey);
}
