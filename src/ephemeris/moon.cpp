/*
 * Computes the Moon's place from its periodic series. Posizion converts the entered instant to
 * centuries in universal time, adds delta T if the flag asks for it, and evaluates moonSeries at
 * the resulting time. moonSeries depends only on its time and the tables, while Posizion also
 * writes times, and for an apparent place the nutation, into the shared work values. The apparent
 * place is built on top of the geometric one, which is returned unchanged.
 */
#include "ephemeris/moon.hpp"

#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/sun.hpp"

namespace orvo {

namespace {

// Coefficients of the sums are in 0.000001 degree and 0.001 km.
constexpr double kMicrodegreesPerDegree = 1e6;
constexpr double kMetresPerKm = 1e3;

double degrees(double radians) { return radians * 180.0 / kPi; }

// The eccentricity factor of a term by its multiplier of M.
double eccentricityFactor(double multiplierOfM, double E)
{
    // The sign of the multiplier has no effect on the factor: -2 and 2 both give E * E, and 0
    // gives 1.
    const double m = std::fabs(multiplierOfM);
    if (m == 1.0) return E;
    if (m == 2.0) return E * E;
    return 1.0;
}

}  // namespace

MoonSeries moonSeries(double T, const EphemerisTables& tables)
{
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double T4 = T3 * T;
    MoonSeries out;
    // Moon's mean longitude.
    const double Lp = Conv(218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0 - T4 / 65194000.0);
    // Mean elongation, Sun's and Moon's mean anomalies, argument of latitude.
    out.D = Conv(297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0 - T4 / 113065000.0);
    out.M = Conv(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0);
    out.Mp = Conv(134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0 - T4 / 14712000.0);
    out.F = Conv(93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0);
    // Venus, Jupiter and the flattening of the Earth.
    const double A1 = Conv(119.75 + 131.849 * T);
    const double A2 = Conv(53.09 + 479264.29 * T);
    const double A3 = Conv(313.45 + 481266.484 * T);
    // Eccentricity of the Earth's orbit.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    // Periodic terms in longitude and distance, then in latitude.
    double sumL = 0.0;
    double sumR = 0.0;
    double sumB = 0.0;
    for (std::size_t r = 0; r < kMoonLongitudeRows; ++r) {
        // A row holds four multipliers, then c[4] for longitude and c[5] for distance, so one
        // argument serves both sums: sine for the first, cosine for the second.
        const double* c = &tables.MoonTerms[kMoonLongitudeRowSize * r];
        const double arg = out.D * c[0] + out.M * c[1] + out.Mp * c[2] + out.F * c[3];
        const double e = eccentricityFactor(c[1], E);
        sumL += c[4] * std::sin(arg) * e;
        sumR += c[5] * std::cos(arg) * e;
    }
    // The latitude rows begin at 60 * 6 = 360. The last one ends at 360 + 5 * 59 + 4 = 659, the
    // final element of MoonTerms.
    const std::size_t latitudeStart = kMoonLongitudeRows * kMoonLongitudeRowSize;
    for (std::size_t r = 0; r < kMoonLatitudeRows; ++r) {
        const double* c = &tables.MoonTerms[latitudeStart + kMoonLatitudeRowSize * r];
        const double arg = out.D * c[0] + out.M * c[1] + out.Mp * c[2] + out.F * c[3];
        sumB += c[4] * std::sin(arg) * eccentricityFactor(c[1], E);
    }
    // Additive terms.
    sumL += 3958.0 * std::sin(A1) + 1962.0 * std::sin(Lp - out.F) + 318.0 * std::sin(A2);
    // The additive terms take no factor E. They are in millionths of a degree like the table sums,
    // so they have to be added before the divisions below.
    sumB += -2235.0 * std::sin(Lp) + 382.0 * std::sin(A3) + 175.0 * std::sin(A1 - out.F) +
            175.0 * std::sin(A1 + out.F) + 127.0 * std::sin(Lp - out.Mp) - 115.0 * std::sin(Lp + out.Mp);

    // Lp is in radians and sumL in millionths of a degree; both become degrees before they are
    // added.
    out.Lambda = degrees(Lp) + sumL / kMicrodegreesPerDegree;
    out.beta = sumB / kMicrodegreesPerDegree;
    out.DeltaR = sumR;
    out.Distance = kMoonMeanDistanceKm + sumR / kMetresPerKm;
    out.Parallax = degrees(std::asin(kEarthRadiusKm / out.Distance));
    return out;
}

MoonPosition Posizion(const CalendarDate& instant, const EphemerisTables& tables, EphemerisWorkValues& work,
                      MoonPlace place)
{
    // The instant in universal time.
    const double jd = DateToJulian(instant.astronomicalYear(), instant.Month, instant.Day, instant.Hour,
                                   instant.Minute, instant.Second);
    work.TUt = (jd - kJ2000) / kDaysPerJulianCentury;
    // Delta T, only when the site asks for it.
    const double deltaT = work.DeltaTFlag == "S" ? ApproxDeltaT(work.TUt, tables) : 0.0;
    // Delta T goes from seconds to days before it joins the Julian date. When it is 0, TTd equals
    // TUt.
    work.TTd = (jd + deltaT / kSecondsPerDay - kJ2000) / kDaysPerJulianCentury;

    const MoonSeries s = moonSeries(work.TTd, tables);
    MoonPosition out;
    out.Lambda = s.Lambda;
    out.beta = s.beta;
    out.Distance = s.Distance;
    out.Parallax = s.Parallax;
    out.DeltaTDays = deltaT / kSecondsPerDay;

    if (place == MoonPlace::Apparent) {
        // Has to run before the lines below, which read DeltaPsi and TrueObliquity from work;
        // otherwise they would use whatever an earlier call left there.
        CalcolaDeltaFi(work.TTd, tables, work);
        MoonApparentPlace a;
        a.Lambda2 = s.Lambda + work.DeltaPsi;
        const EquatorialPlace eq = eclipticToEquatorial(a.Lambda2, s.beta, work.TrueObliquity);
        a.alfa = eq.RightAscension;
        a.DECL = eq.Declination;
        out.apparent = a;
    }
    return out;
}

}  // namespace orvo
