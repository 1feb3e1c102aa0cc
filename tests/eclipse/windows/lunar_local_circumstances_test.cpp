// The lunar local circumstances: the decision by the Moon's altitude at each
// instant (with fake altitudes), the report's rows, the not-visible message,
// the search's silent decision, and real eclipses seen from Rome.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include <string>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/lunar_local_circumstances.hpp"
#include "ephemeris/calendar.hpp"
#include "../engine_test_state.hpp"
#include "../recording_report_sink.hpp"

using namespace orvo;
using orvo::test::RecordingReportSink;

namespace {

// Julian days TT of the fixture's instants.
constexpr double kU1 = 1.0, kU2 = 2.0, kMax = 3.0, kU3 = 4.0, kU4 = 5.0;
constexpr double kSemidiameter = 0.25;  // degrees
constexpr double kDip = -0.5;           // degrees

LunarContactTime contact(int hour, float minute)
{
    LunarContactTime t;
    t.Day = 16.5;
    t.Month = 7;
    t.Year = t.HistoricalYear = 2000;
    t.Hour = hour;
    t.Minute = minute;
    return t;
}

// The 16 July 2000 eclipse, total or partial, at Rome.
EclipseState fixture(bool total)
{
    EclipseState s;
    s.Kind = EclipseKind::Lunar;
    LunarGeneralCircumstances& e = s.Lunar;
    e.HasUmbralPhase = true;
    e.HasTotalPhase = total;
    e.EclipseType = total ? kLunarTotal : kLunarPartial;
    e.EclipseTitle = "Eclisse di Luna, Totale del 16/07/ 2000  ";
    for (int i = 1; i <= 7; ++i) e.LunarEventText.set(i, kLunarEventTexts[i - 1]);
    e.U1Jd = kU1, e.U2Jd = kU2, e.MaxJd = kMax, e.U3Jd = kU3, e.U4Jd = kU4;
    e.LunarU1 = contact(11, 57.6f);
    e.LunarU2 = contact(13, 2.0f);
    e.LunarU3 = contact(14, 49.0f);
    e.LunarU4 = contact(15, 54.0f);
    e.LunarMaxDay = 16.5;
    e.LunarMaxMonth = 7;
    e.MaxHistoricalYear = 2000;
    e.LunarMaxHour = 13;
    e.LunarMaxMinute = 55.6f;
    e.Magnitude = 1.768f;
    s.SiteName = "Roma                  Lazio               ";
    s.SiteLongitude = 12.5;
    s.SiteLatitude = 41.9;
    s.SiteHeight = 20.0f;
    return s;
}

MoonAltitudeFunction fakeAltitudes(std::map<double, double> altitudes)
{
    return [altitudes](EclipseState&, double jd, double) {
        MoonAltitude a;
        a.Altitude = altitudes.at(jd);
        a.Semidiameter = kSemidiameter;
        a.Dip = kDip;
        return a;
    };
}

}  // namespace

