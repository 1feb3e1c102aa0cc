// Time of the solar local circumstances: every solar eclipse of 500
// consecutive years (1601-2100) as the visible-eclipse search walks them
// (search mode), once with the general circumstances only and once with the
// local circumstances at Roma added; the difference is the local
// circumstances' share.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"

namespace {

constexpr int kFirstYear = 1601;
constexpr int kYears = 500;

orvo::EclipseState makeState()
{
    orvo::EclipseState s;
    auto loaded = orvo::LoadEclipseEphemerisFiles(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().message().c_str());
        std::exit(1);
    }
    s.Ephemeris = loaded.value();
    s.Kind = orvo::EclipseKind::Solar;
    s.DeltaTAuto = true;
    s.SearchMode = true;
    orvo::AllocateSolarCurveArrays(s);
    s.SiteLatitude = 41.9;
    s.SiteLongitude = 12.5;
    s.SiteName = orvo::FixedText("ROMA", orvo::kSiteNameLength);
    return s;
}

void setYear(orvo::EclipseState& s, int year)
{
    s.Year = year;
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
    orvo::SelectEarthEllipsoid(s);
    orvo::UpdateObserverGeocentric(s);
    s.DeltaT = orvo::ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

void Walk(benchmark::State& bench, bool local)
{
    orvo::EclipseState s = makeState();
    const orvo::ProgramFiles files{"", ""};
    int eclipses = 0;
    int visible = 0;
    for (auto _ : bench) {
        eclipses = 0;
        visible = 0;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
            setYear(s, year);
            orvo::FindSolarEclipsesOfYear(s);
            for (int i = 1; i <= s.YearTable.Count; ++i) {
                s.SelectedIndex = i;
                s.SearchSkip = false;
                orvo::ComputeSolarGeneralCircumstances(s);
                ++eclipses;
                if (!local) continue;
                orvo::ComputeSolarLocalCircumstances(s, files, nullptr);
                if (!s.SearchSkip) ++visible;
            }
        }
        benchmark::DoNotOptimize(s.LocalMaxJd);
    }
    bench.counters["eclipses"] = eclipses;
    bench.counters["visible"] = visible;
}

void SolarSearchOf500YearsGeneralOnly(benchmark::State& bench) { Walk(bench, false); }
void SolarSearchOf500YearsWithLocalCircumstances(benchmark::State& bench) { Walk(bench, true); }

}  // namespace

BENCHMARK(SolarSearchOf500YearsGeneralOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(SolarSearchOf500YearsWithLocalCircumstances)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
