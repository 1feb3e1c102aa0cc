#include <gtest/gtest.h>

#include <QApplication>

#include "eclipse/engine/eclipse_fonts_qt.hpp"

namespace {

QApplication& application()
{
    // The window tests' main has made the one application already.
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
    static int argc = 1;
    static char name[] = "eclipse_fonts_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

bool installed(const std::vector<orvo::FontFamilyInfo>& families, const std::string& family)
{
    for (const auto& f : families)
        if (f.Family == family && f.HasRegular && f.HasBold) return true;
    return false;
}

}  // namespace

TEST(EclipseFontsUi, FontDatabaseIsAskedAndLiberationSuffices)
{
    application();
    const auto families = orvo::InstalledFontFamilies();
    ASSERT_FALSE(families.empty());
    // The build installs the Liberation fonts, metric-compatible with Arial
    // and Courier New; with them the check finds nothing missing.
    if (!installed(families, "Liberation Sans") || !installed(families, "Liberation Mono")) {
        GTEST_SKIP() << "Liberation fonts not installed";
    }
    EXPECT_EQ(orvo::CheckEclipseFonts(), "");
}
