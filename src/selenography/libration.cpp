/*
 * Computes the Moon's libration, the position angle of its axis and the corrections for an
 * observer's place. librazione runs the chain: times, the Moon's place, optical libration,
 * physical libration, axis angle, then the shift due to parallax, each stage using the ones before
 * it. The smaller functions for the node and for the optical and physical parts stand apart
 * because the Sun's selenographic position is found with them too. librationTotals adds the parts
 * up, and formatLibrationAngle writes an angle.
 */
#include "selenography/libration.hpp"

#include <algorithm>
#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/units.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

// Flattening term of the topocentric parallax in the zenith distance.
constexpr double kParallaxFlatteningTerm = 0.0084;

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

// An angle in radians reduced into -pi < x <= pi.
double signedTurn(double x)
{
    // fmod keeps the sign of x and leaves it within one turn of zero, so a single correction
    // either way is enough: 350 degrees become -10, and -180 becomes 180.
    x = std::fmod(x, kTwoPi);
    if (x > kPi) x -= kTwoPi;
    if (x <= -kPi) x += kTwoPi;
    return x;
}

// An angle in radians reduced into [0, 2 pi).
double wholeTurn(double x)
{
    x = std::fmod(x, kTwoPi);
    if (x < 0.0) x += kTwoPi;
    // A tiny negative angle plus a full turn can round to exactly 2 pi, which lies outside the
    // range; it is returned as 0.
    return x >= kTwoPi ? 0.0 : x;
}

double timeOfDayHours(double hour, double minute, float second)
{
    // 6 h 30 min 36 s gives 6 + 0.5 + 0.01 = 6.51.
    return hour + minute / kMinutesPerHour + static_cast<double>(second) / kSecondsPerHour;
}

}  // namespace

double meanAscendingNode(double T)
{
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double T4 = T3 * T;
    // In degrees and not reduced: the node runs backwards by more than five turns a century, so T
    // = 1 gives about -1809. Callers use it inside sines and cosines, where whole turns do not
    // matter.
    return 125.044555 - 1934.1361849 * T + 0.0020762 * T2 + T3 / 467410.0 - T4 / 60616000.0;
}

// Turns a direction, given as its angle W from the node and its latitude, into the Moon's
// equatorial frame, tilted by I. Both results are in radians. With W and beta 0 both come out 0;
// with W at 90 degrees and beta 0, A is 90 degrees and b is minus the inclination.
OpticalLibrationAngles opticalLibrationAngles(double W, double beta)
{
    const double I = Conv(kLunarEquatorInclinationDegrees);
    OpticalLibrationAngles o;
    // Sine and cosine parts are passed separately so that the quadrant of A survives; their plain
    // quotient would confuse directions half a turn apart.
    o.A = quadrantArctangent(std::sin(W) * std::cos(beta) * std::cos(I) - std::sin(beta) * std::sin(I),
                             std::cos(W) * std::cos(beta));
    o.b = std::asin(-std::sin(W) * std::cos(beta) * std::sin(I) - std::sin(beta) * std::cos(I));
    return o;
}

