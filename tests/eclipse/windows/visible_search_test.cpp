// The visible-eclipse search: the range dialog's check, the texts of the
// dialog, the wait box and the report (header, rows, footers), the stop, the
// totals filter, and the eclipses it lists for Rome 2000-2100 against an
// independent reference.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "../engine_test_state.hpp"

using namespace orvo;

namespace {

// The decimal mark comes first: with these symbols the labels print 12.5 degrees as "012,5000".
const NumberSymbols kComma{',', '.'};

// Builds a session placed at Rome that already holds the years to search. The range is stored
// directly, without CheckSearchRange, so a test can also ask for a year the dialog refuses, such
// as 6501.
EclipseState romeState(EclipseKind kind, int from, int to)
{
    EclipseState s = orvo::test::makeEngineState(from, kind);
    s.SiteLatitude = 41.9;
    s.SiteLongitude = 12.5;
    s.SiteHeight = 0.0f;
    s.SiteName = FixedText("ROMA", kSiteNameLength);
    s.RefractionOn = true;
    s.AirPressure = 1010;
    s.AirTemperature = 10;
    // Has to follow the site fields, because it works on the state as it stands at the call. A
    // test that moves the site before a search calls it again.
    UpdateObserverGeocentric(s);
    s.SearchFromYear = from;
    s.SearchToYear = to;
    return s;
}

// Splits at each "\r\n" and keeps what follows the last one, even if it is empty: "a\r\n" gives
// "a" and "", and an empty text gives one empty line. The line counts asserted below depend on
// this.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

// The rows of a report: the lines after the eight of the header up to the
// first empty one.
std::vector<std::string> rowsOf(const std::string& report)
{
    const std::vector<std::string> lines = linesOf(report);
    std::vector<std::string> rows;
    for (std::size_t i = 8; i < lines.size() && !lines[i].empty(); ++i) rows.push_back(lines[i]);
    return rows;
}

// "yyyy-mm-dd" of a row's "dd/mm/yyyy" (years after Christ).
std::string isoDateOf(const std::string& row)
{
    // The date fills columns 49 to 58. For "31/05/2003" the pieces at 6, 3 and 0 give
    // "2003-05-31", the form the reference dates are compared in. A row shorter than 49 characters
    // makes substr throw.
    const std::string d = row.substr(49, 10);
    return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2);
}

}  // namespace

TEST(SearchRange, TheDialogsChecksInOrder)
{
    // The expected years are astronomical, so a year typed as BC becomes 1 minus itself: 5 BC is
    // -4, 4713 BC is -4712, and a typed 0 BC is 1.
    struct Case {
        const char* from;
        YearEra fromEra;
        const char* to;
        YearEra toEra;
        SearchRangeRefusal refused;
        int fromYear, toYear;
    };
    const YearEra AD = YearEra::AD, BC = YearEra::BC;
    // Limits are tried from both sides: 4713 BC passes and 4714 BC does not, and a span of 1000 to
    // 1500 passes while one year more is refused. Years in the wrong order are reported against
    // the first year, not the last.
    const Case cases[] = {
        {"1000", AD, "1500", AD, SearchRangeRefusal::None, 1000, 1500},  // 501 years searched
        {"1000", AD, "1501", AD, SearchRangeRefusal::Span, 1000, 1501},
        {"5", BC, "5", AD, SearchRangeRefusal::None, -4, 5},
        {"0", AD, "10", AD, SearchRangeRefusal::None, 0, 10},   // 1 before Christ
        {"0", BC, "10", AD, SearchRangeRefusal::None, 1, 10},
        {" 1999,5 ", AD, "2000", AD, SearchRangeRefusal::None, 2000, 2000},  // halves to even
        {"", AD, "", AD, SearchRangeRefusal::FirstYear, 0, 0},
        {"2000", AD, "  ", AD, SearchRangeRefusal::LastYear, 2000, 0},
        {"4714", BC, "2000", AD, SearchRangeRefusal::FirstYear, 0, 2000},
        {"4713", BC, "4300", BC, SearchRangeRefusal::None, -4712, -4299},
        {"6400", AD, "6501", AD, SearchRangeRefusal::LastYear, 6400, 0},
        {"2001", AD, "2000", AD, SearchRangeRefusal::FirstYear, 2001, 2000},
        {"-2000", AD, "2100", AD, SearchRangeRefusal::None, 2000, 2100},  // the sign is dropped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " .. " + c.to);
        const SearchRange r = CheckSearchRange(c.from, c.fromEra, c.to, c.toEra);
        EXPECT_EQ(r.Refused, c.refused);
        // A span refusal still returns both years, since each was good by itself. For the other
        // refusals the years in the table are not compared.
        if (c.refused == SearchRangeRefusal::None || c.refused == SearchRangeRefusal::Span) {
            EXPECT_EQ(r.FromYear, c.fromYear);
            EXPECT_EQ(r.ToYear, c.toYear);
        }
    }
}

