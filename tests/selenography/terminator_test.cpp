#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "selenography/libration.hpp"
#include "selenography/terminator.hpp"
#include "selenography_test_support.hpp"

using namespace orvo;
using orvo::test::deliveredTables;
using orvo::test::instantOf;

namespace {

// Records what the drawing asks of the picture.
struct RecordingCanvas final : TerminatorCanvas {
    struct Line {
        double x1, y1, x2, y2;
        Stroke stroke;
    };
    std::vector<std::pair<double, double>> points;
    std::vector<Line> lines;
    std::vector<int> widths;
    std::vector<std::uint32_t> colours;

    void setLineWidth(int pixels) override { widths.push_back(pixels); }
    void setColour(std::uint32_t rgb) override { colours.push_back(rgb); }
    void point(double x, double y) override { points.emplace_back(x, y); }
    void line(double x1, double y1, double x2, double y2, Stroke stroke) override
    {
        lines.push_back({x1, y1, x2, y2, stroke});
    }
    std::vector<Line> of(Stroke stroke) const
    {
        std::vector<Line> out;
        for (const Line& l : lines)
            if (l.stroke == stroke) out.push_back(l);
        return out;
    }
};

constexpr double kDegree = kPi / 180.0;
// Single-precision curve points: a few millionths of the 90-unit radius.
constexpr double kCurveTolerance = 1e-4;

}  // namespace

TEST(TerminatorPicture, ChosenByTheRotation)
{
    struct Case {
        double rotation;
        const char* picture;
    };
    const Case cases[] = {
        {0.5, "lunacentro.jpg"},    {-0.5, "lunacentro.jpg"},   {0.0, "lunacentro.jpg"},
        {0.6, "luna01piu.jpg"},     {1.5, "luna02piu.jpg"},     {-1.49, "luna01meno.jpg"},
        {-0.51, "luna01meno.jpg"},  {9.7, "luna10piu.jpg"},     {24.4, "luna24piu.jpg"},
        {24.5, "luna24piu.jpg"},    {26.0, "luna24piu.jpg"},    {-24.5, "luna24meno.jpg"},
        {-90.0, "luna24meno.jpg"},  {std::nan(""), "lunacentro.jpg"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminatorPictureName(c.rotation), c.picture) << c.rotation;
}

TEST(TerminatorPicture, FortyNineFixedNamesUnderTheDataFolder)
{
    const auto& names = terminatorPictureNames();
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 49u);
    EXPECT_EQ(names.front(), "lunacentro.jpg");
    EXPECT_TRUE(distinct.count("luna01piu.jpg") && distinct.count("luna24meno.jpg"));
    // Every name is a file of the delivered folder.
    const std::filesystem::path data = std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1";
    for (const std::string& n : names) {
        EXPECT_TRUE(std::filesystem::is_regular_file(data / kTerminatorFolder / n)) << n;
        EXPECT_EQ(n.find_first_of("/\\:"), std::string::npos);
    }
    EXPECT_EQ(terminatorPicturePath("/dati/ORVO_4_0_1", -3.2), std::filesystem::path("/dati/ORVO_4_0_1/terminatore/luna03meno.jpg"));
}

// Meeus, Astronomical Algorithms, 1st ed., ex. 46.a, 12 April 1992 0h TD:
// phase angle i = 69.0756 deg, position angle of the bright limb
// chi = 285.0 deg; ex. 51.a, the same instant: P = 15.08 deg. The abridged
// Moon and Sun of the tables reproduce the book's values to 0.01 degree;
// the issue asks for the bright limb to 0.05 degree.
TEST(Vecchiomodo, WorkedExample)
{
    constexpr double kBrightLimbToleranceDegrees = 0.05;
    constexpr double kPhaseToleranceDegrees = 0.01;
    constexpr double kAxisToleranceDegrees = 0.01;
    EphemerisWorkValues work;
    const CalendarDate instant = instantOf(12, 4, 1992);
    const BrightLimb limb = Vecchiomodo(instant, "N", deliveredTables(), work);
    EXPECT_NEAR(limb.Xi, 285.0, kBrightLimbToleranceDegrees);
    EXPECT_NEAR(limb.Coi, 69.0756, kPhaseToleranceDegrees);
    EXPECT_DOUBLE_EQ(work.TTd, work.TUt);
    const double P = SelenograficaTerm(instant, "N", deliveredTables(), work);
    EXPECT_NEAR(P, 15.08, kAxisToleranceDegrees);
    // The window's axis is the libration window's.
    EXPECT_DOUBLE_EQ(P, librazione(instant, LibrationSite{12.5, 41.9, "N"}, deliveredTables(), work).PDegr);

    const TerminatorView view = terminatorView(instant, "N", deliveredTables(), work);
    EXPECT_DOUBLE_EQ(view.rotation, -view.P);
    EXPECT_EQ(view.picture, "luna15meno.jpg");
    // Two runs for the same instant agree, whatever ran between them.
    Vecchiomodo(instantOf(1, 1, 2030, 5), "S", deliveredTables(), work);
    EXPECT_EQ(terminatorView(instant, "N", deliveredTables(), work).limb.Xi, view.limb.Xi);
}

