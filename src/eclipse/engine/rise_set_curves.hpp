#pragma once
// Further curves of the selected solar eclipse, traced instant by instant on
// its Besselian elements: the places where greatest eclipse, and where the
// beginning or the end of the eclipse, happen with the Sun on the horizon
// (a spherical Earth, the point on the limb of the fundamental plane), and
// the northern and southern branches of a curve of equal magnitude (the
// flattened Earth, iterated as the limits of the penumbra). Explanatory
// Supplement to the Astronomical Ephemeris (1961), ch. 9 C.
//
// All read the general circumstances of the eclipse (P1Jd, P4Jd, GeneralStep,
// the elements). Points are degrees (longitude east positive); times are JD UT.

#include "eclipse/engine/solar_circumstances.hpp"

namespace orvo {

// Greatest eclipse at sunrise or sunset (none, one or two points an instant,
// from P1 - step to P4 + step).
Curve ComputeMaximumAtRiseSetCurve(const SolarGeneralCircumstances& eclipse);

// Beginning or end at sunrise or sunset (a pair of points an instant, or
// none; an instant at which the shadow axis passes through the Earth's centre
// gives none).
Curve ComputeBeginEndAtRiseSetCurve(const SolarGeneralCircumstances& eclipse);

// The two branches of a curve of equal magnitude.
struct EqualMagnitudeCurve {
    Curve North;
    Curve South;
};

// The curve of equal magnitude of level percent (10..90 from the map), at
// most one point per branch an instant from P1 - 3 steps to P4 + 3 steps; no
// times. The level's radius replaces l1 at every instant; an eclipse type
// outside 1, 3..7 keeps l1. An instant at which the direction of the branches
// is undefined (its rate term c' is 0) gives no point.
EqualMagnitudeCurve ComputeEqualMagnitudeCurve(const SolarGeneralCircumstances& eclipse, int level);

// At most this many instants a curve (100 steps, the ends and their margins).
inline constexpr int kCurveInstantLimit = 120;

}  // namespace orvo
