/*
 * Turns a computed eclipse curve into a title block on the report surface, a list of points and
 * the matching plain text in state.ReportText. A solar listing first demands its curve from the
 * session. If that curve has no point it returns a message before touching the window; otherwise
 * it goes through Listed, which builds the rows and hands them to Draw. The central line skips the
 * emptiness test and calls Draw itself. The lunar horizon listings share ListMoonHorizonCurve,
 * which draws its own heading and returns the list geometry and the sub-lunar text to the window.
 */
#include "eclipse/windows/limit_listings.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "eclipse/windows/general_circumstances.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kListFontName = "Courier New";
constexpr double kTitleTopTwips = 200.0;
constexpr double kTitleTextPoints = 12.0;
constexpr double kReportTextPoints = 8.5;
constexpr double kListTopTwips = 1200.0;
constexpr double kSolarListHeightTwips = 2000.0;
constexpr double kListMarginTwips = 360.0;
// Counted in characters, not bytes: with kSolarListHeader the cut falls after the blank that
// follows "Lat.°", which drops the Durata and Magnit. columns.
constexpr std::size_t kShortHeaderCharacters = 48;  // through "Lat.°" and one blank
constexpr int kShortHeaderIndent = 4;
constexpr int kFullHeaderIndent = 3;
constexpr double kLunarListHeightTwips = 1400.0;
constexpr std::size_t kTitleDateLength = 18;  // " del dd/mm/yyyy  " and the era mark
// Ten characters of date, one blank and two of era make 13, the offset where HorizonTitleInstant
// inserts its extra blank.
constexpr std::size_t kEraEnd = 13;           // "dd/mm/yyyy " and the era mark
constexpr const char* kHorizonColumns = " Longit.          Latit.";

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n)
{
    // i counts bytes and seen counts characters. Each turn takes a lead byte and then its
    // continuation bytes (10xxxxxx), so a degree sign is never cut in half: the first 5 characters
    // of "Lat.° " are 6 bytes. A text shorter than n comes back whole.
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < n; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

// "Sud " carries a trailing blank so that both words are four characters long.
const char* SideWord(LimitSide side) { return side == LimitSide::North ? "Nord" : "Sud "; }

// The title block, the header and the list of a listing.
void Draw(EclipseState& state, ReportSink& sink, const std::string& second, bool fullHeader, bool trimTitle,
          const std::vector<std::string>& rows)
{
    const std::string& title = state.Solar.EclipseTitle;
    sink.clear();
    // The list stays hidden while its rows and geometry change, and is shown again as the last
    // step.
    sink.showList(false);
    sink.setTextColour(kPaletteLightRed);
    sink.setTextSize(kTitleTextPoints);
    double y = sink.toolbarHeight() + kTitleTopTwips;
    // Prints text but centres it by the width of measured, so a title padded with blanks can be
    // placed by its visible part alone. y moves down by the printed line's height, an empty line
    // counting as one blank.
    const auto centred = [&](const std::string& text, const std::string& measured) {
        sink.setPrintPosition((sink.width() - sink.textWidth(measured)) / 2.0, y);
        sink.print(text, LineEnd::End);
        y += sink.textHeight(text.empty() ? std::string(" ") : text);
    };
    centred(title, trimTitle ? trimBlanks(title) : title);
    centred(second, second);
    sink.setTextSize(kReportTextPoints);
    const std::string header = fullHeader ? state.ListHeader : FirstCharacters(state.ListHeader, kShortHeaderCharacters);
    // An empty line between title and header. y has to be advanced by hand here, because centred
    // sets the next print position from y.
    sink.setPrintPosition(0.0, y);
    sink.print("", LineEnd::End);
    y += sink.textHeight(" ");
    centred(header, header);
    // The header is indented by a fixed number of blanks here, since plain text can't be centred
    // by measured width. The text ends without a line break; the rows are added when the notes are
    // written.
    state.ReportText = title + kLineBreak + second + kLineBreak + kLineBreak +
                       std::string(fullHeader ? kFullHeaderIndent : kShortHeaderIndent, ' ') + header;

    sink.setListFont(kListFontName, true);
    sink.clearList();
    for (const std::string& row : rows) sink.addListRow(row);
    sink.selectListRow(0);
    // The last row stands for the width of all, as the rows of one listing share the same
    // patterns. The test for no rows is needed because back() on an empty vector is undefined; a
    // central line without points reaches this and gets the 360 twip margin as its width.
    const double listWidth = (rows.empty() ? 0.0 : sink.textWidth(rows.back())) + kListMarginTwips;
    sink.setListGeometry(listWidth, kSolarListHeightTwips, sink.toolbarHeight() + kListTopTwips,
                         (sink.width() - listWidth) / 2.0);
    sink.showList(true);
}

// One row per point in curve order, so a row's index is also its point's index. Each row
// overwrites state.ListYear and state.ListEraText, which end up holding the last point's year and
// era; an empty curve leaves them unchanged.
std::vector<std::string> Rows(EclipseState& state, const Curve& curve, char sep, bool central)
{
    std::vector<std::string> rows;
    for (const CurvePoint& p : curve.points()) {
        std::string row = SolarListingRow(p.JdUt, p.Longitude, p.Latitude, sep, state.ListYear, state.ListEraText);
        // These two columns stand under Durata and Magnit., so central must go together with the
        // full header in Draw.
        if (central)
            row += formatPattern(p.Duration, "   00.0000m", sep) + formatPattern(p.Ratio, "   0.000", sep);
        rows.push_back(row);
    }
    return rows;
}

// Common end of the listings with the short header. Callers must have checked that the curve has
// points, because from here on the list type, the report text and the surface are replaced.
LimitListing Listed(EclipseState& state, ReportSink& sink, ListType type, const Curve& curve,
                    const std::string& second, bool trimTitle, char sep)
{
    state.ListType = type;
    Draw(state, sink, second, false, trimTitle, Rows(state, curve, sep, false));
    return {curve.count(), ""};
}

}  // namespace

