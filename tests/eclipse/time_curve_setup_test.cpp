// The set-up of a series of time curves: the default series of a phase, the
// checks of the typed fields with the field each refusal focuses, the count
// computed for the window, the presentation's pause, the range of rows
// chosen with the right mouse button, and the map's commands by eclipse.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/map/time_curve_setup.hpp"

namespace {

using orvo::OutlineField;

// Delta T of 64 s in days. The helpers add it to UT to get the window's StartJd and EndJd, and the
// tests subtract it from Request.StartJd before they compare with clock times.
constexpr double kDeltaT = 64.0 / 86400.0;
// 1999 August 11, 0h UT.
constexpr double kDay = 2451401.5;

// A window from 10:00 UT lasting minutes.
orvo::OutlinePhaseWindow windowOf(double minutes, double startHours = 10.0)
{
    // Only the four instants are set. The start's text, hour and minutes keep their defaults, so a
    // test that reads those must build its window with PhaseWindowOf.
    orvo::OutlinePhaseWindow w;
    w.StartJdUt = kDay + startHours / 24.0;
    w.EndJdUt = w.StartJdUt + minutes / 1440.0;
    w.StartJd = w.StartJdUt + kDeltaT;
    w.EndJd = w.EndJdUt + kDeltaT;
    return w;
}

orvo::OutlineFields fieldsAt(const std::string& hour, const std::string& minutes)
{
    // The texts are as typed in the dialog, with a decimal comma where needed. A Count of "0" asks
    // for the automatic count, and DateItem is left at its default, the window's first date.
    orvo::OutlineFields f;
    f.Hour = hour;
    f.Minutes = minutes;
    f.StepMinutes = "12";
    f.StepSeconds = "0";
    f.Count = "0";
    return f;
}

TEST(TimeCurveSetup, DefaultSeriesIsEveryTwelveMinutes)
{
    // The count is the whole steps that fit plus one for the start: 100 / 12 = 8.33 gives 8 + 1 =
    // 9.
    EXPECT_EQ(orvo::DefaultOutlineCount(windowOf(100.0)), 9);  // 0, 12, .., 96 minutes
    // Exactly 8 steps, so the instant at the very end counts too. The difference of two Julian
    // Days carries rounding and may fall a hair short of 96 minutes; the count must still be 9.
    EXPECT_EQ(orvo::DefaultOutlineCount(windowOf(96.0)), 9);
    EXPECT_EQ(orvo::DefaultOutlineCount(windowOf(11.0)), 1);
    EXPECT_EQ(orvo::OutlineDialogCaption(orvo::ShadowCone::Penumbra), "Curve temporali di penombra");
    EXPECT_EQ(orvo::OutlineDialogCaption(orvo::ShadowCone::Umbra), "Curve temporali di ombra");

    // The penumbra's window runs from P1 to P4, so these are the only contacts filled in, each in
    // UT and with delta T added.
    orvo::SolarGeneralCircumstances g;
    g.P1JdUt = kDay + (9.0 + 5.25 / 60.0) / 24.0;
    g.P4JdUt = kDay + (12.0 + 40.5 / 60.0) / 24.0;
    g.P1Jd = g.P1JdUt + kDeltaT;
    g.P4Jd = g.P4JdUt + kDeltaT;
    const auto w = orvo::PhaseWindowOf(g, orvo::ShadowCone::Penumbra);
    // The two trailing blanks belong to the text: with one more before the hour they make the
    // three blanks expected in the sentence below.
    EXPECT_EQ(w.StartText, "11/08/1999  ");
    EXPECT_EQ(w.StartHour, 9);
    EXPECT_NEAR(w.StartMinutes, 5.25f, 1e-4);
    EXPECT_EQ(orvo::PhaseWindowText(w),
              " Dal giorno 11/08/1999   09:05,25 T.U.   al giorno 11/08/1999   12:40,50 T.U.");
}

TEST(TimeCurveSetup, AStartThatRoundsToSixtyMinutesFillsTheNextHour)
{
    // The first contact at 10h 59.996m UT: the fields read 11 and 00,00, which
    // the dialog's own checks accept.
    orvo::SolarGeneralCircumstances g;
    // To the two decimals shown, 59.996 reads 60,00, a value CheckOutlineFields refuses in the
    // minutes field. The carry therefore has to reach the hour before the texts are made.
    g.P1JdUt = kDay + (10.0 + 59.996 / 60.0) / 24.0;
    g.P4JdUt = kDay + 13.0 / 24.0;
    g.P1Jd = g.P1JdUt + kDeltaT;
    g.P4Jd = g.P4JdUt + kDeltaT;
    const auto w = orvo::PhaseWindowOf(g, orvo::ShadowCone::Penumbra);
    EXPECT_EQ(orvo::OutlineHourText(w.StartHour), "11");
    EXPECT_EQ(orvo::OutlineMinutesText(w.StartMinutes), "00,00");
    EXPECT_EQ(orvo::PhaseWindowText(w),
              " Dal giorno 11/08/1999   11:00,00 T.U.   al giorno 11/08/1999   13:00,00 T.U.");
    const orvo::OutlineCheck c =
        orvo::CheckOutlineFields(fieldsAt(orvo::OutlineHourText(w.StartHour), orvo::OutlineMinutesText(w.StartMinutes)),
                                 w, kDeltaT);
    EXPECT_TRUE(c.Accepted);
}

TEST(TimeCurveSetup, AcceptedSeries)
{
    // countText is what the check returns for the count field: the computed number, or an empty
    // text where the typed count stands.
    struct Case {
        const char* name;
        orvo::OutlineFields fields;
        int count;
        double stepMinutes;
        const char* countText;
    };
    auto with = [](orvo::OutlineFields f, const char* step, const char* seconds, const char* count) {
        f.StepMinutes = step;
        f.StepSeconds = seconds;
        f.Count = count;
        return f;
    };
    const auto at10 = fieldsAt("10", "0");
    // The automatic count cuts the quotient towards zero and adds one. The window ends at 11:40,
    // so 11:45 gives -5 / 12 = -0.42, cut to 0, count 1, while 11:55 gives -15 / 12 = -1.25, cut
    // to -1, count 0. Rounding down instead would lose the first of these. A step of 12,7 drops
    // its decimals: kept, it would give 8 instants, not 9.
    const Case cases[] = {
        {"automatic count of the default step", at10, 9, 12.0, "9"},
        {"12 min 30 s", with(at10, "12", "30", "0"), 9, 12.5, "9"},
        {"12.7 minutes are 12", with(at10, "12,7", "0", "0"), 9, 12.0, "9"},
        {"step 0 is one instant", with(at10, "0", "0", "25"), 1, 0.0, "1"},
        {"typed count", with(at10, "10", "0", "5"), 5, 10.0, ""},
        {"30 s before the window", fieldsAt("9", "59,5"), 9, 12.0, "9"},
        {"minutes 59,99", fieldsAt("10", "59,99"), 4, 12.0, "4"},
        {"later than the end by less than a step", fieldsAt("11", "45"), 1, 12.0, "1"},
        {"later by one to two steps: nothing", fieldsAt("11", "55"), 0, 12.0, "0"},
    };
    const auto w = windowOf(100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = orvo::CheckOutlineFields(c.fields, w, kDeltaT);
        ASSERT_TRUE(check.Accepted);
        EXPECT_EQ(check.Request.Count, c.count);
        EXPECT_NEAR(check.Request.StepDays * 1440.0, c.stepMinutes, 1e-9);
        EXPECT_EQ(check.CountText, c.countText);
        // The minutes may hold a decimal comma, as in "59,5", so they go through ParseDecimal; the
        // hours are whole numbers and std::stod is enough.
        const double startHours = std::stod(c.fields.Hour) + orvo::ParseDecimal(c.fields.Minutes) / 60.0;
        EXPECT_NEAR((check.Request.StartJd - kDeltaT - kDay) * 24.0, startHours, 1e-5);
        // With a typed count or a zero step the request ends at its last instant: 5 instants of 10
        // minutes end 40 minutes after the start.
        if (c.countText[0] == '\0' || c.stepMinutes == 0.0) {
            EXPECT_NEAR(check.Request.EndJd,
                        check.Request.StartJd + (c.count - 1) * check.Request.StepDays, 1e-9);
        } else {
            // With an automatic count the end is the window's own, carried over unchanged, even
            // though the last curve falls earlier, at 96 of 100 minutes for the default series.
            EXPECT_EQ(check.Request.EndJd, w.EndJd);
        }
    }
    // The accepted minutes come back rewritten with two digits before the comma and two after it.
    EXPECT_EQ(orvo::CheckOutlineFields(fieldsAt("10", "59,99"), w, kDeltaT).MinutesText, "59,99");
    EXPECT_EQ(orvo::CheckOutlineFields(fieldsAt("10", "7,5"), w, kDeltaT).MinutesText, "07,50");
}

TEST(TimeCurveSetup, RefusalsFocusTheirField)
{
    struct Case {
        const char* name;
        orvo::OutlineFields fields;
        OutlineField focus;
    };
    auto step = [](const char* minutes, const char* seconds, const char* count = "0") {
        orvo::OutlineFields f = fieldsAt("10", "0");
        f.StepMinutes = minutes;
        f.StepSeconds = seconds;
        f.Count = count;
        return f;
    };
    // Some of these sit close to accepted input. A step of 0,5 s is 0.0083 minute and refused,
    // while a step of exactly 0 means one instant; a start 2 minutes early is refused, 30 s early
    // is not. Twenty typed instants would reach 19 x 12 = 228 minutes in a window of 100. From
    // 12:30 the automatic count is -50 / 12, cut to -4, plus 1 = -3.
    const Case cases[] = {
        {"hour 24", fieldsAt("24", "0"), OutlineField::Hour},
        {"hour -1", fieldsAt("-1", "0"), OutlineField::Hour},
        {"minutes 60", fieldsAt("10", "60"), OutlineField::Minutes},
        {"seconds 60", step("12", "60"), OutlineField::StepSeconds},
        {"step 181", step("181", "0"), OutlineField::StepMinutes},
        {"step below 0.01 minute", step("0", "0,5"), OutlineField::StepMinutes},
        {"count 1501", step("12", "0", "1501"), OutlineField::Count},
        {"typed count past the window", step("12", "0", "20"), OutlineField::Count},
        {"2 minutes before the window, automatic", fieldsAt("9", "58"), OutlineField::Minutes},
        {"automatic count below 0", fieldsAt("12", "30"), OutlineField::Hour},
    };
    const auto w = windowOf(100.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto check = orvo::CheckOutlineFields(c.fields, w, kDeltaT);
        EXPECT_FALSE(check.Accepted);
        EXPECT_EQ(check.Focus, c.focus);
        // These refusals only move the focus; the explanatory lines belong to the automatic count
        // above the limit.
        EXPECT_TRUE(check.MessageLines.empty());
    }
}

TEST(TimeCurveSetup, AutomaticCountAboveTheLimitIsExplained)
{
    // 6-second steps over 159.95 minutes: 1600 instants.
    orvo::OutlineFields f = fieldsAt("10", "0");
    // 159.95 minutes are 1599.5 steps of 6 s, cut to 1599, plus 1 = 1600. The half step keeps the
    // result clear of rounding. The focus goes to the step, since the count was not typed.
    f.StepMinutes = "0";
    f.StepSeconds = "6";
    const auto check = orvo::CheckOutlineFields(f, windowOf(159.95), kDeltaT);
    EXPECT_FALSE(check.Accepted);
    EXPECT_EQ(check.Focus, OutlineField::StepMinutes);
    const std::vector<std::string> lines = {
        "Ho calcolato  1600 intervalli!", "Aumentare il tempo fra un", "intervallo e l'altro, oppure",
        "posticipare l'inizio del calcolo,", "o immettere un numero di", "intervalli non superiore", "a 1500.",
    };
    EXPECT_EQ(check.MessageLines, lines);
}

TEST(TimeCurveSetup, EndDateOfTheWindowStartsThatDay)
{
    // 23:00 to 01:00 of the next day; 00:30 of the second date.
    const auto w = windowOf(120.0, 23.0);
    orvo::OutlineFields f = fieldsAt("0", "30");
    // Hour 0 lies in the window only on its second date, so the date item decides the day. From
    // 00:30 to 01:00 there are 2.5 steps, hence 3 instants.
    f.DateItem = 1;
    const auto check = orvo::CheckOutlineFields(f, w, kDeltaT);
    ASSERT_TRUE(check.Accepted);
    EXPECT_NEAR(check.Request.StartJd - kDeltaT, kDay + 1.0 + 0.5 / 24.0, 1e-6);
    EXPECT_EQ(check.Request.Count, 3);  // 00:30, 00:42, 00:54
}

TEST(TimeCurveSetup, PresentationPause)
{
    // The result is the typed number times 1000. Zero is a valid pause, so a refusal is told apart
    // by an empty optional, not by 0.
    EXPECT_EQ(orvo::ParsePresentationPause("0"), 0);
    EXPECT_EQ(orvo::ParsePresentationPause("2,5"), 2500);
    EXPECT_EQ(orvo::ParsePresentationPause("5"), 5000);
    EXPECT_EQ(orvo::ParsePresentationPause("6"), std::nullopt);
    EXPECT_EQ(orvo::ParsePresentationPause("-1"), std::nullopt);
}

TEST(TimeCurveSetup, RightClickRange)
{
    // Rows count from 0, so 20 rows end at 19. After a reset the first choice sets First and the
    // second sets Last, wherever they fall; only later choices compare distances.
    orvo::OutlineRowRange r;
    orvo::ResetRange(r, 20);
    EXPECT_EQ(r.Last, 19);
    EXPECT_EQ(orvo::ChooseRangeRow(r, 5), orvo::RangeEnd::First);
    EXPECT_EQ(r.First, 5);
    EXPECT_EQ(orvo::ChooseRangeRow(r, 15), orvo::RangeEnd::Last);
    EXPECT_EQ(r.Last, 15);
    // Then the nearer end moves; exactly between, the first.
    EXPECT_EQ(orvo::ChooseRangeRow(r, 13), orvo::RangeEnd::Last);
    EXPECT_EQ(r.Last, 13);
    EXPECT_EQ(orvo::ChooseRangeRow(r, 9), orvo::RangeEnd::First);
    EXPECT_EQ(r.First, 9);
    EXPECT_EQ(orvo::ChooseRangeRow(r, 2), orvo::RangeEnd::First);
    EXPECT_EQ(r.First, 2);

    // Chosen backwards, the range is put in order before it is used.
    orvo::OutlineRowRange back;
    // ChooseRangeRow keeps the order of the clicks, here First 8 and Last 3, so OrderRange must
    // run before the range is walked.
    orvo::ChooseRangeRow(back, 8);
    orvo::ChooseRangeRow(back, 3);
    orvo::OrderRange(back);
    EXPECT_EQ(back.First, 3);
    EXPECT_EQ(back.Last, 8);

    orvo::ResetRange(back, 0);  // no rows: nothing changes
    EXPECT_TRUE(back.StartSet);
    // Clearing both flags makes the next choice set First again instead of moving the nearer end.
    orvo::ResetRange(back, 4);
    EXPECT_FALSE(back.StartSet || back.EndSet);
    EXPECT_EQ(back.First, 0);
    EXPECT_EQ(back.Last, 3);
}

TEST(TimeCurveSetup, UmbraCommandsWhilePenumbraShown)
{
    struct Case {
        int type;
        bool limits;
        bool menuVisible;
    };
    const Case cases[] = {
        {orvo::kSolarPartial, false, false},
        {orvo::kSolarNonCentralTotal, true, true},
        {orvo::kSolarNonCentralAnnular, false, false},
        {orvo::kSolarCentralTotal, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto s = orvo::UmbraCommandsWhilePenumbraShown(c.type, c.limits);
        EXPECT_EQ(s.Menu.Visible, c.menuVisible);
        EXPECT_EQ(s.Menu.Checked, false);
        // A hidden entry is left enabled; a visible one is disabled.
        EXPECT_EQ(s.Menu.Enabled.has_value(), c.menuVisible);
        // The button is disabled and unchecked in each case, also where the menu entry is hidden
        // and its Enabled holds no value.
        EXPECT_EQ(s.Button.Enabled, false);
        EXPECT_EQ(s.Button.Checked, false);
    }
}

TEST(TimeCurveSetup, ClosingChordOnlyForDrawnUmbraArcs)
{
    // The chord needs all three conditions together; each refusal below changes one argument of
    // this accepted call.
    EXPECT_TRUE(orvo::NeedsClosingChord(200, true, true));
    EXPECT_FALSE(orvo::NeedsClosingChord(200, false, true));   // first point off the clip window
    EXPECT_FALSE(orvo::NeedsClosingChord(200, true, false));   // penumbra arcs stay open
    EXPECT_FALSE(orvo::NeedsClosingChord(362, true, true));    // already closed
}

}  // namespace
