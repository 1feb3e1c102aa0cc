#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../csv_rows.hpp"
#include "ephemeris/delta_t.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/sun.hpp"

using namespace orvo;

namespace {

const EphemerisTables& deliveredTables()
{
    static const EphemerisTables tables = [] {
        const auto r = LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + kEphemerisTablesFile,
                                           TablesSections::All, DeltaTStorage::Integer16);
        EXPECT_TRUE(r) << r.error().message();
        return r ? *r : EphemerisTables{};
    }();
    return tables;
}

double centuriesOf(double jd) { return (jd - kJ2000) / kDaysPerJulianCentury; }
double arcseconds(double degrees) { return degrees * kArcsecPerDegree; }

// An instant typed as in the windows, astronomical year with era "DC".
CalendarDate at(double year, double month, double day, double hour = 0, double minute = 0)
{
    CalendarDate d;
    d.Year = year;
    d.Month = month;
    d.Day = day;
    d.Hour = hour;
    d.Minute = minute;
    return d;
}

// Delta T: the table and the polynomials give tenths of a second exactly;
// 1e-9 s is rounding only.
constexpr double kDeltaTToleranceSeconds = 1e-9;

}  // namespace

TEST(ApproxDeltaT, BranchEdges)
{
    struct Case {
        const char* source;
        double year;
        double seconds;
    };
    const double T1619 = (1619.99 - 2000.0) / 100.0;
    const double T947 = (947.99 - 2000.0) / 100.0;
    const Case cases[] = {
        {"y = 1620: first entry, Table 9.A", 1620.0, 124.0},
        {"y = 1992: last entry, Table 9.A", 1992.0, 58.3},
        {"y = 1900: Table 9.A", 1900.0, -2.7},
        {"y = 1991: half way 1990-1992", 1991.0, (56.9 + 58.3) / 2.0},
        {"y = 1619.99: quadratic from 948", 1619.99, 50.6 + 67.5 * T1619 + 22.5 * T1619 * T1619},
        {"y = 948 takes the 50.6 branch", 948.0, 50.6 + 67.5 * -10.52 + 22.5 * 10.52 * 10.52},
        {"y = 947.99 takes the 2715.6 branch", 947.99, 2715.6 + 573.36 * T947 + 46.5 * T947 * T947},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(ApproxDeltaT((c.year - 2000.0) / 100.0, deliveredTables()), c.seconds, kDeltaTToleranceSeconds);
    }
    // The two polynomials meet at 948 to within a second.
    EXPECT_NEAR(ApproxDeltaT((948.0 - 2000.0) / 100.0, deliveredTables()),
                ApproxDeltaT((947.99 - 2000.0) / 100.0, deliveredTables()), 1.0);
    // About 119 s just before 1620, against the table's 124 s.
    EXPECT_NEAR(ApproxDeltaT(T1619, deliveredTables()), 119.0, 0.1);
}

// NASA's canon (tests/data/delta_t, worked by hand from its polynomials);
// the rows hold six decimals.
constexpr double kCanonToleranceSeconds = 1e-6;

double approxDeltaTOfYear(double year) { return ApproxDeltaT((year - 2000.0) / 100.0, deliveredTables()); }

TEST(ApproxDeltaT, FollowsTheCanonFrom2050)
{
    for (const std::vector<std::string>& f : test::readCsvRows("delta_t/canon_2006.csv", 3)) {
        SCOPED_TRACE(f[0] + " (" + f[2] + ")");
        const double year = std::stod(f[0]);
        const double expected = std::stod(f[1]);
        EXPECT_NEAR(DeltaTCanon(year), expected, kCanonToleranceSeconds);
        if (year >= kDeltaTCanonFromYear) {
            EXPECT_NEAR(approxDeltaTOfYear(year), expected, kCanonToleranceSeconds);
        }
    }
    // Far in the future it keeps within a few per cent of Meeus's parabola
    // 102.3 + 123.5 T + 32.5 T^2 (about 70 000 s at 6500).
    for (const double year : {3000.0, 4000.0, 6500.0}) {
        SCOPED_TRACE(year);
        const double T = (year - 2000.0) / 100.0;
        const double parabola = 102.3 + 123.5 * T + 32.5 * T * T;
        EXPECT_NEAR(ApproxDeltaT(T, deliveredTables()) / parabola, 1.0, 0.04);
    }
}

