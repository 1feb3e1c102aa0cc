// The place archives: the 64-byte record's number texts both ways, the
// record count, the reading of short and missing files, the replacement of
// an archive that keeps the old one whole on failure, and the checks a
// record passes before it becomes the observing site.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "eclipse/windows/place_archive.hpp"
#include "platform/files.hpp"
#include "../../temp_dir.hpp"
#include "../place_test_records.hpp"

namespace orvo {
namespace {

using test::TempDir;

// Longitude comes second here and the region last with a default, while test::place takes the
// region second; swapping two of these strings still compiles, so a call must follow the order of
// the helper it uses.
PlaceRecord place(const std::string& locality, const std::string& lon, const std::string& lat,
                  const std::string& height, const std::string& region = "LAZIO")
{
    return test::place(locality, region, lon, lat, height);
}

std::string archiveOf(std::initializer_list<PlaceRecord> records) { return test::archiveOf(records); }

// Takes typed texts through PlaceRecordFromEntry and compares the padded fields of the result. A
// longitude takes 9 characters, a latitude 8 and a height 5, which with the 22 of the locality and
// the 20 of the region make the 64 bytes.
TEST(PlaceArchive, EntriesBecomeRecordFields)
{
    struct Case {
        const char* source;
        PlaceEntry entry;
        const char* longitude;
        const char* latitude;
        const char* height;
    };
    // The letter needs one character of its field, so the number gets what remains: 33.86785 with
    // its S would take 9 of 8 characters, so it is rounded to 33.8679. A height is cut instead:
    // 123.45 loses its last character and gives 123.4.
    const Case cases[] = {
        {"typed sign dropped, the letter decides", {"A", "", "-12,5", "E", "41,9", "N", "20"}, "12.5E    ", "41.9N   ",
         "20   "},
        {"no leading zero", {"A", "", "0.5", "W", ".25", "S", "0"}, ".5W      ", ".25S    ", "0    "},
        {"height cut to five characters", {"A", "", "1", "E", "1", "N", "123.45"}, "1E       ", "1N      ", "123.4"},
        {"southern latitude with five decimals fits", {"A", "", "151.20732", "E", "33.86785", "S", "58"},
         "151.2073E", "33.8679S", "58   "},
        {"ends of the ranges", {"A", "", "180", "W", "90", "S", "12000"}, "180W     ", "90S     ", "12000"},
        {"no number reads 0", {"A", "", "abc", "E", "", "N", ""}, "0E       ", "0N      ", "0    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const PlaceEntryResult r = PlaceRecordFromEntry(c.entry);
        ASSERT_EQ(r.Failed, PlaceEntryField::None);
        EXPECT_EQ(r.Record.Longitude, c.longitude);
        EXPECT_EQ(r.Record.Latitude, c.latitude);
        EXPECT_EQ(r.Record.Height, c.height);
        EXPECT_EQ(EncodePlaceRecord(r.Record).size(), kPlaceRecordBytes);
        // Read back, the letter keeps its hemisphere.
        const PlaceEntry back = PlaceEntryFromRecord(r.Record);
        // Only the letters are compared, since the numbers may come back changed: the typed
        // "-12,5" is stored as 12.5, without its sign and with a point.
        EXPECT_EQ(back.LongitudeLetter, c.entry.LongitudeLetter);
        EXPECT_EQ(back.LatitudeLetter, c.entry.LatitudeLetter);
    }
}

TEST(PlaceArchive, EntriesOutOfRangeNameTheFirstBadField)
{
    struct Case {
        const char* source;
        PlaceEntry entry;
        PlaceEntryField failed;
    };
    // The fields are tested in the order longitude, latitude, height. The first row is bad in all
    // three and must name the longitude; in the second, "-180" passes because the size without the
    // sign is at the limit, so the latitude is named although the height is bad too.
    const Case cases[] = {
        {"longitude beyond 180", {"A", "", "180.01", "E", "100", "N", "99999"}, PlaceEntryField::Longitude},
        {"latitude beyond 90", {"A", "", "-180", "E", "-90.5", "N", "99999"}, PlaceEntryField::Latitude},
        {"height beyond 12000", {"A", "", "1", "E", "1", "N", "12001"}, PlaceEntryField::Height},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(PlaceRecordFromEntry(c.entry).Failed, c.failed);
    }
}

TEST(PlaceArchive, NumberTexts)
{
    struct Case {
        double value;
        const char* text;
    };
    // The texts carry no sign and no zero before the point, and hold at most seven significant
    // digits: 179.99999 has eight, rounds to 180.0000 and loses its trailing zeros.
    const Case cases[] = {{0.5, ".5"}, {-12.5, "12.5"}, {0.0, "0"}, {12000.0, "12000"}, {33.86785, "33.86785"},
                          {0.0001234567, ".0001234567"}, {179.99999, "180"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlaceNumberText(c.value), c.text);
    }
    // The second argument limits the length of the text, point included, and the value is rounded
    // to fit: 0.0001234567 gives .0001235 in 8 characters and .000123 in 7.
    EXPECT_EQ(PlaceNumberText(33.86785, 7), "33.8679");
    EXPECT_EQ(PlaceNumberText(0.0001234567, 8), ".0001235");
    EXPECT_EQ(PlaceNumberText(0.0001234567, 7), ".000123");
}

TEST(PlaceArchive, CodePageLettersTakeOneByte)
{
    const std::string bytes = EncodePlaceRecord(place("MARTÌ", "10.5E", "43.6N", "10", "TOSCANA"));
    ASSERT_EQ(bytes.size(), kPlaceRecordBytes);
    // The letter Ì is two bytes in the UTF-8 source but the single byte 0xCC in the record. The
    // blank that follows at position 5 shows that no second byte was written, which would shift
    // all later fields.
    EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 0xCC);
    EXPECT_EQ(bytes[5], ' ');
    EXPECT_EQ(DecodePlaceRecord(bytes, "x").value().Locality, FixedText("MARTÌ", 22));
}

TEST(PlaceArchive, SortKeysPutAccentedNamesBesideTheirBaseLetters)
{
    // Each name comes before the next one.
    const char* const names[] = {"LARINO", "LARISA", "Larisa", "LÀRISA", "LÀRISAS", "LAZISE", "LÖHNE", "LUCCA",
                                 "LYUDINOVO", "ROMA                  LAZIO", "ROMANO"};
    // Comparing neighbours is enough, because the order of the keys carries over from pair to
    // pair. Case and accents decide only between names with equal base letters, so LÀRISA follows
    // Larisa but stays before LAZISE; a blank sorts before a letter, which puts the ROMA row
    // before ROMANO.
    for (std::size_t i = 0; i + 1 < std::size(names); ++i) {
        SCOPED_TRACE(std::string(names[i]) + " before " + names[i + 1]);
        EXPECT_LT(PlaceSortKey(names[i]), PlaceSortKey(names[i + 1]));
    }
    EXPECT_EQ(PlaceSortKey("LÀRISA"), PlaceSortKey("LÀRISA"));
}

TEST(PlaceArchive, RecordCountIsTheLengthOver64Rounded)
{
    // The remainder decides: 223 bytes are 3.48 records and count as 3, while 224 bytes are 3.5
    // and count as 4. A file of 31 bytes therefore holds no record at all.
    EXPECT_EQ(PlaceRecordCount(0), 0u);
    EXPECT_EQ(PlaceRecordCount(3 * 64 + 31), 3u);
    EXPECT_EQ(PlaceRecordCount(3 * 64 + 32), 4u);
    EXPECT_EQ(PlaceRecordCount(31), 0u);
}

TEST(PlaceArchive, AShortLastRecordIsPaddedAndAMissingFileIsEmpty)
{
    TempDir dir;
    const std::string full = archiveOf({place("ROMA", "12.5E", "41.9N", "20"), place("RIETI", "12.8E", "42.4N", "405")});
    // The 104 bytes are 1.6 records and count as 2. The second record keeps its 22 characters of
    // locality and 18 of region; its longitude would start at byte 42, so it reads as blanks.
    const auto file = dir.write("a.dat", full.substr(0, 64 + 40));
    const auto records = ReadPlaceArchive(file);
    ASSERT_TRUE(records.ok()) << records.error().message();
    ASSERT_EQ(records->size(), 2u);
    EXPECT_EQ((*records)[1].Locality, FixedText("RIETI", 22));
    EXPECT_EQ((*records)[1].Longitude, FixedText("", 9));
    // A missing file is a success with no records, so a caller can't tell it from an empty archive
    // by the status.
    const auto none = ReadPlaceArchive(dir / "missing.dat");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none->empty());
}

TEST(PlaceArchive, DeletingTheFirstOfThreeMovesTheOthersUp)
{
    TempDir dir;
    const PlaceRecord a = place("ANZIO", "12.6E", "41.4N", "10");
    const PlaceRecord b = place("BRACCIANO", "12.2E", "42.1N", "280");
    const PlaceRecord c = place("CIVITAVECCHIA", "11.8E", "42.1N", "5");
    const auto delivered = dir.write("program/parametri/Italia.dat", archiveOf({a, b, c}));
    const auto user = dir / "user/parametri/Italia.dat";
    // Records are numbered from 1. The archive is read from the first path and written to the
    // second, whose folders this test has not made beforehand.
    ASSERT_TRUE(DeletePlaceRecord(delivered, user, 1).ok());
    auto bytes = readFile(user);
    ASSERT_TRUE(bytes.ok());
    EXPECT_EQ(bytes.value(), archiveOf({b, c}));
    // The delivered archive is untouched; no temporary archive is left.
    EXPECT_EQ(readFile(delivered).value(), archiveOf({a, b, c}));
    EXPECT_FALSE(std::filesystem::exists(dir / "user/parametri/Provv.dat"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "user/parametri"),
                            std::filesystem::directory_iterator()),
              1);
    // Two records are left, so number 3 names none and the call must fail.
    EXPECT_FALSE(DeletePlaceRecord(user, user, 3).ok());
}

