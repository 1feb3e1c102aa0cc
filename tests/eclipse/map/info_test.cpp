/*
 * Tests the Info widget in its two modes, and InfoWaitBox, which owns such a box while a drawing
 * routine runs. The mode and the wait text come from EclipseState, so the tests that build Info
 * directly set InfoWaitMode before they construct it. The last test leaves both fields to
 * DrawCoastlines and watches the box from inside the canvas calls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/map/base_map.hpp"
#include "platform/Boxes.hpp"

using orvo::EclipseState;
using orvo::Info;

TEST(Info, WaitModeHasOnlyTheTextAndAttendi)
{
    QWidget map;
    map.resize(1200, 800);
    EclipseState s;
    s.InfoWaitMode = true;
    s.InfoMessage = "Disegno la Mappa";
    // The last argument is the number of twips per pixel. At 15, the 150 twip margin checked below
    // becomes 10 pixels.
    Info box(s, &map, 15.0);
    EXPECT_TRUE(box.waitMode());
    EXPECT_EQ(box.windowTitle(), "LIMITI");
    EXPECT_EQ(box.size(), QSize(173, 133));
    EXPECT_EQ(box.waitText(), "Disegno la Mappa");
    // isHidden reads a widget's own hidden state, not whether its window is on screen, so the
    // check does not depend on the box being shown.
    for (QWidget* w : std::initializer_list<QWidget*>{box.menuBar, box.Label1, box.lblJD, box.Label10, box.lblMagnit,
                                                      box.Frame1, box.Frame2, box.Command1})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(box.windowFlags() & Qt::WindowCloseButtonHint);
    // 150 twips (10 pixels) in from the map window's bottom right corner.
    const QPoint corner = map.mapToGlobal(QPoint(map.width(), map.height()));
    // Measured from the map's top left corner, the box lands at x = 1200 - 173 - 10 = 1017 and y =
    // 800 - 133 - 10 = 657.
    EXPECT_EQ(box.pos(), QPoint(corner.x() - 173 - 10, corner.y() - 133 - 10));
}

TEST(Info, EmptyWaitTextLeavesAttendiCentredOneLineBelow)
{
    EclipseState s;
    s.InfoWaitMode = true;
    Info box(s, nullptr, 15.0);
    box.ShowWaitMessage(QString());
    const QFontMetricsF m(box.font());
    const QSizeF outer = box.frameGeometry().size();
    // Dividing by 2.2 instead of 2 puts the text a little above the middle. With an outer height
    // of 133 and a line height of 13 it would stand at 54.5 rather than 60. The size includes the
    // window frame.
    EXPECT_DOUBLE_EQ(box.textPosition().y(), (outer.height() - m.height()) / 2.2);
    EXPECT_DOUBLE_EQ(box.attendiPosition().y(), box.textPosition().y() + m.height());
    EXPECT_DOUBLE_EQ(box.attendiPosition().x(), (outer.width() - m.horizontalAdvance("Attendi")) / 2.0);
    // The same box takes a new text without being rebuilt.
    box.ShowWaitMessage("Calcolo limiti ombra");
    EXPECT_EQ(box.waitText(), "Calcolo limiti ombra");
}

TEST(Info, AnyOtherModeIsTheInformationBox)
{
    QWidget main;
    main.resize(1400, 900);
    EclipseState s;
    s.InfoWaitMode = false;
    bool filled = false;
    std::vector<int> help;
    // Both callbacks capture locals by reference, so filled and help are declared before the box
    // and outlive it.
    Info box(
        s, &main, 15.0,
        [&](Info& i) {
            filled = true;
            i.lblJD->setText("2,451,401.963000");
            i.Label10->show();
            i.lblMagnit->show();
        },
        [&](int topic) { help.push_back(topic); });
    EXPECT_FALSE(box.waitMode());
    EXPECT_EQ(box.windowTitle(), "Coord. Eclittiche Geocentriche Vere e Equatoriali Topocentriche all'istante");
    // The design's size, widened when the long title needs it.
    EXPECT_EQ(box.size(), QSize(std::max(446, orvo::wholeTitleWidth(&box, box.windowTitle())), 289));
    // Nothing after the constructor asks for the contents, so the fill callback must already have
    // run by then.
    EXPECT_TRUE(filled);
    for (QWidget* w : std::initializer_list<QWidget*>{box.menuBar, box.Label1, box.lblJD, box.Frame1, box.Frame2,
                                                      box.Command1, box.lblMagnit})
        EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(box.Frame1->title(), "Sole");
    EXPECT_EQ(box.Frame2->title(), "Luna");
    EXPECT_EQ(box.Command1->text(), "O&K");
    box.menuBar->actions().front()->trigger();
    // Comparing the whole vector also proves that one trigger calls the help callback exactly
    // once.
    EXPECT_EQ(help, std::vector<int>{222});
}

TEST(Info, WaitBoxFollowsTheProtocolOfItsCaller)
{
    QWidget map;
    map.resize(1000, 700);
    EclipseState s;
    // The probe looks at the box only in SetPixel and LineTo, so there must be coastline data to
    // draw or sawBox stays false.
    s.CoastlinePoints = {10, 10, 20, 20};
    orvo::SetMapCentre(s.MapView, 0, 0, orvo::kSolarMapScale);
    orvo::InfoWaitBox wait(s, &map, 15.0);
    // A canvas that draws nothing. Its pixel and line calls sample the wait box in mid-drawing,
    // and the other overrides do nothing or return fixed values.
    struct Probe final : orvo::MapCanvas {
        orvo::InfoWaitBox* wait;
        bool sawBox = false;
        QString text;
        void note()
        {
            // box() is null while no box is open. Later samples overwrite earlier ones, so the
            // fields keep the last state seen with a box present.
            if (wait->box()) {
                sawBox = wait->box()->isVisible();
                text = wait->box()->waitText();
            }
        }
        void SetScale(double, double, double, double) override {}
        void Clear(orvo::MapColour) override {}
        void SetPixel(double, double, orvo::MapColour) override { note(); }
        void LineTo(double, double, orvo::MapColour) override { note(); }
        void Line(double, double, double, double, orvo::MapColour) override {}
        void FilledBox(double, double, double, double, orvo::MapColour) override {}
        void Circle(double, double, double, orvo::MapColour) override {}
        void FilledCircle(double, double, double, orvo::MapColour, orvo::MapColour) override {}
        std::string FontName() const override { return {}; }
        float FontSize() const override { return 8; }
        void Print(double, double, const std::string&) override {}
        bool SetFont(const std::string&, float) override { return true; }
        orvo::MapColour ForeColour() const override { return 0; }
        void SetForeColour(orvo::MapColour) override {}
        orvo::MapDrawMode DrawMode() const override { return orvo::MapDrawMode::Copy; }
        void SetDrawMode(orvo::MapDrawMode) override {}
        orvo::MapLineStyle LineStyle() const override { return orvo::MapLineStyle::Solid; }
        void SetLineStyle(orvo::MapLineStyle) override {}
        orvo::MapFillStyle FillStyle() const override { return orvo::MapFillStyle::Transparent; }
        void SetFillStyle(orvo::MapFillStyle) override {}
        orvo::MapColour FillColour() const override { return 0; }
        void SetFillColour(orvo::MapColour) override {}
    } probe;
    // note() dereferences this pointer, so it has to be set before drawing starts.
    probe.wait = &wait;
    orvo::DrawCoastlines(s, probe, &wait);
    EXPECT_TRUE(probe.sawBox);
    EXPECT_EQ(probe.text, "Disegno la Mappa");
    // When drawing returns the box is gone and the mode flag is cleared, so an Info built next
    // from this state would not come up as a wait box.
    EXPECT_EQ(wait.box(), nullptr);
    EXPECT_FALSE(s.InfoWaitMode);
}
