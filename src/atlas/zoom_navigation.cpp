/*
 * Converts pointer positions and list lines into square numbers and feature ids, using the
 * row-by-row numbering of the 5 x 5 grid throughout. The functions keep no state and touch no
 * files; they work from their arguments and constants alone. Most answer 0 when the input leads
 * nowhere, so callers must test for it before using the number as a square or id.
 */
#include "atlas/zoom_navigation.hpp"

#include <algorithm>

#include "atlas/square_hot_spots.hpp"

namespace orvo {

namespace {

constexpr int kGridSide = 5;

// Column or row 1..5 of a fraction of the picker, 0 in a margin. The upper
// bounds 0.23, 0.41, 0.59, 0.77, 0.95 are the boxes' right (lower) edges.
constexpr std::array<double, 5> kPickerBounds = {0.23, 0.41, 0.59, 0.77, 0.95};

int pickerColumn(double u)
{
    // Written as a negated comparison so that NaN also gives 0.
    if (!(u > kPickerMargin)) return 0;
    for (int c = 0; c < kGridSide; ++c)
        if (u < kPickerBounds[static_cast<std::size_t>(c)]) return c + 1;
    return 0;
}

int pickerRow(double v)
{
    if (!(v > kPickerMargin)) return 0;
    // Only the first four bounds are tested, so v from 0.77 on is row 5, the bottom margin
    // included; pickerColumn has a right margin instead.
    for (int r = 0; r < kGridSide - 1; ++r)
        if (v < kPickerBounds[static_cast<std::size_t>(r)]) return r + 1;
    return kGridSide;
}

}  // namespace

int WholeMoonSquare(int pointerX, int pointerY)
{
    // upper_bound finds the first bound greater than the position, so a position equal to a bound
    // belongs to the next column: 1350 is column 2.
    const auto column = std::upper_bound(kWholeMoonColumnBounds.begin(), kWholeMoonColumnBounds.end(), pointerX);
    if (column == kWholeMoonColumnBounds.end()) return 0;
    // Below the last bound this is end(), which gives r = 5. At (3000, 5000) the column is 3 and
    // the square 5 * 4 + 3 = 23.
    const auto row = std::upper_bound(kWholeMoonRowBounds.begin(), kWholeMoonRowBounds.end(), pointerY);
    const int c = static_cast<int>(column - kWholeMoonColumnBounds.begin()) + 1;
    const int r = static_cast<int>(row - kWholeMoonRowBounds.begin()) + 1;
    return kGridSide * (r - 1) + c;
}

PickerRect PickerSquareBox(int square)
{
    // Square 8 has c = 2 and t = 1, so its box starts at 0.41 across and 0.23 down.
    const int c = (square - 1) % kGridSide;   // column from 0
    const int t = (square - 1) / kGridSide;   // row from 0
    return PickerRect{kPickerMargin + kPickerBox * c, kPickerMargin + kPickerBox * t, kPickerBox, kPickerBox};
}

int PickerSquare(double u, double v)
{
    const int c = pickerColumn(u);
    const int r = pickerRow(v);
    if (c == 0 || r == 0) return 0;
    return kGridSide * (r - 1) + c;
}

int PickerChoice(double u, double v, const ZoomNameEntry& feature)
{
    const int square = PickerSquare(u, v);
    if (square == 0) return 0;
    // The second condition keeps the index inside the array even if SquareCount is larger than 4.
    for (int s = 0; s < feature.SquareCount && s < kMaxFeatureSquares; ++s)
        if (feature.Squares[static_cast<std::size_t>(s)] == square) return square;
    return 0;
}

int FirstSquare(const ZoomNameEntry& entry) { return entry.SquareCount > 0 ? entry.Squares[0] : 0; }

int ArrowTarget(int square, int x, int y)
{
    if (square < 1 || square > kZoomSquareCount || x == y || x + y == kArrowDiagonalSum) return 0;
    // y grows downwards, so x > y is the upper right half of the box. At (500, 200) the sum is
    // 700, beyond 540, and the move is right; at (300, 100) it is 400 and the move is up.
    const bool aboveFirst = x > y;                    // right of y = x
    const bool beyondSecond = x + y > kArrowDiagonalSum;
    int move = 0;
    if (aboveFirst && beyondSecond) move = 1;
    else if (aboveFirst) move = -kGridSide;
    else if (beyondSecond) move = kGridSide;
    else move = -1;
    // No move across the grid's edge.
    if (move == 1 && square % kGridSide == 0) return 0;
    // Without these tests, left from square 6 would give 5, the far end of the row above.
    if (move == -1 && square % kGridSide == 1) return 0;
    if (move == -kGridSide && square <= kGridSide) return 0;
    if (move == kGridSide && square > kZoomSquareCount - kGridSide) return 0;
    return square + move;
}

const char* ArrowPictureName(int square)
{
    const bool top = square <= kGridSide;
    const bool bottom = square > kZoomSquareCount - kGridSide;
    const bool left = square % kGridSide == 1;
    const bool right = square % kGridSide == 0;
    // Corners come first because a corner square also meets the plain edge tests below. The edges
    // are those at which ArrowTarget refuses to move.
    if (top && left) return "frec_no.gif";
    if (top && right) return "frec_ne.gif";
    if (bottom && left) return "frec_so.gif";
    if (bottom && right) return "frec_se.gif";
    if (top) return "frec_n.gif";
    if (bottom) return "frec_s.gif";
    if (left) return "frec_o.gif";
    if (right) return "frec_e.gif";
    return "freccia.gif";
}

int FeatureIdOfListLine(int line, int craterCount)
{
    if (line < 0) return 0;
    const int n = line + 1;
    return n <= craterCount ? n : n - craterCount + kFirstMareId - 1;
}

}  // namespace orvo
