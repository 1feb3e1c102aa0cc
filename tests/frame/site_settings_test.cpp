#include <gtest/gtest.h>

#include "frame/site_settings.hpp"

using orvo::SiteItems;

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

TEST(SiteSettings, MissingItemsFailForTheWholeRecordButNotForTheSite)
{
    const std::string six = "12.5,41.9,\"Roma\",\"\",1,\"N\"\r\n";
    EXPECT_FALSE(orvo::parseSiteSettings(six, "coorDINA.GEO"));
    EXPECT_TRUE(orvo::parseSiteSettings(six, "coorDINA.GEO", SiteItems::Site));
    const auto four = orvo::parseSiteSettings("12.5,41.9,\"Roma\",\"\"", "coorDINA.GEO", SiteItems::Site);
    ASSERT_FALSE(four);
    EXPECT_EQ(four.error().file, "coorDINA.GEO");
}

TEST(SiteSettings, OverlongItemsAreCutWhenRead)
{
    const std::string text = "0,0,\"" + std::string(5000, 'x') + "\",\"\",0,\"S\",\"\"";
    auto site = orvo::parseSiteSettings(text, "coorDINA.GEO");
    ASSERT_TRUE(site);
    EXPECT_EQ(site->PlaceName.size(), orvo::kSiteItemMaxLength);
}
