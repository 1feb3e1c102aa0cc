/*
 * Exercises the text form of the site record: the full parse, the tolerant prefix parse, the
 * writer and the reader of a typed time zone. The full parse gives a result that holds either a
 * record or an error naming the file; the prefix parse gives a plain record with defaults for what
 * it could not read. No file is opened, since the text is passed in beside the name to report. The
 * limits and the rounding of the time zone hold for stored and typed values alike.
 */
#include <gtest/gtest.h>

#include "frame/site_settings.hpp"

using orvo::SiteItems;

// The input is already in the writer's own form, so the last comparison pins the item order, the
// quoting, the single backslashes, the plain "41.9" and the closing CR LF all at once.
TEST(SiteSettings, ReadsSevenItemsAndWritesThemBack)
{
    const std::string text = "12.4833,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n";
    auto site = orvo::parseSiteSettings(text, "coorDINA.GEO");
    ASSERT_TRUE(site) << site.error().message();
    EXPECT_DOUBLE_EQ(site->Longitude, 12.4833);
    EXPECT_DOUBLE_EQ(site->Latitude, 41.9);
    EXPECT_EQ(site->PlaceName, "Roma");
    EXPECT_EQ(site->TimeZone, 1);
    EXPECT_EQ(site->DeltaTFlag, "S");
    EXPECT_EQ(site->DataPath, "C:\\ORVO_4_0_1");
    EXPECT_EQ(orvo::formatSiteSettings(*site), text);
}

// The literal is split after the mark because a hex escape takes every hex digit that follows:
// "\xBF" joined to "12.5" would swallow the 12.
TEST(SiteSettings, FileSavedWithAByteOrderMarkReads)
{
    // As a common editor saves it in UTF-8.
    const auto site = orvo::parseSiteSettings("\xEF\xBB\xBF" "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n", "coorDINA.GEO");
    ASSERT_TRUE(site) << site.error().message();
    EXPECT_DOUBLE_EQ(site->Longitude, 12.5);
    EXPECT_EQ(site->PlaceName, "Roma");
}

// Without the third argument all seven items are required. SiteItems::Site is content with six,
// but four are too few for it: the time zone, item five, is then missing.
TEST(SiteSettings, MissingItemsFailForTheWholeRecordButNotForTheSite)
{
    const std::string six = "12.5,41.9,\"Roma\",\"\",1,\"N\"\r\n";
    EXPECT_FALSE(orvo::parseSiteSettings(six, "coorDINA.GEO"));
    EXPECT_TRUE(orvo::parseSiteSettings(six, "coorDINA.GEO", SiteItems::Site));
    const auto four = orvo::parseSiteSettings("12.5,41.9,\"Roma\",\"\"", "coorDINA.GEO", SiteItems::Site);
    ASSERT_FALSE(four);
    EXPECT_EQ(four.error().file, "coorDINA.GEO");
}

TEST(SiteSettings, ValuesOutsideWhatTheSiteWindowAcceptsMakeTheFileUnreadable)
{
    struct Case {
        const char* source;
        const char* text;
        bool ok;
    };
    // The first two rows pin the limits as inclusive: longitude -180 to 180, latitude -90 to 90,
    // time zone -12 to 14. Each refused row has a single item out of range, so that item alone
    // explains the failure.
    const Case cases[] = {
        {"the limits themselves", "-180,90,\"\",\"\",-12,\"S\",\"\"", true},
        {"the other limits", "180,-90,\"\",\"\",14,\"S\",\"\"", true},
        {"longitude 1e300", "1e300,41.9,\"\",\"\",1,\"S\",\"\"", false},
        {"longitude just beyond 180", "180.0001,41.9,\"\",\"\",1,\"S\",\"\"", false},
        {"latitude 1000", "12.5,1000,\"\",\"\",1,\"S\",\"\"", false},
        {"latitude -90.5", "12.5,-90.5,\"\",\"\",1,\"S\",\"\"", false},
        {"time zone 15", "12.5,41.9,\"\",\"\",15,\"S\",\"\"", false},
        {"time zone -13", "12.5,41.9,\"\",\"\",-13,\"S\",\"\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        for (const SiteItems items : {SiteItems::Site, SiteItems::All}) {
            const auto site = orvo::parseSiteSettings(c.text, "coorDINA.GEO", items);
            EXPECT_EQ(site.ok(), c.ok);
            if (!site) {
                EXPECT_EQ(site.error().file, "coorDINA.GEO");
            }
        }
    }
    // The site window's reader keeps the defaults from the bad item on.
    const auto prefix = orvo::parseSiteSettingsPrefix("12.5,1000,\"Roma\",\"\",2,\"N\",\"\"", "coorDINA.GEO");
    // Longitude 12.5 is read, latitude 1000 is refused and reading stops there, so "Roma" is not
    // taken although it is well formed.
    EXPECT_EQ(prefix.Latitude, 0.0);
    EXPECT_EQ(prefix.PlaceName, "");
}

