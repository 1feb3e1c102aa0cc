#pragma once
// The one state the eclipse module shares: the observing site, the year and
// its era, delta T and the time zone with their modes, the coefficient
// tables, the year's eclipses, the selected eclipse with its contacts, the
// curve arrays, the working values of the current step of an engine loop and
// the flags with which the limits window, the world map and the sky view
// coordinate. The eclipse main window owns the instance and passes it by
// reference; the Moon calculators write the program-wide fields (site
// longitude and latitude, EraText, DeltaT in days).
//
// Conventions: angles in radians unless the name or comment says degrees;
// longitudes east positive, latitudes north positive; JD is a Julian day, TT
// dynamical time, UT = TT - DeltaT. Fixed-length texts (SiteName 42, EraText 2,
// ...) hold exactly their length, blank-padded (FixedText). Flags are bool.
// Curve arrays count from 1 and their Count fields say how many entries hold
// data; writers go through set(), which refuses an index beyond the array.

#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/indexed_array.hpp"
#include "eclipse/engine/map_records.hpp"
#include "eclipse/engine/parameter_files.hpp"

namespace orvo {

// Capacities of the curve arrays of a solar and of a lunar eclipse.
inline constexpr int kSolarCurvePoints = 130;       // central line, limits, equal magnitude
inline constexpr int kRiseSetCurvePoints = 220;     // curves at sunrise and sunset
inline constexpr int kOutlineLonSlots = 380;
inline constexpr int kOutlinePoints = 370;          // latitude slots: an outline's limit
inline constexpr int kHorizonCurvePoints = 146;     // element 146 = the sub-lunar point
inline constexpr int kYearTableRows = 5;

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

// The kind of eclipse the module works on (the eclipse window's Sun/Moon choice).
enum class EclipseKind { Solar, Lunar };

// Besselian elements of a solar eclipse at one instant.
struct BesselianElements {
    double X = 0.0;      // shadow axis on the fundamental plane, Earth radii
    double Y = 0.0;
    double SinD = 0.0;   // declination d of the shadow axis
    double CosD = 0.0;
    double D = 0.0;      // radians
    double Mu = 0.0;     // Greenwich hour angle of the axis, radians 0..2 pi
    double L1 = 0.0;     // penumbral radius on the fundamental plane, Earth radii
    double L2 = 0.0;     // umbral radius (negative: the umbra is total there)
    double TanF1 = 0.0;  // penumbral cone angle
    double TanF2 = 0.0;  // umbral cone angle
    double C1 = 0.0;     // penumbral vertex above the fundamental plane, Earth radii
    double C2 = 0.0;     // umbral vertex
};

// One row of the year's eclipse table.
struct EclipseYearRow {
    std::string TypeText = std::string(32, ' ');        // type in words, 32 characters
    std::string HemisphereText = std::string(12, ' ');  // 12 characters
    double Jd = 0.0;        // TT
    int Year = 0;           // the requested astronomical year
    float Magnitude = 0.0f;
    int TypeCode = 0;
    double Gamma = 0.0;     // solar only
};

// The eclipses of the requested year, rows 1..5 in date order.
struct EclipseYearTable {
    IndexedArray<EclipseYearRow, 1, kYearTableRows> Rows;
    int Count = 0;  // 0..5
};

// The UT date and time of one lunar contact.
struct LunarContactTime {
    double Day = 0.0;         // day of the month with fraction
    int Month = 0;
    int Year = 0;             // astronomical
    int Hour = 0;
    float Minute = 0.0f;
    int HistoricalYear = 0;   // Year - 1 when Year <= 0
    std::string Era = "  ";   // "AC" when HistoricalYear < 0
};

struct EclipseState {
    // Constants (set again by the eclipse window at load).
    double Pi = std::numbers::pi;
    double TwoPi = 2.0 * std::numbers::pi;
    double HalfPi = std::numbers::pi / 2.0;
    double RadToDeg = 180.0 / std::numbers::pi;
    double DegToRad = std::numbers::pi / 180.0;
    double ArcsecToRad = std::numbers::pi / 180.0 / 3600.0;
    double EarthE2 = 0.0;                 // squared eccentricity of the year's ellipsoid
    double EarthSqrtOneMinusE2 = 0.0;
    double EarthInvSqrtOneMinusE2 = 0.0;
    std::string HelpFilePath;
    EclipseEphemerisFiles Ephemeris;
    std::vector<float> CoastlinePoints;   // World.dat: (lat, lon) pairs, degrees
    EclipseSettingsRecord Settings;       // buffer of the settings record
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
    int SiteKind = 0;                     // 0 primary, 1 secondary, 2 place list, 3 occasional
    int TimeZone = 0;                     // whole hours, east positive
    bool TimeZoneAuto = false;            // the zone follows the longitude
    bool SiteChanged = false;
    int AirTemperature = 0;               // degrees Celsius
    int AirPressure = 0;                  // millibar
    bool RefractionOn = false;

