// General circumstances, central line and limits of solar eclipses. Reference
// values from NASA's catalogue of solar eclipses 1901-2100 (F. Espenak,
// tests/data/eclipses/solar_1901_2100.csv); the whole catalogue is walked in
// eclipse_catalogue_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_curves.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

constexpr double kMinutesPerDay = 1440.0;
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kEarthRadiusKm = 6378.14;

// The eclipses of a year with row i selected and its general circumstances computed.
EclipseState computedEclipse(int year, int row)
{
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
    orvo::FindSolarEclipsesOfYear(s);
    s.SelectedIndex = row;
    orvo::ComputeSolarGeneralCircumstances(s);
    return s;
}

// Great-circle distance, degrees of arc, between two places in degrees.
double arcDegrees(double lon1, double lat1, double lon2, double lat2)
{
    const double c = std::sin(lat1 * kDegToRad) * std::sin(lat2 * kDegToRad) +
                     std::cos(lat1 * kDegToRad) * std::cos(lat2 * kDegToRad) * std::cos((lon1 - lon2) * kDegToRad);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDegToRad;
}

// Least distance, degrees of arc, from a place to the broken line through
// points 1..count (each segment sampled finely).
double distanceToCurve(const orvo::CurveArray<float>& lon, const orvo::CurveArray<float>& lat, int count,
                       double pointLon, double pointLat)
{
    constexpr int kSamples = 50;
    double best = std::numeric_limits<double>::max();
    for (int i = 1; i < count; ++i) {
        double dLon = lon[i + 1] - lon[i];
        if (dLon > 180.0) dLon -= 360.0;
        if (dLon < -180.0) dLon += 360.0;
        for (int k = 0; k <= kSamples; ++k) {
            const double f = static_cast<double>(k) / kSamples;
            best = std::min(best, arcDegrees(lon[i] + f * dLon, lat[i] + f * (lat[i + 1] - lat[i]), pointLon,
                                             pointLat));
        }
    }
    return best;
}

// NASA catalogue, 1999 August 11: total, greatest eclipse 11:04:09 TD with
// delta T 64 s (11:03:05 UT) at 45.1 N, 24.3 E, central duration 143 s, path
// width 112 km. The engine's greatest eclipse is within a minute of the
// catalogue's (19 s at worst over 1901-2100), its place within 0.5 degree.
constexpr double kGreatest1999UtMinutes = 11 * 60 + 3.08;
constexpr double kGreatestToleranceMinutes = 0.5;
constexpr double kLat1999 = 45.1;
constexpr double kLon1999 = 24.3;
constexpr double kPlaceToleranceDegrees = 0.5;
constexpr double kDuration1999Minutes = 143.0 / 60.0;
constexpr double kDurationToleranceMinutes = 5.0 / 60.0;
constexpr double kWidth1999Km = 112.0;
constexpr double kWidthToleranceKm = 10.0;
// A broken line of a hundred points every 1.5 min of the central phase
// passes within a hundredth of a degree of any point of the true line.
constexpr double kOnTheLineDegrees = 0.05;

}  // namespace

