// The month tables against an outside reference: rising, culmination and
// setting of the Sun and the Moon at Roma and Oslo through 2025, at Sydney
// and Tromso through 2026 and at Anchorage and Oslo kept at zone UT - 12
// through 2026, the Sun at McMurdo and about the polar days of both poles,
// the Moon at and near the poles, and the Sun's astronomical twilight, computed with Astronomy Engine
// (tests/data/visibility/rise_set_2025.csv, rise_set_2026.csv,
// rise_set_zones_2026.csv and the others of the README there) with the
// canon's delta T, about 6 s above the program's: a second at most on a
// rise or set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "../csv_rows.hpp"
#include "visibility/rise_set.hpp"
#include "visibility/visibility_tables.hpp"
#include "visibility_test_support.hpp"

using namespace orvo;

namespace {

// Tolerances of the times, minutes (those the tables must meet). The
// engine interpolates geocentric places of abridged series (about 1" for
// the Sun, 10" for the Moon) and corrects until the times settle to a
// second; the Sun's fixed 16' of semidiameter and the Moon's 0.7275
// parallax for its limb and parallax are worth some seconds more near the
// horizon, most at Oslo, where both climb slowest. The worst found are
// printed: about 0.1 minute for the Sun and 0.6 for the Moon, at every
// longitude and zone.
constexpr double kSunTimeToleranceMinutes = 1.0;
constexpr double kMoonTimeToleranceMinutes = 1.0;
// Azimuths of rise and set, degrees: those seconds of time at the rate the
// azimuth changes near the horizon (worst found 0.03 and 0.11 degrees).
constexpr double kSunAzimuthToleranceDeg = 0.05;
constexpr double kMoonAzimuthToleranceDeg = 0.2;
// The twilight is only shown, truncated to the minute: within this of the
// reference besides the truncation.
constexpr double kTwilightToleranceMinutes = 1.0;

// See the test.
constexpr int kMostTwilightDaysMissed = 6;

struct ReferenceEvent {
    std::string place, body, kind;
    int zone = 0;             // hours, local = UT + zone
    double localDay = 0.0;    // Julian Day number of 0h of the local date
    double hours = 0.0;       // zone time, 0..24
    double azimuth = 0.0;     // degrees from the north through the east
    int month = 0;
    double instant() const { return localDay + hours / 24.0; }
};

double dayNumber(int year, int month, int day) { return DateToJulian(year, month, day, 0, 0, 0); }

// The reference files: rise_set_2025.csv (Roma, Oslo), rise_set_2026.csv
// (Sydney, Tromso), rise_set_zones_2026.csv (Anchorage, Oslo at zone UT - 12,
// McMurdo), rise_set_south_2026.csv (Davis), rise_set_polar_2026.csv (the
// Sun at Alert, Longyearbyen, Vostok, McMurdo at zone UT - 12),
// rise_set_pole_2026.csv (the Moon at 89.99 N and S), rise_set_near_pole_2026.csv
// (the Moon at 89.9 N).
constexpr const char* kReference2025 = "rise_set_2025.csv";
constexpr const char* kReference2026 = "rise_set_2026.csv";
constexpr const char* kReferenceZones = "rise_set_zones_2026.csv";
constexpr const char* kReferenceSouth = "rise_set_south_2026.csv";
constexpr const char* kReferencePolar = "rise_set_polar_2026.csv";
constexpr const char* kReferencePole = "rise_set_pole_2026.csv";
constexpr const char* kReferenceNearPole = "rise_set_near_pole_2026.csv";

const std::vector<ReferenceEvent>& reference(const std::string& name = kReference2025)
{
    static std::map<std::string, std::vector<ReferenceEvent>> byFile;
    if (byFile.count(name)) return byFile[name];
    std::vector<ReferenceEvent>& out = byFile[name];
    for (const std::vector<std::string>& f : orvo::test::readCsvRows("visibility/" + name, 9)) {
        ReferenceEvent e;
        e.place = f[0];
        e.zone = std::stoi(f[3]);
        e.body = f[4];
        e.kind = f[5];
        const int y = std::stoi(f[6].substr(0, 4));
        e.month = std::stoi(f[6].substr(5, 2));
        const int d = std::stoi(f[6].substr(8, 2));
        e.localDay = dayNumber(y, e.month, d);
        e.hours = std::stod(f[7]);
        e.azimuth = f.size() > 9 && !f[9].empty() ? std::stod(f[9]) : 0.0;
        out.push_back(e);
    }
    return out;
}

struct Place {
    const char* name;   // as the reference names it
    const char* label;
    VisibilitySite site;
    int year;   // of its reference
    const char* file;
};
const Place kPlaces[] = {
    {"Roma", "Roma", {12.5, 41.9, 1}, 2025, kReference2025},
    {"Oslo", "Oslo", {10.75, 59.91, 1}, 2025, kReference2025},
    // Far east of Greenwich: the local day starts at 14h UT of the day before.
    {"Sydney", "Sydney", {151.2093, -33.8688, 10}, 2026, kReference2026},
    // West of Greenwich, the local day runs to 9h and 12h UT of the day
    // after: the events of its last hours lie past the day's last place.
    {"Anchorage", "Anchorage", {-149.9, 61.2, -9}, 2026, kReferenceZones},
    {"Oslo", "Oslo zone -12", {10.75, 59.91, -12}, 2026, kReferenceZones},
};

// One event as a table shows it.
struct ShownEvent {
    std::string kind;
    double instant = 0.0;   // local Julian Day
    double azimuth = 0.0;
    int shownMinutes = 0;   // hh:mm of the row, minutes of the day
    double exactHours = 0.0;
};

struct Worst {
    double minutes = 0.0;
    double azimuth = 0.0;
};

// The first and last month tables run: a day's events in the first hours
// of the zone's day come from the universal day before, so 1 January 2025
// can be shown in the table of December 2024, and 31 December in that of
// January 2026.
struct TableMonth {
    int month, year;
};
std::vector<TableMonth> tablesRun(int year)
{
    std::vector<TableMonth> out{{12, year - 1}};
    for (int m = 1; m <= 12; ++m) out.push_back({m, year});
    out.push_back({1, year + 1});
    return out;
}

// The local day an event's mark sends it to, from its row's.
double markedDay(double rowDay, const std::string& mark)
{
    if (mark == "s") return rowDay + 1.0;
    if (mark == "p") return rowDay - 1.0;
    return rowDay;
}

}  // namespace

