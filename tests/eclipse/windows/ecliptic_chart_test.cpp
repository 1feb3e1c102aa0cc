// The ecliptic chart: the shadow's radii, the longitude difference across 0°,
// the legend, the lists it refuses, the chart of the total lunar eclipse of
// 21 January 2000 against its own contacts, the frame's extents and what is
// drawn on the surface.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/windows/ecliptic_chart.hpp"
#include "eclipse/windows/general_circumstances.hpp"
#include "../engine_test_state.hpp"
#include "../recording_report_sink.hpp"

using namespace orvo;

namespace {

// The lunar general circumstances of the first lunar eclipse of year, as the
// limits window lists them.
struct ListedEclipse {
    // Holds the eclipse selected by listedLunarEclipse and already reported, so ListType and the
    // event slots match the rows kept beside it.
    EclipseState state;
    std::vector<std::string> rows;
};
ListedEclipse listedLunarEclipse(int year)
{
    ListedEclipse l{test::makeEngineState(year, EclipseKind::Lunar), {}};
    // The order matters: SelectEclipse takes number 1 from the list found for the year, and the
    // report then describes the selected eclipse.
    FindEclipsesOfYear(l.state, EclipseKind::Lunar);
    SelectEclipse(l.state, 1);
    test::RecordingReportSink sink;
    ShowLunarGeneralCircumstances(l.state, sink);
    // The sink is local to this function, so its rows are copied out before it goes away.
    l.rows = sink.rows;
    return l;
}

// Turns each drawing call into one line of text, so a single vector comparison checks the order of
// the calls as well as their coordinates.
class RecordingChartSurface final : public ChartSurface {
public:
    std::vector<std::string> calls;
    void clear(int background) override { calls.push_back("clear " + std::to_string(background)); }
    void setScale(double left, double top, double right, double bottom) override
    {
        calls.push_back("scale " + n(left) + " " + n(top) + " " + n(right) + " " + n(bottom));
    }
    void setColour(int foreground) override { calls.push_back("colour " + std::to_string(foreground)); }
    void line(double x1, double y1, double x2, double y2) override
    {
        calls.push_back("line " + n(x1) + " " + n(y1) + " " + n(x2) + " " + n(y2));
    }
    void circle(double x, double y, double radius) override
    {
        calls.push_back("circle " + n(x) + " " + n(y) + " " + n(radius));
    }
    void text(double x, double y, const std::string& text) override
    {
        calls.push_back("text " + n(x) + " " + n(y) + " [" + text + "]");
    }

private:
    // Three fixed decimals absorb the noise of radii stored as float: 0.7f prints as 0.700. A tiny
    // negative value would print as -0.000 and not match 0.000.
    static std::string n(double v)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3f", v);
        return buffer;
    }
};

// A chart table of rows given directly: (Moon longitude, latitude) per row,
// the centre at centreLon, fixed radii.
void fillChart(EclipseState& s, ListType type, double centreLon, const std::vector<std::pair<double, double>>& moons)
{
    // The list type decides between the lunar and the solar layout, so it has to be set along with
    // the rows.
    s.ListType = type;
    s.ChartRowCount = static_cast<int>(moons.size());
    // The chart tables count from 1 and the vector from 0, hence moons[i - 1] for slot i.
    for (int i = 1; i <= s.ChartRowCount; ++i) {
        // The centre goes into ChartSunLon for lunar charts too; there it stands for the middle of
        // the shadow.
        s.ChartSunLon.set(i, static_cast<float>(centreLon));
        s.ChartMoonLon.set(i, moons[i - 1].first);
        s.ChartMoonLat.set(i, static_cast<float>(moons[i - 1].second));
        // 0.25 is exact in binary, but 0.26, 0.7 and 1.24 are not, which is why the frame tests
        // compare with small tolerances.
        s.ChartMoonRadius.set(i, 0.25f);
        s.ChartSunRadius.set(i, 0.26f);
        s.ChartUmbraRadius.set(i, 0.7f);
        s.ChartPenumbraRadius.set(i, 1.24f);
    }
}

}  // namespace

TEST(EclipticChart, ShadowRadiiFromTheParallaxesAndTheSunsSemidiameter)
{
    // Arcseconds go in and degrees come out. The two radii differ by 0.538334°, which is 2 * 950 *
    // 1.02 / 3600: the Sun's semidiameter widens the penumbra and narrows the umbra by the same
    // amount.
    const ShadowRadii r = ChartShadowRadii(3420.0, 950.0, 8.8);
    EXPECT_NEAR(r.Penumbra, 1.239042, 5e-7);
    EXPECT_NEAR(r.Umbra, 0.700708, 5e-7);
}