// Sums the three series of the physical libration. The arguments are in radians, the coefficients
// and the sums in degrees. The results depend on the instant alone and not on the direction, so
// one set serves the Earth's direction as well as the Sun's.
PhysicalLibrationTerms physicalLibrationTerms(double T, const MoonSeries& moon)
{
    const double D = moon.D;
    const double M = moon.M;
    const double Mp = moon.Mp;
    const double F = moon.F;
    // Eccentricity factor of the Earth's orbit, and the arguments K1, K2, Omega.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T * T;
    // K1, K2 and Omega are given in degrees and must be converted before they enter a sine.
    const double K1 = Conv(119.75 + 131.849 * T);
    const double K2 = Conv(72.56 + 20.186 * T);
    const double Omega = Conv(meanAscendingNode(T));
    PhysicalLibrationTerms s;
    s.rho = -0.02752 * std::cos(Mp) - 0.02245 * std::sin(F) + 0.00684 * std::cos(Mp - 2 * F) -
            0.00293 * std::cos(2 * F) - 0.00085 * std::cos(2 * F - 2 * D) - 0.00054 * std::cos(Mp - 2 * D) -
            0.00020 * std::sin(Mp + F) - 0.00020 * std::cos(Mp + 2 * F) - 0.00020 * std::cos(Mp - F) +
            0.00014 * std::cos(Mp + 2 * F - 2 * D);
    s.sigma = -0.02816 * std::sin(Mp) + 0.02244 * std::cos(F) - 0.00682 * std::sin(Mp - 2 * F) -
              0.00279 * std::sin(2 * F) - 0.00083 * std::sin(2 * F - 2 * D) + 0.00069 * std::sin(Mp - 2 * D) +
              0.00040 * std::cos(Mp + F) - 0.00025 * std::sin(2 * Mp) - 0.00023 * std::sin(Mp + 2 * F) +
              0.00020 * std::cos(Mp - F) + 0.00019 * std::sin(Mp - F) + 0.00013 * std::sin(Mp + 2 * F - 2 * D) -
              0.00010 * std::cos(Mp - 3 * F);
    // E scales the leading term in M alone. It is 1 at T = 0 and about 0.9975 a century later.
    s.tau = 0.02520 * E * std::sin(M) + 0.00473 * std::sin(2 * Mp - 2 * F) - 0.00467 * std::sin(Mp) +
            0.00396 * std::sin(K1) + 0.00276 * std::sin(2 * Mp - 2 * D) + 0.00196 * std::sin(Omega) -
            0.00183 * std::cos(Mp - F) + 0.00115 * std::sin(Mp - 2 * D) - 0.00096 * std::sin(Mp - D) +
            0.00046 * std::sin(2 * F - 2 * D) - 0.00039 * std::sin(Mp - F) - 0.00032 * std::sin(Mp - M - D) +
            0.00027 * std::sin(2 * Mp - M - 2 * D) + 0.00023 * std::sin(K2) - 0.00014 * std::sin(2 * D) +
            0.00014 * std::cos(2 * Mp - 2 * F) - 0.00012 * std::sin(Mp - 2 * F) - 0.00012 * std::sin(2 * Mp) +
            0.00011 * std::sin(2 * Mp - 2 * M - 2 * D);
    return s;
}

// Applies the series to one direction, with the angles in radians and the results in degrees. At A
// = 0 the latitude part is sigma and at 90 degrees it is -rho. With bOptical at 0 the longitude
// part is just -tau; the tangent makes the rest grow towards the poles.
PhysicalLibration physicalLibration(const PhysicalLibrationTerms& s, double A, double bOptical)
{
    PhysicalLibration p;
    p.longitudeDegrees = -s.tau + (s.rho * std::cos(A) + s.sigma * std::sin(A)) * std::tan(bOptical);
    p.latitudeDegrees = s.sigma * std::cos(A) - s.rho * std::sin(A);
    return p;
}

// Gives the local sidereal time in radians, from 0 up to 2 pi. The Julian day must include the
// same time of day as the hour, minute and second passed, since that time is subtracted again to
// reach 0h. East longitudes are positive.
double CalcolaTsl(double julianDay, double hour, double minute, float second, double longitudeDegrees)
{
    const double dayHours = timeOfDayHours(hour, minute, second);
    // Universal time of day in sidereal hours.
    const double u = dayHours * kSiderealHoursPerSolarHour;
    // Julian centuries from 1900 January 0.5 to 0h UT of the date.
    const double T0 = (julianDay - dayHours / kHoursPerDay - kJ1900) / kDaysPerJulianCentury;
    // Sidereal time at 0h, revolutions; its fraction keeps the sign.
    const double S = 0.276919398 + 100.0021359 * T0 + 0.000001075 * T0 * T0;
    // A date before 1900 can leave a negative fraction, -0.25 turns giving -6 hours; the last line
    // brings the sum back into one turn.
    const double h = kHoursPerDay * (S - std::trunc(S)) + u;
    const double a = radians(kDegreesPerHour * h + longitudeDegrees);
    // floor rounds down for negative angles too: -90 degrees are -0.25 turns, less -1 is 0.75,
    // that is 270.
    return kTwoPi * (a / kTwoPi - std::floor(a / kTwoPi));
}

