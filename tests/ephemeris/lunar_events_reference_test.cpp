// The phase and apsis series against published tables: every phase of a
// US Naval Observatory sample 1800-2100 and every perigee and apogee
// 2001-2100 (tests/data/lunar_events/README.md).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/delta_t.hpp"
#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/moon_apsides.hpp"
#include "ephemeris/moon_phases.hpp"

namespace {

constexpr double kSecondsPerDay = 86400.0;
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianCentury = 36525.0;
// Mean lunation and anomalistic half-month of the series, days, to find the
// event number nearest a published instant.
constexpr double kMeanLunationDays = 29.530588853;
constexpr double kMeanApsisStepDays = 27.55454988 / 2.0;
constexpr double kNewMoonEpochJde = 2451550.09765;
constexpr double kPerigeeEpochJde = 2451534.6698;

// Phases, dynamical time: Meeus (ch. 47) finds a largest error of 17 s
// against ELP-2000/82 over 1980-2020, growing slowly away from 2000; the
// published instants are rounded to the minute (30 s), and the delta T they
// were turned into UT with differs from the Espenak-Meeus one by some seconds
// before 2050 (13 s on average about 1800).
constexpr double kPhaseToleranceSeconds = 60.0;
// After 2050 both delta T are predictions: the table's grows more slowly
// than the Espenak-Meeus parabola, the gap reaching about 90 s by 2100.
constexpr double kPredictedDeltaTYear = 2050.0;
constexpr double kPredictedDeltaTGapSeconds = 100.0;
// Apsides: the series is good to a few minutes in time and a few tens of km
// in distance against a full lunar theory (Meeus ch. 48); the published
// table, given to the minute and the km, agrees far better (under a minute,
// 2 km), being made with the same method, so the tolerances are the method's
// own and do not pin its rounding.
constexpr double kApsisToleranceSeconds = 3.0 * 60.0;
constexpr double kApsisDistanceToleranceKm = 20.0;

// Delta T in seconds, Espenak and Meeus (NASA eclipse web site, 2006),
// 1800-2150; y is the decimal year.
double espenakMeeusDeltaT(double y)
{
    if (y < 1860) {
        const double t = y - 1800;
        return 13.72 - 0.332447 * t + 0.0068612 * t * t + 0.0041116 * std::pow(t, 3) - 0.00037436 * std::pow(t, 4)
               + 0.0000121272 * std::pow(t, 5) - 0.0000001699 * std::pow(t, 6) + 0.000000000875 * std::pow(t, 7);
    }
    if (y < 1900) {
        const double t = y - 1860;
        return 7.62 + 0.5737 * t - 0.251754 * t * t + 0.01680668 * std::pow(t, 3) - 0.0004473624 * std::pow(t, 4)
               + std::pow(t, 5) / 233174.0;
    }
    if (y < 1920) {
        const double t = y - 1900;
        return -2.79 + 1.494119 * t - 0.0598939 * t * t + 0.0061966 * std::pow(t, 3) - 0.000197 * std::pow(t, 4);
    }
    if (y < 1941) {
        const double t = y - 1920;
        return 21.20 + 0.84493 * t - 0.076100 * t * t + 0.0020936 * std::pow(t, 3);
    }
    if (y < 1961) {
        const double t = y - 1950;
        return 29.07 + 0.407 * t - t * t / 233.0 + std::pow(t, 3) / 2547.0;
    }
    if (y < 1986) {
        const double t = y - 1975;
        return 45.45 + 1.067 * t - t * t / 260.0 - std::pow(t, 3) / 718.0;
    }
    if (y < 2005) {
        const double t = y - 2000;
        return 63.86 + 0.3345 * t - 0.060374 * t * t + 0.0017275 * std::pow(t, 3) + 0.000651814 * std::pow(t, 4)
               + 0.00002373599 * std::pow(t, 5);
    }
    if (y < 2050) {
        const double t = y - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - y);
}

double decimalYear(double jd)
{
    return 2000.0 + (jd - kJ2000) / 365.25;
}

struct Row {
    std::string kind;
    double jdUt = 0.0;
    double distanceKm = 0.0;
    int line = 0;
};

// "kind,YYYY-MM-DDTHH:MM[,distance]" after a header line.
std::vector<Row> readRows(const std::string& name)
{
    std::ifstream in(std::filesystem::path(ORVO_TEST_DATA_DIR) / "lunar_events" / name);
    EXPECT_TRUE(in) << name;
    std::vector<Row> rows;
    std::string line;
    std::getline(in, line);
    int number = 1;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty())
            continue;
        std::istringstream fields(line);
        Row row;
        row.line = number;
        std::string when;
        std::string distance;
        std::getline(fields, row.kind, ',');
        std::getline(fields, when, ',');
        std::getline(fields, distance, ',');
        int y = 0, mo = 0, d = 0, h = 0, mi = 0;
        if (std::sscanf(when.c_str(), "%d-%d-%dT%d:%d", &y, &mo, &d, &h, &mi) != 5) {
            ADD_FAILURE() << name << ", line " << number << ": " << line;
            continue;
        }
        row.jdUt = orvo::DateToJulian(y, mo, d, h, mi, 0);
        row.distanceKm = distance.empty() ? 0.0 : std::stod(distance);
        rows.push_back(row);
    }
    return rows;
}