TEST(RiseSetReference, RomaOsloThrough2025AndSydneyAnchorageOsloWestThrough2026)
{
    const EphemerisTables& tables = visibilityTables();
    std::map<std::string, Worst> worst;
    for (const Place& place : kPlaces) {
        const double firstReferenceDay = dayNumber(place.year, 1, 1);
        const double endOfReference = dayNumber(place.year + 1, 1, 1);
        for (const VisibilityBody body : {VisibilityBody::Sun, VisibilityBody::Moon}) {
            const std::string bodyName = body == VisibilityBody::Sun ? "Sun" : "Moon";
            SCOPED_TRACE(std::string(place.label) + " " + bodyName);
            const double timeTolerance =
                body == VisibilityBody::Sun ? kSunTimeToleranceMinutes : kMoonTimeToleranceMinutes;
            const double azimuthTolerance =
                body == VisibilityBody::Sun ? kSunAzimuthToleranceDeg : kMoonAzimuthToleranceDeg;
            std::vector<const ReferenceEvent*> events;
            for (const ReferenceEvent& r : reference(place.file))
                if (r.place == place.name && r.body == bodyName && r.zone == place.site.TimeZone)
                    events.push_back(&r);
            std::set<const ReferenceEvent*> eventsOff;

            std::set<const ReferenceEvent*> shownSomewhere;
            std::map<std::string, std::set<double>> shownDays;   // by kind: local days with the event shown
            int twilightDaysMissed = 0;
            for (const TableMonth& tm : tablesRun(place.year)) {
                SCOPED_TRACE("table " + std::to_string(tm.month) + "/" + std::to_string(tm.year));
                std::set<const ReferenceEvent*> shownHere;
                VisibilityRun run = startVisibilityMonth(body, tm.month, tm.year, place.site, tables);
                DayEvents day;
                while (nextVisibilityDay(run, tables, day)) {
                    const double d0 = dayNumber(day.Year, day.Month, day.Day);
                    EXPECT_FALSE(day.NotComputable) << "day " << d0;
                    if (day.NotComputable) continue;
                    // Away from the pole no kind comes twice in a day.
                    EXPECT_FALSE(day.SecondRise.Found || day.SecondSet.Found) << "day " << d0;
                    const std::pair<const char*, const DayEvent*> dayEvents[] = {
                        {"rise", &day.Rise}, {"transit", &day.Culmination}, {"set", &day.Set}};
                    for (const auto& [kind, e] : dayEvents) {
                        if (e->Omit) continue;
                        // The time shown is the exact one truncated to the minute.
                        double h = e->LocalHours;
                        const ClockTime t = Tempo(h);
                        EXPECT_EQ(e->Time.Hours * 60 + e->Time.Minutes, t.Hours * 60 + t.Minutes);
                        const double instant = d0 + e->LocalHours / 24.0;
                        if (instant < firstReferenceDay || instant >= endOfReference) continue;
                        const ReferenceEvent* best = nullptr;
                        for (const ReferenceEvent* r : events)
                            if (r->kind == kind &&
                                (!best || std::fabs(r->instant() - instant) < std::fabs(best->instant() - instant)))
                                best = r;
                        ASSERT_NE(best, nullptr);
                        const double minutes = (instant - best->instant()) * kMinutesPerDay;
                        EXPECT_LE(std::fabs(minutes), timeTolerance) << kind << " at " << instant;
                        if (std::fabs(minutes) > timeTolerance) eventsOff.insert(best);
                        // Each event on the row of its local day, or marked
                        // as the day before's or after's.
                        EXPECT_EQ(markedDay(d0, e->Mark), best->localDay)
                            << kind << " at " << instant << " mark [" << e->Mark << "]";
                        EXPECT_TRUE(shownHere.insert(best).second) << kind << " shown twice, " << instant;
                        shownSomewhere.insert(best);
                        shownDays[kind].insert(best->localDay);
                        Worst& w = worst[std::string(place.label) + " " + bodyName + " " + kind];
                        if (std::fabs(minutes) > std::fabs(w.minutes)) w.minutes = minutes;
                        if (e == &day.Culmination) continue;
                        // South of the equator west of north is negative.
                        const double da = std::remainder(
                            (e == &day.Rise ? day.RiseAzimuth : day.SetAzimuth) - best->azimuth, 360.0);
                        EXPECT_LE(std::fabs(da), azimuthTolerance) << kind << " azimuth at " << instant;
                        if (std::fabs(da) > std::fabs(w.azimuth)) w.azimuth = da;
                    }

                    // The Sun's astronomical twilight, where the table shows one.
                    if (body != VisibilityBody::Sun || tm.year != place.year) continue;
                    const ReferenceEvent* dawn = nullptr;
                    const ReferenceEvent* dusk = nullptr;
                    for (const ReferenceEvent* r : events)
                        if (r->localDay == d0) {
                            if (r->kind == "dawn") dawn = r;
                            if (r->kind == "dusk") dusk = r;
                        }
                    if (day.NoTwilight) {
                        if (dawn && dusk && dusk->hours > dawn->hours) ++twilightDaysMissed;
                        continue;
                    }
                    EXPECT_TRUE(dawn && dusk) << "twilight of day " << d0;
                    if (!dawn || !dusk) continue;
                    for (const auto& [t, r] : {std::pair{day.TwilightBegin, dawn}, std::pair{day.TwilightEnd, dusk}}) {
                        // Shown truncated: up to a minute early besides the tolerance.
                        const double minutes = t.Hours * 60 + t.Minutes - r->hours * 60.0;
                        EXPECT_LE(minutes, kTwilightToleranceMinutes) << r->kind << " day " << d0;
                        EXPECT_GE(minutes, -1.0 - kTwilightToleranceMinutes) << r->kind << " day " << d0;
                        Worst& w = worst[std::string(place.label) + " Sun " + r->kind + " (shown)"];
                        if (std::fabs(minutes) > std::fabs(w.minutes)) w.minutes = minutes;
                    }
                }
            }
            // Every event of the reference is shown, so the days without a
            // rise, a culmination or a set are the same.
            std::map<std::string, std::set<double>> referenceDays;
            int eventsNotShown = 0;
            for (const ReferenceEvent* r : events) {
                if (r->kind == "dawn" || r->kind == "dusk") continue;
                EXPECT_TRUE(shownSomewhere.count(r)) << r->kind << " of day " << r->localDay << " not shown";
                if (!shownSomewhere.count(r)) ++eventsNotShown;
                referenceDays[r->kind].insert(r->localDay);
            }
            std::printf("%s %s: %d events not shown, %d beyond %.0f min\n", place.label, bodyName.c_str(),
                        eventsNotShown, static_cast<int>(eventsOff.size()), timeTolerance);
            for (const char* kind : {"rise", "transit", "set"}) {
                std::vector<double> withoutShown, withoutReference;
                for (double d = firstReferenceDay; d < endOfReference; d += 1.0) {
                    if (!shownDays[kind].count(d)) withoutShown.push_back(d);
                    if (!referenceDays[kind].count(d)) withoutReference.push_back(d);
                }
                EXPECT_EQ(withoutShown, withoutReference) << kind;
            }
            // The table drops a twilight the reference has only where the Sun
            // is within 0.0015 of the cosine of its hour angle from never
            // reaching -18 degrees: a few days at each end of Oslo's summer.
            EXPECT_LE(twilightDaysMissed, kMostTwilightDaysMissed);
            if (body == VisibilityBody::Sun)
                std::printf("%s: %d days with a reference twilight the table leaves out\n", place.label,
                            twilightDaysMissed);
        }
    }
    for (const auto& [what, w] : worst)
        std::printf("worst %-24s %+6.2f min  azimuth %+6.3f deg\n", what.c_str(), w.minutes, w.azimuth);
}

