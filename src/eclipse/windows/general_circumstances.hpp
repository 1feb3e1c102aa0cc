#pragma once
// The general circumstances of the selected eclipse as the limits window
// shows them: the title block drawn on the report surface, one list row per
// event, the rows' instants and points in the session's ListEvent arrays,
// and the plain-text header that the notes file saves before the rows. Also
// the notes file of the limits window and the window's command layout by the
// eclipse's phase flags.

#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

inline constexpr const char* kGeneralTitle = "CIRCOSTANZE GENERALI";
inline constexpr const char* kSolarGeneralHeader = "Data        Ist.(T.U.)    Long.°      Lat.°  Magnit. Durata";
inline constexpr const char* kCentralBeginLabel = "Inizio  F. C. al sorg.";
inline constexpr const char* kCentralEndLabel = "Fine    F. C. al tram.";
inline constexpr const char* kLimitsNotesFile = "parametri/Notelmts.txt";

// A row's date and universal time from its Julian day (UT): day "00", "/",
// month "00", "/", |historical year| "0000 ", era ("AC" or two blanks),
// hour "  00", "h ", minutes "00.00", "m". The instant is rounded to 0.01
// minute first, so that minutes never read 60.00: they carry into the hour,
// the day, the month and the year. The historical year and era into year and
// era.
std::string GeneralRowDateTime(double jdUt, int& year, std::string& era);

// Greatest eclipse's date and time fields as one contact's.
LunarContactTime LunarMaxContactTime(const LunarGeneralCircumstances& eclipse);

// A lunar contact's UT date and time as the lunar reports write it, from the
// engine's calendar fields t: day "00", "/", month "00", "/", |historical
// year| "0000 ", era, hour "  00", "h ", minutes "00.00", "m". Minutes that
// round to 60.00 are carried through jdUt, the contact's instant (UT), as in
// GeneralRowDateTime.
std::string LunarContactDateTime(const LunarContactTime& t, double jdUt,
                                 char decimalSeparator = kUserDecimalSeparator);

// One row of the solar report: label (24 characters), date and time of jdUt
// (UT), "  ", |longitude| "000.0000" " E"/" W", "  ", |latitude| "00.0000"
// " N"/" S" (degrees, east and north positive).
std::string SolarGeneralRow(const std::string& label, double jdUt, double longitude, double latitude, int& year,
                            std::string& era);

// The duration of a lunar eclipse's deepest phase, hours, as "   00h00m":
// minutes rounded to the nearest, 60 carried into the hour.
std::string LunarDurationText(double hours);

// The solar report of state.Solar on sink: ReportText, ListEventJd (UT),
// ListEventLon, ListEventLat of rows 1..3 or 1..5, ListYear, ListEraText,
// ListType SolarGeneral.
void ShowSolarGeneralCircumstances(EclipseState& state, ReportSink& sink);

// The lunar report of state.Lunar on sink: ReportText, ListEventJd (TT) of
// rows 1..3, 1..5 or 1..7, ListType LunarGeneral.
void ShowLunarGeneralCircumstances(EclipseState& state, ReportSink& sink);

// Notelmts.txt: an empty line, the report text, then every row, CR LF after
// each, and a final empty line; one byte a character (Windows-1252).
std::string LimitsNotesText(const std::string& reportText, const std::vector<std::string>& rows);

// What the limits window shows and enables for the selected eclipse.
struct LimitsLayout {
    bool Lunar = false;
    // Solar commands.
    bool CentralLineEnabled = false;  // disp_totalita, LinTotSol
    bool UmbraLimitsEnabled = false;  // disp_ombra, LimOmbNord, LimOmbSud
    // Lunar commands.
    bool UmbralEnabled = false;       // ineclpar, fineclpar, circost_loc and their buttons
    bool TotalEnabled = false;        // inecltot, finecltot and their buttons
    bool LocalEnabled = true;         // circost_loc, CircLoc
};
LimitsLayout LimitsLayoutOf(const EclipseState& state);

// The map style's availability and level-0 display flags as the limits
// window sets them when it opens.
void SetLimitsMapFlags(EclipseState& state, const LimitsLayout& layout);

}  // namespace orvo
