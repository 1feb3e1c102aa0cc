#pragma once
// The hot spots and highlight rectangles of one zoom square (quadroNN.lis),
// the search for the feature under the pointer and the hatching of a
// described feature.
//
// Coordinates are in twelfths of a pixel of the square picture's drawing
// area: (0, 0) is its top-left corner inside the border, x grows to the
// right and y downwards. Feature ids: 1..50 the craters of the square's
// list, 101..150 its maria and mountains (101 the first); 0 none.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/result.hpp"

namespace orvo {

inline constexpr int kMaxHotSpots = 200;
inline constexpr int kFirstMareId = 101;
inline constexpr int kUnitsPerPixel = 12;
// Hatch spacing of a described feature, twelfths of a pixel: a line every
// 2 pixels over a crater, every 4 over a mare or mountain.
inline constexpr int kCraterHatchStep = 24;
inline constexpr int kMareHatchStep = 48;
// The hatched area reaches one pixel beyond each side of a highlight rectangle.
inline constexpr int kHatchMargin = 12;

// One element of an edge list. Link chains a rectangle's four entries:
// Left -> position in Top -> position in Right -> position in Bottom ->
// feature id.
struct EdgeEntry {
    std::int16_t Coordinate = 0;
    std::int16_t Link = 0;
};

struct HighlightRect {
    std::int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::int16_t FeatureId = 0;
};

// The square's hot spots: each rectangle stands once in each edge list,
// every list sorted ascending by Coordinate. Lists hold elements 1..Count
// at indexes 0..Count-1.
struct SquareHitIndex {
    int Count = 0;
    std::vector<EdgeEntry> Left, Top, Right, Bottom;
    std::vector<HighlightRect> Highlights;
};

// Reads a hot-spot file: Count (0..200), Count lines of eight numbers (the
// edge entries, Left, Top, Right, Bottom), Count lines of five (the
// highlight rectangles). Numbers are whole and 16-bit, separated by commas
// or line ends; what follows the last rectangle is ignored. Refuses a count
// outside 0..200, a missing or bad number, and a Left, Top or Right link
// that is not a position 1..Count. Feature ids are checked against the
// square's list by the caller.
Result<SquareHitIndex> ReadSquareHitIndex(const std::string& text, const std::string& fileName);

// FindInEdgeList: the position (1..N) of an element of list whose
// Coordinate equals v, else of the last element below v; 0 when the list is
// empty or v lies outside its first and last Coordinate. Among equal
// coordinates any of them may be returned.
int FindInEdgeList(int v, const std::vector<EdgeEntry>& list);

// The feature under the pointer at (xPixels, yPixels) in the square picture's
// pixels, rounded to whole twelfths: among the hot spots that hold the
// point, borders included, the one whose Left entry stands last in the Left
// list (the greatest left x; among equal left x the later entry); 0 when
// none holds it, for an empty index and for a non-finite position. Four
// searches in the sorted edge lists, then a scan of the chains.
int FindHotSpot(const SquareHitIndex& index, double xPixels, double yPixels);

// The square-list line (from 0) of feature id, with craterCount craters
// listed first; -1 for id 0 (no selection).
int SquareListLine(int featureId, int craterCount);

// The first run of consecutive highlight rectangles of featureId, as the
// half-open index range [first, last) of Highlights; empty when it has none.
std::pair<int, int> HighlightRun(const SquareHitIndex& index, int featureId);

// Receives the hatch lines, in pixels of the square picture (one pixel wide,
// in the picture's current drawing colour).
class HatchPainter {
public:
    virtual ~HatchPainter() = default;
    virtual void line(float x1, float y1, float x2, float y2) = 0;
};

// ombreggia: hatches (x1, y1)-(x2, y2), twelfths of a pixel, with horizontal
// lines on every multiple of step above y1 up to y2. A step below 1 draws
// nothing.
void ombreggia(int x1, int y1, int x2, int y2, int step, HatchPainter& painter);

// Hatches the first run of featureId's highlight rectangles, each enlarged
// by one pixel on every side, a line every 2 pixels for a crater (id up to
// 100) and every 4 for a mare or mountain.
void HighlightFeature(const SquareHitIndex& index, int featureId, HatchPainter& painter);

}  // namespace orvo
