#include "eclipse/engine/besselian.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

// The adopted constants by epoch (Explanatory Supplement 1961 and the IAU 1964
// system from 1968).
constexpr float kLastYearOfOldConstants = 1962.0f;
constexpr float kLastYearOf1963Constants = 1967.0f;
constexpr EclipseYearConstants kConstantsFrom1968 = {0.272281f, 0.272281, 0.004664009, 0.004640792, 8.794};
constexpr EclipseYearConstants kConstants1963To1967 = {0.2724807f, 0.2724807, 0.004664026, 0.004640776, 8.8};
constexpr EclipseYearConstants kConstantsTo1962 = {0.272274f, 0.272274, 0.004664016, 0.004640784, 8.8};

// The Sun's semidiameter at 1 AU and its reduction for solar eclipses, arc-seconds.
constexpr double kSunSemidiameterAt1AuArcsec = 959.63;
constexpr double kSolarEclipseSunSemidiameterReductionArcsec = 1.55;
// Earth's equatorial radius and the astronomical unit, km.
constexpr double kEarthRadiusKm = 6378.14;
constexpr double kAstronomicalUnitKm = 149600000.0;
// Enlargement of the Earth's shadow by the atmosphere and the factor that
// turns the Moon's equatorial parallax into the parallax of the shadow's edge
// (Chauvenet; Explanatory Supplement 1961, ch. 9 D).
constexpr double kShadowEnlargement = 1.02;
constexpr double kShadowParallaxFactor = 0.99833;
constexpr double kArcsecPerDegree = 3600.0;

// Sidereal turns per solar turn, degrees of hour angle per hour.
constexpr double kSiderealPerSolar = 1.002738;
constexpr double kDegreesPerHour = 15.0;
constexpr double kHoursPerDay = 24.0;
constexpr double kSecondsPerHour = 3600.0;
// Beyond this many turns a reduction by steps would take too long.
constexpr double kMaxStepTurns = 1.0e4;

}  // namespace

EclipseYearConstants SelectEclipseYearConstants(float historicalYear)
{
    if (historicalYear > kLastYearOf1963Constants) return kConstantsFrom1968;
    if (historicalYear > kLastYearOfOldConstants) return kConstants1963To1967;
    return kConstantsTo1962;
}

