/*
 * Builds the table of an eclipse's general circumstances, solar or lunar, on a report surface and
 * as text for the notes. Each Show method restarts state.ReportText, prints the headings, collects
 * the rows while storing their instants in state.ListEventJd at the same position, counted from 1,
 * then sets state.ListType and fills the list. Solar instants are stored in universal time and
 * lunar ones in dynamical time, so a reader of the table needs ListType to interpret them.
 * Separately, LimitsLayoutOf derives what the eclipse offers and SetLimitsMapFlags carries that
 * into the map style.
 */
#include "eclipse/windows/general_circumstances.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "platform/angle_format.hpp"
#include "platform/code_page.hpp"

namespace orvo {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kListFontName = "Courier New";
constexpr double kTitleTopTwips = 200.0;
constexpr double kTitleTextPoints = 12.0;
constexpr double kReportTextPoints = 8.5;
constexpr double kSolarListTopTwips = 1550.0;
constexpr double kSolarListWidthTwips = 9250.0;
constexpr double kLunarListTopTwips = 1350.0;
constexpr double kLunarListWidthTwips = 7700.0;
constexpr int kSolarHeaderIndent = 30;
constexpr int kSolarReportHeaderIndent = 27;
constexpr int kLunarHeaderIndent = 44;
constexpr int kLunarReportHeaderIndent = 34;
constexpr int kLabelPadding = 8;
constexpr int kCentralLabelPadding = 2;
constexpr int kCentralTypeFirst = 5;  // types 5 to 7 have a central phase
constexpr double kHoursPerDayLocal = 24.0;

// The print position's height, followed as the surface moves it.
class Writer {
public:
    explicit Writer(ReportSink& sink) : m_sink(sink) {}
    // Must come before the first centred call: centred takes its height from m_y, which starts at
    // 0.
    void at(double x, double y)
    {
        m_y = y;
        m_sink.setPrintPosition(x, y);
    }
    void centred(const std::string& text)
    {
        // The width is measured at the sink's current text size, so the size must be set before
        // the call.
        m_sink.setPrintPosition((m_sink.width() - m_sink.textWidth(text)) / 2.0, m_y);
        line(text);
    }
    void line(const std::string& text)
    {
        m_sink.print(text, LineEnd::End);
        // An empty text is measured as one blank, so that an empty line still moves the position
        // down.
        m_y += m_sink.textHeight(text.empty() ? std::string(" ") : text);
    }
    // Leaves m_y alone because the print line stays open; the next line call ends it and counts
    // its height.
    void part(const std::string& text) { m_sink.print(text, LineEnd::Keep); }

private:
    ReportSink& m_sink;
    double m_y = 0.0;
};

// Title "CIRCOSTANZE GENERALI" (12 points, light red, centred below the
// toolbar), then 8.5 points in black.
void TitleBlock(ReportSink& sink, Writer& w)
{
    sink.showList(false);
    sink.clear();
    // The size is set before the title is measured, since the centring depends on it.
    sink.setTextSize(kTitleTextPoints);
    sink.setTextColour(kPaletteLightRed);
    w.at((sink.width() - sink.textWidth(kGeneralTitle)) / 2.0, sink.toolbarHeight() + kTitleTopTwips);
    w.line(kGeneralTitle);
    sink.setTextSize(kReportTextPoints);
}

// The rows must not be empty, as rows.back() gives the row height; both callers add at least
// three.
void FillList(ReportSink& sink, const std::vector<std::string>& rows, double widthTwips, double topTwips)
{
    sink.setListFont(kListFontName, true);
    sink.clearList();
    for (const std::string& row : rows) sink.addListRow(row);
    sink.selectListRow(0);
    // One row height more than the rows need: five rows give a list six rows high.
    const double height = static_cast<double>(rows.size() + 1) * sink.textHeight(rows.back());
    sink.setListGeometry(widthTwips, height, sink.toolbarHeight() + topTwips, (sink.width() - widthTwips) / 2.0);
    sink.showList(true);
}

// Appends exactly this many blanks whatever the text's length; it does not fill up to a width.
std::string Pad(const std::string& text, int blanks) { return text + std::string(blanks, ' '); }

}  // namespace