// Stage order matters: work is filled on the way, and the nutation must be there before the axis
// angle is formed. Angles are kept in radians, with degree copies in the members ending in Degr or
// Deg.
Libration librazione(const CalendarDate& instant, const LibrationSite& site, const EphemerisTables& tables,
                     EphemerisWorkValues& work)
{
    Libration out;
    // Narrowed once and used for both the Julian day and CalcolaTsl, so that the time subtracted
    // there is the one that was added here.
    const auto second = static_cast<float>(instant.Second);

    // Instant in universal and dynamical time.
    out.JulianDay = DateToJulian(instant.astronomicalYear(), instant.Month, instant.Day, instant.Hour,
                                 instant.Minute, static_cast<double>(second));
    work.TUt = (out.JulianDay - kJ2000) / kDaysPerJulianCentury;
    // The correction is applied only for the flag S; otherwise dynamical and universal time are
    // the same.
    const double deltaT = site.DeltaTFlag == "S" ? ApproxDeltaT(work.TUt, tables) : 0.0;
    work.TTd = (out.JulianDay + deltaT / kSecondsPerDay - kJ2000) / kDaysPerJulianCentury;
    const double T = work.TTd;

    // The Moon's geocentric place, mean equinox of date, and the mean
    // arguments D, M, M', F (radians).
    const MoonSeries moon = moonSeries(T, tables);
    const double parallax = radians(moon.Parallax);

    // Longitude of the Moon's mean ascending node.
    out.Omega = meanAscendingNode(T);

    // Optical libration.
    const double W = Conv(moon.Lambda - out.Omega);
    const double beta = Conv(moon.beta);
    const double I = Conv(kLunarEquatorInclinationDegrees);
    const double lambda = Conv(moon.Lambda);
    const OpticalLibrationAngles optical = opticalLibrationAngles(W, beta);
    const double A = optical.A;
    const double bOptical = optical.b;
    // A and F can lie on either side of a full turn: 1 less 359 degrees is -358, which becomes the
    // true libration of 2.
    const double lOptical = signedTurn(A - moon.F);
    out.ElleUno = lOptical;
    out.ElleUnoDegr = degrees(lOptical);
    out.BetaPrimo = bOptical;
    out.BetaPrimoDeg = degrees(bOptical);

    // Physical libration.
    const PhysicalLibrationTerms s = physicalLibrationTerms(T, moon);
    const PhysicalLibration physical = physicalLibration(s, A, bOptical);
    out.ElleDueDegr = physical.longitudeDegrees;
    out.ElleDue = radians(physical.longitudeDegrees);
    out.BetaSecondoDegr = physical.latitudeDegrees;
    out.BetaSecondo = radians(physical.latitudeDegrees);

    // Position angle of the axis, from the nutation and true obliquity.
    CalcolaDeltaFi(T, tables, work);
    const double V = Conv(out.Omega + work.DeltaPsi + s.sigma / std::sin(I));
    const double deltaPsi = Conv(work.DeltaPsi);
    const double epsilon = Conv(work.TrueObliquity);
    const double rho = Conv(s.rho);
    const double X = std::sin(I + rho) * std::sin(V);
    const double Y = std::sin(I + rho) * std::cos(V) * std::cos(epsilon) - std::cos(I + rho) * std::sin(epsilon);
    // The direction of the axis, found from its two components; the length of the same pair enters
    // sinP below.
    const double omega = quadrantArctangent(X, Y);
    // Apparent longitude and right ascension of the Moon.
    const double lambdaApparent = lambda + deltaPsi;
    // Both arguments are the usual components divided by the cosine of beta, which is positive, so
    // the quadrant is unchanged.
    const double alpha = quadrantArctangent(
        std::sin(lambdaApparent) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon), std::cos(lambdaApparent));
    // Optical and physical latitude together, as the axis angle and the parallax terms need the
    // full value.
    const double b = out.BetaPrimo + out.BetaSecondo;
    const double sinP = std::sqrt(X * X + Y * Y) * std::cos(alpha - omega) / std::cos(b);
    // Rounding can push the quotient just past 1, where asin gives NaN; the clamp prevents that,
    // as it does for the zenith distance.
    out.P = std::asin(std::clamp(sinP, -1.0, 1.0));
    out.PDegr = degrees(out.P);

    // Topocentric corrections: apparent declination, sidereal angle, hour
    // angle, parallactic angle and zenith distance of the Moon at the site.
    const double delta = std::asin(std::sin(beta) * std::cos(epsilon) +
                                   std::cos(beta) * std::sin(epsilon) * std::sin(lambdaApparent));
    // The sidereal time follows the Earth's rotation, so it takes the instant as typed in
    // universal time and not the dynamical time used for the Moon.
    out.Tsl = CalcolaTsl(out.JulianDay, instant.Hour, instant.Minute, second, site.Longitude);
    const double phi = Conv(site.Latitude);
    // Hour angle: the local sidereal time less the Moon's right ascension, from 0 up to a full
    // turn.
    const double H = wholeTurn(out.Tsl - alpha);
    const double Q = quadrantArctangent(std::cos(phi) * std::sin(H),
                                        std::sin(phi) * std::cos(delta) - std::cos(phi) * std::sin(delta) * std::cos(H));
    const double cosZ = std::sin(delta) * std::sin(phi) + std::cos(delta) * std::cos(phi) * std::cos(H);
    const double z = std::acos(std::clamp(cosZ, -1.0, 1.0));
    // The shift depends on the Moon's height: none in the zenith, where z is 0, and the whole
    // parallax at z = 90 degrees, where the flattening term vanishes.
    const double parallaxTopocentric = parallax * (std::sin(z) + kParallaxFlatteningTerm * std::sin(2.0 * z));
    out.DeltaElle = -parallaxTopocentric * std::sin(Q - out.P) / std::cos(b);
    out.DeltaBeta = parallaxTopocentric * std::cos(Q - out.P);
    // Uses DeltaElle and DeltaBeta, so it must come after both.
    out.DeltaP = out.DeltaElle * std::sin(b + out.DeltaBeta) - parallaxTopocentric * std::sin(Q) * std::tan(delta);
    return out;
}

