// The tables the rise and set windows show and save: the date check and the
// days of a month, the headers, the rows of the month's table, and the saved
// files of both windows.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../temp_dir.hpp"
#include "visibility/visibility_tables.hpp"
#include "visibility_test_support.hpp"

using namespace orvo;

namespace {

// Pins the text of the visibility and transit tables down to single characters, since the columns
// line up only by width. Formatting is tested on days filled in by hand, so those expected rows
// depend on no ephemeris. The month and year runs then go through the real tables from
// visibilityTables(), and there only row counts, row lengths, dates and fixed text are compared,
// not computed times. Saved files are split into lines and checked by position, so a line added or
// dropped shifts every index after it.
const VisibilitySite kRoma{12.5, 41.9, 1};

// A day with every event: rise 06:07 at 95.3, culmination 12:10, set 18:12
// at 264.8, twilight 04:32..19:47.
DayEvents fullDay(const char* mark)
{
    // Callers pass "" for a Sun row and one character for a Moon row, because the mark takes up a
    // column there. The tests copy this day and change only the fields their case is about.
    DayEvents d;
    d.Day = 5;
    d.Month = 3;
    d.Year = 2025;
    for (DayEvent* e : {&d.Rise, &d.Culmination, &d.Set}) e->Mark = mark;
    d.Rise.Time = {6, 7};
    d.Culmination.Time = {12, 10};
    d.Set.Time = {18, 12};
    d.RiseAzimuth = 95.3;
    d.SetAzimuth = 264.8;
    // Chosen to tell rounding from truncation: 0.447 must print as 0,45, where cutting off the
    // digits would give 0,44.
    d.IlluminatedFraction = 0.447;
    d.NoTwilight = false;
    d.TwilightBegin = {4, 32};
    d.TwilightEnd = {19, 47};
    d.TwilightDurationsKnown = true;
    // Consistent with the times above: 04:32 to 06:07 and 18:12 to 19:47 are both 1 h 35 min. The
    // formatter prints what is stored here, so a changed time needs its duration changed by hand.
    d.MorningDuration = {1, 35};
    d.EveningDuration = {1, 35};
    return d;
}


}  // namespace

TEST(VisibilityDates, FromFifteenEightyThreeWithoutUpperBound)
{
    struct Case {
        // Doubles, so that a fractional month or year such as 2.5 or 2024.5 reaches the check and
        // is refused rather than being truncated by the call.
        double day, month, year;
        bool valid;
    };
    // The lower limit lies between December 1582 and 1 January 1583. The 29 February cases follow
    // the Gregorian rule: 1900 divides by 100 but not by 400 and is refused, 2000 divides by 400
    // and is accepted.
    const Case cases[] = {
        {1, 1, 1583, true}, {1, 12, 1582, false}, {1, 13, 2024, false}, {1, 0, 2024, false},
        {29, 2, 2024, true}, {29, 2, 2023, false}, {29, 2, 1900, false}, {29, 2, 2000, true},
        {1, 1, 99999, true}, {1, 2.5, 2024, false}, {1, 2, 2024.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << "/" << c.month << "/" << c.year);
        EXPECT_EQ(visibilityDateValid(c.day, c.month, c.year), c.valid);
    }
    EXPECT_EQ(visibilityMonthDays(2, 2024), 29);
    EXPECT_EQ(visibilityMonthDays(2, 2100), 28);
    EXPECT_EQ(visibilityMonthDays(4, 2024), 30);
    EXPECT_EQ(visibilityMonthDays(12, 1583), 31);
    EXPECT_EQ(visibilityYearDays(2024), 366);
    EXPECT_EQ(visibilityYearDays(2025), 365);
    EXPECT_EQ(visibilityYearDays(1900), 365);
}

TEST(VisibilityInputs, SiteAndReferenceRanges)
{
    // NaN (a box that holds no number) is never in range.
    const double nan = std::nan("");
    struct Case {
        // A pointer to the check itself, which lets one table drive all four range functions.
        bool (*valid)(double);
        double value;
        bool expected;
    };
    // Longitude and latitude include both their limits. Azimuth is half open, from 0 up to but not
    // including 360, so north has a single value.
    const Case cases[] = {
        {visibilityLongitudeValid, -180.0, true}, {visibilityLongitudeValid, 180.0, true},
        {visibilityLongitudeValid, 180.001, false}, {visibilityLongitudeValid, nan, false},
        {visibilityLatitudeValid, 89.99, true}, {visibilityLatitudeValid, -89.99, true},
        {visibilityLatitudeValid, 89.991, false}, {visibilityLatitudeValid, -90.0, false},
        {referenceAltitudeValid, 0.0, true}, {referenceAltitudeValid, 89.99, true},
        {referenceAltitudeValid, 90.0, false}, {referenceAltitudeValid, -0.5, false},
        {referenceAzimuthValid, 0.0, true}, {referenceAzimuthValid, 359.9, true},
        {referenceAzimuthValid, 360.0, false}, {referenceAzimuthValid, -1.0, false},
        {referenceAzimuthValid, nan, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.valid(c.value), c.expected);
    }
}

