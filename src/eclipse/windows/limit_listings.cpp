#include "eclipse/windows/limit_listings.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"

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
constexpr std::size_t kShortHeaderCharacters = 48;  // through "Lat.°" and one blank
constexpr int kShortHeaderIndent = 4;
constexpr int kFullHeaderIndent = 3;

// The first n characters of a UTF-8 text.
std::string FirstCharacters(const std::string& text, std::size_t n)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size() && seen < n; ++seen) {
        ++i;
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return text.substr(0, i);
}

const char* SideWord(LimitSide side) { return side == LimitSide::North ? "Nord" : "Sud "; }

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The title block, the header and the list of a listing.
void Draw(EclipseState& state, ReportSink& sink, const std::string& second, bool fullHeader, bool trimTitle,
          const std::vector<std::string>& rows)
{
    const std::string& title = state.Solar.EclipseTitle;
    sink.clear();
    sink.showList(false);
    sink.setTextColour(kPaletteLightRed);
    sink.setTextSize(kTitleTextPoints);
    double y = sink.toolbarHeight() + kTitleTopTwips;
    const auto centred = [&](const std::string& text, const std::string& measured) {
        sink.setPrintPosition((sink.width() - sink.textWidth(measured)) / 2.0, y);
        sink.print(text, LineEnd::End);
        y += sink.textHeight(text.empty() ? std::string(" ") : text);
    };
    centred(title, trimTitle ? Trimmed(title) : title);
    centred(second, second);
    sink.setTextSize(kReportTextPoints);
    const std::string header = fullHeader ? state.ListHeader : FirstCharacters(state.ListHeader, kShortHeaderCharacters);
    sink.setPrintPosition(0.0, y);
    sink.print("", LineEnd::End);
    y += sink.textHeight(" ");
    centred(header, header);
    state.ReportText = title + kLineBreak + second + kLineBreak + kLineBreak +
                       std::string(fullHeader ? kFullHeaderIndent : kShortHeaderIndent, ' ') + header;

    sink.setListFont(kListFontName, true);
    sink.clearList();
    for (const std::string& row : rows) sink.addListRow(row);
    sink.selectListRow(0);
    const double listWidth = (rows.empty() ? 0.0 : sink.textWidth(rows.back())) + kListMarginTwips;
    sink.setListGeometry(listWidth, kSolarListHeightTwips, sink.toolbarHeight() + kListTopTwips,
                         (sink.width() - listWidth) / 2.0);
    sink.showList(true);
}

std::vector<std::string> Rows(EclipseState& state, const Curve& curve, char sep, bool central)
{
    std::vector<std::string> rows;
    for (const CurvePoint& p : curve.points()) {
        std::string row = SolarListingRow(p.JdUt, p.Longitude, p.Latitude, sep, state.ListYear, state.ListEraText);
        if (central)
            row += formatPattern(p.Duration, "   00.0000m", sep) + formatPattern(p.Ratio, "   0.000", sep);
        rows.push_back(row);
    }
    return rows;
}

LimitListing Listed(EclipseState& state, ReportSink& sink, ListType type, const Curve& curve,
                    const std::string& second, bool trimTitle, char sep)
{
    state.ListType = type;
    Draw(state, sink, second, false, trimTitle, Rows(state, curve, sep, false));
    return {curve.count(), ""};
}

}  // namespace

std::string SolarListingRow(double jdUt, double longitude, double latitude, char sep, int& year, std::string& era)
{
    return SolarLocalDateTimeText(jdUt, "00", year, era, sep) + formatPattern(std::fabs(longitude), "   000.0000°", sep) +
           EastWestSuffix(longitude) + "   " + formatPattern(std::fabs(latitude), "00.0000°", sep) +
           NorthSouthSuffix(latitude);
}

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
    if (!northFirst && !northSecond) return {0, second + " non esistenti !"};
    DemandUmbraLimits(state);
    const bool first = (side == LimitSide::North) == northFirst;
    const Curve& curve = first ? state.UmbraLimit1 : state.UmbraLimit2;
    if (curve.count() < 1) return {0, second + " non esistenti !"};
    state.LimitListKind = first ? 2 : 3;
    return Listed(state, sink, first ? ListType::UmbraLimitFirst : ListType::UmbraLimitSecond, curve, second, false,
                  sep);
}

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
    return Listed(state, sink, ListType::BeginEndRiseSet, state.BeginEndRiseSet, second, true, sep);
}

}  // namespace orvo
