#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "eclipse/engine/solar_local_circumstances.hpp"
#include "engine_test_state.hpp"
#include "recording_report_sink.hpp"
#include "../temp_dir.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;
using orvo::SolarLocalMode;
using orvo::SolarLocalStatus;

struct Site {
    const char* name;
    double latitude;   // degrees north
    double longitude;  // degrees east
    float height;      // metres
};

// Bucharest lies near the central line of the total eclipse of 1999 August
// 11 (totality there about 2 min 23 s); Cluj lies some 130 km north of the
// path's northern limit; Sydney is on the far side of the Earth.
constexpr Site kBucharest{"BUCURESTI", 44.4268, 26.1025, 70.0f};
constexpr Site kCluj{"CLUJ-NAPOCA", 46.7712, 23.6236, 0.0f};
constexpr Site kSydney{"SYDNEY", -33.8688, 151.2093, 0.0f};

void setSite(EclipseState& s, const Site& site)
{
    s.SiteLatitude = site.latitude;
    s.SiteLongitude = site.longitude;
    s.SiteHeight = site.height;
    s.SiteName = orvo::FixedText(site.name, orvo::kSiteNameLength);
    s.SiteKind = orvo::SiteKind::Primary;
    orvo::UpdateObserverGeocentric(s);
}

// The solar eclipse of year whose greatest eclipse falls in month, with its
// general circumstances, seen from site.
EclipseState solarEclipseAt(int year, int month, const Site& site)
{
    EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
    orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
    int selected = 0;
    for (int i = 1; i <= s.YearTable.Count; ++i) {
        double day = 0.0;
        int m = 0, y = 0;
        orvo::JulianDayToCalendarDate(s.YearTable.Rows[i].Jd, day, m, y);
        if (m == month) selected = i;
    }
    EXPECT_GT(selected, 0) << "no eclipse in " << year << "/" << month;
    setSite(s, site);
    orvo::SelectEclipse(s, selected);
    return s;
}

// The local circumstances of the selected eclipse at the session's site, as
// a value.
orvo::SolarLocalCircumstances localOf(const EclipseState& s, SolarLocalMode mode)
{
    return orvo::ComputeSolarLocalCircumstances(orvo::test::contextOf(s), s.Solar, mode);
}

// A program folder without settings: the reload at the start of the site
// report finds nothing and keeps the fields set here.
struct NoSettings {
    orvo::test::TempDir dir;
    orvo::ProgramFiles files{dir / "program", dir / "user"};
};

// Layout of the rows, column for column: label, date, five blanks, time.
const std::regex kOuterRow(
    R"(^(Primo  Contatto |Ultimo Contatto )  \d\d/\d\d/\d{4}     \d\dh \d\d,\d\dm {9}(visibile|invisib\.|invisible)$)");
const std::regex kMaximumRow(
    R"(^Fase   Centrale   \d\d/\d\d/\d{4}     \d\dh \d\d,\d\dm  \d,\d{3}  (visibile|invisib\.) \d\d+,\d\dm$)");
const std::regex kInnerRow(R"(^(Secondo contatto|Terzo   contatto)  \d\d/\d\d/\d{4}     \d\dh \d\d,\d\dm$)");

// Minutes of the duration printed at the end of the maximum row.
double printedDuration(const std::string& row)
{
    const std::size_t end = row.rfind('m');
    const std::size_t begin = row.rfind(' ', end);
    std::string number = row.substr(begin + 1, end - begin - 1);
    std::replace(number.begin(), number.end(), ',', '.');
    return std::stod(number);
}

