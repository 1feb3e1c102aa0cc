#pragma once
// The places the site settings window offers, kept in localita.ita beside the
// program: up to 41 lines of three list items (name, longitude, latitude).
// Entries 0 to 21 are the delivered places and are not changed by the user;
// entries 22 to 40 are the user's own.

#include <array>
#include <filesystem>
#include <string>

#include "platform/result.hpp"

namespace orvo {

inline constexpr const char* kLocalityFile = "localita.ita";

// Entries the file holds, and how many of the first are delivered places.
inline constexpr int kLocalityCount = 41;
inline constexpr int kFixedLocalityCount = 22;

struct LocalityEntry {
    std::string Name;        // trimmed, at most kPlaceNameMaxLength characters
    double Longitude = 0.0;  // degrees, east positive
    double Latitude = 0.0;   // degrees, north positive
};

struct LocalityList {
    std::array<LocalityEntry, kLocalityCount> entries;
    int count = 0;  // entries the file held (the rest are empty)

    static bool isFixed(int index) { return index >= 0 && index < kFixedLocalityCount; }
};

// A place name as the files hold it: double quotes (which would end the item)
// left out, blanks around it trimmed, cut to kPlaceNameMaxLength characters.
std::string cleanPlaceName(const std::string& name);

// Reads entries 0, 1, ... up to 40 from text, stopping at its end; fileName
// names it in errors. Fails on a text without any entry, on an entry that is
// cut short, holds a number that cannot be read or coordinates outside
// -180..180, -90..90 degrees, and on more entries than the list holds: a
// damaged list is never taken for a short one.
Result<LocalityList> parseLocalityList(const std::string& text, const std::string& fileName);

Result<LocalityList> readLocalityList(const std::filesystem::path& path);

// The file's text: always all 41 entries, each as its cleaned name, longitude
// and latitude, CR LF after each.
std::string formatLocalityList(const LocalityList& list);

// The entry to show for the stored place name: the last of the entries read
// whose name equals it, both trimmed; entry 0 when none does or when the
// stored name is blank.
int selectLocality(const LocalityList& list, const std::string& storedName);

}  // namespace orvo
