#pragma once
// Delta T = TD - UT of the Moon calculators and of the eclipse engine.

#include "ephemeris/ephemeris_tables.hpp"

namespace orvo {

// The last year of the tables of delta T (1620, 1622 ... 1992).
inline constexpr double kDeltaTTableLastYear = 1992.0;

// Delta T in seconds at T Julian centuries from J2000.0 (UT), with
// y = 2000 + 100 T the decimal year:
//   y > 1992:        DeltaTAfterTable(y, the tables' 1992 value);
//   1620 <= y <= 1992: straight line between two entries of tables.DeltaT
//                    (tenths of a second, every second year from 1620 to
//                    1992);
//   948 <= y < 1620: 50.6 + 67.5 T + 22.5 T^2;
//   y < 948:         2715.6 + 573.36 T + 46.5 T^2.
// Sources: Meeus, Astronomical Algorithms, 1st ed., Table 9.A and ch. 9
// (the polynomials of Stephenson and Houlden before 1620).
double ApproxDeltaT(double T, const EphemerisTables& tables);

// The first and last years of the yearly delta T after the tables.
inline constexpr int kDeltaTYearlyFirstYear = 1993;
inline constexpr int kDeltaTYearlyLastYear = 2033;

// Delta T in seconds at 1 January of each year 1993-2033 (TT - UT1):
//   1993-2026: the values determined by the IERS Rapid Service/Prediction
//              Center (USNO), file deltat.data of its monthly products;
//   2027-2033: the long-term predictions of the same center, file
//              deltat.preds.
inline constexpr double kDeltaTYearly[kDeltaTYearlyLastYear - kDeltaTYearlyFirstYear + 1] = {
    59.1218, 59.9845, 60.7853, 61.6287, 62.2950, 62.9659, 63.4673, 63.8285, 64.0908, 64.2998,  // 1993-2002
    64.4734, 64.5736, 64.6876, 64.8452, 65.1464, 65.4573, 65.7768, 66.0699, 66.3246, 66.6030,  // 2003-2012
    66.9069, 67.2810, 67.6439, 68.1024, 68.5928, 68.9676, 69.2202, 69.3612, 69.3594, 69.2945,  // 2013-2022
    69.2039, 69.1752, 69.1377, 69.1099,                                                        // 2023-2026
    69.14, 69.34, 69.63, 69.97, 70.32, 70.62, 70.98,                                           // 2027-2033
};

// The year from which delta T follows the canon's expressions again.
inline constexpr double kDeltaTCanonFromYear = 2050.0;

// Delta T in seconds for a decimal year after the tables, whose value at
// 1992.0 is tableEndSeconds:
//   1992-1993:  a straight line from tableEndSeconds to the 1993 value of
//               kDeltaTYearly, so that the tables continue without a step
//               (the IERS value at 1992.0 is 58.3092 s);
//   1993-2033:  straight lines between the values of kDeltaTYearly;
//   2033-2050:  a cubic whose value and yearly change meet those of the last
//               year of kDeltaTYearly (2032-2033) at 2033 and those of the
//               canon's expression at 2050;
//   from 2050:  DeltaTCanon(year).
double DeltaTAfterTable(double year, double tableEndSeconds);

// Delta T in seconds for a decimal year, from the expressions of NASA's Five
// Millennium Canon of Solar Eclipses (F. Espenak and J. Meeus,
// NASA/TP-2006-214141, "Polynomial expressions for delta T"),
// t = y - 2000, u = (y - 1820) / 100:
//   y < 2005:  63.86 + 0.3345 t - 0.060374 t^2 + 0.0017275 t^3
//              + 0.000651814 t^4 + 0.00002373599 t^5 (the 1986-2005 piece);
//   y < 2050:  62.92 + 0.32217 t + 0.005589 t^2;
//   y < 2150:  -20 + 32 u^2 - 0.5628 (2150 - y);
//   otherwise: -20 + 32 u^2.
// The program uses it from 2050 on (DeltaTAfterTable).
double DeltaTCanon(double year);

}  // namespace orvo
