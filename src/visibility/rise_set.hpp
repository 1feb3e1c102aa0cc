#pragma once
// Rising, culmination and setting of the Sun and the Moon at a site, day by
// day, by the method of Meeus, Astronomical Algorithms, 1st ed., ch. 14:
// three apparent places at 0h UT of the day before, the day and the day
// after, the apparent sidereal time of Greenwich, approximate day fractions
// corrected through the quadratic interpolation of the places until they
// settle to a second. A run covers a month (the visibility table, with the
// Sun's astronomical twilight) or a whole year at the altitude of a
// reference point (the reference-azimuth search). Times are in the site's
// zone time; angles are degrees at the edges and radians inside.
//
// The corrections are repeated until every one is below a second (at most
// ten passes): two passes leave the Moon's times at Oslo up to 5 minutes
// and its azimuths up to 2 degrees out, the azimuths being those of the
// last pass's hour angles. A first correction of 0.1 day or more fails the
// Sun's passes (the Sun grazes the altitude); the Moon's first
// approximation is that far out on a short arc of a high site or when its
// event passes the day's edge, and there only the passes decide. Times
// that settle more than half a day from their own day (a body grazing the
// altitude at a high site) make the day not computable. Each approximate
// time is taken in the site's own day (zone time 0..24 h); west of
// Greenwich that day runs into the next UT day, and an instant past the day
// after's 0h is interpolated between the places of the day, the day after
// and the day after that, never extrapolated. A day that is not computable
// so is tried once more from the instants at which the body crosses the
// altitude at its place of each instant, since near the pole the Moon's
// declination decides within the day whether it rises, and the Sun's at
// 0h UT can lie beyond the polar day's edge on a day that still has a rise
// or set; where the corrections from there swing about a crossing at which
// the body only grazes the altitude, they start again from the crossing
// halved down to its instant, and where they do not settle at all (at the
// pole) the rise and the set are the crossings halved down. A Moon rise or
// set that settles outside the day, or not of its kind, gives way to a
// crossing of the day that settles on it; the day's crossings are sampled
// only where another than the one found may lie within the day (for the Sun
// too, which just after a polar day can set a little after midnight and
// again before the day's end). A rise at which the
// altitude goes down, or a set at which it goes up (a day with one of them
// only), is left blank: near the pole and about the lower culmination the
// altitude's direction tells a rise from a set, elsewhere the side of the
// meridian does.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ephemeris/ephemeris_tables.hpp"
#include "ephemeris/work_values.hpp"

