// Time of the visible-eclipse search as the eclipse window runs it: the 500
// years 1601-2100 at Roma, year by year through the search's own steps, the
// report text built; solar, lunar, and both one after the other, with the
// longest single year (the wait box sees its events between years).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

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

// The longest single year of the last search, milliseconds: how long the
// window's wait box can go without seeing its events.
double worstYearMs = 0.0;

// One whole search of kind; the rows listed.
int search(orvo::EclipseState& s, orvo::EclipseKind kind)
{
    orvo::VisibleEclipseSearch run(s, kind);
    while (!run.finished()) {
        const auto start = std::chrono::steady_clock::now();
        if (!run.step()) std::abort();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worstYearMs = std::max(worstYearMs, took.count());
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
    state.counters["worst_year_ms"] = worstYearMs;
}

}  // namespace

BENCHMARK(VisibleSolarSearchOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleLunarSearchOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(VisibleSolarAndLunarSearchOf500Years)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