TEST(EclipticChart, LongitudeDifferenceIsBroughtNextToTheCentre)
{
    // x is moon minus centre, moved by a full turn when it leaves the half circle: 0.3 - 359.5 =
    // -359.2 becomes 0.8, and 181.0 - 0.5 = 180.5 becomes -179.5.
    struct Case {
        double moon, centre, x;
    };
    const Case cases[] = {
        {0.3, 359.5, 0.8}, {359.5, 0.3, -0.8}, {120.0, 121.5, -1.5}, {181.0, 0.5, -179.5}, {0.5, 181.0, 179.5},
    };
    for (const Case& c : cases) EXPECT_NEAR(ChartLongitudeDifference(c.moon, c.centre), c.x, 1e-12) << c.moon;
}

TEST(EclipticChart, LegendRepeatsTheRowsCutAndInUniversalTime)
{
    const std::string lunar = "   Massimo dell'Eclisse       21/01/2000     04h 43.00m  1.330   01h45m";
    const std::string solar = "  Inizio Eclisse Parziale     05/02/2000     10h 56.20m  123.4567 E  45.1234 S";
    const EclipticChartLegend l = EclipticChartLegendOf("  Eclisse di Luna del 21/01/2000  ", {lunar, lunar}, false);
    // The blanks around the title are dropped and a single one is put in front.
    EXPECT_EQ(l.Title, " Eclisse di Luna del 21/01/2000");
    ASSERT_EQ(l.Lines.size(), 2u);
    // Past the three leading blanks, 53 characters reach one blank beyond the minutes. The
    // magnitude and the duration fall away, and that blank plus the one in " di T.U." gives the
    // double blank in the next expectation.
    EXPECT_EQ(l.Lines[0], " (1)" + lunar.substr(3, 53) + " di T.U.");
    EXPECT_EQ(l.Lines[1], " (2)Massimo dell'Eclisse       21/01/2000     04h 43.00m  di T.U.");
    // With the last argument true the solar cut applies: 51 characters after the leading blanks
    // instead of 53.
    const EclipticChartLegend s = EclipticChartLegendOf("Eclisse di Sole", {solar}, true);
    EXPECT_EQ(s.Lines[0], " (1)" + solar.substr(2, 51) + " di T.U.");
    // A short row is kept whole; the cut never splits a character.
    EXPECT_EQ(EclipticChartLegendOf("", {"  corta"}, false).Lines[0], " (1)corta di T.U.");
    // In UTF-8 the degree sign takes two bytes, here the 53rd and 54th, so a cut after 53 bytes
    // would halve it. The expected line keeps both bytes and loses only the x.
    EXPECT_EQ(EclipticChartLegendOf("", {std::string(52, 'a') + "°x"}, false).Lines[0],
              " (1)" + std::string(52, 'a') + "° di T.U.");
}

