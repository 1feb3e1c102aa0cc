// The general circumstances reports drawn on a recording surface from fixed
// session states: the rows, their slots, the plain-text header, the list's
// size; the notes file of the limits window and its layout by the phases.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/windows/general_circumstances.hpp"
#include "../recording_report_sink.hpp"

using namespace orvo;
using orvo::test::RecordingReportSink;

namespace {

// 1999-08-11 0h UT.
constexpr double kAugust11Of1999 = 2451401.5;
// One minute as a fraction of a day, for adding clock times to a Julian date at 0h.
constexpr double kMinute = 1.0 / 1440.0;

// A total solar eclipse: the 11 August 1999 rows with round points.
EclipseState solarFixture(int type)
{
    EclipseState s;
    s.Kind = EclipseKind::Solar;
    SolarGeneralCircumstances& e = s.Solar;
    e.EclipseType = type;
    e.EclipseTitle = "Eclisse Totale di Sole del 11/08/1999";
    e.P1JdUt = kAugust11Of1999 + 9 * 60 * kMinute + 36 * kMinute;
    // West longitudes are negative: -62.0 is listed as 062,0000 W.
    e.P1PointLon = -62.0;
    e.P1PointLat = 43.5;
    // The central phase is filled for every type, so a report with three rows proves that the type
    // drops these contacts, not that they were empty.
    e.CentralBeginJdUt = kAugust11Of1999 + 10 * 60 * kMinute + 31 * kMinute;
    e.CentralBeginPointLon = -65.25;
    e.CentralBeginPointLat = 41.0;
    e.MaxJdUt = kAugust11Of1999 + 11 * 60 * kMinute + 3 * kMinute;
    e.MaxPointLon = 24.3;
    e.MaxPointLat = 45.1;
    e.Magnitude = 1.029f;
    // Decimal minutes, not minutes and seconds: 2.38 is listed as 02,38m.
    e.MaxDuration = 2.38f;
    e.CentralEndJdUt = kAugust11Of1999 + 13 * 60 * kMinute + 40 * kMinute;
    e.CentralEndPointLon = 87.75;
    e.CentralEndPointLat = 17.0;
    e.P4JdUt = kAugust11Of1999 + 14 * 60 * kMinute + 36 * kMinute;
    // Zero checks the sign boundary; it has to come out as E and N.
    e.P4PointLon = 0.0;
    e.P4PointLat = 0.0;
    return s;
}

// Fills one contact in both of its forms: jdSlot gets the instant with delta T added, while the
// calendar fields hold Universal Time. Writing them together keeps the two 64 s apart, as the
// reports expect.
void setContact(LunarContactTime& t, double& jdSlot, double jdUt, double deltaT)
{
    jdSlot = jdUt + deltaT;
    double day = 0.0;
    int month = 0, year = 0, hour = 0;
    float minute = 0.0f;
    JulianDayToDateAndTime(jdUt, day, month, year, hour, minute);
    t.Day = day;
    t.Month = month;
    t.Year = year;
    t.Hour = hour;
    t.Minute = minute;
    // The astronomical year from the conversion is stored as a year and an era, since year 0 and
    // below have to be shown as BC years.
    FormatEraYear(year, t.HistoricalYear, t.Era);
}

// A lunar eclipse of type (1..3) around 21 January 2000, delta T 64 s; the
// deepest phase lasts deepestHours.
EclipseState lunarFixture(int type, double deepestHours)
{
    EclipseState s;
    s.Kind = EclipseKind::Lunar;
    s.DeltaT = 64.0 / 86400.0;
    LunarGeneralCircumstances& e = s.Lunar;
    e.EclipseType = type;
    e.EclipseTitle = "Eclisse di Luna del 21/01/2000";
    e.LunarReportHeader = "Data       Ist.(T.U.)  Magnit. Durata";
    // All seven texts are set for every type, each 28 characters wide, so the report has to pick
    // the right ones itself: slots 1, 4 and 7 for type 1.
    const char* texts[] = {" Inizio Eclisse di Penombra ", " Inizio Eclisse Parziale    ", " Inizio Eclisse Totale      ",
                           " Massimo dell'Eclisse       ", " Fine   Eclisse Totale      ", " Fine   Eclisse Parziale    ",
                           " Fine   Eclisse di Penombra "};
    for (int i = 0; i < 7; ++i) e.LunarEventText.set(i + 1, texts[i]);
    const double max = 2451564.5 + (4 * 60 + 43) * kMinute;
    // Half the duration in days, as hours / 24 / 2: 1.75 h gives 0.03646 days, or 52.5 minutes on
    // each side of the maximum.
    const double half = deepestHours / 48.0;
    e.MaxJd = max + s.DeltaT;
    e.Magnitude = 1.33f;
    LunarContactTime m;
    double jd = 0.0;
    setContact(m, jd, max, s.DeltaT);
    e.LunarMaxDay = m.Day;
    e.LunarMaxMonth = m.Month;
    e.LunarMaxHour = m.Hour;
    e.LunarMaxMinute = m.Minute;
    e.MaxHistoricalYear = m.HistoricalYear;
    e.MaxEraText = m.Era;
    // The deepest phase of the type takes the requested duration and the outer ones keep fixed
    // half-lengths of 3.6 h and 1.92 h. For the contacts to stay in order, deepestHours must be
    // below 7.2 for type 2 and below 3.84 for type 3.
    const double p = type == 1 ? half : 0.15, u = type == 2 ? half : 0.08, t = half;
    setContact(e.LunarP1, e.P1LunarJd, max - p, s.DeltaT);
    setContact(e.LunarP4, e.P4LunarJd, max + p, s.DeltaT);
    // Contacts that a type does not have stay at their defaults, so a report that used them would
    // show wrong dates.
    if (type >= 2) {
        setContact(e.LunarU1, e.U1Jd, max - u, s.DeltaT);
        setContact(e.LunarU4, e.U4Jd, max + u, s.DeltaT);
    }
    if (type >= 3) {
        setContact(e.LunarU2, e.U2Jd, max - t, s.DeltaT);
        setContact(e.LunarU3, e.U3Jd, max + t, s.DeltaT);
    }
    return s;
}

std::string listGeometry(const RecordingReportSink& sink)
{
    // Returns the first recorded call that starts with "list at ". If the list was never placed
    // the result is empty, and the comparison in the test fails.
    for (const std::string& c : sink.calls)
        if (c.rfind("list at ", 0) == 0) return c;
    return {};
}

}  // namespace

