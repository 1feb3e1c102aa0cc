// The map window's time curves and curves of equal magnitude, headless:
// opened from the limits window of an event, their commands pressed, the
// picture, the status panel, the dialog and the curve files read back.

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QToolBar>

#include "eclipse/map/Globo.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse_window_fixture.hpp"

using namespace orvo;
using orvo::test::EclipseFixture;

namespace {

Globo* openMap(EclipseFixture& f, const char* year, int row)
{
    Limiti* limits = test::openLimits(f, year, false, row);
    if (!limits) return nullptr;
    limits->findChild<QAction*>(QStringLiteral("disp_mappa"))->trigger();
    QApplication::processEvents();
    return qobject_cast<Globo*>(f.frame().openWindow(QStringLiteral("Globo")));
}

QString timePanel(Globo* map) { return map->panel(QStringLiteral("lblGloboTU"))->text(); }

}  // namespace

TEST(MapTimeCurves, EqualMagnitudeComputedOnceAndDrawnFromFiles)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", 1);
    ASSERT_NE(map, nullptr);
    const QImage before = map->picture().image().copy();
    QAction* magnitude = map->entry(QStringLiteral("mnuEqualMagnitudo"));
    ASSERT_TRUE(magnitude->isEnabled());
    magnitude->trigger();
    EXPECT_TRUE(map->windowState().EqualMagnitudeReady);
    EXPECT_EQ(f.state().EqualMagMaxLevel, 90);
    EXPECT_TRUE(std::filesystem::exists(map->curveFolder() / "50n.mgt"));
    EXPECT_NE(map->picture().image(), before);
    EXPECT_FALSE(f.state().PresentationRunning);
    const QImage with = map->picture().image().copy();
    // Off: the level as it was; on again: the same dots, from the files.
    magnitude->trigger();
    EXPECT_EQ(map->picture().image(), before);
    std::filesystem::remove(map->curveFolder() / "90n.mgt");
    magnitude->trigger();
    EXPECT_FALSE(std::filesystem::exists(map->curveFolder() / "90n.mgt"));
}

TEST(MapTimeCurves, EqualMagnitudeCurvesThatCouldNotBeWrittenAreComputedAgain)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", 1);
    ASSERT_NE(map, nullptr);
    const auto folder = map->curveFolder();
    std::filesystem::remove_all(folder);
    QAction* magnitude = map->entry(QStringLiteral("mnuEqualMagnitudo"));
    magnitude->trigger();
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages.back().kind, "error");
    EXPECT_FALSE(map->windowState().EqualMagnitudeReady);
    // Once the files can be written, the next check computes them.
    magnitude->trigger();
    std::filesystem::create_directories(folder);
    magnitude->trigger();
    EXPECT_TRUE(map->windowState().EqualMagnitudeReady);
    EXPECT_TRUE(std::filesystem::exists(folder / "50n.mgt"));
}

TEST(MapTimeCurves, PenumbraCurvesLoadTheDialogAndDrawTheRange)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", 1);
    ASSERT_NE(map, nullptr);
    const QImage before = map->picture().image().copy();
    QAction* penumbra = map->entry(QStringLiteral("mnuOutlinePenombra"));
    penumbra->trigger();
    Outline* dialog = map->outlineDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isVisible());  // loaded for its default series
    const int rows = dialog->lstConfini->count();
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(penumbra->isChecked());
    EXPECT_TRUE(map->button(QStringLiteral("CurvTempPen"))->isChecked());
    EXPECT_FALSE(map->button(QStringLiteral("CurTemOmb"))->isEnabled());
    EXPECT_FALSE(map->entry(QStringLiteral("mnuOutlineOmbra"))->isEnabled());
    // The whole range is on the map; the panel has the last row's time.
    EXPECT_NE(map->picture().image(), before);
    const std::string last = dialog->lstConfini->item(rows - 1)->text().toStdString();
    EXPECT_EQ(timePanel(map).toStdString(), OutlineStatusText(last));
    EXPECT_FALSE(f.state().PresentationRunning);
    EXPECT_TRUE(map->button(QStringLiteral("Magnitudine"))->isVisible());

    // One row shown from the dialog.
    dialog->lstConfini->setCurrentRow(3);
    dialog->ShowListRow();
    EXPECT_EQ(timePanel(map).toStdString(),
              OutlineStatusText(dialog->lstConfini->item(3)->text().toStdString()));

    penumbra->trigger();
    EXPECT_TRUE(timePanel(map).isEmpty());
    EXPECT_EQ(map->picture().image(), before);
    EXPECT_TRUE(map->entry(QStringLiteral("mnuOutlineOmbra"))->isEnabled());
    EXPECT_TRUE(map->button(QStringLiteral("CurTemOmb"))->isEnabled());

    // Closing the map takes the dialog and every curve file with it.
    const auto folder = map->curveFolder();
    map->entry(QStringLiteral("finezona"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(f.state().OutlinePenumbraMode);
}

TEST(MapTimeCurves, UmbraCurvesAndTheSettingsEntry)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", 1);
    ASSERT_NE(map, nullptr);
    map->entry(QStringLiteral("mnuOutlineOmbra"))->trigger();
    Outline* dialog = map->outlineDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Curve temporali di ombra");
    EXPECT_FALSE(map->entry(QStringLiteral("mnuOutlinePenombra"))->isEnabled());
    EXPECT_FALSE(timePanel(map).isEmpty());
    map->entry(QStringLiteral("mnuOutlineOmbra"))->trigger();
    EXPECT_TRUE(map->entry(QStringLiteral("mnuOutlinePenombra"))->isEnabled());

    // "&Imposta curve temporali" shows the dialog beside the map.
    map->entry(QStringLiteral("mnuImpostaOut"))->trigger();
    ASSERT_NE(map->outlineDialog(), nullptr);
    EXPECT_TRUE(map->outlineDialog()->isVisible());
    map->outlineDialog()->cmdEsce_Click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(map->outlineDialog(), nullptr);
    EXPECT_FALSE(HasCurveFiles(map->curveFolder(), kOutlineFileExtension));
}

