// The finders against NASA's catalogues of every solar and lunar eclipse of
// 1901-2100 (F. Espenak, Five Millennium Catalogs; tests/data/eclipses):
// the same eclipses, the same kind, greatest eclipse in dynamical time, gamma
// and magnitude, year by year. The worst differences are printed.
//
// Differences in meaning between the two classifications:
// - Solar: the finder classifies from the lunation series (gamma, u). Its
//   codes map onto the catalogue's letters as 1 -> P, 3 -> T+/T-
//   (non-central total), 4 -> A+/A- (non-central annular), 5 -> T, 6 -> A,
//   7 "Anulare" -> A, 7 "Anulare Totale" -> H. A hybrid eclipse whose umbral
//   cone ends close to the Earth's surface is told from a total or an annular
//   one by u at the 0.0001 level, below what the abridged series resolve, so
//   the test accepts, for catalogue H, codes 5 and 7, and for a code 7 row the
//   catalogue letters H, A and T. Of 1901-2100 one row differs so: 1948-05
//   (catalogue A, gamma 0.4133) is code 7 "Anulare Totale"; all 13 catalogue
//   hybrids are code 7 "Anulare Totale".
// - Solar non-central eclipses: the finder calls every eclipse with
//   0.9972 <= |gamma| <= 1.026 non-central total or annular (codes 3, 4), the
//   rough limit within which part of the umbral cone may touch the Earth
//   (Meeus, Astronomical Algorithms, ch. 54). The test accepts codes 3 and 4
//   for a finder's row of a catalogue P there: 1920-05, 2051-04, 2054-09,
//   2062-03, 2062-09, 2083-02, 2086-12; and, within the finder's gamma error
//   of the central limit, for a catalogue central eclipse of the same kind:
//   2003-05 (An, gamma 0.9960, finder's 0.9984). The general circumstances
//   then settle the kind on the Besselian elements (central only where the
//   axis meets the Earth, non-central where only the umbra does, partial
//   otherwise): every settled kind maps one to one onto the catalogue's, but
//   for the hybrid of the finder's u noted above (1948-05). Every finder's
//   row whose code does not map one to one is printed.
// - Grazing eclipses: the finder's gamma from the lunation series is good to
//   about 0.005, so the finder takes candidates that much beyond the limit
//   1.5432 + u and drops those whose penumbra misses the Earth on the
//   elements: 1935-01-05 (Pe, magnitude 0.0013, catalogue gamma -1.5381,
//   finder's -1.5411 against the limit 1.5386) is found.
// - Lunar: catalogue N (penumbral, Nb and Ne included) -> 1, P -> 2, T -> 3.
// - Instants: the catalogue gives solar greatest eclipse in TT and lunar in UT
//   to the minute; the lunar TT is the catalogue's UT plus its delta T,
//   interpolated between the neighbouring solar eclipses.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/lunar_circumstances.hpp"
#include "eclipse/engine/solar_circumstances.hpp"
#include "engine_test_state.hpp"

namespace {

using orvo::EclipseKind;
using orvo::EclipseState;

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 2100;
constexpr double kSecondsPerDay = 86400.0;

std::string dataFile(const char* name) { return std::string(ORVO_TEST_DATA_DIR) + "/eclipses/" + name; }

// Julian day of a Gregorian date with fraction of the day (Meeus, Astronomical
// Algorithms, ch. 7).
double gregorianJd(int year, int month, double day)
{
    if (month <= 2) {
        year -= 1;
        month += 12;
    }
    const int a = year / 100;
    const int b = 2 - a + a / 4;
    return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + b - 1524.5;
}

std::vector<std::string> splitCsv(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, ',')) fields.push_back(field);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

double hoursOf(const std::string& hms)
{
    int h = 0, m = 0, sec = 0;
    std::sscanf(hms.c_str(), "%d:%d:%d", &h, &m, &sec);
    return h + m / 60.0 + sec / 3600.0;
}

struct CatalogueEclipse {
    int Year = 0;
    int Month = 0;
    double JdTT = 0.0;  // greatest eclipse
    std::string Type;
    double Gamma = 0.0;
    double Magnitude = 0.0;   // solar: magnitude; lunar: penumbral or umbral by type
    double DeltaTSeconds = 0.0;
    bool Matched = false;
};