TEST(RiseSetReference, MoonTimesHaveNoBiasOfTheSunsStandardAltitude)
{
    // The Moon rises and sets with its upper limb on the horizon seen from
    // the site, its parallax of about 57' included: its centre is then some
    // 0.12 degrees above the geocentric horizon, not at the Sun's -0.8333,
    // which would bring its rises some 5 minutes early and its sets as late
    // at Roma. Over a month the mean difference from the reference is a few
    // seconds.
    const VisibilitySite roma{12.5, 41.9, 1};
    for (const char* kind : {"rise", "set"}) {
        SCOPED_TRACE(kind);
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, 3, 2025, roma, visibilityTables());
        DayEvents day;
        double sum = 0.0;
        int count = 0;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            const DayEvent& e = std::string(kind) == "rise" ? day.Rise : day.Set;
            if (e.Omit) continue;
            const double instant = dayNumber(day.Year, day.Month, day.Day) + e.LocalHours / 24.0;
            for (const ReferenceEvent& r : reference())
                if (r.place == "Roma" && r.body == "Moon" && r.kind == kind &&
                    std::fabs(r.instant() - instant) < 0.1) {
                    sum += (instant - r.instant()) * kMinutesPerDay;
                    ++count;
                }
        }
        ASSERT_GT(count, 25);
        EXPECT_LT(std::fabs(sum / count), 0.25);
    }
}

