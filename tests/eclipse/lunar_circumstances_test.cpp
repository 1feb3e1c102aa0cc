#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

// Minutes of UT of a contact, from 0h of its day.
double minutesOfDay(const orvo::LunarContactTime& c) { return c.Hour * 60.0 + static_cast<double>(c.Minute); }

// The eclipses of a year with row i selected and computed in full.
EclipseState computedEclipse(int year, int row)
{
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Lunar);
    orvo::FindLunarEclipsesOfYear(s);
    s.SelectedIndex = row;
    orvo::ComputeLunarGeneralCircumstances(s);
    return s;
}

// NASA catalogue (tests/data/eclipses/lunar_1901_2100.csv), 2000 January 21:
// greatest eclipse 04:44 UT, semi-durations 102 min (partial) and 39 min
// (total), all rounded to the minute. The engine's abridged series and its
// own delta T (within a second of the catalogue's) meet the minute; the
// catalogue's rounding adds half of one.
constexpr double kGreatest2000January21Minutes = 4 * 60 + 44;
constexpr double kPartialSemiDuration = 102.0;
constexpr double kTotalSemiDuration = 39.0;
constexpr double kContactToleranceMinutes = 1.5;

}  // namespace

TEST(LunarCircumstances, TotalEclipseOf2000January21)
{
    EclipseState s = computedEclipse(2000, 1);
    EXPECT_EQ(s.EclipseType, 3);
    EXPECT_TRUE(s.HasTotalPhase);
    EXPECT_TRUE(s.HasUmbralPhase);
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Luna, Totale del 21/01/2000   ");
    EXPECT_EQ(s.LunarReportHeader, "Data       Ist.(T.U.)  Magnit. Durata");
    EXPECT_EQ(s.LunarEventText[4], " Massimo dell'Eclisse       ");
    EXPECT_EQ(s.LunarEventText[7], " Fine   Eclisse di Penombra ");
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(s.LunarEventText[i].size(), 28u);

    // The seven rows: P1, U1, U2, greatest eclipse, U3, U4, P4, all on 21 January.
    const double max = s.LunarMaxHour * 60.0 + static_cast<double>(s.LunarMaxMinute);
    EXPECT_NEAR(max, kGreatest2000January21Minutes, kContactToleranceMinutes);
    EXPECT_NEAR(minutesOfDay(s.LunarU1), max - kPartialSemiDuration, kContactToleranceMinutes);
    EXPECT_NEAR(minutesOfDay(s.LunarU2), max - kTotalSemiDuration, kContactToleranceMinutes);
    EXPECT_NEAR(minutesOfDay(s.LunarU3), max + kTotalSemiDuration, kContactToleranceMinutes);
    EXPECT_NEAR(minutesOfDay(s.LunarU4), max + kPartialSemiDuration, kContactToleranceMinutes);
    const orvo::LunarContactTime* rows[] = {&s.LunarP1, &s.LunarU1, &s.LunarU2, &s.LunarU3, &s.LunarU4, &s.LunarP4};
    double previous = 0.0;
    for (const auto* c : rows) {
        EXPECT_EQ(static_cast<int>(c->Day), 21);
        EXPECT_EQ(c->Month, 1);
        EXPECT_EQ(c->HistoricalYear, 2000);
        EXPECT_EQ(c->Era, "  ");
        EXPECT_GT(minutesOfDay(*c), previous);
        previous = minutesOfDay(*c);
    }
    // The penumbral phase lasts longer than the partial one on both sides.
    EXPECT_LT(minutesOfDay(s.LunarP1), minutesOfDay(s.LunarU1) - 30.0);
    EXPECT_GT(minutesOfDay(s.LunarP4), minutesOfDay(s.LunarU4) + 30.0);
    // Umbral magnitude 1.330 in the catalogue.
    EXPECT_NEAR(s.Magnitude, 1.330, 0.005);
}