TEST(VisibilityHeaders, TextAndLength)
{
    EXPECT_EQ(visibilityHeader(VisibilityBody::Moon), "    Data      Sorge  Azim.  Culm. Tram. Azim.  FR.IL.");
    // Header and row lengths differ: the Moon's header has 53 characters over rows of 52, the
    // Sun's 70 over rows of 72. Neither can be derived from the other.
    EXPECT_EQ(visibilityHeader(VisibilityBody::Moon).size(), 53u);
    EXPECT_EQ(visibilityHeader(VisibilityBody::Sun),
              "    Data      Sorge Azim. Culm. Tram. Azim. I.C.  D.C.S.  F.C.  D.C.T.");
    EXPECT_EQ(visibilityHeader(VisibilityBody::Sun).size(), 70u);
    EXPECT_EQ(transitHeader(VisibilityBody::Moon), visibilityHeader(VisibilityBody::Moon));
    // The Moon's header without its last eight characters, the illuminated fraction column: 53 - 8
    // = 45. It is not the start of the Sun's month header, whose columns stand closer together.
    EXPECT_EQ(transitHeader(VisibilityBody::Sun), "    Data      Sorge  Azim.  Culm. Tram. Azim.");
    EXPECT_EQ(transitHeader(VisibilityBody::Sun).size(), 45u);
}

