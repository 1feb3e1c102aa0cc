#pragma once
// The path of a solar eclipse on the Earth, instant by instant: the central
// line (where the shadow axis meets the Earth, with the duration of the
// central phase there), the two limits of the umbra or antumbra and the
// northern and southern limits of the penumbra, on the flattened Earth by
// the method of the Explanatory Supplement to the Astronomical Ephemeris
// (1961), ch. 9 (limits by iterating the rate terms a, b, c).
//
// Every routine reads the general circumstances of the eclipse
// (ComputeSolarGeneralCircumstances): its elements, the phases and their
// steps. Points are longitude east positive and latitude in degrees, with
// their UT Julian days; a curve never holds more than its capacity. The
// routines draw nothing.

#include "eclipse/engine/solar_circumstances.hpp"

namespace orvo {

// The point of the central line at jd (TT): where the shadow axis meets the
// Earth (on the limb when it misses it), the duration of the central phase
// there in minutes and the ratio (L1' - L2') / (L1' + L2') of the shadows'
// radii.
CurvePoint CentralLinePointAt(const SolarEclipseElements& elements, double jd);

// The central line from CentralBeginJd - CentralStep to CentralEndJd +
// CentralStep by CentralStep, one point per instant; instants where the axis
// misses the Earth give a point on the limb, so the first and last points lie
// on the limb (at most 104 points).
Curve ComputeCentralLine(const SolarGeneralCircumstances& eclipse);

// The two limits of the umbral path.
struct UmbraLimits {
    Curve First;   // the northern limit of a total path, the southern one of an annular path
    Curve Second;
};

// The limits of the umbral path of an eclipse of type eclipseType from
// begin - 3 step to end + 3 step (at most 108 points each). An instant where a
// limit does not reach the Earth gives no point for it.
UmbraLimits ComputeUmbraLimits(const SolarEclipseElements& elements, int eclipseType, double begin, double end,
                               double step);
// The same over the eclipse's central phase.
UmbraLimits ComputeUmbraLimits(const SolarGeneralCircumstances& eclipse);

// The northern and southern limits of the penumbra.
struct PenumbraLimits {
    Curve North;
    Curve South;
};

// The limits of the penumbra from P1Jd - 2 GeneralStep to P4Jd + 2
// GeneralStep (at most 106 points each).
PenumbraLimits ComputePenumbraLimits(const SolarGeneralCircumstances& eclipse);

}  // namespace orvo
