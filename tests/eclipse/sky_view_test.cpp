// The local sky view's computing half and its drawing through a recording
// canvas: the instant and its universal-time date, the field, the dip, the
// colours of the sky, the texts, and the places of the Sun and the Moon seen
// from Bucharest during the eclipse of 1999 August 11 against Astronomy
// Engine (tests/data/eclipses/sky_bucharest_1999.csv, README there).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/sky/sky_layout.hpp"
#include "eclipse/sky/sky_site_bar.hpp"
#include "eclipse/sky/sky_steps.hpp"
#include "eclipse/sky/sky_view.hpp"
#include "../csv_rows.hpp"
#include "engine_test_state.hpp"
#include "map/recording_map_canvas.hpp"
#include "ephemeris/calendar.hpp"

namespace {

using namespace orvo;

constexpr double kBucharestLat = 44.4333;
constexpr double kBucharestLon = 26.1;
constexpr double kDeltaT1999 = 64.0 / 86400.0;

// A complete observer at Bucharest, with zone, air and colours set, so that a test changes only
// what it is about. The latitude in radians has to be kept in step with the one in degrees.
EclipseState skyState(int year = 1999, EclipseKind kind = EclipseKind::Solar)
{
    EclipseState s = test::makeEngineState(year, kind);
    s.SiteLongitude = kBucharestLon;
    s.SiteLatitude = kBucharestLat;
    s.SiteLatitudeRad = kBucharestLat * kDegToRad;
    s.SkyAspect = kSkyAspect;
    s.AirTemperature = 10;
    s.AirPressure = 1010;
    s.TimeZone = 2;
    s.SkyColours.set(1, 4);
    s.SkyColours.set(2, 7);
    s.SkyColours.set(3, 11);
    s.SkyColours.set(4, 12);
    s.SkyColours.set(5, 15);
    return s;
}

// The state at a universal-time Julian day, delta T given, as the sky view
// opens on it.
SkyViewFrame viewAt(EclipseState& s, double jdUt, double deltaT, SkyViewSwitches sw = {})
{
    // Delta T must be in place before the instant is split, because the split subtracts it to
    // obtain universal time.
    s.DeltaT = deltaT;
    s.EventJd = jdUt + deltaT;
    SetSkyViewInstant(s, false);
    return ComputeSkyView(s, sw);
}

using Op = test::RecordingMapCanvas::Op;

// The sky picture of a frame on a recorder: the colour the picture was
// cleared to, the calls after the clearing, the scale and the fill style left.
struct Recorded {
    // The clearing colour is held apart from the calls that follow it, so the tests can count and
    // index just the shapes drawn. The canvas itself still has the full list, with the scale and
    // the last fill style.
    MapColour background = 0;
    std::vector<test::RecordingMapCanvas::Call> calls;
    test::RecordingMapCanvas canvas;
};

Recorded drawSky(const SkyViewFrame& f, bool printing, const EclipseState& s)
{
    Recorded r;
    DrawSkyPicture(f, printing, s.SkyColours, r.canvas);
    EXPECT_FALSE(r.canvas.calls.empty());
    // EXPECT does not leave the function, so this return keeps front() from being called on an
    // empty list.
    if (r.canvas.calls.empty()) return r;
    EXPECT_EQ(r.canvas.calls.front().op, Op::Clear);
    r.background = r.canvas.calls.front().colour;
    r.calls.assign(r.canvas.calls.begin() + 1, r.canvas.calls.end());
    return r;
}

TEST(SkyViewInstant, UniversalTimeBeforeTheTtDateIsThePreviousDay)
{
    EclipseState s = skyState();
    // 1999-08-11 00h20m TT with delta T of one hour.
    const double jd0 = DateToJulian(1999, 8, 11, 0, 0, 0);
    // 00h20 less one hour is 23h20 of 10 August, so the universal date is a day behind the
    // dynamical one.
    s.DeltaT = 1.0 / 24.0;
    s.EventJd = jd0 + 20.0 / 1440.0;
    SetSkyViewInstant(s, false);
    EXPECT_TRUE(s.EventPrevDay);
    EXPECT_FALSE(s.EventNextDay);
    EXPECT_EQ(s.UtHour, 23);
    EXPECT_NEAR(s.UtMinute, 20.0, 1e-3);
    const SkyViewFrame f = ComputeSkyView(s, {});
    EXPECT_EQ(s.EventMonth, 8);
    EXPECT_EQ(static_cast<int>(s.EventDay), 10);
    EXPECT_DOUBLE_EQ(s.JdAt0h, jd0 - 1.0);
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    EXPECT_EQ(t.Date, "Data 10/08/1999   ");
    EXPECT_EQ(t.Universal, "T.U. 23h20,00m");
    // Zone +2: local 01h20 of the next day.
    EXPECT_EQ(t.Local, "T.L. s01h20,00m");
    // A second full redraw finds the same date.
    ComputeSkyView(s, {});
    // The step back to the previous day must be applied once; a redraw that repeated it would show
    // 9 August.
    EXPECT_DOUBLE_EQ(s.JdAt0h, jd0 - 1.0);
}

TEST(SkyViewInstant, LastSecondsOfAnHourNeverReadSixtyMinutes)
{
    // The minutes of the instant are kept whole; shown to hundredths they
    // stop at 59,99 rather than read 60,00 beside the same hour.
    EclipseState s = skyState();
    s.DeltaT = 0.0;
    s.TimeZone = 0;
    // 59 minutes 59.9 seconds are 59.998 minutes, which plain rounding to hundredths would turn
    // into 60,00. The view stops at 59,99 and keeps the hour, whereas the outline rows carry into
    // the next one.
    s.EventJd = DateToJulian(1999, 8, 11, 10, 59, 59.9);
    SetSkyViewInstant(s, false);
    EXPECT_EQ(s.UtHour, 10);
    const SkyViewFrame f = ComputeSkyView(s, {});
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    EXPECT_EQ(t.Universal, "T.U. 10h59,99m");
    EXPECT_EQ(t.Local, "T.L.  10h59,99m");
    // The new-instant box offers the same time, which it then accepts.
    EXPECT_EQ(NewInstantDefault(s), "1059,99");
    EXPECT_TRUE(ReadNewInstant("1059.99").has_value());
}

TEST(SkyViewInstant, DeltaTOfDaysCarriesWholeDays)
{
    EclipseState s = skyState(-4000);
    const double jd0 = DateToJulian(-4000, 3, 10, 0, 0, 0);
    s.DeltaT = 1.75;  // 1 day 18 hours
    s.EventJd = jd0 + 0.25;  // 06h TT
    SetSkyViewInstant(s, false);
    // 0.25 - 1.75 is -1.5 days, which is two whole days back plus half a day: offset -2 and 12h. A
    // flag for the previous day alone could not express this.
    EXPECT_EQ(s.EventDayOffset, -2);
    EXPECT_TRUE(s.EventPrevDay);
    EXPECT_EQ(s.UtHour, 12);
    ComputeSkyView(s, {});
    EXPECT_DOUBLE_EQ(s.JdAt0h, jd0 - 2.0);
    // Moving the date back changes how the instant is written, not the instant, so EventJd must
    // come out as it went in.
    EXPECT_NEAR(s.EventJd, jd0 + 0.25, 1e-9);
}

TEST(SkyViewField, WidthAndHeightByZoom)
{
    struct Case {
        int zoom;
        double width, height;
    };
    // The width is 9 degrees divided by the zoom, and the height shrinks in the same proportion:
    // zoom 4 gives 2.25 by 1.29.
    for (const Case c : {Case{1, 9.0, 5.1604}, Case{2, 4.5, 2.5802}, Case{4, 2.25, 1.2901}, Case{8, 1.125, 0.6451}}) {
        EclipseState s = skyState();
        const SkyViewFrame f = viewAt(s, 2451401.959722, kDeltaT1999, {c.zoom, false, false});
        EXPECT_FLOAT_EQ(f.Width, static_cast<float>(c.width)) << c.zoom;
        EXPECT_NEAR(f.Height, c.height, 1e-3) << c.zoom;
        EXPECT_NEAR(f.Right - f.Left, c.width, 1e-4);
        EXPECT_NEAR(f.Top - f.Bottom, f.Height, 1e-4);
        // The field is centred on the Sun's azimuth at each zoom.
        EXPECT_NEAR((f.Left + f.Right) / 2, f.SunAzimuth, 1e-4);
        if (c.zoom == 8) {
            // At zoom 8 the field is about 0.645 degrees high, so a solar disc a little over half
            // a degree wide nearly fills it.
            EXPECT_GT(2 * f.SunRadius, 0.8 * f.Height);
        }
    }
}

TEST(SkyViewField, DipOfTheHorizon)
{
    // The dip is negative, in degrees: from 100 metres up the visible horizon lies about a third
    // of a degree below the level one. The state and the frame must agree on it.
    for (const auto& [height, dip] : std::vector<std::pair<float, double>>{{0.0f, 0.0}, {100.0f, -0.321667}}) {
        EclipseState s = skyState();
        s.SiteHeight = height;
        const SkyViewFrame f = viewAt(s, 2451401.959722, kDeltaT1999);
        EXPECT_NEAR(s.HorizonDip, dip, 1e-5);
        EXPECT_NEAR(f.HorizonDip, dip, 1e-5);
    }
}

TEST(SkyViewColours, BandsOfTheSunsAltitude)
{
    // With these values r + dip is -0.06. A Sun at exactly that altitude still belongs to band 2,
    // and at -0.1 it is in band 3, so the edge itself counts as the higher band.
    const double r = 0.26;
    const double dip = -0.32;
    struct Case {
        double v;
        int band;
        Rgb sky, sun;
    };
    const Case cases[] = {
        {10.0, 1, {119, 173, 214}, {255, 255, 255}},
        {5.0, 2, {131, 173, 197}, {237, 240, 195}},
        {r + dip, 2, {131, 173, 197}, {237, 240, 195}},
        {0.0 - 0.1, 3, {163, 173, 209}, {237, 212, 195}},
        {-1.0, 4, {173, 157, 249}, {255, 255, 255}},
        {-4.0, 5, {173, 133, 250}, {255, 255, 255}},
        {-9.0, 6, {26, 151, 218}, {255, 255, 255}},
        {-17.0, 7, {0, 113, 173}, {255, 255, 255}},
        {-30.0, 8, {0, 36, 106}, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkyBand(c.v, r, dip), c.band) << c.v;
        EXPECT_EQ(SkyColourOfBand(c.band), c.sky) << c.v;
        EXPECT_EQ(SunColourOfBand(c.band), c.sun) << c.v;
    }
}

TEST(SkyViewColours, DarkeningStepsByBand)
{
    struct Case {
        double z;
        Rgb bands[5];
    };
    // A smaller z gives a darker sky. The last row, 0.021, is the undarkened colour of each of the
    // five bands, the same values SkyColourOfBand returns in the test above. Bands count from 1
    // and the array from 0.
    const Case cases[] = {
        {0.005, {{17, 53, 125}, {19, 53, 119}, {25, 53, 119}, {23, 56, 129}, {23, 64, 129}}},
        {0.012, {{34, 73, 140}, {38, 73, 132}, {48, 73, 134}, {48, 73, 149}, {48, 78, 149}}},
        {0.014, {{51, 93, 155}, {57, 93, 145}, {71, 93, 149}, {73, 90, 169}, {73, 92, 169}}},
        {0.016, {{68, 113, 170}, {76, 113, 158}, {94, 113, 164}, {98, 106, 189}, {98, 106, 189}}},
        {0.018, {{85, 133, 185}, {93, 133, 171}, {117, 133, 179}, {123, 123, 209}, {123, 120, 209}}},
        {0.020, {{102, 153, 200}, {112, 153, 184}, {140, 153, 194}, {148, 140, 229}, {173, 133, 250}}},
        {0.021, {{119, 173, 214}, {131, 173, 197}, {163, 173, 209}, {173, 157, 249}, {173, 133, 250}}},
    };
    for (const Case& c : cases)
        for (int band = 1; band <= 5; ++band)
            EXPECT_EQ(DarkenedSkyColour(band, c.z), c.bands[band - 1]) << c.z << " band " << band;
    // Twilight and night keep their colour.
    EXPECT_EQ(DarkenedSkyColour(6, 0.005), SkyColourOfBand(6));
    EXPECT_EQ(DarkenedSkyColour(8, 0.005), SkyColourOfBand(8));
}

struct ReferenceRow {
    double jdUt = 0, deltaT = 0, sunAz = 0, sunAlt = 0, moonAz = 0, moonAlt = 0;
};

std::vector<ReferenceRow> readReference()
{
    std::vector<ReferenceRow> rows;
    // Delta T is read in seconds and stored in days. The braces follow the order of the struct's
    // fields, not that of the columns, so the universal instant in column 4 comes before delta T
    // in column 3.
    for (const std::vector<std::string>& f : test::readCsvRows("eclipses/sky_bucharest_1999.csv", 9))
        rows.push_back({std::stod(f[4]), std::stod(f[3]) / 86400.0, std::stod(f[5]), std::stod(f[6]), std::stod(f[7]),
                        std::stod(f[8])});
    return rows;
}

TEST(SkyViewReference, BucharestOnTheEleventhOfAugust1999)
{
    const std::vector<ReferenceRow> rows = readReference();
    // A wrong number of rows stops the test here; with an empty list the loop would check nothing
    // and pass.
    ASSERT_EQ(rows.size(), 7u);
    for (const ReferenceRow& r : rows) {
        EclipseState s = skyState();
        // Refraction is switched off so that the altitudes are compared without the atmosphere's
        // effect.
        const SkyViewFrame f = viewAt(s, r.jdUt, r.deltaT, {1, false, false});
        // The minutes of the split keep the instant to a fraction of a second.
        EXPECT_NEAR(s.EventJd, r.jdUt + r.deltaT, 1e-6);
        EXPECT_NEAR(f.SunAzimuth, r.sunAz, 0.05) << r.jdUt;
        EXPECT_NEAR(f.SunAltitude, r.sunAlt, 0.05) << r.jdUt;
        EXPECT_NEAR(f.MoonAzimuth, r.moonAz, 0.05) << r.jdUt;
        EXPECT_NEAR(f.MoonAltitude, r.moonAlt, 0.05) << r.jdUt;
    }
}

TEST(SkyViewReference, GreatestEclipseOfTheYearTable)
{
    EclipseState s = skyState();
    FindEclipsesOfYear(s, EclipseKind::Solar);
    int august = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        double day = 0;
        int month = 0, year = 0;
        // The row is found by its calendar month, so the test does not depend on where August
        // stands in the year's table.
        JulianDayToCalendarDate(s.YearTable.Rows[i].Jd, day, month, year);
        if (month == 8) august = i;
    }
    ASSERT_GT(august, 0);
    s.SelectedIndex = august;
    s.DeltaT = kDeltaT1999;
    // With true the instant is taken from the selected row of the table, so SelectedIndex and
    // delta T have to be set first. EventJd is read back below to learn which instant that was.
    SetSkyViewInstant(s, true);
    const SkyViewFrame f = ComputeSkyView(s, {1, false, false});
    // The table's instant lies between the reference's greatest eclipse
    // (11h03m05s UT) and the greatest eclipse at Bucharest (11h07m UT).
    const std::vector<ReferenceRow> rows = readReference();
    const ReferenceRow& a = rows.at(3);
    const ReferenceRow& b = rows.at(4);
    const double jdUt = s.EventJd - kDeltaT1999;
    // The instant has to lie between the two reference rows, so that k is between 0 and 1 and the
    // straight line interpolates.
    ASSERT_GT(jdUt, a.jdUt);
    ASSERT_LT(jdUt, b.jdUt);
    const double k = (jdUt - a.jdUt) / (b.jdUt - a.jdUt);
    // The reference is linear between the two rows: k is the share of the interval already passed,
    // so k = 0.25 would give x plus a quarter of the difference.
    const auto at = [k](double x, double y) { return x + k * (y - x); };
    EXPECT_NEAR(f.SunAltitude, at(a.sunAlt, b.sunAlt), 0.05);
    EXPECT_NEAR(f.MoonAltitude, at(a.moonAlt, b.moonAlt), 0.05);
    EXPECT_NEAR(f.SunAzimuth, at(a.sunAz, b.sunAz), 0.05);
    EXPECT_NEAR(f.MoonAzimuth, at(a.moonAz, b.moonAz), 0.05);
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    EXPECT_EQ(t.Description, " Eclisse Totale Centrale ");
    EXPECT_EQ(t.Date, "Data 11/08/1999   ");
}

