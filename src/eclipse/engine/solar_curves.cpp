#include "eclipse/engine/solar_curves.hpp"

#include <cmath>

#include "eclipse/engine/curve_steps.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

// Instants beyond the phases at each end of a curve, in steps.
constexpr double kCentralLineMarginSteps = 1.0;
constexpr double kUmbraLimitMarginSteps = 3.0;
constexpr double kPenumbraLimitMarginSteps = 2.0;
// Tolerance below 0 of 1 - xi^2 - eta1^2 within which an umbra limit point
// is put on the limb: tight for a path that only grazes the Earth.
constexpr float kNonCentralLimbTolerance = -0.015f;
constexpr float kCentralLimbTolerance = -0.1f;
// Passes of an umbra limit (the last makes the point).
constexpr int kUmbraLimitPasses = 4;

// The umbra limit that starts in direction (sinQ, cosQ); side is +1 for the
// first limit and -1 for the second.
void UmbraLimitPoint(const SolarEclipseElements& elements, const ElementsAtInstant& at, const StepRates& r,
                     double aRate, double bRate, double cRate, double sinQ, double cosQ, double side,
                     float tolerance, Curve& limit)
{
    const BesselianElements& e = at.E;
    const double y1 = elements.scaledY(e.Y);
    const double rho1 = elements.rho1() > 0.0 ? elements.rho1() : 1.0;
    const double tanF2 = elements.reference().TanF2;
    double L = e.L2;
    for (int pass = 0; pass < kUmbraLimitPasses; ++pass) {
        const double xi = e.X - L * sinQ;
        const double eta1 = y1 - L * cosQ / rho1;
        const double A = 1.0 - xi * xi - eta1 * eta1;
        if (static_cast<float>(A) < tolerance) return;
        const double zeta1 = A < 0.0 ? 0.0 : std::sqrt(A);
        if (pass == kUmbraLimitPasses - 1) {
            const GeoPoint p = elements.toGeographic(e, xi, eta1, zeta1);
            limit.add(p.Longitude, p.Latitude, at.Jd - elements.context().DeltaT);
            return;
        }
        // The direction of the limit from the axis at the point's height; the
        // a' / cos Q term is left out on the one direction where cos Q is 0.
        const double zeta = elements.heightOf(eta1, zeta1);
        const double G = Atan2(bRate - zeta * r.D - Ratio(aRate, cosQ), cRate - zeta * r.Mu * e.CosD);
        sinQ = side * std::sin(G);
        cosQ = side * std::cos(G);
        L = e.L2 - zeta * tanF2;
    }
}

// The penumbra limit that starts in direction (sinQ, cosQ); side is -1 for
// the northern limit and +1 for the southern one.
void PenumbraLimitPoint(const SolarEclipseElements& elements, const ElementsAtInstant& at, const StepRates& r,
                        double bRate, double cRate, double sinQ, double cosQ, double side, Curve& limit)
{
    GeoPoint p;
    if (ShadowEdgePoint(elements, at.E, r, bRate, cRate, sinQ, cosQ, side, 0.0f, p)) {
        limit.add(p.Longitude, p.Latitude, at.Jd - elements.context().DeltaT);
    }
}

}  // namespace

CurvePoint CentralLinePointAt(const SolarEclipseElements& elements, double jd)
{
    const ElementsAtInstant at = elements.at(jd);
    const BesselianElements& e = at.E;
    const StepRates r = elements.rates(at.HourIndex);
    // The axis on the flattened Earth, on the limb when it misses it.
    const double xi = e.X;
    const double eta1 = elements.scaledY(e.Y);
    double A = 1.0 - xi * xi - eta1 * eta1;
    if (A < 0.0) A = 0.0;
    const double zeta1 = std::sqrt(A);
    // Radii of the shadows at the point.
    const double zeta = elements.heightOf(eta1, zeta1);
    const double L1 = e.L1 - zeta * e.TanF1;
    const double L2 = e.L2 - zeta * e.TanF2;
    const GeoPoint place = elements.toGeographic(e, xi, eta1, zeta1);
    // Motion of the shadow relative to the point, and the central duration.
    const double tanF2 = elements.reference().TanF2;
    const double a = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L2 * tanF2 * e.CosD - r.Mu * zeta * e.CosD;
    const double b = r.Y - r.Mu * e.X * e.SinD;
    const double n = std::hypot(a, b);
    CurvePoint p;
    p.Longitude = static_cast<float>(place.Longitude);
    p.Latitude = static_cast<float>(place.Latitude);
    p.JdUt = jd - elements.context().DeltaT;
    p.Duration = static_cast<float>(std::fabs(2.0 * Ratio(L2, n)) * kMinutesPerHour);
    p.Ratio = static_cast<float>(Ratio(L1 - L2, L1 + L2));
    return p;
}

