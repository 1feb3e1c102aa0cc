#include "visibility/rise_set.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "ephemeris/calendar.hpp"
#include "ephemeris/delta_t.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris/units.hpp"
#include "tools/angles.hpp"
#include "tools/coordinate_converter.hpp"

namespace orvo {

namespace {

// Sidereal degrees turned per day of mean solar time (Meeus, ch. 14).
constexpr double kSiderealDegreesPerDay = 360.985647;
// Beyond this many hours Tempo takes whole days off in one step.
constexpr double kTempoStepwiseLimitHours = 1e4;
// Beyond this many radians Riduce takes whole turns off in one step: the
// corrections of a pass that runs away near the pole reach hour angles of
// 1e11 radians, which turn by turn would take minutes.
constexpr double kRiduceStepwiseLimit = 1e4;
// Corrections below this many days end the passes (0.86 s), and the
// passes end without a result after this many.
constexpr double kConvergedDays = 1e-5;
constexpr int kMostCorrectionPasses = 10;
// Events found farther than this from their day, days, belong to another.
constexpr double kFarthestEventDays = 0.5;
// The right ascensions of a day are made continuous in at most this many
// rounds (one is enough for any real day).
constexpr int kContinuityRounds = 4;

constexpr std::size_t kRise = 0;
constexpr std::size_t kCulmination = 1;
constexpr std::size_t kSet = 2;

// The positions of a day, radians: 0h UT of the day before, the day, the
// day after, and the day after that for the events past the end of the UT
// day (west of Greenwich the zone's day runs into the next UT day).
struct DayPositions {
    double a1 = 0.0, d1 = 0.0;
    double a2 = 0.0, d2 = 0.0;
    double a3 = 0.0, d3 = 0.0;
    double a4 = 0.0, d4 = 0.0;
};

// Quadratic interpolation at n days from the middle position (Meeus, eq. 3.3).
double interpolate(double y1, double y2, double y3, double n)
{
    const double a = y2 - y1;
    const double b = y3 - y2;
    const double c = y1 + y3 - 2.0 * y2;
    return y2 + n / 2.0 * (a + b + n * c);
}

// The right ascension and the declination at n days (dynamical time) from
// 0h of the day: between the three positions about the day, or, past the
// day after's, between the three about the day after, so that no instant is
// extrapolated.
double rightAscensionAt(const DayPositions& p, double n)
{
    return n > 1.0 ? interpolate(p.a2, p.a3, p.a4, n - 1.0) : interpolate(p.a1, p.a2, p.a3, n);
}
double declinationAt(const DayPositions& p, double n)
{
    return n > 1.0 ? interpolate(p.d2, p.d3, p.d4, n - 1.0) : interpolate(p.d1, p.d2, p.d3, n);
}

// The unreduced local hour angle at UT day fraction m, as the corrections
// take it.
double hourAngleAt(const DayPositions& p, double theta0, double lon, double deltaT, double m)
{
    const double theta = RiduRad(theta0 + GradRad(kSiderealDegreesPerDay * m));
    return theta + lon - rightAscensionAt(p, m + deltaT);
}

// The result of one pass at one altitude.
struct PassResult {
    bool ok = false;
    // Day fractions of rise, culmination and set after the last correction, UT.
    std::array<double, 3> m{};
    // Unreduced local hour angles and declinations of rise and set of the last
    // correction, for the azimuths.
    double HrawRise = 0.0, HrawSet = 0.0;
    double deltaRise = 0.0, deltaSet = 0.0;
    // The rise and set were halved down from the day's crossings, each told
    // by the altitude going up or down through h0, not by its side of the
    // meridian.
    bool Halved = false;
    // The day has no rise, or no set: the one found is not of its kind
    // (ofItsKind), or a halved day does not cross h0 that way.
    std::array<bool, 3> Missing{};
};

// Whether a first correction of 0.1 day or more fails a pass.
enum class FirstCorrectionTest { Applied, Waived };

// How a pass finds its first approximations: from the hour angle at the
// declination of 0h, or from the instants of the zone's day at which the
// body crosses the altitude at the place of each instant (the Moon near the
// pole, whose declination decides within the day whether and when it rises).
enum class PassStart { ZeroHourDeclination, Crossings };

// Steps through the zone's day at which the altitude is looked at: a
// quarter of an hour, shorter than the Moon's briefest dip below the
// altitude near the pole.
constexpr int kAltitudeSamples = 96;

// The altitude less h0 at day fraction t (UT), from the interpolated place.
double altitudeAbove(const DayPositions& p, double theta0, double h0, double lon, double lat, double deltaT,
                     double t)
{
    const double n = t + deltaT;
    const double delta = declinationAt(p, n);
    const double H = theta0 + GradRad(kSiderealDegreesPerDay * t) + lon - rightAscensionAt(p, n);
    return std::asin(std::clamp(std::sin(lat) * std::sin(delta) + std::cos(lat) * std::cos(delta) * std::cos(H),
                                -1.0, 1.0)) -
           h0;
}

// A crossing of h0 between two samples of the altitude: the day fractions
// (UT) on either side of it and the estimate interpolated between them.
struct Crossing {
    double before = 0.0;
    double after = 0.0;
    double estimate = 0.0;
};

// The rises and the sets of the zone's day, where the body crosses h0 at the
// place of each instant, in their order.
struct DayCrossings {
    std::vector<Crossing> rises;
    std::vector<Crossing> sets;
};
DayCrossings crossingsOfTheDay(const DayPositions& p, double theta0, double h0, double lon, double lat,
                               double deltaT, double zone)
{
    DayCrossings found;
    double t0 = -zone;
    double a0 = altitudeAbove(p, theta0, h0, lon, lat, deltaT, t0);
    for (int k = 1; k <= kAltitudeSamples; ++k) {
        const double t1 = static_cast<double>(k) / kAltitudeSamples - zone;
        const double a1 = altitudeAbove(p, theta0, h0, lon, lat, deltaT, t1);
        const bool rise = a0 < 0.0 && a1 >= 0.0;
        const bool set = a0 >= 0.0 && a1 < 0.0;
        if (rise || set) (rise ? found.rises : found.sets).push_back({t0, t1, t0 + (t1 - t0) * a0 / (a0 - a1)});
        t0 = t1;
        a0 = a1;
    }
    return found;
}

// The correction passes of a pass, from the approximate times m (UT day
// fractions of rise, culmination and set).
PassResult correctTimes(const DayPositions& p, double theta0, double h0, double lon, double lat, double deltaT,
                        FirstCorrectionTest firstTest, const std::array<double, 3>& m)
{
    PassResult r;
    r.m = m;
    for (int pass = 0; pass < kMostCorrectionPasses; ++pass) {
        std::array<double, 3> dm{};
        for (std::size_t i = 0; i < 3; ++i) {
            // Local hour angle, and the instant in dynamical time.
            const double Hraw = hourAngleAt(p, theta0, lon, deltaT, r.m[i]);
            const double n = r.m[i] + deltaT;
            const double H = Riduce(Hraw);
            if (i == kCulmination) {
                dm[i] = -H / kTwoPi;
                continue;
            }
            // Altitude at rise or set and the correction toward h0.
            const double delta = declinationAt(p, n);
            const double h = arcsineClamped(std::sin(lat) * std::sin(delta) +
                                            std::cos(lat) * std::cos(delta) * std::cos(H));
            dm[i] = (h - h0) / (kTwoPi * std::cos(delta) * std::cos(lat) * std::sin(H));
            if (i == kRise) {
                r.HrawRise = Hraw;
                r.deltaRise = delta;
            } else {
                r.HrawSet = Hraw;
                r.deltaSet = delta;
            }
        }
        // The first corrections must all be below 0.1 day; a correction that
        // is not a number never converges.
        if (pass == 0 && firstTest == FirstCorrectionTest::Applied &&
            !firstCorrectionsConverge(dm[kRise], dm[kCulmination], dm[kSet]))
            return r;
        for (const double d : dm)
            if (!std::isfinite(d)) return r;
        for (std::size_t i = 0; i < 3; ++i) r.m[i] += dm[i];
        // Converged once every correction is below a second; the hour angles
        // and declinations of this pass then give the azimuths of the times.
        if (pass > 0 && std::all_of(dm.begin(), dm.end(), [](double d) { return std::fabs(d) < kConvergedDays; })) {
            r.ok = true;
            return r;
        }
    }
    return r;
}

// Crossings are halved down to this many days (a tenth of a millisecond),
// from where the corrections settle at their first passes.
constexpr double kBisectedDays = 1e-9;

// The instant of a crossing, by halving the interval of its samples: the
// altitude changes sign within it, so the halving always settles.
double bisectCrossing(const DayPositions& p, double theta0, double h0, double lon, double lat, double deltaT,
                      const Crossing& c)
{
    double before = c.before;
    double after = c.after;
    const bool belowBefore = altitudeAbove(p, theta0, h0, lon, lat, deltaT, before) < 0.0;
    while (after - before > kBisectedDays) {
        const double middle = (before + after) / 2.0;
        if ((altitudeAbove(p, theta0, h0, lon, lat, deltaT, middle) < 0.0) == belowBefore) before = middle;
        else after = middle;
    }
    return (before + after) / 2.0;
}

// The correction passes from a rise and a set found among the samples and
// an approximate culmination. Where the body only grazes h0 the
// corrections swing about the crossing without settling (their slope is
// that of the hour angle alone, while the declination then moves the
// altitude nearly as fast); the crossings are then halved down to their
// instants and corrected from there.
PassResult correctFromCrossings(const DayPositions& p, double theta0, double h0, double lon, double lat,
                                double deltaT, FirstCorrectionTest firstTest, const Crossing& rise,
                                double culmination, const Crossing& set)
{
    const PassResult r =
        correctTimes(p, theta0, h0, lon, lat, deltaT, firstTest, {rise.estimate, culmination, set.estimate});
    if (r.ok) return r;
    return correctTimes(p, theta0, h0, lon, lat, deltaT, firstTest,
                        {bisectCrossing(p, theta0, h0, lon, lat, deltaT, rise), culmination,
                         bisectCrossing(p, theta0, h0, lon, lat, deltaT, set)});
}

// The pass of a day whose corrections do not settle from its crossings: at
// the pole the altitude hardly follows the hour angle, and the corrections,
// whose step divides by cos(latitude) sin(H), throw any remainder farther
// at each pass. The first rise and the first set among the crossings are
// then the instants halved down between their samples, where the altitude
// goes up, or down, through h0; the culmination is corrected by its hour
// angle alone, as in the passes.
PassResult settledByHalving(const DayPositions& p, double theta0, double h0, double lon, double lat, double deltaT,
                            const DayCrossings& crossings, double culmination)
{
    PassResult r;
    r.Halved = true;
    double m = culmination;
    bool settled = false;
    for (int pass = 0; pass < kMostCorrectionPasses && !settled; ++pass) {
        const double dm = -Riduce(hourAngleAt(p, theta0, lon, deltaT, m)) / kTwoPi;
        if (!std::isfinite(dm)) return r;
        m += dm;
        settled = pass > 0 && std::fabs(dm) < kConvergedDays;
    }
    if (!settled) return r;
    r.m[kCulmination] = m;
    for (const std::size_t i : {kRise, kSet}) {
        const std::vector<Crossing>& ofKind = i == kRise ? crossings.rises : crossings.sets;
        r.Missing[i] = ofKind.empty();
        const double at = ofKind.empty() ? m : bisectCrossing(p, theta0, h0, lon, lat, deltaT, ofKind.front());
        r.m[i] = at;
        (i == kRise ? r.HrawRise : r.HrawSet) = hourAngleAt(p, theta0, lon, deltaT, at);
        (i == kRise ? r.deltaRise : r.deltaSet) = declinationAt(p, at + deltaT);
    }
    r.ok = true;
    return r;
}

// Steps 5 to 7 of a pass: hour angle at the altitude h0 (radians), approximate
// times, the correction passes. cosineLimit is 1, or less on the twilight pass;
// zone is the site's zone time less UT, days.
PassResult runPass(const DayPositions& p, double theta0, double h0, double lon, double lat, double deltaT,
                   double zone, double cosineLimit, FirstCorrectionTest firstTest,
                   PassStart start = PassStart::ZeroHourDeclination)
{
    PassResult r;
    // Approximate rise, culmination and set, each brought into the day of
    // the zone (m + zone in 0..1): far from Greenwich the UT day would hold
    // the event of the local day before or after.
    const double m0 = (p.a2 - lon - theta0) / kTwoPi;
    if (start == PassStart::Crossings) {
        // A day with one crossing starts both from it: the other converges
        // to it, not of its kind, and is left blank.
        const DayCrossings crossings = crossingsOfTheDay(p, theta0, h0, lon, lat, deltaT, zone);
        const auto& [rises, sets] = crossings;
        if (rises.empty() && sets.empty()) return r;
        const double culmination = m0 - std::floor(m0 + zone);
        r = correctFromCrossings(p, theta0, h0, lon, lat, deltaT, firstTest,
                                 rises.empty() ? sets.front() : rises.front(), culmination,
                                 sets.empty() ? rises.front() : sets.front());
        if (r.ok) return r;
        return settledByHalving(p, theta0, h0, lon, lat, deltaT, crossings, culmination);
    } else {
        // Hour angle at the altitude h0, from the middle declination.
        const double cosHh = (std::sin(h0) - std::sin(lat) * std::sin(p.d2)) / (std::cos(lat) * std::cos(p.d2));
        if (!std::isfinite(cosHh) || std::fabs(cosHh) > cosineLimit) return r;
        const double Hh = std::acos(std::clamp(cosHh, -1.0, 1.0));
        r.m[kRise] = m0 - Hh / kTwoPi;
        r.m[kCulmination] = m0;
        r.m[kSet] = m0 + Hh / kTwoPi;
        for (double& m : r.m) m -= std::floor(m + zone);
    }
    return correctTimes(p, theta0, h0, lon, lat, deltaT, firstTest, r.m);
}

// Whether the times of a pass lie within half a day of their own day in zone
// time: passes that wander farther, where the body only grazes the
// altitude, have found the events of another day.
bool withinReach(const PassResult& r, double zone)
{
    return std::all_of(r.m.begin(), r.m.end(), [zone](double m) {
        return m + zone > -kFarthestEventDays && m + zone < 1.0 + kFarthestEventDays;
    });
}

// Direction of rise or set from the south toward the west, radians 0..2 pi
// (Meeus, eq. 12.5).
double angleFromSouth(double Hraw, double delta, double lat)
{
    const double numerator = std::sin(Hraw);
    const double denominator = std::cos(Hraw) * std::sin(lat) - std::cos(lat) * std::tan(delta);
    return RiduRad(quadrantAngle(numerator, denominator));
}

// The event of day fraction m (zone time): day mark and time of day.
DayEvent eventAt(double m, VisibilityBody body, VisibilityPasses passes)
{
    DayEvent e;
    // The tables take the hours in single precision.
    double t = static_cast<float>(m * kHoursPerDay);
    e.LocalHours = m * kHoursPerDay;
    // An event after the end of the day or before its start is marked, the
    // Sun's as the Moon's (near the pole its sets come past midnight too).
    const char* outside = t > kHoursPerDay ? "s" : t < 0.0 ? "p" : nullptr;
    if (outside) e.Mark = outside;
    else if (body == VisibilityBody::Moon || passes == VisibilityPasses::ReferenceAltitude) e.Mark = " ";
    e.Time = Tempo(t);
    return e;
}

// The day memories of one event: whether it is left blank.
bool omitted(EventMemory& memory, double m)
{
    bool omit = false;
    if (m > 1.0) memory.WasPast24 = true;
    if (m < 1.0 && memory.WasPast24) {
        memory.WasPast24 = false;
        omit = true;
    }
    if (m < 0.0 && !memory.WasBefore0) {
        memory.WasBefore0 = true;
        omit = true;
    }
    if (m > 0.0 && memory.WasBefore0) memory.WasBefore0 = false;
    return omit;
}

// The day memories of an event the day leaves blank because it found none
// of the kind (ofItsKind): nothing of the day before's is repeated on the
// next, and an event the next day finds before its 0h is this day's, shown
// there.
void nothingShown(EventMemory& memory)
{
    memory.WasPast24 = false;
    memory.WasBefore0 = true;
}

// Crossings of a kind closer than this to the event found are that event.
constexpr double kSameEventDays = 1.0 / 24.0;

// Whether an event at instant (days) is one the table has shown already:
// near the pole the day before can find a rise or set just before its end
// that this day finds again just after its start, a minute or two apart.
// Otherwise it becomes the last one shown.
bool shownTheDayBefore(EventMemory& memory, double instant)
{
    if (memory.LastShown && std::fabs(instant - *memory.LastShown) < kSameEventDays) return true;
    if (!memory.LastShown || instant > *memory.LastShown) memory.LastShown = instant;
    return false;
}

// A rise or set of the Moon settled from a crossing of the day.
struct SettledEvent {
    double m = 0.0;       // UT day fraction
    double Hraw = 0.0;    // unreduced local hour angle
    double delta = 0.0;   // declination
};

// A step either side of an instant over which the altitude's direction is
// looked at, days (about nine seconds).
constexpr double kDirectionStepDays = 1e-4;

// Where the hour angle's turn alone moves the altitude faster than the
// declination can, a body rises east of the meridian and sets west of it.
// The Moon's declination changes by less than 0.12 radians a day and its
// hour angle turns by more than 5.9 radians a day, so the turn moves the
// altitude faster wherever cos(latitude) cos(declination) |sin H| exceeds
// 0.02; with cos(declination) at least 0.87 (|declination| below 29.5
// degrees), where cos(latitude) |sin H| is above this the side of the
// meridian tells the kind.
constexpr double kSideTellsTheKindAbove = 0.035;

// Whether a rise (i = kRise) found at UT day fraction m, with the unreduced
// hour angle Hraw there, is one, the altitude going up there, or a set,
// going down. Away from the meridian's plane the side of the meridian says
// it; near the pole, where the altitude follows the declination more than
// the hour angle, and about the lower culmination, where the declination can
// move it faster than the hour angle does (the Moon dipping below h0 and
// coming back), a rise or set can come on either side, and the altitude's
// direction is looked at.
bool ofItsKind(std::size_t i, double m, double Hraw, const DayPositions& p, double theta0, double h0,
               const VisibilityRun& run)
{
    const double H = Riduce(Hraw);
    if (std::cos(run.LatitudeRad) * std::fabs(std::sin(H)) > kSideTellsTheKindAbove)
        return i == kRise ? H <= 0.0 : H >= 0.0;
    const auto altitude = [&](double t) {
        return altitudeAbove(p, theta0, h0, run.LongitudeRad, run.LatitudeRad, run.DeltaT, t);
    };
    const double rising = altitude(m + kDirectionStepDays) - altitude(m - kDirectionStepDays);
    return i == kRise ? rising >= 0.0 : rising <= 0.0;
}

// Whether a rise or set found at UT day fraction m lies within the zone's
// day and is one of its kind (ofItsKind).
bool onItsDay(std::size_t i, double m, double Hraw, const DayPositions& p, double theta0, double h0,
              const VisibilityRun& run)
{
    return m + run.Zone >= 0.0 && m + run.Zone < 1.0 && ofItsKind(i, m, Hraw, p, theta0, h0, run);
}

// The first of the day's crossings of the kind that the corrections settle
// on its day (onItsDay), farther than an hour from awayFrom when given.
std::optional<SettledEvent> settledAmong(const std::vector<Crossing>& crossings, std::size_t i,
                                         const DayPositions& p, double theta0, double h0, const VisibilityRun& run,
                                         double culmination, std::optional<double> awayFrom)
{
    for (const Crossing& c : crossings) {
        if (awayFrom && std::fabs(c.estimate - *awayFrom) < kSameEventDays) continue;
        const PassResult r = correctFromCrossings(p, theta0, h0, run.LongitudeRad, run.LatitudeRad, run.DeltaT,
                                                  FirstCorrectionTest::Waived, c, culmination, c);
        SettledEvent e{r.m[i], i == kRise ? r.HrawRise : r.HrawSet, i == kRise ? r.deltaRise : r.deltaSet};
        // Corrections that ran to the other kind leave the crossing itself,
        // halved down between its samples.
        if (r.ok && !ofItsKind(i, e.m, e.Hraw, p, theta0, h0, run)) {
            const double at = bisectCrossing(p, theta0, h0, run.LongitudeRad, run.LatitudeRad, run.DeltaT, c);
            e = SettledEvent{at, hourAngleAt(p, theta0, run.LongitudeRad, run.DeltaT, at),
                             declinationAt(p, at + run.DeltaT)};
        }
        if (!r.ok || !onItsDay(i, e.m, e.Hraw, p, theta0, h0, run)) continue;
        if (awayFrom && std::fabs(e.m - *awayFrom) < kSameEventDays) continue;
        return e;
    }
    return std::nullopt;
}

// The least and greatest value and rate (per day) of a coordinate over the
// instants n0..n1 (days from 0h of the day, dynamical time).
struct Bounds {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    double slowest = std::numeric_limits<double>::infinity();
    double fastest = -std::numeric_limits<double>::infinity();
};

// Widens b by one quadratic piece over n0..n1 (n0 <= n1): the values at the
// ends and at its vertex, the rates (linear in n) at the ends.
void widen(Bounds& b, double y1, double y2, double y3, double n0, double n1)
{
    const double sum = y3 - y1;
    const double c = y1 + y3 - 2.0 * y2;
    const auto value = [&](double n) {
        const double y = interpolate(y1, y2, y3, n);
        b.low = std::min(b.low, y);
        b.high = std::max(b.high, y);
    };
    for (const double n : {n0, n1}) {
        value(n);
        const double rate = sum / 2.0 + n * c;
        b.slowest = std::min(b.slowest, rate);
        b.fastest = std::max(b.fastest, rate);
    }
    if (c != 0.0) {
        const double vertex = -sum / (2.0 * c);
        if (vertex > n0 && vertex < n1) value(vertex);
    }
}

// The bounds of the right ascension (ascension true) or the declination over
// n0..n1, piece by piece as rightAscensionAt and declinationAt take them.
Bounds boundsOver(const DayPositions& p, bool ascension, double n0, double n1)
{
    const double y1 = ascension ? p.a1 : p.d1;
    const double y2 = ascension ? p.a2 : p.d2;
    const double y3 = ascension ? p.a3 : p.d3;
    const double y4 = ascension ? p.a4 : p.d4;
    Bounds b;
    if (n0 < 1.0) widen(b, y1, y2, y3, n0, std::min(n1, 1.0));
    if (n1 > 1.0) widen(b, y2, y3, y4, std::max(n0, 1.0) - 1.0, n1 - 1.0);
    return b;
}

// The shortest time, days, in which the Moon can cross h0 the same way twice
// about the zone's day (from an hour before it to an hour after), or 0 where
// nothing bounds it. It crosses where its hour angle H meets +-Hh, the hour
// angle of h0 at its declination d (cos Hh = (sin h0 - sin lat sin d) /
// (cos lat cos d)). H gains 360.985647 degrees a day less the rate of the
// right ascension; Hh moves with d at (sin h0 sin d - sin lat) / (cos lat
// cos^2 d sin Hh) times the rate of d. While H - Hh and H + Hh both grow all
// the time, each meets the next multiple of a turn only after a turn of its
// fastest growth, and between two rises (or sets) lies one of them. Near
// the pole, or where the Moon only grazes h0, nothing bounds it.
double shortestReturn(const DayPositions& p, double h0, double lat, double deltaT, double zone)
{
    const double n0 = -zone + deltaT - kSameEventDays;
    const double n1 = 1.0 - zone + deltaT + kSameEventDays;
    const Bounds ra = boundsOver(p, true, n0, n1);
    const Bounds dec = boundsOver(p, false, n0, n1);
    const double sinH0 = std::sin(h0);
    const double sinLat = std::sin(lat);
    const double cosLat = std::cos(lat);
    const double sinLow = std::sin(dec.low), cosLow = std::cos(dec.low);
    const double sinHigh = std::sin(dec.high), cosHigh = std::cos(dec.high);
    const auto cosHh = [&](double sinD, double cosD) { return (sinH0 - sinLat * sinD) / (cosLat * cosD); };
    // cos Hh is monotonic in d but where sin d = sin lat / sin h0.
    double largestCos = std::max(std::fabs(cosHh(sinLow, cosLow)), std::fabs(cosHh(sinHigh, cosHigh)));
    if (std::fabs(sinLat) <= std::fabs(sinH0)) {
        const double d = std::asin(sinLat / sinH0);
        if (d > dec.low && d < dec.high) largestCos = std::max(largestCos, std::fabs(cosHh(std::sin(d), std::cos(d))));
    }
    if (!(largestCos < 1.0)) return 0.0;
    // The numerator is linear in sin d, cos d least at an end.
    const double numerator = std::max(std::fabs(sinH0 * sinLow - sinLat), std::fabs(sinH0 * sinHigh - sinLat));
    const double cosD = std::min(cosLow, cosHigh);
    const double hhRate = numerator / (cosLat * cosD * cosD * std::sqrt(1.0 - largestCos * largestCos)) *
                          std::max(std::fabs(dec.slowest), std::fabs(dec.fastest));
    const double sidereal = GradRad(kSiderealDegreesPerDay);
    const double slowest = sidereal - ra.fastest - hhRate;
    const double fastest = sidereal - ra.slowest + hhRate;
    return slowest > 0.0 ? kTwoPi / fastest : 0.0;
}

// The rise and set on their day. A Moon rise or set that the pass settled
// outside the zone's day or not of its kind (near the pole, where the Moon
// stays low, the corrections can run to the other event or to another
// day's) gives way to the first crossing of its kind among the day's that
// settles on its day, if any; the Sun's, whose events of another day are
// shown marked, stays. Where a second crossing of a kind is possible within
// a day (shortestReturn), one farther than an hour from the first that
// settles on its day is the day's second rise or set: the Moon's near the
// pole, the Sun's on the days about the polar day. The day's crossings are
// not looked for where none can be another than the one found: of its
// kind, within an hour of the day, and nearer than the shortest return to
// every instant of the day. A rise or set that stays not of its kind marks
// the day as having none (r.Missing).
void settleEvents(const DayPositions& p, double theta0, double h0, const VisibilityRun& run, PassResult& r,
                  DayEvents& out)
{
    const bool moon = run.Body == VisibilityBody::Moon;
    std::optional<DayCrossings> crossings;
    const double shortest = shortestReturn(p, h0, run.LatitudeRad, run.DeltaT, run.Zone);
    const bool secondPossible = !(shortest > 1.0);
    for (const std::size_t i : {kRise, kSet}) {
        double& Hraw = i == kRise ? r.HrawRise : r.HrawSet;
        double& delta = i == kRise ? r.deltaRise : r.deltaSet;
        const auto ofKind = [&]() -> const std::vector<Crossing>& {
            if (!crossings)
                crossings = crossingsOfTheDay(p, theta0, h0, run.LongitudeRad, run.LatitudeRad, run.DeltaT, run.Zone);
            return i == kRise ? crossings->rises : crossings->sets;
        };
        const double local = r.m[i] + run.Zone;
        const bool nearTheDay = local >= -kSameEventDays && local < 1.0 + kSameEventDays;
        if (nearTheDay && std::max(local, 1.0 - local) < shortest &&
            ofItsKind(i, r.m[i], Hraw, p, theta0, h0, run))
            continue;
        if (moon && !onItsDay(i, r.m[i], Hraw, p, theta0, h0, run)) {
            const std::optional<SettledEvent> e =
                settledAmong(ofKind(), i, p, theta0, h0, run, r.m[kCulmination], std::nullopt);
            if (!e) {
                r.Missing[i] = !ofItsKind(i, r.m[i], Hraw, p, theta0, h0, run);
                continue;
            }
            r.m[i] = e->m;
            Hraw = e->Hraw;
            delta = e->delta;
        } else if (!moon) {
            r.Missing[i] = !ofItsKind(i, r.m[i], Hraw, p, theta0, h0, run);
        }
        if (!secondPossible) continue;
        const std::optional<SettledEvent> e = settledAmong(ofKind(), i, p, theta0, h0, run, r.m[kCulmination], r.m[i]);
        if (!e) continue;
        DayEvents::SecondEvent& second = i == kRise ? out.SecondRise : out.SecondSet;
        second.Found = true;
        second.Event = eventAt(e->m + run.Zone, run.Body, run.Passes);
        const double fromSouth = RadGrad(angleFromSouth(e->Hraw, e->delta, run.LatitudeRad));
        second.AngleFromSouth = fromSouth;
        second.Azimuth = RiduGra(fromSouth + kDegreesPerTurn / 2.0, run.Site.Latitude);
    }
}

int minutesOfDay(ClockTime t) { return t.Hours * static_cast<int>(kMinutesPerHour) + t.Minutes; }

// A duration in minutes as hours and minutes.
ClockTime durationOf(int minutes)
{
    const float hours = static_cast<float>(minutes) / static_cast<float>(kMinutesPerHour);
    ClockTime d;
    d.Hours = static_cast<std::int16_t>(std::trunc(hours));
    d.Minutes = static_cast<std::int16_t>(std::lround((hours - d.Hours) * kMinutesPerHour));
    return d;
}

VisibilityRun startRun(VisibilityBody body, VisibilityPasses passes, int month, int year, const VisibilitySite& site,
                       const EphemerisTables& tables)
{
    VisibilityRun run;
    run.Body = body;
    run.Passes = passes;
    run.Site = site;
    run.LongitudeRad = GradRad(site.Longitude);
    run.LatitudeRad = GradRad(site.Latitude);
    run.Zone = site.TimeZone / kHoursPerDay;
    run.Month = month;
    run.Year = year;
    // 0h UT of the first day; its first position is that of the day before.
    const double jd0 = DateToJulian(year, month == 0 ? 1 : month, 1, 0, 0, 0);
    const VisibilityPlace before = CalcoloAR(jd0 - 1.0, body, tables, run.Work);
    run.PreviousRightAscension = before.RightAscension;
    run.PreviousDeclination = before.Declination;
    // Delta T once per run, whatever the site's flag.
    run.DeltaT = ApproxDeltaT(run.Work.TTd, tables) / kSecondsPerDay;
    run.Jd = jd0;
    return run;
}

}  // namespace

bool firstCorrectionsConverge(double dmRise, double dmCulmination, double dmSet)
{
    for (const double d : {dmRise, dmCulmination, dmSet})
        if (!(std::fabs(d) < kLargestFirstCorrectionDays)) return false;
    return true;
}

double moonStandardAltitude(double parallaxDeg) { return kMoonParallaxFactor * parallaxDeg - kHorizonRefractionDeg; }

ClockTime Tempo(double& t)
{
    if (!std::isfinite(t)) return ClockTime{};
    if (std::fabs(t) > kTempoStepwiseLimitHours) t = std::fmod(t, kHoursPerDay);
    while (t > kHoursPerDay) t -= kHoursPerDay;
    while (t < 0.0) t += kHoursPerDay;
    ClockTime c;
    const double hours = std::trunc(t);
    c.Hours = static_cast<std::int16_t>(hours);
    c.Minutes = static_cast<std::int16_t>(std::trunc((t - hours) * kMinutesPerHour));
    return c;
}

double RiduGra(double x, double latitudeDeg)
{
    const double limit = latitudeDeg >= 0.0 ? kDegreesPerTurn : kDegreesPerTurn / 2.0;
    return x > limit ? x - kDegreesPerTurn : x;
}

double Riduce(double x)
{
    if (!std::isfinite(x)) return x;
    if (std::fabs(x) > kRiduceStepwiseLimit) x = std::remainder(x, kTwoPi);
    while (x > kPi) x -= kTwoPi;
    while (x < -kPi) x += kTwoPi;
    return x;
}

VisibilityPlace CalcoloAR(double jd, VisibilityBody body, const EphemerisTables& tables, EphemerisWorkValues& work)
{
    // The instant of the series: 0h UT taken as it is.
    const double T = (jd - kJ2000) / kDaysPerJulianCentury;
    work.TUt = T;
    work.TTd = T;
    CalcolaDeltaFi(T, tables, work, NutationRates::Tenth);

    VisibilityPlace out;
    double lambda = 0.0;
    double beta = 0.0;
    if (body == VisibilityBody::Sun) {
        // The Sun's apparent longitude; its latitude taken as 0.
        Sole(tables, work);
        lambda = work.SunApparentLongitude;
    } else {
        // The Moon's geometric longitude and latitude.
        const MoonSeries moon = moonSeries(T, tables);
        lambda = moon.Lambda;
        beta = moon.beta;
        out.MoonParallax = moon.Parallax;
        // Phase angle and illuminated fraction (Meeus, eq. 46.4 and 46.1).
        const double i = 180.0 - RadGrad(moon.D) - 6.289 * std::sin(moon.Mp) + 2.1 * std::sin(moon.M) -
                         1.274 * std::sin(2.0 * moon.D - moon.Mp) - 0.658 * std::sin(2.0 * moon.D) -
                         0.214 * std::sin(2.0 * moon.Mp) - 0.11 * std::sin(moon.D);
        out.IlluminatedFraction = (1.0 + std::cos(Conv(i))) / 2.0;
    }

    // Equatorial place with the true obliquity.
    const EquatorialPlace eq = eclipticToEquatorial(lambda, beta, work.TrueObliquity);
    const double alpha0 = GradRad(eq.RightAscension);
    const double delta0 = GradRad(eq.Declination);
    // Nutation in right ascension and declination (Meeus, eq. 22.1).
    const double eps = GradRad(work.TrueObliquity);
    const double dpsi = GradRad(work.DeltaPsi);
    const double deps = GradRad(work.DeltaEpsilon);
    const double dalpha = (std::cos(eps) + std::sin(eps) * std::sin(alpha0) * std::tan(delta0)) * dpsi -
                          std::cos(alpha0) * std::tan(delta0) * deps;
    const double ddelta = std::sin(eps) * std::cos(alpha0) * dpsi + std::sin(alpha0) * deps;
    out.RightAscension = RiduRad(alpha0 + dalpha);
    out.Declination = delta0 + ddelta;
    return out;
}

VisibilityRun startVisibilityMonth(VisibilityBody body, int month, int year, const VisibilitySite& site,
                                   const EphemerisTables& tables)
{
    return startRun(body, VisibilityPasses::MonthTable, month, year, site, tables);
}

VisibilityRun startVisibilityYear(VisibilityBody body, int year, const VisibilitySite& site,
                                  double referenceTrueAltitudeDeg, const EphemerisTables& tables)
{
    VisibilityRun run = startRun(body, VisibilityPasses::ReferenceAltitude, 0, year, site, tables);
    run.ReferenceTrueAltitude = referenceTrueAltitudeDeg;
    return run;
}

bool nextVisibilityDay(VisibilityRun& run, const EphemerisTables& tables, DayEvents& events)
{
    // The date of the day: past the run's month or year the run ends.
    const J2DResult date = J2D(run.Jd, J2DPrecision::Full);
    const bool inRun = static_cast<int>(date.Year) == run.Year &&
                       (run.Month == 0 || static_cast<int>(date.Month) == run.Month);
    if (!inRun) return false;

    DayEvents out;
    out.Day = static_cast<int>(date.Day);
    out.Month = static_cast<int>(date.Month);
    out.Year = static_cast<int>(date.Year);

    // Positions: the day before's middle one, the day after (the day before
    // found it), two days on, then the day itself, so that the nutation left
    // in the work values is the day's.
    DayPositions p;
    p.a1 = run.PreviousRightAscension;
    p.d1 = run.PreviousDeclination;
    const VisibilityPlace after = run.DayAfter ? *run.DayAfter : CalcoloAR(run.Jd + 1.0, run.Body, tables, run.Work);
    const VisibilityPlace twoDaysOn = CalcoloAR(run.Jd + 2.0, run.Body, tables, run.Work);
    const VisibilityPlace day = CalcoloAR(run.Jd, run.Body, tables, run.Work);
    p.a2 = day.RightAscension;
    p.d2 = day.Declination;
    p.a3 = after.RightAscension;
    p.d3 = after.Declination;
    p.a4 = twoDaysOn.RightAscension;
    p.d4 = twoDaysOn.Declination;
    run.PreviousRightAscension = day.RightAscension;
    run.PreviousDeclination = day.Declination;
    run.DayAfter = twoDaysOn;
    out.IlluminatedFraction = day.IlluminatedFraction;
    const double dayStart = run.Jd;
    run.Jd += 1.0;

    // Right ascensions made continuous across 0h: each round first joins the
    // first to the middle one, then the middle to the last, until the first
    // two agree.
    int round = 0;
    do {
        if (std::fabs(p.a2 - p.a1) > kPi) {
            if (p.a2 > p.a1) p.a1 += kTwoPi;
            else p.a2 += kTwoPi;
        }
        if (std::fabs(p.a3 - p.a2) > kPi) {
            if (p.a3 > p.a2) p.a2 += kTwoPi;
            else p.a3 += kTwoPi;
        }
    } while (std::fabs(p.a2 - p.a1) > kPi && ++round < kContinuityRounds);
    // The position two days on follows the day after's.
    while (p.a4 - p.a3 > kPi) p.a4 -= kTwoPi;
    while (p.a4 - p.a3 < -kPi) p.a4 += kTwoPi;

    // Apparent sidereal time at Greenwich at 0h UT: the mean one reduced to
    // one turn, plus the nutation in right ascension.
    const double mean = meanSiderealTime0(run.Jd - 1.0) / kDegreesPerTurn;
    const double hours = (mean - std::floor(mean)) * kHoursPerDay;
    const double theta0 = RiduRad(GradRad(hours * kDegreesPerHour) +
                                  GradRad(run.Work.DeltaPsi) * std::cos(GradRad(run.Work.TrueObliquity)));

    const double lon = run.LongitudeRad;
    const double lat = run.LatitudeRad;
    const bool monthTable = run.Passes == VisibilityPasses::MonthTable;

    // The Sun's twilight pass of a month table.
    PassResult twilight;
    if (monthTable && run.Body == VisibilityBody::Sun) {
        twilight = runPass(p, theta0, GradRad(kAstronomicalTwilightAltitudeDeg), lon, lat, run.DeltaT, run.Zone,
                           kTwilightHourAngleCosineLimit, FirstCorrectionTest::Applied);
        out.NoTwilight = !twilight.ok || !withinReach(twilight, run.Zone);
        if (twilight.ok) {
            double begin = static_cast<float>((twilight.m[kRise] + run.Zone) * kHoursPerDay);
            double end = static_cast<float>((twilight.m[kSet] + run.Zone) * kHoursPerDay);
            out.TwilightBegin = Tempo(begin);
            out.TwilightEnd = Tempo(end);
        }
    }

    // The altitude of the rise and set pass.
    double h0 = 0.0;
    if (monthTable)
        h0 = run.Body == VisibilityBody::Sun ? kSunStandardAltitudeDeg : moonStandardAltitude(day.MoonParallax);
    else
        h0 = run.ReferenceTrueAltitude +
             (run.Body == VisibilityBody::Moon ? day.MoonParallax * std::cos(GradRad(run.ReferenceTrueAltitude)) : 0.0);

    // The Moon's first approximation is a tenth of a day out on a short arc
    // of a high site or when its event passes the day's edge, where the
    // passes still find it; the Sun's never is but when it grazes the
    // altitude.
    const bool sun = run.Body == VisibilityBody::Sun;
    PassResult r = runPass(p, theta0, GradRad(h0), lon, lat, run.DeltaT, run.Zone, 1.0,
                           sun ? FirstCorrectionTest::Applied : FirstCorrectionTest::Waived);
    out.NotComputable = !r.ok || !withinReach(r, run.Zone);
    // A body that misses the altitude at the declination of 0h, or whose
    // passes from there find nothing, may still cross it during the day:
    // the Moon near the pole, and the Sun on the first and last day of the
    // polar day or night, when its place at 0h UT lies on the other side.
    if (out.NotComputable) {
        r = runPass(p, theta0, GradRad(h0), lon, lat, run.DeltaT, run.Zone, 1.0,
                    sun ? FirstCorrectionTest::Applied : FirstCorrectionTest::Waived, PassStart::Crossings);
        out.NotComputable = !r.ok || !withinReach(r, run.Zone);
    }
    if (!out.NotComputable) {
        if (!r.Halved) settleEvents(p, theta0, GradRad(h0), run, r, out);
        // Zone time, events, day memories: only an accepted pass tells the
        // next day what this one showed.
        const std::array<DayEvent*, 3> dayEvents = {&out.Rise, &out.Culmination, &out.Set};
        for (std::size_t i : {kRise, kCulmination, kSet}) {
            const double m = r.m[i] + run.Zone;
            *dayEvents[i] = eventAt(m, run.Body, run.Passes);
            // A rise found where the altitude goes down, or a set where it
            // goes up, is the other event of a day that has only one (near
            // the pole): blank, and the day shows none of its kind to the
            // next. A halved pass knows its kinds from its crossings: the one
            // the day does not cross is blank in the same way.
            if (r.Missing[i]) {
                nothingShown(run.Memories[i]);
                dayEvents[i]->Omit = true;
                continue;
            }
            // The culmination of a halved pass is shown within its day and
            // tells the days about it nothing: they keep what the days
            // before it showed.
            if (r.Halved && i == kCulmination) {
                dayEvents[i]->Omit = !(m >= 0.0 && m < 1.0);
                continue;
            }
            dayEvents[i]->Omit = omitted(run.Memories[i], m);
            if (!dayEvents[i]->Omit) dayEvents[i]->Omit = shownTheDayBefore(run.Memories[i], dayStart + m);
        }
        // Azimuths from the south toward the west, then from the north.
        const double riseA = RadGrad(angleFromSouth(r.HrawRise, r.deltaRise, lat));
        const double setA = RadGrad(angleFromSouth(r.HrawSet, r.deltaSet, lat));
        out.RiseAngleFromSouth = riseA;
        out.SetAngleFromSouth = setA;
        out.RiseAzimuth = RiduGra(riseA + kDegreesPerTurn / 2.0, run.Site.Latitude);
        out.SetAzimuth = RiduGra(setA + kDegreesPerTurn / 2.0, run.Site.Latitude);
        for (auto [second, memory] :
             {std::pair{&out.SecondRise, &run.Memories[kRise]}, std::pair{&out.SecondSet, &run.Memories[kSet]}})
            if (second->Found)
                second->Found = !shownTheDayBefore(*memory, dayStart + second->Event.LocalHours / kHoursPerDay);
    }

    // The twilight's durations, measured from sunrise and sunset.
    if (monthTable && run.Body == VisibilityBody::Sun && !out.NoTwilight) {
        const int begin = minutesOfDay(out.TwilightBegin);
        const int end = minutesOfDay(out.TwilightEnd);
        if (end < begin) out.NoTwilight = true;
        if (!out.NoTwilight && !out.NotComputable) {
            const int morning = minutesOfDay(out.Rise.Time) - begin;
            const int evening = end - minutesOfDay(out.Set.Time);
            if (morning >= 0 && evening >= 0) {
                out.TwilightDurationsKnown = true;
                out.MorningDuration = durationOf(morning);
                out.EveningDuration = durationOf(evening);
            } else {
                out.NoTwilight = true;
            }
        }
    }
    events = out;
    return true;
}

}  // namespace orvo