std::vector<CatalogueEclipse> readSolarCatalogue()
{
    std::vector<CatalogueEclipse> rows;
    std::ifstream in(dataFile("solar_1901_2100.csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = splitCsv(line);
        if (f.size() < 7) continue;
        CatalogueEclipse e;
        int day = 0;
        std::sscanf(f[0].c_str(), "%d-%d-%d", &e.Year, &e.Month, &day);
        e.JdTT = gregorianJd(e.Year, e.Month, day + hoursOf(f[1]) / 24.0);
        e.DeltaTSeconds = std::stod(f[2]);
        e.Type = f[4];
        e.Gamma = std::stod(f[5]);
        e.Magnitude = std::stod(f[6]);
        rows.push_back(e);
    }
    return rows;
}

// Delta T of the catalogue at a Julian day, interpolated between the solar
// eclipses around it.
double catalogueDeltaTSeconds(const std::vector<CatalogueEclipse>& solar, double jd)
{
    for (std::size_t i = 1; i < solar.size(); ++i) {
        if (solar[i].JdTT >= jd) {
            const auto& a = solar[i - 1];
            const auto& b = solar[i];
            return a.DeltaTSeconds + (b.DeltaTSeconds - a.DeltaTSeconds) * (jd - a.JdTT) / (b.JdTT - a.JdTT);
        }
    }
    return solar.back().DeltaTSeconds;
}

std::vector<CatalogueEclipse> readLunarCatalogue(const std::vector<CatalogueEclipse>& solar)
{
    std::vector<CatalogueEclipse> rows;
    std::ifstream in(dataFile("lunar_1901_2100.csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = splitCsv(line);
        if (f.size() < 7) continue;
        CatalogueEclipse e;
        int day = 0;
        std::sscanf(f[0].c_str(), "%d-%d-%d", &e.Year, &e.Month, &day);
        const double jdUt = gregorianJd(e.Year, e.Month, day + hoursOf(f[1] + ":00") / 24.0);
        e.DeltaTSeconds = catalogueDeltaTSeconds(solar, jdUt);
        e.JdTT = jdUt + e.DeltaTSeconds / kSecondsPerDay;
        e.Type = f[2];
        e.Gamma = std::stod(f[4]);
        e.Magnitude = e.Type[0] == 'N' ? std::stod(f[5]) : std::stod(f[6]);
        rows.push_back(e);
    }
    return rows;
}

// The catalogue letters a finder's solar row may carry.
bool solarKindAgrees(const orvo::EclipseYearRow& row, const std::string& type, double catalogueGamma)
{
    constexpr double kNonCentralGammaLimit = 1.026;
    constexpr double kCentralGammaLimit = 0.9972;
    constexpr double kFinderGammaError = 0.005;
    const bool mayBeNonCentral = std::fabs(catalogueGamma) <= kNonCentralGammaLimit;
    const bool nearCentralLimit = std::fabs(catalogueGamma) >= kCentralGammaLimit - kFinderGammaError;
    const char letter = type[0];
    const bool nonCentral = type.size() > 1 && (type[1] == '+' || type[1] == '-');
    const bool hybrid = row.TypeText.rfind(orvo::kSolarAnnularTotalText, 0) == 0;
    switch (row.TypeCode) {
    case orvo::kSolarPartial: return letter == 'P';
    case orvo::kSolarNonCentralTotal:
        return (letter == 'T' && (nonCentral || nearCentralLimit)) || (letter == 'P' && mayBeNonCentral);
    case orvo::kSolarNonCentralAnnular:
        return (letter == 'A' && (nonCentral || nearCentralLimit)) || (letter == 'P' && mayBeNonCentral);
    case orvo::kSolarCentralTotal: return (letter == 'T' && !nonCentral) || letter == 'H';
    case orvo::kSolarCentralAnnular: return letter == 'A' && !nonCentral;
    case orvo::kSolarAnnularTotal: return hybrid ? (letter == 'H' || letter == 'A' || letter == 'T') :
                                                   (letter == 'A' || letter == 'H');
    default: return false;
    }
}

// The catalogue's kind in the finder's terms, one to one: P partial, T or A
// with a "+"/"-" non-central, T, A (any other suffix) central, H hybrid.
std::string catalogueKindOf(const std::string& type)
{
    const bool nonCentral = type.size() > 1 && (type[1] == '+' || type[1] == '-');
    switch (type[0]) {
    case 'P': return "P";
    case 'T': return nonCentral ? "T non-central" : "T";
    case 'A': return nonCentral ? "A non-central" : "A";
    case 'H': return "H";
    default: return type;
    }
}

// The catalogue letters a settled solar kind may carry: one to one, but for
// the finder's hybrid (code 7 "Anulare Totale"), which the abridged series
// cannot tell from a total or an annular path (see above).
bool settledKindAgrees(const orvo::EclipseYearRow& row, const std::string& type)
{
    const char letter = type[0];
    const bool nonCentral = type.size() > 1 && (type[1] == '+' || type[1] == '-');
    const bool hybrid = row.TypeText.rfind(orvo::kSolarAnnularTotalText, 0) == 0;
    switch (row.TypeCode) {
    case orvo::kSolarPartial: return letter == 'P';
    case orvo::kSolarNonCentralTotal: return letter == 'T' && nonCentral;
    case orvo::kSolarNonCentralAnnular: return letter == 'A' && nonCentral;
    case orvo::kSolarCentralTotal: return (letter == 'T' && !nonCentral) || letter == 'H';
    case orvo::kSolarCentralAnnular: return (letter == 'A' && !nonCentral) || letter == 'H';
    case orvo::kSolarAnnularTotal:
        return hybrid ? (letter == 'H' || letter == 'A' || letter == 'T') : (letter == 'A' || letter == 'H');
    default: return false;
    }
}

std::string finderKindOf(const orvo::EclipseYearRow& row)
{
    switch (row.TypeCode) {
    case orvo::kSolarPartial: return "P";
    case orvo::kSolarNonCentralTotal: return "T non-central";
    case orvo::kSolarNonCentralAnnular: return "A non-central";
    case orvo::kSolarCentralTotal: return "T";
    case orvo::kSolarCentralAnnular: return "A";
    case orvo::kSolarAnnularTotal:
        return row.TypeText.rfind(orvo::kSolarAnnularTotalText, 0) == 0 ? "H" : "A";
    default: return "?";
    }
}

int lunarCodeOf(const std::string& type)
{
    switch (type[0]) {
    case 'N': return orvo::kLunarPenumbral;
    case 'P': return orvo::kLunarPartial;
    case 'T': return orvo::kLunarTotal;
    default: return -1;
    }
}

// Greatest solar eclipse as the instant of least distance of the shadow axis
// from the Earth's centre (x^2 + y^2 least), by Newton steps on the Besselian
// elements; gamma carries the sign of y; the magnitude at that instant from
// l1 and l2 (Explanatory Supplement, 1961, ch. 9): for an axis that misses
// the Earth (L1 - delta) / (L1 + L2) with delta its distance from the limb of
// the flattened Earth, otherwise the ratio of the diameters at the point on
// the axis.
struct SolarGreatest {
    double JdTT = 0.0;
    double Gamma = 0.0;
    double Magnitude = 0.0;
};

orvo::BesselianElements elementsAt(const orvo::EclipseContext& context, double jd)
{
    return orvo::ComputeEclipseStep(context, jd, orvo::StepWork::Elements, orvo::EphemerisDetail::WithParallaxes)
        .Elements;
}

SolarGreatest refineSolarGreatest(const orvo::EclipseContext& context, double jd)
{
    constexpr double kStepDays = 10.0 / 1440.0;
    double t = jd;
    for (int pass = 0; pass < 4; ++pass) {
        const auto a = elementsAt(context, t + kStepDays);
        const double xa = a.X, ya = a.Y;
        const auto b = elementsAt(context, t - kStepDays);
        const double xb = b.X, yb = b.Y;
        const auto now = elementsAt(context, t);
        const double xr = (xa - xb) / (2.0 * kStepDays), yr = (ya - yb) / (2.0 * kStepDays);
        t -= (now.X * xr + now.Y * yr) / (xr * xr + yr * yr);
    }
    const auto e = elementsAt(context, t);
    SolarGreatest g;
    g.JdTT = t;
    const double m = std::hypot(e.X, e.Y);
    g.Gamma = e.Y >= 0.0 ? m : -m;
    const double rho1Squared = 1.0 - context.Earth.E2 * e.CosD * e.CosD;
    const double limb = 1.0 / std::sqrt((e.X * e.X + e.Y * e.Y / rho1Squared) / (m * m));
    if (m > limb) {
        g.Magnitude = (e.L1 - (m - limb)) / (e.L1 + e.L2);
    } else {
        const double zeta = std::sqrt(1.0 - m * m);
        const double l1 = e.L1 - zeta * e.TanF1, l2 = e.L2 - zeta * e.TanF2;
        g.Magnitude = (l1 - l2) / (l1 + l2);
    }
    return g;
}

struct Worst {
    double Value = 0.0;
    std::string Where;
    void note(double difference, const std::string& where)
    {
        if (std::fabs(difference) > std::fabs(Value)) {
            Value = difference;
            Where = where;
        }
    }
};

std::string describe(const CatalogueEclipse& c)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d %s", c.Year, c.Month, c.Type.c_str());
    return text;
}

CatalogueEclipse* findCatalogueRow(std::vector<CatalogueEclipse>& rows, double jd, double windowDays)
{
    for (auto& c : rows) {
        if (std::fabs(c.JdTT - jd) < windowDays) return &c;
    }
    return nullptr;
}

}  // namespace