TEST(LunarLocalCircumstances, VisibilityByTheAltitudes)
{
    // The disc must clear the dipped horizon at U1 and U4 (altitude above
    // -0.25 here), the centre at U2, U3 and greatest eclipse (above -0.5).
    struct Case {
        const char* source;
        bool total;
        double u1, u2, max, u3, u4;
        bool visible;
    };
    const Case cases[] = {
        {"all below", true, -5, -5, -5, -5, -5, false},
        {"total, only the maximum up", true, -5, -5, -0.49, -5, -5, true},
        {"total, centre on the dipped horizon", true, -5, -0.5, -0.5, -0.5, -5, false},
        {"partial, only the maximum up", false, -5, -5, 10, -5, -5, false},
        {"partial, U1 disc half up", false, -0.3, -5, -5, -5, -5, false},
        {"partial, U1 disc above", false, -0.24, -5, -5, -5, -5, true},
        {"partial, U4 up", false, -5, -5, -5, -5, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseState s = fixture(c.total);
        RecordingReportSink sink;
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(
            s, &sink, fakeAltitudes({{kU1, c.u1}, {kU2, c.u2}, {kMax, c.max}, {kU3, c.u3}, {kU4, c.u4}}));
        EXPECT_EQ(out.Visible, c.visible);
        if (c.visible) {
            EXPECT_EQ(s.ListType, ListType::LunarLocal);
            EXPECT_EQ(sink.rows.size(), c.total ? 5u : 3u);
            EXPECT_TRUE(out.Message.empty());
        } else {
            EXPECT_TRUE(sink.calls.empty());
            EXPECT_EQ(s.ListType, ListType::None);
            EXPECT_EQ(out.Message, "Invisibile dalla località\nRoma                  Lazio               \n"
                                   "Longit. 012,5000° E  Lat. 41,9000° N");
            EXPECT_EQ(s.ChartAvailable, c.total);
        }
    }
}

TEST(LunarLocalCircumstances, RowsAndHeader)
{
    EclipseState s = fixture(true);
    RecordingReportSink sink;
    ShowLunarLocalCircumstances(s, &sink, fakeAltitudes({{kU1, 1}, {kU2, -1}, {kMax, 5}, {kU3, 5}, {kU4, 5}}));
    ASSERT_EQ(sink.rows.size(), 5u);
    EXPECT_EQ(sink.rows[0], " Inizio Eclisse Parziale    16/07/2000     11h 57,60m       visibile");
    EXPECT_EQ(sink.rows[1], " Inizio Eclisse Totale      16/07/2000     13h 02,00m       invisib.");
    // The duration of totality from U3 - U2 (TT days): two days in the fixture.
    EXPECT_EQ(sink.rows[2], " Massimo dell'Eclisse       16/07/2000     13h 55,60m 1,768 visibile 48h00m");
    EXPECT_EQ(sink.rows[4].substr(0, 28), " Fine   Eclisse Parziale    ");
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(s.ListEventLon.get(i), 12.5);
    EXPECT_DOUBLE_EQ(s.ListEventJd.get(3), kMax);
    EXPECT_EQ(s.ReportText,
              "CIRCOSTANZE LOCALI\r\n\r\nEclisse di Luna, Totale del 16/07/ 2000  \r\n\r\nRoma                  Lazio\r\n"
              "Longit. 012,5000° E   Lat. 41,9000° N  Altezza  00020 m\r\n\r\n" +
                  std::string(31, ' ') + "Data       Ist.(T.U.) Magnit.        Durata");
    EXPECT_NE(sink.printed.find("\nRoma                  Lazio\n"), std::string::npos);
}

TEST(LunarLocalCircumstances, SearchDecidesSilently)
{
    struct Case {
        double altitude;
        float magnitude;
        bool totalOnly;
        bool skip;
    };
    const Case cases[] = {{-5, 1.5f, false, true}, {5, 0.5f, false, false}, {5, 0.5f, true, true}, {5, 1.2f, true, false}};
    for (const Case& c : cases) {
        EclipseState s = fixture(false);
        s.SearchMode = true;
        s.SearchTotalOnly = c.totalOnly;
        s.Lunar.Magnitude = c.magnitude;
        RecordingReportSink sink;
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(
            s, &sink, fakeAltitudes({{kU1, c.altitude}, {kMax, c.altitude}, {kU4, c.altitude}}));
        EXPECT_EQ(s.SearchSkip, c.skip);
        EXPECT_TRUE(out.Message.empty());
        EXPECT_TRUE(sink.calls.empty());
    }
}

// Seen from Rome (12.5 E, 41.9 N): on 21 January 2000 the Moon is high in
// the sky during the whole eclipse (greatest eclipse 04:44 UT, before local
// moonset about 07:30 UT); on 16 July 2000 the eclipse falls at midday
// (11:57-15:54 UT) with the Moon below the horizon.
TEST(LunarLocalCircumstances, TwoEclipsesOf2000SeenFromRome)
{
    for (int index : {1, 2}) {
        EclipseState s = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
        s.SiteLongitude = 12.5;
        s.SiteLatitude = 41.9;
        s.SiteHeight = 20.0f;
        UpdateObserverGeocentric(s);
        FindEclipsesOfYear(s, EclipseKind::Lunar);
        ASSERT_GE(s.YearTable.Count, 2);
        SelectEclipse(s, index);
        RecordingReportSink sink;
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(s, &sink);
        SCOPED_TRACE(s.Lunar.EclipseTitle);
        if (s.Lunar.LunarMaxMonth == 1) {
            EXPECT_TRUE(out.Visible);
            ASSERT_EQ(sink.rows.size(), 5u);
            for (const std::string& row : sink.rows) EXPECT_NE(row.find("visibile"), std::string::npos) << row;
        } else {
            EXPECT_EQ(s.Lunar.LunarMaxMonth, 7);
            EXPECT_FALSE(out.Visible);
        }
    }
}

namespace {

// The Moon's altitude at Rome from the catalogue's geocentric place at
// greatest eclipse (right ascension hours, declination degrees) and the mean
// sidereal time of jdUt (Meeus, Astronomical Algorithms, formula 12.4), less
// the Moon's parallax in altitude (0.95 degree times the cosine of the
// altitude): a reference independent of the engine's ephemeris.
double referenceAltitude(double jdUt, double raHours, double decDeg, double lonDeg, double latDeg)
{
    constexpr double kPi = 3.14159265358979323846;
    const double d = jdUt - 2451545.0;
    const double gmst = 280.46061837 + 360.98564736629 * d;
    const double hourAngle = (gmst + lonDeg - raHours * 15.0) * kPi / 180.0;
    const double phi = latDeg * kPi / 180.0, dec = decDeg * kPi / 180.0;
    const double alt = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle));
    return alt * 180.0 / kPi - 0.95 * std::cos(alt);
}

}  // namespace

