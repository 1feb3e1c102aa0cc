/*
 * Runs the eclipse engine over one year and writes its results as labelled text, one text for
 * circumstances and one for curves. The solar half comes first, then the lunar half; both build a
 * state, list the year's eclipses, and for each eclipse make a search pass on a copy and a full
 * pass on the state carried through the year. Local results and curves then work on further
 * copies. Records are compared token by token in order, so labels, line order and number format
 * are part of the format. The remaining functions hash, compress and split these texts.
 */
#include "engine_record.hpp"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>

#include <zlib.h>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/parameter_files.hpp"
#include "eclipse/engine/rise_set_curves.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_curves.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "../recording_report_sink.hpp"

namespace orvo::record {

namespace {

struct Site {
    const char* Name;
    double Latitude;   // degrees north
    double Longitude;  // degrees east
    float Height;      // metres
};

// The first site is also the one makeState puts into a new state, so moving it changes the finder
// and general results too if they depend on the site.
constexpr std::array<Site, 3> kSites = {{
    {"ROMA", 41.9028, 12.4964, 21.0f},
    {"NEW YORK", 40.7128, -74.0060, 10.0f},
    {"SYDNEY", -33.8688, 151.2093, 58.0f},
}};

// Levels of the curves of equal magnitude the map draws.
constexpr std::array<int, 9> kEqualMagnitudeLevels = {10, 20, 30, 40, 50, 60, 70, 80, 90};

// Collects lines that begin with a label; the comparison uses that first word to say where a
// difference lies.
class Text {
public:
    void line(const std::string& text) { m_text += text + "\n"; }
    void number(const char* name, double value)
    {
        char buffer[64];
        // 17 significant digits bring a double back exactly when read again, so a change in the
        // last bit shows up. 0.1 is written as 0.10000000000000001.
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
        m_text += std::string(name) + " " + buffer + "\n";
    }
    void flag(const char* name, bool value) { m_text += std::string(name) + (value ? " 1\n" : " 0\n"); }
    // The brackets keep a value with blanks or line breaks together as one token.
    void text(const char* name, const std::string& value) { m_text += std::string(name) + " [" + value + "]\n"; }
    const std::string& str() const { return m_text; }

private:
    std::string m_text;
};

// Joins values with single blanks and none at the ends; an empty list gives an empty string.
std::string numbers(std::initializer_list<double> values)
{
    std::string out;
    char buffer[64];
    for (const double v : values) {
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        if (!out.empty()) out += " ";
        out += buffer;
    }
    return out;
}

// Loads the files of a folder once and shares them between the threads that record different
// years. The returned reference outlives the lock: inserting into a std::map does not move
// existing entries, and nothing here changes or erases them.
const EclipseEphemerisFiles& ephemeris(const std::string& programDataDir)
{
    static std::mutex guard;
    static std::map<std::string, EclipseEphemerisFiles> cache;
    // Held during loading as well, so threads that arrive together wait for the first one instead
    // of reading the files again.
    const std::lock_guard<std::mutex> lock(guard);
    auto found = cache.find(programDataDir);
    if (found == cache.end()) {
        auto loaded = LoadEclipseEphemerisFiles(std::filesystem::path(programDataDir) / "parametri");
        if (!loaded) {
            std::fprintf(stderr, "%s\n", loaded.error().message().c_str());
            // Without the tables there is nothing to record, so the whole process stops once the
            // reason is printed.
            std::abort();
        }
        found = cache.emplace(programDataDir, loaded.value()).first;
    }
    return found->second;
}

// Builds the starting state for one year and one kind of eclipse. The ephemeris goes in first
// because the Delta T computation below reads it from the state.
EclipseState makeState(const std::string& programDataDir, int year, EclipseKind kind)
{
    EclipseState s;
    s.Ephemeris = ephemeris(programDataDir);
    s.DeltaTAuto = true;
    s.Kind = kind;
    s.Year = year;
    // Years are counted with a year 0, while the historical count goes from -1 to 1: year 0
    // becomes -1, -5 becomes -6, and 1 stays 1.
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
    SelectEarthEllipsoid(s);
    // The argument is in centuries from 2000, so 1900 gives -1.0. Dividing by 100.0 keeps the
    // fraction: 1999 gives -0.01.
    s.DeltaT = ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
    s.SiteName = FixedText("ROMA", kSiteNameLength);
    s.SiteLatitude = kSites[0].Latitude;
    s.SiteLongitude = kSites[0].Longitude;
    s.SiteHeight = kSites[0].Height;
    // Comes after the site fields, since the state is all it is given; setSite keeps the same
    // order.
    UpdateObserverGeocentric(s);
    // Only the arrays of the state's own kind are allocated, so a state must not be passed to the
    // recording steps of the other kind.
    if (kind == EclipseKind::Lunar) {
        AllocateLunarCurveArrays(s);
    } else {
        AllocateSolarCurveArrays(s);
    }
    return s;
}

// Moves the state to another site. It overwrites the site fields in place, so callers hand it a
// copy.
void setSite(EclipseState& s, const Site& site)
{
    s.SiteLatitude = site.Latitude;
    s.SiteLongitude = site.Longitude;
    s.SiteHeight = site.Height;
    s.SiteName = FixedText(site.Name, kSiteNameLength);
    s.SiteKind = 0;
    UpdateObserverGeocentric(s);
}

// The state is taken by reference on purpose: callers run the finder inside the argument list, and
// the Delta T fields must be read as the finder left them. Passed by value, the copy could be made
// before the finder runs.
void putFinder(Text& t, const EclipseState& s, const FinderOutcome& outcome)
{
    t.number("Count", outcome.Count);
    t.text("Message", outcome.Message);
    t.number("DeltaT", s.DeltaT);
    t.number("DeltaTHours", s.DeltaTHours);
    t.number("DeltaTMinutes", s.DeltaTMinutes);
    t.text("DeltaTSignText", s.DeltaTSignText);
}

void putRows(Text& t, const EclipseState& s)
{
    t.number("YearTable.Count", s.YearTable.Count);
    // Rows are numbered from 1; with a count of 0 just the count line is written.
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        const EclipseYearRow r = s.YearTable.Rows[i];
        t.line("row " + std::to_string(i) + " [" + r.TypeText + "] [" + r.HemisphereText + "] " +
               numbers({r.Jd, static_cast<double>(r.Year), r.Magnitude, static_cast<double>(r.TypeCode), r.Gamma}));
    }
}

// Writes elements 1 to count on one line after a header such as "CentralLineLon 2:". The colon
// tells the comparison to match the count as text, not within a tolerance. A count of 0 leaves the
// header alone.
template <class T>
void putArray(Text& t, const char* name, const CurveArray<T>& array, int count)
{
    std::string out = std::string(name) + " " + std::to_string(count) + ":";
    char buffer[64];
    for (int i = 1; i <= count; ++i) {
        // Widening a float to double is exact, so the digits show the stored single-precision
        // value: 0.1f appears as 0.10000000149011612.
        std::snprintf(buffer, sizeof buffer, " %.17g", static_cast<double>(array[i]));
        out += buffer;
    }
    t.line(out);
}

void putSolarGeneral(Text& t, const EclipseState& s, const SolarCircumstancesOutcome& outcome)
{
    t.text("Message", outcome.Message);
    t.number("EclipseType", s.EclipseType);
    t.number("Magnitude", s.Magnitude);
    t.number("SelectedGamma", s.SelectedGamma);
    t.number("EventJd", s.EventJd);
    t.line("Max " + numbers({s.MaxJd, s.MaxJdUt, s.MaxPointLon, s.MaxPointLat, s.MaxDuration}));
    t.line("P1 " + numbers({s.P1Jd, s.P1JdUt, s.P1PointLon, s.P1PointLat}));
    t.line("P4 " + numbers({s.P4Jd, s.P4JdUt, s.P4PointLon, s.P4PointLat}));
    t.line("CentralBegin " + numbers({s.CentralBeginJd, s.CentralBeginJdUt, s.CentralBeginPointLon,
                                      s.CentralBeginPointLat}));
    t.line("CentralEnd " + numbers({s.CentralEndJd, s.CentralEndJdUt, s.CentralEndPointLon, s.CentralEndPointLat}));
    t.line("Steps " + numbers({s.GeneralStep, s.CentralStep}));
    t.line("SolarMax " + numbers({s.SolarMaxDay, static_cast<double>(s.SolarMaxMonth),
                                  static_cast<double>(s.SolarMaxYear), static_cast<double>(s.SolarMaxHour),
                                  s.SolarMaxMinute}));
    t.flag("HasCentralLine", s.HasCentralLine);
    t.flag("HasUmbraLimits", s.HasUmbraLimits);
    t.flag("ShowTotalityLine", s.MapStyle.ShowTotalityLine[0]);
    t.flag("ShowUmbraLimits", s.MapStyle.ShowUmbraLimits[0]);
    t.flag("ShowPenumbraLimits", s.MapStyle.ShowPenumbraLimits[0]);
    t.flag("ShowRiseSetCurves", s.MapStyle.ShowRiseSetCurves[0]);
    t.text("Labels", s.FirstContactLabel + "|" + s.CentralPhaseLabel + "|" + s.LastContactLabel);
    t.text("EclipseTitle", s.EclipseTitle);
    t.text("MaxEraText", s.MaxEraText);
    t.number("MaxHistoricalYear", s.MaxHistoricalYear);
    // Read before recordSolarCurves demands the umbra limits, so it tells what the general
    // computation alone has done.
    t.flag("UmbraLimitsDone", s.UmbraLimitsDone);
}

// The prefix keeps these lines apart from those of the full pass, which use the same names for the
// same eclipse.
void putSolarSearch(Text& t, const EclipseState& s, const SolarCircumstancesOutcome& outcome)
{
    t.text("search.Message", outcome.Message);
    t.number("search.EclipseType", s.EclipseType);
    t.line("search.Max " + numbers({s.MaxJd, s.MaxJdUt, s.EventJd}));
}

void putSolarLocal(Text& t, const EclipseState& s, const SolarLocalOutcome& out, const test::RecordingReportSink& sink)
{
    t.number("Status", static_cast<int>(out.Status));
    t.text("MessageTitle", out.MessageTitle);
    t.text("Message", out.Message);
    t.number("LocalMagnitude", s.LocalMagnitude);
    t.number("LocalMaxJd", s.LocalMaxJd);
    t.number("ListType", s.ListType);
    t.flag("ChartAvailable", s.ChartAvailable);
    t.text("ReportText", s.ReportText);
    // The listed events are numbered from 1 to 5, and all five slots are written whether or not
    // the run filled them.
    for (int k = 1; k <= 5; ++k) {
        t.line("ListEvent " + std::to_string(k) + " " +
               numbers({s.ListEventJd[k], s.ListEventLon[k], s.ListEventLat[k],
                        static_cast<double>(s.ListEventSiteKind[k])}) +
               " [" + s.ListEventSiteName[k] + "]");
    }
    t.number("ListYear", s.ListYear);
    t.text("ListEraText", s.ListEraText);
    // Calls and rows are separate lists in the sink, so the order within each is recorded but not
    // how they were interleaved.
    for (const std::string& call : sink.calls) t.text("sink", call);
    for (const std::string& row : sink.rows) t.text("row", row);
}

// Makes four runs per site: a full one with a report, two searches and one for the magnitude only.
// With three sites that is twelve runs per eclipse. Each run starts from its own copy of s, so its
// results do not depend on the run before.
void recordSolarLocal(Text& t, const EclipseState& s)
{
    // Both folders are paths meant not to exist, so files installed on the machine do not enter
    // the record.
    const ProgramFiles noFiles("/nonexistent-orvo-record", "/nonexistent-orvo-record");
    for (const Site& site : kSites) {
        t.line(std::string("local ") + site.Name);
        {
            EclipseState l = s;
            setSite(l, site);
            test::RecordingReportSink sink;
            const SolarLocalOutcome out = ComputeSolarLocalCircumstances(l, noFiles, &sink);
            putSolarLocal(t, l, out, sink);
        }
        // The first round accepts any eclipse and the second only total ones; both go without a
        // report sink.
        for (const bool totalOnly : {false, true}) {
            EclipseState l = s;
            setSite(l, site);
            l.SearchMode = true;
            l.SearchTotalOnly = totalOnly;
            const SolarLocalOutcome out = ComputeSolarLocalCircumstances(l, noFiles, nullptr);
            // Flags and the status are turned into doubles because numbers() takes nothing else.
            t.line(std::string("search") + (totalOnly ? " total " : " any ") +
                   numbers({static_cast<double>(out.Status), l.SearchSkip ? 1.0 : 0.0, l.LocalMagnitude,
                            l.LocalMaxJd}));
        }
        {
            EclipseState l = s;
            setSite(l, site);
            l.MagnitudeOnly = true;
            const SolarLocalOutcome out = ComputeSolarLocalCircumstances(l, noFiles, nullptr);
            t.line("map " + numbers({static_cast<double>(out.Status), l.LocalMaxJd}) + " [" + out.Message + "]");
        }
    }
}

// Takes the general result and works on a copy, so the curve computations leave no trace in the
// state used for the next eclipse. Each Demand call stands in a statement of its own before the
// arrays it precedes, so counts and points are read after it has run. The arrays are written even
// when it returns false, which also records what a refusal leaves behind.
void recordSolarCurves(Text& c, const EclipseState& after)
{
    EclipseState s = after;
    c.flag("DemandCentralLine", DemandCentralLine(s));
    putArray(c, "CentralLineLon", s.CentralLineLon, s.CentralLineCount);
    putArray(c, "CentralLineLat", s.CentralLineLat, s.CentralLineCount);
    putArray(c, "CentralLineDuration", s.CentralLineDuration, s.CentralLineCount);
    putArray(c, "CentralLineJdUt", s.CentralLineJdUt, s.CentralLineCount);
    putArray(c, "CentralLineRatio", s.CentralLineRatio, s.CentralLineCount);
    c.flag("DemandUmbraLimits", DemandUmbraLimits(s));
    putArray(c, "UmbraLimit1Lon", s.UmbraLimit1Lon, s.UmbraLimit1Count);
    putArray(c, "UmbraLimit1Lat", s.UmbraLimit1Lat, s.UmbraLimit1Count);
    putArray(c, "UmbraLimit1JdUt", s.UmbraLimit1JdUt, s.UmbraLimit1Count);
    putArray(c, "UmbraLimit2Lon", s.UmbraLimit2Lon, s.UmbraLimit2Count);
    putArray(c, "UmbraLimit2Lat", s.UmbraLimit2Lat, s.UmbraLimit2Count);
    putArray(c, "UmbraLimit2JdUt", s.UmbraLimit2JdUt, s.UmbraLimit2Count);
    c.flag("DemandPenumbraLimits", DemandPenumbraLimits(s));
    putArray(c, "PenumbraNorthLon", s.PenumbraNorthLon, s.PenumbraNorthCount);
    putArray(c, "PenumbraNorthLat", s.PenumbraNorthLat, s.PenumbraNorthCount);
    putArray(c, "PenumbraNorthJdUt", s.PenumbraNorthJdUt, s.PenumbraNorthCount);
    putArray(c, "PenumbraSouthLon", s.PenumbraSouthLon, s.PenumbraSouthCount);
    putArray(c, "PenumbraSouthLat", s.PenumbraSouthLat, s.PenumbraSouthCount);
    putArray(c, "PenumbraSouthJdUt", s.PenumbraSouthJdUt, s.PenumbraSouthCount);
    c.flag("DemandMaximumAtRiseSet", DemandMaximumAtRiseSetCurve(s));
    putArray(c, "MaxRiseSetLon", s.MaxRiseSetLon, s.MaxRiseSetCount);
    putArray(c, "MaxRiseSetLat", s.MaxRiseSetLat, s.MaxRiseSetCount);
    putArray(c, "MaxRiseSetJdUt", s.MaxRiseSetJdUt, s.MaxRiseSetCount);
    c.flag("DemandBeginEndAtRiseSet", DemandBeginEndAtRiseSetCurve(s));
    putArray(c, "BeginEndRiseSetLon", s.BeginEndRiseSetLon, s.BeginEndRiseSetCount);
    putArray(c, "BeginEndRiseSetLat", s.BeginEndRiseSetLat, s.BeginEndRiseSetCount);
    putArray(c, "BeginEndRiseSetJdUt", s.BeginEndRiseSetJdUt, s.BeginEndRiseSetCount);
    // The nine levels share the same arrays, so a level must be written before the next is
    // computed. The level line tells apart blocks whose labels are otherwise identical.
    for (const int level : kEqualMagnitudeLevels) {
        ComputeEqualMagnitudeCurve(s, level);
        c.line("level " + std::to_string(level));
        putArray(c, "EqualMagNorthLon", s.EqualMagNorthLon, s.EqualMagNorthCount);
        putArray(c, "EqualMagNorthLat", s.EqualMagNorthLat, s.EqualMagNorthCount);
        putArray(c, "EqualMagSouthLon", s.EqualMagSouthLon, s.EqualMagSouthCount);
        putArray(c, "EqualMagSouthLat", s.EqualMagSouthLat, s.EqualMagSouthCount);
    }
}

// Appends the solar part of the year to t and its curves to c. The state s is carried from one
// eclipse to the next, so the order of the loop is part of what is recorded.
void recordSolarYear(const std::string& dataDir, int year, Text& t, Text& c)
{
    EclipseState s = makeState(dataDir, year, EclipseKind::Solar);
    t.line("solar");
    putFinder(t, s, FindSolarEclipsesOfYear(s));
    putRows(t, s);
    // A snapshot that fixes the number of eclipses for the loop and gives every search the same
    // start, whatever the full passes do to s.
    const EclipseState afterFinder = s;
    for (int i = 1; i <= afterFinder.YearTable.Count; ++i) {
        t.line("eclipse " + std::to_string(i));
        c.line("solar eclipse " + std::to_string(i));
        {
            // The search works on a copy of the snapshot, so it neither sees earlier full passes
            // nor affects the one that follows.
            EclipseState q = afterFinder;
            q.SearchMode = true;
            q.SelectedIndex = i;
            putSolarSearch(t, q, ComputeSolarGeneralCircumstances(q));
        }
        s.SelectedIndex = i;
        putSolarGeneral(t, s, ComputeSolarGeneralCircumstances(s));
        // Written here as well as with the curves: these are the instants present before any curve
        // has been demanded.
        putArray(t, "UmbraLimit1JdUt", s.UmbraLimit1JdUt, s.UmbraLimit1Count);
        putArray(t, "UmbraLimit2JdUt", s.UmbraLimit2JdUt, s.UmbraLimit2Count);
        recordSolarLocal(t, s);
        recordSolarCurves(c, s);
    }
    // The table is written a second time to show whether the full passes changed any row.
    t.line("rows after");
    putRows(t, s);
}

// Puts the instant and its calendar form on one line, in the order day, month, year, hour, minute
// and historical year, with the era last in brackets.
void putContact(Text& t, const char* name, double jd, const LunarContactTime& c)
{
    t.line(std::string(name) + " " +
           numbers({jd, c.Day, static_cast<double>(c.Month), static_cast<double>(c.Year),
                    static_cast<double>(c.Hour), c.Minute, static_cast<double>(c.HistoricalYear)}) +
           " [" + c.Era + "]");
}

void putLunarGeneral(Text& t, const EclipseState& s)
{
    t.number("EclipseType", s.EclipseType);
    t.flag("HasTotalPhase", s.HasTotalPhase);
    t.flag("HasUmbralPhase", s.HasUmbralPhase);
    t.number("EventJd", s.EventJd);
    t.number("MaxJd", s.MaxJd);
    t.number("Magnitude", s.Magnitude);
    t.number("LunarMaxDistance", s.LunarMaxDistance);
    // All six contacts are written, whatever the two phase flags above say, so the number of lines
    // does not depend on the type of eclipse.
    putContact(t, "P1", s.P1LunarJd, s.LunarP1);
    putContact(t, "U1", s.U1Jd, s.LunarU1);
    putContact(t, "U2", s.U2Jd, s.LunarU2);
    putContact(t, "U3", s.U3Jd, s.LunarU3);
    putContact(t, "U4", s.U4Jd, s.LunarU4);
    putContact(t, "P4", s.P4LunarJd, s.LunarP4);
    t.line("LunarMax " + numbers({s.LunarMaxDay, static_cast<double>(s.LunarMaxMonth),
                                  static_cast<double>(s.LunarMaxYear), static_cast<double>(s.LunarMaxHour),
                                  s.LunarMaxMinute}));
    t.text("EclipseTitle", s.EclipseTitle);
    t.text("MaxEraText", s.MaxEraText);
    t.number("MaxHistoricalYear", s.MaxHistoricalYear);
    // These tables are indexed from -4 to 4 around 0, which gives nine lines.
    for (int k = -4; k <= 4; ++k) {
        t.line("hour " + std::to_string(k) + " " +
               numbers({s.TabulatedJd[k], s.TabulatedOffsetX[k], s.TabulatedOffsetY[k],
                        s.TabulatedPenumbraRadiusPlusMoon[k], s.TabulatedUmbraRadiusPlusMoon[k],
                        s.TabulatedUmbraRadiusMinusMoon[k]}));
    }
    std::string texts;
    // The texts are numbered from 1. Each is followed by a bar, so an empty one still shows as a
    // place of its own.
    for (int i = 1; i <= 7; ++i) texts += s.LunarEventText[i] + "|";
    t.text("LunarEventText", texts);
    t.text("Labels", s.LunarZenithLabel + "|" + s.LunarReportHeader + "|" + s.LunarHorizonCaption);
    t.line("HorizonConstants " + numbers({s.EphemerisLongitudeCorrection, s.HorizonCurveStep}));
}

// The sub-lunar point sits in the same arrays at a special index and gets its own line, even when
// the curve has no points. The labels Lon and Lat make the comparison treat the two lists as curve
// points, in degrees.
void putHorizon(Text& c, const char* name, const CurveArray<float>& lon, const CurveArray<float>& lat, int count)
{
    c.line(std::string(name) + " sub-lunar " +
           numbers({lon[kSubLunarPointIndex], lat[kSubLunarPointIndex]}));
    putArray(c, "Lon", lon, count);
    putArray(c, "Lat", lat, count);
}

// Follows the solar pattern of snapshot, search on a copy and full pass on the carried state, but
// has no sites to visit.
void recordLunarYear(const std::string& dataDir, int year, Text& t, Text& c)
{
    EclipseState s = makeState(dataDir, year, EclipseKind::Lunar);
    t.line("lunar");
    putFinder(t, s, FindLunarEclipsesOfYear(s));
    putRows(t, s);
    const EclipseState afterFinder = s;
    for (int i = 1; i <= afterFinder.YearTable.Count; ++i) {
        t.line("eclipse " + std::to_string(i));
        c.line("lunar eclipse " + std::to_string(i));
        {
            EclipseState q = afterFinder;
            q.SearchMode = true;
            q.SelectedIndex = i;
            ComputeLunarGeneralCircumstances(q);
            t.line("search " + numbers({q.SearchSkip ? 1.0 : 0.0, static_cast<double>(q.EclipseType), q.MaxJd,
                                        q.P1LunarJd, q.P4LunarJd}));
        }
        s.SelectedIndex = i;
        ComputeLunarGeneralCircumstances(s);
        putLunarGeneral(t, s);
        // The five horizon curves are computed one after another on a single copy, so s goes on to
        // the next eclipse as the general pass left it.
        EclipseState h = s;
        ComputeMoonHorizonCurveAtPartialBegin(h);
        ComputeMoonHorizonCurveAtTotalBegin(h);
        ComputeMoonHorizonCurveAtMaximum(h);
        ComputeMoonHorizonCurveAtTotalEnd(h);
        ComputeMoonHorizonCurveAtPartialEnd(h);
        putHorizon(c, "HorizonU1", h.HorizonU1Lon, h.HorizonU1Lat, h.HorizonU1Count);
        putHorizon(c, "HorizonU2", h.HorizonU2Lon, h.HorizonU2Lat, h.HorizonU2Count);
        // The curve at maximum takes its length from CentralLineCount, the field that counts the
        // central line in the solar record.
        putHorizon(c, "HorizonMax", h.HorizonMaxLon, h.HorizonMaxLat, h.CentralLineCount);
        putHorizon(c, "HorizonU3", h.HorizonU3Lon, h.HorizonU3Lat, h.HorizonU3Count);
        putHorizon(c, "HorizonU4", h.HorizonU4Lon, h.HorizonU4Lat, h.HorizonU4Count);
    }
}

// SHA-256 (FIPS 180-4).
class Sha256 {
public:
    // Fills the block byte by byte and compresses it whenever it is full. A partial block stays
    // for the next call, so cutting a text into pieces gives the same digest as adding it whole.
    void add(const std::string& data)
    {
        for (const char ch : data) {
            m_block[m_used++] = static_cast<std::uint8_t>(ch);
            if (m_used == 64) {
                compress();
                m_used = 0;
            }
        }
        // The length counts bits of the message only, which is why the padding goes through addRaw
        // and not through here.
        m_length += static_cast<std::uint64_t>(data.size()) * 8;
    }
    // Pads the message, compresses what is left and returns 64 hex digits. Padding changes the
    // block and the hash words, so call it once, after the last add.
    std::string hex()
    {
        const std::uint64_t length = m_length;
        const std::string pad(1, '\x80');
        // A single 1 bit follows the message, then zeros up to byte 56, then 8 bytes of length.
        // For "abc" that is 3 bytes, 0x80, 52 zeros and the length 24. With 60 bytes pending, the
        // marker and three zeros finish the block, and 56 zeros go into another one.
        addRaw(pad);
        while (m_used != 56) addRaw(std::string(1, '\0'));
        std::string tail(8, '\0');
        // The highest byte goes first: the shift runs from 56 down to 0.
        for (int i = 0; i < 8; ++i) tail[static_cast<std::size_t>(i)] = static_cast<char>(length >> (56 - 8 * i));
        addRaw(tail);
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (const std::uint32_t word : m_h) {
            // Takes four bits at a time from the top, so each word gives eight digits with leading
            // zeros kept.
            for (int shift = 28; shift >= 0; shift -= 4) out += digits[(word >> shift) & 0xf];
        }
        return out;
    }

private:
    void addRaw(const std::string& data)
    {
        for (const char ch : data) {
            m_block[m_used++] = static_cast<std::uint8_t>(ch);
            if (m_used == 64) {
                compress();
                m_used = 0;
            }
        }
    }
    // n must lie between 1 and 31, as shifting a 32-bit value by 32 is undefined; the callers use
    // 2 to 25.
    static std::uint32_t rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }
    // Mixes one block into the hash words. It reads all 64 bytes, so it may run only when the
    // block is full.
    void compress()
    {
        static constexpr std::uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        std::uint32_t w[64];
        for (int i = 0; i < 16; ++i) {
            const auto b = static_cast<std::size_t>(4 * i);
            // Bytes form big-endian words on any machine. They are widened to 32 unsigned bits
            // first, because a byte promoted to int could overflow when shifted by 24.
            w[i] = (std::uint32_t{m_block[b]} << 24) | (std::uint32_t{m_block[b + 1]} << 16) |
                   (std::uint32_t{m_block[b + 2]} << 8) | std::uint32_t{m_block[b + 3]};
        }
        // Stretches the 16 words of the block to 64, each new word built from those 16, 15, 7 and
        // 2 places before it.
        for (int i = 16; i < 64; ++i) {
            const std::uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const std::uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        std::uint32_t a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4], f = m_h[5], g = m_h[6],
                      h = m_h[7];
        for (int i = 0; i < 64; ++i) {
            const std::uint32_t S1 = rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25);
            const std::uint32_t ch = (e & f) ^ (~e & g);
            const std::uint32_t t1 = h + S1 + ch + k[i] + w[i];
            const std::uint32_t S0 = rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22);
            const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = S0 + maj;
            // The order matters: every variable is passed on before it is overwritten, and e needs
            // the old d, so d changes after it.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // Added to the old values, not stored over them, so that every earlier block still counts.
        // The sums wrap at 32 bits as the algorithm requires.
        m_h[0] += a;
        m_h[1] += b;
        m_h[2] += c;
        m_h[3] += d;
        m_h[4] += e;
        m_h[5] += f;
        m_h[6] += g;
        m_h[7] += h;
    }

    std::uint8_t m_block[64]{};
    // Number of bytes waiting in the block, from 0 to 63 between calls.
    std::size_t m_used = 0;
    std::uint64_t m_length = 0;
    std::uint32_t m_h[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                            0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
};

}  // namespace

