#include "eclipse/engine/solar_circumstances.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse/engine/solar_curves.hpp"

namespace orvo {

namespace {

constexpr double kOneHourDays = 1.0 / kHoursPerDay;
constexpr int kTypeTextLength = 32;
// l1 - l2 in the magnitude of a partial eclipse, by the constants of the year.
constexpr float kLastYearOfOldConstants = 1962.0f;
constexpr float kPartialMagnitudeBaseFrom1963 = 0.5464f;
constexpr float kPartialMagnitudeBaseTo1962 = 0.5459f;
// Greatest-eclipse search: steps of the height above the fundamental plane,
// the start of the second pass (from the top down), the height taken as the
// top, and the most evaluations of one pass (the heights span 0..1 in about
// a hundred steps).
constexpr double kSearchHeightStep = 0.01;
constexpr double kSecondPassStartHeight = 0.999;
constexpr double kTopHeight = 0.999999999999;
constexpr int kMaxSearchEvaluationsPerPass = 400;
// Roots of the shadows' reach: the tolerance (0.09 s), the first step of the
// search for a bracket and the farthest it looks from greatest eclipse, and
// the most refinements.
constexpr double kRootToleranceDays = 1.0e-6;
constexpr double kFirstBracketStepDays = 1.0 / 1440.0;
constexpr double kFarthestContactDays = 0.5;
constexpr int kMaxRootRefinements = 60;
// The steps of the curves never fall below this, days, so that their loops advance.
constexpr double kMinGeneralStep = 0.00000001;
constexpr double kCurveSteps = 100.0;

// Hours before (First, negative) and after (Second) the instant at which the
// axis, at (x, y) and moving by (xr, yr) per hour, stands at distance radius
// from the Earth's centre, on its motion of that instant; none when it never
// does.
struct Crossings {
    bool Found = false;
    double First = 0.0;
    double Second = 0.0;
};

Crossings LinearCrossings(double x, double y, double xr, double yr, double radius)
{
    Crossings c;
    const double a = xr * xr + yr * yr;
    const double b = x * xr + y * yr;
    const double under = b * b - a * (x * x + y * y - radius * radius);
    if (!(a > 0.0) || !(under >= 0.0)) return c;
    c.Found = true;
    c.First = (-b - std::sqrt(under)) / a;
    c.Second = (-b + std::sqrt(under)) / a;
    return c;
}

// The instant beyond inside, in direction sign (-1 before, +1 after), at which
// reach falls to 0, reach(inside) = reachInside being positive: the sign
// change is bracketed by steps growing from guess (or a minute), then found by
// regula falsi (Illinois) to kRootToleranceDays. Inside itself when no root
// lies within kFarthestContactDays.
template <class Reach>
double ReachRoot(const Reach& reach, double inside, double reachInside, double guess, double sign)
{
    double a = inside, fa = reachInside;
    if (!(sign * (guess - inside) > 0.0) || !(std::fabs(guess - inside) < kFarthestContactDays)) {
        guess = inside + sign * kFirstBracketStepDays;
    }
    double b = guess;
    double fb = reach(b);
    double step = kFirstBracketStepDays;
    while (fb > 0.0) {
        a = b;
        fa = fb;
        b = a + sign * step;
        step *= 2.0;
        if (!(std::fabs(b - inside) <= kFarthestContactDays)) return inside;
        fb = reach(b);
    }
    if (!std::isfinite(fb)) return inside;
    // a inside (fa > 0), b outside (fb <= 0).
    double root = b;
    int kept = 0;
    for (int i = 0; i < kMaxRootRefinements && std::fabs(b - a) > kRootToleranceDays; ++i) {
        const double c = (a * fb - b * fa) / (fb - fa);
        const double fc = reach(c);
        if (!std::isfinite(fc)) break;
        if (fc > 0.0) {
            a = c;
            fa = fc;
            if (kept == 1) fb /= 2.0;
            kept = 1;
        } else {
            b = c;
            fb = fc;
            if (kept == -1) fa /= 2.0;
            kept = -1;
        }
        const double previous = root;
        root = c;
        if (std::fabs(root - previous) <= kRootToleranceDays) break;
    }
    return root;
}

// What bounds a phase: the penumbra's edge or the axis on the limb.
enum class Bound { PenumbraEdge, Axis };

// The instants before and after t, where the shadow reaches the Earth, at
// which the penumbra's edge or the axis leaves it; t for both when nothing
// reaches the Earth at t.
struct PhaseBounds {
    double Begin = 0.0;
    double End = 0.0;
};

PhaseBounds BoundsAround(const SolarEclipseElements& elements, double t, Bound bound)
{
    const EarthEllipsoid& earth = elements.context().Earth;
    const auto reachOf = [&](const BesselianElements& e) {
        const ShadowReach r = ComputeShadowReach(earth, e);
        return bound == Bound::PenumbraEdge ? r.Penumbra : r.Axis;
    };
    const auto reach = [&](double jd) { return reachOf(elements.at(jd).E); };
    const ElementsAtInstant at = elements.at(t);
    const double inside = reachOf(at.E);
    if (!(inside > 0.0)) return {t, t};
    // First guesses on the motion of the instant: the axis at 1 + l1 from the
    // Earth's centre, or on the limb of the flattened Earth.
    const StepRates r = elements.rates(at.HourIndex);
    const double rho1 = elements.rho1() > 0.0 ? elements.rho1() : 1.0;
    const Crossings c = bound == Bound::PenumbraEdge
                            ? LinearCrossings(at.E.X, at.E.Y, r.X, r.Y, 1.0 + at.E.L1)
                            : LinearCrossings(at.E.X, at.E.Y / rho1, r.X, r.Y / rho1, 1.0);
    PhaseBounds b;
    b.Begin = ReachRoot(reach, t, inside, c.Found ? t + c.First / kHoursPerDay : t, -1.0);
    b.End = ReachRoot(reach, t, inside, c.Found ? t + c.Second / kHoursPerDay : t, 1.0);
    return b;
}

// The first and last contacts: the penumbra's edge on the limb before and
// after greatest eclipse at t (TT), with the limb points facing the axis.
void TakeContacts(SolarGeneralCircumstances& g, double t)
{
    const SolarEclipseElements& elements = g.Elements;
    const PhaseBounds contacts = BoundsAround(elements, t, Bound::PenumbraEdge);
    const double rho1 = elements.rho1() > 0.0 ? elements.rho1() : 1.0;
    const auto limbPoint = [&](double jd) {
        const BesselianElements e = elements.at(jd).E;
        const double y1 = e.Y / rho1;
        const double m1 = std::hypot(e.X, y1);
        return m1 > 0.0 ? elements.toGeographic(e, e.X / m1, y1 / m1, 0.0) : elements.toGeographic(e, e.X, y1, 0.0);
    };
    const GeoPoint first = limbPoint(contacts.Begin);
    const GeoPoint last = limbPoint(contacts.End);
    const double deltaT = elements.context().DeltaT;
    g.P1Jd = contacts.Begin;
    g.P1JdUt = contacts.Begin - deltaT;
    g.P1PointLon = first.Longitude;
    g.P1PointLat = first.Latitude;
    g.P4Jd = contacts.End;
    g.P4JdUt = contacts.End - deltaT;
    g.P4PointLon = last.Longitude;
    g.P4PointLat = last.Latitude;
}

// One evaluation of the greatest-eclipse search at height zeta: the two
// points of the circle of radius sqrt(1 - zeta^2) on the line through the
// axis across the shadow's motion, and their squared distances from the axis.
struct SearchPoints {
    double Eta[2] = {0.0, 0.0};
    double D[2] = {0.0, 0.0};
    double L1z = 0.0;
    double L2z = 0.0;
};

SearchPoints EvaluateSearch(const SolarEclipseElements& elements, double b, double c1, double& zeta, bool& final)
{
    const BesselianElements& ref = elements.reference();
    for (;;) {
        SearchPoints p;
        const double r2 = 1.0 - zeta * zeta;
        const double r = r2 > 0.0 ? std::sqrt(r2) : 0.0;
        p.L1z = ref.L1 - zeta * ref.TanF1;
        p.L2z = ref.L2 - zeta * ref.TanF2;
        const double c = c1 - zeta * elements.muRate() * ref.CosD;
        double Q;
        if (c != 0.0) {
            Q = ReduceAngle2Pi(Atan2(b, c));
        } else {
            Q = b >= 0.0 ? kHalfPi : 3.0 * kHalfPi;
        }
        double xi[2] = {0.0, 0.0};
        if (r == 0.0) {
            final = true;
        } else {
            const double sv = (ref.X * std::cos(Q) - ref.Y * std::sin(Q)) / r;
            if (!(std::fabs(sv) < 1.0 && zeta < kTopHeight)) {
                // The line misses this circle: the top of the Earth closes the search.
                zeta = 1.0;
                final = true;
                continue;
            }
            const double A1 = ReduceAngle2Pi(std::asin(sv)) + Q;
            const double A2 = ReduceAngle2Pi(std::asin(-sv)) + Q + kPi;
            xi[0] = r * std::sin(A1);
            p.Eta[0] = r * std::cos(A1);
            xi[1] = r * std::sin(A2);
            p.Eta[1] = r * std::cos(A2);
        }
        for (int i = 0; i < 2; ++i) {
            const double dx = ref.X - xi[i], dy = ref.Y - p.Eta[i];
            p.D[i] = dx * dx + dy * dy;
        }
        return p;
    }
}

// The result of the greatest-eclipse search.
struct SearchResult {
    bool Found = false;
    double Zeta = 0.0;
    SearchPoints Points;
};

// The surface point nearest the shadow axis, stepping the height zeta from 0
// up and, failing that, from the top down. A pass that does not settle
// within its evaluations finds nothing.
SearchResult SearchGreatestEclipse(const SolarEclipseElements& elements, double b, double c1)
{
    SearchResult result;
    double zeta = 0.0, up = kSearchHeightStep, down = -kSearchHeightStep;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            up = -kSearchHeightStep;
            down = kSearchHeightStep;
            zeta = kSecondPassStartHeight;
        }
        int count = 0;
        double best = 0.0;
        bool final = false;
        bool settled = false;
        SearchPoints p;
        for (int evaluation = 0; evaluation < kMaxSearchEvaluationsPerPass; ++evaluation) {
            p = EvaluateSearch(elements, b, c1, zeta, final);
            if (final || p.D[0] == p.D[1]) {
                settled = true;
                break;
            }
            ++count;
            const double D = std::min(p.D[0], p.D[1]);
            if (count == 1) {
                best = D;
                zeta += up;
            } else if (D < best) {
                zeta += up;
                best = D;
                if (zeta > 1.0) {
                    zeta = 1.0;
                    final = true;
                }
            } else {
                zeta += down;
                final = true;
            }
        }
        if (!settled) continue;
        const double reach = p.L1z * p.L1z;
        if (p.D[0] <= reach || p.D[1] <= reach) {
            result.Found = true;
            result.Zeta = zeta;
            result.Points = p;
            return result;
        }
    }
    return result;
}