TEST(SkyViewReference, TotalityAtBucharestDarkensTheSky)
{
    EclipseState s = skyState();
    const SkyViewFrame f = viewAt(s, 2451401.963194, kDeltaT1999, {8, true, false});
    EXPECT_EQ(f.Band, 1);
    // The Sun stands high, so the band remains 1; totality changes the colour alone, to that of
    // night in band 8. Hexadecimal 00246A below is the same colour: 24 is 36 and 6A is 106.
    EXPECT_EQ(f.Sky, (Rgb{0, 36, 106}));
    const Recorded c = drawSky(f, false, s);
    EXPECT_EQ(c.background, 0x00246Au);
    // The scale in field degrees, the altitude growing upwards.
    EXPECT_FLOAT_EQ(static_cast<float>(c.canvas.left), f.Left);
    EXPECT_FLOAT_EQ(static_cast<float>(c.canvas.top), f.Top);
    EXPECT_FLOAT_EQ(static_cast<float>(c.canvas.width), f.Width);
    // The canvas scale starts at the top of the field and has a negative height, so altitudes can
    // be drawn as they are and still grow upwards.
    EXPECT_FLOAT_EQ(static_cast<float>(c.canvas.height), -f.Height);
    ASSERT_EQ(c.calls.size(), 2u);  // Sun high: no ground
    EXPECT_EQ(c.calls[0].op, Op::Circle);
    EXPECT_DOUBLE_EQ(c.calls[0].x1, f.SunAzimuth);
    EXPECT_DOUBLE_EQ(c.calls[0].y1, f.SunAltitude);
    EXPECT_DOUBLE_EQ(c.calls[0].x2, f.SunRadius);
    EXPECT_EQ(c.calls[0].fill, MapFillStyle::Solid);
    EXPECT_EQ(c.calls[0].colour, 0xFFFFFFu);
    // The second circle is the Moon, black with a grey rim. It has to come after the Sun, or the
    // Sun's disc would cover it.
    EXPECT_EQ(c.calls[1].fillColour, 0x000000u);
    EXPECT_EQ(c.calls[1].colour, 0xC0C0C0u);
    // The fill style is left transparent, so that whatever is drawn next on the same canvas is not
    // filled by accident.
    EXPECT_EQ(c.canvas.fillStyle, MapFillStyle::Transparent);
    // The sky darkens by steps on the way to totality.
    const SkyViewFrame before = viewAt(s, 2451401.963194 - 2.0 / 1440.0, kDeltaT1999, {8, true, false});
    // Two minutes before totality the sky must not yet have the night colour.
    EXPECT_NE(before.Sky, (Rgb{0, 36, 106}));
}

