// The yearly search for rising and setting near a reference azimuth: the
// refraction, the matching of directions, the rows, and the run over a year.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../csv_rows.hpp"
#include "ephemeris/calendar.hpp"
#include "visibility/reference_search.hpp"
#include "visibility/rise_set.hpp"
#include "visibility_test_support.hpp"

using namespace orvo;

namespace {

// Bennett's formula as Meeus gives the values, to 0.0001 degree.
constexpr double kAltitudeToleranceDeg = 0.0001;

// A day whose rise and set lie in the directions given (degrees from the
// north through the east).
DayEvents dayWith(double riseAzimuth, double setAzimuth)
{
    DayEvents d;
    d.Day = 5;
    d.Month = 3;
    d.Year = 2025;
    d.RiseAzimuth = riseAzimuth;
    d.SetAzimuth = setAzimuth;
    d.RiseAngleFromSouth = riseAzimuth >= 180.0 ? riseAzimuth - 180.0 : riseAzimuth + 180.0;
    d.SetAngleFromSouth = setAzimuth >= 180.0 ? setAzimuth - 180.0 : setAzimuth + 180.0;
    d.Rise.Time = {6, 7};
    d.Rise.Mark = " ";
    d.Set.Time = {18, 12};
    d.Set.Mark = " ";
    d.IlluminatedFraction = 0.447;
    return d;
}

TransitSearchRequest roma(VisibilityBody body, int year, double azimuth, double tolerance)
{
    TransitSearchRequest r;
    r.Body = body;
    r.Year = year;
    r.Longitude = 12.5;
    r.Latitude = 41.9;
    r.Zone = 1;
    r.ReferenceAltitude = 0.0;
    r.ReferenceAzimuth = azimuth;
    r.Tolerance = tolerance;
    return r;
}

}  // namespace

TEST(Rifrazione, StandardAltitudeOfTheReference)
{
    struct Case {
        const char* source;
        double apparent, trueAltitude;
    };
    // Meeus, Astronomical Algorithms, ch. 15 (Bennett): 34.48' at the horizon.
    const Case cases[] = {
        {"horizon", 0.0, -0.5746},
        {"10 degrees", 10.0, 9.9101},
        {"45 degrees", 45.0, 44.9834},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(referenceTrueAltitude(c.apparent), c.trueAltitude, kAltitudeToleranceDeg);
        EXPECT_NEAR(c.apparent - Rifrazione(c.apparent), c.trueAltitude, kAltitudeToleranceDeg);
    }
    EXPECT_NEAR(Rifrazione(0.0) * 60.0, 34.48, 0.01);
}