namespace orvo {

enum class VisibilityBody { Sun = 1, Moon = 2 };

// How a run takes each day.
enum class VisibilityPasses {
    // The month's table: a Sun day has the twilight pass at -18 degrees and
    // then the rise and set pass at -0.8333 degrees; a Moon day has one pass
    // at the Moon's standard altitude of the day (moonStandardAltitude).
    MonthTable,
    // The yearly search: one pass per day, for either body, at the true
    // altitude of a reference point seen from the site (for the Moon raised
    // by its parallax in altitude); no twilight.
    ReferenceAltitude,
};

// The observing site of a run.
struct VisibilitySite {
    double Longitude = 0.0;   // degrees, east positive, -180..180
    double Latitude = 0.0;    // degrees, north positive, -89.99..89.99
    int TimeZone = 0;         // whole hours, local time = UT + zone
};

// The Sun's standard altitude at rising and setting: 34' of refraction and
// 16' of semidiameter below the horizon (Meeus, ch. 14).
inline constexpr double kSunStandardAltitudeDeg = -0.8333;
// The Sun's altitude at the beginning and end of astronomical twilight.
inline constexpr double kAstronomicalTwilightAltitudeDeg = -18.0;
// Refraction at the horizon, degrees (34').
inline constexpr double kHorizonRefractionDeg = 34.0 / 60.0;
// The Moon's standard altitude is this many times its horizontal parallax
// less the refraction at the horizon (1 - 0.2725, the Moon's semidiameter
// in parallaxes; Meeus, ch. 14).
inline constexpr double kMoonParallaxFactor = 0.7275;
// On the twilight pass, |cos H| above this counts as no twilight.
inline constexpr double kTwilightHourAngleCosineLimit = 0.9985;
// A first correction of this many days or more fails the pass.
inline constexpr double kLargestFirstCorrectionDays = 0.1;

// Whether the first corrections of rise, culmination and set (days) let
// the Sun's passes go on: each below 0.1 day in size (exactly 0.1 does not)
// and a number. Otherwise the times of the pass are not computable.
bool firstCorrectionsConverge(double dmRise, double dmCulmination, double dmSet);

// The Moon's standard altitude, degrees, for its horizontal parallax in
// degrees: 0.7275 parallax - 34' (upper limb on the horizon, refraction and
// parallax; Meeus, Astronomical Algorithms, ch. 14). About +0.12 degrees for
// a mean parallax of 57'.
double moonStandardAltitude(double parallaxDeg);

// A time of day as the tables show it: whole hours and minutes.
struct ClockTime {
    std::int16_t Hours = 0;
    std::int16_t Minutes = 0;
};

// The hours and minutes of t hours: 24 is taken off while t is above 24
// (24 itself stays, and gives 24:00), 24 is added while t is below 0; both
// parts are truncated, never rounded up (13.999 gives 13:59, 25.5 gives
// 1:30, -0.25 gives 23:45). t holds the reduced value afterwards. A value
// that is not finite gives 0:00 and is left as it is.
ClockTime Tempo(double& t);

// An azimuth in degrees, measured from the north through the east, as the
// site's hemisphere shows it: for latitude >= 0, x - 360 when x > 360, else
// x; for a negative latitude, x - 360 when x > 180, else x (west of north is
// negative). Meant for x in [0, 540), which it brings into (0, 360] or
// (-180, 180].
double RiduGra(double x, double latitudeDeg);

// An angle in radians brought into [-pi, pi] by whole turns (in one step
// beyond 1e4 radians).
double Riduce(double x);

// The apparent place of the Sun or the Moon at jd (0h UT of a day, taken as
// the instant of the series: the rise and set interpolation adds delta T).
struct VisibilityPlace {
    double RightAscension = 0.0;   // radians, 0..2 pi, true equinox of date
    double Declination = 0.0;      // radians
    double MoonParallax = 0.0;     // the Moon's equatorial horizontal parallax, degrees (0 for the Sun)
    double IlluminatedFraction = 0.0;   // the Moon's, 0..1 (0 for the Sun)
};

// CalcoloAR: the apparent right ascension and declination of the body at jd.
// T = (jd - 2451545) / 36525 with no delta T; the nutation with its rate
// columns taken as NutationRates::Tenth; the Sun's apparent longitude of
// Sole with latitude 0, the Moon's geometric longitude and latitude of
// moonSeries; both turned equatorial with the true obliquity and then
// corrected by the nutation in right ascension and declination (Meeus,
// ch. 22). The Moon's illuminated fraction is that of Meeus, ch. 46, from
// the mean elongation and anomalies. Leaves T, the nutation and obliquity
// of jd in work (work.TTd = T).
VisibilityPlace CalcoloAR(double jd, VisibilityBody body, const EphemerisTables& tables, EphemerisWorkValues& work);

// One event of a day (rise, culmination or set).
struct DayEvent {
    ClockTime Time;
    // The day mark: "s" when the event falls after the end of the day, "p"
    // before its start, else " " for the Moon and for the Sun in the yearly
    // search, and empty for the Sun in a month table.
    std::string Mark;
    // The event was shown on the day before (computed past 24 h then, or
    // within an hour of this instant), or opens a run of days whose event
    // falls before 0 h: the table leaves it blank.
    bool Omit = false;
    // Hours from 0h zone time of the day after the last correction; may be
    // below 0 or above 24 (the day mark tells).
    double LocalHours = 0.0;
};

// The result of one day.
struct DayEvents {
    // The date of the day (Gregorian calendar).
    int Day = 1;
    int Month = 1;
    int Year = 2000;
    // The body does not cross the altitude, or the corrections did not
    // converge: no rise, culmination, set or azimuth of this day holds.
    bool NotComputable = false;
    DayEvent Rise;
    DayEvent Culmination;
    DayEvent Set;
    // Azimuths of rise and set, degrees from the north through the east,
    // through RiduGra.
    double RiseAzimuth = 0.0;
    double SetAzimuth = 0.0;
    // The same directions measured from the south toward the west, degrees
    // in [0, 360): the azimuths before 180 is added.
    double RiseAngleFromSouth = 0.0;
    double SetAngleFromSouth = 0.0;
    // Near the pole the Moon can rise, or set, twice in one day of the zone,
    // and the Sun about its polar day: the other event of the kind and its
    // azimuth. Found only when the day's own event of the kind falls within
    // the day too.
    struct SecondEvent {
        bool Found = false;
        DayEvent Event;
        double Azimuth = 0.0;
        double AngleFromSouth = 0.0;
    };
    SecondEvent SecondRise;
    SecondEvent SecondSet;
    // The Moon's illuminated fraction at 0h UT of the day, 0..1.
    double IlluminatedFraction = 0.0;
    // The Sun's astronomical twilight (month tables only). NoTwilight: the
    // Sun does not reach -18 degrees, the pass did not converge, or the end
    // comes before the beginning or a duration is negative.
    bool NoTwilight = true;
    ClockTime TwilightBegin;
    ClockTime TwilightEnd;
    // From the beginning of the twilight to sunrise and from sunset to its
    // end; only when the day also has a rise and a set
    // (TwilightDurationsKnown), otherwise there is nothing to measure from.
    bool TwilightDurationsKnown = false;
    ClockTime MorningDuration;
    ClockTime EveningDuration;
};

// What links consecutive days of a run for one event.
struct EventMemory {
    bool WasPast24 = false;   // the event fell after the end of its day
    bool WasBefore0 = false;  // the event fell before the start of its day
    // The last instant shown (0h UT of its day plus its zone day fraction).
    std::optional<double> LastShown;
};

// The state of one run; made by startVisibilityMonth or startVisibilityYear,
// advanced by nextVisibilityDay.
struct VisibilityRun {
    VisibilityBody Body = VisibilityBody::Sun;
    VisibilityPasses Passes = VisibilityPasses::MonthTable;
    VisibilitySite Site;
    double LongitudeRad = 0.0;
    double LatitudeRad = 0.0;
    double Zone = 0.0;        // TimeZone / 24, days
    double DeltaT = 0.0;      // days, ApproxDeltaT at the first position, once per run
    double Jd = 0.0;          // 0h UT of the current day
    int Month = 0;            // the month of a month table; 0 for a whole year
    int Year = 0;
    // The true altitude of the reference point, degrees (ReferenceAltitude).
    double ReferenceTrueAltitude = 0.0;
    // The middle position of the day before, as CalcoloAR gave it.
    double PreviousRightAscension = 0.0;
    double PreviousDeclination = 0.0;
    // The place at 0h UT of the current day's day after, found by the day
    // before as its position two days on (none on the first day).
    std::optional<VisibilityPlace> DayAfter;
    // Rise, culmination, set.
    std::array<EventMemory, 3> Memories{};
    EphemerisWorkValues Work;
};

// Starts the table of a month (1..12) of a year from 1583: the first
// position at 0h UT of the day before day 1, delta T of that instant
// (applied whatever the site's delta T flag), cleared day memories.
VisibilityRun startVisibilityMonth(VisibilityBody body, int month, int year, const VisibilitySite& site,
                                   const EphemerisTables& tables);

// Starts the run over 1 January to 31 December of a year from 1583 at the
// true altitude referenceTrueAltitudeDeg (degrees, refraction taken off).
// The Sun's centre is sought there; the Moon's geocentric altitude is
// raised by its parallax in altitude, parallax x cos(altitude), so that its
// centre is seen there from the site.
VisibilityRun startVisibilityYear(VisibilityBody body, int year, const VisibilitySite& site,
                                  double referenceTrueAltitudeDeg, const EphemerisTables& tables);

// The current day of the run, then the run moves to the next day. Returns
// false, with events untouched, once the day lies beyond the run's month or
// year. Each day computes two new positions (two days on, then the day) and
// takes the day after's from the day before.
bool nextVisibilityDay(VisibilityRun& run, const EphemerisTables& tables, DayEvents& events);

}  // namespace orvo
