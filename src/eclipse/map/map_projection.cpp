/*
 * Converts between geographic degrees and map units around the centre held in MapView.
 * SetMapCentre has to run, or a stored level be restored, before anything is projected, because
 * both directions use the sine and cosine cached there. The forward path rounds its inputs to
 * single precision and the inverse rounds offsets to whole units, so a round trip returns a nearby
 * point, not the identical one.
 */
#include "eclipse/map/map_projection.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "ephemeris/units.hpp"

namespace orvo {

namespace {

constexpr double kDeg = kPi / 180.0;

// An offset from the centre as the inverse takes it: whole map units, halves
// to the even one, within the 16-bit range the offsets are stored in.
int roundedOffset(double v)
{
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // NaN would pass both range comparisons and its conversion to int is undefined. Infinities
    // also become 0 rather than a limit.
    if (!std::isfinite(v)) return 0;
    const double r = std::nearbyint(v);
    return static_cast<int>(r < lo ? lo : (r > hi ? hi : r));
}

}  // namespace

void SetMapCentre(MapView& view, float centreLon, float centreLat, float scale)
{
    view.CentreX = kMapCentreX;
    view.CentreY = kMapCentreY;
    view.FrameWidth = kMapFrameWidth;
    view.FrameHeight = kMapFrameHeight;
    view.Scale = scale;
    view.CentreLon = centreLon;
    view.CentreLat = centreLat;
    // The radians, sine and cosine derive from the two degree values; changing a centre field
    // alone would leave the projection working with the old centre.
    view.CentreLonRad = static_cast<float>(static_cast<double>(centreLon) * kDeg);
    const double latRad = static_cast<double>(centreLat) * kDeg;
    view.SinCentreLat = static_cast<float>(std::sin(latRad));
    view.CosCentreLat = static_cast<float>(std::cos(latRad));
}

void StoreMapLevel(MapView& view, int level)
{
    // A level outside the stack is ignored without a sign to the caller. The frame and the
    // centre's map point are not stored, since SetMapCentre gives them the same values for every
    // view.
    if (level < 0 || level >= kMapLevels) return;
    const auto n = static_cast<std::size_t>(level);
    view.ZoomStackCentreLon[n] = view.CentreLon;
    view.ZoomStackCentreLonRad[n] = view.CentreLonRad;
    view.ZoomStackCentreLat[n] = view.CentreLat;
    view.ZoomStackSinLat[n] = view.SinCentreLat;
    view.ZoomStackCosLat[n] = view.CosCentreLat;
    view.ZoomStackScale[n] = view.Scale;
}

void RestoreMapLevel(MapView& view, int level)
{
    if (level < 0 || level >= kMapLevels) return;
    const auto n = static_cast<std::size_t>(level);
    // The derived values come back as stored, with no new computation, so a restored level
    // projects exactly as it did before.
    view.CentreLon = view.ZoomStackCentreLon[n];
    view.CentreLonRad = view.ZoomStackCentreLonRad[n];
    view.CentreLat = view.ZoomStackCentreLat[n];
    view.SinCentreLat = view.ZoomStackSinLat[n];
    view.CosCentreLat = view.ZoomStackCosLat[n];
    view.Scale = view.ZoomStackScale[n];
}

float MapLongitudeOffset(const MapView& view)
{
    // The added whole turn does not change the angle's sine or cosine beyond rounding.
    return static_cast<float>(2.0 * kPi - static_cast<double>(view.CentreLonRad));
}

MapPoint MapPointOfDegrees(double lonDeg, double latDeg)
{
    MapPoint p;
    p.LonRad = static_cast<float>(lonDeg * kDeg);
    // The rounding comes before the sine and cosine on purpose of matching values: taking them
    // from the double could shift the last digits of a projected point.
    const float latRad = static_cast<float>(latDeg * kDeg);
    p.SinLat = static_cast<float>(std::sin(static_cast<double>(latRad)));
    p.CosLat = static_cast<float>(std::cos(static_cast<double>(latRad)));
    return p;
}

void ProjectStereographic(const MapView& view, float lonOffset, float lonRad, float sinLat, float cosLat, float& x,
                          float& y)
{
    // Longitude from the centre (plus a whole turn).
    const double dL = static_cast<double>(lonOffset) + static_cast<double>(lonRad);
    const double sinPhi = sinLat;
    const double cosPhi = cosLat;
    const double sinC = view.SinCentreLat;
    const double cosC = view.CosCentreLat;
    const double cosDL = std::cos(dL);
    // 1 + cosine of the angular distance from the centre.
    const double k = sinPhi * sinC + cosC * cosPhi * cosDL + 1.0;
    // Guards the division for an exact zero only; points close to the antipode still get very
    // large coordinates, which the callers' windows have to reject.
    if (k == 0.0) {
        x = kMapUnprojectable;
        y = kMapUnprojectable;
        return;
    }
    const double twoR = 2.0 * static_cast<double>(view.Scale);
    x = static_cast<float>(view.CentreX + twoR * cosPhi * std::sin(dL) / k);
    y = static_cast<float>(view.CentreY - twoR * (sinPhi * cosC - sinC * cosPhi * cosDL) / k);
}

void ProjectDegrees(const MapView& view, double lonDeg, double latDeg, float& x, float& y)
{
    const MapPoint p = MapPointOfDegrees(lonDeg, latDeg);
    ProjectStereographic(view, MapLongitudeOffset(view), p.LonRad, p.SinLat, p.CosLat, x, y);
}

void MapPixelToGeographic(const MapView& view, float x, float y, double& lonDeg, double& latDeg)
{
    // Offsets from the centre, dy growing upwards.
    const int dx = roundedOffset(static_cast<double>(x) - view.CentreX);
    const int dy = roundedOffset(view.CentreY - static_cast<double>(y));
    // Besides returning exact coordinates, this keeps rho from being 0 in the division further
    // down.
    if (dx == 0 && dy == 0) {
        lonDeg = view.CentreLon;
        latDeg = view.CentreLat;
        return;
    }
    const double rho = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    // Angular distance from the centre.
    const double c = 2.0 * std::atan(rho / (2.0 * static_cast<double>(view.Scale)));
    const double sinC = view.SinCentreLat;
    const double cosC = view.CosCentreLat;
    double lon = 0.0;
    // At a pole the cosine of the centre latitude is practically 0 and the general formula would
    // divide by it, so the longitude comes straight from the direction on the map. Around the
    // north pole the centre's meridian runs down the picture, around the south pole up.
    if (view.CentreLat == 90.0f) {
        latDeg = 90.0 - c / kDeg;
        lon = view.CentreLon + std::atan2(static_cast<double>(dx), -static_cast<double>(dy)) / kDeg;
    } else if (view.CentreLat == -90.0f) {
        latDeg = c / kDeg - 90.0;
        lon = view.CentreLon + std::atan2(static_cast<double>(dx), static_cast<double>(dy)) / kDeg;
    } else {
        const double s = sinC * std::cos(c) + cosC * std::sin(c) * dy / rho;
        // Rounding can push s slightly past 1, where asin would give NaN; such a point is taken as
        // the pole.
        const double phi = std::fabs(s) >= 1.0 ? std::copysign(kPi / 2.0, s) : std::asin(s);
        latDeg = phi / kDeg;
        // Cosine of the longitude difference, folded back where rounding
        // pushed it just outside [-1, 1].
        const double den = std::cos(phi) * cosC;
        double dL = 0.0;
        if (den != 0.0) {
            double X = (std::cos(c) - sinC * std::sin(phi)) / den;
            // A value of 1.0000001 folds back to 0.9999999. Anything still outside after folding
            // skips acos and leaves the centre's longitude.
            if (X < -1.0) X = -2.0 - X;
            if (X > 1.0) X = 2.0 - X;
            if (X >= -1.0 && X <= 1.0) dL = std::acos(X) / kDeg;
        }
        // acos gives only 0 to 180, so the side comes from dx: 30 degrees west of a centre at 10
        // becomes 330, then 340, and the wrap below makes it -20.
        if (dx < 0) dL = 360.0 - dL;
        lon = view.CentreLon + dL;
    }
    // Into -180..180; both tests decided on the unwrapped value.
    const bool below = lon < -180.0;
    const bool above = lon > 180.0;
    // One turn is enough as long as the centre's longitude lies in -180..180, since the sum then
    // stays within -360..540.
    if (below) lon += 360.0;
    if (above) lon -= 360.0;
    lonDeg = lon;
}

}  // namespace orvo
