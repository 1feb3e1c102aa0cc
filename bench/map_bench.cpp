// Time of the world map's base drawing: the delivered coastlines (11021
// pairs) projected and drawn with the equator, the meridian and the poles on
// a map picture of 1500 x 930 pixels, as the map window draws a level.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>

#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/map/MapPicture.hpp"
#include "eclipse/map/base_map.hpp"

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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