// The total lunar eclipses of 2000-2030 seen from Rome, against NASA's
// catalogue of lunar eclipses (Espenak; tests/data/eclipses): the contacts
// are greatest eclipse -/+ the partial and total semi-durations. Tolerances:
// the engine's instants are within a minute of the true ones (its greatest
// eclipse meets the catalogue to 60 s), and the catalogue gives greatest
// eclipse and the semi-durations to the whole minute, so its contacts carry
// up to 1 minute more of rounding: 2 minutes in all. Its place of the
// Moon is that of greatest eclipse, so the Moon moves up to 1 degree from it
// by U1 or U4; visibility is compared where the reference altitude is more
// than 3 degrees from the contact's threshold.
TEST(LunarLocalCircumstances, TotalEclipses2000To2030SeenFromRomeAgreeWithTheCatalogue)
{
    constexpr double kContactToleranceMinutes = 2.0;
    constexpr double kAltitudeMarginDegrees = 3.0;
    constexpr double kRomeLon = 12.4833, kRomeLat = 41.9;
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/eclipses/lunar_1901_2100.csv");
    ASSERT_TRUE(in) << "catalogue missing";
    std::string line;
    std::getline(in, line);
    int checked = 0;
    double worst = 0.0;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string cell; std::getline(ss, cell, ',');) f.push_back(cell);
        if (f.size() < 11 || f[2].empty() || f[2][0] != 'T') continue;
        const int year = std::stoi(f[0].substr(0, 4)), month = std::stoi(f[0].substr(5, 2)),
                  day = std::stoi(f[0].substr(8, 2));
        if (year < 2000 || year > 2030) continue;
        SCOPED_TRACE(f[0]);
        const double greatest = DateToJulian(year, month, day, std::stoi(f[1].substr(0, 2)),
                                             std::stoi(f[1].substr(3, 2)), 0);
        const double partial = std::stod(f[7]) / 1440.0, total = std::stod(f[8]) / 1440.0;
        const double ra = std::stod(f[9]), dec = std::stod(f[10]);

        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Lunar);
        s.SiteLongitude = kRomeLon;
        s.SiteLatitude = kRomeLat;
        s.SiteHeight = 20.0f;
        UpdateObserverGeocentric(s);
        FindEclipsesOfYear(s, EclipseKind::Lunar);
        bool found = false;
        for (int i = 1; i <= s.YearTable.Count && !found; ++i) {
            SelectEclipse(s, i);
            found = s.Lunar.HasTotalPhase && s.Lunar.LunarMaxMonth == month &&
                    std::abs(static_cast<int>(s.Lunar.LunarMaxDay) - day) <= 1;
        }
        ASSERT_TRUE(found);
        RecordingReportSink sink;
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(s, &sink);
        // U1, U2, greatest, U3, U4 of the catalogue, UT; their thresholds.
        const double ref[5] = {greatest - partial, greatest - total, greatest, greatest + total, greatest + partial};
        const double engine[5] = {s.Lunar.U1Jd, s.Lunar.U2Jd, s.Lunar.MaxJd, s.Lunar.U3Jd, s.Lunar.U4Jd};
        for (int k = 0; k < 5; ++k) {
            const double minutes = std::abs(engine[k] - s.DeltaT - ref[k]) * 1440.0;
            worst = std::max(worst, minutes);
            EXPECT_LE(minutes, kContactToleranceMinutes) << "contact " << k;
            const double alt = referenceAltitude(ref[k], ra, dec, kRomeLon, kRomeLat);
            const double threshold = (k == 0 || k == 4) ? 0.25 : 0.0;
            if (std::abs(alt - threshold) < kAltitudeMarginDegrees) continue;
            const bool visible = alt > threshold;
            if (!out.Visible) {
                EXPECT_FALSE(visible) << "contact " << k << " altitude " << alt;
            } else {
                ASSERT_EQ(sink.rows.size(), 5u);
                EXPECT_EQ(sink.rows[k].find("visibile") != std::string::npos, visible)
                    << sink.rows[k] << " altitude " << alt;
            }
            ++checked;
        }
    }
    std::printf("worst contact difference %.2f min, %d visibilities compared\n", worst, checked);
    EXPECT_GT(checked, 50);
}

