#pragma once
// General circumstances of a lunar eclipse and the curves on which the Moon
// stands on the horizon at its phases.
//
// The Moon's offset from the centre of the Earth's shadow is tabulated hour by
// hour (nine rows around the eclipse); greatest eclipse and the contacts come
// from the relative motion through the table, each contact corrected once on
// the table (J. Meeus, Astronomical Formulae for Calculators, ch. 27;
// Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9 D).
// Instants are Julian days of dynamical time (TT); offsets and radii are
// arc-seconds.

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// Event texts of the lunar report (28 characters each), in the order P1, U1,
// U2, greatest eclipse, U3, U4, P4, and the report's fixed labels.
inline constexpr const char* kLunarEventTexts[7] = {
    " Inizio Eclisse di Penombra ", " Inizio Eclisse Parziale    ", " Inizio Eclisse Totale      ",
    " Massimo dell'Eclisse       ", " Fine   Eclisse Totale      ", " Fine   Eclisse Parziale    ",
    " Fine   Eclisse di Penombra "};
inline constexpr const char* kLunarZenithLabel = "Allo   Zenit ";
inline constexpr const char* kLunarReportHeader = "Data       Ist.(T.U.)  Magnit. Durata";
inline constexpr const char* kLunarHorizonCaption = "Al sorgere e al tramonto";

// Lunar eclipse types (state.EclipseType).
inline constexpr int kLunarNoEclipse = 0;
inline constexpr int kLunarPenumbral = 1;
inline constexpr int kLunarPartial = 2;
inline constexpr int kLunarTotal = 3;

// In its three modes:
// - classification (state.LunarSearchMode): the full moon at state.EventJd is
//   examined from two hourly rows; state.EclipseType gets 0 (none) to 3 and,
//   for an eclipse, state.EventJd the first estimate of greatest eclipse;
// - normal: row state.SelectedIndex of state.YearTable is computed in full:
//   the hourly table, the contacts P1..P4 (TT, and their UT dates), greatest
//   eclipse (TT, UT fields, title), magnitude (penumbral for type 1, umbral
//   otherwise), the report texts, the constants of the horizon curves, whose
//   done flags and counts it clears;
// - visible-eclipse search (state.SearchMode): as normal, except that a
//   penumbral eclipse only sets state.SearchSkip.
// A selected index outside the table's rows leaves EclipseType 0 and computes
// nothing.
void ComputeLunarGeneralCircumstances(EclipseState& state);

// The curve along which the Moon's centre stands on the horizon at U1, U2,
// greatest eclipse, U3 and U4 (state.HorizonU1Lon/Lat ... HorizonMaxLon/Lat):
// points 1..145 every 2.5 degrees of hour angle (degrees, east positive) and
// point 146, the sub-lunar point. Each is computed once per eclipse (its done
// flag), after ComputeLunarGeneralCircumstances; a curve for a phase the
// eclipse lacks (state.HasUmbralPhase, HasTotalPhase) gets 0 points. The count
// of the curve at greatest eclipse is state.CentralLineCount.
void ComputeMoonHorizonCurveAtPartialBegin(EclipseState& state);
void ComputeMoonHorizonCurveAtTotalBegin(EclipseState& state);
void ComputeMoonHorizonCurveAtMaximum(EclipseState& state);
void ComputeMoonHorizonCurveAtTotalEnd(EclipseState& state);
void ComputeMoonHorizonCurveAtPartialEnd(EclipseState& state);

// Index of the sub-lunar point in the horizon curve arrays, and the points of
// a computed curve.
inline constexpr int kSubLunarPointIndex = kHorizonCurvePoints;
inline constexpr int kHorizonCurveSteps = 145;

}  // namespace orvo
