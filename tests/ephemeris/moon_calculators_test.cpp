/*
 * Tests the lunar calculators at three depths: single values of the series against published
 * examples, month listings built from them, and walks over long runs of months that look for
 * dropped or repeated events. The tests that need delta T or the ephemeris series take one set of
 * tables, loaded from the program's data directory on first use and shared from then on. The node
 * passages need no tables, since they are listed in dynamical time. One test also reads a
 * published table of nodes from the test data and converts its universal times before comparing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/declination_extremes.hpp"
#include "ephemeris/instant_ephemeris.hpp"
#include "ephemeris/month_request.hpp"
#include "ephemeris/node_passages.hpp"
#include "platform/help_file.hpp"

using namespace orvo;

namespace {

// The tables are read once, by whichever test asks first, and a load failure is reported in that
// test. Callers get a reference to a static object, so it stays valid for the whole run.
const EphemerisTables& deliveredTables()
{
    static const EphemerisTables tables = [] {
        const auto r = LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + kEphemerisTablesFile,
                                           TablesSections::All, DeltaTStorage::Integer16);
        // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda returns
        // one. After a failed load the callers go on with empty tables, so failures that follow
        // the load message may only echo it.
        EXPECT_TRUE(r) << r.error().message();
        return r ? *r : EphemerisTables{};
    }();
    return tables;
}

// The series reproduce the worked examples to the printed five decimals of
// a day (under a second) and of a degree.
constexpr double kWorkedJdeToleranceDays = 0.000006;
// Half a unit of the fifth printed decimal is 0.000005; the extra 0.000001 leaves room for a value
// lying just at the rounding edge.
constexpr double kWorkedDeclinationToleranceDegrees = 0.000006;

}  // namespace

TEST(MonthRequest, YearZeroThenTheDateCheck)
{
    struct Case {
        const char* source;
        double month, year;
        CalendarEra era;
        MonthRequestStatus status;
        double astronomicalYear;
    };
    // A year AC becomes 1 minus the year: 1 gives 0, 4714 gives -4713 and 4715 gives -4714. The
    // limits -4713 and 6500 are each tested with the accepted year and its refused neighbour.
    const Case cases[] = {
        {"year 0 AC", 5, 0, CalendarEra::AC, MonthRequestStatus::YearZero, 0},
        {"year 0 DC", 5, 0, CalendarEra::DC, MonthRequestStatus::YearZero, 0},
        {"1 AC is year 0", 5, 1, CalendarEra::AC, MonthRequestStatus::Valid, 0},
        {"4714 AC is the lowest year", 1, 4714, CalendarEra::AC, MonthRequestStatus::Valid, -4713},
        {"4715 AC is refused", 1, 4715, CalendarEra::AC, MonthRequestStatus::InvalidDate, -4714},
        {"6500 DC accepted", 12, 6500, CalendarEra::DC, MonthRequestStatus::Valid, 6500},
        {"6501 DC refused", 1, 6501, CalendarEra::DC, MonthRequestStatus::InvalidDate, 6501},
        {"month 13", 13, 2000, CalendarEra::DC, MonthRequestStatus::InvalidDate, 2000},
        {"month 0", 0, 2000, CalendarEra::DC, MonthRequestStatus::InvalidDate, 2000},
        {"fractional month passes the check", 2.5, 2000, CalendarEra::DC, MonthRequestStatus::Valid, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const MonthRequest r = checkMonthRequest(c.month, c.year, c.era);
        EXPECT_EQ(r.status, c.status);
        // For year zero neither the converted year nor the beeps are compared. A refused date
        // still carries its converted year, so 4715 AC is expected to return -4714 together with
        // InvalidDate.
        if (c.status != MonthRequestStatus::YearZero) {
            EXPECT_EQ(r.AstronomicalYear, c.astronomicalYear);
            EXPECT_EQ(r.beeps > 0, c.status == MonthRequestStatus::InvalidDate);
        }
    }
}

TEST(DeclinationExtremes, WorkedExamplesOfMeeus)
{
    struct Case {
        const char* source;
        DeclinationKind kind;
        double k;
        double jde;
        double declination;
    };
    // NAN in the last column marks a row with no declination to compare; only its instant is
    // tested. The same k gives different instants for the two kinds: k = -148 is 22 December for
    // North and 9 December for South.
    const Case cases[] = {
        {"Meeus ex. 50.a, northern, December 1988", DeclinationKind::North, -148, 2447518.33465, 28.15623},
        {"southern extreme of 9 December 1988", DeclinationKind::South, -148, 2447505.41745, 28.15614},
        {"northern 1 July 2000", DeclinationKind::North, 6, 2451727.42920, 21.74567},
        {"northern 29 July 2000", DeclinationKind::North, 7, 2451754.87588, 21.74386},
        {"southern 15 July 2000", DeclinationKind::South, 7, 2451741.05301, 21.74138},
        {"southern 6 January 2000", DeclinationKind::South, 0, 2451549.90335, NAN},
        {"northern 19 January 2000", DeclinationKind::North, 0, 2451563.43993, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const DeclinationExtreme e = declinationExtreme(c.kind, c.k);
        EXPECT_NEAR(e.Jde, c.jde, kWorkedJdeToleranceDays);
        if (!std::isnan(c.declination)) {
            EXPECT_NEAR(e.Declination, c.declination, kWorkedDeclinationToleranceDegrees);
        }
    }
    // Both rows lie one below the cut k0: -148.554 cuts to -148 and gives -149, -0.364 cuts to 0
    // and gives -1.
    EXPECT_EQ(firstDeclinationRow(1, 12, 1988), -149.0);  // k0 = -148.554
    EXPECT_EQ(firstDeclinationRow(1, 1, 2000), -1.0);     // k0 = -0.364: Fix cuts toward zero
}

TEST(DeclinationExtremes, MonthListingNorthernFirstInUniversalTime)
{
    struct Expected {
        DeclinationKind kind;
        double day;
        double degrees;
        double arcMinutes;
    };
    struct Case {
        const char* source;
        double month, year;
        std::vector<Expected> extremes;
    };
    // The order is by kind first and by date within a kind, so in July 2000 the northern extreme
    // of the 29th stands before the southern one of the 15th. Zero degrees in the January rows
    // means that no declination is compared.
    const Case cases[] = {
        {"December 1988", 12, 1988, {{DeclinationKind::North, 22, 28, 9.37}, {DeclinationKind::South, 9, 28, 9.36}}},
        {"July 2000", 7, 2000,
         {{DeclinationKind::North, 1, 21, 44.74}, {DeclinationKind::North, 29, 21, 44.63},
          {DeclinationKind::South, 15, 21, 44.48}}},
        {"January 2000", 1, 2000, {{DeclinationKind::North, 19, 0, 0}, {DeclinationKind::South, 6, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const MonthDeclinationExtremes m = declinationExtremesOfMonth(c.month, c.year, deliveredTables());
        // A wrong count must end the test here, since the loop below indexes both lists by the
        // same i.
        ASSERT_EQ(m.Extremes.size(), c.extremes.size());
        EXPECT_GT(m.DeltaTDays, 0.0);
        for (std::size_t i = 0; i < c.extremes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(m.Extremes[i].Kind, c.extremes[i].kind);
            EXPECT_EQ(m.Extremes[i].Ut.Day, c.extremes[i].day);
            if (c.extremes[i].degrees != 0) {
                EXPECT_EQ(m.Extremes[i].WholeDegrees, c.extremes[i].degrees);
                // The arc-minutes are cut to hundredths, not rounded: the southern 28.15614
                // degrees of December 1988 leaves 0.15614 x 60 = 9.3684, listed as 9.36.
                EXPECT_DOUBLE_EQ(m.Extremes[i].ArcMinutes, c.extremes[i].arcMinutes);
            }
            EXPECT_LT(m.Extremes[i].Minutes, 60.0);
        }
    }
    // December 1988: 22 December 20h 1.90m TD less delta T (about 56 s).
    const MonthDeclinationExtremes dec = declinationExtremesOfMonth(12, 1988, deliveredTables());
    // 1.90m less about 0.93m leaves 0.97m, which is cut to 0.9; rounding would have given 1.0.
    // Indexing is covered by the first case above, which has already required two extremes for
    // this month.
    EXPECT_EQ(dec.Extremes[0].Ut.Hour, 20.0);
    EXPECT_EQ(dec.Extremes[0].Minutes, 0.9);
}

TEST(DeclinationExtremes, FractionalMonthListsNothing)
{
    // checkMonthRequest lets month 2.5 through as Valid, so the listing itself has to cope with
    // it, and the agreed answer is an empty list.
    EXPECT_TRUE(declinationExtremesOfMonth(2.5, 2000, deliveredTables()).Extremes.empty());
}

// Over the whole range of years, month after month, each extreme is listed
// exactly once: successive extremes of one kind follow each other by one
// tropical month (27.3 days, never more than 28 days), and each month lists
// one or two of each kind.
TEST(DeclinationExtremes, EveryMonthOfTheRangeListsItsExtremesOnce)
{
    constexpr double kLongestGapDays = 28.0;
    constexpr double kShortestGapDays = 26.5;
    // The last instant of each kind, index 0 for North and 1 for South. It is carried from one
    // month to the next, so the months must be walked in calendar order for the gaps to mean
    // anything.
    std::vector<double> last(2, 0.0);
    bool first[2] = {true, true};
    // Counts both sorts of fault, wrong gaps and wrong numbers per month. Only the first four are
    // printed, so that a broken rule does not flood the log over some 134,000 months; the check at
    // the end uses the full count.
    int worstMonths = 0;
    // Years are astronomical here, so year 0 is walked like the others and the step from -1 to 1
    // leaves no hole.
    for (double y = -4713; y <= 6500; ++y) {
        for (double month = 1; month <= 12; ++month) {
            const MonthDeclinationExtremes m = declinationExtremesOfMonth(month, y, deliveredTables());
            int counts[2] = {0, 0};
            for (const ListedDeclinationExtreme& e : m.Extremes) {
                const int kind = e.Kind == DeclinationKind::North ? 0 : 1;
                ++counts[kind];
                // The gap is taken in dynamical time, although the extremes are sorted into months
                // by universal time; delta T therefore cannot stretch or shrink it.
                const double t = e.Extreme.Jde;
                if (!first[kind]) {
                    const double gap = t - last[kind];
                    // A dropped extreme shows as a gap of about 54.6 days and a repeated one as a
                    // gap of 0, both well outside 26.5 to 28.
                    if (gap > kLongestGapDays || gap < kShortestGapDays) {
                        if (++worstMonths < 5) ADD_FAILURE() << "gap " << gap << " days before " << month << "/" << y;
                    }
                }
                first[kind] = false;
                last[kind] = t;
            }
            if (counts[0] < 1 || counts[0] > 2 || counts[1] < 1 || counts[1] > 2) {
                if (++worstMonths < 5) ADD_FAILURE() << counts[0] << " north, " << counts[1] << " south in " << month << "/" << y;
            }
        }
    }
    EXPECT_EQ(worstMonths, 0);
}

TEST(NodePassages, WorkedExampleOfMeeus)
{
    // Meeus, Astronomical Algorithms, ex. 49.a: ascending node of May 1987,
    // k = -170, JDE 2446938.76803 (1987 May 23.26803 TD).
    const NodePassage p = nodePassage(-170);
    // Whole values of k are ascending nodes and halves are descending ones, on both sides of zero:
    // -170 against -169.5 and 6.5.
    EXPECT_EQ(p.Kind, NodeKind::Ascending);
    EXPECT_NEAR(p.Jde, 2446938.76803, kWorkedJdeToleranceDays);
    EXPECT_EQ(nodePassage(-169.5).Kind, NodeKind::Descending);
    EXPECT_EQ(nodePassage(6.5).Kind, NodeKind::Descending);

    const std::vector<ListedNodePassage> may = nodePassagesOfMonth(5, 1987);
    const auto it = std::find_if(may.begin(), may.end(), [](const ListedNodePassage& l) { return l.Date.Day == 23; });
    // The iterator is dereferenced below, so a listing without a passage on the 23rd has to stop
    // the test here.
    ASSERT_NE(it, may.end());
    EXPECT_EQ(it->Passage.Kind, NodeKind::Ascending);
    EXPECT_EQ(it->Date.Hour, 6.0);
    EXPECT_EQ(it->Minutes, 25.9);   // 0.26803 day = 6h 25.96m, cut to tenths
}

// The first passage of a month was dropped by the start rule taken from the
// month's decimal year alone: July 2000 (k0 = 6.02) started at k = 6.5 and
// lost the ascending node of 2 July, JDE 2451728.2533.
TEST(NodePassages, StartRuleDroppedPassagesRegression)
{
    const std::vector<ListedNodePassage> july = nodePassagesOfMonth(7, 2000);
    // Three passages fit because the first falls on the 2nd and the others follow after about 14
    // days each. The exact count also protects the indexing below.
    ASSERT_EQ(july.size(), 3u);
    EXPECT_EQ(july[0].Date.Day, 2);
    EXPECT_EQ(july[0].Passage.Kind, NodeKind::Ascending);
    EXPECT_NEAR(july[0].Passage.Jde, 2451728.2533, 0.0001);
    EXPECT_EQ(july[1].Date.Day, 16);
    EXPECT_EQ(july[1].Passage.Kind, NodeKind::Descending);
    EXPECT_EQ(july[2].Date.Day, 30);
    EXPECT_EQ(july[2].Passage.Kind, NodeKind::Ascending);

    // The old rule, month by month from 1900 to 2100: the passages it listed
    // are all listed still, and the months it cut short now have theirs.
    static constexpr double kDaysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int monthsMended = 0;
    int months = 0;
    for (double y = 1900; y <= 2100; ++y) {
        for (int month = 1; month <= 12; ++month) {
            // Decimal year of the first of the month, with 365-day years throughout. For July 2000
            // it is 2000 + 182/365, and (0.49863 - 0.05) x 13.4223 = 6.02. This copy of the old
            // rule is the yardstick and must not be brought into line with the current one.
            const double k0 = (y + (1 + kDaysBefore[month - 1]) / 365 - 2000.05) * 13.4223;
            double k;
            // A positive k0 with a fraction under one half moves up to the half, so 6.02 starts at
            // 6.5 and k = 6 is never tried; 6.70 would start at 6. A negative k0 is cut toward
            // zero to a half step, -3.6 to -3.5.
            if (k0 >= 0) k = k0 - std::floor(k0) < 0.5 ? std::floor(k0) + 0.5 : std::floor(k0);
            else k = -k0 - std::floor(-k0) >= 0.5 ? -(std::floor(-k0) + 0.5) : -std::floor(-k0);
            std::vector<double> old;
            // Four half steps span about 41 days, enough to run past the end of a month but not to
            // reach the same month of another year. That is why comparing the month number alone
            // is sufficient below.
            for (int i = 0; i < 4; ++i, k += 0.5) {
                const NodePassage p = nodePassage(k);
                if (J2D(p.Jde, J2DPrecision::TenthOfMinute).Month == month) old.push_back(p.Jde);
            }
            const std::vector<ListedNodePassage> now = nodePassagesOfMonth(month, y);
            for (double jde : old) {
                const bool kept = std::any_of(now.begin(), now.end(),
                                              [jde](const ListedNodePassage& l) { return l.Passage.Jde == jde; });
                EXPECT_TRUE(kept) << month << "/" << y;
            }
            if (now.size() > old.size()) ++monthsMended;
            ++months;
        }
    }
    std::printf("node passages: the old start rule lost a passage in %d of %d months 1900-2100\n", monthsMended,
                months);
    // With 2412 months the integer divisions give 301 and 603, so between 302 and 602 months must
    // have gained a passage. The lower bound shows that the old rule really is reproduced, the
    // upper one that the new listing does not add passages freely.
    EXPECT_GT(monthsMended, months / 8);
    EXPECT_LT(monthsMended, months / 4);
}

TEST(NodePassages, EveryMonthOfTheRangeListsItsPassagesOnce)
{
    // Successive nodes follow each other by half a nodal month (13.6 days,
    // within 12.5..14.8 days with the periodic terms).
    constexpr double kLongestGapDays = 15.0;
    constexpr double kShortestGapDays = 12.0;
    // The last instant, its kind and the first flag outlive the month loop, so the passage at the
    // end of one month is checked against the first of the next. The starting values are not
    // compared with anything while first is true.
    double last = 0.0;
    NodeKind lastKind = NodeKind::Ascending;
    bool first = true;
    int faults = 0;
    for (double y = -4713; y <= 6500; ++y) {
        for (double month = 1; month <= 12; ++month) {
            const std::vector<ListedNodePassage> m = nodePassagesOfMonth(month, y);
            if (m.size() < 2 || m.size() > 3) {
                if (++faults < 5) ADD_FAILURE() << m.size() << " passages in " << month << "/" << y;
            }
            for (const ListedNodePassage& l : m) {
                if (!first) {
                    const double gap = l.Passage.Jde - last;
                    // Kinds must alternate. One dropped passage leaves two of the same kind about
                    // 27 days apart, and a repeat gives a gap of 0 with the same kind, so either
                    // fault is caught twice over.
                    if (gap > kLongestGapDays || gap < kShortestGapDays || l.Passage.Kind == lastKind) {
                        if (++faults < 5) ADD_FAILURE() << "gap " << gap << " before " << month << "/" << y;
                    }
                }
                first = false;
                last = l.Passage.Jde;
                lastKind = l.Passage.Kind;
            }
        }
    }
    EXPECT_EQ(faults, 0);
}

TEST(NodePassages, FractionalMonthListsNothing) { EXPECT_TRUE(nodePassagesOfMonth(2.5, 2000).empty()); }

TEST(NodePassages, PastBeforeTodayAndTodayToCome)
{
    const CivilDateTime today{2001, 3, 15, 10, 30, 0};
    J2DResult d;
    d.Year = 2001;
    d.Month = 3;
    d.Day = 15;
    // A passage dated today still counts as to come; it turns past only with the next day.
    EXPECT_FALSE(nodePassageIsPast(d, today));
    d.Day = 14;
    EXPECT_TRUE(nodePassageIsPast(d, today));
    // Month 12 and day 31 are both larger than today's 3 and 15, yet the date is past: the year
    // has to decide before the month and the day are looked at.
    d.Year = 2000;
    d.Month = 12;
    d.Day = 31;
    EXPECT_TRUE(nodePassageIsPast(d, today));
    d.Year = -500;
    EXPECT_TRUE(nodePassageIsPast(d, today));
    // The reverse case: day 1 is smaller than 15, but the later month keeps the passage in the
    // future.
    d.Year = 2001;
    d.Month = 4;
    d.Day = 1;
    EXPECT_FALSE(nodePassageIsPast(d, today));
}

namespace {

// Delta T in seconds for the published table's years (Espenak and Meeus,
// NASA 2006, polynomial expressions 1986-2150).
double espenakMeeusDeltaT(double year)
{
    // The table's years 2001 to 2100 pass through all three branches. The result is in seconds, to
    // be added to universal time to reach dynamical time.
    if (year < 2005) {
        const double t = year - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * t * t * t + 0.000651814 * t * t * t * t +
               0.00002373599 * t * t * t * t * t;
    }
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    // This branch joins the previous one without a jump: at 2050 both give about 93.0 s. For 2100,
    // u = 2.8 and the result is 230.88 - 28.14 = 202.74 s.
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

// One row of the table: the instant as a Julian Day in universal time, and a decimal year that
// serves only to compute delta T.
struct PublishedNode {
    NodeKind kind;
    double jdUt;
    double year;
};

std::vector<PublishedNode> readPublishedNodes()
{
    // If the file cannot be opened, the reads below fail at once and the list comes back empty;
    // the caller's check of the row count reports it.
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/lunar_events/moon_nodes_2001_2100.csv");
    std::vector<PublishedNode> rows;
    std::string line;
    std::getline(in, line);  // header
    while (std::getline(in, line)) {
        int y, mo, d, h, mi;
        char node[16];
        // The width 15 leaves room for the closing null in node. A line that does not yield all
        // six fields is skipped silently, and again the row count brings that to light.
        if (std::sscanf(line.c_str(), "%15[a-z],%d-%d-%dT%d:%d", node, &y, &mo, &d, &h, &mi) != 6) continue;
        PublishedNode r;
        r.kind = std::string(node) == "ascending" ? NodeKind::Ascending : NodeKind::Descending;
        r.jdUt = DateToJulian(y, mo, d, h, mi, 0);
        // The middle of the month is close enough for delta T, which changes by far less than a
        // second within a month: January 2001 becomes 2001.042.
        r.year = y + (mo - 0.5) / 12.0;
        rows.push_back(r);
    }
    return rows;
}

}  // namespace

// Espenak's table of node passages 2001-2100 against the series, month by
// month as the window lists them, in dynamical time. Meeus' abridged series
// is good to a few minutes; the table is given to the minute.
TEST(NodePassages, PublishedTable2001To2100)
{
    constexpr double kNodeToleranceMinutes = 10.0;
    const std::vector<PublishedNode> published = readPublishedNodes();
    // A hundred years hold 36524 days, and one passage every 13.6 days makes about 2684. A
    // truncated or misread table is stopped here, before it could pass with fewer comparisons.
    ASSERT_EQ(published.size(), 2684u);

    std::vector<ListedNodePassage> listed;
    for (double y = 2001; y <= 2100; ++y)
        for (double month = 1; month <= 12; ++month) {
            const auto m = nodePassagesOfMonth(month, y);
            listed.insert(listed.end(), m.begin(), m.end());
        }
    // The window dates the passages in TD; near the ends a passage can fall
    // in the next or previous month in UT: compare by nearest instant.
    double worstMinutes = 0.0;
    std::size_t matched = 0;
    for (const PublishedNode& p : published) {
        const double jde = p.jdUt + espenakMeeusDeltaT(p.year) / 86400.0;
        // Passages lie some 13 days apart, so the nearest one is unambiguous within a tolerance of
        // minutes. The kind is left out of the search and compared afterwards, so a swapped kind
        // shows up as a failure.
        const auto it = std::min_element(listed.begin(), listed.end(), [jde](const auto& a, const auto& b) {
            return std::fabs(a.Passage.Jde - jde) < std::fabs(b.Passage.Jde - jde);
        });
        ASSERT_NE(it, listed.end());
        const double minutes = std::fabs(it->Passage.Jde - jde) * 1440.0;
        EXPECT_EQ(it->Passage.Kind, p.kind);
        EXPECT_LT(minutes, kNodeToleranceMinutes) << "published JD(UT) " << p.jdUt;
        worstMinutes = std::max(worstMinutes, minutes);
        ++matched;
    }
    // Each published row has found a neighbour within minutes; equal counts add the other
    // direction, that nothing was listed beyond the table.
    EXPECT_EQ(listed.size(), published.size());
    std::printf("node passages 2001-2100: %zu compared, worst difference %.2f minutes\n", matched, worstMinutes);
}

TEST(InstantEphemeris, MeeusMoonExampleWithSemidiameters)
{
    // Meeus ex. 45.a: 12 April 1992 0h TD (flag "N": no delta T).
    CalendarDate d;
    d.Day = 12;
    d.Month = 4;
    d.Year = 1992;
    EphemerisWorkValues work;
    // With this flag the date is taken as dynamical time already, which the zero DeltaTDays at the
    // end confirms. A delta T applied here would move the Moon by about half an arc-second of
    // longitude per second of time.
    work.DeltaTFlag = "N";
    const InstantEphemeris e = computeInstantEphemeris(d, deliveredTables(), work);
    // Meeus prints 133.162655 deg; the tables file's series agree to 0.02".
    EXPECT_NEAR(e.Moon.Lambda, 133.162655, 1e-5);
    EXPECT_NEAR(e.Moon.Distance, 368409.7, 0.1);
    // The apparent place is optional, so its presence is required before it is dereferenced.
    ASSERT_TRUE(e.Moon.apparent.has_value());
    EXPECT_NEAR(e.Moon.apparent->alfa, 134.688470, 1e-4);   // Meeus: alpha = 134.688470 deg
    EXPECT_NEAR(e.Moon.apparent->DECL, 13.768368, 1e-4);     // delta = 13.768368 deg
    // asin(1737.922 / 368409.7) in arc-seconds.
    EXPECT_NEAR(e.MoonSemidiameter, 973.03, 0.01);
    // 959.63 arc-seconds is the Sun's semidiameter at one astronomical unit, and it shrinks in
    // proportion to the distance. The next check converts that distance from astronomical units to
    // kilometres.
    EXPECT_NEAR(e.SunSemidiameter, 959.63 / e.SunDistance, 1e-12);
    EXPECT_NEAR(e.SunDistanceKm, e.SunDistance * 149597870.0, 1e-6);
    EXPECT_EQ(e.Moon.DeltaTDays, 0.0);
}

TEST(InstantEphemeris, FieldRanges)
{
    // Year 0 is refused although the lower -4713 passes, so a lower limit alone does not describe
    // the rule for years.
    EXPECT_FALSE(instantFieldInRange(InstantField::Year, 0));
    EXPECT_TRUE(instantFieldInRange(InstantField::Year, -4713));
    EXPECT_TRUE(instantFieldInRange(InstantField::Hour, 23));
    EXPECT_FALSE(instantFieldInRange(InstantField::Hour, 24));
    EXPECT_FALSE(instantFieldInRange(InstantField::Hour, -1));
    EXPECT_TRUE(instantFieldInRange(InstantField::Minute, 59));
    EXPECT_FALSE(instantFieldInRange(InstantField::Minute, 60));
    EXPECT_FALSE(instantFieldInRange(InstantField::Second, 99));
}

TEST(MoonCalculatorHelp, TopicsOfTheThreeWindowsAreDelivered)
{
    const auto topics = readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    // Topics are looked up by context number. A number absent from the delivered help file would
    // count 0, and the message names it.
    for (int context : {4300, 4800, 4900}) EXPECT_EQ(topics->count(context), 1u) << context;
}