TEST(TerminatorEllipseSetUp, SideAndRotationFromTheBrightLimb)
{
    struct Case {
        double Xi, Coi;
        bool side;
        double thetaDegrees, a;
    };
    const Case cases[] = {
        {90.0, 60.0, true, 0.0, 45.0},       {180.0, 90.0, true, 90.0, 0.0},
        {180.001, 0.0, false, -89.999, -90.0}, {270.0, 120.0, false, 0.0, 45.0},
        {0.0, 180.0, true, -90.0, -90.0},    {359.0, 30.0, false, 89.0, -77.9423},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Xi);
        const TerminatorEllipse e = terminatorEllipse(BrightLimb{c.Xi, c.Coi});
        EXPECT_EQ(e.side, c.side);
        EXPECT_NEAR(e.theta / kDegree, c.thetaDegrees, 1e-9);
        EXPECT_NEAR(e.a, c.a, 1e-4);
        EXPECT_EQ(e.b, 90.0F);
        EXPECT_DOUBLE_EQ(e.start, 1.5 * kPi);
        EXPECT_DOUBLE_EQ(e.end, 2.5 * kPi);
        EXPECT_DOUBLE_EQ(e.step, 0.01);
        EXPECT_EQ(e.colour, 0u);
        EXPECT_EQ(e.width, 3);
    }
}

TEST(DrawTerminatorEllipse, ThreeHundredFifteenCurvePointsAndTheFill)
{
    RecordingCanvas canvas;
    const TerminatorEllipse e = terminatorEllipse(BrightLimb{90.0, 60.0});
    drawTerminator(e, kTerminatorScale, canvas);
    ASSERT_EQ(canvas.points.size(), 1u);
    const auto curve = canvas.of(Stroke::Terminator);
    const auto fill = canvas.of(Stroke::NightFill);
    EXPECT_EQ(curve.size() + canvas.points.size(), 315u);
    EXPECT_EQ(fill.size(), 315u);
    EXPECT_EQ(canvas.widths, (std::vector<int>{3, 1}));
    EXPECT_EQ(canvas.colours, (std::vector<std::uint32_t>{0u}));
    // Unturned: from the south cusp (0, -90) through (a, 0) to the north cusp.
    EXPECT_NEAR(canvas.points[0].first, 0.0, kCurveTolerance);
    EXPECT_NEAR(canvas.points[0].second, -90.0, kCurveTolerance);
    EXPECT_NEAR(curve[156].x2, 45.0, 0.01);
    // The last parameter, 3 pi/2 + 3.14, stops 0.0016 rad short of 5 pi/2.
    EXPECT_NEAR(curve.back().x2, 45.0 * std::sin(0.0016), 0.01);
    EXPECT_NEAR(curve.back().y2, 90.0, 0.01);
    // Each curve line starts where the one before ended; each fill line runs
    // from the edge x = 90 to a curve point, parallel to the x axis here, at
    // most 0.9 units from the next.
    for (std::size_t k = 1; k < curve.size(); ++k) {
        EXPECT_DOUBLE_EQ(curve[k].x1, curve[k - 1].x2);
        EXPECT_DOUBLE_EQ(curve[k].y1, curve[k - 1].y2);
    }
    for (std::size_t k = 0; k < fill.size(); ++k) {
        EXPECT_DOUBLE_EQ(fill[k].x1, 90.0);
        EXPECT_NEAR(fill[k].y1, fill[k].y2, 1e-9);
        if (k > 0) {
            EXPECT_LE(std::fabs(fill[k].y2 - fill[k - 1].y2), 0.9 + 1e-6);
        }
    }
}

