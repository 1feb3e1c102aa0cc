#pragma once
// Editing the map style of one map level: the sixteen items of the style
// dialog with their colour and show flag, which of them the eclipse allows,
// the copy that a cancelled edit puts back, the font check made before the
// dialog closes and the small preview of the chosen colours.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/map_records.hpp"

namespace orvo {

// The items of the style dialog, in the order of its two columns.
enum class MapStyleItem {
    Totality,
    UmbraLimits,
    PenumbraLimits,
    RiseSet,
    Outlines,
    EqualMagnitude,
    PlaceNames,
    NationNames,
    MaxZone,
    PartialBeginZone,
    PartialEndZone,
    TotalBeginZone,
    TotalEndZone,
    Graticule,
    Coastlines,
    Background,
};

inline constexpr int kMapStyleItemCount = 16;

struct MapStyleItemInfo {
    MapStyleItem Item;
    const char* Option;    // the option button's name
    const char* Caption;   // as shown ("&&" shows one ampersand)
    const char* CheckBox;  // the check box's name, empty when the item has none
};

// The items in dialog order.
const std::array<MapStyleItemInfo, kMapStyleItemCount>& MapStyleItems();
const MapStyleItemInfo& MapStyleItemOf(MapStyleItem item);

// The colour index of item at level (the lunar zones have one value for
// every level).
int& StyleItemColour(MapStyle& style, MapStyleItem item, int level);
int StyleItemColour(const MapStyle& style, MapStyleItem item, int level);

// The show flag of item at level; null for the items without a check box.
bool* MapStyleShowFlag(MapStyle& style, MapStyleItem item, int level);

// Which controls of an item the eclipse allows: the option button and its
// check box.
struct MapStyleItemState {
    bool OptionEnabled = false;
    bool CheckEnabled = false;
};
MapStyleItemState MapStyleItemAvailability(const MapStyle& style, MapStyleItem item, EclipseKind kind);

// The two name items take a font; every other item leaves the font lists off.
bool MapStyleItemHasFont(MapStyleItem item);

// The texts of the size list.
const std::vector<std::string>& MapStyleFontSizes();

// What a cancelled edit puts back: the 21 per-level values of one level and
// the ten values of the lunar zones.
struct MapStyleCopy {
    int Level = 0;
    MapStyle Saved;
};
MapStyleCopy TakeMapStyleCopy(const MapStyle& style, int level);
void RestoreMapStyleCopy(MapStyle& style, const MapStyleCopy& copy);

// The font check made before the dialog closes: the nation font name, then
// the place font name, must be one the system has (known answers for a
// family name); then both sizes, nation first, must read as a size. The
// message to show, or nothing when both fonts can be used.
std::optional<std::string> MapStyleFontFault(const MapStyle& style, int level,
                                             const std::function<bool(const std::string& family)>& known);

// A size text read as points: a number with a point or a comma, blanks
// around it allowed, above 0 and at most 1638. Nothing for any other text.
std::optional<double> MapStyleFontPoints(const std::string& text);

// The preview of the style dialog in its own scale (x -10..10 left to right,
// y 10..-10 top to bottom).
struct MapStylePreviewLine {
    int Colour;
    double X1, Y1, X2, Y2;
};
struct MapStylePreview {
    int Background = 0;
    std::vector<MapStylePreviewLine> Lines;  // the cross first, then the samples of the eclipse's kind
    std::string SampleText;                  // "Fiesole" or "Oceano", at (-10, -6)
    std::string SampleFont;
    std::string SampleSize;
    int SampleColour = 0;
    int CircleColour = 0;  // the circle of radius 3 round (0, 0)
};
MapStylePreview MapStylePreviewOf(const MapStyle& style, int level, EclipseKind kind, bool placeNamesChosen);

}  // namespace orvo
