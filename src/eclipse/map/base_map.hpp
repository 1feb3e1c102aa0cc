#pragma once
// What every world map shows under the eclipse (coastlines, equator, prime
// meridian and poles), the curve routines of the eclipse drawings and the
// observer mark, drawn through a MapCanvas in the colours of the map level
// shown (EclipseState::MapIndex) taken from the state's MapStyle.

#include <span>
#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/map_canvas.hpp"
#include "eclipse/map/map_projection.hpp"
#include "platform/files.hpp"

namespace orvo {

// A window of map units a drawing keeps its points in. The windows are fixed
// numbers, not derived from the frame.
struct MapClipWindow {
    float MinX, MaxX, MinY, MaxY;
    bool Inclusive;
    bool contains(float x, float y) const
    {
        return Inclusive ? (x >= MinX && x <= MaxX && y >= MinY && y <= MaxY)
                         : (x > MinX && x < MaxX && y > MinY && y < MaxY);
    }
};

// Coastlines and curves.
inline constexpr MapClipWindow kCoastlineWindow{-320.0f, 958.0f, -220.0f, 655.0f, true};
// Equator and poles.
inline constexpr MapClipWindow kEquatorWindow{-200.0f, 838.0f, -100.0f, 535.0f, false};
// Prime meridian.
inline constexpr MapClipWindow kMeridianWindow{-200.0f, 838.0f, -150.0f, 585.0f, false};
// The observer mark.
inline constexpr MapClipWindow kObserverMarkWindow{-320.0f, 958.0f, -220.0f, 655.0f, false};

// The coastline pairs the map draws (World.dat holds no count).
inline constexpr int kCoastlinePairs = 11021;
// A latitude of this value marks a break between two polylines.
inline constexpr float kCoastlineBreak = 99.0f;

// The wait box shown around a slow drawing: sets InfoWaitMode and
// InfoMessage, opens the box (when there is one); the destructor closes it
// and clears InfoWaitMode.
class MapWait {
public:
    MapWait(EclipseState& state, MapWaitBox* box, const std::string& text);
    ~MapWait();
    MapWait(const MapWait&) = delete;
    MapWait& operator=(const MapWait&) = delete;

private:
    EclipseState& m_state;
    MapWaitBox* m_box;
};

// The palette colour of a style index.
MapColour MapStyleColour(int index);

// Draws state.CoastlinePoints (latitude, longitude pairs in degrees; a
// latitude of 99 ends a polyline and is not a point) in the coastline colour
// of the level, with the wait box "Disegno la Mappa" shown meanwhile. A
// point outside kCoastlineWindow or not projectable lifts the pen; the next
// point starts a new run with a single pixel. The callers test
// MapStyle::ShowCoastlines.
void DrawCoastlines(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox);

// Draws the equator (every 2.5 degrees of longitude) and the prime meridian
// (latitudes -90..92.5, the last point past the north pole) dash-dotted, and
// a circle of 2 map units with "P.Nord" or "P.Sud" at each pole inside the
// equator window, in the graticule colour of the level. Leaves the fore
// colour and the line style (solid) as it found them.
void DrawEquatorMeridianPoles(const EclipseState& state, MapCanvas& canvas);

// The first and last drawn map points of a polyline.
struct MapPolylineEnds {
    float LastX = 0.0f;
    float LastY = 0.0f;
    float FirstX = 0.0f;
    float FirstY = 0.0f;
};

// Projects and draws a curve (longitude and latitude of each point in
// degrees) in colour, lifting the pen at points outside kCoastlineWindow.
// ends gets the last drawn point and, when the curve's first point was
// drawn, that point; what was not drawn leaves its fields unchanged.
void DrawMapPolyline(const MapView& view, MapCanvas& canvas, std::span<const CurvePoint> points, MapColour colour,
                     MapPolylineEnds& ends);

// The top-most projected point of a curve into view.CurveTopX and CurveTopY,
// starting from CurveTopY = 400 (a curve wholly below keeps CurveTopX).
// No window applies; ties keep the earlier point; a point that cannot be
// projected is passed over.
void FindCurveTopOnMap(MapView& view, std::span<const CurvePoint> points);

// Draws the observer mark at the current site (a circle of 4 map units with
// a cross, light red, not-XOR) or erases it when it is there; nothing when
// the site projects outside kObserverMarkWindow. Fore colour and drawing mode
// are restored.
void ToggleObserverMark(const EclipseState& state, MapCanvas& canvas);

// Site and instant of a local maximum picked on the map: the site (already at
// the picked longitude and latitude) becomes the occasional site at height 0,
// its time zone follows the longitude when automatic, the settings are saved;
// then the instant of the local maximum (solar: the local circumstances at the
// site; lunar: greatest eclipse) is set with SetLocalMaximumInstant.
struct MapPointObservation {
    bool Found = false;          // the instant was set
    std::string MessageTitle;    // else why not
    std::string Message;
};
MapPointObservation ObserveLocalMaximumAtMapPoint(EclipseState& state, const ProgramFiles& files);

// The sky view's instant from jdUt (Julian Day UT): EventJd (TT), JdAt0h,
// EventDay, EventMonth, EventYear, UtHour and UtMinute (minutes rounded to
// hundredths, halves up).
void SetLocalMaximumInstant(EclipseState& state, double jdUt);

}  // namespace orvo
