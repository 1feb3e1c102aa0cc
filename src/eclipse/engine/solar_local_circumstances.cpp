#include "eclipse/engine/solar_local_circumstances.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr double kDegreesPerHour = 15.0;
constexpr double kSiderealPerSolar = 1.002738;
constexpr double kMinutesPerDay = 1440.0;
// A stage has converged when its correction moves the instant by no more
// than this (about 0.09 s).
constexpr double kConvergenceDays = 0.000001;
// The Sun counts as below the horizon when the site lies this far (Earth
// radii) on the night side of the fundamental plane.
constexpr double kBelowHorizonZeta = -0.01;
// L1 - L2 on the fundamental plane in the magnitude of the partial phase:
// the value of the ephemerides from 1963 on, and before.
constexpr float kConeDifferenceFrom1963 = 0.5464f;
constexpr float kConeDifferenceBefore1963 = 0.5459f;
constexpr float kLastYearOfOldConstants = 1962.0f;

constexpr const char* kLineBreak = "\r\n";
constexpr const char* kListFontName = "Courier New";
constexpr double kTitleTopTwips = 200.0;
constexpr double kListTopTwips = 2200.0;
constexpr double kListWidthTwips = 7250.0;
constexpr double kTitleTextPoints = 12.0;
constexpr double kReportTextPoints = 8.5;
constexpr int kLongitudeIndent = 19;
constexpr int kHeaderIndent = 34;
// ReportText carries the column header from this character on (0-based).
constexpr std::size_t kHeaderReportStart = 13;
constexpr int kOuterRowGap = 9;

enum class Stage { FirstContact, Maximum, LastContact };

// The observer's fixed terms: west longitude less the Earth's rotation during
// delta T (radians, -pi..pi) and the geocentric rho sin phi', rho cos phi'.
struct Observer {
    double Lambda = 0.0;
    double RhoSinPhi = 0.0;
    double RhoCosPhi = 0.0;
};

// What one pass leaves: the observer's height above the fundamental plane,
// its offsets from the shadow axis and their hourly rates, the radii at the
// observer and the sine of the contact angle.
struct PassValues {
    double Zeta = 0.0;
    double U = 0.0;
    double V = 0.0;
    double A = 0.0;
    double B = 0.0;
    double N2 = 0.0;
    double N = 0.0;
    double L1 = 0.0;
    double L2 = 0.0;
    double S = 0.0;
};

PassValues EvaluatePass(EclipseState& s, const Observer& o, double t, Stage stage)
{
    ComputeElementsAtStep(s, t, StepWork::ElementsAndHour);
    const BesselianElements& e = s.Elements;
    PassValues p;
    // Observer on the fundamental plane.
    const double H = e.Mu - o.Lambda;
    const double sinH = std::sin(H);
    const double cosH = std::cos(H);
    const double xi = o.RhoCosPhi * sinH;
    const double eta = o.RhoSinPhi * e.CosD - o.RhoCosPhi * cosH * e.SinD;
    p.Zeta = o.RhoSinPhi * e.SinD + o.RhoCosPhi * cosH * e.CosD;
    p.U = e.X - xi;
    p.V = e.Y - eta;
    // Radii of the shadows at the observer's height.
    double L = 0.0;
    if (stage == Stage::Maximum) {
        p.L1 = e.L1 - p.Zeta * s.RefTanF1;
        p.L2 = e.L2 - p.Zeta * s.RefTanF2;
        L = p.L2;
    } else {
        p.L1 = e.L1 - p.Zeta * e.TanF1;
        L = p.L1;
    }
    // Hourly motion of the shadow relative to the observer.
    const double xiRate = s.HourlyDmu * o.RhoCosPhi * cosH;
    const double etaRate = s.HourlyDmu * xi * e.SinD - p.Zeta * s.HourlyDd;
    p.A = s.HourlyDx[s.HourIndex + 3] - xiRate;
    p.B = s.HourlyDy[s.HourIndex + 3] - etaRate;
    p.N2 = p.A * p.A + p.B * p.B;
    p.N = std::sqrt(p.N2);
    p.S = (p.U * p.B - p.A * p.V) / (p.N * L);
    return p;
}

struct StageResult {
    bool Found = false;  // converged (false: missing, or given up after the pass limit)
    double T = 0.0;      // the converged instant, TT
    PassValues Last;     // the values of the last pass
    double CosPsi = 0.0; // maximum: |cos psi| of the internal contacts
};

