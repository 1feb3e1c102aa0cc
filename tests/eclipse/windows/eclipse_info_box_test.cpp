// The information box's texts: the Julian day with grouped thousands, the
// angle forms rounded once with carry, the Sun's latitude in seconds, the
// Sun opposite the shadow for a lunar eclipse, and the approximate
// magnitudes of the solar and lunar cases.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eclipse/windows/eclipse_info_box.hpp"
#include "ephemeris/units.hpp"

using namespace orvo;

namespace {

// The sign comes from the degrees alone and covers the whole angle, so minutes and seconds extend
// away from zero: radians(-5, 7, 59.5) is -(5 + 7/60 + 59.5/3600) degrees. Minutes and seconds are
// normally given as positive numbers.
double radians(double degrees, double minutes = 0.0, double seconds = 0.0)
{
    // Zero degrees, even -0.0, count as positive. A negative angle below one degree is therefore
    // made by negating the result, or by passing negative seconds with zero degrees.
    const double sign = degrees < 0.0 ? -1.0 : 1.0;
    return sign * (std::fabs(degrees) + minutes / 60.0 + seconds / 3600.0) * kDegToRad;
}

// One hour is 15 degrees: 8h 58m 44.04s is 8.9789 h, or 134.6835 degrees. There is no sign
// handling here, so callers pass non-negative parts.
double hoursToRadians(double h, double m, double s) { return (h + m / 60.0 + s / 3600.0) * 15.0 * kDegToRad; }

}  // namespace

TEST(InfoBox, JulianDayWithGroupedThousands)
{
    SkyInstantCoordinates sky;
    // Doubles of this size lie about 5e-10 apart, so the six decimals compared below survive
    // storage.
    sky.Jd = 2451545.123456;
    EXPECT_EQ(FillEclipseInfoWindow(sky, EclipseKind::Solar).lblJD, "2.451.545,123456");
    // Below one thousand no grouping point may appear, and the decimals are still padded to six.
    sky.Jd = 625.5;
    EXPECT_EQ(FillEclipseInfoWindow(sky, EclipseKind::Solar).lblJD, "625,500000");
}

TEST(InfoBox, AngleFormsRoundOnceWithCarry)
{
    struct Case {
        const char* name;
        // The three forms share this signature, which lets one table drive them all. The angle is
        // in radians for the hour form too.
        std::string (*form)(double, NumberSymbols);
        double angle;
        const char* text;
    };
    // The carry rows sit just under a full unit: 59.96'' becomes 60,0'' at one decimal, which must
    // pass through 59' and turn 10° into 11°. Rounding the seconds after the split would print
    // 60,0''.
    const Case cases[] = {
        // Shown as computed: no half second added before the tenths.
        {"degree form", InfoDegreeForm, radians(10, 0, 10.0), " 10° 00' 10,0'' "},
        {"degree form, tenth up", InfoDegreeForm, radians(123, 45, 6.76), " 123° 45' 06,8'' "},
        {"degree form, carry into the degree", InfoDegreeForm, radians(10, 59, 59.96), " 11° 00' 00,0'' "},
        {"degree form, 360 reads 0", InfoDegreeForm, radians(359, 59, 59.99), " 00° 00' 00,0'' "},
        {"signed form, whole seconds", InfoSignedDegreeForm, radians(12, 34, 56.4), " +12° 34' 56'' "},
        {"signed form, seconds up", InfoSignedDegreeForm, radians(12, 34, 56.6), " +12° 34' 57'' "},
        {"signed form, carry into the minute", InfoSignedDegreeForm, radians(-5, 7, 59.5), " -05° 08' 00'' "},
        {"signed form, below one degree", InfoSignedDegreeForm, radians(-0.5), " -00° 30' 00'' "},
        {"signed form, zero", InfoSignedDegreeForm, 0.0, " +00° 00' 00'' "},
        {"hour form", InfoHourForm, hoursToRadians(8, 58, 44.04), " 08h 58m 44,0s "},
        {"hour form, carry into the hour", InfoHourForm, hoursToRadians(5, 59, 59.96), " 06h 00m 00,0s "},
        {"hour form, 24 reads 0", InfoHourForm, hoursToRadians(23, 59, 59.97), " 00h 00m 00,0s "},
    };
    // The empty braces pass default number symbols, which the expected texts show to have a
    // decimal comma.
    for (const Case& c : cases) EXPECT_EQ(c.form(c.angle, {}), c.text) << c.name;
}

