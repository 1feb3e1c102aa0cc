#pragma once
// The world map of the selected eclipse as each level's base image holds it:
// background, coastlines, the solar curves with the contact points or the
// lunar zones of visibility, equator, meridian and poles. Overlays (labels,
// time curves, curves of equal magnitude, captions, the observer mark) are
// drawn over a copy of that image by the map window.

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/base_map.hpp"

namespace orvo {

// A separate point of a curve (penumbra limits, curves at sunrise and
// sunset) is drawn only strictly inside this window; a polyline uses the
// inclusive kCoastlineWindow.
inline constexpr MapClipWindow kCurvePointWindow{-320.0f, 958.0f, -220.0f, 655.0f, false};

// Radius of the contact points and of the sub-lunar point, map units.
inline constexpr float kMapPointRadius = 3.0f;
// Font size of the contact labels, points.
inline constexpr float kContactLabelPoints = 7.0f;

// The map view of the map window's opening: the frame, the centre (solar:
// greatest eclipse at scale 120, the zoom stack's entry 0 set; lunar: the
// sub-lunar point of the horizon curve at greatest eclipse at scale 90, only
// the entry's scale set) and no zoom level.
void OpenSolarMapView(EclipseState& state);
void OpenLunarMapView(EclipseState& state);

// The solar curves the level shown enables, each computed first when the
// selected eclipse does not have it yet (with its wait text in waitBox):
// the umbra limits and the central line as polylines, the penumbra limits
// and the curves at sunrise and sunset as separate points, then with the
// graticule on the contact points "P.C." and "U.C.".
void DrawSolarEclipseCurves(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox);

// The first- and last-contact points: a black disc with its label, grey on
// the backgrounds lighter than light blue, white on the others.
void DrawSolarContactPoints(const EclipseState& state, MapCanvas& canvas);

// The zones of the lunar eclipse whose flags are set, in the order U1, U4,
// U2, U3, greatest eclipse: each curve computed when missing, its sub-lunar
// point marked and the zone drawn as the circle through the curve's top
// point on the sub-lunar point's row.
void DrawLunarZones(EclipseState& state, MapCanvas& canvas);

// A level's base image: the picture cleared to the level's background, the
// coastlines and the graticule when the level shows them, and between them
// the solar curves or the lunar zones.
void DrawSolarLevel(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox);
void DrawLunarLevel(EclipseState& state, MapCanvas& canvas, MapWaitBox* waitBox);

}  // namespace orvo