TEST(SolarGeneralReport, RowsOfATotalEclipse)
{
    EclipseState s = solarFixture(5);
    RecordingReportSink sink;
    ShowSolarGeneralCircumstances(s, sink);
    const std::vector<std::string> expected = {
        "Primo  Contatto         11/08/1999     09h 36,00m  062,0000 W  43,5000 N",
        "Inizio  F. C. al sorg.  11/08/1999     10h 31,00m  065,2500 W  41,0000 N",
        "Fase   Centrale         11/08/1999     11h 03,00m  024,3000 E  45,1000 N 1,029  02,38m",
        "Fine    F. C. al tram.  11/08/1999     13h 40,00m  087,7500 E  17,0000 N",
        "Ultimo Contatto         11/08/1999     14h 36,00m  000,0000 E  00,0000 N",
    };
    EXPECT_EQ(sink.rows, expected);
    EXPECT_EQ(s.ListType, ListType::SolarGeneral);
    // Slot n belongs to row n, counting from 1. The solar slots hold the same Universal Time
    // instants as the fixture.
    EXPECT_DOUBLE_EQ(s.ListEventJd.get(1), s.Solar.P1JdUt);
    EXPECT_DOUBLE_EQ(s.ListEventLon.get(3), 24.3);
    EXPECT_DOUBLE_EQ(s.ListEventLat.get(5), 0.0);
    EXPECT_DOUBLE_EQ(s.ListEventJd.get(5), s.Solar.P4JdUt);
    EXPECT_EQ(s.ListYear, 1999);
    // Years after Christ carry two blanks as their era, the width of "AC".
    EXPECT_EQ(s.ListEraText, "  ");
    // Six text heights tall, 9250 wide, centred, 1550 twips below the toolbar.
    EXPECT_EQ(listGeometry(sink), "list at 130,1970 9250x1170");
    // The header is produced twice: for the notes with CR LF and 27 blanks of indent, for the
    // printer with LF and 30. A change to one does not carry over to the other.
    EXPECT_EQ(s.ReportText, "CIRCOSTANZE GENERALI\r\n\r\nEclisse Totale di Sole del 11/08/1999\r\n\r\n" +
                                std::string(27, ' ') + kSolarGeneralHeader);
    EXPECT_EQ(sink.printed, "CIRCOSTANZE GENERALI\n\n\nEclisse Totale di Sole del 11/08/1999\n\n" +
                                std::string(30, ' ') + kSolarGeneralHeader + "\n");
}

