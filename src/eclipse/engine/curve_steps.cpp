/*
 * Places a point on the shadow's edge, takes its height above the fundamental plane, and uses that
 * height to find the direction and radius for the next pass.
 */
#include "eclipse/engine/curve_steps.hpp"

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"

namespace orvo {

namespace {

constexpr int kShadowEdgeCorrections = 4;

}  // namespace

bool ShadowEdgePoint(const SolarEclipseElements& elements, const BesselianElements& e, const StepRates& r,
                     double bRate, double cRate, double sinQ, double cosQ, double side, float limbTolerance,
                     GeoPoint& point)
{
    const double y1 = elements.scaledY(e.Y);
    const double rho1 = elements.rho1() > 0.0 ? elements.rho1() : 1.0;
    const double tanF1 = elements.reference().TanF1;
    double L = e.L1;
    // Passes 0 to 3 correct and pass 4 only converts, so the limb test can run five times; failing
    // any of them leaves point untouched.
    for (int correction = 0;; ++correction) {
        const double xi = e.X - L * sinQ;
        const double eta1 = y1 - L * cosQ / rho1;
        const double A = 1.0 - xi * xi - eta1 * eta1;
        // With a tolerance of -0.01, A = -0.004 passes and zeta1 becomes 0.
        if (static_cast<float>(A) < limbTolerance || (limbTolerance == 0.0f && A < 0.0)) return false;
        const double zeta1 = A < 0.0 ? 0.0 : std::sqrt(A);
        if (correction == kShadowEdgeCorrections) {
            point = elements.toGeographic(e, xi, eta1, zeta1);
            return true;
        }
        const double zeta = elements.heightOf(eta1, zeta1);
        const double Q = ReduceAngle2Pi(Atan2(bRate, cRate - zeta * r.Mu * e.CosD));
        // side multiplies only recomputed directions; the first pass uses the caller's sinQ and
        // cosQ as given.
        sinQ = side * std::sin(Q);
        cosQ = side * std::cos(Q);
        L = e.L1 - zeta * tanF1;
    }
}

}  // namespace orvo
