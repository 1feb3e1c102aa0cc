#pragma once
// Delta T = TD - UT of the Moon calculators.

#include "ephemeris/ephemeris_tables.hpp"

namespace orvo {

// Delta T in seconds at T Julian centuries from J2000.0 (UT), with
// y = 2000 + 100 T the decimal year:
//   y > 2000:        102.3 + 123.5 T + 32.5 T^2 (it does not join the table:
//                    the value jumps there from the extended table to 102.3 s);
//   1620 <= y <= 2000: straight line between two entries of tables.DeltaT
//                    (tenths of a second, every second year from 1620 to
//                    1992), the interval 1990-1992 extended up to 2000;
//   948 <= y < 1620: 50.6 + 67.5 T + 22.5 T^2;
//   y < 948:         2715.6 + 573.36 T + 46.5 T^2.
// Sources: Meeus, Astronomical Algorithms, 1st ed., Table 9.A and ch. 9
// (the polynomials of Stephenson and Houlden before 1620).
double ApproxDeltaT(double T, const EphemerisTables& tables);

}  // namespace orvo
