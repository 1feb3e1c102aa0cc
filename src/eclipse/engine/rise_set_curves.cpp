#include "eclipse/engine/rise_set_curves.hpp"

#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kPercent = 100;
// A branch of equal magnitude whose 1 - xi^2 - eta1^2 falls below this has no
// point at the instant; between it and 0 the point is put on the limb.
constexpr float kLimbTolerance = -0.015f;
// Corrections of a branch after its first evaluation.
constexpr int kBranchCorrections = 4;

// Whether the first instant past the end is replaced by the end when it
// passes it, or already when it reaches it.
enum class EndReplacement { WhenPassed, WhenReached };

// Runs work(t) for t = start, start + step, ... while t <= end, the first t
// beyond the end (or at it) taken as the end itself once; at most
// kCurveInstantLimit instants.
template <class Work>
void StepThrough(double start, double end, double step, EndReplacement replacement, Work work)
{
    double t = start;
    bool replaced = false;
    for (int instant = 0; instant < kCurveInstantLimit && t <= end; ++instant) {
        work(t);
        t += step;
        const bool beyond = replacement == EndReplacement::WhenPassed ? t > end : t >= end;
        if (!replaced && beyond) {
            t = end;
            replaced = true;
        }
    }
}

// Longitude and latitude (degrees) of the point (sin g, cos g) of the limb of
// the fundamental plane on a spherical Earth, with the current elements.
void LimbPoint(const EclipseState& s, double g, double& longitude, double& latitude)
{
    const BesselianElements& e = s.Elements;
    const double xi = std::sin(g);
    const double eta = std::cos(g);
    const double c = -eta * e.SinD;
    double theta;
    if (c != 0.0) {
        theta = Atan2(xi, c);
        if (theta < 0.0) theta += s.TwoPi;
    } else {
        theta = xi >= 0.0 ? s.HalfPi : 3.0 * s.HalfPi;
    }
    longitude = -HourAngleToLongitude(s, e.Mu, theta);
    ArcSinDegrees(eta * e.CosD, latitude);
}

// Appends a point to a curve; a full curve keeps its count.
void AppendPoint(CurveArray<float>& lon, CurveArray<float>& lat, CurveArray<double>* jdUt, int& count,
                 double longitude, double latitude, double timeUt)
{
    const int k = count + 1;
    if (!lon.set(k, static_cast<float>(longitude))) return;
    lat.set(k, static_cast<float>(latitude));
    if (jdUt != nullptr) jdUt->set(k, timeUt);
    count = k;
}

// The factor K of l2 in the radius of a level of equal magnitude, and whether
// l2 counts twice; false when the type keeps the radius at l1.
bool LevelFactor(int type, int level, int& factor, bool& doubleL2)
{
    doubleL2 = false;
    switch (type) {
    case kSolarPartial:
    case kSolarNonCentralTotal: factor = level + 10; return true;
    case kSolarNonCentralAnnular: factor = level - 10; return true;
    case kSolarCentralTotal:
        factor = level + 10;
        doubleL2 = true;
        return true;
    case kSolarCentralAnnular: factor = level - 40; return true;
    case kSolarAnnularTotal: factor = level - 10; return true;
    default: return false;
    }
}

}  // namespace

void ComputeMaximumAtRiseSetCurve(EclipseState& s)
{
    s.MaxRiseSetCount = 0;
    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    const double step = s.GeneralStep;
    StepThrough(s.P1Jd - step, s.P4Jd + step, step, EndReplacement::WhenPassed, [&s](double t) {
        ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
        const BesselianElements& e = s.Elements;
        const double xRate = s.HourlyDx[s.HourIndex + 3];
        const double yRate = s.HourlyDy[s.HourIndex + 3];
        const double muRate = s.HourlyDmu;
        // Direction perpendicular to the shadow's motion.
        const double c = xRate + muRate * e.Y * e.SinD + muRate * e.L1 * s.RefTanF1 * e.CosD;
        const double b = muRate * e.X * e.SinD - yRate;
        const double Q = ReduceAngle2Pi(Atan2(b, c));
        for (const double q : {Q, ReduceAngle2Pi(Q + s.Pi)}) {
            const double S = e.X * std::cos(q) - e.Y * std::sin(q);
            if (std::fabs(S) > 1.0) continue;
            const double g = ReduceAngle2Pi(ArcSin(S) + q);
            const double dx = e.X - std::sin(g);
            const double dy = e.Y - std::cos(g);
            if (dx * dx + dy * dy > e.L1 * e.L1) continue;
            double lon = 0.0, lat = 0.0;
            LimbPoint(s, g, lon, lat);
            AppendPoint(s.MaxRiseSetLon, s.MaxRiseSetLat, &s.MaxRiseSetJdUt, s.MaxRiseSetCount, lon, lat,
                        s.StepJd - s.DeltaT);
        }
    });
}