TEST(MapTimeCurves, TheMapKeepsTheDialogWhileItComputesItsSeries)
{
    // The dialog's series lets events through while it is computed: a close
    // of the map, or a map command that reloads the dialog, must wait for it
    // (the dialog is the map's and would go while still computing).
    struct Case {
        const char* name;
        const char* entry;
        bool firstSeries;  // pressed while the dialog is loaded with its first series
    };
    for (const Case c : {Case{"close", "finezona", false}, Case{"penumbra curves", "mnuOutlinePenombra", false},
                         Case{"settings", "mnuImpostaOut", false}, Case{"close at loading", "finezona", true}}) {
        SCOPED_TRACE(c.name);
        EclipseFixture f;
        Globo* map = openMap(f, "1999", 1);
        ASSERT_NE(map, nullptr);
        bool pressed = false;
        const auto pressDuringTheSeries = [&] {
            QTimer::singleShot(0, map, [&] {
                pressed = true;
                map->entry(QString::fromLatin1(c.entry))->trigger();
            });
        };
        if (c.firstSeries) pressDuringTheSeries();
        map->entry(QStringLiteral("mnuImpostaOut"))->trigger();
        QPointer<Outline> dialog = map->outlineDialog();
        ASSERT_NE(dialog, nullptr);
        if (!c.firstSeries) {
            ASSERT_TRUE(dialog->optDiOmbra->isEnabled());
            pressDuringTheSeries();
            dialog->optDiOmbra->click();
        }
        ASSERT_TRUE(pressed);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(f.state().MapOpen);
        ASSERT_FALSE(dialog.isNull());
        EXPECT_EQ(map->outlineDialog(), dialog.data());
        EXPECT_GT(dialog->lstConfini->count(), 0);
        EXPECT_TRUE(std::filesystem::exists(map->curveFolder() / OutlineFileName(0)));
        // Once the series is done the map closes as it always did.
        map->entry(QStringLiteral("finezona"))->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(f.state().MapOpen);
    }
}

TEST(MapTimeCurves, PartialEclipseHidesTheUmbraWhilePenumbraCurvesShow)
{
    EclipseFixture f;
    Globo* map = openMap(f, "2000", 0);
    ASSERT_NE(map, nullptr);
    map->entry(QStringLiteral("mnuOutlinePenombra"))->trigger();
    ASSERT_NE(map->outlineDialog(), nullptr);
    EXPECT_FALSE(map->outlineDialog()->optDiOmbra->isEnabled());
    EXPECT_FALSE(map->entry(QStringLiteral("mnuOutlineOmbra"))->isVisible());
    EXPECT_FALSE(map->button(QStringLiteral("CurTemOmb"))->isEnabled());
}

TEST(MapTimeCurves, PresentationAndMagnitudeCurvesDisableTheSkyViewToolbar)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    map->Picture1_MouseMove(0, 0, 520, 340);
    map->Picture1_MouseDown(MapPictureView::kLeftButton, MapPictureView::kCtrlBit, 520, 340);
    auto* view = f.frame().findChild<Azimutale*>();
    ASSERT_NE(view, nullptr);
    QToolBar* sky = view->toolbar();
    QToolBar* limits = f.limits()->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_TRUE(sky->isEnabled());

    // A presentation from the dialog: the view's toolbar is off and its
    // commands are ignored until the last row is shown.
    map->entry(QStringLiteral("mnuImpostaOut"))->trigger();
    Outline* dialog = map->outlineDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->cmdPresentaSucc_Click();
    ASSERT_TRUE(s.PresentationRunning);
    EXPECT_FALSE(sky->isEnabled());
    EXPECT_FALSE(limits->isEnabled());
    view->Toolbar1_ButtonClick(QStringLiteral("ZoomPiu"));
    EXPECT_EQ(view->zoom(), 1);
    for (int turns = 0; s.PresentationRunning && turns < 100000; ++turns) QApplication::processEvents();
    EXPECT_FALSE(s.PresentationRunning);
    EXPECT_TRUE(sky->isEnabled());
    EXPECT_TRUE(limits->isEnabled());

    // The curves of equal magnitude: off while they are computed, on after.
    bool sawOff = false;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { sawOff = sawOff || !sky->isEnabled(); });
    probe.start();
    map->entry(QStringLiteral("mnuEqualMagnitudo"))->trigger();
    probe.stop();
    EXPECT_TRUE(map->windowState().EqualMagnitudeReady);
    EXPECT_TRUE(sawOff);
    EXPECT_TRUE(sky->isEnabled());
}