TEST(SkyViewCompute, RefractionRaisesBothBodiesAlike)
{
    EclipseState off = skyState();
    EclipseState on = skyState();
    const SkyViewFrame a = viewAt(off, 2451401.895833, kDeltaT1999, {1, false, false});
    const SkyViewFrame b = viewAt(on, 2451401.895833, kDeltaT1999, {1, true, false});
    const double r = b.MoonAltitude - a.MoonAltitude;
    EXPECT_GT(r, 0.005);
    // The Sun is raised by the amount found for the Moon, not by one of its own. Two separate
    // corrections would shift the discs against each other and alter the eclipse seen.
    EXPECT_NEAR(b.SunAltitude - a.SunAltitude, r, 1e-12);
    // The state keeps the altitude without refraction; only the frame holds the raised one.
    EXPECT_DOUBLE_EQ(on.SkyMoonAltitude, a.MoonAltitude);
}

TEST(SkyViewCompute, PlainRedrawKeepsThePositionsUntilAnEngineOverwritesThem)
{
    EclipseState s = skyState();
    const SkyViewFrame first = viewAt(s, 2451401.959722, kDeltaT1999);
    const double ra = s.SkyBodies.MoonRa;
    // With this flag the stored positions are used again, so the hour added next has no effect.
    // The field is still rebuilt from the switches, and zoom 2 gives a width of 4.5.
    s.SkyRedrawOnly = true;
    s.UtHour += 1;  // not applied by a plain redraw
    const SkyViewFrame redraw = ComputeSkyView(s, {2, true, false});
    EXPECT_DOUBLE_EQ(s.SkyBodies.MoonRa, ra);
    EXPECT_DOUBLE_EQ(redraw.MoonAltitude, first.MoonAltitude);
    EXPECT_FLOAT_EQ(redraw.Width, 4.5f);
    // This request wins over SkyRedrawOnly, which is still set, and one call uses it up. The
    // positions are then computed anew.
    s.SkyRecomputeInstant = true;
    ComputeSkyView(s, {2, true, false});
    EXPECT_FALSE(s.SkyRecomputeInstant);
    EXPECT_NE(s.SkyBodies.MoonRa, ra);
}

