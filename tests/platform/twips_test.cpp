/*
 * Checks the conversion of twips to pixels, the window scale factor and the probe that detects
 * large characters.
 */
#include <gtest/gtest.h>

#include "platform/twips.hpp"

TEST(Twips, LargeCharacterProbeEdges)
{
    struct Case {
        double pixels;
        bool large;
    };
    for (const Case c : {Case{489, false}, Case{490, true}, Case{500, true}, Case{510, true}, Case{511, false}}) {
        SCOPED_TRACE(c.pixels);
        EXPECT_EQ(orvo::isLargeCharacters(c.pixels), c.large);
    }
    EXPECT_DOUBLE_EQ(orvo::probePixels(12), 500.0);  // 120 dpi
    EXPECT_DOUBLE_EQ(orvo::probePixels(15), 400.0);  // 96 dpi
}

TEST(Twips, ScaledWindowKeepsItsPixelSizeAcrossScreens)
{
    EXPECT_DOUBLE_EQ(8310 * orvo::windowScaleFactor(false), 10387.5);
    // 6000 x 1 / 12 = 500 pixels at 120 dpi, and 6000 x 1.25 / 15 = 500 at 96 dpi.
    EXPECT_EQ(orvo::twipsToPixels(6000, orvo::windowScaleFactor(true), orvo::twipsPerPixel(120)), 500);
    EXPECT_EQ(orvo::twipsToPixels(6000, orvo::windowScaleFactor(false), orvo::twipsPerPixel(96)), 500);
}