// One stage, from MaxJd: corrections until the instant moves by no more than
// kConvergenceDays. A first or last contact whose |S| exceeds 1 is missing;
// so is any stage that has not converged within kLocalStagePassLimit passes
// or whose correction is not a number.
StageResult RunStage(EclipseState& s, const Observer& o, Stage stage)
{
    StageResult r;
    double t = s.MaxJd;
    for (int pass = 1; pass <= kLocalStagePassLimit; ++pass) {
        const PassValues p = EvaluatePass(s, o, t, stage);
        r.Last = p;
        double tau = -(p.U * p.A + p.V * p.B) / p.N2;
        if (stage == Stage::Maximum) {
            if (std::fabs(p.S) <= 1.0) r.CosPsi = std::fabs(std::cos(ArcSin(p.S)));
        } else {
            if (!(std::fabs(p.S) <= 1.0)) return r;
            const double chord = p.L1 * std::fabs(std::cos(ArcSin(p.S))) / p.N;
            tau += stage == Stage::FirstContact ? -chord : chord;
        }
        const double next = t + tau / kHoursPerDay;
        if (!std::isfinite(next)) return r;
        if (std::fabs(next - s.StepJd) <= kConvergenceDays) {
            r.Found = true;
            r.T = next;
            return r;
        }
        t = next;
    }
    return r;
}

std::string Trim(const std::string& text)
{
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string::npos) return std::string();
    const std::size_t end = text.find_last_not_of(' ');
    return text.substr(begin, end - begin + 1);
}

std::string LongitudeText(double longitude)
{
    return formatPattern(std::fabs(longitude), "000.0000", '.') + "°" + EastWestSuffix(longitude);
}

std::string LatitudeText(double latitude)
{
    return formatPattern(std::fabs(latitude), "00.0000", '.') + "°" + NorthSouthSuffix(latitude);
}

// The print position's height, followed as the limits window moves it: an
// ended line moves it down by the height of a line in the current font.
class ReportWriter {
public:
    explicit ReportWriter(ReportSink& sink) : m_sink(sink) {}
    void at(double x, double y)
    {
        m_y = y;
        m_sink.setPrintPosition(x, y);
    }
    void centred(const std::string& text)
    {
        m_sink.setPrintPosition((m_sink.width() - m_sink.textWidth(text)) / 2.0, m_y);
    }
    void line(const std::string& text)
    {
        m_sink.print(text, LineEnd::End);
        m_y += m_sink.textHeight(text.empty() ? std::string(" ") : text);
    }
    void part(const std::string& text) { m_sink.print(text, LineEnd::Keep); }
    void colour(int index) { m_sink.setTextColour(index); }
    void size(double points) { m_sink.setTextSize(points); }

private:
    ReportSink& m_sink;
    double m_y = 0.0;
};

// The local circumstances as the report shows them.
struct LocalEvents {
    double FirstUt = 0.0;
    bool FirstBelow = false;
    double SecondUt = 0.0;
    double ThirdUt = 0.0;
    bool InsidePath = false;
    bool MaxBelow = false;
    double LastUt = 0.0;
    bool LastBelow = false;
};

void StoreRow(EclipseState& s, int k, double jdUt)
{
    s.ListEventJd.set(k, jdUt);
    s.ListEventLon.set(k, s.SiteLongitude);
    s.ListEventLat.set(k, s.SiteLatitude);
    s.ListEventSiteName.set(k, s.SiteName);
    s.ListEventSiteKind.set(k, s.SiteKind);
}