TEST(SolarLocalCircumstances, InsideTotalityOf1999August11FiveRows)
{
    EclipseState s = solarEclipseAt(1999, 8, kBucharest);
    NoSettings none;
    orvo::test::RecordingReportSink sink;
    const auto out = orvo::ShowSolarLocalCircumstances(s, none.files, &sink);
    ASSERT_EQ(out.Status, SolarLocalStatus::Visible);
    EXPECT_TRUE(out.Message.empty());
    ASSERT_EQ(sink.rows.size(), 5u);
    EXPECT_TRUE(std::regex_match(sink.rows[0], kOuterRow)) << sink.rows[0];
    EXPECT_TRUE(std::regex_match(sink.rows[1], kInnerRow)) << sink.rows[1];
    EXPECT_TRUE(std::regex_match(sink.rows[2], kMaximumRow)) << sink.rows[2];
    EXPECT_TRUE(std::regex_match(sink.rows[3], kInnerRow)) << sink.rows[3];
    EXPECT_TRUE(std::regex_match(sink.rows[4], kOuterRow)) << sink.rows[4];
    EXPECT_EQ(sink.rows[1].substr(0, 17), "Secondo contatto ");
    EXPECT_EQ(sink.rows[4].substr(0, 16), "Ultimo Contatto ");
    EXPECT_GT(s.LocalMagnitude, 1.0);
    // The duration is that of totality at the site, not of the eclipse:
    // 2 min 23 s at Bucharest (Espenak & Anderson, NASA RP 1398, 1997).
    EXPECT_NEAR(printedDuration(sink.rows[2]), 2.38, 0.1);
    EXPECT_NEAR((s.ListEventJd[4] - s.ListEventJd[2]) * 1440.0, printedDuration(sink.rows[2]), 0.006);
    // Rows in time order, each with the site.
    for (int k = 1; k < 5; ++k) EXPECT_LT(s.ListEventJd[k], s.ListEventJd[k + 1]);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(s.ListEventLon[k], kBucharest.longitude);
        EXPECT_EQ(s.ListEventLat[k], kBucharest.latitude);
        EXPECT_EQ(s.ListEventSiteName[k], s.SiteName);
    }
    EXPECT_EQ(s.ListType, orvo::ListType::SolarLocal);
    // Title, site, column header and the plain-text head of the report.
    EXPECT_EQ(sink.printed.substr(0, 20), "CIRCOSTANZE LOCALI\n\n");
    EXPECT_NE(sink.printed.find("\nBUCURESTI\n"), std::string::npos);
    EXPECT_NE(sink.printed.find(std::string(19, ' ') + "Longit. 026,1025° E   Lat.  44,4268° N  Altezza  00070 m\n"),
              std::string::npos);
    EXPECT_NE(sink.printed.find("\n\n\n" + std::string(34, ' ') + "Data        Ist.(T.U.) Magnit.          Durata\n"),
              std::string::npos);
    EXPECT_EQ(s.ReportText, "CIRCOSTANZE LOCALI\r\n\r\n" + s.Solar.EclipseTitle +
                                "\r\n\r\nBUCURESTI\r\nLongit. 026,1025° E   Lat. 44,4268° N  Altezza  00070 m\r\n\r\n" +
                                std::string(21, ' ') + "Data        Ist.(T.U.) Magnit.          Durata");
    EXPECT_NE(std::find(sink.calls.begin(), sink.calls.end(), "list select 0"), sink.calls.end());
    EXPECT_EQ(sink.calls.back(), "list shown");

    // The report is drawn from the value of the local circumstances: the
    // same rows and text without the session.
    const auto local = localOf(s, SolarLocalMode::Report);
    EXPECT_EQ(local.Status, SolarLocalStatus::Visible);
    EXPECT_TRUE(local.InsidePath);
    EXPECT_EQ(local.LocalMagnitude, s.LocalMagnitude);
    EXPECT_EQ(local.LocalMaxJd, s.LocalMaxJd);
    orvo::test::RecordingReportSink again;
    const auto report = orvo::DrawSolarLocalReport(orvo::test::contextOf(s), s.Solar, local, &again);
    EXPECT_EQ(again.rows, sink.rows);
    EXPECT_EQ(report.Rows, sink.rows);
    EXPECT_EQ(report.ReportText, s.ReportText);
    ASSERT_EQ(report.Entries.size(), 5u);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(report.Entries[static_cast<std::size_t>(k - 1)].Jd, s.ListEventJd[k]);
}

// A surface whose line height follows the text size, moving down at each
// line end by textHeight as the sink's contract says; it notes where the
// engine places each line it positions itself.
class SizedLineSink : public orvo::test::RecordingReportSink {
public:
    double points = 0.0;
    std::vector<std::pair<double, double>> placed;  // (asked y, y the line ends reached)