std::string HorizonPointText(double longitude, double latitude, char sep)
{
    // The sign survives only in the suffix: -12.5 and -45.25 give "012.50° W        45.25° S".
    return formatPattern(std::fabs(longitude), "000.00°", sep) + EastWestSuffix(longitude) + std::string(8, ' ') +
           formatPattern(std::fabs(latitude), "00.00°", sep) + NorthSouthSuffix(latitude);
}

std::string HorizonTitleInstant(const std::string& eventText, const LunarContactTime& t, double jdUt, char sep)
{
    // The date text has its era at offsets 11 and 12, so the blank goes between era and hour. For
    // 16/07/2000 at 14h 01.50m, one blank, two era blanks, the inserted one and two from the hour
    // pattern make six blanks before "14h".
    std::string when = LunarContactDateTime(t, jdUt, sep);
    return eventText + when.insert(kEraEnd, " ") + " (T.U.)";
}

HorizonListing ListMoonHorizonCurve(EclipseState& state, ReportSink& sink, LunarPhase phase, char sep)
{
    // Must come before HorizonCurveOf, whose reference is read below for both the sub-lunar point
    // and the rows.
    DemandMoonHorizonCurve(state, phase);
    const LunarGeneralCircumstances& e = state.Lunar;
    const MoonHorizonCurve& curve = HorizonCurveOf(state, phase);

    // The contact, its event text (P1, U1, U2, max, U3, U4, P4 order) and the list's type.
    LunarContactTime t;
    double jdTt = 0.0;
    // Event numbers start at 1, while kLunarEventTexts starts at 0, hence text - 1 below. Every
    // case has to set text, or that index would be -1.
    int text = 0;
    ListType type = ListType::None;
    switch (phase) {
    case LunarPhase::PartialBegin: t = e.LunarU1, jdTt = e.U1Jd, text = 2, type = ListType::HorizonU1; break;
    case LunarPhase::TotalBegin: t = e.LunarU2, jdTt = e.U2Jd, text = 3, type = ListType::HorizonU2; break;
    case LunarPhase::TotalEnd: t = e.LunarU3, jdTt = e.U3Jd, text = 5, type = ListType::HorizonU3; break;
    case LunarPhase::PartialEnd: t = e.LunarU4, jdTt = e.U4Jd, text = 6, type = ListType::HorizonU4; break;
    case LunarPhase::Maximum:
        // Greatest eclipse isn't stored as a LunarContactTime, so its fields are gathered into one
        // to share the path of the contacts.
        t = LunarMaxContactTime(e);
        jdTt = e.MaxJd, text = 4, type = ListType::HorizonMax;
        break;
    }
    // The session's own event text is preferred; the built-in one fills in when it is empty.
    const std::string eventText = e.LunarEventText.get(text).empty() ? kLunarEventTexts[text - 1] : e.LunarEventText.get(text);
    // Drops the date at the end of the eclipse title, because the second line gives the contact's
    // own date and time. A title of 50 bytes keeps its first 32; one of 18 or fewer gives an empty
    // first line.
    const std::string first =
        e.EclipseTitle.size() > kTitleDateLength ? e.EclipseTitle.substr(0, e.EclipseTitle.size() - kTitleDateLength) : "";
    // The contact instants are in TT and the title is in UT, so DeltaT, in days, is subtracted.
    const std::string second = HorizonTitleInstant(eventText, t, jdTt - state.DeltaT, sep);

    state.ListType = type;
    sink.clear();
    sink.showList(false);
    sink.setTextColour(kPaletteLightRed);
    sink.setTextSize(kTitleTextPoints);
    double y = sink.toolbarHeight() + (phase == LunarPhase::TotalEnd ? 0.0 : kTitleTopTwips);
    for (const std::string& line : {first, second}) {
        sink.setPrintPosition((sink.width() - sink.textWidth(line)) / 2.0, y);
        sink.print(line, LineEnd::End);
        y += sink.textHeight(line.empty() ? std::string(" ") : line);
    }
    sink.setTextSize(kReportTextPoints);

    HorizonListing out;
    out.ZenithText = HorizonPointText(curve.SubLunar.Longitude, curve.SubLunar.Latitude, sep);
    // Only the U3 listing hands back a caption; for the other phases it stays empty, which tells
    // the window to keep its present one.
    if (phase == LunarPhase::TotalEnd) out.ZenithCaption = e.LunarZenithLabel;
    // The plain text has two blocks, the sub-lunar point and the horizon curve, each under the
    // same column titles. It stops at the second titles so that the list rows can follow directly.
    state.ReportText = " " + first + kLineBreak + second + kLineBreak + kLineBreak + " " + e.LunarZenithLabel +
                       kLineBreak + kHorizonColumns + kLineBreak + out.ZenithText + kLineBreak + kLineBreak + " " +
                       e.LunarHorizonCaption + kLineBreak + kHorizonColumns;

    std::vector<std::string> rows;
    for (const CurvePoint& p : curve.Points.points()) rows.push_back(HorizonPointText(p.Longitude, p.Latitude, sep));
    sink.setListFont(kListFontName, true);
    sink.clearList();
    for (const std::string& row : rows) sink.addListRow(row);
    sink.selectListRow(0);
    // The geometry is kept in out as well as sent to the sink, so the window can place its labels
    // beside the list.
    out.ListWidth = (rows.empty() ? 0.0 : sink.textWidth(rows.back())) + kListMarginTwips;
    out.ListHeight = kLunarListHeightTwips;
    out.ListTop = sink.toolbarHeight() + kListTopTwips;
    out.ListLeft = (sink.width() - out.ListWidth) / 2.0;
    sink.setListGeometry(out.ListWidth, out.ListHeight, out.ListTop, out.ListLeft);
    sink.showList(true);
    return out;
}

