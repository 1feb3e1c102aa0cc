// The local circumstances against an outside reference: every solar eclipse
// of 2000-2100 whose penumbra reaches Roma, Milano or New York, computed with
// Astronomy Engine (tests/data/eclipses/local_solar_2000_2100.csv, README
// there) with the same delta T.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "../csv_rows.hpp"
#include "../temp_dir.hpp"
#include "engine_test_state.hpp"
#include "recording_report_sink.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

struct Reference {
    std::string place;
    double lat = 0.0, lon = 0.0, deltaTSeconds = 0.0;
    bool visible = false;
    double p1 = 0.0, c2 = 0.0, max = 0.0, c3 = 0.0, p4 = 0.0;  // JD UT, c2/c3 0 when absent
    double p1Alt = 0.0, p4Alt = 0.0;                           // degrees, geometric
    double magnitude = 0.0, diameterRatio = 0.0;
};

std::vector<Reference> readReference(const std::string& file = "eclipses/local_solar_2000_2100.csv")
{
    std::vector<Reference> rows;
    for (const std::vector<std::string>& f : orvo::test::readCsvRows(file, 17)) {
        auto num = [](const std::string& t) { return t.empty() ? 0.0 : std::stod(t); };
        Reference r;
        r.place = f[0];
        r.lat = num(f[1]);
        r.lon = num(f[2]);
        r.deltaTSeconds = num(f[4]);
        r.visible = f[6] == "1";
        r.p1 = num(f[7]);
        r.p1Alt = num(f[8]);
        r.c2 = num(f[9]);
        r.max = num(f[10]);
        r.c3 = num(f[12]);
        r.p4 = num(f[13]);
        r.p4Alt = num(f[14]);
        r.magnitude = num(f[15]);
        r.diameterRatio = num(f[16]);
        rows.push_back(r);
    }
    return rows;
}

// The delta T the reference was made with (README): 102.3 + 123.5 T +
// 32.5 T^2 s for the year, to 0.1 s.
double deltaTSecondsOfYear(int year)
{
    const double T = (year - 2000) / 100.0;
    return std::round((102.3 + 123.5 * T + 32.5 * T * T) * 10.0) / 10.0;
}

// Contacts: the engine's Sun and Moon series are abridged (a few arc-seconds)
// and its Moon radius k = 0.2723 against the reference's 1737.4 km; the
// Explanatory Supplement's iteration on hourly rates meets well under the
// minute. Magnitude: to its third decimal, printed.
constexpr double kContactToleranceMinutes = 2.0;
constexpr double kMagnitudeTolerance = 0.01;
// A contact with the Sun within this of the horizon (geometric altitude of
// the engine's limit zeta = -0.01, that is -0.57 degrees, which is also the
// refracted horizon of the reference) can fall on either side: its verdict
// is not compared.
constexpr double kHorizonAltitudeDegrees = -0.57;
constexpr double kHorizonMarginDegrees = 0.3;

bool nearHorizon(double altitude) { return std::fabs(altitude - kHorizonAltitudeDegrees) < kHorizonMarginDegrees; }

struct Ours {
    double maxJdUt = 0.0;  // greatest eclipse, general
    orvo::SolarLocalStatus status = orvo::SolarLocalStatus::NotVisible;
    std::vector<double> rows;  // instants of the report rows, JD UT
    double magnitude = 0.0;
};

struct Place {
    const char* name;
    double lat, lon;
    float height = 0.0f;  // metres
};

// The local circumstances of eclipse i of the year at the place, with a fixed
// delta T.
Ours localCircumstances(EclipseState& s, const orvo::ProgramFiles& files, const Place& place, int year, int i,
                        double deltaTSeconds)
{
    orvo::test::setEngineYear(s, year);
    s.DeltaT = deltaTSeconds / orvo::kSecondsPerDay;
    s.SiteLatitude = place.lat;
    s.SiteLongitude = place.lon;
    s.SiteHeight = place.height;
    s.SiteName = orvo::FixedText(place.name, orvo::kSiteNameLength);
    orvo::UpdateObserverGeocentric(s);
    orvo::SelectEclipse(s, i);
    orvo::test::RecordingReportSink sink;
    Ours o;
    o.maxJdUt = s.Solar.MaxJdUt;
    o.status = orvo::ShowSolarLocalCircumstances(s, files, &sink).Status;
    for (std::size_t k = 1; k <= sink.rows.size(); ++k) o.rows.push_back(s.ListEventJd[static_cast<int>(k)]);
    o.magnitude = s.LocalMagnitude;
    return o;
}

