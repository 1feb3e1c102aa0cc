#include "eclipse/engine/besselian.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "ephemeris/units.hpp"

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
// The astronomical unit, km.
constexpr double kAstronomicalUnitKm = 149600000.0;

// Beyond this many turns a reduction by steps would take too long.
constexpr double kMaxStepTurns = 1.0e4;

// The hours of the hourly differences around the reference instant.
constexpr int kFirstHour = -2;
constexpr int kLastHour = 2;
constexpr double kOneHourDays = 1.0 / kHoursPerDay;

}  // namespace

EclipseYearConstants SelectEclipseYearConstants(float historicalYear)
{
    if (historicalYear > kLastYearOf1963Constants) return kConstantsFrom1968;
    if (historicalYear > kLastYearOfOldConstants) return kConstants1963To1967;
    return kConstantsTo1962;
}

SunMoonAtInstant ComputeSunMoonEphemeris(const EclipseContext& context, double T, EphemerisDetail detail)
{
    return ComputeSunMoonEphemeris(context, T, detail, ComputeSeriesSums(context.ephemeris(), T));
}

SunMoonAtInstant ComputeSunMoonEphemeris(const EclipseContext& context, double T, EphemerisDetail detail,
                                         const SeriesSums& series)
{
    SunMoonAtInstant s;
    // Obliquity and nutation.
    const ObliquityAndNutation o = ComputeObliquityAndNutation(T, series.NutationLongitude, series.NutationObliquity);
    s.MeanObliquity = o.MeanObliquity;
    s.NutationLongitude = o.NutationLongitude;
    s.NutationObliquity = o.NutationObliquity;
    s.SinTrueObliquity = o.SinTrueObliquity;
    s.CosTrueObliquity = o.CosTrueObliquity;
    const double eps = s.MeanObliquity + s.NutationObliquity;

    // Sun and Moon; the Moon's apparent longitude and its equatorial place.
    const SunPlace sun = ComputeSunApparentPosition(series.Earth, T, o);
    s.SunLongitude = sun.Geometric.Longitude;
    s.SunLatitude = sun.Geometric.Latitude;
    s.SunDistance = sun.Geometric.Distance;
    s.SunRa = sun.Ra;
    s.SunDec = sun.Dec;
    const EclipticPlace& moon = series.Moon;
    s.MoonLongitude = ReduceAngle2Pi(moon.Longitude + s.NutationLongitude);
    s.MoonLatitude = moon.Latitude;
    s.MoonDistanceKm = moon.Distance;
    EclipticToEquatorial(s.MoonLongitude, s.MoonLatitude, eps, s.MoonRa, s.MoonDec);
    if (detail == EphemerisDetail::PositionsOnly) return s;

    // Parallaxes and semidiameters.
    const EclipseYearConstants c = SelectEclipseYearConstants(context.HistoricalYear);
    s.SunParallaxArcsec = c.P0 / s.SunDistance;
    s.SunParallaxRad = s.SunParallaxArcsec * kArcsecToRad;
    s.SunSemidiameterArcsec = kSunSemidiameterAt1AuArcsec / s.SunDistance;
    if (context.Kind == EclipseKind::Solar) s.SunSemidiameterArcsec -= kSolarEclipseSunSemidiameterReductionArcsec;
    s.SunSinParallax = std::sin(s.SunParallaxArcsec / kArcsecPerDegree * kDegToRad);
    const double p = ArcSin(kEarthRadiusKm / s.MoonDistanceKm);
    s.MoonParallaxArcsec = p * kRadToDeg * kArcsecPerDegree;
    s.MoonSinParallax = std::sin(p);
    s.MoonSemidiameterArcsec =
        ArcSin(static_cast<double>(c.KSemidiameter) * s.MoonSinParallax) * kRadToDeg * kArcsecPerDegree;
    if (context.Kind != EclipseKind::Lunar) return s;

    // The centre of the Earth's shadow at the Moon's distance.
    s.SunParallaxRad = c.P0 / (s.MoonDistanceKm / kAstronomicalUnitKm) * kArcsecToRad;
    s.SunSinParallax = std::sin(s.SunParallaxRad);
    s.SunRa = ReduceAngle2Pi(s.SunRa + kPi);
    s.SunDec = -s.SunDec;
    if (detail != EphemerisDetail::WithShadowOffsets) return s;

    // The Moon's offset from the shadow centre and the shadow's radii.
    const double A = ReduceAngle2Pi(s.MoonRa - s.SunRa);
    const double toArcsec = kRadToDeg * kArcsecPerDegree;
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
    return s;
}

