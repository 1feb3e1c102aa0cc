// The contacts of every solar eclipse of 1601-2100 against roots found here
// on the same Besselian elements by a plain scan and bisection: P1 and P4 where
// the penumbra's edge touches the limb of the flattened Earth, L1 = m - m/m1,
// and for a central eclipse the beginning and end of the central phase, where
// the axis meets the limb, x^2 + (y/rho1)^2 = 1 (Explanatory Supplement to the
// Astronomical Ephemeris, 1961, ch. 9).

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "ephemeris/calendar.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

constexpr double kSecondsPerDay = 86400.0;
// The engine finds its roots to 0.1 s; the scan here to 0.01 s.
constexpr double kContactToleranceSeconds = 1.0;
constexpr double kScanStepDays = 10.0 / 1440.0;
constexpr double kBisectionDays = 0.01 / kSecondsPerDay;
constexpr double kFarthestDays = 0.5;

// The first instant from inside (reach > 0) in direction sign at which reach
// falls to 0: scan by ten minutes, then bisect. NaN when none within half a day.
double rootBeyond(const std::function<double(double)>& reach, double inside, double sign)
{
    double a = inside;
    double b = inside + sign * kScanStepDays;
    while (reach(b) > 0.0) {
        a = b;
        b += sign * kScanStepDays;
        if (std::fabs(b - inside) > kFarthestDays) return std::nan("");
    }
    while (std::fabs(b - a) > kBisectionDays) {
        const double c = 0.5 * (a + b);
        (reach(c) > 0.0 ? a : b) = c;
    }
    return 0.5 * (a + b);
}

class SolarContacts : public testing::TestWithParam<int> {};

TEST_P(SolarContacts, AreTheRootsOfTheShadowsReachOnTheElements)
{
    double worstContact = 0.0, worstCentral = 0.0;
    int eclipses = 0;
    for (int year = GetParam(); year < GetParam() + 100; ++year) {
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            SCOPED_TRACE(testing::Message() << year << " row " << i);
            ASSERT_TRUE(orvo::SelectEclipse(s, i).empty());
            const orvo::SolarGeneralCircumstances& g = s.Solar;
            const orvo::EclipseContext context = orvo::MakeEclipseContext(s);
            const auto reachAt = [&](double jd) {
                const auto e = orvo::ComputeEclipseStep(context, jd, orvo::StepWork::Elements,
                                                        orvo::EphemerisDetail::WithParallaxes)
                                   .Elements;
                return orvo::ComputeShadowReach(context.Earth, e);
            };
            ++eclipses;
            // A listed eclipse touches the Earth, greatest eclipse in between its contacts.
            EXPECT_GT(g.Magnitude, 0.0f);
            ASSERT_GT(reachAt(g.MaxJd).Penumbra, 0.0);
            EXPECT_LT(g.P1Jd, g.MaxJd);
            EXPECT_GT(g.P4Jd, g.MaxJd);
            const auto penumbra = [&](double jd) { return reachAt(jd).Penumbra; };
            const double p1 = rootBeyond(penumbra, g.MaxJd, -1.0);
            const double p4 = rootBeyond(penumbra, g.MaxJd, 1.0);
            const double d1 = (g.P1Jd - p1) * kSecondsPerDay, d4 = (g.P4Jd - p4) * kSecondsPerDay;
            EXPECT_NEAR(d1, 0.0, kContactToleranceSeconds);
            EXPECT_NEAR(d4, 0.0, kContactToleranceSeconds);
            worstContact = std::max({worstContact, std::fabs(d1), std::fabs(d4)});
            if (!orvo::IsCentralType(g.EclipseType)) continue;
            const auto axis = [&](double jd) { return reachAt(jd).Axis; };
            ASSERT_GT(axis(g.MaxJd), 0.0);
            const double c1 = rootBeyond(axis, g.MaxJd, -1.0);
            const double c2 = rootBeyond(axis, g.MaxJd, 1.0);
            const double dc1 = (g.CentralBeginJd - c1) * kSecondsPerDay, dc2 = (g.CentralEndJd - c2) * kSecondsPerDay;
            EXPECT_NEAR(dc1, 0.0, kContactToleranceSeconds);
            EXPECT_NEAR(dc2, 0.0, kContactToleranceSeconds);
            worstCentral = std::max({worstCentral, std::fabs(dc1), std::fabs(dc2)});
        }
    }
    std::printf("%d eclipses from %d: contacts within %.3f s, central phase within %.3f s\n", eclipses, GetParam(),
                worstContact, worstCentral);
}

INSTANTIATE_TEST_SUITE_P(Centuries, SolarContacts, testing::Values(1601, 1701, 1801, 1901, 2001),
                         [](const testing::TestParamInfo<int>& p) { return "From" + std::to_string(p.param); });

// The eclipse of 24 October 2098 (magnitude 0.006): the penumbra grazes the
// Earth for about 21 minutes.
TEST(SolarContacts, ShallowPartialEclipseOf2098October24LastsItsTwentyOneMinutes)
{
    EclipseState s = orvo::test::makeEngineState(2098, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    int found = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        double day = 0.0;
        int month = 0, year = 0;
        orvo::JulianDayToCalendarDate(s.YearTable.Rows[i].Jd, day, month, year);
        if (month == 10) found = i;
    }
    ASSERT_GT(found, 0);
    orvo::SelectEclipse(s, found);
    const orvo::SolarGeneralCircumstances& g = s.Solar;
    EXPECT_EQ(g.EclipseType, orvo::kSolarPartial);
    EXPECT_NEAR(g.Magnitude, 0.006, 0.002);
    EXPECT_NEAR((g.P4Jd - g.P1Jd) * 1440.0, 21.0, 1.5);
    EXPECT_NEAR(g.MaxDuration, (g.P4Jd - g.P1Jd) * 1440.0, 1e-3);
}

// Candidates of the lunation series whose penumbra misses the Earth are not
// listed (31 March 1718, magnitude -0.0012 on the elements); a grazing one
// just beyond the series' limit is (5 January 1935, magnitude 0.0013 in
// NASA's catalogue).
TEST(SolarFinder, ListsOnlyEclipsesWhosePenumbraReachesTheEarth)
{
    // The rows within two days of a date, each with a positive magnitude.
    const auto rowsNear = [](int year, int month, int day) {
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        const double jd = orvo::DateToJulian(year, month, day, 0.0, 0.0, 0.0);
        int near = 0;
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            EXPECT_GT(s.YearTable.Rows[i].Magnitude, 0.0f) << year << " row " << i;
            if (std::fabs(s.YearTable.Rows[i].Jd - jd) < 2.0) ++near;
        }
        return near;
    };
    EXPECT_EQ(rowsNear(1718, 3, 31), 0);
    EXPECT_EQ(rowsNear(1935, 1, 5), 1);
}

}  // namespace