// The IERS values at 1 January (tests/data/delta_t/iers_1993_2033.csv): the
// program interpolates between them, so it meets them to rounding at the
// year's start and, at 0h UT of 1 January (half a day after the start of the
// decimal year of J2000-based centuries), within that half day's change.
constexpr double kIersToleranceSeconds = 0.15;

TEST(ApproxDeltaT, AsObservedAndPredictedByTheIers1993To2033)
{
    int compared = 0;
    for (const std::vector<std::string>& f : test::readCsvRows("delta_t/iers_1993_2033.csv", 3)) {
        const double year = std::stod(f[0]);
        if (year < kDeltaTYearlyFirstYear) continue;  // the join, below
        SCOPED_TRACE(f[0] + " (" + f[2] + ")");
        const double expected = std::stod(f[1]);
        EXPECT_NEAR(approxDeltaTOfYear(year), expected, 1e-9);
        const double jdNewYear = DateToJulian(year, 1, 1, 0, 0, 0);
        EXPECT_NEAR(ApproxDeltaT(centuriesOf(jdNewYear), deliveredTables()), expected, kIersToleranceSeconds);
        ++compared;
    }
    EXPECT_EQ(compared, kDeltaTYearlyLastYear - kDeltaTYearlyFirstYear + 1);
    // 2027, the canon's 2005-2050 expression gave 75.7 s.
    EXPECT_NEAR(approxDeltaTOfYear(2027.0), 69.14, 1e-9);
}

// The largest change of delta T's yearly change from one year to the next
// that the table and the observations show 1986-2033 (0.18 s, 1996-1998);
// a step of the curve at a join, or a change of slope there, would exceed it.
constexpr double kYearlyChangeStepSeconds = 0.2;

TEST(ApproxDeltaT, NoStepAtTheJoinsAndNoJumpInTheYearlyChange)
{
    // The table's 1992 value carries on, with the IERS 1992.0 value within
    // the table's tenth of a second.
    const double at1992 = approxDeltaTOfYear(1992.0);
    EXPECT_NEAR(at1992, 58.3, kDeltaTToleranceSeconds);
    EXPECT_NEAR(at1992, 58.3092, 0.01);
    for (const double join : {kDeltaTTableLastYear, 1993.0, double(kDeltaTYearlyLastYear), kDeltaTCanonFromYear}) {
        SCOPED_TRACE(join);
        EXPECT_NEAR(approxDeltaTOfYear(join - 1e-7), approxDeltaTOfYear(join), 1e-5);
        EXPECT_NEAR(approxDeltaTOfYear(join + 1e-7), approxDeltaTOfYear(join), 1e-5);
    }
    // From the table's last years to the canon's parabola.
    for (double year = 1986.0; year <= 2070.0; year += 1.0) {
        SCOPED_TRACE(year);
        const double change = approxDeltaTOfYear(year + 1.0) - approxDeltaTOfYear(year);
        const double next = approxDeltaTOfYear(year + 2.0) - approxDeltaTOfYear(year + 1.0);
        EXPECT_LT(std::fabs(next - change), kYearlyChangeStepSeconds);
        EXPECT_GT(change, -0.1);  // it fell by 0.09 s at most in a year (2022)
    }
    // Between 2033 and 2050 it rises from the predictions to the canon's
    // 93 s, leaving the last predicted year's rate of 0.36 s a year.
    EXPECT_NEAR(approxDeltaTOfYear(2034.0) - approxDeltaTOfYear(2033.0), 0.36, 0.1);
    EXPECT_NEAR(approxDeltaTOfYear(2050.0), 93.0, 1e-3);
}

TEST(ApproxDeltaT, HeldAsDoublesGivesTheSameValues)
{
    const auto asDoubles = LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + kEphemerisTablesFile,
                                               TablesSections::DeltaTOnly, DeltaTStorage::Doubles);
    ASSERT_TRUE(asDoubles);
    for (double y = 1620.0; y <= 2000.0; y += 0.37)
        ASSERT_EQ(ApproxDeltaT((y - 2000.0) / 100.0, *asDoubles), ApproxDeltaT((y - 2000.0) / 100.0, deliveredTables()))
            << y;
}

TEST(Nutation, MeanObliquityAtJ2000)
{
    // Meeus eq. 21.3: 84381.448" = 23.4392911 deg.
    EXPECT_NEAR(meanObliquityLaskar(0.0), 23.4392911, 1e-7);
}

