#pragma once
// The coefficient files of the eclipse engine's series and the coastline file,
// all in the parametri folder, little-endian binary. Every file is checked
// whole before anything is taken from it: a file that is missing, of the wrong
// size or holding values the series cannot use is refused with its name.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "platform/result.hpp"

namespace orvo {

inline constexpr int kEarthCoordinates = 3;      // L, B, R
inline constexpr int kEarthPowers = 6;           // tau^0 .. tau^5
inline constexpr int kEarthTermsMax = 195;
inline constexpr int kMoonTerms = 60;
inline constexpr int kMoonLonDistCoeffCount = 125;  // 5 of L' + 2 per term
inline constexpr int kNutationPolyCoeffCount = 20;  // 5 arguments x 4 powers
inline constexpr int kNutationTerms = 62;
inline constexpr int kDeltaTTableCount = 187;       // 1620, 1622 ... 1992

// Greatest multiples of each fundamental argument that the series' multiple-
// angle tables hold; a multiplier beyond them cannot be evaluated.
// Moon (D, M, M', F):
inline constexpr std::array<int, 4> kMoonMultiplierLimits = {4, 2, 4, 3};
// Nutation, in the order of a record's multipliers (l, l', F, D, Omega):
inline constexpr std::array<int, 5> kNutationMultiplierLimits = {3, 2, 4, 4, 2};

// Largest |delta T| the table may hold, tenths of a second (1620-1992 stays
// within a few minutes).
inline constexpr int kDeltaTTableLimitTenths = 3000;

// What a real series holds, with a wide margin; a file beyond it is damaged.
// Earth's terms A cos(B + C tau): |A| in radians or AU (the largest, of L1,
// is 6283.3), |B| in radians, |C| in radians per Julian millennium (the
// fastest term turns at about 1.6e5).
inline constexpr double kMaxEarthTermAmplitude = 1.0e4;
inline constexpr double kMaxEarthTermPhase = 1.0e3;
inline constexpr double kMaxEarthTermRate = 1.0e7;
// The Earth's latitude series: sum of |A| at most this, radians (about 6e-6
// in the delivered series).
inline constexpr double kMaxEarthLatitudeSumRadians = 1.0e-3;
// The distance series: its leading constant within this of 1 AU, and the
// sum of |A| of all its other terms within it too (0.018 delivered), so the
// Sun's distance stays within 0.9..1.1 AU for every date the engine takes.
inline constexpr double kMaxEarthDistanceSpreadAu = 0.05;
// Coefficients of the polynomials in T (degrees per century^k: at most about
// 4.8e5) and of the Moon's and nutation's series, in their files' units.
inline constexpr double kMaxPolynomialCoefficient = 1.0e7;
// Sums of |coefficient| of the Moon's terms: longitude and latitude in 1e-6
// degree (9.2 and 6.1 degrees delivered), distance in 0.001 km (29,700 km
// delivered), so the Moon's distance stays above 320,000 km.
inline constexpr double kMaxMoonLongitudeSum = 3.0e7;
inline constexpr double kMaxMoonLatitudeSum = 2.0e7;
inline constexpr double kMaxMoonDistanceSum = 6.0e7;

inline constexpr int kCoastlineValues = 22042;  // 11021 (latitude, longitude) pairs
inline constexpr float kPolylineBreakLatitude = 99.0f;

// The series coefficients (Meeus, Astronomical Algorithms, 1st ed.: abridged
// VSOP87 Earth, Tables 45.A/45.B, Table 21.A, Table 9.A). Indexes are 0-based.
struct EclipseEphemerisFiles {
    // Noterminisole.par: terms of L, B, R (first index) for tau^0..5.
    std::array<std::array<std::int16_t, kEarthPowers>, kEarthCoordinates> EarthTermCounts{};
    // Terra.par: (A, B, C) triples in the order of the counts, term A cos(B + C tau);
    // A in radians (L, B) or AU (R), B radians, C radians per Julian millennium.
    std::array<double, 3 * kEarthTermsMax> EarthTerms{};
    // Longdistluna.mlt / Latitluna.mlt: multipliers of D, M, M', F per term.
    std::array<std::array<std::int16_t, 4>, kMoonTerms> MoonLonDistArgs{};
    std::array<std::array<std::int16_t, 4>, kMoonTerms> MoonLatArgs{};
    // Longdistluna.coe: L' polynomial (degrees, T^0..T^4), then per term the
    // longitude sine coefficient (1e-6 degree) and distance cosine coefficient (0.001 km).
    std::array<double, kMoonLonDistCoeffCount> MoonLonDistCoeffs{};
    // Latitluna.coe: latitude sine coefficient per term (1e-6 degree).
    std::array<double, kMoonTerms> MoonLatCoeffs{};
    // Nutazion.par: polynomials of Omega, l', l, F, D (degrees, T^0..T^3).
    std::array<double, kNutationPolyCoeffCount> NutationArgPolys{};
    // Multipliers of l, l', F, D, Omega per term.
    std::array<std::array<std::int16_t, 5>, kNutationTerms> NutationArgs{};
    // dpsi (0.0001"), its rate (0.00001"/century), deps (0.0001"), its rate.
    std::array<std::array<std::int16_t, 4>, kNutationTerms> NutationCoeffs{};
    // Deltat.par: delta T in 0.1 s for 1620, 1622 ... 1992.
    std::array<std::int16_t, kDeltaTTableCount> DeltaTTable{};

    int earthTermCount() const;
};

// Reads the eight series files from folder (the parametri folder; names are
// looked up without regard to case). The error names the first bad file.
// Besides sizes, counts and multipliers, a file fails when a series the
// computation needs (power 0 of L, B and R) has no term, and when a
// coefficient or a series lies beyond the limits above.
Result<EclipseEphemerisFiles> LoadEclipseEphemerisFiles(const std::filesystem::path& folder);

// The same checks over bytes given by file name ("Terra.par"); fileBytes
// fails for a file that cannot be had.
Result<EclipseEphemerisFiles> DecodeEclipseEphemerisFiles(
    const std::function<Result<std::string>(const std::string& name)>& fileBytes);

// Reads World.dat: 22042 floats, (latitude, longitude) pairs in degrees, a
// latitude of 99 beginning a new polyline. Refuses another size, non-finite
// values and coordinates outside -90..90, -180..180.
Result<std::vector<float>> LoadCoastlineFile(const std::filesystem::path& file);
Result<std::vector<float>> DecodeCoastline(const std::string& bytes, const std::string& fileName);

// Both of the above from the program's parametri folder.
struct EclipseParameterFiles {
    EclipseEphemerisFiles Ephemeris;
    std::vector<float> CoastlinePoints;
};
Result<EclipseParameterFiles> LoadEclipseParameterFiles(const ProgramFiles& files);

}  // namespace orvo
