#pragma once
// The search for the eclipses of one kind visible from the session's site
// over a range of at most 500 years: the range dialog's check, the texts of
// the dialog and the wait box, and the run itself, year after year, which
// builds the report text with its header, one row per visible eclipse and
// the footer with its counts. The window drives the run one year at a time
// and lets its events through between years; the benchmark drives it the
// same way.

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "platform/angle_format.hpp"
#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kSearchDialogCaption = "RICERCA DI ECLISSI VISIBILI DA UNA LOCALITA`";
inline constexpr const char* kSearchSpanMessage = "Intervallo massimo = 500 anni !";
inline constexpr const char* kSearchStoppedText = "Ricerca interrotta dall'utente.";
inline constexpr const char* kSearchReportCaption = "Elenco Eclissi";
inline constexpr int kSearchMaxSpanYears = 500;

// ---- The range dialog ----------------------------------------------------

// Which box the dialog's OK sends the focus back to.
enum class SearchRangeRefusal { None, FirstYear, LastYear, Span };

struct SearchRange {
    SearchRangeRefusal Refused = SearchRangeRefusal::None;
    int FromYear = 0;  // astronomical years, valid unless a year box is refused
    int ToYear = 0;
};

// The two year boxes in their eras, checked in the dialog's order: empty or
// outside the program's years (the year box's reading), the first year later
// than the last, then a span of more than 500 years (the last year exactly
// 500 after the first is accepted).
SearchRange CheckSearchRange(const std::string& fromText, YearEra fromEra, const std::string& toText, YearEra toEra);

// "Per la localita` : " and the site name with its 42 characters.
std::string SearchPlaceLine(const EclipseState& state);
// "Longitudine : 012,5000° E" and "Latititudine :  41,9000° N".
std::string SearchLongitudeLabel(const EclipseState& state, NumberSymbols symbols = {});
std::string SearchLatitudeLabel(const EclipseState& state, NumberSymbols symbols = {});

// ---- The wait box --------------------------------------------------------

// "CALCOLO VISIBILITA` LOCALE dal  5AC al  5  ": each year as its absolute
// historical year with one leading blank, then its era text.
std::string SearchWaitCaption(int fromYear, int toYear);
// The year being computed: a line break, "Calcolo l'anno  5 AC", a line
// break and "Attendi !".
std::string SearchYearLabel(int year);

// ---- The run -------------------------------------------------------------

// What the footer counts.
struct SearchCounts {
    int Listed = 0;
    int PossibleTotals = 0;
    int PossibleAnnulars = 0;  // solar only
    int Uncertain = 0;         // solar only
};

// One search over state.SearchFromYear..SearchToYear for kind at the
// session's site. The start writes the header into SearchReportText, sets
// SearchMode and sizes the curves of kind; each step computes one year (the
// finder, delta T when automatic, the general and local circumstances of
// each eclipse in the search's mode) and appends a row per eclipse the
// circumstances keep; stop() appends the stop message; finish() appends the
// footer and clears SearchMode. The session is left as the last year
// computed leaves it.
class VisibleEclipseSearch {
public:
    VisibleEclipseSearch(EclipseState& state, EclipseKind kind, NumberSymbols symbols = {});

    // Whether every year is done or the search was stopped.
    bool finished() const { return m_stopped || m_year > m_lastYear; }
    // The year the next step computes.
    int nextYear() const { return m_year; }
    // Computes the next year. A failure of the engine ends the search: the
    // report is left unfinished (no footer), SearchMode cleared, and the
    // failure's text returned.
    Status step();
    // The user stopped the search after the year in progress.
    void stop();
    // The footer; SearchMode cleared. The report is then complete.
    void finish();

    const SearchCounts& counts() const { return m_counts; }

private:
    void judgeSolar(int index);
    void judgeLunar(int index);

    EclipseState& m_state;
    EclipseKind m_kind;
    NumberSymbols m_symbols;
    int m_year = 0;
    int m_lastYear = 0;
    bool m_stopped = false;
    SearchCounts m_counts;
};

// The whole search without a wait box: every year, then the footer. The
// first failure ends it as a step's does.
Status RunVisibleEclipseSearch(EclipseState& state, EclipseKind kind, NumberSymbols symbols = {});

// The header of the report (eight lines, each ending with CR LF).
std::string SearchReportHeader(const EclipseState& state, EclipseKind kind, NumberSymbols symbols = {});
// The footer, after the rows: an empty line and the counts.
std::string SearchReportFooter(EclipseKind kind, const SearchCounts& counts);

}  // namespace orvo