// The greatest eclipse from the abridged series of the Sun and the Moon;
// NASA's catalogue rests on full ephemerides. Over the two centuries the
// difference stays within a minute (solar 19 s at worst, lunar 55 s, of
// which up to 30 s come from the catalogue's lunar times given to the minute).
constexpr double kGreatestEclipseToleranceSeconds = 60.0;
// Gamma and magnitude from the same elements: a minute of time moves gamma by
// about 0.0001, the series' errors of a few arc-seconds by less than 0.002.
constexpr double kGammaTolerance = 0.005;
constexpr double kMagnitudeTolerance = 0.005;
// The solar finder's own gamma and partial magnitude come from the short
// lunation series of Astronomical Formulae for Calculators, whose truncated
// periodic terms leave errors of a few thousandths in gamma (0.0045 at worst
// here) and, through the divisor 0.546 + 2u, about twice that in magnitude.
constexpr double kFinderGammaTolerance = 0.005;
constexpr double kFinderSolarMagnitudeTolerance = 0.01;
// The lunar finder's magnitude comes from the first estimate of greatest
// eclipse, within a minute of the corrected one: well within 0.005.
constexpr double kFinderLunarMagnitudeTolerance = 0.005;
// Catalogue eclipses the solar finder may miss (see above), by date: none.
const std::vector<std::string> kGrazingEclipsesMissed = {};

