// Time of the rise and set computations over a year at Roma (41.9 N, 12.5 E,
// zone UT + 1) for the Moon: the yearly run of the reference-azimuth search
// as the transit window's Ok runs it, and the twelve month tables of the
// visibility window.

#include <string>

#include <benchmark/benchmark.h>

#include "ephemeris/ephemeris_tables.hpp"
#include "visibility/reference_search.hpp"
#include "visibility/visibility_tables.hpp"

namespace {

const orvo::EphemerisTables* loadTables(benchmark::State& state)
{
    static const auto tables =
        orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + orvo::kEphemerisTablesFile,
                                  orvo::TablesSections::All, orvo::DeltaTStorage::Doubles);
    if (!tables) {
        state.SkipWithError(tables.error().message().c_str());
        return nullptr;
    }
    return &*tables;
}

const orvo::VisibilitySite kRoma{12.5, 41.9, 1};

// The transit list of a year: rises and sets toward the east (90 degrees,
// within 2), the reference on the horizon.
void MoonTransitYearAtRoma(benchmark::State& state)
{
    const orvo::EphemerisTables* tables = loadTables(state);
    if (!tables) return;
    const orvo::TransitSearchRequest request{orvo::VisibilityBody::Moon, 2026, kRoma.Longitude, kRoma.Latitude,
                                             kRoma.TimeZone, 0.0, 90.0, 2.0};
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto found = orvo::searchReferenceTransits(request, *tables);
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(MoonTransitYearAtRoma)->Unit(benchmark::kMillisecond);

// The twelve month tables of a year, rows made.
void MoonMonthTablesOfAYearAtRoma(benchmark::State& state)
{
    const orvo::EphemerisTables* tables = loadTables(state);
    if (!tables) return;
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (int month = 1; month <= 12; ++month) {
            const orvo::VisibilityTable t = orvo::computeVisibilityMonth(orvo::VisibilityBody::Moon, month, 2026, kRoma, *tables);
            rows += t.Rows.size();
            benchmark::DoNotOptimize(t.Rows.data());
        }
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(MoonMonthTablesOfAYearAtRoma)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
