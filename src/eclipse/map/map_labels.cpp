/*
 * Reads and writes the fixed-length label records and draws them as text over a map picture. Bytes
 * become records in the decoders, coordinates become map units through ProjectDegrees, and an
 * anchor outside kLabelWindow drops its label. DrawMapLabels is the entry that picks what a level
 * shows, while the lower drawing functions set font and colour on the shared canvas and put back
 * the fore colour but not the font. Selection files are read again at each drawing, so a changed
 * choice shows at the next one.
 */
#include "eclipse/map/map_labels.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/code_page.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

// MapIndex is clamped because the result indexes the per-level style arrays directly.
std::size_t levelOf(const EclipseState& state)
{
    return static_cast<std::size_t>(std::clamp(state.MapIndex, 0, kMapLevels - 1));
}

// Assembles the number from its highest byte down, so the result does not depend on the machine's
// byte order: 00 00 48 41 gives 0x41480000, which is 12.5. The cast to unsigned char keeps bytes
// from 0x80 up from spreading their sign over the other bits. The caller must make sure that four
// bytes follow offset.
float singleAt(const std::string& bytes, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<unsigned char>(bytes[offset + static_cast<std::size_t>(i)]);
    return std::bit_cast<float>(bits);
}

// Lowest byte first, the exact reverse of singleAt.
void putSingle(std::string& out, float value)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
}

std::string fixedField(const std::string& utf8, std::size_t width)
{
    // Encode first, then size: the width counts Windows-1252 bytes, and an accented letter takes
    // two bytes in UTF-8 but one here. The resize both pads a short name and cuts a long one.
    std::string bytes = toWindows1252(utf8);
    bytes.resize(width, ' ');
    return bytes;
}

void applyFont(MapCanvas& canvas, const std::string& name, const std::string& size)
{
    // A size text that gives 0 leaves the canvas with the font it had.
    const float points = FontSizeOfText(size);
    if (points > 0.0f) canvas.SetFont(name, points);
}

}  // namespace

std::vector<NationRecord> DecodeNationFile(const std::string& bytes)
{
    std::vector<NationRecord> out;
    // The bound tests the whole record, so the fixed offsets below stay inside the buffer: 100
    // bytes give two records and the last 20 are ignored.
    for (std::size_t at = 0; at + kNationRecordBytes <= bytes.size(); at += kNationRecordBytes) {
        NationRecord r;
        r.ZoomName = fromWindows1252(bytes.substr(at, kNationNameBytes));
        r.WorldName = fromWindows1252(bytes.substr(at + kNationNameBytes, kNationNameBytes));
        r.Longitude = singleAt(bytes, at + 2 * kNationNameBytes);
        r.Latitude = singleAt(bytes, at + 2 * kNationNameBytes + 4);
        out.push_back(std::move(r));
    }
    return out;
}

std::string EncodeNationRecord(const NationRecord& record)
{
    // The order and widths must match DecodeNationFile: 16 + 16 + 4 + 4 = 40 bytes.
    std::string out = fixedField(record.ZoomName, kNationNameBytes) + fixedField(record.WorldName, kNationNameBytes);
    putSingle(out, record.Longitude);
    putSingle(out, record.Latitude);
    return out;
}

std::vector<SelectedPlaceRecord> DecodeSelectionFile(const std::string& bytes)
{
    std::vector<SelectedPlaceRecord> out;
    for (std::size_t at = 0; at + kSelectedPlaceRecordBytes <= bytes.size(); at += kSelectedPlaceRecordBytes) {
        SelectedPlaceRecord r;
        // The fields stay undecoded so that the entry can still be cut by character count when it
        // is drawn; 47 + 9 + 8 fill the 64 bytes.
        r.ListEntry = bytes.substr(at, kSelectedPlaceEntryBytes);
        r.Longitude = bytes.substr(at + kSelectedPlaceEntryBytes, kSelectedPlaceLonBytes);
        r.Latitude = bytes.substr(at + kSelectedPlaceEntryBytes + kSelectedPlaceLonBytes, kSelectedPlaceLatBytes);
        out.push_back(std::move(r));
    }
    return out;
}

double ParsePlaceCoordinate(const std::string& text, char negativeLetter)
{
    const std::string t = trimBlanks(text);
    if (t.empty()) return 0.0;
    // The last character is taken off whatever it is, so the text has to end in its letter:
    // "12.5W" with negativeLetter 'W' splits into "12.5" and 'W' and gives -12.5.
    const char letter = t.back();
    const std::string number = t.substr(0, t.size() - 1);
    const double value = ParseDecimal(number);
    return letter == negativeLetter ? -value : value;
}

bool& SelectionEmptyFlag(MapView& view, PlaceRegion region)
{
    switch (region) {
    case PlaceRegion::Italy: return view.ItalySelectionEmpty;
    case PlaceRegion::Europe: return view.EuropeSelectionEmpty;
    case PlaceRegion::Usa: return view.UsaSelectionEmpty;
    case PlaceRegion::Other: break;
    }
    // The result refers into the caller's view, so assigning to it changes the map state and it
    // must not outlive that view.
    return view.OtherSelectionEmpty;
}

