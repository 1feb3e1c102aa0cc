// What the eclipse windows read from their fields and write into their
// labels and files: the year check, the event rows, the delta T panel, the
// site panels, the input dialog's coordinates and time zone, the notes file,
// and the text editor's lookup.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <sys/stat.h>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "platform/angle_format.hpp"
#include "platform/code_page.hpp"
#include "platform/text_editor.hpp"
#include "../../temp_dir.hpp"

using namespace orvo;

namespace {

// The symbols of a system writing numbers with a point, and of an Italian one.
constexpr NumberSymbols kPoint{'.', ','};
// The decimal sign comes first and the grouping sign second, the reverse of the pair above.
constexpr NumberSymbols kItalian{',', '.'};

// The common row of the list tests. It is returned by value, so a test may move the Jd without
// touching the others; the texts are padded to 32 and 12 characters.
EclipseYearRow totalOf1999()
{
    EclipseYearRow row;
    row.TypeText = FixedText("Totale", 32);
    row.Magnitude = 1.029f;
    row.HemisphereText = FixedText("Boreale", 12);
    // Julian days start at noon, so midnight of 11 August is 2451401.5, and 10.5/24 = 0.4375 is
    // added to it.
    row.Jd = 2451401.9375;  // 1999 August 11, 10:30 TT
    row.Year = 1999;
    return row;
}

}  // namespace

