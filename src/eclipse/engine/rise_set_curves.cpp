#include "eclipse/engine/rise_set_curves.hpp"

#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve_steps.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kPercent = 100;
// A branch of equal magnitude whose 1 - xi^2 - eta1^2 falls below this has no
// point at the instant; between it and 0 the point is put on the limb.
constexpr float kLimbTolerance = -0.015f;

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
    StepThrough(s, s.P1Jd - step, s.P4Jd + step, step, EndRule::Past, kCurveInstantLimit, [&s](double t) {
        ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
        const BesselianElements& e = s.Elements;
        const StepRates r = RatesOfStep(s);
        // Direction perpendicular to the shadow's motion.
        const double c = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * s.RefTanF1 * e.CosD;
        const double b = r.Mu * e.X * e.SinD - r.Y;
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
            StorePoint(s.MaxRiseSetLon, s.MaxRiseSetLat, &s.MaxRiseSetJdUt, s.MaxRiseSetCount, lon, lat,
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
    StepThrough(s, s.P1Jd - step, s.P4Jd + step, step, EndRule::Past, kCurveInstantLimit, [&s](double t) {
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
            StorePoint(s.BeginEndRiseSetLon, s.BeginEndRiseSetLat, &s.BeginEndRiseSetJdUt, s.BeginEndRiseSetCount,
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
    StepThrough(s, s.P1Jd - 3.0 * step, s.P4Jd + 3.0 * step, step, EndRule::Reached, kCurveInstantLimit, [&](double t) {
        ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
        BesselianElements& e = s.Elements;
        const StepRates r = RatesOfStep(s);
        // The radius of the level in place of the penumbra's.
        if (scaled) {
            const double l2 = doubleL2 ? 2.0 * e.L2 : e.L2;
            e.L1 = e.L1 - static_cast<double>(factor) * l2 / kPercent - static_cast<double>(level) * e.L1 / kPercent;
        }
        const double c = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * s.RefTanF1 * e.CosD;
        const double b = r.Mu * e.X * e.SinD - r.Y;
        // With c' = 0 the starting direction is undefined: no point now.
        if (c == 0.0) return;
        const double Q0 = std::atan(b / c);
        double lon = 0.0, lat = 0.0;
        if (ShadowEdgePoint(s, r, b, c, -std::sin(Q0), -std::cos(Q0), -1.0, kLimbTolerance, lon, lat)) {
            StorePoint(s.EqualMagNorthLon, s.EqualMagNorthLat, nullptr, s.EqualMagNorthCount, lon, lat, 0.0);
        }
        if (ShadowEdgePoint(s, r, b, c, std::sin(Q0), std::cos(Q0), 1.0, kLimbTolerance, lon, lat)) {
            StorePoint(s.EqualMagSouthLon, s.EqualMagSouthLat, nullptr, s.EqualMagSouthCount, lon, lat, 0.0);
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
