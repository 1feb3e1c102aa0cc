/*
 * Checks the lunar phase functions against printed examples and against rules of the phase table.
 * The lunation number k links the tests: its distance above the whole number below decides the
 * phase, phaseJde turns it into an instant, and fasi lists consecutive quarters from a rounded
 * starting k. The later tests take the decimal year and the rounding by themselves, then the k
 * values that no integer type can hold. Cases sit in local arrays, and SCOPED_TRACE names the one
 * that failed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/moon_phases.hpp"

using orvo::PhaseKind;

namespace {

// The book prints its worked examples to 0.00001 day; our sums differ from
// its hand-rounded ones in the last place at most.
constexpr double kBookJdeToleranceDays = 0.00001;
// The 2nd edition (ex. 49.b) takes the mean phase with 2451550.09766 +
// 29.530588861 k + 0.00015437 T^2: 0.000014 day more at k = 544.75.
constexpr double kSecondEditionToleranceDays = 0.00002;
// Values quoted to 0.0001 day.
constexpr double kQuotedJdeToleranceDays = 0.00005;

struct PhaseExample {
    const char* source;
    double k;
    PhaseKind kind;
    double jde;
    double tolerance;
};

}  // namespace

TEST(MoonPhases, WorkedExamplesOfTheBook)
{
    const PhaseExample cases[] = {
        {"Meeus ex. 47.a, new moon of 1977 February", -283.0, PhaseKind::NewMoon, 2443192.65118,
         kBookJdeToleranceDays},
        {"Meeus 2nd ed. ex. 49.b, first last quarter of 2044", 544.75, PhaseKind::LastQuarter, 2467636.49186,
         kSecondEditionToleranceDays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::phaseKind(c.k), c.kind);
        EXPECT_NEAR(orvo::phaseJde(c.k), c.jde, c.tolerance);
    }
}

// A case can check a row away from the start. Row 12 of February 1977 is index 11, so its k is
// -285.75 + 11 * 0.25 = -283.0.
struct MonthStart {
    const char* source;
    double year;
    double month;
    double firstK;
    PhaseKind firstKind;
    int row;   // 1-based row whose k and JDE are checked
    double rowK;
    double rowJde;   // NaN when the case quotes none
};

TEST(MoonPhases, FifteenRowsFromTheFirstOfTheMonth)
{
    const MonthStart cases[] = {
        {"1977 Feb: raw k -285.42, row 12 is the new moon of ex. 47.a", 1977, 2, -285.75, PhaseKind::FirstQuarter,
         12, -283.0, 2443192.6512},
        {"2001 Mar: raw k 12.3685", 2001, 3, 12.25, PhaseKind::FirstQuarter, 1, 12.25, 2451912.4392},
        {"2000 Jan: start before 2000.0, raw k -1.9993", 2000, 1, -2.25, PhaseKind::LastQuarter, 1, -2.25,
         std::nan("")},
        {"-4000 Sep: a negative year", -4000, 9, -74205.25, PhaseKind::LastQuarter, 1, -74205.25, 260226.1874},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto table = orvo::fasi(c.year, c.month, 1);
        EXPECT_EQ(table.front().K, c.firstK);
        EXPECT_EQ(table.front().Kind, c.firstKind);
        EXPECT_EQ(table[c.row - 1].K, c.rowK);
        // EXPECT_NEAR fails on NaN, so a case without a quoted instant has to skip it.
        if (!std::isnan(c.rowJde)) {
            EXPECT_NEAR(table[c.row - 1].Jde, c.rowJde, kQuotedJdeToleranceDays);
        }
    }
    const auto march2001 = orvo::fasi(2001, 3, 1);
    // Fifteen rows span fourteen steps: 12.25 + 14 * 0.25 = 15.75.
    EXPECT_EQ(march2001.back().K, 15.75);
    EXPECT_EQ(march2001.back().Kind, PhaseKind::LastQuarter);
}

TEST(MoonPhases, KindsAdvanceByAQuarterAndWrap)
{
    for (const double year : {-4000.0, 1573.0, 2001.0}) {
        SCOPED_TRACE(year);
        const auto table = orvo::fasi(year, 5, 1);
        for (int i = 1; i < orvo::kPhaseRows; ++i) {
            // Multiples of 0.25 are exact in binary at these sizes, so no tolerance is needed.
            EXPECT_EQ(table[i].K - table[i - 1].K, orvo::kPhaseStepK);
            // The cast relies on PhaseKind numbering the phases 0 to 3 in the order they follow
            // each other.
            EXPECT_EQ(static_cast<int>(table[i].Kind), (static_cast<int>(table[i - 1].Kind) + 1) % 4);
            EXPECT_GT(table[i].Jde, table[i - 1].Jde);
        }
    }
    // The sign of k does not exchange the quarters: k - floor(k) decides.
    EXPECT_EQ(orvo::phaseKind(-0.25), PhaseKind::LastQuarter);
    // -0.75 - floor(-0.75) = -0.75 + 1 = 0.25, hence the first quarter.
    EXPECT_EQ(orvo::phaseKind(-0.75), PhaseKind::FirstQuarter);
    EXPECT_EQ(orvo::phaseKind(-0.5), PhaseKind::FullMoon);
    EXPECT_EQ(orvo::phaseKind(-1.0), PhaseKind::NewMoon);
}

TEST(MoonPhases, RawLunationNumberMovesToAQuarter)
{
    struct Case {
        double raw;
        double rounded;
    };
    // A positive raw value drops to the quarter below, 12.3685 to 12.25. A negative one goes a
    // quarter further: -1.1 has -1.25 below it but gives -1.5. A whole number also steps back, 2.0
    // to 1.75.
    const Case cases[] = {{1.1, 1.0}, {-1.1, -1.5}, {12.3685, 12.25}, {-285.42, -285.75}, {-1.9993, -2.25},
                          {2.0, 1.75}, {-2.0, -2.25}, {0.0, -0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(orvo::roundPhaseK(c.raw), c.rounded);
    }
}

TEST(MoonPhases, MonthOutsideTheYearAddsNoDays)
{
    // January and February give 31 + 28 days, and the day itself makes 60.
    EXPECT_DOUBLE_EQ(orvo::lunarSeriesYear(2001, 3, 1), 2001 + 60.0 / 365.0);
    // A month that is not a whole number from 1 to 12 leaves only the day to count.
    EXPECT_DOUBLE_EQ(orvo::lunarSeriesYear(2001, 13, 1), 2001 + 1.0 / 365.0);
    EXPECT_DOUBLE_EQ(orvo::lunarSeriesYear(2001, 2.5, 1), 2001 + 1.0 / 365.0);
    EXPECT_DOUBLE_EQ(orvo::lunarSeriesYear(2001, 0, 1), 2001 + 1.0 / 365.0);
}

TEST(MoonPhases, LunationNumberThatIsNotFiniteIsANewMoon)
{
    // Never converted to an integer: NaN and the infinities fall to the default.
    for (const double k : {std::nan(""), HUGE_VAL, -HUGE_VAL, 1e300}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(orvo::phaseKind(k), PhaseKind::NewMoon);
    }
    EXPECT_EQ(orvo::phaseKind(-0.25), PhaseKind::LastQuarter);
}
