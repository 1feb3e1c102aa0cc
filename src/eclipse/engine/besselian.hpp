#pragma once
// One step of every eclipse computation: the Sun and the Moon at an instant
// and from them the Besselian elements of a solar eclipse or, for a lunar
// eclipse, the Moon's offset from the centre of the Earth's shadow and the
// shadow's radii; with the small conversions the curve routines share.
//
// Solar eclipses by the Besselian elements of the Explanatory Supplement to
// the Astronomical Ephemeris (1961), ch. 9; lunar eclipses by the classical
// shadow radii (Chauvenet's enlargement 1.02, Moon's parallax x 0.99833).
// Every routine reads its inputs from and writes its results into
// EclipseState; none keeps state of its own. Angles are radians unless a name
// says degrees; instants are Julian days of dynamical time (TT).

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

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

// The Sun and the Moon for T (Julian centuries TT from J2000.0): obliquity and
// nutation, the Sun's apparent place and distance, the Moon's apparent
// longitude, latitude, distance, right ascension and declination. Unless
// state.PositionsOnly, also the parallaxes and semidiameters (the Sun's less
// 1.55" for a solar eclipse, state.Kind); for a lunar eclipse the Sun's
// fields are then turned into the centre of the Earth's shadow at the Moon's
// distance and, unless state.NoShadowOffsets, the Moon's offset from it and
// the three radius sums are computed (arc-seconds).
void ComputeSunMoonEphemeris(EclipseState& state, double T);

// Besselian elements from the Sun and Moon fields of state and
// state.SiderealAngle: x, y, d, mu, the cone angles, their vertices and radii.
void ComputeBesselianElements(const EclipseState& state, BesselianElements& elements);

// Longitude (degrees, WEST positive, -180..+180) of the point whose local hour
// angle on the shadow axis is H, for the Greenwich hour angle mu of the axis;
// the Earth's rotation during state.DeltaT (days) is taken off.
double HourAngleToLongitude(const EclipseState& state, double mu, double H);

// Rate terms a, b, c of the shadow on the fundamental plane (Explanatory
// Supplement, 9.3) for the penumbra (c1) and the umbra (c2), from x, y, their
// hourly rates, the hourly rate of l2, sin d, cos d, l1, l2 and the reference
// values state.HourlyDmu (radians per hour), RefTanF1, RefTanF2.
void ComputeShadowRateTerms(const EclipseState& state, double x, double y, double xRate, double yRate,
                            double l2Rate, double sinD, double cosD, double l1, double l2, double& a, double& b,
                            double& c1, double& c2);

// sin d1 and cos d1 of the flattened Earth from sin d and cos d, with
// state.Rho1 of the reference instant (sqrt(1 - e^2 cos^2 d) taken from d
// itself while no reference instant has set it).
void ComputeAuxiliaryDeclination(const EclipseState& state, double sinD, double cosD, double& sinD1,
                                 double& cosD1);

// Topocentric right ascension (0..2 pi), declination and semidiameter of a
// body from its geocentric values, the sine of its horizontal parallax, the
// local sidereal angle theta and the observer's rho cos phi', rho sin phi'
// (Earth radii). The semidiameter keeps its unit.
void ApplyTopocentricMoonCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi, double ra,
                                    double dec, double semidiameter, double& topoRa, double& topoDec,
                                    double& topoSemidiameter);

// Offsets X, Y of the Moon from the shadow centre, their hourly rates and a
// radius at instant jd, interpolated on rows J and I = J + 1 of the lunar
// hourly table (state.TabulatedOffsetX/Y, rows one hour apart; row I + 1 must
// exist, so I <= +3); jdJ is the instant of row J, radiusI and radiusJ the
// radius at rows I and J. Arc-seconds, rates per hour.
void InterpolateShadowOffsets(const EclipseState& state, int I, int J, double jd, double jdJ, float radiusI,
                              float radiusJ, float& x, float& y, float& xRate, float& yRate, float& radius);

// What one step of an engine loop computes.
enum class StepWork {
    Positions,        // the date, 0h, T and ComputeSunMoonEphemeris (lunar tables)
    Sidereal,         // and the Greenwich apparent sidereal angle (horizon curves)
    Elements,         // and the Besselian elements into state.Elements (solar loops)
    ElementsAndHour,  // and state.HourIndex, the hour of the hourly differences
};

// The per-instant protocol of the eclipse loops at jd (TT): state.StepJd, the
// step's calendar date into state.Day/Month/Year, state.JdAt0h (the 0h before
// jd), state.StepT0, ComputeSunMoonEphemeris, then as work asks the sidereal
// angle of the TT instant (state.SiderealAngle), the elements and
// state.HourIndex = Fix((jd - EventJd) x 24) clipped to -2..+2. The caller sets
// PositionsOnly and NoShadowOffsets first.
void ComputeElementsAtStep(EclipseState& state, double jd, StepWork work);

// The 0h that begins the day of jd: jd itself when its fraction is .5,
// otherwise the 0h before it.
double JdAtZeroHours(double jd);

// Geographic longitude (degrees, EAST positive) and latitude (degrees) of the
// point of the Earth's surface given on the fundamental plane by xi, eta1 =
// eta / rho1 and zeta1 (0 on the limb), with state.Elements of the current
// step. Sets state.SinD1 and state.CosD1.
void FundamentalPlaneToGeographic(EclipseState& state, double xi, double eta1, double zeta1, double& longitude,
                                  double& latitude);

}  // namespace orvo
