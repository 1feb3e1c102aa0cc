/*
 * Searches a range of years for eclipses visible from the session's site and builds the report as
 * text in the session state. CheckSearchRange validates the typed years; the constructor writes
 * the header, step() computes one year and passes its eclipses to the solar or lunar judge, which
 * appends the rows and keeps the counts, and finish() adds the footer. The run works on the shared
 * EclipseState, so the site, the year range and the settings must be in place before construction,
 * and SearchMode stays set until finish() or a failing step.
 */
#include "eclipse/windows/visible_search.hpp"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "eclipse/windows/lunar_local_circumstances.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr std::size_t kHeaderIndent = 27;
constexpr std::size_t kTypeTextLength = 32;
constexpr double kUncertainBelow = 0.01;
// The footer spells out this bound in its text, so the two have to change together.
constexpr double kAnnularAbove = 0.91;

// The absolute historical year of an astronomical year as plain number text
// (one leading blank where a sign would stand) and its era text.
struct ShownYear {
    std::string Number;
    std::string Era;
};
ShownYear ShowYear(int year)
{
    int historical = 0;
    ShownYear shown;
    FormatEraYear(year, historical, shown.Era);
    shown.Number = " " + std::to_string(std::abs(historical));
    return shown;
}

// The date and time columns of a row: "  dd/mm/yyyy " and the era, then
// "     hhh" and "mm.mmm" with the minutes cut to hundredths, as the event
// list shows them (so that they never read 60.00).
std::string DateTimeColumns(double day, int month, int year, double hours, NumberSymbols symbols)
{
    int historical = 0;
    std::string era;
    FormatEraYear(year, historical, era);
    // Cutting matters at the end of an hour: 11.99995 h leaves 59.997 minutes, shown as 59.99
    // where rounding would give 60.00.
    const HoursMinutes t = splitHoursMinutes(hours, 2, SecondsRounding::Down);
    return formatPattern(std::trunc(day), "  00", symbols) + "/" + formatPattern(month, "00", symbols) + "/" +
           formatPattern(std::abs(historical), "0000 ", symbols) + FixedText(era, kEraTextLength) +
           formatPattern(t.hours, "     00", symbols) + "h" + formatPattern(t.minutes, "00.00", symbols) + "m";
}

Error YearFailure(int year, const std::string& cause)
{
    const ShownYear shown = ShowYear(year);
    return Error{"", 0, "Errore nel calcolo dell'anno" + shown.Number + " " + shown.Era + ": " + cause};
}

}  // namespace

SearchRange CheckSearchRange(const std::string& fromText, YearEra fromEra, const std::string& toText, YearEra toEra)
{
    SearchRange r;
    const YearEntry from = CheckEclipseYear(fromText, fromEra);
    const YearEntry to = CheckEclipseYear(toText, toEra);
    // Empty boxes first, then each year's range.
    if (from.Refusal == YearRefusal::Empty) {
        r.Refused = SearchRangeRefusal::FirstYear;
    } else if (to.Refusal == YearRefusal::Empty) {
        r.Refused = SearchRangeRefusal::LastYear;
    } else if (from.Refusal != YearRefusal::None) {
        r.Refused = SearchRangeRefusal::FirstYear;
    } else if (to.Refusal != YearRefusal::None) {
        r.Refused = SearchRangeRefusal::LastYear;
    } else if (from.Year > to.Year) {
        // The years are compared only after both boxes have passed. They are astronomical, with 1
        // BC as year 0, so the difference below also holds across the change of era.
        r.Refused = SearchRangeRefusal::FirstYear;
    } else if (to.Year - from.Year > kSearchMaxSpanYears) {
        r.Refused = SearchRangeRefusal::Span;
    }
    // A year that passed its own check is handed back even when the order or the span is refused.
    if (from.Refusal == YearRefusal::None) r.FromYear = from.Year;
    if (to.Refusal == YearRefusal::None) r.ToYear = to.Year;
    return r;
}

std::string SearchPlaceLine(const EclipseState& s)
{
    return "Per la localita` : " + FixedText(s.SiteName, kSiteNameLength);
}

std::string SearchLongitudeLabel(const EclipseState& s, NumberSymbols symbols)
{
    return "Longitudine : " + SiteLongitudeText(s.SiteLongitude, symbols.Decimal);
}

std::string SearchLatitudeLabel(const EclipseState& s, NumberSymbols symbols)
{
    return "Latititudine :  " + SiteLatitudeText(s.SiteLatitude, symbols.Decimal);
}

std::string SearchWaitCaption(int fromYear, int toYear)
{
    const ShownYear from = ShowYear(fromYear);
    const ShownYear to = ShowYear(toYear);
    return "CALCOLO VISIBILITA` LOCALE dal " + from.Number + from.Era + " al " + to.Number + to.Era;
}