TEST(LunarCircumstances, GreatestEclipseTimeFromTheCorrectedInstant)
{
    // The UT date and time of greatest eclipse and the title must describe
    // the final instant, not the estimate before the last correction.
    for (const int year : {2000, 2001, 2004}) {
        EclipseState s = computedEclipse(year, 1);
        SCOPED_TRACE(year);
        double day;
        int month, y, hour;
        float minute;
        orvo::JulianDayToDateAndTime(s.MaxJd - s.DeltaT, day, month, y, hour, minute);
        EXPECT_EQ(s.LunarMaxDay, day);
        EXPECT_EQ(s.LunarMaxHour, hour);
        EXPECT_EQ(s.LunarMaxMinute, minute);
        EXPECT_EQ(s.LunarMaxMonth, month);
    }
}

TEST(LunarCircumstances, PenumbralEclipseHasNoUmbralContactsNorCurves)
{
    // 2001 December 30: penumbral (catalogue N, penumbral magnitude 0.919).
    EclipseState s = orvo::test::makeEngineState(2001, EclipseKind::Lunar);
    orvo::FindLunarEclipsesOfYear(s);
    ASSERT_EQ(s.YearTable.Count, 3);
    ASSERT_EQ(s.YearTable.Rows[3].TypeCode, 1);
    s.U1Jd = s.U2Jd = s.U3Jd = s.U4Jd = 12345.0;
    s.SelectedIndex = 3;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_EQ(s.EclipseType, 1);
    EXPECT_FALSE(s.HasUmbralPhase);
    EXPECT_EQ(s.U1Jd, 12345.0);
    EXPECT_EQ(s.U2Jd, 12345.0);
    EXPECT_NEAR(s.Magnitude, 0.919, 0.005);
    EXPECT_LT(s.P1LunarJd, s.MaxJd);
    EXPECT_GT(s.P4LunarJd, s.MaxJd);
    // A curve for a phase the eclipse lacks has no points.
    orvo::ComputeMoonHorizonCurveAtPartialBegin(s);
    orvo::ComputeMoonHorizonCurveAtTotalEnd(s);
    EXPECT_TRUE(s.HorizonU1Done);
    EXPECT_EQ(s.HorizonU1Count, 0);
    EXPECT_EQ(s.HorizonU3Count, 0);
    orvo::ComputeMoonHorizonCurveAtMaximum(s);
    EXPECT_EQ(s.CentralLineCount, orvo::kHorizonCurveSteps);
}

TEST(LunarCircumstances, VisibleEclipseSearchSkipsPenumbralEclipses)
{
    EclipseState s = orvo::test::makeEngineState(2001, EclipseKind::Lunar);
    orvo::FindLunarEclipsesOfYear(s);
    s.SearchMode = true;
    s.SearchSkip = false;
    s.EclipseTitle = "before";
    s.SelectedIndex = 3;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_TRUE(s.SearchSkip);
    EXPECT_EQ(s.EclipseTitle, "before");
    s.SearchSkip = false;
    s.SelectedIndex = 1;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_FALSE(s.SearchSkip);
    EXPECT_NE(s.EclipseTitle, "before");
}

TEST(LunarCircumstances, MissingPhaseRadiusGivesNoDurationRatherThanNaN)
{
    // 2005 October 17: a partial eclipse (umbral magnitude 0.068) asked for as
    // total: the umbra less the Moon is smaller than the distance, the root
    // of a negative number; the half-duration is then 0 and both contacts
    // fall at greatest eclipse.
    EclipseState s = orvo::test::makeEngineState(2005, EclipseKind::Lunar);
    orvo::FindLunarEclipsesOfYear(s);
    ASSERT_EQ(s.YearTable.Count, 2);
    ASSERT_EQ(s.YearTable.Rows[2].TypeCode, 2);
    auto row = s.YearTable.Rows[2];
    row.TypeCode = 3;
    s.YearTable.Rows.set(2, row);
    s.SelectedIndex = 2;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_TRUE(std::isfinite(s.U2Jd));
    EXPECT_TRUE(std::isfinite(s.U3Jd));
    EXPECT_EQ(s.U2Jd, s.U3Jd);
    EXPECT_NEAR(s.U2Jd, s.MaxJd, 2.0 / 1440.0);
    EXPECT_LT(s.U1Jd, s.U2Jd);
}

