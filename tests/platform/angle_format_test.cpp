/*
 * Checks how numbers and angles become text. formatPattern writes one value through a pattern of
 * digit places, while splitSexagesimal breaks a value into sign, units, minutes and seconds,
 * rounding or cutting so that neither minutes nor seconds reach 60. The degree, hour and arc
 * minute formatters are held to exact strings, blanks included. The tests share no state, and a
 * failing table row is named by its source label.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/angle_format.hpp"

using namespace orvo;

TEST(FormatPattern, DigitPlacesLiteralsAndTheDecimalComma)
{
    struct Case {
        const char* source;
        double value;
        const char* pattern;
        const char* text;
    };
    // A 0 place writes a digit even when it is a padding zero, a # place does not: 0.4 gives
    // ",4''" through ##.0'', but 7.5 gives "007,5000" through 000.0000. The value 0.25 is exact in
    // binary, so it is a true tie, and rounding half to even would give 0,2.
    const Case cases[] = {
        {"# writes no leading zero", 0.4, "##.0''", ",4''"},
        {"# pattern, two digits", 45.63, "##.0''", "45,6''"},
        {"rounds to the places, 59.96 to 60.0 (no carry in a plain pattern)", 59.96, "##.0''", "60,0''"},
        {"0 places show leading zeros, blanks copied", 5, " 00", " 05"},
        {"integer longer than its places is shown whole", 12345, "00", "12345"},
        {"leading blanks and zero places", 3.14159, "  0.000", "  3,142"},
        {"000.0000", 7.5, "000.0000", "007,5000"},
        {"year pattern", 1992, "00000", "01992"},
        {"thousands grouping", 368409, "###,###,###,### km", "368.409 km"},
        {"grouping, millions", 147098074, "###,###,###,### km", "147.098.074 km"},
        {"grouping, small", 12, "###,###,###,### km", "12 km"},
        {"# decimals: trailing zeros dropped, no leading zero", 0.98329134, "#.########", ",98329134"},
        {"# decimals with trailing zeros", 1.0167, "#.########", "1,0167"},
        {"no decimal shown: no separator", 1.0, "#.########", "1"},
        {"half away from zero", 0.25, "0.0", "0,3"},
        {"negative", -2.46, "0.0", "-2,5"},
        {"negative that rounds to zero has no sign", -0.01, "0.0", "0,0"},
        {"whole seconds with ,0", 44, "##.0s", "44,0s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(formatPattern(c.value, c.pattern), c.text);
    }
}

TEST(FormatPattern, NonFiniteGivesNothing)
{
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::quiet_NaN(), "0.0"), "");
    EXPECT_EQ(formatPattern(std::numeric_limits<double>::infinity(), "0.0"), "");
}

TEST(FormatPattern, SeparatorOfItsOwn)
{
    // The eclipse reports keep the decimal point whatever the user's symbols.
    EXPECT_EQ(formatPattern(0.4, "##.0''", '.'), ".4''");
    EXPECT_EQ(formatPattern(1999, "0000 ", '.'), "1999 ");
    EXPECT_EQ(formatPattern(585, "0000 ", '.'), "0585 ");
    EXPECT_EQ(formatPattern(3.4951, "00.00", '.'), "03.50");
    EXPECT_EQ(formatPattern(152.3, " 00.00", '.'), " 152.30");
    EXPECT_EQ(formatPattern(0.7849, "  0.000", '.'), "  0.785");
    // The sign stands before the padding and takes none of the two places. 3.25 is a true tie in
    // binary and goes away from zero, to 3.3.
    EXPECT_EQ(formatPattern(-3.25, "00.0", '.'), "-03.3");
}

TEST(SplitSexagesimal, RoundsOnceWithCarry)
{
    // 59.96" at one decimal: the next minute with 0.0".
    const Sexagesimal a = splitSexagesimal(10.0 + 59.0 / 60.0 + 59.96 / 3600.0, 1, SecondsRounding::Nearest);
    EXPECT_FALSE(a.negative);
    // 59.96 rounds to 60.0 seconds, which fills minute 59, which in turn fills unit 10, so one
    // rounding carries twice.
    EXPECT_EQ(a.units, 11.0);
    EXPECT_EQ(a.minutes, 0);
    EXPECT_EQ(a.seconds, 0.0);
    // Cut: never 60.
    const Sexagesimal b = splitSexagesimal(10.0 + 59.0 / 60.0 + 59.96 / 3600.0, 1, SecondsRounding::Down);
    EXPECT_EQ(b.units, 10.0);
    EXPECT_EQ(b.minutes, 59);
    EXPECT_NEAR(b.seconds, 59.9, 1e-12);
    // The sign needs a field of its own: units is 0 here, and -0.0 compares equal to 0.0, so units
    // could not tell -0.5 from 0.5.
    const Sexagesimal c = splitSexagesimal(-0.5, 1, SecondsRounding::Nearest);
    EXPECT_TRUE(c.negative);
    EXPECT_EQ(c.units, 0.0);
    EXPECT_EQ(c.minutes, 30);
}

TEST(FormatDegreesMinutesSeconds, AsTheEphemerisWindowWritesThem)
{
    struct Case {
        const char* source;
        double degrees;
        SecondsShown seconds;
        const char* text;
    };
    // The first place holds a minus or a blank, even when the degrees are 0. For 133.162655,
    // 0.162655 x 60 = 9.7593 minutes and 0.7593 x 60 = 45.558 seconds, written 45,6. Whole cuts
    // the seconds but still writes a tenth: 9.3 becomes 9,0.
    const Case cases[] = {
        {"Meeus ex. 45.a longitude 133.162655", 133.162655, SecondsShown::Tenths, " 133° 9'45,6''"},
        {"latitude -0.5 deg", -0.5, SecondsShown::Tenths, "-0° 30',0''"},
        {"Sun latitude -0.3 arcsec", -0.3 / 3600.0, SecondsShown::Tenths, "-0° 0',3''"},
        {"Sun latitude +0.3 arcsec", 0.3 / 3600.0, SecondsShown::Tenths, " 0° 0',3''"},
        {"59.96 arcsec carried into the minute", 12.0 + 34.0 / 60.0 + 59.96 / 3600.0, SecondsShown::Tenths,
         " 12° 35',0''"},
        {"59 min 59.96 arcsec carried into the degree", 12.0 + 59.0 / 60.0 + 59.96 / 3600.0, SecondsShown::Tenths,
         " 13° 0',0''"},
        {"whole seconds are cut", 13.7690 + 0.9 / 3600.0 /* 46' 9.3" */, SecondsShown::Whole, " 13° 46'9,0''"},
        {"whole seconds never 60", 12.0 + 59.0 / 60.0 + 59.96 / 3600.0, SecondsShown::Whole, " 12° 59'59,0''"},
        {"negative declination whole seconds", -(21.0 + 5.0 / 60.0 + 7.7 / 3600.0), SecondsShown::Whole,
         "-21° 5'7,0''"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_EQ(formatDegreesMinutesSeconds(c.degrees, c.seconds), c.text);
    }
}

