#include "eclipse/engine/solar_local_circumstances.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "eclipse/engine/eclipse_helpers.hpp"
#include "platform/angle_format.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

// A stage has converged when its correction moves the instant by no more
// than this (about 0.09 s).
constexpr double kConvergenceDays = 0.000001;
// The Sun counts as below the horizon when the site lies this far (Earth
// radii) on the night side of the fundamental plane.
constexpr double kBelowHorizonZeta = -0.01;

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
// A row shows its instant to 0.01 minute: steps of that size in a day and an hour.
constexpr double kRowStepsPerDay = kMinutesPerDay * 100.0;
constexpr long long kRowStepsPerHour = 6000;
constexpr double kRowStepsPerMinute = 100.0;
// Instants beyond this many days from JD 0 are shown as JD 0.
constexpr double kLargestRowJulianDay = 1.0e11;

enum class Stage { FirstContact, SecondContact, Maximum, ThirdContact, LastContact };

// The second and third contacts are those of the umbra or antumbra.
bool isInternal(Stage stage) { return stage == Stage::SecondContact || stage == Stage::ThirdContact; }
// The first and second contacts lie before the maximum.
bool beforeMaximum(Stage stage) { return stage == Stage::FirstContact || stage == Stage::SecondContact; }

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

PassValues EvaluatePass(const SolarEclipseElements& elements, const Observer& o, double t, Stage stage)
{
    const ElementsAtInstant at = elements.at(t);
    const BesselianElements& e = at.E;
    const BesselianElements& ref = elements.reference();
    const StepRates r = elements.rates(at.HourIndex);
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
        p.L1 = e.L1 - p.Zeta * ref.TanF1;
        p.L2 = e.L2 - p.Zeta * ref.TanF2;
        L = p.L2;
    } else if (isInternal(stage)) {
        p.L2 = e.L2 - p.Zeta * e.TanF2;
        L = p.L2;
    } else {
        p.L1 = e.L1 - p.Zeta * e.TanF1;
        L = p.L1;
    }
    // Hourly motion of the shadow relative to the observer.
    const double xiRate = r.Mu * o.RhoCosPhi * cosH;
    const double etaRate = r.Mu * xi * e.SinD - p.Zeta * r.D;
    p.A = r.X - xiRate;
    p.B = r.Y - etaRate;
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

// One stage, from the instant start (TT): corrections until the instant
// moves by no more than kConvergenceDays. A contact whose |S| exceeds 1 is
// missing; so is any stage that has not converged within
// kLocalStagePassLimit passes or whose correction is not a number.
StageResult RunStage(const SolarGeneralCircumstances& eclipse, const Observer& o, Stage stage, double start)
{
    StageResult r;
    double t = start;
    for (int pass = 1; pass <= kLocalStagePassLimit; ++pass) {
        const PassValues p = EvaluatePass(eclipse.Elements, o, t, stage);
        r.Last = p;
        double tau = -(p.U * p.A + p.V * p.B) / p.N2;
        if (stage == Stage::Maximum) {
            if (std::fabs(p.S) <= 1.0) r.CosPsi = std::fabs(std::cos(ArcSin(p.S)));
        } else {
            if (!(std::fabs(p.S) <= 1.0)) return r;
            const double radius = isInternal(stage) ? std::fabs(p.L2) : p.L1;
            const double chord = radius * std::fabs(std::cos(ArcSin(p.S))) / p.N;
            tau += beforeMaximum(stage) ? -chord : chord;
        }
        const double next = t + tau / kHoursPerDay;
        if (!std::isfinite(next)) return r;
        if (std::fabs(next - t) <= kConvergenceDays) {
            r.Found = true;
            r.T = next;
            return r;
        }
        t = next;
    }
    return r;
}

// An internal contact (TT) refined from the estimate start as a root of the
// shadow condition, the instant at which the edge of the umbra or antumbra
// passes the observer, on the elements of each instant. The estimate stays
// where the iteration finds no root, or finds one on the wrong side of the
// local maximum (maximumT, inside the shadow), so that the two do not
// bracket the contact.
double RefineInternalContact(const SolarGeneralCircumstances& eclipse, const Observer& o, Stage stage, double start,
                             double maximumT)
{
    const StageResult r = RunStage(eclipse, o, stage, start);
    if (!r.Found) return start;
    const bool onItsSide = beforeMaximum(stage) ? r.T < maximumT : r.T > maximumT;
    return onItsSide ? r.T : start;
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

}  // namespace

std::string SiteLongitudeText(double longitude, char decimalSeparator)
{
    return formatPattern(std::fabs(longitude), "000.0000", decimalSeparator) + "°" + EastWestSuffix(longitude);
}

std::string SiteLatitudeText(double latitude, char decimalSeparator)
{
    return formatPattern(std::fabs(latitude), "00.0000", decimalSeparator) + "°" + NorthSouthSuffix(latitude);
}

