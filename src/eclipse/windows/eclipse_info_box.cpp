/*
 * Turns the coordinates of one instant into the label texts of the information box.
 * FillEclipseInfoWindow formats the angles with the three Info...Form functions, gets the distance
 * of the centres from CentreSeparation and passes it to the solar or lunar magnitude function,
 * which returns both value and caption. Nothing is kept between calls. Coordinates come in as
 * radians, while separations, semidiameters and shadow radii are compared in degrees.
 */
#include "eclipse/windows/eclipse_info_box.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "ephemeris/units.hpp"

namespace orvo {

namespace {

// Below this altitude (degrees) the Moon's disc is taken as flattened by
// refraction, and the linear overlap is shown.
constexpr double kLowMoonAltitude = 0.573;
constexpr double kFarApart = 100000.0;
constexpr double kFullCircleDegrees = 360.0;
constexpr double kFullDayHours = 24.0;
// What a value a rounding left a hair below its decimal is lifted by before
// it is cut.
constexpr double kCutGuard = 1e-9;

// Rounds halves upwards: 0.9876 at scale 1000 gives floor(987.6 + 0.5) / 1000 = 0.988.
double RoundedTo(double value, double scale) { return std::floor(scale * value + 0.5) / scale; }

std::string Units(const Sexagesimal& s, NumberSymbols symbols)
{
    return formatPattern(s.units, "00", symbols) + "° " + formatPattern(s.minutes, "00", symbols) + "' ";
}

}  // namespace

double CentreSeparation(double ra1, double dec1, double ra2, double dec2)
{
    // Takes radians and returns degrees. With equal right ascensions and declinations 0.01 apart,
    // s is about 0.005 and the result about 0.573.
    const double sinRa = std::sin((ra1 - ra2) / 2.0);
    const double sinDec = std::sin((dec1 - dec2) / 2.0);
    const double h = sinRa * sinRa * std::cos(dec1) * std::cos(dec2) + sinDec * sinDec;
    // The absolute value keeps a tiny negative h from making the root NaN. An s of 1 or more
    // returns a distance so large that the magnitude functions find the discs apart.
    const double s = std::sqrt(std::fabs(h));
    return s >= 1.0 ? kFarApart : 2.0 * ArcSin(s) * kRadToDeg;
}

ApproximateMagnitude ApproximateSolarMagnitude(double S, double M, double A, double p)
{
    ApproximateMagnitude m;
    m.Caption = kMagnitudeCaption;
    // Discs that only touch count as apart too, and Value stays 0.
    if (S + M <= p) return m;
    const double linear = (S + M - p) / (2.0 * S);
    const bool low = A < kLowMoonAltitude;
    // With S = 0.26 and M = 0.27, p = 0.26 leaves the Sun partly outside and gives 0.27 / 0.52 =
    // 0.519. At p = 0.005 the Sun is wholly covered: 0.525 / 0.52 = 1.0096, squared and rounded to
    // 1.019. Equal discs take the other branch, where both formulas give 1 at p = 0.
    if (M > S)
        m.Value = (p + S > M || low) ? linear : RoundedTo(linear * linear, 1000.0);
    else
        m.Value = (p + M > S || low) ? linear : RoundedTo(((S + M) * (S + M) - p * p) / (4.0 * S * S), 1000.0);
    return m;
}

ApproximateMagnitude ApproximateLunarMagnitude(double U, double P, double M, double p)
{
    ApproximateMagnitude m;
    // The umbra is tested first because it lies inside the penumbra, so a Moon touching it would
    // pass the second test as well. With U = 0.7, M = 0.26 and p = 0.6 the value is 0.36 / 0.52,
    // rounded to 0.69.
    if (U + M > p) {
        m.Caption = kUmbraMagnitudeCaption;
        m.Value = RoundedTo((U + M - p) / (2.0 * M), 100.0);
    } else if (P + M > p) {
        m.Caption = kPenumbraMagnitudeCaption;
        m.Value = RoundedTo((P + M - p) / (2.0 * M), 100.0);
    } else {
        m.Caption = kMagnitudeCaption;
    }
    return m;
}

std::string InfoDegreeForm(double angle, NumberSymbols symbols)
{
    Sexagesimal s = splitSexagesimal(angle * kRadToDeg, 1, SecondsRounding::Nearest);
    // Rounding can carry 359° 59' 59.97'' up to 360°, which is taken back to 0° here. One turn at
    // most is removed, so the angle must already be reduced.
    if (s.units >= kFullCircleDegrees) s.units -= kFullCircleDegrees;
    return " " + Units(s, symbols) + formatPattern(s.seconds, "00.0", symbols) + "'' ";
}

std::string InfoSignedDegreeForm(double angle, NumberSymbols symbols)
{
    const Sexagesimal s = splitSexagesimal(angle * kRadToDeg, 0, SecondsRounding::Nearest);
    // The sign comes from the angle itself, because a zero in the degrees could not carry it for
    // angles between -1° and 0°.
    return " " + SignCharacter(angle) + Units(s, symbols) + formatPattern(s.seconds, "00", symbols) + "'' ";
}

std::string InfoHourForm(double angle, NumberSymbols symbols)
{
    // Fifteen degrees make one hour; a carry up to 24h is wrapped on the next line.
    Sexagesimal s = splitSexagesimal(angle * kRadToDeg / 15.0, 1, SecondsRounding::Nearest);
    if (s.units >= kFullDayHours) s.units -= kFullDayHours;
    return " " + formatPattern(s.units, "00", symbols) + "h " + formatPattern(s.minutes, "00", symbols) + "m " +
           formatPattern(s.seconds, "00.0", symbols) + "s ";
}

EclipseInfoTexts FillEclipseInfoWindow(const SkyInstantCoordinates& sky, EclipseKind kind, NumberSymbols symbols)
{
    EclipseInfoTexts t;
    const bool solar = kind == EclipseKind::Solar;
    // The Sun: for a lunar eclipse, the point opposite the shadow's centre.
    const double sunRa = solar ? sky.TopoSunRa : ReduceAngle2Pi(sky.TopoSunRa - kPi);
    const double sunDec = solar ? sky.TopoSunDec : -sky.TopoSunDec;

    t.lblJD = formatPattern(sky.Jd, "#,###,##0.000000", symbols);
    // The sum can pass a full turn, so it is reduced before formatting.
    t.lblLongSole = InfoDegreeForm(ReduceAngle2Pi(sky.SunLongitude + sky.NutationLongitude), symbols);
    // Only the seconds are printed, as the Sun's ecliptic latitude stays within a few arcseconds;
    // blanks fill the place of degrees and minutes.
    const Sexagesimal latitude = splitSexagesimal(sky.SunLatitude * kRadToDeg, 2, SecondsRounding::Nearest);
    t.lblLatEclSole =
        std::string(10, ' ') + SignCharacter(sky.SunLatitude) + formatPattern(latitude.seconds, "0.00", symbols) + "'' ";
    t.lblARappSole = InfoHourForm(sunRa, symbols);
    t.lblDEappSole = InfoSignedDegreeForm(sunDec, symbols);
    t.lblSemidSole = formatPattern(sky.SunSemidiameterArcsec / 60.0, "00.00", symbols) + "' ";
    t.lblLongLuna = InfoDegreeForm(sky.MoonLongitude, symbols);
    t.lblLatEclLuna = InfoSignedDegreeForm(sky.MoonLatitude, symbols);
    t.lblARappLuna = InfoHourForm(sky.TopoMoonRa, symbols);
    t.lblDEappLuna = InfoSignedDegreeForm(sky.TopoMoonDec, symbols);
    t.lblSemidLuna = formatPattern(sky.TopoMoonSemidiameterArcsec / 60.0, "00.00", symbols) + "' ";

    if (solar) {
        const double p = CentreSeparation(sunRa, sunDec, sky.TopoMoonRa, sky.TopoMoonDec);
        const ApproximateMagnitude m =
            ApproximateSolarMagnitude(sky.SunSemidiameter, sky.MoonSemidiameter, sky.MoonAltitude, p);
        // Magnitude keeps the uncut value, so 1.0096 stays there while the label reads 1.009.
        t.Magnitude = m.Value;
        t.Label10 = m.Caption;
        // Cut, not rounded, to three decimals.
        const double cut = std::trunc(m.Value * 1000.0 + kCutGuard) / 1000.0;
        t.lblMagnit = formatPattern(cut, "0.000 ", symbols);
    } else {
        // Uses the shadow's centre as given, not sunRa and sunDec, which have been turned to the
        // opposite side of the sky.
        const double p = std::fabs(CentreSeparation(sky.TopoSunRa, sky.TopoSunDec, sky.TopoMoonRa, sky.TopoMoonDec));
        const ApproximateMagnitude m =
            ApproximateLunarMagnitude(sky.UmbraRadius, sky.PenumbraRadius, sky.MoonSemidiameter, p);
        t.Magnitude = m.Value;
        t.Label10 = m.Caption;
        t.lblMagnit = formatPattern(m.Value, "0.00", symbols);
    }
    return t;
}

}  // namespace orvo