TEST(SkyViewCompute, MoonFarFromTheSunIsNotDrawn)
{
    EclipseState s = skyState();
    // Two weeks later the Moon stands opposite the Sun.
    const SkyViewFrame f = viewAt(s, 2451401.959722 + 14.8, kDeltaT1999);
    // Half a lunation is about 14.8 days, which puts the Moon some 180 degrees from the Sun, far
    // beyond a field 9 degrees wide at most. No circle filled with black may then be drawn.
    EXPECT_FALSE(f.MoonInField);
    const Recorded c = drawSky(f, false, s);
    for (const auto& call : c.calls) EXPECT_FALSE(call.op == Op::Circle && call.fillColour == 0u);
}

TEST(SkyViewCompute, FieldAcrossNorthIsShiftedBy360)
{
    // Midnight Sun seen from 80 N at the June solstice: the Sun low in the north.
    EclipseState s = skyState(2000);
    s.SiteLatitude = 80.0;
    s.SiteLatitudeRad = 80.0 * kDegToRad;
    s.SiteLongitude = 0.0;
    const SkyViewFrame f = viewAt(s, 2451716.5 + 10.0 / 1440.0, 64.0 / 86400.0, {1, false, false});
    // The fixture must really have the Sun within half a field, 4.5 degrees, east of north.
    // Otherwise the left edge would not cross azimuth 0 and the shift would go untested.
    ASSERT_LT(std::fmod(f.SunAzimuth, 360.0), 4.5);
    EXPECT_GE(f.Left, 355.5f);
    // The Sun, the Moon and the edges move together: a Sun at 3 degrees is drawn at 363 in a field
    // that begins at 358.5. Were one left behind, it would land a whole turn away.
    EXPECT_GT(f.SunAzimuth, 360.0);
    EXPECT_GT(f.MoonX, 180.0);
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    // The Sun's label reduced to 0..360.
    EXPECT_EQ(t.SunPosition.substr(0, 14), "Sole:   Az. 00");
}

