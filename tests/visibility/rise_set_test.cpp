// The rise, culmination and set engine: its small routines, the days that
// have no rise, set or twilight, the length of a run and the Moon's
// standard altitude. The times themselves are checked against an outside
// reference in rise_set_reference_test.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/nutation.hpp"
#include "platform/help_file.hpp"
#include "visibility/rise_set.hpp"
#include "visibility_test_support.hpp"

using namespace orvo;

namespace {

// Angles in degrees computed from exact formulas: rounding only.
constexpr double kExactDegrees = 1e-9;

// The days of a month table at a site, in order.
std::vector<DayEvents> monthTable(VisibilityBody body, int month, int year, const VisibilitySite& site)
{
    std::vector<DayEvents> days;
    VisibilityRun run = startVisibilityMonth(body, month, year, site, visibilityTables());
    DayEvents day;
    while (nextVisibilityDay(run, visibilityTables(), day)) days.push_back(day);
    return days;
}

const DayEvents& dayOf(const std::vector<DayEvents>& days, int day)
{
    for (const DayEvents& d : days)
        if (d.Day == day) return d;
    static const DayEvents none;
    ADD_FAILURE() << "no day " << day;
    return none;
}

}  // namespace

TEST(Tempo, HoursAndMinutesTruncated)
{
    struct Case {
        const char* source;
        double hours;
        int h, m;
        double reduced;
    };
    const Case cases[] = {
        {"past midnight: 25.5 h", 25.5, 1, 30, 1.5},
        {"before midnight: -0.25 h", -0.25, 23, 45, 23.75},
        {"never rounded up: 13.999 h", 13.999, 13, 59, 13.999},
        {"24 h itself stays", 24.0, 24, 0, 24.0},
        {"two days on", 48.5, 0, 30, 0.5},
        {"midnight", 0.0, 0, 0, 0.0},
        {"two days back", -47.0, 1, 0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        double t = c.hours;
        const ClockTime clock = Tempo(t);
        EXPECT_EQ(clock.Hours, c.h);
        EXPECT_EQ(clock.Minutes, c.m);
        EXPECT_NEAR(t, c.reduced, 1e-12);
    }
    // Not a number: midnight, never a hang.
    double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(Tempo(nan).Hours, 0);
    double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Tempo(inf).Minutes, 0);
}