TEST(LunarCircumstances, SelectedIndexOutsideTheTableComputesNothing)
{
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    orvo::FindLunarEclipsesOfYear(s);
    s.SelectedIndex = 4;
    s.MaxJd = 1.0;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_EQ(s.EclipseType, 0);
    EXPECT_EQ(s.MaxJd, 1.0);
}

TEST(LunarCircumstances, ClassificationOfAFullMoonWithoutEclipse)
{
    // 2000 February 19, a full moon far from the node: type 0, EventJd kept.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    s.LunarSearchMode = true;
    s.EventJd = 2451594.2;
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_EQ(s.EclipseType, 0);
    EXPECT_EQ(s.EventJd, 2451594.2);
}

TEST(MoonHorizonCurves, ComputedOncePerEclipseWith145PointsAndTheSubLunarPoint)
{
    EclipseState s = computedEclipse(2000, 1);
    EXPECT_EQ(s.CentralLineCount, 0);
    EXPECT_EQ(s.HorizonU1Count, 0);
    EXPECT_FALSE(s.HorizonMaxDone);
    EXPECT_DOUBLE_EQ(s.HorizonCurveStep, std::numbers::pi / 72.0);

    orvo::ComputeMoonHorizonCurveAtMaximum(s);
    EXPECT_TRUE(s.HorizonMaxDone);
    EXPECT_EQ(s.CentralLineCount, 145);
    EXPECT_FALSE(s.PositionsOnly);
    EXPECT_EQ(s.StepJd, s.MaxJd);
    // First and last point at the same place (-180 and +180 degrees).
    EXPECT_NEAR(s.HorizonMaxLon[1], s.HorizonMaxLon[145], 1e-3f);
    EXPECT_NEAR(s.HorizonMaxLat[1], s.HorizonMaxLat[145], 1e-3f);
    // Point 146: the sub-lunar point, the Moon's declination as latitude
    // (catalogue: +19.8 deg at greatest eclipse).
    EXPECT_NEAR(s.HorizonMaxLat[146], 19.8f, 0.1f);
    // The Moon is on the horizon 90 degrees from the sub-lunar point.
    const double lat0 = s.HorizonMaxLat[146] * std::numbers::pi / 180.0;
    const double lon0 = s.HorizonMaxLon[146] * std::numbers::pi / 180.0;
    for (int i = 1; i <= 145; i += 12) {
        const double lat = s.HorizonMaxLat[i] * std::numbers::pi / 180.0;
        const double lon = s.HorizonMaxLon[i] * std::numbers::pi / 180.0;
        const double cosDistance =
            std::sin(lat) * std::sin(lat0) + std::cos(lat) * std::cos(lat0) * std::cos(lon - lon0);
        // Within the 0.85 degree lift of the visible horizon, toward the Moon.
        EXPECT_NEAR(std::acos(cosDistance) * 180.0 / std::numbers::pi, 90.0, 1.0) << i;
    }

    // A second request returns at once and changes nothing.
    s.StepJd = 1.0;
    const float kept = s.HorizonMaxLon[10];
    orvo::ComputeMoonHorizonCurveAtMaximum(s);
    EXPECT_EQ(s.StepJd, 1.0);
    EXPECT_EQ(s.HorizonMaxLon[10], kept);

    // The contact curves of a total eclipse, each at its own instant.
    orvo::ComputeMoonHorizonCurveAtPartialBegin(s);
    orvo::ComputeMoonHorizonCurveAtTotalBegin(s);
    orvo::ComputeMoonHorizonCurveAtTotalEnd(s);
    orvo::ComputeMoonHorizonCurveAtPartialEnd(s);
    EXPECT_EQ(s.HorizonU1Count, 145);
    EXPECT_EQ(s.HorizonU2Count, 145);
    EXPECT_EQ(s.HorizonU3Count, 145);
    EXPECT_EQ(s.HorizonU4Count, 145);
    EXPECT_EQ(s.StepJd, s.U4Jd);
    // The sub-lunar point moves west as the Earth turns: about 15 deg an hour.
    double westward = s.HorizonU1Lon[146] - s.HorizonU4Lon[146];
    if (westward < 0.0) westward += 360.0;
    EXPECT_NEAR(westward, (s.U4Jd - s.U1Jd) * 24.0 * 14.5, 3.0);

    // The next general circumstances clear every curve.
    orvo::ComputeLunarGeneralCircumstances(s);
    EXPECT_EQ(s.CentralLineCount, 0);
    EXPECT_FALSE(s.HorizonU3Done);
}