    // Year, era and calendar instant.
    int Year = 0;                         // astronomical year, -4712..6500
    float HistoricalYear = 0.0f;
    std::string EraText = "  ";           // "  " or "AC" ("DC" from the Moon calculators)
    double Day = 0.0;                     // with fraction
    int Month = 0;
    double EventJd = 0.0;                 // TT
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

    // Year table and selected eclipse.
    EclipseYearTable YearTable;
    int SelectedIndex = 0;                // 1-based row of YearTable
    int EclipseType = 0;
    float Magnitude = 0.0f;
    double SelectedGamma = 0.0;
    std::string EclipseTitle;
    std::string MaxEraText = "  ";
    double MaxHistoricalYear = 0.0;

    // Current step of an engine loop.
    double StepJd = 0.0;                  // TT
    double StepT0 = 0.0;                  // Julian centuries of JdAt0h from J2000.0
    double JdAt0h = 0.0;
    double SiderealAngle = 0.0;           // Greenwich apparent, radians 0..2 pi
    int HourIndex = 0;                    // -2..+2
    bool PositionsOnly = false;
    bool NoShadowOffsets = false;
    EclipseKind Kind = EclipseKind::Solar;  // the eclipse window's Sun/Moon choice

    // Sun and Moon at the current step.
    double SunLongitude = 0.0;            // geometric geocentric
    double SunLatitude = 0.0;
    double SunDistance = 0.0;             // AU
    double SunRa = 0.0;                   // apparent (lunar eclipses: the shadow centre)
    double SunDec = 0.0;
    double MoonLongitude = 0.0;           // 0..2 pi (apparent once nutation is added)
    double MoonLatitude = 0.0;
    double MoonDistanceKm = 0.0;
    double MoonRa = 0.0;
    double MoonDec = 0.0;
    double NutationLongitude = 0.0;
    double NutationObliquity = 0.0;
    double MeanObliquity = 0.0;
    double SinTrueObliquity = 0.0;
    double CosTrueObliquity = 0.0;
    double MoonSinParallax = 0.0;
    double SunSinParallax = 0.0;
    double SunParallaxArcsec = 0.0;
    double SunParallaxRad = 0.0;
    double SunSemidiameterArcsec = 0.0;
    double MoonParallaxArcsec = 0.0;
    double MoonSemidiameterArcsec = 0.0;
    double EphemerisLongitudeCorrection = 0.0;
    double TopoMoonRa = 0.0;
    double TopoMoonDec = 0.0;
    double TopoSunRa = 0.0;
    double TopoSunDec = 0.0;
    double TopoMoonSemidiameter = 0.0;

    // Lunar shadow at the current step, arc-seconds.
    float PenumbraRadiusPlusMoon = 0.0f;
    float UmbraRadiusPlusMoon = 0.0f;
    float UmbraRadiusMinusMoon = 0.0f;
    float MoonOffsetX = 0.0f;
    float MoonOffsetY = 0.0f;

    // Besselian elements and their hourly tables.
    BesselianElements Elements;
    double RefX = 0.0;
    double RefY = 0.0;
    double RefL1 = 0.0;
    double RefL2 = 0.0;
    double RefMu = 0.0;
    double RefD = 0.0;
    double RefCosD = 0.0;
    double RefSinD = 0.0;
    double RefTanF1 = 0.0;
    double RefTanF2 = 0.0;
    IndexedArray<double, 0, 6> HourlyDx;  // entries 1..5 used
    IndexedArray<double, 0, 6> HourlyDy;
    IndexedArray<double, 0, 4> HourlyDl2;
    double HourlyDmu = 0.0;
    double HourlyDd = 0.0;
    double Rho1 = 0.0;
    double Rho2 = 0.0;
    double CosD1MinusD2 = 0.0;
    double SinD1MinusD2 = 0.0;
    double SinD1 = 0.0;
    double CosD1 = 0.0;

