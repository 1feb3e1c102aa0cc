#pragma once
// The solar and lunar eclipses of a year: the new or full moons of the year by
// the mean-lunation series of epoch 1900 with their periodic terms, and the
// eclipse criteria of J. Meeus, Astronomical Formulae for Calculators (4th ed.,
// ch. 32 and 33). Each finder returns the year's table (at most five rows, in
// date order).

#include <string>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/indexed_array.hpp"

namespace orvo {

// Solar type codes and texts of the year's table.
inline constexpr int kSolarPartial = 1;
inline constexpr int kSolarNonCentralTotal = 3;
inline constexpr int kSolarNonCentralAnnular = 4;
inline constexpr int kSolarCentralTotal = 5;
inline constexpr int kSolarCentralAnnular = 6;
inline constexpr int kSolarAnnularTotal = 7;
inline constexpr const char* kSolarPartialText = "Parziale";
inline constexpr const char* kSolarNonCentralTotalText = "Parziale/Totale non Centrale";
inline constexpr const char* kSolarNonCentralAnnularText = "Parziale/Anulare non Centrale";
inline constexpr const char* kSolarCentralTotalText = "Totale Centrale";
inline constexpr const char* kSolarCentralAnnularText = "Anulare Centrale";
inline constexpr const char* kSolarAnnularTotalText = "Anulare Totale";
inline constexpr const char* kSolarAnnularText = "Anulare";
inline constexpr const char* kLunarTypeTexts[4] = {"", "Parziale di Penombra", "Parziale di Ombra", "Totale"};
inline constexpr const char* kNorthText = "        NORD";
inline constexpr const char* kSouthText = "         SUD";
inline constexpr const char* kLunarHemisphereText = "        N,S";

inline constexpr int kYearTableRows = 5;

// One row of the year's eclipse table.
struct EclipseYearRow {
    std::string TypeText = std::string(32, ' ');        // type in words, 32 characters
    std::string HemisphereText = std::string(12, ' ');  // 12 characters
    double Jd = 0.0;        // TT
    int Year = 0;           // the requested astronomical year
    float Magnitude = 0.0f;
    int TypeCode = 0;
    double Gamma = 0.0;     // solar only
};

// The eclipses of the requested year, rows 1..5 in date order.
struct EclipseYearTable {
    IndexedArray<EclipseYearRow, 1, kYearTableRows> Rows;
    int Count = 0;  // 0..5
    // The elements the solar finder fitted around a row's instant to look at
    // a partial candidate, which its circumstances take up; empty otherwise.
    IndexedArray<BesselianElementsFit, 1, kYearTableRows> Fits;
};

// What a finder found. When Message is not empty the window beeps and shows
// it in a message box with an OK button and no title of its own.
struct FinderOutcome {
    EclipseYearTable Table;
    int Count = 0;        // rows found
    std::string Message;  // empty unless nothing was found outside the search
};

// The message for a year without eclipses (astronomical year, e.g. -584).
std::string NoEclipseFoundMessage(int year);

// The message of a finder given a year outside kFirstYear..kLastYear, where
// it computes nothing and gives an empty table.
std::string YearOutOfRangeMessage();

// The solar eclipses of the astronomical year context.Year (-4712..6500).
// Rows hold the true new moon (TT), gamma, the type code and text, the
// hemisphere of gamma and the magnitude of the criteria. Silent in the search.
FinderOutcome FindSolarEclipsesOfYear(const EclipseContext& context, CircumstancesMode mode);

// The lunar eclipses of context.Year: each candidate full moon is examined by
// ClassifyLunarCandidate; rows hold greatest eclipse (TT, first estimate), the
// type and the magnitude (penumbral for a penumbral eclipse, umbral
// otherwise). Silent in the search.
FinderOutcome FindLunarEclipsesOfYear(const EclipseContext& context, CircumstancesMode mode);

// The lunation number at which the walk of a year begins: a whole number for
// new moons, a half for full moons, always a lunation that falls before the
// year, so that none of the year's is missed.
double FirstLunationOfYear(int year, bool fullMoons);

// The true new (whole k) or full (half k) moon of lunation k, JD (TT), and the
// arguments the criteria use (radians 0..2 pi).
struct LunationArguments {
    double T = 0.0;   // centuries of the series, k / 1236.85
    double M = 0.0;   // Sun's mean anomaly
    double Mp = 0.0;  // Moon's mean anomaly
    double F = 0.0;   // Moon's argument of latitude
    double Jde = 0.0;
};
LunationArguments ComputeLunation(double k);

// The solar eclipse criteria of one new moon: gamma and u of the shadow.
struct SolarEclipseCriteria {
    double Gamma = 0.0;
    double U = 0.0;
};
SolarEclipseCriteria ComputeSolarCriteria(const LunationArguments& lunation);

// The row the solar finder makes of gamma and u; false when there is no
// eclipse (|gamma| > 1.5432 + u).
bool ClassifySolarEclipse(double gamma, double u, EclipseYearRow& row);

// Whether the lunation can hold an eclipse: |sin F| <= 0.36.
bool LunationNearNode(double F);

}  // namespace orvo
