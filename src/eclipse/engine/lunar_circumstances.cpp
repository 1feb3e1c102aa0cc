#include "eclipse/engine/lunar_circumstances.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <limits>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kDegreesPerHour = 15.0;
constexpr double kSiderealPerSolar = 1.002738;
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

// One evaluation at t: positions, parallaxes, shadow offsets and radii.
void EvaluateAt(EclipseState& s, double t) { ComputeElementsAtStep(s, t, StepWork::Positions); }

// Evaluates and stores row k of the hourly table at t.
void StoreRow(EclipseState& s, int k, double t)
{
    EvaluateAt(s, t);
    s.HourIndex = k;
    s.TabulatedJd.set(k, t);
    s.TabulatedOffsetX.set(k, s.MoonOffsetX);
    s.TabulatedOffsetY.set(k, s.MoonOffsetY);
    s.TabulatedPenumbraRadiusPlusMoon.set(k, s.PenumbraRadiusPlusMoon);
    s.TabulatedUmbraRadiusPlusMoon.set(k, s.UmbraRadiusPlusMoon);
    s.TabulatedUmbraRadiusMinusMoon.set(k, s.UmbraRadiusMinusMoon);
}

// The motion of the Moon relative to the shadow from rows 0 and +1.
struct RelativeMotion {
    float Dx = 0.0f;  // arc-seconds per hour
    float Dy = 0.0f;
    float Q = 0.0f;   // Dx^2 + Dy^2
    float N = 0.0f;   // sqrt(Q)
};

// A contact: first estimate from the maximum, then one correction on the
// hourly interval (k, k + 1) that holds it, the first of intervals.
double ComputeContact(const EclipseState& s, bool beginning, float radiusAtRow0, const RelativeMotion& motion,
                      float distance, const RowTable& radii, std::initializer_list<int> intervals)
{
    // Half the duration; a radius already smaller than the distance at the
    // reference hour gives no phase: the contact falls at greatest eclipse,
    // rather than at the root of a negative number.
    const float under = radiusAtRow0 * radiusAtRow0 - distance * distance;
    if (!(under > 0.0f)) return s.MaxJd;
    const auto half = static_cast<float>(std::sqrt(static_cast<double>(under)) / motion.N / kHoursPerDay);
    double estimate = beginning ? s.MaxJd - half : s.MaxJd + half;
    for (const int k : intervals) {
        const double from = s.TabulatedJd[k];
        const double to = s.TabulatedJd[k + 1];
        if (!(from < estimate && estimate < to)) continue;
        float x, y, xRate, yRate, radius;
        InterpolateShadowOffsets(s, k + 1, k, estimate, from, radii[k + 1], radii[k], x, y, xRate, yRate, radius);
        const double p = static_cast<double>(xRate) * xRate + static_cast<double>(yRate) * yRate;
        if (!(p > 0.0)) break;
        const double m = std::sqrt(p);
        const double d = std::fabs(static_cast<double>(x) * yRate - static_cast<double>(y) * xRate) / m;
        const double tc = (static_cast<double>(x) * xRate + static_cast<double>(y) * yRate) / p;
        const double hc = std::sqrt(std::fabs(static_cast<double>(radius) * radius - d * d)) / m;
        const auto correction = static_cast<float>((beginning ? -tc - hc : hc - tc) / kHoursPerDay);
        estimate += static_cast<double>(correction);
        break;
    }
    return estimate;
}