TEST(RiduGra, AzimuthsByHemisphere)
{
    struct Case {
        const char* source;
        double x, latitude, expected;
    };
    const Case cases[] = {
        {"north: above 360 comes down", 450.0, 45.0, 90.0},
        {"north: 360 stays", 360.0, 45.0, 360.0},
        {"north: due west", 270.0, 0.0, 270.0},
        {"south: west of north is negative", 270.0, -30.0, -90.0},
        {"south: 180 stays", 180.0, -30.0, 180.0},
        {"south: east through 360", 450.0, -30.0, 90.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(RiduGra(c.x, c.latitude), c.expected, kExactDegrees);
    }
}

TEST(Riduce, IntoOneHalfTurnEachSide)
{
    EXPECT_NEAR(Riduce(3.0 * kPi / 2.0), -kPi / 2.0, 1e-12);
    EXPECT_NEAR(Riduce(-5.0 * kPi / 2.0), -kPi / 2.0, 1e-12);
    EXPECT_DOUBLE_EQ(Riduce(kPi), kPi);
    EXPECT_DOUBLE_EQ(Riduce(0.5), 0.5);
    EXPECT_TRUE(std::isinf(Riduce(std::numeric_limits<double>::infinity())));
    // Hour angles of corrections that run away near the pole: whole turns
    // off at once, the direction kept to the rounding of 2 pi in as many
    // turns.
    for (const double x : {-1.4344796153041565e11, 2.5e7, -1.0e4 - 0.5}) {
        SCOPED_TRACE(x);
        const double r = Riduce(x);
        const double tolerance = 1e-15 * std::fabs(x);
        EXPECT_LE(std::fabs(r), kPi);
        EXPECT_NEAR(std::cos(r), std::cos(x), tolerance);
        EXPECT_NEAR(std::sin(r), std::sin(x), tolerance);
    }
}

TEST(FirstCorrections, ExactlyATenthOfADayIsTooLarge)
{
    EXPECT_FALSE(firstCorrectionsConverge(0.1, 0.0, 0.0));
    EXPECT_FALSE(firstCorrectionsConverge(0.0, -0.1, 0.0));
    EXPECT_FALSE(firstCorrectionsConverge(0.0, 0.0, 0.25));
    EXPECT_TRUE(firstCorrectionsConverge(0.0999, -0.0999, 0.0));
    // A correction that is not a number counts as not computable.
    EXPECT_FALSE(firstCorrectionsConverge(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0));
    EXPECT_FALSE(firstCorrectionsConverge(0.0, std::numeric_limits<double>::infinity(), 0.0));
}

TEST(MoonStandardAltitude, ParallaxLessRefraction)
{
    // Meeus, Astronomical Algorithms, ch. 14: h0 = 0.7275 pi - 0 deg 34'; with
    // the mean parallax 57' about +0.125 degrees, against the Sun's -0.8333.
    EXPECT_NEAR(moonStandardAltitude(57.0 / 60.0), 0.7275 * 0.95 - 34.0 / 60.0, kExactDegrees);
    EXPECT_NEAR(moonStandardAltitude(57.0 / 60.0), 0.1245, 1e-4);
}

TEST(CalcoloAR, MoonIlluminatedFraction)
{
    // Meeus, Astronomical Algorithms, ex. 46.a: 1992 April 12, 0h, k = 0.6786
    // by the full method; the phase angle from the mean arguments alone
    // (eq. 46.4) is good to about 0.002.
    EphemerisWorkValues work;
    const VisibilityPlace moon = CalcoloAR(2448724.5, VisibilityBody::Moon, visibilityTables(), work);
    EXPECT_NEAR(moon.IlluminatedFraction, 0.6786, 0.002);
    // The Moon's declination at that instant, ex. 46.a: +13.7684 deg
    // (geocentric, apparent; the series is good to about 10").
    EXPECT_NEAR(moon.Declination * 180.0 / kPi, 13.7684, 0.01);
}

TEST(MonthTable, SixtyNorthAtMidsummerHasRiseAndSetButNoTwilight)
{
    // 21 June at 60 N: the Sun dips to about -6.6 degrees at midnight.
    const DayEvents d = dayOf(monthTable(VisibilityBody::Sun, 6, 2025, {10.0, 60.0, 1}), 21);
    EXPECT_FALSE(d.NotComputable);
    EXPECT_TRUE(d.NoTwilight);
    EXPECT_FALSE(d.Rise.Omit);
    EXPECT_FALSE(d.Set.Omit);
    // Rising in the north-east, setting in the north-west.
    EXPECT_LT(d.RiseAzimuth, 45.0);
    EXPECT_GT(d.SetAzimuth, 315.0);
    EXPECT_EQ(d.Rise.Mark, "");
}

TEST(MonthTable, PolarMidsummerNotComputable)
{
    const std::vector<DayEvents> days = monthTable(VisibilityBody::Sun, 6, 2025, {15.0, 80.0, 1});
    ASSERT_EQ(days.size(), 30u);
    for (const DayEvents& d : days) {
        SCOPED_TRACE(d.Day);
        EXPECT_TRUE(d.NotComputable);
        EXPECT_TRUE(d.NoTwilight);
    }
}

TEST(MonthTable, SouthernSetsWestOfNorthAreNegative)
{
    // Sydney at the March equinox: the Sun sets near due west, -90.
    const DayEvents d = dayOf(monthTable(VisibilityBody::Sun, 3, 2025, {151.2, -33.87, 10}), 20);
    EXPECT_NEAR(d.SetAzimuth, -90.0, 1.0);
    EXPECT_NEAR(d.RiseAzimuth, 90.0, 1.0);
    // The angles from the south toward the west are not changed by the
    // hemisphere.
    EXPECT_NEAR(d.SetAngleFromSouth, 90.0, 1.0);
    EXPECT_NEAR(d.RiseAngleFromSouth, 270.0, 1.0);
}

TEST(MonthTable, RowsOfTheMonthOnly)
{
    struct Case {
        const char* source;
        int month, year;
        std::size_t days;
    };
    const Case cases[] = {
        {"February of a leap year", 2, 2024, 29},
        {"February of a common year", 2, 2025, 28},
        {"February of 1900, not leap in the Gregorian calendar", 2, 1900, 28},
        {"December runs to the 31st", 12, 2025, 31},
        {"April", 4, 1583, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::vector<DayEvents> days = monthTable(VisibilityBody::Moon, c.month, c.year, {12.5, 41.9, 1});
        ASSERT_EQ(days.size(), c.days);
        EXPECT_EQ(days.front().Day, 1);
        EXPECT_EQ(days.back().Day, static_cast<int>(c.days));
        for (const DayEvents& d : days) EXPECT_EQ(d.Month, c.month);
    }
}

TEST(MonthTable, SunTwilightDurations)
{
    // Roma, 21 June: twilight from about 02:30 to 21:50 zone time, and the
    // durations measured from sunrise and sunset.
    const DayEvents d = dayOf(monthTable(VisibilityBody::Sun, 6, 2025, {12.5, 41.9, 1}), 21);
    ASSERT_FALSE(d.NoTwilight);
    ASSERT_TRUE(d.TwilightDurationsKnown);
    const int begin = d.TwilightBegin.Hours * 60 + d.TwilightBegin.Minutes;
    const int end = d.TwilightEnd.Hours * 60 + d.TwilightEnd.Minutes;
    EXPECT_EQ(d.MorningDuration.Hours * 60 + d.MorningDuration.Minutes,
              d.Rise.Time.Hours * 60 + d.Rise.Time.Minutes - begin);
    EXPECT_EQ(d.EveningDuration.Hours * 60 + d.EveningDuration.Minutes,
              end - (d.Set.Time.Hours * 60 + d.Set.Time.Minutes));
    // About two hours each at 42 N in June.
    EXPECT_NEAR(d.MorningDuration.Hours + d.MorningDuration.Minutes / 60.0, 2.1, 0.3);
}

TEST(MonthTable, MoonMarksAndOmittedDays)
{
    // In a Moon table each event omitted follows a day whose same event was
    // shown past 24 h ("s"), or opens a run of days before 0 h ("p"); the
    // Sun's marks are empty.
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        const std::vector<DayEvents> days = monthTable(VisibilityBody::Moon, month, 2025, {12.5, 41.9, 1});
        EXPECT_FALSE(days.front().Rise.Omit);
        for (std::size_t i = 0; i < days.size(); ++i) {
            for (const DayEvent DayEvents::*e : {&DayEvents::Rise, &DayEvents::Culmination, &DayEvents::Set}) {
                const DayEvent& ev = days[i].*e;
                EXPECT_EQ(ev.Mark, ev.LocalHours > 24.0 ? "s" : ev.LocalHours < 0.0 ? "p" : " ");
                if (!ev.Omit) continue;
                ASSERT_GT(i, 0u);
                EXPECT_TRUE((days[i - 1].*e).Mark == "s" || ev.Mark == "p");
            }
        }
    }
    for (const DayEvents& d : monthTable(VisibilityBody::Sun, 1, 2025, {12.5, 41.9, 1}))
        EXPECT_EQ(d.Rise.Mark + d.Culmination.Mark + d.Set.Mark, "");
}

TEST(CalcoloAR, NutationRatesTakenAsATenth)
{
    // The tables take the rate columns of the nutation terms at a tenth: the
    // same nutation at J2000, and under 0.001" from the tabulated rates a
    // century away.
    EphemerisWorkValues tabulated;
    EphemerisWorkValues tenth;
    for (const double T : {0.0, 1.0, -1.0}) {
        SCOPED_TRACE(T);
        CalcolaDeltaFi(T, visibilityTables(), tabulated, NutationRates::AsTabulated);
        CalcolaDeltaFi(T, visibilityTables(), tenth, NutationRates::Tenth);
        const double dpsi = (tenth.DeltaPsi - tabulated.DeltaPsi) * kArcsecPerDegree;
        const double deps = (tenth.DeltaEpsilon - tabulated.DeltaEpsilon) * kArcsecPerDegree;
        if (T == 0.0) {
            EXPECT_EQ(dpsi, 0.0);
            EXPECT_EQ(deps, 0.0);
        } else {
            EXPECT_NE(dpsi, 0.0);
            EXPECT_LT(std::fabs(dpsi), 0.001);
            EXPECT_LT(std::fabs(deps), 0.001);
        }
    }
}

TEST(VisibilityHelp, StatesTheStandardAltitudes)
{
    const auto topics = readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    ASSERT_EQ(topics->count(4600), 1u);
    EXPECT_NE(topics->at(4600).body.find("h0 = 0,7275 π - 0°34'"), std::string::npos);
    EXPECT_NE(topics->at(4600).body.find("-0°50'"), std::string::npos);
    EXPECT_EQ(topics->count(5600), 1u);
}

TEST(MonthTable, GrazingMoonNeverShowsAnotherDaysEvent)
{
    // At 65 N in 2025 the Moon, near its greatest declinations, is
    // circumpolar or stays below the horizon on some days and grazes it on
    // others, where the corrections can wander to the events of other days
    // (once, in April, almost six days away). A day shows only times within
    // half a day of its own, or none.
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        for (const DayEvents& d : monthTable(VisibilityBody::Moon, month, 2025, {25.0, 65.0, 2})) {
            if (d.NotComputable) continue;
            for (const DayEvent* e : {&d.Rise, &d.Culmination, &d.Set}) {
                EXPECT_GT(e->LocalHours, -12.0) << d.Day;
                EXPECT_LT(e->LocalHours, 36.0) << d.Day;
            }
        }
    }
}

