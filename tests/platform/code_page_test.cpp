// Saved text in the Windows-1252 code page, lines ended by CR LF.

#include <gtest/gtest.h>

#include <string>

#include "platform/code_page.hpp"

using namespace orvo;

TEST(Windows1252, OneBytePerCharacter)
{
    // Byte values from the code page's table (Microsoft, "Windows 1252").
    struct Case {
        const char* source;
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"ASCII", "Longitudine: 12,5", "Longitudine: 12,5"},
        {"Latin-1 letters", "Visibilit\xC3\xA0 \xC3\xA8\xC3\xB9\xC2\xB1", "Visibilit\xE0 \xE8\xF9\xB1"},
        {"letters of 0x80..0x9F", "\xE2\x82\xAC \xC5\x92 \xE2\x80\x94", "\x80 \x8C \x97"},
        {"controls read from the undefined bytes", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D",
         "\x81\x8D\x8F\x90\x9D"},
        {"other controls of 0x80..0x9F", "\xC2\x80\xC2\x9F", "??"},
        {"no such character", "\xE2\x86\x92", "?"},
        {"character beyond the plane", "\xF0\x9F\x8C\x95", "?"},
        {"broken sequence", "a\xC3" "b\x80", "a?b?"},
        {"truncated at the end", "a\xE2\x82", "a??"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(toWindows1252(c.utf8), c.bytes);
    }
}

TEST(Windows1252, LinesEndWithCarriageReturnAndLineFeed)
{
    // CR LF ends each line and does not just stand between them, so the last, empty line still
    // adds one.
    EXPECT_EQ(joinCrLf({"a", " ", ""}), "a\r\n \r\n\r\n");
    EXPECT_EQ(joinCrLf({}), "");
}

TEST(Windows1252, CaseFoldingCoversTheCodePagesLetters)
{
    struct Case {
        const char* source;
        const char* text;
        const char* folded;
    };
    // A fixed step of 0x20 between the cases would turn ÷ into × and miss ÿ, whose upper partner Ÿ
    // lies outside Latin-1. α and β stay although Unicode has capitals for them.
    const Case cases[] = {
        {"ASCII", "Forlì, Cantù", "FORLÌ, CANTÙ"},
        {"Italian accents", "àèéìòù", "ÀÈÉÌÒÙ"},
        {"other Western letters", "çñøþÿšœž", "ÇÑØÞŸŠŒŽ"},
        {"no upper partner", "ß÷", "ß÷"},
        {"already upper, digits and signs", "ROMA 12,5°", "ROMA 12,5°"},
        {"outside the code page", "αβ€", "αβ€"},
        {"a stray byte stays", "a\xC3", "A\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::foldCase(c.text), c.folded);
    }
}

TEST(Windows1252, AccentFoldingGivesTheBaseLetters)
{
    struct Case {
        const char* source;
        const char* text;
        const char* folded;
    };
    // Case is kept, and the text can gain letters, as ß becomes ss. A stray byte is copied here,
    // where toWindows1252 writes ? for it.
    const Case cases[] = {
        {"Italian accents, both cases", "LÀRISA forlì ÈÉÌÒÙ", "LARISA forli EEIOU"},
        {"other Western letters", "LÖHNE Ñandú Çå Ýÿ Ø", "LOHNE Nandu Ca Yy O"},
        {"beyond Latin-1", "ŠšŽžŸ", "SsZzY"},
        {"two letters for one", "Æ æ Œ œ ß Þ þ Ð", "AE ae OE oe ss TH th D"},
        {"signs stay", "× ÷ ° 12,5", "× ÷ ° 12,5"},
        {"outside the code page", "αβ€", "αβ€"},
        {"a stray byte stays", "a\xC3", "a\xC3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(orvo::foldAccents(c.text), c.folded);
    }
}