TEST(SolarCircumstances, TotalEclipseOf1999August11)
{
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    orvo::FindSolarEclipsesOfYear(s);
    const double finderJd = s.YearTable.Rows[2].Jd;
    s.SelectedIndex = 2;
    s.MapIndex = 3;
    const auto outcome = orvo::ComputeSolarGeneralCircumstances(s);
    EXPECT_TRUE(outcome.Message.empty());
    EXPECT_EQ(s.EclipseType, orvo::kSolarCentralTotal);
    EXPECT_EQ(s.YearTable.Rows[2].TypeCode, orvo::kSolarCentralTotal);
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Sole, Totale Centrale del 11/08/1999   ");
    EXPECT_EQ(s.FirstContactLabel, "Primo  Contatto ");
    EXPECT_EQ(s.CentralPhaseLabel, "Fase   Centrale ");
    EXPECT_EQ(s.LastContactLabel, "Ultimo Contatto ");

    // The reference instant is moved to greatest eclipse and kept in the table.
    EXPECT_NE(s.YearTable.Rows[2].Jd, finderJd);
    EXPECT_EQ(s.YearTable.Rows[2].Jd, s.EventJd);
    EXPECT_EQ(s.MaxJd, s.EventJd);
    EXPECT_DOUBLE_EQ(s.MaxJdUt, s.MaxJd - s.DeltaT);

    EXPECT_EQ(s.SolarMaxDay >= 11.0 && s.SolarMaxDay < 12.0, true);
    EXPECT_EQ(s.SolarMaxMonth, 8);
    EXPECT_EQ(s.SolarMaxYear, 1999);
    EXPECT_NEAR(s.SolarMaxHour * 60.0 + s.SolarMaxMinute, kGreatest1999UtMinutes, kGreatestToleranceMinutes);
    EXPECT_NEAR(s.MaxPointLat, kLat1999, kPlaceToleranceDegrees);
    EXPECT_NEAR(s.MaxPointLon, kLon1999, kPlaceToleranceDegrees);
    EXPECT_NEAR(s.MaxDuration, kDuration1999Minutes, kDurationToleranceMinutes);
    EXPECT_GT(s.Magnitude, 1.0f);

    // Contacts and phases in their order; the steps of the curves.
    EXPECT_LT(s.P1Jd, s.CentralBeginJd);
    EXPECT_LT(s.CentralBeginJd, s.MaxJd);
    EXPECT_LT(s.MaxJd, s.CentralEndJd);
    EXPECT_LT(s.CentralEndJd, s.P4Jd);
    EXPECT_DOUBLE_EQ(s.CentralStep, (s.CentralEndJd - s.CentralBeginJd) / 100.0);
    EXPECT_DOUBLE_EQ(s.GeneralStep, (s.P4Jd - s.P1Jd) / 100.0);
    EXPECT_DOUBLE_EQ(s.P1JdUt, s.P1Jd - s.DeltaT);
    EXPECT_DOUBLE_EQ(s.CentralEndJdUt, s.CentralEndJd - s.DeltaT);

    // The curves a central eclipse has, on the current map level only.
    EXPECT_TRUE(s.HasCentralLine);
    EXPECT_TRUE(s.HasUmbraLimits);
    EXPECT_TRUE(s.MapStyle.ShowTotalityLine[3]);
    EXPECT_TRUE(s.MapStyle.ShowUmbraLimits[3]);
    EXPECT_TRUE(s.MapStyle.ShowPenumbraLimits[3]);
    EXPECT_TRUE(s.MapStyle.ShowRiseSetCurves[3]);
    EXPECT_FALSE(s.MapStyle.ShowTotalityLine[0]);
    EXPECT_FALSE(s.CentralLineDone);
    EXPECT_FALSE(s.UmbraLimitsDone);
    EXPECT_FALSE(s.PenumbraLimitsDone);
}

TEST(SolarCircumstances, PartialEclipseLeavesTheCentralFieldsUntouched)
{
    // NASA catalogue: 2000 February 5, partial, magnitude 0.5795.
    constexpr double kMagnitude = 0.5795;
    constexpr double kMagnitudeTolerance = 0.01;
    constexpr double kUntouched = 12345.0;
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::FindSolarEclipsesOfYear(s);
    const double finderJd = s.YearTable.Rows[1].Jd;
    s.CentralBeginJd = s.CentralEndJd = s.CentralBeginJdUt = s.CentralEndJdUt = kUntouched;
    s.CentralBeginPointLon = s.CentralEndPointLat = s.CentralStep = kUntouched;
    s.SelectedIndex = 1;
    orvo::ComputeSolarGeneralCircumstances(s);
    EXPECT_EQ(s.EclipseType, orvo::kSolarPartial);
    EXPECT_EQ(s.YearTable.Rows[1].Jd, finderJd);
    EXPECT_EQ(s.CentralBeginJd, kUntouched);
    EXPECT_EQ(s.CentralEndJd, kUntouched);
    EXPECT_EQ(s.CentralBeginJdUt, kUntouched);
    EXPECT_EQ(s.CentralEndJdUt, kUntouched);
    EXPECT_EQ(s.CentralBeginPointLon, kUntouched);
    EXPECT_EQ(s.CentralEndPointLat, kUntouched);
    EXPECT_EQ(s.CentralStep, kUntouched);
    EXPECT_FLOAT_EQ(s.MaxDuration, static_cast<float>((s.P4JdUt - s.P1JdUt) * kMinutesPerDay));
    EXPECT_NEAR(s.Magnitude, kMagnitude, kMagnitudeTolerance);
    EXPECT_LT(s.P1Jd, s.MaxJd);
    EXPECT_LT(s.MaxJd, s.P4Jd);
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Sole, Parziale del 05/02/2000   ");
    EXPECT_FALSE(s.HasCentralLine);
    EXPECT_FALSE(s.HasUmbraLimits);
    EXPECT_FALSE(orvo::DemandCentralLine(s));
    EXPECT_FALSE(orvo::DemandUmbraLimits(s));
    EXPECT_EQ(s.CentralLineCount, 0);
}