std::string SearchYearLabel(int year)
{
    const ShownYear shown = ShowYear(year);
    return "\nCalcolo l'anno " + shown.Number + " " + shown.Era + "\nAttendi !";
}

std::string SearchReportHeader(const EclipseState& s, EclipseKind kind, NumberSymbols symbols)
{
    const std::string indent(kHeaderIndent, ' ');
    const ShownYear from = ShowYear(static_cast<int>(s.SearchFromYear));
    const ShownYear to = ShowYear(static_cast<int>(s.SearchToYear));
    std::string h = indent + (kind == EclipseKind::Solar ? "ELENCO ECLISSI DI SOLE" : "ELENCO ECLISSI DI LUNA");
    if (s.SearchTotalOnly) h += " TOTALI";
    h += kLineEnd;
    h += indent + "Visibili da " + FixedText(s.SiteName, kSiteNameLength) + kLineEnd;
    h += indent + "Longitudine  : " + SiteLongitudeText(s.SiteLongitude, symbols.Decimal) + kLineEnd;
    h += indent + "Latititudine :  " + SiteLatitudeText(s.SiteLatitude, symbols.Decimal) + kLineEnd;
    h += indent + "Dall'anno" + from.Number + " " + from.Era + "  all'anno" + to.Number + " " + to.Era + kLineEnd;
    h += kLineEnd;
    // The 33 blanks match the start of a row, one blank and the type text of kTypeTextLength, 1 +
    // 32, so the title stands over the magnitude column.
    h += std::string(33, ' ') + "Grandezza" + std::string(11, ' ') + "Data" + std::string(13, ' ') + "T.U." + kLineEnd;
    h += kLineEnd;
    return h;
}

std::string SearchReportFooter(EclipseKind kind, const SearchCounts& c)
{
    std::string f = std::string(kLineEnd) + "Totale eclissi nel periodo n." + std::to_string(c.Listed);
    f += std::string(kLineEnd) + "di cui possibili Totali n." + std::to_string(c.PossibleTotals);
    if (kind == EclipseKind::Solar) {
        f += std::string(",") + kLineEnd + "possibili Anulari con magnitudine locale > 0.91 n." +
             std::to_string(c.PossibleAnnulars) + ",";
        f += std::string(kLineEnd) + "incerte n." + std::to_string(c.Uncertain) + ".";
    }
    return f;
}

VisibleEclipseSearch::VisibleEclipseSearch(EclipseState& s, EclipseKind kind, NumberSymbols symbols)
    : m_state(s), m_kind(kind), m_symbols(symbols), m_year(static_cast<int>(s.SearchFromYear)),
      m_lastYear(static_cast<int>(s.SearchToYear))
{
    s.SearchReportText = SearchReportHeader(s, kind, symbols);
    s.Kind = kind;
    if (kind == EclipseKind::Solar) {
        AllocateSolarCurveArrays(s);
    } else {
        AllocateLunarCurveArrays(s);
    }
    // stop() leaves this flag alone, so an interrupted search still needs finish() to clear it.
    s.SearchMode = true;
}

Status VisibleEclipseSearch::step()
{
    if (finished()) return {};
    EclipseState& s = m_state;
    // The year advances before any work, so the early return for a year without eclipses and a
    // failure both leave m_year on the next one.
    const int year = m_year++;
    try {
        s.Year = year;
        int historical = 0;
        FormatEraYear(year, historical, s.EraText);
        s.HistoricalYear = static_cast<float>(historical);
        // The site's terms on the Earth of the year, as when a year is typed.
        UpdateObserverGeocentric(s);
        // The lunar finder dates its rows with delta T: that of the year.
        if (s.DeltaTAuto) s.DeltaT = ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
        const FinderOutcome found = FindEclipsesOfYear(s, m_kind);
        // The finder reports trouble as a message; throwing it sends it through the same handler
        // as exceptions from the engine.
        if (!found.Message.empty()) throw std::runtime_error(found.Message);
        if (s.YearTable.Count == 0) return {};
        // Delta T is taken again from s.Year as the finder leaves it, now with its display parts.
        // The argument is in centuries from 2000, so 1900 gives -1.
        if (s.DeltaTAuto) {
            s.DeltaT = ComputeDeltaT(s.Ephemeris, (s.Year - 2000) / 100.0);
            const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
            s.DeltaTHours = d.Hours;
            s.DeltaTMinutes = d.Minutes;
            s.DeltaTSignText = d.SignText;
        }
        for (int k = 1; k <= s.YearTable.Count; ++k) {
            s.SelectedIndex = k;
            if (m_kind == EclipseKind::Solar) {
                judgeSolar(k);
            } else {
                judgeLunar(k);
            }
        }
    } catch (const std::exception& failure) {
        // Setting m_stopped makes finished() true, which ends the driving loop, and turns a later
        // stop() into a no-op. Rows already appended stay in the report.
        s.SearchMode = false;
        m_stopped = true;
        return YearFailure(year, failure.what());
    }
    return {};
}

