/*
 * Turns computed days into fixed-width text rows under a matching header, and joins a finished
 * table into the content of a saved file. A month's rows come from stepping one run until it
 * reports no further day; the transit list takes over row texts already made by its search.
 * Columns line up because a missing event is replaced by blanks of the width it would have filled,
 * so widths, patterns and headers have to change together. The checks on user input stand apart
 * from this, and the lengths of months and years are derived from the date check.
 */
#include "visibility/visibility_tables.hpp"

#include <cmath>

#include "frame/program_identity.hpp"
#include "platform/angle_format.hpp"
#include "platform/code_page.hpp"
#include "platform/user_number.hpp"
#include "tools/tool_calendar.hpp"
#include "visibility/row_text.hpp"

namespace orvo {

namespace {

constexpr int kLongestMonthDays = 31;
constexpr int kFebruary = 2;
constexpr int kLeapFebruaryDay = 29;
constexpr int kCommonYearDays = 365;

constexpr const char* kMoonHeader = "    Data      Sorge  Azim.  Culm. Tram. Azim.";
constexpr const char* kSunHeader = "    Data      Sorge Azim. Culm. Tram. Azim.";
constexpr const char* kFractionHeading = "  FR.IL.";
constexpr const char* kTwilightHeading = " I.C.  D.C.S.  F.C.  D.C.T.";

constexpr const char* kNotComputable = " Sempre visibile o invisibile! ";
// The notice is 31 characters, which equals the Sun's blank and three events (1 + 12 + 6 + 12).
// The Moon's take 34 (1 + 13 + 7 + 13), so three more blanks keep the fraction in its column.
constexpr const char* kNotComputableMoonPad = "   ";
constexpr const char* kAzimuthPattern = "000.0";
constexpr const char* kFractionPattern = "0.00";
// As wide as hh:mm, so the brackets of the twilight columns stay in place.
constexpr const char* kNoDuration = "     ";

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Widths of the Moon's rise or set and culmination columns (the Sun's are
// one less: no day mark).
constexpr std::size_t kMoonHorizonEventWidth = 13;
// Blank, mark and hh:mm make 7; a rise or set adds a blank and five characters of azimuth, 13.
constexpr std::size_t kMoonCulminationWidth = 7;

// The Sun's columns are a character narrower: they have no room for the
// mark.
std::size_t horizonEventWidth(bool moon) { return moon ? kMoonHorizonEventWidth : kMoonHorizonEventWidth - 1; }
std::size_t culminationWidth(bool moon) { return moon ? kMoonCulminationWidth : kMoonCulminationWidth - 1; }

// " ", the mark and hh:mm for the Moon; for the Sun, which has no column for
// the mark, the mark of a time of another day in place of the blank.
std::string markedTime(const DayEvent& e, bool moon)
{
    // The Moon's width holds only with a mark of one character, a blank on ordinary days. For the
    // Sun 00:10 with the mark "s" gives "s00:10", and with an empty mark " 00:10".
    const std::string lead = moon ? " " + e.Mark : e.Mark.empty() ? std::string(" ") : e.Mark;
    return lead + clockText(e.Time);
}

// Rise or set: the marked time, " ", the azimuth; blanks when omitted.
std::string horizonEvent(const DayEvent& e, double azimuth, bool moon)
{
    if (e.Omit) return blanks(horizonEventWidth(moon));
    return markedTime(e, moon) + " " + formatPattern(azimuth, kAzimuthPattern);
}

std::string culmination(const DayEvent& e, bool moon)
{
    if (e.Omit) return blanks(culminationWidth(moon));
    return markedTime(e, moon);
}

std::string twilight(const DayEvents& day)
{
    // One flag governs both durations, so they are shown or left blank together, while the begin
    // and end times are written either way.
    const std::string morning = day.TwilightDurationsKnown ? clockText(day.MorningDuration) : kNoDuration;
    const std::string evening = day.TwilightDurationsKnown ? clockText(day.EveningDuration) : kNoDuration;
    return " " + clockText(day.TwilightBegin) + " (" + morning + ") " + clockText(day.TwilightEnd) + " (" + evening +
           ") ";
}

std::string siteLine(const VisibilityTable& t)
{
    return "Longitudine: " + formatUserNumber(t.Longitude) + "  Latitudine: " + formatUserNumber(t.Latitude);
}

std::string savedFile(const std::vector<std::string>& head, const VisibilityTable& t)
{
    std::vector<std::string> lines = head;
    lines.push_back(t.Header);
    lines.insert(lines.end(), t.Rows.begin(), t.Rows.end());
    // Conversion comes last, over the joined text, so the accented letters of the title lines go
    // through it together with the rows.
    return toWindows1252(joinCrLf(lines));
}

}  // namespace

bool visibilityLongitudeValid(double longitudeDeg)
{
    // Both ends are accepted, and a NaN fails the comparisons and is refused.
    return longitudeDeg >= -kLargestSiteLongitude && longitudeDeg <= kLargestSiteLongitude;
}

bool visibilityLatitudeValid(double latitudeDeg)
{
    return latitudeDeg >= -kLargestSiteLatitude && latitudeDeg <= kLargestSiteLatitude;
}

bool referenceAltitudeValid(double altitudeDeg)
{
    // Zero is accepted but the upper limit itself is not, unlike the site's coordinates.
    return altitudeDeg >= 0.0 && altitudeDeg < kReferenceAltitudeLimit;
}

bool referenceAzimuthValid(double azimuthDeg)
{
    return azimuthDeg >= 0.0 && azimuthDeg < kReferenceAzimuthLimit;
}

bool visibilityDateValid(double day, double month, double year)
{
    // The parts arrive as doubles so that a fraction such as day 15.5 can be refused here;
    // Contrdate then sees only whole numbers from the first allowed year on.
    const bool whole = std::floor(day) == day && std::floor(month) == month && std::floor(year) == year;
    return whole && year >= kFirstVisibilityYear && Contrdate(day, month, year).valid;
}

int visibilityMonthDays(int month, int year)
{
    // Counts down to the last day the date check accepts: for February 2023 it refuses 31, 30 and
    // 29 and stops at 28. Day 1 is never tested, so a month or year with no valid date gives 1,
    // not 0.
    int days = kLongestMonthDays;
    while (days > 1 && !visibilityDateValid(days, month, year)) --days;
    return days;
}

int visibilityYearDays(int year)
{
    // A year before the first allowed one gives 365 even when it is a leap year, since its 29
    // February is refused.
    return visibilityDateValid(kLeapFebruaryDay, kFebruary, year) ? kCommonYearDays + 1 : kCommonYearDays;
}

std::string visibilityHeader(VisibilityBody body)
{
    return body == VisibilityBody::Moon ? std::string(kMoonHeader) + kFractionHeading
                                        : std::string(kSunHeader) + kTwilightHeading;
}

std::string transitHeader(VisibilityBody body)
{
    // The Sun's list also uses the Moon's header line, but without the fraction heading.
    return body == VisibilityBody::Moon ? std::string(kMoonHeader) + kFractionHeading : std::string(kMoonHeader);
}

std::string formatVisibilityRow(const DayEvents& day, VisibilityBody body)
{
    const bool moon = body == VisibilityBody::Moon;
    std::string row = rowDate(day);
    if (day.NotComputable) {
        row += kNotComputable;
        if (moon) row += kNotComputableMoonPad;
    } else {
        row += " ";
        row += horizonEvent(day.Rise, day.RiseAzimuth, moon);
        row += culmination(day.Culmination, moon);
        row += horizonEvent(day.Set, day.SetAzimuth, moon);
    }
    // Outside the branch above because neither value depends on the rise and set: the fraction
    // belongs to 0h UT, and twilight has its own flag. A day without rise or set can therefore
    // still show them.
    if (moon) row += "  " + formatPattern(day.IlluminatedFraction, kFractionPattern);
    else if (!day.NoTwilight) row += twilight(day);
    row += " ";
    return row;
}

// Gives an empty string when the day has no second event, which tells the caller to add no row.
// Otherwise the row is as long as the day's own without twilight: 52 characters for the Moon (11 +
// 1 + 13 + 7 + 13 + 6 + 1), 43 for the Sun.
std::string formatSecondEventsRow(const DayEvents& day, VisibilityBody body)
{
    if (!day.SecondRise.Found && !day.SecondSet.Found) return std::string();
    const bool moon = body == VisibilityBody::Moon;
    const auto second = [&](const DayEvents::SecondEvent& e) {
        return e.Found ? horizonEvent(e.Event, e.Azimuth, moon) : blanks(horizonEventWidth(moon));
    };
    // The date, a blank; rise, culmination, set; for the Moon "  " and the
    // fraction's width; a blank.
    const std::size_t fractionWidth = moon ? 2 + std::string(kFractionPattern).size() : 0;
    return blanks(rowDate(day).size() + 1) + second(day.SecondRise) + blanks(culminationWidth(moon)) +
           second(day.SecondSet) + blanks(fractionWidth + 1);
}

VisibilityTable computeVisibilityMonth(VisibilityBody body, int month, int year, const VisibilitySite& site,
                                       const EphemerisTables& tables, const std::function<void(int)>& dayDone)
{
    VisibilityTable table{body, site.Longitude, site.Latitude, visibilityHeader(body), {}};
    VisibilityRun run = startVisibilityMonth(body, month, year, site, tables);
    DayEvents day;
    while (nextVisibilityDay(run, tables, day)) {
        table.Rows.push_back(formatVisibilityRow(day, body));
        const std::string second = formatSecondEventsRow(day, body);
        // A day can add two rows, so a row's index does not give its day.
        if (!second.empty()) table.Rows.push_back(second);
        // Called once per day, after its rows are stored; an empty function is allowed and
        // skipped.
        if (dayDone) dayDone(day.Day);
    }
    return table;
}

VisibilityTable computeTransitList(const TransitSearchRequest& request, const EphemerisTables& tables,
                                   const std::function<void(int)>& dayDone)
{
    VisibilityTable list{request.Body, request.Longitude, request.Latitude, transitHeader(request.Body), {}};
    for (TransitRow& row : searchReferenceTransits(request, tables, dayDone)) list.Rows.push_back(std::move(row.Text));
    return list;
}

std::string visibilityTableFile(const VisibilityTable& table)
{
    const bool moon = table.Body == VisibilityBody::Moon;
    return savedFile({kSavedTableTitle, kProgramMakers, " ",
                      moon ? "Visibilità della Luna" : "Visibilità del Sole", siteLine(table), " "},
                     table);
}

std::string transitListFile(const VisibilityTable& list, const std::string& azimuthText,
                            const std::string& altitudeText)
{
    const bool moon = list.Body == VisibilityBody::Moon;
    // The azimuth and altitude are passed in as text and written unchanged, because the table
    // itself carries only the site's coordinates.
    return savedFile({std::string(kSavedTableTitle) + " ", kProgramMakers,
                      moon ? "Transito della Luna" : "Transito del Sole", siteLine(list),
                      "Azimut: " + azimuthText + "   Altezza: " + altitudeText, " "},
                     list);
}

const char* transitFileName(VisibilityBody body)
{
    return body == VisibilityBody::Sun ? kSunTransitFile : kMoonTransitFile;
}

}  // namespace orvo
