/*
 * Checks the search for the day when the mean node of the Moon passes the vernal point, with the
 * calendar step and the node's longitude beside it. Years are astronomical throughout, so 1 AC is
 * 0 and 100 AC is -99. The search starts on 1 January of the given year and gives the first
 * passage from that day on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tools/vernal_node.hpp"

using namespace orvo;

TEST(searchNodeThroughVernalPoint, PassagesOfTheMeanNodes)
{
    // One node returns after about 18.6 years, as from 19/6/2006 to 29/1/2025, and the other
    // passes about halfway between. A passage on 1 January of the year itself counts, as in 5115.
    struct Case {
        const char* source;
        double year;  // astronomical
        LunarNode node;
        double day, month, resultYear;  // astronomical
    };
    // Dates worked by the series of the mean node (Meeus, 1st ed., ch. 21).
    const Case cases[] = {
        {"2000 ascending", 2000, LunarNode::Ascending, 19, 6, 2006},
        {"2000 descending", 2000, LunarNode::Descending, 10, 10, 2015},
        {"2007: the 2006 passage is before 1 January", 2007, LunarNode::Ascending, 29, 1, 2025},
        {"2024", 2024, LunarNode::Ascending, 29, 1, 2025},
        {"2025", 2025, LunarNode::Ascending, 29, 1, 2025},
        {"a result in February", 1990, LunarNode::Descending, 27, 2, 1997},
        {"1 AC", 0, LunarNode::Ascending, 19, 11, 14},
        {"1 DC", 1, LunarNode::Ascending, 19, 11, 14},
        {"100 AC ascending", -99, LunarNode::Ascending, 19, 3, -97},
        {"100 AC descending", -99, LunarNode::Descending, 8, 7, -88},
        {"last day of September", 2240, LunarNode::Descending, 30, 9, 2257},
        {"last day of November", 2882, LunarNode::Ascending, 30, 11, 2899},
        {"last day of the year", 3794, LunarNode::Ascending, 31, 12, 3811},
        {"last day of February", 1160, LunarNode::Descending, 28, 2, 1178},
        {"1 January of the year itself", 5115, LunarNode::Ascending, 1, 1, 5115},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const NodeDate d = searchNodeThroughVernalPoint(c.year, c.node);
        EXPECT_EQ(d.Day, c.day);
        EXPECT_EQ(d.Month, c.month);
        EXPECT_EQ(d.Year, c.resultYear);
    }
}

// Near 9e99 adding 1 no longer changes a double, so a search that waits for the date to advance
// would never stop. Returning at all is the main check here.
TEST(searchNodeThroughVernalPoint, EndsForTheExtremeYears)
{
    for (double year : {kFirstNodeSearchYear, 99999.0, 1e12, 9e99}) {
        SCOPED_TRACE(year);
        const NodeDate d = searchNodeThroughVernalPoint(year, LunarNode::Ascending);
        EXPECT_GE(d.Month, 1.0);
        EXPECT_LE(d.Month, 12.0);
    }
}

TEST(nextCalendarDay, MonthEndsAndLeapYears)
{
    struct Case {
        // The braces fill year, month, day, the reverse of the order in the table of passages.
        NodeDate from, to;
    };
    // 1500 is a leap year by the Julian calendar, while 1900 is a common year by the Gregorian
    // one.
    const Case cases[] = {
        {{2000, 2, 28}, {2000, 2, 29}}, {{1900, 2, 28}, {1900, 3, 1}}, {{1500, 2, 28}, {1500, 2, 29}},
        {{0, 2, 28}, {0, 2, 29}},       {{-4, 2, 28}, {-4, 2, 29}},    {{2001, 12, 31}, {2002, 1, 1}},
        {{2001, 4, 30}, {2001, 5, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.Year);
        const NodeDate n = nextCalendarDay(c.from);
        EXPECT_EQ(n.Year, c.to.Year);
        EXPECT_EQ(n.Month, c.to.Month);
        EXPECT_EQ(n.Day, c.to.Day);
    }
}

TEST(MeanNodeLongitude, DescendingIsHalfATurnFromAscending)
{
    const NodeDate d{1987, 4, 10};
    const double asc = MeanNodeLongitude(d, LunarNode::Ascending);
    const double desc = MeanNodeLongitude(d, LunarNode::Descending);
    EXPECT_GE(asc, 0.0);
    EXPECT_LT(asc, 360.0);
    // Adding 360 before the remainder covers a descending node that has wrapped past 0: for 200
    // and 20, 20 - 200 + 360 = 180.
    EXPECT_NEAR(std::fmod(desc - asc + 360.0, 360.0), 180.0, 1e-9);
}
