#include "eclipse/engine/solar_curves.hpp"

#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve_steps.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr double kMinutesPerHour = 60.0;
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

// The elements at t with the hour of their hourly differences.
void ElementsAt(EclipseState& s, double t)
{
    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
}

// a / b, 0 when b is 0.
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

void CentralLinePoint(EclipseState& s)
{
    const BesselianElements& e = s.Elements;
    const StepRates r = RatesOfStep(s);
    // The axis on the flattened Earth, on the limb when it misses it.
    const double xi = e.X;
    const double eta1 = ScaledY(s, e.Y);
    double A = 1.0 - xi * xi - eta1 * eta1;
    if (A < 0.0) A = 0.0;
    const double zeta1 = std::sqrt(A);
    // Radii of the shadows at the point.
    const double zeta = HeightOf(s, eta1, zeta1);
    const double L1 = e.L1 - zeta * e.TanF1;
    const double L2 = e.L2 - zeta * e.TanF2;
    double longitude = 0.0, latitude = 0.0;
    FundamentalPlaneToGeographic(s, xi, eta1, zeta1, longitude, latitude);
    // Motion of the shadow relative to the point, and the central duration.
    const double a = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L2 * s.RefTanF2 * e.CosD - r.Mu * zeta * e.CosD;
    const double b = r.Y - r.Mu * e.X * e.SinD;
    const double n = std::hypot(a, b);
    const double duration = std::fabs(2.0 * Ratio(L2, n)) * kMinutesPerHour;
    const int index = s.CentralLineCount + 1;
    if (!s.CentralLineDuration.contains(index) || !s.CentralLineRatio.contains(index)) return;
    if (!StorePoint(s.CentralLineLon, s.CentralLineLat, &s.CentralLineJdUt, s.CentralLineCount, longitude, latitude,
                    s.StepJd - s.DeltaT)) {
        return;
    }
    s.CentralLineDuration.set(index, static_cast<float>(duration));
    s.CentralLineRatio.set(index, static_cast<float>(Ratio(L1 - L2, L1 + L2)));
}

// The umbra limit that starts in direction (sinQ, cosQ); side is +1 for the
// first limit and -1 for the second.
void UmbraLimitPoint(EclipseState& s, const StepRates& r, double aRate, double bRate, double cRate, double sinQ,
                     double cosQ, double side, float tolerance, CurveArray<float>& lon, CurveArray<float>& lat,
                     CurveArray<double>& jdUt, int& count)
{
    const BesselianElements& e = s.Elements;
    const double y1 = ScaledY(s, e.Y);
    const double rho1 = s.Rho1 > 0.0 ? s.Rho1 : 1.0;
    double L = e.L2;
    for (int pass = 0; pass < kUmbraLimitPasses; ++pass) {
        const double xi = e.X - L * sinQ;
        const double eta1 = y1 - L * cosQ / rho1;
        const double A = 1.0 - xi * xi - eta1 * eta1;
        if (static_cast<float>(A) < tolerance) return;
        const double zeta1 = A < 0.0 ? 0.0 : std::sqrt(A);
        if (pass == kUmbraLimitPasses - 1) {
            double longitude = 0.0, latitude = 0.0;
            FundamentalPlaneToGeographic(s, xi, eta1, zeta1, longitude, latitude);
            StorePoint(lon, lat, &jdUt, count, longitude, latitude, s.StepJd - s.DeltaT);
            return;
        }
        // The direction of the limit from the axis at the point's height; the
        // a' / cos Q term is left out on the one direction where cos Q is 0.
        const double zeta = HeightOf(s, eta1, zeta1);
        const double G = Atan2(bRate - zeta * r.D - Ratio(aRate, cosQ), cRate - zeta * r.Mu * e.CosD);
        sinQ = side * std::sin(G);
        cosQ = side * std::cos(G);
        L = e.L2 - zeta * s.RefTanF2;
    }
}

void UmbraLimitsAtStep(EclipseState& s, float tolerance)
{
    const BesselianElements& e = s.Elements;
    const StepRates r = RatesOfStep(s);
    // Rate terms of the umbra.
    const double aRate = -r.L2 - r.Mu * e.X * s.RefTanF2 * e.CosD;
    const double bRate = r.Mu * e.X * e.SinD - r.Y;
    const double cRate = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L2 * s.RefTanF2 * e.CosD;
    const double Q = ReduceAngle2Pi(Atan2(bRate, cRate));
    UmbraLimitPoint(s, r, aRate, bRate, cRate, std::sin(Q), std::cos(Q), 1.0, tolerance, s.UmbraLimit1Lon,
                    s.UmbraLimit1Lat, s.UmbraLimit1JdUt, s.UmbraLimit1Count);
    UmbraLimitPoint(s, r, aRate, bRate, cRate, -std::sin(Q), -std::cos(Q), -1.0, tolerance, s.UmbraLimit2Lon,
                    s.UmbraLimit2Lat, s.UmbraLimit2JdUt, s.UmbraLimit2Count);
}

