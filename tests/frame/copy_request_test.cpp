/*
 * Checks that a copy request survives formatting and parsing, and that bad text fails with an
 * error naming the file.
 */
#include <gtest/gtest.h>

#include "frame/copy_request.hpp"

TEST(CopyRequest, TwoQuotedLettersOnTwoLines)
{
    const std::string text = orvo::formatCopyRequest({'D', 'C'});
    EXPECT_EQ(text, "\"D\"\r\n\"C\"\r\n");
    const auto back = orvo::parseCopyRequest(text, "copia.txt");
    ASSERT_TRUE(back) << back.error().message();
    EXPECT_EQ(back->SourceDrive, 'D');
    EXPECT_EQ(back->DestinationDrive, 'C');
}

TEST(CopyRequest, MissingOrWrongLettersFail)
{
    // Rejected here: empty text, a single letter, a lowercase letter, two letters in one field,
    // and B as source.
    for (const char* text : {"", "\"D\"\r\n", "\"D\"\r\n\"c\"\r\n", "\"D\"\r\n\"CD\"\r\n", "\"B\"\r\n\"C\"\r\n"}) {
        SCOPED_TRACE(text);
        const auto request = orvo::parseCopyRequest(text, "copia.txt");
        ASSERT_FALSE(request);
        EXPECT_EQ(request.error().file, "copia.txt");
    }
}
