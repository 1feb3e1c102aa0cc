/*
 * Checks where the map toolbar docks when it is dragged and dropped, and when the map window gets
 * a scroll bar and with which range, steps and value. Each toolbar case passes one ToolbarDock
 * through ToolbarDragOver and then ToolbarDrop at the same point: the drag settles DockState, and
 * the drop returns the resulting place. The scroll bar cases work out a bar from the picture and
 * window heights given.
 */
#include <gtest/gtest.h>

#include "eclipse/map/map_layout.hpp"

using orvo::ToolbarDock;
using orvo::ToolbarFrame;

namespace {

// The expected numbers below are computed from these sizes, so a change here has to be carried
// into the cases.
ToolbarFrame frame(bool lunar)
{
    ToolbarFrame f;
    f.Width = 15000;
    f.Height = 10000;
    f.StatusBarHeight = 300;
    f.ButtonWidth = 400;
    f.ButtonHeight = 380;
    f.Lunar = lunar;
    return f;
}

}  // namespace

TEST(MapToolbarDock, DroppedNearTheTopItBecomesACentredRow)
{
    for (const bool lunar : {false, true}) {
        SCOPED_TRACE(lunar);
        const ToolbarFrame f = frame(lunar);
        ToolbarDock dock;
        orvo::ToolbarDragOver(dock, f, 7000, 50);
        EXPECT_EQ(dock.DockState, 1);
        // The grab offset of 10, 10 must not show up in a docked row: Left comes from centring
        // alone.
        const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 7000, 50, 10, 10);
        EXPECT_TRUE(p.Horizontal);
        EXPECT_EQ(p.Top, 0);
        // Solar: 16 buttons are 6400 wide and start at 4300. Lunar: 6 buttons are 2400 wide and
        // start at 6300.
        const int buttons = lunar ? 6 : 16;
        EXPECT_EQ(p.Width, 400.0 * buttons);
        EXPECT_EQ(p.Left, (15000 - 400.0 * buttons) / 2);
        EXPECT_FALSE(dock.TurnedHorizontal);
    }
}

TEST(MapToolbarDock, NearTheBottomTheRowDocksThere)
{
    const ToolbarFrame f = frame(false);
    ToolbarDock dock;
    orvo::ToolbarDragOver(dock, f, 7000, 9100);
    const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 7000, 9100, 0, 0);
    // Three and a half button heights above the bottom edge: 10000 - 1330 = 8670.
    EXPECT_EQ(p.Top, 10000 - 3.5 * 380);
}

TEST(MapToolbarDock, NearTheRightEdgeARowBecomesAColumn)
{
    for (const bool lunar : {false, true}) {
        const ToolbarFrame f = frame(lunar);
        ToolbarDock dock;
        // Starts from 1, so the 0 expected below has to come from the drag.
        dock.DockState = 1;
        orvo::ToolbarDragOver(dock, f, 14800, 5000);
        EXPECT_EQ(dock.DockState, 0);
        const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 14800, 5000, 0, 0);
        EXPECT_FALSE(p.Horizontal);
        EXPECT_EQ(p.Width, 400);
        EXPECT_EQ(p.Left, 15000 - 1.5 * 400);
        // The lunar column is 2280 high: (10000 - 2280) / 2 - 500 = 3360. The solar one starts at
        // the top.
        EXPECT_EQ(p.Top, lunar ? (10000 - 380.0 * 6) / 2 - 500 : 0);
    }
}

TEST(MapToolbarDock, ElsewhereItMovesByTheGrabPoint)
{
    const ToolbarFrame f = frame(false);
    ToolbarDock dock;
    orvo::ToolbarDragOver(dock, f, 6000, 4000);
    EXPECT_EQ(dock.DockState, 0);
    const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 6000, 4000, 120, 90);
    EXPECT_EQ(p.Left, 5880);
    EXPECT_EQ(p.Top, 3910);
    EXPECT_FALSE(p.Horizontal);
}

TEST(MapScrollBar, NeededOnlyWhenThePictureIsTallerAndTheWindowHighEnough)
{
    // Pairs on both sides of two limits: the picture 100 taller than the window, and the window
    // 1200 high.
    const struct {
        double picture, window;
        bool needed;
    } cases[] = {{10499, 10400, false}, {10500, 10400, true}, {20000, 1199, false}, {20000, 1200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        EXPECT_EQ(orvo::LayoutMapScrollBar(c.picture, c.window, 300, 10, 1, 0).Needed, c.needed);
    }
}

TEST(MapScrollBar, StepsRangeAndValue)
{
    orvo::MapScrollBar b;
    b.Maximum = 100;
    orvo::SetMapScrollSteps(b);
    EXPECT_EQ(b.LargeStep, 1);
    b.Maximum = 150;
    orvo::SetMapScrollSteps(b);
    EXPECT_EQ(b.LargeStep, 15);
    EXPECT_EQ(b.SmallStep, 1);
    // Maximum = picture - window + SB + 400; counts 1 and 2 leave the value at 0.
    b = orvo::LayoutMapScrollBar(6000, 5000, 300, 10, 2, 0);
    EXPECT_EQ(b.Maximum, 1700);
    EXPECT_EQ(b.LargeStep, 170);
    EXPECT_EQ(b.Value, 0);
    // The first sizing's third event: 65 % of the maximum.
    b = orvo::LayoutMapScrollBar(12000, 5000, 300, 10, 3, 0);
    EXPECT_EQ(b.Maximum, 7700);
    EXPECT_EQ(b.Value, 5005);
    // Later: the value saved when maximised, when it lies in range.
    EXPECT_EQ(orvo::LayoutMapScrollBar(12000, 5000, 300, 10, 4, 200).Value, 200);
    // 9000 exceeds the maximum of 7700, so the saved value is dropped for 0, not cut to the
    // maximum.
    EXPECT_EQ(orvo::LayoutMapScrollBar(12000, 5000, 300, 10, 4, 9000).Value, 0);
    // A range beyond 16 bits keeps the previous maximum.
    EXPECT_EQ(orvo::LayoutMapScrollBar(40000, 5000, 300, 1234, 1, 0).Maximum, 1234);
}
