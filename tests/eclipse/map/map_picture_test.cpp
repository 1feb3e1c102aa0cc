#include <gtest/gtest.h>

#include <QImage>

#include "eclipse/map/MapPicture.hpp"
#include "eclipse/map/base_map.hpp"

using orvo::EclipseState;
using orvo::MapPicture;

namespace {

// A picture with something under the mark: the background, a coastline-like
// line and a text.
void paintSomething(MapPicture& p)
{
    p.Clear(orvo::PaletteColour(1));
    p.SetPixel(300, 200, orvo::PaletteColour(11));
    p.LineTo(700, 500, orvo::PaletteColour(11));
    p.Line(480, 330, 540, 370, orvo::PaletteColour(14));
    p.Print(500, 340, "P.Nord");
}

EclipseState siteState(double lon, double lat)
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, 0, 0, orvo::kSolarMapScale);
    s.SiteLongitude = lon;
    s.SiteLatitude = lat;
    return s;
}

}  // namespace

TEST(MapPicture, TwoMarkTogglesLeaveTheImageBitIdentical)
{
    for (const QSize size : {QSize(1012, 700), QSize(1500, 930), QSize(640, 443)}) {
        SCOPED_TRACE(size.width());
        MapPicture p(size);
        paintSomething(p);
        const QImage before = p.image().copy();
        const EclipseState s = siteState(0.5, 0.5);
        orvo::ToggleObserverMark(s, p);
        const QImage marked = p.image().copy();
        EXPECT_NE(marked, before);
        orvo::ToggleObserverMark(s, p);
        EXPECT_EQ(p.image(), before);
        EXPECT_EQ(p.DrawMode(), orvo::MapDrawMode::Copy);
    }
}

TEST(MapPicture, PensCopyXorAndNotXor)
{
    MapPicture p(QSize(1012, 700));
    p.Clear(0x000080);
    const QPoint at(100, 100);
    p.SetPixel(100, 100, 0xFF0000);
    EXPECT_EQ(p.image().pixel(at) & 0xFFFFFFu, 0xFF0000u);

    p.Clear(0x000080);
    p.SetDrawMode(orvo::MapDrawMode::Xor);
    p.SetPixel(100, 100, 0xFF0000);
    EXPECT_EQ(p.image().pixel(at) & 0xFFFFFFu, 0xFF0080u);
    p.SetPixel(100, 100, 0xFF0000);
    EXPECT_EQ(p.image().pixel(at) & 0xFFFFFFu, 0x000080u);

    p.SetDrawMode(orvo::MapDrawMode::NotXor);
    p.SetPixel(100, 100, 0xFF0000);
    // NOT (blue XOR light red).
    EXPECT_EQ(p.image().pixel(at) & 0xFFFFFFu, 0x00FF7Fu);
    p.SetPixel(100, 100, 0xFF0000);
    EXPECT_EQ(p.image().pixel(at) & 0xFFFFFFu, 0x000080u);
}

TEST(MapPicture, MapUnitsFollowThePictureSize)
{
    MapPicture p(QSize(2024, 1400));
    p.Clear(0);
    p.SetPixel(506, 350, 0xFFFFFF);
    EXPECT_EQ(p.image().pixel(1012, 700) & 0xFFFFFFu, 0xFFFFFFu);
    EXPECT_EQ(p.toMapUnits(QPointF(1012, 700)), QPointF(506, 350));
}

TEST(MapPicture, CoastlinePointAt958IsDrawnAnd958HalfIsNot)
{
    // Points chosen on the equator of a map centred on (0, 0) to land at
    // the given map x; the picture is 1 pixel per map unit.
    EclipseState s = siteState(0, 0);
    s.MapStyle.CoastlineColour[0] = 15;
    const auto lonAt = [](double x) { return static_cast<float>(2.0 * std::atan((x - 506.0) / 240.0) * 180.0 / 3.14159265358979323846); };
    s.CoastlinePoints = {0, lonAt(957.9), 99, 0, 0, lonAt(958.5)};
    MapPicture p(QSize(1012, 700));
    p.Clear(0);
    orvo::DrawCoastlines(s, p, nullptr);
    EXPECT_EQ(p.image().pixel(958, 350) & 0xFFFFFFu, 0xFFFFFFu);
    // Only that one pixel is lit.
    int lit = 0;
    const QImage& img = p.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) lit += (img.pixel(x, y) & 0xFFFFFFu) != 0;
    EXPECT_EQ(lit, 1);
}

TEST(MapPicture, DeliveredCoastlinesDrawInTheirColour)
{
    EclipseState s = siteState(0, 0);
    auto points = orvo::LoadCoastlineFile(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri" / "World.dat");
    ASSERT_TRUE(points) << points.error().message();
    s.CoastlinePoints = *points;
    s.MapStyle.CoastlineColour[0] = 11;
    MapPicture p(QSize(1012, 700));
    p.Clear(orvo::PaletteColour(1));
    orvo::DrawCoastlines(s, p, nullptr);
    int coast = 0;
    const QImage& img = p.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) coast += (img.pixel(x, y) & 0xFFFFFFu) == 0x00FFFFu;
    EXPECT_GT(coast, 5000);
}