void VisibleEclipseSearch::judgeSolar(int k)
{
    EclipseState& s = m_state;
    SelectEclipse(s, k);
    // Cleared after SelectEclipse, so the visibility judgement alone decides here; judgeLunar
    // clears it before, because there a skip set during selection counts.
    s.SearchSkip = false;
    JudgeSolarLocalVisibility(s);
    if (s.SearchSkip) return;
    const double magnitude = s.LocalMagnitude;
    // A NaN fails every comparison below and would still be listed, so values that are not finite
    // end the search instead.
    if (!std::isfinite(magnitude) || !std::isfinite(s.LocalMaxJd) || s.LocalMaxJd <= 0.0)
        throw std::runtime_error("circostanze locali non calcolabili");
    double day = 0.0;
    int month = 0;
    int year = 0;
    // day keeps its fraction, from which the time is taken: 21.75 gives 0.75 * 24 = 18 h.
    JulianDayToCalendarDate(s.LocalMaxJd, day, month, year);
    const std::string& type = s.YearTable.Rows[k].TypeText;
    s.SearchReportText += " " + FixedText(type, kTypeTextLength) + formatPattern(magnitude, "  0.000 ", m_symbols) +
                          std::string(6, ' ') +
                          DateTimeColumns(day, month, year, (day - std::floor(day)) * kHoursPerDay, m_symbols) +
                          kLineEnd;
    ++m_counts.Listed;
    // The counts overlap, since a listed eclipse is tested against all three conditions. A
    // magnitude of 0.95 adds to the annulars only when the type text begins with A.
    if (magnitude < kUncertainBelow) ++m_counts.Uncertain;
    if (magnitude >= 1.0) ++m_counts.PossibleTotals;
    if (!type.empty() && type[0] == 'A' && magnitude > kAnnularAbove) ++m_counts.PossibleAnnulars;
}

void VisibleEclipseSearch::judgeLunar(int k)
{
    EclipseState& s = m_state;
    s.SearchSkip = false;
    SelectEclipse(s, k);
    // A penumbral eclipse has no umbral contacts to look at.
    if (!s.SearchSkip && !s.Lunar.HasUmbralPhase) s.SearchSkip = true;
    if (s.SearchSkip) return;
    ShowLunarLocalCircumstances(s, nullptr);
    if (s.SearchSkip) return;
    const LunarGeneralCircumstances& e = s.Lunar;
    if (!std::isfinite(e.Magnitude) || !std::isfinite(e.LunarMaxDay) || !std::isfinite(e.LunarMaxMinute))
        throw std::runtime_error("circostanze generali non calcolabili");
    // Hour and minute are joined into one number because DateTimeColumns splits them itself: 21 h
    // 30 m goes in as 21.5.
    s.SearchReportText += " " + FixedText(s.YearTable.Rows[k].TypeText, kTypeTextLength) +
                          formatPattern(e.Magnitude, "  0.00", m_symbols) + std::string(8, ' ') +
                          DateTimeColumns(e.LunarMaxDay, e.LunarMaxMonth, e.LunarMaxYear,
                                         e.LunarMaxHour + e.LunarMaxMinute / kMinutesPerHour, m_symbols) +
                          kLineEnd;
    ++m_counts.Listed;
    if (e.Magnitude >= 1.0f) ++m_counts.PossibleTotals;
}

void VisibleEclipseSearch::stop()
{
    // Keeps the stop message from appearing twice, or at all after a failed step.
    if (m_stopped) return;
    m_stopped = true;
    m_state.SearchReportText += std::string(kLineEnd) + kSearchStoppedText + kLineEnd;
}

void VisibleEclipseSearch::finish()
{
    // Each call appends another footer, so it belongs once at the end of a run.
    m_state.SearchReportText += SearchReportFooter(m_kind, m_counts);
    m_state.SearchMode = false;
}

Status RunVisibleEclipseSearch(EclipseState& s, EclipseKind kind, NumberSymbols symbols)
{
    VisibleEclipseSearch search(s, kind, symbols);
    // A failed step has already cleared SearchMode, so finish() is skipped and the report stays
    // without a footer. If the first year lies after the last, the loop never runs and the report
    // is a header with zero counts.
    while (!search.finished()) {
        const Status done = search.step();
        if (!done) return done;
    }
    search.finish();
    return {};
}

}  // namespace orvo
