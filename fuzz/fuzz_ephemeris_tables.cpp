// terminat.dat, read as every window reads it: tables read hold only finite
// numbers, and a failure names the file.

#include <cmath>

#include "ephemeris/ephemeris_tables.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input = fuzz::text(data, size);
    for (const TablesSections sections : {TablesSections::DeltaTOnly, TablesSections::ThroughNutation,
                                          TablesSections::All}) {
        for (const DeltaTStorage storage : {DeltaTStorage::Integer16, DeltaTStorage::Doubles}) {
            const auto tables = parseEphemerisTables(input, kEphemerisTablesFile, sections, storage);
            if (!tables) {
                fuzz::require(tables.error().file == kEphemerisTablesFile, "l'errore nomina il file");
                continue;
            }
            for (const double value : tables->DeltaT) fuzz::require(std::isfinite(value), "delta T finito");
        }
    }
    return 0;
}