TEST(SolarGeneralReport, NonCentralTypesHaveThreeRows)
{
    // The fixture still holds central contacts for these types, yet only first contact, maximum
    // and last contact may appear.
    for (int type : {1, 3, 4}) {
        SCOPED_TRACE(type);
        EclipseState s = solarFixture(type);
        RecordingReportSink sink;
        ShowSolarGeneralCircumstances(s, sink);
        ASSERT_EQ(sink.rows.size(), 3u);
        EXPECT_EQ(sink.rows[1].substr(0, 16), "Fase   Centrale ");
        // The last contact moves up to slot 3, so the slots stay in step with the rows on screen.
        EXPECT_DOUBLE_EQ(s.ListEventJd.get(3), s.Solar.P4JdUt);
        // One text height of 195 per row plus one more: 4 * 195 = 780, against 1170 for five rows.
        EXPECT_EQ(listGeometry(sink), "list at 130,1970 9250x780");
    }
}

TEST(SolarGeneralReport, YearsBeforeOneAndLongDurations)
{
    EclipseState s = solarFixture(1);
    // 28 May 585 BC (astronomical year -584), Julian calendar.
    double day = 0.0;
    int month = 0, year = 0;
    const double jd = 1507900.5 + 0.25;
    JulianDayToCalendarDate(jd, day, month, year);
    ASSERT_EQ(year, -584);
    // One instant serves all three contacts, since only the year and the duration are looked at
    // here.
    s.Solar.P1JdUt = s.Solar.MaxJdUt = s.Solar.P4JdUt = jd;
    s.Solar.MaxDuration = 183.456f;
    RecordingReportSink sink;
    ShowSolarGeneralCircumstances(s, sink);
    // Astronomical counting has a year 0, so -584 is 1 + 584 = 585 BC. The row shows it without
    // sign, with four digits and the era; ListYear keeps it as -585.
    EXPECT_EQ(sink.rows[0].substr(30, 7), "0585 AC");
    EXPECT_EQ(s.ListYear, -585);
    EXPECT_EQ(s.ListEraText, "AC");
    // 183.456 rounds to 183,46 and needs three digits before the comma; the blank that separates
    // it from the magnitude must survive.
    EXPECT_EQ(sink.rows[1].substr(sink.rows[1].size() - 8), " 183,46m");
}