TEST(Nutation, MeeusExample21a)
{
    // Meeus, Astronomical Algorithms, ex. 21.a: 1987 April 10, 0h TD:
    // dpsi = -3.788", deps = +9.443", eps0 = 23 26' 27.407", eps = 23 26' 36.850".
    // The book prints three decimals of an arc-second; the abridged series
    // is the one it used, so half a unit of the last place holds.
    constexpr double kNutationToleranceArcsec = 0.0005 + 1e-6;
    EphemerisWorkValues work;
    const double T = centuriesOf(2446895.5);
    CalcolaDeltaFi(T, deliveredTables(), work);
    EXPECT_NEAR(arcseconds(work.DeltaPsi), -3.788, kNutationToleranceArcsec);
    EXPECT_NEAR(arcseconds(work.DeltaEpsilon), 9.443, kNutationToleranceArcsec);
    EXPECT_NEAR(arcseconds(meanObliquityLaskar(T) - 23.0) - 26.0 * 60.0, 27.407, kNutationToleranceArcsec);
    // The book adds its rounded eps0 and deps: two half units.
    EXPECT_NEAR(arcseconds(work.TrueObliquity - 23.0) - 26.0 * 60.0, 36.850, 2.0 * kNutationToleranceArcsec);
}

TEST(Nutation, RowWithoutArgumentAddsOnlyToObliquity)
{
    EphemerisTables none{};
    EphemerisTables oneRow{};
    const double row[] = {0, 0, 0, 0, 0, 100, 10, 200, 20};
    for (std::size_t i = 0; i < 9; ++i) oneRow.NutationTerms[i] = row[i];
    const double T = 0.5;
    EphemerisWorkValues a;
    EphemerisWorkValues b;
    CalcolaDeltaFi(T, none, a);
    CalcolaDeltaFi(T, oneRow, b);
    EXPECT_DOUBLE_EQ(b.DeltaPsi, a.DeltaPsi);
    // (c7 + c8 T) in 0.0001", the rate column as it stands (per Julian century).
    EXPECT_NEAR(arcseconds(b.DeltaEpsilon - a.DeltaEpsilon), (200.0 + 20.0 * T) / 10000.0, 1e-12);
}

TEST(Nutation, The62ndRowIsNotSummed)
{
    EphemerisTables tables = deliveredTables();
    EphemerisWorkValues a;
    CalcolaDeltaFi(0.3, tables, a);
    for (std::size_t i = 61 * 9; i < 62 * 9; ++i) tables.NutationTerms[i] = 1e6;
    EphemerisWorkValues b;
    CalcolaDeltaFi(0.3, tables, b);
    EXPECT_EQ(a.DeltaPsi, b.DeltaPsi);
    EXPECT_EQ(a.DeltaEpsilon, b.DeltaEpsilon);
}

TEST(Moon, MeeusExample45a)
{
    // Meeus, Astronomical Algorithms, ex. 45.a (1st ed.) / 47.a (2nd ed.):
    // 1992 April 12, 0h TD. The printed values come from the 2nd-edition mean
    // longitude, which differs from the 1st-edition one used here by 5e-6 deg
    // at this instant; the apparent place uses the full nutation series, which
    // the abridged one follows to 0.0003".
    constexpr double kLongitudeToleranceDeg = 1e-5;
    constexpr double kLatitudeToleranceDeg = 2e-6;
    constexpr double kDistanceToleranceKm = 0.05;   // printed to 0.1 km
    constexpr double kParallaxToleranceDeg = 1e-6;
    constexpr double kApparentToleranceDeg = 1e-5;

    EphemerisWorkValues work;
    work.DeltaTFlag = "N";   // the instant is already TD
    const MoonPosition m = Posizion(at(1992, 4, 12), deliveredTables(), work, MoonPlace::Apparent);
    EXPECT_NEAR(m.Lambda, 133.162655, kLongitudeToleranceDeg);
    EXPECT_NEAR(m.beta, -3.229126, kLatitudeToleranceDeg);
    EXPECT_NEAR(m.Distance, 368409.7, kDistanceToleranceKm);
    EXPECT_NEAR(m.Parallax, 0.991990, kParallaxToleranceDeg);
    ASSERT_TRUE(m.apparent.has_value());
    EXPECT_NEAR(work.DeltaPsi, 0.004610, 1e-6);
    EXPECT_NEAR(work.TrueObliquity, 23.440636, 2e-6);   // printed to 1e-6, from the full series
    EXPECT_NEAR(m.apparent->Lambda2, 133.167265, kApparentToleranceDeg);
    EXPECT_NEAR(m.apparent->alfa, 134.688470, kApparentToleranceDeg);
    EXPECT_NEAR(m.apparent->DECL, 13.768368, kApparentToleranceDeg);
    EXPECT_EQ(work.TTd, work.TUt);
    EXPECT_EQ(m.DeltaTDays, 0.0);
}

