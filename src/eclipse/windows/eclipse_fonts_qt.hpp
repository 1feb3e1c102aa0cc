#pragma once
// The font check of the eclipse windows against the system's font database.

#include <string>
#include <vector>

#include "eclipse/engine/eclipse_fonts.hpp"

class QWidget;

namespace orvo {

// The families of the font database with their regular and bold faces.
std::vector<FontFamilyInfo> InstalledFontFamilies();

// The missing-fonts warning for the font database, or for the families of
// store; empty when all are there. The font system's own substitutes (which
// draw Arial in DejaVu Sans, whose widths differ) do not count.
std::string CheckEclipseFonts();
std::string CheckEclipseFonts(const std::vector<FontFamilyInfo>& store);

// Shows the warning in a critical message box over parent when a font is
// missing; returns whether it did.
bool WarnAboutMissingEclipseFonts(QWidget* parent);

}  // namespace orvo
