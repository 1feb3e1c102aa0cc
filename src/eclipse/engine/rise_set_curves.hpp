#pragma once
// Further curves of the selected solar eclipse, traced instant by instant on
// its Besselian elements: the places where greatest eclipse, and where the
// beginning or the end of the eclipse, happen with the Sun on the horizon
// (a spherical Earth, the point on the limb of the fundamental plane), and
// the northern and southern branches of a curve of equal magnitude (the
// flattened Earth, iterated as the limits of the penumbra). Explanatory
// Supplement to the Astronomical Ephemeris (1961), ch. 9 C.
//
// All need the general circumstances of the eclipse (P1Jd, P4Jd, GeneralStep,
// EventJd, the hourly differences, RefTanF1, Rho1, Rho2 ...). Points are
// degrees (longitude east positive) in the curve arrays of the state, from
// index 1; times are JD UT.

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// Greatest eclipse at sunrise or sunset: MaxRiseSetLon/Lat/JdUt, MaxRiseSetCount
// (none, one or two points an instant, from P1 - step to P4 + step).
void ComputeMaximumAtRiseSetCurve(EclipseState& state);

// Beginning or end at sunrise or sunset: BeginEndRiseSetLon/Lat/JdUt,
// BeginEndRiseSetCount (a pair of points an instant, or none; an instant at
// which the shadow axis passes through the Earth's centre gives none).
void ComputeBeginEndAtRiseSetCurve(EclipseState& state);

// The curve of equal magnitude of level percent (10..90 from the map):
// EqualMagNorthLon/Lat with EqualMagNorthCount and EqualMagSouthLon/Lat with
// EqualMagSouthCount, at most one point per branch an instant from
// P1 - 3 steps to P4 + 3 steps; no times. The level's radius replaces l1 in
// state.Elements at every instant; an eclipse type outside 1, 3..7 keeps l1.
// An instant at which the direction of the branches is undefined (its rate
// term c' is 0) gives no point.
void ComputeEqualMagnitudeCurve(EclipseState& state, int level);

// The two curves at sunrise and sunset on demand, once per eclipse: when the
// done flag (MaxRiseSetDone, BeginEndRiseSetDone, cleared by the general
// circumstances) is still false, it is set first and the curve computed.
// True when the curve was computed by this call.
bool DemandMaximumAtRiseSetCurve(EclipseState& state);
bool DemandBeginEndAtRiseSetCurve(EclipseState& state);

// At most this many instants a curve (100 steps, the ends and their margins).
inline constexpr int kCurveInstantLimit = 120;

}  // namespace orvo
