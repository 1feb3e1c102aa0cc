// The selection files of the map's places and the choice of archive places:
// list entries, the 64-byte records, saving, the search by locality, the
// selection by text and by a window of coordinates, the bound lists.

#include <gtest/gtest.h>

#include "eclipse/engine/map_records.hpp"
#include "eclipse/map/place_selection.hpp"
#include "platform/code_page.hpp"
#include "platform/files.hpp"
#include "temp_dir.hpp"
#include "../place_test_records.hpp"

using namespace orvo;
using orvo::test::place;

namespace {

// Record order: ROMA, FIRENZE, LAMPEDUSA, PALERMO, a place on two bounds.
const std::vector<PlaceRecord> kArchive = {
    place("ROMA", "LAZIO", "12.4839E", "41.8947N"),       place("FIRENZE", "TOSCANA", "11.2486E", "43.7792N"),
    place("LAMPEDUSA", "SICILIA", "12,6E", "35.5N"),      place("PALERMO", "SICILIA", "13.3614E", "38.1157N"),
    place("CONFINE", "LAZIO ROMA", "10E", "40N"),
};

}  // namespace

TEST(PlaceSelection, ListEntriesAreTheNameAndTheRecordNumber)
{
    const auto entries = ArchiveListEntries(kArchive);
    ASSERT_EQ(entries.size(), 5u);
    // An entry has fixed columns: 22 characters of locality, 20 of region and 5 digits of record
    // number, 47 in all. Numbers start at 1, so kArchive[0] bears 00001.
    EXPECT_EQ(entries[0], FixedText("ROMA", 22) + FixedText("LAZIO", 20) + "00001");
    EXPECT_EQ(entries[0].size(), kSelectedPlaceEntryBytes);
    EXPECT_EQ(ListEntryNumber(entries[4]), 5u);
    EXPECT_EQ(ListEntryNumber(PlaceListEntry(kArchive[0], 32767)), 32767u);
    // A text too short to hold a number gives 0, which cannot be mistaken for a record because
    // numbering starts at 1.
    EXPECT_EQ(ListEntryNumber("ROMA"), 0u);
    EXPECT_EQ(RegionOfArchive(PlaceArchive::Italia), PlaceRegion::Italy);
    EXPECT_EQ(RegionOfArchive(PlaceArchive::Altre), PlaceRegion::Other);
}

TEST(PlaceSelection, RecordsAreSixtyFourCodePageBytes)
{
    // Ì takes two bytes in UTF-8 but one in the code page. Padding or writing the UTF-8 form would
    // shift the columns behind it and break the 64-byte record.
    const std::vector<PlaceRecord> archive = {place("FORLÌ", "EMILIA", "12.04E", "44.22N")};
    const std::string bytes = SelectionFileContent(ArchiveListEntries(archive), archive);
    ASSERT_EQ(bytes.size(), kSelectedPlaceRecordBytes);
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0xCCu);  // Ì in the code page
    // The columns follow each other: the number at 22 + 20 = 42, the longitude at 47 with 9 bytes,
    // the latitude at 56 with 8, ending at 64. Short coordinates are filled with blanks.
    EXPECT_EQ(bytes.substr(42, 5), "00001");
    EXPECT_EQ(bytes.substr(47, 9), "12.04E   ");
    EXPECT_EQ(bytes.substr(56, 8), "44.22N  ");
    const auto back = DecodeSelectionFile(bytes);
    ASSERT_EQ(back.size(), 1u);
    // Decoding leaves the entry in code page bytes, so it is converted before being compared with
    // the UTF-8 list entry.
    EXPECT_EQ(fromWindows1252(back[0].ListEntry), ArchiveListEntries(archive)[0]);
}

namespace {

std::vector<SelectedPlaceRecord> savedRecords(const std::filesystem::path& path)
{
    auto bytes = readFile(path);
    EXPECT_TRUE(bytes.ok());
    return bytes.ok() ? DecodeSelectionFile(*bytes) : std::vector<SelectedPlaceRecord>{};
}

}  // namespace