void ComputeBeginEndAtRiseSetCurve(EclipseState& s)
{
    s.BeginEndRiseSetCount = 0;
    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    const double step = s.GeneralStep;
    StepThrough(s.P1Jd - step, s.P4Jd + step, step, EndReplacement::WhenPassed, [&s](double t) {
        ComputeElementsAtStep(s, t, StepWork::Elements);
        const BesselianElements& e = s.Elements;
        const double m = std::sqrt(e.X * e.X + e.Y * e.Y);
        // The axis through the Earth's centre: no penumbral edge on the limb
        // to speak of, and J would divide by 0.
        if (m == 0.0) return;
        const double M = ReduceAngle2Pi(Atan2(e.X, e.Y));
        const double J = (m * m + 1.0 - e.L1 * e.L1) / (2.0 * m);
        if (std::fabs(J) > 1.0) return;
        const double a = ReduceAngle2Pi(ArcCos(J));
        const double timeUt = s.StepJd - s.DeltaT;
        for (const double g : {ReduceAngle2Pi(a + M), ReduceAngle2Pi(s.TwoPi - a + M)}) {
            double lon = 0.0, lat = 0.0;
            LimbPoint(s, g, lon, lat);
            AppendPoint(s.BeginEndRiseSetLon, s.BeginEndRiseSetLat, &s.BeginEndRiseSetJdUt, s.BeginEndRiseSetCount,
                        lon, lat, timeUt);
        }
    });
}

void ComputeEqualMagnitudeCurve(EclipseState& s, int level)
{
    s.EqualMagNorthCount = 0;
    s.EqualMagSouthCount = 0;
    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    const double step = s.GeneralStep;
    int factor = 0;
    bool doubleL2 = false;
    const bool scaled = LevelFactor(s.EclipseType, level, factor, doubleL2);
    StepThrough(s.P1Jd - 3.0 * step, s.P4Jd + 3.0 * step, step, EndReplacement::WhenReached, [&](double t) {
        ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
        BesselianElements& e = s.Elements;
        const double xRate = s.HourlyDx[s.HourIndex + 3];
        const double yRate = s.HourlyDy[s.HourIndex + 3];
        const double muRate = s.HourlyDmu;
        // The radius of the level in place of the penumbra's.
        if (scaled) {
            const double l2 = doubleL2 ? 2.0 * e.L2 : e.L2;
            e.L1 = e.L1 - static_cast<double>(factor) * l2 / kPercent - static_cast<double>(level) * e.L1 / kPercent;
        }
        const double l1 = e.L1;
        const double c = xRate + muRate * e.Y * e.SinD + muRate * l1 * s.RefTanF1 * e.CosD;
        const double b = muRate * e.X * e.SinD - yRate;
        // With c' = 0 the starting direction is undefined: no point now.
        if (c == 0.0) return;
        const double Q0 = std::atan(b / c);
        const double y1 = e.Y / s.Rho1;
        for (const bool north : {true, false}) {
            const double sign = north ? -1.0 : 1.0;
            double sinQ = sign * std::sin(Q0);
            double cosQ = sign * std::cos(Q0);
            double L = l1;
            for (int pass = 0; pass <= kBranchCorrections; ++pass) {
                const double xi = e.X - L * sinQ;
                const double eta1 = y1 - L * cosQ / s.Rho1;
                const double A = 1.0 - xi * xi - eta1 * eta1;
                if (static_cast<float>(A) < kLimbTolerance) break;
                const double zeta1 = A < 0.0 ? 0.0 : std::sqrt(A);
                if (pass == kBranchCorrections) {
                    double lon = 0.0, lat = 0.0;
                    FundamentalPlaneToGeographic(s, xi, eta1, zeta1, lon, lat);
                    if (north) {
                        AppendPoint(s.EqualMagNorthLon, s.EqualMagNorthLat, nullptr, s.EqualMagNorthCount, lon, lat,
                                    0.0);
                    } else {
                        AppendPoint(s.EqualMagSouthLon, s.EqualMagSouthLat, nullptr, s.EqualMagSouthCount, lon, lat,
                                    0.0);
                    }
                    break;
                }
                // Correction of the direction and of the radius at the point's height.
                const double zeta = s.Rho2 * (zeta1 * s.CosD1MinusD2 - eta1 * s.SinD1MinusD2);
                const double Q = ReduceAngle2Pi(Atan2(b, c - zeta * muRate * e.CosD));
                sinQ = sign * std::sin(Q);
                cosQ = sign * std::cos(Q);
                L = l1 - zeta * s.RefTanF1;
            }
        }
    });
}

bool DemandMaximumAtRiseSetCurve(EclipseState& s)
{
    if (s.MaxRiseSetDone) return false;
    s.MaxRiseSetDone = true;
    ComputeMaximumAtRiseSetCurve(s);
    return true;
}

bool DemandBeginEndAtRiseSetCurve(EclipseState& s)
{
    if (s.BeginEndRiseSetDone) return false;
    s.BeginEndRiseSetDone = true;
    ComputeBeginEndAtRiseSetCurve(s);
    return true;
}

}  // namespace orvo
