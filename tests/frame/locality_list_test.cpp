/*
 * Checks the list of places: the delivered file, parsing, formatting, name cleaning and the lookup
 * of a stored name. Reading accepts fewer entries than the list holds and keeps their number in
 * count, while writing puts out kLocalityCount entries, so a short file has full length after one
 * round trip. Damaged text gives an error with file name and line. Reading trims names and, like
 * cleanPlaceName, bounds their length.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/locality_list.hpp"
#include "frame/site_settings.hpp"

namespace {

// Delivered places: GeoNames coordinates, as data/sources/geo/localita_fixed.csv.
struct Place {
    int entry;
    const char* name;
    double longitude;
    double latitude;
};
const Place kDeliveredSamples[] = {{0, "Roma", 12.5113, 41.8919}, {16, "L'Aquila", 13.3995, 42.3505},
                                   {21, "Aosta", 7.3172, 45.7376}};

}  // namespace

TEST(LocalityList, DeliveredFileHoldsTheFixedPlacesAndEmptyUserEntries)
{
    auto list = orvo::readLocalityList(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / orvo::kLocalityFile);
    ASSERT_TRUE(list) << list.error().message();
    EXPECT_EQ(list->count, orvo::kLocalityCount);
    for (int i = 0; i < orvo::kLocalityCount; ++i) {
        SCOPED_TRACE(i);
        const auto& entry = list->entries[static_cast<std::size_t>(i)];
        // The equality works both ways: a fixed place without a name fails, and so does a user
        // entry that already has one.
        EXPECT_EQ(entry.Name.empty(), i >= orvo::kFixedLocalityCount);
        // size() counts bytes, so for delivered names this is at least as strict as the limit in
        // characters.
        EXPECT_LE(entry.Name.size(), orvo::kPlaceNameMaxLength);
        EXPECT_LE(std::abs(entry.Longitude), 180.0);
        EXPECT_LE(std::abs(entry.Latitude), 90.0);
    }
    for (const Place& p : kDeliveredSamples) {
        SCOPED_TRACE(p.name);
        const auto& entry = list->entries[static_cast<std::size_t>(p.entry)];
        EXPECT_EQ(entry.Name, p.name);
        EXPECT_DOUBLE_EQ(entry.Longitude, p.longitude);
        EXPECT_DOUBLE_EQ(entry.Latitude, p.latitude);
    }
}

TEST(LocalityList, ShortFileIsReadAndAlwaysWrittenWithAllEntries)
{
    auto list = orvo::parseLocalityList("\"  Roma \",12.5,41.9\r\n\"Milano\",9.19,45.46\r\n", "localita.ita");
    ASSERT_TRUE(list) << list.error().message();
    EXPECT_EQ(list->count, 2);
    EXPECT_EQ(list->entries[0].Name, "Roma");
    const std::string text = orvo::formatLocalityList(*list);
    // The first entry takes 18 characters and the second 21. The 40th is the opening quote of a
    // third entry, which proves that entries never read are written too.
    EXPECT_EQ(text.substr(0, 40), "\"Roma\",12.5,41.9\r\n\"Milano\",9.19,45.46\r\n\"");
    auto back = orvo::parseLocalityList(text, "localita.ita");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->count, orvo::kLocalityCount);
    EXPECT_EQ(back->entries[40].Name, "");
    EXPECT_EQ(back->entries[40].Longitude, 0.0);
}

TEST(LocalityList, DamagedFileFailsNamingFileAndLine)
{
    struct Case {
        const char* source;
        const char* text;
        int line;
    };
    // Line numbers start at 1, even for an empty file. 1e300 is a valid number, so that case fails
    // by the range check and not by number parsing.
    const Case cases[] = {
        {"latitude that is not a number", "\"Roma\",12.5,41.9\r\n\"Milano\",9.19,nord\r\n", 2},
        {"entry cut short", "\"Roma\",12.5,41.9\r\n\"Milano\",9.19", 2},
        {"quote left open", "\"Roma,12.5,41.9\r\n", 1},
        {"empty file", "", 1},
        {"only blanks and line ends", " \r\n\r\n", 1},
        {"longitude beyond 180", "\"Roma\",12.5,41.9\r\n\"Lontano\",1e300,45\r\n", 2},
        {"latitude beyond 90", "\"Roma\",12.5,41.9\r\n\"Polo\",9,90.5\r\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto list = orvo::parseLocalityList(c.text, "localita.ita");
        ASSERT_FALSE(list);
        EXPECT_EQ(list.error().file, "localita.ita");
        EXPECT_EQ(list.error().line, c.line);
    }
}

TEST(LocalityList, MoreEntriesThanTheListHoldsIsDamage)
{
    orvo::LocalityList full;
    full.count = orvo::kLocalityCount;
    // Entries without a name still take their place and line in the file, so this text is exactly
    // full and one more entry falls on line kLocalityCount + 1.
    const std::string text = orvo::formatLocalityList(full);
    ASSERT_TRUE(orvo::parseLocalityList(text, "localita.ita"));
    const auto longer = orvo::parseLocalityList(text + "\"Altro\",1,2\r\n", "localita.ita");
    ASSERT_FALSE(longer);
    EXPECT_EQ(longer.error().file, "localita.ita");
    EXPECT_EQ(longer.error().line, orvo::kLocalityCount + 1);
}

TEST(LocalityList, NamesLoseDoubleQuotesAndAreBounded)
{
    orvo::LocalityList list;
    list.count = 1;
    list.entries[0].Name = "Monte \"Alto\"";
    const std::string text = orvo::formatLocalityList(list);
    // The name's inner quotes are dropped, since a quote marks the end of the field in the file.
    // The last of the 19 characters opens the next entry.
    EXPECT_EQ(text.substr(0, 19), "\"Monte Alto\",0,0\r\n\"");
    EXPECT_EQ(orvo::cleanPlaceName(std::string(40, 'x')).size(), orvo::kPlaceNameMaxLength);
    // An overlong name is cut on reading and is not treated as damage.
    auto read = orvo::parseLocalityList("\"" + std::string(300, 'y') + "\",1,2\r\n", "localita.ita");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries[0].Name.size(), orvo::kPlaceNameMaxLength);
}

TEST(LocalityList, NamesAreCutByCharactersNotBytes)
{
    // 25 characters, one of them two bytes long in UTF-8.
    const std::string whole = "Sant'Angelo dei Lombardà";
    // The accented letter takes two bytes, so these 25 bytes are 24 characters, and the added x
    // brings the name exactly to the limit.
    ASSERT_EQ(whole.size(), 25u);
    const std::string name25 = whole + "x";  // 25 characters, 26 bytes
    EXPECT_EQ(orvo::cleanPlaceName(name25), name25);
    // 30 characters of two bytes each: 25 of them are kept, whole.
    std::string accents;
    for (int i = 0; i < 30; ++i) accents += "è";
    const std::string cut = orvo::cleanPlaceName(accents);
    EXPECT_EQ(cut.size(), 50u);
    // Bytes 48 and 49 are the 25th letter; finding it whole shows that the cut did not split a
    // character.
    EXPECT_EQ(cut.substr(48), "è");
    auto read = orvo::parseLocalityList("\"" + name25 + "\",1,2\r\n", "localita.ita");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->entries[0].Name, name25);
}

TEST(LocalityList, StoredNameSelectsTheLastMatchingEntry)
{
    orvo::LocalityList list;
    list.count = orvo::kLocalityCount;
    list.entries[3].Name = "Asiago";
    list.entries[30].Name = " Asiago ";
    // Entries 3 and 30 both match once blanks around the names are ignored on both sides; the
    // higher index wins.
    EXPECT_EQ(orvo::selectLocality(list, "Asiago  "), 30);
    EXPECT_EQ(orvo::selectLocality(list, "Nessuno"), 0);
    // Blank names match the empty user's entries, but a blank stored name
    // always means entry 0.
    EXPECT_EQ(orvo::selectLocality(list, "   "), 0);
    list.count = 10;  // entries not read are not offered
    EXPECT_EQ(orvo::selectLocality(list, "Asiago"), 3);
}

TEST(LocalityList, StrayContinuationBytesCountAsCharacters)
{
    // Bytes that continue no character (found by fuzzing) each count as one,
    // so the name stays within its bound in bytes too.
    const std::string stray(200, '\xB8');
    EXPECT_EQ(orvo::cleanPlaceName(stray).size(), orvo::kPlaceNameMaxLength);
    // The two letters and 23 stray bytes use up the 25 characters, so the remaining stray bytes
    // and the final accented letter are cut off.
    const std::string cut = orvo::cleanPlaceName("ab" + std::string(100, '\xB8') + "è");
    EXPECT_EQ(cut, "ab" + std::string(23, '\xB8'));
}
