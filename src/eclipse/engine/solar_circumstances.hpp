#pragma once
// General circumstances of a solar eclipse from the Besselian elements
// (Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9):
// greatest eclipse with its place, magnitude and central duration, the first
// and last contacts of the penumbra with the Earth (P1, P4), the beginning and
// end of the central or umbral phase (U1..U4 on the Earth), the title, and
// the tables every later solar computation uses: the elements at the
// reference instant, their hourly differences over five hours, the rate terms
// and the flattened-Earth factors, with the time steps of the curves.
// Instants are Julian days of dynamical time (TT) unless a name ends in Ut.

#include <string>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// Report labels of the contacts and of the central phase.
inline constexpr const char* kFirstContactLabel = "Primo  Contatto ";
inline constexpr const char* kCentralPhaseLabel = "Fase   Centrale ";
inline constexpr const char* kLastContactLabel = "Ultimo Contatto ";
// Shown once when an eclipse the finder called central or non-central proves
// partial.
inline constexpr const char* kUncertainEclipseMessage = "Eclisse incerta ... ????";

// What the window shows after the general circumstances: when Message is not
// empty, a message box with an OK button and no title of its own.
struct SolarCircumstancesOutcome {
    std::string Message;
};

// The general circumstances of row state.SelectedIndex of state.YearTable
// (the solar curve arrays sized, AllocateSolarCurveArrays). It clears the
// curves' done flags, sets HasCentralLine and HasUmbraLimits and the map's
// four show flags of level state.MapIndex by the type, refines the row's
// instant to the least distance of the shadow axis from the Earth's centre
// (state.EventJd keeps it), and writes greatest eclipse (MaxJd, MaxJdUt,
// MaxPointLon/Lat in degrees east positive, Magnitude, MaxDuration in
// minutes: the central duration for types 5 to 7, P1 to P4 for types 1, 3, 4),
// the central or umbral phase (not for type 1, whose central fields keep
// their values), P1 and P4, CentralStep, GeneralStep and the title.
// An eclipse for which no point of the Earth comes near the shadow axis
// becomes partial in the table ("Parziale", code 1) and the message is
// returned. In the visible-eclipse search (state.SearchMode) it is silent
// and stops once greatest eclipse is known. A selected index outside the
// table computes nothing.
SolarCircumstancesOutcome ComputeSolarGeneralCircumstances(EclipseState& state);

}  // namespace orvo