TEST(MonthTable, EdgeLatitudesGiveFiniteTimesOrNone)
{
    // The poles of the latitude box, the equator and the date line: every
    // day is computed (no hang, no number that is not one).
    const VisibilitySite sites[] = {{0.0, 89.99, 0}, {0.0, -89.99, 0}, {-78.5, 0.0, -5}, {180.0, -41.3, 12},
                                    {-180.0, 60.0, -12}};
    for (const VisibilitySite& site : sites) {
        for (const VisibilityBody body : {VisibilityBody::Sun, VisibilityBody::Moon}) {
            for (const int month : {3, 6, 9, 12}) {
                SCOPED_TRACE(std::to_string(site.Latitude) + " " + std::to_string(site.Longitude) + " month " +
                             std::to_string(month));
                for (const DayEvents& d : monthTable(body, month, 2025, site)) {
                    if (d.NotComputable) continue;
                    for (const DayEvent* e : {&d.Rise, &d.Culmination, &d.Set}) {
                        EXPECT_TRUE(std::isfinite(e->LocalHours));
                        EXPECT_GE(e->Time.Hours, 0);
                        EXPECT_LE(e->Time.Hours, 24);
                        EXPECT_LE(e->Time.Minutes, 59);
                    }
                    EXPECT_TRUE(std::isfinite(d.RiseAzimuth) && std::isfinite(d.SetAzimuth));
                    EXPECT_GE(d.RiseAngleFromSouth, 0.0);
                    EXPECT_LT(d.SetAngleFromSouth, 360.0);
                }
            }
        }
    }
}