TEST(RiseSetReference, SydneySunrisesOnTheRowsOfTheirDays)
{
    // At 151 E and zone +10 the local day runs from 14h UT of the day before:
    // each row holds its own sunrise, also at the equinoxes, where the Sun's
    // right ascension less the sidereal time passes 180 degrees.
    const VisibilitySite sydney{151.2093, -33.8688, 10};
    struct Case {
        int day, month;
    };
    for (const Case c : {Case{1, 1}, Case{22, 3}, Case{22, 9}}) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/2026");
        const ReferenceEvent* wanted = nullptr;
        for (const ReferenceEvent& r : reference(kReference2026))
            if (r.place == "Sydney" && r.body == "Sun" && r.kind == "rise" &&
                r.localDay == dayNumber(2026, c.month, c.day))
                wanted = &r;
        ASSERT_NE(wanted, nullptr);
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Sun, c.month, 2026, sydney, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day) && day.Day != c.day) {
        }
        ASSERT_EQ(day.Day, c.day);
        ASSERT_FALSE(day.NotComputable);
        EXPECT_FALSE(day.Rise.Omit);
        EXPECT_NEAR(day.Rise.LocalHours, wanted->hours, kSunTimeToleranceMinutes / 60.0);
        std::printf("Sydney sunrise %d/%d/2026: %.4f h, reference %.4f h\n", c.day, c.month, day.Rise.LocalHours,
                    wanted->hours);
    }
}

// Where the Moon dips below the horizon for less than an hour, or peeks
// above it, its altitude changes so slowly there that an arcminute moves
// the rise and the set by minutes: the three places at 0h interpolated
// quadratically put the Moon 1.5' low in declination at midday of 29
// September 2026 at Tromso (34 minutes below the horizon), and its set
// comes 3.9 minutes early and its rise 4.0 late.
constexpr double kGrazingMoonTimeToleranceMinutes = 5.0;
// Within a couple of hours of such a dip the altitude still changes slowly:
// up to 1.7 minutes.
constexpr double kPolarMoonTimeToleranceMinutes = 2.0;
constexpr double kGrazingSpanDays = 1.0 / 24.0;

TEST(RiseSetReference, TromsoMoonThrough2026)
{
    // At 69.65 N the Moon's declination decides within a day whether it
    // rises: on 5 January 2026 it runs from 25.5 to 16.4 degrees, the Moon
    // circumpolar at 0h, yet it sets at 12:22 and rises at 15:42.
    const VisibilitySite tromso{18.956, 69.6496, 1};
    std::vector<const ReferenceEvent*> events;
    for (const ReferenceEvent& r : reference(kReference2026))
        if (r.place == "Tromso" && r.body == "Moon") events.push_back(&r);
    const auto nearest = [&](const char* kind, double instant) {
        const ReferenceEvent* best = nullptr;
        for (const ReferenceEvent* r : events)
            if (r->kind == kind &&
                (!best || std::fabs(r->instant() - instant) < std::fabs(best->instant() - instant)))
                best = r;
        return best;
    };
    // A rise or set within an hour of one of the other kind only grazes the horizon.
    const auto timeTolerance = [&](const ReferenceEvent& e) {
        for (const ReferenceEvent* r : events)
            if (r->kind != e.kind && r->kind != "transit" && std::fabs(r->instant() - e.instant()) < kGrazingSpanDays)
                return kGrazingMoonTimeToleranceMinutes;
        return kPolarMoonTimeToleranceMinutes;
    };
    int daysMissed = 0, secondEvents = 0;
    std::set<const ReferenceEvent*> shown;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("table " + std::to_string(month) + "/2026");
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, month, 2026, tromso, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            const double d0 = dayNumber(day.Year, day.Month, day.Day);
            if (day.NotComputable) {
                // Only a day on which the Moon neither rises nor sets.
                for (const ReferenceEvent* r : events)
                    if (r->localDay == d0 && r->kind != "transit") {
                        ++daysMissed;
                        break;
                    }
                continue;
            }
            std::vector<std::pair<const char*, const DayEvent*>> dayEvents = {{"rise", &day.Rise}, {"set", &day.Set}};
            if (day.SecondRise.Found) dayEvents.push_back({"rise", &day.SecondRise.Event});
            if (day.SecondSet.Found) dayEvents.push_back({"set", &day.SecondSet.Event});
            secondEvents += static_cast<int>(day.SecondRise.Found) + static_cast<int>(day.SecondSet.Found);
            for (const auto& [kind, e] : dayEvents) {
                if (e->Omit) continue;
                const double instant = d0 + e->LocalHours / 24.0;
                const ReferenceEvent* best = nearest(kind, instant);
                ASSERT_NE(best, nullptr);
                EXPECT_LE(std::fabs(instant - best->instant()) * kMinutesPerDay, timeTolerance(*best))
                    << kind << " at " << instant;
                EXPECT_EQ(markedDay(d0, e->Mark), best->localDay) << kind << " at " << instant;
                EXPECT_TRUE(shown.insert(best).second) << kind << " shown twice, " << instant;
            }
        }
    }
    EXPECT_EQ(daysMissed, 0);
    // Every rise and set of the reference is shown, two of a kind on a day
    // included.
    int eventsNotShown = 0;
    for (const ReferenceEvent* r : events)
        if (r->kind != "transit" && !shown.count(r)) {
            ++eventsNotShown;
            std::printf("not shown: %s %.2f h of day %.1f\n", r->kind.c_str(), r->hours, r->localDay);
        }
    EXPECT_EQ(eventsNotShown, 0);
    std::printf("Tromso 2026: %d days missed, %d second events of a day found\n", daysMissed, secondEvents);
    // 5 January; 17 November, whose set follows a day on which the passes
    // found nothing to show; 29 September, when the Moon grazes the horizon.
    const auto isShown = [&](const char* kind, int month, int day) {
        for (const ReferenceEvent* r : shown)
            if (r->kind == kind && r->localDay == dayNumber(2026, month, day)) return true;
        return false;
    };
    EXPECT_TRUE(isShown("rise", 1, 5));
    EXPECT_TRUE(isShown("set", 1, 5));
    EXPECT_TRUE(isShown("set", 11, 17));
    EXPECT_TRUE(isShown("set", 9, 29));
    EXPECT_TRUE(isShown("rise", 9, 29));
}

