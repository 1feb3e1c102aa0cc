#pragma once
// The Moon's greatest northern and southern declinations (Meeus,
// Astronomical Algorithms, 1st ed., ch. 50): a series in the integer k that
// counts the Moon's tropical months from 2000, giving the instant of each
// extreme in dynamical time and its declination.

#include <array>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"

namespace orvo {

enum class DeclinationKind { North, South };

// One extreme of the series.
struct DeclinationExtreme {
    double Jde = 0.0;           // instant, Julian Ephemeris Day (TD)
    double Declination = 0.0;   // degrees, the amount north or south of the equator (positive)
};

// Rows computed for one month: k, k+1, ..., k+4 of each kind.
inline constexpr std::size_t kDeclinationRows = 5;
struct DeclinationExtremesTable {
    std::array<DeclinationExtreme, kDeclinationRows> North{};
    std::array<DeclinationExtreme, kDeclinationRows> South{};
};

// The extreme of one kind for the integer k (k = 0 near 2000 January 18 for
// the northern, January 4 for the southern); any real k gives the series'
// value, whole k the extremes.
DeclinationExtreme declinationExtreme(DeclinationKind kind, double k);

// First row of a month: k0 = ((day + days before the month) / 365 + year -
// 2000.03) * 13.3686 and k = Fix(k0) - 1 (Fix cuts toward zero). The five rows
// from it start before the month and cover about four months, so they hold
// every extreme of the month over years -4713..6500.
double firstDeclinationRow(double day, double month, double astronomicalYear);

// The five northern rows, and the five southern rows, of the month holding
// day, month, astronomical year.
void MaxDeclinazNord(double day, double month, double astronomicalYear, DeclinationExtremesTable& table);
void MaxDeclinazSud(double day, double month, double astronomicalYear, DeclinationExtremesTable& table);

// An extreme of the asked month as the window lists it.
struct ListedDeclinationExtreme {
    DeclinationKind Kind = DeclinationKind::North;
    DeclinationExtreme Extreme;
    J2DResult Ut;             // calendar date and time in universal time (J2D to a tenth of a minute)
    double Minutes = 0.0;     // Ut.Minute cut to tenths
    double WholeDegrees = 0.0;   // Int(Declination)
    double ArcMinutes = 0.0;     // arc minutes of the fraction cut to hundredths
};

struct MonthDeclinationExtremes {
    // Delta T used for the whole month, days (ApproxDeltaT at the fifth
    // southern row).
    double DeltaTDays = 0.0;
    // The northern extremes first, then the southern, each in time order;
    // two or three in all.
    std::vector<ListedDeclinationExtreme> Extremes;
};

// The extremes whose universal-time date falls in month (1..12) of the
// astronomical year (a month checked by checkMonthRequest): JDE less one
// delta T for the month (ApproxDeltaT on tables.DeltaT), dated by J2D to a
// tenth of a minute. A fractional month matches no extreme.
MonthDeclinationExtremes declinationExtremesOfMonth(double month, double astronomicalYear,
                                                    const EphemerisTables& tables);

}  // namespace orvo
