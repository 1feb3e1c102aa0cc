// The limit listings drawn on a recording surface: the rows with either
// decimal separator and across the era change, the umbra side by type, the
// empty-curve messages that leave the window as it was, the title block,
// the plain-text header, the list's size, and the curve computed only once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/windows/limit_listings.hpp"
#include "ephemeris/calendar.hpp"
#include "../engine_test_state.hpp"
#include "../recording_report_sink.hpp"

using namespace orvo;
using orvo::test::RecordingReportSink;

namespace {

// 1999-08-11 0h UT.
constexpr double kAugust11Of1999 = 2451401.5;
// Julian dates count days, so a minute is 1/1440 of one; t + kMinute is the instant one minute
// later.
constexpr double kMinute = 1.0 / 1440.0;
constexpr int kCapacity = 10;

// Counts characters, not bytes, in UTF-8 text by skipping the continuation bytes (10xxxxxx). The
// degree sign takes two bytes, so a row of 52 characters with two of them has a size() of 54.
std::size_t characters(const std::string& text)
{
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

Curve curveOf(std::vector<CurvePoint> points)
{
    Curve c(kCapacity);
    for (const CurvePoint& p : points) c.add(p);
    // Done tells the listings that the curve is already computed, so they take these points as
    // they are. It also makes an empty curve mean "computed, nothing found" rather than "still to
    // be computed".
    c.Done = true;
    return c;
}

// Longitude is positive to the east and latitude to the north, in degrees: -120.25 is listed as
// 120.2500° W. The fields not set here keep their defaults; a central line point needs Duration
// and Ratio added.
CurvePoint point(double jdUt, float lon, float lat)
{
    CurvePoint p;
    p.JdUt = jdUt;
    p.Longitude = lon;
    p.Latitude = lat;
    return p;
}

// A solar eclipse of type whose curves are already computed: one or two
// points on each, none on the southern penumbra limit.
EclipseState listingFixture(int type)
{
    EclipseState s;
    s.Kind = EclipseKind::Solar;
    s.Solar.EclipseType = type;
    s.Solar.EclipseTitle = "Eclisse Totale di Sole del 11/08/1999";
    // Both flags are set whatever the type. For type 1 the umbra listings must therefore refuse
    // because of the type itself, not because of a missing flag or an empty curve.
    s.Solar.HasCentralLine = s.Solar.HasUmbraLimits = true;
    s.ListHeader = kSolarListHeader;
    // 10h 31.27m is 631.27 minutes, or 0.43838 of a day. Julian days begin at noon, so the .5 in
    // the date constant is midnight and t is about 2451401.93838.
    const double t = kAugust11Of1999 + (10 * 60 + 31.27) * kMinute;
    CurvePoint central = point(t, 17.5f, 45.2f);
    central.Duration = 2.3456f;
    central.Ratio = 0.987f;
    s.CentralLine = curveOf({central});
    s.UmbraLimit1 = curveOf({point(t, 1.0f, 46.0f)});
    // One point on the first limit and two on the second: the count alone tells UmbraSideByType
    // which of the two curves was listed.
    s.UmbraLimit2 = curveOf({point(t, 2.0f, 44.0f), point(t + kMinute, 3.0f, -44.0f)});
    s.PenumbraNorth = curveOf({point(t, -120.25f, 70.0f)});
    s.PenumbraSouth = curveOf({});
    s.MaxRiseSet = curveOf({point(t, 0.0f, 0.0f)});
    s.BeginEndRiseSet = curveOf({});
    return s;
}

}  // namespace

TEST(LimitListingRows, ExampleRowsWithEitherSeparator)
{
    struct Case {
        const char* source;
        double jdUt;
        double lon, lat;
        char sep;
        const char* row;
    };
    // Worked rows of the listings' layout: 11 August 1999 10h 31.27m and a
    // point of 3 February 585 BC (historical year -585, Julian calendar).
    const double bc585 = DateToJulian(-584, 2, 3.0, 0, 0, 0) + (7 * 60 + 5.5) * kMinute;
    // The last case lies 0.1 s before noon: 11h 59.998m would round to 60.00 minutes, so the row
    // must carry into 12h 00.00m. The zero point fixes the letters at 0, E and N. In the BC row
    // the era mark takes the place of blanks, so the later columns stay where they are.
    const Case cases[] = {
        {"1999 point", kAugust11Of1999 + (10 * 60 + 31.27) * kMinute, 17.5, 45.2, '.',
         "11/08/1999     10h 31.27m   017.5000° E   45.2000° N"},
        {"1999 point, comma", kAugust11Of1999 + (10 * 60 + 31.27) * kMinute, 17.5, 45.2, ',',
         "11/08/1999     10h 31,27m   017,5000° E   45,2000° N"},
        {"585 BC point", bc585, -120.25, -3.125, '.', "03/02/0585 AC  07h 05.50m   120.2500° W   03.1250° S"},
        {"zero point", kAugust11Of1999 + 0.5, 0.0, 0.0, '.', "11/08/1999     12h 00.00m   000.0000° E   00.0000° N"},
        {"60 minutes carry", kAugust11Of1999 + 0.5 - 0.1 / 86400.0, -0.5, -0.5, '.',
         "11/08/1999     12h 00.00m   000.5000° W   00.5000° S"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        int year = 0;
        std::string era;
        const std::string row = SolarListingRow(c.jdUt, c.lon, c.lat, c.sep, year, era);
        EXPECT_EQ(row, c.row);
        // Each row must be 52 characters wide, or the columns of the list would not line up. The
        // bytes cannot be compared directly because of the degree signs.
        EXPECT_EQ(characters(row), 52u);
    }
}

TEST(LimitListingRows, YearsAroundTheEraChange)
{
    struct Case {
        int astronomicalYear;
        const char* yearText;
        int historical;
    };
    // Astronomical years have a year 0 and historical ones do not. From 0 downwards the historical
    // year is one less: 0 gives -1, shown as 0001 AC, and -1 gives -2. Positive years are
    // unchanged and have blanks instead of the mark.
    const Case cases[] = {{0, "0001 AC", -1}, {-1, "0002 AC", -2}, {1, "0001   ", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.astronomicalYear);
        int year = 0;
        std::string era;
        const std::string row = SolarListingRow(DateToJulian(c.astronomicalYear, 6, 15.0, 0, 0, 0), 0.0, 0.0, '.', year, era);
        // The year starts after the six characters of "dd/mm/". Seven characters take in its four
        // digits, a blank and the two places of the era mark.
        EXPECT_EQ(row.substr(6, 7), c.yearText);
        EXPECT_EQ(year, c.historical);
    }
}

TEST(LimitListings, CentralLineRowsHeaderAndList)
{
    EclipseState s = listingFixture(5);
    RecordingReportSink sink;
    const LimitListing l = ListCentralLine(s, sink, '.');
    EXPECT_EQ(l.Count, 1);
    EXPECT_EQ(s.ListType, ListType::CentralLine);
    ASSERT_EQ(sink.rows.size(), 1u);
    EXPECT_EQ(sink.rows[0], "11/08/1999     10h 31.27m   017.5000° E   45.2000° N   02.3456m   0.987");
    EXPECT_EQ(sink.printed, "Eclisse Totale di Sole del 11/08/1999\nLinea Totalita`\n\n" + std::string(kSolarListHeader) +
                                "\n");
    // The report text holds the same title block as the printed one, but its lines end in CR LF
    // and the column header is moved in by three blanks.
    EXPECT_EQ(s.ReportText, "Eclisse Totale di Sole del 11/08/1999\r\nLinea Totalita`\r\n\r\n   " +
                                std::string(kSolarListHeader));
    // List as wide as its last row plus 360 twips, 1200 below the toolbar, 2000 high, centred.
    const double w = RecordingReportSink::kCharWidthTwips * static_cast<double>(sink.rows[0].size()) + 360.0;
    // The left edge is half of what the list leaves free of the page width, cut to whole twips.
    // The width is reckoned from size(), so the two degree signs count twice: 73 bytes for 71
    // characters.
    const std::string geometry = "list at " + std::to_string(static_cast<int>((RecordingReportSink::kWidthTwips - w) / 2)) +
                                 ",1620 " + std::to_string(static_cast<int>(w)) + "x2000";
    EXPECT_NE(std::find(sink.calls.begin(), sink.calls.end(), geometry), sink.calls.end());
    // The list may be made visible only after it has been filled and placed, so this must be the
    // last call.
    EXPECT_EQ(sink.calls.back(), "list shown");
}

TEST(LimitListings, UmbraSideByType)
{
    struct Case {
        int type;
        LimitSide side;
        ListType listed;  // None: the message
    };
    // For types 3 and 5 the north side is the first limit and the south side the second; for 4, 6
    // and 7 they are exchanged. Type 1 has no umbra limit to list on either side.
    const Case cases[] = {
        {3, LimitSide::North, ListType::UmbraLimitFirst},  {3, LimitSide::South, ListType::UmbraLimitSecond},
        {5, LimitSide::North, ListType::UmbraLimitFirst},  {5, LimitSide::South, ListType::UmbraLimitSecond},
        {4, LimitSide::North, ListType::UmbraLimitSecond}, {4, LimitSide::South, ListType::UmbraLimitFirst},
        {6, LimitSide::North, ListType::UmbraLimitSecond}, {6, LimitSide::South, ListType::UmbraLimitFirst},
        {7, LimitSide::North, ListType::UmbraLimitSecond}, {7, LimitSide::South, ListType::UmbraLimitFirst},
        {1, LimitSide::North, ListType::None},             {1, LimitSide::South, ListType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + (c.side == LimitSide::North ? " N" : " S"));
        EclipseState s = listingFixture(c.type);
        RecordingReportSink sink;
        const LimitListing l = ListUmbraLimit(s, sink, c.side, '.');
        // The fixture leaves ListType alone, so None here means that the refused listing did not
        // change it.
        EXPECT_EQ(s.ListType, c.listed);
        if (c.listed == ListType::None) {
            EXPECT_EQ(l.Message, c.side == LimitSide::North ? "Limiti Ombra Nord non esistenti !"
                                                            : "Limiti Ombra Sud  non esistenti !");
            // The refusal has to come before any drawing: not a single call may reach the sink, or
            // the window's earlier content would be disturbed.
            EXPECT_TRUE(sink.calls.empty());
            continue;
        }
        const Curve& curve = c.listed == ListType::UmbraLimitFirst ? s.UmbraLimit1 : s.UmbraLimit2;
        EXPECT_EQ(l.Count, curve.count());
        // LimitListKind holds the number of the ListType just listed, so the two must change
        // together.
        EXPECT_EQ(s.LimitListKind, static_cast<int>(c.listed));
        EXPECT_EQ(sink.rows.size(), static_cast<std::size_t>(curve.count()));
        EXPECT_TRUE(l.Message.empty());
    }
}

TEST(LimitListings, EmptyCurvesShowTheirMessageAndLeaveTheWindow)
{
    EclipseState s = listingFixture(5);
    RecordingReportSink sink;
    // A listing that succeeds comes first, so that the state and the sink hold something the empty
    // curves below could wrongly overwrite.
    ASSERT_EQ(ListPenumbraLimit(s, sink, LimitSide::North, '.').Count, 1);
    EXPECT_EQ(s.ListType, ListType::PenumbraNorth);
    EXPECT_EQ(s.LimitListKind, 5);
    // The penumbra header ends after "Lat.°" and one blank.
    EXPECT_EQ(s.ReportText.substr(s.ReportText.size() - 7), "Lat.° ");
    const std::string report = s.ReportText;
    const std::size_t calls = sink.calls.size();

    const LimitListing south = ListPenumbraLimit(s, sink, LimitSide::South, '.');
    EXPECT_EQ(south.Count, 0);
    EXPECT_EQ(south.Message, "Limiti Penombra Sud  non esistenti !");
    EXPECT_EQ(ListBeginEndAtRiseSetCurve(s, sink, '.').Message,
              "Inizio o Fine Eclisse al Sorgere o al Tramonto : limiti non esistenti !");
    EXPECT_EQ(s.ListType, ListType::PenumbraNorth);
    EXPECT_EQ(s.ReportText, report);
    EXPECT_EQ(sink.calls.size(), calls);
    EXPECT_TRUE(s.PenumbraSouth.Done);

    // The curve is emptied but still counts as computed, so the listing must answer with its
    // message instead of filling the curve again.
    s.MaxRiseSet.clear();
    EXPECT_EQ(ListMaximumAtRiseSetCurve(s, sink, '.').Message,
              "Massimo al Sorgere e al Tramonto : limiti non esistenti!");
}

TEST(LimitListings, BeginEndCentresTheTitleWithoutItsBlanks)
{
    EclipseState s = listingFixture(5);
    s.Solar.EclipseTitle = "  Titolo  ";
    s.BeginEndRiseSet = curveOf({point(kAugust11Of1999, 1.0f, 1.0f)});
    RecordingReportSink sink;
    ASSERT_EQ(ListBeginEndAtRiseSetCurve(s, sink, '.').Count, 1);
    EXPECT_EQ(s.ListType, ListType::BeginEndRiseSet);
    // The centring uses the 6 characters of "Titolo", not the 10 of the whole title. The blanks
    // are left out for the position only: the printed text below still has them.
    const int x = static_cast<int>((RecordingReportSink::kWidthTwips - 6 * RecordingReportSink::kCharWidthTwips) / 2);
    EXPECT_NE(std::find(sink.calls.begin(), sink.calls.end(), "at " + std::to_string(x) + ",620"), sink.calls.end());
    EXPECT_EQ(sink.printed.substr(0, 11), "  Titolo  \n");
}

// The engine computes a curve on its first listing only: a marker point put
// on the computed curve is what the second listing shows.
TEST(LimitListings, SecondListingDoesNotRecompute)
{
    EclipseState s = orvo::test::makeEngineState(1999, EclipseKind::Solar);
    FindEclipsesOfYear(s, EclipseKind::Solar);
    int total = -1;
    // The year's table is numbered from 1 to Count inclusive. SelectEclipse loads the chosen
    // eclipse into the state, and leaving the loop at once keeps that one selected for the
    // listings below.
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        SelectEclipse(s, i);
        if (s.Solar.HasCentralLine) {
            total = i;
            break;
        }
    }
    ASSERT_GE(total, 0);
    s.ListHeader = kSolarListHeader;
    RecordingReportSink sink;
    EXPECT_FALSE(s.CentralLine.Done);
    EXPECT_GT(ListCentralLine(s, sink, '.').Count, 1);
    EXPECT_TRUE(s.CentralLine.Done);
    // Relies on clear() leaving Done set. If the flag were lost, the next listing would compute
    // the whole curve again and the count would not be 1.
    s.CentralLine.clear();
    s.CentralLine.add(point(kAugust11Of1999, 1.0f, 2.0f));
    EXPECT_EQ(ListCentralLine(s, sink, '.').Count, 1);

    ASSERT_GT(ListUmbraLimit(s, sink, LimitSide::North, '.').Count, 0);
    // The sum of both limits, despite the name. Which limit is the southern one depends on the
    // type, so a marker goes on each; if the south listing computed the limits again, the markers
    // would vanish and the sum would fall back to this value.
    const int south = s.UmbraLimit1.count() + s.UmbraLimit2.count();
    s.UmbraLimit1.add(point(kAugust11Of1999, 1.0f, 2.0f));
    s.UmbraLimit2.add(point(kAugust11Of1999, 1.0f, 2.0f));
    ListUmbraLimit(s, sink, LimitSide::South, '.');
    EXPECT_EQ(s.UmbraLimit1.count() + s.UmbraLimit2.count(), south + 2);
}

namespace {

// A total lunar eclipse of 16 July 2000 with its horizon curves already
// computed: two points each and the sub-lunar point.
EclipseState horizonFixture()
{
    EclipseState s;
    s.Kind = EclipseKind::Lunar;
    LunarGeneralCircumstances& e = s.Lunar;
    e.EclipseType = kLunarTotal;
    e.HasUmbralPhase = e.HasTotalPhase = true;
    // The listings show only "Eclisse di Luna, Totale" from this title: the part from " del"
    // onwards must be cut off, as the second line gives the date.
    e.EclipseTitle = "Eclisse di Luna, Totale del 16/07/ 2000  ";
    for (int i = 1; i <= 7; ++i) e.LunarEventText.set(i, kLunarEventTexts[i - 1]);
    e.LunarZenithLabel = kLunarZenithLabel;
    e.LunarHorizonCaption = kLunarHorizonCaption;
    LunarContactTime t;
    // The fraction of the day, 0.58, would be about 13h 55m, while the hour and minute below say
    // 14h 01.50m. The expected titles thus show that the time comes from Hour and Minute, and only
    // the whole day from Day.
    t.Day = 16.58;
    t.Month = 7;
    t.Year = t.HistoricalYear = 2000;
    t.Hour = 14;
    t.Minute = 1.5f;
    // The four contacts share one instant, so their titles differ only in the event text. The
    // maximum gets its own time, 13h 55m, which shows that it is read from its own fields.
    e.LunarU1 = e.LunarU2 = e.LunarU3 = e.LunarU4 = t;
    e.LunarMaxDay = 16.5;
    e.LunarMaxMonth = 7;
    e.MaxHistoricalYear = 2000;
    e.LunarMaxHour = 13;
    e.LunarMaxMinute = 55.0f;
    for (LunarPhase phase : {LunarPhase::PartialBegin, LunarPhase::TotalBegin, LunarPhase::Maximum,
                             LunarPhase::TotalEnd, LunarPhase::PartialEnd}) {
        // This must be a reference: the points have to land in the state's own curve for the
        // phase.
        MoonHorizonCurve& c = HorizonCurveOf(s, phase);
        c.Points.add(-10.0, 20.0);
        c.Points.add(0.0, 0.0);
        c.Points.Done = true;
        c.SubLunar = point(0.0, 12.5f, 45.25f);
    }
    return s;
}

}  // namespace

TEST(HorizonListings, TitleAndPointTexts)
{
    LunarContactTime t;
    t.Day = 16.58;
    t.Month = 7;
    t.HistoricalYear = 2000;
    t.Hour = 14;
    t.Minute = 1.5f;
    EXPECT_EQ(HorizonTitleInstant(" Fine   Eclisse Parziale    ", t, 0.0, '.'),
              " Fine   Eclisse Parziale    16/07/2000      14h 01.50m (T.U.)");
    EXPECT_EQ(HorizonPointText(12.5, 45.25, '.'), "012.50° E        45.25° N");
    // 9 characters of longitude, 8 blanks and 8 of latitude. In bytes it would be 27.
    EXPECT_EQ(characters(HorizonPointText(12.5, 45.25, '.')), 25u);
    EXPECT_EQ(HorizonPointText(-12.5, -45.25, ','), "012,50° W        45,25° S");
    // The historical year -44 and its era mark.
    t.HistoricalYear = -44;
    // The year is shown without its sign and filled to four digits, so -44 becomes 0044; the era
    // mark is set separately from it.
    t.Era = "AC";
    EXPECT_EQ(HorizonTitleInstant("", t, 0.0, '.').substr(6, 7), "0044 AC");
    // 59.999 minutes carry through the contact's instant into the next hour.
    t.Minute = 59.999f;
    // 59.94 seconds are 0.999 of a minute, so this is the same instant as the contact's 14h
    // 59.999m. Rounded to two decimals the minutes would read 60.00; the title must show 15h
    // 00.00m.
    const double jdUt = DateToJulian(2000, 7, 16, 14, 59, 59.94);
    EXPECT_EQ(HorizonTitleInstant("", t, jdUt, '.'), "16/07/2000      15h 00.00m (T.U.)");
}

TEST(HorizonListings, TypesTitlesReportAndSubLunarPoint)
{
    struct Case {
        LunarPhase phase;
        ListType type;
        const char* second;
        double titleTop;
    };
    const double toolbar = RecordingReportSink::kToolbarHeightTwips;
    // The end of totality is the exception in this table: its title stands right at the toolbar's
    // lower edge, the others 200 twips below it.
    const Case cases[] = {
        {LunarPhase::PartialBegin, ListType::HorizonU1, " Inizio Eclisse Parziale    16/07/2000      14h 01.50m (T.U.)",
         toolbar + 200},
        {LunarPhase::PartialEnd, ListType::HorizonU4, " Fine   Eclisse Parziale    16/07/2000      14h 01.50m (T.U.)",
         toolbar + 200},
        {LunarPhase::TotalBegin, ListType::HorizonU2, " Inizio Eclisse Totale      16/07/2000      14h 01.50m (T.U.)",
         toolbar + 200},
        {LunarPhase::TotalEnd, ListType::HorizonU3, " Fine   Eclisse Totale      16/07/2000      14h 01.50m (T.U.)",
         toolbar},
        {LunarPhase::Maximum, ListType::HorizonMax, " Massimo dell'Eclisse       16/07/2000      13h 55.00m (T.U.)",
         toolbar + 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        EclipseState s = horizonFixture();
        RecordingReportSink sink;
        const HorizonListing l = ListMoonHorizonCurve(s, sink, c.phase, '.');
        EXPECT_EQ(s.ListType, c.type);
        EXPECT_EQ(sink.printed, std::string("Eclisse di Luna, Totale\n") + c.second + "\n");
        // The first title line has 23 characters, reckoned at 120 twips each, and is centred on
        // the page width.
        const std::string firstAt = "at " + std::to_string(static_cast<int>((RecordingReportSink::kWidthTwips - 23 * 120.0) / 2)) +
                                    "," + std::to_string(static_cast<int>(c.titleTop));
        EXPECT_NE(std::find(sink.calls.begin(), sink.calls.end(), firstAt), sink.calls.end());
        EXPECT_EQ(l.ZenithText, "012.50° E        45.25° N");
        // Only the listing for the end of totality returns the zenith caption; for the other
        // phases it must be empty, although the sub-lunar point is filled in for all five.
        EXPECT_EQ(l.ZenithCaption, c.phase == LunarPhase::TotalEnd ? kLunarZenithLabel : "");
        EXPECT_EQ(sink.rows, (std::vector<std::string>{"010.00° W        20.00° N", "000.00° E        00.00° N"}));
        EXPECT_EQ(s.ReportText, std::string(" Eclisse di Luna, Totale\r\n") + c.second +
                                    "\r\n\r\n Allo   Zenit \r\n Longit.          Latit.\r\n012.50° E        45.25° N"
                                    "\r\n\r\n Al sorgere e al tramonto\r\n Longit.          Latit.");
        EXPECT_DOUBLE_EQ(l.ListHeight, 1400.0);
        EXPECT_DOUBLE_EQ(l.ListTop, toolbar + 1200.0);
        // The width follows the last row, counted in bytes as in the solar lists, plus 360 twips;
        // the height is fixed.
        EXPECT_DOUBLE_EQ(l.ListWidth, RecordingReportSink::kCharWidthTwips * static_cast<double>(sink.rows.back().size()) + 360.0);
    }
}

// A lunar eclipse from the engine: the first listing computes the curve, the
// second shows what the first left (a marker point added to it).
TEST(HorizonListings, SecondListingDoesNotRecompute)
{
    EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
    FindEclipsesOfYear(s, EclipseKind::Lunar);
    ASSERT_GE(s.YearTable.Count, 1);
    SelectEclipse(s, 1);
    // The curve at the partial beginning needs an eclipse that enters the umbra; without one the
    // test could prove nothing, so it stops here.
    ASSERT_TRUE(s.Lunar.HasUmbralPhase);
    RecordingReportSink sink;
    ListMoonHorizonCurveAtPartialBegin(s, sink);
    EXPECT_EQ(sink.rows.size(), static_cast<std::size_t>(kHorizonCurveSteps));
    s.HorizonU1.Points.clear();
    s.HorizonU1.Points.add(1.0, 2.0);
    ListMoonHorizonCurveAtPartialBegin(s, sink);
    // The same sink serves both listings, so a count of 1 also shows that the second replaced the
    // first one's rows instead of adding to them.
    EXPECT_EQ(sink.rows.size(), 1u);
}