BesselianElements ComputeBesselianElements(float historicalYear, const SunMoonAtInstant& s, double siderealAngle)
{
    BesselianElements e;
    const EclipseYearConstants c = SelectEclipseYearConstants(historicalYear);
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
        if (a < 0.0) a += kTwoPi;
    } else {
        a = yg >= 0.0 ? kHalfPi : 3.0 * kHalfPi;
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
    e.Mu = ReduceAngle2Pi(siderealAngle - a);
    e.D = std::atan(e.SinD / e.CosD);
    return e;
}

double HourAngleToLongitude(double deltaT, double mu, double H)
{
    double lon = (mu - H) - deltaT * kHoursPerDay * kDegreesPerHour * kDegToRad * kSiderealPerSolar;
    if (!std::isfinite(lon)) return 0.0;
    if (std::fabs(lon) > kMaxStepTurns * kTwoPi) lon = std::remainder(lon, kTwoPi);
    while (lon > kPi) lon -= kTwoPi;
    while (lon < -kPi) lon += kTwoPi;
    return lon * kRadToDeg;
}

ShadowRateTerms ComputeShadowRateTerms(double x, double y, double xRate, double yRate, double l2Rate, double sinD,
                                       double cosD, double l1, double l2, double mu, double tanF1, double tanF2)
{
    ShadowRateTerms t;
    t.A = -l2Rate - mu * x * tanF2 * cosD;
    t.B = -yRate + mu * x * sinD;
    t.C1 = xRate + mu * y * sinD + mu * l1 * tanF1 * cosD;
    t.C2 = xRate + mu * y * sinD + mu * l2 * tanF2 * cosD;
    return t;
}

AuxiliaryDeclination ComputeAuxiliaryDeclination(const EarthEllipsoid& earth, double rho1, double sinD, double cosD)
{
    if (!(rho1 > 0.0)) rho1 = std::sqrt(1.0 - earth.E2 * cosD * cosD);
    AuxiliaryDeclination d;
    d.SinD1 = sinD / rho1;
    d.CosD1 = earth.SqrtOneMinusE2 * cosD / rho1;
    return d;
}

ShadowReach ComputeShadowReach(const EarthEllipsoid& earth, const BesselianElements& e)
{
    const double rho1 = std::sqrt(1.0 - earth.E2 * e.CosD * e.CosD);
    const double m = std::hypot(e.X, e.Y);
    const double m1 = std::hypot(e.X, e.Y / rho1);
    const double fromLimb = m - Ratio(m, m1);
    ShadowReach r;
    r.Penumbra = e.L1 - fromLimb;
    r.Umbra = std::fabs(e.L2) - fromLimb;
    r.Axis = 1.0 - m1;
    return r;
}

TopocentricPlace ApplyTopocentricMoonCorrection(double sinParallax, double theta, double rhoCosPhi, double rhoSinPhi,
                                                double ra, double dec, double semidiameter)
{
    const double H = theta - ra;
    const double A = std::cos(dec) * std::sin(H);
    const double B = std::cos(dec) * std::cos(H) - rhoCosPhi * sinParallax;
    const double C = std::sin(dec) - rhoSinPhi * sinParallax;
    const double q = std::sqrt(A * A + B * B + C * C);
    TopocentricPlace place;
    if (!(q > 0.0)) {
        place.Ra = ReduceAngle2Pi(ra);
        place.Dec = dec;
        place.Semidiameter = semidiameter;
        return place;
    }
    place.Ra = ReduceAngle2Pi(theta - Atan2(A, B));
    place.Dec = ArcSin(C / q);
    place.Semidiameter = semidiameter / q;
    return place;
}

double JdAtZeroHours(double jd)
{
    // The whole day below jd, also before Julian day 0.
    const double whole = std::floor(jd);
    return jd - whole >= 0.5 ? whole + 0.5 : whole - 0.5;
}

EclipseStep ComputeEclipseStep(const EclipseContext& context, double jd, StepWork work, EphemerisDetail detail)
{
    return ComputeEclipseStep(context, jd, work, detail, ComputeSeriesSums(context.ephemeris(), CenturiesOfJd(jd)));
}