void ComputeSunMoonEphemeris(EclipseState& s, double T)
{
    // Obliquity and nutation.
    s.MeanObliquity = ComputeMeanObliquity(T);
    ComputeNutation(s.Ephemeris, T, s.NutationLongitude, s.NutationObliquity);
    const double eps = s.MeanObliquity + s.NutationObliquity;
    s.SinTrueObliquity = std::sin(eps);
    s.CosTrueObliquity = std::cos(eps);

    // Sun and Moon; the Moon's apparent longitude and its equatorial place.
    ComputeSunApparentPosition(s, T);
    ComputeMoonPosition(s, T);
    s.MoonLongitude = ReduceAngle2Pi(s.MoonLongitude + s.NutationLongitude);
    EclipticToEquatorial(s.MoonLongitude, s.MoonLatitude, eps, s.MoonRa, s.MoonDec);
    if (s.PositionsOnly) return;

    // Parallaxes and semidiameters.
    const EclipseYearConstants c = SelectEclipseYearConstants(s.HistoricalYear);
    s.SunParallaxArcsec = c.P0 / s.SunDistance;
    s.SunParallaxRad = s.SunParallaxArcsec * s.ArcsecToRad;
    s.SunSemidiameterArcsec = kSunSemidiameterAt1AuArcsec / s.SunDistance;
    if (s.Kind == EclipseKind::Solar) s.SunSemidiameterArcsec -= kSolarEclipseSunSemidiameterReductionArcsec;
    s.SunSinParallax = std::sin(s.SunParallaxArcsec / kArcsecPerDegree * s.DegToRad);
    const double p = ArcSin(kEarthRadiusKm / s.MoonDistanceKm);
    s.MoonParallaxArcsec = p * s.RadToDeg * kArcsecPerDegree;
    s.MoonSinParallax = std::sin(p);
    s.MoonSemidiameterArcsec =
        ArcSin(static_cast<double>(c.KSemidiameter) * s.MoonSinParallax) * s.RadToDeg * kArcsecPerDegree;
    if (s.Kind != EclipseKind::Lunar) return;

    // The centre of the Earth's shadow at the Moon's distance.
    s.SunParallaxRad = c.P0 / (s.MoonDistanceKm / kAstronomicalUnitKm) * s.ArcsecToRad;
    s.SunSinParallax = std::sin(s.SunParallaxRad);
    s.SunRa = ReduceAngle2Pi(s.SunRa + s.Pi);
    s.SunDec = -s.SunDec;
    if (s.NoShadowOffsets) return;

    // The Moon's offset from the shadow centre and the shadow's radii.
    const double A = ReduceAngle2Pi(s.MoonRa - s.SunRa);
    const double toArcsec = s.RadToDeg * kArcsecPerDegree;
    s.MoonOffsetX = static_cast<float>(std::cos(s.MoonDec) * std::sin(A) * toArcsec);
    s.MoonOffsetY = static_cast<float>((std::cos(s.SunDec) * std::sin(s.MoonDec) -
                                        std::cos(s.MoonDec) * std::sin(s.SunDec) * std::cos(A)) *
                                       toArcsec);
    const auto penumbra = static_cast<float>(kShadowEnlargement * (kShadowParallaxFactor * s.MoonParallaxArcsec +
                                                                   s.SunSemidiameterArcsec + s.SunParallaxArcsec));
    const auto umbra = static_cast<float>(kShadowEnlargement * (kShadowParallaxFactor * s.MoonParallaxArcsec -
                                                                s.SunSemidiameterArcsec + s.SunParallaxArcsec));
    s.PenumbraRadiusPlusMoon = static_cast<float>(static_cast<double>(penumbra) + s.MoonSemidiameterArcsec);
    s.UmbraRadiusPlusMoon = static_cast<float>(static_cast<double>(umbra) + s.MoonSemidiameterArcsec);
    s.UmbraRadiusMinusMoon = static_cast<float>(static_cast<double>(umbra) - s.MoonSemidiameterArcsec);
}

void ComputeBesselianElements(const EclipseState& s, BesselianElements& e)
{
    const EclipseYearConstants c = SelectEclipseYearConstants(s.HistoricalYear);
    // Ratio of the Moon's to the Sun's distance.
    const double b = s.SunSinParallax / s.MoonSinParallax;
    const double cosSunDec = std::cos(s.SunDec);
    const double cosMoonDec = std::cos(s.MoonDec);
    const double sinMoonDec = std::sin(s.MoonDec);
    // Direction of the shadow axis (Sun minus b x Moon), unit of the Sun's distance.
    const double xg = cosSunDec * std::cos(s.SunRa) - b * cosMoonDec * std::cos(s.MoonRa);
    const double yg = cosSunDec * std::sin(s.SunRa) - b * cosMoonDec * std::sin(s.MoonRa);
    const double zg = std::sin(s.SunDec) - b * sinMoonDec;
    // Right ascension a and declination d of the axis.
    double a;
    if (xg != 0.0) {
        a = std::atan2(yg, xg);
        if (a < 0.0) a += s.TwoPi;
    } else {
        a = yg >= 0.0 ? s.HalfPi : 3.0 * s.HalfPi;
    }
    // g cos d from whichever of x and y the axis's right ascension leaves larger.
    const double gCosD = std::fabs(std::cos(a)) >= std::fabs(std::sin(a)) ? xg / std::cos(a) : yg / std::sin(a);
    const double g = std::sqrt(zg * zg + gCosD * gCosD);
    e.SinD = zg / g;
    e.CosD = gCosD / g;
    // The Moon on the fundamental plane, Earth radii.
    const double H = s.MoonRa - a;
    const double moonDistance = 1.0 / s.MoonSinParallax;
    e.X = cosMoonDec * std::sin(H) * moonDistance;
    e.Y = (sinMoonDec * e.CosD - cosMoonDec * e.SinD * std::cos(H)) * moonDistance;
    const double z = (sinMoonDec * e.SinD + cosMoonDec * e.CosD * std::cos(H)) * moonDistance;
    // Cone angles, vertices and radii on the fundamental plane.
    const double sinF1 = c.K1 / (g * s.SunDistance);
    const double sinF2 = c.K2 / (g * s.SunDistance);
    e.C1 = z + c.KCones / sinF1;
    e.C2 = z - c.KCones / sinF2;
    e.TanF1 = sinF1 / std::cos(ArcSin(sinF1));
    e.TanF2 = sinF2 / std::cos(ArcSin(sinF2));
    e.L1 = e.C1 * e.TanF1;
    e.L2 = e.C2 * e.TanF2;
    e.Mu = ReduceAngle2Pi(s.SiderealAngle - a);
    e.D = std::atan(e.SinD / e.CosD);
}

