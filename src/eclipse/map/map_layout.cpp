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

int shownButtons(const ToolbarFrame& f) { return f.Lunar ? f.Buttons - kLunarHiddenButtons : f.Buttons - 1; }

}  // namespace

void ToolbarDragOver(ToolbarDock& dock, const ToolbarFrame& f, double x, double y)
{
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
            dock.TurnedHorizontal = false;
            const bool bottom = y > f.Height - f.StatusBarHeight - f.ButtonHeight - kEdgeReach;
            p.Top = bottom ? f.Height - kBottomRowButtons * f.ButtonHeight : 0;
            p.Left = (f.Width - f.ButtonWidth * k) / 2;
        }
        p.Horizontal = true;
        p.Width = f.ButtonWidth * k;
    } else {
        if (dock.TurnedVertical) {
            dock.TurnedVertical = false;
            p.Top = f.Lunar ? (f.Height - f.ButtonHeight * (f.Buttons - kLunarHiddenButtons)) / 2 - kLunarColumnLift : 0;
            p.Left = f.Width - kColumnButtons * f.ButtonWidth - kScrollShare * f.ScrollBarWidth;
        }
        p.Horizontal = false;
        p.Width = f.ButtonWidth;
    }
    return p;
}

}  // namespace orvo
