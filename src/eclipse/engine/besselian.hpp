#pragma once
// One step of every eclipse computation: the Sun and the Moon at an instant
// and from them the Besselian elements of a solar eclipse or, for a lunar
// eclipse, the Moon's offset from the centre of the Earth's shadow and the
// shadow's radii; and the elements of one solar eclipse, built once from its
// reference instant, with the conversions its curves share.
//
// Solar eclipses by the Besselian elements of the Explanatory Supplement to
// the Astronomical Ephemeris (1961), ch. 9; lunar eclipses by the classical
// shadow radii (Chauvenet's enlargement 1.02, Moon's parallax x 0.99833).
// Angles are radians unless a name says degrees; instants are Julian days of
// dynamical time (TT).

#include <array>
#include <cmath>
#include <cstddef>

#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

// Julian centuries of jd (TT) from J2000.0: the T of the series.
inline double CenturiesOfJd(double jd) { return (jd - kJ2000) / kDaysPerJulianCentury; }

// Enlargement of the Earth's shadow by the atmosphere and the factor that
// turns the Moon's equatorial parallax into the parallax of the shadow's edge
// (Chauvenet; Explanatory Supplement 1961, ch. 9 D).
inline constexpr double kShadowEnlargement = 1.02;
inline constexpr double kShadowParallaxFactor = 0.99833;

// Constants that depend on the requested year (the adopted values changed in
// 1963 and in 1968): the Moon's radius k in Earth radii (the same decimal value
// once in single and once in double precision), the numerators of sin f1 and
// sin f2, and the Sun's horizontal parallax at 1 AU in arc-seconds.
struct EclipseYearConstants {
    float KSemidiameter = 0.0f;  // k for the Moon's semidiameter
    double KCones = 0.0;         // k for the shadow cones
    double K1 = 0.0;             // sin f1 = K1 / (g R)
    double K2 = 0.0;             // sin f2 = K2 / (g R)
    double P0 = 0.0;             // arc-seconds
};

// The constants of historicalYear (signed, as entered): above 1967, 1963 to
// 1967, 1962 and earlier.
EclipseYearConstants SelectEclipseYearConstants(float historicalYear);

// How much of the Sun and the Moon a step computes.
enum class EphemerisDetail {
    PositionsOnly,      // places only (the horizon curves)
    WithParallaxes,     // and parallaxes and semidiameters (solar eclipses)
    WithShadowOffsets,  // and, for a lunar eclipse, the Moon's offset from the shadow and its radii
};

// The Sun and the Moon at an instant.
struct SunMoonAtInstant {
    double MeanObliquity = 0.0;
    double NutationLongitude = 0.0;
    double NutationObliquity = 0.0;
    double SinTrueObliquity = 0.0;
    double CosTrueObliquity = 0.0;
    double SunLongitude = 0.0;            // geometric geocentric
    double SunLatitude = 0.0;
    double SunDistance = 0.0;             // AU
    double SunRa = 0.0;                   // apparent (lunar eclipses: the shadow centre)
    double SunDec = 0.0;
    double MoonLongitude = 0.0;           // apparent, 0..2 pi
    double MoonLatitude = 0.0;
    double MoonDistanceKm = 0.0;
    double MoonRa = 0.0;
    double MoonDec = 0.0;
    double SunParallaxArcsec = 0.0;
    double SunParallaxRad = 0.0;          // lunar eclipses: the shadow's, at the Moon's distance
    double SunSinParallax = 0.0;
    double SunSemidiameterArcsec = 0.0;   // less 1.55" for a solar eclipse
    double MoonParallaxArcsec = 0.0;
    double MoonSinParallax = 0.0;
    double MoonSemidiameterArcsec = 0.0;
    // Lunar shadow, arc-seconds.
    float MoonOffsetX = 0.0f;
    float MoonOffsetY = 0.0f;
    float PenumbraRadiusPlusMoon = 0.0f;
    float UmbraRadiusPlusMoon = 0.0f;
    float UmbraRadiusMinusMoon = 0.0f;
};