Result<std::vector<SelectedPlaceRecord>> ReadSelectionFile(const ProgramFiles& files, PlaceRegion region)
{
    const char* relative = kPlaceRegionTable[static_cast<std::size_t>(region)].File;
    const auto path = files.readPath(relative);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        // Reading and writing may use different folders, hence the two path calls. If the empty
        // file cannot be created the caller gets that error, not an empty list.
        if (const Status made = writeFileAtomic(files.writePath(relative), {}); !made) return made.error();
        return std::vector<SelectedPlaceRecord>{};
    }
    auto bytes = readFile(path);
    if (!bytes) return bytes.error();
    return DecodeSelectionFile(*bytes);
}

void UpdateSelectionEmptyFlags(EclipseState& state, const ProgramFiles& files)
{
    for (const PlaceRegionInfo& r : kPlaceRegionTable) {
        const auto places = ReadSelectionFile(files, r.Region);
        // A file that cannot be read counts as empty; the test for failure has to come first
        // because places holds no list then. Missing files are created on the way by
        // ReadSelectionFile.
        SelectionEmptyFlag(state.MapView, r.Region) = !places || places->empty();
    }
}

void DrawPlacesFromSelection(const EclipseState& state, MapCanvas& canvas,
                             const std::vector<SelectedPlaceRecord>& places)
{
    for (const SelectedPlaceRecord& place : places) {
        const double lon = ParsePlaceCoordinate(place.Longitude, 'W');
        const double lat = ParsePlaceCoordinate(place.Latitude, 'S');
        float x = 0.0f;
        float y = 0.0f;
        ProjectDegrees(state.MapView, lon, lat, x, y);
        if (!kLabelWindow.contains(x, y)) continue;
        canvas.Circle(x, y, kPlaceDotRadius, canvas.ForeColour());
        // The cut comes before the conversion: one byte is one character in Windows-1252, whereas
        // 22 bytes of UTF-8 could end inside a letter.
        canvas.Print(x, y, trimBlanks(fromWindows1252(place.ListEntry.substr(0, kPlaceNameChars))));
    }
}

void DrawNationNames(const EclipseState& state, MapCanvas& canvas, const std::vector<NationRecord>& nations)
{
    if (nations.empty()) return;
    const std::size_t level = levelOf(state);
    const MapStyle& style = state.MapStyle;
    const MapColour fore = canvas.ForeColour();
    applyFont(canvas, style.NationFontName[level], style.NationFontSize[level]);
    canvas.SetForeColour(MapStyleColour(style.NationNameColour[level]));
    const MapColour background = MapStyleColour(style.BackgroundColour[level]);
    // The caller's draw mode is kept for the text; only the anchor dot is set in Copy mode, so
    // that the background colour goes down unmixed.
    const MapDrawMode mode = canvas.DrawMode();
    for (const NationRecord& n : nations) {
        float x = 0.0f;
        float y = 0.0f;
        ProjectDegrees(state.MapView, n.Longitude, n.Latitude, x, y);
        if (!kLabelWindow.contains(x, y)) continue;
        // An invisible dot that moves the drawing position to the anchor.
        canvas.SetDrawMode(MapDrawMode::Copy);
        canvas.SetPixel(x, y, background);
        canvas.SetDrawMode(mode);
        // The same test as in DrawMapLabels decides between the names: index 0 is the world map,
        // anything above it a zoom level.
        canvas.Print(x, y, trimBlanks(state.MapIndex > 0 ? n.ZoomName : n.WorldName));
    }
    canvas.SetForeColour(fore);
}

void DrawSelectedPlaces(const EclipseState& state, MapCanvas& canvas, const ProgramFiles& files,
                        const MapLabelChoice& choice, const std::vector<NationRecord>& nations)
{
    const std::size_t level = levelOf(state);
    const MapStyle& style = state.MapStyle;
    applyFont(canvas, style.PlaceFontName[level], style.PlaceFontSize[level]);
    // Saved before the place colour is set. DrawNationNames below restores only the colour it
    // found, which on a zoom level is the place colour, so the last line here is what brings back
    // the caller's.
    const MapColour fore = canvas.ForeColour();
    if (state.MapIndex > 0) {
        canvas.SetForeColour(MapStyleColour(style.PlaceNameColour[level]));
        for (const PlaceRegionInfo& r : kPlaceRegionTable) {
            if (!choice.Regions[static_cast<std::size_t>(r.Region)]) continue;
            const auto places = ReadSelectionFile(files, r.Region);
            // A region whose file cannot be read is passed over and the others are still drawn.
            if (places) DrawPlacesFromSelection(state, canvas, *places);
        }
    }
    if (choice.Nations) DrawNationNames(state, canvas, nations);
    canvas.SetForeColour(fore);
}

void DrawMapLabels(const EclipseState& state, MapCanvas& canvas, const ProgramFiles& files,
                   const MapLabelChoice& choice, const std::vector<NationRecord>& nations)
{
    if (state.MapIndex > 0) {
        // The nation choice is handled inside this call, so drawing the nations here as well would
        // print them twice.
        DrawSelectedPlaces(state, canvas, files, choice, nations);
    } else if (choice.Nations) {
        DrawNationNames(state, canvas, nations);
    }
}

float FontSizeOfText(const std::string& text)
{
    const double v = ParseDecimal(text);
    // Both limits are exclusive, and a NaN fails the comparisons too, so it ends as 0, the value
    // on which applyFont changes nothing.
    return v > 0.0 && v < 1000.0 ? static_cast<float>(v) : 0.0f;
}

}  // namespace orvo
