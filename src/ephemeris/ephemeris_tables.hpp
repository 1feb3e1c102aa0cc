#pragma once
// The ephemeris tables file terminat.dat of the program folder: the published
// tables the Moon calculators compute on. Sixteen sections in a fixed order,
// each a label item followed by a fixed count of numbers, read with the list
// reader (items separated by commas, blanks or line ends; "." decimal point).
//
// Sources: J. Meeus, Astronomical Algorithms, 1st ed. (1991): Table 9.A
// (delta T), Tables 45.A and 45.B (Moon, ELP-2000/82 abridged), Table 21.A
// (IAU 1980 nutation), the abridged VSOP87 Earth series of the appendix.

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kEphemerisTablesFile = "terminat.dat";

// Rows of the Moon's periodic terms: 60 of longitude and distance, 60 of latitude.
inline constexpr std::size_t kMoonLongitudeRows = 60;
inline constexpr std::size_t kMoonLatitudeRows = 60;
inline constexpr std::size_t kMoonLongitudeRowSize = 6;
inline constexpr std::size_t kMoonLatitudeRowSize = 5;
// Rows of nutation terms: 62 in the file, the first 61 summed.
inline constexpr std::size_t kNutationRowSize = 9;
inline constexpr std::size_t kNutationRowsSummed = 61;

struct EphemerisTables {
    // Delta T = TD - UT in tenths of a second, entry i for the year 1620 + 2i
    // (entry 0: 1620, entry 186: 1992).
    std::array<double, 187> DeltaT{};
    // Rows 0..59 at 6r: multipliers of D, M, M', F; sine coefficient of the
    // longitude (0.000001 deg); cosine coefficient of the distance (0.001 km).
    // Rows 0..59 at 360 + 5r: multipliers of D, M, M', F; sine coefficient of
    // the latitude (0.000001 deg). Meeus, Tables 45.A, 45.B, printed order.
    std::array<double, 660> MoonTerms{};
    // 62 rows of nine at 9r: multipliers of D, M', F, M, Omega (not the
    // printed order); sine coefficient of the nutation in longitude and its
    // rate per Julian century; cosine coefficient of the nutation in
    // obliquity and its rate; all in 0.0001". Meeus, Table 21.A without its
    // first row (the term in Omega alone).
    std::array<double, 558> NutationTerms{};
    // Abridged VSOP87 Earth series, terms A, B, C of A cos(B + C tau) at 3k,
    // tau in Julian millennia from J2000.0 (TD): A in 1e-8 rad (L, B) or
    // 1e-8 AU (R), B in rad, C in rad per millennium. EarthL1 holds its 34
    // terms and one number nothing reads.
    std::array<double, 192> EarthL0{};
    std::array<double, 103> EarthL1{};
    std::array<double, 60> EarthL2{};
    std::array<double, 21> EarthL3{};
    std::array<double, 9> EarthL4{};
    std::array<double, 3> EarthL5{};
    std::array<double, 15> EarthB0{};
    std::array<double, 6> EarthB1{};
    std::array<double, 120> EarthR0{};
    std::array<double, 30> EarthR1{};
    std::array<double, 18> EarthR2{};
    std::array<double, 6> EarthR3{};
    std::array<double, 3> EarthR4{};
};

// How many leading sections a window reads: the sections are always read from
// the first on.
enum class TablesSections {
    DeltaTOnly = 1,        // phases and apsides, declination extremes
    ThroughNutation = 3,   // libration
    All = 16,              // instant ephemeris, terminator, colongitude, visibility...
};

// How a window holds the delta T section.
enum class DeltaTStorage {
    Integer16,   // 16-bit integers: each number rounded half to even, out of -32768..32767 is refused
    Doubles,     // as read
};

// The label of section index 0..15, colon included ("DeltaTTableLabel:").
const char* ephemerisTablesLabel(std::size_t section);

// Reads the leading sections of the tables from text (fileName names it in
// errors). Each label must equal the expected one exactly (same letters and
// case, colon included), followed by exactly its count of numbers. On the
// first fault (a wrong label, a number that cannot be read, the text ending
// early, a delta T out of the 16-bit range) reading stops and the error's
// cause is "File corrotto in " + the label of the section being read, the
// text a window shows with the title "Errore"; its line tells where. A
// section too long shows as a wrong label at the next one. Sections beyond
// the ones asked for are never looked at; a failed load gives no tables.
Result<EphemerisTables> parseEphemerisTables(const std::string& text, const std::string& fileName,
                                             TablesSections sections, DeltaTStorage deltaT);

// The same on the file at path; a missing or unreadable file fails as a fault
// in the first section ("File corrotto in DeltaTTableLabel:"), a folder, a
// FIFO or a device with readFile's error (kNotRegularFile), which names it.
Result<EphemerisTables> LoadEphemerisTables(const std::filesystem::path& path, TablesSections sections,
                                            DeltaTStorage deltaT);

}  // namespace orvo