TEST(SearchTexts, DialogWaitBoxAndHeaderLines)
{
    // The years -4 and 5 lie on both sides of the change of era, so one header shows a year with
    // "AC" and one without. The negative coordinates set below must come out as W and S with
    // unsigned digits, the longitude padded with zeros and the latitude with blanks.
    EclipseState s = romeState(EclipseKind::Solar, -4, 5);
    s.SiteLongitude = -12.5;
    s.SiteLatitude = -41.9;
    const std::string name = FixedText("ROMA", kSiteNameLength);
    EXPECT_EQ(SearchPlaceLine(s), "Per la localita` : " + name);
    EXPECT_EQ(SearchLongitudeLabel(s, kComma), "Longitudine : 012,5000° W");
    EXPECT_EQ(SearchLatitudeLabel(s, kComma), "Latititudine :  41,9000° S");
    EXPECT_EQ(SearchWaitCaption(-4, 5), "CALCOLO VISIBILITA` LOCALE dal  5AC al  5  ");
    EXPECT_EQ(SearchYearLabel(0), "\nCalcolo l'anno  1 AC\nAttendi !");
    EXPECT_EQ(SearchYearLabel(2024), "\nCalcolo l'anno  2024   \nAttendi !");

    const std::string indent(27, ' ');
    const std::string columns = std::string(33, ' ') + "Grandezza" + std::string(11, ' ') + "Data" +
                                std::string(13, ' ') + "T.U.";
    EXPECT_EQ(SearchReportHeader(s, EclipseKind::Solar, kComma),
              indent + "ELENCO ECLISSI DI SOLE\r\n" + indent + "Visibili da " + name + "\r\n" + indent +
                  "Longitudine  : 012,5000° W\r\n" + indent + "Latititudine :  41,9000° S\r\n" + indent +
                  "Dall'anno 5 AC  all'anno 5   \r\n\r\n" + columns + "\r\n\r\n");
    s.SearchTotalOnly = true;
    s.SearchFromYear = 1000;
    s.SearchToYear = 1500;
    // The state was made for a solar search, so the lunar title shows that the kind comes from the
    // argument, while the period and the totals flag come from the state.
    const std::vector<std::string> lunar = linesOf(SearchReportHeader(s, EclipseKind::Lunar, kComma));
    EXPECT_EQ(lunar[0], indent + "ELENCO ECLISSI DI LUNA TOTALI");
    // A year after Christ keeps the place of the era as blanks.
    EXPECT_EQ(lunar[4], indent + "Dall'anno 1000     all'anno 1500   ");
}

TEST(SearchTexts, Footers)
{
    SearchCounts c;
    c.Listed = 12;
    c.PossibleTotals = 3;
    c.PossibleAnnulars = 2;
    c.Uncertain = 1;
    // The leading line break makes the blank line at which rowsOf stops. Nothing follows the last
    // count, so it is also the last line of a report.
    EXPECT_EQ(SearchReportFooter(EclipseKind::Solar, c),
              "\r\nTotale eclissi nel periodo n.12\r\ndi cui possibili Totali n.3,\r\n"
              "possibili Anulari con magnitudine locale > 0.91 n.2,\r\nincerte n.1.");
    // The same counts give a shorter text for the Moon: annular and uncertain eclipses are left
    // out.
    EXPECT_EQ(SearchReportFooter(EclipseKind::Lunar, c),
              "\r\nTotale eclissi nel periodo n.12\r\ndi cui possibili Totali n.3");
}

