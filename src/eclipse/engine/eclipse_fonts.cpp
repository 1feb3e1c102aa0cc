/*
 * Matches the faces and families the eclipse windows need against a caller's list of installed
 * ones, and words the warning for those lacking. Both lookups first widen a family to itself plus
 * its metric-compatible replacements, then scan the installed list. The names that the face check
 * collects are the input of the warning text. Nothing is kept between calls.
 */
#include "eclipse/engine/eclipse_fonts.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

bool sameFamily(const std::string& a, const std::string& b)
{
    // The sizes must be compared first: this form of std::equal reads b for the whole length of a.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter because std::tolower is undefined for negative values, which a
               // plain char may hold for non-ASCII letters.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool provides(const FontFamilyInfo& info, const std::string& family, bool bold)
{
    return sameFamily(info.Family, family) && (bold ? info.HasBold : info.HasRegular);
}

}  // namespace

std::vector<FontSubstitute> MetricCompatibleFonts()
{
    return {
        {"Arial", "Liberation Sans"},
        {"Arial", "Arimo"},
        {"Courier New", "Liberation Mono"},
        {"Courier New", "Cousine"},
    };
}

namespace {

// The family and its metric-compatible replacements.
std::vector<std::string> candidatesFor(const std::string& family)
{
    // A family without replacements still yields itself.
    std::vector<std::string> candidates = {family};
    for (const auto& s : MetricCompatibleFonts()) {
        if (sameFamily(s.Family, family)) candidates.push_back(s.Substitute);
    }
    return candidates;
}

}  // namespace

std::vector<std::string> MissingEclipseFonts(const std::vector<FontFamilyInfo>& installed)
{
    std::vector<std::string> missing;
    for (const EclipseFont& font : kEclipseFonts) {
        const std::vector<std::string> candidates = candidatesFor(font.Family);
        // Each face is sought separately, so regular Arial and bold Arimo together satisfy both
        // Arial entries, while regular Arial alone leaves " Arial Bold" missing.
        const bool found = std::any_of(installed.begin(), installed.end(), [&](const FontFamilyInfo& info) {
            return std::any_of(candidates.begin(), candidates.end(),
                               [&](const std::string& family) { return provides(info, family, font.Bold); });
        });
        if (!found) missing.emplace_back(font.MessageName);
    }
    return missing;
}

bool FontFamilyAvailable(const std::string& family, const std::vector<FontFamilyInfo>& installed)
{
    if (family.empty()) return false;
    const std::vector<std::string> candidates = candidatesFor(family);
    return std::any_of(installed.begin(), installed.end(), [&](const FontFamilyInfo& info) {
        // An installed entry with neither face does not count.
        return (info.HasRegular || info.HasBold) &&
               std::any_of(candidates.begin(), candidates.end(),
                           [&](const std::string& f) { return sameFamily(info.Family, f); });
    });
}

std::string MissingFontsMessage(const std::vector<std::string>& missingNames)
{
    if (missingNames.empty()) return {};
    std::string text = "Mancano i seguenti fonts:\n";
    // No separator is added, since the names bring their own blank: " Arial" and " Courier New"
    // give " Arial Courier New".
    for (const auto& name : missingNames) text += name;
    text += "\nL'esposizione corretta originale dei testi e dei List-Box di Eclipse potra' essere non allineata o "
            "illeggibile.";
    return text;
}

}  // namespace orvo
