#pragma once
// The outlines of the penumbra and of the umbra on the Earth at one instant of
// a solar eclipse, and the series of instants whose outlines the world map
// shows as time curves: one list row and one curve file per instant.
//
// An outline is traced on the shadow's circle on the fundamental plane, one
// degree of position angle at a time; where the circle cuts the Earth's limb
// only the arc inside the disc is traced, ending exactly at the crossing, so
// a closed outline has 362 points and an arc fewer, which tells the drawing
// whether to close it.

#include <filesystem>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve.hpp"
#include "platform/result.hpp"

namespace orvo {

// Points of a closed outline (0..359 degrees, one just short of 360 from the
// added steps and one at 360 exactly).
inline constexpr int kClosedOutlinePoints = 362;

enum class ShadowCone { Penumbra, Umbra };

// The range of position angle traced on the shadow's circle, radians.
struct OutlineRange {
    double Start = 0.0;
    double End = 0.0;
    bool WholeCircle = true;
};
// The range for a circle of radius l (signed) around the axis (x, y).
OutlineRange OutlineRangeOf(double x, double y, double l);

// The outline of cone with the elements e of an instant of eclipse (its
// ellipsoid, rho1 and delta T): points in degrees, at most
// kClosedOutlinePoints. A point off the flattened disc is put on the limb.
Curve ComputeShadowOutline(const SolarEclipseElements& eclipse, const BesselianElements& e, ShadowCone cone);
inline Curve ComputePenumbraOutline(const SolarEclipseElements& eclipse, const BesselianElements& e)
{
    return ComputeShadowOutline(eclipse, e, ShadowCone::Penumbra);
}
inline Curve ComputeUmbraOutline(const SolarEclipseElements& eclipse, const BesselianElements& e)
{
    return ComputeShadowOutline(eclipse, e, ShadowCone::Umbra);
}

// An instant (UT) as the time curves show it: "dd/mm/yyyyEE", the
// historical year's absolute value and its era text ("AC" or blanks), and the
// whole hour and minutes, rounded to 0.01 minute with the carry into the hour
// and the day (RoundRowInstant): 10h 59.996m is 11:00.00.
struct OutlineInstant {
    std::string DateText;
    int Hour = 0;
    float Minutes = 0.0f;
};
OutlineInstant SplitOutlineInstant(double jdUt);

// The list row of an instant (UT): "dd/mm/yyyyEE hh:mm.mm", 21 characters,
// the historical year's absolute value and its era text ("AC" or blanks),
// minutes with the user's decimal comma.
std::string FormatOutlineRow(double jdUt);
// Characters 14 to 21 of a row: its time, hh:mm.mm.
std::string OutlineRowTime(const std::string& row);
// What the map's status panel shows for a row: " T.U. " + time + " ".
std::string OutlineStatusText(const std::string& row);

// What the series asks of the window that runs it.
class OutlineSeriesHooks {
public:
    virtual ~OutlineSeriesHooks() = default;
    // A row was appended (its index is the number of rows before it).
    virtual void AddRow(const std::string& row) = 0;
    // The share of the series done, 0..1.
    virtual void Progress(float fraction) = 0;
    // Lets the window's events run (a stop press sets state.OutlineStop).
    virtual void YieldToEvents() = 0;
};

// One series of instants.
struct OutlineSeriesRequest {
    double StartJd = 0.0;   // TT
    double EndJd = 0.0;     // TT; no instant passes it
    double StepDays = 0.0;
    int Count = 0;          // instants
    ShadowCone Cone = ShadowCone::Penumbra;
    // With a penumbra series: the umbra's outline too, for the instants
    // within the central phase.
    bool Synchronise = false;
};

struct OutlineSeriesResult {
    std::vector<std::string> Rows;
    int Instants = 0;        // done (fewer than asked when stopped)
    bool Stopped = false;
    Status Written;          // the first file that could not be written stops the series
};

// The series of the selected solar eclipse of state into folder: for each
// instant the outline of the cone, a row and its file NNNNN.out (NNNNN the
// row's index), the umbra's beside it in NNNNN.scz when synchronised; an
// instant whose outline has no point gives no row. After each instant the
// hooks' events run and state.OutlineStop (left set) ends the series.
// state.OutlineSeriesCount becomes the instants done, state.Outline holds the
// last outline. The caller has removed the old files. hooks may be null.
OutlineSeriesResult ComputeOutlineSeries(EclipseState& state, const std::filesystem::path& folder,
                                         const OutlineSeriesRequest& request, OutlineSeriesHooks* hooks);

// The text of the progress bar at fraction: the whole percentage rounded,
// followed by "%".
std::string PercentBarText(float fraction);

}  // namespace orvo
