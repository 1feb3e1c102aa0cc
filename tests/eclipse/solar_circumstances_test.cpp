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
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_curves.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::CircumstancesMode;
using orvo::EclipseKind;
using orvo::EclipseState;

constexpr double kMinutesPerDay = 1440.0;
constexpr double kDegToRad = std::numbers::pi / 180.0;
constexpr double kEarthRadiusKm = 6378.14;

// The eclipses of a year with row i selected and its general circumstances computed.
EclipseState computedEclipse(int year, int row)
{
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    orvo::SelectEclipse(s, row);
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
// the points of a curve (each segment sampled finely).
double distanceToCurve(const orvo::Curve& curve, double pointLon, double pointLat)
{
    constexpr int kSamples = 50;
    double best = std::numeric_limits<double>::max();
    for (int i = 0; i + 1 < curve.count(); ++i) {
        const orvo::CurvePoint& a = curve[i];
        const orvo::CurvePoint& b = curve[i + 1];
        double dLon = b.Longitude - a.Longitude;
        if (dLon > 180.0) dLon -= 360.0;
        if (dLon < -180.0) dLon += 360.0;
        for (int k = 0; k <= kSamples; ++k) {
            const double f = static_cast<double>(k) / kSamples;
            best = std::min(best, arcDegrees(a.Longitude + f * dLon, a.Latitude + f * (b.Latitude - a.Latitude),
                                             pointLon, pointLat));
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
    EclipseState session = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(session, EclipseKind::Solar);
    const double finderJd = session.YearTable.Rows[2].Jd;
    session.MapIndex = 3;
    const std::string message = orvo::SelectEclipse(session, 2);
    const orvo::SolarGeneralCircumstances& s = session.Solar;
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(session.SelectedIndex, 2);
    EXPECT_EQ(s.EclipseType, orvo::kSolarCentralTotal);
    EXPECT_EQ(session.YearTable.Rows[2].TypeCode, orvo::kSolarCentralTotal);
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Sole, Totale Centrale del 11/08/1999   ");
    EXPECT_EQ(s.FirstContactLabel, "Primo  Contatto ");
    EXPECT_EQ(s.CentralPhaseLabel, "Fase   Centrale ");
    EXPECT_EQ(s.LastContactLabel, "Ultimo Contatto ");

    // The reference instant is moved to greatest eclipse and kept in the table.
    EXPECT_NE(session.YearTable.Rows[2].Jd, finderJd);
    EXPECT_EQ(session.YearTable.Rows[2].Jd, s.EventJd);
    EXPECT_EQ(s.Row.Jd, s.EventJd);
    EXPECT_EQ(s.Elements.referenceJd(), s.EventJd);
    EXPECT_EQ(s.MaxJd, s.EventJd);
    EXPECT_DOUBLE_EQ(s.MaxJdUt, s.MaxJd - session.DeltaT);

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
    EXPECT_DOUBLE_EQ(s.P1JdUt, s.P1Jd - session.DeltaT);
    EXPECT_DOUBLE_EQ(s.CentralEndJdUt, s.CentralEndJd - session.DeltaT);

    // The curves a central eclipse has, on the current map level only.
    EXPECT_TRUE(s.HasCentralLine);
    EXPECT_TRUE(s.HasUmbraLimits);
    EXPECT_TRUE(session.MapStyle.ShowTotalityLine[3]);
    EXPECT_TRUE(session.MapStyle.ShowUmbraLimits[3]);
    EXPECT_TRUE(session.MapStyle.ShowPenumbraLimits[3]);
    EXPECT_TRUE(session.MapStyle.ShowRiseSetCurves[3]);
    EXPECT_FALSE(session.MapStyle.ShowTotalityLine[0]);
    EXPECT_FALSE(session.CentralLine.Done);
    EXPECT_FALSE(session.UmbraLimit1.Done);
    EXPECT_FALSE(session.UmbraLimit2.Done);
    EXPECT_FALSE(session.PenumbraNorth.Done);
    EXPECT_FALSE(session.PenumbraSouth.Done);
}

TEST(SolarCircumstances, PartialEclipseHasNoCentralPhase)
{
    // NASA catalogue: 2000 February 5, partial, magnitude 0.5795.
    constexpr double kMagnitude = 0.5795;
    constexpr double kMagnitudeTolerance = 0.01;
    EclipseState session = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(session, EclipseKind::Solar);
    const double finderJd = session.YearTable.Rows[1].Jd;
    orvo::SelectEclipse(session, 1);
    const orvo::SolarGeneralCircumstances& s = session.Solar;
    EXPECT_EQ(s.EclipseType, orvo::kSolarPartial);
    EXPECT_EQ(session.YearTable.Rows[1].Jd, finderJd);
    EXPECT_EQ(s.CentralBeginJd, 0.0);
    EXPECT_EQ(s.CentralEndJd, 0.0);
    EXPECT_EQ(s.CentralBeginJdUt, 0.0);
    EXPECT_EQ(s.CentralEndJdUt, 0.0);
    EXPECT_EQ(s.CentralBeginPointLon, 0.0);
    EXPECT_EQ(s.CentralEndPointLat, 0.0);
    EXPECT_EQ(s.CentralStep, 0.0);
    EXPECT_FLOAT_EQ(s.MaxDuration, static_cast<float>((s.P4JdUt - s.P1JdUt) * kMinutesPerDay));
    EXPECT_NEAR(s.Magnitude, kMagnitude, kMagnitudeTolerance);
    EXPECT_LT(s.P1Jd, s.MaxJd);
    EXPECT_LT(s.MaxJd, s.P4Jd);
    EXPECT_EQ(s.EclipseTitle, "Eclisse di Sole, Parziale del 05/02/2000   ");
    EXPECT_FALSE(s.HasCentralLine);
    EXPECT_FALSE(s.HasUmbraLimits);
    EXPECT_FALSE(orvo::DemandCentralLine(session));
    EXPECT_FALSE(orvo::DemandUmbraLimits(session));
    EXPECT_EQ(session.CentralLine.count(), 0);
}

TEST(SolarCircumstances, NonCentralEclipseTakesItsUmbralPhaseFromTheLongerLimit)
{
    // NASA catalogue: 2043 April 9, total, not central (T+).
    EclipseState session = computedEclipse(2043, 1);
    const orvo::SolarGeneralCircumstances& s = session.Solar;
    ASSERT_EQ(s.EclipseType, orvo::kSolarNonCentralTotal);
    EXPECT_FALSE(s.HasCentralLine);
    EXPECT_TRUE(s.HasUmbraLimits);
    EXPECT_TRUE(s.UmbraLimit1.Done);
    EXPECT_TRUE(s.UmbraLimit2.Done);
    // The session keeps them as its umbra limits, computed.
    EXPECT_TRUE(session.UmbraLimit1.Done);
    EXPECT_TRUE(session.UmbraLimit2.Done);
    EXPECT_EQ(session.UmbraLimit1.count(), s.UmbraLimit1.count());
    EXPECT_EQ(session.UmbraLimit2.count(), s.UmbraLimit2.count());
    const int n1 = s.UmbraLimit1.count(), n2 = s.UmbraLimit2.count();
    ASSERT_GT(n1 + n2, 0);
    const bool first = n2 == 0 || (n1 > 0 && n2 < n1);
    const orvo::Curve& limit = first ? s.UmbraLimit1 : s.UmbraLimit2;
    EXPECT_EQ(s.CentralBeginJdUt, limit.front().JdUt);
    EXPECT_EQ(s.CentralEndJdUt, limit.back().JdUt);
    EXPECT_DOUBLE_EQ(s.CentralBeginJd, s.CentralBeginJdUt + session.DeltaT);
    EXPECT_FLOAT_EQ(s.MaxDuration, static_cast<float>((s.P4JdUt - s.P1JdUt) * kMinutesPerDay));
    // Done already: asking for them again computes nothing.
    EXPECT_FALSE(orvo::DemandUmbraLimits(session));
}

TEST(SolarCircumstances, EclipseWithNoSurfacePointNearTheAxisBecomesPartial)
{
    // A new moon far from the node, entered as a central eclipse: the axis
    // passes several Earth radii away.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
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
        s.SearchMode = search;
        const std::string message = orvo::SelectEclipse(s, 1);
        EXPECT_EQ(message, search ? "" : "Eclisse incerta ... ????");
        EXPECT_EQ(s.YearTable.Rows[1].TypeCode, orvo::kSolarPartial);
        EXPECT_EQ(s.YearTable.Rows[1].TypeText, std::string("Parziale") + std::string(24, ' '));
        EXPECT_EQ(s.Solar.EclipseType, orvo::kSolarPartial);
        // The value the session stored: the row as the circumstances leave it.
        const auto direct = orvo::ComputeSolarGeneralCircumstances(
            orvo::test::contextOf(s), row, search ? CircumstancesMode::Search : CircumstancesMode::Full);
        EXPECT_EQ(direct.Message, message);
        EXPECT_EQ(direct.Row.TypeCode, orvo::kSolarPartial);
        EXPECT_EQ(direct.Row.TypeText, s.YearTable.Rows[1].TypeText);
        EXPECT_EQ(direct.EclipseType, orvo::kSolarPartial);
    }
}

TEST(SolarCircumstances, SearchModeStopsOnceGreatestEclipseIsKnown)
{
    // What the search does not need stays as a struct of circumstances starts.
    const orvo::SolarGeneralCircumstances untouched;
    for (const int year : {1999, 2000}) {
        SCOPED_TRACE(year);
        EclipseState session = orvo::test::makeEngineState(year, EclipseKind::Solar);
        session.SearchMode = true;
        orvo::FindEclipsesOfYear(session, EclipseKind::Solar);
        const std::string message = orvo::SelectEclipse(session, 2);
        const orvo::SolarGeneralCircumstances& s = session.Solar;
        EXPECT_TRUE(message.empty());
        EXPECT_GT(s.MaxJd, session.YearTable.Rows[2].Jd - 0.1);
        EXPECT_LT(s.MaxJd, session.YearTable.Rows[2].Jd + 0.1);
        EXPECT_EQ(s.P1Jd, untouched.P1Jd);
        EXPECT_EQ(s.P4Jd, untouched.P4Jd);
        EXPECT_EQ(s.MaxPointLat, untouched.MaxPointLat);
        EXPECT_EQ(s.Magnitude, untouched.Magnitude);
        EXPECT_EQ(s.EclipseTitle, "");
        EXPECT_FALSE(session.MapStyle.ShowPenumbraLimits[0]);
    }
}

TEST(SolarCircumstances, TitleOfAnEclipseBeforeYearOne)
{
    // The eclipse of Thales, -584 May 28 (Julian calendar), total.
    EclipseState s = orvo::test::makeEngineState(-584, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    int selected = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        if (s.YearTable.Rows[i].TypeCode == orvo::kSolarCentralTotal) selected = i;
    }
    ASSERT_GT(selected, 0);
    orvo::SelectEclipse(s, selected);
    EXPECT_EQ(s.Solar.MaxHistoricalYear, -585);
    EXPECT_EQ(s.Solar.MaxEraText, "AC");
    EXPECT_EQ(s.Solar.EclipseTitle, "Eclisse di Sole, Totale Centrale del 28/05/0585 AC");
}

TEST(SolarCurves, CentralLineCrossesThePlaceOfGreatestEclipse)
{
    EclipseState session = computedEclipse(1999, 2);
    const orvo::SolarGeneralCircumstances& s = session.Solar;
    ASSERT_TRUE(orvo::DemandCentralLine(session));
    EXPECT_TRUE(session.CentralLine.Done);
    EXPECT_FALSE(orvo::DemandCentralLine(session));
    const orvo::Curve& line = session.CentralLine;
    const int n = line.count();
    EXPECT_GE(n, 102);
    EXPECT_LE(n, 104);
    EXPECT_LT(distanceToCurve(line, s.MaxPointLon, s.MaxPointLat), kOnTheLineDegrees);
    // One step before the central phase to one step after it, in UT.
    EXPECT_NEAR(line.front().JdUt, s.CentralBeginJdUt - s.CentralStep, 1e-9);
    EXPECT_NEAR(line.back().JdUt, s.CentralEndJdUt + s.CentralStep, 1e-9);
    // The ends lie on the limb: they are the ends of the central phase, within
    // the step of the line.
    const double stepDegrees = arcDegrees(line[1].Longitude, line[1].Latitude, line[2].Longitude, line[2].Latitude);
    EXPECT_LT(arcDegrees(line.front().Longitude, line.front().Latitude, s.CentralBeginPointLon,
                         s.CentralBeginPointLat),
              3.0 * stepDegrees);
    EXPECT_LT(arcDegrees(line.back().Longitude, line.back().Latitude, s.CentralEndPointLon, s.CentralEndPointLat),
              3.0 * stepDegrees);
    // Total: the umbra's radius is negative, the ratio of the radii above 1.
    for (int i = 1; i + 1 < n; ++i) EXPECT_GT(line[i].Ratio, 1.0f) << i + 1;
    // The session's line is the one the eclipse's circumstances give.
    const orvo::Curve direct = orvo::ComputeCentralLine(s);
    ASSERT_EQ(direct.count(), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(direct[i].Longitude, line[i].Longitude) << i + 1;
}

TEST(SolarCurves, UmbraLimitsBorderThePathOfTotality)
{
    EclipseState s = computedEclipse(1999, 2);
    ASSERT_TRUE(orvo::DemandUmbraLimits(s));
    EXPECT_TRUE(s.UmbraLimit1.Done);
    EXPECT_TRUE(s.UmbraLimit2.Done);
    ASSERT_GT(s.UmbraLimit1.count(), 90);
    ASSERT_GT(s.UmbraLimit2.count(), 90);
    EXPECT_LE(s.UmbraLimit1.count(), 108);
    EXPECT_LE(s.UmbraLimit2.count(), 108);
    ASSERT_TRUE(orvo::DemandCentralLine(s));
    // The first limit of a total path is the northern one; the path's width
    // at greatest eclipse is the catalogue's 112 km.
    const double toLimit1 = distanceToCurve(s.UmbraLimit1, s.Solar.MaxPointLon, s.Solar.MaxPointLat);
    const double toLimit2 = distanceToCurve(s.UmbraLimit2, s.Solar.MaxPointLon, s.Solar.MaxPointLat);
    EXPECT_NEAR((toLimit1 + toLimit2) * kDegToRad * kEarthRadiusKm, kWidth1999Km, kWidthToleranceKm);
    int middle = s.UmbraLimit1.count() / 2;
    EXPECT_GT(s.UmbraLimit1[middle - 1].Latitude, s.UmbraLimit2[middle - 1].Latitude);
}

TEST(SolarCurves, PenumbraLimitsBeginAndEndNearTheFirstAndLastContacts)
{
    for (const int year : {1999, 2000}) {
        SCOPED_TRACE(year);
        EclipseState session = computedEclipse(year, 2);
        const orvo::SolarGeneralCircumstances& s = session.Solar;
        ASSERT_TRUE(orvo::DemandPenumbraLimits(session));
        EXPECT_TRUE(session.PenumbraNorth.Done);
        EXPECT_TRUE(session.PenumbraSouth.Done);
        EXPECT_FALSE(orvo::DemandPenumbraLimits(session));
        const orvo::Curve& north = session.PenumbraNorth;
        const orvo::Curve& south = session.PenumbraSouth;
        const int nn = north.count(), ns = south.count();
        ASSERT_GT(nn + ns, 0);
        EXPECT_LE(nn, 106);
        EXPECT_LE(ns, 106);
        double first = std::numeric_limits<double>::max(), last = -first;
        if (nn > 0) {
            first = std::min(first, north.front().JdUt);
            last = std::max(last, north.back().JdUt);
        }
        if (ns > 0) {
            first = std::min(first, south.front().JdUt);
            last = std::max(last, south.back().JdUt);
        }
        // The instants two steps before P1 and after P4 give no point. A limit
        // starts once the penumbra's edge across its motion reaches the Earth,
        // after P1 by less than the time the shadow takes to move its own
        // radius, and ends as much before P4.
        const double crossing =
            s.Elements.reference().L1 / std::hypot(s.Elements.firstHourDx(), s.Elements.firstHourDy()) / 24.0;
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
        const EclipseState session = computedEclipse(1999, 2);
        orvo::SolarGeneralCircumstances s = session.Solar;
        s.CentralStep = step;
        s.GeneralStep = step;
        EXPECT_LE(orvo::ComputeCentralLine(s).count(), 1);
        EXPECT_LE(orvo::ComputeUmbraLimits(s).First.count(), 1);
        EXPECT_LE(orvo::ComputePenumbraLimits(s).South.count(), 1);
    }
}

TEST(SolarCurves, TinyStepStopsAtTheCapacityOfTheArrays)
{
    const EclipseState session = computedEclipse(1999, 2);
    orvo::SolarGeneralCircumstances s = session.Solar;
    s.CentralStep = 1e-8;
    s.GeneralStep = 1e-8;
    const orvo::Curve line = orvo::ComputeCentralLine(s);
    const orvo::PenumbraLimits limits = orvo::ComputePenumbraLimits(s);
    EXPECT_LE(line.count(), orvo::kSolarCurvePoints);
    EXPECT_LE(limits.North.count(), orvo::kSolarCurvePoints);
    EXPECT_LE(limits.South.count(), orvo::kSolarCurvePoints);
}

TEST(SolarCurves, SinglePointAtGreatestEclipse)
{
    const EclipseState session = computedEclipse(1999, 2);
    const orvo::SolarGeneralCircumstances& s = session.Solar;
    const orvo::CurvePoint p = orvo::CentralLinePointAt(s.Elements, s.MaxJd);
    EXPECT_FLOAT_EQ(p.Longitude, static_cast<float>(s.MaxPointLon));
    EXPECT_FLOAT_EQ(p.Latitude, static_cast<float>(s.MaxPointLat));
    EXPECT_FLOAT_EQ(p.Duration, s.MaxDuration);
    EXPECT_DOUBLE_EQ(p.JdUt, s.MaxJdUt);
}

TEST(SolarCircumstances, TheFinderFitsPartialCandidatesAndTheCircumstancesTakeUpItsFit)
{
    // 2000 has four partial eclipses (February 5, July 1, July 31, December
    // 25): the finder judges each on elements fitted around its instant and
    // keeps them with the row; their circumstances from that fit are those
    // of a fit made anew, to the bit. A central row has no fit of its own.
    for (const int year : {2000, 1999}) {
        SCOPED_TRACE(year);
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        const auto context = orvo::test::contextOf(s);
        ASSERT_GE(s.YearTable.Count, 2);
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            SCOPED_TRACE(i);
            const orvo::EclipseYearRow row = s.YearTable.Rows[i];
            const orvo::BesselianElementsFit fit = s.YearTable.Fits[i];
            EXPECT_EQ(fit.fittedFor(context, row.Jd), row.TypeCode == orvo::kSolarPartial);
            const auto taken = orvo::ComputeSolarGeneralCircumstances(context, row, CircumstancesMode::Full, fit);
            const auto anew = orvo::ComputeSolarGeneralCircumstances(context, row, CircumstancesMode::Full);
            EXPECT_EQ(taken.EclipseType, anew.EclipseType);
            EXPECT_EQ(taken.MaxJd, anew.MaxJd);
            EXPECT_EQ(taken.P1Jd, anew.P1Jd);
            EXPECT_EQ(taken.P4Jd, anew.P4Jd);
            EXPECT_EQ(taken.MaxPointLon, anew.MaxPointLon);
            EXPECT_EQ(taken.Magnitude, anew.Magnitude);
        }
    }
}

TEST(SolarCircumstances, AFitForAnotherInstantOrYearIsNotTakenUp)
{
    // The circumstances fit the elements anew unless the fit given was made
    // around the row's own instant for the row's year.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    const orvo::EclipseYearRow row = s.YearTable.Rows[1];
    const auto context = orvo::test::contextOf(s);
    const orvo::BesselianElementsFit own(context, row.Jd);
    EXPECT_TRUE(own.fittedFor(context, row.Jd));
    EXPECT_FALSE(orvo::BesselianElementsFit().fittedFor(context, row.Jd));
    const orvo::BesselianElementsFit elsewhere(context, row.Jd + 0.1);
    EXPECT_FALSE(elsewhere.fittedFor(context, row.Jd));
    EclipseState other = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    EXPECT_FALSE(orvo::BesselianElementsFit(orvo::test::contextOf(other), row.Jd).fittedFor(context, row.Jd));
    // A fit made elsewhere gives the circumstances of the row's own.
    const auto given = orvo::ComputeSolarGeneralCircumstances(context, row, CircumstancesMode::Full, elsewhere);
    const auto anew = orvo::ComputeSolarGeneralCircumstances(context, row, CircumstancesMode::Full);
    EXPECT_EQ(given.MaxJd, anew.MaxJd);
    EXPECT_EQ(given.P1Jd, anew.P1Jd);
    EXPECT_EQ(given.P4Jd, anew.P4Jd);
}
