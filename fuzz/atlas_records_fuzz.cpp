// Fuzz target: the description records (crateri.lun, marimont.lun), the
// walks that build every square's list and the descriptions they address.
// The same bytes are read as both kinds of file; an input that is not a
// whole number of records is also tried cut to whole records.

#include "atlas/zoom_files.hpp"
#include "atlas_fuzz.hpp"

namespace {

void walkEverySquare(const orvo::DescriptionFile& file)
{
    using namespace orvo;
    for (int z = 1; z <= kZoomSquareCount; ++z) {
        for (const bool maria : {false, true}) {
            const auto list = maria ? WalkSquareMaria(file, z) : WalkSquareCraters(file, z);
            if (!list) {
                fuzz::require(list.error().file == file.fileName(), "the error names the file");
                continue;
            }
            fuzz::require(list->size() <= static_cast<std::size_t>(kMaxSquareFeatures), "at most 50 features");
            for (const SquareFeature& f : *list) {
                fuzz::require(f.Name.size() == kZoomNameLength, "names of 20 characters");
                const auto text = ReadDescription(file, f);
                fuzz::require(text.ok(), "a listed feature's description can be read");
                fuzz::require(text->size() <= static_cast<std::size_t>(f.GroupLength - 1) * (kDescriptionRecordBytes + 1),
                              "at most one blank and 72 characters per description record");
                fuzz::require(text->empty() || (text->front() == ' ' && text->back() != ' '),
                              "a description starts with its blank and ends at its last letter");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvo;
    std::string bytes = fuzz::inputText(data, size);
    auto file = DescriptionFile::FromBytes(bytes, kCraterTextFile);
    if (!file) {
        fuzz::require(file.error().file == kCraterTextFile, "the error names the file");
        bytes.resize(bytes.size() - bytes.size() % kDescriptionRecordBytes);
        file = DescriptionFile::FromBytes(bytes, kCraterTextFile);
        if (!file) return 0;
    }
    walkEverySquare(*file);
    return 0;
}
