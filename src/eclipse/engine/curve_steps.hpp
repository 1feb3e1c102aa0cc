#pragma once
// What the curves of a solar eclipse on the map share: the walk over the
// instants of a curve and the iteration of a point on the edge of a shadow of
// radius l1 (the penumbra limits and the curves of equal magnitude).

#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve.hpp"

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
// window; a step that does not advance gives the start only. deltaT (days)
// turns the instants into UT for the end rule PastUnlessThere.
template <class Evaluate>
void StepThrough(double deltaT, double start, double end, double step, EndRule rule, int instantLimit,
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
            replace = t > end && std::floor(kSameInstantScale * (last - deltaT)) !=
                                     std::floor(kSameInstantScale * (end - deltaT));
            break;
        }
        if (replace) {
            t = end;
            replaced = true;
        }
    }
}

// The point of the edge of the shadow of radius e.L1 that starts from the
// axis in direction (sinQ, cosQ), side -1 for the northern edge and +1 for the
// southern one; b' and c' are the rate terms of that shadow and r the rates of
// the instant. The direction and the radius are corrected four times at the
// point's height. A point below the fundamental plane's limb by more than
// limbTolerance (0: any amount) is no point; one within it is put on the
// limb. False when there is no point.
bool ShadowEdgePoint(const SolarEclipseElements& elements, const BesselianElements& e, const StepRates& r,
                     double bRate, double cRate, double sinQ, double cosQ, double side, float limbTolerance,
                     GeoPoint& point);

}  // namespace orvo