// Half the duration of the partial phase at the point found, hours, and the
// magnitude there.
struct PointPhase {
    double HalfHours = 0.0;
    float Magnitude = 0.0f;
};

PointPhase HalfDurationAtPoint(const SolarEclipseElements& elements, const SearchResult& found)
{
    const BesselianElements& ref = elements.reference();
    const SearchPoints& p = found.Points;
    const int nearer = p.D[0] <= p.D[1] ? 0 : 1;
    const double eta = p.Eta[nearer];
    const double distance = std::sqrt(p.D[nearer]);
    const double zeta = found.Zeta;
    PointPhase phase;
    phase.Magnitude = static_cast<float>(Ratio(p.L1z - p.L2z, p.L1z + p.L2z));
    const double sinTheta = Ratio(distance, p.L1z);
    const double theta = std::fabs(sinTheta) > 1.0 ? std::copysign(kHalfPi, sinTheta) : std::asin(sinTheta);
    const double halfChord = p.L1z * std::cos(theta);
    const double mu = elements.muRate();
    const double u = elements.firstHourDx() - mu * (-eta * ref.SinD + zeta * ref.CosD);
    const double v = elements.firstHourDy() - mu * zeta * ref.SinD;
    phase.HalfHours = Ratio(halfChord, std::hypot(u, v));
    return phase;
}

