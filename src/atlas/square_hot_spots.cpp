#include "atlas/square_hot_spots.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

#include "atlas/atlas_text.hpp"
#include "platform/list_input.hpp"

namespace orvo {

namespace {

constexpr int kShortMin = std::numeric_limits<std::int16_t>::min();
constexpr int kShortMax = std::numeric_limits<std::int16_t>::max();

// Element k (1..N) of an edge list.
const EdgeEntry& at(const std::vector<EdgeEntry>& list, int k) { return list[static_cast<std::size_t>(k - 1)]; }

// (lo + hi) / 2 rounded to the nearest integer, a half to the even neighbour.
int midpointHalfEven(int lo, int hi)
{
    const int sum = lo + hi;
    const int down = sum / 2;   // lo, hi >= 0 here, so this is the floor
    if (sum % 2 == 0) return down;
    return down % 2 == 0 ? down : down + 1;
}

// A pointer position in pixels as whole twelfths, clamped to 16 bits.
int toUnits(double pixels)
{
    const double units = std::nearbyint(pixels * kUnitsPerPixel);
    if (units < kShortMin) return kShortMin;
    if (units > kShortMax) return kShortMax;
    return static_cast<int>(units);
}

}  // namespace

Result<SquareHitIndex> ReadSquareHitIndex(const std::string& text, const std::string& fileName)
{
    ListReader reader(text, fileName);
    SquareHitIndex index;
    const auto count = ReadWholeNumber(reader, 0, kMaxHotSpots, "numero dei rettangoli");
    if (!count) return count.error();
    const int n = *count;
    index.Count = n;
    // A Left, Top or Right link is a position in the next list.
    std::vector<EdgeEntry>* lists[] = {&index.Left, &index.Top, &index.Right, &index.Bottom};
    static const char* const kListNames[] = {"sinistro", "superiore", "destro", "inferiore"};
    for (auto* list : lists) list->reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        for (int side = 0; side < 4; ++side) {
            const std::string edge = std::string("lato ") + kListNames[side] + " " + std::to_string(k);
            const auto coordinate = ReadWholeNumber(reader, kShortMin, kShortMax, edge);
            if (!coordinate) return coordinate.error();
            const bool chainsToList = side < 3;
            const auto link = chainsToList ? ReadWholeNumber(reader, 1, n, "collegamento del " + edge)
                                           : ReadWholeNumber(reader, kShortMin, kShortMax, "codice del " + edge);
            if (!link) return link.error();
            lists[side]->push_back({static_cast<std::int16_t>(*coordinate), static_cast<std::int16_t>(*link)});
        }
    }
    index.Highlights.reserve(static_cast<std::size_t>(n));
    for (int k = 1; k <= n; ++k) {
        int v[5];
        static const char* const kFieldNames[] = {"X1", "Y1", "X2", "Y2", "codice"};
        for (int f = 0; f < 5; ++f) {
            const auto value = ReadWholeNumber(reader, kShortMin, kShortMax,
                                               std::string(kFieldNames[f]) + " del riquadro " + std::to_string(k));
            if (!value) return value.error();
            v[f] = *value;
        }
        index.Highlights.push_back({static_cast<std::int16_t>(v[0]), static_cast<std::int16_t>(v[1]),
                                    static_cast<std::int16_t>(v[2]), static_cast<std::int16_t>(v[3]),
                                    static_cast<std::int16_t>(v[4])});
    }
    return index;
}

int FindInEdgeList(int v, const std::vector<EdgeEntry>& list)
{
    const int n = static_cast<int>(list.size());
    if (n <= 0) return 0;
    if (v > at(list, n).Coordinate || v < at(list, 1).Coordinate) return 0;
    int lo = 1;
    int hi = n;
    int m = 0;
    bool found = false;
    while (!found && lo <= hi) {
        m = midpointHalfEven(lo, hi);
        const int c = at(list, m).Coordinate;
        if (v == c) {
            found = true;
        } else if (v < c) {
            hi = m - 1;
        } else {
            lo = m + 1;
        }
    }
    return found ? m : hi;
}

