/*
 * Turns the rows of the limits window into a drawing in three steps that share the state.Chart*
 * tables. ComputeEclipticChart fills the tables from the listed instants, LayOutEclipticChart
 * turns them into circles, lines and texts in degrees, and DrawEclipticChart sends that layout to
 * a surface. Drawing computes no ephemeris, so the tables must be filled first, and state.ListType
 * must stay the same in between, because both the computation and the layout read it to choose
 * between Sun and shadow. Table entries count from 1, the rows and the layout's vectors from 0.
 */
#include "eclipse/windows/ecliptic_chart.hpp"

#include <algorithm>
#include <cmath>

#include "eclipse/engine/besselian.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "ephemeris/units.hpp"
#include "platform/text_length.hpp"

namespace orvo {

namespace {

constexpr double kArcsecPerDegreeLocal = 3600.0;
constexpr double kJ2000Jd = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
// The legend's cut of a row: lunar rows and solar rows.
constexpr std::size_t kLunarLegendCharacters = 53;
constexpr std::size_t kSolarLegendCharacters = 51;
constexpr const char* kLegendTail = " di T.U.";
// Half width of a lunar chart: this many Moon semidiameters beyond the penumbra.
constexpr double kLunarMarginSemidiameters = 6.0;
// The picture's width over its height (7095 x 4455 twips), about.
constexpr double kChartAspect = 1.6;
// A solar chart: the Moon's travel plus this many semidiameters, halved.
constexpr double kSolarMarginSemidiameters = 8.0;
// Longitudes of the first and last rows farther apart than this straddle 0.
constexpr double kStraddleDegrees = 300.0;

bool SolarList(const EclipseState& state) { return state.ListType == ListType::SolarGeneral; }

std::string WithoutLeadingBlanks(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string WithoutOuterBlanks(const std::string& text)
{
    std::string s = WithoutLeadingBlanks(text);
    // For an all-blank text s is already empty here: find_last_not_of gives npos, npos + 1 wraps
    // to 0, and erase(0) leaves the string empty.
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

}  // namespace

// The two radii differ only in the sign of the Sun's semidiameter, so before the enlargement they
// lie two semidiameters apart: with 960 arc-seconds that is 1920 / 3600, about 0.533 degrees.
ShadowRadii ChartShadowRadii(double moonParallaxArcsec, double sunSemidiameterArcsec, double sunParallaxArcsec)
{
    const double moon = kShadowParallaxFactor * moonParallaxArcsec;
    ShadowRadii r;
    r.Penumbra = kShadowEnlargement * (moon + sunSemidiameterArcsec + sunParallaxArcsec) / kArcsecPerDegreeLocal;
    r.Umbra = kShadowEnlargement * (moon - sunSemidiameterArcsec + sunParallaxArcsec) / kArcsecPerDegreeLocal;
    return r;
}

// One correction by a full turn is enough because both longitudes come reduced to 0..360: Moon 1
// and centre 359 give -358, then 2. A difference of exactly 180 or -180 is left as it is.
double ChartLongitudeDifference(double moonLongitude, double centreLongitude)
{
    double x = moonLongitude - centreLongitude;
    if (x > 180.0) x -= 360.0;
    if (x < -180.0) x += 360.0;
    return x;
}

EclipticChartLegend EclipticChartLegendOf(const std::string& title, const std::vector<std::string>& rows, bool solar)
{
    EclipticChartLegend legend;
    legend.Title = " " + WithoutOuterBlanks(title);
    const std::size_t cut = solar ? kSolarLegendCharacters : kLunarLegendCharacters;
    // The cut applies to the row alone; the number and the tail are added whole around it. The
    // numbers are the ones LayOutEclipticChart puts at the Moon's discs.
    for (std::size_t i = 0; i < rows.size(); ++i)
        legend.Lines.push_back(" (" + std::to_string(i + 1) + ")" +
                               firstCharacters(WithoutLeadingBlanks(rows[i]), cut) + kLegendTail);
    return legend;
}

std::optional<EclipticChartLegend> ComputeEclipticChart(EclipseState& state, const std::vector<std::string>& rows)
{
    // Only the general circumstances list instants the chart can place; any
    // other list (a horizon curve of 145 points) would overrun the table.
    if (state.ListType != ListType::SolarGeneral && state.ListType != ListType::LunarGeneral) return std::nullopt;
    // Refusing before the first write keeps the previous table intact.
    if (rows.empty() || rows.size() > static_cast<std::size_t>(kChartRowCapacity)) return std::nullopt;

    const bool solar = SolarList(state);
    const EclipseContext context = MakeEclipseContext(state);
    state.ChartRowCount = static_cast<int>(rows.size());
    for (int i = 1; i <= state.ChartRowCount; ++i) {
        // A solar list holds universal time, a lunar list dynamical time, so only the lunar
        // instant loses DeltaT (in days) here.
        const double jdUt = solar ? state.ListEventJd[i] : state.ListEventJd[i] - state.DeltaT;
        // The ephemeris wants dynamical time in Julian centuries from J2000, so DeltaT is added
        // for both kinds: JD 2488070 gives T = 1.
        const double T = (jdUt + state.DeltaT - kJ2000Jd) / kDaysPerCentury;
        const SunMoonAtInstant b = ComputeSunMoonEphemeris(context, T, EphemerisDetail::WithParallaxes);
        const ShadowRadii r = ChartShadowRadii(b.MoonParallaxArcsec, b.SunSemidiameterArcsec, b.SunParallaxArcsec);
        // For a lunar list the centre is the point opposite the Sun: nutation aside, a Sun at 200
        // degrees puts the shadow at 380, reduced to 20.
        const double centre = ReduceAngle2Pi(b.SunLongitude + (solar ? 0.0 : kPi) + b.NutationLongitude) * kRadToDeg;
        state.ChartPenumbraRadius.set(i, static_cast<float>(r.Penumbra));
        state.ChartUmbraRadius.set(i, static_cast<float>(r.Umbra));
        state.ChartSunLon.set(i, static_cast<float>(centre));
        state.ChartMoonLon.set(i, ReduceAngle2Pi(b.MoonLongitude) * kRadToDeg);
        state.ChartMoonLat.set(i, static_cast<float>(b.MoonLatitude * kRadToDeg));
        state.ChartSunRadius.set(i, static_cast<float>(b.SunSemidiameterArcsec / kArcsecPerDegreeLocal));
        state.ChartMoonRadius.set(i, static_cast<float>(b.MoonSemidiameterArcsec / kArcsecPerDegreeLocal));
    }
    return EclipticChartLegendOf(solar ? state.Solar.EclipseTitle : state.Lunar.EclipseTitle, rows, solar);
}

// Reads the table only. With no rows it returns the default layout, whose zero half extents tell
// DrawEclipticChart to stop after clearing the surface.
EclipticChartLayout LayOutEclipticChart(const EclipseState& state)
{
    EclipticChartLayout l;
    // The clamp keeps the loops below inside the table whatever count the state holds.
    const int n = std::clamp(state.ChartRowCount, 0, kChartRowCapacity);
    if (n == 0) return l;
    const bool solar = SolarList(state);
    const double moonRadius1 = state.ChartMoonRadius[1];

    // Half extents.
    if (!solar) {
        // The first row alone sets the size: a Moon radius of 0.26 and a penumbra of 1.25 give a
        // half width of 6 x 0.26 + 1.25 = 2.81 and a half height of about 1.76.
        l.HalfWidth = kLunarMarginSemidiameters * moonRadius1 + state.ChartPenumbraRadius[1];
        l.HalfHeight = l.HalfWidth / kChartAspect;
    } else {
        float first = static_cast<float>(state.ChartMoonLon[1]);
        float last = static_cast<float>(state.ChartMoonLon[n]);
        // A path from 359.5 to 1.0 differs by 358.5, so last becomes 361.0 and the travel is 1.5
        // degrees, not 358.5. With a Moon radius of 0.26 the half width is then (1.5 + 2.08) / 2 =
        // 1.79.
        if (std::fabs(first - last) > kStraddleDegrees) {
            if (first > kStraddleDegrees)
                last += 360.0f;
            else
                first += 360.0f;
        }
        l.HalfWidth = (std::max(first, last) - std::min(first, last) + kSolarMarginSemidiameters * moonRadius1) / 2.0;
        double largest = -1.0;
        for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(static_cast<double>(state.ChartMoonLat[i])));
        // The outermost disc reaches one radius past its centre, so two radii leave about one free
        // above or below it.
        l.HalfHeight = 2.0 * moonRadius1 + largest;
    }
    const double a = l.HalfWidth;
    l.Ecliptic = {a, 0.0, -a, 0.0};
    l.EclipticLabel = {a, 0.0, kEclipticLabel};

    std::vector<ChartCircle> moons;
    for (int i = 1; i <= n; ++i) {
        if (solar) {
            l.CentreCircles.push_back({0.0, 0.0, state.ChartSunRadius[i]});
        } else {
            l.CentreCircles.push_back({0.0, 0.0, state.ChartPenumbraRadius[i]});
            l.CentreCircles.push_back({0.0, 0.0, state.ChartUmbraRadius[i]});
        }
        const double x = ChartLongitudeDifference(state.ChartMoonLon[i], state.ChartSunLon[i]);
        const double y = state.ChartMoonLat[i];
        l.MoonCircles.push_back({x, y, state.ChartMoonRadius[i]});
        l.RowNumbers.push_back({x, y, " " + std::to_string(i)});
    }

    // The Moon's path through the first and last centres, edge to edge.
    const ChartCircle& p1 = l.MoonCircles.front();
    const ChartCircle& pn = l.MoonCircles.back();
    // Equal x would divide by zero. A table of one row also ends here, since front and back are
    // then the same circle.
    if (pn.X != p1.X) {
        const double slope = (pn.Y - p1.Y) / (pn.X - p1.X);
        // With centres (1, 0.2) and (-1, 0.6) the slope is -0.2; for a = 2 the line runs from y =
        // 0.0 at the left edge to y = 0.8 at the right.
        l.Path = ChartLine{a, p1.Y + (a - p1.X) * slope, -a, p1.Y + (-a - p1.X) * slope};
    }
    return l;
}

void DrawEclipticChart(const EclipseState& state, ChartSurface& surface, int background, int foreground)
{
    const EclipticChartLayout l = LayOutEclipticChart(state);
    surface.setColour(foreground);
    surface.clear(background);
    // Without a table the surface is still cleared, but no scale of zero width is set.
    if (l.HalfWidth <= 0.0 || l.HalfHeight <= 0.0) return;
    // The left edge gets the positive value, so that longitude grows to the left.
    surface.setScale(l.HalfWidth, l.HalfHeight, -l.HalfWidth, -l.HalfHeight);
    surface.line(l.Ecliptic.X1, l.Ecliptic.Y1, l.Ecliptic.X2, l.Ecliptic.Y2);
    surface.text(l.EclipticLabel.X, l.EclipticLabel.Y, l.EclipticLabel.Text);
    // One centre circle a row for a solar list, two for a lunar one. The indexing below relies on
    // the layout adding the same number for each row, in row order.
    const std::size_t perRow = l.MoonCircles.empty() ? 0 : l.CentreCircles.size() / l.MoonCircles.size();
    for (std::size_t i = 0; i < l.MoonCircles.size(); ++i) {
        for (std::size_t k = 0; k < perRow; ++k) {
            const ChartCircle& c = l.CentreCircles[i * perRow + k];
            surface.circle(c.X, c.Y, c.Radius);
        }
        const ChartCircle& m = l.MoonCircles[i];
        surface.circle(m.X, m.Y, m.Radius);
        surface.text(l.RowNumbers[i].X, l.RowNumbers[i].Y, l.RowNumbers[i].Text);
    }
    if (l.Path) surface.line(l.Path->X1, l.Path->Y1, l.Path->X2, l.Path->Y2);
}

}  // namespace orvo
