/*
 * Traces where the edge of the penumbra or umbra falls on the Earth at one instant, and repeats
 * this over a series of instants kept as curve files. For one instant, OutlineRangeOf picks the
 * angles to trace and ComputeShadowOutline turns each into a longitude and latitude.
 * ComputeOutlineSeries steps through Terrestrial Time, writes each outline that has points and
 * only then adds its Universal Time row, so a row's index and its file's number agree. The stop
 * request and the latest outline are shared through EclipseState, while the optional hooks receive
 * rows and progress.
 */
#include "eclipse/map/shadow_outlines.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "eclipse/map/curve_files.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr double kDegreeStep = kPi / 180.0;

// A root that is negative is taken as 0 (a point on the limb).
double RootOrZero(double radicand) { return radicand > 0.0 ? std::sqrt(radicand) : 0.0; }

std::string TwoDigits(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", value);
    return buffer;
}

}  // namespace

// A circle point at angle q is (x - l sin q, y - l cos q), and its squared distance from the
// disc's centre is l*l + m*m - 2lm cos(q - q0). Setting that to 1 gives cos(q - q0) = c, so the
// limb is crossed at q0 + a and q0 - a. Without a crossing the range stays the whole circle.
OutlineRange OutlineRangeOf(double x, double y, double l)
{
    OutlineRange range;
    range.End = kTwoPi;
    const double m = std::sqrt(x * x + y * y);
    // Either zero would make the divisor of c zero.
    if (m == 0.0 || l == 0.0) return range;
    const double c = (l * l + m * m - 1.0) / (2.0 * l * m);
    if (std::fabs(c) > 1.0) return range;

    double q0 = std::atan2(x, y);
    if (q0 < 0.0) q0 += kTwoPi;
    const double a = ReduceAngle2Pi(ArcCos(c));
    const double a1 = ReduceAngle2Pi(q0 + a);
    const double a2 = ReduceAngle2Pi(q0 + kTwoPi - a);
    range.WholeCircle = false;
    // The circle's point at position angle 0 inside the disc: the arc passes
    // through 0.
    const double t = 1.0 - x * x - (y - l) * (y - l);
    // The crossings leave two arcs, and the sign of l decides which lies inside, so one known
    // point is tested instead. With x = 0, y = 1, l = 0.5, c is 0.25, the crossings are near 75.5
    // and 284.5 degrees and t is 0.75: the arc runs from 284.5 to 435.5, past a full turn so that
    // Start stays below End.
    if (t > 0.0) {
        range.Start = std::max(a1, a2);
        range.End = std::min(a1, a2) + kTwoPi;
    } else {
        range.Start = std::min(a1, a2);
        range.End = std::max(a1, a2);
    }
    return range;
}

Curve ComputeShadowOutline(const SolarEclipseElements& eclipse, const BesselianElements& e, ShadowCone cone)
{
    const double l = cone == ShadowCone::Penumbra ? e.L1 : e.L2;
    const double tanF = cone == ShadowCone::Penumbra ? e.TanF1 : e.TanF2;
    const OutlineRange range = OutlineRangeOf(e.X, e.Y, l);

    Curve outline(kOutlinePoints);
    auto trace = [&](double q) {
        const double sinQ = std::sin(q), cosQ = std::cos(q);
        // The circle's point on the fundamental plane and its height on the Earth.
        const double xi0 = e.X - l * sinQ;
        const double eta0 = e.Y - l * cosQ;
        // This height comes from the uncorrected point, so the radius is adjusted once, without
        // iteration: l = 0.5, zeta0 = 0.8 and tanF = 0.005 give lz = 0.496.
        const double zeta0 = RootOrZero(1.0 - xi0 * xi0 - eta0 * eta0);
        // The cone's radius at that height.
        const double lz = l - zeta0 * tanF;
        const double xi = e.X - lz * sinQ;
        const double eta1 = eclipse.scaledY(e.Y - lz * cosQ);
        const double zeta1 = RootOrZero(1.0 - xi * xi - eta1 * eta1);
        const GeoPoint p = eclipse.toGeographic(e, xi, eta1, zeta1);
        outline.add(p.Longitude, p.Latitude);
    };
    // Whole degrees from the start; the last point exactly at the end.
    double q = range.Start;
    // An arc of 10.5 degrees gives 11 points at steps 0 to 10, then one at 10.5: 12 in all.
    for (bool last = false;;) {
        trace(q);
        if (last) break;
        q += kDegreeStep;
        if (q > range.End) {
            q = range.End;
            last = true;
        }
    }
    return outline;
}