// The Sun and the Moon for T (Julian centuries TT from J2000.0): obliquity and
// nutation, the Sun's apparent place and distance, the Moon's apparent
// longitude, latitude, distance, right ascension and declination; as detail
// asks, the parallaxes and semidiameters (with the year's constants and the
// kind of eclipse of context) and for a lunar eclipse the centre of the
// Earth's shadow in place of the Sun, the Moon's offset from it and the three
// radius sums. What detail leaves out is 0.
SunMoonAtInstant ComputeSunMoonEphemeris(const EclipseContext& context, double T, EphemerisDetail detail);

// ComputeSunMoonEphemeris with the sums of the series at T given.
SunMoonAtInstant ComputeSunMoonEphemeris(const EclipseContext& context, double T, EphemerisDetail detail,
                                         const SeriesSums& series);

// Besselian elements of a solar eclipse at one instant.
struct BesselianElements {
    double X = 0.0;      // shadow axis on the fundamental plane, Earth radii
    double Y = 0.0;
    double SinD = 0.0;   // declination d of the shadow axis
    double CosD = 0.0;
    double D = 0.0;      // radians
    double Mu = 0.0;     // Greenwich hour angle of the axis, radians 0..2 pi
    double L1 = 0.0;     // penumbral radius on the fundamental plane, Earth radii
    double L2 = 0.0;     // umbral radius (negative: the umbra is total there)
    double TanF1 = 0.0;  // penumbral cone angle
    double TanF2 = 0.0;  // umbral cone angle
    double C1 = 0.0;     // penumbral vertex above the fundamental plane, Earth radii
    double C2 = 0.0;     // umbral vertex
};

// Besselian elements from the Sun and the Moon (with parallaxes) and the
// Greenwich apparent sidereal angle, with the constants of historicalYear.
BesselianElements ComputeBesselianElements(float historicalYear, const SunMoonAtInstant& bodies,
                                           double siderealAngle);

// Longitude (degrees, WEST positive, -180..+180) of the point whose local hour
// angle on the shadow axis is H, for the Greenwich hour angle mu of the axis;
// the Earth's rotation during deltaT (days) is taken off.
double HourAngleToLongitude(double deltaT, double mu, double H);

// Rate terms a, b, c of the shadow on the fundamental plane (Explanatory
// Supplement, 9.3) for the penumbra (c1) and the umbra (c2).
struct ShadowRateTerms {
    double A = 0.0;
    double B = 0.0;
    double C1 = 0.0;
    double C2 = 0.0;
};
// From x, y, their hourly rates, the hourly rate of l2, sin d, cos d, l1, l2,
// the hourly rate mu' of mu (radians per hour) and tan f1, tan f2.
ShadowRateTerms ComputeShadowRateTerms(double x, double y, double xRate, double yRate, double l2Rate, double sinD,
                                       double cosD, double l1, double l2, double muRate, double tanF1,
                                       double tanF2);

// sin d1 and cos d1 of the flattened Earth from sin d and cos d, with rho1 of
// the reference instant (sqrt(1 - e^2 cos^2 d) taken from d itself when rho1
// is not positive).
struct AuxiliaryDeclination {
    double SinD1 = 0.0;
    double CosD1 = 0.0;
};
AuxiliaryDeclination ComputeAuxiliaryDeclination(const EarthEllipsoid& earth, double rho1, double sinD,
                                                 double cosD);

// How far the shadows reach onto the flattened Earth at an instant, Earth
// radii on the fundamental plane, positive while they touch it: the
// penumbra L1 - (m - m/m1), the umbra |L2| - (m - m/m1) and the axis 1 - m1,
// with m = sqrt(x^2 + y^2), m1 = sqrt(x^2 + (y/rho1)^2) and rho1 =
// sqrt(1 - e^2 cos^2 d) (m - m/m1 is the distance of the axis from the limb).
struct ShadowReach {
    double Penumbra = 0.0;
    double Umbra = 0.0;
    double Axis = 0.0;
};
ShadowReach ComputeShadowReach(const EarthEllipsoid& earth, const BesselianElements& e);

// A body's place as seen from the observer.
struct TopocentricPlace {
    double Ra = 0.0;            // 0..2 pi
    double Dec = 0.0;
    double Semidiameter = 0.0;  // in the unit it was given
};

