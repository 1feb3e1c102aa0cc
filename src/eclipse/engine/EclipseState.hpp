#pragma once
// The session the eclipse windows share: the inputs of the engine (the
// observing site, the year and its era, delta T and the time zone with their
// modes, the series tables), the year's eclipses, the selected eclipse's
// results and curves, and the flags with which the limits window, the world
// map, the sky view, the chart and the search coordinate. The eclipse main
// window owns the instance; the Moon calculators write the program-wide
// fields (site longitude and latitude, EraText, DeltaT in days). The engine
// reads it through an EclipseContext (MakeEclipseContext) and returns values;
// the routines of eclipse_session.hpp store them here.
//
// Conventions: angles in radians unless the name or comment says degrees;
// longitudes east positive, latitudes north positive; JD is a Julian day, TT
// dynamical time, UT = TT - DeltaT. Fixed-length texts (SiteName 42, EraText 2,
// ...) hold exactly their length, blank-padded (FixedText).

#include <string>
#include <vector>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/curve.hpp"
#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/indexed_array.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/map_records.hpp"
#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"

namespace orvo {

// Capacity of an outline of the map.
inline constexpr int kOutlinePoints = 370;

// What the engine asks of the world map when the observing site changes: the
// map window implements it while it is open and sets EclipseState::Map.
class ObserverMarkHooks {
public:
    virtual ~ObserverMarkHooks() = default;
    // Toggles the observer mark on every open map window (world or zoom
    // level); false when no map window is open.
    virtual bool ToggleObserverMarkOnOpenMap() = 0;
    // Toggles the mark at the current site on the map (drawing twice erases it).
    virtual void ToggleObserverMark() = 0;
};

// What the limits window's list shows (the number its lists are known by).
enum class ListType : int {
    None = 0,
    CentralLine = 1,           // the central line
    UmbraLimitFirst = 2,       // the first pair of umbra-limit arrays
    UmbraLimitSecond = 3,      // the second pair
    PenumbraSouth = 4,         // the southern penumbra limit
    PenumbraNorth = 5,         // the northern penumbra limit
    MaxRiseSet = 6,            // greatest eclipse at sunrise or sunset
    BeginEndRiseSet = 7,       // begin or end of the eclipse at sunrise or sunset
    HorizonU1 = 9,             // the Moon on the horizon at the beginning of the partial phase
    HorizonU4 = 10,            // at the end of the partial phase
    HorizonU2 = 11,            // at the beginning of totality
    HorizonU3 = 12,            // at the end of totality
    HorizonMax = 13,           // at greatest eclipse
    SolarGeneral = 14,  // the events of the solar general circumstances
    LunarGeneral = 15,  // the contacts of the lunar general circumstances
    LunarLocal = 16,  // the rows of the lunar local circumstances
    SolarLocal = 17,  // the rows of the solar local circumstances
};

// The session's fields; EclipseState adds what keeps a copy whole.
struct EclipseSessionFields {
    std::string HelpFilePath;
    EclipseEphemerisFiles Ephemeris;
    std::vector<float> CoastlinePoints;   // World.dat: (lat, lon) pairs, degrees
    EclipseSettingsRecord Settings;       // buffer of the settings record
    bool SettingsSaveFailed = false;      // the last save of the settings file failed
    PlaceRecord PlaceBuffer;              // the place record last read or edited

    // Observing site.
    double SiteLongitude = 0.0;           // degrees
    double SiteLatitude = 0.0;            // degrees
    double SiteLatitudeRad = 0.0;
    double SiteRhoSinPhi = 0.0;           // Earth radii
    double SiteRhoCosPhi = 0.0;
    float SiteHeight = 0.0f;              // metres
    double HorizonDip = 0.0;              // degrees, negative (0 at height 0)
    std::string SiteName = std::string(kSiteNameLength, ' ');
    orvo::SiteKind SiteKind = orvo::SiteKind::Primary;
    int TimeZone = 0;                     // whole hours, east positive
    bool TimeZoneAuto = false;            // the zone follows the longitude
    bool SiteChanged = false;
    int AirTemperature = 0;               // degrees Celsius
    int AirPressure = 0;                  // millibar
    bool RefractionOn = false;

    // Year, era and the event shown.
    int Year = 0;                         // astronomical year, -4712..6500
    float HistoricalYear = 0.0f;
    std::string EraText = "  ";           // "  " or "AC" ("DC" from the Moon calculators)
    double EventJd = 0.0;                 // TT
    double JdAt0h = 0.0;                  // UT Julian Day of 0 h of the event's date
    double EventDay = 0.0;
    int EventMonth = 0;
    int EventYear = 0;
    bool EventPrevDay = false;
    bool EventNextDay = false;
    int LocalHour = 0;
    int LocalHourMod24 = 0;
    std::string LocalDayMark = " ";       // "s", "p" or blank
    int UtHour = 0;
    float UtMinute = 0.0f;

    // Delta T.
    double DeltaT = 0.0;                  // TT - UT, days
    bool DeltaTAuto = false;              // computed from the year
    std::string DeltaTModeText = std::string(8, ' ');  // "(autom.)" or "(fisso) "
    std::string DeltaTSignText = " ";
    int DeltaTHours = 0;
    float DeltaTMinutes = 0.0f;

    // The kind of eclipse, the year table and the selected eclipse.
    EclipseKind Kind = EclipseKind::Solar;  // the eclipse window's Sun/Moon choice
    EclipseYearTable YearTable;
    int SelectedIndex = 0;                // 1-based row of YearTable
    SolarGeneralCircumstances Solar;      // of the selected solar eclipse
    LunarGeneralCircumstances Lunar;      // of the selected lunar eclipse

