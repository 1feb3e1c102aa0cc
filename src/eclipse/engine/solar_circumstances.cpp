#include "eclipse/engine/solar_circumstances.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse/engine/solar_curves.hpp"

namespace orvo {

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kMinutesPerHour = 60.0;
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
// The hourly differences: indexes of x, y (hour + 3) and of l2 (hour + 2).
constexpr int kDxOffset = 3;
constexpr int kDl2Offset = 2;
constexpr int kFirstHour = -2;
constexpr int kLastHour = 2;

// a / b, 0 when b is 0.
double Ratio(double a, double b) { return b != 0.0 ? a / b : 0.0; }

void ElementsAt(EclipseState& s, double t)
{
    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
}

bool IsUmbralType(int type) { return type >= kSolarNonCentralTotal && type <= kSolarAnnularTotal; }
bool IsNonCentralType(int type) { return type == kSolarNonCentralTotal || type == kSolarNonCentralAnnular; }
bool IsCentralType(int type) { return type >= kSolarCentralTotal && type <= kSolarAnnularTotal; }

// Which curves the eclipse has, and which the map shows on its current level.
void SetCurveFlags(EclipseState& s)
{
    const bool umbral = IsUmbralType(s.EclipseType);
    const bool central = IsCentralType(s.EclipseType);
    s.HasCentralLine = central;
    s.HasUmbraLimits = umbral;
    if (s.MapIndex < 0 || s.MapIndex >= kMapLevels) return;
    const auto level = static_cast<std::size_t>(s.MapIndex);
    s.MapStyle.ShowTotalityLine[level] = central;
    s.MapStyle.ShowUmbraLimits[level] = umbral;
    s.MapStyle.ShowPenumbraLimits[level] = true;
    s.MapStyle.ShowRiseSetCurves[level] = true;
}

// The curves of the previous eclipse are void.
void ClearCurves(EclipseState& s)
{
    s.CentralLineDone = false;
    s.UmbraLimitsDone = false;
    s.PenumbraLimitsDone = false;
    s.MaxRiseSetDone = false;
    s.BeginEndRiseSetDone = false;
    s.CentralLineCount = 0;
    s.UmbraLimit1Count = 0;
    s.UmbraLimit2Count = 0;
    s.PenumbraNorthCount = 0;
    s.PenumbraSouthCount = 0;
    s.MaxRiseSetCount = 0;
    s.BeginEndRiseSetCount = 0;
}

// Elements at t0 as the reference, and their change over the next hour.
void TakeReference(EclipseState& s, double t0)
{
    ElementsAt(s, t0);
    const BesselianElements& e = s.Elements;
    s.RefSinD = e.SinD;
    s.RefCosD = e.CosD;
    s.RefX = e.X;
    s.RefY = e.Y;
    s.RefL1 = e.L1;
    s.RefL2 = e.L2;
    s.RefTanF1 = e.TanF1;
    s.RefTanF2 = e.TanF2;
    s.RefMu = e.Mu;
    s.RefD = e.D;
    ElementsAt(s, t0 + kOneHourDays);
    s.HourlyDx.set(kDxOffset, e.X - s.RefX);
    s.HourlyDy.set(kDxOffset, e.Y - s.RefY);
    s.HourlyDl2.set(kDl2Offset, e.L2 - s.RefL2);
    double dmu = e.Mu - s.RefMu;
    if (dmu > 1.0) dmu -= s.TwoPi;
    if (dmu < -1.0) dmu += s.TwoPi;
    s.HourlyDmu = dmu;
    s.HourlyDd = e.D - s.RefD;
}

// Hours from t0 to the least distance of the shadow axis from the Earth's
// centre, on the motion of the first hour.
double HoursToLeastDistance(const EclipseState& s)
{
    const double dx = s.HourlyDx[kDxOffset], dy = s.HourlyDy[kDxOffset];
    return -Ratio(s.RefX * dx + s.RefY * dy, dx * dx + dy * dy);
}

// The hourly differences of the other four hours (t0 + 1 h is taken).
void TakeHourlyDifferences(EclipseState& s, double t0)
{
    const BesselianElements& e = s.Elements;
    double x = s.RefX + s.HourlyDx[kDxOffset];
    double y = s.RefY + s.HourlyDy[kDxOffset];
    double l2 = s.RefL2 + s.HourlyDl2[kDl2Offset];
    for (int hour = 1; hour <= kLastHour; ++hour) {
        ElementsAt(s, t0 + (hour + 1) * kOneHourDays);
        s.HourIndex = hour;
        s.HourlyDx.set(hour + kDxOffset, e.X - x);
        s.HourlyDy.set(hour + kDxOffset, e.Y - y);
        s.HourlyDl2.set(hour + kDl2Offset, e.L2 - l2);
        x = e.X;
        y = e.Y;
        l2 = e.L2;
    }
    x = s.RefX;
    y = s.RefY;
    l2 = s.RefL2;
    for (int hour = -1; hour >= kFirstHour; --hour) {
        ElementsAt(s, t0 + hour * kOneHourDays);
        s.HourIndex = hour;
        s.HourlyDx.set(hour + kDxOffset, x - e.X);
        s.HourlyDy.set(hour + kDxOffset, y - e.Y);
        s.HourlyDl2.set(hour + kDl2Offset, l2 - e.L2);
        x = e.X;
        y = e.Y;
        l2 = e.L2;
    }
}

// The flattened Earth at the reference declination.
void TakeEarthTerms(EclipseState& s)
{
    const double e2 = s.EarthE2;
    s.Rho1 = std::sqrt(1.0 - e2 * s.RefCosD * s.RefCosD);
    s.Rho2 = std::sqrt(1.0 - e2 * s.RefSinD * s.RefSinD);
    s.SinD1MinusD2 = e2 * s.RefSinD * s.RefCosD / (s.Rho1 * s.Rho2);
    s.CosD1MinusD2 = s.EarthSqrtOneMinusE2 / (s.Rho1 * s.Rho2);
    ComputeAuxiliaryDeclination(s, s.RefSinD, s.RefCosD, s.SinD1, s.CosD1);
}

// A place on the Earth's limb (zeta1 = 0) from the last elements.
struct LimbPlace {
    double Jd = 0.0;
    double Longitude = 0.0;
    double Latitude = 0.0;
};

enum class ContactKind {
    PenumbraEdge,  // P1, P4: the penumbra's edge on the limb
    ShadowAxis,    // beginning and end of the central phase: the axis on the limb
};

// The contact iteration from start, backward (before the start) or forward.
LimbPlace IterateContact(EclipseState& s, double start, bool backward, ContactKind kind)
{
    const int corrections = kind == ContactKind::PenumbraEdge ? kContactCorrections : kCentralPhaseCorrections;
    const double sign = backward ? -1.0 : 1.0;
    const double rho1 = s.Rho1 > 0.0 ? s.Rho1 : 1.0;
    double t = start;
    for (int correction = 0;; ++correction) {
        ElementsAt(s, t);
        const BesselianElements& e = s.Elements;
        const double xr = s.HourlyDx[s.HourIndex + kDxOffset];
        const double yr = s.HourlyDy[s.HourIndex + kDxOffset];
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
            FundamentalPlaneToGeographic(s, xi, eta1, 0.0, place.Longitude, place.Latitude);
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
            const double psi = std::fabs(sinPsi) > 1.0 ? std::copysign(s.HalfPi, sinPsi) : std::asin(sinPsi);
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

SearchPoints EvaluateSearch(const EclipseState& s, double b, double c1, double& zeta, bool& final)
{
    for (;;) {
        SearchPoints p;
        const double r2 = 1.0 - zeta * zeta;
        const double r = r2 > 0.0 ? std::sqrt(r2) : 0.0;
        p.L1z = s.RefL1 - zeta * s.RefTanF1;
        p.L2z = s.RefL2 - zeta * s.RefTanF2;
        const double c = c1 - zeta * s.HourlyDmu * s.RefCosD;
        double Q;
        if (c != 0.0) {
            Q = ReduceAngle2Pi(Atan2(b, c));
        } else {
            Q = b >= 0.0 ? s.HalfPi : 3.0 * s.HalfPi;
        }
        double xi[2] = {0.0, 0.0};
        if (r == 0.0) {
            final = true;
        } else {
            const double sv = (s.RefX * std::cos(Q) - s.RefY * std::sin(Q)) / r;
            if (!(std::fabs(sv) < 1.0 && zeta < kTopHeight)) {
                // The line misses this circle: the top of the Earth closes the search.
                zeta = 1.0;
                final = true;
                continue;
            }
            const double A1 = ReduceAngle2Pi(std::asin(sv)) + Q;
            const double A2 = ReduceAngle2Pi(std::asin(-sv)) + Q + s.Pi;
            xi[0] = r * std::sin(A1);
            p.Eta[0] = r * std::cos(A1);
            xi[1] = r * std::sin(A2);
            p.Eta[1] = r * std::cos(A2);
        }
        for (int i = 0; i < 2; ++i) {
            const double dx = s.RefX - xi[i], dy = s.RefY - p.Eta[i];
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
SearchResult SearchGreatestEclipse(const EclipseState& s, double b, double c1)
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
            p = EvaluateSearch(s, b, c1, zeta, final);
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

// Half the duration of the partial phase at the point found, hours; the
// magnitude there.
double HalfDurationAtPoint(EclipseState& s, const SearchResult& found)
{
    const SearchPoints& p = found.Points;
    const int nearer = p.D[0] <= p.D[1] ? 0 : 1;
    const double eta = p.Eta[nearer];
    const double distance = std::sqrt(p.D[nearer]);
    const double zeta = found.Zeta;
    s.Magnitude = static_cast<float>(Ratio(p.L1z - p.L2z, p.L1z + p.L2z));
    const double sinTheta = Ratio(distance, p.L1z);
    const double theta = std::fabs(sinTheta) > 1.0 ? std::copysign(s.HalfPi, sinTheta) : std::asin(sinTheta);
    const double halfChord = p.L1z * std::cos(theta);
    const double mu = s.HourlyDmu;
    const double u = s.HourlyDx[kDxOffset] - mu * (-eta * s.RefSinD + zeta * s.RefCosD);
    const double v = s.HourlyDy[kDxOffset] - mu * zeta * s.RefSinD;
    return Ratio(halfChord, std::hypot(u, v));
}

// The umbral phase of a non-central eclipse from the longer of its umbra
// limits (the second on a tie).
void TakeUmbralPhase(EclipseState& s, double semiHours)
{
    s.CentralBeginJd = s.MaxJd - semiHours / kHoursPerDay;
    s.CentralEndJd = s.MaxJd + semiHours / kHoursPerDay;
    s.CentralStep = (s.CentralEndJd - s.CentralBeginJd) / kCurveSteps;
    ComputeUmbraLimits(s);
    s.UmbraLimitsDone = true;
    const int n1 = s.UmbraLimit1Count, n2 = s.UmbraLimit2Count;
    if (n1 == 0 && n2 == 0) return;
    const bool first = (n1 > 0 && n2 == 0) || (n1 > 0 && n2 > 0 && n2 < n1);
    const CurveArray<float>& lon = first ? s.UmbraLimit1Lon : s.UmbraLimit2Lon;
    const CurveArray<float>& lat = first ? s.UmbraLimit1Lat : s.UmbraLimit2Lat;
    const CurveArray<double>& jdUt = first ? s.UmbraLimit1JdUt : s.UmbraLimit2JdUt;
    const int last = first ? n1 : n2;
    s.CentralBeginJdUt = jdUt[1];
    s.CentralBeginJd = s.CentralBeginJdUt + s.DeltaT;
    s.CentralBeginPointLon = lon[1];
    s.CentralBeginPointLat = lat[1];
    s.CentralEndJdUt = jdUt[last];
    s.CentralEndJd = s.CentralEndJdUt + s.DeltaT;
    s.CentralEndPointLon = lon[last];
    s.CentralEndPointLat = lat[last];
}

// The central phase: the shadow axis on the limb before and after t0.
void TakeCentralPhase(EclipseState& s, double t0, double semiHours)
{
    const LimbPlace begin = IterateContact(s, t0 - semiHours / kHoursPerDay, true, ContactKind::ShadowAxis);
    const LimbPlace end = IterateContact(s, t0 + semiHours / kHoursPerDay, false, ContactKind::ShadowAxis);
    s.CentralBeginJd = begin.Jd;
    s.CentralBeginJdUt = begin.Jd - s.DeltaT;
    s.CentralBeginPointLon = begin.Longitude;
    s.CentralBeginPointLat = begin.Latitude;
    s.CentralEndJd = end.Jd;
    s.CentralEndJdUt = end.Jd - s.DeltaT;
    s.CentralEndPointLon = end.Longitude;
    s.CentralEndPointLat = end.Latitude;
    s.CentralStep = (s.CentralEndJd - s.CentralBeginJd) / kCurveSteps;
}

void MakeTitle(EclipseState& s, const EclipseYearRow& row)
{
    JulianDayToDateAndTime(s.MaxJdUt, s.SolarMaxDay, s.SolarMaxMonth, s.SolarMaxYear, s.SolarMaxHour,
                           s.SolarMaxMinute);
    int historical = 0;
    FormatEraYear(s.SolarMaxYear, historical, s.MaxEraText);
    s.MaxHistoricalYear = historical;
    std::string type = row.TypeText;
    type.erase(type.find_last_not_of(' ') + 1);
    char date[40];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d ", static_cast<int>(std::trunc(s.SolarMaxDay)),
                  s.SolarMaxMonth, std::abs(historical));
    s.EclipseTitle = "Eclisse di Sole, " + type + " del " + date + s.MaxEraText;
}

}  // namespace

SolarCircumstancesOutcome ComputeSolarGeneralCircumstances(EclipseState& s)
{
    SolarCircumstancesOutcome outcome;
    const int index = s.SelectedIndex;
    if (index < 1 || index > s.YearTable.Count || !s.YearTable.Rows.contains(index)) return outcome;

    // Preparation.
    const float kp = s.HistoricalYear > kLastYearOfOldConstants ? kPartialMagnitudeBaseFrom1963
                                                                : kPartialMagnitudeBaseTo1962;
    s.FirstContactLabel = kFirstContactLabel;
    s.CentralPhaseLabel = kCentralPhaseLabel;
    s.LastContactLabel = kLastContactLabel;
    SelectEarthEllipsoid(s);

    // An eclipse that proves partial is computed again as partial, once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EclipseYearRow row = s.YearTable.Rows[index];
        s.EclipseType = row.TypeCode;
        ClearCurves(s);
        s.PositionsOnly = false;
        s.NoShadowOffsets = true;
        if (!s.SearchMode) SetCurveFlags(s);
        double t0 = row.Jd;
        s.SelectedGamma = row.Gamma;
        const bool umbral = IsUmbralType(s.EclipseType);

        // Reference instant, moved once to the least distance of the axis
        // from the Earth's centre for the eclipses with an umbral phase.
        s.EventJd = t0;
        TakeReference(s, t0);
        if (umbral) {
            t0 += HoursToLeastDistance(s) / kHoursPerDay;
            row.Jd = t0;
            s.YearTable.Rows.set(index, row);
            s.EventJd = t0;
            TakeReference(s, t0);
        }
        TakeHourlyDifferences(s, t0);

        // Flattened Earth and rate terms at t0.
        TakeEarthTerms(s);
        double a = 0.0, b = 0.0, c1 = 0.0, c2 = 0.0;
        ComputeShadowRateTerms(s, s.RefX, s.RefY, s.HourlyDx[kDxOffset], s.HourlyDy[kDxOffset],
                               s.HourlyDl2[kDl2Offset], s.RefSinD, s.RefCosD, s.RefL1, s.RefL2, a, b, c1, c2);
        s.MaxJd = t0;
        s.MaxJdUt = s.MaxJd - s.DeltaT;

        double semi = 0.0;
        double firstContactStart = 0.0;
        if (!umbral) {
            // Greatest eclipse of a partial eclipse: the least distance, on the limb.
            s.MaxJd = t0 + HoursToLeastDistance(s) / kHoursPerDay;
            if (s.SearchMode) return outcome;
            ElementsAt(s, s.MaxJd);
            const BesselianElements& e = s.Elements;
            const double y1 = e.Y / s.Rho1;
            const double m = std::hypot(e.X, e.Y);
            const double m1 = std::hypot(e.X, y1);
            double lon = 0.0, lat = 0.0;
            FundamentalPlaneToGeographic(s, Ratio(e.X, m1), Ratio(y1, m1), 0.0, lon, lat);
            s.MaxPointLon = lon;
            s.MaxPointLat = lat;
            s.Magnitude = static_cast<float>(Ratio(e.L1 - (m - Ratio(m, m1)), 2.0 * e.L1 - kp));
            s.MaxJdUt = s.MaxJd - s.DeltaT;
            firstContactStart = s.MaxJd;
        } else {
            const SearchResult found = SearchGreatestEclipse(s, b, c1);
            if (!found.Found) {
                row.TypeCode = kSolarPartial;
                row.TypeText = FixedText(kSolarPartialText, kTypeTextLength);
                s.YearTable.Rows.set(index, row);
                if (!s.SearchMode) outcome.Message = kUncertainEclipseMessage;
                continue;
            }
            if (s.SearchMode) return outcome;
            semi = HalfDurationAtPoint(s, found);

            // The point of greatest eclipse and the central or umbral phase.
            s.CentralStep = 0.0;
            s.CentralBeginJd = t0;
            s.CentralEndJd = t0;
            ComputeCentralLine(s, CentralLineMode::SinglePoint);
            s.MaxPointLon = s.CentralLineLon[1];
            s.MaxPointLat = s.CentralLineLat[1];
            s.MaxDuration = s.CentralLineDuration[1];
            if (IsNonCentralType(s.EclipseType)) {
                TakeUmbralPhase(s, semi);
            } else {
                TakeCentralPhase(s, t0, semi);
            }
            firstContactStart = t0 - semi / kHoursPerDay;
        }

        MakeTitle(s, row);

        // First and last contacts of the penumbra with the Earth.
        const LimbPlace p1 = IterateContact(s, firstContactStart, true, ContactKind::PenumbraEdge);
        const LimbPlace p4 = IterateContact(s, t0 + semi / kHoursPerDay, false, ContactKind::PenumbraEdge);
        s.P1Jd = p1.Jd;
        s.P1JdUt = p1.Jd - s.DeltaT;
        s.P1PointLon = p1.Longitude;
        s.P1PointLat = p1.Latitude;
        s.P4Jd = p4.Jd;
        s.P4JdUt = p4.Jd - s.DeltaT;
        s.P4PointLon = p4.Longitude;
        s.P4PointLat = p4.Latitude;
        s.GeneralStep = std::max((s.P4Jd - s.P1Jd) / kCurveSteps, kMinGeneralStep);
        if (!IsCentralType(s.EclipseType)) {
            s.MaxDuration = static_cast<float>((s.P4JdUt - s.P1JdUt) * kHoursPerDay * kMinutesPerHour);
        }
        return outcome;
    }
    return outcome;
}

}  // namespace orvo
