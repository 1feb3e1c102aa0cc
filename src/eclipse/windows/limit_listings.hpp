#pragma once
// The listings of the limit curves of a solar eclipse in the limits window:
// a title block on the report surface, one list row per point of the curve
// (row k is point k, never sorted or skipped), the list's type in
// state.ListType and the listing's plain-text header in state.ReportText.
// Each curve is computed on its first listing and reused afterwards.

#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/ReportSink.hpp"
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

}  // namespace orvo
