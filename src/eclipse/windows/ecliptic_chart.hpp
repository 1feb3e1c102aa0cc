#pragma once
// The ecliptic chart of a lunar eclipse: the Earth's shadow (or, for a solar
// list, the Sun) at the centre of a frame of ecliptic longitude difference
// and latitude, the Moon's disc at each instant of the limits window's list,
// numbered, the ecliptic and the line of the Moon's path, and below the
// drawing the eclipse's title and a legend repeating the listed rows. The
// chart table is computed once from the rows shown; the drawing goes
// through a surface the chart window implements.

#include <optional>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"

namespace orvo {

inline constexpr const char* kEclipticChartCaption = "GRAFICO ECLITTICALE";
inline constexpr const char* kEclipticLabel = "Eclittica";
// Rows of the chart table.
inline constexpr int kChartRowCapacity = 7;

// Radii of the Earth's shadow at the Moon, degrees, from the Moon's
// parallax and the Sun's semidiameter and parallax in arc-seconds.
struct ShadowRadii {
    double Penumbra = 0.0;
    double Umbra = 0.0;
};
ShadowRadii ChartShadowRadii(double moonParallaxArcsec, double sunSemidiameterArcsec, double sunParallaxArcsec);

// The Moon's longitude less the centre's (degrees), brought into -180..180,
// so that the Moon is drawn next to the shadow across longitude 0.
double ChartLongitudeDifference(double moonLongitude, double centreLongitude);

// What is written below the drawing: " " and the title trimmed, then one line
// a row: " (i)" and the row without its leading blanks, cut to 53 characters
// (51 for a solar list), and " di T.U.".
struct EclipticChartLegend {
    std::string Title;
    std::vector<std::string> Lines;
};

// The chart table of the rows shown in the limits window (state.ListType and
// state.ListEventJd name their instants): for each row the Sun and the Moon
// at its instant, the shadow's radii and centre (lunar list) or the Sun
// (solar list, state.ListType SolarGeneral), the Moon's place and both
// semidiameters, into state.Chart*. Only the general circumstances
// (SolarGeneral, LunarGeneral) with 1 to kChartRowCapacity rows are charted:
// any other list leaves state as it was and gives nothing. state.EventJd and
// state.UtHour are not touched.
std::optional<EclipticChartLegend> ComputeEclipticChart(EclipseState& state, const std::vector<std::string>& rows);

// The legend of the rows and title as above.
EclipticChartLegend EclipticChartLegendOf(const std::string& title, const std::vector<std::string>& rows, bool solar);

// The chart's drawing surface: a user scale (left edge, top, right edge,
// bottom), colours as palette indexes 0..15.
class ChartSurface {
public:
    virtual ~ChartSurface() = default;
    // Fills the surface with the colour; the drawing is gone.
    virtual void clear(int background) = 0;
    virtual void setScale(double left, double top, double right, double bottom) = 0;
    virtual void setColour(int foreground) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // A circle of radius measured in horizontal units, round on the surface
    // whatever the vertical scale.
    virtual void circle(double x, double y, double radius) = 0;
    // Text whose top left corner is at (x, y).
    virtual void text(double x, double y, const std::string& text) = 0;
};

// The chart as drawn, in chart units (degrees: x the longitude difference
// from the centre, growing to the left; y the latitude, north up).
struct ChartCircle {
    double X = 0.0;
    double Y = 0.0;
    double Radius = 0.0;
};
struct ChartLine {
    double X1 = 0.0;
    double Y1 = 0.0;
    double X2 = 0.0;
    double Y2 = 0.0;
};
struct ChartText {
    double X = 0.0;
    double Y = 0.0;
    std::string Text;
};
struct EclipticChartLayout {
    double HalfWidth = 0.0;   // a: the scale runs from a at the left edge to -a
    double HalfHeight = 0.0;  // b: from b at the top to -b
    ChartLine Ecliptic;
    ChartText EclipticLabel;
    std::vector<ChartCircle> CentreCircles;  // penumbra and umbra of each row, or the Sun
    std::vector<ChartCircle> MoonCircles;
    std::vector<ChartText> RowNumbers;       // " i" at each Moon's centre
    std::optional<ChartLine> Path;           // none when the first and last centres share x
};
EclipticChartLayout LayOutEclipticChart(const EclipseState& state);

// Draws the chart table of state on surface, all in the foreground colour on
// the background.
void DrawEclipticChart(const EclipseState& state, ChartSurface& surface, int background, int foreground);

}  // namespace orvo
