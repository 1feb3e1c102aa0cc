#include "ephemeris/declination_extremes.hpp"

#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/month_request.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

namespace {

// Tropical months in a year, and in a Julian century, of the series.
constexpr double kTropicalMonthsPerYear = 13.3686;
constexpr double kTropicalMonthsPerCentury = 1336.86;
// Decimal year of k = 0.
constexpr double kSeriesEpochYear = 2000.03;
constexpr double kDaysPerCommonYear = 365.0;
constexpr double kTropicalMonthDays = 27.321582241;
constexpr double kArcMinutesPerDegree = 60.0;

enum class Trig { Sin, Cos };

// One periodic term: sine or cosine of D, M, M', F multiples; coefficients
// of the northern instant (days) and declination (degrees), then of the
// southern ones. Meeus, Astronomical Algorithms, 1st ed., ch. 50.
struct Term {
    Trig trig;
    int d, m, mp, f;
    double northInstant, northDeclination, southInstant, southDeclination;
};

// clang-format off
constexpr Term kTerms[] = {
    {Trig::Sin, 0, 0, 0, 1, 0.0031, 5.1093, -0.0031, -5.1093},  // sin F
    {Trig::Cos, 0, 0, 0, 1, 0.8975, 0.0097, -0.8975, -0.0097},  // cos F
    {Trig::Sin, 0, 0, 1, 0, -0.4726, 0.0, -0.4726, 0.0},  // sin M'
    {Trig::Cos, 0, 0, 0, 2, 0.0, 0.2658, 0.0, 0.2658},  // cos 2F
    {Trig::Sin, 2, 0, 0, -1, 0.0, 0.1448, 0.0, -0.1448},  // sin(2D - F)
    {Trig::Sin, 0, 0, 0, 2, -0.1030, -0.0010, -0.1030, -0.0010},  // sin 2F
    {Trig::Sin, 2, 0, -1, 0, -0.0976, 0.0, -0.0976, 0.0},  // sin(2D - M')
    {Trig::Cos, 0, 0, 1, -1, -0.0462, -0.0028, 0.0541, -0.0028},  // cos(M' - F)
    {Trig::Cos, 0, 0, 1, 1, -0.0461, -0.0056, 0.0516, -0.0056},  // cos(M' + F)
    {Trig::Sin, 2, 0, 0, 0, -0.0438, 0.0, -0.0438, 0.0},  // sin 2D
    {Trig::Sin, 0, 0, 0, 3, 0.0018, -0.0322, -0.0018, 0.0322},  // sin 3F
    {Trig::Sin, 0, 1, 0, 0, 0.0162, 0.0, 0.0112, 0.0},  // sin M
    {Trig::Cos, 0, 0, 0, 3, -0.0157, -0.0023, 0.0157, 0.0023},  // cos 3F
    {Trig::Sin, 0, 0, 1, 2, 0.0145, -0.0101, 0.0023, 0.0101},  // sin(M' + 2F)
    {Trig::Cos, 2, 0, 0, -1, 0.0136, 0.0, -0.0136, 0.0},  // cos(2D - F)
    {Trig::Cos, 2, 0, 0, -2, 0.0, 0.0133, 0.0, 0.0133},  // cos(2D - 2F)
    {Trig::Cos, 2, 0, 0, 0, 0.0, 0.0125, 0.0, 0.0125},  // cos 2D
    {Trig::Sin, 0, 0, 1, -1, 0.0, -0.0124, 0.0, -0.0015},  // sin(M' - F)
    {Trig::Cos, 2, 0, -1, -1, -0.0095, 0.0, 0.0110, 0.0},  // cos(2D - M' - F)
    {Trig::Cos, 2, 0, -1, 1, -0.0091, 0.0, 0.0091, 0.0},  // cos(2D - M' + F)
    {Trig::Cos, 2, 0, 0, 1, -0.0089, 0.0, 0.0089, 0.0},  // cos(2D + F)
    {Trig::Sin, 2, 1, 0, -1, 0.0, -0.0087, 0.0, 0.0087},  // sin(2D + M - F)
    {Trig::Sin, 0, 0, 2, 0, 0.0075, -0.0029, 0.0075, -0.0029},  // sin 2M'
    {Trig::Sin, 0, 0, 1, 3, -0.0047, 0.0074, -0.0047, 0.0074},  // sin(M' + 3F)
    {Trig::Sin, 0, 0, 1, -2, -0.0068, 0.0063, -0.0030, -0.0063},  // sin(M' - 2F)
    {Trig::Sin, 1, 0, 0, 1, 0.0, 0.0067, 0.0, 0.0067},  // sin(D + F)
    {Trig::Cos, 0, 0, 2, -1, 0.0061, 0.0038, -0.0061, -0.0038},  // cos(2M' - F)
    {Trig::Sin, 2, -1, 0, -1, 0.0, 0.0060, 0.0, -0.0060},  // sin(2D - M - F)
    {Trig::Sin, 2, 0, -1, -1, 0.0, -0.0057, 0.0, 0.0057},  // sin(2D - M' - F)
    {Trig::Cos, 0, 0, 1, 2, -0.0029, 0.0052, 0.0029, -0.0052},  // cos(M' + 2F)
    {Trig::Sin, 2, -1, -1, 0, -0.0043, 0.0, -0.0043, 0.0},  // sin(2D - M - M')
    {Trig::Cos, 0, 0, 2, 1, 0.0007, 0.0041, -0.0007, -0.0041},  // cos(2M' + F)
    {Trig::Cos, 0, 0, 1, -2, -0.0040, -0.0034, 0.0040, 0.0034},  // cos(M' - 2F)
    {Trig::Cos, 0, 0, 1, -3, 0.0, -0.0040, 0.0, -0.0040},  // cos(M' - 3F)
    {Trig::Sin, 2, 0, -2, 0, -0.0037, 0.0, -0.0037, 0.0},  // sin(2D - 2M')
    {Trig::Sin, 0, 0, 1, 1, -0.0027, 0.0006, -0.0027, 0.0037},  // sin(M' + F)
    {Trig::Sin, 2, 0, 1, 0, 0.0030, 0.0, 0.0030, 0.0},  // sin(2D + M')
    {Trig::Sin, 0, 0, 3, 1, 0.0012, 0.0029, 0.0012, 0.0029},  // sin(3M' + F)
    {Trig::Sin, 2, -1, 0, 0, -0.0029, 0.0, -0.0029, 0.0},  // sin(2D - M)
    {Trig::Cos, 2, 1, 0, -1, 0.0, -0.0028, 0.0, 0.0028},  // cos(2D + M - F)
    {Trig::Sin, 0, 1, -1, 0, 0.0024, 0.0, 0.0024, 0.0},  // sin(M - M')
    {Trig::Sin, 0, 0, 1, -3, -0.0021, 0.0, -0.0021, 0.0},  // sin(M' - 3F)
    {Trig::Sin, 2, 0, 0, 1, 0.0, -0.0021, 0.0, 0.0021},  // sin(2D + F)
    {Trig::Sin, 0, 0, 2, 1, 0.0019, 0.0, -0.0019, 0.0},  // sin(2M' + F)
    {Trig::Cos, 0, 0, 1, 3, 0.0017, 0.0019, -0.0017, 0.0019},  // cos(M' + 3F)
    {Trig::Cos, 2, 0, -2, -1, 0.0018, 0.0, -0.0006, 0.0},  // cos(2D - 2M' - F)
    {Trig::Cos, 1, 0, 0, 1, 0.0010, 0.0018, 0.0010, 0.0018},  // cos(D + F)
    {Trig::Cos, 0, 0, 2, 0, 0.0017, -0.0012, 0.0017, -0.0012},  // cos 2M'
    {Trig::Sin, 0, 0, 2, -1, 0.0, 0.0017, 0.0, -0.0017},  // sin(2M' - F)
    {Trig::Cos, 0, 0, 3, 1, -0.0007, 0.0015, -0.0007, 0.0015},  // cos(3M' + F)
    {Trig::Cos, 2, 0, -1, 0, -0.0014, 0.0, 0.0014, 0.0},  // cos(2D - M')
    {Trig::Cos, 2, 0, 2, 1, 0.0, 0.0014, 0.0, 0.0014},  // cos(2D + 2M' + F)
    {Trig::Cos, 2, 0, 1, 1, 0.0013, 0.0, -0.0013, 0.0},  // cos(2D + M' + F)
    {Trig::Cos, 0, 0, 1, 0, 0.0013, -0.0010, -0.0013, 0.0010},  // cos M'
    {Trig::Sin, 2, 0, -2, -1, 0.0, -0.0012, 0.0, 0.0012},  // sin(2D - 2M' - F)
    {Trig::Sin, 2, 0, -1, 1, 0.0011, 0.0, 0.0011, 0.0},  // sin(2D - M' + F)
    {Trig::Cos, 2, 0, -2, 0, -0.0011, 0.0, 0.0011, 0.0},  // cos(2D - 2M')
    {Trig::Sin, 0, 1, 1, 0, 0.0010, 0.0, 0.0010, 0.0},  // sin(M + M')
    {Trig::Sin, 2, 0, 0, -2, -0.0009, 0.0, -0.0009, 0.0},  // sin(2D - 2F)
};
// clang-format on

// Arguments at k = 0 and the first instant, by kind.
struct Epoch {
    double D0, M0, Mp0, F0, J0;
};
constexpr Epoch kNorthEpoch = {152.2029, 14.8591, 4.6881, 325.8867, 2451562.5897};
constexpr Epoch kSouthEpoch = {345.6676, 1.3951, 186.21, 145.1633, 2451548.9289};

double Fix(double x) { return std::trunc(x); }

}  // namespace

