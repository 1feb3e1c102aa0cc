#include "eclipse/engine/lunar_circumstances.hpp"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <span>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kFirstRow = -4;
constexpr int kLastRow = 4;
// Steps of hour angle along a horizon curve: 2.5 degrees.
constexpr double kHorizonStepsPerHalfTurn = 72.0;
// Lift of the Moon's visible horizon over the geocentric one, degrees: the
// Moon's mean parallax less refraction at the horizon, plus its semidiameter.
constexpr double kMoonHorizonLiftDegrees = 0.85;
constexpr double kPoleLatitudeDegrees = 90.0;

using RowTable = IndexedArray<float, kFirstRow, kLastRow>;

// A value rounded to a whole arc-second, as a 16-bit integer (halves to even).
float RoundToWholeArcsec(double value)
{
    double r = std::nearbyint(value);
    constexpr double kMax = std::numeric_limits<std::int16_t>::max();
    if (r > kMax) r = kMax;
    if (r < -kMax) r = -kMax;
    return static_cast<float>(r);
}

// One evaluation at t: positions, parallaxes, shadow offsets and radii, from
// the sums of the series there.
SunMoonAtInstant EvaluateAt(const EclipseContext& context, double t, const SeriesSums& series)
{
    return ComputeEclipseStep(context, t, StepWork::Positions, EphemerisDetail::WithShadowOffsets, series).Bodies;
}

// Stores row k of the hourly table at t from the sums of the series there;
// the bodies of the evaluation.
SunMoonAtInstant StoreRow(const EclipseContext& context, LunarGeneralCircumstances& g, int k, double t,
                          const SeriesSums& series)
{
    const SunMoonAtInstant b = EvaluateAt(context, t, series);
    g.TabulatedJd.set(k, t);
    g.TabulatedOffsetX.set(k, b.MoonOffsetX);
    g.TabulatedOffsetY.set(k, b.MoonOffsetY);
    g.TabulatedPenumbraRadiusPlusMoon.set(k, b.PenumbraRadiusPlusMoon);
    g.TabulatedUmbraRadiusPlusMoon.set(k, b.UmbraRadiusPlusMoon);
    g.TabulatedUmbraRadiusMinusMoon.set(k, b.UmbraRadiusMinusMoon);
    return b;
}

// The reference hour of an eclipse at eventJd (TT): the first whole hour
// after it.
double ReferenceHour(double eventJd)
{
    double day = 0.0;
    int month = 0, year = 0;
    JulianDayToCalendarDate(eventJd, day, month, year);
    const double hour = (day - std::trunc(day)) * kHoursPerDay;
    return JdAtZeroHours(eventJd) + (std::trunc(hour) + 1.0) / kHoursPerDay;
}

// The sums of the series at the rows of the hourly table, row k at index
// k + 4.
using RowSeries = std::array<SeriesSums, kLastRow - kFirstRow + 1>;

// The series at rows -count..count, one hour apart about the instant of
// series (the reference hour).
RowSeries SeriesAtRows(const SeriesNearInstant& series, int count)
{
    RowSeries rows;
    constexpr double kHourCenturies = 1.0 / kHoursPerDay / kDaysPerJulianCentury;
    const auto first = static_cast<std::size_t>(-kFirstRow - count);
    series.atSteps(kHourCenturies, count, std::span<SeriesSums>(rows).subspan(first));
    return rows;
}

// The series of row k.
const SeriesSums& RowOf(const RowSeries& rows, int k) { return rows[static_cast<std::size_t>(k - kFirstRow)]; }

// The motion of the Moon relative to the shadow from rows 0 and +1.
struct RelativeMotion {
    float Dx = 0.0f;  // arc-seconds per hour
    float Dy = 0.0f;
    float Q = 0.0f;   // Dx^2 + Dy^2
    float N = 0.0f;   // sqrt(Q)
};

// The first estimate of greatest eclipse from rows 0 and +1 of the table:
// reference hour, motion, least distance and instant.
struct FirstEstimate {
    double T0 = 0.0;          // the reference hour, TT
    RelativeMotion Motion;
    float Distance = 0.0f;    // least distance of the Moon from the shadow centre
    double MaxJd = 0.0;
    SunMoonAtInstant Last;    // the evaluation of row +1
    bool Moves = false;       // false: no relative motion, nothing can be timed
};

