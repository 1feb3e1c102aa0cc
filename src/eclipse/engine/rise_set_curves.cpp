#include "eclipse/engine/rise_set_curves.hpp"

#include <cmath>

#include "eclipse/engine/curve_steps.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kPercent = 100;
// A branch of equal magnitude whose 1 - xi^2 - eta1^2 falls below this has no
// point at the instant; between it and 0 the point is put on the limb.
constexpr float kLimbTolerance = -0.015f;

// Longitude and latitude (degrees) of the point (sin g, cos g) of the limb of
// the fundamental plane on a spherical Earth, with the elements e of deltaT.
GeoPoint LimbPoint(double deltaT, const BesselianElements& e, double g)
{
    const double xi = std::sin(g);
    const double eta = std::cos(g);
    const double c = -eta * e.SinD;
    double theta;
    if (c != 0.0) {
        theta = Atan2(xi, c);
        if (theta < 0.0) theta += kTwoPi;
    } else {
        theta = xi >= 0.0 ? kHalfPi : 3.0 * kHalfPi;
    }
    GeoPoint p;
    p.Longitude = -HourAngleToLongitude(deltaT, e.Mu, theta);
    ArcSinDegrees(eta * e.CosD, p.Latitude);
    return p;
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

Curve ComputeMaximumAtRiseSetCurve(const SolarGeneralCircumstances& g)
{
    Curve curve(kRiseSetCurvePoints);
    const SolarEclipseElements& elements = g.Elements;
    const double deltaT = elements.context().DeltaT;
    const double tanF1 = elements.reference().TanF1;
    const double step = g.GeneralStep;
    StepThrough(deltaT, g.P1Jd - step, g.P4Jd + step, step, EndRule::Past, kCurveInstantLimit, [&](double t) {
        const ElementsAtInstant at = elements.at(t);
        const BesselianElements& e = at.E;
        const StepRates r = elements.rates(at.HourIndex);
        // Direction perpendicular to the shadow's motion.
        const double c = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * tanF1 * e.CosD;
        const double b = r.Mu * e.X * e.SinD - r.Y;
        const double Q = ReduceAngle2Pi(Atan2(b, c));
        for (const double q : {Q, ReduceAngle2Pi(Q + kPi)}) {
            const double S = e.X * std::cos(q) - e.Y * std::sin(q);
            if (std::fabs(S) > 1.0) continue;
            const double gq = ReduceAngle2Pi(ArcSin(S) + q);
            const double dx = e.X - std::sin(gq);
            const double dy = e.Y - std::cos(gq);
            if (dx * dx + dy * dy > e.L1 * e.L1) continue;
            const GeoPoint p = LimbPoint(deltaT, e, gq);
            curve.add(p.Longitude, p.Latitude, t - deltaT);
        }
    });
    return curve;
}

Curve ComputeBeginEndAtRiseSetCurve(const SolarGeneralCircumstances& g)
{
    Curve curve(kRiseSetCurvePoints);
    const SolarEclipseElements& elements = g.Elements;
    const double deltaT = elements.context().DeltaT;
    const double step = g.GeneralStep;
    StepThrough(deltaT, g.P1Jd - step, g.P4Jd + step, step, EndRule::Past, kCurveInstantLimit, [&](double t) {
        const BesselianElements e = elements.at(t).E;
        const double m = std::sqrt(e.X * e.X + e.Y * e.Y);
        // The axis through the Earth's centre: no penumbral edge on the limb
        // to speak of, and J would divide by 0.
        if (m == 0.0) return;
        const double M = ReduceAngle2Pi(Atan2(e.X, e.Y));
        const double J = (m * m + 1.0 - e.L1 * e.L1) / (2.0 * m);
        if (std::fabs(J) > 1.0) return;
        const double a = ReduceAngle2Pi(ArcCos(J));
        for (const double gq : {ReduceAngle2Pi(a + M), ReduceAngle2Pi(kTwoPi - a + M)}) {
            const GeoPoint p = LimbPoint(deltaT, e, gq);
            curve.add(p.Longitude, p.Latitude, t - deltaT);
        }
    });
    return curve;
}

EqualMagnitudeCurve ComputeEqualMagnitudeCurve(const SolarGeneralCircumstances& g, int level)
{
    EqualMagnitudeCurve curve{Curve(kSolarCurvePoints), Curve(kSolarCurvePoints)};
    const SolarEclipseElements& elements = g.Elements;
    const double tanF1 = elements.reference().TanF1;
    const double step = g.GeneralStep;
    int factor = 0;
    bool doubleL2 = false;
    const bool scaled = LevelFactor(g.EclipseType, level, factor, doubleL2);
    StepThrough(elements.context().DeltaT, g.P1Jd - 3.0 * step, g.P4Jd + 3.0 * step, step, EndRule::Reached,
                kCurveInstantLimit, [&](double t) {
                    const ElementsAtInstant at = elements.at(t);
                    BesselianElements e = at.E;
                    const StepRates r = elements.rates(at.HourIndex);
                    // The radius of the level in place of the penumbra's.
                    if (scaled) {
                        const double l2 = doubleL2 ? 2.0 * e.L2 : e.L2;
                        e.L1 = e.L1 - static_cast<double>(factor) * l2 / kPercent -
                               static_cast<double>(level) * e.L1 / kPercent;
                    }
                    const double c = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * tanF1 * e.CosD;
                    const double b = r.Mu * e.X * e.SinD - r.Y;
                    // With c' = 0 the starting direction is undefined: no point now.
                    if (c == 0.0) return;
                    const double Q0 = std::atan(b / c);
                    GeoPoint p;
                    if (ShadowEdgePoint(elements, e, r, b, c, -std::sin(Q0), -std::cos(Q0), -1.0, kLimbTolerance, p)) {
                        curve.North.add(p.Longitude, p.Latitude);
                    }
                    if (ShadowEdgePoint(elements, e, r, b, c, std::sin(Q0), std::cos(Q0), 1.0, kLimbTolerance, p)) {
                        curve.South.add(p.Longitude, p.Latitude);
                    }
                });
    return curve;
}

}  // namespace orvo