TEST(RiseSetReference, DavisMoonRisesOrSetsTwiceInADay)
{
    // South of the equator as at Tromso: at Davis (68.58 S, 77.97 E, zone
    // UT + 7) the Moon rises twice in a day of 2026 on 10 January and
    // 2 February and sets twice on 21 January and 20 December. The table of
    // each shows both on the day, the second on a row of its own.
    const VisibilitySite davis{77.9674, -68.5766, 7};
    // There the azimuth turns fastest: the polar minute is worth a quarter
    // degree.
    constexpr double kAzimuthToleranceDeg = 0.5;
    std::map<std::pair<std::string, double>, std::vector<const ReferenceEvent*>> byKindAndDay;
    for (const ReferenceEvent& r : reference(kReferenceSouth))
        if (r.place == "Davis" && r.body == "Moon" && r.kind != "transit") byKindAndDay[{r.kind, r.localDay}].push_back(&r);
    int twice = 0;
    for (const auto& [key, events] : byKindAndDay) {
        if (events.size() < 2) continue;
        ++twice;
        const auto& [kind, localDay] = key;
        const J2DResult date = J2D(localDay, J2DPrecision::Full);
        SCOPED_TRACE(kind + " twice on " + std::to_string(static_cast<int>(date.Day)) + "/" +
                     std::to_string(static_cast<int>(date.Month)));
        VisibilityRun run =
            startVisibilityMonth(VisibilityBody::Moon, static_cast<int>(date.Month), 2026, davis, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day) && day.Day != static_cast<int>(date.Day)) {
        }
        ASSERT_EQ(day.Day, static_cast<int>(date.Day));
        ASSERT_FALSE(day.NotComputable);
        const bool rise = kind == "rise";
        const DayEvent& first = rise ? day.Rise : day.Set;
        const DayEvents::SecondEvent& second = rise ? day.SecondRise : day.SecondSet;
        ASSERT_TRUE(second.Found);
        EXPECT_FALSE(first.Omit);
        EXPECT_FALSE(second.Event.Omit);
        // Which of the two the passes find first depends on the day's places.
        const double firstAzimuth = rise ? day.RiseAzimuth : day.SetAzimuth;
        const bool inOrder = std::fabs(first.LocalHours - events.front()->hours) <
                             std::fabs(first.LocalHours - events.back()->hours);
        const ReferenceEvent& forFirst = inOrder ? *events.front() : *events.back();
        const ReferenceEvent& forSecond = inOrder ? *events.back() : *events.front();
        EXPECT_NEAR(first.LocalHours, forFirst.hours, kPolarMoonTimeToleranceMinutes / 60.0);
        EXPECT_NEAR(second.Event.LocalHours, forSecond.hours, kPolarMoonTimeToleranceMinutes / 60.0);
        // West of north is negative south of the equator.
        EXPECT_LE(std::fabs(std::remainder(firstAzimuth - forFirst.azimuth, 360.0)), kAzimuthToleranceDeg);
        EXPECT_LE(std::fabs(std::remainder(second.Azimuth - forSecond.azimuth, 360.0)), kAzimuthToleranceDeg);
        EXPECT_FALSE(formatSecondEventsRow(day).empty());
        std::printf("Davis %s: %.3f and %.3f h, reference %.3f and %.3f h\n", kind.c_str(), first.LocalHours,
                    second.Event.LocalHours, forFirst.hours, forSecond.hours);
    }
    EXPECT_EQ(twice, 4);
}

