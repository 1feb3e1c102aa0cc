#include "tools/angles.hpp"

#include <cmath>

#include "ephemeris/calendar.hpp"

namespace orvo {

namespace {
constexpr double kDegreesPerHalfTurn = 180.0;
// Beyond this many degrees ridugrad takes whole turns off in one step.
constexpr double kStepwiseLimitDegrees = 1000.0 * kDegreesPerTurn;
}  // namespace

double GradRad(double Gradi) { return kPi * Gradi / kDegreesPerHalfTurn; }

double RadGrad(double Radianti) { return Radianti * kDegreesPerHalfTurn / kPi; }

double RiduRad(double Giro)
{
    const double turns = Giro / kTwoPi;
    return (turns - std::floor(turns)) * kTwoPi;
}

double Quadrante(double Angolo, double Numerat, double Denomin)
{
    if (Denomin < 0.0) return Angolo + kPi;
    if (Numerat < 0.0 && Denomin > 0.0) return Angolo + kTwoPi;
    return Angolo;
}

double quadrantAngle(double numerator, double denominator)
{
    double angle = 0.0;
    if (denominator != 0.0)
        angle = std::atan(numerator / denominator);
    else if (numerator > 0.0)
        angle = kHalfPi;
    else if (numerator < 0.0)
        angle = -kHalfPi;
    return Quadrante(angle, numerator, denominator);
}

double ridugrad(double& graditotali)
{
    if (!std::isfinite(graditotali)) return graditotali;
    // Far from one turn, whole turns come off at once (exact), keeping what
    // the steps below would give: a positive whole number of turns is 360.
    if (std::fabs(graditotali) > kStepwiseLimitDegrees) {
        const bool positive = graditotali > 0.0;
        graditotali = std::fmod(graditotali, kDegreesPerTurn);
        if (graditotali == 0.0) graditotali = positive ? kDegreesPerTurn : 0.0;
    }
    while (graditotali < 0.0) graditotali += kDegreesPerTurn;
    while (graditotali > kDegreesPerTurn) graditotali -= kDegreesPerTurn;
    return graditotali;
}

double arcsineClamped(double x)
{
    if (x >= 1.0) return kHalfPi;
    if (x <= -1.0) return -kHalfPi;
    // The arctangent form of the arcsine.
    return std::atan(x / std::sqrt(-x * x + 1.0));
}

}  // namespace orvo
