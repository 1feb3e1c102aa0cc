#pragma once
// The path of a solar eclipse on the Earth, instant by instant: the central
// line (where the shadow axis meets the Earth, with the duration of the
// central phase there), the two limits of the umbra or antumbra and the
// northern and southern limits of the penumbra, on the flattened Earth by
// the method of the Explanatory Supplement to the Astronomical Ephemeris
// (1961), ch. 9 (limits by iterating the rate terms a, b, c).
//
// Every routine needs the general circumstances of the eclipse first
// (ComputeSolarGeneralCircumstances): the reference instant state.EventJd,
// the hourly differences, the flattened-Earth terms and the phases with
// their steps. Points are stored from index 1 into the solar curve arrays
// (longitude east positive and latitude in degrees, UT Julian days); a count
// never exceeds the capacity of its arrays. The routines draw nothing.

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// Whether ComputeCentralLine traces the whole line or one point.
enum class CentralLineMode {
    WholeLine,    // from CentralBeginJd - CentralStep to CentralEndJd + CentralStep by CentralStep
    SinglePoint,  // one point at CentralBeginJd (greatest eclipse, for the general circumstances)
};

// The central line into state.CentralLineLon/Lat/Duration/JdUt/Ratio and
// state.CentralLineCount: one point per instant; the duration of the central
// phase in minutes, the ratio (L1' - L2') / (L1' + L2') of the shadows'
// radii at the point. Instants where the axis misses the Earth give a point on
// the limb, so the first and last points of the whole line lie on the limb (at
// most 104 points).
void ComputeCentralLine(EclipseState& state, CentralLineMode mode);

// The two limits of the umbral path from CentralBeginJd - 3 CentralStep to
// CentralEndJd + 3 CentralStep into state.UmbraLimit1... and
// UmbraLimit2... with their counts (at most 108 points each). The first limit
// is the northern one of a total path and the southern one of an annular path.
// An instant where a limit does not reach the Earth gives no point for it.
void ComputeUmbraLimits(EclipseState& state);

// The northern and southern limits of the penumbra from P1Jd - 2 GeneralStep
// to P4Jd + 2 GeneralStep into state.PenumbraNorth... and
// PenumbraSouth... with their counts (at most 106 points each).
void ComputePenumbraLimits(EclipseState& state);

// The curves on demand: each computes its curve once per eclipse, setting
// the done flag first, and only where the eclipse has it (HasCentralLine,
// HasUmbraLimits). True when the curve was computed by this call.
bool DemandCentralLine(EclipseState& state);
bool DemandUmbraLimits(EclipseState& state);
bool DemandPenumbraLimits(EclipseState& state);

}  // namespace orvo