    void setTextSize(double p) override { points = p; }
    double textHeight(const std::string&) const override { return points * 24.0; }
    void setPrintPosition(double xTwips, double yTwips) override
    {
        placed.emplace_back(yTwips, y);
        RecordingReportSink::setPrintPosition(xTwips, yTwips);
    }
    void print(const std::string& text, orvo::LineEnd end) override
    {
        if (end == orvo::LineEnd::End) {
            x = 0.0;
            y += textHeight(text.empty() ? std::string(" ") : text);
        } else {
            x += textWidth(text);
        }
    }
};

TEST(SolarLocalCircumstances, CentredLinesStandOnTheLinesTheSurfaceReached)
{
    EclipseState s = solarEclipseAt(1999, 8, kBucharest);
    const auto local = localOf(s, SolarLocalMode::Report);
    SizedLineSink sink;
    orvo::DrawSolarLocalReport(orvo::test::contextOf(s), s.Solar, local, &sink);
    // The first position starts the report; each later one centres a line.
    ASSERT_GE(sink.placed.size(), 3u);
    for (std::size_t k = 1; k < sink.placed.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(sink.placed[k].first, sink.placed[k].second);
    }
}

TEST(SolarLocalCircumstances, JustOutsideThePathThreeRows)
{
    EclipseState s = solarEclipseAt(1999, 8, kCluj);
    NoSettings none;
    orvo::test::RecordingReportSink sink;
    const auto out = orvo::ShowSolarLocalCircumstances(s, none.files, &sink);
    ASSERT_EQ(out.Status, SolarLocalStatus::Visible);
    ASSERT_EQ(sink.rows.size(), 3u);
    EXPECT_TRUE(std::regex_match(sink.rows[0], kOuterRow)) << sink.rows[0];
    EXPECT_TRUE(std::regex_match(sink.rows[1], kMaximumRow)) << sink.rows[1];
    EXPECT_TRUE(std::regex_match(sink.rows[2], kOuterRow)) << sink.rows[2];
    EXPECT_LT(s.LocalMagnitude, 1.0);
    EXPECT_GT(s.LocalMagnitude, 0.95);
    // The duration is from the first to the last contact.
    EXPECT_NEAR((s.ListEventJd[3] - s.ListEventJd[1]) * 1440.0, printedDuration(sink.rows[1]), 0.006);
    EXPECT_GT(printedDuration(sink.rows[1]), 120.0);
}

