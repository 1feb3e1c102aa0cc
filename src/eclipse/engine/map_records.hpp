#pragma once
// The world map's view and style records. They live with the eclipse state for
// the whole run; the map window fills and reads them, the engine only sets the
// level-0 style defaults and the show flags of the current level.

#include <array>
#include <string>

namespace orvo {

// Map levels 0 (world) .. 16; the map uses 0..15.
inline constexpr int kMapLevels = 17;

template <class T>
using PerMapLevel = std::array<T, kMapLevels>;

// Projection centre, scale and zoom stack of the stereographic world map.
struct MapView {
    int CentreX = 0;            // map x of the projection centre
    int CentreY = 0;            // map y of the projection centre
    float FrameWidth = 0.0f;    // picture width, map units
    float FrameHeight = 0.0f;   // picture height, map units
    float Scale = 0.0f;         // sphere radius, map units
    int DeepestLevel = 0;       // highest zoom level in the stack
    float CentreLon = 0.0f;     // degrees, east positive
    float CentreLat = 0.0f;     // degrees, north positive
    float CentreLonRad = 0.0f;  // radians
    float SinCentreLat = 0.0f;
    float CosCentreLat = 0.0f;
    PerMapLevel<float> ZoomStackCentreLon{};
    PerMapLevel<float> ZoomStackCentreLonRad{};
    PerMapLevel<float> ZoomStackCentreLat{};
    PerMapLevel<float> ZoomStackSinLat{};
    PerMapLevel<float> ZoomStackCosLat{};
    PerMapLevel<float> ZoomStackScale{};
    float CurveTopX = 0.0f;
    float CurveTopY = 0.0f;
    float CaptionX = 0.0f;
    float CaptionY = 0.0f;
    bool ItalySelectionEmpty = false;
    bool EuropeSelectionEmpty = false;
    bool UsaSelectionEmpty = false;
    bool OtherSelectionEmpty = false;
};

// Colours (indexes 0..15 of the 16-colour palette), fonts and show flags of
// the map, per map level where the type says so.
struct MapStyle {
    PerMapLevel<int> TotalityColour{};
    PerMapLevel<int> UmbraLimitColour{};
    PerMapLevel<int> PenumbraLimitColour{};
    PerMapLevel<int> RiseSetColour{};
    PerMapLevel<int> PlaceNameColour{};
    PerMapLevel<std::string> PlaceFontName{};
    PerMapLevel<std::string> PlaceFontSize{};
    PerMapLevel<int> NationNameColour{};
    PerMapLevel<std::string> NationFontName{};
    PerMapLevel<std::string> NationFontSize{};
    PerMapLevel<int> OutlineColour{};
    PerMapLevel<int> EqualMagnitudeColour{};
    PerMapLevel<int> GraticuleColour{};
    PerMapLevel<int> CoastlineColour{};
    PerMapLevel<int> BackgroundColour{};
    int MaxZoneColour = 0;
    int PartialBeginZoneColour = 0;
    int PartialEndZoneColour = 0;
    int TotalBeginZoneColour = 0;
    int TotalEndZoneColour = 0;
    PerMapLevel<bool> ShowTotalityLine{};
    PerMapLevel<bool> ShowUmbraLimits{};
    PerMapLevel<bool> ShowPenumbraLimits{};
    PerMapLevel<bool> ShowRiseSetCurves{};
    PerMapLevel<bool> ShowGraticule{};
    PerMapLevel<bool> ShowCoastlines{};
    bool ShowMaxZone = false;
    bool ShowPartialBeginZone = false;
    bool ShowPartialEndZone = false;
    bool ShowTotalBeginZone = false;
    bool ShowTotalEndZone = false;
    bool TotalityLineAvailable = false;
    bool UmbraLimitsAvailable = false;
    bool PenumbraLimitsAvailable = false;
    bool RiseSetAvailable = false;
    bool MaxZoneAvailable = false;
    bool PartialBeginZoneAvailable = false;
    bool PartialEndZoneAvailable = false;
    bool TotalBeginZoneAvailable = false;
    bool TotalEndZoneAvailable = false;
    bool EditAccepted = false;
    bool CaptionFontChosen = false;
    std::string CaptionFontName;
    float CaptionFontSize = 0.0f;
    bool CaptionStrikethru = false;
    bool CaptionUnderline = false;
    bool CaptionBold = false;
    bool CaptionItalic = false;
    unsigned CaptionColour = 0;  // 0xBBGGRR colour value, not a palette index

    bool operator==(const MapStyle&) const = default;
};

// How the place chooser selects archive places next: by a region or nation
// text or by a window of longitude and latitude. Kept between uses.
struct PlaceSelectionCriteria {
    std::string Text;    // trimmed and upper-cased
    int LonFrom = -200;  // western bound, degrees east
    int LatFrom = 100;   // northern bound, degrees north
    int LonTo = 200;     // eastern bound
    int LatTo = -100;    // southern bound
    bool ByText = false;
    bool ByCoordinates = false;
};

}  // namespace orvo
