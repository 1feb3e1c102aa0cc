#pragma once
// Names on the world map: the places the user chose for four regions (the
// selection files parametri/*.sel), drawn on zoom levels as a dot and a
// name, and the names of oceans and nations (parametri/nazioni.dat), drawn
// when the map window asks for them. Labels are overlays, never part of a
// level's cached image.

#include <array>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/base_map.hpp"
#include "platform/files.hpp"
#include "platform/result.hpp"

namespace orvo {

// A label is drawn only when its anchor projects strictly inside this window.
inline constexpr MapClipWindow kLabelWindow{-2.0f, 600.0f, -2.0f, 437.0f, false};

inline constexpr const char* kNationFile = "parametri/nazioni.dat";
inline constexpr std::size_t kNationRecordBytes = 40;
inline constexpr std::size_t kNationNameBytes = 16;
inline constexpr std::size_t kSelectedPlaceRecordBytes = 64;
inline constexpr std::size_t kSelectedPlaceEntryBytes = 47;
inline constexpr std::size_t kSelectedPlaceLonBytes = 9;
inline constexpr std::size_t kSelectedPlaceLatBytes = 8;
// Characters of a list entry printed as the place's name (the locality and
// its region, not the archive record number).
inline constexpr std::size_t kPlaceNameChars = 22;
// Radius of a place's dot, map units.
inline constexpr float kPlaceDotRadius = 1.0f;

// One label of nazioni.dat: 16 bytes of the zoom-level name, 16 of the
// world-map name (Windows-1252, blank-padded), longitude and latitude of the
// anchor (little-endian singles, degrees, east and north positive). Names
// are held here in UTF-8.
struct NationRecord {
    std::string ZoomName;
    std::string WorldName;
    float Longitude = 0.0f;
    float Latitude = 0.0f;
};

// The whole records of a nazioni.dat; a short last record is left out.
std::vector<NationRecord> DecodeNationFile(const std::string& bytes);
// The 40 bytes of a record (names encoded to Windows-1252, padded or cut).
std::string EncodeNationRecord(const NationRecord& record);

// One record of a selection file: the archive record's 42-character name and
// its number in five digits, the longitude text ("12.5E") and the latitude
// text ("45.1N"), Windows-1252 kept as read.
struct SelectedPlaceRecord {
    std::string ListEntry;
    std::string Longitude;
    std::string Latitude;
};
std::vector<SelectedPlaceRecord> DecodeSelectionFile(const std::string& bytes);

// Degrees of a coordinate text whose last non-blank character is the
// hemisphere letter: negativeLetter ("W", "S") gives the minus sign, any
// other letter the plus; the number before it with "," or "." as the
// decimal point, read up to the first character that cannot continue it
// (0 when there is none).
double ParsePlaceCoordinate(const std::string& text, char negativeLetter);

// The four regions of the selected places, in drawing order.
enum class PlaceRegion { Italy = 0, Europe = 1, Usa = 2, Other = 3 };
inline constexpr int kPlaceRegions = 4;
struct PlaceRegionInfo {
    PlaceRegion Region;
    const char* File;        // under the program folder
    const char* MenuEntry;   // the map window's menu entry
    const char* Caption;
    const char* ButtonKey;   // its toolbar button
};
inline constexpr std::array<PlaceRegionInfo, kPlaceRegions> kPlaceRegionTable = {{
    {PlaceRegion::Italy, "parametri/Italia.sel", "scegli_italia", "Italiane", "Ita"},
    {PlaceRegion::Europe, "parametri/Europa.sel", "scegli_europa", "Europee", "Eur"},
    {PlaceRegion::Usa, "parametri/Usa.sel", "scegli_usa", "U.S.A.", "Usa"},
    {PlaceRegion::Other, "parametri/Altre.sel", "scegli_altre", "Altre", "Atr"},
}};

// The region's empty flag of MapView.
bool& SelectionEmptyFlag(MapView& view, PlaceRegion region);

// Reads a region's selection file (the user's copy, else the delivered one);
// a missing file is created empty in the user's folder and gives no record.
Result<std::vector<SelectedPlaceRecord>> ReadSelectionFile(const ProgramFiles& files, PlaceRegion region);

// Sets the four empty flags of MapView from the selection files' lengths.
void UpdateSelectionEmptyFlags(EclipseState& state, const ProgramFiles& files);

// What the map window has switched on.
struct MapLabelChoice {
    std::array<bool, kPlaceRegions> Regions{};  // the region's entry is checked
    bool Nations = false;                        // "&Nomi oceani e nazioni" is checked
};

// Each place as a dot of radius 1 and its name (the first 22 characters of
// its list entry, trimmed), in the fore colour, when its anchor lies inside
// kLabelWindow.
void DrawPlacesFromSelection(const EclipseState& state, MapCanvas& canvas,
                             const std::vector<SelectedPlaceRecord>& places);

// Every nation label inside kLabelWindow in the level's nation style: an
// invisible dot in the background colour at the anchor, then the zoom name
// on a zoom level or the world name on the world map, trimmed. Nothing when
// there is no record. The fore colour is restored; the font stays set.
void DrawNationNames(const EclipseState& state, MapCanvas& canvas, const std::vector<NationRecord>& nations);

// The places of the checked regions on a zoom level in the place style of
// the level, then the nation labels when they are checked (on any level).
// The fore colour is restored; the font stays as last set.
void DrawSelectedPlaces(const EclipseState& state, MapCanvas& canvas, const ProgramFiles& files,
                        const MapLabelChoice& choice, const std::vector<NationRecord>& nations);

// On a zoom level DrawSelectedPlaces; on the world map the nation labels when
// checked.
void DrawMapLabels(const EclipseState& state, MapCanvas& canvas, const ProgramFiles& files,
                   const MapLabelChoice& choice, const std::vector<NationRecord>& nations);

// A font size text ("6") as points; 0 when it is not a positive number.
float FontSizeOfText(const std::string& text);

}  // namespace orvo
