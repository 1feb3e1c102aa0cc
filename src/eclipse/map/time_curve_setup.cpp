/*
 * Turns what is typed in the time-curve dialog into a series request, and holds the small
 * decisions around it. PhaseWindowOf gives the allowed span in both time scales: Universal Time
 * for the texts and the choice of day, Terrestrial Time for the limits. CheckOutlineFields tests
 * the fields in a fixed order and stops at the first refusal, naming the field to focus; an
 * accepted request is ready for ComputeOutlineSeries once the caller sets its cone and
 * synchronisation. The remaining functions keep the row range, the umbra commands and the closing
 * of arcs consistent, and use only their arguments.
 */
#include "eclipse/map/time_curve_setup.hpp"

#include <cmath>
#include <cstdlib>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

// The date text, whole hour and minutes of a UT instant.
void SplitInstant(double jdUt, std::string& text, int& hour, float& minutes)
{
    const OutlineInstant t = SplitOutlineInstant(jdUt);
    text = t.DateText;
    hour = t.Hour;
    minutes = t.Minutes;
}

OutlineCheck Refuse(OutlineField focus)
{
    OutlineCheck c;
    c.Focus = focus;
    return c;
}

}  // namespace

int SelectedSolarType(const EclipseState& s)
{
    if (!s.YearTable.Rows.contains(s.SelectedIndex)) return 0;
    return s.YearTable.Rows[s.SelectedIndex].TypeCode;
}

bool HasUmbraOnEarth(const EclipseState& s)
{
    // With no eclipse selected the type is 0, so the first test already fails.
    return SelectedSolarType(s) >= 2 && (s.UmbraLimit1.count() > 0 || s.UmbraLimit2.count() > 0);
}

OutlinePhaseWindow PhaseWindowOf(const SolarGeneralCircumstances& g, ShadowCone cone)
{
    OutlinePhaseWindow w;
    const bool umbra = cone == ShadowCone::Umbra;
    w.StartJd = umbra ? g.CentralBeginJd : g.P1Jd;
    w.EndJd = umbra ? g.CentralEndJd : g.P4Jd;
    w.StartJdUt = umbra ? g.CentralBeginJdUt : g.P1JdUt;
    w.EndJdUt = umbra ? g.CentralEndJdUt : g.P4JdUt;
    SplitInstant(w.StartJdUt, w.StartText, w.StartHour, w.StartMinutes);
    SplitInstant(w.EndJdUt, w.EndText, w.EndHour, w.EndMinutes);
    return w;
}

int DefaultOutlineCount(const OutlinePhaseWindow& w)
{
    // A window of 5h 6m holds 25.5 steps of 0.2 hours; truncated and with the starting instant
    // added, that makes 26.
    return static_cast<int>(std::trunc((w.EndJdUt - w.StartJdUt) / kDefaultOutlineStepDays)) + 1;
}

std::string OutlineDialogCaption(ShadowCone cone)
{
    return cone == ShadowCone::Umbra ? "Curve temporali di ombra" : "Curve temporali di penombra";
}

std::string OutlineHourText(int hour) { return formatPattern(hour, "00"); }
std::string OutlineMinutesText(float minutes) { return formatPattern(minutes, "00.00"); }

std::string PhaseWindowText(const OutlinePhaseWindow& w)
{
    const std::string start = OutlineHourText(w.StartHour) + ":" + OutlineMinutesText(w.StartMinutes);
    const std::string end = OutlineHourText(w.EndHour) + ":" + OutlineMinutesText(w.EndMinutes);
    return " Dal giorno " + w.StartText + " " + start + " T.U.   al giorno " + w.EndText + " " + end + " T.U.";
}

std::vector<std::string> TooManyInstantsMessage(int count)
{
    // A count that is not negative gets a blank where a minus sign would stand, so 1600 has two
    // blanks before it.
    return {"Ho calcolato " + std::string(count >= 0 ? " " : "") + std::to_string(count) + " intervalli!",
            "Aumentare il tempo fra un",
            "intervallo e l'altro, oppure",
            "posticipare l'inizio del calcolo,",
            "o immettere un numero di",
            "intervalli non superiore",
            "a 1500."};
}