TEST(VisibilityRows, FieldsOfTheMonthTable)
{
    // The rise keeps its "s" mark while being omitted, which shows that the mark is blanked along
    // with the time and azimuth: 13 blanks in all.
    DayEvents moonOmitted = fullDay("s");
    moonOmitted.Rise.Omit = true;
    moonOmitted.Culmination.Mark = " ";
    DayEvents south = fullDay("");
    // A tie on the last digit: -94.25 must print as -094,3, away from zero. The sign comes in
    // addition to the three padded digits, so this row is one character longer than the usual 72.
    south.SetAzimuth = -94.25;
    DayEvents noTwilight = fullDay("");
    // The twilight times stay filled in, so the row proves that the flag alone removes the four
    // twilight columns.
    noTwilight.NoTwilight = true;
    // Near the pole a sunset comes past midnight: marked in place of the
    // blank before it, so the columns stay where they are.
    DayEvents sunsetAfterMidnight = fullDay("");
    sunsetAfterMidnight.Set.Mark = "s";
    sunsetAfterMidnight.Set.Time = {0, 0};
    sunsetAfterMidnight.NoTwilight = true;
    DayEvents polarMoon = fullDay(" ");
    polarMoon.NotComputable = true;
    DayEvents polarSun = fullDay("");
    polarSun.NotComputable = true;
    // Without a sunrise or sunset there is nothing to measure a duration from, but twilight itself
    // can still occur. Five blanks inside the parentheses hold the place of hh:mm.
    polarSun.TwilightDurationsKnown = false;
    // Copied after the edits above, so it is already not computable and without durations.
    DayEvents polarNight = polarSun;
    polarNight.NoTwilight = true;

    struct Case {
        const char* source;
        DayEvents day;
        VisibilityBody body;
        std::string row;
    };
    const Case cases[] = {
        {"Moon", fullDay(" "), VisibilityBody::Moon, "05/03/2025    06:07 095,3  12:10  18:12 264,8  0,45 "},
        {"Moon, marks and an omitted rise", moonOmitted, VisibilityBody::Moon,
         "05/03/2025  " + std::string(13, ' ') + "  12:10 s18:12 264,8  0,45 "},
        {"Sun with twilight", fullDay(""), VisibilityBody::Sun,
         "05/03/2025   06:07 095,3 12:10 18:12 264,8 04:32 (01:35) 19:47 (01:35)  "},
        {"Sun without twilight", noTwilight, VisibilityBody::Sun, "05/03/2025   06:07 095,3 12:10 18:12 264,8 "},
        {"Sun setting after midnight", sunsetAfterMidnight, VisibilityBody::Sun,
         "05/03/2025   06:07 095,3 12:10s00:00 264,8 "},
        {"southern set west of north", south, VisibilityBody::Sun,
         "05/03/2025   06:07 095,3 12:10 18:12 -094,3 04:32 (01:35) 19:47 (01:35)  "},
        {"Moon not computable", polarMoon, VisibilityBody::Moon,
         "05/03/2025  Sempre visibile o invisibile!      0,45 "},
        {"Sun not computable, twilight without durations", polarSun, VisibilityBody::Sun,
         "05/03/2025  Sempre visibile o invisibile!  04:32 (     ) 19:47 (     )  "},
        {"Sun not computable, no twilight", polarNight, VisibilityBody::Sun,
         "05/03/2025  Sempre visibile o invisibile!  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(formatVisibilityRow(c.day, c.body), c.row);
    }
    // Days that are not computable must be as long as ordinary ones. For the Moon the message is
    // padded so that the fraction keeps its column: 12 + 29 + 6 characters, then "0,45 ".
    EXPECT_EQ(formatVisibilityRow(fullDay(" "), VisibilityBody::Moon).size(), 52u);
    EXPECT_EQ(formatVisibilityRow(fullDay(""), VisibilityBody::Sun).size(), 72u);
    EXPECT_EQ(formatVisibilityRow(polarMoon, VisibilityBody::Moon).size(), 52u);
    EXPECT_EQ(formatVisibilityRow(polarSun, VisibilityBody::Sun).size(), 72u);
}

TEST(VisibilityRows, ASecondRiseOfTheMoonHasARowOfItsOwn)
{
    DayEvents day = fullDay(" ");
    // A day with no second event gives an empty string, not a row of blanks.
    EXPECT_EQ(formatSecondEventsRow(day), "");
    day.SecondRise.Found = true;
    day.SecondRise.Event = day.Rise;
    day.SecondRise.Event.Time = {23, 41};
    day.SecondRise.Azimuth = 12.5;
    const std::string row = formatSecondEventsRow(day);
    // The date is left blank and the rise sits in its usual column. The trailing blanks stand for
    // culmination (7), set (13) and fraction (7), so 12 + 13 + 27 = 52, the length of a Moon row.
    EXPECT_EQ(row, std::string(12, ' ') + "  23:41 012,5" + std::string(7 + 13 + 7, ' '));
    EXPECT_EQ(row.size(), formatVisibilityRow(day, VisibilityBody::Moon).size());
}

TEST(VisibilityMonth, FebruaryOfALeapYearHasTwentyNineRows)
{
    for (VisibilityBody body : {VisibilityBody::Sun, VisibilityBody::Moon}) {
        const VisibilityTable t = computeVisibilityMonth(body, 2, 2024, kRoma, visibilityTables());
        ASSERT_EQ(t.Rows.size(), 29u);
        // Eleven characters take in the date and the blank after it, so a longer year or a missing
        // separator would also fail.
        EXPECT_EQ(t.Rows.front().substr(0, 11), "01/02/2024 ");
        EXPECT_EQ(t.Rows.back().substr(0, 11), "29/02/2024 ");
        EXPECT_EQ(t.Header, visibilityHeader(body));
        EXPECT_EQ(t.Longitude, 12.5);
        EXPECT_EQ(t.Latitude, 41.9);
    }
}

TEST(VisibilityMonth, RomaRowsHaveTheirFullLengthAndProgressCountsTheDays)
{
    std::vector<int> progress;
    const VisibilityTable sun = computeVisibilityMonth(VisibilityBody::Sun, 3, 2025, kRoma, visibilityTables(),
                                                       [&](int day) { progress.push_back(day); });
    ASSERT_EQ(sun.Rows.size(), 31u);
    ASSERT_EQ(progress.size(), 31u);
    EXPECT_EQ(progress.front(), 1);
    EXPECT_EQ(progress.back(), 31);
    // A length of 72 needs twilight on every day and no negative azimuth; a Sun row without
    // twilight has only 43 characters.
    for (const std::string& row : sun.Rows) EXPECT_EQ(row.size(), 72u) << row;
    const VisibilityTable moon = computeVisibilityMonth(VisibilityBody::Moon, 3, 2025, kRoma, visibilityTables());
    for (const std::string& row : moon.Rows) EXPECT_EQ(row.size(), 52u) << row;
}

TEST(VisibilityMonth, PolarSunNeverSets)
{
    // 80 degrees north in June: the Sun stays above the horizon all month.
    const VisibilityTable t =
        computeVisibilityMonth(VisibilityBody::Sun, 6, 2024, VisibilitySite{15.6, 80.0, 1}, visibilityTables());
    ASSERT_EQ(t.Rows.size(), 30u);
    // Comparing everything after the date to the end of the row also proves that no twilight
    // columns follow the message.
    for (const std::string& row : t.Rows) EXPECT_EQ(row.substr(10), "  Sempre visibile o invisibile!  ") << row;
}

TEST(VisibilitySavedFiles, MonthTableLines)
{
    VisibilityTable t{VisibilityBody::Sun, 12.5, 41.9, visibilityHeader(VisibilityBody::Sun),
                      {formatVisibilityRow(fullDay(""), VisibilityBody::Sun)}};
    const auto lines = orvo::test::crlfLines(visibilityTableFile(t));
    // Seven fixed lines and one row. The assertion stops the test here if lines are missing,
    // before the indexing below could run past the end.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "LA ORVO - Versione 4.01 per Windows 95/98");
    EXPECT_FALSE(lines[1].empty());
    EXPECT_EQ(lines[2], " ");
    EXPECT_EQ(lines[3], "Visibilit\xE0 del Sole");  // one byte for the accented letter
    EXPECT_EQ(lines[4], "Longitudine: 12,5  Latitudine: 41,9");
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6], visibilityHeader(VisibilityBody::Sun));
    EXPECT_EQ(lines[7], t.Rows[0]);
    // Only the body and longitude change; header and row remain the Sun's, so just the two lines
    // built from those fields are compared again.
    t.Body = VisibilityBody::Moon;
    t.Longitude = -0.25;
    EXPECT_EQ(orvo::test::crlfLines(visibilityTableFile(t))[3], "Visibilit\xE0 della Luna");
    EXPECT_EQ(orvo::test::crlfLines(visibilityTableFile(t))[4], "Longitudine: -0,25  Latitudine: 41,9");
}