TEST(EclipseCatalogue, SolarFinderAgreesWithNasaCatalogue1901To2100)
{
    auto catalogue = readSolarCatalogue();
    ASSERT_EQ(catalogue.size(), 452u);
    Worst instant, gamma, magnitude, finderGamma, finderMagnitude;
    int found = 0;
    std::vector<std::string> differences;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        const auto outcome = orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        EXPECT_TRUE(outcome.Message.empty()) << year;
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            const orvo::EclipseYearRow row = s.YearTable.Rows[i];
            SCOPED_TRACE(testing::Message() << "solar row " << i << " of " << year << ": " << row.TypeText);
            CatalogueEclipse* c = findCatalogueRow(catalogue, row.Jd, 1.0);
            ASSERT_NE(c, nullptr) << "an eclipse the catalogue does not hold, JD " << row.Jd;
            EXPECT_FALSE(c->Matched);
            c->Matched = true;
            ++found;
            const std::string where = describe(*c);
            EXPECT_TRUE(solarKindAgrees(row, c->Type, c->Gamma)) << where << " code " << row.TypeCode;
            if (finderKindOf(row) != catalogueKindOf(c->Type)) {
                const std::string text = row.TypeText.substr(0, row.TypeText.find_last_not_of(' ') + 1);
                char line[160];
                std::snprintf(line, sizeof line, "%s (gamma %.4f) -> code %d %s (gamma %.4f)", where.c_str(),
                              c->Gamma, row.TypeCode, text.c_str(), row.Gamma);
                differences.emplace_back(line);
            }
            const SolarGreatest g = refineSolarGreatest(orvo::test::contextOf(s), row.Jd);
            const double dt = (g.JdTT - c->JdTT) * kSecondsPerDay;
            EXPECT_NEAR(dt, 0.0, kGreatestEclipseToleranceSeconds) << where;
            EXPECT_NEAR(g.Gamma, c->Gamma, kGammaTolerance) << where;
            EXPECT_NEAR(g.Magnitude, c->Magnitude, kMagnitudeTolerance) << where;
            EXPECT_NEAR(row.Gamma, c->Gamma, kFinderGammaTolerance) << where;
            instant.note(dt, where);
            gamma.note(g.Gamma - c->Gamma, where);
            magnitude.note(g.Magnitude - c->Magnitude, where);
            finderGamma.note(row.Gamma - c->Gamma, where);
            if (row.TypeCode == orvo::kSolarPartial) {
                EXPECT_NEAR(row.Magnitude, c->Magnitude, kFinderSolarMagnitudeTolerance) << where;
                finderMagnitude.note(row.Magnitude - c->Magnitude, where);
            }
        }
    }
    for (const auto& c : catalogue) {
        const bool grazing = std::find(kGrazingEclipsesMissed.begin(), kGrazingEclipsesMissed.end(),
                                       describe(c).substr(0, 7)) != kGrazingEclipsesMissed.end();
        EXPECT_TRUE(c.Matched || grazing) << "missing: " << describe(c);
    }
    EXPECT_EQ(found, 452 - static_cast<int>(kGrazingEclipsesMissed.size()));
    std::printf("solar: greatest eclipse worst %.1f s (%s), gamma %.4f (%s), magnitude %.4f (%s)\n", instant.Value,
                instant.Where.c_str(), gamma.Value, gamma.Where.c_str(), magnitude.Value, magnitude.Where.c_str());
    std::printf("solar finder: gamma worst %.4f (%s), partial magnitude %.4f (%s)\n", finderGamma.Value,
                finderGamma.Where.c_str(), finderMagnitude.Value, finderMagnitude.Where.c_str());
    std::printf("solar classification differing from the catalogue's (%zu rows):\n", differences.size());
    for (const auto& d : differences) std::printf("  %s\n", d.c_str());
}

