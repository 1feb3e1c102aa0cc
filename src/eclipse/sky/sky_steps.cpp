/*
 * Moves the sky view's instant and site by editing the session in place, and converts between
 * those values and the dialogs' texts. EventJd includes delta T, so the steps subtract DeltaT to
 * get UT, split that into a date with SetDateFromUt and then into hours and minutes with
 * SetUtOfDay, which reads the day fraction the first call left in EventDay. StepTime and
 * RunMotionPass do not write EventJd themselves: ComputeSkyView rebuilds it from the date, the UT
 * and DeltaT at the next drawing that recomputes the instant.
 */
#include "eclipse/sky/sky_steps.hpp"

#include <cmath>
#include <cstdio>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "ephemeris/units.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

// StepLatitude stops just short of the pole, where the cosine of the latitude is still above 0 and
// an azimuth still has a meaning.
constexpr double kLatitudeBound = 89.99999;
constexpr double kLongitudeBound = 180.0;
constexpr double kLastMinute = 59.99;
constexpr double kDeltaTLowMinutes = -0.1666;
constexpr double kDeltaTHighMinutes = 9999.9999;
// Row of a horizon list that stands for the sub-lunar point.
constexpr int kSubLunarRow = 146;

bool YearInRange(int year) { return year >= kSkyFirstYear && year <= kSkyLastYear; }

void SetHistoricalYear(EclipseState& s)
{
    // The historical count has no year 0: astronomical 0 becomes -1 and -4 becomes -5, while
    // positive years stay as they are.
    s.HistoricalYear = static_cast<float>(s.EventYear <= 0 ? s.EventYear - 1 : s.EventYear);
}

void MakeOccasional(EclipseState& s)
{
    s.SiteKind = SiteKind::Occasional;
    s.SiteName = FixedText(kOccasionalSiteName, kSiteNameLength);
    s.SiteHeight = 0.0f;
}

std::string SplitLabel(const std::string& head, int value, const char* unitsPattern, const char* units,
                       const char* minutes, const char* seconds)
{
    // For 5430 the parts are 30 seconds, 30 minutes and 1 unit. The units are not reduced, so a
    // time of 90000 seconds gives 25 hours.
    const int s = value % 60;
    const int m = (value / 60) % 60;
    const int u = value / 3600;
    return head + formatPattern(u, unitsPattern) + units + formatPattern(m, "00") + minutes + formatPattern(s, "00") +
           seconds;
}

}  // namespace

void SetDateFromUt(EclipseState& s, double u)
{
    s.JdAt0h = JdAtZeroHours(u);
    StoreEventDate(s, u);
}

void SetUtOfDay(EclipseState& s)
{
    // EventDay 12.75 leaves 0.75 of a day, so f is 18 and the time is 18h 0m.
    const double f = (s.EventDay - std::floor(s.EventDay)) * kHoursPerDay;
    s.UtHour = static_cast<int>(std::floor(f));
    s.UtMinute = static_cast<float>(std::floor((f - s.UtHour) * kMinutesPerHour * 100.0 + 0.5) / 100.0);
    // A minute that rounds to 60 is the next hour (the last of the day stays 23h59,99).
    if (s.UtMinute >= 60.0f) s.UtMinute = s.UtHour < 23 ? (++s.UtHour, 0.0f) : 59.99f;
}

void DeriveDeltaTDisplay(EclipseState& s)
{
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
}

void FollowDeltaTOfYear(EclipseState& s)
{
    // A delta T fixed by the user stays as it is when the year changes.
    if (!s.DeltaTAuto) return;
    // The argument is in centuries from 2000 and uses the whole year: 2050 gives 0.5. Delta T is
    // therefore constant within a year and jumps at its turn.
    s.DeltaT = ComputeDeltaT(s.Ephemeris, (s.EventYear - 2000) / 100.0);
    DeriveDeltaTDisplay(s);
}

bool StepTime(EclipseState& s, bool forward)
{
    const double step = s.StepUtSeconds / kSecondsPerHour / kHoursPerDay;
    // The old DeltaT is the right one to subtract, because EventJd was built with it; the new
    // year's value is computed after the split.
    const double u = s.EventJd + (forward ? step : -step) - s.DeltaT;
    // What the view shows, kept for a refused step.
    struct Shown {
        double JdAt0h, EventDay;
        int EventMonth, EventYear;
        double DeltaT;
        float HistoricalYear;
    };
    const Shown shown{s.JdAt0h, s.EventDay, s.EventMonth, s.EventYear, s.DeltaT, s.HistoricalYear};
    SetDateFromUt(s, u);
    FollowDeltaTOfYear(s);
    SetHistoricalYear(s);
    // The year is known only after the date has been split and stored, so the range check comes
    // after those writes and a refusal puts the saved values back.
    if (!YearInRange(s.EventYear)) {
        s.JdAt0h = shown.JdAt0h;
        s.EventDay = shown.EventDay;
        s.EventMonth = shown.EventMonth;
        s.EventYear = shown.EventYear;
        s.DeltaT = shown.DeltaT;
        s.HistoricalYear = shown.HistoricalYear;
        // The display fields were not saved; they follow from the restored DeltaT.
        DeriveDeltaTDisplay(s);
        return false;
    }
    // Done after the range check, so a refused step leaves UtHour and UtMinute alone.
    SetUtOfDay(s);
    return true;
}