TEST(SolarLocalReference, RomaMilanoNewYork2000To2100)
{
    const std::vector<Reference> reference = readReference();
    ASSERT_GT(reference.size(), 200u);
    const Place places[] = {{"Roma", 41.9, 12.5}, {"Milano", 45.464, 9.19}, {"New York", 40.71, -74.01}};
    orvo::test::TempDir dir;
    const orvo::ProgramFiles none{dir / "program", dir / "user"};

    double worstContact = 0.0, worstMagnitude = 0.0;
    int compared = 0, visibleCount = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Solar);
        s.DeltaTAuto = false;
        std::vector<Ours> ours;
        for (int year = 2000; year <= 2100; ++year) {
            orvo::test::setEngineYear(s, year);
            s.DeltaT = deltaTSecondsOfYear(year) / orvo::kSecondsPerDay;
            orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
            const int count = s.YearTable.Count;
            for (int i = 1; i <= count; ++i)
                ours.push_back(localCircumstances(s, none, place, year, i, deltaTSecondsOfYear(year)));
        }
        std::vector<bool> matched(ours.size(), false);
        for (const Reference& r : reference) {
            if (r.place != place.name) continue;
            std::size_t j = 0;
            while (j < ours.size() && std::fabs(ours[j].maxJdUt - r.max) > 0.3) ++j;
            char when[64];
            std::snprintf(when, sizeof when, "reference maximum JD %.4f UT", r.max);
            SCOPED_TRACE(when);
            if (j == ours.size()) {
                ADD_FAILURE() << "no eclipse found";
                continue;
            }
            matched[j] = true;
            const Ours& o = ours[j];
            const bool visible = o.status == orvo::SolarLocalStatus::Visible;
            if (!nearHorizon(r.p1Alt) && !nearHorizon(r.p4Alt)) {
                EXPECT_EQ(visible, r.visible);
            }
            if (!visible) continue;
            ++visibleCount;
            EXPECT_DOUBLE_EQ(r.deltaTSeconds, deltaTSecondsOfYear(static_cast<int>(std::floor((r.max - 2451544.5) / 365.25)) + 2000));
            const bool inner = r.c2 != 0.0;
            ASSERT_EQ(o.rows.size(), inner ? 5u : 3u);
            std::vector<double> want = {r.p1, r.max, r.p4};
            if (inner) want = {r.p1, r.c2, r.max, r.c3, r.p4};
            for (std::size_t k = 0; k < want.size(); ++k) {
                const double minutes = std::fabs(o.rows[k] - want[k]) * 1440.0;
                worstContact = std::max(worstContact, minutes);
                EXPECT_LT(minutes, kContactToleranceMinutes) << "row " << k + 1;
            }
            // Inside the path the magnitude is the ratio of the diameters.
            const double wanted = inner ? r.diameterRatio : r.magnitude;
            worstMagnitude = std::max(worstMagnitude, std::fabs(o.magnitude - wanted));
            EXPECT_NEAR(o.magnitude, wanted, kMagnitudeTolerance);
            ++compared;
        }
        // An eclipse whose penumbra misses the place in the reference is not
        // visible here either.
        for (std::size_t j = 0; j < ours.size(); ++j) {
            if (matched[j]) continue;
            EXPECT_NE(ours[j].status, orvo::SolarLocalStatus::Visible) << "greatest eclipse JD " << ours[j].maxJdUt;
        }
    }
    std::printf("visible eclipses compared: %d; worst contact %.2f min, worst magnitude %.4f\n", compared,
                worstContact, worstMagnitude);
    EXPECT_GT(visibleCount, 100);
}

// At Buenos Aires on 2005-04-08 the penumbra only grazes the place (magnitude
// 0.011, the Sun 3.5 degrees high at the first contact and setting before the
// last), 50 minutes from the general greatest eclipse: the contacts are found
// all the same (tests/data/eclipses/local_solar_buenos_aires_2005.csv).
TEST(SolarLocalReference, ShallowEclipseFarFromTheGreatestBuenosAires2005)
{
    const std::vector<Reference> reference = readReference("eclipses/local_solar_buenos_aires_2005.csv");
    ASSERT_EQ(reference.size(), 1u);
    const Reference& r = reference[0];
    const Place place{"Buenos Aires", r.lat, r.lon};
    orvo::test::TempDir dir;
    const orvo::ProgramFiles none{dir / "program", dir / "user"};
    EclipseState s = orvo::test::makeEngineState(2005, EclipseKind::Solar);
    s.DeltaTAuto = false;
    orvo::test::setEngineYear(s, 2005);
    s.DeltaT = r.deltaTSeconds / orvo::kSecondsPerDay;
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    const int count = s.YearTable.Count;
    for (int i = 1; i <= count; ++i) {
        const Ours o = localCircumstances(s, none, place, 2005, i, r.deltaTSeconds);
        if (std::fabs(o.maxJdUt - r.max) > 0.3) continue;
        ASSERT_EQ(o.status, orvo::SolarLocalStatus::Visible);
        ASSERT_EQ(o.rows.size(), 3u);
        const double want[] = {r.p1, r.max, r.p4};
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_LT(std::fabs(o.rows[k] - want[k]) * 1440.0, kContactToleranceMinutes) << "row " << k + 1;
            std::printf("row %zu: %+.0f s from the reference\n", k + 1, (o.rows[k] - want[k]) * 86400.0);
        }
        EXPECT_NEAR(o.magnitude, r.magnitude, kMagnitudeTolerance);
        return;
    }
    ADD_FAILURE() << "no eclipse near JD " << r.max;
}

