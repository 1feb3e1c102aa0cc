/*
 * Turns a drawn circle into a new zoom level and steps through the levels that exist. CheckZoom
 * must accept the circle first; its factor then goes to ApplyZoom, which does no checking of its
 * own. NextCycledLevel only computes a level number, and its direction flag lives with the caller
 * between calls.
 */
#include "eclipse/map/map_zoom.hpp"

#include <cmath>

#include "eclipse/map/map_projection.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

ZoomCheck CheckZoom(const MapView& view, int mapIndex, float radius)
{
    ZoomCheck out;
    if (radius == 0.0f) {
        out.Refusal = ZoomRefusal::NoCircle;
        return out;
    }
    // Radius 100 gives floor(3.2) = 3, and 400 gives 0.
    const double factor = std::floor(kZoomReferenceRadius / static_cast<double>(radius));
    // The upper limit keeps the cast within int; a negative, huge or NaN quotient becomes 0 and is
    // refused below.
    out.Factor = factor > 0.0 && factor < 1e6 ? static_cast<int>(factor) : 0;
    if (out.Factor <= 0) {
        out.Factor = 0;
        out.Refusal = ZoomRefusal::FactorZero;
    } else if (out.Factor * static_cast<double>(view.Scale) > kMapMaxScale) {
        out.Refusal = ZoomRefusal::ScaleTooLarge;
    } else if (mapIndex + 1 > kDeepestMapLevel) {
        out.Refusal = ZoomRefusal::TooDeep;
    }
    return out;
}

void ApplyZoom(EclipseState& state, float x, float y, int factor)
{
    MapView& v = state.MapView;
    double lon = 0.0;
    double lat = 0.0;
    // Must run before SetMapCentre, since the point refers to the view still shown.
    MapPixelToGeographic(v, x, y, lon, lat);
    SetMapCentre(v, static_cast<float>(lon), static_cast<float>(lat), v.Scale * static_cast<float>(factor));
    const int from = state.MapIndex;
    const int level = from + 1;
    state.MapIndex = level;
    // Zooming from level 1 with levels up to 3 makes 2 the deepest.
    v.DeepestLevel = level;
    StoreMapLevel(v, level);

    // The new level's style starts as the one it was zoomed from.
    MapStyle& m = state.MapStyle;
    // The lunar values are not copied, having no levels.
    const auto f = static_cast<std::size_t>(from);
    const auto n = static_cast<std::size_t>(level);
    for (auto* c : {&m.TotalityColour, &m.UmbraLimitColour, &m.PenumbraLimitColour, &m.RiseSetColour,
                    &m.PlaceNameColour, &m.NationNameColour, &m.OutlineColour, &m.EqualMagnitudeColour,
                    &m.GraticuleColour, &m.CoastlineColour, &m.BackgroundColour})
        (*c)[n] = (*c)[f];
    for (auto* t : {&m.PlaceFontName, &m.PlaceFontSize, &m.NationFontName, &m.NationFontSize}) (*t)[n] = (*t)[f];
    for (auto* b : {&m.ShowTotalityLine, &m.ShowUmbraLimits, &m.ShowPenumbraLimits, &m.ShowRiseSetCurves,
                    &m.ShowGraticule, &m.ShowCoastlines})
        (*b)[n] = (*b)[f];
}

// With deepest 2, starting from 0 and moving down: 1, 2, 1, 0, 1. Both ends turn round without
// repeating the end level.
int NextCycledLevel(int level, int deepest, bool& cycleUpward)
{
    if (deepest <= 0) return -1;
    if (cycleUpward) {
        ++level;
    } else {
        --level;
        if (level < 0) {
            cycleUpward = true;
            level = 1;
        }
    }
    if (level > deepest) {
        level = deepest - 1;
        cycleUpward = false;
    }
    return level;
}

std::string PointerLongitudeText(double lonDeg, char decimalSeparator)
{
    // Zero counts as east.
    return " Long.= " + formatPattern(std::fabs(lonDeg), "000.0 ", decimalSeparator) + (lonDeg >= 0.0 ? "E" : "W");
}

std::string PointerLatitudeText(double latDeg, char decimalSeparator)
{
    return " Lat.= " + formatPattern(std::fabs(latDeg), "00.0", decimalSeparator) + (latDeg >= 0.0 ? "N" : "S") + " ";
}

}  // namespace orvo
