#pragma once
// The Moon's passages through the ascending and descending nodes of its
// orbit (Meeus, Astronomical Algorithms, 1st ed., ch. 49): a series in k that
// counts nodal months from 2000, whole k for ascending nodes and k ending in
// .5 for descending ones, giving each passage in dynamical time.

#include <vector>

#include "ephemeris/calendar.hpp"
#include "platform/clock.hpp"

namespace orvo {

enum class NodeKind { Ascending, Descending };

struct NodePassage {
    NodeKind Kind = NodeKind::Ascending;
    double Jde = 0.0;   // Julian Ephemeris Day (TD)
};

// The passage of the series for k (a whole number or a whole number and a
// half; k = 0 is the ascending node of 2000 January 19). Any k in the
// years -4713..6500 gives a finite instant.
NodePassage nodePassage(double k);

// A passage of the asked month as the window lists it.
struct ListedNodePassage {
    NodePassage Passage;
    J2DResult Date;         // the instant converted directly, to a tenth of a minute (J2D)
    double Minutes = 0.0;   // Date.Minute cut to tenths
};

// Every passage whose date (JDE converted as it is, no delta T) falls in
// month (1..12) of the astronomical year, in time order: two, sometimes
// three. The series is started one nodal month before the first day of the
// month and run past its end, so no passage of the month is left out at
// either edge (the start rule from the month's decimal year alone dropped
// the first passage of about one month in six). A fractional month matches
// no passage.
std::vector<ListedNodePassage> nodePassagesOfMonth(double month, double astronomicalYear);

// Whether a passage dated day, month, astronomical year lies before today
// (the computer's civil date); a passage of today counts as to come.
bool nodePassageIsPast(const J2DResult& date, const CivilDateTime& today);

}  // namespace orvo
