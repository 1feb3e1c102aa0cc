#include "eclipse/engine/eclipse_fonts.hpp"

#include <algorithm>
#include <cctype>

namespace orvo {

namespace {

bool sameFamily(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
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

std::vector<std::string> MissingEclipseFonts(const std::vector<FontFamilyInfo>& installed)
{
    const std::vector<FontSubstitute> substitutes = MetricCompatibleFonts();
    std::vector<std::string> missing;
    for (const EclipseFont& font : kEclipseFonts) {
        std::vector<std::string> candidates = {font.Family};
        for (const auto& s : substitutes) {
            if (sameFamily(s.Family, font.Family)) candidates.push_back(s.Substitute);
        }
        const bool found = std::any_of(installed.begin(), installed.end(), [&](const FontFamilyInfo& info) {
            return std::any_of(candidates.begin(), candidates.end(),
                               [&](const std::string& family) { return provides(info, family, font.Bold); });
        });
        if (!found) missing.emplace_back(font.MessageName);
    }
    return missing;
}

std::string MissingFontsMessage(const std::vector<std::string>& missingNames)
{
    if (missingNames.empty()) return {};
    std::string text = "Mancano i seguenti fonts:\n";
    for (const auto& name : missingNames) text += name;
    text += "\nL'esposizione corretta originale dei testi e dei List-Box di Eclipse potra' essere non allineata o "
            "illeggibile.";
    return text;
}

}  // namespace orvo
