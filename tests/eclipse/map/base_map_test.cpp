/*
 * Runs the base map drawing functions against a canvas that records its calls, then compares the
 * operations, positions, colours and pen state with fixed expectations. A map centred on (0, 0)
 * puts its centre at (506, 350), with y growing downward. A point on the equator lands at x = 506
 * + 240 tan(lon / 2), and lonAtX inverts this so that a test can choose a map x and derive the
 * longitude: x = 746 gives 90 degrees. The LocalMaximum tests draw nothing; they check how an
 * instant is split into date and time, and how a map point becomes the saved observing site.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../../temp_dir.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/map/base_map.hpp"
#include "ephemeris/units.hpp"
#include "recording_map_canvas.hpp"

using orvo::EclipseState;
using orvo::MapColour;
using orvo::test::RecordingMapCanvas;
using Op = RecordingMapCanvas::Op;

namespace {

// Near x = 900 neighbouring floats are about 0.00006 apart, so this allows some sixteen rounding
// steps and still catches any visible shift.
constexpr float kMapTolerance = 1e-3f;  // map units: single precision of the projection

// A world map centred on (0, 0) at the solar scale, with the level-0 colours.
EclipseState mapState(float lon = 0, float lat = 0)
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, lon, lat, orvo::kSolarMapScale);
    // The two colours differ, so a line drawn with the other's palette entry fails the comparison.
    // Only level 0 is filled; a test that changes MapIndex must set the colour of its own level.
    s.MapStyle.CoastlineColour[0] = 11;
    s.MapStyle.GraticuleColour[0] = 7;
    return s;
}

// The longitude on the equator that lands at map x on a map centred on (0, 0).
float lonAtX(double x) { return static_cast<float>(2.0 * std::atan((x - 506.0) / 240.0) * 180.0 / orvo::kPi); }

// Stands in for the wait box and copies the session's wait mode and text at the moment of opening.
// The copies are needed because DrawCoastlines has switched the wait mode off again by the time
// the test can look.
class RecordingWaitBox final : public orvo::MapWaitBox {
public:
    // Keeps a reference, not a copy, so that Open sees the values set during the drawing; the
    // state must outlive the box.
    explicit RecordingWaitBox(const EclipseState& s) : state(s) {}
    void Open() override
    {
        opened = true;
        modeAtOpen = state.InfoWaitMode;
        textAtOpen = state.InfoMessage;
    }
    void ShowWaitMessage(const std::string&) override {}
    void Close() override { closed = true; }
    const EclipseState& state;
    bool opened = false, closed = false, modeAtOpen = false;
    std::string textAtOpen;
};

}  // namespace

TEST(BaseMap, ClipWindowsAreFixedNumbers)
{
    // The edges are not treated alike: x = 958 is inside the coastline window but outside the
    // observer mark's, and x = 838 is already outside the equator's. At (500, 540) the meridian
    // window still accepts a point that the equator window refuses.
    const struct {
        const orvo::MapClipWindow& window;
        float x, y;
        bool inside;
    } cases[] = {
        {orvo::kCoastlineWindow, 958.0f, 300.0f, true},    {orvo::kCoastlineWindow, 958.5f, 300.0f, false},
        {orvo::kCoastlineWindow, -320.0f, 655.0f, true},   {orvo::kCoastlineWindow, 500.0f, 655.1f, false},
        {orvo::kEquatorWindow, 838.0f, 300.0f, false},     {orvo::kEquatorWindow, 837.9f, 534.9f, true},
        {orvo::kEquatorWindow, 500.0f, 540.0f, false},     {orvo::kMeridianWindow, 500.0f, 540.0f, true},
        {orvo::kMeridianWindow, 500.0f, -150.0f, false},   {orvo::kObserverMarkWindow, 958.0f, 300.0f, false},
        {orvo::kObserverMarkWindow, 957.9f, 300.0f, true}, {orvo::kEquatorWindow, -1000.0f, -1000.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        EXPECT_EQ(c.window.contains(c.x, c.y), c.inside);
    }
}

TEST(BaseMap, CoastlinesLiftThePenAtTheWindowAndAtBreaks)
{
    // The list holds pairs of latitude and longitude, and a latitude of 99 marks a break. The
    // eight pairs give six calls: 958.5 is off the window and the break draws nothing, and the
    // point after each starts afresh with Pixel instead of being joined by LineTo.
    EclipseState s = mapState();
    s.CoastlinePoints = {0, lonAtX(900),   0, lonAtX(930),  0,  lonAtX(958.5), 0, lonAtX(957.9),
                         0, lonAtX(940),   99, 0,           0,  lonAtX(700),   0, lonAtX(650)};
    RecordingMapCanvas canvas;
    RecordingWaitBox wait(s);
    orvo::DrawCoastlines(s, canvas, &wait);

    const struct {
        Op op;
        float x;
    } expected[] = {{Op::Pixel, 900}, {Op::LineTo, 930}, {Op::Pixel, 957.9f},
                    {Op::LineTo, 940}, {Op::Pixel, 700}, {Op::LineTo, 650}};
    ASSERT_EQ(canvas.calls.size(), std::size(expected));
    for (std::size_t i = 0; i < canvas.calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(canvas.calls[i].op, expected[i].op);
        EXPECT_NEAR(canvas.calls[i].x2, expected[i].x, 0.01f);
        EXPECT_NEAR(canvas.calls[i].y2, 350.0f, kMapTolerance);
        EXPECT_EQ(canvas.calls[i].colour, orvo::PaletteColour(11));
    }
    // The wait box was shown with its text around the drawing.
    EXPECT_TRUE(wait.opened);
    EXPECT_TRUE(wait.modeAtOpen);
    EXPECT_EQ(wait.textAtOpen, "Disegno la Mappa");
    EXPECT_TRUE(wait.closed);
    EXPECT_FALSE(s.InfoWaitMode);
}

TEST(BaseMap, CoastlinesUseTheColourOfTheLevelAndOnlyTheFileCount)
{
    EclipseState s = mapState();
    s.MapIndex = 3;
    s.MapStyle.CoastlineColour[3] = 4;
    // One pair more than the count. The counted pairs all project to (506, 350); the extra one, at
    // latitude 10, would land near y = 329 and be noticed both by the number of calls and by the
    // check on y.
    s.CoastlinePoints.assign(2 * orvo::kCoastlinePairs + 2, 0.0f);
    s.CoastlinePoints[2 * orvo::kCoastlinePairs] = 10.0f;  // a pair past the count
    RecordingMapCanvas canvas;
    orvo::DrawCoastlines(s, canvas, nullptr);
    ASSERT_EQ(canvas.calls.size(), static_cast<std::size_t>(orvo::kCoastlinePairs));
    EXPECT_EQ(canvas.calls.front().colour, orvo::PaletteColour(4));
    for (const auto& c : canvas.calls) EXPECT_NEAR(c.y2, 350.0f, kMapTolerance);
}

TEST(BaseMap, GraticuleIsDashDottedAndRestoresThePicture)
{
    EclipseState s = mapState(10, 30);
    RecordingMapCanvas canvas;
    // An arbitrary colour set beforehand, so that the test can tell a restored foreground from one
    // left at the graticule's colour.
    canvas.fore = 0x123456;
    orvo::DrawEquatorMeridianPoles(s, canvas);
    EXPECT_EQ(canvas.style, orvo::MapLineStyle::Solid);
    EXPECT_EQ(canvas.fore, 0x123456u);
    for (const auto& c : canvas.calls) {
        if (c.op == Op::Pixel || c.op == Op::LineTo) {
            EXPECT_EQ(c.style, orvo::MapLineStyle::DashDot);
            EXPECT_EQ(c.colour, orvo::PaletteColour(7));
        }
    }
    const auto labels = canvas.of(Op::Print);
    ASSERT_EQ(labels.size(), 1u);  // the south pole is on the far side
    EXPECT_EQ(labels[0].text, "P.Nord");
    EXPECT_EQ(labels[0].colour, orvo::PaletteColour(7));
    const auto circles = canvas.of(Op::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // For a circle, x1 is the centre and x2 the radius, so this is a dot of radius 2 at the pole,
    // on the same x as its label.
    EXPECT_EQ(circles[0].x2, 2.0f);
    EXPECT_NEAR(circles[0].x1, labels[0].x1, kMapTolerance);
}

TEST(BaseMap, MeridianContinuesPastTheNorthPole)
{
    // Centre at 60 N on the prime meridian: the meridian is the central column.
    EclipseState s = mapState(0, 60);
    RecordingMapCanvas canvas;
    orvo::DrawEquatorMeridianPoles(s, canvas);
    float poleX = 0, poleY = 0;
    orvo::ProjectDegrees(s.MapView, 0, 90, poleX, poleY);
    // The last meridian point lies above the pole, on the same column.
    const auto pole = canvas.of(Op::Print).at(0);
    EXPECT_NEAR(pole.y1, poleY, kMapTolerance);
    // The pole is 30 degrees from the centre, at about y = 350 - 240 tan(15°) = 285.7. A smaller y
    // is higher, so the last stroke on the column must end above that; the huge starting value
    // makes the test fail if no stroke is found there.
    float lastY = 1e9f;
    for (const auto& c : canvas.calls)
        if (c.op == Op::LineTo && std::fabs(c.x2 - 506.0f) < 0.01f) lastY = c.y2;
    EXPECT_LT(lastY, poleY - 5.0f);
}

TEST(BaseMap, PoleOutsideTheEquatorWindowGetsNoLabel)
{
    // Centre latitude chosen so that the south pole lands near y = 540, inside the frame.
    EclipseState s = mapState(0, -13.4f);
    float x = 0, y = 0;
    orvo::ProjectDegrees(s.MapView, 0, -90, x, y);
    // The south pole is 76.6 degrees from the centre, hence on the near side, at about y = 539.5.
    // These limits make sure that the label is missing because of the window and not because the
    // pole is hidden.
    ASSERT_GT(y, 535.0f);
    ASSERT_LT(y, 700.0f);
    RecordingMapCanvas canvas;
    orvo::DrawEquatorMeridianPoles(s, canvas);
    const auto labels = canvas.of(Op::Print);
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "P.Nord");
}

TEST(BaseMap, PolylineReturnsItsEndsAndLeavesWhatWasNotDrawn)
{
    const EclipseState s = mapState();
    std::vector<orvo::CurvePoint> curve(4);
    curve[0].Longitude = lonAtX(990);  // off the window
    curve[1].Longitude = lonAtX(800);
    curve[2].Longitude = lonAtX(700);
    curve[3].Longitude = lonAtX(600);
    RecordingMapCanvas canvas;
    // The members are in the order LastX, LastY, FirstX, FirstY. The first end is set only when
    // the curve's very first point is drawn: with that point at x = 990 it keeps -7, although the
    // three later points are drawn.
    orvo::MapPolylineEnds ends{-1, -1, -7, -7};
    orvo::DrawMapPolyline(s.MapView, canvas, curve, orvo::PaletteColour(14), ends);
    EXPECT_EQ(ends.FirstX, -7.0f);
    EXPECT_EQ(ends.FirstY, -7.0f);
    EXPECT_NEAR(ends.LastX, 600.0f, 0.01f);
    ASSERT_EQ(canvas.calls.size(), 3u);
    EXPECT_EQ(canvas.calls[0].op, Op::Pixel);
    EXPECT_EQ(canvas.calls[2].colour, orvo::PaletteColour(14));

    curve[0].Longitude = lonAtX(850);
    orvo::DrawMapPolyline(s.MapView, canvas, curve, orvo::PaletteColour(14), ends);
    EXPECT_NEAR(ends.FirstX, 850.0f, 0.01f);

    // No points: nothing drawn, nothing changed.
    RecordingMapCanvas empty;
    orvo::MapPolylineEnds untouched{1, 2, 3, 4};
    orvo::DrawMapPolyline(s.MapView, empty, {}, 0, untouched);
    EXPECT_TRUE(empty.calls.empty());
    EXPECT_EQ(untouched.LastX, 1.0f);
    EXPECT_EQ(untouched.FirstY, 4.0f);
}

TEST(BaseMap, CurveTopIsTheHighestPointFrom400Down)
{
    // The search starts at y = 400 and accepts only a strictly smaller y. Latitude 30 at
    // longitudes 5 and -5 gives equal heights, so the point at 5 is kept.
    EclipseState s = mapState();
    std::vector<orvo::CurvePoint> curve(3);
    curve[0].Latitude = 10;
    curve[1].Latitude = 30;
    curve[1].Longitude = 5;
    curve[2].Latitude = 30;  // the same height further on: the earlier point stays
    curve[2].Longitude = -5;
    orvo::FindCurveTopOnMap(s.MapView, curve);
    float x = 0, y = 0;
    orvo::ProjectDegrees(s.MapView, 5, 30, x, y);
    EXPECT_EQ(s.MapView.CurveTopY, y);
    EXPECT_EQ(s.MapView.CurveTopX, x);

    // Wholly below y = 400: the top stays at 400 and x keeps its value.
    for (auto& p : curve) p.Latitude = -40;
    s.MapView.CurveTopX = 123.0f;
    // Latitude -40 lies near y = 437, below the starting height. The call resets CurveTopY to 400
    // but not CurveTopX, so a caller can find an x left from an earlier curve.
    orvo::FindCurveTopOnMap(s.MapView, curve);
    EXPECT_EQ(s.MapView.CurveTopY, 400.0f);
    EXPECT_EQ(s.MapView.CurveTopX, 123.0f);
}

TEST(ObserverMark, IsACircleAndACrossInNotXorInsideItsWindow)
{
    EclipseState s = mapState();
    s.SiteLongitude = lonAtX(700);
    RecordingMapCanvas canvas;
    canvas.fore = 0x010203;
    orvo::ToggleObserverMark(s, canvas);
    ASSERT_EQ(canvas.calls.size(), 3u);
    // Drawing in not-xor twice at the same place gives back the picture, which is how the mark is
    // toggled. The mode and colour must be put back afterwards, or later drawing would combine
    // with the picture too.
    for (const auto& c : canvas.calls) {
        EXPECT_EQ(c.mode, orvo::MapDrawMode::NotXor);
        EXPECT_EQ(c.colour, orvo::PaletteColour(12));
    }
    EXPECT_EQ(canvas.calls[0].op, Op::Circle);
    EXPECT_EQ(canvas.calls[0].x2, 4.0f);
    EXPECT_NEAR(canvas.calls[1].y1, 350.0f - 9.0f, kMapTolerance);
    EXPECT_NEAR(canvas.calls[1].y2, 350.0f + 10.0f, kMapTolerance);
    EXPECT_NEAR(canvas.calls[2].x1, 700.0f - 9.0f, 0.01f);
    EXPECT_NEAR(canvas.calls[2].x2, 700.0f + 10.0f, 0.01f);
    EXPECT_EQ(canvas.mode, orvo::MapDrawMode::Copy);
    EXPECT_EQ(canvas.fore, 0x010203u);

    // The window excludes x = 958 itself. The values stay at least 0.01 away from the edge because
    // the longitude is rounded to a float, which moves x by less than 0.0001.
    for (const double x : {958.01, 970.0}) {
        s.SiteLongitude = lonAtX(x);
        RecordingMapCanvas outside;
        orvo::ToggleObserverMark(s, outside);
        EXPECT_TRUE(outside.calls.empty()) << x;
    }
    s.SiteLongitude = lonAtX(957.9);
    RecordingMapCanvas inside;
    orvo::ToggleObserverMark(s, inside);
    EXPECT_EQ(inside.calls.size(), 3u);
}

TEST(LocalMaximum, InstantOfTheMaximumInUniversalTime)
{
    EclipseState s;
    s.DeltaT = 64.0 / 86400.0;
    // 1999-08-11 12:30:45 UT.
    const double jd = 2451401.5 + (12.0 + 30.0 / 60.0 + 45.0 / 3600.0) / 24.0;
    // The argument is in UT and EventJd is in TT, later by delta T. The 45 seconds come back as a
    // fraction of the minute: 30.75.
    orvo::SetLocalMaximumInstant(s, jd);
    EXPECT_EQ(s.UtHour, 12);
    EXPECT_FLOAT_EQ(s.UtMinute, 30.75f);
    EXPECT_EQ(s.JdAt0h, 2451401.5);
    EXPECT_EQ(s.EventMonth, 8);
    EXPECT_EQ(s.EventYear, 1999);
    EXPECT_EQ(static_cast<int>(s.EventDay), 11);
    EXPECT_DOUBLE_EQ(s.EventJd, jd + s.DeltaT);

    // Before midnight's half-day boundary: 0 h of the same civil date.
    orvo::SetLocalMaximumInstant(s, 2451401.25);
    // Civil days begin at a Julian Date ending in .5, so 2451401.25 is 0.75 day after 2451400.5,
    // which is 18 h.
    EXPECT_EQ(s.JdAt0h, 2451400.5);
    EXPECT_EQ(s.UtHour, 18);
    EXPECT_FLOAT_EQ(s.UtMinute, 0.0f);
}

TEST(LocalMaximum, LunarMapPointBecomesTheOccasionalSiteAndIsSaved)
{
    orvo::test::TempDir dir;
    const orvo::ProgramFiles files{dir / "program", dir / "user"};
    EclipseState s;
    s.Kind = orvo::EclipseKind::Lunar;
    s.Year = 2000;
    s.HistoricalYear = 2000.0f;
    s.SiteLongitude = -44.4;
    s.SiteLatitude = -22.9;
    // A height other than zero, so that its reset for the occasional site can be seen.
    s.SiteHeight = 350.0f;
    s.TimeZoneAuto = true;
    s.DeltaT = 64.0 / 86400.0;
    // MaxJd is in TT, so delta T is added here and must be taken off again to give 12 h 30.75 min
    // UT.
    s.Lunar.MaxJd = 2451564.5 + (12.0 + 30.0 / 60.0 + 45.0 / 3600.0) / 24.0 + s.DeltaT;
    const orvo::MapPointObservation seen = orvo::ObserveLocalMaximumAtMapPoint(s, files);
    ASSERT_TRUE(seen.Found) << seen.Message;
    EXPECT_EQ(s.SiteKind, orvo::SiteKind::Occasional);
    EXPECT_EQ(s.SiteName, orvo::FixedText("Località occasionale", orvo::kSiteNameLength));
    EXPECT_EQ(s.SiteHeight, 0.0f);
    // Longitudes are positive eastward: -44.4 / 15 = -2.96, and the nearest whole hour is -3.
    EXPECT_EQ(s.TimeZone, -3);
    EXPECT_EQ(s.UtHour, 12);
    EXPECT_FLOAT_EQ(s.UtMinute, 30.75f);

    // Reads into a fresh state, so the site's name and longitude can only come from the files
    // written in the temporary folder.
    EclipseState loaded;
    ASSERT_TRUE(orvo::LoadEclipseSettings(loaded, files));
    EXPECT_EQ(loaded.SiteKind, orvo::SiteKind::Occasional);
    EXPECT_DOUBLE_EQ(loaded.SiteLongitude, -44.4);
    EXPECT_EQ(loaded.SiteHeight, 0.0f);
    EXPECT_EQ(loaded.SiteName, s.SiteName);
}