TEST(RiseSetReference, AnchorageMoonriseOfThirteenJuly2026)
{
    // On 12 July the rise the passes find lies west of the meridian (it is
    // the set), the day's own, at 00:05, having been shown on the 11th as
    // after its midnight; the rise of the 13th at 01:31 is the next one and
    // shows on its row.
    const VisibilitySite anchorage{-149.9, 61.2, -9};
    const ReferenceEvent* wanted = nullptr;
    for (const ReferenceEvent& r : reference(kReferenceZones))
        if (r.place == "Anchorage" && r.body == "Moon" && r.kind == "rise" && r.localDay == dayNumber(2026, 7, 13))
            wanted = &r;
    ASSERT_NE(wanted, nullptr);
    VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, 7, 2026, anchorage, visibilityTables());
    DayEvents day;
    while (nextVisibilityDay(run, visibilityTables(), day) && day.Day != 13) {
        if (day.Day == 11) {
            EXPECT_EQ(day.Rise.Mark, "s");
            EXPECT_FALSE(day.Rise.Omit);
        }
        if (day.Day == 12) {
            EXPECT_TRUE(day.Rise.Omit);
        }
    }
    ASSERT_EQ(day.Day, 13);
    ASSERT_FALSE(day.NotComputable);
    EXPECT_FALSE(day.Rise.Omit);
    EXPECT_EQ(day.Rise.Mark, " ");
    EXPECT_NEAR(day.Rise.LocalHours, wanted->hours, kMoonTimeToleranceMinutes / 60.0);
    EXPECT_NEAR(day.RiseAzimuth, wanted->azimuth, kMoonAzimuthToleranceDeg);
    EXPECT_EQ(formatVisibilityRow(day, VisibilityBody::Moon).substr(0, 25), "13/07/2026    01:31 018,5");
    std::printf("Anchorage moonrise 13/7/2026: %.4f h, reference %.4f h\n", day.Rise.LocalHours, wanted->hours);
}

// The Sun's rises and sets of 2026 at a site near the pole, second ones of
// a day included: each shown lies on the day its row and mark give, within
// the tolerance (and the minute it is truncated to) of the reference, and
// none twice. Returns the reference's rises and sets not shown.
namespace {
int sunNearThePoleNotShown(const char* name, const VisibilitySite& site, const char* file)
{
    std::vector<const ReferenceEvent*> events;
    for (const ReferenceEvent& r : reference(file))
        if (r.place == name && r.zone == site.TimeZone && r.body == "Sun" && (r.kind == "rise" || r.kind == "set"))
            events.push_back(&r);
    EXPECT_FALSE(events.empty());
    std::set<const ReferenceEvent*> shown;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE("table " + std::to_string(month) + "/2026");
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Sun, month, 2026, site, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            if (day.NotComputable) continue;
            const double d0 = dayNumber(day.Year, day.Month, day.Day);
            std::vector<std::pair<const char*, const DayEvent*>> dayEvents = {{"rise", &day.Rise}, {"set", &day.Set}};
            if (day.SecondRise.Found) dayEvents.push_back({"rise", &day.SecondRise.Event});
            if (day.SecondSet.Found) dayEvents.push_back({"set", &day.SecondSet.Event});
            for (const auto& [kind, e] : dayEvents) {
                if (e->Omit) continue;
                // The instant the row shows, to the minute.
                const double rowInstant =
                    markedDay(d0, e->Mark) + (e->Time.Hours * 60 + e->Time.Minutes) / kMinutesPerDay;
                const ReferenceEvent* best = nullptr;
                for (const ReferenceEvent* r : events)
                    if (r->kind == kind && (!best || std::fabs(r->instant() - rowInstant) <
                                                         std::fabs(best->instant() - rowInstant)))
                        best = r;
                if (!best) {
                    ADD_FAILURE() << kind << " of day " << d0 << " not in the reference";
                    continue;
                }
                const double minutes = (rowInstant - best->instant()) * kMinutesPerDay;
                EXPECT_LE(minutes, kSunTimeToleranceMinutes) << kind << " of day " << d0;
                EXPECT_GE(minutes, -1.0 - kSunTimeToleranceMinutes) << kind << " of day " << d0;
                EXPECT_TRUE(shown.insert(best).second) << kind << " shown twice, day " << d0;
            }
        }
    }
    int notShown = 0;
    for (const ReferenceEvent* r : events)
        if (!shown.count(r)) {
            ++notShown;
            std::printf("not shown: %s %.4f h of day %.1f\n", r->kind.c_str(), r->hours, r->localDay);
        }
    std::printf("%s zone %+d 2026: %zu sunrises and sunsets, %d not shown\n", name, site.TimeZone, events.size(),
                notShown);
    return notShown;
}
}  // namespace

