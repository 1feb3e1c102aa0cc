#include <gtest/gtest.h>

#include "eclipse/map/map_layout.hpp"

using orvo::ToolbarDock;
using orvo::ToolbarFrame;

namespace {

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
        const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 7000, 50, 10, 10);
        EXPECT_TRUE(p.Horizontal);
        EXPECT_EQ(p.Top, 0);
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
    EXPECT_EQ(p.Top, 10000 - 3.5 * 380);
}

TEST(MapToolbarDock, NearTheRightEdgeARowBecomesAColumn)
{
    for (const bool lunar : {false, true}) {
        const ToolbarFrame f = frame(lunar);
        ToolbarDock dock;
        dock.DockState = 1;
        orvo::ToolbarDragOver(dock, f, 14800, 5000);
        EXPECT_EQ(dock.DockState, 0);
        const orvo::ToolbarPlace p = orvo::ToolbarDrop(dock, f, 14800, 5000, 0, 0);
        EXPECT_FALSE(p.Horizontal);
        EXPECT_EQ(p.Width, 400);
        EXPECT_EQ(p.Left, 15000 - 1.5 * 400);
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