// Seen from New York (74.0060 W, 40.7128 N): contacts whose minutes round to
// 60.00 read as the next hour, as the general report beside them does.
TEST(LunarLocalCircumstances, MinutesThatRoundToSixtyCarryIntoTheHour)
{
    struct Case {
        const char* source;
        int year;
        int month;
        const char* firstRow;
    };
    const Case cases[] = {
        {"25/05/1975", 1975, 5, " Inizio Eclisse Parziale    25/05/1975     04h 00,00m       visibile"},
        {"15/11/1872", 1872, 11, " Inizio Eclisse Parziale    15/11/1872     05h 00,00m       visibile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseState s = orvo::test::makeEngineState(c.year, EclipseKind::Lunar);
        s.SiteName = FixedText("NEW YORK", 22) + FixedText("NEW YORK", 20);
        s.SiteLongitude = -74.0060;
        s.SiteLatitude = 40.7128;
        s.SiteHeight = 10.0f;
        UpdateObserverGeocentric(s);
        FindEclipsesOfYear(s, EclipseKind::Lunar);
        bool found = false;
        for (int i = 1; i <= s.YearTable.Count && !found; ++i) {
            SelectEclipse(s, i);
            found = s.Lunar.LunarMaxMonth == c.month;
        }
        ASSERT_TRUE(found);
        RecordingReportSink sink;
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(s, &sink);
        ASSERT_TRUE(out.Visible);
        ASSERT_FALSE(sink.rows.empty());
        EXPECT_EQ(sink.rows[0], c.firstRow);
        for (const std::string& row : sink.rows) EXPECT_EQ(row.find("60,00m"), std::string::npos) << row;
    }
}