TEST(RiseSetReference, McMurdoSunThrough2026)
{
    // At 77.85 S, zone UT + 12, the sets before the polar day come ever
    // later until the last, on 22 October, at midnight: the reference has it
    // 20 s before, the table some 5 s after, on the 22nd's row marked as of
    // the day after. The 23rd still has its rise, at 01:14, though the Sun
    // at 0h UT (noon there) no longer sets; after the polar day the Sun sets
    // twice on 21 February, at 00:00 and 23:39, the second on a row of its
    // own.
    const VisibilitySite mcmurdo{166.67, -77.85, 12};
    EXPECT_EQ(sunNearThePoleNotShown("McMurdo", mcmurdo, kReferenceZones), 0);
    {
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Sun, 10, 2026, mcmurdo, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day) && day.Day != 22) {
        }
        EXPECT_EQ(formatVisibilityRow(day, VisibilityBody::Sun), "22/10/2026   01:43 163,8 12:37s00:00 -170,7 ");
    }

    // The rows of those two days as the table shows them.
    struct Case {
        int day, month;
        const char* row;
        const char* secondRow;
    };
    for (const Case c : {Case{23, 10, "23/10/2026   01:13 171,3 12:37             ", ""},
                         Case{21, 2, "21/02/2026   02:16 163,0 13:06 23:39 -158,5 ",
                              "                               00:00 -163,6 "}}) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        const VisibilityTable table = computeVisibilityMonth(VisibilityBody::Sun, c.month, 2026, mcmurdo, visibilityTables());
        const auto row = std::find_if(table.Rows.begin(), table.Rows.end(), [&](const std::string& r) {
            return r.rfind(std::string(c.row).substr(0, 10), 0) == 0;
        });
        ASSERT_NE(row, table.Rows.end());
        EXPECT_EQ(*row, c.row);
        const bool hasSecond = *c.secondRow != '\0';
        ASSERT_EQ(row + 1 != table.Rows.end() && row[1][0] == ' ', hasSecond);
        if (hasSecond) {
            EXPECT_EQ(row[1], c.secondRow);
        }
    }
}

TEST(RiseSetReference, SunAboutThePolarDaysAndNightsOfBothPoles)
{
    // The first and last days of the polar days and nights, where the Sun's
    // place at 0h UT can lie beyond the edge: north and south, east and west
    // of Greenwich, zones of either sign.
    const struct {
        const char* name;
        VisibilitySite site;
    } places[] = {
        {"Alert", {-62.35, 82.5, -5}},
        {"Longyearbyen", {15.6, 78.2, 1}},
        {"Vostok", {106.8, -78.46, 6}},
        {"McMurdo", {166.67, -77.85, -12}},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.name);
        EXPECT_EQ(sunNearThePoleNotShown(place.name, place.site, kReferencePolar), 0);
    }
}

TEST(RiseSetReference, ShallowMoonDipsAndPeeksKeepTheirEvents)
{
    // Near the pole the Moon can dip below the horizon, or peek above it,
    // by a fraction of an arcminute for a quarter of an hour. The table
    // shows such a set and the rise that ends the dip, or a rise and its
    // set, where the reference (Astronomy Engine, as the other reference
    // files) has them, and the rest of the row with them: about the lower
    // culmination the rise comes west of the meridian and is told by the
    // altitude going up. The places at 0h interpolated put the Moon up to
    // 1.5' off there: on 10 March 1989 at Longyearbyen they take it 0.28'
    // below the horizon where the reference's dip is 0.007' deep, the set
    // comes 5.5 minutes early and the rise 6.0 late. The same error leaves some dips the reference does not
    // have (Davis, 16 February 2026: 0.53' below, the reference 0.11'
    // above); the depth does not tell them apart from real ones, which are
    // as shallow.
    constexpr double kShallowDipToleranceMinutes = 6.1;
    const VisibilitySite longyearbyen{15.6, 78.2, 1};
    const VisibilitySite davis{77.9674, -68.5766, 7};
    const VisibilitySite tromso{18.956, 69.6496, 1};
    struct Case {
        const char* name;
        VisibilitySite site;
        int day, month, year;
        const char* row;
        double referenceRise, referenceSet;   // hours of zone time
    };
    for (const Case& c : {
             Case{"Longyearbyen", longyearbyen, 25, 2, 1985, "25/02/1985    03:43 358,3  16:12  03:25 354,0  0,23 ",
                  3.67811, 3.47906},
             Case{"Longyearbyen", longyearbyen, 10, 3, 1989, "10/03/1989    01:45 356,4  14:27  01:32 353,2  0,08 ",
                  1.66293, 1.62652},
             Case{"Davis", davis, 23, 6, 1991, "23/06/1991    10:42 179,4  23:04  10:25 -176,7  0,85 ",
                  10.66583, 10.46435},
             Case{"Tromso", tromso, 20, 6, 2000, "20/06/2000    02:06 178,9  02:11  02:22 182,7  0,92 ", 2.09046,
                  2.39663},
         }) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.day) + "/" + std::to_string(c.month) + "/" +
                     std::to_string(c.year));
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, c.month, c.year, c.site, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day) && day.Day != c.day) {
        }
        ASSERT_EQ(day.Day, c.day);
        ASSERT_FALSE(day.NotComputable);
        EXPECT_EQ(formatVisibilityRow(day, VisibilityBody::Moon), c.row);
        EXPECT_FALSE(day.Rise.Omit);
        EXPECT_NEAR(day.Rise.LocalHours, c.referenceRise, kShallowDipToleranceMinutes / 60.0);
        EXPECT_FALSE(day.Set.Omit);
        EXPECT_NEAR(day.Set.LocalHours, c.referenceSet, kShallowDipToleranceMinutes / 60.0);
    }
}

