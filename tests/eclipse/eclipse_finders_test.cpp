/*
 * Runs the yearly eclipse search for chosen years and checks its dates, type texts, codes and
 * delta T against catalogue values and limit cases. Most tests build an EclipseState for a year
 * and a kind, call FindEclipsesOfYear, and read the rows that call left in the YearTable of the
 * same state, from index 1 up to Count. The criteria and lunation tests call the rules behind the
 * search directly, without a session. Where the circumstances of one eclipse are read,
 * SelectEclipse must follow the search, because it takes a row of the table just filled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::CircumstancesMode;
using orvo::EclipseKind;
using orvo::EclipseState;

struct RowDate {
    int Year = 0;
    int Month = 0;
    int Day = 0;
};

// The calendar routine returns the day with its fraction, so the time of day is cut off before
// dates are compared: 16.28 becomes 16.
RowDate dateOf(double jd)
{
    double day;
    RowDate d;
    orvo::JulianDayToCalendarDate(jd, day, d.Month, d.Year);
    d.Day = static_cast<int>(std::trunc(day));
    return d;
}

// For a text of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty and not an error.
std::string trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }

}  // namespace

TEST(SolarFinder, Year2000HasFourPartialEclipses)
{
    // NASA catalogue (tests/data/eclipses): 2000 Feb 5, Jul 1, Jul 31, Dec 25, all partial.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
    const auto outcome = orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    EXPECT_TRUE(outcome.Message.empty());
    // An assertion that ends the test: with fewer rows the loop below would compare entries that
    // the search did not fill.
    ASSERT_EQ(s.YearTable.Count, 4);
    const RowDate expected[] = {{2000, 2, 5}, {2000, 7, 1}, {2000, 7, 31}, {2000, 12, 25}};
    // Right-aligned in 12 characters. The comparison is exact, so the leading blanks are part of
    // the expected value.
    const char* hemisphere[] = {"         SUD", "         SUD", "        NORD", "        NORD"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Rows are counted from 1 while the expected arrays start at 0, hence the i - 1 below.
        const auto row = s.YearTable.Rows[i];
        const RowDate d = dateOf(row.Jd);
        EXPECT_EQ(d.Month, expected[i - 1].Month);
        EXPECT_EQ(d.Day, expected[i - 1].Day);
        EXPECT_EQ(row.TypeCode, orvo::kSolarPartial);
        EXPECT_EQ(row.TypeText, std::string("Parziale") + std::string(24, ' '));
        EXPECT_EQ(row.HemisphereText, hemisphere[i - 1]);
        EXPECT_EQ(row.Year, 2000);
    }
}

TEST(SolarFinder, Year1999AnnularAndTotal)
{
    // NASA catalogue: 1999 Feb 16 annular, Aug 11 total.
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    ASSERT_EQ(s.YearTable.Count, 2);
    EXPECT_EQ(trimmed(s.YearTable.Rows[1].TypeText), "Anulare Centrale");
    EXPECT_EQ(s.YearTable.Rows[1].TypeCode, orvo::kSolarCentralAnnular);
    EXPECT_EQ(dateOf(s.YearTable.Rows[1].Jd).Day, 16);
    EXPECT_EQ(trimmed(s.YearTable.Rows[2].TypeText), "Totale Centrale");
    EXPECT_EQ(s.YearTable.Rows[2].TypeCode, orvo::kSolarCentralTotal);
    EXPECT_EQ(dateOf(s.YearTable.Rows[2].Jd).Day, 11);
    EXPECT_EQ(dateOf(s.YearTable.Rows[2].Jd).Month, 8);
    // A total eclipse carries exactly 1 here, not a computed ratio, so an exact comparison of
    // floats holds.
    EXPECT_EQ(s.YearTable.Rows[2].Magnitude, 1.0f);
}

TEST(SolarFinder, DeltaTFollowsTheYearOnlyWhenAutomatic)
{
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    // Half a day is far from any real delta T of this period, so a search that overwrote the fixed
    // value would be noticed at once.
    s.DeltaT = 0.5;
    s.DeltaTAuto = false;
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    EXPECT_EQ(s.DeltaT, 0.5);
    s.DeltaTAuto = true;
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    // The argument is in centuries from 2000: (1999 - 2000) / 100 = -0.01, narrowed to float
    // before the call. The comparison is exact, so a change in how either side rounds shows up
    // here.
    EXPECT_EQ(s.DeltaT, orvo::ComputeDeltaT(s.Ephemeris, static_cast<double>(static_cast<float>(-0.01))));
    // The search also refreshes the fields split from DeltaT. Around 64 s gives 0 hours and about
    // 1.07 minutes, and the minutes keep their fraction. The sign text is "-" although DeltaT
    // itself is positive.
    EXPECT_EQ(s.DeltaTHours, 0);
    EXPECT_EQ(s.DeltaTSignText, "-");
    EXPECT_NEAR(s.DeltaTMinutes, s.DeltaT * 24.0 * 60.0, 1e-4);
}

// After the table as before it: a fixed delta T is kept, an automatic one
// follows the year (2027: the IERS prediction of 69.14 s; 2040: on the join
// to the canon).
TEST(SolarFinder, FixedDeltaTKeptAfterTheTableToo)
{
    for (const int year : {2027, 2040}) {
        SCOPED_TRACE(year);
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        // DeltaT is held in days, so the seconds are divided first. 75.7 s is well away from the
        // 69.14 s of 2027, which makes a silent replacement visible.
        const double fixed = 75.7 / orvo::kSecondsPerDay;
        s.DeltaT = fixed;
        s.DeltaTAuto = false;
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        EXPECT_EQ(s.DeltaT, fixed);
        // The same session is searched again: switching the flag is enough for the next search to
        // replace the fixed value.
        s.DeltaTAuto = true;
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        EXPECT_EQ(s.DeltaT, orvo::ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0));
    }
    EclipseState s = orvo::test::makeEngineState(2027, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    EXPECT_NEAR(s.DeltaT * orvo::kSecondsPerDay, 69.14, 1e-4);
}

TEST(SolarCriteria, NodeLimitOfSinF)
{
    // |sin F| = 0.36 is examined, 0.3601 is not.
    const double atLimit = std::asin(0.36);
    // Guards the test itself: if asin and sin rounded to just above 0.36, the checks below would
    // fail through rounding and not through the rule.
    ASSERT_LE(std::sin(atLimit), 0.36);
    EXPECT_TRUE(orvo::LunationNearNode(atLimit));
    EXPECT_TRUE(orvo::LunationNearNode(-atLimit));
    EXPECT_FALSE(orvo::LunationNearNode(std::asin(0.3601)));
    // pi - x has the same sine as x, so this angle lies near the opposite node and must meet the
    // same limit.
    EXPECT_FALSE(orvo::LunationNearNode(std::numbers::pi - std::asin(0.3601)));
}

// Between total (u below 0) and annular, the central cases turn on 0.00464 cos(arcsin gamma). At
// gamma 0.3 that is 0.00443, so u = 0.004 is "Anulare Totale". At gamma 0.8 it is 0.00278, so u =
// 0.003 is "Anulare", still under the code kSolarAnnularTotal. Text and code must therefore be
// checked separately.
TEST(SolarCriteria, ClassificationByGammaAndU)
{
    struct Case {
        const char* source;
        // Least distance of the shadow axis from the Earth's centre, in equatorial radii; its sign
        // gives the hemisphere. The central range ends between 0.9971 and 0.9972.
        double gamma;
        // Radius of the umbral cone in the fundamental plane in Meeus's method: negative for a
        // total eclipse, positive for an annular one.
        double u;
        // The return value decides, not the magnitude. With u = 0.004 the partial limit is 1.5432
        // + 0.004 = 1.5472; a gamma 0.0049 beyond it is still accepted, one 0.0051 beyond it is
        // refused.
        bool eclipse;
        int code;
        const char* text;
        // Computed for partial eclipses as (1.5432 + u - |gamma|) / (0.546 + 2u), and 1 for the
        // other types. Gamma 1.3 with u 0.006 gives 0.2492 / 0.558 = 0.447. A candidate just past
        // the limit gets a small negative value, about -0.0088.
        float magnitude;
    };
    // Meeus, Astronomical Formulae for Calculators, ch. 33.
    const Case cases[] = {
        {"gamma 0.9972 is not central", 0.9972, -0.003, true, orvo::kSolarNonCentralTotal,
         "Parziale/Totale non Centrale", 1.0f},
        {"just inside the central limit", 0.9971, -0.003, true, orvo::kSolarCentralTotal, "Totale Centrale", 1.0f},
        {"u = 0, central: code 7", 0.5, 0.0, true, orvo::kSolarAnnularTotal, "Anulare Totale", 1.0f},
        {"u = 0, non-central range: stays partial", 1.0, 0.0, true, orvo::kSolarPartial, "Parziale",
         static_cast<float>((1.5432 - 1.0) / 0.546)},
        {"non-central annular", -1.01, 0.002, true, orvo::kSolarNonCentralAnnular, "Parziale/Anulare non Centrale",
         1.0f},
        {"annular", 0.3, 0.0048, true, orvo::kSolarCentralAnnular, "Anulare Centrale", 1.0f},
        {"hybrid below 0.00464 cos(arcsin gamma)", 0.3, 0.004, true, orvo::kSolarAnnularTotal, "Anulare Totale",
         1.0f},
        {"annular code 7 above it", 0.8, 0.003, true, orvo::kSolarAnnularTotal, "Anulare", 1.0f},
        {"partial", 1.3, 0.006, true, orvo::kSolarPartial, "Parziale",
         static_cast<float>((1.5432 + 0.006 - 1.3) / (0.546 + 0.012))},
        {"exactly at the partial limit: magnitude 0", -(1.5432 + 0.004), 0.004, true, orvo::kSolarPartial,
         "Parziale", 0.0f},
        {"within the series' error beyond it: a candidate for the elements", 1.5432 + 0.004 + 0.0049, 0.004, true,
         orvo::kSolarPartial, "Parziale", static_cast<float>(-0.0049 / (0.546 + 0.008))},
        {"beyond the series' error", 1.5432 + 0.004 + 0.0051, 0.004, false, 0, "", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        orvo::EclipseYearRow row;
        ASSERT_EQ(orvo::ClassifySolarEclipse(c.gamma, c.u, row), c.eclipse);
        // For a refused lunation only the return value is checked; what the row then holds is left
        // open.
        if (!c.eclipse) continue;
        EXPECT_EQ(row.TypeCode, c.code);
        EXPECT_EQ(trimmed(row.TypeText), c.text);
        // The text is padded to 32 characters whatever the type; the longest one here has 29.
        EXPECT_EQ(row.TypeText.size(), 32u);
        EXPECT_NEAR(row.Magnitude, c.magnitude, 1e-6f);
        EXPECT_EQ(row.HemisphereText, c.gamma >= 0.0 ? "        NORD" : "         SUD");
    }
    orvo::EclipseYearRow row;
    // No case above has gamma exactly 0, so the tie is checked here: it counts as north.
    orvo::ClassifySolarEclipse(0.0, -0.01, row);
    EXPECT_EQ(row.HemisphereText, "        NORD");
}

TEST(LunationWalk, StartsBeforeEveryYearOfTheRange)
{
    // The classical start of the full moons, Int(k0) + 1.5 for a fraction of
    // 0.5 or more, passed the first full moon of 2379 years of the range (1
    // January 2485 among them): every walk must begin with a lunation of the
    // year before, and not much earlier.
    for (int year = -4712; year <= 6500; ++year) {
        for (const bool full : {false, true}) {
            const double k = orvo::FirstLunationOfYear(year, full);
            // New moons have a whole k and full moons a k ending in one half. Subtracting the
            // floor, not the truncated value, keeps the fraction at 0.5 for negative k too: -0.5 -
            // (-1) = 0.5.
            ASSERT_EQ(std::fabs(k - std::floor(k)), full ? 0.5 : 0.0) << year;
            ASSERT_LT(dateOf(orvo::ComputeLunation(k).Jde).Year, year) << year << (full ? " full" : " new");
            // Three lunations are about 88.6 days. The first lunation of the year must thus be one
            // of k + 1, k + 2 or k + 3, so the walk examines at most two needless ones.
            ASSERT_GE(dateOf(orvo::ComputeLunation(k + 3.0).Jde).Year, year) << year << " starts too early";
        }
    }
}

TEST(LunarFinder, StartRuleNoLongerSkipsEarlyJanuaryFullMoon)
{
    // 1 January 2485: k0 = 7235.57, the classical start Int(k0) + 1.5 passed
    // the total eclipse at full moon k = 7235.5.
    EclipseState s = orvo::test::makeEngineState(2485, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    // The classical start, 7235 + 1.5 = 7236.5, would make row 1 a later eclipse, so the date of
    // the first row is what proves the rule.
    ASSERT_GE(s.YearTable.Count, 1);
    const RowDate d = dateOf(s.YearTable.Rows[1].Jd);
    EXPECT_EQ(d.Year, 2485);
    EXPECT_EQ(d.Month, 1);
    EXPECT_EQ(d.Day, 1);
    EXPECT_EQ(s.YearTable.Rows[1].TypeCode, 3);
}

TEST(LunarFinder, Year2000HasTwoTotalEclipses)
{
    // NASA catalogue: 2000 Jan 21 and Jul 16, both total.
    // Found as the eclipse window finds them, from a session left on the Sun.
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    s.Kind = EclipseKind::Solar;
    const auto outcome = orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    EXPECT_TRUE(outcome.Message.empty());
    ASSERT_EQ(s.YearTable.Count, 2);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(trimmed(s.YearTable.Rows[i].TypeText), "Totale");
        // Lunar rows carry one text for both hemispheres, again 12 characters wide, here with a
        // trailing blank.
        EXPECT_EQ(s.YearTable.Rows[i].HemisphereText, "        N,S ");
        EXPECT_EQ(s.YearTable.Rows[i].TypeCode, 3);
    }
    EXPECT_EQ(dateOf(s.YearTable.Rows[1].Jd).Day, 21);
    EXPECT_EQ(dateOf(s.YearTable.Rows[2].Jd).Day, 16);
    // The kind passed to the finder wins over the one in the session and is stored there.
    EXPECT_EQ(s.Kind, EclipseKind::Lunar);
    // The value the finder returns is the table the session keeps.
    ASSERT_EQ(outcome.Table.Count, 2);
    EXPECT_EQ(outcome.Count, 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(outcome.Table.Rows[i].Jd, s.YearTable.Rows[i].Jd);
}

TEST(Finders, YearWithoutEclipsesGivesTheMessageOutsideTheSearch)
{
    // Without series no full moon can be examined, so no eclipse is found.
    EclipseState s;
    // This state is filled by hand and not by makeEngineState, which leaves it without series.
    // Year is astronomical, and HistoricalYear is one lower because the historical count has no
    // year 0.
    s.Year = -584;
    s.HistoricalYear = -585.0f;
    s.Kind = EclipseKind::Lunar;
    const orvo::EclipseContext context = orvo::test::contextOf(s);
    const auto outcome = orvo::FindLunarEclipsesOfYear(context, CircumstancesMode::Full);
    EXPECT_EQ(outcome.Count, 0);
    // The message shows the astronomical year, -584, not the historical -585.
    EXPECT_EQ(outcome.Message, "NON RIESCO A TROVARE ECLISSI ... NELL'ANNO -584");
    // The same context in Search mode also finds nothing but stays silent, so a caller stepping
    // through years is not stopped by a text for each empty one.
    EXPECT_TRUE(orvo::FindLunarEclipsesOfYear(context, CircumstancesMode::Search).Message.empty());
    // The session's search flag makes the session's call silent too.
    EXPECT_EQ(orvo::FindEclipsesOfYear(s, EclipseKind::Lunar).Message, outcome.Message);
    s.SearchMode = true;
    EXPECT_TRUE(orvo::FindEclipsesOfYear(s, EclipseKind::Lunar).Message.empty());
    EXPECT_EQ(orvo::NoEclipseFoundMessage(2000), "NON RIESCO A TROVARE ECLISSI ... NELL'ANNO 2000");
}

TEST(LunarFinder, EraInTheTitleOfAnEclipseBeforeYearOne)
{
    // Astronomical year -584 is 585 BC: "0585 AC" in the title.
    EclipseState s = orvo::test::makeEngineState(-584, EclipseKind::Lunar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
    ASSERT_GE(s.YearTable.Count, 1);
    // Takes the 1-based row of the table just filled and works out the circumstances read from
    // s.Lunar below; without this call they would not belong to this eclipse.
    orvo::SelectEclipse(s, 1);
    const orvo::LunarGeneralCircumstances& l = s.Lunar;
    EXPECT_EQ(l.MaxHistoricalYear, -585.0);
    EXPECT_EQ(l.MaxEraText, "AC");
    // "/0585 AC" is 8 characters: the slash, a year padded to four digits, a blank and the era.
    // The year is written without its minus sign, since the era replaces it.
    EXPECT_EQ(l.EclipseTitle.substr(l.EclipseTitle.size() - 8), "/0585 AC");
    EXPECT_EQ(l.LunarP1.Era, "AC");
}

TEST(Finders, EndsOfTheYearRange)
{
    for (const int year : {-4712, 6500}) {
        SCOPED_TRACE(year);
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        // A calendar year has at least two solar eclipses, so a smaller count would mean that the
        // walk lost lunations at an end of the range.
        EXPECT_GE(orvo::FindEclipsesOfYear(s, EclipseKind::Solar).Count, 2);
        // The walk begins with a lunation of the year before, so this also checks that nothing
        // from a neighbouring year stays in the table.
        for (int i = 1; i <= s.YearTable.Count; ++i) EXPECT_EQ(dateOf(s.YearTable.Rows[i].Jd).Year, year);
        EclipseState l = orvo::test::makeEngineState(year, EclipseKind::Lunar);
        EXPECT_GE(orvo::FindEclipsesOfYear(l, EclipseKind::Lunar).Count, 2);
        for (int i = 1; i <= l.YearTable.Count; ++i) EXPECT_EQ(l.YearTable.Rows[i].Year, year);
    }
}
