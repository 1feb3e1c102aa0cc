#pragma once
// Ways into a zoom square of the atlas window: a click on the whole Moon's
// picture, a choice in the square picker, a wedge of the arrow box; and the
// feature of a square-list line.
//
// Pointer positions are in twelfths of a pixel of the control they lie in,
// counted from the top-left corner of its drawing area. Squares are 1..25,
// numbered row by row from the top left; 0 stands for no square.

#include <array>

#include "atlas/zoom_files.hpp"

namespace orvo {

// Right bounds of the five columns and lower bounds of the first four rows
// of the whole Moon's grid, twelfths of a pixel of the window's surface. A
// position is in a column when it lies below that column's bound; row 5
// reaches down without end.
inline constexpr std::array<int, 5> kWholeMoonColumnBounds = {1350, 2450, 3550, 4650, 6000};
inline constexpr std::array<int, 4> kWholeMoonRowBounds = {1050, 2150, 3250, 4350};

// The square a click on the whole Moon chooses at (pointerX, pointerY); 0
// from pointerX 6000 on, where the picture ends.
int WholeMoonSquare(int pointerX, int pointerY);

// The picker's 5 x 5 boxes, as fractions of the picker's outer width and
// height: a margin of 5 % on each side, boxes of 18 %.
inline constexpr double kPickerMargin = 0.05;
inline constexpr double kPickerBox = 0.18;
// Radius of the picker's Moon, as a fraction of half its outer height.
inline constexpr double kPickerDiscRadius = 0.9;

struct PickerRect {
    double left = 0, top = 0, width = 0, height = 0;   // fractions of the outer size
};
// The box of square 1..25 in the picker.
PickerRect PickerSquareBox(int square);

// The square of the picker under (u, v), the pointer's position divided by
// the picker's outer width and height: 0 in the left, top and right margins
// (u or v at most 0.05, u at least 0.95); the bottom margin counts as row 5.
int PickerSquare(double u, double v);

// The square a picker click at (u, v) shows for feature: the square under
// the pointer when it is one of the feature's squares, else 0.
int PickerChoice(double u, double v, const ZoomNameEntry& feature);

// The first square of an index entry; 0 when it has none.
int FirstSquare(const ZoomNameEntry& entry);

// Side of the arrow box, twelfths of a pixel, and the sum x + y of its
// anti-diagonal: the four wedges are cut by y = x and x + y = 540.
inline constexpr int kArrowBoxUnits = 612;
inline constexpr int kArrowDiagonalSum = 540;

// The square an arrow-box click at (x, y) moves to from square 1..25: right
// (+1), up (-5), down (+5) or left (-1) by the wedge; 0 on a wedge border
// and where the move would leave the grid.
int ArrowTarget(int square, int x, int y);

// The arrow picture shown for square 1..25, in the program folder: only the
// arrows that lead to a square ("frec_no.gif" .. "freccia.gif").
const char* ArrowPictureName(int square);

// The feature id of square-list line line (from 0; -1 for none) with
// craterCount craters listed first: 1.. for a crater, 101.. for a mare or
// mountain, 0 for no line.
int FeatureIdOfListLine(int line, int craterCount);

}  // namespace orvo
