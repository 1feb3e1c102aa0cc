// Fuzz target: the zoom atlas name index reader (elcra.kvq, elmar.kvq).

#include "atlas/zoom_files.hpp"
#include "atlas_fuzz.hpp"

// Reads the same bytes as an index of three different lengths and aborts through require when a
// result, accepted or rejected, breaks a promise.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvo;
    const std::string text = fuzz::inputText(data, size);
    for (const int entries : {kCraterIndexEntries, kMareIndexEntries, 1}) {
        const auto index = ReadZoomIndex(text, kCraterIndexFile, entries);
        if (!index) {
            fuzz::require(index.error().file == kCraterIndexFile, "the error names the file");
            // Rejection is a valid outcome for arbitrary bytes, so the remaining lengths are still
            // tried.
            continue;
        }
        fuzz::require(static_cast<int>(index->size()) == entries, "exactly the entries asked for");
        for (const ZoomNameEntry& e : *index) {
            fuzz::require(e.Name.size() == kZoomNameLength, "names of 20 characters");
            fuzz::require(e.SquareCount >= 0 && e.SquareCount <= kMaxFeatureSquares, "at most four squares");
            // The bound check above must come first, since SquareCount limits the indexing of
            // Squares.
            for (int s = 0; s < e.SquareCount; ++s) {
                const int square = e.Squares[static_cast<std::size_t>(s)];
                // The picture name's 10 characters are 4 + 2 + 4, so square 7 must also fill two
                // places.
                fuzz::require(square >= 1 && square <= kZoomSquareCount, "squares 1..25");
                // The names the window forms from a square.
                fuzz::require(SquarePictureName(square).size() == 10, "luna NN .gif");
            }
            (void)FeatureFileName(e.Name);
        }
    }
    return 0;
}