TEST(PlaceArchive, AFailedReplaceLeavesTheOldArchiveByteIdentical)
{
    TempDir dir;
    const std::string old = archiveOf({place("ANZIO", "12.6E", "41.4N", "10"), place("BRACCIANO", "12.2E", "42.1N", "280")});
    const auto file = dir.write("parametri/Italia.dat", old);
    // A writer that leaves half the new archive in a temporary file and fails.
    const PlaceFileWriter failing = [&](const std::filesystem::path& path, const std::string& content) -> Status {
        // The partial content goes to a different file in the same folder, so the comparison at
        // the end fails if the archive itself is touched other than through the writer.
        std::string half = content.substr(0, content.size() / 2);
        (void)writeFileAtomic(path.parent_path() / "half.tmp", half);
        return Error{path.string(), 0, "disco pieno"};
    };
    EXPECT_FALSE(DeletePlaceRecord(file, file, 1, failing).ok());
    // Number 3 is one past the two records, so this is the append path; the delete above covers
    // the removal path. Both must pass the writer's failure on to the caller.
    EXPECT_FALSE(StorePlaceRecord(file, file, 3, place("X", "1E", "1N", "1"), failing).ok());
    EXPECT_EQ(readFile(file).value(), old);
}

TEST(PlaceArchive, StoringReplacesOrAppends)
{
    TempDir dir;
    const PlaceRecord a = place("ANZIO", "12.6E", "41.4N", "10");
    const PlaceRecord b = place("BRACCIANO", "12.2E", "42.1N", "280");
    const auto file = dir.write("a.dat", archiveOf({a}));
    ASSERT_TRUE(StorePlaceRecord(file, file, 2, b).ok());
    EXPECT_EQ(readFile(file).value(), archiveOf({a, b}));
    // A shorter locality replaces the whole old one.
    const PlaceRecord shorter = place("RI", "12.6E", "41.4N", "10");
    ASSERT_TRUE(StorePlaceRecord(file, file, 1, shorter).ok());
    EXPECT_EQ(readFile(file).value(), archiveOf({shorter, b}));
    // Storing accepts the numbers 1 to count + 1. With two records, 3 would append, but 4 would
    // leave a gap and is refused.
    EXPECT_FALSE(StorePlaceRecord(file, file, 4, b).ok());
}