TEST(EclipseCatalogue, LunarFinderAgreesWithNasaCatalogue1901To2100)
{
    const auto solar = readSolarCatalogue();
    auto catalogue = readLunarCatalogue(solar);
    ASSERT_EQ(catalogue.size(), 460u);
    Worst instant, estimate, gamma, magnitude, finderMagnitude;
    int found = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Lunar);
        const auto outcome = orvo::FindEclipsesOfYear(s, EclipseKind::Lunar);
        EXPECT_TRUE(outcome.Message.empty()) << year;
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            const orvo::EclipseYearRow row = s.YearTable.Rows[i];
            SCOPED_TRACE(testing::Message() << "lunar row " << i << " of " << year << ": " << row.TypeText);
            CatalogueEclipse* c = findCatalogueRow(catalogue, row.Jd, 1.0);
            ASSERT_NE(c, nullptr) << "an eclipse the catalogue does not hold, JD " << row.Jd;
            EXPECT_FALSE(c->Matched);
            c->Matched = true;
            ++found;
            const std::string where = describe(*c);
            EXPECT_EQ(row.TypeCode, lunarCodeOf(c->Type)) << where;
            // The general circumstances of the row: the corrected greatest eclipse.
            orvo::SelectEclipse(s, i);
            const orvo::LunarGeneralCircumstances& l = s.Lunar;
            const double dt = (l.MaxJd - c->JdTT) * kSecondsPerDay;
            EXPECT_NEAR(dt, 0.0, kGreatestEclipseToleranceSeconds) << where;
            // Gamma: the least distance in Earth radii, north or south of the
            // shadow's centre as the Moon stands at greatest eclipse.
            const auto atMax = orvo::ComputeSunMoonEphemeris(orvo::test::contextOf(s), orvo::test::centuriesOf(l.MaxJd),
                                                             orvo::EphemerisDetail::WithShadowOffsets);
            const double g = (atMax.MoonOffsetY >= 0.0f ? 1.0 : -1.0) * l.LunarMaxDistance / atMax.MoonParallaxArcsec;
            EXPECT_NEAR(g, c->Gamma, kGammaTolerance) << where;
            EXPECT_NEAR(l.Magnitude, c->Magnitude, kMagnitudeTolerance) << where;
            EXPECT_NEAR(row.Magnitude, c->Magnitude, kFinderLunarMagnitudeTolerance) << where;
            instant.note(dt, where);
            estimate.note((row.Jd - c->JdTT) * kSecondsPerDay, where);
            gamma.note(g - c->Gamma, where);
            magnitude.note(l.Magnitude - c->Magnitude, where);
            finderMagnitude.note(row.Magnitude - c->Magnitude, where);
        }
    }
    for (const auto& c : catalogue) EXPECT_TRUE(c.Matched) << "missing: " << describe(c);
    EXPECT_EQ(found, 460);
    std::printf("lunar: greatest eclipse worst %.1f s (%s), first estimate %.1f s (%s)\n", instant.Value,
                instant.Where.c_str(), estimate.Value, estimate.Where.c_str());
    std::printf("lunar: gamma worst %.4f (%s), magnitude %.4f (%s), finder's magnitude %.4f (%s)\n", gamma.Value,
                gamma.Where.c_str(), magnitude.Value, magnitude.Where.c_str(), finderMagnitude.Value,
                finderMagnitude.Where.c_str());
}