EclipseStep ComputeEclipseStep(const EclipseContext& context, double jd, StepWork work, EphemerisDetail detail,
                               const SeriesSums& series)
{
    EclipseStep step;
    step.Jd = jd;
    const double T = CenturiesOfJd(step.Jd);
    step.Bodies = ComputeSunMoonEphemeris(context, T, detail, series);
    if (work == StepWork::Positions) return step;

    // The step's date and the 0h before it.
    JulianDayToCalendarDate(step.Jd, step.Day, step.Month, step.Year);
    step.JdAt0h = JdAtZeroHours(step.Jd);
    const double elapsed =
        (step.Day - std::trunc(step.Day)) * kHoursPerDay * kSiderealPerSolar * kDegreesPerHour * kDegToRad;
    step.T0 = (step.JdAt0h - kJ2000) / kDaysPerJulianCentury;

    // Greenwich apparent sidereal angle of the instant.
    step.SiderealAngle = ReduceAngle2Pi(ComputeGreenwichSiderealTime(step.T0) + elapsed +
                                        step.Bodies.NutationLongitude * step.Bodies.CosTrueObliquity);
    if (work == StepWork::Sidereal) return step;

    step.Elements = ComputeBesselianElements(context.HistoricalYear, step.Bodies, step.SiderealAngle);
    return step;
}

double StepMeanSiderealAngle(double jd)
{
    const double jdAt0h = JdAtZeroHours(jd);
    const double elapsed = (jd - jdAt0h) * kHoursPerDay * kSiderealPerSolar * kDegreesPerHour * kDegToRad;
    return ComputeGreenwichSiderealTime((jdAt0h - kJ2000) / kDaysPerJulianCentury) + elapsed;
}

namespace {

// The fitted quantities, in the order of the fit's coefficients.
enum FittedQuantity : std::size_t {
    kFitX,
    kFitY,
    kFitSinD,
    kFitCosD,
    kFitD,
    kFitMuLessSidereal,
    kFitL1,
    kFitL2,
    kFitTanF1,
    kFitTanF2,
    kFitC1,
    kFitC2,
};

// cos(pi n (j + 1/2) / N) of the Chebyshev nodes j and degrees n; row 0 holds
// the nodes themselves in [-1, 1] (n = 1).
using NodeCosines = std::array<std::array<double, BesselianElementsFit::kNodes>, BesselianElementsFit::kNodes>;
const NodeCosines& ChebyshevNodeCosines()
{
    static const NodeCosines table = [] {
        NodeCosines t{};
        constexpr int n = BesselianElementsFit::kNodes;
        for (int degree = 0; degree < n; ++degree) {
            for (int node = 0; node < n; ++node) {
                t[static_cast<std::size_t>(degree)][static_cast<std::size_t>(node)] =
                    std::cos(kPi * degree * (node + 0.5) / n);
            }
        }
        return t;
    }();
    return table;
}

}  // namespace

BesselianElementsFit::BesselianElementsFit(const EclipseContext& context, double centreJd)
    : m_fitted(true), m_centreJd(centreJd), m_historicalYear(context.HistoricalYear)
{
    const NodeCosines& cosines = ChebyshevNodeCosines();
    // The series at the nodes, which lie in pairs about the centre.
    constexpr auto n = static_cast<std::size_t>(kNodes);
    const SeriesNearInstant series(context.ephemeris(), CenturiesOfJd(centreJd));
    std::array<SeriesSums, n> sums;
    for (std::size_t j = 0; j < n / 2; ++j) {
        const std::array<SeriesSums, 2> pair = series.around(kHalfSpanDays * cosines[1][j] / kDaysPerJulianCentury);
        sums[n - 1 - j] = pair[0];
        sums[j] = pair[1];
    }
    // The elements at the nodes; mu less the mean sidereal angle, kept
    // continuous from the first node.
    std::array<Coefficients, kQuantities> values{};
    for (std::size_t j = 0; j < n; ++j) {
        const double jd = centreJd + kHalfSpanDays * cosines[1][j];
        const BesselianElements e =
            ComputeEclipseStep(context, jd, StepWork::Elements, EphemerisDetail::WithParallaxes, sums[j]).Elements;
        double muLess = std::remainder(e.Mu - StepMeanSiderealAngle(jd), kTwoPi);
        const double firstMuLess = values[kFitMuLessSidereal][0];
        if (j > 0) muLess = firstMuLess + std::remainder(muLess - firstMuLess, kTwoPi);
        values[kFitX][j] = e.X;
        values[kFitY][j] = e.Y;
        values[kFitSinD][j] = e.SinD;
        values[kFitCosD][j] = e.CosD;
        values[kFitD][j] = e.D;
        values[kFitMuLessSidereal][j] = muLess;
        values[kFitL1][j] = e.L1;
        values[kFitL2][j] = e.L2;
        values[kFitTanF1][j] = e.TanF1;
        values[kFitTanF2][j] = e.TanF2;
        values[kFitC1][j] = e.C1;
        values[kFitC2][j] = e.C2;
    }
    // Chebyshev coefficients by the discrete orthogonality of the nodes; the
    // first one halved, as the evaluation takes it.
    for (std::size_t q = 0; q < kQuantities; ++q) {
        for (std::size_t degree = 0; degree < static_cast<std::size_t>(kNodes); ++degree) {
            double sum = 0.0;
            for (std::size_t j = 0; j < static_cast<std::size_t>(kNodes); ++j) sum += values[q][j] * cosines[degree][j];
            m_coefficients[q][degree] = (degree == 0 ? 1.0 : 2.0) * sum / kNodes;
        }
    }
}