// The umbral phase of a non-central eclipse from the longer of its umbra
// limits (the second on a tie), which are kept with the circumstances.
void TakeUmbralPhase(SolarGeneralCircumstances& g, double semiHours)
{
    g.CentralBeginJd = g.MaxJd - semiHours / kHoursPerDay;
    g.CentralEndJd = g.MaxJd + semiHours / kHoursPerDay;
    g.CentralStep = (g.CentralEndJd - g.CentralBeginJd) / kCurveSteps;
    UmbraLimits limits = ComputeUmbraLimits(g);
    g.UmbraLimit1 = std::move(limits.First);
    g.UmbraLimit2 = std::move(limits.Second);
    g.UmbraLimit1.Done = true;
    g.UmbraLimit2.Done = true;
    const int n1 = g.UmbraLimit1.count(), n2 = g.UmbraLimit2.count();
    if (n1 == 0 && n2 == 0) return;
    const bool first = (n1 > 0 && n2 == 0) || (n1 > 0 && n2 > 0 && n2 < n1);
    const Curve& limit = first ? g.UmbraLimit1 : g.UmbraLimit2;
    const double deltaT = g.Elements.context().DeltaT;
    g.CentralBeginJdUt = limit.front().JdUt;
    g.CentralBeginJd = g.CentralBeginJdUt + deltaT;
    g.CentralBeginPointLon = limit.front().Longitude;
    g.CentralBeginPointLat = limit.front().Latitude;
    g.CentralEndJdUt = limit.back().JdUt;
    g.CentralEndJd = g.CentralEndJdUt + deltaT;
    g.CentralEndPointLon = limit.back().Longitude;
    g.CentralEndPointLat = limit.back().Latitude;
}

