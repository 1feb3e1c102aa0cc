/*
 * Opens the solar and lunar views of the map and paints a whole level of either onto a MapCanvas.
 * DrawSolarLevel and DrawLunarLevel clear the canvas, then lay down coastlines, eclipse curves or
 * zones, and the graticule, so a later step draws over an earlier one. Solar curves take their
 * colours and switches at the level MapIndex selects, while the lunar zones have one set for all
 * levels. Solar curves are computed when first needed and stay in EclipseState for later redraws.
 * Projection depends on state.MapView, so the view must be opened before a level is drawn.
 */
#include "eclipse/map/map_composition.hpp"

#include <algorithm>
#include <cmath>

#include "eclipse/engine/eclipse_session.hpp"

namespace orvo {

namespace {

// A MapIndex outside the levels is taken as the nearest one, so the style arrays are not indexed
// past their ends.
std::size_t levelOf(const EclipseState& state)
{
    return static_cast<std::size_t>(std::clamp(state.MapIndex, 0, kMapLevels - 1));
}

// A red + 256 green + 65536 blue colour value.
std::uint32_t colourValue(MapColour rgb)
{
    // MapColour has red in its high byte, so the channels swap places: pure blue, 0x0000FF,
    // becomes 255 * 65536 = 16711680.
    const std::uint32_t r = (rgb >> 16) & 0xFF;
    const std::uint32_t g = (rgb >> 8) & 0xFF;
    const std::uint32_t b = rgb & 0xFF;
    return r + 256u * g + 65536u * b;
}

// Joins the points with lines. The end points DrawMapPolyline reports are not needed here and are
// dropped.
void drawCurve(const MapView& view, MapCanvas& canvas, const Curve& curve, MapColour colour)
{
    MapPolylineEnds ends;
    DrawMapPolyline(view, canvas, curve.points(), colour, ends);
}

// Sets one pixel per point and joins nothing, so the order of the points and gaps between them do
// not matter.
void drawCurvePoints(const MapView& view, MapCanvas& canvas, const Curve& curve, MapColour colour)
{
    // Depends on the view alone, so it is taken once for the whole curve.
    const float offset = MapLongitudeOffset(view);
    for (const CurvePoint& c : curve.points()) {
        const MapPoint p = MapPointOfDegrees(c.Longitude, c.Latitude);
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, p.LonRad, p.SinLat, p.CosLat, x, y);
        if (kCurvePointWindow.contains(x, y)) canvas.SetPixel(x, y, colour);
    }
}

// Computes a curve once, with its wait text while it is computed.
template <class Demand>
void demandWithWait(EclipseState& state, MapWaitBox* waitBox, bool done, const char* text, Demand demand)
{
    if (done) return;
    // The box closes when wait goes out of scope, after demand returns or throws. A curve already
    // done returns above and never opens it.
    MapWait wait(state, waitBox, text);
    demand(state);
}

}  // namespace

void OpenSolarMapView(EclipseState& state)
{
    MapView& v = state.MapView;
    SetMapCentre(v, static_cast<float>(state.Solar.MaxPointLon), static_cast<float>(state.Solar.MaxPointLat),
                 kSolarMapScale);
    // A newly opened map starts at the bottom of the zoom stack, forgetting how deep an earlier
    // one went.
    v.DeepestLevel = 0;
    StoreMapLevel(v, 0);
}

void OpenLunarMapView(EclipseState& state)
{
    MapView& v = state.MapView;
    // HorizonMax is read as it stands, without a demand for it, so the curve of the lunar maximum
    // must have been computed before this call.
    const CurvePoint& sub = state.HorizonMax.SubLunar;
    SetMapCentre(v, sub.Longitude, sub.Latitude, kLunarMapScale);
    v.DeepestLevel = 0;
    v.ZoomStackScale[0] = kLunarMapScale;
}

void DrawSolarEclipseCurves(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox)
{
    const std::size_t level = levelOf(state);
    const MapStyle& style = state.MapStyle;
    const MapView& view = state.MapView;

    // Both the style and the eclipse must allow the limits; an eclipse without them is spared the
    // computation too.
    if (style.ShowUmbraLimits[level] && state.Solar.HasUmbraLimits) {
        // DemandUmbraLimits serves both limits, so the Done flag of the first stands for the pair.
        // PenumbraNorth does the same for the penumbra below.
        demandWithWait(state, waitBox, state.UmbraLimit1.Done, "Calcolo limiti ombra", DemandUmbraLimits);
        const MapColour colour = MapStyleColour(style.UmbraLimitColour[level]);
        if (state.UmbraLimit1.count() > 0) drawCurve(view, canvas, state.UmbraLimit1, colour);
        if (state.UmbraLimit2.count() > 0) drawCurve(view, canvas, state.UmbraLimit2, colour);
    }
    if (style.ShowTotalityLine[level] && state.Solar.HasCentralLine) {
        demandWithWait(state, waitBox, state.CentralLine.Done, "Calcolo linea totalita`", DemandCentralLine);
        drawCurve(view, canvas, state.CentralLine, MapStyleColour(style.TotalityColour[level]));
    }
    if (style.ShowPenumbraLimits[level]) {
        demandWithWait(state, waitBox, state.PenumbraNorth.Done, "Calcolo limiti penombra", DemandPenumbraLimits);
        const MapColour colour = MapStyleColour(style.PenumbraLimitColour[level]);
        drawCurvePoints(view, canvas, state.PenumbraNorth, colour);
        drawCurvePoints(view, canvas, state.PenumbraSouth, colour);
    }
    if (style.ShowRiseSetCurves[level]) {
        const MapColour colour = MapStyleColour(style.RiseSetColour[level]);
        // The two rise and set curves are demanded one at a time, so each has its own wait text
        // and is drawn before the next is computed.
        demandWithWait(state, waitBox, state.BeginEndRiseSet.Done, "Calcolo inizio/fine al sorg./tram.",
                       DemandBeginEndAtRiseSetCurve);
        drawCurvePoints(view, canvas, state.BeginEndRiseSet, colour);
        demandWithWait(state, waitBox, state.MaxRiseSet.Done, "Calcolo max sorg./tram.",
                       DemandMaximumAtRiseSetCurve);
        drawCurvePoints(view, canvas, state.MaxRiseSet, colour);
    }
    // The contact points have no switch of their own and follow the graticule's.
    if (style.ShowGraticule[level]) DrawSolarContactPoints(state, canvas);
}

