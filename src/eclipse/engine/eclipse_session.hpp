#pragma once
// The eclipse session's side of the engine: the context the engine reads,
// made from the session's fields, and the few routines that run an engine
// computation for the eclipse windows and store its result into the session
// (the year's table, the selected eclipse, its curves, the site report).

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"
#include "platform/files.hpp"

namespace orvo {

// The engine's inputs as the session holds them: its tables, kind, year,
// era, ellipsoid of the year, delta T and site. The context points at the
// session's tables: it is valid while the session lives.
EclipseContext MakeEclipseContext(const EclipseState& state);

// The display fields of delta T (hours, minutes and sign of TT - UT).
struct DeltaTDisplay {
    int Hours = 0;
    float Minutes = 0.0f;
    std::string SignText = " ";  // "-" when delta T >= 0, "+" otherwise
};
DeltaTDisplay DisplayOfDeltaT(double deltaT);

// Moves the observing site to longitude and latitude (degrees, east and
// north positive), keeping the observer mark of an open map in step: erased
// at the old site, drawn again at the new one.
void MoveObservingSite(EclipseState& state, double longitude, double latitude);

// The eclipses of kind in state.Year into state.YearTable (state.Kind set).
// For solar eclipses with DeltaTAuto, state.DeltaT and its display fields
// follow the year first (a year outside the program's range, which the
// finders refuse, leaves them). Silent while state.SearchMode.
FinderOutcome FindEclipsesOfYear(EclipseState& state, EclipseKind kind);

// The general circumstances of row index of the year's table into
// state.Solar or state.Lunar (as state.Kind says), in the search's mode while
// state.SearchMode; the row updated as the circumstances leave it, the
// curves of the previous eclipse void, and for a solar eclipse outside the
// search the map's show flags of level state.MapIndex set by its type. An
// index outside the table computes nothing. The message to show, if any.
std::string SelectEclipse(EclipseState& state, int index);

// The curves on demand: each computes its curve once per selected eclipse
// and only where the eclipse has it (HasCentralLine, HasUmbraLimits), setting
// its done flag. True when the curve was computed by this call.
bool DemandCentralLine(EclipseState& state);
bool DemandUmbraLimits(EclipseState& state);
bool DemandPenumbraLimits(EclipseState& state);
bool DemandMaximumAtRiseSetCurve(EclipseState& state);
bool DemandBeginEndAtRiseSetCurve(EclipseState& state);
bool DemandMoonHorizonCurve(EclipseState& state, LunarPhase phase);

// The curve of equal magnitude of level percent into state.EqualMagNorth and
// EqualMagSouth (the map draws one level at a time).
void ComputeEqualMagnitudeLevel(EclipseState& state, int level);

// The horizon curve of a phase in the session.
MoonHorizonCurve& HorizonCurveOf(EclipseState& state, LunarPhase phase);

// What the window shows after the site report.
struct SolarLocalOutcome {
    SolarLocalStatus Status = SolarLocalStatus::NotVisible;
    std::string MessageTitle;
    std::string Message;
};

// The local circumstances of the selected solar eclipse at the session's
// site (each of these three marks the sky view's instant to be computed
// afresh), as the limits window shows them: the saved settings are reloaded
// first (a file that cannot be read leaves the fields as they are); a visible
// eclipse is reported on sink (may be null) with ReportText, ListType and the
// ListEvent entries of each row, LocalMagnitude and LocalMaxJd stored; a
// hidden one gives the "Invisibile dalla località" message and sets
// ChartAvailable.
SolarLocalOutcome ShowSolarLocalCircumstances(EclipseState& state, const ProgramFiles& files, ReportSink* sink);

// The map's point of the selected solar eclipse: the settings reloaded as
// above, only LocalMaxJd (UT) found and stored (0 when the maximum does not
// converge: the outcome then carries the message and the caller skips the
// sky view).
SolarLocalOutcome FindSolarLocalMaximum(EclipseState& state, const ProgramFiles& files);

// The visible-eclipse search's verdict on the selected solar eclipse: nothing
// is shown; SearchSkip is set when the eclipse is not visible from the site,
// or when SearchTotalOnly and it is not total there (never cleared here);
// LocalMagnitude and LocalMaxJd stored.
SolarLocalOutcome JudgeSolarLocalVisibility(EclipseState& state);

// Sizes the session's curves for a solar eclipse (130 points, 220 for the
// curves at sunrise and sunset, 370 for an outline) and empties the lunar
// ones (no capacity).
void AllocateSolarCurveArrays(EclipseState& state);
// Sizes the lunar horizon curves (145 points and the sub-lunar point) and
// empties the solar ones.
void AllocateLunarCurveArrays(EclipseState& state);

}  // namespace orvo
