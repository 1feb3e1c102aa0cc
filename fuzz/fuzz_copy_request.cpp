// copia.txt: two drive letters C..Z, which written back read the same.

#include "frame/copy_request.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto request = parseCopyRequest(fuzz::text(data, size), kCopyRequestFile);
    // A refused input counts as passed; the promises below bind accepted requests only.
    if (!request) return 0;
    fuzz::require(isDataDriveLetter(request->SourceDrive) && isDataDriveLetter(request->DestinationDrive),
                  "lettere da C a Z");
    // Formatter and parser are checked against each other, so a change to one that the other does
    // not follow aborts here. The drives are compared only once back.ok() holds.
    const auto back = parseCopyRequest(formatCopyRequest(*request), kCopyRequestFile);
    fuzz::require(back.ok() && back->SourceDrive == request->SourceDrive &&
                      back->DestinationDrive == request->DestinationDrive,
                  "la richiesta scritta si rilegge uguale");
    return 0;
}
