#pragma once
// What moves the sky view: a time step forward or backward, one pass of the
// motion, a site step north, south, east or west, a new universal time typed
// in, a fixed delta T, the step dialog's labels and the instant and site of a
// row of the limits window's lists. Each works on the session and returns
// what the window must do (draw, beep, stop); the window draws.

#include <optional>
#include <string>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// The years the view can show, astronomical numbering.
inline constexpr int kSkyFirstYear = -4712;
inline constexpr int kSkyLastYear = 6500;

// The date of the universal-time instant u (Julian day): JdAt0h, EventDay,
// EventMonth, EventYear.
void SetDateFromUt(EclipseState& state, double u);
// UtHour and UtMinute (rounded to 0.01 minute) of EventDay's fraction.
void SetUtOfDay(EclipseState& state);
// With automatic delta T: DeltaT from EventYear and its display fields.
void FollowDeltaTOfYear(EclipseState& state);
// The display fields of DeltaT.
void DeriveDeltaTDisplay(EclipseState& state);

// A time step of state.StepUtSeconds forward (or backward). False, with
// nothing changed that the view shows (date, JdAt0h and delta T of the
// instant still shown), when the new instant's year is outside the range: the
// window beeps and draws nothing. True: the date and UT are set for a drawing
// with Busy.
bool StepTime(EclipseState& state, bool forward);

// One pass of the motion by stepMinutes (signed) from the instant shown; year
// is the year the pass started from and follows a new one. Delta T is
// recomputed at most once per pass: the instant taken again with it is drawn
// even when it falls back into the old year.
struct MotionPass {
    bool LastPass = false;  // the year left the range: this pass is drawn, then the motion stops
};
MotionPass RunMotionPass(EclipseState& state, double stepMinutes, int& year);

// A site step of state.StepLatArcsec north (or south) or of StepLonArcsec
// east (or west): the site becomes the occasional one at height 0. True when
// the step went past the bound (±89.99999 latitude, ±180 longitude) and was
// held there: the window beeps.
bool StepLatitude(EclipseState& state, bool north);
bool StepLongitude(EclipseState& state, bool east, bool summerTime);

// "T.&U.": the prompt, title and default text of the box, and the answer
// read as HHMM.mm (hours 0..23, minutes 0..59.99); no value when refused.
inline constexpr const char* kNewInstantPrompt = "Inserire il nuovo istante di T.U. nel formato HHMM.mm";
inline constexpr const char* kNewInstantTitle = "NUOVO ISTANTE";
inline constexpr const char* kNewInstantRefused = "Formato dell'istante non valido !";
std::string NewInstantDefault(const EclipseState& state);
struct NewInstant {
    int Hour = 0;
    float Minute = 0.0f;
};
std::optional<NewInstant> ReadNewInstant(const std::string& answer);

// Delta T fixed: prompt, title, default (the minutes to 1e-4, the standard
// number-to-text form) and the answer in minutes, -0.1666..9999.9999.
inline constexpr const char* kDeltaTPrompt = "Inserisci un valore\r\nin minuti compreso fra\r\n-0.1666 e 9999.9999";
inline constexpr const char* kDeltaTTitle = "Delta(T)";
inline constexpr const char* kDeltaTRefused = "Valore del Delta(T) fuori campo!";
std::string DeltaTDefault(double deltaT);
std::optional<double> ReadDeltaTMinutes(const std::string& answer);

// The step dialog's labels of a time step (seconds) and of a longitude or
// latitude step (arc-seconds).
std::string TimeStepLabel(int seconds);
std::string LongitudeStepLabel(int arcsec);
std::string LatitudeStepLabel(int arcsec);

// A row of the limits window's list as an observing site and an instant: the
// site (occasional for the curves and the solar events, the row's for the
// local circumstances, the current one for the lunar contacts) and the UT
// instant; stored in the session (delta T applied, the date and UT of the
// instant set for a drawing with Busy). False, nothing changed, for a row
// that is not in the list's data.
bool ApplyLimitsListEntry(EclipseState& state, int index);

}  // namespace orvo