TEST(FormatHoursMinutesSeconds, WholeSecondsShownWithTenth)
{
    // 0.979 h is 58.74 minutes, and 0.74 minutes is 44.4 seconds, cut to 44 with a tenth of 0.
    EXPECT_EQ(formatHoursMinutesSeconds(8.979), " 8h  58m 44,0s");
    EXPECT_EQ(formatHoursMinutesSeconds(0.0), " 0h  0m ,0s");
    // Cutting keeps 59.99 at 59, so the last second of the day does not turn into 24h.
    EXPECT_EQ(formatHoursMinutesSeconds(23.0 + 59.0 / 60.0 + 59.99 / 3600.0), " 23h  59m 59,0s");
}

TEST(FormatArcMinutesSeconds, SemidiametersWithCarry)
{
    EXPECT_EQ(formatArcMinutesSeconds(958.4), " 15'58,4''");
    EXPECT_EQ(formatArcMinutesSeconds(1007.3), " 16'47,3''");
    EXPECT_EQ(formatArcMinutesSeconds(959.96), " 16',0''");
    EXPECT_EQ(formatArcMinutesSeconds(45.0), " 0'45,0''");
}

TEST(SplitSexagesimal, ValuesThatAreNotFiniteOrHugeStayInRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // 1e20 and 1e300 are finite but too large for a 64-bit integer, so converting them to one
    // would be undefined behaviour.
    for (const double v : {nan, inf, -inf, 1e300, -1e300, 1e20}) {
        SCOPED_TRACE(v);
        for (const auto rounding : {SecondsRounding::Nearest, SecondsRounding::Down}) {
            const Sexagesimal p = splitSexagesimal(v, 1, rounding);
            EXPECT_GE(p.minutes, 0);
            EXPECT_LE(p.minutes, 59);
            // A NaN fails every ordered comparison, so these bounds also prove that seconds is a
            // number.
            EXPECT_GE(p.seconds, 0.0);
            EXPECT_LT(p.seconds, 60.0);
        }
    }
    for (const double v : {nan, inf, -inf}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(orvo::formatDegreesMinutesSeconds(v), "");
        EXPECT_EQ(orvo::formatHoursMinutesSeconds(v), "");
        EXPECT_EQ(orvo::formatArcMinutesSeconds(v), "");
    }
    EXPECT_EQ(orvo::formatDegreesMinutesSeconds(1e300).find("nan"), std::string::npos);
}
