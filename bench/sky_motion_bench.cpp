// Time of one pass of the sky view's motion with the view redrawn: the
// pass's new instant, the positions, the texts of the labels and status bar,
// and the picture painted on an image of the size a maximised view shows
// (1200 x 688 pixels) and turned into the pixmap the window shows. The
// eclipse of 1999 August 11 from Bucharest, one minute a pass, at zoom x1
// and x8. The motion needs 30 passes a second or more: a pass under 33 ms.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPixmap>

#include "eclipse/map/MapPicture.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/sky/sky_steps.hpp"
#include "eclipse/sky/sky_view.hpp"
#include "eclipse_walk.hpp"
#include "qt_bench_main.hpp"
#include "ephemeris/units.hpp"

namespace {

void MotionPass(benchmark::State& state)
{
    orvo::EclipseState s = bench::makeState(orvo::EclipseKind::Solar);
    s.Year = 1999;
    s.HistoricalYear = 1999;
    s.DeltaT = 64.0 / 86400.0;
    s.DeltaTAuto = false;
    s.SiteLongitude = 26.1;
    s.SiteLatitude = 44.4333;
    s.SiteLatitudeRad = 44.4333 * orvo::kDegToRad;
    s.SkyAspect = orvo::kSkyAspect;
    s.AirTemperature = 10;
    s.AirPressure = 1010;
    const int colours[] = {4, 7, 11, 12, 15};
    for (int i = 1; i <= 5; ++i) s.SkyColours.set(i, colours[i - 1]);
    s.EventJd = 2451401.9 + s.DeltaT;
    orvo::SetSkyViewInstant(s, false);
    const orvo::SkyViewSwitches switches{static_cast<int>(state.range(0)), true, false};
    orvo::ComputeSkyView(s, switches);
    orvo::MapPicture picture(QSize(1200, 688));
    picture.setSmoothCircles(true);
    int year = s.EventYear;
    std::size_t text = 0;
    for (auto _ : state) {
        orvo::RunMotionPass(s, 1.0, year);
        s.Busy = true;
        const orvo::SkyViewFrame f = orvo::ComputeSkyView(s, switches);
        s.Busy = false;
        const orvo::SkyViewTexts t = orvo::SkyViewTextsOf(s, f, switches);
        orvo::DrawSkyPicture(f, false, s.SkyColours, picture);
        const QPixmap shown = QPixmap::fromImage(picture.image());
        text += t.Universal.size() + static_cast<std::size_t>(shown.width());
        // Back to the start every two hours so that the eclipse stays in view.
        if (s.UtHour >= 13) {
            s.EventJd = 2451401.9 + s.DeltaT;
            orvo::SetSkyViewInstant(s, false);
            orvo::ComputeSkyView(s, switches);
        }
    }
    benchmark::DoNotOptimize(text);
    state.counters["passes_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}
BENCHMARK(MotionPass)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

ORVO_QT_BENCHMARK_MAIN()
