// Ways into a zoom square: the whole Moon's grid bounds, the picker's boxes
// and margins, the arrow box's wedges at the grid's edges, the arrow
// pictures and the square list's lines. Bounds are those the atlas window
// is laid out with (whole Moon 1350/2450/3550/4650/6000 by 1050/2150/3250/
// 4350 twelfths of a pixel; picker boxes of 18 % after a 5 % margin).

#include <gtest/gtest.h>

#include "atlas/square_hot_spots.hpp"
#include "atlas/zoom_navigation.hpp"

using namespace orvo;

namespace {

// Builds an index entry with its squares in the given order, which FirstSquare depends on.
// SquareCount serves as the write position, so it must start at 0, and the list must fit in
// Squares because nothing checks it.
ZoomNameEntry entry(std::initializer_list<int> squares)
{
    ZoomNameEntry e;
    e.Name = "Mare di prova";
    for (int s : squares) e.Squares[static_cast<std::size_t>(e.SquareCount++)] = static_cast<std::int16_t>(s);
    return e;
}

}  // namespace

TEST(WholeMoonSquare, ColumnAndRowBounds)
{
    struct Case {
        const char* source;
        int x, y, square;
    };
    // The square is (row - 1) * 5 + column. The centre, 3000 by 2700, falls in column 3 (2450 to
    // 3549) and row 3 (2150 to 3249), giving 2 * 5 + 3 = 13. A bound belongs to the column or row
    // that it starts.
    const Case cases[] = {
        {"left edge, top", 0, 0, 1},
        {"last unit of column 1", 1349, 500, 1},
        {"first unit of column 2", 1350, 500, 2},
        {"last unit of column 4", 4649, 500, 4},
        {"column 5", 4650, 500, 5},
        {"last unit of the picture", 5999, 500, 5},
        {"row 2 from 1050", 100, 1050, 6},
        {"row 4 just above 4350", 100, 4349, 16},
        {"row 5 from 4350", 100, 4350, 21},
        {"far below counts as row 5", 3000, 9000, 23},
        {"centre", 3000, 2700, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(WholeMoonSquare(c.x, c.y), c.square);
    }
    // The axes differ: x past the right edge gives no square, while y past the bottom counts as
    // row 5.
    for (int x : {6000, 6001, 7000}) EXPECT_EQ(WholeMoonSquare(x, 100), 0) << x;
}

TEST(PickerSquare, BoxesMarginsAndBottomRow)
{
    struct Case {
        const char* source;
        double u, v;
        int square;
    };
    // Columns start at 0.05 + 0.18 * n, so 0.41 starts the third and (0.41, 0.41) is square 13.
    // Exactly 0.05 still counts as margin.
    const Case cases[] = {
        {"first box", 0.1, 0.1, 1},
        {"0.23 starts column 2", 0.23, 0.1, 2},
        {"0.41 starts column 3", 0.41, 0.41, 13},
        {"last box", 0.9, 0.9, 25},
        {"left margin", 0.05, 0.5, 0},
        {"inside the left margin", 0.02, 0.5, 0},
        {"top margin", 0.5, 0.05, 0},
        {"right margin from 0.95", 0.95, 0.5, 0},
        {"bottom margin is row 5", 0.5, 0.97, 23},
        {"below the picker is row 5", 0.5, 1.2, 23},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(PickerSquare(c.u, c.v), c.square);
    }
}

TEST(PickerSquare, EveryBoxCentreGivesItsSquare)
{
    for (int s = 1; s <= kZoomSquareCount; ++s) {
        const PickerRect box = PickerSquareBox(s);
        EXPECT_NEAR(box.width, 0.18, 1e-12);
        // Checks that PickerSquareBox and PickerSquare undo each other. The centre is used because
        // on a shared border rounding could decide the box.
        EXPECT_EQ(PickerSquare(box.left + box.width / 2, box.top + box.height / 2), s) << s;
    }
    EXPECT_NEAR(PickerSquareBox(1).left, 0.05, 1e-12);
    EXPECT_NEAR(PickerSquareBox(25).left + PickerSquareBox(25).width, 0.95, 1e-12);
    EXPECT_NEAR(PickerSquareBox(21).top, 0.77, 1e-12);
}

TEST(PickerChoice, OnlyTheFeaturesSquares)
{
    // The squares are not in ascending order, so the choice must look through the whole entry.
    const ZoomNameEntry fecunditatis = entry({15, 20, 19});
    const PickerRect box19 = PickerSquareBox(19);
    // The small offset moves the point off the box's corner, where it could count as a
    // neighbouring box or margin.
    EXPECT_EQ(PickerChoice(box19.left + 0.01, box19.top + 0.01, fecunditatis), 19);
    const PickerRect box13 = PickerSquareBox(13);
    EXPECT_EQ(PickerChoice(box13.left + 0.01, box13.top + 0.01, fecunditatis), 0);
    EXPECT_EQ(PickerChoice(0.02, 0.5, fecunditatis), 0);
    // The point is the middle of square 13, so the 0 comes from the empty entry and not from the
    // margin.
    EXPECT_EQ(PickerChoice(0.5, 0.5, entry({})), 0);
}

TEST(FirstSquare, NoneWhenTheEntryHasNoSquare)
{
    EXPECT_EQ(FirstSquare(entry({7, 12})), 7);
    EXPECT_EQ(FirstSquare(entry({25})), 25);
    EXPECT_EQ(FirstSquare(entry({})), 0);
}

TEST(ArrowTarget, WedgesAndTheGridsEdges)
{
    // Points well inside each wedge of the 612-unit box.
    constexpr int kRight[] = {500, 270};
    // The wedges are divided by y = x and x + y = 540. This point has x above y and a sum of 330,
    // below 540, which makes it the upper wedge.
    constexpr int kUp[] = {270, 60};
    constexpr int kDown[] = {270, 500};
    constexpr int kLeft[] = {60, 270};
    struct Case {
        const char* source;
        int square;
        // Points to one of the arrays above, x first and then y.
        const int* point;
        int target;
    };
    // Right and left change the square by 1, up and down by 5. The edge has to be tested apart
    // from the number: 10 + 1 = 11 is a valid square, but it lies at the far end of the next row.
    const Case cases[] = {
        {"13 right", 13, kRight, 14},     {"13 up", 13, kUp, 8},         {"13 down", 13, kDown, 18},
        {"13 left", 13, kLeft, 12},       {"1 up: edge", 1, kUp, 0},     {"1 left: edge", 1, kLeft, 0},
        {"1 right", 1, kRight, 2},        {"1 down", 1, kDown, 6},       {"5 right: edge", 5, kRight, 0},
        {"5 up: edge", 5, kUp, 0},        {"5 left", 5, kLeft, 4},       {"21 down: edge", 21, kDown, 0},
        {"21 left: edge", 21, kLeft, 0},  {"21 up", 21, kUp, 16},        {"25 right: edge", 25, kRight, 0},
        {"25 down: edge", 25, kDown, 0},  {"10 right: edge", 10, kRight, 0}, {"11 left: edge", 11, kLeft, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(ArrowTarget(c.square, c.point[0], c.point[1]), c.target);
    }
}

TEST(ArrowTarget, ABorderOfTheWedgesGivesNoMove)
{
    // A point on either line belongs to no wedge, so the comparisons must be strict. The lines
    // cross at (270, 270) and not at the box's centre, where x + y is 612.
    EXPECT_EQ(ArrowTarget(13, 200, 200), 0);     // on y = x
    EXPECT_EQ(ArrowTarget(13, 400, 140), 0);     // on x + y = 540
    EXPECT_EQ(ArrowTarget(13, 270, 270), 0);     // where they cross
    EXPECT_EQ(ArrowTarget(13, 306, 306), 0);     // the box's centre lies on y = x
    EXPECT_EQ(ArrowTarget(13, 401, 140), 14);    // just beyond the anti-diagonal
}

TEST(ArrowPictureName, OnlyTheArrowsThatLeadToASquare)
{
    struct Case {
        int square;
        const char* picture;
    };
    // Each corner has a picture of its own, the other squares along one side share theirs, and
    // inner squares such as 7 use the full arrow.
    const Case cases[] = {
        {1, "frec_no.gif"},  {2, "frec_n.gif"},  {4, "frec_n.gif"},  {5, "frec_ne.gif"}, {6, "frec_o.gif"},
        {16, "frec_o.gif"},  {10, "frec_e.gif"}, {20, "frec_e.gif"}, {21, "frec_so.gif"}, {22, "frec_s.gif"},
        {24, "frec_s.gif"},  {25, "frec_se.gif"}, {7, "freccia.gif"}, {13, "freccia.gif"}, {19, "freccia.gif"},
    };
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two C strings would compare their
    // addresses.
    for (const Case& c : cases) EXPECT_STREQ(ArrowPictureName(c.square), c.picture) << c.square;
}

TEST(FeatureIdOfListLine, CratersThenMariaFrom101)
{
    EXPECT_EQ(FeatureIdOfListLine(-1, 3), 0);
    EXPECT_EQ(FeatureIdOfListLine(0, 3), 1);
    EXPECT_EQ(FeatureIdOfListLine(2, 3), 3);
    EXPECT_EQ(FeatureIdOfListLine(3, 3), 101);
    EXPECT_EQ(FeatureIdOfListLine(5, 3), 103);
    EXPECT_EQ(FeatureIdOfListLine(0, 0), 101);
    // The hit test's selection and the list's choice agree.
    for (int id : {1, 3, 101, 104})
        EXPECT_EQ(FeatureIdOfListLine(SquareListLine(id, 3), 3), id) << id;
}