double HourAngleToLongitude(const EclipseState& s, double mu, double H)
{
    double lon = (mu - H) - s.DeltaT * kHoursPerDay * kDegreesPerHour * s.DegToRad * kSiderealPerSolar;
    if (!std::isfinite(lon)) return 0.0;
    if (std::fabs(lon) > kMaxStepTurns * s.TwoPi) lon = std::remainder(lon, s.TwoPi);
    while (lon > s.Pi) lon -= s.TwoPi;
    while (lon < -s.Pi) lon += s.TwoPi;
    return lon * s.RadToDeg;
}

void ComputeShadowRateTerms(const EclipseState& s, double x, double y, double xRate, double yRate, double l2Rate,
                            double sinD, double cosD, double l1, double l2, double& a, double& b, double& c1,
                            double& c2)
{
    const double mu = s.HourlyDmu;
    a = -l2Rate - mu * x * s.RefTanF2 * cosD;
    b = -yRate + mu * x * sinD;
    c1 = xRate + mu * y * sinD + mu * l1 * s.RefTanF1 * cosD;
    c2 = xRate + mu * y * sinD + mu * l2 * s.RefTanF2 * cosD;
}

void ComputeAuxiliaryDeclination(const EclipseState& s, double sinD, double cosD, double& sinD1, double& cosD1)
{
    double rho1 = s.Rho1;
    if (!(rho1 > 0.0)) rho1 = std::sqrt(1.0 - s.EarthE2 * cosD * cosD);
    sinD1 = sinD / rho1;
    cosD1 = s.EarthSqrtOneMinusE2 * cosD / rho1;
}

void ApplyTopocentricMoonCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi, double ra,
                                    double dec, double semidiameter, double& topoRa, double& topoDec,
                                    double& topoSemidiameter)
{
    // Meeus, Astronomical Algorithms, ch. 39 and 40 (rigorous form).
    const double H = theta - ra;
    const double A = std::cos(dec) * std::sin(H);
    const double B = std::cos(dec) * std::cos(H) - rhoCosPhi * sinParallax;
    const double C = std::sin(dec) - rhoSinPhi * sinParallax;
    const double q = std::sqrt(A * A + B * B + C * C);
    if (!(q > 0.0)) {
        topoRa = ReduceAngle2Pi(ra);
        topoDec = dec;
        topoSemidiameter = semidiameter;
        return;
    }
    topoRa = ReduceAngle2Pi(theta - Atan2(A, B));
    topoDec = ArcSin(C / q);
    topoSemidiameter = semidiameter / q;
}

