#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "engine_test_state.hpp"
#include "recording_report_sink.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;
using orvo::EphemerisDetail;

constexpr double kPi = std::numbers::pi;
constexpr double kDegToRad = kPi / 180.0;

double centuries(double jd) { return (jd - orvo::kJ2000) / orvo::kDaysPerJulianCentury; }

// 1999 August 11, 11h TT, near greatest eclipse.
constexpr double kJd1999August11At11h = 2451401.958333;

}  // namespace

TEST(EclipseYearConstants, RowsByHistoricalYear)
{
    struct Case {
        const char* source;
        float year;
        double k;
        double K1;
        double P0;
    };
    // The adopted constants: from 1968 (IAU 1964), 1963-1967, before.
    const Case cases[] = {
        {"1968, first year of the IAU values", 1968.0f, 0.272281, 0.004664009, 8.794},
        {"1967, last year of the 1963 values", 1967.0f, 0.2724807, 0.004664026, 8.8},
        {"1963, first year of the 1963 values", 1963.0f, 0.2724807, 0.004664026, 8.8},
        {"1962, old values", 1962.0f, 0.272274, 0.004664016, 8.8},
        {"-584, old values", -584.0f, 0.272274, 0.004664016, 8.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const auto k = orvo::SelectEclipseYearConstants(c.year);
        EXPECT_EQ(k.KCones, c.k);
        EXPECT_EQ(k.KSemidiameter, static_cast<float>(c.k));
        EXPECT_EQ(k.K1, c.K1);
        EXPECT_EQ(k.P0, c.P0);
    }
}

TEST(SunMoonEphemeris, SunSemidiameterBySunOrMoon)
{
    // A solar eclipse takes 1.55" off the Sun's semidiameter at 1 AU 959.63".
    for (const auto kind : {EclipseKind::Solar, EclipseKind::Lunar}) {
        EclipseState s = orvo::test::makeEngineState(1999, kind);
        const auto bodies = orvo::ComputeSunMoonEphemeris(orvo::test::contextOf(s), centuries(kJd1999August11At11h),
                                                          EphemerisDetail::WithShadowOffsets);
        const double expected = 959.63 / bodies.SunDistance - (kind == EclipseKind::Solar ? 1.55 : 0.0);
        EXPECT_DOUBLE_EQ(bodies.SunSemidiameterArcsec, expected);
    }
}

TEST(SunMoonEphemeris, LunarKindGivesShadowCentreOppositeTheSun)
{
    const EclipseState solarState = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    const EclipseState lunarState = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    const double T = centuries(2451564.7);
    const auto solar =
        orvo::ComputeSunMoonEphemeris(orvo::test::contextOf(solarState), T, EphemerisDetail::WithShadowOffsets);
    const auto lunar =
        orvo::ComputeSunMoonEphemeris(orvo::test::contextOf(lunarState), T, EphemerisDetail::WithShadowOffsets);
    EXPECT_NEAR(lunar.SunRa, orvo::ReduceAngle2Pi(solar.SunRa + kPi), 1e-12);
    EXPECT_DOUBLE_EQ(lunar.SunDec, -solar.SunDec);
    // The umbra (Um - semidiameter) is smaller than the penumbra, and the
    // radii of a total eclipse are of their usual size (umbra about 0.75 deg).
    EXPECT_LT(lunar.UmbraRadiusMinusMoon, lunar.UmbraRadiusPlusMoon);
    EXPECT_LT(lunar.UmbraRadiusPlusMoon, lunar.PenumbraRadiusPlusMoon);
    EXPECT_NEAR(lunar.UmbraRadiusPlusMoon - lunar.MoonSemidiameterArcsec, 0.75 * 3600.0, 0.1 * 3600.0);
}

TEST(ElementsAtStep, ZeroHoursOfTheDay)
{
    // JD .5 is 0h of its date; .4999 still belongs to the day that is ending.
    EXPECT_EQ(orvo::JdAtZeroHours(2451545.5), 2451545.5);
    EXPECT_EQ(orvo::JdAtZeroHours(2451545.4999), 2451544.5);
    const EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    const auto step = orvo::ComputeEclipseStep(orvo::test::contextOf(s), 2451545.4999, orvo::StepWork::Elements,
                                               EphemerisDetail::WithParallaxes);
    EXPECT_EQ(step.JdAt0h, 2451544.5);
    EXPECT_EQ(step.Year, 2000);
    EXPECT_EQ(step.Month, 1);
    EXPECT_NEAR(step.Day, 1.9999, 1e-9);
}

TEST(ElementsAtStep, HourIndexClippedToTwoHours)
{
    // The elements of an eclipse referred to JD 2451545.0: the hour of the
    // hourly differences an instant falls in.
    const EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    constexpr double kReferenceJd = 2451545.0;
    const orvo::SolarEclipseElements elements(orvo::test::contextOf(s), kReferenceJd);
    const struct {
        double hours;
        int index;
    } cases[] = {{0.5, 0}, {1.5, 1}, {-1.5, -1}, {2.5, 2}, {5.0, 2}, {-7.0, -2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hours);
        const auto at = elements.at(kReferenceJd + c.hours / 24.0);
        EXPECT_EQ(at.HourIndex, c.index);
    }
}

TEST(BesselianElements, OfTheTotalEclipseOf1999August11)
{
    // Espenak and Anderson, NASA RP 1398 (1997): at 11h TDT x = 0.07004,
    // y = 0.50284, d = 15.3273 deg, l1 = 0.54247, l2 = -0.00365. The abridged series of the Sun and the Moon keep
    // x and y within a few arc-seconds of the Moon's place (0.001 Earth radii).
    constexpr double kPlaneTolerance = 0.001;
    constexpr double kAngleToleranceDegrees = 0.01;
    const EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    const auto step = orvo::ComputeEclipseStep(orvo::test::contextOf(s), kJd1999August11At11h,
                                               orvo::StepWork::Elements, EphemerisDetail::WithParallaxes);
    const auto& e = step.Elements;
    EXPECT_NEAR(e.X, 0.07004, kPlaneTolerance);
    EXPECT_NEAR(e.Y, 0.50284, kPlaneTolerance);
    EXPECT_NEAR(e.D / kDegToRad, 15.3273, kAngleToleranceDegrees);
    EXPECT_NEAR(e.L1, 0.54247, kPlaneTolerance);
    EXPECT_NEAR(e.L2, -0.00365, kPlaneTolerance);
    EXPECT_GT(e.CosD, 0.0);
}

TEST(BesselianElementsFit, FollowsTheSeriesOverItsSpan)
{
    // The fitted elements against the series every ten minutes of the span,
    // the mean sidereal angle's step at 0h included (1999 August 11 and 1601
    // January 4 hold a 0h; 2098 April 1 is at the end of the range). The
    // series themselves step by about 5e-9 Earth radii in x and y (the
    // aberration's single-precision Sun), which bounds the agreement there;
    // d, mu, l1, l2 follow to 1e-11, the cone angles to about 1e-12 of
    // themselves (the cubic of the Sun's distance, which carries the Earth's
    // monthly motion about the barycentre).
    constexpr double kPlaneToleranceEarthRadii = 2e-8;
    constexpr double kAngleToleranceRadians = 1e-10;
    constexpr double kRadiusToleranceEarthRadii = 1e-10;
    constexpr double kConeTangentTolerance = 1e-13;
    const struct {
        const char* source;
        int year;
        double centreJd;
    } cases[] = {
        {"1999 August 11, total", 1999, 2451401.958333},
        {"1601 January 4, annular", 1601, 2305817.0148091237},
        {"2098 April 1, partial", 2098, 2487635.95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        const EclipseState s = orvo::test::makeEngineState(c.year, EclipseKind::Solar);
        const auto context = orvo::test::contextOf(s);
        const orvo::BesselianElementsFit fit(context, c.centreJd);
        constexpr int kSteps = 72;
        for (int i = 0; i <= kSteps; ++i) {
            const double jd = c.centreJd + orvo::BesselianElementsFit::kHalfSpanDays * (2.0 * i / kSteps - 1.0);
            ASSERT_TRUE(fit.covers(jd));
            const auto f = fit.at(jd);
            const auto e = orvo::ComputeEclipseStep(context, jd, orvo::StepWork::Elements,
                                                    EphemerisDetail::WithParallaxes)
                               .Elements;
            EXPECT_NEAR(f.X, e.X, kPlaneToleranceEarthRadii);
            EXPECT_NEAR(f.Y, e.Y, kPlaneToleranceEarthRadii);
            EXPECT_NEAR(f.D, e.D, kAngleToleranceRadians);
            EXPECT_NEAR(f.SinD, e.SinD, kAngleToleranceRadians);
            EXPECT_NEAR(f.CosD, e.CosD, kAngleToleranceRadians);
            EXPECT_NEAR(std::remainder(f.Mu - e.Mu, 2.0 * kPi), 0.0, kAngleToleranceRadians);
            EXPECT_NEAR(f.L1, e.L1, kRadiusToleranceEarthRadii);
            EXPECT_NEAR(f.L2, e.L2, kRadiusToleranceEarthRadii);
            EXPECT_NEAR(f.TanF1, e.TanF1, kConeTangentTolerance);
            EXPECT_NEAR(f.TanF2, e.TanF2, kConeTangentTolerance);
        }
        EXPECT_FALSE(fit.covers(c.centreJd + 2.0 * orvo::BesselianElementsFit::kHalfSpanDays));
    }
}

TEST(SolarEclipseElements, OutsideTheFitTheSeriesAreEvaluated)
{
    // An instant beyond the fitted span gives the series' own elements.
    const EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    const auto context = orvo::test::contextOf(s);
    const orvo::BesselianElementsFit fit(context, kJd1999August11At11h);
    const orvo::SolarEclipseElements elements(context, fit, kJd1999August11At11h);
    const double outside = kJd1999August11At11h + 0.4;
    const auto e = orvo::ComputeEclipseStep(context, outside, orvo::StepWork::Elements,
                                            EphemerisDetail::WithParallaxes)
                       .Elements;
    const auto at = elements.at(outside);
    EXPECT_EQ(at.E.X, e.X);
    EXPECT_EQ(at.E.Y, e.Y);
    EXPECT_EQ(at.E.Mu, e.Mu);
}

TEST(BesselianElements, AxisAtRightAscensionNinetyDegreesStaysFinite)
{
    // Xg = 0 exactly (Sun and "Moon" placed symmetric about the y axis with
    // b = 1) and Yg > 0: the axis's right ascension is pi/2. Dividing Xg by
    // cos a (6e-17, not 0) would give g cos d = 0 and a zero declination
    // cosine; the elements must stay finite with cos d = 1.
    const EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    orvo::SunMoonAtInstant bodies;
    bodies.SunRa = 0.3;
    bodies.MoonRa = -0.3;
    bodies.SunDec = bodies.MoonDec = 0.0;
    bodies.SunSinParallax = bodies.MoonSinParallax = 0.01;
    bodies.SunDistance = 1.0;
    const double siderealAngle = 1.0;
    const orvo::BesselianElements e = orvo::ComputeBesselianElements(s.HistoricalYear, bodies, siderealAngle);
    EXPECT_DOUBLE_EQ(e.Mu, 1.0 - kPi / 2.0 + 2.0 * kPi);
    EXPECT_DOUBLE_EQ(e.CosD, 1.0);
    EXPECT_DOUBLE_EQ(e.SinD, 0.0);
    EXPECT_TRUE(std::isfinite(e.X) && std::isfinite(e.Y) && std::isfinite(e.L1));
}

TEST(HourAngleToLongitude, FoldsIntoHalfTurnsWestPositive)
{
    double deltaT = 0.0;
    EXPECT_EQ(orvo::HourAngleToLongitude(deltaT, kPi, 0.0), 180.0);
    EXPECT_NEAR(orvo::HourAngleToLongitude(deltaT, 0.5, 0.0), 0.5 / kDegToRad, 1e-12);
    for (double mu = -20.0; mu <= 20.0; mu += 0.37) {
        const double lon = orvo::HourAngleToLongitude(deltaT, mu, 1.1);
        EXPECT_LE(lon, 180.0);
        EXPECT_GE(lon, -180.0);
    }
    // One hour of delta T turns the Earth 15.04 degrees.
    deltaT = 1.0 / 24.0;
    EXPECT_NEAR(orvo::HourAngleToLongitude(deltaT, 1.0, 0.0), 1.0 / kDegToRad - 15.04107, 1e-9);
}

TEST(InterpolateShadowOffsets, AtRowJGivesTheRow)
{
    orvo::LunarGeneralCircumstances eclipse;
    for (int k = -4; k <= 4; ++k) {
        eclipse.TabulatedOffsetX.set(k, 100.0f * static_cast<float>(k));
        eclipse.TabulatedOffsetY.set(k, 10.0f * static_cast<float>(k * k));
    }
    auto o = orvo::InterpolateShadowOffsets(eclipse, 1, 0, 2451545.0, 2451545.0, 3000.0f, 3100.0f);
    EXPECT_EQ(o.X, 0.0f);
    EXPECT_EQ(o.Y, 0.0f);
    EXPECT_EQ(o.XRate, 100.0f);
    EXPECT_EQ(o.YRate, 10.0f);
    EXPECT_EQ(o.Radius, 3100.0f);
    // Half an hour on: halfway values and the rate between the two intervals.
    o = orvo::InterpolateShadowOffsets(eclipse, 1, 0, 2451545.0 + 1.0 / 48.0, 2451545.0, 3000.0f, 3100.0f);
    EXPECT_NEAR(o.X, 50.0f, 1e-3);
    EXPECT_NEAR(o.Y, 5.0f, 1e-3);
    EXPECT_NEAR(o.YRate, 20.0f, 1e-3);
    EXPECT_NEAR(o.Radius, 3050.0f, 1e-3);
}

TEST(TopocentricCorrection, MeeusExample40a)
{
    // Meeus, Astronomical Algorithms, ex. 40.a (Mars, 2003 August 28, 3h 17m
    // UT, Palomar): alpha 339.530208 deg, delta -15.771083 deg, parallax
    // 23.592", H 288.7958 deg, rho sin phi' 0.546861, rho cos phi' 0.836339 ->
    // alpha' = 22h 38m 08.54s, delta' = -15 46' 30.0".
    constexpr double kRaToleranceSeconds = 0.01;
    constexpr double kDecToleranceArcsec = 0.1;
    const double ra = 339.530208 * kDegToRad;
    const double dec = -15.771083 * kDegToRad;
    const double theta = ra + 288.7958 * kDegToRad;
    const auto topo = orvo::ApplyTopocentricMoonCorrection(std::sin(23.592 / 3600.0 * kDegToRad), theta, 0.836339,
                                                           0.546861, ra, dec, 1.0);
    const double raSeconds = topo.Ra / kDegToRad / 15.0 * 3600.0;
    EXPECT_NEAR(raSeconds, 22.0 * 3600 + 38 * 60 + 8.54, kRaToleranceSeconds);
    EXPECT_NEAR(topo.Dec / kDegToRad * 3600.0, -(15.0 * 3600 + 46 * 60 + 30.0), kDecToleranceArcsec);
}

TEST(TopocentricCorrection, MoonAtTheZenithLooksLarger)
{
    // Seen from the point below it the Moon is nearer by one Earth radius:
    // place unchanged, semidiameter / (1 - sin p).
    const double phi = 0.7, sinPar = 0.0166, ra = 2.0;
    const auto topo =
        orvo::ApplyTopocentricMoonCorrection(sinPar, ra, std::cos(phi), std::sin(phi), ra, phi, 900.0);
    EXPECT_NEAR(topo.Ra, ra, 1e-12);
    EXPECT_NEAR(topo.Dec, phi, 1e-12);
    EXPECT_NEAR(topo.Semidiameter, 900.0 / (1.0 - sinPar), 1e-9);
}

TEST(FundamentalPlaneToGeographic, PointOnTheAxisAndXiZero)
{
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    s.DeltaT = 0.0;
    const orvo::EclipseContext context = orvo::test::contextOf(s);
    const orvo::SolarEclipseElements elements(context, kJd1999August11At11h);
    const orvo::BesselianElements e = elements.at(kJd1999August11At11h).E;
    // The sub-axis point (xi = 0, eta1 = 0, zeta1 = 1): hour angle 0, latitude
    // the geodetic latitude of declination d1.
    const auto d1 = orvo::ComputeAuxiliaryDeclination(context.Earth, elements.rho1(), e.SinD, e.CosD);
    orvo::GeoPoint p = elements.toGeographic(e, 0.0, 0.0, 1.0);
    EXPECT_NEAR(p.Longitude, -orvo::HourAngleToLongitude(s.DeltaT, e.Mu, 0.0), 1e-12);
    EXPECT_NEAR(p.Latitude, std::atan(context.Earth.InvSqrtOneMinusE2 * d1.SinD1 / d1.CosD1) / kDegToRad, 1e-9);
    // Xi = 0 on the limb (zeta1 = 0, Q < 0): finite, on the meridian opposite.
    p = elements.toGeographic(e, 0.0, 0.5, 0.0);
    EXPECT_TRUE(std::isfinite(p.Longitude) && std::isfinite(p.Latitude));
    // The pole of the fundamental plane's limb: xi = 0 and Q = 0.
    p = elements.toGeographic(e, 0.0, 0.0, 0.0);
    EXPECT_TRUE(std::isfinite(p.Latitude));
}

TEST(ReportSinkRecorder, PrintsAndLineEnds)
{
    orvo::test::RecordingReportSink sink;
    orvo::ReportSink& surface = sink;
    surface.clear();
    surface.setTextColour(orvo::kPaletteRed);
    surface.print("CIRCOSTANZE", orvo::LineEnd::Keep);
    surface.print(" GENERALI", orvo::LineEnd::End);
    surface.setTextColour(99);
    EXPECT_EQ(sink.printed, "CIRCOSTANZE GENERALI\n");
    EXPECT_EQ(sink.colour, orvo::kPaletteBlack);
    EXPECT_EQ(sink.y, orvo::test::RecordingReportSink::kLineHeightTwips);
    EXPECT_EQ(surface.textWidth("ABC"), 3 * orvo::test::RecordingReportSink::kCharWidthTwips);
}
