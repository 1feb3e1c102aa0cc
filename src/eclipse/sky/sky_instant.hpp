#pragma once
// The instant the local sky view starts from: the selected eclipse's
// dynamical-time Julian day as a calendar date and a universal-time hour.

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

// fromSelection: EventJd first becomes the Julian day (TT) of the selected
// row of the year's table (nothing changes when the selection is outside the
// table). Then EventDay, EventMonth and EventYear (astronomical) take the
// calendar date of EventJd; the universal-time hour of its day, (day
// fraction - DeltaT) x 24, sets EventPrevDay when below 0 or EventNextDay
// when 24 or more, is brought into 0..24 and gives UtHour (whole hours) and
// UtMinute. EventDayOffset keeps the whole days from the TT date to the UT
// date (-1, 0 or +1 unless delta T reaches a day), which the drawing
// applies to the date.
void SetSkyViewInstant(EclipseState& state, bool fromSelection);

// EventDay, EventMonth and EventYear: the calendar date of jd.
void StoreEventDate(EclipseState& state, double jd);
// EventDayOffset (days, a whole number; beyond a million days taken as a
// million) and
// the previous-day and next-day flags of it.
void StoreEventDayOffset(EclipseState& state, double days);

// Minutes shown to hundredths beside their hour: the last seconds of an hour
// read 59.99, never 60.00 (UtMinute is kept unrounded).
double ShownMinutes(double minutes);

}  // namespace orvo
