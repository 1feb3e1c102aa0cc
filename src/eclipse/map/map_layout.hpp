#pragma once
// Where the map window's toolbar goes when the user drags it: one column at
// the right edge, or one row at the top or the bottom edge, or wherever it is
// dropped. All measures in twips; x and y are the pointer's position in the
// window.

namespace orvo {

struct ToolbarDock {
    int DockState = 0;                // 0 vertical (one column), 1 horizontal (one row)
    bool TurnedHorizontal = false;    // the current drag turned the toolbar horizontal
    bool TurnedVertical = false;      // the current drag turned it vertical
};

// The window and toolbar sizes the drag works with.
struct ToolbarFrame {
    double Width = 0;           // W, the window's width
    double Height = 0;          // H, its height
    double StatusBarHeight = 0; // SB
    double ButtonWidth = 0;     // BW
    double ButtonHeight = 0;    // BH
    int Buttons = 17;           // N
    double ScrollBarWidth = 0;  // 0 when the scroll bar is hidden
    bool Lunar = false;
};

// The toolbar dragged over the window: near the top or bottom edge a
// vertical toolbar turns horizontal; near the right edge a horizontal one
// turns vertical.
void ToolbarDragOver(ToolbarDock& dock, const ToolbarFrame& frame, double x, double y);

struct ToolbarPlace {
    double Left = 0;
    double Top = 0;
    double Width = 0;   // one row: BW x the buttons shown; one column: BW
    bool Horizontal = false;
};

// The drop: docked when the drag turned the toolbar (a row centred at the top
// or the bottom edge, a column at the right edge), else moved so that the
// grab point (grabX, grabY, in the toolbar) lies under the pointer.
ToolbarPlace ToolbarDrop(ToolbarDock& dock, const ToolbarFrame& frame, double x, double y, double grabX, double grabY);

// The vertical scroll bar of a window lower than its map picture (twips):
// needed when the picture is at least 100 taller than the window and the
// window leaves at least 500 for the bar; its range, steps and value.
struct MapScrollBar {
    bool Needed = false;
    double Height = 0;    // H - 400 - SB
    int Maximum = 0;
    int LargeStep = 10;
    int SmallStep = 1;
    int Value = 0;
};

// The large step of a bar of maximum: 1 up to 100, else a tenth of it, and
// the small step a tenth of the large one.
void SetMapScrollSteps(MapScrollBar& bar);

// previousMaximum: the bar's maximum before (kept when the new one would not
// fit 16 bits); resizeCount: the resize events of the normal state so far,
// this one included; savedValue: the value when the window was last maximised.
MapScrollBar LayoutMapScrollBar(double pictureHeight, double windowHeight, double statusBarHeight,
                                int previousMaximum, double resizeCount, int savedValue);

}  // namespace orvo