std::string GeneralRowDateTime(double jdUt, int& year, std::string& era)
{
    return SolarLocalDateTimeText(jdUt, "00", year, era);
}

// Gathers the maximum's separate fields into a contact time, so that LunarContactDateTime can
// format it like the contacts.
LunarContactTime LunarMaxContactTime(const LunarGeneralCircumstances& e)
{
    LunarContactTime max;
    max.Day = e.LunarMaxDay;
    max.Month = e.LunarMaxMonth;
    max.HistoricalYear = static_cast<int>(e.MaxHistoricalYear);
    max.Era = e.MaxEraText;
    max.Hour = e.LunarMaxHour;
    max.Minute = e.LunarMaxMinute;
    return max;
}

std::string LunarContactDateTime(const LunarContactTime& t, double jdUt, char decimalSeparator)
{
    // Minutes that would print as 60.00 are caught here: 59.996 rounds to 6000 hundredths, and the
    // whole text is then rebuilt from jdUt so that the hour, and the date if need be, carry over.
    // 59.994 gives 5999 and takes the stored fields below.
    if (std::round(static_cast<double>(t.Minute) * 100.0) >= kMinutesPerHour * 100.0) {
        int year = 0;
        std::string era;
        return SolarLocalDateTimeText(jdUt, "00", year, era, decimalSeparator);
    }
    const char sep = decimalSeparator;
    // The day is truncated so that 14.8 prints as 14. The year is printed without its sign, which
    // the era text expresses.
    return formatPattern(std::trunc(t.Day), "00", sep) + "/" + formatPattern(t.Month, "00", sep) + "/" +
           formatPattern(std::abs(t.HistoricalYear), "0000 ", sep) + t.Era + formatPattern(t.Hour, "  00", sep) +
           "h " + formatPattern(t.Minute, "00.00", sep) + "m";
}

// The coordinates are printed without sign, their direction given by the suffix letter. The year
// and era of this instant are handed back to the caller.
std::string SolarGeneralRow(const std::string& label, double jdUt, double longitude, double latitude, int& year,
                            std::string& era)
{
    return label + GeneralRowDateTime(jdUt, year, era) + "  " + formatPattern(std::fabs(longitude), "000.0000") +
           EastWestSuffix(longitude) + "  " + formatPattern(std::fabs(latitude), "00.0000") +
           NorthSouthSuffix(latitude);
}

std::string LunarDurationText(double hours)
{
    // Rounded once to whole minutes before the split, so that the minutes never read 60: 1.9999
    // hours become 120 minutes and print as 2h 00m.
    const long long minutes = std::llround(hours * kMinutesPerHour);
    return formatPattern(static_cast<double>(minutes / 60), "   00") + "h" +
           formatPattern(static_cast<double>(minutes % 60), "00") + "m";
}