void FillContactTime(const EclipseState& s, double jd, LunarContactTime& contact)
{
    JulianDayToDateAndTime(jd - s.DeltaT, contact.Day, contact.Month, contact.Year, contact.Hour, contact.Minute);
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
int ClassifyLunar(const EclipseState& s, float distance)
{
    const float d2 = distance * distance;
    const float rp = s.PenumbraRadiusPlusMoon, ru = s.UmbraRadiusPlusMoon, rt = s.UmbraRadiusMinusMoon;
    int type = kLunarNoEclipse;
    if (rp * rp - d2 > 0.0f && ru * ru - d2 < 0.0f) type = kLunarPenumbral;
    if (ru * ru - d2 > 0.0f && rt * rt - d2 < 0.0f) type = kLunarPartial;
    if (rt * rt - d2 > 0.0f) type = kLunarTotal;
    return type;
}

void ComputeHorizonCurve(EclipseState& s, double jd, bool present, bool& done, int& count, CurveArray<float>& lon,
                         CurveArray<float>& lat)
{
    if (done) return;
    done = true;
    count = 0;
    // A phase the eclipse lacks has no curve; nor has an eclipse whose general
    // circumstances have not set the step.
    if (!present || !(s.HorizonCurveStep > 0.0)) return;

    // The Moon's apparent place and the sidereal angle of the TT instant.
    s.PositionsOnly = true;
    ComputeElementsAtStep(s, jd, StepWork::Sidereal);
    s.PositionsOnly = false;

    // The Moon's hour angle at longitude 0; cotangent of its declination and the
    // lift of the visible horizon in latitude, which has the declination's sign
    // (none when the Moon is on the equator, where the curve runs along meridians).
    const double H = ReduceAngle2Pi(s.SiderealAngle - s.MoonRa);
    const double dec = s.MoonDec;
    const double cot = std::tan(s.HalfPi - dec);
    const double tanDec = std::tan(dec);
    const double lift = tanDec != 0.0 ? std::copysign(kMoonHorizonLiftDegrees / std::fabs(tanDec), dec) : 0.0;

    // Longitudes reckoned positive to the west, -180..+180 degrees.
    double lam = -s.Pi;
    for (int i = 0; i < kHorizonCurveSteps; ++i) {
        const double hl = ReduceAngle2Pi(H - lam);
        const double phi = std::atan(-std::cos(hl) * cot);
        double east = lam - s.EphemerisLongitudeCorrection;
        ReduceAngleSigned(east);
        double latitude = s.RadToDeg * phi + std::fabs(std::cos(phi)) * lift;
        if (latitude > kPoleLatitudeDegrees) latitude = kPoleLatitudeDegrees;
        if (latitude < -kPoleLatitudeDegrees) latitude = -kPoleLatitudeDegrees;
        if (lon.set(count + 1, static_cast<float>(-s.RadToDeg * east)) &&
            lat.set(count + 1, static_cast<float>(latitude))) {
            ++count;
        }
        lam += s.HorizonCurveStep;
    }
    // The sub-lunar point.
    double subLunar = H - s.EphemerisLongitudeCorrection;
    ReduceAngleSigned(subLunar);
    lon.set(kSubLunarPointIndex, static_cast<float>(-s.RadToDeg * subLunar));
    lat.set(kSubLunarPointIndex, static_cast<float>(s.RadToDeg * dec));
}

}  // namespace