// Rows 0 and +1 at the reference hour t0 from the series there, and the first
// estimate from them.
FirstEstimate EstimateFromTwoRows(const EclipseContext& context, LunarGeneralCircumstances& g, double t0,
                                  const RowSeries& rows)
{
    FirstEstimate f;
    f.T0 = t0;
    StoreRow(context, g, 0, f.T0, RowOf(rows, 0));
    f.Last = StoreRow(context, g, 1, f.T0 + 1.0 / kHoursPerDay, RowOf(rows, 1));
    RelativeMotion& motion = f.Motion;
    motion.Dx = RoundToWholeArcsec(static_cast<double>(g.TabulatedOffsetX[1]) - g.TabulatedOffsetX[0]);
    motion.Dy = RoundToWholeArcsec(static_cast<double>(g.TabulatedOffsetY[1]) - g.TabulatedOffsetY[0]);
    const float x0 = RoundToWholeArcsec(g.TabulatedOffsetX[0]);
    const float y0 = RoundToWholeArcsec(g.TabulatedOffsetY[0]);
    motion.Q = motion.Dx * motion.Dx + motion.Dy * motion.Dy;
    motion.N = std::sqrt(motion.Q);
    if (!(motion.Q > 0.0f)) return f;
    f.Moves = true;
    f.Distance = std::fabs(x0 * motion.Dy - y0 * motion.Dx) / motion.N;
    const float tm = -(x0 * motion.Dx + y0 * motion.Dy) / motion.Q;
    f.MaxJd = f.T0 + static_cast<double>(tm) / kHoursPerDay;
    return f;
}

// A contact: first estimate from the maximum, then one correction on the
// hourly interval (k, k + 1) that holds it, the first of intervals.
double ComputeContact(const LunarGeneralCircumstances& g, bool beginning, float radiusAtRow0,
                      const RelativeMotion& motion, float distance, const RowTable& radii,
                      std::initializer_list<int> intervals)
{
    // Half the duration; a radius already smaller than the distance at the
    // reference hour gives no phase: the contact falls at greatest eclipse,
    // rather than at the root of a negative number.
    const float under = radiusAtRow0 * radiusAtRow0 - distance * distance;
    if (!(under > 0.0f)) return g.MaxJd;
    const auto half = static_cast<float>(std::sqrt(static_cast<double>(under)) / motion.N / kHoursPerDay);
    double estimate = beginning ? g.MaxJd - half : g.MaxJd + half;
    for (const int k : intervals) {
        const double from = g.TabulatedJd[k];
        const double to = g.TabulatedJd[k + 1];
        if (!(from < estimate && estimate < to)) continue;
        const ShadowOffsets o = InterpolateShadowOffsets(g, k + 1, k, estimate, from, radii[k + 1], radii[k]);
        const double p = static_cast<double>(o.XRate) * o.XRate + static_cast<double>(o.YRate) * o.YRate;
        if (!(p > 0.0)) break;
        const double m = std::sqrt(p);
        const double d = std::fabs(static_cast<double>(o.X) * o.YRate - static_cast<double>(o.Y) * o.XRate) / m;
        const double tc = (static_cast<double>(o.X) * o.XRate + static_cast<double>(o.Y) * o.YRate) / p;
        const double hc = std::sqrt(std::fabs(static_cast<double>(o.Radius) * o.Radius - d * d)) / m;
        const auto correction = static_cast<float>((beginning ? -tc - hc : hc - tc) / kHoursPerDay);
        estimate += static_cast<double>(correction);
        break;
    }
    return estimate;
}

void FillContactTime(double deltaT, double jd, LunarContactTime& contact)
{
    JulianDayToDateAndTime(jd - deltaT, contact.Day, contact.Month, contact.Year, contact.Hour, contact.Minute);
    FormatEraYear(contact.Year, contact.HistoricalYear, contact.Era);
}

std::string TrimRight(const std::string& text)
{
    const std::size_t end = text.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string Digits(long value, int width)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*ld", width, value);
    return buffer;
}