TEST(SolarCircumstances, NonCentralEclipseTakesItsUmbralPhaseFromTheLongerLimit)
{
    // NASA catalogue: 2043 April 9, total, not central (T+).
    EclipseState s = computedEclipse(2043, 1);
    ASSERT_EQ(s.EclipseType, orvo::kSolarNonCentralTotal);
    EXPECT_FALSE(s.HasCentralLine);
    EXPECT_TRUE(s.HasUmbraLimits);
    EXPECT_TRUE(s.UmbraLimitsDone);
    const int n1 = s.UmbraLimit1Count, n2 = s.UmbraLimit2Count;
    ASSERT_GT(n1 + n2, 0);
    const bool first = n2 == 0 || (n1 > 0 && n2 < n1);
    const int last = first ? n1 : n2;
    EXPECT_EQ(s.CentralBeginJdUt, first ? s.UmbraLimit1JdUt[1] : s.UmbraLimit2JdUt[1]);
    EXPECT_EQ(s.CentralEndJdUt, first ? s.UmbraLimit1JdUt[last] : s.UmbraLimit2JdUt[last]);
    EXPECT_DOUBLE_EQ(s.CentralBeginJd, s.CentralBeginJdUt + s.DeltaT);
    EXPECT_FLOAT_EQ(s.MaxDuration, static_cast<float>((s.P4JdUt - s.P1JdUt) * kMinutesPerDay));
    // Done already: asking for them again computes nothing.
    EXPECT_FALSE(orvo::DemandUmbraLimits(s));
}

TEST(SolarCircumstances, EclipseWithNoSurfacePointNearTheAxisBecomesPartial)
{
    // A new moon far from the node, entered as a central eclipse: the axis
    // passes several Earth radii away.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::FindSolarEclipsesOfYear(s);
    double k = orvo::FirstLunationOfYear(2000, false);
    orvo::LunationArguments lunation = orvo::ComputeLunation(k);
    for (int i = 0; i < 20 && std::fabs(std::sin(lunation.F)) < 0.5; ++i) lunation = orvo::ComputeLunation(++k);
    for (const bool search : {false, true}) {
        SCOPED_TRACE(search ? "search" : "window");
        orvo::EclipseYearRow row = s.YearTable.Rows[1];
        row.Jd = lunation.Jde;
        row.TypeCode = orvo::kSolarCentralTotal;
        row.TypeText = orvo::FixedText(orvo::kSolarCentralTotalText, 32);
        s.YearTable.Rows.set(1, row);
        s.SelectedIndex = 1;
        s.SearchMode = search;
        const auto outcome = orvo::ComputeSolarGeneralCircumstances(s);
        EXPECT_EQ(outcome.Message, search ? "" : "Eclisse incerta ... ????");
        EXPECT_EQ(s.YearTable.Rows[1].TypeCode, orvo::kSolarPartial);
        EXPECT_EQ(s.YearTable.Rows[1].TypeText, std::string("Parziale") + std::string(24, ' '));
        EXPECT_EQ(s.EclipseType, orvo::kSolarPartial);
    }
}

TEST(SolarCircumstances, SearchModeStopsOnceGreatestEclipseIsKnown)
{
    constexpr double kUntouched = -1.0;
    for (const int year : {1999, 2000}) {
        SCOPED_TRACE(year);
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        s.SearchMode = true;
        orvo::FindSolarEclipsesOfYear(s);
        s.P1Jd = s.P4Jd = s.MaxPointLat = kUntouched;
        s.Magnitude = static_cast<float>(kUntouched);
        s.EclipseTitle = "";
        s.SelectedIndex = 2;
        const auto outcome = orvo::ComputeSolarGeneralCircumstances(s);
        EXPECT_TRUE(outcome.Message.empty());
        EXPECT_GT(s.MaxJd, s.YearTable.Rows[2].Jd - 0.1);
        EXPECT_LT(s.MaxJd, s.YearTable.Rows[2].Jd + 0.1);
        EXPECT_EQ(s.P1Jd, kUntouched);
        EXPECT_EQ(s.P4Jd, kUntouched);
        EXPECT_EQ(s.MaxPointLat, kUntouched);
        EXPECT_EQ(s.Magnitude, static_cast<float>(kUntouched));
        EXPECT_EQ(s.EclipseTitle, "");
        EXPECT_FALSE(s.MapStyle.ShowPenumbraLimits[0]);
    }
}

