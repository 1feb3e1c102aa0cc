// Fuzz target: the hot-spot list of a zoom square (quadroNN.lis), the
// search for the feature under the pointer over the whole picture and
// beyond it, and the hatching of every feature id the file names.

#include <set>

#include "atlas/square_hot_spots.hpp"
#include "atlas/zoom_files.hpp"
#include "atlas_fuzz.hpp"

namespace {

struct CountingPainter : orvo::HatchPainter {
    long lines = 0;
    void line(float, float, float, float) override { ++lines; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvo;
    const std::string name = SquareHotSpotName(7);
    const auto index = ReadSquareHitIndex(fuzz::inputText(data, size), name);
    if (!index) {
        fuzz::require(index.error().file == name, "the error names the file");
        return 0;
    }
    const int n = index->Count;
    fuzz::require(n >= 0 && n <= kMaxHotSpots, "a count of 0..200");
    fuzz::require(index->Left.size() == static_cast<std::size_t>(n) && index->Highlights.size() == index->Left.size(),
                  "every list holds Count elements");
    // The pointer over the 490 x 500 pixel picture, a few pixels beyond it
    // and far outside the 16-bit range.
    for (double x = -20.0; x <= 520.0; x += 7.25)
        for (double y = -20.0; y <= 520.0; y += 7.25) (void)FindHotSpot(*index, x, y);
    (void)FindHotSpot(*index, -1e6, 1e6);
    for (const auto* list : {&index->Left, &index->Top, &index->Right, &index->Bottom})
        for (const EdgeEntry& e : *list) {
            const int p = FindInEdgeList(e.Coordinate, *list);
            fuzz::require(p >= 0 && p <= n, "a position inside the list");
        }
    CountingPainter painter;
    std::set<int> hatched;
    for (const HighlightRect& h : index->Highlights) {
        const auto [first, last] = HighlightRun(*index, h.FeatureId);
        fuzz::require(first < last && last <= n, "a rectangle's own id has a run");
        if (hatched.insert(h.FeatureId).second) HighlightFeature(*index, h.FeatureId, painter);
    }
    return 0;
}
