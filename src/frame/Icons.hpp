#pragma once
// The program's icons: SVG files in the "icons" folder beside the program,
// drawn on a 32 x 32 grid and rendered sharp at every size the screen asks.

#include <filesystem>

#include <QIcon>
#include <QString>

namespace orvo {

// The icon of programDir/icons/<name>.svg; a null icon when the file is
// missing or is not a picture.
QIcon programIcon(const std::filesystem::path& programDir, const QString& name);

}  // namespace orvo
