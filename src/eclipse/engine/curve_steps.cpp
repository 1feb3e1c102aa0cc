#include "eclipse/engine/curve_steps.hpp"

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kShadowEdgeCorrections = 4;

}  // namespace

StepRates RatesOfStep(const EclipseState& s)
{
    StepRates r;
    r.X = s.HourlyDx[s.HourIndex + 3];
    r.Y = s.HourlyDy[s.HourIndex + 3];
    r.L2 = s.HourlyDl2[s.HourIndex + 2];
    r.Mu = s.HourlyDmu;
    r.D = s.HourlyDd;
    return r;
}

bool StorePoint(CurveArray<float>& lon, CurveArray<float>& lat, CurveArray<double>* jdUt, int& count,
                double longitude, double latitude, double ut)
{
    const int index = count + 1;
    if (!lon.contains(index) || !lat.contains(index) || (jdUt != nullptr && !jdUt->contains(index))) return false;
    lon.set(index, static_cast<float>(longitude));
    lat.set(index, static_cast<float>(latitude));
    if (jdUt != nullptr) jdUt->set(index, ut);
    count = index;
    return true;
}

bool ShadowEdgePoint(EclipseState& s, const StepRates& r, double bRate, double cRate, double sinQ, double cosQ,
                     double side, float limbTolerance, double& longitude, double& latitude)
{
    const BesselianElements& e = s.Elements;
    const double y1 = ScaledY(s, e.Y);
    const double rho1 = s.Rho1 > 0.0 ? s.Rho1 : 1.0;
    double L = e.L1;
    for (int correction = 0;; ++correction) {
        const double xi = e.X - L * sinQ;
        const double eta1 = y1 - L * cosQ / rho1;
        const double A = 1.0 - xi * xi - eta1 * eta1;
        if (static_cast<float>(A) < limbTolerance || (limbTolerance == 0.0f && A < 0.0)) return false;
        const double zeta1 = A < 0.0 ? 0.0 : std::sqrt(A);
        if (correction == kShadowEdgeCorrections) {
            FundamentalPlaneToGeographic(s, xi, eta1, zeta1, longitude, latitude);
            return true;
        }
        const double zeta = HeightOf(s, eta1, zeta1);
        const double Q = ReduceAngle2Pi(Atan2(bRate, cRate - zeta * r.Mu * e.CosD));
        sinQ = side * std::sin(Q);
        cosQ = side * std::cos(Q);
        L = e.L1 - zeta * s.RefTanF1;
    }
}

}  // namespace orvo