TEST(VisibilitySavedFiles, TransitListLinesAndNames)
{
    // With no rows the file still has its seven heading lines and ends at the column header.
    const VisibilityTable list{VisibilityBody::Moon, 12.5, 41.9, transitHeader(VisibilityBody::Moon), {}};
    // Azimuth and altitude are handed over as text and appear unchanged, decimal comma included.
    const auto lines = orvo::test::crlfLines(transitListFile(list, "359,9", "0,5"));
    ASSERT_EQ(lines.size(), 7u);
    // Ends in a blank, unlike the title line of the month table file.
    EXPECT_EQ(lines[0], "LA ORVO - Versione 4.01 per Windows 95/98 ");
    EXPECT_FALSE(lines[1].empty());
    EXPECT_EQ(lines[2], "Transito della Luna");
    EXPECT_EQ(lines[3], "Longitudine: 12,5  Latitudine: 41,9");
    EXPECT_EQ(lines[4], "Azimut: 359,9   Altezza: 0,5");
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6], transitHeader(VisibilityBody::Moon));
    VisibilityTable sun = list;
    sun.Body = VisibilityBody::Sun;
    sun.Rows = {"a", "b"};
    const auto sunLines = orvo::test::crlfLines(transitListFile(sun, "90", "0"));
    ASSERT_EQ(sunLines.size(), 9u);
    EXPECT_EQ(sunLines[2], "Transito del Sole");
    EXPECT_EQ(sunLines[8], "b");
    // Compares characters; EXPECT_EQ on two C strings would compare their addresses.
    EXPECT_STREQ(transitFileName(VisibilityBody::Sun), "Transsole.txt");
    EXPECT_STREQ(transitFileName(VisibilityBody::Moon), "Transluna.txt");
}

TEST(TransitList, RowsAndHeaderOfTheSearch)
{
    TransitSearchRequest r;
    r.Body = VisibilityBody::Sun;
    r.Year = 2024;
    r.Longitude = 12.5;
    r.Latitude = 41.9;
    r.Zone = 1;
    r.ReferenceAzimuth = 120.0;
    r.Tolerance = 2.0;
    int days = 0;
    // Each call overwrites the count, so the check below sees the last value reported, which must
    // be the full 366 days of 2024.
    const VisibilityTable list = computeTransitList(r, visibilityTables(), [&](int done) { days = done; });
    EXPECT_EQ(days, 366);
    EXPECT_EQ(list.Header.size(), 45u);
    // An empty list would let the loop below pass without checking a single row.
    ASSERT_FALSE(list.Rows.empty());
    // The Sun's transit rows have the length of a Moon row up to its fraction: 52 less the 5
    // characters of "0,45 ".
    for (const std::string& row : list.Rows) EXPECT_EQ(row.size(), 47u) << row;
}
