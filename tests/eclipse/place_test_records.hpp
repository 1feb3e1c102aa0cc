#pragma once
// Place records for the tests of the place archives and of the windows
// that read them.

#include <string>
#include <vector>

#include "eclipse/engine/eclipse_records.hpp"

namespace orvo::test {

inline PlaceRecord place(const std::string& locality, const std::string& region, const std::string& lon,
                         const std::string& lat, const std::string& height = "10")
{
    PlaceRecord r;
    r.Locality = FixedText(locality, 22);
    r.Region = FixedText(region, 20);
    r.Longitude = FixedText(lon, 9);
    r.Latitude = FixedText(lat, 8);
    r.Height = FixedText(height, 5);
    return r;
}

// The bytes of an archive holding records.
inline std::string archiveOf(const std::vector<PlaceRecord>& records)
{
    std::string s;
    for (const PlaceRecord& r : records) s += EncodePlaceRecord(r);
    return s;
}

}  // namespace orvo::test
