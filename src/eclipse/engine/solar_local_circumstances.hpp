#pragma once
// Local circumstances of a solar eclipse at the observing site: the first and
// last contacts, the second and third when the site lies in the path of the
// umbra or antumbra, the local maximum with its magnitude, and whether the Sun
// is above the horizon at each of them. Fundamental-plane coordinates of the
// observer and iteration on the Besselian elements, evaluated afresh at every
// pass (Explanatory Supplement to the Astronomical Ephemeris, 1961, ch. 9 C).
// Instants are Julian days of dynamical time (TT) unless marked UT.

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"
#include "platform/files.hpp"

namespace orvo {

// Texts of the local-circumstances report.
inline constexpr const char* kSolarLocalTitle = "CIRCOSTANZE LOCALI";
inline constexpr const char* kSolarLocalNotVisible = "Invisibile dalla località";
inline constexpr const char* kSolarLocalHeader = "Data        Ist.(T.U.) Magnit.          Durata";
inline constexpr const char* kSecondContactLabel = "Secondo contatto ";
inline constexpr const char* kThirdContactLabel = "Terzo   contatto ";
inline constexpr const char* kVisibleText = "visibile";
inline constexpr const char* kBelowHorizonShortText = "invisib.";
inline constexpr const char* kBelowHorizonLastText = "invisible";
// ListType of the limits window's list while it shows these rows.
inline constexpr int kListTypeSolarLocal = 17;

// Passes after which a stage that has not converged is given up.
inline constexpr int kLocalStagePassLimit = 20;

enum class SolarLocalStatus {
    Visible,        // seen from the site: full mode drew the report; search mode left SearchSkip
                    // unless only total eclipses are wanted and this one is not total there
    NotVisible,     // not seen: full mode gives the message; search mode set SearchSkip
    MaximumFound,   // map mode: state.LocalMaxJd (UT) holds the local maximum
    MaximumFailed,  // map mode: the maximum did not converge; LocalMaxJd is 0 and the
                    // message is given, so that the caller skips the sky view
};

struct SolarLocalOutcome {
    SolarLocalStatus Status = SolarLocalStatus::NotVisible;
    // A message box to show with an OK button (lines separated by CR LF), and
    // its title; empty when there is none.
    std::string MessageTitle;
    std::string Message;
};

// The local circumstances of the selected solar eclipse at the site of state,
// after its general circumstances (MaxJd, EventJd, the hourly differences,
// RefTanF1/F2, EclipseTitle and the three row labels). Its mode comes from the
// state:
// - full mode (SearchMode and MagnitudeOnly false): the settings are reloaded
//   from files first (a file that cannot be read leaves the fields as they
//   are); a visible eclipse is reported on sink (title, site, column header,
//   three or five list rows; ReportText, ListType 17 and the ListEvent*
//   entries of each row), a hidden one gives the "Invisibile dalla località"
//   message and sets ChartAvailable;
// - search mode (SearchMode): nothing is shown; SearchSkip is set when the
//   eclipse is not visible, or when SearchTotalOnly and the local magnitude is
//   below 1; never cleared here;
// - map mode (MagnitudeOnly): only LocalMaxJd (UT) is found; LocalMagnitude is
//   left alone.
// DeltaT is recomputed from Year when DeltaTAuto. Each stage stops after
// kLocalStagePassLimit passes: a first or last contact that has not converged
// counts as missing, a maximum that has not converged makes the eclipse not
// visible. sink may be null outside the full mode (and is then not drawn on).
// The working fields of the last step (StepJd, Day, Month, Year, Elements...)
// are left at the last instant evaluated.
SolarLocalOutcome ComputeSolarLocalCircumstances(EclipseState& state, const ProgramFiles& files, ReportSink* sink);

// The message for a site the eclipse is not visible from: the title line, the
// 42 characters of SiteName as stored, and the site's longitude and latitude.
std::string SolarLocalNotVisibleMessage(const EclipseState& state);

// The date-time text of a report row for an instant (JD UT): the day through
// dayPattern (" 00" or "00"), "/", month, "/", historical year, era, hour and
// minutes. Sets state.ListYear and ListEraText.
std::string SolarLocalDateTimeText(EclipseState& state, double jdUt, const char* dayPattern);

}  // namespace orvo
