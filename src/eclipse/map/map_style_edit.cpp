/*
 * Works on a MapStyle that the caller owns, picking out one value by item and level. An edit
 * starts with TakeMapStyleCopy, then writes through the reference from StyleItemColour and the
 * pointer from MapStyleShowFlag, so a change is in the style at once and a cancel needs
 * RestoreMapStyleCopy to undo it. MapStyleItemAvailability combines the eclipse kind with the
 * availability flags in the style, MapStyleFontFault judges the fonts, and MapStylePreviewOf turns
 * the current colours into lines and a sample text without drawing anything. Levels passed in are
 * clamped by levelOf; the restore relies on the level already clamped in the copy.
 */
#include "eclipse/map/map_style_edit.hpp"

#include <cstdlib>

namespace orvo {

namespace {

constexpr double kLargestFontPoints = 1638.0;

// The rows must keep the order of the enum, because MapStyleItemOf uses the enum value as the
// index: Graticule has the value 13 and is row 13, counted from 0. An empty last string goes with
// a null result of MapStyleShowFlag, so the two have to change together.
const std::array<MapStyleItemInfo, kMapStyleItemCount> kItems = {{
    {MapStyleItem::Totality, "Opttotal", "Totalita`", "Chktotal"},
    {MapStyleItem::UmbraLimits, "Optombra", "Limiti Ombra", "Chkombra"},
    {MapStyleItem::PenumbraLimits, "Optpenombra", "Limiti Penombra", "Chkpenombra"},
    {MapStyleItem::RiseSet, "Optsorgtram", "Sorg./Tram.", "Chksorgtram"},
    {MapStyleItem::Outlines, "Optoutlines", "Curve ombra e penombra", ""},
    {MapStyleItem::EqualMagnitude, "Optmagnitudine", "Limiti magnitudine", ""},
    {MapStyleItem::PlaceNames, "Optnomecitta", "Citta`", ""},
    {MapStyleItem::NationNames, "Optnomenaz", "Oceani/Naz.", ""},
    {MapStyleItem::MaxZone, "Optmassimo", "Zona Massimo", "Chkmassimo"},
    {MapStyleItem::PartialBeginZone, "Optiniparz", "Z. Inizio Parz.", "Chkiniparz"},
    {MapStyleItem::PartialEndZone, "Optfinparz", "Z. Fine Parz.", "Chkfinparz"},
    {MapStyleItem::TotalBeginZone, "Optinitot", "Z. Inizio Totale", "Chkinitot"},
    {MapStyleItem::TotalEndZone, "Optfintot", "Z. Fine Totale", "Chkfintot"},
    {MapStyleItem::Graticule, "Optscala", "Meridiano && Equatore", "ChkMeriEqua"},
    {MapStyleItem::Coastlines, "Optmappa", "Mappa", "ChkMappa"},
    {MapStyleItem::Background, "Optsfondo", "Sfondo", ""},
}};

// Forces a level into the range of the per-level arrays: -1 becomes 0 and kMapLevels becomes
// kMapLevels - 1. The callers cast the result to an unsigned index, where a negative level would
// turn into a huge one.
int levelOf(int level) { return level < 0 ? 0 : (level >= kMapLevels ? kMapLevels - 1 : level); }

// NationNames, Graticule, Coastlines and Background are neither in this group nor in the lunar
// one, which keeps their option enabled for both kinds of eclipse.
bool isSolarItem(MapStyleItem item)
{
    switch (item) {
    case MapStyleItem::Totality:
    case MapStyleItem::UmbraLimits:
    case MapStyleItem::PenumbraLimits:
    case MapStyleItem::RiseSet:
    case MapStyleItem::Outlines:
    case MapStyleItem::EqualMagnitude:
    case MapStyleItem::PlaceNames: return true;
    default: return false;
    }
}

bool isLunarItem(MapStyleItem item)
{
    switch (item) {
    case MapStyleItem::MaxZone:
    case MapStyleItem::PartialBeginZone:
    case MapStyleItem::PartialEndZone:
    case MapStyleItem::TotalBeginZone:
    case MapStyleItem::TotalEndZone: return true;
    default: return false;
    }
}

// Strips spaces and tabs only. A text of nothing else gives an empty string, which the early
// return needs because first would be npos in the substr call.
std::string trimmed(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

const std::array<MapStyleItemInfo, kMapStyleItemCount>& MapStyleItems() { return kItems; }

const MapStyleItemInfo& MapStyleItemOf(MapStyleItem item) { return kItems[static_cast<std::size_t>(item)]; }

int& StyleItemColour(MapStyle& s, MapStyleItem item, int level)
{
    const auto l = static_cast<std::size_t>(levelOf(level));
    switch (item) {
    case MapStyleItem::Totality: return s.TotalityColour[l];
    case MapStyleItem::UmbraLimits: return s.UmbraLimitColour[l];
    case MapStyleItem::PenumbraLimits: return s.PenumbraLimitColour[l];
    case MapStyleItem::RiseSet: return s.RiseSetColour[l];
    case MapStyleItem::Outlines: return s.OutlineColour[l];
    case MapStyleItem::EqualMagnitude: return s.EqualMagnitudeColour[l];
    case MapStyleItem::PlaceNames: return s.PlaceNameColour[l];
    case MapStyleItem::NationNames: return s.NationNameColour[l];
    // The five lunar zones have a single value, so level is ignored here and a colour set while
    // one level is shown holds for all of them.
    case MapStyleItem::MaxZone: return s.MaxZoneColour;
    case MapStyleItem::PartialBeginZone: return s.PartialBeginZoneColour;
    case MapStyleItem::PartialEndZone: return s.PartialEndZoneColour;
    case MapStyleItem::TotalBeginZone: return s.TotalBeginZoneColour;
    case MapStyleItem::TotalEndZone: return s.TotalEndZoneColour;
    case MapStyleItem::Graticule: return s.GraticuleColour[l];
    case MapStyleItem::Coastlines: return s.CoastlineColour[l];
    case MapStyleItem::Background: return s.BackgroundColour[l];
    }
    // Reached only with a value outside the enum; it gives the function a valid reference to
    // return on that path too.
    return s.BackgroundColour[l];
}

// The cast lets both overloads share one switch. The reference is only read and the colour
// returned by value, so a const style is not written to.
int StyleItemColour(const MapStyle& style, MapStyleItem item, int level)
{
    return StyleItemColour(const_cast<MapStyle&>(style), item, level);
}

// The pointer leads into s itself: writing through it changes the style, and it must not outlive
// s. The five items that fall to the default have no flag, so callers have to test for null.
bool* MapStyleShowFlag(MapStyle& s, MapStyleItem item, int level)
{
    const auto l = static_cast<std::size_t>(levelOf(level));
    switch (item) {
    case MapStyleItem::Totality: return &s.ShowTotalityLine[l];
    case MapStyleItem::UmbraLimits: return &s.ShowUmbraLimits[l];
    case MapStyleItem::PenumbraLimits: return &s.ShowPenumbraLimits[l];
    case MapStyleItem::RiseSet: return &s.ShowRiseSetCurves[l];
    case MapStyleItem::MaxZone: return &s.ShowMaxZone;
    case MapStyleItem::PartialBeginZone: return &s.ShowPartialBeginZone;
    case MapStyleItem::PartialEndZone: return &s.ShowPartialEndZone;
    case MapStyleItem::TotalBeginZone: return &s.ShowTotalBeginZone;
    case MapStyleItem::TotalEndZone: return &s.ShowTotalEndZone;
    case MapStyleItem::Graticule: return &s.ShowGraticule[l];
    case MapStyleItem::Coastlines: return &s.ShowCoastlines[l];
    default: return nullptr;
    }
}

MapStyleItemState MapStyleItemAvailability(const MapStyle& s, MapStyleItem item, EclipseKind kind)
{
    const bool solar = kind == EclipseKind::Solar;
    // An item of the other eclipse kind gets both controls off, whatever its availability flag
    // says. This has to come before the switch, where several items enable their option
    // unconditionally.
    if (isSolarItem(item) && !solar) return {};
    if (isLunarItem(item) && solar) return {};
    switch (item) {
    case MapStyleItem::Totality: return {s.TotalityLineAvailable, s.TotalityLineAvailable};
    case MapStyleItem::UmbraLimits: return {s.UmbraLimitsAvailable, s.UmbraLimitsAvailable};
    // The option stays enabled even when the curve is not available and only the check box follows
    // the flag. The totality line, the umbra limits and the four begin and end zones switch both
    // controls together instead.
    case MapStyleItem::PenumbraLimits: return {true, s.PenumbraLimitsAvailable};
    case MapStyleItem::RiseSet: return {true, s.RiseSetAvailable};
    case MapStyleItem::MaxZone: return {true, s.MaxZoneAvailable};
    case MapStyleItem::PartialBeginZone: return {s.PartialBeginZoneAvailable, s.PartialBeginZoneAvailable};
    case MapStyleItem::PartialEndZone: return {s.PartialEndZoneAvailable, s.PartialEndZoneAvailable};
    case MapStyleItem::TotalBeginZone: return {s.TotalBeginZoneAvailable, s.TotalBeginZoneAvailable};
    case MapStyleItem::TotalEndZone: return {s.TotalEndZoneAvailable, s.TotalEndZoneAvailable};
    case MapStyleItem::Graticule:
    case MapStyleItem::Coastlines: return {true, true};
    // The items without a check box: the option can be chosen and there is no check to enable.
    default: return {true, false};
    }
}

bool MapStyleItemHasFont(MapStyleItem item)
{
    return item == MapStyleItem::PlaceNames || item == MapStyleItem::NationNames;
}

const std::vector<std::string>& MapStyleFontSizes()
{
    static const std::vector<std::string> sizes = {"4", "5", "6", "7", "8", "9", "10"};
    return sizes;
}

MapStyleCopy TakeMapStyleCopy(const MapStyle& style, int level) { return {levelOf(level), style}; }

// The copy holds the whole style, but only the level it was taken for and the lunar values are put
// back, so changes made to other levels in between survive. copy.Level is used as an index without
// clamping, which is why a copy should come from TakeMapStyleCopy. A field added to the style and
// edited in the dialog must also be added to the matching list here, or a cancel leaves it
// changed.
void RestoreMapStyleCopy(MapStyle& s, const MapStyleCopy& copy)
{
    const auto l = static_cast<std::size_t>(copy.Level);
    const MapStyle& c = copy.Saved;
    for (PerMapLevel<int> MapStyle::*field :
         {&MapStyle::TotalityColour, &MapStyle::UmbraLimitColour, &MapStyle::PenumbraLimitColour,
          &MapStyle::RiseSetColour, &MapStyle::PlaceNameColour, &MapStyle::NationNameColour, &MapStyle::OutlineColour,
          &MapStyle::EqualMagnitudeColour, &MapStyle::GraticuleColour, &MapStyle::CoastlineColour,
          &MapStyle::BackgroundColour})
        (s.*field)[l] = (c.*field)[l];
    for (PerMapLevel<std::string> MapStyle::*field :
         {&MapStyle::PlaceFontName, &MapStyle::PlaceFontSize, &MapStyle::NationFontName, &MapStyle::NationFontSize})
        (s.*field)[l] = (c.*field)[l];
    for (PerMapLevel<bool> MapStyle::*field :
         {&MapStyle::ShowTotalityLine, &MapStyle::ShowUmbraLimits, &MapStyle::ShowPenumbraLimits,
          &MapStyle::ShowRiseSetCurves, &MapStyle::ShowGraticule, &MapStyle::ShowCoastlines})
        (s.*field)[l] = (c.*field)[l];
    for (int MapStyle::*field : {&MapStyle::MaxZoneColour, &MapStyle::PartialBeginZoneColour,
                                 &MapStyle::PartialEndZoneColour, &MapStyle::TotalBeginZoneColour,
                                 &MapStyle::TotalEndZoneColour})
        s.*field = c.*field;
    for (bool MapStyle::*field : {&MapStyle::ShowMaxZone, &MapStyle::ShowPartialBeginZone,
                                  &MapStyle::ShowPartialEndZone, &MapStyle::ShowTotalBeginZone,
                                  &MapStyle::ShowTotalEndZone})
        s.*field = c.*field;
}

std::optional<double> MapStyleFontPoints(const std::string& text)
{
    std::string t = trimmed(text);
    if (t.empty()) return std::nullopt;
    int digits = 0;
    int separators = 0;
    // Only digits and one separator pass, so signs, exponents and inner blanks are refused before
    // strtod could accept them or stop halfway. The comma is rewritten in place: " 8,5 " becomes
    // "8.5" and gives 8.5, while "1.000,5" has two separators and gives nothing.
    for (char& c : t) {
        if (c >= '0' && c <= '9') {
            ++digits;
        } else if (c == ',' || c == '.') {
            ++separators;
            c = '.';
        } else {
            return std::nullopt;
        }
    }
    // A lone "." passes the loop with no digit and is refused here; "8." and ".5" are accepted.
    if (digits == 0 || separators > 1) return std::nullopt;
    const double points = std::strtod(t.c_str(), nullptr);
    // Refuses "0" and "0,0" as well as anything above the limit; 1638 itself is still accepted. A
    // digit string too long for a double comes back from strtod as infinity and fails the upper
    // test.
    if (!(points > 0.0) || points > kLargestFontPoints) return std::nullopt;
    return points;
}

// Stops at the first fault, so a bad size is not reported while a font name is unknown. The fonts
// of both name items are checked, whichever of them was edited. known must hold a callable: an
// empty std::function throws when called.
std::optional<std::string> MapStyleFontFault(const MapStyle& s, int level,
                                             const std::function<bool(const std::string& family)>& known)
{
    const auto l = static_cast<std::size_t>(levelOf(level));
    if (!known(s.NationFontName[l]) || !known(s.PlaceFontName[l])) return std::string("Errore FontName");
    if (!MapStyleFontPoints(s.NationFontSize[l]) || !MapStyleFontPoints(s.PlaceFontSize[l]))
        return std::string("Errore FontSize");
    return std::nullopt;
}

// Takes the colours as they stand, without looking at the show flags or the availability, so an
// item that is switched off still has its sample line.
MapStylePreview MapStylePreviewOf(const MapStyle& s, int level, EclipseKind kind, bool placeNamesChosen)
{
    const auto l = static_cast<std::size_t>(levelOf(level));
    MapStylePreview p;
    p.Background = s.BackgroundColour[l];
    p.Lines = {
        {s.GraticuleColour[l], -10, 0, 10, 0},
        {s.GraticuleColour[l], 0, 10, 0, -10},
    };
    if (kind == EclipseKind::Solar) {
        // Parallel diagonals falling to the right, told apart by x + y: 0 for totality, 2 and 4
        // for the two limits on one side, -2, -4 and -6 for the other three. The ends lie on the
        // edges of the -10..10 square.
        p.Lines.insert(p.Lines.end(), {
                                          {s.TotalityColour[l], -10, 10, 10, -10},
                                          {s.UmbraLimitColour[l], -8, 10, 10, -8},
                                          {s.PenumbraLimitColour[l], -6, 10, 10, -6},
                                          {s.RiseSetColour[l], -10, 8, 8, -10},
                                          {s.OutlineColour[l], -10, 6, 6, -10},
                                          {s.EqualMagnitudeColour[l], -10, 4, 4, -10},
                                      });
    } else {
        // The lunar samples rise to the right instead, with y - x at 0, 2, 4, -2 and -4 in the
        // order listed, so no two of them cover each other.
        p.Lines.insert(p.Lines.end(), {
                                          {s.MaxZoneColour, 10, 10, -10, -10},
                                          {s.PartialBeginZoneColour, 8, 10, -10, -8},
                                          {s.PartialEndZoneColour, 6, 10, -10, -6},
                                          {s.TotalBeginZoneColour, 10, 8, -8, -10},
                                          {s.TotalEndZoneColour, 10, 6, -6, -10},
                                      });
    }
    if (placeNamesChosen) {
        p.SampleText = "Fiesole";
        p.SampleFont = s.PlaceFontName[l];
        p.SampleSize = s.PlaceFontSize[l];
        p.SampleColour = s.PlaceNameColour[l];
    } else {
        p.SampleText = "Oceano";
        p.SampleFont = s.NationFontName[l];
        p.SampleSize = s.NationFontSize[l];
        p.SampleColour = s.NationNameColour[l];
    }
    p.CircleColour = s.CoastlineColour[l];
    return p;
}

}  // namespace orvo
