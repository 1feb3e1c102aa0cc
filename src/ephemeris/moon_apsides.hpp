#pragma once
// The Moon's passages through perigee and apogee, with the Earth-Moon distance
// then, by the method of J. Meeus, Astronomical Algorithms, 1st ed. (1991),
// ch. 48 "Perigee and apogee of the Moon", with the coefficients of that
// edition. Instants are Julian Ephemeris Days in dynamical time (TD).

#include <array>

namespace orvo {

enum class ApsisKind { Perigee, Apogee };

// Rows that Distanza fills.
inline constexpr int kApsisRows = 10;
// Step of the passage number from one perigee or apogee to the next.
inline constexpr double kApsisStepK = 0.5;

struct ApsisEvent {
    double K = 0.0;            // passage number: whole for a perigee, whole + 0.5 for an apogee
    double Jde = 0.0;          // instant of the passage, Julian Ephemeris Day (TD)
    double DistanceKm = 0.0;   // Earth-Moon distance, centre to centre, km
    ApsisKind Kind = ApsisKind::Perigee;
};

// Ten successive passages in time order, perigees and apogees alternating.
using ApsisEventTable = std::array<ApsisEvent, kApsisRows>;

// Perigee for a whole k, apogee otherwise (also for negative k).
ApsisKind apsisKind(double k);

// The true instant of passage number k (a multiple of 0.5), Julian Ephemeris
// Day (TD): mean passage (48.1) plus the periodic terms of the perigee or
// apogee table (Meeus ch. 48).
double apsisJde(double k);

// The Moon's equatorial horizontal parallax at passage k, arc-seconds: the
// perigee or apogee parallax table (Meeus ch. 48).
double apsisParallaxArcsec(double k);

// The Earth-Moon distance, km, for an equatorial horizontal parallax in
// arc-seconds: 6378.14 / sin(parallax).
double distanceFromParallaxKm(double parallaxArcsec);

// The row of passage k: K, apsisJde(k), the distance at
// apsisParallaxArcsec(k), apsisKind(k).
ApsisEvent apsisEvent(double k);

// A raw passage number moved to a multiple of 0.5: for k >= 0 to its whole
// part when the fraction is at least 0.5, else to whole part + 0.5 (13.65
// gives 13, 13.24 gives 13.5); for k < 0 towards zero by less than 0.5
// (-150.90 gives -150.5, -33136.14 gives -33136).
double roundApsisK(double k);

// The first passage number of Distanza for the date (astronomical year, month
// 1..12, day): roundApsisK((year with fraction - 60/365 - 1999.97) * 13.2555).
double firstApsisK(double year, double month, double day);

// Ten successive passages from firstApsisK(year, month, day), each half an
// anomalistic month after the previous one (about 124 days in all).
ApsisEventTable Distanza(double year, double month, double day);

}  // namespace orvo