TEST(SkyViewTexts, DateOfAHistoricalYear)
{
    // Astronomical years include a year 0, which is 1 AC, so -763 is shown as 764 AC.
    EclipseState s = skyState(-763);
    s.DeltaT = 0.2;
    s.EventJd = DateToJulian(-763, 6, 15, 0, 0, 0) + 0.5;
    SetSkyViewInstant(s, false);
    const SkyViewFrame f = ComputeSkyView(s, {});
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    EXPECT_EQ(t.Date, "Data 15/06/0764 AC");
    EXPECT_EQ(t.LegalTime, "Ora Loc.");
    EXPECT_EQ(t.LegalTimeTip, "Ora Locale");
    EXPECT_EQ(t.Sidereal.substr(0, 11), " T.S.L.a.  ");
    const SkyViewTexts summer = SkyViewTextsOf(s, f, {1, true, true});
    EXPECT_EQ(summer.LegalTime, "Ora Leg.");
}

TEST(SkyViewDrawing, PrintColoursAndTheLunarShadow)
{
    EclipseState s = skyState();
    SkyViewFrame f = viewAt(s, 2451401.959722, kDeltaT1999);
    // A horizon inside the field while printing: a black line, the Sun a black outline.
    f.HorizonDip = (f.Top + f.Bottom) / 2;
    const Recorded p = drawSky(f, true, s);
    EXPECT_EQ(p.background, 0xFFFFFFu);
    // The order is horizon, Sun, Moon. On paper the ground is a mere line, not a filled box.
    ASSERT_EQ(p.calls.size(), 3u);
    EXPECT_EQ(p.calls[0].op, Op::Line);
    EXPECT_EQ(p.calls[0].colour, 0x000000u);
    EXPECT_EQ(p.calls[1].op, Op::Circle);
    EXPECT_EQ(p.calls[1].fill, MapFillStyle::Transparent);
    EXPECT_EQ(p.calls[1].colour, 0x000000u);
    // The whole field below the horizon on screen: one box over the field.
    f.HorizonDip = f.Top + 1;
    const Recorded g = drawSky(f, false, s);
    ASSERT_FALSE(g.calls.empty());
    EXPECT_EQ(g.calls[0].op, Op::Box);
    EXPECT_EQ(g.calls[0].colour, 0xB0B00Eu);
    // The box ends at the edges of the field even though the horizon is set one degree above its
    // top.
    EXPECT_FLOAT_EQ(static_cast<float>(g.calls[0].y1), f.Top);
    EXPECT_FLOAT_EQ(static_cast<float>(g.calls[0].y2), f.Bottom);

    // A lunar eclipse: the Moon white, the penumbra and umbra hatched.
    f.Solar = false;
    const Recorded l = drawSky(f, false, s);
    ASSERT_EQ(l.calls.size(), 4u);
    EXPECT_EQ(l.calls[1].fillColour, 0xFFFFFFu);
    EXPECT_EQ(l.calls[1].colour, 0xFFFFFFu);
    EXPECT_EQ(l.calls[2].fill, MapFillStyle::UpwardDiagonal);
    EXPECT_EQ(l.calls[2].fillColour, 0xC0C0C0u);
    EXPECT_EQ(l.calls[2].colour, 0xFF0000u);
    EXPECT_EQ(l.calls[3].fill, MapFillStyle::DiagonalCross);
    EXPECT_EQ(l.calls[3].fillColour, 0x800000u);
    EXPECT_EQ(l.calls[3].colour, 0x00FFFFu);
    EXPECT_EQ(l.canvas.fillStyle, MapFillStyle::Transparent);
}