DeclinationExtreme declinationExtreme(DeclinationKind kind, double k)
{
    const Epoch& e0 = kind == DeclinationKind::North ? kNorthEpoch : kSouthEpoch;
    const double T = k / kTropicalMonthsPerCentury;
    const double T2 = T * T;
    const double T3 = T2 * T;
    // Moon's mean elongation, Sun's mean anomaly, Moon's mean anomaly and
    // argument of latitude.
    const double D = Conv(e0.D0 + 333.0705546 * k - 0.0004025 * T2 + 0.00000011 * T3);
    const double M = Conv(e0.M0 + 26.9281592 * k - 0.0000544 * T2 - 0.0000001 * T3);
    const double Mp = Conv(e0.Mp0 + 356.9562795 * k + 0.0103126 * T2 + 0.00001251 * T3);
    const double F = Conv(e0.F0 + 1.4467806 * k - 0.0020708 * T2 - 0.00000215 * T3);
    // Eccentricity of the Earth's orbit, for the terms in M.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    DeclinationExtreme out;
    out.Jde = e0.J0 + kTropicalMonthDays * k + 0.000100695 * T2 - 0.000000141 * T3;
    out.Declination = 23.6961 - 0.013004 * T;
    const bool north = kind == DeclinationKind::North;
    for (const Term& t : kTerms) {
        const double arg = t.d * D + t.m * M + t.mp * Mp + t.f * F;
        const double value = (t.trig == Trig::Sin ? std::sin(arg) : std::cos(arg)) * (t.m != 0 ? E : 1.0);
        out.Jde += (north ? t.northInstant : t.southInstant) * value;
        out.Declination += (north ? t.northDeclination : t.southDeclination) * value;
    }
    return out;
}