MotionPass RunMotionPass(EclipseState& s, double stepMinutes, int& year)
{
    const double step = stepMinutes / kMinutesPerDay;
    SetDateFromUt(s, s.EventJd + step - s.DeltaT);
    if (s.DeltaTAuto && s.EventYear != year) {
        // The new year's delta T, once: the instant taken again with it is
        // drawn whichever year it falls in.
        FollowDeltaTOfYear(s);
        // Updated before the second split, so year names the year whose delta T is in use, even if
        // the instant then falls back into the old one. Otherwise a pass near the turn could go
        // back and forth.
        year = s.EventYear;
        // Starts again from EventJd rather than from the first result, which was made with the old
        // delta T.
        SetDateFromUt(s, s.EventJd + step - s.DeltaT);
    }
    SetHistoricalYear(s);
    MotionPass pass;
    // Unlike StepTime, nothing is restored here: the date outside the range stays in the session
    // for the last drawing.
    pass.LastPass = !YearInRange(s.EventYear);
    SetUtOfDay(s);
    return pass;
}

bool StepLatitude(EclipseState& s, bool north)
{
    const double step = s.StepLatArcsec / kArcsecPerDegree;
    s.SiteLatitude += north ? step : -step;
    bool held = false;
    if (s.SiteLatitude > kLatitudeBound) {
        s.SiteLatitude = kLatitudeBound;
        held = true;
    } else if (s.SiteLatitude < -kLatitudeBound) {
        s.SiteLatitude = -kLatitudeBound;
        held = true;
    }
    // Runs also when the step was held at the bound, so the former site's name and height go even
    // if the latitude did not move.
    MakeOccasional(s);
    // ComputeSkyView reads the latitude in radians, so both forms must change together.
    s.SiteLatitudeRad = s.SiteLatitude * kDegToRad;
    return held;
}

bool StepLongitude(EclipseState& s, bool east, bool summerTime)
{
    const double step = s.StepLonArcsec / kArcsecPerDegree;
    s.SiteLongitude += east ? step : -step;
    bool held = false;
    // The longitude does not wrap round: a step of 1 degree east from 179.5 ends at 180 and
    // returns true.
    if (s.SiteLongitude > kLongitudeBound) {
        s.SiteLongitude = kLongitudeBound;
        held = true;
    } else if (s.SiteLongitude < -kLongitudeBound) {
        s.SiteLongitude = -kLongitudeBound;
        held = true;
    }
    // The zone has to be settled first, because LocalHour below is built from it.
    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    MakeOccasional(s);
    s.LocalHour = s.UtHour + s.TimeZone + (summerTime ? 1 : 0);
    // LocalHour is left unreduced so that it can tell the neighbouring days apart: 23h UT in zone
    // 2 gives 25, the mark "s" and hour 1; 1h UT in zone -3 gives -2, "p" and hour 22.
    s.LocalDayMark = s.LocalHour > 23 ? "s" : (s.LocalHour < 0 ? "p" : " ");
    s.LocalHourMod24 = static_cast<int>(std::lround(ReduceHours(static_cast<float>(s.LocalHour)))) % 24;
    return held;
}

std::string NewInstantDefault(const EclipseState& s)
{
    return formatPattern(s.UtHour, "00") + formatPattern(ShownMinutes(s.UtMinute), "00.00");
}

std::optional<NewInstant> ReadNewInstant(const std::string& answer)
{
    // The cut is by position, not by value: "1230.5" is 12h 30.5m, "123" is 12h 3m, and a lone "9"
    // is 9h 0m.
    const double hour = std::nearbyint(ParseDecimal(answer.substr(0, 2)));
    const double minute = answer.size() > 2 ? ParseDecimal(answer.substr(2)) : 0.0;
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(hour >= 0 && hour <= 23 && minute >= 0 && minute <= kLastMinute)) return std::nullopt;
    return NewInstant{static_cast<int>(hour), static_cast<float>(minute)};
}

std::string DeltaTDefault(double deltaT)
{
    // Rounded to 1e-4 minute both ways, so that a negative delta T reads back as itself.
    const double minutes = std::round(deltaT * 14400000.0) / 10000.0;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", minutes);
    // The four decimals guarantee a point, so stripping zeros cannot eat into the whole part: 10
    // goes from "10.0000" to "10." and then to "10".
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    // The standard form: a blank for the sign of a positive number, no 0 before the point.
    const bool negative = text.front() == '-';
    std::string digits = negative ? text.substr(1) : text;
    // 0.5 becomes ".5", but a plain "0" has no point after it and stays.
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    return (negative ? "-" : " ") + digits;
}

std::optional<double> ReadDeltaTMinutes(const std::string& answer)
{
    const double v = ParseDecimal(answer);
    // The accepted value is in minutes while DeltaT is in days, so a caller has to divide by 1440
    // before storing it.
    if (!(v >= kDeltaTLowMinutes && v <= kDeltaTHighMinutes)) return std::nullopt;
    return v;
}

