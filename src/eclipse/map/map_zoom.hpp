#pragma once
// The zoom levels of the solar world map and the pointer's panels: the
// factor of a zoom circle, the new level it makes, the walk through the
// levels with Shift and the right button, and the longitude and latitude
// texts of the status bar.

#include <string>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// The radius of a zoom circle that makes factor 1: a circle of radius r
// (map units) enlarges the map by the whole part of kZoomReferenceRadius / r.
inline constexpr double kZoomReferenceRadius = 320.0;
// The deepest zoom level.
inline constexpr int kDeepestMapLevel = 15;

enum class ZoomRefusal {
    None,
    NoCircle,        // a click without moving: radius 0
    FactorZero,      // a circle larger than 320 map units
    ScaleTooLarge,   // the scale would exceed 12000
    TooDeep,         // a sixteenth zoom level
};

struct ZoomCheck {
    int Factor = 0;
    ZoomRefusal Refusal = ZoomRefusal::None;
};

// The factor of a zoom circle of radius (single precision, as the window
// keeps it) from the level shown, or why the zoom is refused.
ZoomCheck CheckZoom(const MapView& view, int mapIndex, float radius);

// Makes the new level below state.MapIndex centred on map point (x, y) at
// the scale times factor: the centre by MapPixelToGeographic, MapIndex and
// DeepestLevel the new level (deeper levels dropped), the zoom stack's entry
// stored and every per-level field of MapStyle copied from the level zoomed
// from. The caller has checked the zoom.
void ApplyZoom(EclipseState& state, float x, float y, int factor);

// The level the Shift + right-button walk goes to from level, with deepest
// the deepest level (0, 1, .. deepest, deepest - 1, .. 0, 1, ...);
// cycleUpward keeps the direction. -1 when only the world map exists.
int NextCycledLevel(int level, int deepest, bool& cycleUpward);

// " Long.= 012,3 W" and " Lat.= 45,7N ": the pointer's longitude and
// latitude (degrees, east and north positive) as the status bar shows them.
std::string PointerLongitudeText(double lonDeg, char decimalSeparator);
std::string PointerLatitudeText(double latDeg, char decimalSeparator);

}  // namespace orvo
