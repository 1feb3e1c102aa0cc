#pragma once
// General circumstances of a solar eclipse from the Besselian elements
// (Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9):
// greatest eclipse with its place, magnitude and central duration, the first
// and last contacts of the penumbra with the Earth (P1, P4), the beginning and
// end of the central or umbral phase, the title, and the eclipse's elements
// (the reference instant, the hourly differences over five hours and the
// flattened-Earth terms) with the time steps of the curves, which every later
// solar computation reads. Instants are Julian days of dynamical time (TT)
// unless a name ends in Ut; points are degrees, longitude east positive.

#include <string>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve.hpp"
#include "eclipse/engine/eclipse_finders.hpp"

namespace orvo {

// Report labels of the contacts and of the central phase.
inline constexpr const char* kFirstContactLabel = "Primo  Contatto ";
inline constexpr const char* kCentralPhaseLabel = "Fase   Centrale ";
inline constexpr const char* kLastContactLabel = "Ultimo Contatto ";
// Shown once when an eclipse the finder called central or non-central proves
// partial.
inline constexpr const char* kUncertainEclipseMessage = "Eclisse incerta ... ????";

// Capacities of the solar curves.
inline constexpr int kSolarCurvePoints = 130;    // central line, limits, equal magnitude
inline constexpr int kRiseSetCurvePoints = 220;  // curves at sunrise and sunset

// Kinds of solar eclipse by their type code.
bool IsUmbralType(int type);      // 3 to 7: an umbral or antumbral phase
bool IsNonCentralType(int type);  // 3 and 4
bool IsCentralType(int type);     // 5 to 7

// Where an eclipse's shadows come nearest the Earth, judged on its elements
// from an instant near it (TT): the instant the axis passes nearest the
// centre of the flattened Earth, the elements and the shadows' reach there,
// the elements read from fit where it covers the instants.
struct ClosestApproach {
    double Jd = 0.0;
    BesselianElements E;
    ShadowReach Reach;
};
ClosestApproach ComputeClosestApproach(const EclipseContext& context, const BesselianElementsFit& fit, double jd);

// The kind the elements give an eclipse the finder called finderType:
// central (5 to 7, the finder's central kind kept, else 5 for a total and 6
// for an annular umbra) only when the axis meets the Earth, non-central (3
// total, 4 annular) when the umbra touches it and the axis does not, partial
// (1) when only the penumbra does, 0 when nothing does (no eclipse).
int SettledSolarType(int finderType, const ClosestApproach& approach);

// l1 - l2 on the fundamental plane in the magnitude of a partial phase, by
// the constants of the year: 0.5464 from 1963 on, 0.5459 before.
float PartialMagnitudeBase(float historicalYear);

// The magnitude of a partial eclipse at its closest approach,
// (L1 - (m - m/m1)) / (2 L1 - (l1 - l2)), l1 - l2 by the constants of the
// year; negative when the penumbra misses the Earth.
double PartialMagnitudeAt(float historicalYear, const ClosestApproach& approach);

struct SolarGeneralCircumstances {
    // When not empty, a message box with an OK button and no title of its own.
    std::string Message;
    // The year's row as the circumstances leave it: greatest eclipse moved to
    // the least distance of the axis, the type settled as partial when no
    // point of the Earth comes near the axis.
    EclipseYearRow Row;
    int EclipseType = 0;
    float Magnitude = 0.0f;
    double SelectedGamma = 0.0;
    SolarEclipseElements Elements;  // at the reference instant EventJd
    double EventJd = 0.0;

    double MaxJd = 0.0;
    double MaxJdUt = 0.0;
    double MaxPointLon = 0.0;
    double MaxPointLat = 0.0;
    float MaxDuration = 0.0f;  // minutes: the central duration for types 5 to 7, P1 to P4 otherwise
    double P1Jd = 0.0;
    double P4Jd = 0.0;
    double P1JdUt = 0.0;
    double P4JdUt = 0.0;
    double P1PointLon = 0.0;
    double P1PointLat = 0.0;
    double P4PointLon = 0.0;
    double P4PointLat = 0.0;
    // The central (types 5 to 7) or umbral (3, 4) phase; 0 for a partial eclipse.
    double CentralBeginJd = 0.0;
    double CentralEndJd = 0.0;
    double CentralBeginJdUt = 0.0;
    double CentralEndJdUt = 0.0;
    double CentralBeginPointLon = 0.0;
    double CentralBeginPointLat = 0.0;
    double CentralEndPointLon = 0.0;
    double CentralEndPointLat = 0.0;
    double GeneralStep = 0.0;  // days, the step of the curves between P1 and P4
    double CentralStep = 0.0;  // days, the step of the central curves

    double SolarMaxDay = 0.0;  // greatest eclipse, UT
    int SolarMaxMonth = 0;
    int SolarMaxYear = 0;
    int SolarMaxHour = 0;
    float SolarMaxMinute = 0.0f;
    bool HasCentralLine = false;
    bool HasUmbraLimits = false;
    std::string FirstContactLabel = kFirstContactLabel;
    std::string CentralPhaseLabel = kCentralPhaseLabel;
    std::string LastContactLabel = kLastContactLabel;
    std::string EclipseTitle;
    std::string MaxEraText = "  ";
    double MaxHistoricalYear = 0.0;

    // The umbra limits of a non-central eclipse, which its umbral phase is
    // read from (marked done); empty otherwise.
    Curve UmbraLimit1;
    Curve UmbraLimit2;
};

// The general circumstances of row (a solar row of context.Year's table).
// The kind is settled first on the elements (SettledSolarType) and the row
// updated. The first and last contacts are the instants the penumbra's edge
// touches the limb of the flattened Earth, and the central phase of types 5
// to 7 lies between the instants the axis meets the limb, all roots on the
// elements to 0.1 s. An eclipse for which the search finds no point of the
// Earth near the shadow axis becomes partial ("Parziale", code 1) and the
// message is given. In the
// search it is silent and stops once greatest eclipse is known (MaxJd and
// the elements, enough for the local circumstances).
SolarGeneralCircumstances ComputeSolarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode);
// The same, taking up fit where it was fitted for row's instant (the
// finder's, EclipseYearTable::Fits) instead of fitting the elements anew.
SolarGeneralCircumstances ComputeSolarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode, const BesselianElementsFit& fit);

}  // namespace orvo
