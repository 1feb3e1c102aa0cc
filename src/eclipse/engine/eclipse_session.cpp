/*
 * Runs an eclipse session on one shared EclipseState. A year search fills the table of eclipses,
 * selecting a row computes that eclipse's general circumstances and voids the old curves, and the
 * Demand functions then compute a curve when it is first asked for, with its Done flag as the
 * cache mark. Computations that need the session's settings get them through an EclipseContext
 * built just before the call, so state changes must come first. The local circumstances of a site
 * build on the selected solar eclipse, so a selection has to precede them.
 */
#include "eclipse/engine/eclipse_session.hpp"

#include <cmath>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/rise_set_curves.hpp"
#include "eclipse/engine/solar_curves.hpp"

namespace orvo {

namespace {

// Which curves the eclipse has, on the map's current level.
void SetMapShowFlags(EclipseState& s, int type)
{
    // With no valid level selected the flags of every level stay as they are; the check also keeps
    // the cast below from turning a negative index into a huge one.
    if (s.MapIndex < 0 || s.MapIndex >= kMapLevels) return;
    const auto level = static_cast<std::size_t>(s.MapIndex);
    s.MapStyle.ShowTotalityLine[level] = IsCentralType(type);
    s.MapStyle.ShowUmbraLimits[level] = IsUmbralType(type);
    s.MapStyle.ShowPenumbraLimits[level] = true;
    s.MapStyle.ShowRiseSetCurves[level] = true;
}

// The curves of the previous eclipse are void; each keeps its capacity.
void ClearCurves(EclipseState& s)
{
    for (Curve* c : {&s.CentralLine, &s.UmbraLimit1, &s.UmbraLimit2, &s.PenumbraNorth, &s.PenumbraSouth,
                     &s.MaxRiseSet, &s.BeginEndRiseSet}) {
        // Done must end up false, because the Demand functions return early on it and would
        // otherwise leave the new eclipse with an empty curve.
        c->clear();
        c->Done = false;
    }
    for (MoonHorizonCurve* c : {&s.HorizonU1, &s.HorizonU2, &s.HorizonMax, &s.HorizonU3, &s.HorizonU4}) {
        c->Points.clear();
        c->Points.Done = false;
        c->SubLunar = CurvePoint{};
    }
}

// Stores a computed curve into the session's curve, marked done.
void Store(Curve& into, Curve computed)
{
    // The mark does not depend on the content: a computation that yields no points also counts as
    // done and is not repeated at every request.
    computed.Done = true;
    into = std::move(computed);
}

}  // namespace

EclipseContext MakeEclipseContext(const EclipseState& s)
{
    EclipseContext c;
    // A pointer into the state, so the state must outlive the context.
    c.Ephemeris = &s.Ephemeris;
    c.Kind = s.Kind;
    c.Year = s.Year;
    c.HistoricalYear = s.HistoricalYear;
    c.Earth = EarthEllipsoidOfYear(s.HistoricalYear);
    c.DeltaT = s.DeltaT;
    c.DeltaTAuto = s.DeltaTAuto;
    c.Site.Longitude = s.SiteLongitude;
    c.Site.Latitude = s.SiteLatitude;
    c.Site.RhoSinPhi = s.SiteRhoSinPhi;
    c.Site.RhoCosPhi = s.SiteRhoCosPhi;
    c.Site.Height = s.SiteHeight;
    c.Site.Name = s.SiteName;
    c.Site.Kind = s.SiteKind;
    return c;
}

DeltaTDisplay DisplayOfDeltaT(double deltaT)
{
    DeltaTDisplay d;
    const double hours = deltaT * kHoursPerDay;
    d.Hours = static_cast<int>(std::trunc(hours));
    // Minutes lose their sign and Hours truncates towards zero, so SignText alone carries the
    // direction, opposite to that of deltaT. For 0.05 days: 1.2 hours, giving 1, 12 and "-". For
    // -0.02 days: -0.48 hours, giving 0, 28.8 and "+".
    d.Minutes = static_cast<float>(std::fabs((hours - d.Hours) * kMinutesPerHour));
    d.SignText = deltaT >= 0.0 ? "-" : "+";
    return d;
}

void MoveObservingSite(EclipseState& state, double longitude, double latitude)
{
    // The first toggle has to run while the state still holds the old place, the second after the
    // new one is stored. If the first reports false, no mark is drawn at the new place either.
    const bool marked = state.Map && state.Map->ToggleObserverMarkOnOpenMap();
    state.SiteLongitude = longitude;
    state.SiteLatitude = latitude;
    if (marked && state.Map) state.Map->ToggleObserverMark();
}

namespace {

// A solar session's delta T that follows the year: the year's own, only where
// the finder computes it.
void FollowYearDeltaT(EclipseState& s)
{
    const bool inRange = s.Year >= kFirstYear && s.Year <= kLastYear;
    // A lunar session, a delta T set by hand or a year out of range keeps both the value and its
    // display fields.
    if (s.Kind != EclipseKind::Solar || !s.DeltaTAuto || !inRange) return;
    // Centuries from 2000, so 1950 gives -0.5. The value is rounded to float before it is widened
    // again, and computing it in double throughout would slightly change delta T for most years.
    const auto T = static_cast<float>((s.Year - 2000) / 100.0);
    s.DeltaT = ComputeDeltaT(s.Ephemeris, static_cast<double>(T));
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
}

}  // namespace

FinderOutcome FindEclipsesOfYear(EclipseState& s, EclipseKind kind)
{
    // Kind comes first because FollowYearDeltaT tests it, and the context is built last so that it
    // carries the new delta T.
    s.Kind = kind;
    const CircumstancesMode mode = s.SearchMode ? CircumstancesMode::Search : CircumstancesMode::Full;
    FollowYearDeltaT(s);
    const EclipseContext context = MakeEclipseContext(s);
    FinderOutcome outcome = kind == EclipseKind::Solar ? FindSolarEclipsesOfYear(context, mode)
                                                       : FindLunarEclipsesOfYear(context, mode);
    s.YearTable = outcome.Table;
    return outcome;
}

std::string SelectEclipse(EclipseState& s, int index)
{
    // Rows count from 1. A rejected index returns before anything changes, so the previous eclipse
    // and its curves remain.
    if (index < 1 || index > s.YearTable.Count || !s.YearTable.Rows.contains(index)) return {};
    s.SelectedIndex = index;
    const CircumstancesMode mode = s.SearchMode ? CircumstancesMode::Search : CircumstancesMode::Full;
    const EclipseContext context = MakeEclipseContext(s);
    // Clearing must precede the copy of the umbra limits further down, which it would otherwise
    // erase.
    ClearCurves(s);
    if (s.Kind == EclipseKind::Lunar) {
        s.Lunar = ComputeLunarGeneralCircumstances(context, s.YearTable.Rows[index], mode);
        s.EventJd = s.Lunar.EventJd;
        if (s.Lunar.SearchSkip) s.SearchSkip = true;
        return {};
    }
    s.Solar = ComputeSolarGeneralCircumstances(context, s.YearTable.Rows[index], mode, s.YearTable.Fits[index]);
    // The computed row replaces the one from the year search, so selecting this eclipse again
    // starts from it.
    s.YearTable.Rows.set(index, s.Solar.Row);
    s.EventJd = s.Solar.EventJd;
    if (!s.SearchMode) SetMapShowFlags(s, s.Solar.EclipseType);
    // A non-central eclipse's umbra limits come with its circumstances.
    if (s.Solar.UmbraLimit1.Done) {
        s.UmbraLimit1 = s.Solar.UmbraLimit1;
        s.UmbraLimit2 = s.Solar.UmbraLimit2;
    }
    return s.Solar.Message;
}

bool DemandCentralLine(EclipseState& s)
{
    // True means that this call computed the curve; false means that it was already there or that
    // the eclipse has none.
    if (s.CentralLine.Done || !s.Solar.HasCentralLine) return false;
    Store(s.CentralLine, ComputeCentralLine(s.Solar));
    return true;
}

bool DemandUmbraLimits(EclipseState& s)
{
    // The first limit's flag stands for both. Limits copied in by SelectEclipse already carry it,
    // so they are not overwritten here.
    if (s.UmbraLimit1.Done || !s.Solar.HasUmbraLimits) return false;
    UmbraLimits limits = ComputeUmbraLimits(s.Solar);
    Store(s.UmbraLimit1, std::move(limits.First));
    Store(s.UmbraLimit2, std::move(limits.Second));
    return true;
}

bool DemandPenumbraLimits(EclipseState& s)
{
    if (s.PenumbraNorth.Done) return false;
    PenumbraLimits limits = ComputePenumbraLimits(s.Solar);
    Store(s.PenumbraNorth, std::move(limits.North));
    Store(s.PenumbraSouth, std::move(limits.South));
    return true;
}

bool DemandMaximumAtRiseSetCurve(EclipseState& s)
{
    if (s.MaxRiseSet.Done) return false;
    Store(s.MaxRiseSet, ComputeMaximumAtRiseSetCurve(s.Solar));
    return true;
}

bool DemandBeginEndAtRiseSetCurve(EclipseState& s)
{
    if (s.BeginEndRiseSet.Done) return false;
    Store(s.BeginEndRiseSet, ComputeBeginEndAtRiseSetCurve(s.Solar));
    return true;
}

void ComputeEqualMagnitudeLevel(EclipseState& s, int level)
{
    // There is no Done test, since the level may differ from one call to the next: both curves are
    // replaced every time.
    EqualMagnitudeCurve curve = ComputeEqualMagnitudeCurve(s.Solar, level);
    s.EqualMagNorth = std::move(curve.North);
    s.EqualMagSouth = std::move(curve.South);
}

MoonHorizonCurve& HorizonCurveOf(EclipseState& s, LunarPhase phase)
{
    switch (phase) {
    case LunarPhase::PartialBegin: return s.HorizonU1;
    case LunarPhase::TotalBegin: return s.HorizonU2;
    case LunarPhase::Maximum: return s.HorizonMax;
    case LunarPhase::TotalEnd: return s.HorizonU3;
    case LunarPhase::PartialEnd: return s.HorizonU4;
    }
    // Reached only by a value that matches no enumerator.
    return s.HorizonMax;
}

bool DemandMoonHorizonCurve(EclipseState& s, LunarPhase phase)
{
    MoonHorizonCurve& curve = HorizonCurveOf(s, phase);
    if (curve.Points.Done) return false;
    curve = ComputeMoonHorizonCurve(MakeEclipseContext(s), s.Lunar, phase);
    // Set after the assignment, which replaces the whole curve including its flag.
    curve.Points.Done = true;
    return true;
}

namespace {

// The local circumstances of the selected solar eclipse at the session's site
// in mode, stored as the windows read them.
SolarLocalOutcome RunSolarLocalCircumstances(EclipseState& s, const ProgramFiles* files, SolarLocalMode mode,
                                             ReportSink* sink)
{
    s.SkyRecomputeInstant = true;
    // Outside the search the saved settings are the ones in force; a file
    // that cannot be read leaves the current fields.
    if (files != nullptr) {
        (void)LoadEclipseSettings(s, *files);
        // The file may hold the delta T of a year before this one: the
        // eclipse's circumstances were found with the year's.
        FollowYearDeltaT(s);
    }
    // Built after the settings are loaded and delta T is renewed; an earlier context would hold
    // the former values.
    const EclipseContext context = MakeEclipseContext(s);
    const SolarLocalCircumstances local = ComputeSolarLocalCircumstances(context, s.Solar, mode);

    SolarLocalOutcome out;
    out.Status = local.Status;
    out.MessageTitle = local.MessageTitle;
    out.Message = local.Message;
    // A map point query updates only the instant of maximum; the stored magnitude, report and list
    // stay those of the last full computation.
    if (mode == SolarLocalMode::MapPoint) {
        s.LocalMaxJd = local.LocalMaxJd;
        return out;
    }
    s.LocalMagnitude = local.LocalMagnitude;
    s.LocalMaxJd = local.LocalMaxJd;
    if (mode != SolarLocalMode::Report) {
        if (local.SearchSkip) s.SearchSkip = true;
        return out;
    }
    if (local.Status != SolarLocalStatus::Visible) {
        s.ChartAvailable = true;
        return out;
    }
    const SolarLocalReport report = DrawSolarLocalReport(context, s.Solar, local, sink);
    s.ReportText = report.ReportText;
    s.ListYear = report.ListYear;
    s.ListEraText = report.ListEraText;
    for (std::size_t i = 0; i < report.Entries.size(); ++i) {
        // The session's lists count from 1: Entries[0] goes to key 1.
        const int k = static_cast<int>(i) + 1;
        const LocalListEntry& e = report.Entries[i];
        s.ListEventJd.set(k, e.Jd);
        s.ListEventLon.set(k, e.Longitude);
        s.ListEventLat.set(k, e.Latitude);
        s.ListEventSiteName.set(k, e.SiteName);
        s.ListEventSiteKind.set(k, e.Kind);
    }
    s.ListType = ListType::SolarLocal;
    return out;
}

}  // namespace

SolarLocalOutcome ShowSolarLocalCircumstances(EclipseState& s, const ProgramFiles& files, ReportSink* sink)
{
    return RunSolarLocalCircumstances(s, &files, SolarLocalMode::Report, sink);
}

SolarLocalOutcome FindSolarLocalMaximum(EclipseState& s, const ProgramFiles& files)
{
    return RunSolarLocalCircumstances(s, &files, SolarLocalMode::MapPoint, nullptr);
}

SolarLocalOutcome JudgeSolarLocalVisibility(EclipseState& s)
{
    // Without files the settings are not reloaded and delta T is not renewed, so the search judges
    // with the values now in the state.
    return RunSolarLocalCircumstances(s, nullptr,
                                      s.SearchTotalOnly ? SolarLocalMode::SearchTotalOnly : SolarLocalMode::Search,
                                      nullptr);
}

void AllocateSolarCurveArrays(EclipseState& s)
{
    // Assigning new curves discards any points held so far, so this belongs before a selection,
    // not between a Demand call and the drawing.
    for (Curve* c : {&s.CentralLine, &s.UmbraLimit1, &s.UmbraLimit2, &s.PenumbraNorth, &s.PenumbraSouth,
                     &s.EqualMagNorth, &s.EqualMagSouth}) {
        *c = Curve(kSolarCurvePoints);
    }
    s.MaxRiseSet = Curve(kRiseSetCurvePoints);
    s.BeginEndRiseSet = Curve(kRiseSetCurvePoints);
    s.Outline = Curve(kOutlinePoints);
    for (MoonHorizonCurve* c : {&s.HorizonU1, &s.HorizonU2, &s.HorizonMax, &s.HorizonU3, &s.HorizonU4}) {
        *c = MoonHorizonCurve{Curve(), CurvePoint{}};
    }
}

void AllocateLunarCurveArrays(EclipseState& s)
{
    // The reverse of the solar allocation: the solar curves give up their storage and become
    // empty.
    for (Curve* c : {&s.CentralLine, &s.UmbraLimit1, &s.UmbraLimit2, &s.PenumbraNorth, &s.PenumbraSouth,
                     &s.EqualMagNorth, &s.EqualMagSouth, &s.MaxRiseSet, &s.BeginEndRiseSet, &s.Outline}) {
        *c = Curve();
    }
    for (MoonHorizonCurve* c : {&s.HorizonU1, &s.HorizonU2, &s.HorizonMax, &s.HorizonU3, &s.HorizonU4}) {
        *c = MoonHorizonCurve{};
    }
}

}  // namespace orvo