TEST(EclipticChart, OnlyTheGeneralCircumstancesAreCharted)
{
    // The local circumstances with 5 rows and the central line with 7 have counts a lunar report
    // can have, so their type must refuse them. The last two cases have the right type and must be
    // refused for their counts, 8 and 0.
    struct Case {
        const char* name;
        ListType type;
        int rows;
    };
    const Case cases[] = {
        {"a horizon curve of 145 points", ListType::HorizonMax, 145},
        {"the lunar local circumstances", ListType::LunarLocal, 5},
        {"the central line", ListType::CentralLine, 7},
        {"nothing listed", ListType::None, 0},
        {"eight lunar rows", ListType::LunarGeneral, 8},
        {"no lunar row", ListType::LunarGeneral, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EclipseState s = test::makeEngineState(2000, EclipseKind::Lunar);
        s.ListType = c.type;
        // These marks stand for a chart computed earlier; a refused list must leave both the row
        // count and the table as they were.
        s.ChartRowCount = 3;
        s.ChartMoonLon.set(1, 42.0);
        EXPECT_FALSE(ComputeEclipticChart(s, std::vector<std::string>(static_cast<std::size_t>(c.rows), "row")));
        EXPECT_EQ(s.ChartRowCount, 3);
        EXPECT_EQ(s.ChartMoonLon[1], 42.0);
    }
}

TEST(EclipticChart, TheTotalEclipseOf21January2000TouchesTheShadowAtItsContacts)
{
    ListedEclipse l = listedLunarEclipse(2000);
    EclipseState& s = l.state;
    ASSERT_EQ(s.ListType, ListType::LunarGeneral);
    ASSERT_EQ(l.rows.size(), 7u);
    // Arbitrary marks: computing the positions for seven instants must not leave the session's own
    // event time changed.
    s.EventJd = 1234.5;
    s.UtHour = 7;
    const auto legend = ComputeEclipticChart(s, l.rows);
    ASSERT_TRUE(legend);
    EXPECT_EQ(s.EventJd, 1234.5);
    EXPECT_EQ(s.UtHour, 7);
    EXPECT_EQ(s.ChartRowCount, 7);
    EXPECT_EQ(legend->Title, " " + s.Lunar.EclipseTitle.substr(0, s.Lunar.EclipseTitle.find_last_not_of(' ') + 1));
    ASSERT_EQ(legend->Lines.size(), 7u);
    // Four characters of numbering and the twenty of the event name make 24. Row 4 is the maximum,
    // the middle one of seven.
    EXPECT_EQ(legend->Lines[3].substr(0, 24), " (4)Massimo dell'Eclisse");

    // The centre's distance at P1, U1, U2, max, U3, U4, P4: the Moon touches
    // the penumbra, the umbra from outside, the umbra from inside, ...
    const auto distance = [&](int i) {
        // A degree of longitude shrinks with the cosine of the latitude, so x is scaled before the
        // two legs are combined. At these small distances the flat formula is close enough.
        const double x = ChartLongitudeDifference(s.ChartMoonLon[i], s.ChartSunLon[i]);
        const double y = s.ChartMoonLat[i];
        return std::hypot(x * std::cos(y * kDegToRad), y);
    };
    const auto moon = [&](int i) { return static_cast<double>(s.ChartMoonRadius[i]); };
    constexpr double kTolerance = 0.015;  // degrees
    // Outer contacts add the Moon's radius to the shadow's, inner ones subtract it: about 1.31 +
    // 0.28 = 1.59° at P1, but 0.76 - 0.28 = 0.48° at U2.
    EXPECT_NEAR(distance(1), s.ChartPenumbraRadius[1] + moon(1), kTolerance);
    EXPECT_NEAR(distance(2), s.ChartUmbraRadius[2] + moon(2), kTolerance);
    EXPECT_NEAR(distance(3), s.ChartUmbraRadius[3] - moon(3), kTolerance);
    EXPECT_NEAR(distance(5), s.ChartUmbraRadius[5] - moon(5), kTolerance);
    EXPECT_NEAR(distance(6), s.ChartUmbraRadius[6] + moon(6), kTolerance);
    EXPECT_NEAR(distance(7), s.ChartPenumbraRadius[7] + moon(7), kTolerance);
    for (int i = 1; i <= 7; ++i) {
        // Row 4 is compared with itself as well, and the 1e-9 lets that strict comparison pass.
        EXPECT_LT(distance(4), distance(i) + 1e-9) << i;
        // Two days after perigee (parallax about 61'): a Moon of about
        // 16.7', a shadow of about 0.76° and 1.31°.
        EXPECT_NEAR(moon(i), 16.7 / 60.0, 0.01) << i;
        EXPECT_NEAR(s.ChartUmbraRadius[i], 0.76, 0.01) << i;
        EXPECT_NEAR(s.ChartPenumbraRadius[i], 1.31, 0.01) << i;
        EXPECT_NEAR(s.ChartSunRadius[i], 16.25 / 60.0, 0.01) << i;
    }
    // The Moon moves east (to the left, x growing) through the shadow.
    EXPECT_LT(ChartLongitudeDifference(s.ChartMoonLon[1], s.ChartSunLon[1]), 0.0);
    EXPECT_GT(ChartLongitudeDifference(s.ChartMoonLon[7], s.ChartSunLon[7]), 0.0);
}

TEST(EclipticChart, LunarFrameAroundThePenumbra)
{
    EclipseState s;
    // Relative to the centre at 359.5° the three Moons lie at x = -1.0, 0.8 and 2.0, two of them
    // beyond 0°.
    fillChart(s, ListType::LunarGeneral, 359.5, {{358.5, 0.4}, {0.3, 0.3}, {1.5, 0.2}});
    const EclipticChartLayout l = LayOutEclipticChart(s);
    // Six Moon radii plus the penumbra give 1.5 + 1.24 = 2.74, and the height follows from the
    // fixed ratio: 2.74 / 1.6 = 1.7125. The Moons' positions play no part.
    EXPECT_NEAR(l.HalfWidth, 6 * 0.25 + 1.24, 1e-6);
    EXPECT_NEAR(l.HalfHeight, l.HalfWidth / 1.6, 1e-9);
    // Each of the three rows has its own penumbra and umbra, hence six.
    EXPECT_EQ(l.CentreCircles.size(), 6u);
    ASSERT_EQ(l.MoonCircles.size(), 3u);
    EXPECT_NEAR(l.MoonCircles[1].X, 0.8, 1e-5);
    EXPECT_NEAR(l.MoonCircles[0].X, -1.0, 1e-5);
    EXPECT_EQ(l.RowNumbers[2].Text, " 3");
    EXPECT_EQ(l.RowNumbers[2].X, l.MoonCircles[2].X);
    EXPECT_EQ(l.EclipticLabel.Text, "Eclittica");
    EXPECT_EQ(l.EclipticLabel.X, l.HalfWidth);
    // The path runs edge to edge through the first and last centres.
    ASSERT_TRUE(l.Path);
    // Here (0.2 - 0.4) / (2.0 + 1.0) = -0.0667, so the path enters at y = 0.4 - 3.74 * 0.0667 =
    // 0.151. The middle row does not lie on this line and does not affect it.
    const double slope = (l.MoonCircles[2].Y - l.MoonCircles[0].Y) / (l.MoonCircles[2].X - l.MoonCircles[0].X);
    EXPECT_EQ(l.Path->X1, l.HalfWidth);
    EXPECT_EQ(l.Path->X2, -l.HalfWidth);
    EXPECT_NEAR(l.Path->Y1, l.MoonCircles[0].Y + (l.HalfWidth - l.MoonCircles[0].X) * slope, 1e-12);
    EXPECT_NEAR(l.Path->Y2 - l.Path->Y1, -2 * l.HalfWidth * slope, 1e-12);
}

TEST(EclipticChart, SolarFrameAcrossLongitudeZero)
{
    struct Case {
        const char* name;
        double first, last;
        // Degrees between the first and last Moon the short way round, without sign: 359 to 2 is
        // 3, not 357.
        double travel;
    };
    const Case cases[] = {
        {"359 to 2", 359.0, 2.0, 3.0},
        {"1 to 358 (westward)", 1.0, 358.0, 3.0},
        {"100 to 101.5", 100.0, 101.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EclipseState s;
        fillChart(s, ListType::SolarGeneral, c.first, {{c.first, 0.5}, {c.first, -0.9}, {c.last, 0.1}});
        const EclipticChartLayout l = LayOutEclipticChart(s);
        // The travel plus eight Moon radii, halved: (3 + 2) / 2 = 2.5.
        EXPECT_NEAR(l.HalfWidth, (c.travel + 8 * 0.25) / 2, 1e-4);
        // The height takes the largest latitude regardless of sign, here -0.9 in the middle row,
        // and adds two Moon radii: 1.4.
        EXPECT_NEAR(l.HalfHeight, 2 * 0.25 + 0.9, 1e-6);
        ASSERT_EQ(l.CentreCircles.size(), 3u);
        EXPECT_NEAR(l.CentreCircles[0].Radius, 0.26, 1e-6);  // the Sun
    }
}

TEST(EclipticChart, NoPathWhenTheFirstAndLastCentresShareTheirLongitude)
{
    EclipseState s;
    // With equal longitudes the slope would divide by zero, so the layout leaves the path out.
    fillChart(s, ListType::LunarGeneral, 10.0, {{10.5, 0.3}, {10.5, -0.3}});
    EXPECT_FALSE(LayOutEclipticChart(s).Path);
    // A single row is both first and last. Slot 2 still holds the earlier Moon, but the row count
    // of 1 keeps it out.
    fillChart(s, ListType::LunarGeneral, 10.0, {{10.5, 0.3}});
    EXPECT_FALSE(LayOutEclipticChart(s).Path);
}

TEST(EclipticChart, DrawsInTheForegroundOnTheBackground)
{
    EclipseState s;
    fillChart(s, ListType::LunarGeneral, 0.0, {{359.0, 0.5}, {1.0, 0.1}});
    RecordingChartSurface surface;
    DrawEclipticChart(s, surface, 0, 15);
    // The scale runs from +2.740 on the left to -2.740 on the right because longitude grows to the
    // left. The path comes last: slope (0.1 - 0.5) / 2 = -0.2, so y is 0.5 - 3.74 * 0.2 = -0.248
    // at the left edge and 0.848 at the right.
    const std::vector<std::string> expected = {
        "colour 15",
        "clear 0",
        "scale 2.740 1.713 -2.740 -1.713",
        "line 2.740 0.000 -2.740 0.000",
        "text 2.740 0.000 [Eclittica]",
        "circle 0.000 0.000 1.240",
        "circle 0.000 0.000 0.700",
        "circle -1.000 0.500 0.250",
        "text -1.000 0.500 [ 1]",
        "circle 0.000 0.000 1.240",
        "circle 0.000 0.000 0.700",
        "circle 1.000 0.100 0.250",
        "text 1.000 0.100 [ 2]",
        "line 2.740 -0.248 -2.740 0.848",
    };
    EXPECT_EQ(surface.calls, expected);

    // An empty table only clears the picture.
    EclipseState empty;
    RecordingChartSurface blank;
    // The two colours are swapped against the call above, which shows that they follow the
    // arguments.
    DrawEclipticChart(empty, blank, 15, 0);
    EXPECT_EQ(blank.calls, (std::vector<std::string>{"colour 0", "clear 15"}));
}
