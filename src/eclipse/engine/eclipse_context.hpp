#pragma once
// What every eclipse computation reads and none changes: the series tables,
// the year with its era and ellipsoid, delta T and its mode, the observing
// site with its geocentric terms, and the kind of eclipse. The eclipse
// session makes one from its fields (MakeEclipseContext) before each call.

#include <string>

#include "eclipse/engine/parameter_files.hpp"

namespace orvo {

// The kind of eclipse the module works on (the eclipse window's Sun/Moon choice).
enum class EclipseKind { Solar, Lunar };

// Where the observing site comes from; the settings record keeps the number.
enum class SiteKind : int {
    Primary = 0,
    Secondary = 1,
    PlaceList = 2,
    Occasional = 3,
};

// Whether a computation serves the visible-eclipse search, which wants it
// silent and only as far as its verdict needs.
enum class CircumstancesMode { Full, Search };

// The Earth ellipsoid of a year: the squared eccentricity and its two roots.
struct EarthEllipsoid {
    double E2 = 0.0;
    double SqrtOneMinusE2 = 0.0;
    double InvSqrtOneMinusE2 = 0.0;
};

// IAU 1964 (e^2 = 0.00669454) after 1967, Hayford (0.00672267) otherwise;
// historicalYear is signed, as entered.
EarthEllipsoid EarthEllipsoidOfYear(float historicalYear);

// The observer's place relative to the Earth's centre: rho sin phi' and
// rho cos phi' (Earth radii) and the dip of the horizon (degrees, negative;
// 0 at height 0 or below).
struct ObserverGeocentric {
    double RhoSinPhi = 0.0;
    double RhoCosPhi = 0.0;
    double HorizonDip = 0.0;
};

// The geocentric terms of a site at geodetic latitude (radians) and height
// (metres) on the ellipsoid of historicalYear (Meeus, Astronomical
// Algorithms, ch. 10, in the form with e^2).
ObserverGeocentric ComputeObserverGeocentric(float historicalYear, const EarthEllipsoid& earth, double latitude,
                                             float height);

// The observing site.
struct EclipseSite {
    double Longitude = 0.0;  // degrees, east positive
    double Latitude = 0.0;   // degrees, north positive
    double RhoSinPhi = 0.0;  // Earth radii
    double RhoCosPhi = 0.0;
    float Height = 0.0f;     // metres
    std::string Name;        // 42 characters, blank-padded
    SiteKind Kind = SiteKind::Primary;
};

// The context points at the tables of the session it was made from, and is
// valid while they are; so are the results that keep it (the solar elements),
// which a copy of the session points at its own tables.
struct EclipseContext {
    const EclipseEphemerisFiles* Ephemeris = nullptr;  // not owned; the session's tables
    EclipseKind Kind = EclipseKind::Solar;
    int Year = 0;                 // astronomical year, -4712..6500
    float HistoricalYear = 0.0f;  // astronomical year, less 1 when <= 0
    EarthEllipsoid Earth;
    double DeltaT = 0.0;          // TT - UT, days
    bool DeltaTAuto = false;      // delta T follows the year
    EclipseSite Site;

    const EclipseEphemerisFiles& ephemeris() const { return *Ephemeris; }
};

}  // namespace orvo