std::string SolarLocalNotVisibleMessage(const EclipseSite& site)
{
    return std::string(kSolarLocalNotVisible) + kLineBreak + site.Name + kLineBreak + "Longit. " +
           SiteLongitudeText(site.Longitude) + "  Lat. " + SiteLatitudeText(site.Latitude);
}

RowInstant RoundRowInstant(double jdUt)
{
    // Whole 0.01-minute steps from the midnight of JD 0 (the day starts 0.5
    // before the integer JD).
    if (!(std::fabs(jdUt) <= kLargestRowJulianDay)) jdUt = 0.0;
    const double steps = std::round((jdUt + 0.5) * kRowStepsPerDay);
    const double dayNumber = std::floor(steps / kRowStepsPerDay);
    const auto stepOfDay = static_cast<long long>(steps - dayNumber * kRowStepsPerDay);
    // The civil date, from the noon of the day found.
    RowInstant t;
    JulianDayToCalendarDate(dayNumber, t.Day, t.Month, t.Year);
    t.Day = std::trunc(t.Day);
    t.Hour = static_cast<int>(stepOfDay / kRowStepsPerHour);
    t.Minutes = static_cast<double>(stepOfDay % kRowStepsPerHour) / kRowStepsPerMinute;
    return t;
}

std::string SolarLocalDateTimeText(double jdUt, const char* dayPattern, int& year, std::string& era,
                                   char decimalSeparator)
{
    const RowInstant t = RoundRowInstant(jdUt);
    FormatEraYear(t.Year, year, era);
    return formatPattern(t.Day, dayPattern, decimalSeparator) + "/" + formatPattern(t.Month, "00", decimalSeparator) +
           "/" + formatPattern(std::abs(year), "0000 ", decimalSeparator) + era + "  " +
           formatPattern(t.Hour, "00", decimalSeparator) + "h " + formatPattern(t.Minutes, "00.00", decimalSeparator) +
           "m";
}

SolarLocalReport DrawSolarLocalReport(const EclipseContext& context, const SolarGeneralCircumstances& eclipse,
                                      const SolarLocalCircumstances& ev, ReportSink* sink)
{
    const EclipseSite& site = context.Site;
    const std::string siteName = trimBlanks(site.Name);
    const std::string lonText = SiteLongitudeText(site.Longitude);
    const std::string latText = SiteLatitudeText(site.Latitude);
    const std::string heightText = formatPattern(site.Height, "00000") + " m";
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
        w.centred(eclipse.EclipseTitle);
        w.colour(kPaletteBlack);
        w.line(eclipse.EclipseTitle);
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

    SolarLocalReport report;
    report.ReportText = std::string(kSolarLocalTitle) + kLineBreak + kLineBreak + eclipse.EclipseTitle + kLineBreak +
                        kLineBreak + siteName + kLineBreak + "Longit. " + lonText + "   Lat. " + latText +
                        "  Altezza  " + heightText + kLineBreak + kLineBreak + header.substr(kHeaderReportStart);

    // The rows, with the instant and the site of each.
    const auto row = [&](const std::string& text, double jdUt) {
        report.Rows.push_back(text);
        report.Entries.push_back(LocalListEntry{jdUt, site.Longitude, site.Latitude, site.Name, site.Kind});
    };
    const auto when = [&](double jdUt, const char* dayPattern) {
        return SolarLocalDateTimeText(jdUt, dayPattern, report.ListYear, report.ListEraText);
    };
    const std::string gap(kOuterRowGap, ' ');
    const float duration = static_cast<float>(
        (ev.InsidePath ? ev.ThirdUt - ev.SecondUt : ev.LastUt - ev.FirstUt) * kMinutesPerDay);
    row(eclipse.FirstContactLabel + " " + when(ev.FirstUt, " 00") + gap +
            (ev.FirstBelow ? kBelowHorizonShortText : kVisibleText),
        ev.FirstUt);
    if (ev.InsidePath) row(std::string(kSecondContactLabel) + " " + when(ev.SecondUt, "00"), ev.SecondUt);
    row(eclipse.CentralPhaseLabel + " " + when(ev.LocalMaxJd, " 00") +
            formatPattern(ev.LocalMagnitude, "  0.000") + "  " +
            (ev.MaxBelow ? kBelowHorizonShortText : kVisibleText) + formatPattern(duration, " 00.00") + "m",
        ev.LocalMaxJd);
    if (ev.InsidePath) row(std::string(kThirdContactLabel) + " " + when(ev.ThirdUt, "00"), ev.ThirdUt);
    row(eclipse.LastContactLabel + " " + when(ev.LastUt, " 00") + gap +
            (ev.LastBelow ? kBelowHorizonLastText : kVisibleText),
        ev.LastUt);

    if (sink == nullptr) return report;
    sink->setListFont(kListFontName, true);
    sink->clearList();
    for (const std::string& text : report.Rows) sink->addListRow(text);
    sink->selectListRow(0);
    const double height = static_cast<double>(report.Rows.size() + 1) * sink->textHeight(report.Rows.back());
    sink->setListGeometry(kListWidthTwips, height, sink->toolbarHeight() + kListTopTwips,
                          (sink->width() - kListWidthTwips) / 2.0);
    sink->showList(true);
    return report;
}