// The local circumstances of the eclipse of year whose general greatest
// eclipse lies within 0.3 day of jdUt, at place, with a fixed delta T, in s;
// the test fails when there is none.
Ours localCircumstancesNear(EclipseState& s, const Place& place, int year, double jdUt, double deltaTSeconds)
{
    orvo::test::TempDir dir;
    const orvo::ProgramFiles none{dir / "program", dir / "user"};
    s = orvo::test::makeEngineState(year, EclipseKind::Solar);
    s.DeltaTAuto = false;
    s.DeltaT = deltaTSeconds / orvo::kSecondsPerDay;
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    const int count = s.YearTable.Count;
    for (int i = 1; i <= count; ++i) {
        const Ours o = localCircumstances(s, none, place, year, i, deltaTSeconds);
        if (std::fabs(o.maxJdUt - jdUt) <= 0.3) return o;
    }
    ADD_FAILURE() << "no eclipse near JD " << jdUt;
    return {};
}

// How far the site of s lies outside the umbra or antumbra at jdUt, Earth
// radii on the fundamental plane (negative inside), on the elements of that
// instant (Explanatory Supplement, 1961, ch. 9 C).
double outsideTheShadowCone(const EclipseState& s, double jdUt)
{
    const orvo::BesselianElements e = s.Solar.Elements.at(jdUt + s.DeltaT).E;
    const double westLongitude = (s.DeltaT * orvo::kHoursPerDay * orvo::kDegreesPerHour * orvo::kSiderealPerSolar -
                                  s.SiteLongitude) * orvo::kDegToRad;
    const double H = e.Mu - westLongitude;
    const double xi = s.SiteRhoCosPhi * std::sin(H);
    const double eta = s.SiteRhoSinPhi * e.CosD - s.SiteRhoCosPhi * std::cos(H) * e.SinD;
    const double zeta = s.SiteRhoSinPhi * e.SinD + s.SiteRhoCosPhi * std::cos(H) * e.CosD;
    return std::hypot(e.X - xi, e.Y - eta) - std::fabs(e.L2 - zeta * e.TanF2);
}

// The instant between a and b (JD UT) at which the site crosses the edge of
// the shadow cone, by halving to a millisecond.
double shadowEdgeBetween(const EclipseState& s, double a, double b)
{
    const bool outsideAtA = outsideTheShadowCone(s, a) > 0.0;
    while ((b - a) * orvo::kSecondsPerDay > 1e-3) {
        const double m = 0.5 * (a + b);
        ((outsideTheShadowCone(s, m) > 0.0) == outsideAtA ? a : b) = m;
    }
    return 0.5 * (a + b);
}

// The second and third contacts are the instants at which the site meets the
// edge of the shadow cone, as the engine's own elements place it, also near
// the edge of the path, where half the duration taken at the maximum was off
// by up to 0.44 s (Cadiz, near the northern limit of 2027, and Valencia, near
// the limit of 2026 with the Sun 4 degrees high). The iteration stops when a
// step is below 0.09 s and converges fast: a few hundredths of a second.
constexpr double kContactRootToleranceSeconds = 0.02;

TEST(SolarLocalReference, InternalContactsAreRootsOfTheShadowConditionNearThePathsEdge)
{
    const auto nasa = orvo::test::readCsvRows("eclipses/totality_2027_nasa_elements.csv", 8);
    const std::vector<Reference> valencia = readReference("eclipses/local_solar_valencia_2026.csv");
    ASSERT_FALSE(nasa.empty());
    ASSERT_EQ(valencia.size(), 1u);
    struct Case {
        Place place;
        int year;
        double nearJdUt, deltaTSeconds;
    };
    const Case cases[] = {
        {{"Cadiz", std::stod(nasa[0][1]), std::stod(nasa[0][2]), std::stof(nasa[0][3])}, 2027, std::stod(nasa[0][5]),
         std::stod(nasa[0][4])},
        {{"Valencia", valencia[0].lat, valencia[0].lon}, 2026, valencia[0].max, valencia[0].deltaTSeconds},
    };
    ASSERT_EQ(nasa[0][0], "Cadiz");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.place.name);
        EclipseState s;
        const Ours o = localCircumstancesNear(s, c.place, c.year, c.nearJdUt, c.deltaTSeconds);
        ASSERT_EQ(o.rows.size(), 5u);
        const double maximum = o.rows[2];
        constexpr double kQuarterHour = 1.0 / 96.0;
        const double second = shadowEdgeBetween(s, maximum - kQuarterHour, maximum);
        const double third = shadowEdgeBetween(s, maximum, maximum + kQuarterHour);
        EXPECT_NEAR((o.rows[1] - second) * orvo::kSecondsPerDay, 0.0, kContactRootToleranceSeconds);
        EXPECT_NEAR((o.rows[3] - third) * orvo::kSecondsPerDay, 0.0, kContactRootToleranceSeconds);
    }
}

