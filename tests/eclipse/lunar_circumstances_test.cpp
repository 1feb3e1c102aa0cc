#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::CircumstancesMode;
using orvo::EclipseKind;
using orvo::EclipseState;
using orvo::LunarPhase;

// Minutes of UT of a contact, from 0h of its day.
double minutesOfDay(const orvo::LunarContactTime& c) { return c.Hour * 60.0 + static_cast<double>(c.Minute); }

// The eclipses of a year with row i selected and computed in full.
EclipseState computedEclipse(int year, int row)
{
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    orvo::SelectEclipse(s, row);
    return s;
}

// The Moon's declination, degrees, at jd (TT): the latitude of the
// sub-lunar point of a horizon curve computed at that instant.
float moonDeclinationDegreesAt(const EclipseState& s, double jd)
{
    const auto step = orvo::ComputeEclipseStep(orvo::test::contextOf(s), jd, orvo::StepWork::Sidereal,
                                               orvo::EphemerisDetail::PositionsOnly);
    return static_cast<float>(orvo::kRadToDeg * step.Bodies.MoonDec);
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
    const EclipseState session = computedEclipse(2000, 1);
    const orvo::LunarGeneralCircumstances& s = session.Lunar;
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
        const EclipseState session = computedEclipse(year, 1);
        const orvo::LunarGeneralCircumstances& s = session.Lunar;
        SCOPED_TRACE(year);
        double day;
        int month, y, hour;
        float minute;
        orvo::JulianDayToDateAndTime(s.MaxJd - session.DeltaT, day, month, y, hour, minute);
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
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    ASSERT_EQ(s.YearTable.Count, 3);
    ASSERT_EQ(s.YearTable.Rows[3].TypeCode, 1);
    // The umbral contacts of the eclipse selected before do not survive.
    orvo::SelectEclipse(s, 1);
    ASSERT_NE(s.Lunar.U1Jd, 0.0);
    orvo::SelectEclipse(s, 3);
    const orvo::LunarGeneralCircumstances& l = s.Lunar;
    EXPECT_EQ(l.EclipseType, 1);
    EXPECT_FALSE(l.HasUmbralPhase);
    EXPECT_EQ(l.U1Jd, 0.0);
    EXPECT_EQ(l.U2Jd, 0.0);
    EXPECT_NEAR(l.Magnitude, 0.919, 0.005);
    EXPECT_LT(l.P1LunarJd, l.MaxJd);
    EXPECT_GT(l.P4LunarJd, l.MaxJd);
    // A curve for a phase the eclipse lacks has no points.
    orvo::DemandMoonHorizonCurve(s, LunarPhase::PartialBegin);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::TotalEnd);
    EXPECT_TRUE(s.HorizonU1.Points.Done);
    EXPECT_EQ(s.HorizonU1.Points.count(), 0);
    EXPECT_EQ(s.HorizonU3.Points.count(), 0);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::Maximum);
    EXPECT_EQ(s.HorizonMax.Points.count(), orvo::kHorizonCurveSteps);
}