// The type of an examined candidate from the radii of the last evaluation and
// the least distance of the Moon from the shadow centre.
int ClassifyLunar(const SunMoonAtInstant& b, float distance)
{
    const float d2 = distance * distance;
    const float rp = b.PenumbraRadiusPlusMoon, ru = b.UmbraRadiusPlusMoon, rt = b.UmbraRadiusMinusMoon;
    int type = kLunarNoEclipse;
    if (rp * rp - d2 > 0.0f && ru * ru - d2 < 0.0f) type = kLunarPenumbral;
    if (ru * ru - d2 > 0.0f && rt * rt - d2 < 0.0f) type = kLunarPartial;
    if (rt * rt - d2 > 0.0f) type = kLunarTotal;
    return type;
}

}  // namespace

ShadowOffsets InterpolateShadowOffsets(const LunarGeneralCircumstances& g, int I, int J, double jd, double jdJ,
                                       float radiusI, float radiusJ)
{
    const double seconds = (jd - jdJ) * kHoursPerDay * kSecondsPerHour;
    const double xJ = g.TabulatedOffsetX[J], xI = g.TabulatedOffsetX[I], xNext = g.TabulatedOffsetX[I + 1];
    const double yJ = g.TabulatedOffsetY[J], yI = g.TabulatedOffsetY[I], yNext = g.TabulatedOffsetY[I + 1];
    const double xJNext = g.TabulatedOffsetX[J + 1], yJNext = g.TabulatedOffsetY[J + 1];
    const double dx = xI - xJ, dy = yI - yJ;
    ShadowOffsets o;
    o.X = static_cast<float>(xJ + dx / kSecondsPerHour * seconds);
    o.Y = static_cast<float>(yJ + dy / kSecondsPerHour * seconds);
    // The hourly rate, between the intervals J..I and I..I+1.
    o.XRate = static_cast<float>(dx + ((xNext - xJNext) - dx) / kSecondsPerHour * seconds);
    o.YRate = static_cast<float>(dy + ((yNext - yJNext) - dy) / kSecondsPerHour * seconds);
    o.Radius = static_cast<float>(static_cast<double>(radiusJ) +
                                  static_cast<double>(radiusI - radiusJ) / kSecondsPerHour * seconds);
    return o;
}

LunarCandidate ClassifyLunarCandidate(const EclipseContext& context, double fullMoonJd)
{
    LunarCandidate c;
    LunarGeneralCircumstances table;
    // Rows 0 and +1 from the series themselves.
    const double t0 = ReferenceHour(fullMoonJd);
    RowSeries rows;
    rows[-kFirstRow] = ComputeSeriesSums(context.ephemeris(), CenturiesOfJd(t0));
    rows[1 - kFirstRow] = ComputeSeriesSums(context.ephemeris(), CenturiesOfJd(t0 + 1.0 / kHoursPerDay));
    const FirstEstimate f = EstimateFromTwoRows(context, table, t0, rows);
    if (!f.Moves) return c;
    const float rp = f.Last.PenumbraRadiusPlusMoon;
    if (rp * rp - f.Distance * f.Distance < 0.0f) return c;
    c.EclipseType = ClassifyLunar(f.Last, f.Distance);
    if (c.EclipseType == kLunarNoEclipse) return c;
    c.MaxJd = f.MaxJd;
    const float radius = c.EclipseType == kLunarPenumbral ? f.Last.PenumbraRadiusPlusMoon : f.Last.UmbraRadiusPlusMoon;
    c.Magnitude = static_cast<float>((static_cast<double>(radius) - f.Distance) / (2.0 * f.Last.MoonSemidiameterArcsec));
    return c;
}