double firstDeclinationRow(double day, double month, double astronomicalYear)
{
    const double k0 =
        ((day + daysBeforeMonth(month)) / kDaysPerCommonYear + astronomicalYear - kSeriesEpochYear) *
        kTropicalMonthsPerYear;
    return Fix(k0) - 1.0;
}

static void fillRows(DeclinationKind kind, double day, double month, double astronomicalYear,
                     std::array<DeclinationExtreme, kDeclinationRows>& rows)
{
    double k = firstDeclinationRow(day, month, astronomicalYear);
    for (DeclinationExtreme& row : rows) {
        row = declinationExtreme(kind, k);
        k += 1.0;
    }
}

void MaxDeclinazNord(double day, double month, double astronomicalYear, DeclinationExtremesTable& table)
{
    fillRows(DeclinationKind::North, day, month, astronomicalYear, table.North);
}

void MaxDeclinazSud(double day, double month, double astronomicalYear, DeclinationExtremesTable& table)
{
    fillRows(DeclinationKind::South, day, month, astronomicalYear, table.South);
}

MonthDeclinationExtremes declinationExtremesOfMonth(double month, double astronomicalYear,
                                                    const EphemerisTables& tables)
{
    constexpr double kFirstDay = 1.0;
    DeclinationExtremesTable table;
    MaxDeclinazNord(kFirstDay, month, astronomicalYear, table);
    MaxDeclinazSud(kFirstDay, month, astronomicalYear, table);

    // One delta T for the month, at the last southern row.
    const double T = (table.South.back().Jde - kJ2000) / kDaysPerJulianCentury;
    MonthDeclinationExtremes out;
    out.DeltaTDays = ApproxDeltaT(T, tables) / kSecondsPerDay;

    auto list = [&](DeclinationKind kind, const std::array<DeclinationExtreme, kDeclinationRows>& rows) {
        for (const DeclinationExtreme& row : rows) {
            const J2DResult ut = J2D(row.Jde - out.DeltaTDays, J2DPrecision::TenthOfMinute);
            if (ut.Month != month || ut.Year != astronomicalYear) continue;
            ListedDeclinationExtreme listed;
            listed.Kind = kind;
            listed.Extreme = row;
            listed.Ut = ut;
            listed.Minutes = std::floor(ut.Minute * 10.0) / 10.0;
            listed.WholeDegrees = std::floor(row.Declination);
            listed.ArcMinutes =
                std::floor(kArcMinutesPerDegree * 100.0 * (row.Declination - listed.WholeDegrees)) / 100.0;
            out.Extremes.push_back(listed);
        }
    };
    list(DeclinationKind::North, table.North);
    list(DeclinationKind::South, table.South);
    return out;
}

}  // namespace orvo
