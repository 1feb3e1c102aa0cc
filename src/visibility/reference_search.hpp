#pragma once
// The days of a year on which the Sun or the Moon rises or sets in the
// direction of a reference point: the rising or setting at the point's
// altitude, refraction taken off, whose azimuth lies within a tolerance of
// the point's azimuth. One row of text per matching day.

#include <functional>
#include <string>
#include <vector>

#include "ephemeris/ephemeris_tables.hpp"
#include "visibility/rise_set.hpp"

namespace orvo {

// The inputs of one search.
struct TransitSearchRequest {
    VisibilityBody Body = VisibilityBody::Sun;
    int Year = 2000;                  // from 1583
    double Longitude = 0.0;           // degrees, east positive
    double Latitude = 0.0;            // degrees, north positive
    int Zone = 0;                     // whole hours, local time = UT + zone
    double ReferenceAltitude = 0.0;   // apparent altitude of the point, degrees, 0 <= h < 90
    double ReferenceAzimuth = 0.0;    // degrees from the north through the east, 0 <= A < 360
    double Tolerance = 1.0;           // degrees: 0.5, 1, 2 or 4
};

// Refraction at an apparent altitude h (degrees, 0..90), degrees: Bennett's
// formula R = 1 / tan(h + 7.31 / (h + 4.4)) minutes of arc (Meeus,
// Astronomical Algorithms, 1st ed., ch. 15); 34.48' at the horizon. Good to
// 0.07' for 0..90 degrees.
double Rifrazione(double apparentAltitudeDeg);

// The true altitude of a body's centre seen at the apparent altitude h,
// degrees: h - Rifrazione(h). -0.5746 at 0, 9.9101 at 10, 44.9834 at 45.
double referenceTrueAltitude(double apparentAltitudeDeg);

// The angle between two directions, degrees 0..180, whatever turns they
// are given in (359 and 1 are 2 apart).
double azimuthDistance(double a, double b);

// Which events of a day lie within the tolerance of the reference, and
// whether the day gets a row.
struct TransitMatch {
    bool Rise = false;
    bool Set = false;
    // A matching event that the table leaves blank (shown the day before)
    // takes the whole day's row away.
    bool Row = false;
};

// Matches a day against the reference azimuth (degrees from the north) and
// tolerance (degrees; equality matches): the day's directions of rise and
// set are compared by the angle between them and the reference, so a
// reference near the north or the south matches on both sides of it. A day
// on which the body cannot be computed never matches.
TransitMatch matchReference(const DayEvents& day, double referenceAzimuth, double tolerance);

// The row of a matching day: the date ("dd/mm/" and the year left-aligned
// in 5), two blanks, the rise field (14 characters: a blank, the day mark,
// hh:mm, two blanks and the azimuth in "000.0"; blanks when the rise does
// not match), 6 blanks for the culmination, the set field (13 characters:
// as the rise with one blank before the azimuth), for the Moon two blanks
// and the illuminated fraction in "0.00", and a closing blank. With a
// four-digit year and azimuths not negative a Moon row is 53 characters and
// a Sun row 47. Azimuths and fraction are written with the user's decimal
// comma.
std::string formatTransitRow(const DayEvents& day, VisibilityBody body, const TransitMatch& match);

// One matching day.
struct TransitRow {
    DayEvents Day;
    TransitMatch Match;
    std::string Text;
};

// The search over 1 January to 31 December of request.Year (365 or 366
// days, each computed once, in date order; a day whose second rise or set
// matches too has a second row of its own, with the same date, showing
// them). dayComputed, when given, is
// called after each day with the number of days done. The Moon is sought
// with its centre seen at the reference altitude from the site (its parallax
// in altitude added to the true altitude), the Sun with its centre there.
std::vector<TransitRow> searchReferenceTransits(const TransitSearchRequest& request, const EphemerisTables& tables,
                                                const std::function<void(int)>& dayComputed = {});

}  // namespace orvo