LunarGeneralCircumstances ComputeLunarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode)
{
    LunarGeneralCircumstances g;
    g.EclipseType = row.TypeCode;
    g.HasTotalPhase = row.TypeCode == kLunarTotal;
    g.HasUmbralPhase = row.TypeCode == kLunarPartial || row.TypeCode == kLunarTotal;
    g.EventJd = row.Jd;

    // The series over the hours of the eclipse, evaluated once, at the rows of
    // the hourly table (the search wants no more than rows 0 and +1 of a
    // penumbral eclipse); rows 0 and +1 and the first estimate of greatest
    // eclipse.
    const bool skipped = mode == CircumstancesMode::Search && row.TypeCode == kLunarPenumbral;
    const double reference = ReferenceHour(g.EventJd);
    const SeriesNearInstant series(context.ephemeris(), CenturiesOfJd(reference));
    const RowSeries rows = SeriesAtRows(series, skipped ? 1 : kLastRow);
    const FirstEstimate f = EstimateFromTwoRows(context, g, reference, rows);
    if (!f.Moves) {
        // No relative motion: nothing can be timed.
        g.EclipseType = kLunarNoEclipse;
        return g;
    }
    const RelativeMotion& motion = f.Motion;
    const double t0 = f.T0;
    g.LunarMaxDistance = f.Distance;
    g.MaxJd = f.MaxJd;
    const float distance = g.LunarMaxDistance;
    const float rp0 = g.TabulatedPenumbraRadiusPlusMoon[0];
    const float ru0 = g.TabulatedUmbraRadiusPlusMoon[0];
    const float rt0 = g.TabulatedUmbraRadiusMinusMoon[0];

    // The visible-eclipse search leaves penumbral eclipses out.
    if (skipped) {
        g.SearchSkip = true;
        return g;
    }

    // Report texts.
    for (int i = 0; i < 7; ++i) g.LunarEventText.set(i + 1, kLunarEventTexts[i]);
    g.LunarZenithLabel = kLunarZenithLabel;
    g.LunarReportHeader = kLunarReportHeader;
    g.LunarHorizonCaption = kLunarHorizonCaption;

    // The other rows of the hourly table.
    for (const int k : {2, 3, 4, -1, -2, -3, -4}) StoreRow(context, g, k, t0 + k / kHoursPerDay, RowOf(rows, k));

    // Contacts.
    const double deltaT = context.DeltaT;
    g.P1LunarJd = ComputeContact(g, true, rp0, motion, distance, g.TabulatedPenumbraRadiusPlusMoon, {-4, -3, -2, -1});
    g.P4LunarJd = ComputeContact(g, false, rp0, motion, distance, g.TabulatedPenumbraRadiusPlusMoon, {-1, 0, 1, 2});
    FillContactTime(deltaT, g.P1LunarJd, g.LunarP1);
    FillContactTime(deltaT, g.P4LunarJd, g.LunarP4);
    if (g.EclipseType == kLunarTotal) {
        g.U2Jd = ComputeContact(g, true, rt0, motion, distance, g.TabulatedUmbraRadiusMinusMoon, {-3, -2, -1});
        g.U3Jd = ComputeContact(g, false, rt0, motion, distance, g.TabulatedUmbraRadiusMinusMoon, {-1, 0, 1, 2});
        FillContactTime(deltaT, g.U2Jd, g.LunarU2);
        FillContactTime(deltaT, g.U3Jd, g.LunarU3);
    }
    if (g.EclipseType == kLunarPartial || g.EclipseType == kLunarTotal) {
        g.U1Jd = ComputeContact(g, true, ru0, motion, distance, g.TabulatedUmbraRadiusPlusMoon, {-4, -3, -2, -1});
        g.U4Jd = ComputeContact(g, false, ru0, motion, distance, g.TabulatedUmbraRadiusPlusMoon, {-1, 0, 1, 2});
        FillContactTime(deltaT, g.U1Jd, g.LunarU1);
        FillContactTime(deltaT, g.U4Jd, g.LunarU4);
    }

    // Greatest eclipse corrected once more at the estimate, and the magnitude.
    const SunMoonAtInstant b = EvaluateAt(context, g.MaxJd, series.at(CenturiesOfJd(g.MaxJd)));
    const double x = b.MoonOffsetX, y = b.MoonOffsetY;
    g.LunarMaxDistance = static_cast<float>(std::fabs(x * motion.Dy - y * motion.Dx) / motion.N);
    g.MaxJd += -(x * motion.Dx + y * motion.Dy) / motion.Q / kHoursPerDay;
    const float radius = g.EclipseType == kLunarPenumbral ? b.PenumbraRadiusPlusMoon : b.UmbraRadiusPlusMoon;
    g.Magnitude = static_cast<float>((static_cast<double>(radius) - g.LunarMaxDistance) /
                                     (2.0 * b.MoonSemidiameterArcsec));

    // Greatest eclipse in UT and the title, from the corrected instant.
    JulianDayToDateAndTime(g.MaxJd - deltaT, g.LunarMaxDay, g.LunarMaxMonth, g.LunarMaxYear, g.LunarMaxHour,
                           g.LunarMaxMinute);
    int maxHistoricalYear = 0;
    FormatEraYear(g.LunarMaxYear, maxHistoricalYear, g.MaxEraText);
    g.MaxHistoricalYear = maxHistoricalYear;
    g.EclipseTitle = "Eclisse di Luna, " + TrimRight(row.TypeText) + " del " +
                     Digits(static_cast<long>(std::trunc(g.LunarMaxDay)), 2) + "/" + Digits(g.LunarMaxMonth, 2) +
                     "/" + Digits(std::labs(maxHistoricalYear), 4) + " " + g.MaxEraText;

    // Constants of the horizon curves.
    g.EphemerisLongitudeCorrection = kDegToRad * deltaT * kHoursPerDay * kDegreesPerHour * kSiderealPerSolar;
    g.HorizonCurveStep = kPi / kHorizonStepsPerHalfTurn;
    return g;
}