// The penumbra limit that starts in direction (sinQ, cosQ); side is -1 for
// the northern limit and +1 for the southern one.
void PenumbraLimitPoint(EclipseState& s, const StepRates& r, double bRate, double cRate, double sinQ, double cosQ,
                        double side, CurveArray<float>& lon, CurveArray<float>& lat, CurveArray<double>& jdUt,
                        int& count)
{
    double longitude = 0.0, latitude = 0.0;
    if (ShadowEdgePoint(s, r, bRate, cRate, sinQ, cosQ, side, 0.0f, longitude, latitude)) {
        StorePoint(lon, lat, &jdUt, count, longitude, latitude, s.StepJd - s.DeltaT);
    }
}

void PenumbraLimitsAtStep(EclipseState& s)
{
    const BesselianElements& e = s.Elements;
    const StepRates r = RatesOfStep(s);
    // Rate terms of the penumbra; the principal value of Q0, a right angle
    // with the sign of b' where c' is 0.
    const double cRate = r.X + r.Mu * e.Y * e.SinD + r.Mu * e.L1 * s.RefTanF1 * e.CosD;
    const double bRate = r.Mu * e.X * e.SinD - r.Y;
    double Q0;
    if (cRate != 0.0) {
        Q0 = std::atan(bRate / cRate);
    } else {
        Q0 = bRate >= 0.0 ? s.HalfPi : -s.HalfPi;
    }
    PenumbraLimitPoint(s, r, bRate, cRate, -std::sin(Q0), -std::cos(Q0), -1.0, s.PenumbraNorthLon,
                       s.PenumbraNorthLat, s.PenumbraNorthJdUt, s.PenumbraNorthCount);
    PenumbraLimitPoint(s, r, bRate, cRate, std::sin(Q0), std::cos(Q0), 1.0, s.PenumbraSouthLon, s.PenumbraSouthLat,
                       s.PenumbraSouthJdUt, s.PenumbraSouthCount);
}

}  // namespace

void ComputeCentralLine(EclipseState& s, CentralLineMode mode)
{
    s.CentralLineCount = 0;
    if (mode == CentralLineMode::SinglePoint) {
        ElementsAt(s, s.CentralBeginJd);
        CentralLinePoint(s);
        return;
    }
    const double step = s.CentralStep;
    StepThrough(s, s.CentralBeginJd - kCentralLineMarginSteps * step, s.CentralEndJd + kCentralLineMarginSteps * step,
                step, EndRule::Past, kSolarCurvePoints, [&s](double t) {
                    ElementsAt(s, t);
                    CentralLinePoint(s);
                });
}

void ComputeUmbraLimits(EclipseState& s)
{
    s.UmbraLimit1Count = 0;
    s.UmbraLimit2Count = 0;
    const bool nonCentral = s.EclipseType == kSolarNonCentralTotal || s.EclipseType == kSolarNonCentralAnnular;
    const float tolerance = nonCentral ? kNonCentralLimbTolerance : kCentralLimbTolerance;
    const double step = s.CentralStep;
    StepThrough(s, s.CentralBeginJd - kUmbraLimitMarginSteps * step, s.CentralEndJd + kUmbraLimitMarginSteps * step,
                step, EndRule::PastUnlessThere, kSolarCurvePoints, [&s, tolerance](double t) {
                    ElementsAt(s, t);
                    UmbraLimitsAtStep(s, tolerance);
                });
}

void ComputePenumbraLimits(EclipseState& s)
{
    s.PenumbraNorthCount = 0;
    s.PenumbraSouthCount = 0;
    const double step = s.GeneralStep;
    StepThrough(s, s.P1Jd - kPenumbraLimitMarginSteps * step, s.P4Jd + kPenumbraLimitMarginSteps * step, step,
                EndRule::Reached, kSolarCurvePoints, [&s](double t) {
                    ElementsAt(s, t);
                    PenumbraLimitsAtStep(s);
                });
}

bool DemandCentralLine(EclipseState& s)
{
    if (s.CentralLineDone || !s.HasCentralLine) return false;
    s.CentralLineDone = true;
    ComputeCentralLine(s, CentralLineMode::WholeLine);
    return true;
}

bool DemandUmbraLimits(EclipseState& s)
{
    if (s.UmbraLimitsDone || !s.HasUmbraLimits) return false;
    s.UmbraLimitsDone = true;
    ComputeUmbraLimits(s);
    return true;
}

bool DemandPenumbraLimits(EclipseState& s)
{
    if (s.PenumbraLimitsDone) return false;
    s.PenumbraLimitsDone = true;
    ComputePenumbraLimits(s);
    return true;
}

}  // namespace orvo
