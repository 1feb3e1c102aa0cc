#pragma once
// The tables the rise and set windows show and save: the month's table of
// rising, culmination and setting of the Sun or the Moon, and the list of the
// days of a year on which either rises or sets near a reference azimuth;
// their headers, rows and saved files.

#include <functional>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_tables.hpp"
#include "visibility/reference_search.hpp"
#include "visibility/rise_set.hpp"

namespace orvo {

// The first year the tables accept (the Gregorian calendar throughout).
inline constexpr int kFirstVisibilityYear = 1583;

// Saved files.
inline constexpr const char* kVisibilityTableFile = "Effemeridi.txt";
inline constexpr const char* kSunTransitFile = "Transsole.txt";
inline constexpr const char* kMoonTransitFile = "Transluna.txt";

// The site the tables accept: longitude -180..180 degrees, latitude
// -89.99..89.99 degrees (the ends included).
inline constexpr double kLargestSiteLongitude = 180.0;
inline constexpr double kLargestSiteLatitude = 89.99;
bool visibilityLongitudeValid(double longitudeDeg);
bool visibilityLatitudeValid(double latitudeDeg);

// The reference point of the transit list: apparent altitude 0 <= h < 90
// degrees, azimuth 0 <= A < 360 degrees from the north through the east.
// An altitude or azimuth out of range is set back to these values.
inline constexpr double kReferenceAltitudeLimit = 90.0;
inline constexpr double kReferenceAzimuthLimit = 360.0;
inline constexpr const char* kDefaultReferenceAltitude = "0";
inline constexpr const char* kDefaultReferenceAzimuth = "90";
bool referenceAltitudeValid(double altitudeDeg);
bool referenceAzimuthValid(double azimuthDeg);

// The tolerances in azimuth the transit list offers, degrees; the third is
// the one chosen when the window opens.
inline constexpr double kTransitTolerances[] = {0.5, 1.0, 2.0, 4.0};
inline constexpr int kDefaultTransitTolerance = 2;

// Whether day, month and year (as typed) name a date from 1583 on: whole
// numbers that the date check of the calculators (Contrdate) accepts, the
// year at least 1583, no upper bound.
bool visibilityDateValid(double day, double month, double year);

// The days of a month of a year from 1583 (28..31): 31 lowered by one until
// the date check accepts the date.
int visibilityMonthDays(int month, int year);

// The days of a year from 1583 (365 or 366).
int visibilityYearDays(int year);

// Column headers of the month's table once it is complete: for the Moon
// "    Data      Sorge  Azim.  Culm. Tram. Azim.  FR.IL." (53 characters), for
// the Sun the same with " I.C.  D.C.S.  F.C.  D.C.T." for the twilight (70).
std::string visibilityHeader(VisibilityBody body);

// Column headers of the transit list: the Moon's (53 characters) ends with
// "  FR.IL.", the Sun's stops after the set's azimuth (45).
std::string transitHeader(VisibilityBody body);

// The row of a day of the month's table. All pieces follow each other: the
// date ("dd/mm/" and the year left-aligned in 5); for a day the body cannot
// be computed on, " Sempre visibile o invisibile! " and for the Moon three
// more blanks; otherwise a blank and the rise (" ", the Moon's day mark,
// hh:mm, " ", the azimuth in "000.0": 13 characters for the Moon, 12 for the
// Sun, whose "s" or "p" of a time of another day takes the place of the
// blank before it), the culmination (" ", the mark, hh:mm: 7 or 6) and the
// set (as the rise), each left blank when omitted; for the Moon "  " and the illuminated
// fraction in "0.00"; for the Sun, when the day has an astronomical twilight,
// " hh:mm (hh:mm) hh:mm (hh:mm) " (beginning, duration to sunrise, end,
// duration from sunset: 29 characters; the durations blank on a day without
// a rise and a set); a closing blank. With a four-digit year and azimuths not
// negative a normal Moon row is 52 characters and a Sun row with twilight 72.
// Numbers have the user's decimal comma.
std::string formatVisibilityRow(const DayEvents& day, VisibilityBody body);

// The row under a day's that shows the second rise or set of the day (the
// Moon's near the pole, the Sun's about its polar day): the date's width in
// blanks, then the columns of the body's row with only that rise or set
// filled in, as long as a Moon row or a Sun row without twilight; empty when
// the day has neither.
std::string formatSecondEventsRow(const DayEvents& day, VisibilityBody body = VisibilityBody::Moon);

// A table ready to show and save.
struct VisibilityTable {
    VisibilityBody Body = VisibilityBody::Moon;
    double Longitude = 0.0;   // degrees, east positive
    double Latitude = 0.0;    // degrees, north positive
    std::string Header;
    std::vector<std::string> Rows;
};

// The month's table (month 1..12 of a year from 1583, as visibilityDateValid
// accepts): one row per day in date order, a day with a second rise or set
// followed by the row of formatSecondEventsRow. dayDone, when given, is called
// after each day with its day of the month.
VisibilityTable computeVisibilityMonth(VisibilityBody body, int month, int year, const VisibilitySite& site,
                                       const EphemerisTables& tables, const std::function<void(int)>& dayDone = {});

// The transit list of the yearly search: the rows of the matching days and
// the header of the body. dayDone as in searchReferenceTransits.
VisibilityTable computeTransitList(const TransitSearchRequest& request, const EphemerisTables& tables,
                                   const std::function<void(int)>& dayDone = {});

// The saved month's table, in Windows-1252 with CR LF after every line: the
// program's title, the makers, " ", "Visibilità della Luna" or "Visibilità
// del Sole", "Longitudine: " lon "  Latitudine: " lat (the user's notation),
// " ", the header, the rows.
std::string visibilityTableFile(const VisibilityTable& table);

// The saved transit list, likewise: the title with a closing blank, the
// makers, "Transito della Luna" or "Transito del Sole", the site as above,
// "Azimut: " azimuthText "   Altezza: " altitudeText (UTF-8, as the boxes
// hold them), " ", the header, the rows.
std::string transitListFile(const VisibilityTable& list, const std::string& azimuthText,
                            const std::string& altitudeText);

// The file name offered for saving a transit list of the body.
const char* transitFileName(VisibilityBody body);

}  // namespace orvo
