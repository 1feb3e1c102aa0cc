// Time of the solar local circumstances: every solar eclipse of 500
// consecutive years (1601-2100) as the visible-eclipse search walks them
// (search mode), once with the general circumstances only and once with the
// local circumstances at Roma added; the difference is the local
// circumstances' share.

#include <benchmark/benchmark.h>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "eclipse_walk.hpp"

namespace {

void Walk(benchmark::State& state, bool local)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    s.SearchMode = true;
    s.SiteLatitude = 41.9;
    s.SiteLongitude = 12.5;
    s.SiteName = orvo::FixedText("ROMA", orvo::kSiteNameLength);
    int eclipses = 0;
    int visible = 0;
    double localMaxJd = 0.0;
    for (auto _ : state) {
        visible = 0;
        eclipses = bench::forEveryEclipse(s, [&](orvo::EclipseState& e, int i) {
            orvo::SelectEclipse(e, i);
            if (!local) return;
            const auto verdict = orvo::ComputeSolarLocalCircumstances(orvo::MakeEclipseContext(e), e.Solar,
                                                                      orvo::SolarLocalMode::Search);
            localMaxJd = verdict.LocalMaxJd;
            if (!verdict.SearchSkip) ++visible;
        });
        benchmark::DoNotOptimize(localMaxJd);
    }
    state.counters["eclipses"] = eclipses;
    state.counters["visible"] = visible;
}

void SolarSearchOf500YearsGeneralOnly(benchmark::State& bench) { Walk(bench, false); }
void SolarSearchOf500YearsWithLocalCircumstances(benchmark::State& bench) { Walk(bench, true); }

}  // namespace

BENCHMARK(SolarSearchOf500YearsGeneralOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(SolarSearchOf500YearsWithLocalCircumstances)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