std::string TimeStepLabel(int seconds) { return SplitLabel("T.U.  -   ", seconds, "00", "h", "m", "s"); }
std::string LongitudeStepLabel(int arcsec)
{
    return SplitLabel("Longitudine  -   : ", arcsec, "0", "\xC2\xB0", "'", "''");
}
std::string LatitudeStepLabel(int arcsec)
{
    return SplitLabel("Latitudine  -   : ", arcsec, "0", "\xC2\xB0", "'", "''");
}

bool ApplyLimitsListEntry(EclipseState& s, int i)
{
    double lon = s.SiteLongitude;
    double lat = s.SiteLatitude;
    double t = 0.0;  // UT
    // List rows count from 1 and curve points from 0. The point's own instant is already UT.
    const auto fromCurve = [&](const Curve& c) {
        if (i < 1 || i > c.count()) return false;
        lon = c[i - 1].Longitude;
        lat = c[i - 1].Latitude;
        t = c[i - 1].JdUt;
        return true;
    };
    // All points of a horizon curve share the instant of one contact or of the maximum, given with
    // delta T included, which is taken off here.
    const auto fromHorizon = [&](const MoonHorizonCurve& c, double jdTt) {
        if (i == kSubLunarRow) {
            lon = c.SubLunar.Longitude;
            lat = c.SubLunar.Latitude;
        } else if (i >= 1 && i <= c.Points.count()) {
            lon = c.Points[i - 1].Longitude;
            lat = c.Points[i - 1].Latitude;
        } else {
            return false;
        }
        t = jdTt - s.DeltaT;
        return true;
    };
    // Asked before the switch indexes the lists, so the answer does not depend on what reading an
    // absent row does.
    const bool eventRow = s.ListEventJd.contains(i);
    bool found = false;
    switch (s.ListType) {
    case ListType::CentralLine: found = fromCurve(s.CentralLine); break;
    case ListType::UmbraLimitFirst: found = fromCurve(s.UmbraLimit1); break;
    case ListType::UmbraLimitSecond: found = fromCurve(s.UmbraLimit2); break;
    case ListType::PenumbraSouth: found = fromCurve(s.PenumbraSouth); break;
    case ListType::PenumbraNorth: found = fromCurve(s.PenumbraNorth); break;
    case ListType::MaxRiseSet: found = fromCurve(s.MaxRiseSet); break;
    case ListType::BeginEndRiseSet: found = fromCurve(s.BeginEndRiseSet); break;
    case ListType::HorizonU1: found = fromHorizon(s.HorizonU1, s.Lunar.U1Jd); break;
    case ListType::HorizonU4: found = fromHorizon(s.HorizonU4, s.Lunar.U4Jd); break;
    case ListType::HorizonU2: found = fromHorizon(s.HorizonU2, s.Lunar.U2Jd); break;
    case ListType::HorizonU3: found = fromHorizon(s.HorizonU3, s.Lunar.U3Jd); break;
    case ListType::HorizonMax: found = fromHorizon(s.HorizonMax, s.Lunar.MaxJd); break;
    case ListType::SolarGeneral:
    case ListType::SolarLocal:
        found = eventRow;
        lon = s.ListEventLon[i];
        lat = s.ListEventLat[i];
        t = s.ListEventJd[i];
        break;
    case ListType::LunarLocal:
        found = eventRow;
        lon = s.ListEventLon[i];
        lat = s.ListEventLat[i];
        // Lunar rows carry delta T and lose it here; the solar rows above are used as UT directly.
        t = s.ListEventJd[i] - s.DeltaT;
        break;
    case ListType::LunarGeneral:
        found = eventRow;
        t = s.ListEventJd[i] - s.DeltaT;
        break;
    case ListType::None: break;
    }
    // The site and instant have been held in locals so far, so returning here leaves those of the
    // session as they were. A zero instant counts as no instant.
    if (!found || !std::isfinite(t) || t == 0.0) return false;

    if (s.ListType != ListType::LunarGeneral) {
        s.SiteLongitude = lon;
        s.SiteLatitude = lat;
    }
    if (s.ListType == ListType::LunarLocal || s.ListType == ListType::SolarLocal) {
        s.SiteName = FixedText(s.ListEventSiteName[i], kSiteNameLength);
        s.SiteKind = s.ListEventSiteKind[i];
    } else if (static_cast<int>(s.ListType) < static_cast<int>(ListType::LunarGeneral)) {
        // This branch relies on the numeric order of ListType: a value below LunarGeneral that is
        // not one of the two local lists gets the occasional site. Moving an enumerator changes
        // which rows do.
        MakeOccasional(s);
    }
    // Called once the new coordinates and site kind are in the session, so that it works from
    // them.
    FollowSiteChange(s);
    // Delta T goes back on, since t is UT and EventJd is not.
    s.EventJd = t + s.DeltaT;
    SetDateFromUt(s, t);
    SetUtOfDay(s);
    return true;
}

}  // namespace orvo
