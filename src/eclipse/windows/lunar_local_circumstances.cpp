/*
 * Decides whether a lunar eclipse can be seen from the observing site and, when it can, reports
 * it. The Moon's altitude is asked for at each contact and at greatest eclipse and compared with
 * the dipped horizon. The outcome then takes one of three paths: flags only for the search, a
 * message for an eclipse not visible, or a drawn report with its list rows and plain text. The
 * general circumstances in state.Lunar must be computed first, and DeltaT is renewed before the
 * altitudes because they depend on it.
 */
#include "eclipse/windows/lunar_local_circumstances.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_series.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "eclipse/windows/general_circumstances.hpp"
#include "ephemeris/units.hpp"
#include "platform/angle_format.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kListFontName = "Courier New";
constexpr const char* kVisible = "visibile";
constexpr const char* kInvisible = "invisib.";
constexpr const char* kColumns = "Data       Ist.(T.U.) Magnit.        Durata";
constexpr int kColumnsIndent = 39;
constexpr int kReportColumnsIndent = 27;
constexpr int kSiteLineIndent = 19;
constexpr double kTitleTopTwips = 200.0;
constexpr double kTitleTextPoints = 12.0;
constexpr double kReportTextPoints = 8.5;
constexpr double kListWidthTwips = 8160.0;
constexpr double kListTopTwips = 2150.0;
constexpr double kMinutesInHour = 60.0;

// The defaults matter: a contact that is never tested counts as not visible.
struct Visibility {
    bool Visible = false;
    std::string Text;
};

// Example: 14h 01.50m gives 14 + 1.5 / 60 = 14.025.
double HourOf(int hour, double minute) { return hour + minute / kMinutesInHour; }

}  // namespace

// Takes the sidereal time at 0h UT, adds the angle turned in hourUt hours, the nutation term and
// the east-positive longitude, then moves the Moon to its topocentric place and converts it to
// altitude. hourUt must belong to the same UT day as jdTt - DeltaT: an hour just past midnight
// paired with the day before would put the sidereal angle off by almost one degree.
MoonAltitude LunarContactAltitude(EclipseState& state, double jdTt, double hourUt)
{
    // The 0h UT that begins the instant's day, and the centuries TT of both.
    const double jd0 = JdAtZeroHours(jdTt - state.DeltaT);
    const double T = (jdTt - kJ2000) / kDaysPerJulianCentury;
    // The sidereal time is wanted for the start of the UT day, while the Moon's place above is for
    // the instant itself. The hours between are added below at the sidereal rate: 14.025 h turn
    // the sky by about 210.95 degrees.
    const double T0 = (jd0 - kJ2000) / kDaysPerJulianCentury;
    const SunMoonAtInstant bodies =
        ComputeSunMoonEphemeris(MakeEclipseContext(state), T, EphemerisDetail::WithParallaxes);
    // Local apparent sidereal angle.
    const double theta = ReduceAngle2Pi(ComputeGreenwichSiderealTime(T0) +
                                        hourUt * kSiderealPerSolar * kDegreesPerHour * kDegToRad +
                                        bodies.NutationLongitude * bodies.CosTrueObliquity +
                                        state.SiteLongitude * kDegToRad);
    // The site's geocentric terms and the Moon's topocentric place.
    const ObserverGeocentric o = ComputeObserverGeocentric(
        state.HistoricalYear, EarthEllipsoidOfYear(state.HistoricalYear), state.SiteLatitudeRad, state.SiteHeight);
    // The site terms are stored in state as a side effect, so a replacement altitude function that
    // doesn't set them leaves the old values there.
    state.SiteRhoSinPhi = o.RhoSinPhi;
    state.SiteRhoCosPhi = o.RhoCosPhi;
    state.HorizonDip = o.HorizonDip;
    // The Moon's parallax is close to one degree at the horizon, enough to reverse a rise or set
    // decision if the geocentric place were used.
    const TopocentricPlace topo =
        ApplyTopocentricMoonCorrection(bodies.MoonSinParallax, theta, o.RhoCosPhi, o.RhoSinPhi, bodies.MoonRa,
                                       bodies.MoonDec, bodies.MoonSemidiameterArcsec);
    double azimuth = 0.0;
    double h = 0.0;
    EquatorialToHorizontal(topo.Ra, topo.Dec, theta, state.SiteLatitudeRad, azimuth, h);
    MoonAltitude out;
    out.Altitude = h / kDegToRad;
    // Refraction is worked out from the uncorrected altitude h, in radians, and converted to
    // degrees before it is added.
    if (state.RefractionOn)
        out.Altitude += ComputeRefraction(h, state.AirPressure, state.AirTemperature) / kDegToRad;
    out.Semidiameter = topo.Semidiameter / kArcsecPerDegree;
    out.Dip = o.HorizonDip;
    return out;
}