    // Curves of the selected eclipse, each computed once on first demand.
    Curve CentralLine;
    Curve UmbraLimit1;
    Curve UmbraLimit2;
    Curve PenumbraNorth;
    Curve PenumbraSouth;
    Curve EqualMagNorth;
    Curve EqualMagSouth;
    Curve MaxRiseSet;
    Curve BeginEndRiseSet;
    Curve Outline;
    MoonHorizonCurve HorizonU1;
    MoonHorizonCurve HorizonU2;
    MoonHorizonCurve HorizonMax;
    MoonHorizonCurve HorizonU3;
    MoonHorizonCurve HorizonU4;

    // Local circumstances.
    double LocalMagnitude = 0.0;
    double LocalMaxJd = 0.0;              // UT
    IndexedArray<double, 1, 9> ListEventJd;
    IndexedArray<double, 1, 9> ListEventLon;
    IndexedArray<double, 1, 9> ListEventLat;
    IndexedArray<std::string, 1, 9> ListEventSiteName;
    IndexedArray<orvo::SiteKind, 1, 9> ListEventSiteKind;
    bool ChartAvailable = false;
    bool SkyRecomputeInstant = false;

    // Limits window list and reports.
    orvo::ListType ListType = orvo::ListType::None;
    int LimitListKind = 0;
    int ListYear = 0;
    std::string ListEraText = "  ";
    std::string ListHeader;
    std::string ReportText;
    bool LimitiOpen = false;

    // Visible-eclipse search and dialogs.
    bool SearchMode = false;
    bool SearchSkip = false;
    bool SearchTotalOnly = false;
    bool SearchStop = false;
    double SearchFromYear = 0.0;
    double SearchToYear = 0.0;
    std::string SearchReportText;
    bool DialogCancelled = false;

    // World map.
    bool MapOpen = false;
    std::string MapCurveFolder;           // the open map window's own folder of temporary curve files
    int MapIndex = 0;                     // map level 0..16
    bool InfoWaitMode = false;
    std::string InfoMessage;
    int OutlineSeriesCount = 0;
    int OutlineFirst = 0;
    int OutlineLast = 0;
    bool OutlineShown = false;
    bool OutlineStop = false;
    bool PresentationRunning = false;
    bool OutlinePenumbraMode = false;
    bool OutlineUmbraMode = false;
    int EqualMagMaxLevel = 0;
    orvo::MapView MapView;
    orvo::MapStyle MapStyle;
    orvo::PlaceSelectionCriteria PlaceCriteria;
    ObserverMarkHooks* Map = nullptr;     // not owned; null while no map window exists

    // Local sky view.
    bool SkyViewOpen = false;
    bool Busy = false;
    bool SkyRedrawOnly = false;
    bool SkyPrinting = false;
    float SkyAspect = 0.0f;
    IndexedArray<int, 1, 5> SkyColours;
    std::string SkyViewCaption;
    double SkyUtHours = 0.0;              // UT hours with fraction of the shown instant
    double SkyJd = 0.0;
    double SkyMoonAltitude = 0.0;         // degrees
    double SkySunSemidiameter = 0.0;
    double SkyMoonSemidiameter = 0.0;
    double SkyUmbraRadius = 0.0;          // degrees
    double SkyPenumbraRadius = 0.0;       // degrees
    double StepT0 = 0.0;                  // Julian centuries of JdAt0h from J2000.0
    int EventDayOffset = 0;               // whole days from the TT date to the UT date of the shown instant
    SunMoonAtInstant SkyBodies;           // the Sun (or shadow centre) and the Moon of the last computation
    double SiderealAngle = 0.0;           // local apparent sidereal time
    double TopoSunRa = 0.0;               // topocentric Sun or shadow centre
    double TopoSunDec = 0.0;
    double TopoMoonRa = 0.0;
    double TopoMoonDec = 0.0;
    double TopoMoonSemidiameter = 0.0;    // arc-seconds
    int StepUtSeconds = 0;
    int StepLonArcsec = 0;
    int StepLatArcsec = 0;

    // Ecliptic chart, rows 1..7 (degrees).
    bool ChartShown = false;
    int ChartRowCount = 0;
    IndexedArray<float, 1, 7> ChartSunLon;
    IndexedArray<double, 1, 7> ChartMoonLon;
    IndexedArray<float, 1, 7> ChartMoonLat;
    IndexedArray<float, 1, 7> ChartSunRadius;
    IndexedArray<float, 1, 7> ChartMoonRadius;
    IndexedArray<float, 1, 7> ChartUmbraRadius;
    IndexedArray<float, 1, 7> ChartPenumbraRadius;
};

// The selected eclipse's results read the series through the session's
// tables; a copy of a session (or one moved) reads its own.
struct EclipseState : EclipseSessionFields {
    EclipseState() = default;
    EclipseState(const EclipseState& other) : EclipseSessionFields(other) { rebind(); }
    EclipseState(EclipseState&& other) noexcept : EclipseSessionFields(std::move(other)) { rebind(); }
    EclipseState& operator=(const EclipseState& other)
    {
        EclipseSessionFields::operator=(other);
        rebind();
        return *this;
    }
    EclipseState& operator=(EclipseState&& other) noexcept
    {
        EclipseSessionFields::operator=(std::move(other));
        rebind();
        return *this;
    }
    ~EclipseState() = default;

private:
    void rebind() { Solar.Elements.useTables(Ephemeris); }
};

}  // namespace orvo
