#pragma once
// The four fonts the eclipse windows lay their texts and lists out for, and
// the warning shown when the font store lacks any of them.

#include <array>
#include <string>
#include <vector>

namespace orvo {

struct EclipseFont {
    const char* Family;       // family name asked for
    bool Bold;                // the bold face of the family
    const char* MessageName;  // name in the warning, with its leading blank
};

inline constexpr std::array<EclipseFont, 4> kEclipseFonts = {{
    {"Arial", false, " Arial"},
    {"Arial", true, " Arial Bold"},
    {"Courier New", false, " Courier New"},
    {"Courier New", true, " Courier New Bold"},
}};

inline constexpr const char* kMissingFontsTitle = "MANCANO FONTS ESSENZIALI";

// One family of the font store and the faces it has.
struct FontFamilyInfo {
    std::string Family;
    bool HasRegular = false;
    bool HasBold = false;
};

// A family that may stand in for one of ours: it has the same character
// widths, so the reports and lists keep their columns.
struct FontSubstitute {
    std::string Family;
    std::string Substitute;
};

// The metric-compatible replacements of Arial and Courier New (Liberation,
// Croscore). Other look-alikes (DejaVu, Nimbus) have other widths.
std::vector<FontSubstitute> MetricCompatibleFonts();

// The message names of the fonts of kEclipseFonts that neither the store's
// families nor a metric-compatible replacement of them provide (family names
// compared without regard to case), in the order of kEclipseFonts. Whatever
// else the font system would draw in their place does not count.
std::vector<std::string> MissingEclipseFonts(const std::vector<FontFamilyInfo>& installed);

// Whether the store has family (any face), or a metric-compatible
// replacement of it, family names compared without regard to case.
bool FontFamilyAvailable(const std::string& family, const std::vector<FontFamilyInfo>& installed);

// The warning text for missing fonts; empty when none is missing.
std::string MissingFontsMessage(const std::vector<std::string>& missingNames);

}  // namespace orvo
