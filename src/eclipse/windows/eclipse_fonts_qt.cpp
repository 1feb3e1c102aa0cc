/*
 * Reads the installed font families from Qt, has the engine look for the missing ones and shows
 * its message if there is one.
 */
#include "eclipse/windows/eclipse_fonts_qt.hpp"

#include <QFont>
#include <QFontDatabase>
#include <QMessageBox>

namespace orvo {

std::vector<FontFamilyInfo> InstalledFontFamilies()
{
    std::vector<FontFamilyInfo> families;
    for (const QString& family : QFontDatabase::families()) {
        FontFamilyInfo info;
        info.Family = family.toStdString();
        for (const QString& style : QFontDatabase::styles(family)) {
            // Italic faces are passed over, so a family that has nothing else is still listed, but
            // with neither flag raised here.
            if (QFontDatabase::italic(family, style)) continue;
            // Any upright face lighter than bold, a light or demi-bold one included, counts as
            // regular.
            if (QFontDatabase::weight(family, style) >= QFont::Bold) {
                info.HasBold = true;
            } else {
                info.HasRegular = true;
            }
        }
        families.push_back(std::move(info));
    }
    return families;
}

std::string CheckEclipseFonts() { return CheckEclipseFonts(InstalledFontFamilies()); }

std::string CheckEclipseFonts(const std::vector<FontFamilyInfo>& store)
{
    return MissingFontsMessage(MissingEclipseFonts(store));
}

bool WarnAboutMissingEclipseFonts(QWidget* parent)
{
    const std::string message = CheckEclipseFonts();
    // An empty message means nothing is missing, so no box appears.
    if (message.empty()) return false;
    QMessageBox::critical(parent, QString::fromLatin1(kMissingFontsTitle), QString::fromStdString(message));
    return true;
}

}  // namespace orvo