int FindHotSpot(const SquareHitIndex& index, double xPixels, double yPixels)
{
    if (!std::isfinite(xPixels) || !std::isfinite(yPixels)) return 0;
    const int n = static_cast<int>(index.Left.size());
    if (n == 0 || index.Top.size() != index.Left.size() || index.Right.size() != index.Left.size() ||
        index.Bottom.size() != index.Left.size()) {
        return 0;
    }
    const int x = toUnits(xPixels);
    const int y = toUnits(yPixels);

    // The last position whose coordinate is at most v; 0 when there is none.
    // A v beyond the last element gives the last position: the rectangle
    // with the greatest left x (or top y) is still under a point right of
    // (or below) that edge.
    const auto lastNotAbove = [n](const std::vector<EdgeEntry>& list, int v) {
        if (v < at(list, 1).Coordinate) return 0;
        if (v >= at(list, n).Coordinate) return n;
        int k = FindInEdgeList(v, list);
        while (k < n && at(list, k + 1).Coordinate == at(list, k).Coordinate) ++k;
        return k;
    };
    // The first position whose coordinate is at least v; n + 1 when there is
    // none. A v before the first element gives position 1.
    const auto firstNotBelow = [n](const std::vector<EdgeEntry>& list, int v) {
        if (v > at(list, n).Coordinate) return n + 1;
        if (v <= at(list, 1).Coordinate) return 1;
        int k = FindInEdgeList(v, list);
        if (at(list, k).Coordinate == v) {
            while (k > 1 && at(list, k - 1).Coordinate == v) --k;
        } else {
            ++k;
        }
        return k;
    };
    const int i = lastNotAbove(index.Left, x);
    const int j = lastNotAbove(index.Top, y);
    const int d = firstNotBelow(index.Right, x);
    const int f = firstNotBelow(index.Bottom, y);
    if (i == 0 || j == 0 || d > n || f > n) return 0;

    // Follow each rectangle's chain, last left edge first: its left x is at
    // most x; it holds the point when its top lies at most at j, its right
    // edge at d or later and its bottom edge at f or later.
    const auto valid = [n](int position) { return position >= 1 && position <= n; };
    for (int k = i; k >= 1; --k) {
        const int p = at(index.Left, k).Link;
        if (!valid(p) || p > j) continue;
        const int q = at(index.Top, p).Link;
        if (!valid(q) || q < d) continue;
        const int r = at(index.Right, q).Link;
        if (!valid(r) || r < f) continue;
        return at(index.Bottom, r).Link;
    }
    return 0;
}

int SquareListLine(int featureId, int craterCount)
{
    if (featureId <= 0) return -1;
    if (featureId < kFirstMareId) return featureId - 1;
    return craterCount + featureId - kFirstMareId;
}

std::pair<int, int> HighlightRun(const SquareHitIndex& index, int featureId)
{
    const int n = static_cast<int>(index.Highlights.size());
    int first = 0;
    while (first < n && index.Highlights[static_cast<std::size_t>(first)].FeatureId != featureId) ++first;
    int last = first;
    while (last < n && index.Highlights[static_cast<std::size_t>(last)].FeatureId == featureId) ++last;
    if (first == n) return {0, 0};
    return {first, last};
}

void ombreggia(int x1, int y1, int x2, int y2, int step, HatchPainter& painter)
{
    if (step < 1) return;
    // The first multiple of step above y1 (the remainder keeps y1's sign).
    for (long y = y1 + step - (y1 % step); y <= y2; y += step) {
        const float yPixels = static_cast<float>(y) / kUnitsPerPixel;
        painter.line(static_cast<float>(x1) / kUnitsPerPixel, yPixels, static_cast<float>(x2) / kUnitsPerPixel,
                     yPixels);
    }
}

void HighlightFeature(const SquareHitIndex& index, int featureId, HatchPainter& painter)
{
    const int step = featureId < kFirstMareId ? kCraterHatchStep : kMareHatchStep;
    const auto [first, last] = HighlightRun(index, featureId);
    for (int k = first; k < last; ++k) {
        const HighlightRect& h = index.Highlights[static_cast<std::size_t>(k)];
        ombreggia(h.X1 - kHatchMargin, h.Y1 - kHatchMargin, h.X2 + kHatchMargin, h.Y2 + kHatchMargin, step,
                  painter);
    }
}

}  // namespace orvo
