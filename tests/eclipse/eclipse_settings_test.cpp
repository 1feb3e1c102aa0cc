/*
 * Checks how eclipse state travels to and from fixed-width binary files, and how the state's
 * tables guard their bounds. The settings tests save a state through a pair of temporary folders,
 * read the bytes or load them into a fresh state, and compare; damaged input must give an error
 * that names the file and leave the state as it was. The place tests write one encoded record,
 * load it as the primary or secondary site, and follow the effects on coordinates, time zone and
 * map mark. The last tests cover the observer's geocentric terms, curve capacities and
 * out-of-range indices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "../temp_dir.hpp"
#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "platform/code_page.hpp"

using orvo::EclipseState;
using orvo::ProgramFiles;
using orvo::test::TempDir;

namespace {

// Folders of one test: the program folder and the per-user folder.
struct Folders {
    // Must stay declared before files: members are initialised in declaration order, and files
    // builds its two paths from dir.
    TempDir dir;
    ProgramFiles files{dir / "program", dir / "user"};
};

// Every value here survives a save unchanged, so tests can compare with plain equality. The
// historical year is whole because saving rounds it, the height 21.5 is exact in a float, and the
// name is already filled to 42 characters because loading returns it at that width. The two flags
// differ, so a swap between them would show.
EclipseState sampleState()
{
    EclipseState s;
    s.Year = -43;
    s.HistoricalYear = -44.0f;
    s.EraText = "AC";
    s.TimeZone = 1;
    s.SiteLongitude = 12.4833;
    s.SiteLatitude = 41.9;
    s.SiteHeight = 21.5f;
    s.SiteName = orvo::FixedText("ROMA                  LAZIO", 42);
    s.SiteKind = orvo::SiteKind::PlaceList;
    s.DeltaT = 0.123456789;
    s.DeltaTAuto = false;
    s.TimeZoneAuto = true;
    return s;
}

}  // namespace

// The comparisons are exact, even for the doubles: the record holds coordinates and delta T in
// binary, so nothing is lost to decimal text. The file size pins the record to 84 bytes, an offset
// that later tests use to find what follows it.
TEST(EclipseSettings, SaveAndLoadRestoreAllTwelveFields)
{
    Folders f;
    EclipseState saved = sampleState();
    ASSERT_TRUE(orvo::SaveEclipseSettings(saved, f.files));

    EclipseState loaded;
    ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
    EXPECT_EQ(loaded.Year, saved.Year);
    EXPECT_EQ(loaded.HistoricalYear, saved.HistoricalYear);
    EXPECT_EQ(loaded.EraText, saved.EraText);
    EXPECT_EQ(loaded.TimeZone, saved.TimeZone);
    EXPECT_EQ(loaded.SiteLongitude, saved.SiteLongitude);
    EXPECT_EQ(loaded.SiteLatitude, saved.SiteLatitude);
    EXPECT_EQ(loaded.SiteHeight, saved.SiteHeight);
    EXPECT_EQ(loaded.SiteName, saved.SiteName);
    EXPECT_EQ(loaded.SiteKind, saved.SiteKind);
    EXPECT_EQ(loaded.DeltaT, saved.DeltaT);
    EXPECT_EQ(loaded.DeltaTAuto, saved.DeltaTAuto);
    EXPECT_EQ(loaded.TimeZoneAuto, saved.TimeZoneAuto);
    EXPECT_EQ(orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile)).size(), 84u);
}

// Fixes the byte offsets that files already on disk depend on: year at 0, era at 4, longitude at
// 8, site name from 28 to 69, flags at 80 and 82. A round trip alone would not notice a field that
// moved in both the writer and the reader.
TEST(EclipseSettings, RecordLayoutIsLittleEndianFieldByField)
{
    Folders f;
    EclipseState s = sampleState();
    ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
    const std::string bytes = orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile));
    ASSERT_EQ(bytes.size(), 84u);
    std::int16_t year;
    // memcpy reads the field without any alignment demand on the string's buffer. It takes the
    // bytes in the order of the host, so the comparison stands for little-endian storage on a
    // little-endian machine.
    std::memcpy(&year, bytes.data(), 2);
    EXPECT_EQ(year, -43);
    EXPECT_EQ(bytes.substr(4, 2), "AC");
    double longitude;
    std::memcpy(&longitude, bytes.data() + 8, 8);
    EXPECT_EQ(longitude, 12.4833);
    EXPECT_EQ(bytes.substr(28, 42), s.SiteName);
    // Two 16-bit flags close the record: DeltaTAuto at 80, then TimeZoneAuto at 82. True is stored
    // as -1, all bits set, and not as 1; the damaged-record test expects a stored 1 to be refused.
    std::int16_t flags[2];
    std::memcpy(flags, bytes.data() + 80, 4);
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[1], -1);
}

TEST(EclipseSettings, HistoricalYearIsStoredRoundedHalvesToEven)
{
    struct Case {
        float historicalYear;
        float expected;
    };
    // The halves tell the rounding rules apart: 2.5 goes down to 2 while 3.5 goes up to 4, and
    // -44.5 goes to -44. Rounding away from zero would give 3 and -45; truncation would give 3 for
    // 3.5. The last comparison also accepts a negative zero for -0.5.
    const Case cases[] = {{2.5f, 2.0f}, {3.5f, 4.0f}, {-0.5f, 0.0f}, {2.4f, 2.0f}, {2.6f, 3.0f}, {-44.5f, -44.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.historicalYear);
        // A new pair of folders for each case, since a save keeps parts of a file that already
        // exists and one case could otherwise influence the next.
        Folders f;
        EclipseState s = sampleState();
        s.HistoricalYear = c.historicalYear;
        ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
        EclipseState loaded;
        ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
        EXPECT_EQ(loaded.HistoricalYear, c.expected);
    }
}

TEST(EclipseSettings, SiteNameIsPaddedOrCutTo42Characters)
{
    struct Case {
        std::string name;
        std::string expected;
    };
    // Short names are filled with blanks: 7 letters and 35 blanks make 42. Blanks typed at the end
    // cannot be told from the filling, so "Trailing" with three of them comes back as 8 letters
    // and 34 blanks.
    const Case cases[] = {
        {"Firenze", "Firenze" + std::string(35, ' ')},
        {"", std::string(42, ' ')},
        {std::string(50, 'x'), std::string(42, 'x')},
        {"Trailing   ", "Trailing" + std::string(34, ' ')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Folders f;
        EclipseState s = sampleState();
        s.SiteName = c.name;
        ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
        EclipseState loaded;
        ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
        EXPECT_EQ(loaded.SiteName, c.expected);
    }
}

// Saving replaces the first 84 bytes and must not truncate the file, because a longer file may
// carry data behind the record.
TEST(EclipseSettings, BytesAfterTheRecordAreLeftAsTheyAre)
{
    Folders f;
    // A file written with a record length of 128: 44 bytes after the record.
    EclipseState first = sampleState();
    // Starts as the 84 encoded bytes of a default record; the loop then brings it to 128. The
    // added bytes run from 0xA0 to 0xCB without repeating, so a tail that was shifted, and not
    // just one that was lost, would fail the comparison.
    std::string old = orvo::EncodeEclipseSettings(orvo::EclipseSettingsRecord{});
    for (int i = 0; i < 44; ++i) old += static_cast<char>(0xA0 + i);
    f.dir.write("user/parametri/Eclipse.cfg", old);

    ASSERT_TRUE(orvo::SaveEclipseSettings(first, f.files));
    const std::string now = orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile));
    ASSERT_EQ(now.size(), 128u);
    EXPECT_EQ(now.substr(84), old.substr(84));
    EclipseState loaded;
    ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
    // An untouched tail would also result from a save that wrote nothing, so the record itself has
    // to show the new year.
    EXPECT_EQ(loaded.Year, first.Year);
}

// With no user file yet, the save takes the delivered file as its base, lays the record over the
// first 84 bytes and writes the result to the user folder. The four bytes "tail" show where the
// base came from, and the program folder must stay byte for byte the same.
TEST(EclipseSettings, SaveStartsFromTheDeliveredFileAndWritesTheUsersCopy)
{
    Folders f;
    std::string delivered = orvo::EncodeEclipseSettings(orvo::EclipseSettingsRecord{}) + "tail";
    f.dir.write("program/parametri/Eclipse.cfg", delivered);
    EclipseState s = sampleState();
    ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
    EXPECT_EQ(orvo::test::slurp(f.dir / "program/parametri/Eclipse.cfg"), delivered);
    const std::string user = orvo::test::slurp(f.dir / "user/parametri/Eclipse.cfg");
    EXPECT_EQ(user.substr(84), "tail");
}

TEST(EclipseSettings, DamagedRecordsAreRefusedAndChangeNothing)
{
    // Builds the bytes of a record with a single field spoiled. Both years are set to 2024 first,
    // so that a refusal comes from the field under test and not from a default year. The encoder
    // is used directly because SaveEclipseSettings would refuse such values before they reached a
    // file.
    const auto record = [](auto change) {
        orvo::EclipseSettingsRecord r;
        r.Year = 2024;
        r.HistoricalYear = 2024;
        change(r);
        return orvo::EncodeEclipseSettings(r);
    };
    struct Case {
        const char* source;
        std::string bytes;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The first two rows fail on length, one of them by a single byte (83 of 84). The others have
    // the full length and fail on content, so the loader has to check ranges, finiteness, the era
    // text and the flag values.
    const Case cases[] = {
        {"empty file", ""},
        {"cut short", record([](auto&) {}).substr(0, 83)},
        {"year beyond 6500", record([](auto& r) { r.Year = 7000; })},
        {"year before -4712", record([](auto& r) { r.Year = -5000; })},
        {"historical year out of range", record([](auto& r) { r.HistoricalYear = 9000; })},
        {"era neither blank nor AC nor DC", record([](auto& r) { r.EraText = "BC"; })},
        {"time zone 15", record([](auto& r) { r.TimeZone = 15; })},
        {"time zone -13", record([](auto& r) { r.TimeZone = -13; })},
        {"longitude NaN", record([nan](auto& r) { r.SiteLongitude = nan; })},
        {"longitude 181", record([](auto& r) { r.SiteLongitude = 181.0; })},
        {"latitude -91", record([](auto& r) { r.SiteLatitude = -91.0; })},
        {"negative height", record([](auto& r) { r.SiteHeight = -1.0f; })},
        {"height infinite", record([](auto& r) { r.SiteHeight = std::numeric_limits<float>::infinity(); })},
        {"site kind 4", record([](auto& r) { r.SiteKind = 4; })},
        {"delta T NaN", record([nan](auto& r) { r.DeltaT = nan; })},
        {"delta T 100 days", record([](auto& r) { r.DeltaT = 100.0; })},
        {"flag 1", record([](auto& r) { r.DeltaTAuto = 1; })},
        {"flag 7", record([](auto& r) { r.TimeZoneAuto = 7; })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Folders f;
        f.dir.write("user/parametri/Eclipse.cfg", c.bytes);
        // The state begins with values of its own, so a loader that copied fields before it had
        // checked the whole record would be caught by the year or the name.
        EclipseState s = sampleState();
        const auto status = orvo::LoadEclipseSettings(s, f.files);
        // An assertion that ends the test here, because the lines below read the error, which has
        // a meaning only when the load failed.
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error().file, "Eclipse.cfg");
        EXPECT_NE(status.error().message().find("Eclipse.cfg"), std::string::npos);
        EXPECT_EQ(s.Year, -43);
        EXPECT_EQ(s.SiteName, sampleState().SiteName);
    }
}

// A site at +13 or +14 had every save refused, and the reload before each
// computation brought back the year and place saved before.
TEST(EclipseSettings, TimeZonesOfTheSiteWindowSaveAndReload)
{
    struct Case {
        const char* source;
        int zone;
    };
    // Both ends of the accepted range, -12 and +14; the damaged-record test has the neighbours -13
    // and 15 refused.
    const Case cases[] = {
        {"west end, -12", -12},
        {"Tonga, +13", 13},
        {"Line Islands, +14", 14},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Folders f;
        EclipseState old = sampleState();
        old.Year = 2024;
        old.HistoricalYear = 2024.0f;
        old.EraText = "  ";
        ASSERT_TRUE(orvo::SaveEclipseSettings(old, f.files));

        // The second save changes the year together with the zone. If it were refused, the file
        // would still hold 2024, and the reload would show the old year as well as the old zone.
        EclipseState s = old;
        s.TimeZone = c.zone;
        s.Year = 2030;
        s.HistoricalYear = 2030.0f;
        ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
        EclipseState loaded;
        ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
        EXPECT_EQ(loaded.TimeZone, c.zone);
        EXPECT_EQ(loaded.Year, 2030);
    }
}

TEST(EclipseSettings, UnreadableFileKeepsTheDefaultsAndIsWrittenAtTheNextSave)
{
    Folders f;
    // Seven bytes, far short of a record. The load fails and the state stays usable; the save that
    // follows must not treat the unreadable file as a reason to fail, or the user could never get
    // settings stored again.
    f.dir.write("user/parametri/Eclipse.cfg", "garbage");
    EclipseState s = sampleState();
    EXPECT_FALSE(orvo::LoadEclipseSettings(s, f.files));
    EXPECT_EQ(s.Year, -43);
    ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
    EclipseState loaded;
    EXPECT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
    EXPECT_EQ(loaded.Year, -43);
}

// A save checks the state before it touches the file. All cases share one folder, and the file is
// compared with its first contents after each refusal, so even a partial write would show.
TEST(EclipseSettings, StateOutOfRangeIsNotSavedOverGoodSettings)
{
    Folders f;
    EclipseState good = sampleState();
    ASSERT_TRUE(orvo::SaveEclipseSettings(good, f.files));
    const std::string before = orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile));
    struct Case {
        const char* source;
        // A plain function pointer is enough because the lambdas in the table capture nothing. The
        // NaN is therefore written out inside its lambda and not taken from a local variable.
        void (*change)(EclipseState&);
    };
    // 40000 does not fit the 16-bit year of the record, whose largest value is 32767, so the range
    // has to be tested on the state's wider integer before it is narrowed.
    const Case cases[] = {
        {"longitude NaN", [](EclipseState& s) { s.SiteLongitude = std::numeric_limits<double>::quiet_NaN(); }},
        {"year 40000", [](EclipseState& s) { s.Year = 40000; }},
        {"latitude 100", [](EclipseState& s) { s.SiteLatitude = 100.0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseState bad = sampleState();
        c.change(bad);
        EXPECT_FALSE(orvo::SaveEclipseSettings(bad, f.files));
        EXPECT_EQ(orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile)), before);
    }
}

// The error carries the bare file name, without the folder, just as it does for a damaged file.
TEST(EclipseSettings, MissingFileIsReportedByName)
{
    Folders f;
    EclipseState s;
    const auto status = orvo::LoadEclipseSettings(s, f.files);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().file, "Eclipse.cfg");
}

namespace {

// Encodes the five text fields of a place into one fixed-width record. Nothing is validated here,
// which lets tests produce records with impossible coordinates.
std::string placeRecord(const std::string& locality, const std::string& region, const std::string& lon,
                        const std::string& lat, const std::string& height)
{
    orvo::PlaceRecord r{locality, region, lon, lat, height};
    return orvo::EncodePlaceRecord(r);
}

// Records what the engine asks of the map.
class MapRecorder : public orvo::ObserverMarkHooks {
public:
    // Keeps a reference to the state, not a copy, so that each call notes the longitude in force
    // at that moment. The state must outlive the recorder.
    explicit MapRecorder(bool open, const EclipseState& state) : m_open(open), m_state(state) {}
    bool ToggleObserverMarkOnOpenMap() override
    {
        // The call is noted before the answer, so "erase" appears in the list even when the map is
        // reported closed. std::to_string writes six decimals, hence "1.000000" in the expected
        // lists.
        calls.push_back("erase " + std::to_string(m_state.SiteLongitude));
        return m_open;
    }
    void ToggleObserverMark() override { calls.push_back("draw " + std::to_string(m_state.SiteLongitude)); }
    std::vector<std::string> calls;

private:
    bool m_open;
    const EclipseState& m_state;
};

}  // namespace

TEST(EclipseSites, PlaceRecordsGiveSignedCoordinatesAndHeight)
{
    struct Case {
        const char* source;
        std::string lon, lat, height;
        double longitude, latitude;
        float metres;
    };
    // The hemisphere letter gives the sign: "11,25W" becomes -11.25, with a comma read like a
    // point. Only capitals turn the sign, so "1.5w" and "2.5s" stay positive. Blank fields count
    // as zero and are not an error, and a height of 12000 is still accepted.
    const Case cases[] = {
        {"east and north with a point", "11.25E", "43.9N", "  120", 11.25, 43.9, 120.0f},
        {"west and south with a comma", "11,25W", "43,9S", "     ", -11.25, -43.9, 0.0f},
        {"blanks around the fields", " 0.5W   ", " 0.1S  ", "12000", -0.5, -0.1, 12000.0f},
        {"lower-case w counts as east", "1.5w", "2.5s", "0", 1.5, 2.5, 0.0f},
        {"blank fields", "         ", "        ", "     ", 0.0, 0.0, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Folders f;
        // Another 64 bytes follow the record, so the loader must accept a file longer than one
        // record and take its fields from the start.
        f.dir.write("program/parametri/Coordpri.dat",
                    placeRecord("FIRENZE", "TOSCANA", c.lon, c.lat, c.height) + std::string(64, 'z'));
        EclipseState s;
        s.HistoricalYear = 2024;
        ASSERT_TRUE(orvo::LoadPrimarySite(s, f.files));
        EXPECT_DOUBLE_EQ(s.SiteLongitude, c.longitude);
        EXPECT_DOUBLE_EQ(s.SiteLatitude, c.latitude);
        EXPECT_EQ(s.SiteHeight, c.metres);
        // The name in the state joins the two fields at their fixed widths, 22 for the locality
        // and 20 for the region, which makes the 42 characters of the settings record.
        EXPECT_EQ(s.SiteName, orvo::FixedText("FIRENZE", 22) + orvo::FixedText("TOSCANA", 20));
        EXPECT_DOUBLE_EQ(s.SiteLatitudeRad, c.latitude * orvo::kDegToRad);
    }
}

// The site file's UTF-8 went into the fixed records as it was, two bytes for
// "ì", and a cut at 42 bytes could split a character.
TEST(EclipseRecords, ForliIsOneCodePageByteInBothRecordsAndUtf8InTheState)
{
    const std::string forli = "Forl\xC3\xAC";  // "Forlì" in UTF-8
    {
        SCOPED_TRACE("settings record");
        Folders f;
        EclipseState s = sampleState();
        s.SiteName = orvo::FixedText(forli, orvo::kSiteNameLength);
        ASSERT_TRUE(orvo::SaveEclipseSettings(s, f.files));
        const std::string bytes = orvo::test::slurp(f.files.writePath(orvo::kEclipseSettingsFile));
        ASSERT_EQ(bytes.size(), orvo::kEclipseSettingsRecordBytes);
        // The accented letter is one byte on disk, so 5 bytes and 37 blanks fill the field. In the
        // state the same name is 42 characters but 43 bytes, because UTF-8 needs two for that
        // letter.
        EXPECT_EQ(bytes.substr(28, 42), "Forl\xEC" + std::string(37, ' '));
        EclipseState loaded;
        ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, f.files));
        EXPECT_EQ(loaded.SiteName, forli + std::string(37, ' '));
    }
    {
        SCOPED_TRACE("place record");
        const std::string bytes = placeRecord(forli, "EMILIA-ROMAGNA", "12.04E", "44.22N", "34");
        ASSERT_EQ(bytes.size(), orvo::kPlaceRecordBytes);
        EXPECT_EQ(bytes.substr(0, 22), "Forl\xEC" + std::string(17, ' '));
        // The longitude must still begin at byte 42. A locality written as UTF-8 would push this
        // and the later fields one byte along.
        EXPECT_EQ(bytes.substr(42, 6), "12.04E");
        Folders f;
        f.dir.write("program/parametri/Coordsec.dat", bytes);
        EclipseState s;
        s.HistoricalYear = 2024;
        ASSERT_TRUE(orvo::LoadSecondarySite(s, f.files));
        EXPECT_EQ(s.SiteName, orvo::FixedText(forli, 22) + orvo::FixedText("EMILIA-ROMAGNA", 20));
        EXPECT_DOUBLE_EQ(s.SiteLongitude, 12.04);
        // The load keeps the record in PlaceBuffer, and encoding it again must give identical
        // bytes, so the conversion to UTF-8 and back loses nothing.
        EXPECT_EQ(orvo::EncodePlaceRecord(s.PlaceBuffer), bytes);
    }
}

TEST(EclipseRecords, FixedWidthsCountCharactersAndTheCodePageMapsWhatItHas)
{
    struct Case {
        const char* source;
        std::string utf8;
        std::size_t width;
        std::string fixed;     // FixedText, UTF-8
        std::string codePage;  // its Windows-1252 bytes
    };
    // Widths count characters: "À là" has 4 characters in 6 bytes, so width 6 still adds two
    // blanks, where counting bytes would add none. Some literals are split before a "d" because it
    // is a hexadecimal digit and would be swallowed by the escape in front of it.
    const Case cases[] = {
        {"cut after a whole ì", std::string(41, 'x') + "\xC3\xAC" + "abc", 42, std::string(41, 'x') + "\xC3\xAC",
         std::string(41, 'x') + "\xEC"},
        {"accents padded by characters", "\xC3\x80 l\xC3\xA0", 6, "\xC3\x80 l\xC3\xA0  ", "\xC0 l\xE0  "},
        {"euro sign and typographic quote", "\xE2\x82\xAC \xE2\x80\x99", 3, "\xE2\x82\xAC \xE2\x80\x99", "\x80 \x92"},
        {"letters the code page lacks", "\xC5\x81\xC3\xB3" "d\xC5\xBA", 4, "\xC5\x81\xC3\xB3" "d\xC5\xBA", "?\xF3" "d?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::FixedText(c.utf8, c.width), c.fixed);
        EXPECT_EQ(orvo::toWindows1252(c.fixed), c.codePage);
        // A question mark stands for a letter the code page lacks, and the original cannot be
        // recovered from it. The way back is therefore checked just for rows that were converted
        // in full.
        if (c.codePage.find('?') == std::string::npos) {
            EXPECT_EQ(orvo::fromWindows1252(c.codePage), c.fixed);
        }
    }
}

TEST(EclipseSites, AutomaticTimeZoneFollowsTheLoadedLongitude)
{
    struct Case {
        std::string lon;
        int zone;
    };
    // One hour for 15 degrees, rounded to the nearest, with halves going away from zero: 7.5 / 15
    // = 0.5 gives 1 to the east and -1 to the west. 22.4 / 15 = 1.49 gives 1, while 22.6 / 15 =
    // 1.51 gives 2, negative for west.
    const Case cases[] = {{"7.5W", -1}, {"22.4E", 1}, {"22.6W", -2}, {"7.5E", 1}, {"0.0E", 0}, {"180E", 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lon);
        Folders f;
        f.dir.write("program/parametri/Coordsec.dat", placeRecord("X", "Y", c.lon, "10N", "0"));
        EclipseState s;
        // A zone that no row expects, so a load that left it alone cannot pass by chance.
        s.TimeZone = 5;
        s.TimeZoneAuto = true;
        ASSERT_TRUE(orvo::LoadSecondarySite(s, f.files));
        EXPECT_EQ(s.TimeZone, c.zone);
    }
    Folders f;
    f.dir.write("program/parametri/Coordsec.dat", placeRecord("X", "Y", "22.4E", "10N", "0"));
    EclipseState fixed;
    // The automatic flag keeps its default here, and the zone set by hand must survive the load;
    // in automatic mode 22.4E would have changed it to 1.
    fixed.TimeZone = 5;
    ASSERT_TRUE(orvo::LoadSecondarySite(fixed, f.files));
    EXPECT_EQ(fixed.TimeZone, 5);
}

TEST(EclipseSites, MissingOrDamagedSiteFilesChangeNothing)
{
    struct Case {
        const char* source;
        std::string bytes;
        // Separates a file that is absent from one that exists with unusable contents.
        bool write;
    };
    const Case cases[] = {
        {"missing file", "", false},
        {"short record", placeRecord("A", "B", "1E", "1N", "0").substr(0, 63), true},
        {"longitude beyond 180", placeRecord("A", "B", "190E", "1N", "0"), true},
        {"latitude beyond 90", placeRecord("A", "B", "1E", "95N", "0"), true},
        {"height beyond 12000", placeRecord("A", "B", "1E", "1N", "20000"), true},
        {"negative height", placeRecord("A", "B", "1E", "1N", "-5"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        Folders f;
        if (c.write) f.dir.write("program/parametri/Coordpri.dat", c.bytes);
        EclipseState s = sampleState();
        // The map is reported open on purpose: a load that erased the mark before it had checked
        // the record would leave a call in the list, and the map would be without its mark after
        // the failure.
        MapRecorder map(true, s);
        s.Map = &map;
        const auto status = orvo::LoadPrimarySite(s, f.files);
        ASSERT_FALSE(status);
        EXPECT_EQ(status.error().file, "Coordpri.dat");
        EXPECT_EQ(s.SiteLongitude, 12.4833);
        EXPECT_EQ(s.SiteName, sampleState().SiteName);
        EXPECT_TRUE(map.calls.empty());
    }
}

// Toggling draws or erases the same mark, so the order matters: the first toggle must happen while
// the state still has the old longitude 1, the second after it has become 2. When the first call
// answers that no map is open, the second must not follow.
TEST(EclipseSites, ObserverMarkMovesOnlyWhenAMapIsOpen)
{
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open);
        Folders f;
        f.dir.write("program/parametri/Coordpri.dat", placeRecord("A", "B", "2E", "1N", "0"));
        EclipseState s;
        s.SiteLongitude = 1.0;
        MapRecorder map(open, s);
        s.Map = &map;
        ASSERT_TRUE(orvo::LoadPrimarySite(s, f.files));
        const std::vector<std::string> expected =
            open ? std::vector<std::string>{"erase 1.000000", "draw 2.000000"} : std::vector<std::string>{"erase 1.000000"};
        EXPECT_EQ(map.calls, expected);
    }
}

// The historical year selects the ellipsoid, so it has to be set before the update. The site is
// given in degrees; the radians used further down are derived by the update itself.
TEST(EclipseSites, GeocentricTermsOfPalomar)
{
    // Meeus, Astronomical Algorithms, ex. 10.a: Palomar, 33 21' 22" N, 1706 m:
    // rho sin phi' = 0.546861, rho cos phi' = 0.836339 on the IAU 1976
    // ellipsoid; the IAU 1964 ellipsoid of the engine differs by about 1e-7.
    constexpr double kRhoTolerance = 2e-6;
    EclipseState s;
    s.HistoricalYear = 2000;
    s.SiteLatitude = 33.0 + 21.0 / 60.0 + 22.0 / 3600.0;
    s.SiteHeight = 1706.0f;
    orvo::UpdateObserverGeocentric(s);
    EXPECT_NEAR(s.SiteRhoSinPhi, 0.546861, kRhoTolerance);
    EXPECT_NEAR(s.SiteRhoCosPhi, 0.836339, kRhoTolerance);
    // Dip of the horizon: 19.3' x sqrt(h / 100 m).
    EXPECT_NEAR(s.HorizonDip, -19.3 / 60.0 * std::sqrt(17.06), 1e-12);
    // The same terms from the site's latitude and height on the year's ellipsoid.
    const auto o = orvo::ComputeObserverGeocentric(s.HistoricalYear, orvo::EarthEllipsoidOfYear(s.HistoricalYear),
                                                   s.SiteLatitudeRad, s.SiteHeight);
    // Exact equality is intended: the state and the free function must reach the same doubles from
    // the same inputs, and a separate formula in either place would soon differ in the last
    // digits.
    EXPECT_EQ(o.RhoSinPhi, s.SiteRhoSinPhi);
    EXPECT_EQ(o.RhoCosPhi, s.SiteRhoCosPhi);
    EXPECT_EQ(o.HorizonDip, s.HorizonDip);
    // The context the engine reads carries them.
    const orvo::EclipseContext context = orvo::MakeEclipseContext(s);
    EXPECT_EQ(context.Site.RhoSinPhi, s.SiteRhoSinPhi);
    EXPECT_EQ(context.Site.RhoCosPhi, s.SiteRhoCosPhi);
    EXPECT_EQ(context.Earth.E2, 0.00669454);

    s.SiteHeight = 0.0f;
    orvo::UpdateObserverGeocentric(s);
    // At sea level the dip vanishes. The earlier value, about -1.33 degrees for 1706 m, has to be
    // replaced and not left standing.
    EXPECT_EQ(s.HorizonDip, 0.0);
}

namespace {

// Fills a curve to its capacity; the points it took.
int fill(orvo::Curve& curve)
{
    // The loop ends when the curve refuses a point, so it relies on add returning false at
    // capacity. The refused point is not counted.
    int added = 0;
    while (curve.add(1.0, 2.0, 3.0)) ++added;
    return added;
}

}  // namespace

// A state holds curves for one kind of eclipse at a time: sizing the solar set leaves the lunar
// curves with capacity 0, and the reverse. With capacity 0, add refuses the first point already,
// so drawing into the wrong set stores nothing.
TEST(EclipseCurves, AllocationSizesOneKindAndReleasesTheOther)
{
    EclipseState s;
    orvo::AllocateSolarCurveArrays(s);
    EXPECT_EQ(s.CentralLine.capacity(), 130);
    EXPECT_EQ(s.UmbraLimit1.capacity(), 130);
    EXPECT_EQ(s.UmbraLimit2.capacity(), 130);
    EXPECT_EQ(s.PenumbraNorth.capacity(), 130);
    EXPECT_EQ(s.PenumbraSouth.capacity(), 130);
    EXPECT_EQ(s.EqualMagNorth.capacity(), 130);
    EXPECT_EQ(s.EqualMagSouth.capacity(), 130);
    EXPECT_EQ(s.MaxRiseSet.capacity(), 220);
    EXPECT_EQ(s.BeginEndRiseSet.capacity(), 220);
    EXPECT_EQ(s.Outline.capacity(), 370);
    EXPECT_EQ(s.HorizonMax.Points.capacity(), 0);
    EXPECT_EQ(s.HorizonU3.Points.capacity(), 0);
    EXPECT_TRUE(s.CentralLine.empty());
    // A curve takes points up to its capacity and refuses the next.
    EXPECT_EQ(fill(s.CentralLine), 130);
    EXPECT_FALSE(s.CentralLine.add(5.0, 5.0));
    EXPECT_EQ(s.CentralLine.count(), 130);
    // The last point still has the 3.0 that fill passed as its third value, so the refused point
    // did not overwrite it.
    EXPECT_EQ(s.CentralLine.back().JdUt, 3.0);
    EXPECT_EQ(fill(s.Outline), 370);
    EXPECT_FALSE(s.HorizonU1.Points.add(1.0, 1.0));
    EXPECT_EQ(s.HorizonU1.Points.count(), 0);

    orvo::AllocateLunarCurveArrays(s);
    EXPECT_EQ(s.HorizonMax.Points.capacity(), 145);
    EXPECT_EQ(fill(s.HorizonMax.Points), 145);
    EXPECT_FALSE(s.HorizonMax.Points.add(2.0, 2.0));
    // A value other than zero, set so that the second sizing below can be seen to clear the
    // sub-lunar point along with the curve's points.
    s.HorizonMax.SubLunar.Latitude = 2.0f;
    EXPECT_EQ(s.CentralLine.capacity(), 0);
    EXPECT_EQ(s.CentralLine.count(), 0);
    EXPECT_FALSE(s.CentralLine.add(5.0, 5.0));
    EXPECT_EQ(s.HorizonU1.Points.capacity(), 145);
    EXPECT_EQ(s.HorizonU1.Points.count(), 0);

    // Sizing again discards the contents.
    orvo::AllocateLunarCurveArrays(s);
    EXPECT_EQ(s.HorizonMax.Points.count(), 0);
    EXPECT_EQ(s.HorizonMax.Points.capacity(), 145);
    EXPECT_EQ(s.HorizonMax.SubLunar.Latitude, 0.0f);
}

// Index ranges differ from table to table: TabulatedJd takes negative indices such as -4, while
// ListEventJd refuses 0. A bad index is answered with false on writing and with zero on reading,
// so callers that need to know must check what set returns.
TEST(EclipseState, FixedTablesRefuseWritesOutOfBounds)
{
    EclipseState s;
    EXPECT_TRUE(s.Lunar.TabulatedJd.set(-4, 1.0));
    EXPECT_FALSE(s.Lunar.TabulatedJd.set(5, 1.0));
    EXPECT_FALSE(s.ChartSunLon.set(8, 1.0f));
    EXPECT_FALSE(s.ListEventJd.set(0, 1.0));
    EXPECT_FALSE(s.YearTable.Rows.set(6, {}));
    EXPECT_EQ(s.ChartSunLon.get(8), 0.0f);
}
