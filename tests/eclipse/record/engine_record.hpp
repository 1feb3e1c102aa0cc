#pragma once
// The record of what the eclipse engine computes, year by year: every result
// of every solar and lunar eclipse of 1601-2100 as text, with full precision,
// so that a change of the engine's shape can be shown to change nothing.
//
// Each year gives two texts: the general text (the year's tables, the general
// circumstances in their modes, the local circumstances at three sites in
// their modes) and the curves text (every curve's points). The committed
// record keeps the general text of every year, the curves text of the sample
// years and a SHA-256 of the curves text of every year.

#include <string>
#include <vector>

namespace orvo::record {

inline constexpr int kFirstYear = 1601;
inline constexpr int kLastYear = 2100;

// Years whose curves are kept whole: partial, hybrid, non-central, long and
// grazing eclipses among them.
inline const std::vector<int>& sampleYears()
{
    static const std::vector<int> years = {1605, 1715, 1806, 1901, 1948, 1973, 1999, 2003, 2024, 2098};
    return years;
}

struct YearRecord {
    std::string General;
    std::string Curves;
};

// Computes the record of one year with the delivered parameter files found
// under programDataDir/parametri.
YearRecord recordYear(const std::string& programDataDir, int year);

// Hex SHA-256 of text.
std::string sha256Hex(const std::string& text);

// The record files: general.txt.gz, curves_sample.txt.gz, curves_sha256.txt.
inline constexpr const char* kGeneralFile = "general.txt.gz";
inline constexpr const char* kCurvesSampleFile = "curves_sample.txt.gz";
inline constexpr const char* kCurvesDigestFile = "curves_sha256.txt";

// gzip files.
bool writeGzip(const std::string& path, const std::string& text);
bool readGzip(const std::string& path, std::string& text);

// Splits a record text into its years: each year's text begins with a line
// "year Y".
std::vector<std::pair<int, std::string>> splitYears(const std::string& text);

}  // namespace orvo::record