// At quarter (i = 90 deg) a = 0: the terminator is the straight diameter
// through the centre at theta + 90 deg.
TEST(DrawTerminatorEllipse, QuarterGivesAStraightLine)
{
    for (const double Xi : {60.0, 250.0, 300.0}) {
        SCOPED_TRACE(Xi);
        RecordingCanvas canvas;
        const TerminatorEllipse e = terminatorEllipse(BrightLimb{Xi, 90.0});
        drawTerminator(e, kTerminatorScale, canvas);
        const double along = e.theta + kPi / 2.0;
        for (const auto& l : canvas.of(Stroke::Terminator)) {
            // No distance from the line through the centre at angle "along".
            EXPECT_NEAR(-l.x2 * std::sin(along) + l.y2 * std::cos(along), 0.0, kCurveTolerance);
            EXPECT_LE(std::hypot(l.x2, l.y2), 90.0 + kCurveTolerance);
        }
        const auto last = canvas.of(Stroke::Terminator).back();
        // Short of the cusp by the last 0.0016 rad of the parameter.
        EXPECT_NEAR(std::hypot(last.x2, last.y2), 90.0, 1e-3);
    }
}

// The fill lines never leave the picture, also where the turned x direction
// is almost parallel to the edge they run to (bright limb at 0 or 180 deg).
TEST(DrawTerminatorEllipse, FillLinesClippedToThePicture)
{
    for (const double Xi : {0.0, 180.0, 180.0001, 359.9999, 45.0, 200.0}) {
        SCOPED_TRACE(Xi);
        RecordingCanvas canvas;
        drawTerminator(terminatorEllipse(BrightLimb{Xi, 40.0}), kTerminatorScale, canvas);
        const auto fill = canvas.of(Stroke::NightFill);
        EXPECT_FALSE(fill.empty());
        for (const auto& l : fill) {
            for (double v : {l.x1, l.y1, l.x2, l.y2}) {
                ASSERT_TRUE(std::isfinite(v));
                EXPECT_LE(std::fabs(v), 90.0 + 1e-9);
            }
        }
    }
    // A bright limb due south (180 deg, and just past it): the night side is
    // painted towards the top, from each curve point straight up.
    for (const double Xi : {180.0, 180.0001}) {
        SCOPED_TRACE(Xi);
        RecordingCanvas canvas;
        drawTerminator(terminatorEllipse(BrightLimb{Xi, 40.0}), kTerminatorScale, canvas);
        for (const auto& l : canvas.of(Stroke::NightFill)) {
            EXPECT_GE(l.y1, l.y2);
            EXPECT_NEAR(l.x1, l.x2, 0.02);
        }
    }
    // A fill line wholly outside the picture is left out.
    RecordingCanvas canvas;
    DrawTerminatorEllipse(10.0F, 10.0F, 0.0, 0.0, 0.01, 0.0, true, 0, 3, 0.0F, 200.0F, kTerminatorScale, canvas);
    EXPECT_EQ(canvas.points.size(), 1u);
    EXPECT_TRUE(canvas.of(Stroke::NightFill).empty());
}

// Full Moon: the terminator is the limb and nothing of the disc is painted.
TEST(DrawTerminatorEllipse, FullMoonPaintsOnlyBeyondTheLimb)
{
    RecordingCanvas canvas;
    drawTerminator(terminatorEllipse(BrightLimb{100.0, 0.0}), kTerminatorScale, canvas);
    for (const auto& l : canvas.of(Stroke::Terminator)) EXPECT_NEAR(std::hypot(l.x2, l.y2), 90.0, kCurveTolerance);
    for (const auto& l : canvas.of(Stroke::NightFill)) {
        // The midpoint of each fill line lies outside the disc.
        EXPECT_GE(std::hypot((l.x1 + l.x2) / 2.0, (l.y1 + l.y2) / 2.0), 90.0 - kCurveTolerance);
    }
}