BesselianElements BesselianElementsFit::at(double jd) const
{
    // Clenshaw's recurrence for every quantity at once, u in [-1, 1].
    const double u = (jd - m_centreJd) / kHalfSpanDays;
    std::array<double, kQuantities> b1{}, b2{};
    for (std::size_t degree = static_cast<std::size_t>(kNodes) - 1; degree >= 1; --degree) {
        for (std::size_t q = 0; q < kQuantities; ++q) {
            const double b = 2.0 * u * b1[q] - b2[q] + m_coefficients[q][degree];
            b2[q] = b1[q];
            b1[q] = b;
        }
    }
    std::array<double, kQuantities> v{};
    for (std::size_t q = 0; q < kQuantities; ++q) v[q] = u * b1[q] - b2[q] + m_coefficients[q][0];
    BesselianElements e;
    e.X = v[kFitX];
    e.Y = v[kFitY];
    e.SinD = v[kFitSinD];
    e.CosD = v[kFitCosD];
    e.D = v[kFitD];
    e.Mu = ReduceAngle2Pi(StepMeanSiderealAngle(jd) + v[kFitMuLessSidereal]);
    e.L1 = v[kFitL1];
    e.L2 = v[kFitL2];
    e.TanF1 = v[kFitTanF1];
    e.TanF2 = v[kFitTanF2];
    e.C1 = v[kFitC1];
    e.C2 = v[kFitC2];
    return e;
}

SolarEclipseElements::SolarEclipseElements(const EclipseContext& context, double referenceJd, Span span)
    : m_context(context), m_referenceJd(referenceJd)
{
    build(span);
}

SolarEclipseElements::SolarEclipseElements(const EclipseContext& context, const BesselianElementsFit& fit,
                                           double referenceJd, Span span)
    : m_context(context), m_fit(fit), m_referenceJd(referenceJd)
{
    build(span);
}