TEST(SolarGeneralReport, MinutesThatRoundToSixtyCarryIntoTheNextDay)
{
    int year = 0;
    std::string era;
    // 31 December 1999 23h 59m 59.8s UT.
    const double jd = 2451543.5 + (23 * 3600 + 59 * 60 + 59.8) / 86400.0;
    // 59.8 s is 0.9967 of a minute, so 59.9967 would print as 60,00. The carry has to run through
    // hour, day, month and year.
    EXPECT_EQ(GeneralRowDateTime(jd, year, era), "01/01/2000     00h 00,00m");
    // The year handed back is the one after the carry, not the 1999 of the instant itself.
    EXPECT_EQ(year, 2000);
}

TEST(LunarGeneralReport, RowsByType)
{
    struct Case {
        int type;
        std::size_t rows;
        std::vector<std::string> starts;
    };
    const Case cases[] = {
        {1, 3, {" Inizio Eclisse di Penombra ", " Massimo dell'Eclisse       ", " Fine   Eclisse di Penombra "}},
        {2, 5, {" Inizio Eclisse di Penombra ", " Inizio Eclisse Parziale    ", " Massimo dell'Eclisse       ",
                " Fine   Eclisse Parziale    ", " Fine   Eclisse di Penombra "}},
        {3, 7, {" Inizio Eclisse di Penombra ", " Inizio Eclisse Parziale    ", " Inizio Eclisse Totale      ",
                " Massimo dell'Eclisse       ", " Fine   Eclisse Totale      ", " Fine   Eclisse Parziale    ",
                " Fine   Eclisse di Penombra "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EclipseState s = lunarFixture(c.type, 1.75);
        RecordingReportSink sink;
        ShowLunarGeneralCircumstances(s, sink);
        ASSERT_EQ(sink.rows.size(), c.rows);
        // Two blanks precede the event text in every row, so the 28 characters start at index 2.
        for (std::size_t i = 0; i < c.rows; ++i) EXPECT_EQ(sink.rows[i].substr(2, 28), c.starts[i]);
        // The contacts lie in pairs around the maximum, which puts it in the middle: index 1 of 3,
        // 2 of 5 or 3 of 7.
        const std::string& max = sink.rows[c.rows / 2];
        // The row is the same for all three types because the fixture gives the 1.75 h to
        // whichever phase is deepest.
        EXPECT_EQ(max, "   Massimo dell'Eclisse       21/01/2000     04h 43,00m  1,330   01h45m");
        // Two blanks, 28 characters of text, 25 of date and time and two more: a contact row stops
        // where the maximum has its magnitude.
        EXPECT_EQ(sink.rows[0].size(), 57u);
        // Unlike the solar slots, the lunar ones keep the instants with delta T included, 64 s
        // later than the times in the rows.
        EXPECT_DOUBLE_EQ(s.ListEventJd.get(1), s.Lunar.P1LunarJd);
        EXPECT_DOUBLE_EQ(s.ListEventJd.get(static_cast<int>(c.rows)), s.Lunar.P4LunarJd);
        EXPECT_EQ(s.ListType, ListType::LunarGeneral);
        EXPECT_EQ(listGeometry(sink), "list at 905,1770 7700x" + std::to_string(195 * (c.rows + 1)));
        EXPECT_EQ(s.ReportText, "CIRCOSTANZE GENERALI\r\n\r\nEclisse di Luna del 21/01/2000\r\n\r\n" +
                                    std::string(34, ' ') + "Data       Ist.(T.U.)  Magnit. Durata");
        EXPECT_EQ(sink.printed, "CIRCOSTANZE GENERALI\nEclisse di Luna del 21/01/2000\n\n" + std::string(44, ' ') +
                                    "Data       Ist.(T.U.)  Magnit. Durata\n");
    }
}

TEST(LunarGeneralReport, DurationsCarryWholeHours)
{
    struct Case {
        double hours;
        const char* text;
    };
    // Hours are rounded to whole minutes before they are split: 1.9999 h is 119.994 minutes and
    // becomes 02h00m, never 01h60m. 3.0083 h is 180.498 minutes and stays at 03h00m, while 0.9917
    // h is 59.502 and goes up to a full hour.
    const Case cases[] = {{1.75, "   01h45m"}, {1.9999, "   02h00m"}, {0.0, "   00h00m"}, {3.0083, "   03h00m"},
                          {0.9917, "   01h00m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(LunarDurationText(c.hours), c.text);
    }
}

TEST(LunarGeneralReport, AContactWhoseMinutesRoundToSixtyCarries)
{
    EclipseState s = lunarFixture(1, 2.0);
    // P1 at 02h 59m 59.9s UT.
    setContact(s.Lunar.LunarP1, s.Lunar.P1LunarJd, 2451564.5 + (2 * 3600 + 59 * 60 + 59.9) / 86400.0, s.DeltaT);
    RecordingReportSink sink;
    ShowLunarGeneralCircumstances(s, sink);
    // 59 minutes and 59.9 s are 59.998 minutes, which round to 60,00 and so turn 02h into 03h on
    // the same day. The 25 characters from index 30 are the date and time after the event text.
    EXPECT_EQ(sink.rows[0].substr(30, 25), "21/01/2000     03h 00,00m");
}

TEST(LimitsNotes, EmptyLineReportRowsAndFinalEmptyLine)
{
    const std::string text = LimitsNotesText("CIRCOSTANZE GENERALI\r\n\r\nTitolo\r\n\r\n   Long.°", {"r1", "r2"});
    // The report's degree sign is more than one byte in UTF-8 but a single byte B0 in the notes.
    // The first line break comes from the notes text, not from the report passed in.
    EXPECT_EQ(text, "\r\nCIRCOSTANZE GENERALI\r\n\r\nTitolo\r\n\r\n   Long.\xB0\r\nr1\r\nr2\r\n\r\n");
}

TEST(LimitsLayout, CommandsAndMapFlagsFollowThePhases)
{
    // With no phase flag set, a solar state counts as having neither a central line nor umbral
    // limits.
    EclipseState partial;
    partial.Kind = EclipseKind::Solar;
    LimitsLayout l = LimitsLayoutOf(partial);
    EXPECT_FALSE(l.Lunar);
    EXPECT_FALSE(l.CentralLineEnabled);
    EXPECT_FALSE(l.UmbraLimitsEnabled);
    EXPECT_TRUE(l.LocalEnabled);
    // The flags are derived from the layout, so it has to be computed first for the same state.
    SetLimitsMapFlags(partial, l);
    EXPECT_FALSE(partial.MapStyle.TotalityLineAvailable);
    EXPECT_FALSE(partial.MapStyle.ShowTotalityLine[0]);
    EXPECT_FALSE(partial.MapStyle.UmbraLimitsAvailable);
    EXPECT_TRUE(partial.MapStyle.PenumbraLimitsAvailable);
    EXPECT_TRUE(partial.MapStyle.ShowCoastlines[0]);

    EclipseState penumbral;
    penumbral.Kind = EclipseKind::Lunar;
    l = LimitsLayoutOf(penumbral);
    // A purely penumbral eclipse offers no local circumstances, although a partial solar one does.
    EXPECT_FALSE(l.LocalEnabled);
    EXPECT_FALSE(l.UmbralEnabled);
    SetLimitsMapFlags(penumbral, l);
    // The zone of the maximum stays available without an umbral phase; the zone of the partial
    // beginning does not.
    EXPECT_TRUE(penumbral.MapStyle.MaxZoneAvailable);
    EXPECT_FALSE(penumbral.MapStyle.PartialBeginZoneAvailable);
    EXPECT_FALSE(penumbral.MapStyle.RiseSetAvailable);

    EclipseState total = penumbral;
    // The layout follows these phase flags; EclipseType is left at its default here.
    total.Lunar.HasUmbralPhase = total.Lunar.HasTotalPhase = true;
    l = LimitsLayoutOf(total);
    EXPECT_TRUE(l.LocalEnabled && l.UmbralEnabled && l.TotalEnabled);
}