TEST(InfoBox, TheSunsLatitudeInSecondsOnly)
{
    SkyInstantCoordinates sky;
    const struct {
        double seconds;
        const char* text;
    } cases[] = {{0.45, "          +0,45'' "}, {-0.456, "          -0,46'' "}, {0.0, "          +0,00'' "}};
    for (const auto& c : cases) {
        // Zero degrees give a positive sign, so the negative seconds of the second case pass
        // through unchanged.
        sky.SunLatitude = radians(0, 0, c.seconds);
        EXPECT_EQ(FillEclipseInfoWindow(sky, EclipseKind::Solar).lblLatEclSole, c.text) << c.seconds;
    }
}

TEST(InfoBox, CoordinatesOfTheSunAndTheMoon)
{
    SkyInstantCoordinates sky;
    sky.SunLongitude = radians(300, 0, 0);
    // Nutation is added to the longitude before display: 300° less 15'' reads 299° 59' 45,0''.
    sky.NutationLongitude = radians(0, 0, -15.0);
    sky.TopoSunRa = hoursToRadians(20, 0, 0);   // lunar: the shadow's centre
    sky.TopoSunDec = radians(20, 10, 5);
    sky.MoonLongitude = radians(120, 30, 0);
    // The minus stands outside the call because zero degrees cannot carry a sign.
    sky.MoonLatitude = -radians(0, 20, 30);
    sky.TopoMoonRa = hoursToRadians(8, 10, 20.26);
    sky.TopoMoonDec = radians(19, 0, 1);
    // The box shows semidiameters in arcminutes: 975/60 is 16,25 and 1002.6/60 is 16,71.
    sky.SunSemidiameterArcsec = 975.0;
    sky.TopoMoonSemidiameterArcsec = 1002.6;

    // For a lunar eclipse the stored position is turned to the opposite point: 20h less 12h is
    // 08h, and the declination changes sign.
    const EclipseInfoTexts lunar = FillEclipseInfoWindow(sky, EclipseKind::Lunar);
    EXPECT_EQ(lunar.lblLongSole, " 299° 59' 45,0'' ");
    EXPECT_EQ(lunar.lblARappSole, " 08h 00m 00,0s ");  // opposite the shadow
    EXPECT_EQ(lunar.lblDEappSole, " -20° 10' 05'' ");
    EXPECT_EQ(lunar.lblSemidSole, "16,25' ");
    EXPECT_EQ(lunar.lblLongLuna, " 120° 30' 00,0'' ");
    EXPECT_EQ(lunar.lblLatEclLuna, " -00° 20' 30'' ");
    EXPECT_EQ(lunar.lblARappLuna, " 08h 10m 20,3s ");
    EXPECT_EQ(lunar.lblDEappLuna, " +19° 00' 01'' ");
    EXPECT_EQ(lunar.lblSemidLuna, "16,71' ");

    // The same coordinates read as a solar case are shown unturned, so the kind alone decides.
    const EclipseInfoTexts solar = FillEclipseInfoWindow(sky, EclipseKind::Solar);
    EXPECT_EQ(solar.lblARappSole, " 20h 00m 00,0s ");
    EXPECT_EQ(solar.lblDEappSole, " +20° 10' 05'' ");
}