void SolarEclipseElements::build(Span span)
{
    const double referenceJd = m_referenceJd;
    const EclipseContext& context = m_context;
    // Elements at the reference instant, and their change over the next hour.
    m_reference = at(referenceJd).E;
    const BesselianElements next = at(referenceJd + kOneHourDays).E;
    m_dx[kHourSlot] = next.X - m_reference.X;
    m_dy[kHourSlot] = next.Y - m_reference.Y;
    m_dl2[kHourSlot] = next.L2 - m_reference.L2;
    double dmu = next.Mu - m_reference.Mu;
    if (dmu > 1.0) dmu -= kTwoPi;
    if (dmu < -1.0) dmu += kTwoPi;
    m_muRate = dmu;
    m_dRate = next.D - m_reference.D;
    if (span == Span::FirstHour) return;

    // The hourly differences of the other four hours.
    double x = m_reference.X + m_dx[kHourSlot];
    double y = m_reference.Y + m_dy[kHourSlot];
    double l2 = m_reference.L2 + m_dl2[kHourSlot];
    for (int hour = 1; hour <= kLastHour; ++hour) {
        const BesselianElements e = at(referenceJd + (hour + 1) * kOneHourDays).E;
        const auto slot = static_cast<std::size_t>(hour + 2);
        m_dx[slot] = e.X - x;
        m_dy[slot] = e.Y - y;
        m_dl2[slot] = e.L2 - l2;
        x = e.X;
        y = e.Y;
        l2 = e.L2;
    }
    x = m_reference.X;
    y = m_reference.Y;
    l2 = m_reference.L2;
    for (int hour = -1; hour >= kFirstHour; --hour) {
        const BesselianElements e = at(referenceJd + hour * kOneHourDays).E;
        const auto slot = static_cast<std::size_t>(hour + 2);
        m_dx[slot] = x - e.X;
        m_dy[slot] = y - e.Y;
        m_dl2[slot] = l2 - e.L2;
        x = e.X;
        y = e.Y;
        l2 = e.L2;
    }

    // The flattened Earth at the reference declination.
    const double e2 = context.Earth.E2;
    m_rho1 = std::sqrt(1.0 - e2 * m_reference.CosD * m_reference.CosD);
    m_rho2 = std::sqrt(1.0 - e2 * m_reference.SinD * m_reference.SinD);
    m_sinD1MinusD2 = e2 * m_reference.SinD * m_reference.CosD / (m_rho1 * m_rho2);
    m_cosD1MinusD2 = context.Earth.SqrtOneMinusE2 / (m_rho1 * m_rho2);
}

ElementsAtInstant SolarEclipseElements::at(double jd) const
{
    ElementsAtInstant out;
    out.Jd = jd;
    out.E = m_fit.covers(jd)
                ? m_fit.at(jd)
                : ComputeEclipseStep(m_context, jd, StepWork::Elements, EphemerisDetail::WithParallaxes).Elements;
    // Whole hours from the reference instant, for the hourly differences.
    const double hours = std::trunc((jd - m_referenceJd) * kHoursPerDay);
    if (hours > kLastHour) {
        out.HourIndex = kLastHour;
    } else if (hours < kFirstHour) {
        out.HourIndex = kFirstHour;
    } else {
        out.HourIndex = static_cast<int>(hours);
    }
    return out;
}

StepRates SolarEclipseElements::rates(int hourIndex) const
{
    StepRates r;
    if (hourIndex < kFirstHour || hourIndex > kLastHour) return r;
    const auto slot = static_cast<std::size_t>(hourIndex + 2);
    r.X = m_dx[slot];
    r.Y = m_dy[slot];
    r.L2 = m_dl2[slot];
    r.Mu = m_muRate;
    r.D = m_dRate;
    return r;
}

double SolarEclipseElements::hoursToLeastDistance() const
{
    const double dx = m_dx[kHourSlot], dy = m_dy[kHourSlot];
    return -Ratio(m_reference.X * dx + m_reference.Y * dy, dx * dx + dy * dy);
}

GeoPoint SolarEclipseElements::toGeographic(const BesselianElements& e, double xi, double eta1, double zeta1) const
{
    const AuxiliaryDeclination d = ComputeAuxiliaryDeclination(m_context.Earth, m_rho1, e.SinD, e.CosD);
    // Local hour angle on the shadow axis.
    const double Q = zeta1 * d.CosD1 - eta1 * d.SinD1;
    double H;
    if (Q != 0.0) {
        H = std::atan2(xi, Q);
        if (H < 0.0) H += kTwoPi;
    } else {
        H = xi >= 0.0 ? kHalfPi : 3.0 * kHalfPi;
    }
    GeoPoint point;
    point.Longitude = -HourAngleToLongitude(m_context.DeltaT, e.Mu, H);
    // Geocentric latitude on the flattened Earth: cos phi1 = xi / sin H =
    // sqrt(xi^2 + Q^2), which stays defined when xi is 0.
    const double numerator = eta1 * d.CosD1 + zeta1 * d.SinD1;
    const double cosPhi1 = std::sqrt(xi * xi + Q * Q);
    if (cosPhi1 > 0.0) {
        point.Latitude = std::atan(m_context.Earth.InvSqrtOneMinusE2 * numerator / cosPhi1) * kRadToDeg;
    } else {
        point.Latitude = numerator >= 0.0 ? 90.0 : -90.0;
    }
    return point;
}

}  // namespace orvo
