#pragma once
// System colours some windows are drawn in that Qt's palette does not name.

#include <QColor>

namespace orvo {

// The colour of the border of the active window. Linux desktops keep no such
// colour, so this is the classic desktop's value, RGB 212, 208, 200: a warm
// light grey, a shade darker than the windows' own background.
QColor activeBorderColour();

}  // namespace orvo