OutlineInstant SplitOutlineInstant(double jdUt)
{
    // Date and time both come from the one rounded instant, so 23h 59.996m turns into 00:00.00 of
    // the next day in both.
    const RowInstant r = RoundRowInstant(jdUt);
    OutlineInstant t;
    t.Hour = r.Hour;
    t.Minutes = static_cast<float>(r.Minutes);
    int historical = 0;
    std::string era;
    FormatEraYear(r.Year, historical, era);
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", static_cast<int>(r.Day), r.Month, std::abs(historical));
    t.DateText = std::string(date) + era;
    return t;
}

std::string FormatOutlineRow(double jdUt)
{
    const OutlineInstant t = SplitOutlineInstant(jdUt);
    return t.DateText + " " + TwoDigits(t.Hour) + ":" + formatPattern(t.Minutes, "00.00");
}

// The ten characters of the date, two of era and one blank put the time at index 13; a row too
// short to reach it gives an empty text.
std::string OutlineRowTime(const std::string& row) { return row.size() > 13 ? row.substr(13, 8) : std::string(); }

std::string OutlineStatusText(const std::string& row) { return " T.U. " + OutlineRowTime(row) + " "; }

OutlineSeriesResult ComputeOutlineSeries(EclipseState& s, const std::filesystem::path& folder,
                                         const OutlineSeriesRequest& request, OutlineSeriesHooks* hooks)
{
    OutlineSeriesResult result;
    const SolarEclipseElements& eclipse = s.Solar.Elements;
    result.Written = CheckCurveFolder(folder);
    if (!result.Written) {
        // A zero count also keeps DrawOutlineRange from drawing anything.
        s.OutlineSeriesCount = 0;
        return result;
    }
    const int count = request.Count;
    s.OutlineSeriesCount = count;
    double jd = request.StartJd;
    for (int i = 1; i <= count; ++i) {
        const BesselianElements e = eclipse.at(jd).E;
        s.Outline = ComputeShadowOutline(eclipse, e, request.Cone);
        if (!s.Outline.empty()) {
            const int row = static_cast<int>(result.Rows.size());
            // The file is written before the row exists, so a failed write leaves no row without
            // its penumbra or umbra file.
            result.Written = WriteCurveFile(folder / OutlineFileName(row), s.Outline);
            if (!result.Written) break;
            result.Rows.push_back(FormatOutlineRow(jd - s.DeltaT));
            if (hooks != nullptr) hooks->AddRow(result.Rows.back());
        }
        const bool synchronised = request.Cone == ShadowCone::Penumbra && request.Synchronise &&
                                  s.Solar.CentralBeginJd <= jd && jd <= s.Solar.CentralEndJd;
        if (synchronised) {
            const Curve umbra = ComputeUmbraOutline(eclipse, e);
            // The umbra is named by the row of this instant's penumbra.
            const int row = static_cast<int>(result.Rows.size()) - 1;
            if (!umbra.empty() && row >= 0) {
                result.Written = WriteCurveFile(folder / SyncOutlineFileName(row), umbra);
                if (!result.Written) break;
            }
        }
        // Reached only when the instant's writes succeeded; after a failure the count stays at the
        // instant before.
        result.Instants = i;
        if (hooks != nullptr) hooks->YieldToEvents();
        if (s.OutlineStop) {
            result.Stopped = true;
            break;
        }
        jd += request.StepDays;
        // Repeated addition can drift slightly past the end, so the last instant is held to it.
        if (jd > request.EndJd) jd = request.EndJd;
        if (hooks != nullptr) hooks->Progress(static_cast<float>(i) / static_cast<float>(count));
    }
    s.OutlineSeriesCount = result.Instants;
    return result;
}

std::string PercentBarText(float fraction)
{
    // Halves round up: 0.125 gives 12.5, then 13%.
    const double percent = std::floor(static_cast<double>(fraction) * 100.0 + 0.5);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

}  // namespace orvo
