#include <gtest/gtest.h>

#include <QFont>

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

// The font system draws Arial and Courier New in DejaVu when they are
// missing; DejaVu has other widths, so the warning must still name all four.
TEST(EclipseFontsUi, StoreWithOnlyDejaVuListsAllFourFonts)
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
    const std::vector<orvo::FontFamilyInfo> store = {{"DejaVu Sans", true, true}, {"DejaVu Sans Mono", true, true}};
    const std::string message = orvo::CheckEclipseFonts(store);
    QFont::removeSubstitutions(QStringLiteral("Arial"));
    QFont::removeSubstitutions(QStringLiteral("Courier New"));
    EXPECT_NE(message.find(" Arial Arial Bold Courier New Courier New Bold\n"), std::string::npos) << message;
}