// Topocentric right ascension, declination and semidiameter of a body from
// its geocentric values, the sine of its horizontal parallax, the local
// sidereal angle theta and the observer's rho cos phi', rho sin phi' (Earth
// radii). Meeus, Astronomical Algorithms, ch. 39 and 40 (rigorous form).
TopocentricPlace ApplyTopocentricMoonCorrection(double sinParallax, double theta, double rhoCosPhi,
                                                double rhoSinPhi, double ra, double dec, double semidiameter);

// The 0h that begins the day of jd: jd itself when its fraction is .5,
// otherwise the 0h before it.
double JdAtZeroHours(double jd);

// What one step of an engine loop computes.
enum class StepWork {
    Positions,  // the Sun and the Moon
    Sidereal,   // and the date, 0h, T0 and the Greenwich apparent sidereal angle (horizon curves)
    Elements,   // and the Besselian elements (solar loops)
};

// One step of an engine loop at an instant.
struct EclipseStep {
    double Jd = 0.0;             // TT
    double Day = 0.0;            // calendar date of Jd, day with fraction (0 for StepWork::Positions)
    int Month = 0;
    int Year = 0;                // astronomical
    double JdAt0h = 0.0;
    double T0 = 0.0;             // Julian centuries of JdAt0h from J2000.0
    double SiderealAngle = 0.0;  // Greenwich apparent, radians 0..2 pi
    SunMoonAtInstant Bodies;
    BesselianElements Elements;
};

// The step at jd (TT), with the Sun and the Moon to detail and as work asks
// the sidereal angle of the TT instant and the elements.
EclipseStep ComputeEclipseStep(const EclipseContext& context, double jd, StepWork work, EphemerisDetail detail);
// The same with the sums of the series at jd given.
EclipseStep ComputeEclipseStep(const EclipseContext& context, double jd, StepWork work, EphemerisDetail detail,
                               const SeriesSums& series);

// The Greenwich mean sidereal angle of the instant jd (TT) as an eclipse step
// reckons it: the angle at the 0h before jd and the day's elapsed hours at
// the adopted sidereal rate, radians, not reduced. The rounded rate makes it
// step at each 0h; the apparent angle of ComputeEclipseStep adds the
// nutation in right ascension.
double StepMeanSiderealAngle(double jd);

// The Besselian elements of one solar eclipse over the twelve hours centred
// on an instant, as Chebyshev polynomials in time interpolating the elements
// at the span's six Chebyshev nodes, as the eclipse canons give cubics in
// time for a few hours. The series are evaluated once, at the centre, and
// carried to the six nodes (SeriesNearInstant). mu is fitted as its
// difference from StepMeanSiderealAngle, which is smooth across 0h. The
// fitted elements agree with those of the series to about 1e-11 (d, mu, l1,
// l2) and 5e-9 Earth radii (x, y: the series' own x and y step by that much,
// from the single-precision Sun of the aberration).
class BesselianElementsFit {
public:
    // Covers nothing: every instant is evaluated exactly.
    BesselianElementsFit() = default;
    // Fitted around centreJd (TT) from the series of context.
    BesselianElementsFit(const EclipseContext& context, double centreJd);

    // jd (TT) lies within the fitted span.
    bool covers(double jd) const { return m_fitted && std::fabs(jd - m_centreJd) <= kHalfSpanDays; }
    // Fitted around centreJd (TT) for the year of context: what a fit made
    // now from them would be.
    bool fittedFor(const EclipseContext& context, double centreJd) const
    {
        return m_fitted && m_centreJd == centreJd && m_historicalYear == context.HistoricalYear;
    }
    // The elements at jd (TT); only within the span.
    BesselianElements at(double jd) const;

    static constexpr int kNodes = 6;
    static constexpr double kHalfSpanDays = 0.25;

private:
    static constexpr std::size_t kQuantities = 12;
    using Coefficients = std::array<double, kNodes>;

    bool m_fitted = false;
    double m_centreJd = 0.0;
    float m_historicalYear = 0.0f;
    std::array<Coefficients, kQuantities> m_coefficients{};
};

// The elements at an instant of the eclipse, with the hour of the hourly
// differences it falls in.
struct ElementsAtInstant {
    double Jd = 0.0;      // TT
    int HourIndex = 0;    // whole hours from the reference instant, -2..+2
    BesselianElements E;
};

