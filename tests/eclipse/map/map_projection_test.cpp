/*
 * Checks the stereographic map projection in both directions, degrees to map units and back, and
 * the storing of zoom levels. SetMapCentre has to fill a MapView first, because both directions
 * work from its centre and scale. The middle of the frame is (506, 350), and a point at angular
 * distance c lies 2 * scale * tan(c / 2) from it, which gives the expected values by hand. The
 * inverse rounds its offsets to whole units, so round trips agree only to within a unit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "eclipse/map/map_projection.hpp"
#include "ephemeris/units.hpp"

using orvo::MapView;

namespace {

// Goes through SetMapCentre instead of assigning the fields, so that derived values such as
// SinCentreLat match the centre.
MapView viewAt(float lon, float lat, float scale = orvo::kSolarMapScale)
{
    MapView v;
    orvo::SetMapCentre(v, lon, lat, scale);
    return v;
}

double distanceFromCentre(float x, float y) { return std::hypot(x - 506.0, y - 350.0); }

// Great-circle distance in degrees.
double separation(double lon1, double lat1, double lon2, double lat2)
{
    constexpr double d = orvo::kPi / 180.0;
    const double c = std::sin(lat1 * d) * std::sin(lat2 * d) +
                     std::cos(lat1 * d) * std::cos(lat2 * d) * std::cos((lon2 - lon1) * d);
    // Rounding can push the cosine slightly past 1 for nearly equal points; acos would then give
    // NaN, and the comparison with 89 degrees in the round trip would no longer work.
    return std::acos(std::fmin(1.0, std::fmax(-1.0, c))) / d;
}

}  // namespace

TEST(MapProjection, CentreProjectsToTheFrameMiddleAndBackExactly)
{
    // Both poles and a centre close to 180 degrees are included, where the longitude is undefined
    // or about to wrap.
    const struct {
        float lon, lat;
    } centres[] = {{0, 0}, {17.6f, 45.1f}, {-151.3f, -22.8f}, {179.9f, 89.5f}, {12.25f, 90}, {-60, -90}};
    for (const auto& c : centres) {
        SCOPED_TRACE(testing::Message() << c.lon << ", " << c.lat);
        const MapView v = viewAt(c.lon, c.lat);
        float x = 0, y = 0;
        orvo::ProjectDegrees(v, c.lon, c.lat, x, y);
        EXPECT_NEAR(x, 506.0f, 1e-3f);
        EXPECT_NEAR(y, 350.0f, 1e-3f);
        double lon = 0, lat = 0;
        orvo::MapPixelToGeographic(v, 506.0f, 350.0f, lon, lat);
        // Exact, unlike the forward check: with no offset from the middle the inverse has to
        // return the stored centre unchanged.
        EXPECT_EQ(lon, static_cast<double>(c.lon));
        EXPECT_EQ(lat, static_cast<double>(c.lat));
    }
}

TEST(MapProjection, NinetyDegreesAwayLiesAtTwiceTheScale)
{
    const MapView v = viewAt(10, 40);
    // The pole is 50 degrees away; points on the horizon circle of the centre.
    const struct {
        // Each point is 90 degrees from (10, 40): latitude -50 on the same meridian is 40 + 50,
        // latitude 50 on the opposite one is 50 + 40 across the pole, and the two equator points
        // differ by 90 in longitude.
        double lon, lat;
    } horizon[] = {{10, -50}, {-170, 50}, {100, 0}, {-80, 0}};
    for (const auto& p : horizon) {
        float x = 0, y = 0;
        orvo::ProjectDegrees(v, p.lon, p.lat, x, y);
        EXPECT_NEAR(distanceFromCentre(x, y), 240.0, 0.01);
    }
    // The hemisphere of a centre on the equator spans x 266..746 and y 110..590.
    const MapView e = viewAt(0, 0);
    float x = 0, y = 0;
    orvo::ProjectDegrees(e, 90, 0, x, y);
    EXPECT_NEAR(x, 746.0f, 1e-3f);
    orvo::ProjectDegrees(e, -90, 0, x, y);
    EXPECT_NEAR(x, 266.0f, 1e-3f);
    orvo::ProjectDegrees(e, 0, 90, x, y);
    EXPECT_NEAR(y, 110.0f, 1e-3f);
    orvo::ProjectDegrees(e, 0, -90, x, y);
    EXPECT_NEAR(y, 590.0f, 1e-3f);
}

TEST(MapProjection, AntipodeGivesTheFailureValue)
{
    // Centre on the north pole: the south pole (sine -1, cosine 0) gives k = 0 exactly.
    const MapView v = viewAt(0, 90);
    float x = 0, y = 0;
    // The sine and cosine are passed in directly: with a cosine of exactly 0 the last term
    // vanishes and 1 + 1 * (-1) is 0. A cosine computed from -90 degrees could leave a tiny
    // remainder and miss this branch.
    orvo::ProjectStereographic(v, orvo::MapLongitudeOffset(v), 0.0f, -1.0f, 0.0f, x, y);
    EXPECT_EQ(x, -1000.0f);
    EXPECT_EQ(y, -1000.0f);
}

TEST(MapProjection, OffsetsAreRoundedHalfToEvenBeforeTheInverse)
{
    const MapView v = viewAt(20, 10);
    // The offset from 506 is what gets rounded: 508.5 is 2.5 and becomes 2, 509.5 is 3.5 and
    // becomes 4, 503.5 is -2.5 and becomes -2. Rounding halves away from zero would fail the first
    // and third rows.
    const struct {
        float x, sameAs;
    } cases[] = {{508.5f, 508.0f}, {509.5f, 510.0f}, {503.5f, 504.0f}, {502.5f, 502.0f}, {506.4f, 506.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        double lonA = 0, latA = 0, lonB = 0, latB = 0;
        orvo::MapPixelToGeographic(v, c.x, 300.0f, lonA, latA);
        orvo::MapPixelToGeographic(v, c.sameAs, 300.0f, lonB, latB);
        EXPECT_EQ(lonA, lonB);
        EXPECT_EQ(latA, latB);
    }
    // Half a unit from the centre counts as the centre itself.
    double lon = 0, lat = 0;
    // Offsets of 0.5 and -0.5 both round to 0, hence the exact comparison with the centre.
    orvo::MapPixelToGeographic(v, 506.5f, 349.5f, lon, lat);
    EXPECT_EQ(lon, 20.0);
    EXPECT_EQ(lat, 10.0);
}

TEST(MapProjection, PolarCentres)
{
    // Map y grows downwards. Around the north pole the centre's longitude, 30, points down and
    // longitudes increase anticlockwise; around the south pole it points up and they increase
    // clockwise.
    const struct {
        const char* what;
        float centreLat;
        float x, y;
        double lon;
    } cases[] = {
        {"north pole, straight below", 90, 506, 450, 30},
        {"north pole, to the right", 90, 606, 350, 120},
        {"north pole, straight above", 90, 506, 250, -150},
        {"south pole, straight above", -90, 506, 250, 30},
        {"south pole, to the right", -90, 606, 350, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MapView v = viewAt(30, c.centreLat);
        double lon = 0, lat = 0;
        orvo::MapPixelToGeographic(v, c.x, c.y, lon, lat);
        EXPECT_NEAR(lon, c.lon, 1e-9);
        // 100 map units from the centre: c = 2 atan(100 / 240).
        const double cDeg = 2.0 * std::atan(100.0 / 240.0) * 180.0 / orvo::kPi;
        // c is about 45.24 degrees, so the latitude is about 44.76 north or south.
        EXPECT_NEAR(lat, c.centreLat > 0 ? 90.0 - cDeg : cDeg - 90.0, 1e-9);
    }
}

TEST(MapProjection, CentralColumnBeyondThePoleIsTheOppositeMeridian)
{
    // Centre at latitude 60: the pole lies 30 degrees up; beyond it, 180 degrees away in longitude.
    const MapView v = viewAt(100, 60);
    double lon = 0, lat = 0;
    // 150 units up is 2 atan(150 / 240), about 64 degrees. The first 30 reach the pole and the
    // other 34 lead down the far side to about latitude 56, on meridian 100 - 180 = -80.
    orvo::MapPixelToGeographic(v, 506.0f, 200.0f, lon, lat);
    // The cosine of the longitude difference lies at -1, where single-precision
    // sine and cosine of the centre leave a few hundredths of a degree.
    EXPECT_NEAR(lon, -80.0, 0.05);
    EXPECT_LT(lat, 90.0);
}

TEST(MapProjection, ForwardThenInverseWithinOneMapUnit)
{
    const struct {
        float lon, lat, scale;
    } centres[] = {{0, 0, 120}, {17.6f, 45.1f, 120}, {-151.3f, -22.8f, 90}, {120, 75, 1200}, {-5, -60, 120}};
    for (const auto& c : centres) {
        const MapView v = viewAt(c.lon, c.lat, c.scale);
        for (double dlat = -80; dlat <= 80; dlat += 20) {
            for (double dlon = -80; dlon <= 80; dlon += 20) {
                const double lon0 = c.lon + dlon;
                // Kept a degree away from the poles, where longitude has no meaning.
                const double lat0 = std::fmax(-89.0, std::fmin(89.0, c.lat + dlat));
                // Only points within the centre's hemisphere are tried.
                if (separation(c.lon, c.lat, lon0, lat0) > 89.0) continue;
                float x = 0, y = 0;
                orvo::ProjectDegrees(v, lon0, lat0, x, y);
                if (std::fabs(x - 506) > 30000 || std::fabs(y - 350) > 30000) continue;
                double lon = 0, lat = 0;
                orvo::MapPixelToGeographic(v, x, y, lon, lat);
                // Back through the forward projection: the point lies within
                // the rounding of the offsets (half a unit on each axis).
                float bx = 0, by = 0;
                orvo::ProjectDegrees(v, lon, lat, bx, by);
                SCOPED_TRACE(testing::Message() << c.lon << "," << c.lat << " -> " << lon0 << "," << lat0);
                // Compared in map units, as the same rounding is worth a different number of
                // degrees at each scale and place. Half a unit on both axes shifts the point by
                // about 0.71, which leaves room for single precision.
                EXPECT_LE(std::hypot(bx - x, by - y), 1.0);
                // The input may lie outside this range, such as 120 + 80 = 200, so the inverse has
                // to wrap its result.
                EXPECT_GE(lon, -180.0);
                EXPECT_LE(lon, 180.0);
            }
        }
    }
}

TEST(MapProjection, ZoomStackKeepsTheSixValuesOfALevel)
{
    MapView v = viewAt(12, 42);
    orvo::StoreMapLevel(v, 0);
    // Centre and scale all change between the two stores, so a value that the restore leaves out
    // would show.
    orvo::SetMapCentre(v, -70, 10, 480);
    orvo::StoreMapLevel(v, 1);
    orvo::RestoreMapLevel(v, 0);
    EXPECT_EQ(v.CentreLon, 12.0f);
    EXPECT_EQ(v.CentreLat, 42.0f);
    EXPECT_EQ(v.Scale, 120.0f);
    // The sine is derived from the centre and has to come back with it, or points would be
    // projected with the latitude of another level.
    EXPECT_EQ(v.SinCentreLat, static_cast<float>(std::sin(42.0 * orvo::kPi / 180.0)));
    orvo::RestoreMapLevel(v, 1);
    EXPECT_EQ(v.CentreLon, -70.0f);
    EXPECT_EQ(v.Scale, 480.0f);
}
