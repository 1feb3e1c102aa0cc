#pragma once
// What the curves of a solar eclipse on the map share: the walk over the
// instants of a curve, the rates of the elements at a step, the height of a
// point of the fundamental plane, storing a point, and the iteration of a
// point on the edge of a shadow of radius l1 (the penumbra limits and the
// curves of equal magnitude).

#include <cmath>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// How the first instant past the end is replaced by the end itself.
enum class EndRule {
    Past,              // t > end
    Reached,           // t >= end
    PastUnlessThere,   // t > end, unless the last instant evaluated lay on the end
};

// Two instants closer than this, days, are the same instant.
inline constexpr double kSameInstantScale = 1.0e7;

// Runs evaluate(t) for t = start, start + step, ... while t <= end; the first
// t past the end (or reaching it) is replaced once by the end. At most
// instantLimit instants, so that no step, however small, can hold the
// window; a step that does not advance gives the start only.
template <class Evaluate>
void StepThrough(const EclipseState& s, double start, double end, double step, EndRule rule, int instantLimit,
                 Evaluate&& evaluate)
{
    const bool advances = step > 0.0 && std::isfinite(step);
    double t = start;
    bool replaced = false;
    for (int instant = 0; instant < instantLimit && t <= end; ++instant) {
        evaluate(t);
        if (!advances) return;
        const double last = t;
        t += step;
        if (replaced) continue;
        bool replace = false;
        switch (rule) {
        case EndRule::Past: replace = t > end; break;
        case EndRule::Reached: replace = t >= end; break;
        case EndRule::PastUnlessThere:
            replace = t > end && std::floor(kSameInstantScale * (last - s.DeltaT)) !=
                                     std::floor(kSameInstantScale * (end - s.DeltaT));
            break;
        }
        if (replace) {
            t = end;
            replaced = true;
        }
    }
}

// The rates of the elements at the current step (its hour interval).
struct StepRates {
    double X = 0.0;   // x', Earth radii per hour
    double Y = 0.0;
    double L2 = 0.0;
    double Mu = 0.0;  // mu', radians per hour
    double D = 0.0;   // d'
};
StepRates RatesOfStep(const EclipseState& s);

// y / rho1 of the flattened Earth.
inline double ScaledY(const EclipseState& s, double y) { return s.Rho1 > 0.0 ? y / s.Rho1 : y; }

// Height zeta above the fundamental plane of the point (eta1, zeta1).
inline double HeightOf(const EclipseState& s, double eta1, double zeta1)
{
    return s.Rho2 * (zeta1 * s.CosD1MinusD2 - eta1 * s.SinD1MinusD2);
}

// Appends a point to a curve (jdUt may be null: a curve without instants);
// false when the curve is full, which keeps its count.
bool StorePoint(CurveArray<float>& lon, CurveArray<float>& lat, CurveArray<double>* jdUt, int& count,
                double longitude, double latitude, double ut);

// The point of the edge of the shadow of radius Elements.L1 that starts from
// the axis in direction (sinQ, cosQ), side -1 for the northern edge and +1
// for the southern one; b' and c' are the rate terms of that shadow. The
// direction and the radius are corrected four times at the point's height.
// A point below the fundamental plane's limb by more than limbTolerance (0:
// any amount) is no point; one within it is put on the limb. False when
// there is no point.
bool ShadowEdgePoint(EclipseState& s, const StepRates& r, double bRate, double cRate, double sinQ, double cosQ,
                     double side, float limbTolerance, double& longitude, double& latitude);

}  // namespace orvo