    // Solar general circumstances (points in degrees).
    double MaxJd = 0.0;                   // TT, solar and lunar
    double MaxJdUt = 0.0;
    double P1Jd = 0.0;
    double P4Jd = 0.0;
    double P1JdUt = 0.0;
    double P4JdUt = 0.0;
    double CentralBeginJd = 0.0;
    double CentralEndJd = 0.0;
    double CentralBeginJdUt = 0.0;
    double CentralEndJdUt = 0.0;
    double GeneralStep = 0.0;             // days
    double CentralStep = 0.0;             // days
    double MaxPointLon = 0.0;
    double MaxPointLat = 0.0;
    double P1PointLon = 0.0;
    double P1PointLat = 0.0;
    double P4PointLon = 0.0;
    double P4PointLat = 0.0;
    double CentralBeginPointLon = 0.0;
    double CentralBeginPointLat = 0.0;
    double CentralEndPointLon = 0.0;
    double CentralEndPointLat = 0.0;
    double SolarMaxDay = 0.0;
    int SolarMaxMonth = 0;
    int SolarMaxYear = 0;
    int SolarMaxHour = 0;
    float SolarMaxMinute = 0.0f;
    float MaxDuration = 0.0f;             // minutes
    bool HasCentralLine = false;
    bool HasUmbraLimits = false;
    std::string FirstContactLabel;
    std::string CentralPhaseLabel;
    std::string LastContactLabel;

    // Lunar general circumstances (TT Julian days, UT contact times).
    double P1LunarJd = 0.0;
    double U1Jd = 0.0;
    double U2Jd = 0.0;
    double U3Jd = 0.0;
    double U4Jd = 0.0;
    double P4LunarJd = 0.0;
    LunarContactTime LunarP1;
    LunarContactTime LunarU1;
    LunarContactTime LunarU2;
    LunarContactTime LunarU3;
    LunarContactTime LunarU4;
    LunarContactTime LunarP4;
    double LunarMaxDay = 0.0;
    int LunarMaxMonth = 0;
    int LunarMaxYear = 0;
    int LunarMaxHour = 0;
    float LunarMaxMinute = 0.0f;
    float LunarMaxDistance = 0.0f;        // arc-seconds
    bool HasTotalPhase = false;
    bool HasUmbralPhase = false;
    // The lunar hourly table: rows k = -4..+4 at the reference hour + k hours,
    // the instant, the Moon's offsets from the shadow centre and the three
    // radius sums (arc-seconds).
    IndexedArray<double, -4, 4> TabulatedJd;
    IndexedArray<float, -4, 4> TabulatedOffsetX;
    IndexedArray<float, -4, 4> TabulatedOffsetY;
    IndexedArray<float, -4, 4> TabulatedPenumbraRadiusPlusMoon;
    IndexedArray<float, -4, 4> TabulatedUmbraRadiusPlusMoon;
    IndexedArray<float, -4, 4> TabulatedUmbraRadiusMinusMoon;
    bool LunarSearchMode = false;
    IndexedArray<std::string, 1, 7> LunarEventText;
    std::string LunarZenithLabel;
    std::string LunarReportHeader;
    std::string LunarHorizonCaption;

