#pragma once
// The local circumstances of a lunar eclipse at the observing site: whether
// the Moon stands above the horizon at the umbral contacts and at greatest
// eclipse, the report "CIRCOSTANZE LOCALI" with one row per instant, or the
// message that the eclipse cannot be seen; and the same decision, silent,
// for the visible-eclipse search.

#include <functional>
#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"

namespace orvo {

inline constexpr const char* kLunarLocalTitle = "CIRCOSTANZE LOCALI";
inline constexpr const char* kLunarInvisibleText = "Invisibile dalla località";

// The Moon seen from the site at one instant, degrees: apparent altitude of
// its centre, topocentric semidiameter and dip of the horizon (0 or negative).
struct MoonAltitude {
    double Altitude = 0.0;
    double Semidiameter = 0.0;
    double Dip = 0.0;
};

// The Moon's apparent altitude from state's site at jdTt (Julian day TT) with
// hourUt its universal-time hour (hour + minutes / 60): topocentric place
// (Meeus, Astronomical Algorithms, ch. 40) and refraction when
// state.RefractionOn. Renews state's site terms (SiteRhoSinPhi, SiteRhoCosPhi,
// HorizonDip).
MoonAltitude LunarContactAltitude(EclipseState& state, double jdTt, double hourUt);

using MoonAltitudeFunction = std::function<MoonAltitude(EclipseState&, double jdTt, double hourUt)>;

// What the lunar local circumstances decided.
struct LunarLocalOutcome {
    bool Visible = false;
    std::string Message;  // outside the search, the message of an eclipse not visible (title kLunarLocalTitle)
};

// The local circumstances of state.Lunar (general circumstances computed, an
// umbral phase present) at state's site. Outside state.SearchMode a visible
// eclipse is drawn on sink (the report, ListEvent* rows 1..3 or 1..5,
// ReportText, ListType LunarLocal); one not visible leaves sink as it was
// and, when total, sets ChartAvailable. In search mode nothing is drawn:
// SearchSkip is set for an eclipse not visible, or of magnitude below 1 when
// SearchTotalOnly. altitude gives the Moon's altitude at each instant.
LunarLocalOutcome ShowLunarLocalCircumstances(EclipseState& state, ReportSink* sink,
                                              const MoonAltitudeFunction& altitude = LunarContactAltitude);

}  // namespace orvo