void ShowSolarGeneralCircumstances(EclipseState& state, ReportSink& sink)
{
    const SolarGeneralCircumstances& e = state.Solar;
    const std::string header = kSolarGeneralHeader;
    state.ReportText = std::string(kGeneralTitle) + kLineBreak + kLineBreak;

    Writer w(sink);
    TitleBlock(sink, w);
    w.line("");
    sink.setTextColour(kPaletteBlack);
    w.line("");
    w.centred(e.EclipseTitle);
    w.line("");
    sink.setTextColour(kPaletteLightRed);
    w.part(std::string(kSolarHeaderIndent, ' '));
    w.line(header);
    // The text ends with the header and no line break; LimitsNotesText adds the break before the
    // rows.
    state.ReportText += e.EclipseTitle + kLineBreak + kLineBreak + std::string(kSolarReportHeaderIndent, ' ') + header;

    std::vector<std::string> rows;
    // The index is taken after the push, so the first row stores its instant and place at 1.
    // ListYear and ListEraText are overwritten by each row and end with those of the last contact.
    const auto add = [&](const std::string& label, double jdUt, double lon, double lat, const std::string& tail) {
        rows.push_back(SolarGeneralRow(label, jdUt, lon, lat, state.ListYear, state.ListEraText) + tail);
        const int i = static_cast<int>(rows.size());
        state.ListEventJd.set(i, jdUt);
        state.ListEventLon.set(i, lon);
        state.ListEventLat.set(i, lat);
    };
    // Decides between three rows and five: without a central phase only first contact, maximum and
    // last contact are listed.
    const bool central = e.EclipseType >= kCentralTypeFirst;
    add(Pad(e.FirstContactLabel, kLabelPadding), e.P1JdUt, e.P1PointLon, e.P1PointLat, "");
    if (central)
        add(Pad(kCentralBeginLabel, kCentralLabelPadding), e.CentralBeginJdUt, e.CentralBeginPointLon,
            e.CentralBeginPointLat, "");
    add(Pad(e.CentralPhaseLabel, kLabelPadding), e.MaxJdUt, e.MaxPointLon, e.MaxPointLat,
        " " + formatPattern(e.Magnitude, "0.000") + formatPattern(e.MaxDuration, "  00.00") + "m");
    if (central)
        add(Pad(kCentralEndLabel, kCentralLabelPadding), e.CentralEndJdUt, e.CentralEndPointLon, e.CentralEndPointLat,
            "");
    add(Pad(e.LastContactLabel, kLabelPadding), e.P4JdUt, e.P4PointLon, e.P4PointLat, "");

    // Marks the stored instants as universal time for ComputeEclipticChart, which takes them as
    // they are.
    state.ListType = ListType::SolarGeneral;
    FillList(sink, rows, kSolarListWidthTwips, kSolarListTopTwips);
}

void ShowLunarGeneralCircumstances(EclipseState& state, ReportSink& sink)
{
    const LunarGeneralCircumstances& e = state.Lunar;
    state.ReportText = std::string(kGeneralTitle) + kLineBreak + kLineBreak;

    Writer w(sink);
    TitleBlock(sink, w);
    // The title block leaves its red set, so black must be chosen before the eclipse's title is
    // printed.
    sink.setTextColour(kPaletteBlack);
    w.centred(e.EclipseTitle);
    w.line("");
    sink.setTextColour(kPaletteLightRed);
    w.part(std::string(kLunarHeaderIndent, ' '));
    w.line(e.LunarReportHeader);
    state.ReportText +=
        e.EclipseTitle + kLineBreak + kLineBreak + std::string(kLunarReportHeaderIndent, ' ') + e.LunarReportHeader;

    // Duration of the deepest phase present, hours.
    const auto hours = [](double from, double to) { return static_cast<float>((to - from) * kHoursPerDayLocal); };
    // A total eclipse is timed from U2 to U3, a partial one from U1 to U4, any other from P1 to
    // P4. A span of 0.05 days is 1.2 hours, which LunarDurationText prints as 1h 12m.
    const float deepest = e.EclipseType >= kLunarTotal     ? hours(e.U2Jd, e.U3Jd)
                          : e.EclipseType == kLunarPartial ? hours(e.U1Jd, e.U4Jd)
                                                           : hours(e.P1LunarJd, e.P4LunarJd);

    std::vector<std::string> rows;
    // Stores only the instant; the list's longitudes and latitudes are not written for a lunar
    // eclipse.
    const auto add = [&](int text, const std::string& when, double jd, const std::string& tail) {
        rows.push_back("  " + e.LunarEventText.get(text) + when + "  " + tail);
        state.ListEventJd.set(static_cast<int>(rows.size()), jd);
    };
    // The row shows universal time while the undiminished jd is stored, as ComputeEclipticChart
    // subtracts DeltaT itself for a lunar list.
    const auto contact = [&](int text, const LunarContactTime& t, double jd) {
        add(text, LunarContactDateTime(t, jd - state.DeltaT), jd, "");
    };
    // Contacts are added from the outside in and out again, so the rows stay in time order: three
    // for a penumbral eclipse, five for a partial, seven for a total, which just fills the chart
    // table.
    const bool umbral = e.EclipseType >= kLunarPartial;
    const bool total = e.EclipseType >= kLunarTotal;
    contact(1, e.LunarP1, e.P1LunarJd);
    if (umbral) contact(2, e.LunarU1, e.U1Jd);
    if (total) contact(3, e.LunarU2, e.U2Jd);
    add(4, LunarContactDateTime(LunarMaxContactTime(e), e.MaxJd - state.DeltaT), e.MaxJd,
        formatPattern(e.Magnitude, "0.000") + LunarDurationText(deepest));
    if (total) contact(5, e.LunarU3, e.U3Jd);
    if (umbral) contact(6, e.LunarU4, e.U4Jd);
    contact(7, e.LunarP4, e.P4LunarJd);

    state.ListType = ListType::LunarGeneral;
    FillList(sink, rows, kLunarListWidthTwips, kLunarListTopTwips);
}

