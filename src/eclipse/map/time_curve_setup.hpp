#pragma once
// What the time-curve dialog decides before it draws anything: the window of
// the phase the series may cover, the default series (one instant every 12
// minutes), the checks of a typed series with the field each refusal sends
// the focus to, the pause of the presentation, the range of rows chosen with
// the right mouse button, and which time-curve commands of the map an
// eclipse allows.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/shadow_outlines.hpp"

namespace orvo {

// The default step of a series, days (12 minutes).
inline constexpr double kDefaultOutlineStepDays = 0.2 / 24.0;
// The most instants a series may have.
inline constexpr int kMaxOutlineInstants = 1500;
// The longest step, minutes, and the shortest one that is not 0.
inline constexpr double kMaxOutlineStepMinutes = 180.0;
inline constexpr double kMinOutlineStepMinutes = 0.01;
// How far a series may start before or end after its window, days (a minute).
inline constexpr double kOutlineWindowTolerance = 0.00069444444444444;
// The longest pause between two outlines of a presentation, milliseconds.
inline constexpr int kMaxPresentationPauseMs = 5000;

// The eclipse has an umbra on the Earth: a type of 2 or more with points on
// either limit of the umbra.
bool HasUmbraOnEarth(const EclipseState& state);
// Type code of the selected eclipse (0 when none).
int SelectedSolarType(const EclipseState& state);

// The span the series of a cone may cover: first to last contact for the
// penumbra, the central phase for the umbra.
struct OutlinePhaseWindow {
    double StartJd = 0.0;  // TT
    double EndJd = 0.0;
    double StartJdUt = 0.0;
    double EndJdUt = 0.0;
    std::string StartText;  // "dd/mm/yyyyEE", the historical year and its era text
    std::string EndText;
    int StartHour = 0;      // UT
    int EndHour = 0;
    float StartMinutes = 0.0f;
    float EndMinutes = 0.0f;
};
OutlinePhaseWindow PhaseWindowOf(const SolarGeneralCircumstances& eclipse, ShadowCone cone);

// Instants of the default series: one every 12 minutes from the start, the
// end itself not among them unless a whole number of steps away.
int DefaultOutlineCount(const OutlinePhaseWindow& window);
// The dialog's caption for the cone.
std::string OutlineDialogCaption(ShadowCone cone);
// The text of the window of the phase shown above the fields.
std::string PhaseWindowText(const OutlinePhaseWindow& window);
// "00" and "00.00" texts of the hour and the minutes fields.
std::string OutlineHourText(int hour);
std::string OutlineMinutesText(float minutes);

// The fields of the dialog.
enum class OutlineField { Hour, Minutes, Date, StepMinutes, StepSeconds, Count };

struct OutlineFields {
    std::string Hour;
    std::string Minutes;
    int DateItem = 0;  // 0: the window's first date, otherwise its last
    std::string StepMinutes;
    std::string StepSeconds;
    std::string Count;  // 0: as many as fit in the window
};

// A series the fields describe, or why they were refused.
struct OutlineCheck {
    bool Accepted = false;
    OutlineSeriesRequest Request;  // Cone and Synchronise left to the caller
    std::string MinutesText;       // the minutes rewritten "00.00" (once they were checked)
    std::string CountText;         // the count to show when it was computed
    // Refused: where the focus goes, and the message to show first (only an
    // automatic count above the limit has one); with a message the
    // synchronisation box keeps its check.
    OutlineField Focus = OutlineField::Hour;
    std::vector<std::string> MessageLines;
};
OutlineCheck CheckOutlineFields(const OutlineFields& fields, const OutlinePhaseWindow& window, double deltaT);

// The lines of the message for an automatic count above the limit.
std::vector<std::string> TooManyInstantsMessage(int count);

// The pause typed for the presentation, milliseconds; none outside 0..5000.
std::optional<int> ParsePresentationPause(const std::string& text);

// The range of rows to draw or present, chosen with the right mouse button.
struct OutlineRowRange {
    int First = 0;
    int Last = 0;
    bool StartSet = false;
    bool EndSet = false;
};
enum class RangeEnd { First, Last };
// The row chosen: the first end, then the last, then the nearer of the two
// (the first when the row lies exactly between them). Which end moved.
RangeEnd ChooseRangeRow(OutlineRowRange& range, int row);
// All rows of a list of rows (none: nothing changes), both ends unchosen.
void ResetRange(OutlineRowRange& range, int rows);
// First and last in order.
void OrderRange(OutlineRowRange& range);

// The state of one time-curve command of the map: the menu entries and the
// toolbar buttons ("checked" is a button pressed); unset parts stay.
struct CommandState {
    std::optional<bool> Enabled;
    std::optional<bool> Checked;
    std::optional<bool> Visible;
};
// The umbra's menu entry and button while the penumbra curves are on, by the
// eclipse's type and whether its umbra limits have points.
struct UmbraCommandStates {
    CommandState Menu;
    CommandState Button;
};
UmbraCommandStates UmbraCommandsWhilePenumbraShown(int type, bool umbraLimitPoints);

// A drawn outline file is closed by a chord from its last drawn point to its
// first: an arc (fewer than 362 points) of the umbra whose first point was drawn.
bool NeedsClosingChord(int points, bool firstPointDrawn, bool umbra);

}  // namespace orvo