// Within centimetres of the edge of the path the umbra only touches the
// site: the maximum finds it inside, but the shadow's edge on the elements
// of the instants around it never reaches it, so neither internal contact
// has a root to refine. Both keep the estimate from the maximum, half the
// duration before and after it, exactly symmetric; a kilometre further in
// they are refined and no longer are. The edge is found here by halving on
// the verdict "inside the path" at a fixed longitude.
TEST(SolarLocalCircumstances, AtTheEdgeOfThePathTheInternalContactsKeepTheirEstimates)
{
    struct Case {
        const char* where;
        int year, month;
        double longitude;
        double insideLatitude, outsideLatitude;  // degrees, either side of the edge
        double intoThePath;                      // degrees of latitude in from the edge (4 cm)
    };
    const Case cases[] = {
        {"1999, southern limit in France", 1999, 8, 5.0, 49.3, 48.5, 4e-7},
        {"2027, southern limit in Tunisia", 2027, 8, 10.0, 34.7, 33.0, 4e-7},
    };
    constexpr double kSymmetricSeconds = 1e-4;  // a couple of steps of a JD near 2.45e6
    constexpr double kRefinedApartSeconds = 1e-3;
    const auto localAt = [](const Case& c, double latitude) {
        const Site site{"LIMITE", latitude, c.longitude, 0.0f};
        return localOf(solarEclipseAt(c.year, c.month, site), SolarLocalMode::Report);
    };
    // How far the internal contacts stand from symmetry about the maximum, s.
    const auto asymmetry = [](const orvo::SolarLocalCircumstances& l) {
        return ((l.ThirdUt - l.LocalMaxJd) - (l.LocalMaxJd - l.SecondUt)) * orvo::kSecondsPerDay;
    };
    NoSettings none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        double in = c.insideLatitude;
        double out = c.outsideLatitude;
        ASSERT_TRUE(localAt(c, in).InsidePath);
        ASSERT_FALSE(localAt(c, out).InsidePath);
        for (int k = 0; k < 50; ++k) {
            const double mid = 0.5 * (in + out);
            (localAt(c, mid).InsidePath ? in : out) = mid;
        }
        const double inward = c.insideLatitude > c.outsideLatitude ? 1.0 : -1.0;
        const double edge = in + inward * c.intoThePath;
        const auto l = localAt(c, edge);
        ASSERT_EQ(l.Status, SolarLocalStatus::Visible);
        ASSERT_TRUE(l.InsidePath);
        for (double t : {l.FirstUt, l.SecondUt, l.LocalMaxJd, l.ThirdUt, l.LastUt}) ASSERT_TRUE(std::isfinite(t));
        EXPECT_TRUE(std::isfinite(l.LocalMagnitude));
        EXPECT_GE(l.LocalMagnitude, 1.0);
        // A fraction of a second of totality, centred on the maximum.
        const double duration = (l.ThirdUt - l.SecondUt) * orvo::kSecondsPerDay;
        EXPECT_GT(duration, 0.0);
        EXPECT_LT(duration, 1.0);
        EXPECT_LT(l.SecondUt, l.LocalMaxJd);
        EXPECT_GT(l.ThirdUt, l.LocalMaxJd);
        EXPECT_NEAR(asymmetry(l), 0.0, kSymmetricSeconds);
        // The report lists them as any others.
        EclipseState s = solarEclipseAt(c.year, c.month, {"LIMITE", edge, c.longitude, 0.0f});
        orvo::test::RecordingReportSink sink;
        ASSERT_EQ(orvo::ShowSolarLocalCircumstances(s, none.files, &sink).Status, SolarLocalStatus::Visible);
        ASSERT_EQ(sink.rows.size(), 5u);
        EXPECT_TRUE(std::regex_match(sink.rows[1], kInnerRow)) << sink.rows[1];
        EXPECT_TRUE(std::regex_match(sink.rows[2], kMaximumRow)) << sink.rows[2];
        EXPECT_TRUE(std::regex_match(sink.rows[3], kInnerRow)) << sink.rows[3];
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(std::isfinite(s.ListEventJd[k])) << k;
        EXPECT_EQ(s.ListEventJd[2], l.SecondUt);
        EXPECT_EQ(s.ListEventJd[4], l.ThirdUt);
        // A kilometre into the path the contacts are roots again.
        const auto further = localAt(c, edge + inward * 0.01);
        ASSERT_TRUE(further.InsidePath);
        EXPECT_GT(std::fabs(asymmetry(further)), kRefinedApartSeconds);
    }
}

TEST(SolarLocalCircumstances, RowDateAndTimeText)
{
    // 1999 August 11, 9h 40.12m UT; noon of JD 1507901 (29 May of the
    // astronomical year -584, 585 BC in the Julian calendar).
    int year = 0;
    std::string era;
    const double jd = 2451401.5 + (9.0 + 40.12 / 60.0) / 24.0;
    EXPECT_EQ(std::string("Primo  Contatto ") + " " + orvo::SolarLocalDateTimeText(jd, " 00", year, era) +
                  std::string(9, ' ') + orvo::kVisibleText,
              "Primo  Contatto   11/08/1999     09h 40,12m         visibile");
    EXPECT_EQ(year, 1999);
    EXPECT_EQ(era, "  ");
    EXPECT_EQ(orvo::SolarLocalDateTimeText(1507900.5 + 0.5, "00", year, era), "29/05/0585 AC  12h 00,00m");
    EXPECT_EQ(year, -585);
    EXPECT_EQ(era, "AC");
}