// The central phase: the shadow axis on the limb before and after greatest
// eclipse at t0.
void TakeCentralPhase(SolarGeneralCircumstances& g, double t0)
{
    const SolarEclipseElements& elements = g.Elements;
    const PhaseBounds central = BoundsAround(elements, t0, Bound::Axis);
    const auto axisPoint = [&](double jd) {
        const BesselianElements e = elements.at(jd).E;
        return elements.toGeographic(e, e.X, elements.scaledY(e.Y), 0.0);
    };
    const GeoPoint first = axisPoint(central.Begin);
    const GeoPoint last = axisPoint(central.End);
    const double deltaT = elements.context().DeltaT;
    g.CentralBeginJd = central.Begin;
    g.CentralBeginJdUt = central.Begin - deltaT;
    g.CentralBeginPointLon = first.Longitude;
    g.CentralBeginPointLat = first.Latitude;
    g.CentralEndJd = central.End;
    g.CentralEndJdUt = central.End - deltaT;
    g.CentralEndPointLon = last.Longitude;
    g.CentralEndPointLat = last.Latitude;
    g.CentralStep = (g.CentralEndJd - g.CentralBeginJd) / kCurveSteps;
}

const char* SolarTypeText(int type)
{
    switch (type) {
    case kSolarNonCentralTotal: return kSolarNonCentralTotalText;
    case kSolarNonCentralAnnular: return kSolarNonCentralAnnularText;
    case kSolarCentralTotal: return kSolarCentralTotalText;
    case kSolarCentralAnnular: return kSolarCentralAnnularText;
    default: return kSolarPartialText;
    }
}