TEST(SkyViewLunar, ShadowCentreThirtyDegreesHighIsNight)
{
    // The total lunar eclipse of 2000 January 21 (greatest 04h44m UT) from Bucharest.
    EclipseState s = skyState(2000, EclipseKind::Lunar);
    const SkyViewFrame f = viewAt(s, 2451564.697, 64.0 / 86400.0, {1, false, false});
    EXPECT_FALSE(f.Solar);
    EXPECT_GT(f.PenumbraRadius, f.UmbraRadius);
    EXPECT_NEAR(f.UmbraRadius, 0.7, 0.1);
    // In a lunar eclipse SunAzimuth and SunAltitude hold the centre of the Earth's shadow, as the
    // label at the end also shows. Near the greatest eclipse the Moon's centre is inside the
    // umbra.
    EXPECT_LT(std::hypot(f.MoonX - f.SunAzimuth, f.MoonY - f.SunAltitude), f.UmbraRadius);
    // A shadow centre high in the sky means a Sun equally far below the horizon, so the night
    // colour is expected. Reading the altitude as the Sun's own would give a day sky.
    if (f.SunAltitude > 18) {
        EXPECT_EQ(f.Sky, (Rgb{0, 36, 106}));
    }
    const SkyViewTexts t = SkyViewTextsOf(s, f, {});
    EXPECT_EQ(t.SunPosition.substr(0, 13), "Ombra:   Az. ");
}