TEST(SolarCircumstances, TitleOfAnEclipseBeforeYearOne)
{
    // The eclipse of Thales, -584 May 28 (Julian calendar), total.
    EclipseState s = orvo::test::makeEngineState(-584, EclipseKind::Solar);
    orvo::FindSolarEclipsesOfYear(s);
    int selected = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        if (s.YearTable.Rows[i].TypeCode == orvo::kSolarCentralTotal) selected = i;
    }
    ASSERT_GT(selected, 0);
    s.SelectedIndex = selected;
    orvo::ComputeSolarGeneralCircumstances(s);
    EXPECT_EQ(s.MaxHistoricalYear, -585);
    EXPECT_EQ(s.MaxEraText, "AC");
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Sole, Totale Centrale del 28/05/0585 AC");
}

TEST(SolarCurves, CentralLineCrossesThePlaceOfGreatestEclipse)
{
    EclipseState s = computedEclipse(1999, 2);
    ASSERT_TRUE(orvo::DemandCentralLine(s));
    EXPECT_TRUE(s.CentralLineDone);
    EXPECT_FALSE(orvo::DemandCentralLine(s));
    const int n = s.CentralLineCount;
    EXPECT_GE(n, 102);
    EXPECT_LE(n, 104);
    EXPECT_LT(distanceToCurve(s.CentralLineLon, s.CentralLineLat, n, s.MaxPointLon, s.MaxPointLat),
              kOnTheLineDegrees);
    // One step before the central phase to one step after it, in UT.
    EXPECT_NEAR(s.CentralLineJdUt[1], s.CentralBeginJdUt - s.CentralStep, 1e-9);
    EXPECT_NEAR(s.CentralLineJdUt[n], s.CentralEndJdUt + s.CentralStep, 1e-9);
    // The ends lie on the limb: they are the ends of the central phase, within
    // the step of the line.
    const double stepDegrees = arcDegrees(s.CentralLineLon[2], s.CentralLineLat[2], s.CentralLineLon[3],
                                          s.CentralLineLat[3]);
    EXPECT_LT(arcDegrees(s.CentralLineLon[1], s.CentralLineLat[1], s.CentralBeginPointLon, s.CentralBeginPointLat),
              3.0 * stepDegrees);
    EXPECT_LT(arcDegrees(s.CentralLineLon[n], s.CentralLineLat[n], s.CentralEndPointLon, s.CentralEndPointLat),
              3.0 * stepDegrees);
    // Total: the umbra's radius is negative, the ratio of the radii above 1.
    for (int i = 2; i < n; ++i) EXPECT_GT(s.CentralLineRatio[i], 1.0f) << i;
}

TEST(SolarCurves, UmbraLimitsBorderThePathOfTotality)
{
    EclipseState s = computedEclipse(1999, 2);
    ASSERT_TRUE(orvo::DemandUmbraLimits(s));
    ASSERT_GT(s.UmbraLimit1Count, 90);
    ASSERT_GT(s.UmbraLimit2Count, 90);
    EXPECT_LE(s.UmbraLimit1Count, 108);
    EXPECT_LE(s.UmbraLimit2Count, 108);
    ASSERT_TRUE(orvo::DemandCentralLine(s));
    // The first limit of a total path is the northern one; the path's width
    // at greatest eclipse is the catalogue's 112 km.
    const double toLimit1 =
        distanceToCurve(s.UmbraLimit1Lon, s.UmbraLimit1Lat, s.UmbraLimit1Count, s.MaxPointLon, s.MaxPointLat);
    const double toLimit2 =
        distanceToCurve(s.UmbraLimit2Lon, s.UmbraLimit2Lat, s.UmbraLimit2Count, s.MaxPointLon, s.MaxPointLat);
    EXPECT_NEAR((toLimit1 + toLimit2) * kDegToRad * kEarthRadiusKm, kWidth1999Km, kWidthToleranceKm);
    int middle = s.UmbraLimit1Count / 2;
    EXPECT_GT(s.UmbraLimit1Lat[middle], s.UmbraLimit2Lat[middle]);
}

