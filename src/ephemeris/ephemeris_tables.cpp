/*
 * Turns the text of the tables file into an EphemerisTables. LoadEphemerisTables reads the file
 * and passes its text to parseEphemerisTables, which walks the leading sections in order, matching
 * each label and then filling the array that sectionArray gives for the same index. That index
 * ties labels, arrays and error messages together. The first failure ends the work with an Error
 * instead of a partly filled result.
 */
#include "ephemeris/ephemeris_tables.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/files.hpp"
#include "platform/list_input.hpp"

namespace orvo {

namespace {

constexpr std::size_t kSectionCount = 16;

// The order must match both the cases of sectionArray and the sections of the file, because one
// index selects all three.
constexpr const char* kLabels[kSectionCount] = {
    "DeltaTTableLabel:", "MoonPosLabel2:", "TAVOLA21.A:", "EARTHL0:", "EARTHL1:", "EARTHL2:",
    "EARTHL3:",          "EARTHL4:",       "EARTHL5:",    "EARTHB0:", "EARTHB1:", "EARTHR0:",
    "EARTHR1:",          "EARTHR2:",       "EARTHR3:",    "EARTHR4:",
};

// The array that section index fills, in file order.
std::span<double> sectionArray(EphemerisTables& t, std::size_t section)
{
    switch (section) {
    case 0: return t.DeltaT;
    case 1: return t.MoonTerms;
    case 2: return t.NutationTerms;
    case 3: return t.EarthL0;
    case 4: return t.EarthL1;
    case 5: return t.EarthL2;
    case 6: return t.EarthL3;
    case 7: return t.EarthL4;
    case 8: return t.EarthL5;
    case 9: return t.EarthB0;
    case 10: return t.EarthB1;
    case 11: return t.EarthR0;
    case 12: return t.EarthR1;
    case 13: return t.EarthR2;
    case 14: return t.EarthR3;
    default: return t.EarthR4;
    }
}

Error corrupt(const std::string& fileName, int line, std::size_t section)
{
    // kLabels is indexed without a check here, so section must be below kSectionCount.
    return Error{fileName, line, std::string("File corrotto in ") + kLabels[section]};
}

}  // namespace

const char* ephemerisTablesLabel(std::size_t section)
{
    return section < kSectionCount ? kLabels[section] : "";
}

Result<EphemerisTables> parseEphemerisTables(const std::string& text, const std::string& fileName,
                                             TablesSections sections, DeltaTStorage deltaT)
{
    ListReader in(text, fileName);
    // The arrays start as zeros, and sections past wanted stay that way: a caller that needs the
    // Moon or Earth terms has to ask for enough sections.
    EphemerisTables tables;
    const auto wanted = static_cast<std::size_t>(sections);
    for (std::size_t s = 0; s < wanted; ++s) {
        const int labelLine = in.line();
        const Result<std::string> label = in.readText();
        if (!label || *label != kLabels[s]) return corrupt(fileName, labelLine, s);
        for (double& slot : sectionArray(tables, s)) {
            // Taken before the read, so an error reports where the reader stood when it began on
            // this number.
            const int line = in.line();
            const Result<double> number = in.readNumber();
            if (!number) return corrupt(fileName, line, s);
            double value = *number;
            if (s == 0 && deltaT == DeltaTStorage::Integer16) {
                value = std::nearbyint(value);
                // The range is tested after rounding: 32767.4 is kept as 32767, while 32767.5
                // becomes 32768 and is refused.
                if (value < std::numeric_limits<std::int16_t>::min() ||
                    value > std::numeric_limits<std::int16_t>::max())
                    return corrupt(fileName, line, s);
            }
            slot = value;
        }
    }
    return tables;
}

Result<EphemerisTables> LoadEphemerisTables(const std::filesystem::path& path, TablesSections sections,
                                            DeltaTStorage deltaT)
{
    const std::string fileName = path.filename().string();
    const Result<std::string> text = readFile(path);
    if (!text) return text.error().cause == kNotRegularFile ? text.error() : corrupt(fileName, 0, 0);
    return parseEphemerisTables(*text, fileName, sections, deltaT);
}

}  // namespace orvo
