#include "eclipse/engine/eclipse_finders.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/solar_circumstances.hpp"

namespace orvo {

namespace {

// Mean lunations per year from 1900 and lunations per century of the series.
constexpr double kLunationsPerYear = 12.3685;
constexpr double kLunationsPerCentury = 1236.85;
constexpr int kSeriesEpochYear = 1900;

// The walk of one year never needs more lunations than these: two before the
// year, thirteen in it and the eclipse season after it.
constexpr int kMaxLunationsPerWalk = 60;

// Limit of |sin F| beyond which no eclipse can happen at the lunation.
constexpr double kNodeLimitSinF = 0.36;

// Solar criteria (Meeus, Astronomical Formulae for Calculators, ch. 33).
constexpr double kPartialGammaLimit = 1.5432;
// The lunation series' gamma is good to about 0.005: candidates this much
// beyond the limit are taken too, and those whose penumbra misses the Earth
// on the elements are dropped.
constexpr double kGrazingGammaMargin = 0.005;
constexpr double kCentralGammaLimit = 0.9972;
constexpr double kNonCentralGammaLimit = 1.026;
constexpr double kPartialMagnitudeBase = 0.546;
constexpr double kAnnularULimit = 0.0047;
constexpr double kHybridUFactor = 0.00464;

double ReduceDegreesToRadians(double degrees) { return ReduceAngle2Pi(degrees * kDegToRad); }

int CalendarYearOf(double jd)
{
    double day;
    int month, year;
    JulianDayToCalendarDate(jd, day, month, year);
    return year;
}

bool AddRow(EclipseYearTable& table, const EclipseYearRow& row, const BesselianElementsFit& fit = {})
{
    if (table.Count >= kYearTableRows) return false;
    if (!table.Rows.set(table.Count + 1, row)) return false;
    table.Fits.set(table.Count + 1, fit);
    ++table.Count;
    return true;
}

void Conclude(FinderOutcome& outcome, int year, CircumstancesMode mode)
{
    outcome.Count = outcome.Table.Count;
    if (mode != CircumstancesMode::Search && outcome.Count == 0) outcome.Message = NoEclipseFoundMessage(year);
}

}  // namespace

std::string YearOutOfRangeMessage()
{
    return "Anno fuori dai limiti: da " + std::to_string(kFirstYear) + " a " + std::to_string(kLastYear);
}

std::string NoEclipseFoundMessage(int year)
{
    return "NON RIESCO A TROVARE ECLISSI ... NELL'ANNO " + std::to_string(year);
}

LunationArguments ComputeLunation(double k)
{
    // Meeus, Astronomical Formulae for Calculators, ch. 32 (epoch 1900).
    LunationArguments l;
    const double T = k / kLunationsPerCentury;
    const double T2 = T * T, T3 = T2 * T;
    l.T = T;
    l.M = ReduceDegreesToRadians(359.2242 + 29.10535608 * k - 0.0000333 * T2 - 0.00000347 * T3);
    l.Mp = ReduceDegreesToRadians(306.0253 + 385.81691806 * k + 0.0107306 * T2 + 0.00001236 * T3);
    l.F = ReduceDegreesToRadians(21.2964 + 390.67050646 * k - 0.0016528 * T2 - 0.00000239 * T3);
    // Mean phase and its periodic terms.
    l.Jde = 2415020.0 + 0.75933 + 29.53058868 * k + 0.0001178 * T2 - 0.000000155 * T3 +
            0.00033 * std::sin((166.56 + 132.87 * T - 0.009173 * T2) * kDegToRad) +
            (0.1734 - 0.000393 * T) * std::sin(l.M) + 0.0021 * std::sin(2.0 * l.M) - 0.4068 * std::sin(l.Mp) +
            0.0161 * std::sin(2.0 * l.Mp) - 0.0051 * std::sin(l.M + l.Mp) - 0.0074 * std::sin(l.M - l.Mp) -
            0.0104 * std::sin(2.0 * l.F);
    return l;
}

bool LunationNearNode(double F) { return !(std::fabs(std::sin(F)) > kNodeLimitSinF); }

double FirstLunationOfYear(int year, bool fullMoons)
{
    // New moons from the floor of k0. The classical start of the full moons,
    // Int(k0) + 1.5 for a fraction of 0.5 or more, lies a whole lunation
    // beyond k0 and passes the year's first full moon in many years (1
    // January 2485 among them): start one lunation earlier. In both cases go
    // back while the first lunation still falls in the year; the year test
    // drops what lies before it.
    const double k0 = (year - kSeriesEpochYear) * kLunationsPerYear;
    const double whole = std::floor(k0);
    double k = whole;
    if (fullMoons) k = (k0 - whole < 0.5 ? whole + 0.5 : whole + 1.5) - 1.0;
    for (int i = 0; i < kMaxLunationsPerWalk && CalendarYearOf(ComputeLunation(k).Jde) >= year; ++i) k -= 1.0;
    return k;
}

// Runs examine(l) for each new or full moon of year that falls near a node,
// in order.
template <class Examine>
void ForEachLunationNearNodeOfYear(int year, bool fullMoons, Examine&& examine)
{
    double k = FirstLunationOfYear(year, fullMoons);
    for (int i = 0; i < kMaxLunationsPerWalk; ++i, k += 1.0) {
        const LunationArguments l = ComputeLunation(k);
        if (!LunationNearNode(l.F)) continue;
        const int eventYear = CalendarYearOf(l.Jde);
        if (eventYear < year) continue;
        if (eventYear > year) break;
        examine(l);
    }
}

SolarEclipseCriteria ComputeSolarCriteria(const LunationArguments& l)
{
    // Meeus, Astronomical Formulae for Calculators, ch. 33.
    const double M = l.M, Mp = l.Mp, F = l.F;
    const double P = 5.19595 - 0.0048 * std::cos(M) + 0.0020 * std::cos(2.0 * M) - 0.3283 * std::cos(Mp) -
                     0.0060 * std::cos(M + Mp) + 0.0041 * std::cos(M - Mp);
    const double Q = 0.2070 * std::sin(M) + 0.0024 * std::sin(2.0 * M) - 0.0390 * std::sin(Mp) +
                     0.0115 * std::sin(2.0 * Mp) - 0.0073 * std::sin(M + Mp) - 0.0067 * std::sin(M - Mp) +
                     0.0117 * std::sin(2.0 * F);
    SolarEclipseCriteria c;
    c.Gamma = P * std::sin(F) + Q * std::cos(F);
    c.U = 0.0059 + 0.0046 * std::cos(M) - 0.0182 * std::cos(Mp) + 0.0004 * std::cos(2.0 * Mp) -
          0.0005 * std::cos(M + Mp);
    return c;
}

bool ClassifySolarEclipse(double gamma, double u, EclipseYearRow& row)
{
    const double g = std::fabs(gamma);
    if (g > kPartialGammaLimit + u + kGrazingGammaMargin) return false;
    row.HemisphereText = FixedText(gamma >= 0.0 ? kNorthText : kSouthText, 12);
    std::string text;
    double magnitude = 0.0;
    if (g >= kCentralGammaLimit) {
        text = kSolarPartialText;
        row.TypeCode = kSolarPartial;
        magnitude = (kPartialGammaLimit + u - g) / (kPartialMagnitudeBase + 2.0 * u);
        if (g <= kNonCentralGammaLimit || g <= kCentralGammaLimit + std::fabs(u)) {
            if (u < 0.0) {
                text = kSolarNonCentralTotalText;
                row.TypeCode = kSolarNonCentralTotal;
                magnitude = 1.0;
            } else if (u > 0.0) {
                text = kSolarNonCentralAnnularText;
                row.TypeCode = kSolarNonCentralAnnular;
                magnitude = 1.0;
            }
        }
    } else {
        magnitude = 1.0;
        if (u < 0.0) {
            text = kSolarCentralTotalText;
            row.TypeCode = kSolarCentralTotal;
        } else if (u > kAnnularULimit) {
            text = kSolarCentralAnnularText;
            row.TypeCode = kSolarCentralAnnular;
        } else {
            row.TypeCode = kSolarAnnularTotal;
            text = u < kHybridUFactor * std::cos(ArcSin(gamma)) ? kSolarAnnularTotalText : kSolarAnnularText;
        }
    }
    row.TypeText = FixedText(text, 32);
    row.Magnitude = static_cast<float>(magnitude);
    row.Gamma = gamma;
    return true;
}

namespace {

// The year's table from examine(l, table) for each new or full moon of
// context.Year near a node; a year outside the program's range computes
// nothing and says so.
template <class Examine>
FinderOutcome FindInYear(const EclipseContext& context, bool fullMoons, CircumstancesMode mode, Examine&& examine)
{
    FinderOutcome outcome;
    if (context.Year < kFirstYear || context.Year > kLastYear) {
        outcome.Message = YearOutOfRangeMessage();
        return outcome;
    }
    ForEachLunationNearNodeOfYear(context.Year, fullMoons,
                                  [&](const LunationArguments& l) { examine(l, outcome.Table); });
    Conclude(outcome, context.Year, mode);
    return outcome;
}

}  // namespace

FinderOutcome FindSolarEclipsesOfYear(const EclipseContext& context, CircumstancesMode mode)
{
    return FindInYear(context, false, mode, [&](const LunationArguments& l, EclipseYearTable& table) {
        const SolarEclipseCriteria c = ComputeSolarCriteria(l);
        EclipseYearRow row;
        if (!ClassifySolarEclipse(c.Gamma, c.U, row)) return;
        // A candidate whose penumbra misses the Earth is no eclipse; a grazing
        // one beyond the criteria's limit takes the magnitude of the elements.
        // The elements fitted to judge it serve its circumstances too.
        BesselianElementsFit fit;
        if (row.TypeCode == kSolarPartial) {
            fit = BesselianElementsFit(context, l.Jde);
            const ClosestApproach approach = ComputeClosestApproach(context, fit, l.Jde);
            if (!(approach.Reach.Penumbra > 0.0)) return;
            if (!(row.Magnitude > 0.0f)) {
                row.Magnitude = static_cast<float>(PartialMagnitudeAt(context.HistoricalYear, approach));
            }
        }
        row.Jd = l.Jde;
        row.Year = context.Year;
        AddRow(table, row, fit);
    });
}

FinderOutcome FindLunarEclipsesOfYear(const EclipseContext& context, CircumstancesMode mode)
{
    return FindInYear(context, true, mode, [&](const LunationArguments& l, EclipseYearTable& table) {
        // The candidate examined from two hourly rows.
        const LunarCandidate c = ClassifyLunarCandidate(context, l.Jde);
        if (c.EclipseType == kLunarNoEclipse) return;
        EclipseYearRow row;
        row.TypeText = FixedText(kLunarTypeTexts[c.EclipseType], 32);
        row.HemisphereText = FixedText(kLunarHemisphereText, 12);
        row.Jd = c.MaxJd;
        row.Year = context.Year;
        row.Magnitude = c.Magnitude;
        row.TypeCode = c.EclipseType;
        AddRow(table, row);
    });
}

}  // namespace orvo