OutlineCheck CheckOutlineFields(const OutlineFields& f, const OutlinePhaseWindow& w, double deltaT)
{
    // The day of the first instant, at 0h UT.
    const double dayAt0h = JdAtZeroHours(f.DateItem == 0 ? w.StartJdUt : w.EndJdUt);

    const auto hour = static_cast<float>(ParseDecimal(f.Hour));
    // The range is tested in negated form so that a NaN, which fails every comparison, is refused
    // too; the later checks do the same.
    if (!(hour >= 0.0f && hour <= 23.0f)) return Refuse(OutlineField::Hour);
    const auto minutes = static_cast<float>(ParseDecimal(f.Minutes));
    if (!(minutes >= 0.0f && minutes <= 59.99f)) return Refuse(OutlineField::Minutes);
    const std::string minutesText = OutlineMinutesText(minutes);
    const auto dayFraction = static_cast<float>((minutes / 60.0f + hour) / 24.0f);
    // The fields hold UT, and deltaT in days brings the start to TT, the scale of the window's
    // limits. For 10h 30m the day fraction is (0.5 + 10) / 24 = 0.4375.
    const double start = dayAt0h + static_cast<double>(dayFraction) + deltaT;

    const double seconds = ParseDecimal(f.StepSeconds);
    if (!(seconds >= 0.0 && seconds <= 59.0)) {
        OutlineCheck c = Refuse(OutlineField::StepSeconds);
        c.MinutesText = minutesText;
        return c;
    }
    // Only whole minutes count here, fractions belonging to the seconds field: 2.7 minutes with 30
    // seconds gives 2.5.
    const double stepMinutes = std::trunc(ParseDecimal(f.StepMinutes)) + seconds / 60.0;
    if (!(stepMinutes >= 0.0 && stepMinutes <= kMaxOutlineStepMinutes) ||
        (stepMinutes != 0.0 && stepMinutes < kMinOutlineStepMinutes)) {
        OutlineCheck c = Refuse(OutlineField::StepMinutes);
        c.MinutesText = minutesText;
        return c;
    }
    const double stepDays = stepMinutes / kMinutesPerDay;

    OutlineCheck c;
    c.MinutesText = minutesText;
    bool automatic = false;
    double count = 0.0;
    // A zero step means a single instant, whatever the count field says. It also keeps a zero step
    // away from the division by stepDays below.
    if (stepMinutes == 0.0) {
        count = 1.0;
        c.CountText = "1";
    } else {
        count = std::trunc(ParseDecimal(f.Count));
    }
    if (!(count >= 0.0 && count <= kMaxOutlineInstants)) {
        c.Focus = OutlineField::Count;
        return c;
    }
    double end = start;
    if (count > 0.0) {
        end = start + (count - 1.0) * stepDays;
    } else {
        automatic = true;
        // With 185 minutes left and a step of 12, 15 whole steps fit, so 16 instants result.
        count = std::trunc((w.EndJd - start) / stepDays) + 1.0;
        if (count > kMaxOutlineInstants) {
            c.Focus = OutlineField::StepMinutes;
            c.MessageLines = TooManyInstantsMessage(static_cast<int>(count));
            return c;
        }
        c.CountText = std::to_string(static_cast<int>(count));
        end = w.EndJd;
    }
    // The minute of tolerance absorbs the rounding of the shown texts: a window starting at
    // 10:20.004 is shown as 10:20.00, and typing that back starts slightly early. An automatic
    // series ends at the window's end, so only its start can fail and the focus goes to the
    // minutes.
    if (!(start + kOutlineWindowTolerance >= w.StartJd && w.EndJd + kOutlineWindowTolerance >= end)) {
        c.Focus = automatic ? OutlineField::Minutes : OutlineField::Count;
        return c;
    }
    // Only an automatic count can be negative, from a start well past the window's end: 3.5 steps
    // past gives -3 + 1 = -2.
    if (count < 0.0) {
        c.Focus = OutlineField::Hour;
        return c;
    }
    c.Accepted = true;
    c.Request.StartJd = start;
    c.Request.EndJd = end;
    c.Request.StepDays = stepDays;
    c.Request.Count = static_cast<int>(count);
    return c;
}

std::optional<int> ParsePresentationPause(const std::string& text)
{
    // The text is in seconds, and rounding comes before the limit: 5.0004 gives 5000 and is
    // accepted, 5.0006 gives 5001 and is refused.
    const double ms = std::round(ParseDecimal(text) * 1000.0);
    if (!(ms >= 0.0 && ms <= kMaxPresentationPauseMs)) return std::nullopt;
    return static_cast<int>(ms);
}

RangeEnd ChooseRangeRow(OutlineRowRange& r, int row)
{
    // After ResetRange, this first choice moves only First and leaves Last on the final row, so
    // the range already runs from the chosen row to the end.
    if (!r.StartSet) {
        r.First = row;
        r.StartSet = true;
        return RangeEnd::First;
    }
    if (!r.EndSet) {
        r.Last = row;
        r.EndSet = true;
        return RangeEnd::Last;
    }
    // With ends 2 and 10, row 7 is 3 from Last and 5 from First, so Last moves. The ends may cross
    // here; OrderRange puts them in order.
    if (std::abs(r.Last - row) < std::abs(r.First - row)) {
        r.Last = row;
        return RangeEnd::Last;
    }
    r.First = row;
    return RangeEnd::First;
}

void ResetRange(OutlineRowRange& r, int rows)
{
    if (rows <= 0) return;
    r.First = 0;
    r.Last = rows - 1;
    r.StartSet = false;
    r.EndSet = false;
}

void OrderRange(OutlineRowRange& r)
{
    if (r.First > r.Last) std::swap(r.First, r.Last);
}

UmbraCommandStates UmbraCommandsWhilePenumbraShown(int type, bool umbraLimitPoints)
{
    UmbraCommandStates s;
    s.Button.Enabled = false;
    s.Button.Checked = false;
    s.Menu.Checked = false;
    const bool nonCentral = type == kSolarNonCentralTotal || type == kSolarNonCentralAnnular;
    if (type == kSolarPartial || (nonCentral && !umbraLimitPoints)) {
        s.Menu.Visible = false;
    } else {
        s.Menu.Visible = true;
        s.Menu.Enabled = false;
    }
    return s;
}

bool NeedsClosingChord(int points, bool firstPointDrawn, bool umbra)
{
    // A full outline already ends at the angle where it began, and an arc of the penumbra stays
    // open at the limb.
    return points < kClosedOutlinePoints && firstPointDrawn && umbra;
}

}  // namespace orvo
