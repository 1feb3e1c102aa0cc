#pragma once
// The program's icons: PNG files in the "icons" folder beside the program,
// one for each size shown (see icon_files.hpp). A file is read when its size
// is first drawn, not when the icon is made.

#include <filesystem>

#include <QIcon>
#include <QString>

namespace orvo {

// The icon <name> of programDir; a null icon when it has no file there.
QIcon programIcon(const std::filesystem::path& programDir, const QString& name);

}  // namespace orvo
