#include "visibility/reference_search.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"
#include "platform/angle_format.hpp"
#include "tools/angles.hpp"
#include "visibility/row_text.hpp"

namespace orvo {

namespace {

constexpr double kArcminutesPerDegree = 60.0;
constexpr double kHalfTurnDegrees = kDegreesPerTurn / 2.0;
// The fields of a row that shows no event.
constexpr const char* kNoRise = "              ";   // 14
constexpr const char* kNoCulmination = "      ";   // 6
constexpr const char* kNoSet = "             ";    // 13

// The Moon's second rise and set of a day (near the pole) in the places of
// its rise and set, to be matched and shown as a day's own.
DayEvents secondEventsDay(const DayEvents& day)
{
    DayEvents second = day;
    second.SecondRise = {};
    second.SecondSet = {};
    second.Rise = day.SecondRise.Event;
    second.RiseAzimuth = day.SecondRise.Azimuth;
    second.RiseAngleFromSouth = day.SecondRise.AngleFromSouth;
    second.Set = day.SecondSet.Event;
    second.SetAzimuth = day.SecondSet.Azimuth;
    second.SetAngleFromSouth = day.SecondSet.AngleFromSouth;
    return second;
}

}  // namespace

double Rifrazione(double apparentAltitudeDeg)
{
    // Bennett's refraction, minutes of arc.
    const double h = apparentAltitudeDeg;
    const double R = 1.0 / std::tan(GradRad(h + 7.31 / (h + 4.4)));
    return R / kArcminutesPerDegree;
}

double referenceTrueAltitude(double apparentAltitudeDeg)
{
    return apparentAltitudeDeg - Rifrazione(apparentAltitudeDeg);
}

double azimuthDistance(double a, double b)
{
    const double d = std::fabs(std::fmod(a - b, kDegreesPerTurn));
    return d > kHalfTurnDegrees ? kDegreesPerTurn - d : d;
}

TransitMatch matchReference(const DayEvents& day, double referenceAzimuth, double tolerance)
{
    TransitMatch match;
    if (day.NotComputable) return match;
    // The reference measured from the south toward the west, as the angles
    // of rise and set.
    double reference = referenceAzimuth + kHalfTurnDegrees;
    if (reference > kDegreesPerTurn) reference -= kDegreesPerTurn;
    match.Rise = azimuthDistance(reference, day.RiseAngleFromSouth) <= tolerance;
    match.Set = azimuthDistance(reference, day.SetAngleFromSouth) <= tolerance;
    const bool blanked = (match.Rise && day.Rise.Omit) || (match.Set && day.Set.Omit);
    match.Row = (match.Rise || match.Set) && !blanked;
    return match;
}

std::string formatTransitRow(const DayEvents& day, VisibilityBody body, const TransitMatch& match)
{
    std::string row = rowDate(day) + "  ";
    if (match.Rise)
        row += " " + day.Rise.Mark + clockText(day.Rise.Time) + "  " + formatPattern(day.RiseAzimuth, "000.0");
    else
        row += kNoRise;
    row += kNoCulmination;
    if (match.Set)
        row += " " + day.Set.Mark + clockText(day.Set.Time) + " " + formatPattern(day.SetAzimuth, "000.0");
    else
        row += kNoSet;
    if (body == VisibilityBody::Moon) row += "  " + formatPattern(day.IlluminatedFraction, "0.00");
    row += " ";
    return row;
}

std::vector<TransitRow> searchReferenceTransits(const TransitSearchRequest& request, const EphemerisTables& tables,
                                                const std::function<void(int)>& dayComputed)
{
    const VisibilitySite site{request.Longitude, request.Latitude, request.Zone};
    VisibilityRun run = startVisibilityYear(request.Body, request.Year, site,
                                            referenceTrueAltitude(request.ReferenceAltitude), tables);
    std::vector<TransitRow> rows;
    DayEvents day;
    for (int done = 1; nextVisibilityDay(run, tables, day); ++done) {
        const TransitMatch match = matchReference(day, request.ReferenceAzimuth, request.Tolerance);
        if (match.Row) rows.push_back(TransitRow{day, match, formatTransitRow(day, request.Body, match)});
        // The day's second rise or set, matched in the same way, on a row of its own.
        if (day.SecondRise.Found || day.SecondSet.Found) {
            const DayEvents second = secondEventsDay(day);
            TransitMatch m = matchReference(second, request.ReferenceAzimuth, request.Tolerance);
            m.Rise = m.Rise && day.SecondRise.Found;
            m.Set = m.Set && day.SecondSet.Found;
            m.Row = m.Rise || m.Set;
            if (m.Row) rows.push_back(TransitRow{second, m, formatTransitRow(second, request.Body, m)});
        }
        if (dayComputed) dayComputed(done);
    }
    return rows;
}

}  // namespace orvo
