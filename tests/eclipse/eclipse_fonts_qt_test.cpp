#include <gtest/gtest.h>

#include "eclipse/windows/eclipse_fonts_qt.hpp"

namespace {

bool installed(const std::vector<orvo::FontFamilyInfo>& families, const std::string& family)
{
    for (const auto& f : families)
        if (f.Family == family && f.HasRegular && f.HasBold) return true;
    return false;
}

}  // namespace

TEST(EclipseFontsUi, FontDatabaseIsAskedAndLiberationSuffices)
{
    const auto families = orvo::InstalledFontFamilies();
    ASSERT_FALSE(families.empty());
    // The build installs the Liberation fonts, metric-compatible with Arial
    // and Courier New; with them the check finds nothing missing.
    ASSERT_TRUE(installed(families, "Liberation Sans"));
    ASSERT_TRUE(installed(families, "Liberation Mono"));
    EXPECT_EQ(orvo::CheckEclipseFonts(), "");
}
