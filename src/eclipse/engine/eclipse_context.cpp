#include "eclipse/engine/eclipse_context.hpp"

#include <cmath>

namespace orvo {

namespace {

// Ellipsoids: IAU 1964 (a = 6378160 m) after 1967, Hayford (6378388 m) before.
constexpr double kIau1964E2 = 0.00669454;
constexpr double kHayfordE2 = 0.00672267;
constexpr double kIau1964EarthRadiiPerMetre = 1.56785e-7;
constexpr double kHayfordEarthRadiiPerMetre = 1.567794e-7;
constexpr float kLastHayfordYear = 1967.0f;

// Dip of the horizon: 19.3 arc-minutes per square root of 100 m.
constexpr double kDipArcminPerRootHectometre = 19.3;

}  // namespace

EarthEllipsoid EarthEllipsoidOfYear(float historicalYear)
{
    EarthEllipsoid earth;
    earth.E2 = historicalYear > kLastHayfordYear ? kIau1964E2 : kHayfordE2;
    earth.SqrtOneMinusE2 = std::sqrt(1.0 - earth.E2);
    earth.InvSqrtOneMinusE2 = 1.0 / earth.SqrtOneMinusE2;
    return earth;
}

ObserverGeocentric ComputeObserverGeocentric(float historicalYear, const EarthEllipsoid& earth, double latitude,
                                             float height)
{
    ObserverGeocentric o;
    // Height in Earth radii of the year's ellipsoid.
    const double k = historicalYear > kLastHayfordYear ? kIau1964EarthRadiiPerMetre : kHayfordEarthRadiiPerMetre;
    const double h = static_cast<double>(height) * k;
    const double s = std::sin(latitude);
    const double c = 1.0 / std::sqrt(1.0 - earth.E2 * s * s);
    o.RhoSinPhi = s * ((1.0 - earth.E2) * c + h);
    o.RhoCosPhi = (c + h) * std::cos(latitude);
    // Dip of the horizon; a negative height has no dip.
    o.HorizonDip = height > 0.0f
                       ? -(kDipArcminPerRootHectometre / 60.0) * std::sqrt(static_cast<double>(height) / 100.0)
                       : 0.0;
    return o;
}

}  // namespace orvo
