#pragma once
// The persistent part of the eclipse session (Eclipse.cfg), the primary and
// secondary observing places and the site's geocentric terms.

#include "eclipse/engine/EclipseState.hpp"
#include "platform/files.hpp"
#include "platform/result.hpp"

namespace orvo {

// Reads record 1 of parametri/Eclipse.cfg (the user's copy, else the
// delivered one) into state.Settings and its twelve fields into the state:
// Year, HistoricalYear, EraText, TimeZone, SiteLongitude, SiteLatitude,
// SiteHeight, SiteName, SiteKind, DeltaT, DeltaTAuto, TimeZoneAuto. Nothing
// derived is recomputed. A missing, short or damaged record changes no field
// and gives the error; the state keeps its values (the defaults, at start-up)
// and the next save writes a sound record.
Status LoadEclipseSettings(EclipseState& state, const ProgramFiles& files);

// Writes the twelve fields into record 1 of the user's Eclipse.cfg
// (HistoricalYear rounded to the nearest integer, halves to the even one),
// keeping any bytes after the record as they were. The file is replaced
// whole through a temporary file, so a failed write leaves the old settings;
// fields outside the ranges the loader accepts are refused and nothing is
// written.
Status SaveEclipseSettings(EclipseState& state, const ProgramFiles& files);

// Makes the place of record 1 of parametri/Coordpri.dat (primary) or
// Coordsec.dat (secondary) the observing site: SiteLongitude, SiteLatitude,
// SiteHeight, SiteName, TimeZone when TimeZoneAuto, the geocentric terms, and
// PlaceBuffer; the observer mark of an open map moves with it. SiteKind is
// not set and nothing is saved. A missing or damaged file changes nothing.
Status LoadPrimarySite(EclipseState& state, const ProgramFiles& files);
Status LoadSecondarySite(EclipseState& state, const ProgramFiles& files);

// SiteLatitudeRad from SiteLatitude, then SiteRhoSinPhi, SiteRhoCosPhi and
// HorizonDip from it and SiteHeight on the ellipsoid of HistoricalYear;
// called after every change of the site or of the year.
void UpdateObserverGeocentric(EclipseState& state);

}  // namespace orvo
