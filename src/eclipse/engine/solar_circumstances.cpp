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
// Corrections of the contact iteration: the penumbra's edge on the limb, and
// the shadow axis on the limb.
constexpr int kContactCorrections = 7;
constexpr int kCentralPhaseCorrections = 2;
// The steps of the curves never fall below this, days, so that their loops advance.
constexpr double kMinGeneralStep = 0.00000001;
constexpr double kCurveSteps = 100.0;

// A place on the Earth's limb (zeta1 = 0) at an instant.
struct LimbPlace {
    double Jd = 0.0;
    GeoPoint Point;
};

enum class ContactKind {
    PenumbraEdge,  // P1, P4: the penumbra's edge on the limb
    ShadowAxis,    // beginning and end of the central phase: the axis on the limb
};

// The contact iteration from start, backward (before the start) or forward.
LimbPlace IterateContact(const SolarEclipseElements& elements, double start, bool backward, ContactKind kind)
{
    const int corrections = kind == ContactKind::PenumbraEdge ? kContactCorrections : kCentralPhaseCorrections;
    const double sign = backward ? -1.0 : 1.0;
    const double rho1 = elements.rho1() > 0.0 ? elements.rho1() : 1.0;
    double t = start;
    for (int correction = 0;; ++correction) {
        const ElementsAtInstant at = elements.at(t);
        const BesselianElements& e = at.E;
        const StepRates r = elements.rates(at.HourIndex);
        const double xr = r.X;
        const double yr = r.Y;
        const double y1 = e.Y / rho1;
        const double y1r = yr / rho1;
        const double m1 = std::hypot(e.X, y1);
        if (correction == corrections) {
            LimbPlace place;
            place.Jd = t;
            double xi = e.X, eta1 = y1;
            if (kind == ContactKind::PenumbraEdge && m1 > 0.0) {
                xi = e.X / m1;
                eta1 = y1 / m1;
            }
            place.Point = elements.toGeographic(e, xi, eta1, 0.0);
            return place;
        }
        const double P = e.X * xr + y1 * y1r;
        const double U = e.X * y1r - xr * y1;
        double dt = 0.0;
        if (kind == ContactKind::PenumbraEdge) {
            const double m = std::hypot(e.X, e.Y);
            const double L = e.L1 + Ratio(m, m1);
            const double n2 = xr * xr + yr * yr;
            const double n = std::sqrt(n2);
            const double sinPsi = Ratio(U, n * L);
            const double psi = std::fabs(sinPsi) > 1.0 ? std::copysign(kHalfPi, sinPsi) : std::asin(sinPsi);
            dt = -Ratio(P, n2) + sign * Ratio(L * std::cos(psi), n);
        } else {
            const double w2 = xr * xr + y1r * y1r;
            const double w = std::sqrt(w2);
            const auto tau = static_cast<float>(-Ratio(P, w2));
            double sinPsi = Ratio(U, w);
            if (sinPsi > 1.0) sinPsi = 2.0 - sinPsi;
            if (sinPsi < -1.0) sinPsi = sinPsi + 1.0;
            dt = static_cast<double>(tau) + sign * Ratio(std::fabs(std::cos(ArcSin(sinPsi))), w);
        }
        if (!std::isfinite(dt)) dt = 0.0;
        t += dt / kHoursPerDay;
    }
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

// The central phase: the shadow axis on the limb before and after t0.
void TakeCentralPhase(SolarGeneralCircumstances& g, double t0, double semiHours)
{
    const double deltaT = g.Elements.context().DeltaT;
    const LimbPlace begin = IterateContact(g.Elements, t0 - semiHours / kHoursPerDay, true, ContactKind::ShadowAxis);
    const LimbPlace end = IterateContact(g.Elements, t0 + semiHours / kHoursPerDay, false, ContactKind::ShadowAxis);
    g.CentralBeginJd = begin.Jd;
    g.CentralBeginJdUt = begin.Jd - deltaT;
    g.CentralBeginPointLon = begin.Point.Longitude;
    g.CentralBeginPointLat = begin.Point.Latitude;
    g.CentralEndJd = end.Jd;
    g.CentralEndJdUt = end.Jd - deltaT;
    g.CentralEndPointLon = end.Point.Longitude;
    g.CentralEndPointLat = end.Point.Latitude;
    g.CentralStep = (g.CentralEndJd - g.CentralBeginJd) / kCurveSteps;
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

bool IsUmbralType(int type) { return type >= kSolarNonCentralTotal && type <= kSolarAnnularTotal; }
bool IsNonCentralType(int type) { return type == kSolarNonCentralTotal || type == kSolarNonCentralAnnular; }
bool IsCentralType(int type) { return type >= kSolarCentralTotal && type <= kSolarAnnularTotal; }

SolarGeneralCircumstances ComputeSolarGeneralCircumstances(const EclipseContext& context, const EclipseYearRow& row,
                                                           CircumstancesMode mode)
{
    const bool search = mode == CircumstancesMode::Search;
    const float kp = context.HistoricalYear > kLastYearOfOldConstants ? kPartialMagnitudeBaseFrom1963
                                                                      : kPartialMagnitudeBaseTo1962;
    std::string message;
    EclipseYearRow current = row;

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
            t0 += SolarEclipseElements(context, t0, SolarEclipseElements::Span::FirstHour).hoursToLeastDistance() /
                  kHoursPerDay;
            g.Row.Jd = t0;
        }
        g.Elements = SolarEclipseElements(context, t0);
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

        double semi = 0.0;
        double firstContactStart = 0.0;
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
            firstContactStart = g.MaxJd;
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
                TakeCentralPhase(g, t0, semi);
            }
            firstContactStart = t0 - semi / kHoursPerDay;
        }

        MakeTitle(g);

        // First and last contacts of the penumbra with the Earth.
        const LimbPlace p1 = IterateContact(elements, firstContactStart, true, ContactKind::PenumbraEdge);
        const LimbPlace p4 = IterateContact(elements, t0 + semi / kHoursPerDay, false, ContactKind::PenumbraEdge);
        g.P1Jd = p1.Jd;
        g.P1JdUt = p1.Jd - context.DeltaT;
        g.P1PointLon = p1.Point.Longitude;
        g.P1PointLat = p1.Point.Latitude;
        g.P4Jd = p4.Jd;
        g.P4JdUt = p4.Jd - context.DeltaT;
        g.P4PointLon = p4.Point.Longitude;
        g.P4PointLat = p4.Point.Latitude;
        g.GeneralStep = std::max((g.P4Jd - g.P1Jd) / kCurveSteps, kMinGeneralStep);
        if (!IsCentralType(g.EclipseType)) {
            g.MaxDuration = static_cast<float>((g.P4JdUt - g.P1JdUt) * kHoursPerDay * kMinutesPerHour);
        }
        return g;
    }
}

}  // namespace orvo
