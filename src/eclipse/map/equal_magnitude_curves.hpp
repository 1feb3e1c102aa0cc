#pragma once
// The curves of equal magnitude of the world map: levels of 10, 20 .. 90
// percent up to the selected solar eclipse's magnitude, each with a northern
// and a southern branch written to its own curve file, computed once per map
// window and drawn from the files afterwards.

#include <filesystem>
#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "platform/result.hpp"

namespace orvo {

// The highest level, percent: the whole tenths of magnitude (the product
// taken from the single-precision value widened) times 10, at most 90; 0 below 0.1.
int EqualMagnitudeMaxLevel(float magnitude);

// What the computation asks of the map window.
class EqualMagnitudeHooks {
public:
    virtual ~EqualMagnitudeHooks() = default;
    // The wait box's text, once a level is done.
    virtual void ShowWaitMessage(const std::string& text) = 0;
    virtual void YieldToEvents() = 0;
};

// The wait text after a level: infoMessage + " " + " NN" + "%".
std::string EqualMagnitudeWaitText(const std::string& infoMessage, int level);

// Every level of the selected solar eclipse of state into folder as NNn.mgt
// and NNs.mgt (a branch without points has no file); state.EqualMagMaxLevel
// set first, state.EqualMagNorth and EqualMagSouth left with the last level.
// The first file that cannot be written ends the computation with its error.
// hooks may be null.
Status ComputeEqualMagnitudeCurves(EclipseState& state, const std::filesystem::path& folder,
                                   EqualMagnitudeHooks* hooks);

}  // namespace orvo
