#pragma once
// The oblique stereographic projection of the world map and its inverse.
//
// The map picture is measured in map units: (0, 0) at the top left corner,
// (kMapFrameWidth, kMapFrameHeight) at the bottom right, x to the right and y
// downwards, whatever the picture's size in pixels. A point at angular
// distance c from the projection centre lies 2 R tan(c / 2) from the centre's
// map point, R = MapView::Scale (so the visible hemisphere is a disc of
// radius 2 R). Snyder, Map Projections - A Working Manual (USGS PP 1395,
// 1987), chapter 21.

#include "eclipse/engine/map_records.hpp"

namespace orvo {

inline constexpr float kMapFrameWidth = 1012.0f;   // map units
inline constexpr float kMapFrameHeight = 700.0f;   // map units
inline constexpr int kMapCentreX = 506;            // map x of the projection centre
inline constexpr int kMapCentreY = 350;            // map y of the projection centre
inline constexpr float kSolarMapScale = 120.0f;    // sphere radius of a solar world map, map units
inline constexpr float kLunarMapScale = 90.0f;     // of a lunar map
inline constexpr float kMapMaxScale = 12000.0f;    // the deepest zoom's limit

// The value of a point the projection cannot place (the antipode of the
// centre); it lies outside every drawing window of the map.
inline constexpr float kMapUnprojectable = -1000.0f;

// Sets the frame, the centre's map point and the projection centre
// (degrees, east and north positive) with its radians, sine and cosine
// (computed in double, stored as single) and the scale. The zoom stack is
// left alone.
void SetMapCentre(MapView& view, float centreLon, float centreLat, float scale);

// Stores the centre and scale of view into zoom-stack entry level (0..16).
void StoreMapLevel(MapView& view, int level);
// Restores the centre and scale of zoom-stack entry level (0..16).
void RestoreMapLevel(MapView& view, int level);

// The longitude offset every caller passes to ProjectStereographic:
// 2 pi - CentreLonRad, computed in double and rounded to single.
float MapLongitudeOffset(const MapView& view);

// A point's longitude in radians and its latitude's sine and cosine as the
// map projects them: the radians rounded to single before the sine and
// cosine are taken. Degrees in, east and north positive.
struct MapPoint {
    float LonRad = 0.0f;
    float SinLat = 0.0f;
    float CosLat = 0.0f;
};
MapPoint MapPointOfDegrees(double lonDeg, double latDeg);

// Map x and y (map units) of a point: longitude offset (MapLongitudeOffset),
// the point's longitude in radians and its latitude's sine and cosine. No
// clipping: the far hemisphere lands outside the disc of radius 2 Scale; the
// antipode of the centre (k exactly 0) gives (kMapUnprojectable,
// kMapUnprojectable).
void ProjectStereographic(const MapView& view, float lonOffset, float lonRad, float sinLat, float cosLat, float& x,
                          float& y);

// The same for a point in degrees (MapPointOfDegrees, then the projection).
void ProjectDegrees(const MapView& view, double lonDeg, double latDeg, float& x, float& y);

// Longitude (-180..180, east positive) and latitude (degrees) of map point
// (x, y). The offsets from the centre are rounded to whole map units, halves
// to the even one, before the inverse; the centre itself gives the centre's
// coordinates exactly. A point beyond the visible disc gives the
// corresponding point of the far side. No failure.
void MapPixelToGeographic(const MapView& view, float x, float y, double& lonDeg, double& latDeg);

}  // namespace orvo