orvo::EphemerisTables programTables()
{
    auto tables = orvo::LoadEphemerisTables(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat",
                                            orvo::TablesSections::DeltaTOnly, orvo::DeltaTStorage::Integer16);
    EXPECT_TRUE(tables) << tables.error().message();
    return tables ? *tables : orvo::EphemerisTables{};
}

double programDeltaT(double jde, const orvo::EphemerisTables& tables)
{
    return orvo::ApproxDeltaT((jde - kJ2000) / kDaysPerJulianCentury, tables);
}

// The largest difference met, with where.
struct Worst {
    double value = 0.0;
    int line = 0;
    void take(double v, int at)
    {
        if (std::fabs(v) > std::fabs(value)) {
            value = v;
            line = at;
        }
    }
};

}  // namespace

TEST(LunarEventsReference, PhasesOf1800To2100)
{
    const auto rows = readRows("moon_phases_1800_2100.csv");
    ASSERT_EQ(rows.size(), 1534u);
    const auto tables = programTables();
    Worst td;
    Worst tdPredicted;
    Worst ut;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        double quarter = 0.0;
        if (row.kind == "first_quarter")
            quarter = 0.25;
        else if (row.kind == "full")
            quarter = 0.5;
        else if (row.kind == "last_quarter")
            quarter = 0.75;
        else {
            ASSERT_EQ(row.kind, "new");
        }
        const double kEstimate = (row.jdUt - kNewMoonEpochJde) / kMeanLunationDays;
        const double k = std::round(kEstimate - quarter) + quarter;
        const double jde = orvo::phaseJde(k);
        const double referenceTd = row.jdUt + espenakMeeusDeltaT(decimalYear(row.jdUt)) / kSecondsPerDay;
        const double differenceTd = (jde - referenceTd) * kSecondsPerDay;
        if (decimalYear(row.jdUt) < kPredictedDeltaTYear) {
            EXPECT_LT(std::fabs(differenceTd), kPhaseToleranceSeconds);
            td.take(differenceTd, row.line);
        } else {
            EXPECT_LT(std::fabs(differenceTd), kPhaseToleranceSeconds + kPredictedDeltaTGapSeconds);
            tdPredicted.take(differenceTd, row.line);
        }
        ut.take((jde - programDeltaT(jde, tables) / kSecondsPerDay - row.jdUt) * kSecondsPerDay, row.line);
    }
    std::printf("phases 1800-2100, %zu rows: worst difference in TD %.1f s (line %d) before 2050, %.1f s "
                "(line %d) after; in UT with the program's delta T %.1f s (line %d)\n",
                rows.size(), td.value, td.line, tdPredicted.value, tdPredicted.line, ut.value, ut.line);
}

TEST(LunarEventsReference, PerigeesAndApogeesOf2001To2100)
{
    const auto rows = readRows("moon_apsides_2001_2100.csv");
    ASSERT_EQ(rows.size(), 2651u);
    const auto tables = programTables();
    Worst perigeeTd, apogeeTd, perigeeUt, apogeeUt, perigeeKm, apogeeKm;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        const bool perigee = row.kind == "perigee";
        if (!perigee) {
            ASSERT_EQ(row.kind, "apogee");
        }
        const double half = perigee ? 0.0 : 0.5;
        const double kEstimate = (row.jdUt - kPerigeeEpochJde) / kMeanApsisStepDays * orvo::kApsisStepK;
        const double k = std::round(kEstimate - half) + half;
        const orvo::ApsisEvent event = orvo::apsisEvent(k);
        const double referenceTd = row.jdUt + espenakMeeusDeltaT(decimalYear(row.jdUt)) / kSecondsPerDay;
        const double differenceTd = (event.Jde - referenceTd) * kSecondsPerDay;
        const double differenceUt =
            (event.Jde - programDeltaT(event.Jde, tables) / kSecondsPerDay - row.jdUt) * kSecondsPerDay;
        const double differenceKm = event.DistanceKm - row.distanceKm;
        EXPECT_LT(std::fabs(differenceTd), kApsisToleranceSeconds);
        EXPECT_LT(std::fabs(differenceKm), kApsisDistanceToleranceKm);
        (perigee ? perigeeTd : apogeeTd).take(differenceTd, row.line);
        (perigee ? perigeeUt : apogeeUt).take(differenceUt, row.line);
        (perigee ? perigeeKm : apogeeKm).take(differenceKm, row.line);
    }
    std::printf("perigees 2001-2100: worst difference in TD %.1f min (line %d), in UT with the program's delta T "
                "%.1f min (line %d), distance %.1f km (line %d)\n",
                perigeeTd.value / 60, perigeeTd.line, perigeeUt.value / 60, perigeeUt.line, perigeeKm.value,
                perigeeKm.line);
    std::printf("apogees 2001-2100: worst difference in TD %.1f min (line %d), in UT with the program's delta T "
                "%.1f min (line %d), distance %.1f km (line %d)\n",
                apogeeTd.value / 60, apogeeTd.line, apogeeUt.value / 60, apogeeUt.line, apogeeKm.value,
                apogeeKm.line);
}