// Minutes rounded on their own read "60.00" on the old hour and date.
TEST(SolarLocalCircumstances, RowInstantRoundsUpIntoTheNextHourDayMonthAndYear)
{
    struct Case {
        const char* source;
        double midnightJd;  // 0h UT of the date
        double seconds;     // UT seconds of the day
        const char* text;
        int year;
    };
    // Midnights: 1999 Aug 11, Aug 31, Dec 31 (Gregorian), Dec 31 of the
    // astronomical year 0 (1 BC, Julian calendar).
    const Case cases[] = {
        {"09:59:59.8 to the next hour", 2451401.5, 9 * 3600 + 3599.8, "11/08/1999     10h 00,00m", 1999},
        {"09:59:59.4 stays in its hour", 2451401.5, 9 * 3600 + 3599.4, "11/08/1999     09h 59,99m", 1999},
        {"23:59:59.8 to the next day", 2451401.5, 86399.8, "12/08/1999     00h 00,00m", 1999},
        {"end of August to September", 2451421.5, 86399.8, "01/09/1999     00h 00,00m", 1999},
        {"end of 1999 to 2000", 2451543.5, 86399.8, "01/01/2000     00h 00,00m", 2000},
        {"end of 1 BC to AD 1", 1721422.5, 86399.8, "01/01/0001     00h 00,00m", 1},
        {"12:34:32.9 to the nearest step", 2451401.5, 12 * 3600 + 34 * 60 + 32.9, "11/08/1999     12h 34,55m", 1999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        int year = 0;
        std::string era;
        const double jd = c.midnightJd + c.seconds / 86400.0;
        EXPECT_EQ(orvo::SolarLocalDateTimeText(jd, "00", year, era), c.text);
        EXPECT_EQ(year, c.year);
        EXPECT_EQ(era, "  ");
    }
}

TEST(SolarLocalCircumstances, FarOutsideThePenumbraNotVisible)
{
    EclipseState s = solarEclipseAt(1999, 8, kSydney);
    NoSettings none;
    orvo::test::RecordingReportSink sink;
    const auto out = orvo::ShowSolarLocalCircumstances(s, none.files, &sink);
    EXPECT_EQ(out.Status, SolarLocalStatus::NotVisible);
    EXPECT_EQ(out.MessageTitle, "CIRCOSTANZE LOCALI");
    EXPECT_EQ(out.Message, "Invisibile dalla località\r\n" + s.SiteName +
                               "\r\nLongit. 151,2093° E  Lat. 33,8688° S");
    EXPECT_EQ(s.SiteName.size(), 42u);
    EXPECT_TRUE(s.ChartAvailable);
    EXPECT_TRUE(sink.calls.empty());
    EXPECT_EQ(orvo::SolarLocalNotVisibleMessage(orvo::test::contextOf(s).Site), out.Message);

    // The search only gives its verdict, without a message.
    EclipseState search = solarEclipseAt(1999, 8, kSydney);
    search.ChartAvailable = false;
    const auto verdict = localOf(search, SolarLocalMode::Search);
    EXPECT_EQ(verdict.Status, SolarLocalStatus::NotVisible);
    EXPECT_TRUE(verdict.SearchSkip);
    EXPECT_TRUE(verdict.Message.empty());
    EXPECT_FALSE(search.ChartAvailable);
}

TEST(SolarLocalCircumstances, SearchVerdictWithTotalOnly)
{
    struct Case {
        const char* what;
        Site site;
        bool totalOnly;
        bool skipped;
    };
    const Case cases[] = {
        {"partial, every eclipse wanted", kCluj, false, false},
        {"partial, total ones only", kCluj, true, true},
        {"total, total ones only", kBucharest, true, false},
    };
    NoSettings none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EclipseState s = solarEclipseAt(1999, 8, c.site);
        const auto out = localOf(s, c.totalOnly ? SolarLocalMode::SearchTotalOnly : SolarLocalMode::Search);
        EXPECT_EQ(out.Status, SolarLocalStatus::Visible);
        EXPECT_EQ(out.SearchSkip, c.skipped);
        EXPECT_TRUE(out.Message.empty());
    }
}

TEST(SolarLocalCircumstances, MapPointGivesOnlyTheLocalMaximum)
{
    NoSettings none;
    EclipseState full = solarEclipseAt(1999, 8, kCluj);
    orvo::ShowSolarLocalCircumstances(full, none.files, nullptr);

    const EclipseState s = solarEclipseAt(1999, 8, kCluj);
    const auto out = localOf(s, SolarLocalMode::MapPoint);
    EXPECT_EQ(out.Status, SolarLocalStatus::MaximumFound);
    EXPECT_DOUBLE_EQ(out.LocalMaxJd, full.LocalMaxJd);
    // No magnitude: the map's point needs only the instant.
    EXPECT_EQ(out.LocalMagnitude, 0.0);
    EXPECT_TRUE(out.Message.empty());

    // A point outside the penumbra still has its local maximum, without a message.
    const EclipseState far = solarEclipseAt(1999, 8, kSydney);
    const auto farOut = localOf(far, SolarLocalMode::MapPoint);
    EXPECT_EQ(farOut.Status, SolarLocalStatus::MaximumFound);
    EXPECT_TRUE(farOut.Message.empty());
}