    // Solar curve arrays (degrees; JdUt in UT), 1..130 or 1..220 for a solar eclipse.
    CurveArray<float> CentralLineLon;
    CurveArray<float> CentralLineLat;
    CurveArray<float> CentralLineDuration;  // minutes
    CurveArray<double> CentralLineJdUt;
    CurveArray<float> CentralLineRatio;
    int CentralLineCount = 0;             // lunar: points of the horizon curve at greatest eclipse
    bool CentralLineDone = false;
    CurveArray<float> UmbraLimit1Lon;
    CurveArray<float> UmbraLimit1Lat;
    CurveArray<double> UmbraLimit1JdUt;
    int UmbraLimit1Count = 0;
    CurveArray<float> UmbraLimit2Lon;
    CurveArray<float> UmbraLimit2Lat;
    CurveArray<double> UmbraLimit2JdUt;
    int UmbraLimit2Count = 0;
    bool UmbraLimitsDone = false;
    CurveArray<float> PenumbraNorthLon;
    CurveArray<float> PenumbraNorthLat;
    CurveArray<double> PenumbraNorthJdUt;
    int PenumbraNorthCount = 0;
    CurveArray<float> PenumbraSouthLon;
    CurveArray<float> PenumbraSouthLat;
    CurveArray<double> PenumbraSouthJdUt;
    int PenumbraSouthCount = 0;
    bool PenumbraLimitsDone = false;
    CurveArray<float> EqualMagNorthLon;
    CurveArray<float> EqualMagNorthLat;
    int EqualMagNorthCount = 0;
    CurveArray<float> EqualMagSouthLon;
    CurveArray<float> EqualMagSouthLat;
    int EqualMagSouthCount = 0;
    CurveArray<float> MaxRiseSetLon;
    CurveArray<float> MaxRiseSetLat;
    CurveArray<double> MaxRiseSetJdUt;
    int MaxRiseSetCount = 0;
    bool MaxRiseSetDone = false;
    CurveArray<float> BeginEndRiseSetLon;
    CurveArray<float> BeginEndRiseSetLat;
    CurveArray<double> BeginEndRiseSetJdUt;
    int BeginEndRiseSetCount = 0;
    bool BeginEndRiseSetDone = false;
    CurveArray<float> OutlineLon;         // 1..380
    CurveArray<float> OutlineLat;         // 1..370: an outline holds at most 370 points
    int OutlineCount = 0;

    // Lunar curve arrays (degrees), 1..146 for a lunar eclipse.
    double HorizonCurveStep = 0.0;        // radians
    CurveArray<float> HorizonU1Lon;
    CurveArray<float> HorizonU1Lat;
    int HorizonU1Count = 0;
    bool HorizonU1Done = false;
    CurveArray<float> HorizonU2Lon;
    CurveArray<float> HorizonU2Lat;
    int HorizonU2Count = 0;
    bool HorizonU2Done = false;
    CurveArray<float> HorizonU3Lon;
    CurveArray<float> HorizonU3Lat;
    int HorizonU3Count = 0;
    bool HorizonU3Done = false;
    CurveArray<float> HorizonU4Lon;
    CurveArray<float> HorizonU4Lat;
    int HorizonU4Count = 0;
    bool HorizonU4Done = false;
    CurveArray<float> HorizonMaxLon;
    CurveArray<float> HorizonMaxLat;
    bool HorizonMaxDone = false;          // its count is CentralLineCount

    // Local circumstances.
    double LocalMagnitude = 0.0;
    double LocalMaxJd = 0.0;              // UT
    bool MagnitudeOnly = false;
    IndexedArray<double, 1, 9> ListEventJd;
    IndexedArray<double, 1, 9> ListEventLon;
    IndexedArray<double, 1, 9> ListEventLat;
    IndexedArray<std::string, 1, 9> ListEventSiteName;
    IndexedArray<int, 1, 9> ListEventSiteKind;
    bool ChartAvailable = false;
    bool SkyRecomputeInstant = false;

    // Limits window list and reports.
    int ListType = 0;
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
    int StepUtSeconds = 0;
    int StepLonArcsec = 0;
    int StepLatArcsec = 0;

    // Ecliptic chart, rows 1..7 (degrees).
    bool ChartShown = false;
    int ChartRowCount = 0;
    IndexedArray<float, 1, 7> ChartSunLon;
    IndexedArray<float, 1, 7> ChartMoonLon;
    IndexedArray<float, 1, 7> ChartMoonLat;
    IndexedArray<float, 1, 7> ChartSunRadius;
    IndexedArray<float, 1, 7> ChartMoonRadius;
    IndexedArray<float, 1, 7> ChartUmbraRadius;
    IndexedArray<float, 1, 7> ChartPenumbraRadius;
};

}  // namespace orvo
