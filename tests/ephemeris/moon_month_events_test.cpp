#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/moon_month_events.hpp"

using orvo::ApsisKind;
using orvo::PhaseKind;

namespace {

// Delta T of the phases window for 2001 March (the moment 60 days before the
// first of the month), seconds.
constexpr double kDeltaTMarch2001Seconds = 103.54;
// The same by the tables file, where the IERS values at 1 January hold after
// 1992: at 2000.998, 63.8285 + 0.998 (64.0908 - 63.8285).
constexpr double kIersDeltaTMarch2001Seconds = 64.090;
// Instants quoted to 0.0001 day.
constexpr double kQuotedJdeToleranceDays = 0.00005;

struct ExpectedInstant {
    double day;
    double month;
    double year;
    double hour;
    double minute;
};

void expectInstant(const orvo::ListedInstant& ut, const ExpectedInstant& e)
{
    EXPECT_EQ(ut.Day, e.day);
    EXPECT_EQ(ut.Month, e.month);
    EXPECT_EQ(ut.Year, e.year);
    EXPECT_EQ(ut.Hour, e.hour);
    EXPECT_NEAR(ut.Minute, e.minute, 1e-9);
}

}  // namespace

TEST(MoonMonthEvents, March2001InUniversalTime)
{
    const auto events = orvo::lunarEventsOfMonth(2001, 3, kDeltaTMarch2001Seconds);
    EXPECT_EQ(events.DeltaTSeconds, kDeltaTMarch2001Seconds);
    ASSERT_EQ(events.Apsides.size(), 2u);
    ASSERT_EQ(events.Phases.size(), 4u);

    const auto& perigee = events.Apsides.front();
    EXPECT_EQ(perigee.Event.Kind, ApsisKind::Perigee);
    EXPECT_EQ(std::floor(perigee.Event.DistanceKm), 359777.0);
    expectInstant(perigee.Ut, {8, 3, 2001, 8, 54.5});
    EXPECT_EQ(events.Apsides.back().Event.Kind, ApsisKind::Apogee);

    const auto& newMoon = events.Phases.back();
    EXPECT_EQ(newMoon.Event.Kind, PhaseKind::NewMoon);
    EXPECT_NEAR(newMoon.Event.Jde, 2451993.5571, kQuotedJdeToleranceDays);
    // 1h 22.2m TD less 103.54 s, the minute cut to tenths.
    expectInstant(newMoon.Ut, {25, 3, 2001, 1, 20.4});
    EXPECT_NEAR(newMoon.Ut.JdUt, newMoon.Event.Jde - kDeltaTMarch2001Seconds / 86400.0, 1e-9);
}

TEST(MoonMonthEvents, May2003FillsThreeApsidesAndFivePhases)
{
    // A delta T of 106 s given; the month's counts do not depend on it.
    const auto events = orvo::lunarEventsOfMonth(2003, 5, 106.0);
    ASSERT_EQ(events.Apsides.size(), static_cast<std::size_t>(orvo::kMaxApsidesInMonth));
    ASSERT_EQ(events.Phases.size(), static_cast<std::size_t>(orvo::kMaxPhasesInMonth));
    EXPECT_EQ(events.Apsides[0].Event.Kind, ApsisKind::Apogee);
    EXPECT_EQ(events.Apsides[0].Ut.Day, 1);
    EXPECT_EQ(events.Apsides[1].Event.Kind, ApsisKind::Perigee);
    EXPECT_EQ(events.Apsides[1].Ut.Day, 15);
    EXPECT_EQ(events.Apsides[2].Event.Kind, ApsisKind::Apogee);
    EXPECT_EQ(events.Apsides[2].Ut.Day, 28);
    EXPECT_EQ(events.Phases.front().Event.Kind, PhaseKind::NewMoon);
    EXPECT_EQ(events.Phases.front().Ut.Day, 1);
    EXPECT_EQ(events.Phases.back().Event.Kind, PhaseKind::NewMoon);
    EXPECT_EQ(events.Phases.back().Ut.Day, 31);
}