void MakeTitle(SolarGeneralCircumstances& g)
{
    JulianDayToDateAndTime(g.MaxJdUt, g.SolarMaxDay, g.SolarMaxMonth, g.SolarMaxYear, g.SolarMaxHour,
                           g.SolarMaxMinute);
    int historical = 0;
    FormatEraYear(g.SolarMaxYear, historical, g.MaxEraText);
    g.MaxHistoricalYear = historical;
    std::string type = g.Row.TypeText;
    type.erase(type.find_last_not_of(' ') + 1);
    char date[40];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d ", static_cast<int>(std::trunc(g.SolarMaxDay)),
                  g.SolarMaxMonth, std::abs(historical));
    g.EclipseTitle = "Eclisse di Sole, " + type + " del " + date + g.MaxEraText;
}

}  // namespace

float PartialMagnitudeBase(float historicalYear)
{
    return historicalYear > kLastYearOfOldConstants ? kPartialMagnitudeBaseFrom1963 : kPartialMagnitudeBaseTo1962;
}

bool IsUmbralType(int type) { return type >= kSolarNonCentralTotal && type <= kSolarAnnularTotal; }
bool IsNonCentralType(int type) { return type == kSolarNonCentralTotal || type == kSolarNonCentralAnnular; }
bool IsCentralType(int type) { return type >= kSolarCentralTotal && type <= kSolarAnnularTotal; }

ClosestApproach ComputeClosestApproach(const EclipseContext& context, const BesselianElementsFit& fit, double jd)
{
    // The least distance from the Earth's centre on the first hour's motion,
    // then on the flattened Earth from the motion there.
    const SolarEclipseElements first(context, fit, jd, SolarEclipseElements::Span::FirstHour);
    const double near = jd + first.hoursToLeastDistance() / kHoursPerDay;
    const BesselianElements e = first.at(near).E;
    const double rho1 = std::sqrt(1.0 - context.Earth.E2 * e.CosD * e.CosD);
    const double xr = first.firstHourDx(), yr = first.firstHourDy() / rho1;
    const double hours = -Ratio(e.X * xr + e.Y / rho1 * yr, xr * xr + yr * yr);
    ClosestApproach a;
    a.Jd = near + hours / kHoursPerDay;
    a.E = first.at(a.Jd).E;
    a.Reach = ComputeShadowReach(context.Earth, a.E);
    return a;
}

int SettledSolarType(int finderType, const ClosestApproach& a)
{
    const bool total = a.E.L2 < 0.0;
    if (a.Reach.Axis > 0.0) {
        if (IsCentralType(finderType)) return finderType;
        return total ? kSolarCentralTotal : kSolarCentralAnnular;
    }
    if (a.Reach.Umbra > 0.0) return total ? kSolarNonCentralTotal : kSolarNonCentralAnnular;
    if (a.Reach.Penumbra > 0.0) return kSolarPartial;
    return 0;
}

double PartialMagnitudeAt(float historicalYear, const ClosestApproach& a)
{
    return Ratio(a.Reach.Penumbra, 2.0 * a.E.L1 - PartialMagnitudeBase(historicalYear));
}

SolarGeneralCircumstances ComputeSolarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode)
{
    return ComputeSolarGeneralCircumstances(context, row, mode, BesselianElementsFit());
}