// The rates of the elements in one hour of the eclipse.
struct StepRates {
    double X = 0.0;   // x', Earth radii per hour
    double Y = 0.0;
    double L2 = 0.0;
    double Mu = 0.0;  // mu', radians per hour
    double D = 0.0;   // d'
};

// A place on the Earth, degrees.
struct GeoPoint {
    double Longitude = 0.0;  // east positive
    double Latitude = 0.0;
};

// The Besselian elements of one solar eclipse: the elements at its reference
// instant, their hourly differences over the five hours around it, the rates
// of mu and d, and the flattened-Earth terms of the reference declination.
// Built once per eclipse; every later step of its computations reads it.
class SolarEclipseElements {
public:
    // How far the hourly differences reach.
    enum class Span {
        FirstHour,  // the reference instant and one hour after it
        FiveHours,  // and the hourly differences from two hours before to three after
    };

    SolarEclipseElements() = default;
    SolarEclipseElements(const EclipseContext& context, double referenceJd, Span span = Span::FiveHours);
    // The same, with the elements read from fit where it covers the instant
    // and evaluated exactly elsewhere.
    SolarEclipseElements(const EclipseContext& context, const BesselianElementsFit& fit, double referenceJd,
                         Span span = Span::FiveHours);

    const EclipseContext& context() const { return m_context; }
    // Reads the series from tables from now on (the same tables, held by a
    // copy of the session that owns them).
    void useTables(const EclipseEphemerisFiles& tables) { m_context.Ephemeris = &tables; }
    double referenceJd() const { return m_referenceJd; }
    const BesselianElements& reference() const { return m_reference; }

    // The elements at jd (TT) and its hour: from the fit within its span,
    // from the series outside it.
    ElementsAtInstant at(double jd) const;

    // The hourly differences of the hour hourIndex (-2..+2) and the rates of mu and d.
    StepRates rates(int hourIndex) const;
    // The first hour's motion of x and y, Earth radii per hour.
    double firstHourDx() const { return m_dx[kHourSlot]; }
    double firstHourDy() const { return m_dy[kHourSlot]; }
    double firstHourDl2() const { return m_dl2[kHourSlot]; }
    double muRate() const { return m_muRate; }
    double dRate() const { return m_dRate; }

    // Flattened-Earth terms of the reference declination.
    double rho1() const { return m_rho1; }
    double rho2() const { return m_rho2; }
    double sinD1MinusD2() const { return m_sinD1MinusD2; }
    double cosD1MinusD2() const { return m_cosD1MinusD2; }

    // Hours from the reference instant to the least distance of the shadow
    // axis from the Earth's centre, on the motion of the first hour.
    double hoursToLeastDistance() const;

    // y / rho1 of the flattened Earth.
    double scaledY(double y) const { return m_rho1 > 0.0 ? y / m_rho1 : y; }
    // Height zeta above the fundamental plane of the point (eta1, zeta1).
    double heightOf(double eta1, double zeta1) const
    {
        return m_rho2 * (zeta1 * m_cosD1MinusD2 - eta1 * m_sinD1MinusD2);
    }

    // Geographic place of the point of the Earth's surface given on the
    // fundamental plane by xi, eta1 = eta / rho1 and zeta1 (0 on the limb),
    // with the elements e of its instant.
    GeoPoint toGeographic(const BesselianElements& e, double xi, double eta1, double zeta1) const;

private:
    static constexpr std::size_t kHourSlot = 2;  // slot of the hour 0 in the hourly tables

    void build(Span span);

    EclipseContext m_context;
    BesselianElementsFit m_fit;
    double m_referenceJd = 0.0;
    BesselianElements m_reference;
    std::array<double, 5> m_dx{};   // hours -2..+2
    std::array<double, 5> m_dy{};
    std::array<double, 5> m_dl2{};
    double m_muRate = 0.0;
    double m_dRate = 0.0;
    double m_rho1 = 0.0;
    double m_rho2 = 0.0;
    double m_sinD1MinusD2 = 0.0;
    double m_cosD1MinusD2 = 0.0;
};

}  // namespace orvo