TEST(LunarCircumstances, VisibleEclipseSearchSkipsPenumbralEclipses)
{
    EclipseState s = orvo::test::makeEngineState(2001, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    const orvo::EclipseContext context = orvo::test::contextOf(s);
    // The penumbral eclipse is only marked: nothing more is computed.
    const auto penumbral =
        orvo::ComputeLunarGeneralCircumstances(context, s.YearTable.Rows[3], CircumstancesMode::Search);
    EXPECT_TRUE(penumbral.SearchSkip);
    EXPECT_EQ(penumbral.EclipseTitle, "");
    const auto total = orvo::ComputeLunarGeneralCircumstances(context, s.YearTable.Rows[1], CircumstancesMode::Search);
    EXPECT_FALSE(total.SearchSkip);
    EXPECT_NE(total.EclipseTitle, "");
    // Outside the search the penumbral eclipse is computed in full.
    const auto full = orvo::ComputeLunarGeneralCircumstances(context, s.YearTable.Rows[3], CircumstancesMode::Full);
    EXPECT_FALSE(full.SearchSkip);
    EXPECT_NE(full.EclipseTitle, "");
}

TEST(LunarCircumstances, MissingPhaseRadiusGivesNoDurationRatherThanNaN)
{
    // 2005 October 17: a partial eclipse (umbral magnitude 0.068) asked for as
    // total: the umbra less the Moon is smaller than the distance, the root
    // of a negative number; the half-duration is then 0 and both contacts
    // fall at greatest eclipse.
    EclipseState session = orvo::test::makeEngineState(2005, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(session, EclipseKind::Lunar);
    ASSERT_EQ(session.YearTable.Count, 2);
    ASSERT_EQ(session.YearTable.Rows[2].TypeCode, 2);
    auto row = session.YearTable.Rows[2];
    row.TypeCode = 3;
    session.YearTable.Rows.set(2, row);
    orvo::SelectEclipse(session, 2);
    const orvo::LunarGeneralCircumstances& s = session.Lunar;
    EXPECT_TRUE(std::isfinite(s.U2Jd));
    EXPECT_TRUE(std::isfinite(s.U3Jd));
    EXPECT_EQ(s.U2Jd, s.U3Jd);
    EXPECT_NEAR(s.U2Jd, s.MaxJd, 2.0 / 1440.0);
    EXPECT_LT(s.U1Jd, s.U2Jd);
}

TEST(LunarCircumstances, SelectedIndexOutsideTheTableComputesNothing)
{
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    s.Lunar.MaxJd = 1.0;
    orvo::SelectEclipse(s, 4);
    EXPECT_EQ(s.Lunar.EclipseType, 0);
    EXPECT_EQ(s.Lunar.MaxJd, 1.0);
}

TEST(LunarCircumstances, ClassificationOfAFullMoonWithoutEclipse)
{
    // 2000 February 19, a full moon far from the node: type 0.
    const EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    const auto candidate = orvo::ClassifyLunarCandidate(orvo::test::contextOf(s), 2451594.2);
    EXPECT_EQ(candidate.EclipseType, 0);
}

TEST(MoonHorizonCurves, ComputedOncePerEclipseWith145PointsAndTheSubLunarPoint)
{
    EclipseState s = computedEclipse(2000, 1);
    const orvo::Curve& max = s.HorizonMax.Points;
    EXPECT_EQ(max.count(), 0);
    EXPECT_EQ(s.HorizonU1.Points.count(), 0);
    EXPECT_FALSE(max.Done);
    EXPECT_DOUBLE_EQ(s.Lunar.HorizonCurveStep, std::numbers::pi / 72.0);

    EXPECT_TRUE(orvo::DemandMoonHorizonCurve(s, LunarPhase::Maximum));
    EXPECT_TRUE(max.Done);
    ASSERT_EQ(max.count(), 145);
    // Computed at greatest eclipse: the sub-lunar point has the Moon's declination then.
    EXPECT_EQ(s.HorizonMax.SubLunar.Latitude, moonDeclinationDegreesAt(s, s.Lunar.MaxJd));
    // First and last point at the same place (-180 and +180 degrees).
    EXPECT_NEAR(max[0].Longitude, max[144].Longitude, 1e-3f);
    EXPECT_NEAR(max[0].Latitude, max[144].Latitude, 1e-3f);
    // The sub-lunar point: the Moon's declination as latitude (catalogue:
    // +19.8 deg at greatest eclipse).
    EXPECT_NEAR(s.HorizonMax.SubLunar.Latitude, 19.8f, 0.1f);
    // The Moon is on the horizon 90 degrees from the sub-lunar point.
    const double lat0 = s.HorizonMax.SubLunar.Latitude * std::numbers::pi / 180.0;
    const double lon0 = s.HorizonMax.SubLunar.Longitude * std::numbers::pi / 180.0;
    for (int i = 1; i <= 145; i += 12) {
        const double lat = max[i - 1].Latitude * std::numbers::pi / 180.0;
        const double lon = max[i - 1].Longitude * std::numbers::pi / 180.0;
        const double cosDistance =
            std::sin(lat) * std::sin(lat0) + std::cos(lat) * std::cos(lat0) * std::cos(lon - lon0);
        // Within the 0.85 degree lift of the visible horizon, toward the Moon.
        EXPECT_NEAR(std::acos(cosDistance) * 180.0 / std::numbers::pi, 90.0, 1.0) << i;
    }

    // A second request returns at once and changes nothing.
    const float kept = max[9].Longitude;
    EXPECT_FALSE(orvo::DemandMoonHorizonCurve(s, LunarPhase::Maximum));
    EXPECT_EQ(max.count(), 145);
    EXPECT_EQ(max[9].Longitude, kept);

    // The contact curves of a total eclipse, each at its own instant.
    orvo::DemandMoonHorizonCurve(s, LunarPhase::PartialBegin);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::TotalBegin);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::TotalEnd);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::PartialEnd);
    EXPECT_EQ(s.HorizonU1.Points.count(), 145);
    EXPECT_EQ(s.HorizonU2.Points.count(), 145);
    EXPECT_EQ(s.HorizonU3.Points.count(), 145);
    EXPECT_EQ(s.HorizonU4.Points.count(), 145);
    EXPECT_EQ(s.HorizonU1.SubLunar.Latitude, moonDeclinationDegreesAt(s, s.Lunar.U1Jd));
    EXPECT_EQ(s.HorizonU2.SubLunar.Latitude, moonDeclinationDegreesAt(s, s.Lunar.U2Jd));
    EXPECT_EQ(s.HorizonU3.SubLunar.Latitude, moonDeclinationDegreesAt(s, s.Lunar.U3Jd));
    EXPECT_EQ(s.HorizonU4.SubLunar.Latitude, moonDeclinationDegreesAt(s, s.Lunar.U4Jd));
    // The sub-lunar point moves west as the Earth turns: about 15 deg an hour.
    double westward = s.HorizonU1.SubLunar.Longitude - s.HorizonU4.SubLunar.Longitude;
    if (westward < 0.0) westward += 360.0;
    EXPECT_NEAR(westward, (s.Lunar.U4Jd - s.Lunar.U1Jd) * 24.0 * 14.5, 3.0);

    // The next general circumstances clear every curve.
    orvo::SelectEclipse(s, 1);
    EXPECT_EQ(s.HorizonMax.Points.count(), 0);
    EXPECT_FALSE(s.HorizonMax.Points.Done);
    EXPECT_FALSE(s.HorizonU3.Points.Done);
}

