/*
 * Draws the base layer of the stereographic map (coastlines, equator, prime meridian, poles),
 * curves given in degrees and the observer's mark, and sets up the event time for a place picked
 * on the map. The drawing functions share one path: a point is projected with the view's longitude
 * offset, tested against a window in map units and handed to a run pen that joins neighbours only
 * while they stay inside. Canvas settings changed on the way are put back before returning, except
 * the line style, which is left solid.
 */
#include "eclipse/map/base_map.hpp"

#include <algorithm>
#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

namespace {

// The graticule step is 180 / 72 = 2.5 degrees: 144 steps close the equator at 360, and 73 steps
// from -90 reach 92.5.
constexpr double kDeg = kPi / 180.0;
constexpr int kEquatorPoints = 145;        // longitudes 0, 2.5, .. 360 degrees
constexpr int kMeridianPoints = 74;        // latitudes -90, -87.5, .. 92.5 degrees
constexpr double kGraticuleStepRad = kPi / 72.0;
constexpr float kPoleCircleRadius = 2.0f;  // map units
constexpr float kMarkRadius = 4.0f;        // map units
constexpr float kMarkArmBefore = 9.0f;     // map units left of and above the site
constexpr float kMarkArmAfter = 10.0f;     // right of and below

// The pen of a line drawing: a point inside the window continues the run (or
// starts one with a single pixel); a point outside ends it.
class RunPen {
public:
    RunPen(MapCanvas& canvas, MapColour colour) : m_canvas(canvas), m_colour(colour) {}
    // True when the point was drawn.
    bool add(const MapClipWindow& window, float x, float y)
    {
        // A line is not cut at the window's edge: it stops at the last point inside and starts
        // anew at the next one, so the gap depends on the spacing of the points.
        if (!window.contains(x, y)) {
            m_run = 0;
            return false;
        }
        if (m_run == 0)
            m_canvas.SetPixel(x, y, m_colour);
        else
            m_canvas.LineTo(x, y, m_colour);
        // LineTo gets only its end point and starts where the canvas last drew. Points of two pens
        // must therefore not be mixed on one canvas.
        ++m_run;
        return true;
    }
    void lift() { m_run = 0; }

private:
    MapCanvas& m_canvas;
    MapColour m_colour;
    int m_run = 0;
};

// Keeps the index inside the per-level arrays: -1 gives level 0, kMapLevels gives the last level.
std::size_t levelOf(const EclipseState& state)
{
    return static_cast<std::size_t>(std::clamp(state.MapIndex, 0, kMapLevels - 1));
}

// At a pole the cosine of the latitude is 0, so the longitude passed makes no difference. Print
// takes no colour, so the caller must have set the canvas's fore colour.
void drawPole(MapCanvas& canvas, const MapView& view, float offset, float sinLat, const char* label,
              MapColour colour)
{
    float x = 0.0f;
    float y = 0.0f;
    ProjectStereographic(view, offset, 0.0f, sinLat, 0.0f, x, y);
    if (!kEquatorWindow.contains(x, y)) return;
    canvas.Circle(x, y, kPoleCircleRadius, colour);
    canvas.Print(x, y, label);
}

}  // namespace

// Shows the wait state for as long as the object lives, so that early returns end it too. The mode
// and text are set before the box opens. The box may be null. Do not nest: the inner object's end
// clears the mode for the outer one as well.
MapWait::MapWait(EclipseState& state, MapWaitBox* box, const std::string& text) : m_state(state), m_box(box)
{
    m_state.InfoWaitMode = true;
    m_state.InfoMessage = text;
    if (m_box) m_box->Open();
}

MapWait::~MapWait()
{
    if (m_box) m_box->Close();
    m_state.InfoWaitMode = false;
}

MapColour MapStyleColour(int index) { return PaletteColour(index); }