void InterpolateShadowOffsets(const EclipseState& s, int I, int J, double jd, double jdJ, float radiusI,
                              float radiusJ, float& x, float& y, float& xRate, float& yRate, float& radius)
{
    const double seconds = (jd - jdJ) * kHoursPerDay * kSecondsPerHour;
    const double xJ = s.TabulatedOffsetX[J], xI = s.TabulatedOffsetX[I], xNext = s.TabulatedOffsetX[I + 1];
    const double yJ = s.TabulatedOffsetY[J], yI = s.TabulatedOffsetY[I], yNext = s.TabulatedOffsetY[I + 1];
    const double xJNext = s.TabulatedOffsetX[J + 1], yJNext = s.TabulatedOffsetY[J + 1];
    const double dx = xI - xJ, dy = yI - yJ;
    x = static_cast<float>(xJ + dx / kSecondsPerHour * seconds);
    y = static_cast<float>(yJ + dy / kSecondsPerHour * seconds);
    // The hourly rate, between the intervals J..I and I..I+1.
    xRate = static_cast<float>(dx + ((xNext - xJNext) - dx) / kSecondsPerHour * seconds);
    yRate = static_cast<float>(dy + ((yNext - yJNext) - dy) / kSecondsPerHour * seconds);
    radius = static_cast<float>(static_cast<double>(radiusJ) +
                                static_cast<double>(radiusI - radiusJ) / kSecondsPerHour * seconds);
}

double JdAtZeroHours(double jd)
{
    const double whole = std::trunc(jd);
    return jd - whole >= 0.5 ? whole + 0.5 : whole - 0.5;
}

void ComputeElementsAtStep(EclipseState& s, double jd, StepWork work)
{
    // The step's date and the 0h before it.
    s.StepJd = jd;
    JulianDayToCalendarDate(s.StepJd, s.Day, s.Month, s.Year);
    s.JdAt0h = JdAtZeroHours(s.StepJd);
    const double elapsed =
        (s.Day - std::trunc(s.Day)) * kHoursPerDay * kSiderealPerSolar * kDegreesPerHour * s.DegToRad;
    const double T = (s.StepJd - kJ2000) / kDaysPerJulianCentury;
    s.StepT0 = (s.JdAt0h - kJ2000) / kDaysPerJulianCentury;
    ComputeSunMoonEphemeris(s, T);
    if (work == StepWork::Positions) return;

    // Greenwich apparent sidereal angle of the instant.
    s.SiderealAngle = ReduceAngle2Pi(ComputeGreenwichSiderealTime(s.StepT0) + elapsed +
                                     s.NutationLongitude * s.CosTrueObliquity);
    if (work == StepWork::Sidereal) return;

    ComputeBesselianElements(s, s.Elements);
    if (work == StepWork::Elements) return;

    // Whole hours from the reference instant, for the hourly differences.
    constexpr int kLastHour = 2;
    const double hours = std::trunc((s.StepJd - s.EventJd) * kHoursPerDay);
    if (hours > kLastHour) {
        s.HourIndex = kLastHour;
    } else if (hours < -kLastHour) {
        s.HourIndex = -kLastHour;
    } else {
        s.HourIndex = static_cast<int>(hours);
    }
}

void FundamentalPlaneToGeographic(EclipseState& s, double xi, double eta1, double zeta1, double& longitude,
                                  double& latitude)
{
    ComputeAuxiliaryDeclination(s, s.Elements.SinD, s.Elements.CosD, s.SinD1, s.CosD1);
    // Local hour angle on the shadow axis.
    const double Q = zeta1 * s.CosD1 - eta1 * s.SinD1;
    double H;
    if (Q != 0.0) {
        H = std::atan2(xi, Q);
        if (H < 0.0) H += s.TwoPi;
    } else {
        H = xi >= 0.0 ? s.HalfPi : 3.0 * s.HalfPi;
    }
    longitude = -HourAngleToLongitude(s, s.Elements.Mu, H);
    // Geocentric latitude on the flattened Earth: cos phi1 = xi / sin H =
    // sqrt(xi^2 + Q^2), which stays defined when xi is 0.
    const double numerator = eta1 * s.CosD1 + zeta1 * s.SinD1;
    const double cosPhi1 = std::sqrt(xi * xi + Q * Q);
    if (cosPhi1 > 0.0) {
        latitude = std::atan(s.EarthInvSqrtOneMinusE2 * numerator / cosPhi1) * s.RadToDeg;
    } else {
        latitude = numerator >= 0.0 ? 90.0 : -90.0;
    }
}

}  // namespace orvo