// Valencia against Astronomy Engine at the same delta T
// (tests/data/eclipses/local_solar_valencia_2026.csv). The outer contacts and
// the maximum come some seconds early, as all over the path (the engine's
// abridged series); totality is shorter, 57 s against 67 s: near the edge of
// the path it hangs on where the edge lies, and there the engine's elements
// differ from the reference by some hundreds of metres of the Moon's place
// and by its lunar radius (1737.4 km against k = 0.2722810, 760 m).
constexpr double kValenciaOuterToleranceSeconds = 8.0;
constexpr double kValenciaInternalToleranceSeconds = 12.0;

TEST(SolarLocalReference, TotalityNearThePathsEdgeValencia2026)
{
    const std::vector<Reference> reference = readReference("eclipses/local_solar_valencia_2026.csv");
    ASSERT_EQ(reference.size(), 1u);
    const Reference& r = reference[0];
    EclipseState s;
    const Ours o = localCircumstancesNear(s, {"Valencia", r.lat, r.lon}, 2026, r.max, r.deltaTSeconds);
    ASSERT_EQ(o.status, orvo::SolarLocalStatus::Visible);
    ASSERT_EQ(o.rows.size(), 5u);
    const double want[] = {r.p1, r.c2, r.max, r.c3, r.p4};
    for (std::size_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(k + 1);
        const bool internal = k == 1 || k == 3;
        EXPECT_NEAR((o.rows[k] - want[k]) * orvo::kSecondsPerDay, 0.0,
                    internal ? kValenciaInternalToleranceSeconds : kValenciaOuterToleranceSeconds);
        std::printf("row %zu: %+.1f s from the reference\n", k + 1, (o.rows[k] - want[k]) * orvo::kSecondsPerDay);
    }
    EXPECT_NEAR(s.LocalMagnitude, r.diameterRatio, kMagnitudeTolerance);
}

// The durations of totality on 2027 August 2 from the exact solution of
// NASA's published Besselian elements at the same delta T
// (tests/data/eclipses/totality_2027_nasa_elements.csv). Well inside the
// path the engine meets them within half a second. Cadiz lies near the
// northern limit, where totality shortens by a third of a second for every
// 100 m the limit comes nearer: the engine's own elements put the shadow
// axis 0.00037 and 0.00026 Earth radii (2.4 and 1.6 km) from NASA's in x and
// y at 10h TT, within its abridged series' arc-second, and NASA's elements
// moved by as much give 172.6 s there instead of 175.0 s.
constexpr double kTotalityDurationToleranceSeconds = 0.5;
constexpr double kTotalityNearTheLimitToleranceSeconds = 2.6;

TEST(SolarLocalReference, TotalityOf2027AtFourPlacesAsNasasElementsGive)
{
    const auto rows = orvo::test::readCsvRows("eclipses/totality_2027_nasa_elements.csv", 8);
    ASSERT_EQ(rows.size(), 4u);
    for (const std::vector<std::string>& f : rows) {
        SCOPED_TRACE(f[0]);
        const Place place{f[0].c_str(), std::stod(f[1]), std::stod(f[2]), std::stof(f[3])};
        const double duration = std::stod(f[7]);
        EclipseState s;
        const Ours o = localCircumstancesNear(s, place, 2027, std::stod(f[5]), std::stod(f[4]));
        ASSERT_EQ(o.status, orvo::SolarLocalStatus::Visible);
        ASSERT_EQ(o.rows.size(), 5u);
        const double ours = (o.rows[3] - o.rows[1]) * orvo::kSecondsPerDay;
        EXPECT_NEAR(ours, duration,
                    f[0] == "Cadiz" ? kTotalityNearTheLimitToleranceSeconds : kTotalityDurationToleranceSeconds);
        std::printf("%s: totality %.1f s against %.1f s\n", f[0].c_str(), ours, duration);
    }
}

}  // namespace