// Rates of the shadow spoiled so that each correction overshoots: no stage
// converges, and each stops at its pass limit. The eclipse's elements keep
// the hourly differences they were built with while the Moon of the
// session's tables is made to run faster (the rate of its mean longitude
// divided by 0.3, its place at greatest eclipse kept): the differences are
// then 0.3 of the shadow's true motion.
void spoilRates(EclipseState& s)
{
    constexpr double kRateFactor = 0.3;
    // Elements that read the series at every instant rather than from their
    // fit, so that the spoiled tables reach the stages while the hourly
    // rates stay those of the true motion.
    s.Solar.Elements = orvo::SolarEclipseElements(orvo::test::contextOf(s), s.Solar.Elements.referenceJd());
    ASSERT_EQ(s.Solar.Elements.context().Ephemeris, &s.Ephemeris);
    const double T = orvo::test::centuriesOf(s.Solar.MaxJd);
    auto& meanLongitude = s.Ephemeris.MoonLonDistCoeffs;  // L' = c0 + c1 T + ..., degrees
    const double rate = meanLongitude[1] / kRateFactor;
    meanLongitude[0] -= (rate - meanLongitude[1]) * T;
    meanLongitude[1] = rate;
}

TEST(SolarLocalCircumstances, MaximumThatDoesNotConvergeLeavesNoStaleInstantForTheMap)
{
    EclipseState s = solarEclipseAt(1999, 8, kBucharest);
    ASSERT_EQ(localOf(s, SolarLocalMode::MapPoint).Status, SolarLocalStatus::MaximumFound);
    spoilRates(s);
    const auto out = localOf(s, SolarLocalMode::MapPoint);
    EXPECT_EQ(out.Status, SolarLocalStatus::MaximumFailed);
    EXPECT_EQ(out.LocalMaxJd, 0.0);
    EXPECT_EQ(out.MessageTitle, "CIRCOSTANZE LOCALI");
    EXPECT_EQ(out.Message.substr(0, 26), "Invisibile dalla località");
}

TEST(SolarLocalCircumstances, StagesThatDoNotConvergeStopAndCountAsMissing)
{
    NoSettings none;
    EclipseState s = solarEclipseAt(1999, 8, kBucharest);
    spoilRates(s);
    orvo::test::RecordingReportSink sink;
    const auto out = orvo::ShowSolarLocalCircumstances(s, none.files, &sink);
    EXPECT_EQ(out.Status, SolarLocalStatus::NotVisible);
    EXPECT_FALSE(out.Message.empty());
    EXPECT_TRUE(sink.rows.empty());

    // An observer whose terms are not numbers: so are the corrections; the
    // stages end at once.
    EclipseState z = solarEclipseAt(1999, 8, kBucharest);
    orvo::EclipseContext context = orvo::test::contextOf(z);
    context.Site.RhoSinPhi = std::numeric_limits<double>::quiet_NaN();
    context.Site.RhoCosPhi = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(orvo::ComputeSolarLocalCircumstances(context, z.Solar, SolarLocalMode::Report).Status,
              SolarLocalStatus::NotVisible);
}

TEST(SolarLocalCircumstances, SettingsReloadedOutsideTheSearch)
{
    // The saved site is the one in force in the full mode; the search uses
    // the fields as they are.
    orvo::test::TempDir dir;
    const orvo::ProgramFiles files{dir / "program", dir / "user"};
    EclipseState saved = solarEclipseAt(1999, 8, kSydney);
    saved.Year = 1999;
    ASSERT_TRUE(orvo::SaveEclipseSettings(saved, files));

    EclipseState s = solarEclipseAt(1999, 8, kSydney);
    s.SiteLongitude = kBucharest.longitude;  // changed, not saved
    localOf(s, SolarLocalMode::Search);
    EXPECT_EQ(s.SiteLongitude, kBucharest.longitude);

    orvo::ShowSolarLocalCircumstances(s, files, nullptr);
    EXPECT_NEAR(s.SiteLongitude, kSydney.longitude, 1e-4);
}

}  // namespace