void ComputeLunarGeneralCircumstances(EclipseState& s)
{
    const bool classifying = s.LunarSearchMode;
    int selectedType = 0;
    if (!classifying) {
        // The selected row of the year's table.
        if (s.SelectedIndex < 1 || s.SelectedIndex > s.YearTable.Count ||
            !s.YearTable.Rows.contains(s.SelectedIndex)) {
            s.EclipseType = kLunarNoEclipse;
            return;
        }
        const EclipseYearRow row = s.YearTable.Rows[s.SelectedIndex];
        selectedType = row.TypeCode;
        s.EclipseType = row.TypeCode;
        s.HasTotalPhase = row.TypeCode == kLunarTotal;
        s.HasUmbralPhase = row.TypeCode == kLunarPartial || row.TypeCode == kLunarTotal;
        s.EventJd = row.Jd;
    }

    // Reference hour: the first whole hour after the instant.
    JulianDayToCalendarDate(s.EventJd, s.Day, s.Month, s.Year);
    s.JdAt0h = JdAtZeroHours(s.EventJd);
    const double hour = (s.Day - std::trunc(s.Day)) * kHoursPerDay;
    const double t0 = s.JdAt0h + (std::trunc(hour) + 1.0) / kHoursPerDay;

    // Rows 0 and +1 and the first estimate of greatest eclipse.
    s.PositionsOnly = false;
    s.NoShadowOffsets = false;
    StoreRow(s, 0, t0);
    StoreRow(s, 1, t0 + 1.0 / kHoursPerDay);
    const float rp0 = s.TabulatedPenumbraRadiusPlusMoon[0];
    const float ru0 = s.TabulatedUmbraRadiusPlusMoon[0];
    const float rt0 = s.TabulatedUmbraRadiusMinusMoon[0];
    RelativeMotion motion;
    motion.Dx = RoundToWholeArcsec(static_cast<double>(s.TabulatedOffsetX[1]) - s.TabulatedOffsetX[0]);
    motion.Dy = RoundToWholeArcsec(static_cast<double>(s.TabulatedOffsetY[1]) - s.TabulatedOffsetY[0]);
    const float x0 = RoundToWholeArcsec(s.TabulatedOffsetX[0]);
    const float y0 = RoundToWholeArcsec(s.TabulatedOffsetY[0]);
    motion.Q = motion.Dx * motion.Dx + motion.Dy * motion.Dy;
    motion.N = std::sqrt(motion.Q);
    if (!(motion.Q > 0.0f)) {
        // No relative motion: nothing can be timed.
        s.EclipseType = kLunarNoEclipse;
        return;
    }
    s.LunarMaxDistance = std::fabs(x0 * motion.Dy - y0 * motion.Dx) / motion.N;
    const float tm = -(x0 * motion.Dx + y0 * motion.Dy) / motion.Q;
    s.MaxJd = t0 + static_cast<double>(tm) / kHoursPerDay;
    const float distance = s.LunarMaxDistance;

    // Classification of a candidate ends here.
    if (classifying) {
        const float rp = s.PenumbraRadiusPlusMoon;
        s.EclipseType = kLunarNoEclipse;
        if (rp * rp - distance * distance < 0.0f) return;
        s.EclipseType = ClassifyLunar(s, distance);
        s.EventJd = s.MaxJd;
        return;
    }

    // The visible-eclipse search leaves penumbral eclipses out.
    if (s.SearchMode && selectedType == kLunarPenumbral) {
        s.SearchSkip = true;
        return;
    }

    // Report texts; every horizon curve is to be computed afresh.
    for (int i = 0; i < 7; ++i) s.LunarEventText.set(i + 1, kLunarEventTexts[i]);
    s.LunarZenithLabel = kLunarZenithLabel;
    s.LunarReportHeader = kLunarReportHeader;
    s.LunarHorizonCaption = kLunarHorizonCaption;
    s.HorizonMaxDone = false;
    s.CentralLineCount = 0;
    s.HorizonU1Done = false;
    s.HorizonU1Count = 0;
    s.HorizonU4Done = false;
    s.HorizonU4Count = 0;
    s.HorizonU2Done = false;
    s.HorizonU2Count = 0;
    s.HorizonU3Done = false;
    s.HorizonU3Count = 0;

    // The other rows of the hourly table.
    for (const int k : {2, 3, 4, -1, -2, -3, -4}) StoreRow(s, k, t0 + k / kHoursPerDay);

    // Contacts.
    s.P1LunarJd = ComputeContact(s, true, rp0, motion, distance, s.TabulatedPenumbraRadiusPlusMoon, {-4, -3, -2, -1});
    s.P4LunarJd = ComputeContact(s, false, rp0, motion, distance, s.TabulatedPenumbraRadiusPlusMoon, {-1, 0, 1, 2});
    FillContactTime(s, s.P1LunarJd, s.LunarP1);
    FillContactTime(s, s.P4LunarJd, s.LunarP4);
    if (s.EclipseType == kLunarTotal) {
        s.U2Jd = ComputeContact(s, true, rt0, motion, distance, s.TabulatedUmbraRadiusMinusMoon, {-3, -2, -1});
        s.U3Jd = ComputeContact(s, false, rt0, motion, distance, s.TabulatedUmbraRadiusMinusMoon, {-1, 0, 1, 2});
        FillContactTime(s, s.U2Jd, s.LunarU2);
        FillContactTime(s, s.U3Jd, s.LunarU3);
    }
    if (s.EclipseType == kLunarPartial || s.EclipseType == kLunarTotal) {
        s.U1Jd = ComputeContact(s, true, ru0, motion, distance, s.TabulatedUmbraRadiusPlusMoon, {-4, -3, -2, -1});
        s.U4Jd = ComputeContact(s, false, ru0, motion, distance, s.TabulatedUmbraRadiusPlusMoon, {-1, 0, 1, 2});
        FillContactTime(s, s.U1Jd, s.LunarU1);
        FillContactTime(s, s.U4Jd, s.LunarU4);
    }

    // Greatest eclipse corrected once more at the estimate, and the magnitude.
    EvaluateAt(s, s.MaxJd);
    const double x = s.MoonOffsetX, y = s.MoonOffsetY;
    s.LunarMaxDistance = static_cast<float>(std::fabs(x * motion.Dy - y * motion.Dx) / motion.N);
    s.MaxJd += -(x * motion.Dx + y * motion.Dy) / motion.Q / kHoursPerDay;
    const float radius = s.EclipseType == kLunarPenumbral ? s.PenumbraRadiusPlusMoon : s.UmbraRadiusPlusMoon;
    s.Magnitude = static_cast<float>((static_cast<double>(radius) - s.LunarMaxDistance) /
                                     (2.0 * s.MoonSemidiameterArcsec));

    // Greatest eclipse in UT and the title, from the corrected instant.
    JulianDayToDateAndTime(s.MaxJd - s.DeltaT, s.LunarMaxDay, s.LunarMaxMonth, s.LunarMaxYear, s.LunarMaxHour,
                           s.LunarMaxMinute);
    int maxHistoricalYear = 0;
    FormatEraYear(s.LunarMaxYear, maxHistoricalYear, s.MaxEraText);
    s.MaxHistoricalYear = maxHistoricalYear;
    s.EclipseTitle = "Eclisse di Luna, " + TrimRight(s.YearTable.Rows[s.SelectedIndex].TypeText) + " del " +
                     Digits(static_cast<long>(std::trunc(s.LunarMaxDay)), 2) + "/" + Digits(s.LunarMaxMonth, 2) +
                     "/" + Digits(std::labs(maxHistoricalYear), 4) + " " + s.MaxEraText;

    // Constants of the horizon curves.
    s.EphemerisLongitudeCorrection = s.DegToRad * s.DeltaT * kHoursPerDay * kDegreesPerHour * kSiderealPerSolar;
    s.HorizonCurveStep = s.Pi / kHorizonStepsPerHalfTurn;
}

