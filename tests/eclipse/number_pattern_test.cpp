/*
 * Runs FormatNumberPattern over a table of values and patterns and compares the resulting text
 * exactly, blanks included.
 */
#include <gtest/gtest.h>

#include <string>

#include "eclipse/engine/number_pattern.hpp"

namespace {

struct PatternCase {
    const char* what;
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberPattern, DigitPlacesRoundingAndCopiedCharacters)
{
    // Zeros before the point set a least width, not a greatest: 585 in four places becomes 0585,
    // while 12345 in two places keeps its five digits. The tie -3.25 goes away from zero to -03.3,
    // and -0.001 loses its sign once it has rounded to 0.00.
    const PatternCase cases[] = {
        {"day with a leading blank", 9.0, " 00", " 09"},
        {"day without", 11.0, "00", "11"},
        {"year and its blank", 1999.0, "0000 ", "1999 "},
        {"year shorter than its places", 585.0, "0000 ", "0585 "},
        {"integer part longer than its places", 12345.0, "00", "12345"},
        {"minutes rounded", 40.124, "00.00", "40.12"},
        {"minutes rounded up", 3.4951, "00.00", "03.50"},
        {"magnitude", 0.7849, "  0.000", "  0.785"},
        {"duration of three digits", 152.3, " 00.00", " 152.30"},
        {"longitude", 12.5, "000.0000", "012.5000"},
        {"latitude", 41.9, "00.0000", "41.9000"},
        {"height", 120.0, "00000", "00120"},
        {"negative", -3.25, "00.0", "-03.3"},
        {"negative rounding to zero shows no sign", -0.001, "0.00", "0.00"},
        {"no digit place", 5.0, "abc", "abc"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(orvo::FormatNumberPattern(c.value, c.pattern), c.expected);
    }
}

}  // namespace