// Adds the parts in radians and converts each sum once. P gets just its parallax correction,
// because the physical libration already entered it through rho, sigma and b.
LibrationTotals librationTotals(const Libration& libration)
{
    const double l = libration.ElleUno + libration.ElleDue;
    const double b = libration.BetaPrimo + libration.BetaSecondo;
    LibrationTotals t;
    t.Longitude = degrees(l);
    t.Latitude = degrees(b);
    t.TopocentricLongitude = degrees(l + libration.DeltaElle);
    t.TopocentricLatitude = degrees(b + libration.DeltaBeta);
    t.TopocentricP = degrees(libration.P + libration.DeltaP);
    return t;
}

std::string formatLibrationAngle(double degrees)
{
    // Zero carries the minus sign, as every angle that is not positive.
    const Sexagesimal parts = splitSexagesimal(degrees, 1, SecondsRounding::Nearest);
    // The sign is put in front by hand, so that an angle between 0 and -1 degree keeps its minus
    // although its whole degrees are 0.
    std::string text = degrees > 0.0 ? "" : "-";
    text += std::to_string(static_cast<long long>(parts.units));
    text += "°";
    text += std::to_string(parts.minutes);
    text += "'";
    text += formatPattern(parts.seconds, "##.0''");
    return text;
}

}  // namespace orvo
