/*
 * Computes a scroll bar's place, range, steps and value in twips from the window and picture
 * sizes. Too little height gives a layout that is not shown.
 */
#include "eclipse/sky/sky_layout.hpp"

#include <cstdlib>

namespace orvo {

SkyScrollLayout ComputeSkyScroll(int windowHeight, int pictureTop, int pictureHeight, int normalResizes,
                                 int savedValue)
{
    // Room kept below the bar, the least height worth a bar, and the range
    // below which a page is one step.
    constexpr int kRoomBelowTwips = 400;
    constexpr int kLeastBarTwips = 650;
    constexpr int kLeastPagedRange = 101;
    SkyScrollLayout l;
    l.Height = windowHeight - pictureTop - kRoomBelowTwips;
    if (l.Height <= kLeastBarTwips) {
        l.Height = 0;
        return l;
    }
    l.Shown = true;
    l.Top = pictureTop;
    // Window 6000, top 1000 and picture 8000 give height 4600, maximum 3400 and steps of 340 and
    // 34. A picture shorter than the bar makes the maximum negative.
    l.Maximum = pictureHeight + pictureTop - windowHeight + kRoomBelowTwips;
    if (std::abs(l.Maximum) < kLeastPagedRange) {
        l.LargeChange = 1;
    } else {
        l.LargeChange = std::abs(l.Maximum / 10);
        l.SmallChange = std::abs(l.LargeChange / 10);
    }
    if (normalResizes == 4) {
        l.Value = l.Maximum / 2;
    } else if (normalResizes > 4) {
        // With a negative maximum the valid values run from it up to 0, so the bounds swap.
        const bool inRange = l.Maximum >= 0 ? savedValue >= 0 && savedValue <= l.Maximum
                                            : savedValue <= 0 && savedValue >= l.Maximum;
        l.Value = inRange ? savedValue : 0;
    }
    return l;
}

}  // namespace orvo