SolarLocalCircumstances ComputeSolarLocalCircumstances(const EclipseContext& context,
                                                       const SolarGeneralCircumstances& eclipse, SolarLocalMode mode)
{
    SolarLocalCircumstances out;
    const bool search = mode == SolarLocalMode::Search || mode == SolarLocalMode::SearchTotalOnly;
    const bool mapPoint = mode == SolarLocalMode::MapPoint;
    const double deltaT =
        context.DeltaTAuto ? ComputeDeltaT(context.ephemeris(), (context.Year - 2000) / 100.0) : context.DeltaT;

    Observer o;
    o.Lambda = (deltaT * kHoursPerDay * kDegreesPerHour * kSiderealPerSolar - context.Site.Longitude) * kDegToRad;
    ReduceAngleSigned(o.Lambda);
    o.RhoSinPhi = context.Site.RhoSinPhi;
    o.RhoCosPhi = context.Site.RhoCosPhi;
    const float coneDifference = PartialMagnitudeBase(context.HistoricalYear);

    bool firstFound = false;
    bool failed = false;

    // Each stage starts from the general greatest eclipse; a contact not
    // found from there is sought again from the local maximum, where a
    // shallow eclipse far from the greatest one still has it.
    const auto takeFirst = [&](const StageResult& first) {
        if (!first.Found) return;
        firstFound = true;
        out.FirstBelow = first.Last.Zeta < kBelowHorizonZeta;
        out.FirstUt = first.T - deltaT;
    };
    takeFirst(RunStage(eclipse, o, Stage::FirstContact, eclipse.MaxJd));

    const StageResult maximum = RunStage(eclipse, o, Stage::Maximum, eclipse.MaxJd);
    if (!maximum.Found) {
        // Given up: neither contact counts.
        firstFound = false;
        out.FirstBelow = true;
        out.LastBelow = true;
        failed = true;
        if (mapPoint) {
            out.LocalMaxJd = 0.0;
            out.Status = SolarLocalStatus::MaximumFailed;
            out.MessageTitle = kSolarLocalTitle;
            out.Message = SolarLocalNotVisibleMessage(context.Site);
            return out;
        }
    } else {
        const PassValues& p = maximum.Last;
        out.MaxBelow = p.Zeta < kBelowHorizonZeta;
        out.LocalMaxJd = maximum.T - deltaT;
        if (mapPoint) {
            out.Status = SolarLocalStatus::MaximumFound;
            return out;
        }
        if (!firstFound) takeFirst(RunStage(eclipse, o, Stage::FirstContact, maximum.T));
        // Magnitude and, inside the path of the umbra or antumbra, the
        // internal contacts.
        const double m = std::sqrt(p.U * p.U + p.V * p.V);
        if (std::fabs(p.L2) >= m) {
            out.InsidePath = true;
            out.LocalMagnitude = (p.L1 - p.L2) / (p.L1 + p.L2);
            // Half the duration from the maximum's values, then each
            // contact on the elements of its own instant.
            const double halfHours = std::fabs(p.L2) * maximum.CosPsi / p.N;
            const double second = maximum.T - halfHours / kHoursPerDay;
            const double third = maximum.T + halfHours / kHoursPerDay;
            out.SecondUt = RefineInternalContact(eclipse, o, Stage::SecondContact, second, maximum.T) - deltaT;
            out.ThirdUt = RefineInternalContact(eclipse, o, Stage::ThirdContact, third, maximum.T) - deltaT;
        } else {
            out.LocalMagnitude = (p.L1 - m) / (2.0 * p.L1 - static_cast<double>(coneDifference));
        }
        StageResult last = RunStage(eclipse, o, Stage::LastContact, eclipse.MaxJd);
        if (!last.Found) last = RunStage(eclipse, o, Stage::LastContact, maximum.T);
        if (last.Found) {
            out.LastBelow = last.Last.Zeta < kBelowHorizonZeta;
            out.LastUt = last.T - deltaT;
        } else {
            failed = true;
        }
    }

    // Verdict.
    const bool visible = firstFound && !failed && !(out.FirstBelow && out.LastBelow);
    if (!visible) {
        out.Status = SolarLocalStatus::NotVisible;
        if (search) {
            out.SearchSkip = true;
            return out;
        }
        out.MessageTitle = kSolarLocalTitle;
        out.Message = SolarLocalNotVisibleMessage(context.Site);
        return out;
    }
    out.Status = SolarLocalStatus::Visible;
    if (mode == SolarLocalMode::SearchTotalOnly && out.LocalMagnitude < 1.0) out.SearchSkip = true;
    return out;
}

}  // namespace orvo
