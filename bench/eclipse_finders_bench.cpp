// Time of the eclipse finders: every solar and every lunar eclipse of 500
// consecutive years (1601-2100), the lunar ones with their general
// circumstances and Moon-on-horizon curves, as the visible-eclipse search
// walks them; the solar ones with their general circumstances, and the
// central line and the limits of umbra and penumbra of the central ones.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_curves.hpp"

namespace {

constexpr int kFirstYear = 1601;
constexpr int kYears = 500;

orvo::EclipseState makeState(orvo::EclipseKind kind)
{
    orvo::EclipseState s;
    auto loaded = orvo::LoadEclipseEphemerisFiles(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().message().c_str());
        std::exit(1);
    }
    s.Ephemeris = loaded.value();
    s.Kind = kind;
    s.DeltaTAuto = true;
    if (kind == orvo::EclipseKind::Lunar) {
        orvo::AllocateLunarCurveArrays(s);
    } else {
        orvo::AllocateSolarCurveArrays(s);
    }
    return s;
}

void setYear(orvo::EclipseState& s, int year)
{
    s.Year = year;
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
    orvo::SelectEarthEllipsoid(s);
    s.DeltaT = orvo::ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

void SolarEclipsesOf500Years(benchmark::State& bench)
{
    orvo::EclipseState s = makeState(orvo::EclipseKind::Solar);
    int eclipses = 0;
    for (auto _ : bench) {
        eclipses = 0;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            setYear(s, year);
            eclipses += orvo::FindSolarEclipsesOfYear(s).Count;
        }
        benchmark::DoNotOptimize(s.YearTable);
    }
    bench.counters["eclipses"] = eclipses;
}

void LunarEclipsesOf500YearsWithCircumstances(benchmark::State& bench)
{
    orvo::EclipseState s = makeState(orvo::EclipseKind::Lunar);
    int eclipses = 0;
    for (auto _ : bench) {
        eclipses = 0;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            setYear(s, year);
            orvo::FindLunarEclipsesOfYear(s);
            for (int i = 1; i <= s.YearTable.Count; ++i) {
                s.SelectedIndex = i;
                orvo::ComputeLunarGeneralCircumstances(s);
                ++eclipses;
            }
        }
        benchmark::DoNotOptimize(s.MaxJd);
    }
    bench.counters["eclipses"] = eclipses;
}

void LunarEclipsesOf500YearsWithHorizonCurves(benchmark::State& bench)
{
    orvo::EclipseState s = makeState(orvo::EclipseKind::Lunar);
    for (auto _ : bench) {
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            setYear(s, year);
            orvo::FindLunarEclipsesOfYear(s);
            for (int i = 1; i <= s.YearTable.Count; ++i) {
                s.SelectedIndex = i;
                orvo::ComputeLunarGeneralCircumstances(s);
                orvo::ComputeMoonHorizonCurveAtPartialBegin(s);
                orvo::ComputeMoonHorizonCurveAtTotalBegin(s);
                orvo::ComputeMoonHorizonCurveAtMaximum(s);
                orvo::ComputeMoonHorizonCurveAtTotalEnd(s);
                orvo::ComputeMoonHorizonCurveAtPartialEnd(s);
            }
        }
        benchmark::DoNotOptimize(s.HorizonMaxLat);
    }
}

void SolarEclipsesOf500YearsWithCentralLineAndLimits(benchmark::State& bench)
{
    orvo::EclipseState s = makeState(orvo::EclipseKind::Solar);
    int central = 0;
    for (auto _ : bench) {
        central = 0;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            setYear(s, year);
            orvo::FindSolarEclipsesOfYear(s);
            for (int i = 1; i <= s.YearTable.Count; ++i) {
                s.SelectedIndex = i;
                orvo::ComputeSolarGeneralCircumstances(s);
                if (!s.HasCentralLine) continue;
                orvo::DemandCentralLine(s);
                orvo::DemandUmbraLimits(s);
                orvo::DemandPenumbraLimits(s);
                ++central;
            }
        }
        benchmark::DoNotOptimize(s.PenumbraSouthLat);
    }
    bench.counters["central"] = central;
}

}  // namespace

BENCHMARK(SolarEclipsesOf500Years)->Unit(benchmark::kMillisecond);
BENCHMARK(SolarEclipsesOf500YearsWithCentralLineAndLimits)->Unit(benchmark::kMillisecond);
BENCHMARK(LunarEclipsesOf500YearsWithCircumstances)->Unit(benchmark::kMillisecond);
BENCHMARK(LunarEclipsesOf500YearsWithHorizonCurves)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