MoonHorizonCurve ComputeMoonHorizonCurve(const EclipseContext& context, const LunarGeneralCircumstances& g,
                                         LunarPhase phase)
{
    MoonHorizonCurve curve;
    double jd = g.MaxJd;
    bool present = true;
    switch (phase) {
    case LunarPhase::PartialBegin: jd = g.U1Jd; present = g.HasUmbralPhase; break;
    case LunarPhase::TotalBegin: jd = g.U2Jd; present = g.HasTotalPhase; break;
    case LunarPhase::Maximum: break;
    case LunarPhase::TotalEnd: jd = g.U3Jd; present = g.HasTotalPhase; break;
    case LunarPhase::PartialEnd: jd = g.U4Jd; present = g.HasUmbralPhase; break;
    }
    // A phase the eclipse lacks has no curve; nor have circumstances that have
    // not set the step.
    if (!present || !(g.HorizonCurveStep > 0.0)) return curve;

    // The Moon's apparent place and the sidereal angle of the TT instant.
    const EclipseStep step = ComputeEclipseStep(context, jd, StepWork::Sidereal, EphemerisDetail::PositionsOnly);

    // The Moon's hour angle at longitude 0; cotangent of its declination and the
    // lift of the visible horizon in latitude, which has the declination's sign
    // (none when the Moon is on the equator, where the curve runs along meridians).
    const double H = ReduceAngle2Pi(step.SiderealAngle - step.Bodies.MoonRa);
    const double dec = step.Bodies.MoonDec;
    const double cot = std::tan(kHalfPi - dec);
    const double tanDec = std::tan(dec);
    const double lift = tanDec != 0.0 ? std::copysign(kMoonHorizonLiftDegrees / std::fabs(tanDec), dec) : 0.0;

    // Longitudes reckoned positive to the west, -180..+180 degrees.
    double lam = -kPi;
    for (int i = 0; i < kHorizonCurveSteps; ++i) {
        const double hl = ReduceAngle2Pi(H - lam);
        const double phi = std::atan(-std::cos(hl) * cot);
        double east = lam - g.EphemerisLongitudeCorrection;
        ReduceAngleSigned(east);
        double latitude = kRadToDeg * phi + std::fabs(std::cos(phi)) * lift;
        if (latitude > kPoleLatitudeDegrees) latitude = kPoleLatitudeDegrees;
        if (latitude < -kPoleLatitudeDegrees) latitude = -kPoleLatitudeDegrees;
        curve.Points.add(-kRadToDeg * east, latitude);
        lam += g.HorizonCurveStep;
    }
    // The sub-lunar point.
    double subLunar = H - g.EphemerisLongitudeCorrection;
    ReduceAngleSigned(subLunar);
    curve.SubLunar.Longitude = static_cast<float>(-kRadToDeg * subLunar);
    curve.SubLunar.Latitude = static_cast<float>(kRadToDeg * dec);
    return curve;
}

}  // namespace orvo
