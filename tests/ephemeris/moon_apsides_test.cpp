/*
 * Checks the Moon's perigee and apogee functions against Meeus's worked example and against the
 * rules that pick the passage number k. A whole k is a perigee and a k ending in .5 an apogee;
 * instant, parallax and distance all follow from k. A date leads to a first k, and Distanza lists
 * kApsisRows passages from there in half steps. The same months return in several tests, so a
 * change in the rounding of k shows up in more than one.
 */
#include <gtest/gtest.h>

#include "ephemeris/moon_apsides.hpp"

using orvo::ApsisKind;

namespace {

// The book prints the instant of ex. 48.a to 0.0001 day.
constexpr double kBookJdeToleranceDays = 0.00005;
// ... and the parallax to 0.001 arc-second.
constexpr double kBookParallaxToleranceArcsec = 0.0005;
// Distances quoted to 0.1 km.
constexpr double kQuotedDistanceToleranceKm = 0.05;

}  // namespace

TEST(MoonApsides, WorkedExampleOfTheBook)
{
    SCOPED_TRACE("Meeus ex. 48.a, apogee of 1988 October");
    const double k = -148.5;
    EXPECT_EQ(orvo::apsisKind(k), ApsisKind::Apogee);
    EXPECT_NEAR(orvo::apsisJde(k), 2447442.3543, kBookJdeToleranceDays);
    EXPECT_NEAR(orvo::apsisParallaxArcsec(k), 3240.679, kBookParallaxToleranceArcsec);
    // The distance from the unrounded parallax.
    EXPECT_NEAR(orvo::apsisEvent(k).DistanceKm, 405976.7, kQuotedDistanceToleranceKm);
    // The printed parallax is rounded to 0.001 arc-second, which can shift the distance by about
    // 0.06 km; hence 405976.6 here and 405976.7 above.
    EXPECT_NEAR(orvo::distanceFromParallaxKm(3240.679), 405976.6, kQuotedDistanceToleranceKm);
}

struct ApsisMonth {
    const char* source;
    double year;
    double month;
    double firstK;
    int row;   // 1-based
    double rowK;
    ApsisKind rowKind;
    double rowJde;
    double rowDistanceKm;
};

TEST(MoonApsides, TenRowsFromTheFirstOfTheMonth)
{
    const ApsisMonth cases[] = {
        {"1988 Oct: raw k -150.90, row 5 is the apogee of ex. 48.a", 1988, 10, -150.5, 5, -148.5, ApsisKind::Apogee,
         2447442.3543, 405976.7},
        {"2001 Mar: raw k 13.65, a perigee first", 2001, 3, 13.0, 1, 13.0, ApsisKind::Perigee, 2451891.4339,
         360600.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto table = orvo::Distanza(c.year, c.month, 1);
        // Multiples of 0.5 are exact in a double, so k can be compared without a tolerance.
        EXPECT_EQ(table.front().K, c.firstK);
        // Row 5 is index 4: -150.5 + 4 * 0.5 = -148.5, the apogee of the book.
        const auto& row = table[c.row - 1];
        EXPECT_EQ(row.K, c.rowK);
        EXPECT_EQ(row.Kind, c.rowKind);
        EXPECT_NEAR(row.Jde, c.rowJde, kBookJdeToleranceDays);
        EXPECT_NEAR(row.DistanceKm, c.rowDistanceKm, kQuotedDistanceToleranceKm);
    }
}

TEST(MoonApsides, PerigeesAndApogeesAlternate)
{
    const auto table = orvo::Distanza(2001, 3, 1);
    for (int i = 0; i < orvo::kApsisRows; ++i) {
        SCOPED_TRACE(i);
        // March 2001 starts at k = 13.0, a perigee, so even indexes are perigees.
        EXPECT_EQ(table[i].Kind, i % 2 == 0 ? ApsisKind::Perigee : ApsisKind::Apogee);
        if (i > 0) {
            EXPECT_EQ(table[i].K - table[i - 1].K, orvo::kApsisStepK);
            EXPECT_GT(table[i].Jde, table[i - 1].Jde);
        }
        // The Moon's distance stays within its known extremes.
        EXPECT_GT(table[i].DistanceKm, 356000.0);
        EXPECT_LT(table[i].DistanceKm, 407000.0);
    }
}

// This is not rounding to the nearest half: 13.65 goes to 13.0, not 13.5. Values already on a
// whole or a half move as well, 13.0 to 13.5 and 13.5 to 13.0.
TEST(MoonApsides, RawPassageNumberMovesToAHalf)
{
    struct Case {
        const char* source;
        double raw;
        double rounded;
    };
    const Case cases[] = {
        {"fraction at least 0.5 goes down to the whole part", 13.65, 13.0},
        {"fraction below 0.5 goes up to the half", 13.24, 13.5},
        {"negative: towards zero, to the half", -150.90, -150.5},
        {"negative: towards zero, to the whole part", -33136.14, -33136.0},
        {"exactly whole", 13.0, 13.5},
        {"exactly half", 13.5, 13.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::roundApsisK(c.raw), c.rounded);
    }
}

TEST(MoonApsides, FirstPassageFromTheDate)
{
    struct Case {
        const char* source;
        double year;
        double month;
        double firstK;
        ApsisKind kind;
    };
    const Case cases[] = {
        {"1988 Oct, raw k -150.90", 1988, 10, -150.5, ApsisKind::Apogee},
        {"2001 Mar, raw k 13.65", 2001, 3, 13.0, ApsisKind::Perigee},
        {"3000 Jun, raw k 13259.24", 3000, 6, 13259.5, ApsisKind::Apogee},
        {"-500 May, raw k -33136.14", -500, 5, -33136.0, ApsisKind::Perigee},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const double k = orvo::firstApsisK(c.year, c.month, 1);
        EXPECT_EQ(k, c.firstK);
        EXPECT_EQ(orvo::apsisKind(k), c.kind);
        // The table has to start from the same passage that firstApsisK gives.
        EXPECT_EQ(orvo::Distanza(c.year, c.month, 1).front().Kind, c.kind);
    }
}