TEST(PlaceSelection, CopyingAPlaceTwiceSavesTwoRecords)
{
    test::TempDir dir;
    const auto path = dir / "parametri/Italia.sel";
    const auto entries = ArchiveListEntries(kArchive);
    // Starts as true so that the check below proves the save cleared it.
    bool empty = true;
    // The test does not create the folder "parametri"; the save has to. The entries are written in
    // the order given, without sorting or merging: FIRENZE twice, then PALERMO.
    ASSERT_TRUE(SaveSelectedPlaces(path, {entries[1], entries[1], entries[3]}, kArchive, empty).ok());
    EXPECT_FALSE(empty);
    EXPECT_EQ(std::filesystem::file_size(path), 3 * kSelectedPlaceRecordBytes);
    const auto saved = savedRecords(path);
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].ListEntry, saved[1].ListEntry);
    EXPECT_EQ(saved[1].Longitude, kArchive[1].Longitude);
    EXPECT_EQ(saved[2].Latitude, kArchive[3].Latitude);
}

TEST(PlaceSelection, AnEmptyListSavesAnEmptyFileAndSetsTheFlag)
{
    test::TempDir dir;
    // The file starts with 128 bytes, the size of two records, so a size of 0 shows that old
    // content is cut off and not just left alone.
    const auto path = dir.write("parametri/Usa.sel", std::string(128, 'A'));
    MapView view;
    // A reference into the view: the save sets the flag of this region in place, and Italy's stays
    // as it was.
    bool& flag = SelectionEmptyFlag(view, PlaceRegion::Usa);
    ASSERT_TRUE(SaveSelectedPlaces(path, {}, kArchive, flag).ok());
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
    EXPECT_TRUE(view.UsaSelectionEmpty);
    EXPECT_FALSE(view.ItalySelectionEmpty);
}

TEST(PlaceSelection, AFailedSaveLeavesFileAndFlag)
{
    test::TempDir dir;
    dir.write("blocked", "not a folder");
    // A successful save of one entry would set this to false; still true afterwards, it shows that
    // the flag follows completed writes only.
    bool flag = true;
    const auto entries = ArchiveListEntries(kArchive);
    EXPECT_FALSE(SaveSelectedPlaces(dir / "blocked/Italia.sel", {entries[0]}, kArchive, flag).ok());
    EXPECT_TRUE(flag);
}

TEST(PlaceSelection, AnEntryBeyondTheArchiveIsLeftOut)
{
    const auto entries = ArchiveListEntries(kArchive);
    std::size_t leftOut = 0;
    // The archive has 5 records, so number 9 points to none. That entry is skipped and counted,
    // and the one after it is still written: 2 records, 128 bytes.
    const std::string content =
        SelectionFileContent({entries[0], PlaceListEntry(kArchive[0], 9), entries[2]}, kArchive, &leftOut);
    EXPECT_EQ(content.size(), 2 * kSelectedPlaceRecordBytes);
    EXPECT_EQ(leftOut, 1u);
}

TEST(PlaceSelection, SearchFindsTheFirstLocalityHoldingTheText)
{
    const std::vector<std::string> entries = {FixedText("ANZIO", 22) + FixedText("LAZIO", 20) + "00002",
                                              FixedText("ROMA", 22) + FixedText("LAZIO", 20) + "00001",
                                              FixedText("ROMANO", 22) + FixedText("LOMBARDIA", 20) + "00003"};
    struct Case {
        const char* text;
        std::optional<std::size_t> found;
    };
    // The text may stand anywhere in the locality, as "NZ" in ANZIO, and the first such row wins.
    // "lazio" finds nothing because the region column is not searched.
    const Case cases[] = {{"rom", 1}, {"ROMAN", 2}, {"", 0}, {"lazio", std::nullopt}, {"xyz", std::nullopt},
                          {"NZ", 0}};
    for (const Case& c : cases) EXPECT_EQ(FindLocality(entries, c.text), c.found) << c.text;
    // With no rows even the empty text, which otherwise finds row 0, has no result.
    EXPECT_EQ(FindLocality({}, ""), std::nullopt);
}

