// The hot spots of a zoom square: the hot-spot file reader, the search in a
// sorted edge list, the feature under the pointer and the hatching of a
// described feature. Fixtures are built from rectangles in the order of
// their Left entries, with the four sorted edge lists chained as the data
// folder's hot-spot files chain them; the expected hit is always the
// rectangle, among those that hold the point, whose Left entry is last.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "atlas/square_hot_spots.hpp"

using namespace orvo;

namespace {

struct Spot {
    int left, top, right, bottom, id;
};

// The edge lists of spots, given in their Left order (sorted by left x).
// Ties in the other three lists are put in the order tieSeed shuffles them
// to, so that a result cannot depend on which of equal entries comes first.
SquareHitIndex indexOf(const std::vector<Spot>& spots, unsigned tieSeed = 0)
{
    const int n = static_cast<int>(spots.size());
    std::mt19937 random(tieSeed);
    const auto order = [&](auto key) {
        std::vector<int> o(static_cast<std::size_t>(n));
        std::iota(o.begin(), o.end(), 0);
        if (tieSeed != 0) std::shuffle(o.begin(), o.end(), random);
        std::stable_sort(o.begin(), o.end(), [&](int a, int b) { return key(spots[a]) < key(spots[b]); });
        std::vector<int> position(static_cast<std::size_t>(n));
        for (int p = 0; p < n; ++p) position[static_cast<std::size_t>(o[p])] = p + 1;
        return std::pair{o, position};
    };
    const auto [top, topPos] = order([](const Spot& s) { return s.top; });
    const auto [right, rightPos] = order([](const Spot& s) { return s.right; });
    const auto [bottom, bottomPos] = order([](const Spot& s) { return s.bottom; });
    SquareHitIndex h;
    h.Count = n;
    const auto e = [](int c, int l) { return EdgeEntry{static_cast<std::int16_t>(c), static_cast<std::int16_t>(l)}; };
    for (int k = 0; k < n; ++k) {
        h.Left.push_back(e(spots[k].left, topPos[k]));
        const Spot& t = spots[top[k]];
        h.Top.push_back(e(t.top, rightPos[top[k]]));
        h.Right.push_back(e(spots[right[k]].right, bottomPos[right[k]]));
        h.Bottom.push_back(e(spots[bottom[k]].bottom, spots[bottom[k]].id));
        h.Highlights.push_back({static_cast<std::int16_t>(spots[k].left), static_cast<std::int16_t>(spots[k].top),
                                static_cast<std::int16_t>(spots[k].right), static_cast<std::int16_t>(spots[k].bottom),
                                static_cast<std::int16_t>(spots[k].id)});
    }
    return h;
}

// The index as the text of a hot-spot file.
std::string textOf(const SquareHitIndex& h)
{
    std::string t = std::to_string(h.Count) + "\r\n";
    for (int k = 0; k < h.Count; ++k) {
        for (const auto* list : {&h.Left, &h.Top, &h.Right, &h.Bottom}) {
            t += std::to_string((*list)[k].Coordinate) + "," + std::to_string((*list)[k].Link);
            t += list == &h.Bottom ? "\r\n" : ",";
        }
    }
    for (const auto& r : h.Highlights) {
        t += std::to_string(r.X1) + "," + std::to_string(r.Y1) + "," + std::to_string(r.X2) + "," +
             std::to_string(r.Y2) + "," + std::to_string(r.FeatureId) + "\r\n";
    }
    return t;
}

// The rectangle, among those that hold (x, y), whose Left entry is last.
int expectedHit(const std::vector<Spot>& spots, int x, int y)
{
    int found = 0;
    for (const Spot& s : spots)
        if (s.left <= x && x <= s.right && s.top <= y && y <= s.bottom) found = s.id;
    return found;
}

int hitAtUnits(const SquareHitIndex& h, int x, int y)
{
    return FindHotSpot(h, x / double(kUnitsPerPixel), y / double(kUnitsPerPixel));
}

// A large mare with a small crater inside, two craters with the same left x
// (the later one in the Left list is the smaller one), and a crater apart on
// the right that has the greatest left x of all.
const std::vector<Spot> kSquare = {
    {100, 100, 900, 900, 101},   // mare, the first of the square's maria
    {300, 300, 400, 400, 1},     // inside the mare, greater left x
    {500, 500, 700, 700, 2},
    {500, 550, 600, 650, 3},     // same left x as 2, later in Left
    {1000, 100, 1100, 200, 4},
};

TEST(SquareHotSpots, FindInEdgeList)
{
    const std::vector<EdgeEntry> list = {{10, 0}, {20, 0}, {20, 0}, {20, 0}, {35, 0}};
    const struct {
        const char* what;
        int v;
        std::vector<int> positions;   // any of these
    } cases[] = {
        {"below the first", 9, {0}},
        {"the first", 10, {1}},
        {"between: the last below", 15, {1}},
        {"equal run: any of it", 20, {2, 3, 4}},
        {"between 20 and 35", 34, {4}},
        {"the last", 35, {5}},
        {"above the last", 36, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int p = FindInEdgeList(c.v, list);
        EXPECT_NE(std::find(c.positions.begin(), c.positions.end(), p), c.positions.end()) << p;
    }
    EXPECT_EQ(FindInEdgeList(5, {}), 0);
}

TEST(SquareHotSpots, HitTestTable)
{
    const SquareHitIndex h = indexOf(kSquare);
    const struct {
        const char* what;
        int x, y;   // twelfths of a pixel
        int id;
    } cases[] = {
        {"top-left border of the mare belongs to it", 100, 100, 101},
        {"bottom-right corner of the mare", 900, 900, 101},
        {"inside the mare only", 200, 800, 101},
        {"small crater inside the mare: its greater left x wins", 350, 350, 1},
        {"the small crater's border", 400, 300, 1},
        {"just outside the small crater", 401, 350, 101},
        {"equal left x: the later one in Left wins", 550, 600, 3},
        {"equal left x, only the earlier one holds the point", 650, 520, 2},
        {"inside no spot, within every list's range", 950, 150, 0},
        {"left of the first left edge", 99, 150, 0},
        {"right of the last right edge", 1101, 150, 0},
        {"above the first top edge", 500, 99, 0},
        {"below the last bottom edge", 500, 901, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(expectedHit(kSquare, c.x, c.y), c.id) << "the fixture's own reference";
        EXPECT_EQ(hitAtUnits(h, c.x, c.y), c.id);
    }
    // Pixels are turned into twelfths: (8.5, 8.5) px is (102, 102).
    EXPECT_EQ(FindHotSpot(h, 8.5, 8.5), 101);
    EXPECT_EQ(FindHotSpot(h, 1e9, 1e9), 0);
    EXPECT_EQ(FindHotSpot(h, std::nan(""), 10.0), 0);
    EXPECT_EQ(FindHotSpot(SquareHitIndex{}, 10.0, 10.0), 0) << "a square whose Count is 0";
}

// A point beyond the last left or top edge, or before the first right or
// bottom edge, lies outside that list's range, yet inside the spot at that
// end of the list: the search must not give up there. (Taken literally, the
// four searches would miss about 45 % of the delivered squares' hot areas.)
TEST(SquareHotSpots, SpotsAtTheEndsOfTheEdgeListsAreFoundInside)
{
    const SquareHitIndex h = indexOf(kSquare);
    const struct {
        const char* what;
        int x, y;
        int id;
    } cases[] = {
        {"right of the last left edge, inside that spot", 1050, 150, 4},
        {"the right border of the spot with the greatest left x", 1100, 200, 4},
        {"left of every right edge, inside the small crater", 310, 310, 1},
        {"below the last top edge, inside the equal-left spots", 520, 690, 2},
        {"above every bottom edge, inside the mare", 150, 120, 101},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(expectedHit(kSquare, c.x, c.y), c.id) << "the fixture's own reference";
        EXPECT_EQ(hitAtUnits(h, c.x, c.y), c.id);
    }
}

TEST(SquareHotSpots, FeatureIdsSelectTheirListLines)
{
    const struct {
        int id;
        int craterCount;
        int line;
    } cases[] = {{0, 3, -1}, {1, 3, 0}, {3, 3, 2}, {101, 3, 3}, {102, 3, 4}, {101, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SquareListLine(c.id, c.craterCount), c.line);
    }
}

// Many overlapping spots with many equal coordinates, each tie order of the
// lists: the hit is the reference's at every point of a grid over them.
TEST(SquareHotSpots, HitDoesNotDependOnTheOrderOfEqualCoordinates)
{
    std::mt19937 random(40);
    std::uniform_int_distribution<int> coordinate(0, 8);
    for (int round = 0; round < 40; ++round) {
        std::vector<Spot> spots;
        const int n = 1 + round % 12;
        for (int k = 0; k < n; ++k) {
            int a = coordinate(random) * 12, b = coordinate(random) * 12;
            int c = coordinate(random) * 12, d = coordinate(random) * 12;
            spots.push_back({std::min(a, b), std::min(c, d), std::max(a, b), std::max(c, d), k + 1});
        }
        std::stable_sort(spots.begin(), spots.end(), [](const Spot& p, const Spot& q) { return p.left < q.left; });
        for (unsigned tieSeed = 0; tieSeed < 4; ++tieSeed) {
            const SquareHitIndex h = indexOf(spots, tieSeed);
            for (int x = -6; x <= 102; x += 6)
                for (int y = -6; y <= 102; y += 6) {
                    SCOPED_TRACE(testing::Message() << "round " << round << " ties " << tieSeed << " at " << x
                                                    << "," << y);
                    ASSERT_EQ(hitAtUnits(h, x, y), expectedHit(spots, x, y));
                }
        }
    }
}

TEST(SquareHotSpots, ReaderReadsWhatTheWriterWrote)
{
    const SquareHitIndex h = indexOf(kSquare, 3);
    const auto read = ReadSquareHitIndex(textOf(h), "quadro07.lis");
    ASSERT_TRUE(read.ok()) << read.error().message();
    EXPECT_EQ(read->Count, 5);
    for (int x = 0; x <= 1200; x += 25)
        for (int y = 0; y <= 1000; y += 25) ASSERT_EQ(hitAtUnits(*read, x, y), expectedHit(kSquare, x, y));
    ASSERT_EQ(read->Highlights.size(), 5u);
    EXPECT_EQ(read->Highlights[0].FeatureId, 101);
    EXPECT_EQ(read->Highlights[4].X2, 1100);

    const auto empty = ReadSquareHitIndex("0\r\n", "quadro07.lis");
    ASSERT_TRUE(empty.ok());
    EXPECT_EQ(FindHotSpot(*empty, 1.0, 1.0), 0);
}

TEST(SquareHotSpots, DamagedFileIsRefusedWithItsName)
{
    const std::string one = "1\r\n0,1,0,1,10,1,10,1\r\n0,0,10,10,1\r\n";
    const auto with = [&](std::size_t at, std::size_t length, const std::string& by) {
        std::string t = one;
        return t.replace(at, length, by);
    };
    const struct {
        const char* what;
        std::string text;
        int line;
    } cases[] = {
        {"empty file", "", 1},
        {"count above 200", "201\r\n", 1},
        {"negative count", "-1\r\n", 1},
        {"count not a number", "uno\r\n", 1},
        {"left link 0", with(5, 1, "0"), 2},
        {"top link beyond the count", with(9, 1, "2"), 2},
        {"right link beyond the count", with(14, 1, "9"), 2},
        {"coordinate beyond 16 bits", with(3, 1, "70000"), 2},
        {"decimal coordinate", with(3, 1, "0.5"), 2},
        {"file ends inside the edge lines", "1\r\n0,1,0,1,10\r\n", 3},
        {"file ends inside the rectangles", "1\r\n0,1,0,1,10,1,10,1\r\n0,0,10\r\n", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = ReadSquareHitIndex(c.text, "quadro12.lis");
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.error().file, "quadro12.lis");
        EXPECT_EQ(r.error().line, c.line) << r.error().message();
    }
    EXPECT_TRUE(ReadSquareHitIndex(one, "quadro12.lis").ok());
}

struct LineRecorder : HatchPainter {
    struct Line {
        float x1, y1, x2, y2;
    };
    std::vector<Line> lines;
    void line(float x1, float y1, float x2, float y2) override { lines.push_back({x1, y1, x2, y2}); }
};

TEST(SquareHotSpots, HatchStartsOnTheFirstMultipleOfTheStepBelowTheTop)
{
    const struct {
        const char* what;
        int y1, y2, step;
        std::vector<float> rows;   // pixels
    } cases[] = {
        {"top 96, step 24: from 120, not 96", 96, 200, 24, {10, 12, 14, 16}},
        {"top -5, step 24: from 24", -5, 50, 24, {2, 4}},
        {"top 0, step 48", 0, 96, 48, {4, 8}},
        {"bottom before the first line", 100, 110, 24, {}},
        {"a step below 1 draws nothing", 0, 100, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LineRecorder r;
        ombreggia(12, c.y1, 120, c.y2, c.step, r);
        std::vector<float> rows;
        for (const auto& l : r.lines) {
            EXPECT_FLOAT_EQ(l.x1, 1.0f);
            EXPECT_FLOAT_EQ(l.x2, 10.0f);
            EXPECT_EQ(l.y1, l.y2);
            rows.push_back(l.y1);
        }
        EXPECT_EQ(rows, c.rows);
    }
}

TEST(SquareHotSpots, OnlyTheFirstRunOfAFeatureIsHatched)
{
    SquareHitIndex h;
    const auto rect = [](int x1, int y1, int x2, int y2, int id) {
        return HighlightRect{static_cast<std::int16_t>(x1), static_cast<std::int16_t>(y1),
                             static_cast<std::int16_t>(x2), static_cast<std::int16_t>(y2),
                             static_cast<std::int16_t>(id)};
    };
    h.Highlights = {rect(0, 0, 10, 10, 2), rect(12, 108, 120, 156, 1), rect(240, 108, 360, 132, 1),
                    rect(0, 40, 48, 100, 101), rect(500, 500, 600, 600, 1), rect(12, 0, 120, 180, 101)};
    h.Count = 6;
    EXPECT_EQ(HighlightRun(h, 1), (std::pair<int, int>{1, 3}));
    EXPECT_EQ(HighlightRun(h, 101), (std::pair<int, int>{3, 4}));
    EXPECT_EQ(HighlightRun(h, 7), (std::pair<int, int>{0, 0}));

    // Crater 1: a line every 2 pixels over each rectangle grown by one pixel;
    // the second run (at x 500) is not hatched.
    LineRecorder crater;
    HighlightFeature(h, 1, crater);
    for (const auto& l : crater.lines) EXPECT_LT(l.x1, 500.0f / 12);
    // First rectangle: y 96..168 -> rows 120, 144, 168 (10, 12, 14 px), x 0..132.
    ASSERT_GE(crater.lines.size(), 3u);
    EXPECT_FLOAT_EQ(crater.lines[0].y1, 10.0f);
    EXPECT_FLOAT_EQ(crater.lines[0].x1, 0.0f);
    EXPECT_FLOAT_EQ(crater.lines[0].x2, 11.0f);
    EXPECT_FLOAT_EQ(crater.lines[2].y1, 14.0f);
    // Second rectangle: y 96..144 -> rows 120, 144.
    EXPECT_EQ(crater.lines.size(), 5u);

    // Mare 101: its first run only, a line every 4 pixels: y 28..112 -> rows
    // 48 and 96 (4 and 8 px); the rectangle of the second run is not hatched.
    LineRecorder mare;
    HighlightFeature(h, 101, mare);
    ASSERT_EQ(mare.lines.size(), 2u);
    EXPECT_FLOAT_EQ(mare.lines[0].y1, 4.0f);
    EXPECT_FLOAT_EQ(mare.lines[1].y1, 8.0f);
    EXPECT_FLOAT_EQ(mare.lines[0].x2, 5.0f);

    LineRecorder none;
    HighlightFeature(h, 3, none);
    EXPECT_TRUE(none.lines.empty()) << "a feature without highlight rectangles";
}

}  // namespace