TEST(MoonHorizonCurves, LongitudesStepWestwardFrom180WithoutDeltaT)
{
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    s.DeltaT = 0.0;
    orvo::FindLunarEclipsesOfYear(s);
    s.SelectedIndex = 1;
    orvo::ComputeLunarGeneralCircumstances(s);
    orvo::ComputeMoonHorizonCurveAtMaximum(s);
    ASSERT_EQ(s.CentralLineCount, 145);
    for (int i = 1; i <= 145; ++i) EXPECT_NEAR(s.HorizonMaxLon[i], 180.0f - 2.5f * static_cast<float>(i - 1), 1e-3f);
    // With the Moon north of the equator the visible horizon lies north of
    // the geocentric one: where the curve crosses the equator it is lifted
    // by the most, 0.85 / tan(dec) degrees.
    const double dec = s.HorizonMaxLat[146] * std::numbers::pi / 180.0;
    float highest = -90.0f, lowest = 90.0f;
    for (int i = 1; i <= 145; ++i) {
        highest = std::max(highest, s.HorizonMaxLat[i]);
        lowest = std::min(lowest, s.HorizonMaxLat[i]);
    }
    EXPECT_NEAR(highest + lowest, 0.0f, 2.0f * static_cast<float>(0.85 / std::tan(dec)));
    EXPECT_GT(highest + lowest, 0.0f);

    // A positive delta T shifts every longitude east by 15.04 degrees an hour.
    EclipseState late = s;
    late.DeltaT = 1.0 / 24.0;
    late.SelectedIndex = 1;
    orvo::ComputeLunarGeneralCircumstances(late);
    orvo::ComputeMoonHorizonCurveAtMaximum(late);
    double shift = late.HorizonMaxLon[146] - s.HorizonMaxLon[146];
    if (shift < -180.0) shift += 360.0;
    EXPECT_NEAR(shift, 15.041, 0.01);
}

TEST(LunarCircumstances, ReferenceHourIsTheFirstWholeHourAfterTheInstant)
{
    // 2000 January 21 (0h = JD 2451564.5): an instant at 04:48 gives rows from
    // 05:00; one exactly at 06:00 gives rows from 07:00, not 06:00.
    constexpr double kZeroHours = 2451564.5;
    const struct {
        double eventJd;
        double referenceHour;
    } cases[] = {{kZeroHours + 0.2, 5.0}, {kZeroHours + 0.25, 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referenceHour);
        EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
        s.LunarSearchMode = true;
        s.EventJd = c.eventJd;
        orvo::ComputeLunarGeneralCircumstances(s);
        EXPECT_EQ(s.EclipseType, 3);
        EXPECT_NEAR(s.TabulatedJd[0], kZeroHours + c.referenceHour / 24.0, 1e-9);
        EXPECT_NEAR(s.TabulatedJd[1] - s.TabulatedJd[0], 1.0 / 24.0, 1e-9);
    }
}