// The general circumstances of every solar eclipse of 1901-2100 against the
// catalogue. After them a non-central eclipse that misses the Earth is
// partial (code 1); the codes map onto the catalogue's letters as for the
// finder above (hybrid H as 5 or 7). Greatest eclipse is the least distance
// of the shadow axis from the Earth's centre in both. The place of greatest
// eclipse is compared for central eclipses, where it is the point of the axis
// on the Earth, and the central duration where the catalogue gives one.
// The finder's non-central eclipses that the catalogue calls partial keep
// codes 3 and 4: the search for the surface point nearest the axis asks only
// that the penumbra reach it, which it always does for these. So the rows
// whose code does not map one to one are the finder's nine (printed): seven
// catalogue P as codes 3 and 4, 1948-05 A as code 7 and 2003-05 An as code 4;
// every catalogue hybrid H is code 7 "Anulare Totale", and its place and
// central duration are checked like those of the other central eclipses.
// Tolerances: the instant as above. The place: the engine's greatest eclipse
// is up to 19 s off the catalogue's (the abridged series), and near the limb
// the axis runs over the ground fast, 0.6 degree of longitude at 69 S for
// 1985-11-12; the longitude is therefore compared as the east-west arc, its
// difference times the cosine of the latitude (0.22 degree there), the
// latitude as it is. The places are computed with the catalogue's delta T
// (the engine's fixed delta T), so that they do not depend on the engine's
// own: a minute of time moves them east or west by a quarter of a degree.
// The duration: from the shadow's width and speed at the
// point; for 1963-1967 the engine takes the Moon's radius then adopted
// (k = 0.2724807 against the catalogue's 0.2722810), which lengthens the
// totality of 1965-05-30 by about 5 s.
constexpr double kPlaceToleranceDegrees = 0.5;
constexpr double kCentralDurationToleranceSeconds = 5.0;

namespace {

double longitudeDifference(double a, double b)
{
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

struct SolarCatalogueExtras {
    double Lat = 0.0;
    double Lon = 0.0;
    double DurationSeconds = -1.0;  // none
};

std::map<std::string, SolarCatalogueExtras> readSolarExtras()
{
    std::map<std::string, SolarCatalogueExtras> extras;
    std::ifstream in(dataFile("solar_1901_2100.csv"));
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        const auto f = splitCsv(line);
        if (f.size() < 12) continue;
        SolarCatalogueExtras e;
        e.Lat = std::stod(f[7]);
        e.Lon = std::stod(f[8]);
        if (!f[11].empty()) e.DurationSeconds = std::stod(f[11]);
        extras[f[0].substr(0, 7)] = e;
    }
    return extras;
}

}  // namespace

