#pragma once
// General circumstances of a lunar eclipse and the curves on which the Moon
// stands on the horizon at its phases.
//
// The Moon's offset from the centre of the Earth's shadow is tabulated hour by
// hour (nine rows around the eclipse); greatest eclipse and the contacts come
// from the relative motion through the table, each contact corrected once on
// the table (J. Meeus, Astronomical Formulae for Calculators, ch. 27;
// Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9 D).
// Instants are Julian days of dynamical time (TT); offsets and radii are
// arc-seconds.

#include <string>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve.hpp"
#include "eclipse/engine/eclipse_finders.hpp"

namespace orvo {

// Event texts of the lunar report (28 characters each), in the order P1, U1,
// U2, greatest eclipse, U3, U4, P4, and the report's fixed labels.
inline constexpr const char* kLunarEventTexts[7] = {
    " Inizio Eclisse di Penombra ", " Inizio Eclisse Parziale    ", " Inizio Eclisse Totale      ",
    " Massimo dell'Eclisse       ", " Fine   Eclisse Totale      ", " Fine   Eclisse Parziale    ",
    " Fine   Eclisse di Penombra "};
inline constexpr const char* kLunarZenithLabel = "Allo   Zenit ";
inline constexpr const char* kLunarReportHeader = "Data       Ist.(T.U.)  Magnit. Durata";
inline constexpr const char* kLunarHorizonCaption = "Al sorgere e al tramonto";

// Lunar eclipse types.
inline constexpr int kLunarNoEclipse = 0;
inline constexpr int kLunarPenumbral = 1;
inline constexpr int kLunarPartial = 2;
inline constexpr int kLunarTotal = 3;

// The UT date and time of one lunar contact.
struct LunarContactTime {
    double Day = 0.0;         // day of the month with fraction
    int Month = 0;
    int Year = 0;             // astronomical
    int Hour = 0;
    float Minute = 0.0f;
    int HistoricalYear = 0;   // Year - 1 when Year <= 0
    std::string Era = "  ";   // "AC" when HistoricalYear < 0
};

// A full moon examined as a candidate of the year's table.
struct LunarCandidate {
    int EclipseType = kLunarNoEclipse;
    double MaxJd = 0.0;       // first estimate of greatest eclipse, TT
    float Magnitude = 0.0f;   // penumbral for a penumbral eclipse, umbral otherwise
};

// The full moon at fullMoonJd (TT) examined from two hourly rows: its type
// (0, none, to 3) and, for an eclipse, the first estimate of greatest eclipse.
LunarCandidate ClassifyLunarCandidate(const EclipseContext& context, double fullMoonJd);

struct LunarGeneralCircumstances {
    int EclipseType = kLunarNoEclipse;
    bool HasTotalPhase = false;
    bool HasUmbralPhase = false;
    bool SearchSkip = false;          // the search leaves this eclipse out (penumbral)
    double EventJd = 0.0;             // the row's instant, TT
    double MaxJd = 0.0;               // greatest eclipse, TT
    float Magnitude = 0.0f;           // penumbral for type 1, umbral otherwise
    float LunarMaxDistance = 0.0f;    // arc-seconds
    // Contacts, TT, and their UT dates; those of a phase the eclipse lacks are 0.
    double P1LunarJd = 0.0;
    double U1Jd = 0.0;
    double U2Jd = 0.0;
    double U3Jd = 0.0;
    double U4Jd = 0.0;
    double P4LunarJd = 0.0;
    LunarContactTime LunarP1;
    LunarContactTime LunarU1;
    LunarContactTime LunarU2;
    LunarContactTime LunarU3;
    LunarContactTime LunarU4;
    LunarContactTime LunarP4;
    // Greatest eclipse, UT.
    double LunarMaxDay = 0.0;
    int LunarMaxMonth = 0;
    int LunarMaxYear = 0;
    int LunarMaxHour = 0;
    float LunarMaxMinute = 0.0f;
    std::string EclipseTitle;
    std::string MaxEraText = "  ";
    double MaxHistoricalYear = 0.0;
    // The hourly table: rows k = -4..+4 at the reference hour + k hours, the
    // instant, the Moon's offsets from the shadow centre and the three radius
    // sums (arc-seconds).
    IndexedArray<double, -4, 4> TabulatedJd;
    IndexedArray<float, -4, 4> TabulatedOffsetX;
    IndexedArray<float, -4, 4> TabulatedOffsetY;
    IndexedArray<float, -4, 4> TabulatedPenumbraRadiusPlusMoon;
    IndexedArray<float, -4, 4> TabulatedUmbraRadiusPlusMoon;
    IndexedArray<float, -4, 4> TabulatedUmbraRadiusMinusMoon;
    // Report texts.
    IndexedArray<std::string, 1, 7> LunarEventText;
    std::string LunarZenithLabel;
    std::string LunarReportHeader;
    std::string LunarHorizonCaption;
    // Constants of the horizon curves.
    double EphemerisLongitudeCorrection = 0.0;  // radians
    double HorizonCurveStep = 0.0;              // radians
};

// Row of context.Year's lunar table computed in full: the hourly table, the
// contacts P1..P4 (TT, and their UT dates), greatest eclipse (TT, UT fields,
// title), magnitude, the report texts and the constants of the horizon
// curves. In the search a penumbral eclipse is only marked SearchSkip.
LunarGeneralCircumstances ComputeLunarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode);

// Offsets X, Y of the Moon from the shadow centre, their hourly rates and a
// radius at instant jd, interpolated on rows J and I = J + 1 of the hourly
// table of eclipse (rows one hour apart; row I + 1 must exist, so I <= +3);
// jdJ is the instant of row J, radiusI and radiusJ the radius at rows I and J.
// Arc-seconds, rates per hour.
struct ShadowOffsets {
    float X = 0.0f;
    float Y = 0.0f;
    float XRate = 0.0f;
    float YRate = 0.0f;
    float Radius = 0.0f;
};
ShadowOffsets InterpolateShadowOffsets(const LunarGeneralCircumstances& eclipse, int I, int J, double jd,
                                       double jdJ, float radiusI, float radiusJ);

// The phases with a horizon curve.
enum class LunarPhase { PartialBegin, TotalBegin, Maximum, TotalEnd, PartialEnd };

// Points of a horizon curve, and the index of the sub-lunar point in the
// lists, which follows them.
inline constexpr int kHorizonCurveSteps = 145;
inline constexpr int kHorizonCurvePoints = 146;
inline constexpr int kSubLunarPointIndex = kHorizonCurvePoints;

// The curve along which the Moon's centre stands on the horizon at a phase:
// 145 points every 2.5 degrees of hour angle (degrees, east positive) and the
// sub-lunar point.
struct MoonHorizonCurve {
    Curve Points{kHorizonCurveSteps};
    CurvePoint SubLunar;
};

// The horizon curve at phase (U1, U2, greatest eclipse, U3, U4) of eclipse;
// a curve for a phase the eclipse lacks (HasUmbralPhase, HasTotalPhase), or
// for circumstances without the curves' constants, has no points.
MoonHorizonCurve ComputeMoonHorizonCurve(const EclipseContext& context, const LunarGeneralCircumstances& eclipse,
                                         LunarPhase phase);

}  // namespace orvo