HorizonListing ListMoonHorizonCurveAtPartialBegin(EclipseState& state, ReportSink& sink)
{
    return ListMoonHorizonCurve(state, sink, LunarPhase::PartialBegin);
}
HorizonListing ListMoonHorizonCurveAtPartialEnd(EclipseState& state, ReportSink& sink)
{
    return ListMoonHorizonCurve(state, sink, LunarPhase::PartialEnd);
}
HorizonListing ListMoonHorizonCurveAtTotalBegin(EclipseState& state, ReportSink& sink)
{
    return ListMoonHorizonCurve(state, sink, LunarPhase::TotalBegin);
}
HorizonListing ListMoonHorizonCurveAtTotalEnd(EclipseState& state, ReportSink& sink)
{
    return ListMoonHorizonCurve(state, sink, LunarPhase::TotalEnd);
}
HorizonListing ListMoonHorizonCurveAtMaximum(EclipseState& state, ReportSink& sink)
{
    return ListMoonHorizonCurve(state, sink, LunarPhase::Maximum);
}

// Fixed-width patterns keep the columns aligned from row to row. Longitude -70.25 and latitude
// -33.5 end the row with "   070.2500° W   33.5000° S".
std::string SolarListingRow(double jdUt, double longitude, double latitude, char sep, int& year, std::string& era)
{
    return SolarLocalDateTimeText(jdUt, "00", year, era, sep) + formatPattern(std::fabs(longitude), "   000.0000°", sep) +
           EastWestSuffix(longitude) + "   " + formatPattern(std::fabs(latitude), "00.0000°", sep) +
           NorthSouthSuffix(latitude);
}

