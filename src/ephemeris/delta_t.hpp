#pragma once
// Delta T = TD - UT of the Moon calculators and of the eclipse engine.

#include "ephemeris/ephemeris_tables.hpp"

namespace orvo {

// The last year of the tables of delta T (1620, 1622 ... 1992).
inline constexpr double kDeltaTTableLastYear = 1992.0;

// Delta T in seconds at T Julian centuries from J2000.0 (UT), with
// y = 2000 + 100 T the decimal year:
//   y > 1992:        DeltaTAfterTable(y);
//   1620 <= y <= 1992: straight line between two entries of tables.DeltaT
//                    (tenths of a second, every second year from 1620 to
//                    1992);
//   948 <= y < 1620: 50.6 + 67.5 T + 22.5 T^2;
//   y < 948:         2715.6 + 573.36 T + 46.5 T^2.
// Sources: Meeus, Astronomical Algorithms, 1st ed., Table 9.A and ch. 9
// (the polynomials of Stephenson and Houlden before 1620).
double ApproxDeltaT(double T, const EphemerisTables& tables);

// Delta T in seconds for a decimal year after the tables, from the
// expressions of NASA's Five Millennium Canon of Solar Eclipses (F. Espenak
// and J. Meeus, NASA/TP-2006-214141, "Polynomial expressions for delta T"),
// t = y - 2000, u = (y - 1820) / 100:
//   y < 2005:  63.86 + 0.3345 t - 0.060374 t^2 + 0.0017275 t^3
//              + 0.000651814 t^4 + 0.00002373599 t^5 (the 1986-2005 piece);
//   y < 2050:  62.92 + 0.32217 t + 0.005589 t^2;
//   y < 2150:  -20 + 32 u^2 - 0.5628 (2150 - y);
//   otherwise: -20 + 32 u^2.
// At 1992 it gives 58.33 s against the tables' 58.3 s; 63.86 s at 2000.
double DeltaTAfterTable(double year);

}  // namespace orvo
