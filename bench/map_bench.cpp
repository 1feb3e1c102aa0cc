// Time of the world map's drawing on a map picture of 1500 x 930 pixels:
// the base map alone (the delivered coastlines, 11021 pairs, projected and
// drawn with the equator, the meridian and the poles) and the full redraw of
// the map of 1999-08-11 with every curve (computed before the timing, as the
// map computes each curve once), the contact points, the ocean and nation
// names and the observer mark.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/map/MapPicture.hpp"
#include "eclipse/map/base_map.hpp"
#include "eclipse/map/map_composition.hpp"
#include "eclipse/map/map_labels.hpp"
#include "eclipse_walk.hpp"
#include "qt_bench_main.hpp"
#include "platform/files.hpp"

namespace {

orvo::EclipseState baseMapState()
{
    orvo::EclipseState s;
    auto points = orvo::LoadCoastlineFile(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri" / "World.dat");
    if (points) s.CoastlinePoints = *points;
    // The map of 1999-08-11, centred near greatest eclipse.
    orvo::SetMapCentre(s.MapView, 24.3f, 45.1f, orvo::kSolarMapScale);
    s.MapStyle.CoastlineColour[0] = 11;
    s.MapStyle.GraticuleColour[0] = 7;
    s.MapStyle.BackgroundColour[0] = 1;
    return s;
}

void BaseMap(benchmark::State& state)
{
    orvo::EclipseState s = baseMapState();
    orvo::MapPicture picture(QSize(1500, 930));
    for (auto _ : state) {
        picture.Clear(orvo::PaletteColour(s.MapStyle.BackgroundColour[0]));
        orvo::DrawCoastlines(s, picture, nullptr);
        orvo::DrawEquatorMeridianPoles(s, picture);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
    state.counters["pairs"] = static_cast<double>(s.CoastlinePoints.size() / 2);
}
BENCHMARK(BaseMap)->Unit(benchmark::kMillisecond);

void FullRedrawWithEveryCurve(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    const orvo::EclipseState base = baseMapState();
    s.CoastlinePoints = base.CoastlinePoints;
    s.MapStyle = base.MapStyle;
    s.Year = 1999;
    s.HistoricalYear = 1999.0f;
    s.DeltaT = orvo::ComputeDeltaT(s.Ephemeris, (1999 - 2000) / 100.0);
    orvo::FindEclipsesOfYear(s, orvo::EclipseKind::Solar);
    orvo::SelectEclipse(s, 2);
    for (auto* flags : {&s.MapStyle.ShowTotalityLine, &s.MapStyle.ShowUmbraLimits, &s.MapStyle.ShowPenumbraLimits,
                        &s.MapStyle.ShowRiseSetCurves, &s.MapStyle.ShowGraticule, &s.MapStyle.ShowCoastlines})
        (*flags)[0] = true;
    s.MapStyle.NationFontName[0] = "Arial";
    s.MapStyle.NationFontSize[0] = "8";
    s.MapStyle.NationNameColour[0] = 10;
    s.SiteLongitude = 12.5;
    s.SiteLatitude = 41.9;
    orvo::OpenSolarMapView(s);
    orvo::MapPicture picture(QSize(1500, 930));
    orvo::DrawSolarLevel(s, picture, nullptr);  // computes the curves once
    const auto bytes = orvo::readFile(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / orvo::kNationFile);
    const auto nations = bytes ? orvo::DecodeNationFile(*bytes) : std::vector<orvo::NationRecord>{};
    orvo::MapLabelChoice choice;
    choice.Nations = true;
    const orvo::ProgramFiles files(ORVO_PROGRAM_DATA_DIR, std::filesystem::temp_directory_path() / "orvo-map-bench");
    for (auto _ : state) {
        orvo::DrawSolarLevel(s, picture, nullptr);
        orvo::DrawMapLabels(s, picture, files, choice, nations);
        orvo::ToggleObserverMark(s, picture);
        benchmark::DoNotOptimize(picture.image().constBits());
    }
    state.counters["curvePoints"] = s.CentralLine.count() + s.UmbraLimit1.count() + s.UmbraLimit2.count() +
                                    s.PenumbraNorth.count() + s.PenumbraSouth.count() + s.MaxRiseSet.count() +
                                    s.BeginEndRiseSet.count();
    state.counters["nations"] = static_cast<double>(nations.size());
}
BENCHMARK(FullRedrawWithEveryCurve)->Unit(benchmark::kMillisecond);

}  // namespace

ORVO_QT_BENCHMARK_MAIN()