TEST(SkySiteBar, PanelTexts)
{
    EclipseState s = skyState();
    s.TimeZone = -1;
    s.SiteLongitude = -0.5;
    s.SiteLatitude = 43.77;
    s.SiteHeight = 1234;
    // Spaces on both sides, because the stored name is padded to a fixed length and the panel has
    // to show it trimmed.
    s.SiteName = "  Firenze" + std::string(33, ' ');
    // The second argument shows temperature and pressure or "Off" in their place, and the third
    // selects the tip for an automatic or a fixed zone. The sign of a zone becomes E or W, and
    // zone 0 has neither.
    SkySiteBarTexts t = SkySiteBarTextsOf(s, false, true);
    EXPECT_EQ(t.Fuso, " F.L. 1W");
    EXPECT_EQ(t.FusoTip, "Fuso locale (automatico)");
    EXPECT_EQ(t.Longit, "Long. 000,500\xC2\xB0W");
    EXPECT_EQ(t.Latit, "Latit. 43,770\xC2\xB0N");
    EXPECT_EQ(t.Altezza, "Alt. 1.234m.");
    EXPECT_EQ(t.Localita, "Firenze");
    EXPECT_EQ(t.Gradi, "Off");
    EXPECT_EQ(t.Press, "Off");
    s.TimeZone = 0;
    t = SkySiteBarTextsOf(s, true, false);
    EXPECT_EQ(t.Fuso, " F.L. 0");
    EXPECT_EQ(t.FusoTip, "Fuso locale (fisso)");
    EXPECT_EQ(t.Gradi, " T. 10\xC2\xB0" "C");
    EXPECT_EQ(t.Press, " Press. 1010mB");
    s.TimeZone = 5;
    EXPECT_EQ(SkySiteBarTextsOf(s, true, false).Fuso, " F.L. 5E");
}

