// The time curves and the curves of equal magnitude drawn from their files
// on a recording map: chords that close umbra arcs only, ranges of rows with
// the status text of each, and dots with labels on the map frame only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../temp_dir.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/map_projection.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse/map/time_curves.hpp"
#include "map/recording_map_canvas.hpp"

namespace {

using orvo::test::RecordingMapCanvas;
using Op = RecordingMapCanvas::Op;

struct MapFixture {
    MapFixture()
    {
        orvo::SetMapCentre(s.MapView, 20.0f, 0.0f, orvo::kSolarMapScale);
        s.MapIndex = 0;
        s.MapStyle.OutlineColour[0] = 14;
        s.MapStyle.EqualMagnitudeColour[0] = 10;
    }
    // A curve of n points along the equator from lon0, step degrees apart.
    std::filesystem::path write(const std::string& name, int n, double lon0 = 0.0, double step = 0.1,
                                double lat = 0.0)
    {
        orvo::Curve c(n);
        for (int i = 0; i < n; ++i) c.add(lon0 + i * step, lat);
        EXPECT_TRUE(orvo::WriteCurveFile(dir / name, c));
        return dir / name;
    }
    orvo::EclipseState s;
    orvo::test::TempDir dir;
    RecordingMapCanvas canvas;
};

TEST(TimeCurves, ChordClosesOnlyDrawnUmbraArcs)
{
    struct Case {
        const char* name;
        int points;
        double lon0;
        bool umbra;
        bool chord;
    };
    const Case cases[] = {
        {"umbra arc", 200, 0.0, true, true},
        {"penumbra arc stays open", 200, 0.0, false, false},
        {"whole outline", 362, 0.0, true, false},
        {"first point off the clip window", 200, -160.0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MapFixture f;
        const auto file = c.lon0 < -100.0 ? [&] {
            // The first point at the antipode, the rest near the centre.
            orvo::Curve curve(c.points);
            curve.add(-160.0, 0.0);
            for (int i = 1; i < c.points; ++i) curve.add(i * 0.1, 0.0);
            EXPECT_TRUE(orvo::WriteCurveFile(f.dir / "00000.out", curve));
            return f.dir / "00000.out";
        }()
                                          : f.write("00000.out", c.points, c.lon0);
        const auto d = orvo::DrawOutlineFile(f.s, f.canvas, file, c.umbra);
        EXPECT_TRUE(d.Read);
        EXPECT_EQ(d.Points, c.points);
        EXPECT_EQ(f.s.Outline.count(), c.points);
        EXPECT_EQ(d.Chord, c.chord);
        const auto lines = f.canvas.of(Op::Line);
        EXPECT_EQ(lines.size(), c.chord ? 1u : 0u);
        if (!lines.empty()) {
            EXPECT_EQ(lines[0].colour, orvo::PaletteColour(14));
        }
        EXPECT_FALSE(f.canvas.of(Op::LineTo).empty());
    }
    MapFixture f;
    EXPECT_FALSE(orvo::DrawOutlineFile(f.s, f.canvas, f.dir / "missing.out", true).Read);
    EXPECT_TRUE(f.canvas.calls.empty());
}

TEST(TimeCurves, RangeDrawsEachRowWithItsTime)
{
    MapFixture f;
    const std::vector<std::string> rows = {"11/08/1999   09:00,00", "11/08/1999   09:12,00",
                                           "11/08/1999   09:24,00"};
    for (int r = 0; r < 3; ++r) f.write(orvo::OutlineFileName(r), 100, r * 5.0);
    f.write(orvo::SyncOutlineFileName(1), 50, 7.0);  // only row 1 lies in the central phase
    f.s.OutlineSeriesCount = 3;
    f.s.OutlinePenumbraMode = true;
    f.s.OutlineFirst = 0;
    f.s.OutlineLast = 2;
    std::vector<std::string> status;
    int yields = 0;
    orvo::DrawOutlineRange(f.s, f.canvas, f.dir.path(), rows, true, [&](const std::string& t) { status.push_back(t); },
                           [&] { ++yields; });
    EXPECT_EQ(status, (std::vector<std::string>{" T.U. 09:00,00 ", " T.U. 09:12,00 ", " T.U. 09:24,00 "}));
    EXPECT_EQ(yields, 3);
    // The synchronised umbra arc is closed; the penumbra arcs are not.
    EXPECT_EQ(f.canvas.of(Op::Line).size(), 1u);

    // First after last: nothing.
    RecordingMapCanvas empty;
    f.s.OutlineFirst = 2;
    f.s.OutlineLast = 1;
    orvo::DrawOutlineRange(f.s, empty, f.dir.path(), rows, true, {}, {});
    EXPECT_TRUE(empty.calls.empty());

    // A stop ends the range after the row under way.
    RecordingMapCanvas stopped;
    f.s.OutlineFirst = 0;
    f.s.OutlineLast = 2;
    status.clear();
    orvo::DrawOutlineRange(f.s, stopped, f.dir.path(), rows, false, [&](const std::string& t) { status.push_back(t); },
                           [&] { f.s.OutlineStop = true; });
    EXPECT_EQ(status.size(), 1u);
}

TEST(TimeCurves, EqualMagnitudeDotsAndLabelsOnTheFrame)
{
    MapFixture f;
    // A zoom on which the visible part of the Earth overflows the frame.
    orvo::SetMapCentre(f.s.MapView, 20.0f, 0.0f, 600.0f);
    f.s.EqualMagMaxLevel = 30;
    f.write(orvo::EqualMagnitudeFileName(10, orvo::MagnitudeBranch::North), 40, 0.0, 1.0, 10.0);
    // Wholly on the far side of the Earth: neither dots nor label.
    f.write(orvo::EqualMagnitudeFileName(20, orvo::MagnitudeBranch::South), 40, -170.0, 0.5, -10.0);
    // Cut by the frame's edge: labelled at its first and last dots on it.
    f.write(orvo::EqualMagnitudeFileName(30, orvo::MagnitudeBranch::North), 120, -60.0, 1.0, 30.0);
    // Above the highest level: not drawn.
    f.write(orvo::EqualMagnitudeFileName(40, orvo::MagnitudeBranch::North), 40, 0.0, 1.0, 40.0);
    f.canvas.fore = 0x123456;
    orvo::DrawEqualMagnitudeCurves(f.s, f.canvas, f.dir.path());
    EXPECT_EQ(f.canvas.fore, 0x123456u);
    EXPECT_EQ(f.canvas.fontName, "Arial");
    EXPECT_EQ(f.canvas.fontPoints, 6.0f);
    const auto labels = f.canvas.of(Op::Print);
    ASSERT_EQ(labels.size(), 4u);
    EXPECT_EQ(labels[0].text, " 10%");
    EXPECT_EQ(labels[2].text, " 30%");
    EXPECT_EQ(labels[0].colour, orvo::PaletteColour(10));
    const auto dots = f.canvas.of(Op::Pixel);
    for (const auto& d : dots) {
        EXPECT_GT(d.x1, -1.0f);
        EXPECT_LT(d.x1, orvo::kMapFrameWidth);
        EXPECT_GT(d.y1, -1.0f);
        EXPECT_LT(d.y1, orvo::kMapFrameHeight);
    }
    EXPECT_GT(dots.size(), 40u);
    EXPECT_LT(dots.size(), 160u);
    // Each label stands on a dot.
    EXPECT_EQ(labels[2].x1, dots[40].x1);
    EXPECT_EQ(labels[3].x1, dots.back().x1);
}

}  // namespace
