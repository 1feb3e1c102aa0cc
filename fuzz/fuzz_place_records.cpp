// A 64-character place record (Coordpri.dat, Coordsec.dat, the archives): the
// coordinates read are finite and within range.

#include <cmath>

#include "eclipse/engine/eclipse_records.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto record = DecodePlaceRecord(fuzz::text(data, size), "Coordpri.dat");
    if (!record) return 0;
    fuzz::require(EncodePlaceRecord(*record).size() == kPlaceRecordBytes, "record di 64 caratteri");
    const auto place = ReadPlaceCoordinates(*record, "Coordpri.dat");
    if (!place) return 0;
    fuzz::require(std::fabs(place->Longitude) <= 180.0 && std::fabs(place->Latitude) <= 90.0,
                  "coordinate nei limiti");
    fuzz::require(place->Height >= 0.0f && place->Height <= kMaxSiteHeightMetres, "altezza nei limiti");
    return 0;
}