void DrawReport(EclipseState& s, const LocalEvents& ev, ReportSink* sink)
{
    const std::string siteName = Trim(s.SiteName);
    const std::string lonText = LongitudeText(s.SiteLongitude);
    const std::string latText = LatitudeText(s.SiteLatitude);
    const std::string heightText = formatPattern(s.SiteHeight, "00000", '.') + " m";
    const std::string header = std::string(kHeaderIndent, ' ') + kSolarLocalHeader;

    if (sink != nullptr) {
        ReportWriter w(*sink);
        sink->showList(false);
        sink->clear();
        w.size(kTitleTextPoints);
        w.colour(kPaletteLightRed);
        w.at((sink->width() - sink->textWidth(kSolarLocalTitle)) / 2.0, sink->toolbarHeight() + kTitleTopTwips);
        w.line(kSolarLocalTitle);
        w.size(kReportTextPoints);
        w.line("");
        w.centred(s.EclipseTitle);
        w.colour(kPaletteBlack);
        w.line(s.EclipseTitle);
        w.line("");
        w.centred(siteName);
        w.colour(kPaletteRed);
        w.line(siteName);
        w.colour(kPaletteLightRed);
        w.part(std::string(kLongitudeIndent, ' ') + "Longit. ");
        w.colour(kPaletteBlack);
        w.part(lonText);
        w.colour(kPaletteLightRed);
        w.part("   Lat.  ");
        w.colour(kPaletteBlack);
        w.part(latText);
        w.colour(kPaletteLightRed);
        w.part("  Altezza  ");
        w.colour(kPaletteBlack);
        w.line(heightText);
        w.line("");
        w.line("");
        w.colour(kPaletteLightRed);
        w.line(header);
    }

    s.ReportText = std::string(kSolarLocalTitle) + kLineBreak + kLineBreak + s.EclipseTitle + kLineBreak +
                   kLineBreak + siteName + kLineBreak + "Longit. " + lonText + "   Lat. " + latText +
                   "  Altezza  " + heightText + kLineBreak + kLineBreak + header.substr(kHeaderReportStart);

    // The rows, with the instant and the site of each.
    const std::string gap(kOuterRowGap, ' ');
    const float duration = static_cast<float>(
        (ev.InsidePath ? ev.ThirdUt - ev.SecondUt : ev.LastUt - ev.FirstUt) * kMinutesPerDay);
    std::vector<std::string> rows;
    rows.push_back(s.FirstContactLabel + " " + SolarLocalDateTimeText(s, ev.FirstUt, " 00") + gap +
                   (ev.FirstBelow ? kBelowHorizonShortText : kVisibleText));
    StoreRow(s, static_cast<int>(rows.size()), ev.FirstUt);
    if (ev.InsidePath) {
        rows.push_back(std::string(kSecondContactLabel) + " " + SolarLocalDateTimeText(s, ev.SecondUt, "00"));
        StoreRow(s, static_cast<int>(rows.size()), ev.SecondUt);
    }
    rows.push_back(s.CentralPhaseLabel + " " + SolarLocalDateTimeText(s, s.LocalMaxJd, " 00") +
                   formatPattern(s.LocalMagnitude, "  0.000", '.') + "  " +
                   (ev.MaxBelow ? kBelowHorizonShortText : kVisibleText) + formatPattern(duration, " 00.00", '.') +
                   "m");
    StoreRow(s, static_cast<int>(rows.size()), s.LocalMaxJd);
    if (ev.InsidePath) {
        rows.push_back(std::string(kThirdContactLabel) + " " + SolarLocalDateTimeText(s, ev.ThirdUt, "00"));
        StoreRow(s, static_cast<int>(rows.size()), ev.ThirdUt);
    }
    rows.push_back(s.LastContactLabel + " " + SolarLocalDateTimeText(s, ev.LastUt, " 00") + gap +
                   (ev.LastBelow ? kBelowHorizonLastText : kVisibleText));
    StoreRow(s, static_cast<int>(rows.size()), ev.LastUt);

    s.ListType = kListTypeSolarLocal;
    if (sink == nullptr) return;
    sink->setListFont(kListFontName, true);
    sink->clearList();
    for (const std::string& row : rows) sink->addListRow(row);
    sink->selectListRow(0);
    const double height = static_cast<double>(rows.size() + 1) * sink->textHeight(rows.back());
    sink->setListGeometry(kListWidthTwips, height, sink->toolbarHeight() + kListTopTwips,
                          (sink->width() - kListWidthTwips) / 2.0);
    sink->showList(true);
}

}  // namespace

std::string SolarLocalNotVisibleMessage(const EclipseState& s)
{
    return std::string(kSolarLocalNotVisible) + kLineBreak + s.SiteName + kLineBreak + "Longit. " +
           LongitudeText(s.SiteLongitude) + "  Lat. " + LatitudeText(s.SiteLatitude);
}

std::string SolarLocalDateTimeText(EclipseState& s, double jdUt, const char* dayPattern)
{
    double day = 0.0;
    int month = 0;
    int year = 0;
    int hour = 0;
    float minutes = 0.0f;
    JulianDayToDateAndTime(jdUt, day, month, year, hour, minutes);
    FormatEraYear(year, s.ListYear, s.ListEraText);
    return formatPattern(std::trunc(day), dayPattern, '.') + "/" + formatPattern(month, "00", '.') + "/" +
           formatPattern(std::abs(s.ListYear), "0000 ", '.') + s.ListEraText + "  " +
           formatPattern(hour, "00", '.') + "h " + formatPattern(minutes, "00.00", '.') + "m";
}