TEST(Moon, DeltaTOnlyForExactlyS)
{
    struct Case {
        const char* flag;
        bool applied;
    };
    const Case cases[] = {{"S", true}, {"N", false}, {"s", false}, {"", false}, {"Si", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        EphemerisWorkValues work;
        work.DeltaTFlag = c.flag;
        const MoonPosition m = Posizion(at(1850, 6, 1), deliveredTables(), work, MoonPlace::Geometric);
        const double expected = c.applied ? ApproxDeltaT(work.TUt, deliveredTables()) / kSecondsPerDay : 0.0;
        EXPECT_DOUBLE_EQ(m.DeltaTDays, expected);
        EXPECT_NEAR((work.TTd - work.TUt) * kDaysPerJulianCentury, expected, 1e-9);
    }
}

TEST(Moon, GeometricPlaceLeavesTheNutationAlone)
{
    EphemerisWorkValues work;
    work.DeltaPsi = 1.0;
    work.DeltaEpsilon = 2.0;
    work.TrueObliquity = 3.0;
    const MoonPosition m = Posizion(at(2000, 1, 1), deliveredTables(), work, MoonPlace::Geometric);
    EXPECT_FALSE(m.apparent.has_value());
    EXPECT_EQ(work.DeltaPsi, 1.0);
    EXPECT_EQ(work.DeltaEpsilon, 2.0);
    EXPECT_EQ(work.TrueObliquity, 3.0);
}

TEST(Moon, TermsInMAreScaledByTheEccentricityFactor)
{
    // One longitude term of 1 degree at T = 10, where E = 0.97410 clearly differs from 1.
    const double T = 10.0;
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
    const EphemerisTables none{};
    const MoonSeries base = moonSeries(T, none);
    struct Case {
        const char* source;
        double cD, cM;
        double scale;
    };
    const Case cases[] = {
        {"no M: not scaled", 1, 0, 1.0},
        {"M: E", 0, 1, E},
        {"-M: E", 0, -1, E},
        {"2M: E^2", 0, 2, E * E},
        {"-2M with D: E^2", 1, -2, E * E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EphemerisTables one{};
        one.MoonTerms[0] = c.cD;
        one.MoonTerms[1] = c.cM;
        one.MoonTerms[4] = 1e6;   // 1 degree in longitude
        const MoonSeries s = moonSeries(T, one);
        EXPECT_NEAR(s.Lambda - base.Lambda, c.scale * std::sin(c.cD * s.D + c.cM * s.M), 1e-12);
    }
}

TEST(Moon, LongitudeIsNotReducedAgain)
{
    // The mean longitude is reduced into 0..360 before the periodic terms, which
    // reach about 6 degrees; over a month some hours fall outside 0..360.
    EphemerisWorkValues work;
    int outside = 0;
    for (double hour = 0; hour < 30 * 24; hour += 1.0) {
        const MoonPosition m = Posizion(at(2000, 1, 1, hour), deliveredTables(), work, MoonPlace::Geometric);
        if (m.Lambda < 0.0 || m.Lambda >= 360.0) ++outside;
        ASSERT_GT(m.Lambda, -8.0);
        ASSERT_LT(m.Lambda, 368.0);
    }
    EXPECT_GT(outside, 0);
}

TEST(Sun, MeeusExample24_25OnOctober13_1992)
{
    // 1992 October 13.0 TD. The Earth's L, B, R from the abridged series as
    // Meeus, ex. 25.b (2nd ed.) works them: L = 19.907372 deg (-43.63484796 rad),
    // B = -0.644" (printed -0.00000312 rad), R = 0.99760775 AU.
    EphemerisWorkValues work;
    work.DeltaTFlag = "N";
    Posizion(at(1992, 10, 13), deliveredTables(), work, MoonPlace::Apparent);
    const SolePlace s = Sole(deliveredTables(), work);
    EXPECT_NEAR(work.SunDistance, 0.99760775, 5e-9);
    EXPECT_NEAR(work.SunTrueLongitude, 199.907372 - 0.09033 / 3600.0, 1e-6);   // L + 180, FK5 -0.09033"
    EXPECT_NEAR(arcseconds(work.SunLatitude), 0.62, 0.01);   // 0.644" - 0.023" FK5
    EXPECT_NEAR(arcseconds(work.DeltaPsi), 15.908, 0.001);   // ex. 25.b: +15.908"
    EXPECT_NEAR(arcseconds(work.SunApparentLongitude - work.SunTrueLongitude - work.DeltaPsi), -20.539, 0.001);

    // The book's final place, from the full VSOP87 series: 13h 13m 30.749s,
    // -7 47' 01.74". The abridged series follows the full one to about 1",
    // here 0.2".
    constexpr double kFullTheoryToleranceArcsec = 0.5;
    EXPECT_NEAR(arcseconds(s.AlfaSole - (13.0 + 13.0 / 60.0 + 30.749 / 3600.0) * 15.0), 0.0, kFullTheoryToleranceArcsec);
    EXPECT_NEAR(arcseconds(s.DeclSole + (7.0 + 47.0 / 60.0 + 1.74 / 3600.0)), 0.0, kFullTheoryToleranceArcsec);

    // Ex. 24.a (1st ed.) / 25.a (2nd ed.), the low-accuracy method for the same
    // instant: apparent longitude 199.90894, alpha 198.38083, delta -7.78507,
    // R = 0.99766. That method is good to 0.01 deg (Meeus ch. 24); it is 10"
    // from the abridged VSOP87 place here.
    constexpr double kLowAccuracyToleranceDeg = 0.01;
    EXPECT_NEAR(work.SunApparentLongitude, 199.90894, kLowAccuracyToleranceDeg);
    EXPECT_NEAR(s.AlfaSole, 198.38083, kLowAccuracyToleranceDeg);
    EXPECT_NEAR(s.DeclSole, -7.78507, kLowAccuracyToleranceDeg);
    EXPECT_NEAR(work.SunDistance, 0.99766, 0.0001);
}

TEST(Sun, AberrationFollowsTheRadiusVector)
{
    // -20.4898" / R: about -20.84" near perihelion (R = 0.983 AU, early
    // January) and -20.15" near aphelion (R = 1.017 AU, early July).
    struct Case {
        const char* source;
        CalendarDate instant;
        double radius;
        double aberrationArcsec;
    };
    const Case cases[] = {
        {"perihelion 2000 Jan 3", at(2000, 1, 3), 0.983, -20.84},
        {"aphelion 2000 Jul 4", at(2000, 7, 4), 1.017, -20.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EphemerisWorkValues work;
        Posizion(c.instant, deliveredTables(), work, MoonPlace::Apparent);
        Sole(deliveredTables(), work);
        EXPECT_NEAR(work.SunDistance, c.radius, 0.0005);
        // Values quoted to 0.01".
        EXPECT_NEAR(arcseconds(work.SunApparentLongitude - work.SunTrueLongitude - work.DeltaPsi),
                    c.aberrationArcsec, 0.005);
    }
}

TEST(Sun, ApparentLongitudeIsNotReducedAfterTheMarchEquinox)
{
    // 2000 March 20, 7:25 UT: the geometric longitude has passed 0, the
    // apparent one (35" behind) has not.
    EphemerisWorkValues work;
    Posizion(at(2000, 3, 20, 7, 25), deliveredTables(), work, MoonPlace::Apparent);
    Sole(deliveredTables(), work);
    EXPECT_GE(work.SunTrueLongitude, 0.0);
    EXPECT_LT(work.SunTrueLongitude, 0.01);
    EXPECT_LT(work.SunApparentLongitude, 0.0);
    EXPECT_GT(work.SunApparentLongitude, -0.01);
}

TEST(EclipticToEquatorial, StaysInOneTurn)
{
    // The equinoxes and solstices of the ecliptic, obliquity 23.44 deg.
    struct Case {
        double lambda, ra, dec;
    };
    const Case cases[] = {{0, 0, 0}, {90, 90, 23.44}, {180, 180, 0}, {270, 270, -23.44}, {-0.001, 359.99908, -0.0004}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lambda);
        const EquatorialPlace p = eclipticToEquatorial(c.lambda, 0.0, 23.44);
        EXPECT_NEAR(p.RightAscension, c.ra, 1e-4);
        EXPECT_NEAR(p.Declination, c.dec, 1e-4);
    }
}