TEST(YearRun, MoonSeenAtTheReferenceAltitudeWithItsParallax)
{
    // With the reference on the horizon the Moon's centre is sought where it
    // is seen at -0.5746 degrees from the site, about 57' of parallax above
    // that geocentrically: a minute or two after the month table's rise of
    // its upper limb (a semidiameter of 15.5' higher), not four minutes
    // before it as a centre at -0.5746 geocentric would give.
    const VisibilitySite roma{12.5, 41.9, 1};
    VisibilityRun year =
        startVisibilityYear(VisibilityBody::Moon, 2025, roma, 0.0 - 34.478 / 60.0, visibilityTables());
    VisibilityRun month = startVisibilityMonth(VisibilityBody::Moon, 1, 2025, roma, visibilityTables());
    DayEvents y;
    DayEvents m;
    int days = 0;
    while (nextVisibilityDay(month, visibilityTables(), m) && nextVisibilityDay(year, visibilityTables(), y)) {
        SCOPED_TRACE(m.Day);
        if (m.NotComputable || y.NotComputable || m.Rise.Omit || y.Rise.Omit) continue;
        const double later = (y.Rise.LocalHours - m.Rise.LocalHours) * 60.0;
        EXPECT_GT(later, 0.5);
        EXPECT_LT(later, 3.0);
        ++days;
    }
    EXPECT_GT(days, 25);
}

TEST(RiseSet, NearThePoleAnEventAtMidnightIsShownOnOneDayOnly)
{
    // Days that find the Moon's rise a minute before their end and the next
    // day again a minute after its start (the passes of the two days settle
    // a minute or two apart); no two rises, nor two sets, can come within
    // an hour of each other, a set or rise lying between them.
    struct Case {
        const char* where;
        VisibilitySite site;
        int month, year;
    };
    const Case cases[] = {
        {"75 N 150 W, zone -10, 13-14 July 2025", {-150.0, 75.0, -10}, 7, 2025},
        {"72 S 175 E, zone +12, 23-24 April 2025", {175.0, -72.0, 12}, 4, 2025},
    };
    constexpr double kSameEventDays = 1.0 / 24.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, c.month, c.year, c.site, visibilityTables());
        std::vector<double> rises, sets;
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            if (day.NotComputable) continue;
            const double d0 = DateToJulian(day.Year, day.Month, day.Day, 0, 0, 0);
            if (!day.Rise.Omit) rises.push_back(d0 + day.Rise.LocalHours / 24.0);
            if (!day.Set.Omit) sets.push_back(d0 + day.Set.LocalHours / 24.0);
            if (day.SecondRise.Found) rises.push_back(d0 + day.SecondRise.Event.LocalHours / 24.0);
            if (day.SecondSet.Found) sets.push_back(d0 + day.SecondSet.Event.LocalHours / 24.0);
        }
        for (std::vector<double>* kind : {&rises, &sets}) {
            std::sort(kind->begin(), kind->end());
            for (std::size_t i = 1; i < kind->size(); ++i)
                EXPECT_GT((*kind)[i] - (*kind)[i - 1], kSameEventDays)
                    << (kind == &rises ? "rise" : "set") << " at JD " << (*kind)[i] << " shown twice";
        }
    }
}