TEST(SiteSettings, OverlongItemsAreCutWhenRead)
{
    // An overlong item is shortened, not refused. With one-byte characters the size in bytes
    // equals the number of characters kept.
    const std::string text = "0,0,\"" + std::string(5000, 'x') + "\",\"\",0,\"S\",\"\"";
    auto site = orvo::parseSiteSettings(text, "coorDINA.GEO");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->PlaceName.size(), orvo::kSiteItemMaxLength);
}

TEST(SiteSettings, OverlongItemsAreCutByCharactersNotBytes)
{
    // Each letter takes two bytes, so 300 of them make 600 bytes and 520 are kept. A limit counted
    // in bytes would keep only 130 letters.
    std::string accents;
    for (int i = 0; i < 300; ++i) accents += "è";
    const auto site = orvo::parseSiteSettings("0,0,\"" + accents + "\",\"\",0,\"S\",\"" + accents + "\"", "coorDINA.GEO");
    ASSERT_TRUE(site);
    // 260 characters of two bytes each, none cut in half.
    EXPECT_EQ(site->PlaceName, accents.substr(0, 2 * orvo::kSiteItemMaxLength));
    EXPECT_EQ(site->DataPath, accents.substr(0, 2 * orvo::kSiteItemMaxLength));
}

TEST(SiteSettings, ShortFileGivesTheItemsItHoldsAndDefaultsForTheRest)
{
    struct Case {
        const char* source;
        const char* text;
        const char* placeName;
        int timeZone;
        const char* flag;
        const char* dataPath;
    };
    // Items are taken in order up to the first missing or bad one. With zone "x" the zone stays at
    // its default 1 and the "N" behind it is not read; 2.5 is a valid zone, becomes 2, and the "S"
    // behind it arrives.
    const Case cases[] = {
        {"empty file", "", "", 1, "", ""},
        {"four items", "12.5,41.9,\"Roma\",\"\"\r\n", "Roma", 1, "", ""},
        {"six items", "12.5,41.9,\"Roma\",\"\",2,\"N\"\r\n", "Roma", 2, "N", ""},
        {"seven items", "12.5,41.9,\"Roma\",\"\",-3,\"S\",\"E:\\ORVO_4_0_1\"\r\n", "Roma", -3, "S", "E:\\ORVO_4_0_1"},
        {"time zone that is not a number", "12.5,41.9,\"Roma\",\"\",x,\"N\",\"\"\r\n", "Roma", 1, "", ""},
        {"time zone out of range", "12.5,41.9,\"Roma\",\"\",1e12,\"N\",\"\"\r\n", "Roma", 1, "", ""},
        {"stored half zone", "0,0,\"\",\"\",2.5,\"S\",\"\"\r\n", "", 2, "S", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const orvo::SiteSettings site = orvo::parseSiteSettingsPrefix(c.text, "coorDINA.GEO");
        EXPECT_EQ(site.PlaceName, c.placeName);
        EXPECT_EQ(site.TimeZone, c.timeZone);
        EXPECT_EQ(site.DeltaTFlag, c.flag);
        EXPECT_EQ(site.DataPath, c.dataPath);
    }
}

// Only exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 0.6 simply rounds
// to 1. Leading blanks are skipped and text after the number is ignored.
TEST(SiteSettings, TypedTimeZoneIsTheLeadingNumberRoundedHalfToEven)
{
    struct Case {
        const char* typed;
        int zone;
    };
    // The number ends at the first character that cannot continue it, so the
    // decimal comma ends it too.
    const Case cases[] = {{"2,5", 2}, {"2.5", 2}, {"3.5", 4}, {"1", 1},   {"-1", -1}, {" 7", 7},
                          {"0.6", 1}, {"-2.5", -2}, {"-3.5", -4}, {"14", 14}, {"-12", -12}, {"1ab", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto zone = orvo::parseTimeZone(c.typed);
        ASSERT_TRUE(zone) << zone.error().message();
        EXPECT_EQ(*zone, c.zone);
    }
}

TEST(SiteSettings, TypedTimeZoneThatIsNotANumberOrOutOfRangeIsRefused)
{
    // The text must begin with a finite number: ",5" has no digit before the comma that ends it,
    // and "inf" and "nan" are refused as well. 15 and -13 lie one hour beyond the limits.
    for (const char* typed : {"", "  ", "abc", ",5", "-", "inf", "nan", "15", "-13", "9e9"}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(orvo::parseTimeZone(typed));
    }
}