TEST(InfoBox, SolarMagnitudeByTheDiscs)
{
    struct Case {
        const char* name;
        // S and M are the semidiameters of the Sun and the Moon, A the Moon's altitude and p the
        // distance of the centres, all in degrees.
        double S, M, A, p;
        double value;
        const char* text;
    };
    // The linear rule is (S + M - p) / 2S: the partial row gives (0.52 - 0.30) / 0.54 = 0.407. For
    // the high total row the ratio 0.53/0.52 is squared, 1.03883, and the value itself is rounded
    // to 1.039, whereas the low rows keep the unrounded quotient.
    const Case cases[] = {
        {"discs apart", 0.27, 0.25, 30.0, 0.6, 0.0, "0,000 "},
        {"partial", 0.27, 0.25, 30.0, 0.30, 0.22 / 0.54, "0,407 "},
        {"total, Moon high: the square", 0.26, 0.28, 30.0, 0.01, 1.039, "1,039 "},
        {"total, Moon low: linear", 0.26, 0.28, 0.5, 0.01, 0.53 / 0.52, "1,019 "},
        {"annular, Moon high: the areas", 0.27, 0.25, 30.0, 0.01, 0.927, "0,927 "},
        {"annular, Moon low: linear", 0.27, 0.25, 0.5, 0.01, 0.51 / 0.54, "0,944 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ApproximateMagnitude m = ApproximateSolarMagnitude(c.S, c.M, c.A, c.p);
        EXPECT_NEAR(m.Value, c.value, 1e-12);
        EXPECT_EQ(m.Caption, "Magnitudine appross. eclisse");
        // Through the box: the Sun and the Moon on the equator, p apart.
        SkyInstantCoordinates sky;
        sky.TopoSunRa = 1.0;
        // On the equator a difference in right ascension is the arc itself, with no cosine factor.
        sky.TopoMoonRa = 1.0 + c.p * kDegToRad;
        sky.SunSemidiameter = c.S;
        sky.MoonSemidiameter = c.M;
        sky.MoonAltitude = c.A;
        const EclipseInfoTexts t = FillEclipseInfoWindow(sky, EclipseKind::Solar);
        EXPECT_EQ(t.lblMagnit, c.text);
        EXPECT_EQ(t.Label10, "Magnitudine appross. eclisse");
    }
}

TEST(InfoBox, LunarMagnitudeByTheShadow)
{
    struct Case {
        const char* name;
        double p;
        const char* caption;
        const char* text;
    };
    // With radii 0.7 and 1.24 and semidiameter 0.27, the magnitude is (radius + 0.27 - p) / 0.54.
    // At p = 0.5 the umbra gives 0.47/0.54 = 0,87. At p = 1.2 the Moon is beyond 0.97, so the
    // penumbra applies: 0.31/0.54 = 0,57. Past 1.51 nothing is touched.
    const Case cases[] = {
        {"in the umbra", 0.5, "Magnit. appross. in Ombra", "0,87"},
        {"wholly in the umbra", 0.1, "Magnit. appross. in Ombra", "1,61"},
        {"in the penumbra", 1.2, "Magnit. appross. in Penombra", "0,57"},
        {"outside", 2.0, "Magnitudine appross. eclisse", "0,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkyInstantCoordinates sky;
        sky.TopoSunRa = 2.0;  // the shadow's centre
        sky.TopoSunDec = 0.0;
        sky.TopoMoonRa = 2.0;
        sky.TopoMoonDec = -c.p * kDegToRad;
        sky.UmbraRadius = 0.7;
        sky.PenumbraRadius = 1.24;
        sky.MoonSemidiameter = 0.27;
        const EclipseInfoTexts t = FillEclipseInfoWindow(sky, EclipseKind::Lunar);
        EXPECT_EQ(t.Label10, c.caption);
        EXPECT_EQ(t.lblMagnit, c.text);
    }
}

TEST(InfoBox, SeparationOfTheCentres)
{
    EXPECT_NEAR(CentreSeparation(0.0, 0.0, 0.0, radians(0.5)), 0.5, 1e-12);
    // One degree of right ascension at declination 60° shrinks by cos 60° to about half a degree.
    // The tolerance allows for the difference between the arc and that flat product.
    EXPECT_NEAR(CentreSeparation(radians(10), radians(60), radians(11), radians(60)), 0.5, 0.001);
    // Opposite poles yield 100000, not 180. No real separation in degrees is that large, so it
    // reads as far apart against any disc or shadow radius.
    EXPECT_EQ(CentreSeparation(0.0, radians(90), 0.0, radians(-90)), 100000.0);
}
