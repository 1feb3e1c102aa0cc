/*
 * Works out how the Moon is lit at an instant and turns that into a picture name and a
 * half-ellipse to draw over it. terminatorView runs the chain: Vecchiomodo gives phase and bright
 * limb, SelenograficaTerm the tilt of the axis, and the helpers derive the picture and the curve
 * from them. Both calculations write to the caller's EphemerisWorkValues, so one such object must
 * not serve two instants at once. Drawing is a separate step that needs just the finished
 * TerminatorEllipse, a scale and a canvas. Results are in degrees, the trigonometry and the
 * ellipse's theta in radians.
 */
#include "selenography/terminator.hpp"

#include <algorithm>
#include <cmath>

#include "ephemeris/delta_t.hpp"
#include "ephemeris/moon.hpp"
#include "ephemeris/nutation.hpp"
#include "ephemeris/sun.hpp"
#include "ephemeris/units.hpp"
#include "selenography/libration.hpp"

namespace orvo {

namespace {

constexpr double kDiscRadius = 90.0;
constexpr double kCentrePictureHalfWidthDegrees = 0.5;
// In radians: on a radius of 90 units, neighbouring points are at most about 0.9 units apart.
constexpr double kEllipseStep = 0.01;
constexpr int kTerminatorLineWidth = 3;
constexpr std::uint32_t kBlack = 0x000000;
// Rounding allowance of the last parameter step.
constexpr double kStepSlack = 1e-9;

double degrees(double radians) { return radians * 180.0 / kPi; }
double radians(double degrees) { return degrees * kPi / 180.0; }

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The segment (x1, y1)-(x2, y2) cut to the rectangle of scale
// (Liang-Barsky); false when nothing of it lies inside.
bool clipToPicture(double& x1, double& y1, double& x2, double& y2, const PictureScale& scale)
{
    // This has to come first: comparisons with NaN are false, so the tests below would let such a
    // segment through.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
    const double left = std::min(scale.x1, scale.x2), right = std::max(scale.x1, scale.x2);
    const double bottom = std::min(scale.y1, scale.y2), top = std::max(scale.y1, scale.y2);
    const double dx = x2 - x1, dy = y2 - y1;
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    for (int k = 0; k < 4; ++k) {
        // Parallel to this pair of edges: a negative q means the whole segment is outside, and
        // dividing by zero is avoided.
        if (p[k] == 0.0) {
            if (q[k] < 0.0) return false;
            continue;
        }
        // r is where the segment crosses the edge, as a fraction of its length. A negative p means
        // it is entering there, which raises t0; a positive p means it is leaving, which lowers
        // t1. From (0, 0) to (180, 0) in the default scale, the right edge gives 90 / 180 = 0.5,
        // so the end moves to x = 90.
        const double r = q[k] / p[k];
        if (p[k] < 0.0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    // The start is kept because x1 and y1 are overwritten before the new end is computed from
    // them.
    const double sx = x1, sy = y1;
    x1 = sx + t0 * dx;
    y1 = sy + t0 * dy;
    x2 = sx + t1 * dx;
    y2 = sy + t1 * dy;
    return true;
}

}  // namespace

const std::array<std::string, kTerminatorPictureCount>& terminatorPictureNames()
{
    // Filled once, on the first call, so the references handed out stay valid. Index 0 is the
    // centre, 2k - 1 is k degrees positive and 2k is k degrees negative; terminatorPictureName
    // relies on this order.
    static const std::array<std::string, kTerminatorPictureCount> names = [] {
        std::array<std::string, kTerminatorPictureCount> n;
        n[0] = "lunacentro.jpg";
        for (int k = 1; k <= kTerminatorLargestRotationDegrees; ++k) {
            n[2 * k - 1] = "luna" + twoDigits(k) + "piu.jpg";
            n[2 * k] = "luna" + twoDigits(k) + "meno.jpg";
        }
        return n;
    }();
    return names;
}

const std::string& terminatorPictureName(double rotationDegrees)
{
    const auto& names = terminatorPictureNames();
    const double r = rotationDegrees;
    // Written as a negation so that NaN, which fails both comparisons, also gets the centre
    // picture.
    if (!(r > kCentrePictureHalfWidthDegrees || r < -kCentrePictureHalfWidthDegrees)) return names[0];
    const double whole = std::floor(std::fabs(r) + 0.5);
    // The limit is applied while the value is still a double, since casting a huge or infinite one
    // to int is undefined. For -3.2, whole is floor(3.7) = 3 and the index is 6, "luna03meno.jpg".
    const int n = whole >= kTerminatorLargestRotationDegrees ? kTerminatorLargestRotationDegrees
                                                             : static_cast<int>(whole);
    return names[static_cast<std::size_t>(r > 0.0 ? 2 * n - 1 : 2 * n)];
}

std::filesystem::path terminatorPicturePath(const std::filesystem::path& dataFolder, double rotationDegrees)
{
    return dataFolder / kTerminatorFolder / terminatorPictureName(rotationDegrees);
}

BrightLimb Vecchiomodo(const CalendarDate& instant, const std::string& deltaTFlag, const EphemerisTables& tables,
                       EphemerisWorkValues& work)
{
    // Instant in universal and dynamical time.
    const double jd = DateToJulian(instant.astronomicalYear(), instant.Month, instant.Day, instant.Hour,
                                   instant.Minute, instant.Second);
    // Set before the next line, because ApproxDeltaT takes it as its argument.
    work.TUt = (jd - kJ2000) / kDaysPerJulianCentury;
    const double deltaT = deltaTFlag == "S" ? ApproxDeltaT(work.TUt, tables) : 0.0;
    work.TTd = (jd + deltaT / kSecondsPerDay - kJ2000) / kDaysPerJulianCentury;
    const double T = work.TTd;

    // The Moon, the nutation and the apparent Sun.
    const MoonSeries moon = moonSeries(T, tables);
    // The order counts: Sole receives no time of its own, just work, and the obliquity, DeltaPsi
    // and the Sun's longitude and distance are read back from work further down.
    CalcolaDeltaFi(T, tables, work);
    const SolePlace sun = Sole(tables, work);
    const double alpha0 = radians(sun.AlfaSole);
    const double delta0 = radians(sun.DeclSole);

    // The Moon's apparent right ascension and declination.
    const double epsilon = radians(work.TrueObliquity);
    const double beta = radians(moon.beta);
    const double lambdaApparent = radians(moon.Lambda + work.DeltaPsi);
    const double alpha = quadrantArctangent(
        std::sin(lambdaApparent) * std::cos(epsilon) - std::tan(beta) * std::sin(epsilon), std::cos(lambdaApparent));
    // Rounding can push the sum slightly past 1, where asin would return NaN; the clamp prevents
    // that. The same holds for the acos below.
    const double delta = std::asin(std::clamp(
        std::sin(beta) * std::cos(epsilon) + std::cos(beta) * std::sin(epsilon) * std::sin(lambdaApparent), -1.0,
        1.0));

    // Elongation of the Moon from the Sun, then the phase angle.
    const double psi =
        std::acos(std::clamp(std::cos(beta) * std::cos(Conv(moon.Lambda) - Conv(work.SunApparentLongitude)), -1.0, 1.0));
    const double R = work.SunDistance * kKilometresPerAu;
    // psi lies in 0..pi, so the first argument is not negative and i stays within 0..180. At full
    // Moon psi is 180, the second argument is positive and i is 0; at new Moon psi is 0, it is
    // negative and i is 180.
    const double i = quadrantArctangent(R * std::sin(psi), moon.Distance - R * std::cos(psi));

    // Position angle of the bright limb.
    const double chi = quadrantArctangent(std::cos(delta0) * std::sin(alpha0 - alpha),
                                          std::sin(delta0) * std::cos(delta) -
                                              std::cos(delta0) * std::sin(delta) * std::cos(alpha0 - alpha));
    return BrightLimb{degrees(chi), degrees(i)};
}

double SelenograficaTerm(const CalendarDate& instant, const std::string& deltaTFlag, const EphemerisTables& tables,
                         EphemerisWorkValues& work)
{
    // The geocentric axis does not depend on the site.
    const LibrationSite geocentre{0.0, 0.0, deltaTFlag};
    return librazione(instant, geocentre, tables, work).PDegr;
}

TerminatorEllipse terminatorEllipse(const BrightLimb& limb)
{
    TerminatorEllipse e;
    // cos i sets how far the curve bulges from the line joining the cusps. With Xi = 280 and i =
    // 60, theta is 10 degrees and a is -45: the curve bulges 45 units to the left and the night
    // fills just the rest on that side. At i = 90 the curve is a straight line.
    const double cosI = std::cos(radians(limb.Coi));
    if (limb.Xi > 180.0) {
        e.side = false;
        e.theta = radians(limb.Xi - 270.0);
        e.a = static_cast<float>(-kDiscRadius * cosI);
    } else {
        e.side = true;
        e.theta = radians(limb.Xi - 90.0);
        e.a = static_cast<float>(kDiscRadius * cosI);
    }
    e.b = static_cast<float>(kDiscRadius);
    // From the lower cusp (sin t = -1) to the upper one (sin t = 1). cos t is not negative on the
    // way, so the sign of a alone decides to which side the curve bulges.
    e.start = 3.0 * kPi / 2.0;
    e.end = kPi / 2.0 + 2.0 * kPi;
    e.step = kEllipseStep;
    e.colour = kBlack;
    e.width = kTerminatorLineWidth;
    return e;
}

void DrawTerminatorEllipse(float a, float b, double start, double end, double step, double theta, bool side,
                           std::uint32_t colour, int width, float xOffset, float yOffset, const PictureScale& scale,
                           TerminatorCanvas& canvas)
{
    canvas.setLineWidth(width);
    canvas.setColour(colour);
    const double A = side ? scale.x2 : scale.x1;
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    const double tanTheta = std::tan(theta);
    if (step > 0.0 && end >= start) {
        // Each t is computed from its index, so rounding does not build up along the curve. The
        // slack keeps the last point when the quotient falls just short of a whole number.
        const auto count = static_cast<long>(std::floor((end - start) / step + kStepSlack)) + 1;
        double lastH = 0.0, lastV = 0.0;
        for (long k = 0; k < count; ++k) {
            const double t = start + static_cast<double>(k) * step;
            const float x = a * static_cast<float>(std::cos(t)) + xOffset;
            const float y = b * static_cast<float>(std::sin(t)) - yOffset;
            // Turned by theta.
            const double H = x * cosTheta - y * sinTheta;
            const double V = x * sinTheta + y * cosTheta;
            if (k == 0) canvas.point(H, V);
            else canvas.line(lastH, lastV, H, V, Stroke::Terminator);
            lastH = H;
            lastV = V;
            // From the edge x = A along the turned x direction to the curve;
            // cut from the curve's end, where the numbers stay small.
            double cx = H, cy = V, ex = A, ey = V + (A - H) * tanTheta;
            // A refused fill line is skipped, but the curve itself continues, since lastH and
            // lastV are already updated.
            if (clipToPicture(cx, cy, ex, ey, scale)) canvas.line(ex, ey, cx, cy, Stroke::NightFill);
        }
    }
    canvas.setLineWidth(1);
}

void drawTerminator(const TerminatorEllipse& e, const PictureScale& scale, TerminatorCanvas& canvas)
{
    // Several neighbouring arguments share a type, so a swapped pair would compile without
    // complaint.
    DrawTerminatorEllipse(e.a, e.b, e.start, e.end, e.step, e.theta, e.side, e.colour, e.width, e.xOffset,
                          e.yOffset, scale, canvas);
}

TerminatorView terminatorView(const CalendarDate& instant, const std::string& deltaTFlag,
                              const EphemerisTables& tables, EphemerisWorkValues& work)
{
    TerminatorView view;
    view.limb = Vecchiomodo(instant, deltaTFlag, tables, work);
    // view.limb is already stored by value, so nothing written to work here can alter it.
    view.P = SelenograficaTerm(instant, deltaTFlag, tables, work);
    view.rotation = -view.P;
    view.picture = terminatorPictureName(view.rotation);
    // Xi counts from celestial north, so the curve is not turned by P; the choice of picture takes
    // care of the axis.
    view.ellipse = terminatorEllipse(view.limb);
    return view;
}

}  // namespace orvo
