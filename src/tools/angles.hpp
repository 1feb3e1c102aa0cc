#pragma once
// Angle routines of the coordinate converter: degrees and radians, reduction
// into one turn, the quadrant of an arctangent and an arcsine that never
// leaves its domain.

namespace orvo {

// Degrees to radians: pi * Gradi / 180.
double GradRad(double Gradi);

// Radians to degrees: Radianti * 180 / pi.
double RadGrad(double Radianti);

// An angle in radians reduced into 0..2 pi by whole turns (a negative angle
// is raised): -pi/2 gives 3 pi/2, 2 pi gives 0. 2 pi itself comes out only
// when rounding makes the fraction of a turn 1 (a negative angle very close
// to 0).
double RiduRad(double Giro);

// Corrects Angolo, the arctangent of Numerat/Denomin (-pi/2..pi/2), to the
// direction of the point (Denomin, Numerat), in radians: a negative Denomin
// adds pi, Numerat < 0 with Denomin > 0 adds 2 pi, any other case (Denomin
// > 0 with Numerat >= 0, Denomin = 0) returns Angolo unchanged.
double Quadrante(double Angolo, double Numerat, double Denomin);

// The direction of the point (denominator, numerator) in radians, as
// Quadrante(arctan(n/d), n, d), with the limits of the arctangent where the
// quotient is undefined: +pi/2 for d = 0 and n > 0, -pi/2 for d = 0 and
// n < 0, and 0 for 0/0 (an object at the zenith or a point at a pole, whose
// direction is undefined).
double quadrantAngle(double numerator, double denominator);

// An angle in degrees reduced into 0..360 inclusive: 360 is added while it is
// below 0, then 360 is taken off while it is above 360. Exactly 360 (and 720,
// and every positive whole multiple of 360) gives 360; -360 and -720 give 0.
// graditotali holds the reduced value afterwards too. A value that is not
// finite is returned unchanged.
double ridugrad(double& graditotali);

// The arcsine of x in radians, -pi/2..pi/2. An x that rounding carried just
// beyond +1 or -1 is taken as +1 or -1.
double arcsineClamped(double x);

}  // namespace orvo