TEST(SkySiteBar, AtmosphereAnswers)
{
    using K = AtmosphereAnswer::Kind;
    struct Case {
        const char* answer;
        int low, high;
        K kind;
        int value;
    };
    // Both ends of the range are accepted. Halves go to the even number: 12.5 gives 12 and 13,5
    // gives 14. Text that is no number counts as 0, which fits -60 to 60 but is refused for 970 to
    // 1040.
    const Case cases[] = {
        {"12,6", -60, 60, K::Accepted, 13},     {"12.5", -60, 60, K::Accepted, 12},
        {"13,5", -60, 60, K::Accepted, 14},     {"61", -60, 60, K::Refused, 0},
        {"-60", -60, 60, K::Accepted, -60},     {"abc", -60, 60, K::Accepted, 0},
        {"", -60, 60, K::Cancelled, 0},         {"1013,75", 970, 1040, K::Accepted, 1013},
        {"abc", 970, 1040, K::Refused, 0},      {"99999999999999999999", 970, 1040, K::Refused, 0},
        {"1040", 970, 1040, K::Accepted, 1040}, {"969", 970, 1040, K::Refused, 0},
    };
    for (const Case& c : cases) {
        const AtmosphereAnswer a = ReadAtmosphereAnswer(c.answer, c.low, c.high);
        EXPECT_EQ(a.Outcome, c.kind) << c.answer;
        if (c.kind == K::Accepted) {
            EXPECT_EQ(a.Value, c.value) << c.answer;
        }
    }
    EXPECT_EQ(TemperatureDefault(5), "05");
    EXPECT_EQ(PressureDefault(1010), "1010");
}

TEST(SkySiteBar, DeltaTPanel)
{
    EclipseState s = skyState();
    s.DeltaT = 1.0 / 1440.0;
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    // The three parts of the display are copied into the state by hand, so the panel's text is
    // tested without DeriveDeltaTDisplay.
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
    EXPECT_EQ(SkyDeltaTText(s), " TU = TDT - 00h01,00m");
}

}  // namespace

// Checks the scroll bar's place, range, page sizes and starting value against the sizes of the
// window and the picture and the number of resizes so far. A bar that is not shown has its other
// fields left unchecked.
TEST(SkyScroll, BarOfTheRestoredWindow)
{
    struct Case {
        int windowHeight, pictureTop, pictureHeight, resizes, saved;
        bool shown;
        int maximum, large, small, value;
    };
    const Case cases[] = {
        // Too low for 650 twips of bar; exactly 650 is still too low.
        {2000, 1000, 9000, 2, 0, false, 0, 1, 1, 0},
        {2050, 1000, 9000, 2, 0, false, 0, 1, 1, 0},
        // A bar, its range what the picture reaches below the window.
        {6000, 1500, 9000, 2, 0, true, 4900, 490, 49, 0},
        {6000, 1500, 9000, 3, 700, true, 4900, 490, 49, 0},
        // The fourth resize shows the picture half scrolled.
        {6000, 1500, 9000, 4, 0, true, 4900, 490, 49, 2450},
        // Later ones come back to the saved value while it lies in the range.
        {6000, 1500, 9000, 5, 700, true, 4900, 490, 49, 700},
        {6000, 1500, 9000, 6, 4901, true, 4900, 490, 49, 0},
        {6000, 1500, 9000, 6, -1, true, 4900, 490, 49, 0},
        // A small range pages by one.
        {6000, 1500, 4200, 2, 0, true, 100, 1, 1, 0},
        {6000, 1500, 4201, 2, 0, true, 101, 10, 1, 0},
        // A picture that fits: a range below zero.
        {9000, 1500, 4000, 5, -300, true, -3100, 310, 31, -300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.windowHeight << " " << c.pictureHeight << " " << c.resizes);
        const SkyScrollLayout l = ComputeSkyScroll(c.windowHeight, c.pictureTop, c.pictureHeight, c.resizes, c.saved);
        EXPECT_EQ(l.Shown, c.shown);
        if (!c.shown) continue;
        EXPECT_EQ(l.Top, c.pictureTop);
        // The bar takes what is left below the picture's top less 400 twips: 6000 - 1500 - 400 is
        // 4100. For a window of 2050 with the top at 1000 that is 650, still not enough to show
        // it.
        EXPECT_EQ(l.Height, c.windowHeight - c.pictureTop - 400);
        // The range is the picture's height less the bar's: 9000 - 4100 is 4900, and for a picture
        // that fits, 4000 - 7100 is -3100.
        EXPECT_EQ(l.Maximum, c.maximum);
        // A page is a tenth of the range without its sign, and a small step a tenth of that, as
        // with 4900, 490 and 49. A range of 100 pages by 1, and 101 is the first to page by 10.
        EXPECT_EQ(l.LargeChange, c.large);
        EXPECT_EQ(l.SmallChange, c.small);
        // A saved value counts only from the fifth resize on, and only between 0 and the end of
        // the range: 4901 is one past 4900 and falls back to 0. With a range of -3100 the interval
        // lies below zero, so -300 is kept.
        EXPECT_EQ(l.Value, c.value);
    }
}
