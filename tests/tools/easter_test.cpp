/*
 * Checks the Easter date, the reading of a typed year and the choice of tense. The date is tested
 * twice, against known years and against a second method for the whole accepted range, so a slip
 * shared by the table and the code would still show. Both methods are brought to one scale, days
 * counted from 1 March, before they are compared.
 */
#include <gtest/gtest.h>

#include "tools/easter.hpp"

using namespace orvo;

namespace {

// An independent computation of Gregorian Easter: the epact method of the
// calendar reform, Knuth, The Art of Computer Programming, vol. 1, 1.3.2,
// exercise 14 (Algorithm E). Returns the day counted from 1 March.
int knuthEasterFromMarchFirst(int year)
{
    // For 2000 the values are golden 6, century 21, skipped 3, moonCorrection 1 and sunday 2487.
    // The epact 84 % 30 = 24 is raised to 25, n goes from 19 to 49, and the Sunday after it is 54,
    // which is 23 April.
    const int golden = year % 19 + 1;
    const int century = year / 100 + 1;
    const int skipped = 3 * century / 4 - 12;           // leap days dropped
    const int moonCorrection = (8 * century + 5) / 25 - 5;  // Moon's orbit
    const int sunday = 5 * year / 4 - skipped - 10;
    // The remainder must not be negative (far centuries make the sum so).
    int epact = ((11 * golden + 20 + moonCorrection - skipped) % 30 + 30) % 30;
    // An epact left at 24 would put the full moon at 50, and Easter could then fall on 26 April, a
    // day past the latest date allowed.
    if ((epact == 25 && golden > 11) || epact == 24) ++epact;
    int n = 44 - epact;
    if (n < 21) n += 30;
    // Adds 1 to 7 days, so a full moon that is itself a Sunday moves Easter to the next one. With
    // n from 21 to 49 the result lies between 22 and 56, or 22 March and 25 April.
    n = n + 7 - (sunday + n) % 7;
    return n;  // > 31 means April (n - 31)
}

int fromMarchFirst(EasterDate d) { return d.Month == 3 ? d.Day : d.Day + 31; }

}  // namespace

TEST(easterSunday, KnownDates)
{
    struct Case {
        const char* source;
        int year, month, day;
    };
    const Case cases[] = {
        {"first Gregorian Easter", 1583, 4, 10},
        {"earliest date", 1818, 3, 22},
        {"earliest date", 2285, 3, 22},
        {"latest date", 1943, 4, 25},
        {"latest date", 2038, 4, 25},
        {"Meeus ch. 8", 1954, 4, 18},
        {"Meeus ch. 8", 1991, 3, 31},
        {"Meeus ch. 8", 1992, 4, 19},
        {"Meeus ch. 8", 1993, 4, 11},
        {"Meeus ch. 8", 2000, 4, 23},
        {"largest 16-bit year", 32767, 4, 2},
    };
    for (const Case& c : cases) {
        // The year is traced because several rows share a source.
        SCOPED_TRACE(c.year);
        const EasterDate d = easterSunday(c.year);
        EXPECT_EQ(d.Month, c.month);
        EXPECT_EQ(d.Day, c.day);
    }
}

TEST(easterSunday, AgreesWithTheEpactMethodForEveryAcceptedYear)
{
    // 1583..2100 are the years of the published Gregorian tables; the two
    // methods agree for every year the window accepts.
    int mismatches = 0;
    for (int year = kFirstEasterYear; year <= kLastEasterYear; ++year) {
        const EasterDate d = easterSunday(year);
        if (fromMarchFirst(d) != knuthEasterFromMarchFirst(year)) {
            // Only the first four years are listed, but all mismatches are counted for the check
            // after the loop.
            if (++mismatches < 5) ADD_FAILURE() << "year " << year;
        }
        ASSERT_TRUE((d.Month == 3 && d.Day >= 22) || (d.Month == 4 && d.Day <= 25)) << year;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(readEasterYear, ReadsTheLeadingNumberRoundedHalfToEven)
{
    struct Case {
        const char* text;
        int year;
        EasterYearProblem problem;
    };
    // Text without a leading number counts as 0 and falls under the lower limit. 1582.5 rounds to
    // the even 1582 and is refused too. 9e99 fits no int, so the upper limit has to be tested
    // before the conversion.
    const Case cases[] = {
        {"2000", 2000, EasterYearProblem::None},
        {" 2 0 0 0 ", 2000, EasterYearProblem::None},
        {"2000.5", 2000, EasterYearProblem::None},
        {"2001.5", 2002, EasterYearProblem::None},
        {"2000.51", 2001, EasterYearProblem::None},
        {"2000,7", 2000, EasterYearProblem::None},  // a comma ends the number
        {"2000abc", 2000, EasterYearProblem::None},
        {"1583", 1583, EasterYearProblem::None},
        {"32767", 32767, EasterYearProblem::None},
        {"1582", 0, EasterYearProblem::NotAfter1582},
        {"1582.5", 0, EasterYearProblem::NotAfter1582},
        {"0", 0, EasterYearProblem::NotAfter1582},
        {"", 0, EasterYearProblem::NotAfter1582},
        {"abc", 0, EasterYearProblem::NotAfter1582},
        {"-2000", 0, EasterYearProblem::NotAfter1582},
        {"32768", 0, EasterYearProblem::Above32767},
        {"99999", 0, EasterYearProblem::Above32767},
        {"9e99", 0, EasterYearProblem::Above32767},
        {"2e3", 2000, EasterYearProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const EasterYear y = readEasterYear(c.text);
        EXPECT_EQ(y.Problem, c.problem);
        if (c.problem == EasterYearProblem::None) {
            EXPECT_EQ(y.Year, c.year);
        }
    }
}

TEST(easterTense, ComparesWithToday)
{
    // The date is handed in and not worked out from the year, so the rows for 2000 and 2002 can
    // reuse it.
    const EasterDate easter2001{4, 15};
    struct Case {
        const char* source;
        int year;
        CivilDateTime today;
        EasterTense tense;
    };
    // The year decides first, then the month, then the day. On 30 March the day alone, 30 against
    // 15, would wrongly say Past.
    const Case cases[] = {
        {"later year", 2002, {2001, 4, 15}, EasterTense::Future},
        {"earlier year", 2000, {2001, 4, 15}, EasterTense::Past},
        {"earlier month", 2001, {2001, 3, 30}, EasterTense::Future},
        {"later month", 2001, {2001, 5, 1}, EasterTense::Past},
        {"earlier in the month", 2001, {2001, 4, 3}, EasterTense::Future},
        {"later in the month", 2001, {2001, 4, 20}, EasterTense::Past},
        {"today", 2001, {2001, 4, 15}, EasterTense::Today},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(easterTense(c.year, easter2001, c.today), c.tense);
    }
}