TEST(MoonHorizonCurves, LongitudesStepWestwardFrom180WithoutDeltaT)
{
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    s.DeltaT = 0.0;
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    orvo::SelectEclipse(s, 1);
    orvo::DemandMoonHorizonCurve(s, LunarPhase::Maximum);
    const orvo::Curve& max = s.HorizonMax.Points;
    ASSERT_EQ(max.count(), 145);
    for (int i = 1; i <= 145; ++i) {
        EXPECT_NEAR(max[i - 1].Longitude, 180.0f - 2.5f * static_cast<float>(i - 1), 1e-3f);
    }
    // With the Moon north of the equator the visible horizon lies north of
    // the geocentric one: where the curve crosses the equator it is lifted
    // by the most, 0.85 / tan(dec) degrees.
    const double dec = s.HorizonMax.SubLunar.Latitude * std::numbers::pi / 180.0;
    float highest = -90.0f, lowest = 90.0f;
    for (int i = 1; i <= 145; ++i) {
        highest = std::max(highest, max[i - 1].Latitude);
        lowest = std::min(lowest, max[i - 1].Latitude);
    }
    EXPECT_NEAR(highest + lowest, 0.0f, 2.0f * static_cast<float>(0.85 / std::tan(dec)));
    EXPECT_GT(highest + lowest, 0.0f);

    // A positive delta T shifts every longitude east by 15.04 degrees an hour.
    EclipseState late = s;
    late.DeltaT = 1.0 / 24.0;
    orvo::SelectEclipse(late, 1);
    orvo::DemandMoonHorizonCurve(late, LunarPhase::Maximum);
    double shift = late.HorizonMax.SubLunar.Longitude - s.HorizonMax.SubLunar.Longitude;
    if (shift < -180.0) shift += 360.0;
    EXPECT_NEAR(shift, 15.041, 0.01);
}

TEST(LunarCircumstances, ReferenceHourIsTheFirstWholeHourAfterTheInstant)
{
    // 2000 January 21 (0h = JD 2451564.5): an instant at 04:48 gives rows from
    // 05:00; one exactly at 06:00 gives rows from 07:00, not 06:00. The
    // classification of a candidate and the general circumstances of a row
    // take their rows from the same reference hour.
    constexpr double kZeroHours = 2451564.5;
    const struct {
        double eventJd;
        double referenceHour;
    } cases[] = {{kZeroHours + 0.2, 5.0}, {kZeroHours + 0.25, 7.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.referenceHour);
        const EclipseState session = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
        const orvo::EclipseContext context = orvo::test::contextOf(session);
        EXPECT_EQ(orvo::ClassifyLunarCandidate(context, c.eventJd).EclipseType, 3);
        orvo::EclipseYearRow row;
        row.Jd = c.eventJd;
        row.Year = 2000;
        row.TypeCode = 3;
        row.TypeText = orvo::FixedText(orvo::kLunarTypeTexts[3], 32);
        const auto s = orvo::ComputeLunarGeneralCircumstances(context, row, CircumstancesMode::Full);
        EXPECT_EQ(s.EclipseType, 3);
        EXPECT_NEAR(s.TabulatedJd[0], kZeroHours + c.referenceHour / 24.0, 1e-9);
        EXPECT_NEAR(s.TabulatedJd[1] - s.TabulatedJd[0], 1.0 / 24.0, 1e-9);
    }
}