TEST(EclipseYearCheck, TableOfTypedYears)
{
    struct Case {
        const char* text;
        YearEra era;
        YearRefusal refusal;
        int year;
        int historical;
        const char* eraText;
    };
    // A year n before Christ becomes 1 - n for computing and -n for display: 44 gives -43 and -44.
    // Halves go to the even year (2002,5 to 2002, 2003,5 to 2004), a typed minus is dropped
    // because the era carries the sign, and each era has its own limit, so 6000 passes only after
    // Christ.
    const Case cases[] = {
        {"4713", YearEra::BC, YearRefusal::None, -4712, -4713, "AC"},
        {"4714", YearEra::BC, YearRefusal::OutOfRange, 0, 0, ""},
        {"6500", YearEra::AD, YearRefusal::None, 6500, 6500, "  "},
        {"6501", YearEra::AD, YearRefusal::OutOfRange, 0, 0, ""},
        {"2002,7", YearEra::AD, YearRefusal::None, 2003, 2003, "  "},
        {"2002.7", YearEra::AD, YearRefusal::None, 2003, 2003, "  "},
        {"2002,5", YearEra::AD, YearRefusal::None, 2002, 2002, "  "},
        {"2003,5", YearEra::AD, YearRefusal::None, 2004, 2004, "  "},
        {"-2002", YearEra::AD, YearRefusal::None, 2002, 2002, "  "},
        {"  1999 ", YearEra::AD, YearRefusal::None, 1999, 1999, "  "},
        {"", YearEra::AD, YearRefusal::Empty, 0, 0, ""},
        {"   ", YearEra::AD, YearRefusal::Empty, 0, 0, ""},
        {"6000", YearEra::BC, YearRefusal::OutOfRange, 0, 0, ""},
        // Year 0 of the era after Christ is 1 BC.
        {"0", YearEra::AD, YearRefusal::None, 0, -1, "AC"},
        {"1", YearEra::BC, YearRefusal::None, 0, -1, "AC"},
        {"44", YearEra::BC, YearRefusal::None, -43, -44, "AC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.era == YearEra::BC ? " AC" : " DC"));
        const YearEntry e = CheckEclipseYear(c.text, c.era);
        EXPECT_EQ(e.Refusal, c.refusal);
        // The zeros in the refused rows are placeholders; a refused entry is held only to its
        // reason.
        if (c.refusal != YearRefusal::None) continue;
        EXPECT_EQ(e.Year, c.year);
        EXPECT_EQ(e.HistoricalYear, c.historical);
        EXPECT_EQ(e.EraText, c.eraText);
    }
}

TEST(EclipseEventList, RowOfTheTotalEclipseOf1999)
{
    const EclipseYearRow row = totalOf1999();
    const std::string point = EventListRow(row, 0.0, "  ", kPoint);
    EXPECT_EQ(point, " Totale                           1.029  Boreale            11/08/1999        10h30.00m");
    // The columns have fixed widths, and the substr offsets of the tests below rely on them.
    EXPECT_EQ(point.size(), 87u);
    EXPECT_EQ(EventListRow(row, 0.0, "  ", kItalian),
              " Totale                           1,029  Boreale            11/08/1999        10h30,00m");
}

TEST(EclipseEventList, DateAndTimeAreUniversalTimeWithTheYearsEra)
{
    EclipseYearRow row = totalOf1999();
    // 64 s of delta T: 10:30 TT is 10:28.93 UT.
    EXPECT_EQ(EventListRow(row, 64.0 / 86400.0, "  ", kPoint).substr(53),
              "       11/08/1999        10h28.93m");
    // Just after midnight TT the universal-time date is the day before.
    row.Jd = 2451401.5 + 30.0 / 86400.0;
    // 00:00:30 less 64 s is 23:59:26, and 26 s is 0.43 minutes. The date must be taken after delta
    // T is subtracted, or the row would pair 23h59 with the 11th.
    EXPECT_EQ(EventListRow(row, 64.0 / 86400.0, "  ", kPoint).substr(53),
              "       10/08/1999        23h59.43m");
    // Astronomical year 0 is 1 BC, -43 is 44 BC.
    row.Jd = 1721057.5 + 0.25;  // 0000-01-01 Julian calendar
    // Offset 62 skips the two digits of the day, so only month, year and era are compared. The era
    // text is the caller's; the row turns the astronomical year into the historical one.
    EXPECT_EQ(EventListRow(row, 0.0, "AC", kPoint).substr(62, 12), "/01/0001 AC ");
    row.Jd = 1705353.5 + 0.25;  // -0043-01-01
    EXPECT_EQ(EventListRow(row, 0.0, "AC", kPoint).substr(62, 12), "/01/0044 AC ");
}

TEST(EclipseEventList, MinutesAreCutAndNeverReadSixty)
{
    EclipseYearRow row = totalOf1999();
    // 10:59:59.9 is shown as a clock shows it: 10h59.99m.
    row.Jd = 2451401.5 + (10.0 + 59.0 / 60.0 + 59.9 / 3600.0) / 24.0;
    // 59.9 s is 0.998 minutes: cut to two decimals it stays 59.99, while rounding would give
    // 60.00.
    EXPECT_EQ(EventListRow(row, 0.0, "  ", kPoint).substr(73), "     10h59.99m");
    // A whole hour is not shown as the minute before.
    row.Jd = 2451401.5 + 11.0 / 24.0;
    // 11/24 has no exact binary form, so the stored instant can fall microseconds short of the
    // hour. A bare cut could then show 10h59.99m, so the cut has to absorb that error.
    EXPECT_EQ(EventListRow(row, 0.0, "  ", kPoint).substr(73), "     11h00.00m");
}

TEST(EclipseEventList, DeltaTPanel)
{
    EclipseState s;
    // Delta T is kept in days; 64 s shows as 1.07 minutes.
    s.DeltaT = 64.0 / 86400.0;
    s.DeltaTAuto = false;
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    // The panel is built from these display fields, not from DeltaT. The carry check below changes
    // only hours and minutes, and the text follows although DeltaT still holds 64 s.
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
    // The trailing blank brings this text to the eight characters of "(autom.)", so the panel
    // keeps its width.
    s.DeltaTModeText = "(fisso) ";
    EXPECT_EQ(DeltaTPanelText(s, kPoint), "TU = TDT - 00h01.07m(fisso) ");
    EXPECT_EQ(DeltaTPanelText(s, kItalian), "TU = TDT - 00h01,07m(fisso) ");
    // Minutes that round to 60.00 carry into the hour.
    s.DeltaTHours = 0;
    // At two decimals 59.997 becomes 60.00, which must turn into one more hour and no minutes.
    s.DeltaTMinutes = 59.997f;
    EXPECT_EQ(DeltaTPanelText(s, kPoint), "TU = TDT - 01h00.00m(fisso) ");
    // A negative delta T: UT is ahead of TDT.
    const DeltaTDisplay n = DisplayOfDeltaT(-1.5 / 24.0);
    // Hours and minutes hold the magnitude and the sign travels apart as text. It is the sign of
    // the correction in TU = TDT, so a negative delta T shows a plus.
    s.DeltaTHours = n.Hours;
    s.DeltaTMinutes = n.Minutes;
    s.DeltaTSignText = n.SignText;
    s.DeltaTModeText = "(autom.)";
    EXPECT_EQ(DeltaTPanelText(s, kPoint), "TU = TDT + 01h30.00m(autom.)");
}

TEST(EclipseLimits, DeltaTPanelHasTheBlankOfItsPattern)
{
    struct Case {
        const char* source;
        double deltaTSeconds;
        const char* mode;
        const char* panel;
    };
    // 63 s is 1.05 minutes and 5400 s is 1 h 30. Unlike the event list's panel, this one puts a
    // blank after the h and takes no number symbols: its decimal sign is a comma.
    const Case cases[] = {
        {"63 s, automatic", 63.0, "(autom.)", "TU = TDT - 00h 01,05m(autom.)"},
        {"1.5 h, fixed", 5400.0, "(fisso) ", "TU = TDT - 01h 30,00m(fisso) "},
        {"-90 s", -90.0, "(autom.)", "TU = TDT + 00h 01,50m(autom.)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseState s;
        const DeltaTDisplay d = DisplayOfDeltaT(c.deltaTSeconds / 86400.0);
        s.DeltaTHours = d.Hours;
        s.DeltaTMinutes = d.Minutes;
        s.DeltaTSignText = d.SignText;
        s.DeltaTModeText = c.mode;
        EXPECT_EQ(LimitsDeltaTPanelText(s), c.panel);
    }
}

TEST(EclipseEventList, NotesFileLayout)
{
    // The rows arrive already formatted and are copied as they are, so their decimal sign was
    // settled by EventListRow.
    const std::vector<std::string> rows = {EventListRow(totalOf1999(), 0.0, "  ", kPoint)};
    EXPECT_EQ(EventNotesText(EclipseKind::Solar, rows),
              "ECLISSI DI SOLE\r\n"
              "\r\n"
              "                                GRANDEZZA     VISIBILITA`       DATA             T.U.\r\n"
              " Totale                           1.029  Boreale            11/08/1999        10h30.00m\r\n"
              "\r\n");
    // Seventeen characters are the fifteen of the heading plus its CR and LF; an empty list still
    // gets its heading.
    EXPECT_EQ(EventNotesText(EclipseKind::Lunar, {}).substr(0, 17), "ECLISSI DI LUNA\r\n");
}

TEST(EclipseSitePanels, LongitudeLatitudeHeightAndName)
{
    EclipseState s;
    // The sign turns into the letter W, or S for a latitude, and the number is shown as a
    // magnitude, padded to three digits for longitude and two for latitude.
    s.SiteLongitude = -11.25;
    s.SiteLatitude = 0.0;
    s.SiteHeight = 12000.0f;
    s.SiteName = FixedText("  Roma", 42);
    const SitePanelTexts italian = SitePanels(s, false, kItalian);
    EXPECT_EQ(italian.Longitude, "Long. 011,250\xC2\xB0W");
    EXPECT_EQ(italian.Latitude, "Latit. 00,000\xC2\xB0N");
    EXPECT_EQ(italian.Height, "Alt. 12.000m.");
    EXPECT_EQ(italian.Locality, "Roma");
    // The flag asks for the name with one blank on each side; the stored leading blanks and the
    // padding to 42 are trimmed first in both forms.
    EXPECT_EQ(SitePanels(s, true, kItalian).Locality, " Roma ");
    const SitePanelTexts point = SitePanels(s, false, kPoint);
    EXPECT_EQ(point.Longitude, "Long. 011.250\xC2\xB0W");
    EXPECT_EQ(point.Latitude, "Latit. 00.000\xC2\xB0N");
    EXPECT_EQ(point.Height, "Alt. 12,000m.");

    // Zero counts as east, just as the zero latitude above counts as north.
    s.SiteLongitude = 0.0;
    s.SiteLatitude = -45.5;
    s.SiteHeight = 12.0f;
    s.SiteName = FixedText(kOccasionalSiteName, 42);
    const SitePanelTexts p = SitePanels(s, false, kItalian);
    // The literal is split because E is a hexadecimal digit: joined to \xB0 it would be read as
    // part of the escape. W, N and S are not, so the other texts need no split.
    EXPECT_EQ(p.Longitude, "Long. 000,000\xC2\xB0" "E");
    EXPECT_EQ(p.Latitude, "Latit. 45,500\xC2\xB0S");
    EXPECT_EQ(p.Height, "Alt. 12m.");
    EXPECT_EQ(p.Locality, "Localit\xC3\xA0 occasionale");
}

TEST(EclipseInputDialog, CoordinateTable)
{
    struct Case {
        const char* lon;
        bool west;
        const char* lat;
        bool south;
        const char* height;
        CoordinateField refused;
        double longitude, latitude;
        float metres;
    };
    // Degrees are typed as magnitudes and the flags give the side, so a typed minus is refused.
    // The limits 180, 90 and 12000 are themselves allowed. An empty height means 0, but an empty
    // longitude or latitude is refused. 180,0001 still exceeds 180 in single precision, where
    // neighbouring values lie about 0.000015 apart.
    const Case cases[] = {
        {"180", false, "90", false, "", CoordinateField::None, 180.0, 90.0, 0.0f},
        {"180", true, "90", true, "12000", CoordinateField::None, -180.0, -90.0, 12000.0f},
        {" 11,25 ", true, "45.5", false, "120", CoordinateField::None, -11.25, 45.5, 120.0f},
        {"180,0001", false, "0", false, "0", CoordinateField::Longitude, 0, 0, 0},
        {"0", false, "90,0001", false, "0", CoordinateField::Latitude, 0, 0, 0},
        {"-1", false, "0", false, "0", CoordinateField::Longitude, 0, 0, 0},
        {"", false, "0", false, "0", CoordinateField::Longitude, 0, 0, 0},
        {"0", false, "", false, "0", CoordinateField::Latitude, 0, 0, 0},
        {"0", false, "0", false, "12001", CoordinateField::Height, 0, 0, 0},
        {"0", false, "0", false, "-1", CoordinateField::Height, 0, 0, 0},
        // Text that is not a number is refused like a value out of range.
        {"abc", false, "0", false, "0", CoordinateField::Longitude, 0, 0, 0},
        {"12abc", false, "0", false, "0", CoordinateField::Longitude, 0, 0, 0},
        {"10", false, "x", false, "0", CoordinateField::Latitude, 0, 0, 0},
        {"10", false, "10", false, "dieci", CoordinateField::Height, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lon) + " | " + c.lat + " | " + c.height);
        const CoordinateEntry e = CheckCoordinateEntry(c.lon, c.west, c.lat, c.south, c.height);
        EXPECT_EQ(e.Refused, c.refused);
        if (c.refused != CoordinateField::None) continue;
        // The dialog holds its numbers in single precision.
        EXPECT_NEAR(e.Longitude, c.longitude, 1e-5);
        EXPECT_NEAR(e.Latitude, c.latitude, 1e-5);
        // Whole metres up to 12000 are exact in single precision, so the height can be compared
        // without a tolerance.
        EXPECT_EQ(e.Height, c.metres);
    }
}

TEST(EclipseInputDialog, TimeZoneTable)
{
    struct Case {
        const char* text;
        bool west;
        ZoneRefusal refused;
        int zone;
    };
    // The flag alone decides the side: -5 typed with east gives 5, unlike the coordinates, where a
    // minus is refused. Halves go to the even hour, so 2,5 gives 2 and 3,5 gives 4, and 12 is the
    // last hour accepted.
    const Case cases[] = {
        {"12", false, ZoneRefusal::None, 12},  {"13", false, ZoneRefusal::OutOfRange, 0},
        {"-5", true, ZoneRefusal::None, -5},   {"-5", false, ZoneRefusal::None, 5},
        {"2,5", false, ZoneRefusal::None, 2},  {"3,5", false, ZoneRefusal::None, 4},
        {"0", true, ZoneRefusal::None, 0},     {"99999999", false, ZoneRefusal::OutOfRange, 0},
        {"", false, ZoneRefusal::NotANumber, 0}, {"due", false, ZoneRefusal::NotANumber, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ZoneEntry e = CheckZoneEntry(c.text, c.west);
        EXPECT_EQ(e.Refused, c.refused);
        if (c.refused == ZoneRefusal::None) {
            EXPECT_EQ(e.Zone, c.zone);
        }
    }
}

TEST(EclipseInputDialog, FieldsOfTheCurrentSite)
{
    EclipseState s;
    s.SiteLongitude = -11.25;
    s.SiteLatitude = -45.5;
    s.SiteHeight = 120.0f;
    // The fields hold magnitudes and the sign moves into the flags. CheckCoordinateEntry refuses a
    // typed minus, so a signed text could not be accepted back unchanged.
    const CoordinateFields f = CoordinateFieldsOf(s, kItalian);
    EXPECT_EQ(f.Longitude, "011,2500");
    EXPECT_TRUE(f.West);
    EXPECT_EQ(f.Latitude, "45,5000");
    EXPECT_TRUE(f.South);
    EXPECT_EQ(f.Height, "120");
}

TEST(EclipseOccasionalSite, KindNameAndZone)
{
    EclipseState s;
    // The automatic zone must be on before the site is accepted, since accepting derives the zone
    // from the longitude: -74/15 is -4.93, which rounds to -5.
    s.TimeZoneAuto = true;
    s.SiteLongitude = -74.0;
    AcceptOccasionalSite(s);
    EXPECT_EQ(s.SiteKind, SiteKind::Occasional);
    EXPECT_EQ(s.SiteName, FixedText("Localit\xC3\xA0 occasionale", 42));
    EXPECT_EQ(s.TimeZone, -5);
}

TEST(EclipseText, CodePageRoundTrip)
{
    // Byte 0x81 has no character in this code page and comes through as the control character
    // U+0081, while 0x80 is the euro sign.
    EXPECT_EQ(fromWindows1252("Localit\xE0 \x80 \x81"), "Localit\xC3\xA0 \xE2\x82\xAC \xC2\x81");
    EXPECT_EQ(toWindows1252("Localit\xC3\xA0 \xE2\x82\xAC"), "Localit\xE0 \x80");
    // The counter is an int because an unsigned char could never exceed 0xFF and the loop would
    // not end.
    for (int b = 0x20; b <= 0xFF; ++b) {
        const std::string one(1, static_cast<char>(b));
        // Bytes without a character of their own are left out of the round trip.
        if (!isDefinedWindows1252(one)) continue;
        EXPECT_EQ(toWindows1252(fromWindows1252(one)), one) << b;
    }
}

TEST(HoursAndMinutes, RoundedOnceAndCarried)
{
    // 0.99999 h is 59.9994 minutes. To the nearest hundredth that is 60.00 and carries into the
    // hour; cut down it stays 59.99 in hour 0.
    const HoursMinutes up = splitHoursMinutes(0.99999, 2, SecondsRounding::Nearest);
    EXPECT_EQ(up.hours, 1.0);
    EXPECT_EQ(up.minutes, 0.0);
    const HoursMinutes down = splitHoursMinutes(0.99999, 2, SecondsRounding::Down);
    EXPECT_EQ(down.hours, 0.0);
    EXPECT_NEAR(down.minutes, 59.99, 1e-9);
    // A value that is not a number still yields hour 0, so NaN does not reach the caller's hour
    // text.
    EXPECT_EQ(splitHoursMinutes(std::nan(""), 2, SecondsRounding::Down).hours, 0.0);
    EXPECT_TRUE(splitHoursMinutes(-1.5, 2, SecondsRounding::Nearest).negative);
}

TEST(TextEditor, FoundByAbsolutePathOnly)
{
    test::TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\n");
    const auto editor = bin.write("gedit", "#!/bin/sh\n");
    // This file keeps its mode without an execute bit, so the lookup by name further down must
    // pass over it.
    bin.write("plain", "not executable\n");
    ::chmod(opener.c_str(), 0755);
    ::chmod(editor.c_str(), 0755);
    // The relative entry stands ahead of the real folder, so the search has to get past it. The
    // path is passed in, so editors installed on the machine play no part.
    const std::string path = "relative/bin:" + bin.path().string();

    const auto vi = bin.write("vi", "#!/bin/sh\n");
    ::chmod(vi.c_str(), 0755);

    // Every opener found is kept, in the order it is tried.
    TextOpeners all = findTextOpeners(path, "gedit", "vi");
    EXPECT_EQ(all.desktop, opener);
    EXPECT_EQ(all.editors, (std::vector<std::filesystem::path>{editor, vi}));
    // Both names lead to the same program, which is listed once so that it is not tried twice.
    EXPECT_EQ(findTextOpeners(path, "gedit", "gedit").editors, std::vector<std::filesystem::path>{editor});
    EXPECT_EQ(findTextOpeners(path, "nano", "").editors, std::vector<std::filesystem::path>{});
    // This must come after the checks that expect the opener; from here on only the editors can be
    // found.
    std::filesystem::remove(opener);
    const TextOpeners editorsOnly = findTextOpeners(path, "", "gedit");
    EXPECT_EQ(editorsOnly.desktop, std::nullopt);
    EXPECT_EQ(editorsOnly.editors, std::vector<std::filesystem::path>{editor});
    EXPECT_TRUE(findTextOpeners(path, "", "").empty());
    // Names that could carry arguments or another folder are refused.
    EXPECT_EQ(findExecutable("gedit --new-window", path), std::nullopt);
    EXPECT_EQ(findExecutable("../gedit", path), std::nullopt);
    EXPECT_EQ(findExecutable("plain", path), std::nullopt);
    // An absolute name needs no search path, so it is found even with an empty one.
    EXPECT_EQ(findExecutable(editor.string(), ""), editor);
}

TEST(EclipseEventList, SkyViewInstantOfTheSelection)
{
    EclipseState s;
    EclipseYearRow row = totalOf1999();
    row.Jd = 2451401.5 + 30.0 / 86400.0;  // 00:00:30 TT
    // The rows are counted from 1, so row 1, a count of 1 and a selected index of 1 all mean the
    // same eclipse.
    s.YearTable.Rows.set(1, row);
    s.YearTable.Count = 1;
    s.SelectedIndex = 1;
    s.DeltaT = 64.0 / 86400.0;
    // With the automatic mode off, the 64 s set above is the delta T that the universal time below
    // is worked out from.
    s.DeltaTAuto = false;
    PrepareEventList(s);
    // The event keeps its terrestrial-time instant; only the hour, the minute and the day flag are
    // moved to universal time.
    EXPECT_EQ(s.EventJd, row.Jd);
    EXPECT_EQ(s.EventMonth, 8);
    EXPECT_EQ(s.EventYear, 1999);
    EXPECT_TRUE(s.EventPrevDay);  // 23:59:26 UT of the day before
    EXPECT_EQ(s.UtHour, 23);
    // 26 s is 0.4333 minutes. The tolerance is tighter than the 0.0033 lost by cutting to 59.43,
    // so the full minute must be kept here, unlike in the list row.
    EXPECT_NEAR(s.UtMinute, 59.4333, 1e-3);
    EXPECT_EQ(s.DeltaTModeText, "(fisso) ");
    EXPECT_EQ(s.DeltaTSignText, "-");
}