namespace {

// The Moon's rises and sets of 2026 at a site near the pole, each shown
// once, as a rise or a set as in the reference file, on the row of its day
// within toleranceMinutes of the reference, and none the reference does not
// have.
void expectMoonYearNearThePole(const char* name, const VisibilitySite& site, const char* file, int eventsOf2026,
                               double toleranceMinutes)
{
    SCOPED_TRACE(name);
    std::vector<const ReferenceEvent*> events;
    for (const ReferenceEvent& r : reference(file))
        if (r.place == name) events.push_back(&r);
    EXPECT_EQ(events.size(), static_cast<std::size_t>(eventsOf2026));
    std::set<const ReferenceEvent*> shown;
    double worst = 0.0;
    for (int month = 1; month <= 12; ++month) {
        VisibilityRun run = startVisibilityMonth(VisibilityBody::Moon, month, 2026, site, visibilityTables());
        DayEvents day;
        while (nextVisibilityDay(run, visibilityTables(), day)) {
            if (day.NotComputable) continue;
            const double d0 = dayNumber(day.Year, day.Month, day.Day);
            std::vector<std::pair<const char*, const DayEvent*>> dayEvents = {{"rise", &day.Rise},
                                                                              {"set", &day.Set}};
            if (day.SecondRise.Found) dayEvents.push_back({"rise", &day.SecondRise.Event});
            if (day.SecondSet.Found) dayEvents.push_back({"set", &day.SecondSet.Event});
            for (const auto& [kind, e] : dayEvents) {
                if (e->Omit) continue;
                const double instant = d0 + e->LocalHours / kHoursPerDay;
                const ReferenceEvent* best = nullptr;
                for (const ReferenceEvent* r : events)
                    if (r->kind == kind && (!best || std::fabs(r->instant() - instant) <
                                                         std::fabs(best->instant() - instant)))
                        best = r;
                ASSERT_NE(best, nullptr);
                const double minutes = std::fabs(instant - best->instant()) * kMinutesPerDay;
                EXPECT_LE(minutes, toleranceMinutes) << kind << " of day " << d0;
                EXPECT_TRUE(shown.insert(best).second) << kind << " shown twice, day " << d0;
                // On its own row.
                EXPECT_EQ(e->Mark, " ") << kind << " of day " << d0;
                worst = std::max(worst, minutes);
            }
        }
    }
    for (const ReferenceEvent* r : events)
        EXPECT_TRUE(shown.count(r)) << r->kind << " at " << r->hours << " h of day " << r->localDay << " not shown";
    std::printf("%s 2026: %zu moonrises and moonsets shown of %zu, worst %.1f minutes\n", name, shown.size(),
                events.size(), worst);
}

}  // namespace

TEST(RiseSetReference, MoonAtEitherPoleThrough2026)
{
    // At 89.99 degrees, north and south, the Moon's altitude follows its
    // declination alone: it rises once and sets once in a month, each
    // shown on the row of its day within minutes of the reference. The
    // places at 0h interpolated put the Moon up to 1.5' off, and where the
    // altitude changes by a quarter of a degree an hour at most that is
    // worth some minutes (worst found 6.8).
    constexpr double kPoleMoonTimeToleranceMinutes = 10.0;
    constexpr int kEventsOf2026 = 27;
    expectMoonYearNearThePole("Polo Nord", VisibilitySite{0.0, 89.99, 0}, kReferencePole, kEventsOf2026,
                              kPoleMoonTimeToleranceMinutes);
    expectMoonYearNearThePole("Polo Sud", VisibilitySite{0.0, -89.99, 0}, kReferencePole, kEventsOf2026,
                              kPoleMoonTimeToleranceMinutes);
}

TEST(RiseSetReference, MoonNearThePoleRisesAndSetsAsTheAltitudeGoes)
{
    // At 89.9 N the Moon's altitude follows its declination more than its
    // hour angle, and it rises or sets on either side of the meridian: a
    // rise is where the altitude goes up through the horizon, a set where
    // it goes down, as in the reference, within minutes of it (worst found
    // 4.5).
    constexpr double kNearPoleMoonTimeToleranceMinutes = 10.0;
    constexpr int kEventsOf2026 = 27;
    expectMoonYearNearThePole("Quasi polo", VisibilitySite{0.0, 89.9, 0}, kReferenceNearPole, kEventsOf2026,
                              kNearPoleMoonTimeToleranceMinutes);
}