void DrawCoastlines(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox)
{
    MapWait wait(state, waitBox, "Disegno la Mappa");
    const MapView& view = state.MapView;
    const float offset = MapLongitudeOffset(view);
    RunPen pen(canvas, MapStyleColour(state.MapStyle.CoastlineColour[levelOf(state)]));
    const std::vector<float>& v = state.CoastlinePoints;
    // Stops at the shorter of the table's nominal length and the data present; with no data loaded
    // nothing is drawn.
    const int pairs = std::min(kCoastlinePairs, static_cast<int>(v.size() / 2));
    for (int n = 0; n < pairs; ++n) {
        // Pairs are stored latitude first, while MapPointOfDegrees takes the longitude first. A
        // break marker stands in the latitude and ends the line, otherwise separate coasts would
        // be joined.
        const float lat = v[static_cast<std::size_t>(2 * n)];
        const float lon = v[static_cast<std::size_t>(2 * n + 1)];
        if (lat == kCoastlineBreak) {
            pen.lift();
            continue;
        }
        const MapPoint p = MapPointOfDegrees(lon, lat);
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, p.LonRad, p.SinLat, p.CosLat, x, y);
        pen.add(kCoastlineWindow, x, y);
    }
}

void DrawEquatorMeridianPoles(const EclipseState& state, MapCanvas& canvas)
{
    const MapView& view = state.MapView;
    const float offset = MapLongitudeOffset(view);
    const MapColour colour = MapStyleColour(state.MapStyle.GraticuleColour[levelOf(state)]);
    canvas.SetLineStyle(MapLineStyle::DashDot);

    // Equator.
    RunPen equator(canvas, colour);
    for (int i = 0; i < kEquatorPoints; ++i) {
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, static_cast<float>(i * kGraticuleStepRad), 0.0f, 1.0f, x, y);
        equator.add(kEquatorWindow, x, y);
    }
    // Prime meridian, from the south pole to 2.5 degrees past the north pole.
    RunPen meridian(canvas, colour);
    for (int i = 0; i < kMeridianPoints; ++i) {
        // Past 90 degrees the cosine turns negative, about -0.044 at 92.5, which puts the last
        // point at latitude 87.5 on the opposite meridian, so the line runs through the pole.
        const float latRad = static_cast<float>(-kPi / 2.0 + i * kGraticuleStepRad);
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, 0.0f, static_cast<float>(std::sin(static_cast<double>(latRad))),
                             static_cast<float>(std::cos(static_cast<double>(latRad))), x, y);
        meridian.add(kMeridianWindow, x, y);
    }
    // Solid again before the poles, so that their circles are not dashed.
    canvas.SetLineStyle(MapLineStyle::Solid);

    // Poles.
    const MapColour fore = canvas.ForeColour();
    canvas.SetForeColour(colour);
    drawPole(canvas, view, offset, 1.0f, "P.Nord", colour);
    drawPole(canvas, view, offset, -1.0f, "P.Sud", colour);
    canvas.SetForeColour(fore);
}

// Sets only the ends it finds: Last is the last point drawn, First is written only when point 0
// itself is inside the window. With no point drawn, ends keeps the caller's values.
void DrawMapPolyline(const MapView& view, MapCanvas& canvas, std::span<const CurvePoint> points, MapColour colour,
                     MapPolylineEnds& ends)
{
    const float offset = MapLongitudeOffset(view);
    RunPen pen(canvas, colour);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const MapPoint p = MapPointOfDegrees(points[i].Longitude, points[i].Latitude);
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, p.LonRad, p.SinLat, p.CosLat, x, y);
        if (!pen.add(kCoastlineWindow, x, y)) continue;
        ends.LastX = x;
        ends.LastY = y;
        if (i == 0) {
            ends.FirstX = x;
            ends.FirstY = y;
        }
    }
}

// Finds the smallest y, the highest point since y grows downwards. Points outside the window count
// too. If no point lies above 400, CurveTopY stays 400 and CurveTopX keeps its former value.
void FindCurveTopOnMap(MapView& view, std::span<const CurvePoint> points)
{
    constexpr float kStartTop = 400.0f;  // map units
    const float offset = MapLongitudeOffset(view);
    view.CurveTopY = kStartTop;
    for (const CurvePoint& c : points) {
        const MapPoint p = MapPointOfDegrees(c.Longitude, c.Latitude);
        float x = 0.0f;
        float y = 0.0f;
        ProjectStereographic(view, offset, p.LonRad, p.SinLat, p.CosLat, x, y);
        if (x == kMapUnprojectable && y == kMapUnprojectable) continue;
        if (y < view.CurveTopY) {
            view.CurveTopY = y;
            view.CurveTopX = x;
        }
    }
}

