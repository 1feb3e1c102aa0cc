#pragma once

namespace orvo {

// Lets the font names the windows were designed with ("MS Sans Serif",
// "Arial", "Small Fonts", "Courier New", "Times New Roman") resolve to the installed
// metric-compatible Liberation fonts.
void installFontSubstitutions();

}  // namespace orvo