TEST(VisibleSearch, SolarRowsAndCountsAtRome)
{
    EclipseState s = romeState(EclipseKind::Solar, 2003, 2006);
    ASSERT_TRUE(RunVisibleEclipseSearch(s, EclipseKind::Solar, kComma));
    // The search mode must be off again when the run returns, as it must be after a failure.
    EXPECT_FALSE(s.SearchMode);
    const std::vector<std::string> rows = rowsOf(s.SearchReportText);
    // 31 May 2003 (annular), 3 Oct 2005 (annular), 29 Mar 2006 (total).
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].substr(0, 1), " ");
    EXPECT_EQ(rows[0].size(), 76u);
    EXPECT_EQ(isoDateOf(rows[0]), "2003-05-31");
    // The magnitude starts at column 33, right-aligned with a decimal comma.
    EXPECT_EQ(rows[1].substr(33, 5), "  0,7") << rows[1];
    EXPECT_EQ(isoDateOf(rows[2]), "2006-03-29");
    EXPECT_EQ(rows[2].substr(60, 2), "  ");
    EXPECT_EQ(rows[2].substr(62, 8), "     10h") << rows[2];
    const std::vector<std::string> lines = linesOf(s.SearchReportText);
    EXPECT_EQ(lines[8 + 3], "");
    EXPECT_EQ(lines[8 + 4], "Totale eclissi nel periodo n.3");
}

TEST(VisibleSearch, ALunarSearchNeverListsAPenumbralEclipse)
{
    EclipseState s = romeState(EclipseKind::Lunar, 2001, 2030);
    ASSERT_TRUE(RunVisibleEclipseSearch(s, EclipseKind::Lunar, kComma));
    const std::vector<std::string> rows = rowsOf(s.SearchReportText);
    // Without enough rows the loop below would pass while checking next to nothing.
    ASSERT_GT(rows.size(), 10u);
    int totals = 0;
    for (const std::string& row : rows) {
        EXPECT_EQ(row.find("Penombra"), std::string::npos) << row;
        // Comparing text works here because the field has a fixed width: "  0,98" sorts before "
        // 1,00" and "  1,23" after it, as the numbers do.
        if (row.substr(33, 6) >= "  1,00") ++totals;
    }
    const std::vector<std::string> lines = linesOf(s.SearchReportText);
    ASSERT_GE(lines.size(), 2u);
    // The lunar footer ends in two lines of counts, so they are found from the end of the report,
    // however many rows come before them.
    EXPECT_EQ(lines[lines.size() - 2], "Totale eclissi nel periodo n." + std::to_string(rows.size()));
    EXPECT_EQ(lines.back(), "di cui possibili Totali n." + std::to_string(totals));
}

TEST(VisibleSearch, TheTotalsFilterKeepsOnlyTotalEclipses)
{
    // Side, in Turkey, saw the Sun wholly covered on 29 March 2006.
    for (const EclipseKind kind : {EclipseKind::Solar, EclipseKind::Lunar}) {
        SCOPED_TRACE(kind == EclipseKind::Solar ? "solar" : "lunar");
        EclipseState s = romeState(kind, 2000, 2030);
        s.SiteLatitude = 36.77;
        s.SiteLongitude = 31.39;
        UpdateObserverGeocentric(s);
        s.SearchTotalOnly = true;
        // The steps are driven by hand here so that the counts can be read from the search object.
        // The report is read only after finish(), which closes it with the footer.
        VisibleEclipseSearch search(s, kind, kComma);
        while (!search.finished()) ASSERT_TRUE(search.step());
        search.finish();
        EXPECT_GT(search.counts().Listed, 0);
        EXPECT_EQ(search.counts().Uncertain, 0);
        // With the filter on, each listed eclipse must also count as total; the check above that
        // something was listed keeps this from holding as 0 equal to 0.
        EXPECT_EQ(search.counts().PossibleTotals, search.counts().Listed);
        for (const std::string& row : rowsOf(s.SearchReportText)) EXPECT_GE(row.substr(33, 6), "  1,00") << row;
        EXPECT_EQ(linesOf(s.SearchReportText)[0],
                  std::string(27, ' ') + (kind == EclipseKind::Solar ? "ELENCO ECLISSI DI SOLE TOTALI"
                                                                     : "ELENCO ECLISSI DI LUNA TOTALI"));
    }
}

TEST(VisibleSearch, NoRowPutsTheFooterTwoLinesBelowTheColumns)
{
    // No solar eclipse of 2001 can be seen from Rome.
    EclipseState s = romeState(EclipseKind::Solar, 2001, 2001);
    ASSERT_TRUE(RunVisibleEclipseSearch(s, EclipseKind::Solar, kComma));
    const std::vector<std::string> lines = linesOf(s.SearchReportText);
    // Eight header lines, the blank line that opens the footer and its four lines of counts make
    // 13.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[6].substr(33, 9), "Grandezza");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[8], "");
    EXPECT_EQ(lines[9], "Totale eclissi nel periodo n.0");
    EXPECT_EQ(lines[10], "di cui possibili Totali n.0,");
    EXPECT_EQ(lines[12], "incerte n.0.");
}