TEST(ReferenceMatch, DirectionsOnBothSidesOfTheSeams)
{
    struct Case {
        const char* source;
        double reference, tolerance, rise, set;
        bool riseMatches, setMatches;
    };
    const Case cases[] = {
        {"due north, tolerance 2: 359 and 1 both match", 0.0, 2.0, 1.0, 359.0, true, true},
        {"due south, tolerance 2: 179 and 181 both match", 180.0, 2.0, 179.0, 181.0, true, true},
        {"just east of south: an event just west of it", 179.5, 1.0, 90.0, 180.3, false, true},
        {"exactly the tolerance matches", 90.0, 0.5, 90.5, 270.0, true, false},
        {"just beyond the tolerance", 90.0, 0.5, 90.5001, 270.0, false, false},
        {"the opposite direction never matches", 0.0, 4.0, 180.0, 180.0, false, false},
        {"west of north, 358 against 3, tolerance 4: 5 apart", 358.0, 4.0, 3.0, 270.0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const TransitMatch m = matchReference(dayWith(c.rise, c.set), c.reference, c.tolerance);
        EXPECT_EQ(m.Rise, c.riseMatches);
        EXPECT_EQ(m.Set, c.setMatches);
        EXPECT_EQ(m.Row, c.riseMatches || c.setMatches);
    }
    EXPECT_DOUBLE_EQ(azimuthDistance(359.0, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(azimuthDistance(-90.0, 270.0), 0.0);
    EXPECT_DOUBLE_EQ(azimuthDistance(10.0, 190.0), 180.0);
}

TEST(ReferenceMatch, DayNotComputableNeverMatchesOnStaleAzimuths)
{
    // The directions of the day before are still in the fields.
    DayEvents d = dayWith(90.0, 270.0);
    d.NotComputable = true;
    const TransitMatch m = matchReference(d, 90.0, 4.0);
    EXPECT_FALSE(m.Rise);
    EXPECT_FALSE(m.Set);
    EXPECT_FALSE(m.Row);
}

TEST(ReferenceMatch, MatchingEventShownTheDayBeforeTakesTheRowAway)
{
    DayEvents d = dayWith(90.0, 270.0);
    d.Set.Omit = true;
    // Both match, the set was shown the day before: no row.
    EXPECT_FALSE(matchReference(d, 90.0, 180.0).Row);
    // Only the rise matches: the omitted set does not count.
    EXPECT_TRUE(matchReference(d, 90.0, 1.0).Row);
    // Only the omitted set matches.
    EXPECT_FALSE(matchReference(d, 270.0, 1.0).Row);
}

TEST(TransitRow, FieldsOfMoonAndSunRows)
{
    const DayEvents d = dayWith(95.25, 264.75);
    TransitMatch rise;
    rise.Rise = true;
    TransitMatch set;
    set.Set = true;
    TransitMatch both;
    both.Rise = both.Set = true;
    struct Case {
        const char* source;
        VisibilityBody body;
        TransitMatch match;
        std::string row;
    };
    const Case cases[] = {
        {"Moon, rise only", VisibilityBody::Moon, rise,
         "05/03/2025     06:07  095,3" + std::string(6 + 13, ' ') + "  0,45 "},
        {"Moon, set only", VisibilityBody::Moon, set,
         "05/03/2025   " + std::string(14 + 6, ' ') + "  18:12 264,8  0,45 "},
        {"Sun, both", VisibilityBody::Sun, both, "05/03/2025     06:07  095,3" + std::string(6, ' ') + "  18:12 264,8 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(formatTransitRow(d, c.body, c.match), c.row);
    }
    EXPECT_EQ(formatTransitRow(d, VisibilityBody::Moon, both).size(), 53u);
    EXPECT_EQ(formatTransitRow(d, VisibilityBody::Sun, rise).size(), 47u);

    // The Moon's day marks, and a southern azimuth west of north.
    DayEvents south = dayWith(95.25, -90.0);
    south.Set.Mark = "s";
    south.Set.Time = {0, 19};
    EXPECT_EQ(formatTransitRow(south, VisibilityBody::Moon, set),
              "05/03/2025   " + std::string(20, ' ') + " s00:19 -090,0  0,45 ");
}

TEST(TransitSearch, WholeYearDayByDay)
{
    struct Case {
        const char* source;
        int year, days;
    };
    const Case cases[] = {
        {"leap year", 2024, 366},
        {"common year", 2025, 365},
        {"1900, common in the Gregorian calendar", 1900, 365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        int days = 0;
        const auto rows = searchReferenceTransits(roma(VisibilityBody::Sun, c.year, 120.0, 4.0), visibilityTables(),
                                                  [&](int done) { days = done; });
        EXPECT_EQ(days, c.days);
        ASSERT_FALSE(rows.empty());
        // Rows in date order, within the year.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].Day.Year, c.year);
            if (i > 0) {
                EXPECT_LT(rows[i - 1].Day.Month * 100 + rows[i - 1].Day.Day, rows[i].Day.Month * 100 + rows[i].Day.Day);
            }
        }
    }
    // The last day searched is 31 December: the Sun rises farthest south-east
    // at the winter solstice, near 122 at Roma, so late December matches 121.5.
    const auto rows = searchReferenceTransits(roma(VisibilityBody::Sun, 2024, 121.5, 0.5), visibilityTables());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back().Day.Month, 12);
    EXPECT_EQ(rows.back().Day.Day, 31);
}

TEST(TransitSearch, RowsShowOnlyMatchingEventsAndNoCulmination)
{
    for (const VisibilityBody body : {VisibilityBody::Sun, VisibilityBody::Moon}) {
        const auto rows = searchReferenceTransits(roma(body, 2025, 90.0, 2.0), visibilityTables());
        ASSERT_FALSE(rows.empty());
        for (const TransitRow& r : rows) {
            SCOPED_TRACE(r.Text);
            EXPECT_FALSE(r.Day.NotComputable);
            EXPECT_TRUE(r.Match.Rise || r.Match.Set);
            EXPECT_EQ(r.Text.size(), body == VisibilityBody::Moon ? 53u : 47u);
            // The culmination's columns are blank.
            EXPECT_EQ(r.Text.substr(27, 6), std::string(6, ' '));
            if (r.Match.Rise) {
                EXPECT_NEAR(r.Day.RiseAzimuth, 90.0, 2.0);
            }
            if (r.Match.Set) {
                EXPECT_NEAR(r.Day.SetAzimuth, 90.0, 2.0);
            }
            EXPECT_EQ(r.Day.Rise.Mark.size(), 1u);
        }
    }
}

TEST(TransitSearch, ReferenceAltitudeNotTheStandardOne)
{
    // At h_ref = 0 the Sun's centre is sought at -0.5746 degrees, not at
    // -0.8333: at Roma it rises about a minute and a half later than in the
    // month table.
    VisibilityRun year = startVisibilityYear(VisibilityBody::Sun, 2025, {12.5, 41.9, 1}, referenceTrueAltitude(0.0),
                                             visibilityTables());
    VisibilityRun month = startVisibilityMonth(VisibilityBody::Sun, 1, 2025, {12.5, 41.9, 1}, visibilityTables());
    DayEvents y;
    DayEvents m;
    ASSERT_TRUE(nextVisibilityDay(year, visibilityTables(), y));
    ASSERT_TRUE(nextVisibilityDay(month, visibilityTables(), m));
    const double later = (y.Rise.LocalHours - m.Rise.LocalHours) * 60.0;
    EXPECT_GT(later, 1.0);
    EXPECT_LT(later, 3.0);
    EXPECT_EQ(y.Rise.Mark, " ");
    EXPECT_EQ(y.Culmination.LocalHours, m.Culmination.LocalHours);
}

TEST(TransitSearch, PolarDaysNeverMatchOnTheLastSunset)
{
    // Tromso: the last sunset before the midnight Sun sets nearly north; the
    // days after it have no set, and no row may come from its direction.
    TransitSearchRequest r = roma(VisibilityBody::Sun, 2025, 0.0, 4.0);
    r.Longitude = 18.96;
    r.Latitude = 69.65;
    VisibilityRun run = startVisibilityYear(r.Body, r.Year, {r.Longitude, r.Latitude, r.Zone},
                                            referenceTrueAltitude(0.0), visibilityTables());
    DayEvents day;
    DayEvents previous;
    DayEvents lastBefore;
    bool found = false;
    int notComputable = 0;
    while (nextVisibilityDay(run, visibilityTables(), day)) {
        if (day.NotComputable) {
            ++notComputable;
            if (!found && !previous.NotComputable && (day.Month == 5 || day.Month == 6)) {
                lastBefore = previous;
                found = true;
            }
        }
        previous = day;
    }
    ASSERT_TRUE(found);
    ASSERT_GT(notComputable, 50);
    r.ReferenceAzimuth = lastBefore.SetAzimuth;
    r.Tolerance = 1.0;
    const auto rows = searchReferenceTransits(r, visibilityTables());
    ASSERT_FALSE(rows.empty());
    bool lastSunsetFound = false;
    for (const TransitRow& row : rows) {
        EXPECT_FALSE(row.Day.NotComputable);
        if (row.Day.Month == lastBefore.Month && row.Day.Day == lastBefore.Day) lastSunsetFound = true;
    }
    EXPECT_TRUE(lastSunsetFound);
}

TEST(TransitSearch, SecondRiseOrSetOfADayNearThePole)
{
    // At Tromso the Moon rises twice in a day of 2026 on 15 May, 9 June and
    // 3 July, and sets twice on 27 May and 20 June: sought in the direction
    // of the second, each is listed on its day with the time and azimuth of
    // the reference (Astronomy Engine, the Moon's centre at the true
    // altitude of the apparent horizon: tests/data/visibility/
    // reference_altitude_2026.csv, README there). Tolerances as those the
    // month tables meet for the Moon.
    constexpr double kTimeToleranceMinutes = 2.0;
    constexpr double kAzimuthToleranceDeg = 0.2;
    constexpr double kSearchTolerance = 0.5;
    struct ReferenceEvent {
        std::string kind, date;
        double hours = 0.0, azimuth = 0.0;
    };
    std::map<std::string, std::vector<ReferenceEvent>> byKindAndDate;
    for (const std::vector<std::string>& f : orvo::test::readCsvRows("visibility/reference_altitude_2026.csv", 10))
        byKindAndDate[f[5] + " " + f[6]].push_back({f[5], f[6], std::stod(f[7]), std::stod(f[9])});
    int secondEvents = 0;
    for (const auto& [key, events] : byKindAndDate) {
        if (events.size() < 2) continue;
        ++secondEvents;
        const ReferenceEvent& e = events.back();
        SCOPED_TRACE("second " + key);
        TransitSearchRequest r = roma(VisibilityBody::Moon, 2026, e.azimuth, kSearchTolerance);
        r.Longitude = 18.956;
        r.Latitude = 69.6496;
        bool listed = false;
        for (const TransitRow& row : searchReferenceTransits(r, visibilityTables())) {
            const bool rise = e.kind == "rise";
            if (!(rise ? row.Match.Rise : row.Match.Set)) continue;
            const DayEvent& event = rise ? row.Day.Rise : row.Day.Set;
            const double minutes = (event.LocalHours - e.hours) * 60.0;
            char date[11];
            std::snprintf(date, sizeof date, "%04d-%02d-%02d", row.Day.Year, row.Day.Month, row.Day.Day);
            if (date != e.date || std::fabs(minutes) > kTimeToleranceMinutes) continue;
            listed = true;
            EXPECT_NEAR(rise ? row.Day.RiseAzimuth : row.Day.SetAzimuth, e.azimuth, kAzimuthToleranceDeg);
            EXPECT_EQ(row.Text.size(), 53u);
            std::printf("%s %s: %+.2f min\n", e.kind.c_str(), e.date.c_str(), minutes);
        }
        EXPECT_TRUE(listed);
    }
    EXPECT_EQ(secondEvents, 5);
}

TEST(TransitSearch, MoonWestOfGreenwichThrough2026)
{
    // West of Greenwich the zone's day runs past the end of the universal
    // one: at Anchorage (zone UT - 9) and at Oslo kept at zone UT - 12 every
    // rise and set of the Moon's centre at the reference point's altitude is
    // shown by the yearly run, once, on the day its row and mark give,
    // within a minute of the reference (Astronomy Engine:
    // tests/data/visibility/reference_altitude_zones_2026.csv, README there).
    constexpr double kTimeToleranceMinutes = 1.0;
    constexpr double kAzimuthToleranceDeg = 0.2;
    struct ReferenceEvent {
        std::string kind;
        double instant = 0.0;   // local Julian Day
        double azimuth = 0.0;
    };
    struct Place {
        const char* name;
        VisibilitySite site;
    };
    for (const Place& place : {Place{"Anchorage", {-149.9, 61.2, -9}}, Place{"Oslo", {10.75, 59.91, -12}}}) {
        SCOPED_TRACE(place.name);
        std::vector<ReferenceEvent> events;
        for (const std::vector<std::string>& f :
             orvo::test::readCsvRows("visibility/reference_altitude_zones_2026.csv", 10)) {
            if (f[0] != place.name) continue;
            const double day = DateToJulian(std::stoi(f[6].substr(0, 4)), std::stoi(f[6].substr(5, 2)),
                                            std::stoi(f[6].substr(8, 2)), 0, 0, 0);
            events.push_back({f[5], day + std::stod(f[7]) / 24.0, std::stod(f[9])});
        }
        ASSERT_GT(events.size(), 600u);
        const double yearStart = DateToJulian(2026, 1, 1, 0, 0, 0);
        const double yearEnd = DateToJulian(2027, 1, 1, 0, 0, 0);
        VisibilityRun run = startVisibilityYear(VisibilityBody::Moon, 2026, place.site, referenceTrueAltitude(0.0),
                                                visibilityTables());
        std::vector<int> shown(events.size(), 0);
        int off = 0;
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            if (day.NotComputable) continue;
            const double d0 = DateToJulian(day.Year, day.Month, day.Day, 0, 0, 0);
            for (const auto& [kind, e, azimuth] : {std::tuple{"rise", &day.Rise, day.RiseAzimuth},
                                                   std::tuple{"set", &day.Set, day.SetAzimuth}}) {
                const double instant = d0 + e->LocalHours / 24.0;
                if (e->Omit || instant < yearStart || instant >= yearEnd) continue;
                std::size_t best = events.size();
                for (std::size_t i = 0; i < events.size(); ++i)
                    if (events[i].kind == kind &&
                        (best == events.size() ||
                         std::fabs(events[i].instant - instant) < std::fabs(events[best].instant - instant)))
                        best = i;
                ASSERT_LT(best, events.size());
                const double minutes = (instant - events[best].instant) * 24.0 * 60.0;
                EXPECT_LE(std::fabs(minutes), kTimeToleranceMinutes) << kind << " at " << instant;
                if (std::fabs(minutes) > kTimeToleranceMinutes) ++off;
                EXPECT_NEAR(azimuth, events[best].azimuth, kAzimuthToleranceDeg) << kind << " at " << instant;
                // On its day: the mark sends it to the day before or after.
                const double markedDay = e->Mark == "s" ? d0 + 1.0 : e->Mark == "p" ? d0 - 1.0 : d0;
                EXPECT_EQ(std::floor(events[best].instant - 0.5) + 0.5, markedDay) << kind << " at " << instant;
                ++shown[best];
            }
        }
        int notShown = 0;
        for (std::size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(shown[i], 1) << events[i].kind << " at " << events[i].instant;
            if (shown[i] == 0) ++notShown;
        }
        std::printf("%s 2026, yearly run: %d events not shown, %d beyond %.0f min\n", place.name, notShown, off,
                    kTimeToleranceMinutes);
    }
}

TEST(TransitSearch, MoonYearAtEitherPoleRunsThrough)
{
    // At 89.99 degrees the corrections of a pass divide by the cosine of the
    // latitude and run away to hour angles of 1e11 radians on some days;
    // the year still runs through every day, north and south, zones of
    // either sign, and lists only days with a direction.
    for (const auto& [latitude, zone] : {std::pair{89.99, 2}, std::pair{-89.99, -3}}) {
        SCOPED_TRACE(latitude);
        const TransitSearchRequest request{VisibilityBody::Moon, 2025, 30.0, latitude, zone, 0.0, 90.0, 4.0};
        int days = 0;
        const std::vector<TransitRow> rows =
            searchReferenceTransits(request, visibilityTables(), [&](int) { ++days; });
        EXPECT_EQ(days, 365);
        for (const TransitRow& row : rows) EXPECT_FALSE(row.Day.NotComputable);
    }
}
