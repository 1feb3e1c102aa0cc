/*
 * Checks that help text is split at its @topic lines into titles and bodies keyed by number, and
 * that damaged or topicless text gives an error instead of an empty result.
 */
#include <gtest/gtest.h>

#include "platform/help_file.hpp"

TEST(HelpFile, TopicsAreKeyedByContextNumber)
{
    // Text before the first @topic line is dropped, and the CRLF after the first body comes back
    // as a plain LF.
    const auto topics = orvo::parseHelpFile("intro ignored\n@topic 0 Sommario\n<p>a</p>\r\n@topic 1100 Configurazione\n<p>b</p>\n", "ORVO.hlp");
    ASSERT_TRUE(topics);
    ASSERT_EQ(topics->size(), 2u);
    EXPECT_EQ(topics->at(1100).title, "Configurazione");
    EXPECT_EQ(topics->at(1100).body, "<p>b</p>\n");
    EXPECT_EQ(topics->at(0).body, "<p>a</p>\n");
}

TEST(HelpFile, DamagedTopicLinesAreReported)
{
    EXPECT_EQ(orvo::parseHelpFile("@topic x\n", "ORVO.hlp").error().message(), "ORVO.hlp, riga 1: argomento senza numero");
    EXPECT_EQ(orvo::parseHelpFile("@topic 5 a\n@topic 5 b\n", "ORVO.hlp").error().line, 2);
}

TEST(HelpFile, DeliveredFileReadsAndHasTheContents)
{
    const auto topics = orvo::readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    EXPECT_TRUE(topics->count(0));
    EXPECT_TRUE(topics->count(6200));
}

TEST(HelpFile, FileWithoutTopicsIsAnErrorNotAnEmptyHelp)
{
    for (const char* text : {"", "\r\n", "<p>testo senza argomenti</p>\n"}) {
        SCOPED_TRACE(text);
        const auto topics = orvo::parseHelpFile(text, "ORVO.hlp");
        ASSERT_FALSE(topics);
        EXPECT_EQ(topics.error().file, "ORVO.hlp");
    }
}

TEST(HelpFile, ByteOrderMarkBeforeTheFirstTopicIsSkipped)
{
    // The three mark bytes stand before the @, so unless skipped they would hide the start of the
    // topic line.
    const auto topics = orvo::parseHelpFile("\xEF\xBB\xBF@topic 0 Sommario\n<p>a</p>\n", "ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    EXPECT_EQ(topics->at(0).title, "Sommario");
}