TEST(MoonMonthEvents, OneDeltaTFromTheTablesFile)
{
    const auto tables = orvo::LoadEphemerisTables(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat",
                                                  orvo::TablesSections::DeltaTOnly,
                                                  orvo::DeltaTStorage::Integer16);
    ASSERT_TRUE(tables) << tables.error().message();
    const auto march2001 = orvo::lunarEventsOfMonth(2001, 3, *tables);
    EXPECT_NEAR(march2001.DeltaTSeconds, kIersDeltaTMarch2001Seconds, 0.005);
    // 1h 22.2m TD less 64.09 s, the minute cut to tenths.
    expectInstant(march2001.Phases.back().Ut, {25, 3, 2001, 1, 21.1});
    // 2003 May by the file's delta T, as the window computes it.
    const auto may2003 = orvo::lunarEventsOfMonth(2003, 5, *tables);
    EXPECT_EQ(may2003.Apsides.size(), 3u);
    EXPECT_EQ(may2003.Phases.size(), 5u);
}

TEST(MoonMonthEvents, DeltaTMomentIsSixtyDaysBeforeTheFirst)
{
    const double jdFirst = orvo::DateToJulian(2001, 3, 1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(orvo::lunarMonthDeltaTCenturies(2001, 3), (jdFirst - 60.0 - 2451545.0) / 36525.0);
}

TEST(MoonMonthEvents, MinuteIsCutToTenthsNotRounded)
{
    // 2000 Jan 1, 11h 59m 56s UT (59.93 minutes): J2D keeps the hour, the cut
    // gives 59.9 (rounding would give 60.0).
    const double jd = 2451544.5 + 43196.0 / 86400.0;
    const auto ut = orvo::listedInstant(jd, 0.0);
    EXPECT_EQ(ut.Hour, 11);
    EXPECT_NEAR(ut.Minute, 59.9, 1e-9);
    // Delta T moves the instant back.
    const auto earlier = orvo::listedInstant(jd, 60.0);
    EXPECT_NEAR(earlier.Minute, 58.9, 1e-9);
}

// The fifteen phase rows from 60 days before the first of the month ended
// before the month did in many Julian-calendar months: 1573 May lost its new
// moon of the 30th, 21h UT.
TEST(MoonMonthEvents, JulianMonthsListTheirLastPhase)
{
    const auto events = orvo::lunarEventsOfMonth(1573, 5, 172.0);
    ASSERT_FALSE(events.Phases.empty());
    const auto& last = events.Phases.back();
    EXPECT_EQ(last.Event.Kind, PhaseKind::NewMoon);
    EXPECT_EQ(last.Event.K, -5276.0);
    EXPECT_EQ(last.Ut.Day, 30);
    EXPECT_EQ(last.Ut.Month, 5);
    EXPECT_EQ(last.Ut.Year, 1573);
    // The fixed rows stop at the last quarter of the 24th.
    EXPECT_EQ(orvo::fasi(1573, 5, 1).back().K, -5276.25);
}

// Every event falls in exactly one month: walking the months one after the
// other, the listed passage numbers follow each other without a gap or a
// repeat, and each month keeps every event its fixed rows (ten apsides,
// fifteen phases) listed. A delta T held constant over the walk makes the
// universal time of an event the same in both months that compute it: none
// over the whole year range, and the largest of the range (about 1.6 days
// at -4713) over the years where delta T is above a day. The walk is cut into
// parts of about a thousand years that ctest runs side by side; each part
// after the first of its walk starts from the last events of the December
// before it, so that no seam goes unchecked.
struct MonthWalkPart {
    double DeltaTSeconds;
    int FromYear;   // first year of the part
    int ToYear;     // last year of the part
    int WalkStart;  // first year of the whole walk
};

std::vector<MonthWalkPart> monthWalkParts()
{
    struct Walk {
        double deltaTSeconds;
        int fromYear;
        int toYear;
    };
    constexpr int kPartYears = 1000;
    std::vector<MonthWalkPart> parts;
    for (const Walk walk : {Walk{0.0, -4713, 6500}, Walk{140000.0, -4713, -2000}}) {
        for (int from = walk.fromYear; from <= walk.toYear; from += kPartYears) {
            parts.push_back({walk.deltaTSeconds, from, std::min(from + kPartYears - 1, walk.toYear), walk.fromYear});
        }
    }
    return parts;
}

class MonthWalk : public testing::TestWithParam<MonthWalkPart> {};

TEST_P(MonthWalk, EveryEventOfTheYearRangeIsListedOnce)
{
    const MonthWalkPart part = GetParam();
    const double deltaT = part.DeltaTSeconds;
    double nextPhaseK = std::nan("");
    double nextApsisK = std::nan("");
    int gaps = 0;
    int lostRows = 0;
    // The passage numbers that follow the December before the part.
    if (part.FromYear > part.WalkStart) {
        const auto events = orvo::lunarEventsOfMonth(part.FromYear - 1, 12, deltaT);
        if (!events.Phases.empty()) nextPhaseK = events.Phases.back().Event.K + orvo::kPhaseStepK;
        if (!events.Apsides.empty()) nextApsisK = events.Apsides.back().Event.K + orvo::kApsisStepK;
    }
    for (int year = part.FromYear; year <= part.ToYear; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const auto events = orvo::lunarEventsOfMonth(year, month, deltaT);
            EXPECT_LE(events.Phases.size(), static_cast<std::size_t>(orvo::kMaxPhasesInMonth));
            EXPECT_LE(events.Apsides.size(), static_cast<std::size_t>(orvo::kMaxApsidesInMonth));
            std::set<double> listedPhases;
            std::set<double> listedApsides;
            for (const auto& p : events.Phases) {
                if (!std::isnan(nextPhaseK) && p.Event.K != nextPhaseK && ++gaps < 5)
                    ADD_FAILURE() << year << "/" << month << ": phase k " << p.Event.K << ", expected " << nextPhaseK;
                nextPhaseK = p.Event.K + orvo::kPhaseStepK;
                listedPhases.insert(p.Event.K);
            }
            for (const auto& a : events.Apsides) {
                if (!std::isnan(nextApsisK) && a.Event.K != nextApsisK && ++gaps < 5)
                    ADD_FAILURE() << year << "/" << month << ": apsis k " << a.Event.K << ", expected " << nextApsisK;
                nextApsisK = a.Event.K + orvo::kApsisStepK;
                listedApsides.insert(a.Event.K);
            }
            for (const auto& row : orvo::fasi(year, month, 1)) {
                if (orvo::listedInstant(row.Jde, deltaT).Month == month && !listedPhases.count(row.K)) ++lostRows;
            }
            for (const auto& row : orvo::Distanza(year, month, 1)) {
                if (orvo::listedInstant(row.Jde, deltaT).Month == month && !listedApsides.count(row.K)) ++lostRows;
            }
        }
    }
    EXPECT_EQ(gaps, 0);
    EXPECT_EQ(lostRows, 0);
}