SolarGeneralCircumstances ComputeSolarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode, const BesselianElementsFit& given)
{
    const bool search = mode == CircumstancesMode::Search;
    const float kp = PartialMagnitudeBase(context.HistoricalYear);
    std::string message;
    EclipseYearRow current = row;

    // The elements of the hours around the candidate, from a few evaluations
    // of the series (the finder's, when it fitted them).
    const BesselianElementsFit fit =
        given.fittedFor(context, current.Jd) ? given : BesselianElementsFit(context, current.Jd);

    // The kind the elements give: central only where the axis meets the
    // Earth, non-central where only the umbra does.
    const int settled = SettledSolarType(current.TypeCode, ComputeClosestApproach(context, fit, current.Jd));
    if (settled != 0 && settled != current.TypeCode) {
        current.TypeCode = settled;
        current.TypeText = FixedText(SolarTypeText(settled), kTypeTextLength);
    }

    // An eclipse that proves partial is computed again as partial, once.
    for (int attempt = 0;; ++attempt) {
        SolarGeneralCircumstances g;
        g.Message = message;
        g.Row = current;
        g.EclipseType = current.TypeCode;
        g.HasCentralLine = IsCentralType(g.EclipseType);
        g.HasUmbraLimits = IsUmbralType(g.EclipseType);
        g.SelectedGamma = current.Gamma;
        double t0 = current.Jd;
        const bool umbral = IsUmbralType(g.EclipseType);

        // Reference instant, moved once to the least distance of the axis
        // from the Earth's centre for the eclipses with an umbral phase.
        if (umbral) {
            t0 += SolarEclipseElements(context, fit, t0, SolarEclipseElements::Span::FirstHour)
                      .hoursToLeastDistance() /
                  kHoursPerDay;
            g.Row.Jd = t0;
        }
        g.Elements = SolarEclipseElements(context, fit, t0);
        g.EventJd = t0;
        const SolarEclipseElements& elements = g.Elements;
        const BesselianElements& ref = elements.reference();

        // Rate terms at t0.
        const ShadowRateTerms terms =
            ComputeShadowRateTerms(ref.X, ref.Y, elements.firstHourDx(), elements.firstHourDy(),
                                   elements.firstHourDl2(), ref.SinD, ref.CosD, ref.L1, ref.L2, elements.muRate(),
                                   ref.TanF1, ref.TanF2);
        g.MaxJd = t0;
        g.MaxJdUt = g.MaxJd - context.DeltaT;

        if (!umbral) {
            // Greatest eclipse of a partial eclipse: the least distance, on the limb.
            g.MaxJd = t0 + elements.hoursToLeastDistance() / kHoursPerDay;
            if (search) return g;
            const BesselianElements e = elements.at(g.MaxJd).E;
            const double y1 = e.Y / elements.rho1();
            const double m = std::hypot(e.X, e.Y);
            const double m1 = std::hypot(e.X, y1);
            const GeoPoint place = elements.toGeographic(e, Ratio(e.X, m1), Ratio(y1, m1), 0.0);
            g.MaxPointLon = place.Longitude;
            g.MaxPointLat = place.Latitude;
            g.Magnitude = static_cast<float>(Ratio(e.L1 - (m - Ratio(m, m1)), 2.0 * e.L1 - kp));
            g.MaxJdUt = g.MaxJd - context.DeltaT;
        } else {
            const SearchResult found = SearchGreatestEclipse(elements, terms.B, terms.C1);
            if (!found.Found && attempt == 0) {
                current = g.Row;
                current.TypeCode = kSolarPartial;
                current.TypeText = FixedText(kSolarPartialText, kTypeTextLength);
                if (!search) message = kUncertainEclipseMessage;
                continue;
            }
            if (search) return g;
            double semi = 0.0;
            if (found.Found) {
                const PointPhase phase = HalfDurationAtPoint(elements, found);
                semi = phase.HalfHours;
                g.Magnitude = phase.Magnitude;
            }

            // The point of greatest eclipse and the central or umbral phase.
            const CurvePoint max = CentralLinePointAt(elements, t0);
            g.MaxPointLon = max.Longitude;
            g.MaxPointLat = max.Latitude;
            g.MaxDuration = max.Duration;
            if (IsNonCentralType(g.EclipseType)) {
                TakeUmbralPhase(g, semi);
            } else {
                TakeCentralPhase(g, t0);
            }
        }

        MakeTitle(g);

        // First and last contacts of the penumbra with the Earth.
        TakeContacts(g, g.MaxJd);
        g.GeneralStep = std::max((g.P4Jd - g.P1Jd) / kCurveSteps, kMinGeneralStep);
        if (!IsCentralType(g.EclipseType)) {
            g.MaxDuration = static_cast<float>((g.P4JdUt - g.P1JdUt) * kHoursPerDay * kMinutesPerHour);
        }
        return g;
    }
}

}  // namespace orvo
