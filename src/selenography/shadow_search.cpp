#include "selenography/shadow_search.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"
#include "frame/program_identity.hpp"
#include "platform/angle_format.hpp"
#include "platform/code_page.hpp"
#include "platform/user_number.hpp"
#include "selenography/colongitude.hpp"

namespace orvo {

namespace {

constexpr double kHalfTurn = 180.0;
constexpr double kQuarterTurn = 90.0;

// Mean lunar phases (Meeus ch. 47): lunation 0 is the new moon of 6 January 2000.
constexpr double kLunationsPerYear = 12.3685;
constexpr double kLunationEpochYear = 2000.0;
constexpr double kLunationsPerCentury = 1236.85;
constexpr double kMeanPhaseEpochJde = 2451550.09765;
constexpr double kSynodicMonthDays = 29.530588853;
constexpr double kMeanPhaseT2 = 0.0001337;
constexpr double kMeanPhaseT3 = -0.00000015;
constexpr double kMeanPhaseT4 = 0.00000000073;
// The start quarter: x = 540 - L* brought below 360, quarter Int(x / 90) / 4.
constexpr double kQuarterArgumentOffset = 540.0;
constexpr double kQuartersPerLunation = 4.0;

// Day steps, then halvings down to 1/1024 day (eleven in all).
constexpr double kDayStep = 1.0;
constexpr double kSmallestHalvedStep = 0.0005;
// The longitude falls by about 12 degrees a day: a change of more than 90
// within a step is the passage through 0.
constexpr double kLargestStepChange = 90.0;
// The next crossing of the same longitude comes about 29.5 days later.
constexpr double kNextCrossingDelayDays = 25.0;
// Days before the mean phase the search starts at: a lunation, so that the
// crossing before the last quarter's is looked at too, and two steps (about
// 24 degrees of longitude), since the true crossing of a target near a
// quarter's own longitude can come up to a day before the mean phase.
constexpr double kStartMarginDays = 2.0;
constexpr double kStartLeadDays = kSynodicMonthDays + kStartMarginDays;

constexpr const char* kSearchTitle = "Ricerca di coordinate selenografiche precise";
constexpr const char* kLongitudeCaption = "Longitudine selenografica richiesta: ";
constexpr const char* kLatitudeCaption = "Latitudine selenografica richiesta : ";
constexpr const char* kLongitudePattern = "000.0000";
constexpr const char* kLatitudePattern = "00.0000";
constexpr std::size_t kYearWidth = 5;

double degrees(double radians) { return radians * 180.0 / kPi; }

// The longitude brought once into 0..360.
double normalisedOnce(double longitude)
{
    if (longitude > kDegreesPerTurn) longitude -= kDegreesPerTurn;
    if (longitude < 0.0) longitude += kDegreesPerTurn;
    return longitude;
}

// The end value of a step (or half step) set beside its start value: a
// negative start raised by 360, a negative end likewise, then an end more
// than 90 away moved below 0 (the step passed through 0).
void unwrapStep(double& start, double& end)
{
    if (start < 0.0) start += kDegreesPerTurn;
    if (end < 0.0) end += kDegreesPerTurn;
    if (std::fabs(start - end) > kLargestStepChange) end -= kDegreesPerTurn;
}

// Signed angular difference from the target, -180..180 degrees.
double fromTarget(double longitude, double target) { return std::remainder(longitude - target, kDegreesPerTurn); }

// Whether the target lies strictly between the two ends of a step, by the
// angular difference, so that the step through 0 brackets a target just
// below 360 as well as one just above 0; the opposite point of the circle,
// where the difference jumps by a whole turn, brackets nothing.
bool brackets(double start, double end, double target)
{
    const double a = fromTarget(start, target);
    const double b = fromTarget(end, target);
    return a * b < 0.0 && std::fabs(a - b) < kHalfTurn;
}

std::string twoDigits(int n) { return formatPattern(n, "00"); }

}  // namespace

bool shadowSearchYearAccepted(double startYear)
{
    return startYear > kLastRefusedShadowSearchYear && startYear <= kLastShadowSearchYear &&
           std::floor(startYear) == startYear;
}

double shadowSearchStartQuarter(double targetLongitudeDeg)
{
    double x = kQuarterArgumentOffset - targetLongitudeDeg;
    if (x >= kDegreesPerTurn) x -= kDegreesPerTurn;
    return std::floor(x / kQuarterTurn) / kQuartersPerLunation;
}

double shadowSearchStartJd(double startYear, double targetLongitudeDeg)
{
    // The lunation of the start year and its quarter, in single precision.
    const float k0 = static_cast<float>((startYear - kLunationEpochYear) * kLunationsPerYear);
    const float k = static_cast<float>(std::floor(k0) + shadowSearchStartQuarter(targetLongitudeDeg));
    const double T = k / kLunationsPerCentury;
    return kMeanPhaseEpochJde + kSynodicMonthDays * k + kMeanPhaseT2 * T * T + kMeanPhaseT3 * T * T * T +
           kMeanPhaseT4 * T * T * T * T;
}

SunSelenographicPoint sunSelenographicAt(double jdUt, const std::string& deltaTFlag, const EphemerisTables& tables,
                                         EphemerisWorkValues& work)
{
    const SunSelenographic s = SelenograficaAtJulianDay(jdUt, deltaTFlag, tables, work);
    return {normalisedOnce(degrees(s.ElleUno + s.ElleDue)), degrees(s.BetaPrimo + s.BetaSecondo)};
}

std::optional<LongitudeCrossing> searchLongitudeCrossing(double fromJd, double target, const std::string& deltaTFlag,
                                                         const EphemerisTables& tables, EphemerisWorkValues& work)
{
    // Day steps until one brackets the target.
    double h = kDayStep;
    double t0 = fromJd;
    double L0 = sunSelenographicAt(t0, deltaTFlag, tables, work).Longitude;
    // Counted, so that an instant at which adding a day is lost still ends.
    for (int step = 0;; ++step) {
        if (step == kLongestCrossingSearchDays) return std::nullopt;
        const double t1 = t0 + h;
        double L1 = sunSelenographicAt(t1, deltaTFlag, tables, work).Longitude;
        unwrapStep(L0, L1);
        if (brackets(L0, L1, target)) break;
        t0 = t1;
        L0 = L1;
    }
    // Halvings of the bracketing step; the last midpoint is the crossing.
    LongitudeCrossing c;
    while (h >= kSmallestHalvedStep) {
        const double tm = t0 + h / 2.0;
        const SunSelenographicPoint m = sunSelenographicAt(tm, deltaTFlag, tables, work);
        double Lm = m.Longitude;
        unwrapStep(L0, Lm);
        c = {tm, Lm, m.Latitude};
        if (!brackets(L0, Lm, target)) {
            t0 = tm;
            L0 = Lm;
        }
        h /= 2.0;
    }
    return c;
}

ShadowConfigurationRow shadowConfigurationRow(const LongitudeCrossing& c)
{
    ShadowConfigurationRow row;
    row.Jd = c.Jd;
    // Calendar date and the time of day, truncated to the minute.
    const CalendarDay day = JulianDayToCalendarDay(c.Jd);
    const double wholeDay = std::floor(day.Day);
    const double hours = (day.Day - wholeDay) * 24.0;
    const double wholeHours = std::trunc(hours);
    row.Day = static_cast<int>(wholeDay);
    row.Month = static_cast<int>(day.Month);
    row.Year = day.Year;
    row.Hour = static_cast<int>(wholeHours);
    row.Minute = static_cast<int>(std::trunc((hours - wholeHours) * 60.0));
    row.Longitude = c.Longitude < 0.0 ? c.Longitude + kDegreesPerTurn : c.Longitude;
    row.Latitude = c.Latitude;
    return row;
}

std::vector<ShadowConfigurationRow> searchShadowConfigurations(const ShadowSearchRequest& request,
                                                               const std::string& deltaTFlag,
                                                               const EphemerisTables& tables)
{
    std::vector<ShadowConfigurationRow> rows;
    const double Y = request.StartYear;
    if (!shadowSearchYearAccepted(Y)) return rows;
    double target = std::fmod(request.TargetLongitude, kDegreesPerTurn);
    if (target < 0.0) target += kDegreesPerTurn;
    if (target >= kDegreesPerTurn) target = 0.0;  // -1e-17 raised by 360

    EphemerisWorkValues work;
    double from = shadowSearchStartJd(Y, target) - kStartLeadDays;
    const double lastYear = Y + (kShadowSearchYears - 1);
    for (int found = 0; found < kMostShadowSearchCrossings; ++found) {
        const auto crossing = searchLongitudeCrossing(from, target, deltaTFlag, tables, work);
        if (!crossing) break;
        const ShadowConfigurationRow row = shadowConfigurationRow(*crossing);
        if (row.Year > lastYear) break;
        const bool latitudeMatches =
            static_cast<float>(std::fabs(crossing->Latitude - request.TargetLatitude)) <= request.Tolerance;
        if (row.Year >= Y && latitudeMatches) rows.push_back(row);
        from = crossing->Jd + kNextCrossingDelayDays;
    }
    return rows;
}

std::string formatShadowConfigurationRow(const ShadowConfigurationRow& row)
{
    std::string year = formatUserNumber(row.Year);
    if (year.size() < kYearWidth) year.append(kYearWidth - year.size(), ' ');
    return twoDigits(row.Day) + "/" + twoDigits(row.Month) + "/" + year + "    " + twoDigits(row.Hour) + ":" +
           twoDigits(row.Minute) + "     " + formatPattern(row.Longitude, kLongitudePattern) + "    " +
           (row.Latitude >= 0.0 ? "+" : "-") + formatPattern(std::fabs(row.Latitude), kLatitudePattern);
}

std::optional<std::string> shadowToleranceLine(float tolerance)
{
    if (tolerance == 0.25f) return "Precisione richiesta 1/4°";
    if (tolerance == 0.5f) return "Precisione richiesta 1/2°";
    if (tolerance == 1.0f) return "Precisione richiesta 1°";
    if (tolerance == 2.0f) return "Precisione richiesta 2°";
    return std::nullopt;
}

std::string shadowConfigurationFile(double targetLongitudeDeg, double targetLatitudeDeg, float tolerance,
                                    const std::vector<std::string>& rows)
{
    std::vector<std::string> lines = {std::string(kSavedTableTitle) + " ", kProgramMakers, kSearchTitle,
                                      kLongitudeCaption + formatUserNumber(targetLongitudeDeg),
                                      kLatitudeCaption + formatUserNumber(targetLatitudeDeg)};
    if (const auto line = shadowToleranceLine(tolerance)) lines.push_back(*line);
    lines.push_back(kShadowConfigurationHeader);
    lines.insert(lines.end(), rows.begin(), rows.end());
    return toWindows1252(joinCrLf(lines));
}

}  // namespace orvo
