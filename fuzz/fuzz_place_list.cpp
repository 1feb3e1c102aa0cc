// localita.ita: a list read holds 1..41 entries within range, and the list
// written back reads again with all 41.

#include "frame/locality_list.hpp"
#include "frame/site_settings.hpp"
#include "fuzz_check.hpp"

using namespace orvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto list = parseLocalityList(fuzz::text(data, size), kLocalityFile);
    if (!list) return 0;
    fuzz::require(list->count >= 1 && list->count <= kLocalityCount, "numero di località");
    // The loop runs over all of entries without looking at count, so any entry beyond the ones
    // read must pass too.
    for (const LocalityEntry& entry : list->entries) {
        fuzz::require(siteCoordinatesInRange(entry.Longitude, entry.Latitude), "coordinate nei limiti");
        // size() counts bytes, hence the factor four: the longest UTF-8 form of one character.
        fuzz::require(entry.Name.size() <= 4 * kPlaceNameMaxLength, "nome limitato");
    }
    const auto back = parseLocalityList(formatLocalityList(*list), kLocalityFile);
    fuzz::require(back.ok() && back->count == kLocalityCount, "l'elenco scritto si rilegge");
    // The result is dropped; the call only runs the lookup with a name taken from the list itself.
    selectLocality(*list, list->entries[0].Name);
    return 0;
}
