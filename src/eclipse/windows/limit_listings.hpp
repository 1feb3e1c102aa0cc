#pragma once
// The listings of the limit curves of a solar eclipse in the limits window:
// a title block on the report surface, one list row per point of the curve
// (row k is point k, never sorted or skipped), the list's type in
// state.ListType and the listing's plain-text header in state.ReportText.
// Each curve is computed on its first listing and reused afterwards.

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

inline constexpr const char* kLimitsMessageTitle = "LIMITI";
inline constexpr const char* kSolarListHeader =
    "Data       Istante(T.U.)   Long.°         Lat.°      Durata    Magnit.";

// Which side of a pair of limits a listing asks for.
enum class LimitSide { North, South };

// What a listing did: the rows listed, or the message to show (title
// kLimitsMessageTitle) when its curve has no point; the window is then left
// as it was.
struct LimitListing {
    int Count = 0;
    std::string Message;
};

// One row of a solar listing: the UT date and instant of jdUt (minutes
// rounded to 0.01 and carried into the hour, day, month and year), the
// absolute longitude (degrees, east positive) with " E"/" W", the absolute
// latitude (degrees, north positive) with " N"/" S"; the historical year and
// era mark into year and era. decimalSeparator is the user's decimal point.
// Example: "11/08/1999     10h 31.27m   017.5000° E   45.2000° N".
std::string SolarListingRow(double jdUt, double longitude, double latitude, char decimalSeparator, int& year,
                            std::string& era);

// The central line (always listed; an eclipse without one lists no rows).
LimitListing ListCentralLine(EclipseState& state, ReportSink& sink, char decimalSeparator = kUserDecimalSeparator);
// The northern or the southern umbra limit: for types 3 and 5 the north is
// the first pair, for 4, 6 and 7 the second; other types list nothing.
LimitListing ListUmbraLimit(EclipseState& state, ReportSink& sink, LimitSide side,
                            char decimalSeparator = kUserDecimalSeparator);
LimitListing ListPenumbraLimit(EclipseState& state, ReportSink& sink, LimitSide side,
                               char decimalSeparator = kUserDecimalSeparator);
LimitListing ListMaximumAtRiseSetCurve(EclipseState& state, ReportSink& sink,
                                       char decimalSeparator = kUserDecimalSeparator);
LimitListing ListBeginEndAtRiseSetCurve(EclipseState& state, ReportSink& sink,
                                        char decimalSeparator = kUserDecimalSeparator);

// The position text of a horizon-curve point: |longitude| "000.00°" with
// " E"/" W", eight blanks, |latitude| "00.00°" with " N"/" S" (degrees, east
// and north positive). Example: "012.50° E        45.25° N".
std::string HorizonPointText(double longitude, double latitude, char decimalSeparator);

// The second title line of a horizon listing: the event text, the contact's
// UT date and time t ("16/07/2000      14h 01.50m (T.U.)"); minutes that
// round to 60.00 carry through jdUt, the contact's instant (UT).
std::string HorizonTitleInstant(const std::string& eventText, const LunarContactTime& t, double jdUt,
                                char decimalSeparator);

// What a horizon listing leaves for the window's labels beside the list.
struct HorizonListing {
    std::string ZenithText;     // the sub-lunar point, for lblValZenit
    std::string ZenithCaption;  // the new caption of lblZenit; empty: unchanged
    double ListLeft = 0.0, ListTop = 0.0, ListWidth = 0.0, ListHeight = 0.0;  // twips
};

// The curve where the Moon stands on the horizon at phase (U1, U2, greatest
// eclipse, U3, U4) of state.Lunar, computed on its first listing, one row a
// point, with the sub-lunar point beside the list (never a row).
HorizonListing ListMoonHorizonCurve(EclipseState& state, ReportSink& sink, LunarPhase phase,
                                    char decimalSeparator = kUserDecimalSeparator);
HorizonListing ListMoonHorizonCurveAtPartialBegin(EclipseState& state, ReportSink& sink);
HorizonListing ListMoonHorizonCurveAtPartialEnd(EclipseState& state, ReportSink& sink);
HorizonListing ListMoonHorizonCurveAtTotalBegin(EclipseState& state, ReportSink& sink);
HorizonListing ListMoonHorizonCurveAtTotalEnd(EclipseState& state, ReportSink& sink);
HorizonListing ListMoonHorizonCurveAtMaximum(EclipseState& state, ReportSink& sink);

}  // namespace orvo
