#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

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

// Device pixels per window pixel of the screens the pictures are drawn for.
constexpr double kScreenRatios[] = {1.0, 1.25, 1.5, 2.0};

int litPixels(const QImage& img, int x)
{
    int lit = 0;
    for (int y = 0; y < img.height(); ++y) lit += (img.pixel(x, y) & 0xFFFFFFu) != 0;
    return lit;
}

}  // namespace

TEST(MapPicture, TwoMarkTogglesLeaveTheImageBitIdentical)
{
    for (const QSize size : {QSize(1012, 700), QSize(1500, 930), QSize(640, 443)}) {
        for (const double ratio : kScreenRatios) {
            SCOPED_TRACE(std::to_string(size.width()) + " at " + std::to_string(ratio));
            MapPicture p(size, ratio);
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

TEST(MapPicture, ACoastlineIsOneDevicePixelWideAtEveryScreenDensity)
{
    // A coastline along the equator of a map centred on (0, 0), from map x
    // 300 to 700 (y 350), drawn at the screen's density: the picture keeps
    // its size in window pixels and its map units, the line is one device
    // pixel wide.
    EclipseState s = siteState(0, 0);
    s.MapStyle.CoastlineColour[0] = 15;
    for (int x = 300; x <= 700; x += 20) {
        s.CoastlinePoints.push_back(0);
        s.CoastlinePoints.push_back(static_cast<float>(2.0 * std::atan((x - 506.0) / 240.0) * 180.0 / 3.14159265358979323846));
    }
    for (const double ratio : kScreenRatios) {
        SCOPED_TRACE(ratio);
        MapPicture p(QSize(1012, 700), ratio);
        EXPECT_EQ(p.size(), QSize(1012, 700));
        EXPECT_EQ(p.image().size(), QSize(static_cast<int>(std::lround(1012 * ratio)), static_cast<int>(std::lround(700 * ratio))));
        EXPECT_EQ(p.toMapUnits(QPointF(500, 350)), QPointF(500, 350));
        p.Clear(0);
        orvo::DrawCoastlines(s, p, nullptr);
        const QImage& img = p.image();
        for (const double mapX : {400.0, 500.0, 600.0}) {
            const int column = static_cast<int>(mapX * ratio);
            EXPECT_EQ(litPixels(img, column), 1) << mapX;
            EXPECT_EQ(img.pixel(column, static_cast<int>(350 * ratio)) & 0xFFFFFFu, 0xFFFFFFu) << mapX;
        }
    }
}

TEST(MapPicture, TextsAreDrawnAtTheScreensDensity)
{
    // At twice the density a text is not the text of one density blown up:
    // some of its 2 x 2 blocks of device pixels are lit only in part.
    MapPicture p(QSize(200, 100), 2.0);
    p.Clear(0);
    p.SetForeColour(0xFFFFFF);
    p.SetScale(0, 0, 200, 100);
    p.Print(10, 10, "P.Nord");
    const QImage& img = p.image();
    int lit = 0;
    int partial = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            int n = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)})
                n += (img.pixel(x + d.x(), y + d.y()) & 0xFFFFFFu) != 0;
            lit += n > 0;
            partial += n > 0 && n < 4;
        }
    EXPECT_GT(lit, 20);
    EXPECT_GT(partial, lit / 4);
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

// A user scale in degrees with the altitude growing upwards, as the sky view
// sets it: boxes, fill styles and circles the painter cannot hold.
TEST(MapPicture, UserScaleBoxesAndFilledCircles)
{
    MapPicture p(QSize(400, 200));
    p.Clear(0x000080);
    p.SetScale(100, 10, 4, -2);  // 100 pixels a unit, y upwards from 10 at the top
    EXPECT_EQ(p.toPixels(102, 9), QPointF(200, 100));
    EXPECT_EQ(p.toMapUnits(QPointF(300, 50)), QPointF(103, 9.5));
    p.SetScale(0, 0, 0, 5);  // refused: the scale stays
    EXPECT_EQ(p.toPixels(102, 9), QPointF(200, 100));

    // The ground: a box from the horizon down to the bottom edge.
    p.FilledBox(100, 8.5, 104, 8, 0xB0B00E);
    const QImage& box = p.image();
    EXPECT_EQ(box.pixel(10, 190) & 0xFFFFFFu, 0xB0B00Eu);
    EXPECT_EQ(box.pixel(10, 140) & 0xFFFFFFu, 0x000080u);

    struct Case {
        orvo::MapFillStyle style;
        bool insideFilled;  // the centre's pixel
        bool someFilled;    // at least a few pixels inside
    };
    const Case cases[] = {
        {orvo::MapFillStyle::Transparent, false, false},
        {orvo::MapFillStyle::Solid, true, true},
        {orvo::MapFillStyle::UpwardDiagonal, false, true},
        {orvo::MapFillStyle::DiagonalCross, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        p.Clear(0x000000);
        p.SetFillStyle(c.style);
        p.SetFillColour(0xFFFFFF);
        p.Circle(102, 9, 0.5, 0xFF0000);  // 50 pixels around (200, 100)
        const QImage& img = p.image();
        int filled = 0;
        for (int y = 80; y < 120; ++y)
            for (int x = 180; x < 220; ++x) filled += (img.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu;
        EXPECT_EQ(filled == 1600, c.insideFilled && c.style == orvo::MapFillStyle::Solid);
        EXPECT_EQ(filled > 0, c.someFilled);
        EXPECT_EQ(img.pixel(200, 50) & 0xFFFFFFu, 0xFF0000u);  // the outline at the top
    }
    // Circles the picture cannot hold are skipped and the drawing goes on.
    p.Clear(0x000000);
    p.SetFillStyle(orvo::MapFillStyle::Solid);
    const QImage before = p.image().copy();
    p.Circle(102, 9, 1e9, 0xFF0000);
    p.Circle(102, 9, -1, 0xFF0000);
    p.Circle(std::nan(""), 9, 1, 0xFF0000);
    EXPECT_EQ(p.image(), before);
}
