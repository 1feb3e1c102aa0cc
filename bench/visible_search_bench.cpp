// Time of the visible-eclipse search as the eclipse window runs it: the 500
// years 1601-2100 at Roma, year by year through the search's own steps, the
// report text built; solar, lunar, and both one after the other.

#include <benchmark/benchmark.h>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "eclipse_walk.hpp"

namespace {

orvo::EclipseState romeState(orvo::EclipseKind kind)
{
    orvo::EclipseState s = bench::makeState(kind);
    s.SiteLatitude = 41.9;
    s.SiteLongitude = 12.5;
    s.SiteName = orvo::FixedText("ROMA", orvo::kSiteNameLength);
    s.RefractionOn = true;
    s.AirPressure = 1010;
    s.AirTemperature = 10;
    s.SearchFromYear = bench::kFirstYear;
    s.SearchToYear = bench::kFirstYear + bench::kYears - 1;
    return s;
}

// One whole search of kind; the rows listed.
int search(orvo::EclipseState& s, orvo::EclipseKind kind)
{
    orvo::VisibleEclipseSearch run(s, kind);
    while (!run.finished()) {
        if (!run.step()) std::abort();
    }
    run.finish();
    benchmark::DoNotOptimize(s.SearchReportText.data());
    return run.counts().Listed;
}

void VisibleSolarSearchOf500Years(benchmark::State& state)
{
    orvo::EclipseState s = romeState(orvo::EclipseKind::Solar);
    int listed = 0;
    for (auto _ : state) listed = search(s, orvo::EclipseKind::Solar);
    state.counters["listed"] = listed;
}

void VisibleLunarSearchOf500Years(benchmark::State& state)
{
    orvo::EclipseState s = romeState(orvo::EclipseKind::Lunar);
    int listed = 0;
    for (auto _ : state) listed = search(s, orvo::EclipseKind::Lunar);
    state.counters["listed"] = listed;
}

void VisibleSolarAndLunarSearchOf500Years(benchmark::State& state)
{
    orvo::EclipseState s = romeState(orvo::EclipseKind::Solar);
    int listed = 0;
    for (auto _ : state) {
        listed = search(s, orvo::EclipseKind::Solar);
        listed += search(s, orvo::EclipseKind::Lunar);
    }
    state.counters["listed"] = listed;
}

}  // namespace

BENCHMARK(VisibleSolarSearchOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleLunarSearchOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleSolarAndLunarSearchOf500Years)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
