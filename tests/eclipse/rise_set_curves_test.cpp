// The curves at sunrise and sunset and of equal magnitude, checked by the
// local circumstances at their own points: where greatest eclipse happens at
// sunrise or sunset the Sun is on the horizon at the local maximum; where the
// eclipse begins or ends at sunrise or sunset it is on the horizon at a
// contact; along a curve of equal magnitude the local magnitude is the
// level's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/rise_set_curves.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

// The total eclipse of 1999 August 11 (first row of 1999's table: the
// partial of February 16 comes first, then August 11).
EclipseState eclipseOf1999August11()
{
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    int selected = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        if (s.YearTable.Rows[i].TypeCode == orvo::kSolarCentralTotal) selected = i;
    }
    orvo::SelectEclipse(s, selected);
    return s;
}

// Local circumstances at a point of a curve (degrees), as the site report
// computes them, without drawing it.
struct AtPoint {
    orvo::SolarLocalStatus status;
    double maxJdUt;
    double magnitude;
    double firstUt, lastUt;
};

AtPoint localAt(EclipseState s, double lon, double lat)
{
    s.SiteLongitude = lon;
    s.SiteLatitude = lat;
    s.SiteHeight = 0.0f;
    orvo::UpdateObserverGeocentric(s);
    const auto local =
        orvo::ComputeSolarLocalCircumstances(orvo::test::contextOf(s), s.Solar, orvo::SolarLocalMode::Report);
    AtPoint p{};
    p.status = local.Status;
    p.maxJdUt = local.LocalMaxJd;
    p.magnitude = local.LocalMagnitude;
    // The first and last rows of the report.
    p.firstUt = local.FirstUt;
    p.lastUt = local.LastUt;
    return p;
}

// The curves stand on a spherical Earth and the local circumstances on the
// flattened one, and a curve's instant is the step's: a few minutes apart.
constexpr double kCurveTimeToleranceMinutes = 5.0;
// The radius of a level is a linear rule in l1 and l2, good to a few
// hundredths of magnitude.
constexpr double kLevelMagnitudeTolerance = 0.03;

TEST(RiseSetCurves, GreatestEclipseAtSunriseAndSunset)
{
    EclipseState s = eclipseOf1999August11();
    EXPECT_TRUE(orvo::DemandMaximumAtRiseSetCurve(s));
    EXPECT_FALSE(orvo::DemandMaximumAtRiseSetCurve(s));  // once per eclipse
    EXPECT_TRUE(s.MaxRiseSet.Done);
    const orvo::Curve& curve = s.MaxRiseSet;
    const int n = curve.count();
    ASSERT_GT(n, 20);
    ASSERT_LE(n, orvo::kRiseSetCurvePoints);
    for (int k = 1; k < n; ++k) EXPECT_LE(curve[k - 1].JdUt, curve[k].JdUt);
    for (int k = 1; k <= n; k += n / 6) {
        SCOPED_TRACE(k);
        const AtPoint p = localAt(s, curve[k - 1].Longitude, curve[k - 1].Latitude);
        EXPECT_NEAR((p.maxJdUt - curve[k - 1].JdUt) * 1440.0, 0.0, kCurveTimeToleranceMinutes);
    }
}

TEST(RiseSetCurves, BeginningAndEndAtSunriseAndSunset)
{
    EclipseState s = eclipseOf1999August11();
    EXPECT_TRUE(orvo::DemandBeginEndAtRiseSetCurve(s));
    EXPECT_FALSE(orvo::DemandBeginEndAtRiseSetCurve(s));
    EXPECT_TRUE(s.BeginEndRiseSet.Done);
    const orvo::Curve& curve = s.BeginEndRiseSet;
    const int n = curve.count();
    ASSERT_GT(n, 20);
    ASSERT_LE(n, orvo::kRiseSetCurvePoints);
    EXPECT_EQ(n % 2, 0);  // pairs of the same instant
    int checked = 0;
    for (int k = 1; k < n; k += 2) EXPECT_EQ(curve[k - 1].JdUt, curve[k].JdUt);
    for (int k = 1; k <= n; k += n / 6) {
        SCOPED_TRACE(k);
        const AtPoint p = localAt(s, curve[k - 1].Longitude, curve[k - 1].Latitude);
        // With the Sun on the horizon at one contact, the other may be below
        // it too (no report), or the site may lie on the edge of the penumbra.
        if (p.status != orvo::SolarLocalStatus::Visible) continue;
        ++checked;
        const double t = curve[k - 1].JdUt;
        const double nearest = std::min(std::fabs(p.firstUt - t), std::fabs(p.lastUt - t)) * 1440.0;
        EXPECT_LT(nearest, kCurveTimeToleranceMinutes);
    }
    EXPECT_GE(checked, 3);
}

TEST(RiseSetCurves, EqualMagnitudeLevels)
{
    EclipseState s = eclipseOf1999August11();
    for (const int level : {20, 50, 80}) {
        SCOPED_TRACE(level);
        orvo::ComputeEqualMagnitudeLevel(s, level);
        ASSERT_GT(s.EqualMagNorth.count(), 10);
        ASSERT_GT(s.EqualMagSouth.count(), 10);
        ASSERT_LE(s.EqualMagNorth.count(), orvo::kSolarCurvePoints);
        ASSERT_LE(s.EqualMagSouth.count(), orvo::kSolarCurvePoints);
        for (const bool north : {true, false}) {
            const orvo::Curve& branch = north ? s.EqualMagNorth : s.EqualMagSouth;
            const int n = branch.count();
            // The middle of the branch, away from the ends on the limb.
            for (int k = n / 3; k <= 2 * n / 3; k += std::max(1, n / 9)) {
                const double lon = branch[k - 1].Longitude;
                const double lat = branch[k - 1].Latitude;
                const AtPoint p = localAt(s, lon, lat);
                if (p.status != orvo::SolarLocalStatus::Visible) continue;
                EXPECT_NEAR(p.magnitude, level / 100.0, kLevelMagnitudeTolerance) << lon << " " << lat;
            }
        }
    }
}

TEST(RiseSetCurves, EqualMagnitudeOfAnUnknownTypeFollowsThePenumbraLimits)
{
    // Type 2 keeps l1 whatever the level: the southern branch is the
    // penumbra's southern limit (the penumbra of 1999 covered the sunlit
    // north pole and had no northern limit).
    EclipseState s = eclipseOf1999August11();
    s.Solar.EclipseType = 2;
    orvo::ComputeEqualMagnitudeLevel(s, 50);
    const orvo::Curve& south = s.EqualMagSouth;
    const int n = south.count();
    ASSERT_GT(n, 10);
    const AtPoint p = localAt(s, south[n / 2 - 1].Longitude, south[n / 2 - 1].Latitude);
    EXPECT_NEAR(p.magnitude, 0.0, kLevelMagnitudeTolerance);
}

}  // namespace
