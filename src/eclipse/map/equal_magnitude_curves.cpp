/*
 * Works out how many tens of percent the eclipse reaches, then computes the curves level by level
 * and writes both branches to the folder. All levels share EqualMagNorth and EqualMagSouth in the
 * state, so each must be on disk before the next is computed.
 */
#include "eclipse/map/equal_magnitude_curves.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/curve_files.hpp"

namespace orvo {

namespace {
constexpr int kHighestLevel = 90;
constexpr int kLevelStep = 10;
}  // namespace

int EqualMagnitudeMaxLevel(float magnitude)
{
    const double tenths = std::floor(static_cast<double>(magnitude) * 10.0);
    // Written as a negation so that a NaN magnitude also gives 0.
    if (!(tenths > 0.0)) return 0;
    // Capping at 100 before the cast keeps a huge value within int. A magnitude of 0.75 gives 7
    // tenths and level 70; 1.03 gives 10 tenths, 100, cut to 90.
    return std::min(static_cast<int>(std::min(tenths, 100.0)) * kLevelStep, kHighestLevel);
}

std::string EqualMagnitudeWaitText(const std::string& infoMessage, int level)
{
    return infoMessage + " " + (level >= 0 ? " " : "") + std::to_string(level) + "%";
}

Status ComputeEqualMagnitudeCurves(EclipseState& s, const std::filesystem::path& folder, EqualMagnitudeHooks* hooks)
{
    if (Status folderThere = CheckCurveFolder(folder); !folderThere) return folderThere;
    s.EqualMagMaxLevel = EqualMagnitudeMaxLevel(s.Solar.Magnitude);
    for (int level = kLevelStep; level <= s.EqualMagMaxLevel; level += kLevelStep) {
        ComputeEqualMagnitudeLevel(s, level);
        if (hooks != nullptr) {
            hooks->ShowWaitMessage(EqualMagnitudeWaitText(s.InfoMessage, level));
            hooks->YieldToEvents();
        }
        for (const auto& [branch, curve] : {std::pair{MagnitudeBranch::North, &s.EqualMagNorth},
                                            std::pair{MagnitudeBranch::South, &s.EqualMagSouth}}) {
            Status written = WriteCurveFile(folder / EqualMagnitudeFileName(level, branch), *curve);
            if (!written) return written;
        }
    }
    return {};
}

}  // namespace orvo