// Both texts begin with the same year line, which splitYears needs to find the year again in a
// file of many. Calls for different years may run in parallel, as they share nothing in this code
// but the guarded ephemeris cache.
YearRecord recordYear(const std::string& programDataDir, int year)
{
    Text t, c;
    t.line("year " + std::to_string(year));
    c.line("year " + std::to_string(year));
    recordSolarYear(programDataDir, year, t, c);
    recordLunarYear(programDataDir, year, t, c);
    return YearRecord{t.str(), c.str()};
}

std::string sha256Hex(const std::string& text)
{
    // A new object for each text, since hex() leaves the old one unfit for more data.
    Sha256 h;
    h.add(text);
    return h.hex();
}

// Writes the text at the strongest compression level and returns true only if all of it reached
// the file. The size must fit an int, the type in which gzwrite reports the bytes written.
bool writeGzip(const std::string& path, const std::string& text)
{
    gzFile file = gzopen(path.c_str(), "wb9");
    if (file == nullptr) return false;
    const int written = gzwrite(file, text.data(), static_cast<unsigned>(text.size()));
    // Closing flushes the remaining data and can fail by itself, so its result counts too. It is
    // done even after a short write, to release the handle.
    const bool closed = gzclose(file) == Z_OK;
    return closed && written == static_cast<int>(text.size());
}

// Replaces text with the unpacked content. If the file cannot be opened, text keeps its old value;
// after a read error it holds the part read so far, so use it only when the result is true.
bool readGzip(const std::string& path, std::string& text)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    text.clear();
    char buffer[1 << 16];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(n));
    // The loop stops at 0 for the end of the file and below 0 for an error.
    const bool ok = n == 0;
    gzclose(file);
    return ok;
}

// Cuts a record into chunks that keep their own year line. The text must begin with "year ",
// because the first five characters of a chunk are skipped without a check. An empty text gives an
// empty list.
std::vector<std::pair<int, std::string>> splitYears(const std::string& text)
{
    std::vector<std::pair<int, std::string>> years;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t next = text.find("\nyear ", pos);
        // Steps past the line break, so it stays with the chunk it ends: in "year 5\nA 1\nyear
        // 6\n" the break is found at 10 and the second chunk starts at 11.
        next = next == std::string::npos ? text.size() : next + 1;
        const std::string chunk = text.substr(pos, next - pos);
        // atoi starts after "year " and stops at the line break; it also reads the minus sign of a
        // negative year.
        years.emplace_back(std::atoi(chunk.c_str() + 5), chunk);
        pos = next;
    }
    return years;
}

}  // namespace orvo::record
