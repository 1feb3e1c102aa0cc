#pragma once
// Where the program's icons lie beside the program: one PNG file for each
// icon and size, rendered by the build from the icons' SVG sources.

#include <array>
#include <filesystem>
#include <string>

namespace orvo {

// Sides in device pixels: the menus and title bars (16, 20, 24), the toolbar
// (32, 40 with large characters) and each of them on a screen of twice the
// density.
inline constexpr std::array<int, 7> kIconSides = {16, 20, 24, 32, 40, 48, 64};

// programDir/icons/<name>-<side>.png
inline std::filesystem::path iconFile(const std::filesystem::path& programDir, const std::string& name, int side)
{
    return programDir / "icons" / (name + "-" + std::to_string(side) + ".png");
}

}  // namespace orvo