TEST(SolarCurves, PenumbraLimitsBeginAndEndNearTheFirstAndLastContacts)
{
    for (const int year : {1999, 2000}) {
        SCOPED_TRACE(year);
        EclipseState s = computedEclipse(year, 2);
        ASSERT_TRUE(orvo::DemandPenumbraLimits(s));
        EXPECT_FALSE(orvo::DemandPenumbraLimits(s));
        const int nn = s.PenumbraNorthCount, ns = s.PenumbraSouthCount;
        ASSERT_GT(nn + ns, 0);
        EXPECT_LE(nn, 106);
        EXPECT_LE(ns, 106);
        double first = std::numeric_limits<double>::max(), last = -first;
        if (nn > 0) {
            first = std::min(first, s.PenumbraNorthJdUt[1]);
            last = std::max(last, s.PenumbraNorthJdUt[nn]);
        }
        if (ns > 0) {
            first = std::min(first, s.PenumbraSouthJdUt[1]);
            last = std::max(last, s.PenumbraSouthJdUt[ns]);
        }
        // The instants two steps before P1 and after P4 give no point. A limit
        // starts once the penumbra's edge across its motion reaches the Earth,
        // after P1 by less than the time the shadow takes to move its own
        // radius, and ends as much before P4.
        const double crossing = s.RefL1 / std::hypot(s.HourlyDx[3], s.HourlyDy[3]) / 24.0;
        EXPECT_GE(first, s.P1JdUt - s.GeneralStep);
        EXPECT_LE(first, s.P1JdUt + crossing);
        EXPECT_LE(last, s.P4JdUt + s.GeneralStep);
        EXPECT_GE(last, s.P4JdUt - crossing);
    }
}

TEST(SolarCurves, StepThatDoesNotAdvanceEndsTheCurveAtOnce)
{
    for (const double step : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(step);
        EclipseState s = computedEclipse(1999, 2);
        s.CentralStep = step;
        s.GeneralStep = step;
        orvo::ComputeCentralLine(s, orvo::CentralLineMode::WholeLine);
        orvo::ComputeUmbraLimits(s);
        orvo::ComputePenumbraLimits(s);
        EXPECT_LE(s.CentralLineCount, 1);
        EXPECT_LE(s.UmbraLimit1Count, 1);
        EXPECT_LE(s.PenumbraSouthCount, 1);
    }
}

TEST(SolarCurves, TinyStepStopsAtTheCapacityOfTheArrays)
{
    EclipseState s = computedEclipse(1999, 2);
    s.CentralStep = 1e-8;
    s.GeneralStep = 1e-8;
    orvo::ComputeCentralLine(s, orvo::CentralLineMode::WholeLine);
    orvo::ComputePenumbraLimits(s);
    EXPECT_LE(s.CentralLineCount, orvo::kSolarCurvePoints);
    EXPECT_LE(s.PenumbraNorthCount, orvo::kSolarCurvePoints);
    EXPECT_LE(s.PenumbraSouthCount, orvo::kSolarCurvePoints);
}

TEST(SolarCurves, SinglePointAtGreatestEclipse)
{
    EclipseState s = computedEclipse(1999, 2);
    s.CentralBeginJd = s.CentralEndJd = s.MaxJd;
    s.CentralStep = 0.0;
    orvo::ComputeCentralLine(s, orvo::CentralLineMode::SinglePoint);
    ASSERT_EQ(s.CentralLineCount, 1);
    EXPECT_FLOAT_EQ(s.CentralLineLon[1], static_cast<float>(s.MaxPointLon));
    EXPECT_FLOAT_EQ(s.CentralLineLat[1], static_cast<float>(s.MaxPointLat));
    EXPECT_FLOAT_EQ(s.CentralLineDuration[1], s.MaxDuration);
    EXPECT_DOUBLE_EQ(s.CentralLineJdUt[1], s.MaxJdUt);
}