TEST(VisibleSearch, StoppingEndsWithTheYearsDoneAndTheCountsSoFar)
{
    EclipseState s = romeState(EclipseKind::Lunar, 2000, 2100);
    VisibleEclipseSearch search(s, EclipseKind::Lunar, kComma);
    ASSERT_TRUE(search.step());  // 2000: 21 January seen, 16 July not
    EXPECT_EQ(search.nextYear(), 2001);
    search.stop();
    EXPECT_TRUE(search.finished());
    // A step after the stop must report success, not an error, and must leave the year and the
    // report as they were.
    EXPECT_TRUE(search.step());  // nothing more is computed
    search.finish();
    const std::vector<std::string> lines = linesOf(s.SearchReportText);
    // Eight header lines, one row, a blank, the stop text, another blank and two lines of counts
    // make 14.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(isoDateOf(lines[8]), "2000-01-21");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], kSearchStoppedText);
    EXPECT_EQ(lines[11], "");
    EXPECT_EQ(lines[12], "Totale eclissi nel periodo n.1");
    EXPECT_EQ(lines[13], "di cui possibili Totali n.1");
    EXPECT_EQ(s.Year, 2000);  // the session as the last year left it
}

TEST(VisibleSearch, AFailingYearLeavesTheReportUnfinished)
{
    // 6500 is the last year that works, so the first step succeeds and the second fails.
    EclipseState s = romeState(EclipseKind::Solar, 6500, 6501);
    VisibleEclipseSearch search(s, EclipseKind::Solar, kComma);
    ASSERT_TRUE(search.step());
    const Status failed = search.step();  // a year the finders refuse
    ASSERT_FALSE(failed);
    EXPECT_NE(failed.error().message().find("6501"), std::string::npos) << failed.error().message();
    // A failure also ends the search, so a loop that runs until finished() cannot repeat the
    // failing year for ever.
    EXPECT_TRUE(search.finished());
    EXPECT_FALSE(s.SearchMode);
    EXPECT_EQ(s.SearchReportText.find("Totale eclissi"), std::string::npos);
}

// The eclipses listed for Rome 2000-2100 are those Astronomy Engine finds
// visible there (tests/data/eclipses, made by scripts/make_local_solar_
// reference.js and scripts/make_lunar_visibility_reference.js).
TEST(VisibleSearch, RomeFrom2000To2100AgreesWithTheReference)
{
    // The two reference files have different layouts, so each entry carries its own column for the
    // visible flag.
    struct Kind {
        EclipseKind kind;
        const char* file;
        int visibleColumn;
        bool rome;  // the file holds other places too
    };
    const Kind kinds[] = {{EclipseKind::Solar, "local_solar_2000_2100.csv", 6, true},
                          {EclipseKind::Lunar, "lunar_visibility_roma_2000_2100.csv", 5, false}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.file);
        std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/eclipses/" + k.file);
        ASSERT_TRUE(in) << k.file;
        std::set<std::string> wanted;
        std::string line;
        // Drops the line of column names.
        std::getline(in, line);
        while (std::getline(in, line)) {
            std::vector<std::string> f;
            std::stringstream fields(line);
            // getline yields no field after a trailing comma, so a line may come out shorter than
            // its columns; the size is tested before the flag is read.
            for (std::string x; std::getline(fields, x, ',');) f.push_back(x);
            if (k.rome && f[0] != "Roma") continue;
            const std::size_t date = k.rome ? 3 : 0;
            if (f.size() > static_cast<std::size_t>(k.visibleColumn) && f[k.visibleColumn] == "1")
                wanted.insert(f[date]);
        }
        // Guards against a reference that was read wrongly: with an empty set the comparison would
        // say nothing about the search.
        ASSERT_GT(wanted.size(), 30u);
        EclipseState s = romeState(k.kind, 2000, 2100);
        ASSERT_TRUE(RunVisibleEclipseSearch(s, k.kind, kComma));
        std::set<std::string> listed;
        for (const std::string& row : rowsOf(s.SearchReportText)) listed.insert(isoDateOf(row));
        // Equal sets mean that no eclipse is missing and none is added.
        EXPECT_EQ(listed, wanted);
        // A set hides repeats, so the number of rows is compared too: an eclipse listed twice
        // would fail only here.
        EXPECT_EQ(rowsOf(s.SearchReportText).size(), listed.size());
    }
}