TEST(PlaceArchive, ARecordIsCheckedBeforeItBecomesTheSite)
{
    struct Case {
        const char* source;
        const char* lon;
        const char* lat;
        const char* height;
        bool ok;
        double longitude;
        double latitude;
    };
    // The first row shows what a latitude without room for its letter does: 33.86785 fills all 8
    // characters, the hemisphere is unknown and the record is refused instead of being taken as
    // northern.
    const Case cases[] = {
        {"latitude without its letter", "12.5W", "33.86785", "10", false, 0, 0},
        {"west and south negative, letter kept", "12.5W", "33.8679S", "10", true, -12.5, -33.8679},
        {"a decimal comma", "12,5E", "41,9N", "20", true, 12.5, 41.9},
        {"no letter", "12.5", "41.9N", "20", false, 0, 0},
        {"wrong letter", "12.5N", "41.9N", "20", false, 0, 0},
        {"longitude beyond 180", "181E", "41.9N", "20", false, 0, 0},
        {"latitude beyond 90", "12E", "91N", "20", false, 0, 0},
        {"height beyond 12000", "12E", "41N", "12001", false, 0, 0},
        {"height not a number", "12E", "41N", "1x", false, 0, 0},
        {"blank record", "", "", "", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto site = PlaceSite(place("ROMA", c.lon, c.lat, c.height), "Italia.dat");
        ASSERT_EQ(site.ok(), c.ok);
        if (!c.ok) {
            // The error carries the name passed to PlaceSite, and a failed result has no site to
            // read, hence the continue.
            EXPECT_EQ(site.error().file, "Italia.dat");
            continue;
        }
        EXPECT_NEAR(site->Longitude, c.longitude, 1e-9);
        EXPECT_NEAR(site->Latitude, c.latitude, 1e-9);
        // The site name is the two fixed fields joined, 22 + 20 = 42 characters with their padding
        // kept.
        EXPECT_EQ(site->SiteName, FixedText("ROMA", 22) + FixedText("LAZIO", 20));
    }
}

TEST(PlaceArchive, TheDeliveredArchivesReadAsSites)
{
    for (PlaceArchive a : {PlaceArchive::Italia, PlaceArchive::Europa, PlaceArchive::Usa, PlaceArchive::Altre}) {
        const auto path = std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / PlaceArchiveFile(a);
        SCOPED_TRACE(path.string());
        const auto records = ReadPlaceArchive(path);
        ASSERT_TRUE(records.ok());
        // The lower bound is needed because a wrong path would read as an empty archive without an
        // error, and the loop below would then pass without checking a record.
        EXPECT_GT(records->size(), 1000u);
        EXPECT_LT(records->size(), kMaxPlaceRecords);
        // The ASSERT ends the test at the first bad record and prints its name, which avoids
        // thousands of repeated failures.
        for (const PlaceRecord& r : *records) ASSERT_TRUE(PlaceSite(r, path.string()).ok()) << PlaceName(r);
    }
}

}  // namespace
}  // namespace orvo