INSTANTIATE_TEST_SUITE_P(MoonMonthEvents, MonthWalk, testing::ValuesIn(monthWalkParts()),
                         [](const testing::TestParamInfo<MonthWalkPart>& p) {
                             const auto year = [](int y) {
                                 return y < 0 ? "M" + std::to_string(-y) : std::to_string(y);
                             };
                             return std::string(p.param.DeltaTSeconds == 0.0 ? "DeltaT0" : "DeltaT140000s") + "From" +
                                    year(p.param.FromYear) + "To" + year(p.param.ToYear);
                         });

TEST(MoonMonthEvents, DateOutsideTheSeriesRangeIsRefusedAndComputesNothing)
{
    struct Case {
        const char* source;
        double year, month, deltaTSeconds;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"year NaN", nan, 3, 60}, {"year 1e9", 1e9, 3, 60}, {"year -1e9", -1e9, 3, 60},
        {"year 6501", 6501, 1, 60}, {"year -4714", -4714, 12, 60}, {"month 13", 2001, 13, 60},
        {"month NaN", 2001, nan, 60}, {"delta T NaN", 2001, 3, nan}, {"delta T 1e300", 2001, 3, 1e300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto events = orvo::lunarEventsOfMonth(c.year, c.month, c.deltaTSeconds);
        EXPECT_EQ(events.Status, orvo::MonthEventsStatus::DateOutOfRange);
        EXPECT_TRUE(events.Apsides.empty());
        EXPECT_TRUE(events.Phases.empty());
    }
    const orvo::EphemerisTables tables{};
    EXPECT_EQ(orvo::lunarEventsOfMonth(nan, 3, tables).Status, orvo::MonthEventsStatus::DateOutOfRange);
    // The ends of the range are served.
    EXPECT_EQ(orvo::lunarEventsOfMonth(6500, 12, 60.0).Status, orvo::MonthEventsStatus::Computed);
    EXPECT_FALSE(orvo::lunarEventsOfMonth(-4713, 1, 60.0).Phases.empty());
}