std::string LimitsNotesText(const std::string& reportText, const std::vector<std::string>& rows)
{
    std::string out = std::string(kLineBreak) + reportText + kLineBreak;
    for (const std::string& row : rows) out += row + kLineBreak;
    // Converted once, after everything is joined, so the report text and the rows must still be
    // UTF-8 on entry.
    return toWindows1252(out + kLineBreak);
}

// Sets only the fields of the eclipse's own kind; the others keep the defaults of LimitsLayout. A
// lunar eclipse without an umbral phase gets no local choice either.
LimitsLayout LimitsLayoutOf(const EclipseState& state)
{
    LimitsLayout l;
    l.Lunar = state.Kind == EclipseKind::Lunar;
    if (l.Lunar) {
        l.UmbralEnabled = state.Lunar.HasUmbralPhase;
        l.TotalEnabled = state.Lunar.HasTotalPhase;
        l.LocalEnabled = l.UmbralEnabled;
    } else {
        l.CentralLineEnabled = state.Solar.HasCentralLine;
        l.UmbraLimitsEnabled = state.Solar.HasUmbraLimits;
    }
    return l;
}

// Must be given the layout of the current eclipse. The Available flags of the other kind are
// cleared, but ShowMaxZone after a solar eclipse, and the totality line and umbra limit Show flags
// after a lunar one, keep their earlier values.
void SetLimitsMapFlags(EclipseState& state, const LimitsLayout& l)
{
    MapStyle& m = state.MapStyle;
    m.ShowGraticule[0] = true;
    m.ShowCoastlines[0] = true;
    // The four zones start hidden for both kinds, even where they become available below.
    m.ShowPartialBeginZone = m.ShowPartialEndZone = m.ShowTotalBeginZone = m.ShowTotalEndZone = false;
    if (!l.Lunar) {
        m.PartialBeginZoneAvailable = m.PartialEndZoneAvailable = false;
        m.TotalBeginZoneAvailable = m.TotalEndZoneAvailable = m.MaxZoneAvailable = false;
        // Availability and display are set together, so the central line is shown at once when the
        // eclipse has one and hidden when it has none.
        m.TotalityLineAvailable = m.ShowTotalityLine[0] = l.CentralLineEnabled;
        m.UmbraLimitsAvailable = m.ShowUmbraLimits[0] = l.UmbraLimitsEnabled;
        m.PenumbraLimitsAvailable = m.RiseSetAvailable = true;
    } else {
        m.TotalityLineAvailable = m.UmbraLimitsAvailable = m.PenumbraLimitsAvailable = m.RiseSetAvailable = false;
        m.PartialBeginZoneAvailable = m.PartialEndZoneAvailable = l.UmbralEnabled;
        m.TotalBeginZoneAvailable = m.TotalEndZoneAvailable = l.TotalEnabled;
        m.MaxZoneAvailable = m.ShowMaxZone = true;
    }
}

}  // namespace orvo