Curve ComputeCentralLine(const SolarGeneralCircumstances& g)
{
    Curve line(kSolarCurvePoints);
    const double step = g.CentralStep;
    StepThrough(g.Elements.context().DeltaT, g.CentralBeginJd - kCentralLineMarginSteps * step,
                g.CentralEndJd + kCentralLineMarginSteps * step, step, EndRule::Past, kSolarCurvePoints,
                [&](double t) { line.add(CentralLinePointAt(g.Elements, t)); });
    return line;
}

UmbraLimits ComputeUmbraLimits(const SolarEclipseElements& elements, int eclipseType, double begin, double end,
                               double step)
{
    UmbraLimits limits{Curve(kSolarCurvePoints), Curve(kSolarCurvePoints)};
    const float tolerance = IsNonCentralType(eclipseType) ? kNonCentralLimbTolerance : kCentralLimbTolerance;
    const double tanF2 = elements.reference().TanF2;
    StepThrough(elements.context().DeltaT, begin - kUmbraLimitMarginSteps * step, end + kUmbraLimitMarginSteps * step,
                step, EndRule::PastUnlessThere, kSolarCurvePoints, [&](double t) {
                    const ElementsAtInstant at = elements.at(t);
                    const BesselianElements& e = at.E;
                    const StepRates r = elements.rates(at.HourIndex);
                    // Rate terms of the umbra.
                    const double aRate = -r.L2 - r.Mu * e.X * tanF2 * e.CosD;
                    const double bRate = r.Mu * e.X * e.SinD - r.Y;
                    const double cRate = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L2 * tanF2 * e.CosD;
                    const double Q = ReduceAngle2Pi(Atan2(bRate, cRate));
                    UmbraLimitPoint(elements, at, r, aRate, bRate, cRate, std::sin(Q), std::cos(Q), 1.0, tolerance,
                                    limits.First);
                    UmbraLimitPoint(elements, at, r, aRate, bRate, cRate, -std::sin(Q), -std::cos(Q), -1.0,
                                    tolerance, limits.Second);
                });
    return limits;
}

UmbraLimits ComputeUmbraLimits(const SolarGeneralCircumstances& g)
{
    return ComputeUmbraLimits(g.Elements, g.EclipseType, g.CentralBeginJd, g.CentralEndJd, g.CentralStep);
}

PenumbraLimits ComputePenumbraLimits(const SolarGeneralCircumstances& g)
{
    PenumbraLimits limits{Curve(kSolarCurvePoints), Curve(kSolarCurvePoints)};
    const SolarEclipseElements& elements = g.Elements;
    const double tanF1 = elements.reference().TanF1;
    const double step = g.GeneralStep;
    StepThrough(elements.context().DeltaT, g.P1Jd - kPenumbraLimitMarginSteps * step,
                g.P4Jd + kPenumbraLimitMarginSteps * step, step, EndRule::Reached, kSolarCurvePoints, [&](double t) {
                    const ElementsAtInstant at = elements.at(t);
                    const BesselianElements& e = at.E;
                    const StepRates r = elements.rates(at.HourIndex);
                    // Rate terms of the penumbra; the principal value of Q0, a
                    // right angle with the sign of b' where c' is 0.
                    const double cRate = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * tanF1 * e.CosD;
                    const double bRate = r.Mu * e.X * e.SinD - r.Y;
                    double Q0;
                    if (cRate != 0.0) {
                        Q0 = std::atan(bRate / cRate);
                    } else {
                        Q0 = bRate >= 0.0 ? kHalfPi : -kHalfPi;
                    }
                    PenumbraLimitPoint(elements, at, r, bRate, cRate, -std::sin(Q0), -std::cos(Q0), -1.0,
                                       limits.North);
                    PenumbraLimitPoint(elements, at, r, bRate, cRate, std::sin(Q0), std::cos(Q0), 1.0, limits.South);
                });
    return limits;
}

}  // namespace orvo