SolarLocalOutcome ComputeSolarLocalCircumstances(EclipseState& s, const ProgramFiles& files, ReportSink* sink)
{
    SolarLocalOutcome out;
    const bool fullMode = !s.SearchMode && !s.MagnitudeOnly;
    s.SkyRecomputeInstant = true;
    // Outside the search the saved settings are the ones in force; a file that
    // cannot be read leaves the current fields.
    if (!s.SearchMode) (void)LoadEclipseSettings(s, files);
    if (s.DeltaTAuto) s.DeltaT = ComputeDeltaT(s.Ephemeris, (s.Year - 2000) / 100.0);

    Observer o;
    o.Lambda = (s.DeltaT * kHoursPerDay * kDegreesPerHour * kSiderealPerSolar - s.SiteLongitude) * s.DegToRad;
    ReduceAngleSigned(o.Lambda);
    o.RhoSinPhi = s.SiteRhoSinPhi;
    o.RhoCosPhi = s.SiteRhoCosPhi;
    const float coneDifference =
        s.HistoricalYear > kLastYearOfOldConstants ? kConeDifferenceFrom1963 : kConeDifferenceBefore1963;

    s.PositionsOnly = false;
    s.NoShadowOffsets = true;
    LocalEvents ev;
    bool firstFound = false;
    bool failed = false;

    const StageResult first = RunStage(s, o, Stage::FirstContact);
    if (first.Found) {
        firstFound = true;
        ev.FirstBelow = first.Last.Zeta < kBelowHorizonZeta;
        ev.FirstUt = first.T - s.DeltaT;
    }

    const StageResult maximum = RunStage(s, o, Stage::Maximum);
    if (!maximum.Found) {
        // Given up: neither contact counts.
        firstFound = false;
        ev.FirstBelow = true;
        ev.LastBelow = true;
        failed = true;
        if (s.MagnitudeOnly) {
            s.LocalMaxJd = 0.0;
            out.Status = SolarLocalStatus::MaximumFailed;
            out.MessageTitle = kSolarLocalTitle;
            out.Message = SolarLocalNotVisibleMessage(s);
            return out;
        }
    } else {
        const PassValues& p = maximum.Last;
        ev.MaxBelow = p.Zeta < kBelowHorizonZeta;
        s.LocalMaxJd = maximum.T - s.DeltaT;
        if (s.MagnitudeOnly) {
            out.Status = SolarLocalStatus::MaximumFound;
            return out;
        }
        // Magnitude and, inside the path of the umbra or antumbra, the
        // internal contacts.
        const double m = std::sqrt(p.U * p.U + p.V * p.V);
        if (std::fabs(p.L2) >= m) {
            ev.InsidePath = true;
            s.LocalMagnitude = (p.L1 - p.L2) / (p.L1 + p.L2);
            const double halfHours = std::fabs(p.L2) * maximum.CosPsi / p.N;
            ev.SecondUt = maximum.T - halfHours / kHoursPerDay - s.DeltaT;
            ev.ThirdUt = maximum.T + halfHours / kHoursPerDay - s.DeltaT;
        } else {
            s.LocalMagnitude = (p.L1 - m) / (2.0 * p.L1 - static_cast<double>(coneDifference));
        }
        const StageResult last = RunStage(s, o, Stage::LastContact);
        if (last.Found) {
            ev.LastBelow = last.Last.Zeta < kBelowHorizonZeta;
            ev.LastUt = last.T - s.DeltaT;
        } else {
            failed = true;
        }
    }

    // Verdict.
    const bool visible = firstFound && !failed && !(ev.FirstBelow && ev.LastBelow);
    if (!visible) {
        out.Status = SolarLocalStatus::NotVisible;
        if (s.SearchMode) {
            s.SearchSkip = true;
            return out;
        }
        out.MessageTitle = kSolarLocalTitle;
        out.Message = SolarLocalNotVisibleMessage(s);
        s.ChartAvailable = true;
        return out;
    }
    out.Status = SolarLocalStatus::Visible;
    if (s.SearchMode) {
        if (s.LocalMagnitude < 1.0 && s.SearchTotalOnly) s.SearchSkip = true;
        return out;
    }
    if (fullMode) DrawReport(s, ev, sink);
    return out;
}

}  // namespace orvo
