/*
 * Checks the arithmetic and level bookkeeping of map zooming without a window. The zoom tests
 * start from a world map at level 0, take a factor or a refusal from CheckZoom, pass the factor to
 * ApplyZoom, and read back the view, the zoom stack and the style arrays, the last two indexed by
 * level. MapIndex is the level shown and DeepestLevel the last that exists, so they differ after a
 * step back. The walk between levels and the pointer texts are tested as plain calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "eclipse/map/map_projection.hpp"
#include "eclipse/map/map_zoom.hpp"

using orvo::EclipseState;
using orvo::ZoomRefusal;

namespace {

EclipseState worldMap()
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, 24.3f, 45.1f, orvo::kSolarMapScale);
    orvo::StoreMapLevel(s.MapView, 0);
    // These three style values are markers: a later test looks for them in level 1 to see that a
    // new level copies its parent.
    s.MapStyle.CoastlineColour[0] = 11;
    s.MapStyle.NationFontSize[0] = "8";
    s.MapStyle.ShowGraticule[0] = true;
    return s;
}

}  // namespace

TEST(MapZoom, FactorOfTheCircleFromTheWorldMap)
{
    const EclipseState s = worldMap();
    // The factor is 320 / radius with the fraction dropped: 200 gives 1.6, so 1, and 320.5 gives
    // 0, which is refused. From the world map 100 is still accepted and 101 is not.
    const struct {
        float radius;
        int factor;
        ZoomRefusal refusal;
    } cases[] = {
        {3.19f, 100, ZoomRefusal::None},          {3.2f, 99, ZoomRefusal::None},  // 3.2 as a single is above 3.2
        {3.15f, 101, ZoomRefusal::ScaleTooLarge}, {200.0f, 1, ZoomRefusal::None},
        {320.0f, 1, ZoomRefusal::None},           {320.5f, 0, ZoomRefusal::FactorZero},
        {0.0f, 0, ZoomRefusal::NoCircle},         {160.0f, 2, ZoomRefusal::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        const orvo::ZoomCheck z = orvo::CheckZoom(s.MapView, 0, c.radius);
        EXPECT_EQ(z.Factor, c.factor);
        EXPECT_EQ(z.Refusal, c.refusal);
    }
}

TEST(MapZoom, FifteenLevelsThenTheSixteenthIsRefused)
{
    EclipseState s = worldMap();
    for (int n = 1; n <= 15; ++n) {
        // 320 / 250 truncates to factor 1, so the scale stays put and depth alone can cause the
        // refusal.
        const orvo::ZoomCheck z = orvo::CheckZoom(s.MapView, s.MapIndex, 250.0f);
        ASSERT_EQ(z.Refusal, ZoomRefusal::None) << n;
        orvo::ApplyZoom(s, 506.0f, 350.0f, z.Factor);
        EXPECT_EQ(s.MapIndex, n);
        EXPECT_EQ(s.MapView.DeepestLevel, n);
    }
    EXPECT_EQ(orvo::CheckZoom(s.MapView, s.MapIndex, 250.0f).Refusal, ZoomRefusal::TooDeep);
}

TEST(MapZoom, NewLevelIsCentredOnTheCircleAndTakesTheStyleOfItsParent)
{
    EclipseState s = worldMap();
    orvo::ApplyZoom(s, 600.0f, 300.0f, 4);
    EXPECT_EQ(s.MapView.Scale, 480.0f);
    // The new centre is the old map's point under the circle's centre.
    orvo::MapView old;
    // ApplyZoom has already moved s.MapView, so the map before the zoom is rebuilt here.
    orvo::SetMapCentre(old, 24.3f, 45.1f, orvo::kSolarMapScale);
    double lon = 0, lat = 0;
    orvo::MapPixelToGeographic(old, 600.0f, 300.0f, lon, lat);
    // The view holds singles; without the cast the exact comparison with a double would fail.
    EXPECT_EQ(s.MapView.CentreLon, static_cast<float>(lon));
    EXPECT_EQ(s.MapView.ZoomStackScale[1], 480.0f);
    EXPECT_EQ(s.MapView.ZoomStackCentreLat[1], static_cast<float>(lat));
    EXPECT_EQ(s.MapStyle.CoastlineColour[1], 11);
    EXPECT_EQ(s.MapStyle.NationFontSize[1], "8");
    EXPECT_TRUE(s.MapStyle.ShowGraticule[1]);

    // Zooming from level 2 while 5 levels exist makes a new level 3, the deepest.
    for (int i = 0; i < 4; ++i) orvo::ApplyZoom(s, 506.0f, 350.0f, 1);
    ASSERT_EQ(s.MapView.DeepestLevel, 5);
    s.MapIndex = 2;
    // Level 3 still holds the inherited 11, so finding 4 there proves a fresh copy from level 2.
    s.MapStyle.CoastlineColour[2] = 4;
    orvo::ApplyZoom(s, 506.0f, 350.0f, 1);
    EXPECT_EQ(s.MapIndex, 3);
    EXPECT_EQ(s.MapView.DeepestLevel, 3);
    EXPECT_EQ(s.MapStyle.CoastlineColour[3], 4);
}

TEST(MapZoom, ShiftRightButtonWalksTheLevels)
{
    // The call updates this direction flag, so it must live across calls: from level 1 the walk
    // goes to 0 on the way down but to 2 on the way up.
    bool up = false;
    EXPECT_EQ(orvo::NextCycledLevel(0, 0, up), -1);
    // One zoom level: 0, 1, 0, 1 ...
    std::vector<int> walk;
    int level = 1;
    up = false;
    for (int i = 0; i < 4; ++i) walk.push_back(level = orvo::NextCycledLevel(level, 1, up));
    EXPECT_EQ(walk, (std::vector<int>{0, 1, 0, 1}));
    // Three levels from the deepest: down to 0, then up to 3, then down again.
    walk.clear();
    level = 3;
    up = false;
    for (int i = 0; i < 8; ++i) walk.push_back(level = orvo::NextCycledLevel(level, 3, up));
    EXPECT_EQ(walk, (std::vector<int>{2, 1, 0, 1, 2, 3, 2, 1}));
}

TEST(MapZoom, PointerPanels)
{
    // Zero counts as E and N. 5.25 is exact in binary, so 05,3 shows halves rounding away from
    // zero; rounding to even would give 05,2.
    const struct {
        double lon, lat;
        const char* lonText;
        const char* latText;
    } cases[] = {
        {-12.34, 45.67, " Long.= 012,3 W", " Lat.= 45,7N "},
        {0.0, 0.0, " Long.= 000,0 E", " Lat.= 00,0N "},
        {179.96, -89.99, " Long.= 180,0 E", " Lat.= 90,0S "},
        {7.05, -5.25, " Long.= 007,1 E", " Lat.= 05,3S "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lonText);
        EXPECT_EQ(orvo::PointerLongitudeText(c.lon, ','), c.lonText);
        EXPECT_EQ(orvo::PointerLatitudeText(c.lat, ','), c.latText);
    }
    EXPECT_EQ(orvo::PointerLongitudeText(-12.34, '.'), " Long.= 012.3 W");
}