// sink may be null: the decision is still made and returned, but nothing is drawn.
LunarLocalOutcome ShowLunarLocalCircumstances(EclipseState& state, ReportSink* sink,
                                              const MoonAltitudeFunction& altitude)
{
    const LunarGeneralCircumstances& e = state.Lunar;
    state.SkyRecomputeInstant = true;
    // Centuries from 2000, so 2050 gives 0.5 and 1950 gives -0.5. This has to precede the tests
    // below and the conversions of TT to UT in the rows.
    if (state.DeltaTAuto) state.DeltaT = ComputeDeltaT(state.Ephemeris, (state.Year - 2000) / 100.0);

    // Visibility at each instant: the whole disc above the dipped horizon at
    // the umbral contacts, the centre at the others.
    const auto test = [&](double jd, double hour, bool wholeDisc) {
        const MoonAltitude a = altitude(state, jd, hour);
        Visibility v;
        // The dip is zero or negative and so lowers the limit. With a semidiameter of 0.26 and a
        // dip of -0.30, the whole disc needs an altitude above -0.04 and the centre one above
        // -0.30. Equality counts as not visible.
        v.Visible = a.Altitude > (wholeDisc ? a.Semidiameter : 0.0) + a.Dip;
        v.Text = v.Visible ? kVisible : kInvisible;
        return v;
    };
    Visibility u1, u4, u2, u3, max;
    if (e.HasUmbralPhase) {
        u1 = test(e.U1Jd, HourOf(e.LunarU1.Hour, e.LunarU1.Minute), true);
        u4 = test(e.U4Jd, HourOf(e.LunarU4.Hour, e.LunarU4.Minute), true);
    }
    if (e.HasTotalPhase) {
        u2 = test(e.U2Jd, HourOf(e.LunarU2.Hour, e.LunarU2.Minute), false);
        u3 = test(e.U3Jd, HourOf(e.LunarU3.Hour, e.LunarU3.Minute), false);
    }
    max = test(e.MaxJd, HourOf(e.LunarMaxHour, e.LunarMaxMinute), false);

    LunarLocalOutcome out;
    // For a total eclipse one visible instant out of five is enough. For a partial one U1 and U4
    // alone decide, and the test at greatest eclipse only supplies the text of its row.
    out.Visible = e.HasTotalPhase ? (u1.Visible || u4.Visible || u2.Visible || u3.Visible || max.Visible)
                                  : (u1.Visible || u4.Visible);
    if (!out.Visible) {
        // The search gets its flag and no message. SearchSkip is only ever set here, never
        // cleared, so the caller must reset it before each eclipse.
        if (state.SearchMode) {
            state.SearchSkip = true;
            return out;
        }
        out.Message = std::string(kLunarInvisibleText) + "\n" + state.SiteName + "\nLongit. " +
                      SiteLongitudeText(state.SiteLongitude) + "  Lat. " + SiteLatitudeText(state.SiteLatitude);
        if (e.HasTotalPhase) state.ChartAvailable = true;
        return out;
    }
    if (state.SearchMode) {
        // With SearchTotalOnly a magnitude of 0.98 is skipped and 1.0 is kept.
        if (e.Magnitude < 1.0f && state.SearchTotalOnly) state.SearchSkip = true;
        return out;
    }
    if (!sink) return out;

    // Heading.
    ReportSink& s = *sink;
    // The vertical position is tracked here by hand: line and centred advance it, part doesn't.
    double y = 0.0;
    const auto line = [&](const std::string& text) {
        s.print(text, LineEnd::End);
        y += s.textHeight(text.empty() ? std::string(" ") : text);
    };
    const auto centred = [&](const std::string& text) {
        s.setPrintPosition((s.width() - s.textWidth(text)) / 2.0, y);
        line(text);
    };
    // Keeps the print position on the line, so pieces in different colours follow one another; a
    // call to line must end the row.
    const auto part = [&](const std::string& text, int colour) {
        s.setTextColour(colour);
        s.print(text, LineEnd::Keep);
    };
    s.showList(false);
    s.clear();
    s.setTextSize(kTitleTextPoints);
    s.setTextColour(kPaletteLightRed);
    y = s.toolbarHeight() + kTitleTopTwips;
    centred(kLunarLocalTitle);
    s.setTextSize(kReportTextPoints);
    line("");
    s.setTextColour(kPaletteBlack);
    centred(e.EclipseTitle);
    line("");
    s.setTextColour(kPaletteRed);
    const std::string site = trimBlanks(state.SiteName);
    centred(site);
    const std::string lon = SiteLongitudeText(state.SiteLongitude);
    const std::string lat = SiteLatitudeText(state.SiteLatitude);
    const std::string height = formatPattern(state.SiteHeight, "00000") + " m";
    // Starts the site line at the left edge, because its coloured pieces are printed one by one
    // and are placed by leading blanks instead of by centring.
    s.setPrintPosition(0.0, y);
    part(std::string(kSiteLineIndent, ' ') + "Longit. ", kPaletteLightRed);
    part(lon, kPaletteBlack);
    part("   Lat.  ", kPaletteLightRed);
    part(lat, kPaletteBlack);
    part("  Altezza  ", kPaletteLightRed);
    s.setTextColour(kPaletteBlack);
    line(height);
    line("");
    line("");
    s.setTextColour(kPaletteLightRed);
    line(std::string(kColumnsIndent, ' ') + kColumns);

    // The same heading as plain text, with its own indent for the column titles: 4 + 27 blanks
    // against 39 on the surface.
    state.ReportText = std::string(kLunarLocalTitle) + kLineBreak + kLineBreak + e.EclipseTitle + kLineBreak +
                       kLineBreak + site + kLineBreak + "Longit. " + lon + "   Lat. " + lat + "  Altezza  " + height +
                       kLineBreak + kLineBreak + "    " + std::string(kReportColumnsIndent, ' ') + kColumns;

    // Rows: U1, U2, greatest eclipse, U3, U4.
    std::vector<std::string> rows;
    // The row number is taken after the push, so it starts at 1 and the ListEvent arrays stay in
    // step with the list. Every row carries the same site, and jd is stored in TT.
    const auto add = [&](const std::string& row, double jd) {
        rows.push_back(row);
        const int n = static_cast<int>(rows.size());
        state.ListEventLon.set(n, state.SiteLongitude);
        state.ListEventLat.set(n, state.SiteLatitude);
        state.ListEventSiteName.set(n, state.SiteName);
        state.ListEventSiteKind.set(n, state.SiteKind);
        state.ListEventJd.set(n, jd);
    };
    // The row shows UT, hence jd - DeltaT in the text, while add receives the TT instant
    // unchanged.
    const auto contact = [&](int text, const LunarContactTime& t, double jd, const Visibility& v) {
        add(e.LunarEventText.get(text) + LunarContactDateTime(t, jd - state.DeltaT) + "       " + v.Text, jd);
    };
    // Length of the partial phase from U1 to U4, in hours; a total eclipse replaces it with U2 to
    // U3.
    float duration = static_cast<float>((e.U4Jd - e.U1Jd) * kHoursPerDay);
    contact(2, e.LunarU1, e.U1Jd, u1);
    if (e.HasTotalPhase) {
        contact(3, e.LunarU2, e.U2Jd, u2);
        duration = static_cast<float>((e.U3Jd - e.U2Jd) * kHoursPerDay);
    }
    // Hours and minutes are both cut, not rounded: 1.78 h gives 1 h and 0.78 * 60 = 46.8, shown as
    // "01h46m". The minutes therefore never reach 60.
    const double wholeHours = std::trunc(duration);
    add(e.LunarEventText.get(4) + LunarContactDateTime(LunarMaxContactTime(e), e.MaxJd - state.DeltaT) + " " +
            formatPattern(e.Magnitude, "0.000") + " " + max.Text + formatPattern(wholeHours, " 00") + "h" +
            formatPattern(std::trunc((duration - wholeHours) * kMinutesInHour), "00") + "m",
        e.MaxJd);
    // The calls to add must stay in time order, since they number the rows: U1, greatest, U4 for a
    // partial eclipse and U1, U2, greatest, U3, U4 for a total one.
    if (e.HasTotalPhase) contact(5, e.LunarU3, e.U3Jd, u3);
    contact(6, e.LunarU4, e.U4Jd, u4);

    state.ListType = ListType::LunarLocal;
    s.setListFont(kListFontName, true);
    s.clearList();
    for (const std::string& row : rows) s.addListRow(row);
    s.selectListRow(0);
    // One line of height to spare: 3 rows get 4 line heights and 5 rows get 6. back() is valid
    // because U1, greatest eclipse and U4 are added in every case.
    s.setListGeometry(kListWidthTwips, static_cast<double>(rows.size() + 1) * s.textHeight(rows.back()),
                      s.toolbarHeight() + kListTopTwips, (s.width() - kListWidthTwips) / 2.0);
    s.showList(true);
    return out;
}

}  // namespace orvo
