// The sky view's steps: time steps and the motion's passes at the year
// bounds and across New Year, site steps at the poles and across a zone, the
// new universal time, a fixed delta T, the step dialog's labels, and the
// instant and site of a row of the limits window's lists.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/sky/sky_site_bar.hpp"
#include "eclipse/sky/sky_steps.hpp"
#include "eclipse/sky/sky_view.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "engine_test_state.hpp"
#include "ephemeris/calendar.hpp"

namespace {

using namespace orvo;

// The steps are one minute of time and 1800 arcseconds, half a degree, in each coordinate. The
// latitude is held in both degrees and radians, so the two are set together.
EclipseState stepState(int year)
{
    EclipseState s = test::makeEngineState(year, EclipseKind::Solar);
    s.SkyAspect = kSkyAspect;
    s.StepUtSeconds = 60;
    s.StepLonArcsec = 1800;
    s.StepLatArcsec = 1800;
    s.SiteLatitude = 45.0;
    s.SiteLatitudeRad = 45.0 * kDegToRad;
    return s;
}

// The view at a UT instant, drawn once.
void showAt(EclipseState& s, double jdUt)
{
    // EventJd is in dynamical time, so delta T is added to the universal instant. The split into
    // hour, minute and day has to come before the computation that uses it.
    s.EventJd = jdUt + s.DeltaT;
    SetSkyViewInstant(s, false);
    ComputeSkyView(s, {});
}

TEST(SkySteps, NewInstantAnswers)
{
    struct Case {
        const char* answer;
        std::optional<std::pair<int, float>> expected;
    };
    // One or two digits are an hour, four are hour and minute, and a comma starts the decimals:
    // "1230,5" is 12h 30.5m. Hour 24 and minute 60 are refused, but text that is no number reads
    // as 0 and is accepted as midnight.
    const Case cases[] = {
        {"0930", std::pair{9, 30.0f}},   {"9", std::pair{9, 0.0f}},      {"2400", std::nullopt},
        {"1260", std::nullopt},          {"1230,5", std::pair{12, 30.5f}}, {"2359,99", std::pair{23, 59.99f}},
        {"0000", std::pair{0, 0.0f}},    {"ab", std::pair{0, 0.0f}},      {"-100", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto r = ReadNewInstant(c.answer);
        ASSERT_EQ(r.has_value(), c.expected.has_value()) << c.answer;
        if (r) {
            EXPECT_EQ(r->Hour, c.expected->first) << c.answer;
            EXPECT_FLOAT_EQ(r->Minute, c.expected->second) << c.answer;
        }
    }
    EclipseState s = stepState(1999);
    s.UtHour = 9;
    s.UtMinute = 5.5f;
    EXPECT_EQ(NewInstantDefault(s), "0905,50");
}

TEST(SkySteps, TimeStepForwardAndARefusedStepPastTheLastYear)
{
    EclipseState s = stepState(1999);
    showAt(s, DateToJulian(1999, 8, 11, 11, 0, 0));
    // StepTime says whether the step was taken; the redraw after it is the caller's task, and only
    // then are the hour and minute checked: 11h00 plus 60 seconds is 11h01.
    ASSERT_TRUE(StepTime(s, true));
    s.Busy = true;
    ComputeSkyView(s, {});
    EXPECT_EQ(s.UtHour, 11);
    EXPECT_FLOAT_EQ(s.UtMinute, 1.0f);

    EclipseState e = stepState(6500);
    e.StepUtSeconds = 3600;
    showAt(e, DateToJulian(6500, 12, 31, 23, 30, 0));
    const double jd0 = e.JdAt0h;
    const double dt = e.DeltaT;
    const double shown = e.EventJd;
    // 23h30 plus an hour would fall in 6501. A refused step must leave the date, delta T and
    // instant exactly as shown, because no redraw follows to restore them.
    EXPECT_FALSE(StepTime(e, true));
    EXPECT_DOUBLE_EQ(e.JdAt0h, jd0);
    EXPECT_DOUBLE_EQ(e.DeltaT, dt);
    EXPECT_EQ(e.EventYear, 6500);
    EXPECT_EQ(static_cast<int>(e.EventDay), 31);
    EXPECT_DOUBLE_EQ(e.EventJd, shown);
}

TEST(SkySteps, MotionAcrossTheLastYearStopsAfterTheFirstPassOf6501)
{
    EclipseState s = stepState(6500);
    s.DeltaTAuto = false;
    showAt(s, DateToJulian(6500, 12, 31, 22, 0, 0));
    int year = s.EventYear;
    int passes = 0;
    for (;;) {
        // The step is in minutes, and year is passed by reference so that the next pass can tell
        // when the year changes.
        const MotionPass p = RunMotionPass(s, 30.0, year);
        s.Busy = true;
        ComputeSkyView(s, {});
        s.Busy = false;
        ++passes;
        if (p.LastPass) break;
        // Ends the test if LastPass is never reported; the loop has no other way out.
        ASSERT_LT(passes, 10);
    }
    EXPECT_EQ(s.EventYear, 6501);
    EXPECT_EQ(passes, 4);  // 22h30, 23h00, 23h30, then 00h00 of 6501
    EXPECT_EQ(s.UtHour, 0);
}

TEST(SkySteps, MotionAcrossNewYearTakesTheNewDeltaTOnce)
{
    EclipseState s = stepState(1999);
    s.DeltaTAuto = true;
    // ComputeDeltaT takes centuries from 2000, so 1999 is -0.01 and 2000 is 0.0. Starting from the
    // value of 1999 lets the check below show that the pass replaced it.
    s.DeltaT = ComputeDeltaT(s.Ephemeris, (1999 - 2000) / 100.0);
    showAt(s, DateToJulian(1999, 12, 31, 23, 59, 30));
    int year = s.EventYear;
    RunMotionPass(s, 1.0, year);
    EXPECT_EQ(s.EventYear, 2000);
    // The pass also updates the caller's year, so a following pass within 2000 sees no change of
    // year.
    EXPECT_EQ(year, 2000);
    EXPECT_DOUBLE_EQ(s.DeltaT, ComputeDeltaT(s.Ephemeris, 0.0));
    EXPECT_EQ(s.UtHour, 0);
    // 23h59m30s plus one minute is 00h00m30s, or 0.5 minutes.
    EXPECT_NEAR(s.UtMinute, 0.5, 0.011);
}

TEST(SkySteps, LatitudeStepHeldAtThePole)
{
    EclipseState s = stepState(1999);
    s.SiteLatitude = 89.9;
    s.SiteHeight = 250;
    // 89.9 plus 0.5 would be 90.4, so the latitude is held just short of the pole and true reports
    // it. An ordinary step, such as 10 to 9.5 below, returns false.
    EXPECT_TRUE(StepLatitude(s, true));
    EXPECT_DOUBLE_EQ(s.SiteLatitude, 89.99999);
    EXPECT_EQ(s.SiteName, FixedText("Località occasionale", kSiteNameLength));
    EXPECT_EQ(s.SiteKind, SiteKind::Occasional);
    EXPECT_EQ(s.SiteHeight, 0.0f);
    EXPECT_DOUBLE_EQ(s.SiteLatitudeRad, 89.99999 * kDegToRad);
    s.SiteLatitude = -89.9;
    EXPECT_TRUE(StepLatitude(s, false));
    EXPECT_DOUBLE_EQ(s.SiteLatitude, -89.99999);
    s.SiteLatitude = 10;
    EXPECT_FALSE(StepLatitude(s, false));
    EXPECT_DOUBLE_EQ(s.SiteLatitude, 9.5);
}

TEST(SkySteps, LongitudeStepAcrossAZoneAndTheDateLine)
{
    EclipseState s = stepState(1999);
    s.TimeZoneAuto = true;
    s.SiteLongitude = 7.25;
    s.TimeZone = 0;
    s.UtHour = 23;
    EXPECT_FALSE(StepLongitude(s, true, false));
    EXPECT_DOUBLE_EQ(s.SiteLongitude, 7.75);
    // The zone follows the nearest multiple of 15 degrees: 7.75 / 15 is 0.52, which rounds to 1.
    EXPECT_EQ(s.TimeZone, 1);
    // LocalHour keeps the unreduced sum 23 + 1 = 24; the day mark and the hour modulo 24 are
    // derived beside it.
    EXPECT_EQ(s.LocalHour, 24);
    EXPECT_EQ(s.LocalDayMark, "s");
    EXPECT_EQ(s.LocalHourMod24, 0);
    s.SiteLongitude = 179.9;
    // 179.9 plus 0.5 would be 180.4. The longitude stops at 180 and does not pass over to the
    // western side.
    EXPECT_TRUE(StepLongitude(s, true, false));
    EXPECT_DOUBLE_EQ(s.SiteLongitude, 180.0);
    s.SiteLongitude = -179.9;
    EXPECT_TRUE(StepLongitude(s, false, false));
    EXPECT_DOUBLE_EQ(s.SiteLongitude, -180.0);
}

TEST(SkySteps, FixedDeltaT)
{
    // Values are minutes. Those dereferenced here are ones that must be accepted; refused ones
    // come back empty. Text that is no number reads as 0.
    EXPECT_DOUBLE_EQ(*ReadDeltaTMinutes("1"), 1.0);
    EXPECT_FALSE(ReadDeltaTMinutes("-0.2").has_value());
    EXPECT_DOUBLE_EQ(*ReadDeltaTMinutes("-0.1666"), -0.1666);
    EXPECT_DOUBLE_EQ(*ReadDeltaTMinutes("abc"), 0.0);
    EXPECT_FALSE(ReadDeltaTMinutes("10000").has_value());
    // The default turns days into minutes: 64 seconds are 1.0667. A positive value has a space
    // where the minus would stand, and a fraction below one has no leading zero.
    EXPECT_EQ(DeltaTDefault(64.0 / 86400.0), " 1.0667");
    EXPECT_EQ(DeltaTDefault(1.0 / 1440.0), " 1");
    EXPECT_EQ(DeltaTDefault(-0.1 / 1440.0), "-.1");
    EXPECT_EQ(DeltaTDefault(0.5 / 1440.0), " .5");

    EclipseState s = stepState(1999);
    s.DeltaT = 1.0 / 1440.0;
    DeriveDeltaTDisplay(s);
    EXPECT_EQ(SkyDeltaTText(s), " TU = TDT - 00h01,00m");
}

TEST(SkySteps, StepDialogLabels)
{
    EXPECT_EQ(TimeStepLabel(3600), "T.U.  -   01h00m00s");
    EXPECT_EQ(TimeStepLabel(59), "T.U.  -   00h00m59s");
    // The literal is split after the degree sign because a hexadecimal escape takes in every hex
    // digit that follows, and the zeros would become part of it.
    EXPECT_EQ(LongitudeStepLabel(18000), "Longitudine  -   : 5\xC2\xB0" "00'00''");
    EXPECT_EQ(LatitudeStepLabel(1800), "Latitudine  -   : 0\xC2\xB0" "30'00''");
}

TEST(SkySteps, RowOfTheSubLunarPointPutsTheMoonAtTheZenith)
{
    EclipseState s = test::makeEngineState(2000, EclipseKind::Lunar);
    s.SkyAspect = kSkyAspect;
    FindEclipsesOfYear(s, EclipseKind::Lunar);
    ASSERT_GE(s.YearTable.Count, 1);
    s.SelectedIndex = 1;  // 21 January
    SelectEclipse(s, 1);
    // The curve must be computed before a row is applied, since the row takes its instant and site
    // from it. Row 146 is the last one, as the refusal of 147 shows.
    DemandMoonHorizonCurve(s, LunarPhase::Maximum);
    s.ListType = ListType::HorizonMax;
    ASSERT_TRUE(ApplyLimitsListEntry(s, 146));
    EXPECT_EQ(s.SiteKind, SiteKind::Occasional);
    EXPECT_EQ(s.SiteHeight, 0.0f);
    s.Busy = true;
    const SkyViewFrame f = ComputeSkyView(s, {1, false, false});
    EXPECT_GT(f.MoonAltitude, 89.5);
    // A row outside the data changes nothing.
    const double lon = s.SiteLongitude;
    EXPECT_FALSE(ApplyLimitsListEntry(s, 147));
    EXPECT_DOUBLE_EQ(s.SiteLongitude, lon);
}

TEST(SkySteps, RowOfTheLunarGeneralCircumstancesKeepsTheSite)
{
    EclipseState s = test::makeEngineState(2000, EclipseKind::Lunar);
    s.SiteLongitude = 12.5;
    s.SiteLatitude = 41.9;
    s.SiteName = FixedText("Roma", kSiteNameLength);
    s.ListType = ListType::LunarGeneral;
    s.ListEventJd.set(2, 2451564.7);
    ASSERT_TRUE(ApplyLimitsListEntry(s, 2));
    EXPECT_DOUBLE_EQ(s.SiteLongitude, 12.5);
    EXPECT_EQ(s.SiteName, FixedText("Roma", kSiteNameLength));
    EXPECT_DOUBLE_EQ(s.EventJd, 2451564.7);
    // Julian days begin at noon, so 0h of the same date is the value ending in .5.
    EXPECT_DOUBLE_EQ(s.JdAt0h, 2451564.5);

    // A local row keeps its own site name and kind; the zone follows.
    s.ListType = ListType::SolarLocal;
    s.TimeZoneAuto = true;
    s.ListEventLon.set(1, -100.0);
    s.ListEventLat.set(1, 30.0);
    s.ListEventJd.set(1, 2451564.6);
    s.ListEventSiteName.set(1, "Austin");
    s.ListEventSiteKind.set(1, SiteKind::PlaceList);
    s.SiteHeight = 150;
    ASSERT_TRUE(ApplyLimitsListEntry(s, 1));
    EXPECT_EQ(s.SiteKind, SiteKind::PlaceList);
    EXPECT_EQ(s.SiteName, FixedText("Austin", kSiteNameLength));
    EXPECT_EQ(s.SiteHeight, 150.0f);
    // -100 / 15 is -6.67, which rounds to -7. Unlike the horizon row in the test above, this one
    // also leaves the site's height alone.
    EXPECT_EQ(s.TimeZone, -7);
    EXPECT_EQ(s.UtHour, 2);
}

}  // namespace

namespace {

TEST(SkySteps, MotionBackAcrossTheFirstYearDrawsTheInstantItShows)
{
    // The last pass, before 0h of 1 January -4712 (a negative Julian day),
    // draws 31 December -4713 at 23h40 UT and the instant is that one.
    EclipseState s = stepState(-4712);
    s.DeltaTAuto = false;
    s.DeltaT = 1.0 / 1440.0;
    showAt(s, DateToJulian(-4712, 1, 1, 0, 10, 0));
    int year = s.EventYear;
    // Ten minutes past midnight less thirty is 23h40 of the day before. That is already in year
    // -4713, so this single pass is also the last.
    const MotionPass p = RunMotionPass(s, -30.0, year);
    EXPECT_TRUE(p.LastPass);
    s.Busy = true;
    ComputeSkyView(s, {});
    EXPECT_EQ(s.EventYear, -4713);
    EXPECT_EQ(s.EventMonth, 12);
    EXPECT_EQ(s.UtHour, 23);
    EXPECT_NEAR(s.UtMinute, 40.0, 0.011);
    EXPECT_NEAR(s.EventJd, DateToJulian(-4713, 12, 31, 23, 40, 0) + s.DeltaT, 1e-6);
    // The expected value is -1.5. Below zero, cutting toward zero and rounding down differ by a
    // day, which this check would reveal.
    EXPECT_DOUBLE_EQ(s.JdAt0h, DateToJulian(-4713, 12, 31, 0, 0, 0));
}

}  // namespace
