// Eclipse.cfg: a record read is within its ranges and encodes back to the
// same 84 bytes.

#include <cmath>

#include "eclipse/engine/eclipse_records.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes = fuzz::text(data, size);
    const auto record = DecodeEclipseSettings(bytes, "Eclipse.cfg");
    if (!record) return 0;
    fuzz::require(record->Year >= kFirstYear && record->Year <= kLastYear, "anno nei limiti");
    fuzz::require(std::isfinite(record->SiteLongitude) && std::isfinite(record->SiteLatitude) &&
                      std::isfinite(record->DeltaT),
                  "numeri finiti");
    // Only the first record's worth of bytes is compared, so input after the record does not
    // matter. The match is byte for byte: whatever the decoder accepts, the encoder has to
    // reproduce exactly, not merely as equal values.
    fuzz::require(EncodeEclipseSettings(*record) == bytes.substr(0, kEclipseSettingsRecordBytes),
                  "il record si riscrive uguale");
    return 0;
}