TEST(PlaceSelection, SearchFoldsAccentedLettersAndPrefersTheWholeName)
{
    const auto entry = [](const char* locality, const char* region, const char* number) {
        return FixedText(locality, 22) + FixedText(region, 20) + number;
    };
    // Row and record number differ on purpose: results are rows of the list, so "Roma" must give
    // 3, which is also not the first row holding those letters.
    const std::vector<std::string> entries = {entry("BASSANO ROMANO", "LAZIO", "00004"),
                                              entry("CANTÙ", "LOMBARDIA", "00001"),
                                              entry("FORLÌ", "EMILIA ROMAGNA", "00002"),
                                              entry("ROMA", "LAZIO", "00003")};
    struct Case {
        const char* text;
        std::optional<std::size_t> found;
    };
    // A whole name beats an earlier partial match: "Roma" passes over BASSANO ROMANO, while "rom"
    // is no whole name and takes row 0. Case is folded for accented letters too, but the accent
    // counts: "forli" does not find FORLÌ.
    const Case cases[] = {{"forlì", 2}, {"FORLÌ", 2}, {"Forlì", 2}, {"cantù", 1}, {"ntù", 1},
                          {"Roma", 3},  {"roma ", 3}, {"rom", 0},   {"romano", 0}, {"forli", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(FindLocality(entries, c.text), c.found) << c.text;
}

TEST(PlaceSelection, TextSelectsByRegionOnly)
{
    const auto entries = ArchiveListEntries(kArchive);
    // Results are row indices in list order, counted from 0, one less than the record number here.
    EXPECT_EQ(SelectByText(entries, "SICILIA"), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(SelectByText(entries, "LAZIO"), (std::vector<std::size_t>{0, 4}));
    EXPECT_EQ(SelectByText(entries, "ROMA"), (std::vector<std::size_t>{4}));  // in the region part only
    EXPECT_EQ(SelectByText(entries, "FIRENZE"), std::vector<std::size_t>{});
    // An empty text selects nothing, unlike the locality search, where it finds the first row.
    EXPECT_EQ(SelectByText(entries, ""), std::vector<std::size_t>{});
    EXPECT_EQ(SelectByText(entries, "sicilia"), std::vector<std::size_t>{});  // compared exactly
}

TEST(PlaceSelection, CoordinateWindowSelectsThePlacesInsideIt)
{
    const auto entries = ArchiveListEntries(kArchive);
    struct Case {
        const char* what;
        // The order is one corner, then the opposite one: west, north, east, south. East and north
        // are positive.
        int lonFrom, latFrom, lonTo, latTo;
        std::vector<std::size_t> selected;
    };
    // Bounds belong to the window, so CONFINE at 10E 40N is found by a window of that single
    // point. Reversed bounds give an empty window instead of wrapping round the globe: going on
    // eastwards from 14 to 10 would have reached CONFINE.
    const Case cases[] = {
        {"everything", -200, 100, 200, -100, {0, 1, 2, 3, 4}},
        {"central Italy", 10, 44, 14, 40, {0, 1, 4}},
        {"bounds included", 10, 40, 10, 40, {4}},
        {"decimal comma", 12, 36, 13, 35, {2}},
        {"west east of east", 14, 44, 10, 40, {}},
        {"north south of south", 10, 30, 14, 45, {}},
        {"no wrap across 180", 170, 90, -170, -90, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceSelectionCriteria k;
        k.LonFrom = c.lonFrom;
        k.LatFrom = c.latFrom;
        k.LonTo = c.lonTo;
        k.LatTo = c.latTo;
        EXPECT_EQ(SelectByCoordinates(entries, kArchive, k), c.selected);
    }
    // An entry whose record is gone is never selected.
    EXPECT_TRUE(SelectByCoordinates({PlaceListEntry(kArchive[0], 6)}, kArchive, {}).empty());
}

TEST(PlaceSelection, BoundListsRunInStepsOfTwo)
{
    const auto lon = LongitudeBoundChoices();
    const auto lat = LatitudeBoundChoices();
    ASSERT_EQ(lon.size(), 181u);
    ASSERT_EQ(lat.size(), 91u);
    EXPECT_EQ(lon.front(), " 180 W");
    EXPECT_EQ(lon[1], " 178 W");
    // Entry i stands for -180 + 2 * i degrees: 89 gives -2, written as 2 W, and 90 gives 0, which
    // is written with E. Latitudes run the other way, 90 - 2 * i, so 45 gives 0 N and 46 gives 2
    // S.
    EXPECT_EQ(lon[89], " 2 W");
    EXPECT_EQ(lon[90], " 0 E");
    EXPECT_EQ(lon[91], " 2 E");
    EXPECT_EQ(lon.back(), " 180 E");
    EXPECT_EQ(lat.front(), " 90 N");
    EXPECT_EQ(lat[45], " 0 N");
    EXPECT_EQ(lat[46], " 2 S");
    EXPECT_EQ(lat.back(), " 90 S");
    // The way back from text to degrees: W and S turn the number negative, matching the signs used
    // by the coordinate window.
    EXPECT_EQ(BoundChoiceDegrees(" 178 W"), -178);
    EXPECT_EQ(BoundChoiceDegrees(" 0 E"), 0);
    EXPECT_EQ(BoundChoiceDegrees(" 90 S"), -90);
    EXPECT_EQ(BoundChoiceDegrees(" 44 N"), 44);
}
