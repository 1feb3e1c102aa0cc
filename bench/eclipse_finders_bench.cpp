// Time of the eclipse finders: every solar and every lunar eclipse of 500
// consecutive years (1601-2100), the lunar ones with their general
// circumstances and Moon-on-horizon curves, as the visible-eclipse search
// walks them; the solar ones with their general circumstances, and the
// central line and the limits of umbra and penumbra of the central ones;
// and the series at the hourly rows of one lunar eclipse.

#include <benchmark/benchmark.h>

#include <array>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_curves.hpp"
#include "eclipse_walk.hpp"

namespace {

void SolarEclipsesOf500Years(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = bench::forEveryEclipse(s, [](orvo::EclipseState&, int) {});
        benchmark::DoNotOptimize(s.YearTable);
    }
    state.counters["eclipses"] = eclipses;
}

void SolarEclipsesOf500YearsWithCircumstances(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = bench::forEveryEclipse(s, [](orvo::EclipseState& e, int i) { orvo::SelectEclipse(e, i); });
        benchmark::DoNotOptimize(s.Solar.MaxJd);
    }
    state.counters["eclipses"] = eclipses;
}

void LunarEclipsesOf500YearsWithCircumstances(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Lunar);
    int eclipses = 0;
    for (auto _ : state) {
        eclipses = bench::forEveryEclipse(s, [](orvo::EclipseState& e, int i) { orvo::SelectEclipse(e, i); });
        benchmark::DoNotOptimize(s.Lunar.MaxJd);
    }
    state.counters["eclipses"] = eclipses;
}

void LunarEclipsesOf500YearsWithHorizonCurves(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Lunar);
    for (auto _ : state) {
        bench::forEveryEclipse(s, [](orvo::EclipseState& e, int i) {
            orvo::SelectEclipse(e, i);
            for (const auto phase : {orvo::LunarPhase::PartialBegin, orvo::LunarPhase::TotalBegin,
                                     orvo::LunarPhase::Maximum, orvo::LunarPhase::TotalEnd,
                                     orvo::LunarPhase::PartialEnd}) {
                orvo::DemandMoonHorizonCurve(e, phase);
            }
        });
        benchmark::DoNotOptimize(s.HorizonMax);
    }
}

void SolarEclipsesOf500YearsWithCentralLineAndLimits(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    int central = 0;
    for (auto _ : state) {
        central = 0;
        bench::forEveryEclipse(s, [&central](orvo::EclipseState& e, int i) {
            orvo::SelectEclipse(e, i);
            if (!e.Solar.HasCentralLine) return;
            orvo::DemandCentralLine(e);
            orvo::DemandUmbraLimits(e);
            orvo::DemandPenumbraLimits(e);
            ++central;
        });
        benchmark::DoNotOptimize(s.PenumbraSouth);
    }
    state.counters["central"] = central;
}

// The sums of the series at the nine hourly rows of a lunar eclipse's table
// (1999 January 31, 16h TT), each row evaluated on its own and all nine from
// one evaluation of the terms turned to the rows, as the lunar circumstances
// make them.
constexpr double kLunarReferenceJd = 2451210.1666666665;
constexpr double kHourCenturies = 1.0 / 24.0 / 36525.0;

void SeriesAtNineHourlyRowsEachEvaluated(benchmark::State& state)
{
    const orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Lunar);
    const double T0 = orvo::CenturiesOfJd(kLunarReferenceJd);
    for (auto _ : state) {
        for (int k = -4; k <= 4; ++k) {
            benchmark::DoNotOptimize(orvo::ComputeSeriesSums(s.Ephemeris, T0 + k * kHourCenturies));
        }
    }
}

void SeriesAtNineHourlyRowsTurned(benchmark::State& state)
{
    const orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Lunar);
    const double T0 = orvo::CenturiesOfJd(kLunarReferenceJd);
    std::array<orvo::SeriesSums, 9> rows;
    for (auto _ : state) {
        const orvo::SeriesNearInstant series(s.Ephemeris, T0);
        series.atSteps(kHourCenturies, 4, rows);
        benchmark::DoNotOptimize(rows);
    }
}

}  // namespace

BENCHMARK(SeriesAtNineHourlyRowsEachEvaluated)->Unit(benchmark::kMicrosecond);
BENCHMARK(SeriesAtNineHourlyRowsTurned)->Unit(benchmark::kMicrosecond);
BENCHMARK(SolarEclipsesOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(SolarEclipsesOf500YearsWithCircumstances)->Unit(benchmark::kMillisecond);
BENCHMARK(SolarEclipsesOf500YearsWithCentralLineAndLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(LunarEclipsesOf500YearsWithCircumstances)->Unit(benchmark::kMillisecond);
BENCHMARK(LunarEclipsesOf500YearsWithHorizonCurves)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