void ComputeMoonHorizonCurveAtPartialBegin(EclipseState& s)
{
    ComputeHorizonCurve(s, s.U1Jd, s.HasUmbralPhase, s.HorizonU1Done, s.HorizonU1Count, s.HorizonU1Lon,
                        s.HorizonU1Lat);
}

void ComputeMoonHorizonCurveAtTotalBegin(EclipseState& s)
{
    ComputeHorizonCurve(s, s.U2Jd, s.HasTotalPhase, s.HorizonU2Done, s.HorizonU2Count, s.HorizonU2Lon,
                        s.HorizonU2Lat);
}

void ComputeMoonHorizonCurveAtMaximum(EclipseState& s)
{
    ComputeHorizonCurve(s, s.MaxJd, true, s.HorizonMaxDone, s.CentralLineCount, s.HorizonMaxLon, s.HorizonMaxLat);
}

void ComputeMoonHorizonCurveAtTotalEnd(EclipseState& s)
{
    ComputeHorizonCurve(s, s.U3Jd, s.HasTotalPhase, s.HorizonU3Done, s.HorizonU3Count, s.HorizonU3Lon,
                        s.HorizonU3Lat);
}

void ComputeMoonHorizonCurveAtPartialEnd(EclipseState& s)
{
    ComputeHorizonCurve(s, s.U4Jd, s.HasUmbralPhase, s.HorizonU4Done, s.HorizonU4Count, s.HorizonU4Lon,
                        s.HorizonU4Lat);
}

}  // namespace orvo