void ToggleObserverMark(const EclipseState& state, MapCanvas& canvas)
{
    const MapColour fore = canvas.ForeColour();
    const MapDrawMode mode = canvas.DrawMode();
    const MapColour colour = PaletteColour(kObserverMarkPaletteIndex);
    canvas.SetForeColour(colour);
    // Drawing twice in this mode restores the pixels, so the same call shows and removes the mark.
    // The view and the site must be unchanged between the two calls, or a second mark appears
    // instead.
    canvas.SetDrawMode(MapDrawMode::NotXor);
    float x = 0.0f;
    float y = 0.0f;
    ProjectDegrees(state.MapView, state.SiteLongitude, state.SiteLatitude, x, y);
    if (kObserverMarkWindow.contains(x, y)) {
        canvas.Circle(x, y, kMarkRadius, colour);
        canvas.Line(x, y - kMarkArmBefore, x, y + kMarkArmAfter, colour);
        canvas.Line(x - kMarkArmBefore, y, x + kMarkArmAfter, y, colour);
    }
    canvas.SetForeColour(fore);
    canvas.SetDrawMode(mode);
}

// Expects the site's longitude and latitude to be set already. The height is zeroed before the
// geocentric values that depend on it are renewed. The site is changed and saved before the
// search, so it stays changed even when a failure returns early with a message.
MapPointObservation ObserveLocalMaximumAtMapPoint(EclipseState& state, const ProgramFiles& files)
{
    MapPointObservation out;
    state.SiteHeight = 0.0f;
    UpdateObserverGeocentric(state);
    state.SiteKind = SiteKind::Occasional;
    state.SiteName = FixedText(kOccasionalSiteName, kSiteNameLength);
    if (state.TimeZoneAuto) state.TimeZone = static_cast<int>(TimeZoneFromLongitude(state.SiteLongitude));
    if (const Status saved = SaveEclipseSettings(state, files); !saved) {
        out.MessageTitle = "Errore";
        out.Message = saved.error().message();
        return out;
    }
    double jdUt = 0.0;
    if (state.Kind == EclipseKind::Solar) {
        const SolarLocalOutcome local = FindSolarLocalMaximum(state, files);
        if (local.Status != SolarLocalStatus::MaximumFound) {
            out.MessageTitle = local.MessageTitle;
            out.Message = local.Message;
            return out;
        }
        jdUt = state.LocalMaxJd;
    } else {
        // A lunar maximum is the same instant for every place, so no local search is needed;
        // subtracting DeltaT, in days, turns it into UT.
        jdUt = state.Lunar.MaxJd - state.DeltaT;
    }
    SetLocalMaximumInstant(state, jdUt);
    out.Found = true;
    return out;
}

void SetLocalMaximumInstant(EclipseState& state, double jdUt)
{
    state.EventJd = jdUt + state.DeltaT;
    // Julian Day of 0 h UT of the date.
    const double whole = std::floor(jdUt);
    // Julian Days begin at noon, so midnight falls on .5: 2451545.25 gives 2451544.5, and
    // 2451545.75 gives 2451545.5.
    state.JdAt0h = (jdUt - whole) >= 0.5 ? whole + 0.5 : whole - 0.5;
    JulianDayToCalendarDate(jdUt, state.EventDay, state.EventMonth, state.EventYear);
    // EventDay carries the time as its fraction: .75 gives 18 hours.
    const double hours = 24.0 * (state.EventDay - std::floor(state.EventDay));
    state.UtHour = static_cast<int>(std::floor(hours));
    // Minutes rounded to hundredths: 18.5125 hours leave 0.5125 * 6000 = 3075, that is 30.75
    // minutes.
    state.UtMinute = static_cast<float>(std::floor((hours - state.UtHour) * 6000.0 + 0.5) / 100.0);
}

}  // namespace orvo
