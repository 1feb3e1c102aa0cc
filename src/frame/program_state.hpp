#pragma once
// The few program-wide values the Moon calculators leave for the eclipse
// module: the observing site of the settings file, the era of the last
// instant computed and the delta T last used. The eclipse module reloads its
// own settings before it computes; until then these hold what a calculator
// last wrote. Owned by the main window.

#include <string>

namespace orvo {

struct ProgramWideState {
    double SiteLongitude = 0.0;   // degrees, east positive
    double SiteLatitude = 0.0;    // degrees, north positive
    std::string EraText = "DC";   // "AC" or "DC"
    double DeltaT = 0.0;          // TD - UT, days
};

}  // namespace orvo