TEST(EclipseCatalogue, SolarGeneralCircumstancesAgreeWithNasaCatalogue1901To2100)
{
    auto catalogue = readSolarCatalogue();
    const auto extras = readSolarExtras();
    Worst instant, latitude, longitude, eastWest, duration;
    std::vector<std::string> changed, differing;
    int computed = 0;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        EclipseState s = orvo::test::makeEngineState(year, EclipseKind::Solar);
        orvo::FindEclipsesOfYear(s, EclipseKind::Solar);
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            const int finderCode = s.YearTable.Rows[i].TypeCode;
            CatalogueEclipse* c = findCatalogueRow(catalogue, s.YearTable.Rows[i].Jd, 1.0);
            ASSERT_NE(c, nullptr) << "JD " << s.YearTable.Rows[i].Jd;
            // The catalogue's delta T as a fixed delta T, so that the places
            // compare the method and not the extrapolation of delta T.
            s.DeltaT = c->DeltaTSeconds / kSecondsPerDay;
            const std::string message = orvo::SelectEclipse(s, i);
            const orvo::SolarGeneralCircumstances& g = s.Solar;
            const orvo::EclipseYearRow row = s.YearTable.Rows[i];
            const std::string where = describe(*c);
            SCOPED_TRACE(where);
            ++computed;
            EXPECT_EQ(g.EclipseType, row.TypeCode);
            EXPECT_EQ(g.Row.TypeCode, row.TypeCode);
            EXPECT_TRUE(message.empty()) << message;
            EXPECT_TRUE(settledKindAgrees(row, c->Type)) << "code " << row.TypeCode;
            if (finderKindOf(row) != catalogueKindOf(c->Type)) {
                differing.push_back(where + " -> code " + std::to_string(row.TypeCode));
            }
            if (row.TypeCode != finderCode) {
                changed.push_back(where + ": " + std::to_string(finderCode) + " -> " +
                                  std::to_string(row.TypeCode));
            }
            const double dt = (g.MaxJd - c->JdTT) * kSecondsPerDay;
            EXPECT_NEAR(dt, 0.0, kGreatestEclipseToleranceSeconds);
            instant.note(dt, where);
            const SolarCatalogueExtras& x = extras.at(where.substr(0, 7));
            if (row.TypeCode >= orvo::kSolarCentralTotal) {
                const double dLat = g.MaxPointLat - x.Lat;
                const double dLon = longitudeDifference(g.MaxPointLon, x.Lon);
                const double dEastWest = dLon * std::cos(x.Lat * std::numbers::pi / 180.0);
                EXPECT_NEAR(dLat, 0.0, kPlaceToleranceDegrees);
                EXPECT_NEAR(dEastWest, 0.0, kPlaceToleranceDegrees) << "longitude " << dLon;
                latitude.note(dLat, where);
                longitude.note(dLon, where);
                eastWest.note(dEastWest, where);
                if (x.DurationSeconds >= 0.0) {
                    const double dd = static_cast<double>(g.MaxDuration) * 60.0 - x.DurationSeconds;
                    EXPECT_NEAR(dd, 0.0, kCentralDurationToleranceSeconds);
                    duration.note(dd, where);
                }
            }
        }
    }
    EXPECT_EQ(computed, 452);
    std::printf("solar circumstances: greatest eclipse worst %.1f s (%s), latitude %.3f deg (%s), longitude %.3f deg "
                "(%s; east-west %.3f deg, %s), central duration %.1f s (%s)\n",
                instant.Value, instant.Where.c_str(), latitude.Value, latitude.Where.c_str(), longitude.Value,
                longitude.Where.c_str(), eastWest.Value, eastWest.Where.c_str(), duration.Value,
                duration.Where.c_str());
    for (const auto& c : changed) std::printf("  settled on the elements: %s\n", c.c_str());
    for (const auto& d : differing) std::printf("  classification differing from the catalogue's: %s\n", d.c_str());
}
