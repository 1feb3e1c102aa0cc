/*
 * Computes toolbar docking and scroll bar geometry as plain numbers, without touching a window.
 * ToolbarDragOver runs during the drag and records a turn in ToolbarDock; ToolbarDrop then uses
 * that record to choose between a docked and a free position. The scroll bar functions are
 * independent of the dock and keep no state of their own.
 */
#include "eclipse/map/map_layout.hpp"

namespace orvo {

namespace {

constexpr double kTopEdge = 100;         // twips from the top that dock a row at the top
constexpr double kEdgeReach = 300;       // twips from the bottom or right edge that dock
constexpr double kBottomRowButtons = 3.5;
constexpr double kColumnButtons = 1.5;
constexpr double kLunarColumnLift = 500;
constexpr double kScrollShare = 0.7;
constexpr int kLunarHiddenButtons = 11;  // a lunar map shows 6 of the 17 buttons

// With 17 buttons this gives 6 on a lunar map and 16 on a solar one.
int shownButtons(const ToolbarFrame& f) { return f.Lunar ? f.Buttons - kLunarHiddenButtons : f.Buttons - 1; }

}  // namespace

void ToolbarDragOver(ToolbarDock& dock, const ToolbarFrame& f, double x, double y)
{
    // Only the edges that can turn the present orientation are tested, so one call makes at most
    // one turn. With height 8000, status bar 300 and buttons 400 high, the bottom zone starts
    // above y = 7000.
    if (dock.DockState == 0) {
        dock.TurnedHorizontal = y < kTopEdge || y > f.Height - f.StatusBarHeight - f.ButtonHeight - kEdgeReach;
        if (dock.TurnedHorizontal) dock.DockState = 1;
    } else {
        dock.TurnedVertical = x > f.Width - kEdgeReach - f.ScrollBarWidth;
        if (dock.TurnedVertical) dock.DockState = 0;
    }
}

ToolbarPlace ToolbarDrop(ToolbarDock& dock, const ToolbarFrame& f, double x, double y, double grabX, double grabY)
{
    ToolbarPlace p;
    p.Left = x - grabX;
    p.Top = y - grabY;
    if (dock.DockState == 1) {
        const int k = shownButtons(f);
        if (dock.TurnedHorizontal) {
            // The flag is used up here, so a later drag without a turn leaves the row where it is
            // dropped.
            dock.TurnedHorizontal = false;
            const bool bottom = y > f.Height - f.StatusBarHeight - f.ButtonHeight - kEdgeReach;
            p.Top = bottom ? f.Height - kBottomRowButtons * f.ButtonHeight : 0;
            // Centres the row: 16 buttons of 400 in a width of 12000 start at 2800.
            p.Left = (f.Width - f.ButtonWidth * k) / 2;
        }
        p.Horizontal = true;
        p.Width = f.ButtonWidth * k;
    } else {
        if (dock.TurnedVertical) {
            dock.TurnedVertical = false;
            // A lunar column is centred and then raised: 6 buttons of 400 in a height of 8000
            // start at 2800 - 500 = 2300. A solar column starts at the top.
            p.Top = f.Lunar ? (f.Height - f.ButtonHeight * (f.Buttons - kLunarHiddenButtons)) / 2 - kLunarColumnLift : 0;
            p.Left = f.Width - kColumnButtons * f.ButtonWidth - kScrollShare * f.ScrollBarWidth;
        }
        p.Horizontal = false;
        p.Width = f.ButtonWidth;
    }
    return p;
}

void SetMapScrollSteps(MapScrollBar& bar)
{
    const int magnitude = bar.Maximum < 0 ? -bar.Maximum : bar.Maximum;
    if (magnitude <= 100) {
        // SmallStep keeps its present value here; above 100 it is at least 1, as 101 gives steps
        // of 10 and 1.
        bar.LargeStep = 1;
    } else {
        bar.LargeStep = magnitude / 10;
        bar.SmallStep = bar.LargeStep / 10;
    }
}

MapScrollBar LayoutMapScrollBar(double pictureHeight, double windowHeight, double statusBarHeight,
                                int previousMaximum, double resizeCount, int savedValue)
{
    constexpr double kMinExcess = 100;
    constexpr double kBarMargin = 400;
    constexpr double kMinBarHeight = 500;
    constexpr double kSixteenBits = 32768;
    constexpr double kFirstValueShare = 0.65;
    constexpr int kFirstSizingEvents = 3;
    MapScrollBar bar;
    bar.Maximum = previousMaximum;
    bar.Height = windowHeight - kBarMargin - statusBarHeight;
    bar.Needed = pictureHeight - windowHeight >= kMinExcess && bar.Height >= kMinBarHeight;
    if (!bar.Needed) return bar;
    // A picture of 10500, a window of 8000 and a status bar of 300 give 3200, hence steps of 320
    // and 32.
    const double m = pictureHeight - windowHeight + statusBarHeight + kBarMargin;
    if (m < kSixteenBits) bar.Maximum = static_cast<int>(m);
    SetMapScrollSteps(bar);
    // Earlier events leave the value at 0; the third one opens the map at 65 percent of the range,
    // 2080 of 3200. Later ones take the saved value if it still fits the range.
    if (resizeCount == kFirstSizingEvents) {
        bar.Value = static_cast<int>(kFirstValueShare * bar.Maximum);
    } else if (resizeCount > kFirstSizingEvents) {
        bar.Value = savedValue >= 0 && savedValue <= bar.Maximum ? savedValue : 0;
    }
    return bar;
}

}  // namespace orvo
