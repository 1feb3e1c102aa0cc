/*
 * Checks the reading and writing of comma-separated list files and of numbers typed by the user.
 * ListReader hands out items one at a time, as number or text, and reports an error with cause,
 * file and line; ListWriter builds records that the tests feed back to ListReader. Numbers take a
 * point in the files and a comma when formatted for the user.
 */
#include <gtest/gtest.h>

#include "platform/list_input.hpp"

using orvo::ListReader;
using orvo::ListWriter;

TEST(ListReader, ReadsItemsSeparatedByCommasBlanksAndLineEnds)
{
    ListReader in("12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n1 2\t3\n-4.5e-3", "t");
    EXPECT_DOUBLE_EQ(*in.readNumber(), 12.5);
    EXPECT_DOUBLE_EQ(*in.readNumber(), 41.9);
    EXPECT_EQ(*in.readText(), "Roma");
    EXPECT_EQ(*in.readText(), "");
    EXPECT_DOUBLE_EQ(*in.readNumber(), 1.0);
    EXPECT_EQ(*in.readText(), "S");
    EXPECT_EQ(*in.readText(), "C:\\ORVO_4_0_1");
    // The line end is consumed along with the item before it, so line() says 2 before anything on
    // the second line is read.
    EXPECT_EQ(in.line(), 2);
    EXPECT_DOUBLE_EQ(*in.readNumber(), 1.0);
    EXPECT_DOUBLE_EQ(*in.readNumber(), 2.0);
    EXPECT_DOUBLE_EQ(*in.readNumber(), 3.0);
    EXPECT_DOUBLE_EQ(*in.readNumber(), -0.0045);
    EXPECT_TRUE(in.atEnd());
}

TEST(ListReader, QuotedTextKeepsCommasAndBlanks)
{
    ListReader in("\"Reggio, Calabria \" ,  Aosta  \r\n", "t");
    EXPECT_EQ(*in.readText(), "Reggio, Calabria ");
    EXPECT_EQ(*in.readText(), "Aosta");
    EXPECT_TRUE(in.atEnd());
}

TEST(ListReader, ReportsErrorsWithFileAndLineRatherThanGuessing)
{
    struct Case {
        const char* source;
        const char* text;
        const char* cause;
        int line;
    };
    const Case cases[] = {
        {"comma as decimal separator", "1\n12,5x", "\"5x\" non è un numero", 2},
        {"text where a number stands", "\"Roma\"", "\"\"Roma\"\" non è un numero", 1},
        {"empty item", ",", "numero mancante", 1},
        {"end of file", "  \r\n", "fine del file prima del previsto", 2},
        {"infinity", "inf", "\"inf\" non è un numero", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ListReader in(c.text, "terminat.dat");
        if (std::string(c.source) == "comma as decimal separator") {
            ASSERT_TRUE(in.readNumber());
            ASSERT_TRUE(in.readNumber());  // "12" ends at the comma
        }
        auto n = in.readNumber();
        ASSERT_FALSE(n);
        EXPECT_EQ(n.error().cause, c.cause);
        EXPECT_EQ(n.error().line, c.line);
        EXPECT_EQ(n.error().file, "terminat.dat");
    }
    ListReader open("\"never closed", "x");
    EXPECT_EQ(open.readText().error().cause, "testo tra virgolette non chiuso");
}

TEST(ListWriter, NumbersUsePointAndReadBackExactly)
{
    const double values[] = {45.5, -7.123456789012345, 0.0, 1e-12, 11.25, 38245308.5};
    ListWriter out;
    for (double v : values) out.number(v);
    out.text("N").endLine();
    EXPECT_NE(out.str().find("45.5,"), std::string::npos);
    // These five characters are the quoted N and the CR LF, so no comma stands between the last
    // item and the line end.
    EXPECT_EQ(out.str().substr(out.str().size() - 5), "\"N\"\r\n");
    ListReader in(out.str(), "t");
    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ, which would accept a neighbouring double: the
    // written digits must give back the very same value.
    for (double v : values) EXPECT_EQ(*in.readNumber(), v);
}

TEST(ListWriter, DoubleQuoteInTextCannotBreakTheRecord)
{
    // A quote left inside the text would end it early, and 7 would no longer be the second item.
    ListWriter out;
    out.text("Monte \"Bianco\"").number(7).endLine();
    ListReader in(out.str(), "t");
    EXPECT_EQ(*in.readText(), "Monte Bianco");
    EXPECT_EQ(*in.readNumber(), 7.0);
}

#include "platform/user_number.hpp"

TEST(UserNumber, CommaOrPointIsTheDecimalSeparatorAndNothingElseIsAccepted)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    // 1,2,3 and 1.000,5 hold two separators each, so grouping of thousands is refused; 12a and nan
    // fail although C's strtod would take 12 and a NaN from them.
    const Case cases[] = {
        {"45,5", true, 45.5}, {" -7.25 ", true, -7.25}, {"+3", true, 3}, {"1e-3", true, 0.001},
        {"", false, 0}, {"  ", false, 0}, {"abc", false, 0}, {"1,2,3", false, 0}, {"1.000,5", false, 0},
        {"12a", false, 0}, {"nan", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto n = orvo::parseUserNumber(c.text);
        ASSERT_EQ(n.ok(), c.ok);
        if (c.ok) {
            EXPECT_DOUBLE_EQ(*n, c.value);
        }
    }
    EXPECT_EQ(orvo::formatUserNumber(45.5), "45,5");
    EXPECT_EQ(orvo::formatUserNumber(-12), "-12");
}

// The list files hold numbers in decimal notation; 0.0005 was written 5e-04.
TEST(ListNumber, DecimalNotationShortestThatReadsBackTheSameValue)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0.0005, "0.0005"}, {-0.00012, "-0.00012"}, {45.4643, "45.4643"}, {-122.4194155, "-122.4194155"},
        {1e21, "1000000000000000000000"}, {0.1, "0.1"}, {-12, "-12"}, {0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(orvo::formatListNumber(c.value), c.text);
    }
    // 1e-300 needs 299 zeros after the point and the largest double 309 digits before it: however
    // long the text gets, no exponent may appear.
    for (const double v : {1e-300, 1.7976931348623157e308, 1.0 / 3.0}) {
        SCOPED_TRACE(v);
        const std::string text = orvo::formatListNumber(v);
        EXPECT_EQ(text.find('e'), std::string::npos);
        EXPECT_EQ(std::stod(text), v);
    }
    EXPECT_EQ(orvo::formatUserNumber(0.0005), "0,0005");
}
