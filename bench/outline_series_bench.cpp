// Time of the time curves of the world map: the outlines of the penumbra of a
// whole eclipse (the total of 1999 August 11, first to last contact) at
// 12-minute steps, with their rows and curve files written to a temporary
// folder, as the map's default series makes them; and the same synchronised
// with the umbra through the central phase.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse_walk.hpp"

namespace {

orvo::EclipseState totalOf1999()
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    bench::setYear(s, 1999);
    orvo::FindEclipsesOfYear(s, orvo::EclipseKind::Solar);
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        if (s.YearTable.Rows[i].TypeCode == orvo::kSolarCentralTotal) orvo::SelectEclipse(s, i);
    }
    return s;
}

void Series(benchmark::State& state, bool synchronise)
{
    orvo::EclipseState s = totalOf1999();
    std::random_device rd;
    const auto folder = std::filesystem::temp_directory_path() / ("orvo-bench-" + std::to_string(rd()));
    std::filesystem::create_directories(folder);
    orvo::OutlineSeriesRequest r;
    r.StartJd = s.Solar.P1Jd;
    r.EndJd = s.Solar.P4Jd;
    r.StepDays = 0.2 / 24.0;
    r.Count = static_cast<int>((r.EndJd - r.StartJd) / r.StepDays) + 1;
    r.Synchronise = synchronise;
    int rows = 0;
    for (auto _ : state) {
        orvo::RemoveCurveFiles(folder, orvo::kOutlineFileExtension);
        orvo::RemoveCurveFiles(folder, orvo::kSyncOutlineFileExtension);
        rows = static_cast<int>(orvo::ComputeOutlineSeries(s, folder, r, nullptr).Rows.size());
    }
    state.counters["rows"] = rows;
    std::filesystem::remove_all(folder);
}

void PenumbraOutlinesOfWholeEclipse(benchmark::State& bench) { Series(bench, false); }
void SynchronisedOutlinesOfWholeEclipse(benchmark::State& bench) { Series(bench, true); }

}  // namespace

BENCHMARK(PenumbraOutlinesOfWholeEclipse)->Unit(benchmark::kMillisecond);
BENCHMARK(SynchronisedOutlinesOfWholeEclipse)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
