/*
 * Runs the map drawing functions against a canvas that records each operation, then checks the
 * records filtered by kind. Some tests let the engine find and select a real eclipse, while others
 * fill an EclipseState by hand to isolate one rule. Either way the map view has to be set before
 * anything is drawn, because it turns longitude and latitude into map units around the centre
 * (506, 350). The label tests also cover reading coordinate texts and nation records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../engine_test_state.hpp"
#include "eclipse/map/map_composition.hpp"
#include "eclipse/map/map_labels.hpp"
#include "recording_map_canvas.hpp"

using orvo::EclipseState;
using orvo::test::RecordingMapCanvas;
using Op = RecordingMapCanvas::Op;

namespace {

// Logs the message found in the state each time a box is opened, so the list shows which
// calculations ran and in what order. Texts passed to ShowWaitMessage are not logged.
class TextWaitBox final : public orvo::MapWaitBox {
public:
    // Keeps a reference, not a copy: it must be given the same state that is passed to the drawing
    // call, and that state must outlive it.
    explicit TextWaitBox(const EclipseState& s) : state(s) {}
    void Open() override { texts.push_back(state.InfoMessage); }
    void ShowWaitMessage(const std::string&) override {}
    void Close() override {}
    const EclipseState& state;
    std::vector<std::string> texts;
};

// The solar eclipse of row (1-based) of year, selected as the limits window leaves it.
EclipseState selectedSolar(int year, int row)
{
    EclipseState s = orvo::test::makeEngineState(year, orvo::EclipseKind::Solar);
    // ASSERT_TRUE cannot be used here, since it returns without a value and this function returns
    // a state.
    EXPECT_TRUE(orvo::FindEclipsesOfYear(s, orvo::EclipseKind::Solar).Count > 0);
    orvo::SelectEclipse(s, row);
    // Index 0 of the style arrays belongs to map level 0, the level these tests draw.
    s.MapStyle.ShowGraticule[0] = s.MapStyle.ShowCoastlines[0] = true;
    for (auto* c : {&s.MapStyle.TotalityColour, &s.MapStyle.UmbraLimitColour, &s.MapStyle.PenumbraLimitColour,
                    &s.MapStyle.RiseSetColour})
        (*c)[0] = 15;
    s.MapStyle.BackgroundColour[0] = 1;
    orvo::OpenSolarMapView(s);
    return s;
}

}  // namespace

TEST(MapComposition, PartialSolarEclipseDrawsOnlyPenumbraLimitsAndRiseSetCurves)
{
    // 2000-02-05, partial: the eclipse has no umbra limits and no central line.
    EclipseState s = selectedSolar(2000, 1);
    ASSERT_FALSE(s.Solar.HasCentralLine);
    ASSERT_FALSE(s.Solar.HasUmbraLimits);
    s.MapStyle.ShowUmbraLimits[0] = s.MapStyle.ShowTotalityLine[0] = true;  // asked for, but absent
    RecordingMapCanvas canvas;
    TextWaitBox wait(s);
    orvo::DrawSolarEclipseCurves(s, canvas, &wait);
    // Three texts and no more: nothing was calculated for the umbra limits or the central line,
    // even though the style asks for both.
    EXPECT_EQ(wait.texts, (std::vector<std::string>{"Calcolo limiti penombra", "Calcolo inizio/fine al sorg./tram.",
                                                    "Calcolo max sorg./tram."}));
    EXPECT_FALSE(s.UmbraLimit1.Done);
    EXPECT_FALSE(s.CentralLine.Done);
    EXPECT_TRUE(canvas.of(Op::LineTo).empty());  // separate points only, no polyline
    EXPECT_FALSE(canvas.of(Op::Pixel).empty());
    // With the graticule on, the two contact points.
    EXPECT_EQ(canvas.of(Op::FilledCircle).size() + 0, canvas.of(Op::Print).size());
}

TEST(MapComposition, EachCurveIsComputedOnceWithItsWaitText)
{
    // 1999-08-11, total.
    EclipseState s = selectedSolar(1999, 2);
    ASSERT_TRUE(s.Solar.HasCentralLine);
    RecordingMapCanvas canvas;
    TextWaitBox wait(s);
    orvo::DrawSolarEclipseCurves(s, canvas, &wait);
    // The order matters as well as the set: umbra limits and central line come before the penumbra
    // and the rise and set curves.
    EXPECT_EQ(wait.texts, (std::vector<std::string>{"Calcolo limiti ombra", "Calcolo linea totalita`",
                                                    "Calcolo limiti penombra", "Calcolo inizio/fine al sorg./tram.",
                                                    "Calcolo max sorg./tram."}));
    EXPECT_FALSE(s.InfoWaitMode);
    // The central line is a polyline across Europe: it passes near the map centre.
    bool nearCentre = false;
    // x2 and y2 are the end of a segment. One end within 5 map units of (506, 350) is enough.
    for (const auto& c : canvas.of(Op::LineTo)) nearCentre = nearCentre || std::hypot(c.x2 - 506, c.y2 - 350) < 5;
    EXPECT_TRUE(nearCentre);
    wait.texts.clear();
    // The curves are now marked Done, so the second drawing reuses them and opens no wait box.
    orvo::DrawSolarEclipseCurves(s, canvas, &wait);
    EXPECT_TRUE(wait.texts.empty());
}

TEST(MapComposition, PenumbraPointsUseTheStrictWindow)
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, 0, 0, orvo::kSolarMapScale);
    // The curve is replaced before its Done flag is set, as the assignment would overwrite a flag
    // set earlier.
    s.PenumbraNorth = orvo::Curve(4);
    // Done stops these curves from being calculated, so the points added by hand are the ones
    // drawn.
    s.PenumbraNorth.Done = s.PenumbraSouth.Done = s.BeginEndRiseSet.Done = s.MaxRiseSet.Done = true;
    // Inverts the projection on the equator of a map centred on 0, 0, where x = 506 + 240 tan(lon
    // / 2). For x = 957.9 it gives a longitude of about 124.06 degrees.
    const auto lonAt = [](double x) { return 2.0 * std::atan((x - 506.0) / 240.0) * 180.0 / 3.141592653589793; };
    // The two points lie 0.3 units apart on either side of the window's right edge, and only the
    // first may be drawn. The null wait box below is accepted.
    s.PenumbraNorth.add(lonAt(957.9), 0);
    s.PenumbraNorth.add(lonAt(958.2), 0);
    s.MapStyle.ShowPenumbraLimits[0] = true;
    RecordingMapCanvas canvas;
    orvo::DrawSolarEclipseCurves(s, canvas, nullptr);
    ASSERT_EQ(canvas.of(Op::Pixel).size(), 1u);
    EXPECT_NEAR(canvas.of(Op::Pixel)[0].x1, 957.9f, 0.01f);
}

TEST(MapComposition, ContactLabelsAreGreyOnLightBackgroundsAndWhiteOtherwise)
{
    const struct {
        int background;
        int label;
    } cases[] = {{0, 15}, {1, 15}, {9, 15}, {14, 15}, {11, 7}, {13, 7}, {15, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        EclipseState s;
        orvo::SetMapCentre(s.MapView, 0, 0, orvo::kSolarMapScale);
        // At 20 degrees either side of the centre the points fall near x = 464 and x = 548, well
        // inside the window, so both labels are printed.
        s.Solar.P1PointLon = -20;
        s.Solar.P4PointLon = 20;
        s.MapStyle.BackgroundColour[0] = c.background;
        RecordingMapCanvas canvas;
        canvas.fontName = "Arial";
        // A fractional size, so that the check at the end can tell a rounded restore from an exact
        // one.
        canvas.fontPoints = 6.4f;
        orvo::DrawSolarContactPoints(s, canvas);
        const auto labels = canvas.of(Op::Print);
        ASSERT_EQ(labels.size(), 2u);
        EXPECT_EQ(labels[0].text, "P.C.");
        EXPECT_EQ(labels[1].text, "U.C.");
        EXPECT_EQ(labels[0].x2, 7.0f);  // printed at 7 points
        for (const auto& l : labels) EXPECT_EQ(l.colour, orvo::PaletteColour(c.label));
        EXPECT_EQ(canvas.lastFill, orvo::PaletteColour(0));
        EXPECT_EQ(canvas.fontPoints, 6.0f);  // restored, rounded
    }
}

TEST(MapComposition, LunarMapIsCentredOnTheSubLunarPoint)
{
    // 2000-01-21, total lunar eclipse.
    EclipseState s = orvo::test::makeEngineState(2000, orvo::EclipseKind::Lunar);
    ASSERT_GT(orvo::FindEclipsesOfYear(s, orvo::EclipseKind::Lunar).Count, 0);
    orvo::SelectEclipse(s, 1);
    // The zone circle is built from this curve's top point, so the curve has to exist before the
    // zones are drawn.
    orvo::DemandMoonHorizonCurve(s, orvo::LunarPhase::Maximum);
    orvo::OpenLunarMapView(s);
    EXPECT_EQ(s.MapView.Scale, 90.0f);
    s.MapStyle.ShowMaxZone = true;
    s.MapStyle.MaxZoneColour = 12;
    RecordingMapCanvas canvas;
    orvo::DrawLunarZones(s, canvas);
    const auto circles = canvas.of(Op::Circle);
    // The first circle is the small mark of radius 3 at the map centre, the second is the zone
    // itself.
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_NEAR(circles[0].x1, 506.0f, 1e-3f);
    EXPECT_NEAR(circles[0].y1, 350.0f, 1e-3f);
    EXPECT_EQ(circles[0].x2, 3.0f);
    // The zone: centred on the top point's x, through the top point. The
    // Moon stands on the horizon about 90 degrees from the sub-lunar point
    // (less its parallax and the refraction, about a degree): radius near
    // 2 x 90 tan(45 degrees) = 180 map units.
    EXPECT_EQ(circles[1].x1, s.MapView.CurveTopX);
    // The tolerance leaves room for the missing degree: 180 tan(44.5 degrees) is about 176.9, some
    // 3 units short of 180.
    EXPECT_NEAR(circles[1].x2, 180.0f, 5.0f);
}

TEST(MapLabels, PlaceCoordinateTexts)
{
    // Comma and point both work as the decimal mark, and surrounding spaces are ignored. Only the
    // given letter makes the value negative: 12.5E with W stays positive. Another trailing letter
    // is dropped, and a text without digits gives 0.
    const struct {
        const char* text;
        char negative;
        double value;
    } cases[] = {{"12,5W", 'W', -12.5}, {"12.5W", 'W', -12.5}, {" 12.5E   ", 'W', 12.5}, {"45.1N", 'S', 45.1},
                 {"0.5S", 'S', -0.5},   {"W", 'W', 0.0},       {"", 'W', 0.0},          {"7.25x", 'W', 7.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(orvo::ParsePlaceCoordinate(c.text, c.negative), c.value);
    }
}

TEST(MapLabels, NationRecordsRoundTripAndShortTailIsLeftOut)
{
    const orvo::NationRecord r{"Città del Vat.", "", 12.45f, 41.9f};
    std::string bytes = orvo::EncodeNationRecord(r);
    ASSERT_EQ(bytes.size(), 40u);
    // Makes 79 bytes, one short of two records, so only the first can be decoded.
    bytes += bytes.substr(0, 39);
    const auto back = orvo::DecodeNationFile(bytes);
    ASSERT_EQ(back.size(), 1u);
    // The name comes back padded to 16 characters, 14 of text and two spaces. Decoding does not
    // trim it.
    EXPECT_EQ(back[0].ZoomName, "Città del Vat.  ");
    EXPECT_EQ(back[0].Longitude, 12.45f);
}

TEST(MapLabels, LabelWindowAndNamesByLevel)
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, 0, 0, orvo::kSolarMapScale);
    s.MapStyle.NationNameColour[0] = s.MapStyle.NationNameColour[2] = 10;
    s.MapStyle.NationFontName[0] = s.MapStyle.NationFontName[2] = "Arial";
    s.MapStyle.NationFontSize[0] = s.MapStyle.NationFontSize[2] = "8";
    const auto lonAt = [](double x) { return static_cast<float>(2.0 * std::atan((x - 506.0) / 240.0) * 180.0 / 3.141592653589793); };
    // Labels stop at x = 600: 599.9 is kept and 600.0 is left out, although curve points are still
    // drawn far beyond that.
    const std::vector<orvo::NationRecord> nations = {{"Zoom A", "Mondo A", lonAt(599.9), 0},
                                                     {"Zoom B", "Mondo B", lonAt(600.0), 0},
                                                     {"Zoom C", "  ", lonAt(500), 0}};
    for (const int level : {0, 2}) {
        s.MapIndex = level;
        RecordingMapCanvas canvas;
        // An arbitrary colour that must be back in place after the names are drawn.
        canvas.fore = 0x111111;
        orvo::DrawNationNames(s, canvas, nations);
        const auto texts = canvas.of(Op::Print);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, level ? "Zoom A" : "Mondo A");
        // A name of spaces only is trimmed to nothing but still printed, which is why two texts
        // are expected at both levels.
        EXPECT_EQ(texts[1].text, level ? "Zoom C" : "");
        EXPECT_EQ(texts[0].colour, orvo::PaletteColour(10));
        // The anchor's dot in the background colour, invisible.
        EXPECT_EQ(canvas.of(Op::Pixel)[0].colour, orvo::PaletteColour(s.MapStyle.BackgroundColour[level]));
        EXPECT_EQ(canvas.fore, 0x111111u);
        EXPECT_EQ(canvas.fontName, "Arial");
    }
}

TEST(MapLabels, PlacesShowOnZoomLevelsWithTheirNameCut)
{
    EclipseState s;
    orvo::SetMapCentre(s.MapView, 12.5f, 42.0f, 12000.0f);
    // The first field holds name, region and number in padded columns, and only the name may reach
    // the map. The coordinates carry trailing spaces and a direction letter.
    orvo::SelectedPlaceRecord rome{"ROMA                  LAZIO               01234", "12.4833E ", "41.9N   "};
    // At this scale 1.75 degrees of longitude is roughly 280 units, which puts the point near x =
    // 783.
    orvo::SelectedPlaceRecord far{"NAPOLI                CAMPANIA            00002", "14.25E   ", "40.83N  "};
    RecordingMapCanvas canvas;
    orvo::DrawPlacesFromSelection(s, canvas, {rome, far});
    const auto names = canvas.of(Op::Print);
    ASSERT_EQ(names.size(), 1u);  // Napoli lies right of x = 600
    EXPECT_EQ(names[0].text, "ROMA");
    EXPECT_EQ(canvas.of(Op::Circle).at(0).x2, 1.0f);
}
