// Time of the search for repeated shadow configurations: the three years
// from 2026 for a selenographic longitude of the Sun of 100 degrees, at a
// latitude of 0 within 2 degrees (every lunation kept), with delta T, as the
// window's Ok runs it.

#include <string>

#include <benchmark/benchmark.h>

#include "ephemeris/ephemeris_tables.hpp"
#include "selenography/shadow_search.hpp"

namespace {

void ThreeYearSearch(benchmark::State& state)
{
    const auto tables = orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + orvo::kEphemerisTablesFile,
                                                  orvo::TablesSections::All, orvo::DeltaTStorage::Integer16);
    if (!tables) {
        state.SkipWithError(tables.error().message().c_str());
        return;
    }
    const orvo::ShadowSearchRequest request{2026, 100, 0, 2.0f};
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto found = orvo::searchShadowConfigurations(request, "S", *tables);
        rows = found.size();
        benchmark::DoNotOptimize(found.data());
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ThreeYearSearch)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