void DrawSolarContactPoints(const EclipseState& state, MapCanvas& canvas)
{
    const std::size_t level = levelOf(state);
    const std::string fontName = canvas.FontName();
    const float fontSize = canvas.FontSize();
    // Keeps the font and changes only its size; the old size is put back at the end, rounded to
    // whole points, so 9.6 returns as 10.
    canvas.SetFont(fontName, kContactLabelPoints);
    // Blue weighs most in this comparison, whose threshold is pure blue, 16711680. A white
    // background, 16777215, lies above it and gets light grey labels; black, 0, gets white ones.
    const MapColour background = MapStyleColour(state.MapStyle.BackgroundColour[level]);
    const MapColour label =
        colourValue(background) > colourValue(PaletteColour(9)) ? PaletteColour(7) : PaletteColour(15);
    const struct {
        double lon, lat;
        const char* text;
    } contacts[] = {{state.Solar.P1PointLon, state.Solar.P1PointLat, "P.C."},
                    {state.Solar.P4PointLon, state.Solar.P4PointLat, "U.C."}};
    for (const auto& c : contacts) {
        float x = 0.0f;
        float y = 0.0f;
        ProjectDegrees(state.MapView, c.lon, c.lat, x, y);
        if (!kCurvePointWindow.contains(x, y)) continue;
        canvas.FilledCircle(x, y, kMapPointRadius, canvas.ForeColour(), PaletteColour(0));
        // Print takes its colour from the canvas, so the fore colour is swapped for the label and
        // put back before the next contact's circle uses it for its outline.
        const MapColour fore = canvas.ForeColour();
        canvas.SetForeColour(label);
        canvas.Print(x, y, c.text);
        canvas.SetForeColour(fore);
    }
    canvas.SetFont(fontName, std::round(fontSize));
}

void DrawLunarZones(EclipseState& state, MapCanvas& canvas)
{
    MapStyle& style = state.MapStyle;
    const struct {
        bool show;
        LunarPhase phase;
        int colour;
    } zones[] = {
        {style.ShowPartialBeginZone, LunarPhase::PartialBegin, style.PartialBeginZoneColour},
        {style.ShowPartialEndZone, LunarPhase::PartialEnd, style.PartialEndZoneColour},
        {style.ShowTotalBeginZone, LunarPhase::TotalBegin, style.TotalBeginZoneColour},
        {style.ShowTotalEndZone, LunarPhase::TotalEnd, style.TotalEndZoneColour},
        {style.ShowMaxZone, LunarPhase::Maximum, style.MaxZoneColour},
    };
    for (const auto& z : zones) {
        if (!z.show) continue;
        // Must come before HorizonCurveOf is read, as the curve may not have been computed yet. No
        // wait box is shown for it.
        DemandMoonHorizonCurve(state, z.phase);
        const MoonHorizonCurve& curve = HorizonCurveOf(state, z.phase);
        // A phase whose curve has no points gets neither a mark nor a zone.
        if (curve.Points.empty()) continue;
        // Leaves its result in CurveTopX and CurveTopY of the shared MapView, overwriting the
        // previous zone's, so the radius has to be worked out within the same pass.
        FindCurveTopOnMap(state.MapView, curve.Points.points());
        float xs = 0.0f;
        float ys = 0.0f;
        ProjectDegrees(state.MapView, curve.SubLunar.Longitude, curve.SubLunar.Latitude, xs, ys);
        const MapColour colour = MapStyleColour(z.colour);
        canvas.Circle(xs, ys, kMapPointRadius, colour);
        // The zone: the circle on the sub-lunar point's row through the curve's top point.
        const float radius = ys - state.MapView.CurveTopY;
        // With y growing downwards, a sub-lunar point at y 350 and a curve top at 120 give a
        // radius of 230. A top level with or below the sub-lunar point gives 0 or less, and only
        // the small mark is drawn.
        if (radius > 0.0f) canvas.Circle(state.MapView.CurveTopX, ys, radius, colour);
    }
}

void DrawSolarLevel(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox)
{
    const std::size_t level = levelOf(state);
    // Clearing has to come first, since it fills the whole picture and would wipe out anything
    // drawn before it.
    canvas.Clear(MapStyleColour(state.MapStyle.BackgroundColour[level]));
    if (state.MapStyle.ShowCoastlines[level]) DrawCoastlines(state, canvas, waitBox);
    DrawSolarEclipseCurves(state, canvas, waitBox);
    if (state.MapStyle.ShowGraticule[level]) DrawEquatorMeridianPoles(state, canvas);
}

void DrawLunarLevel(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox)
{
    const std::size_t level = levelOf(state);
    canvas.Clear(MapStyleColour(state.MapStyle.BackgroundColour[level]));
    if (state.MapStyle.ShowCoastlines[level]) DrawCoastlines(state, canvas, waitBox);
    // Drawn after the coastlines, so the zone outlines stay visible where they cross them.
    DrawLunarZones(state, canvas);
    if (state.MapStyle.ShowGraticule[0]) DrawEquatorMeridianPoles(state, canvas);
}

}  // namespace orvo