// Has no message path: without points it still draws the titles and an empty list and returns a
// count of 0. state.LimitListKind is left as it was.
LimitListing ListCentralLine(EclipseState& state, ReportSink& sink, char sep)
{
    state.ListType = ListType::CentralLine;
    DemandCentralLine(state);
    Draw(state, sink, "Linea Totalita`", true, false, Rows(state, state.CentralLine, sep, true));
    return {state.CentralLine.count(), ""};
}

LimitListing ListUmbraLimit(EclipseState& state, ReportSink& sink, LimitSide side, char sep)
{
    const std::string second = std::string("Limiti Ombra ") + SideWord(side);
    const int type = state.Solar.EclipseType;
    const bool northFirst = type == 3 || type == 5;
    const bool northSecond = type == 4 || type == 6 || type == 7;
    // Decided from the type alone, before any umbra limit is computed or the window changed.
    if (!northFirst && !northSecond) return {0, second + " non esistenti !"};
    DemandUmbraLimits(state);
    // True when the wanted side is the first curve of the pair. Type 3 with North gives true ==
    // true, so UmbraLimit1; type 4 with North gives true == false, so UmbraLimit2, and type 4 with
    // South gives false == false, so UmbraLimit1.
    const bool first = (side == LimitSide::North) == northFirst;
    const Curve& curve = first ? state.UmbraLimit1 : state.UmbraLimit2;
    if (curve.count() < 1) return {0, second + " non esistenti !"};
    // The kind follows the curve's place in the pair, not its side: 2 for the first, 3 for the
    // second.
    state.LimitListKind = first ? 2 : 3;
    return Listed(state, sink, first ? ListType::UmbraLimitFirst : ListType::UmbraLimitSecond, curve, second, false,
                  sep);
}

// Unlike the umbra limits, each side has its own curve, so the eclipse type plays no part and an
// empty curve is the only reason for the message.
LimitListing ListPenumbraLimit(EclipseState& state, ReportSink& sink, LimitSide side, char sep)
{
    const std::string second = std::string("Limiti Penombra ") + SideWord(side);
    DemandPenumbraLimits(state);
    const bool north = side == LimitSide::North;
    const Curve& curve = north ? state.PenumbraNorth : state.PenumbraSouth;
    if (curve.count() < 1) return {0, second + " non esistenti !"};
    state.LimitListKind = north ? 5 : 4;
    return Listed(state, sink, north ? ListType::PenumbraNorth : ListType::PenumbraSouth, curve, second, false, sep);
}

LimitListing ListMaximumAtRiseSetCurve(EclipseState& state, ReportSink& sink, char sep)
{
    const std::string second = "Massimo al Sorgere e al Tramonto";
    DemandMaximumAtRiseSetCurve(state);
    if (state.MaxRiseSet.count() < 1) return {0, second + " : limiti non esistenti!"};
    return Listed(state, sink, ListType::MaxRiseSet, state.MaxRiseSet, second, false, sep);
}

LimitListing ListBeginEndAtRiseSetCurve(EclipseState& state, ReportSink& sink, char sep)
{
    const std::string second = "Inizio o Fine Eclisse al Sorgere o al Tramonto";
    DemandBeginEndAtRiseSetCurve(state);
    if (state.BeginEndRiseSet.count() < 1) return {0, second + " : limiti non esistenti !"};
    // The one listing that centres the eclipse title by its trimmed width.
    return Listed(state, sink, ListType::BeginEndRiseSet, state.BeginEndRiseSet, second, true, sep);
}

}  // namespace orvo
