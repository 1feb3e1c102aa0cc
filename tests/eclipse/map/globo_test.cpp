// The map window, headless: opened from the limits window of an event, its
// commands pressed, its picture and cache read back.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <vector>
#include <QtTest/QTest>
#include <QMenuBar>
#include <QMouseEvent>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "../windows/eclipse_window_fixture.hpp"
#include "eclipse/map/Globo.hpp"
#include "eclipse/map/frmDida.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "platform/angle_format.hpp"

using namespace orvo;
using orvo::test::EclipseFixture;

namespace {

Globo* openMap(EclipseFixture& f, const char* year, bool lunar, int row)
{
    Limiti* limits = test::openLimits(f, year, lunar, row);
    if (!limits) return nullptr;
    limits->findChild<QAction*>(QStringLiteral("disp_mappa"))->trigger();
    QApplication::processEvents();
    return qobject_cast<Globo*>(f.frame().openWindow(QStringLiteral("Globo")));
}

QAction* limitsAction(EclipseFixture& f, const char* name)
{
    const QString n = QString::fromLatin1(name);
    return n.startsWith(QLatin1String("Toolbar1_")) ? f.limits()->button(n.mid(9)) : f.limits()->entry(n);
}

int visibleButtons(Globo* map) { return test::visibleActions(map->Toolbar1); }

Azimutale* skyView(EclipseFixture& f) { return f.frame().frameWidget()->findChild<Azimutale*>(); }

QString skyPanel(SkyPanelBar* bar, const char* key) { return bar->panel(QString::fromLatin1(key))->text(); }

// The universal time the sky view shows, as its first status bar writes it: "T.U. 11h03,".
QString utPrefix(const EclipseState& s)
{
    return QStringLiteral("T.U. %1h%2,").arg(s.UtHour, 2, 10, QLatin1Char('0'))
        .arg(static_cast<int>(s.UtMinute), 2, 10, QLatin1Char('0'));
}

// A click of the map picture at (x, y) map units, the pointer moved there first.
void clickMap(Globo* map, int shift, float x, float y)
{
    map->Picture1_MouseMove(0, 0, x, y);
    map->Picture1_MouseDown(MapPictureView::kLeftButton, shift, x, y);
}

// The frame made the active window again once the map's wait box has gone.
void activateFrame(EclipseFixture& f)
{
    f.frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &f.frame(); }));
}

// A key pressed as the keyboard gives it: to the control that has the focus.
void pressOnFocused(EclipseFixture& f, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    activateFrame(f);
    orvo::test::pressOnFocus(key, modifiers);
}

}  // namespace

TEST(MapWindow, SolarMapOf11August1999OpensFromTheLimitsWindow)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    EXPECT_EQ(map->windowTitle(), "Mappa");
    EXPECT_TRUE(s.MapOpen);
    EXPECT_EQ(s.Map, map);
    EXPECT_EQ(s.MapView.CentreLon, static_cast<float>(s.Solar.MaxPointLon));
    EXPECT_EQ(s.MapView.Scale, 120.0f);
    EXPECT_TRUE(s.CentralLine.Done);
    EXPECT_FALSE(map->cachedLevel(0).isNull());
    EXPECT_EQ(map->panel(QStringLiteral("lblGloboCaption"))->text().toStdString(), s.Solar.EclipseTitle);
    EXPECT_EQ(visibleButtons(map), 17);
    EXPECT_FALSE(map->button(QStringLiteral("ZoomPiu"))->isEnabled());
    // The limits window's map commands wait for the map to close.
    EXPECT_FALSE(limitsAction(f, "disp_mappa")->isEnabled());
    EXPECT_FALSE(limitsAction(f, "Toolbar1_Mappa")->isEnabled());

    // The picture is the cached level with the observer mark (Roma) on it.
    QImage shown = map->picture().image().copy();
    EXPECT_NE(shown, map->cachedLevel(0));
    map->ToggleObserverMark();
    EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
    map->ToggleObserverMark();
    EXPECT_EQ(map->picture().image(), shown);
}

TEST(MapWindow, NationNamesOnAndOffRestoreThePixels)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const QImage before = map->picture().image().copy();
    QAction* names = map->entry(QStringLiteral("mnuOceNaz"));
    names->trigger();
    EXPECT_TRUE(names->isChecked());
    EXPECT_TRUE(map->button(QStringLiteral("OceNaz"))->isChecked());
    EXPECT_NE(map->picture().image(), before);
    map->Toolbar1_ButtonClick(QStringLiteral("OceNaz"));
    EXPECT_FALSE(names->isChecked());
    EXPECT_FALSE(map->button(QStringLiteral("OceNaz"))->isChecked());
    EXPECT_EQ(map->picture().image(), before);
}

TEST(MapWindow, CloseIsRefusedDuringAPresentationAndCleansUpAfter)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const auto parametri = f.user.path() / "parametri";
    // The temporary curve files live in the window's own folder, never among the data.
    const std::filesystem::path curves = map->curveFolder();
    ASSERT_FALSE(curves.empty());
    EXPECT_EQ(f.state().MapCurveFolder, curves.string());
    EXPECT_NE(curves.parent_path(), parametri);
    for (const char* name : {"10n.mgt", "a.out", "b.scz"}) std::ofstream(curves / name) << "x";
    f.state().PresentationRunning = true;
    map->entry(QStringLiteral("finezona"))->trigger();
    QApplication::processEvents();
    EXPECT_NE(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
    f.state().PresentationRunning = false;
    map->entry(QStringLiteral("finezona"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
    EXPECT_FALSE(f.state().MapOpen);
    EXPECT_EQ(f.state().Map, nullptr);
    EXPECT_FALSE(std::filesystem::exists(curves));
    EXPECT_TRUE(f.state().MapCurveFolder.empty());
    for (const char* name : {"disp_mappa", "set_globo_opzioni", "Toolbar1_Mappa", "Toolbar1_LimCol"})
        EXPECT_TRUE(limitsAction(f, name)->isEnabled()) << name;
    // The maximised map leaves the windows under it as they were.
    for (QMdiSubWindow* sub : f.frame().findChildren<QMdiSubWindow*>())
        EXPECT_FALSE(sub->isVisible() && sub->isMaximized()) << sub->widget()->objectName().toStdString();
    // The selection files were made, empty, in the user's folder.
    EXPECT_TRUE(std::filesystem::exists(parametri / "Italia.sel"));
    EXPECT_TRUE(f.state().MapView.ItalySelectionEmpty);
}

TEST(MapWindow, PartialEclipseOfFebruary2000DrawsNoUmbraCurves)
{
    EclipseFixture f;
    Globo* map = openMap(f, "2000", false, 0);
    ASSERT_NE(map, nullptr);
    const EclipseState& s = f.state();
    EXPECT_FALSE(s.UmbraLimit1.Done);
    EXPECT_FALSE(s.CentralLine.Done);
    EXPECT_TRUE(s.PenumbraNorth.Done);
    EXPECT_TRUE(s.MaxRiseSet.Done);
    EXPECT_TRUE(s.BeginEndRiseSet.Done);
    EXPECT_FALSE(map->entry(QStringLiteral("mnuOutlineOmbra"))->isVisible());
    EXPECT_FALSE(map->button(QStringLiteral("CurTemOmb"))->isEnabled());
}

TEST(MapWindow, LunarMapOf21January2000HasSixButtonsAndNoZoom)
{
    EclipseFixture f;
    Globo* map = openMap(f, "2000", true, 0);
    ASSERT_NE(map, nullptr);
    const EclipseState& s = f.state();
    EXPECT_EQ(s.MapView.Scale, 90.0f);
    EXPECT_EQ(s.MapView.CentreLon, s.HorizonMax.SubLunar.Longitude);
    float x = 0, y = 0;
    ProjectDegrees(s.MapView, s.HorizonMax.SubLunar.Longitude, s.HorizonMax.SubLunar.Latitude, x, y);
    EXPECT_NEAR(x, 506.0f, 1e-3f);
    EXPECT_NEAR(y, 350.0f, 1e-3f);
    EXPECT_EQ(visibleButtons(map), 6);
    for (const char* key : {"OceNaz", "LimCol", "InserTesto", "Printa", "InfoCont", "EsciGlobo"})
        EXPECT_TRUE(map->button(QString::fromLatin1(key))->isVisible()) << key;
    EXPECT_FALSE(map->entry(QStringLiteral("mnu_zoom"))->isVisible());
    EXPECT_FALSE(map->cachedLevel(0).isNull());
}

TEST(MapWindow, MarkFollowsASiteChangeFromAnotherWindow)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    // The protocol of every site change: erase at the old site, move, draw at the new.
    const bool open = s.Map->ToggleObserverMarkOnOpenMap();
    EXPECT_TRUE(open);
    EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
    s.SiteLongitude = 2.35;
    s.SiteLatitude = 48.85;
    s.Map->ToggleObserverMark();
    map->ToggleObserverMark();
    EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
}

TEST(MapWindow, HelpTopicsByMap)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    map->entry(QStringLiteral("mnuInfo"))->trigger();
    EXPECT_EQ(f.help.topics.back(), 290);
}

TEST(MapWindow, TheShortcutsOfCommandsOutOfReachDoNothing)
{
    const Qt::Key regionKeys[] = {Qt::Key_I, Qt::Key_E, Qt::Key_U, Qt::Key_A};
    const char* regionEntries[] = {"scegli_italia", "scegli_europa", "scegli_usa", "scegli_altre"};
    const char* regionButtons[] = {"Ita", "Eur", "Usa", "Atr"};
    {
        SCOPED_TRACE("world map: the places are drawn on the zoom levels only");
        EclipseFixture f;
        Globo* map = openMap(f, "1999", false, 1);
        ASSERT_NE(map, nullptr);
        f.state().MapView.ItalySelectionEmpty = false;
        for (int i = 0; i < 4; ++i) {
            pressOnFocused(f, regionKeys[i], Qt::ControlModifier);
            EXPECT_FALSE(map->entry(QString::fromLatin1(regionEntries[i]))->isChecked()) << regionEntries[i];
            EXPECT_FALSE(map->button(QString::fromLatin1(regionButtons[i]))->isChecked()) << regionButtons[i];
        }
        // On a zoom level Ctrl+I draws the Italian places it has.
        map->Picture1_MouseDown(MapPictureView::kLeftButton, MapPictureView::kShiftBit, 600, 300);
        map->Picture1_MouseMove(MapPictureView::kLeftButton, MapPictureView::kShiftBit, 800, 300);
        map->Picture1_MouseUp(MapPictureView::kLeftButton, MapPictureView::kShiftBit, 800, 300);
        ASSERT_EQ(f.state().MapIndex, 1);
        pressOnFocused(f, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(map->entry(QStringLiteral("scegli_italia"))->isChecked());
        EXPECT_TRUE(map->button(QStringLiteral("Ita"))->isChecked());
        // Back on the world map the command is out of reach again.
        map->Toolbar1_ButtonClick(QStringLiteral("ZoomMeno"));
        pressOnFocused(f, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(map->entry(QStringLiteral("scegli_italia"))->isChecked());
    }
    SCOPED_TRACE("lunar map: no time curves, places or presentation");
    EclipseFixture f;
    Globo* map = openMap(f, "2000", true, 0);
    ASSERT_NE(map, nullptr);
    const QImage drawn = map->picture().image().copy();
    for (Qt::Key key : {Qt::Key_P, Qt::Key_O, Qt::Key_I, Qt::Key_E, Qt::Key_U, Qt::Key_A})
        pressOnFocused(f, key, Qt::ControlModifier);
    for (const char* name : {"mnuOutlinePenombra", "mnuOutlineOmbra", "scegli_italia", "scegli_europa",
                             "scegli_usa", "scegli_altre"})
        EXPECT_FALSE(map->entry(QString::fromLatin1(name))->isChecked()) << name;
    EXPECT_EQ(map->picture().image(), drawn);
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(MapZoomWindow, ShiftDragMakesALevelAndShiftRightWalksBack)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    constexpr int left = MapPictureView::kLeftButton;
    constexpr int right = MapPictureView::kRightButton;
    constexpr int shift = MapPictureView::kShiftBit;
    const QImage world = map->picture().image().copy();

    // A Shift click without moving beeps and makes no level.
    map->Picture1_MouseDown(left, shift, 506, 350);
    map->Picture1_MouseUp(left, shift, 506, 350);
    EXPECT_EQ(f.messages.beeps, 1);
    EXPECT_EQ(s.MapIndex, 0);
    EXPECT_EQ(map->picture().image(), world);

    // Dragging draws the circle with XOR; a release without Shift cancels it.
    map->Picture1_MouseDown(left, shift, 506, 350);
    map->Picture1_MouseMove(left, shift, 606, 350);
    EXPECT_NE(map->picture().image(), world);
    map->Picture1_MouseUp(left, 0, 606, 350);
    EXPECT_EQ(map->picture().image(), world);
    EXPECT_EQ(s.MapIndex, 0);

    // A circle of radius 200 gives factor 1: a new level centred on the circle.
    map->Picture1_MouseDown(left, shift, 600, 300);
    map->Picture1_MouseMove(left, shift, 800, 300);
    map->Picture1_MouseUp(left, shift, 800, 300);
    EXPECT_EQ(s.MapIndex, 1);
    EXPECT_EQ(s.MapView.DeepestLevel, 1);
    EXPECT_EQ(s.MapView.Scale, 120.0f);
    EXPECT_EQ(map->windowTitle(), "Zoom");
    EXPECT_FALSE(map->cachedLevel(1).isNull());
    EXPECT_TRUE(map->button(QStringLiteral("ZoomMeno"))->isEnabled());
    EXPECT_FALSE(map->button(QStringLiteral("ZoomPiu"))->isEnabled());
    EXPECT_TRUE(map->entry(QStringLiteral("numero_zoom_1"))->isVisible());
    EXPECT_TRUE(map->entry(QStringLiteral("numero_zoom_1"))->isChecked());
    EXPECT_EQ(map->entry(QStringLiteral("numero_zoom_1"))->text(), "Zoom &1");

    // Shift and the right button: back to the world map, then to the zoom again.
    map->Picture1_MouseUp(right, shift, 10, 10);
    EXPECT_EQ(s.MapIndex, 0);
    EXPECT_EQ(map->windowTitle(), "Mappa");
    EXPECT_EQ(map->picture().image(), world);
    EXPECT_EQ(s.MapView.CentreLon, s.MapView.ZoomStackCentreLon[0]);
    map->Picture1_MouseUp(right, shift, 10, 10);
    EXPECT_EQ(s.MapIndex, 1);
    map->Toolbar1_ButtonClick(QStringLiteral("ZoomMeno"));
    EXPECT_EQ(s.MapIndex, 0);
}

TEST(MapZoomWindow, PointerPanelsShowTheLongitudeAndLatitude)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    SetMapCentre(f.state().MapView, -12.34f, 45.67f, 12000.0f);
    map->Picture1_MouseMove(0, 0, 506, 350);
    EXPECT_EQ(map->panel(QStringLiteral("CoordiLongi"))->text(), " Long.= 012,3 W");
    EXPECT_EQ(map->panel(QStringLiteral("CoordiLati"))->text(), " Lat.= 45,7N ");
    EXPECT_FLOAT_EQ(map->windowState().MouseLon, -12.34f);
}

TEST(MapZoomWindow, CtrlClickMakesTheOccasionalSiteAndMovesTheMark)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    map->Picture1_MouseMove(0, 0, 520, 340);
    map->Picture1_MouseDown(MapPictureView::kLeftButton, MapPictureView::kCtrlBit, 520, 340);
    EXPECT_EQ(s.SiteKind, SiteKind::Occasional);
    EXPECT_FLOAT_EQ(static_cast<float>(s.SiteLongitude), map->windowState().MouseLon);
    EXPECT_EQ(f.settings().SiteKind, static_cast<std::int16_t>(SiteKind::Occasional));
    // The mark stands at the new site only.
    map->ToggleObserverMark();
    EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
}

TEST(MapCaption, TextIsCutAt256CharactersAndDrawnAtTheClickedPoint)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const QImage before = map->picture().image().copy();
    map->entry(QStringLiteral("mnuDida"))->trigger();
    EXPECT_TRUE(map->windowState().InsertTextMode);
    bool seen = false;
    map->setCaptionDialogHook([&](frmDida& dialog) {
        seen = true;
        dialog.txtDida->setPlainText(QString(256, QLatin1Char('a')));
        EXPECT_EQ(dialog.txtDida->toPlainText().size(), 256);
        dialog.txtDida->moveCursor(QTextCursor::End);
        dialog.txtDida->insertPlainText(QStringLiteral("b"));
        EXPECT_EQ(dialog.txtDida->toPlainText(), QString(256, QLatin1Char('a')));
        dialog.txtDida->setPlainText(QStringLiteral("Totalità\nqui"));
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.cmdOK->click(); });
    });
    map->Picture1_MouseDown(MapPictureView::kLeftButton, 0, 300, 200);
    EXPECT_TRUE(seen);
    EXPECT_EQ(f.state().MapView.CaptionX, 300.0f);
    EXPECT_FALSE(map->windowState().InsertTextMode);
    EXPECT_FALSE(map->entry(QStringLiteral("mnuDida"))->isChecked());
    EXPECT_NE(map->picture().image(), before);
}

TEST(MapCaption, TheFontDialogOpensOnTheMapsFontAsInstalled)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const QFont mapFont = map->picture().font();
    map->entry(QStringLiteral("mnuDida"))->trigger();
    QFont preset;
    bool fontDialogSeen = false;
    map->setCaptionDialogHook([&](frmDida& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            fontDialogSeen = orvo::test::withModal<QFontDialog>([&] { dialog.cmdFonts->click(); },
                                                                [&](QFontDialog& fonts) {
                                                                    preset = fonts.currentFont();
                                                                    fonts.reject();
                                                                });
            dialog.cmdEsce->click();
        });
    });
    map->Picture1_MouseDown(MapPictureView::kLeftButton, 0, 300, 200);
    ASSERT_TRUE(fontDialogSeen);
    // The family the map's font resolves to, in the map font's own style.
    EXPECT_EQ(preset.family(), QFontInfo(mapFont).family());
    EXPECT_TRUE(QFontDatabase::families().contains(preset.family()));
    EXPECT_EQ(preset.bold(), mapFont.bold());
    EXPECT_EQ(preset.italic(), mapFont.italic());
    EXPECT_DOUBLE_EQ(preset.pointSizeF(), mapFont.pointSizeF());
}

TEST(MapPrint, CancelPrintsNothing)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const QImage before = map->picture().image().copy();
    map->entry(QStringLiteral("stampazona"))->trigger();
    EXPECT_EQ(f.printer.setUps.size(), 1u);
    EXPECT_EQ(map->picture().image(), before);
    EXPECT_FALSE(map->Toolbar1->isHidden());
}

// The map, wider than a portrait page, prints in landscape for its own job:
// the program's printer stays upright for the next report, and the dialog
// starts at one copy whatever the set-up dialog left.
TEST(MapPrint, LandscapeAndCopiesAreTheJobsOnly)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    EclipseFixture f;
    QtPrinterService service;
    service.printer().setCopyCount(3);
    f.services.printer = &service;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const std::filesystem::path out = f.user.path() / "mappa.pdf";
    QPageLayout::Orientation offered = QPageLayout::Portrait;
    int copies = 0;
    bool toFile = false;
    const bool shown = test::withModal<QPrintDialog>(
        [&] { map->entry(QStringLiteral("stampazona"))->trigger(); },
        [&](QPrintDialog& d) {
            offered = d.printer()->pageLayout().orientation();
            copies = d.printer()->copyCount();
            toFile = d.testOption(QAbstractPrintDialog::PrintToFile);
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename")))
                name->setText(QString::fromStdString(out.string()));
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    ASSERT_TRUE(shown);
    EXPECT_EQ(offered, QPageLayout::Landscape);
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(toFile);
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(service.printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(map->Toolbar1->isHidden());
}

TEST(MapToolbarWindow, DraggedToTheTopEdgeItBecomesARowAndBackAtTheRight)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Toolbar1->orientation(), Qt::Vertical);
    map->startToolbarDrag(QPoint(5, 5));
    EXPECT_FALSE(map->Picture1->isEnabled());
    map->dropToolbar(QPoint(map->width() / 2, 3));
    EXPECT_EQ(map->Toolbar1->orientation(), Qt::Horizontal);
    EXPECT_TRUE(map->Picture1->isEnabled());
    EXPECT_EQ(map->windowState().ToolbarDockState, 1);
    map->startToolbarDrag(QPoint(5, 5));
    map->dropToolbar(QPoint(map->width() - 5, map->height() / 2));
    EXPECT_EQ(map->Toolbar1->orientation(), Qt::Vertical);
    EXPECT_EQ(map->windowState().ToolbarDockState, 0);
    EXPECT_GT(map->Toolbar1->x(), map->width() / 2);
}

// The visible buttons of the map's toolbar, in the map's coordinates.
std::vector<std::pair<QAction*, QRect>> toolbarButtons(Globo* map)
{
    std::vector<std::pair<QAction*, QRect>> buttons;
    for (QAction* a : map->Toolbar1->actions())
        if (QWidget* b = map->Toolbar1->widgetForAction(a); b && a->isVisible())
            buttons.emplace_back(a, QRect(b->mapTo(map, QPoint(0, 0)), b->size()));
    return buttons;
}

// Restored, the window is half the picture's height: a toolbar column too
// tall for it goes on in a second column, every button clear of the menus
// and the status bar, and the last one closes the map.
TEST(MapWindow, TheRestoredToolbarKeepsEveryButtonClearOfTheStatusBar)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(map->parentWidget());
    ASSERT_NE(frame, nullptr);
    frame->showNormal();
    QApplication::processEvents();
    ASSERT_FALSE(frame->isMaximized());
    const auto buttons = toolbarButtons(map);
    ASSERT_GE(buttons.size(), 16u);
    const int menusBottom = map->findChild<QMenuBar*>()->geometry().bottom();
    for (const auto& [action, rect] : buttons) {
        SCOPED_TRACE(action->objectName().toStdString());
        EXPECT_GT(rect.top(), menusBottom);
        EXPECT_LT(rect.bottom(), map->StatusBar1->y());
        EXPECT_GE(rect.left(), 0);
        EXPECT_EQ(map->childAt(rect.center()), map->Toolbar1->widgetForAction(action));
    }
    // The toolbar stands left of the scroll bar, 100 twips in from the edge.
    const double tpp = f.frame().screenTwipsPerPixel();
    if (!map->VScroll1->isHidden()) {
        EXPECT_EQ(map->Toolbar1->geometry().right() + 1, map->VScroll1->x());
    }
    EXPECT_EQ(map->Toolbar1->geometry().right() + 1 + (map->VScroll1->isHidden() ? 0 : map->VScroll1->width()),
              map->width() - static_cast<int>(100 / tpp));
    QWidget* last = map->Toolbar1->widgetForAction(buttons.back().first);
    EXPECT_EQ(buttons.back().first->objectName(), "Toolbar1_EsciGlobo");
    QTest::mouseClick(last, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(f.state().MapOpen);
}

// The toolbar's right edge: 200 twips in from the window's when maximised,
// 100 when restored without a scroll bar; on a maximised lunar map it is
// centred by the height of seven buttons, less 500 twips.
TEST(MapWindow, TheToolbarStandsByTheWindowsState)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const double tpp = f.frame().screenTwipsPerPixel();
    const auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    auto* frame = qobject_cast<QMdiSubWindow*>(map->parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isMaximized());
    EXPECT_EQ(map->Toolbar1->geometry().right() + 1, map->width() - px(200));
    frame->showNormal();
    QApplication::processEvents();
    // Taller than the picture: no scroll bar.
    frame->resize(frame->width(), map->Picture1->height() + px(2000));
    QApplication::processEvents();
    ASSERT_TRUE(map->VScroll1->isHidden());
    EXPECT_EQ(map->Toolbar1->geometry().right() + 1, map->width() - px(100));
    EXPECT_EQ(map->Toolbar1->y(), map->findChild<QMenuBar*>()->geometry().bottom() + 1);
}

TEST(MapWindow, TheMaximisedLunarToolbarIsCentredBySevenButtons)
{
    EclipseFixture f;
    Globo* map = openMap(f, "2000", true, 0);
    ASSERT_NE(map, nullptr);
    const double tpp = f.frame().screenTwipsPerPixel();
    const auto buttons = toolbarButtons(map);
    ASSERT_EQ(buttons.size(), 6u);
    const int buttonHeight = buttons.front().second.height();
    const int menusBottom = map->findChild<QMenuBar*>()->geometry().bottom();
    const int expected = std::max(menusBottom + 1, (map->height() - buttonHeight * 7) / 2 - static_cast<int>(500 / tpp));
    EXPECT_NEAR(map->Toolbar1->y(), expected, 1);
}

// Maximised on a wide frame, no blank band stays under the map: the picture
// reaches the status bar.
TEST(MapWindow, TheMaximisedPictureReachesTheStatusBar)
{
    EclipseFixture f;
    f.frame().frameWidget()->resize(1500, 600);
    QApplication::processEvents();
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    const QRect picture = map->Picture1->geometry();
    ASSERT_LT(picture.width(), map->width() - map->Toolbar1->width());
    EXPECT_EQ(picture.bottom() + 1, map->StatusBar1->y());
}

TEST(MapLayoutWindow, RestoredWindowScrollsThePicture)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(map->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(map->VScroll1->isHidden());
    frame->showNormal();
    QApplication::processEvents();
    EXPECT_LT(map->height(), map->Picture1->height());
    ASSERT_FALSE(map->VScroll1->isHidden());
    EXPECT_GT(map->VScroll1->maximum(), 0);
    map->VScroll1->setValue(150);
    const int top = map->Picture1->y();
    map->VScroll1->setValue(300);
    EXPECT_LT(map->Picture1->y(), top);
    frame->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(map->VScroll1->isHidden());
    EXPECT_EQ(map->windowState().SavedScrollValue, 300);
}

// The first restoring sizes the window (height and width: two resizes of
// its own after the restoring's) and lays it out for that size.
TEST(MapLayoutWindow, FirstRestoringLaysOutTheStatusBarAndScrollsTo65Percent)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(map->parentWidget());
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isMaximized());
    // The window menu's first entry restores it.
    QMenu* menu = frame->systemMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_FALSE(menu->actions().isEmpty());
    menu->actions().constFirst()->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(frame->isMaximized());
    EXPECT_EQ(map->windowState().ResizeCount, 3);
    EXPECT_EQ(frame->width(), f.frame().area()->viewport()->width());
    EXPECT_EQ(frame->height(), map->Picture1->height() / 2);
    const QRect bar = map->StatusBar1->geometry();
    EXPECT_EQ(bar.bottom(), map->height() - 1);
    EXPECT_EQ(bar.width(), map->width());
    // In front of the picture that runs under it, and painting its own ground.
    const QWidget* atBar = map->childAt(bar.center());
    EXPECT_TRUE(atBar == map->StatusBar1 || map->StatusBar1->isAncestorOf(atBar));
    EXPECT_TRUE(map->StatusBar1->autoFillBackground());
    ASSERT_FALSE(map->VScroll1->isHidden());
    EXPECT_EQ(map->VScroll1->value(), static_cast<int>(0.65 * map->VScroll1->maximum()));
}

TEST(MapObserverMark, FollowsTheSiteAMoonWindowTakesFromTheSettingsFile)
{
    struct Case {
        const char* source;
        const char* action;  // the frame's menu entry
    };
    const Case cases[] = {{"Fasi Lunari", "fasi"}, {"Disegni lunari", "Disegni"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseFixture f;
        Globo* map = openMap(f, "1999", false, 1);
        ASSERT_NE(map, nullptr);
        // Another site in the settings file: the window makes it the program's observer.
        f.program.write("coorDINA.GEO", "9.19,45.46,\"Milano\",\"\",1,\"S\",\"\"\r\n");
        QAction* entry = f.frame().action(QString::fromLatin1(c.action));
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(f.state().SiteLongitude, 9.19);
        // The mark stands at the new site only.
        map->ToggleObserverMark();
        EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
    }
}

TEST(MapObserve, CtrlClickOpensTheSkyViewAtTheSiteAndTheEclipse)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    ASSERT_EQ(skyView(f), nullptr);
    ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(map->parentWidget())->isMaximized());
    clickMap(map, MapPictureView::kCtrlBit, 520, 340);
    Azimutale* view = skyView(f);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(s.SkyViewOpen);
    EXPECT_FALSE(s.Busy);
    auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // Over the maximised map it fills the frame too, not its design size.
    EXPECT_EQ(sub->size(), f.frame().area()->viewport()->size());
    // The clicked point, at the selected eclipse's greatest phase.
    EXPECT_FLOAT_EQ(static_cast<float>(s.SiteLongitude), map->windowState().MouseLon);
    EXPECT_EQ(skyPanel(view->statusBar2(), "lblLocalita").trimmed(), "Località occasionale");
    EXPECT_EQ(skyPanel(view->statusBar2(), "lblLongit"),
              QStringLiteral("Long. ") + QString::fromStdString(formatPattern(std::fabs(s.SiteLongitude), "000.000")) +
                  QStringLiteral("\u00B0") + (s.SiteLongitude >= 0 ? QLatin1Char('E') : QLatin1Char('W')));
    EXPECT_EQ(skyPanel(view->statusBar1(), "lblData"), "Data 11/08/1999   ");
    EXPECT_TRUE(skyPanel(view->statusBar1(), "lblUniversal").startsWith("T.U. 11h03,"));
    EXPECT_EQ(view->label(QStringLiteral("lblDescrEclisse"))->text(), " Eclisse Totale Centrale ");
    // The limits window's site panel names the new site.
    EXPECT_EQ(f.limits()->findChild<QLabel*>(QStringLiteral("StatusBar1_Localit"))->text().trimmed(),
              "Località occasionale");

    // Another Ctrl click with the view open: the same view, redrawn in place
    // for the new site at the time it shows; the map stays in front.
    f.frame().area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(map->parentWidget()));
    const QString before = skyPanel(view->statusBar2(), "lblLongit");
    clickMap(map, MapPictureView::kCtrlBit, 420, 300);
    EXPECT_EQ(skyView(f), view);
    EXPECT_NE(skyPanel(view->statusBar2(), "lblLongit"), before);
    EXPECT_TRUE(skyPanel(view->statusBar1(), "lblUniversal").startsWith("T.U. 11h03,"));
    EXPECT_EQ(f.frame().area()->activeSubWindow(), map->parentWidget());
    // The mark stands at the new site only.
    map->ToggleObserverMark();
    EXPECT_EQ(map->picture().image(), map->cachedLevel(0));
    map->ToggleObserverMark();

    // Closing the view leaves the map filling the frame.
    view->parentWidget()->close();
    QApplication::processEvents();
    EXPECT_FALSE(f.state().SkyViewOpen);
    EXPECT_TRUE(qobject_cast<QMdiSubWindow*>(map->parentWidget())->isMaximized());
}

TEST(MapObserve, AltClickAndTheMiddleButtonShowTheLocalMaximum)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    EclipseState& s = f.state();
    // West of the greatest phase the local maximum comes earlier.
    clickMap(map, MapPictureView::kAltBit, 420, 330);
    Azimutale* view = skyView(f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(s.SiteKind, SiteKind::Occasional);
    const QString first = skyPanel(view->statusBar1(), "lblUniversal");
    EXPECT_TRUE(first.startsWith(utPrefix(s))) << first.toStdString();
    EXPECT_FALSE(first.startsWith("T.U. 11h03,")) << first.toStdString();
    EXPECT_EQ(skyPanel(view->statusBar1(), "lblData"), "Data 11/08/1999   ");

    // The middle button stands for Alt and the left button.
    map->Picture1->resize(map->picture().image().size());
    const QPointF at = map->picture().toPixels(560, 345);
    QMouseEvent move(QEvent::MouseMove, at, map->Picture1->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(map->Picture1, &move);
    QMouseEvent press(QEvent::MouseButtonPress, at, map->Picture1->mapToGlobal(at), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(map->Picture1, &press);
    const QString second = skyPanel(view->statusBar1(), "lblUniversal");
    EXPECT_TRUE(second.startsWith(utPrefix(s))) << second.toStdString();
    EXPECT_NE(second, first);
    EXPECT_FALSE(s.Busy);
}

TEST(MapObserve, TheHintGoesWithThePointerAndWithTheSkyView)
{
    EclipseFixture f;
    Globo* map = openMap(f, "1999", false, 1);
    ASSERT_NE(map, nullptr);
    activateFrame(f);
    map->Picture1->resize(map->picture().image().size());
    const QPoint at = map->picture().toPixels(560, 345).toPoint();
    // A plain press shows the hint beside it; the pointer leaving the map
    // takes it away, whoever gets the release.
    QTest::mouseMove(map->Picture1, at);
    QTest::mousePress(map->Picture1, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_TRUE(map->Label1->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(map->Picture1, &leave);
    EXPECT_FALSE(map->Label1->isVisible());
    QTest::mouseRelease(map->Picture1, Qt::LeftButton, Qt::NoModifier, at);
    // A Ctrl press opens the sky view over the map, which gets the release as
    // the desktop gives it; closed, the view leaves no hint behind.
    QTest::mouseMove(map->Picture1, at);
    QTest::mousePress(map->Picture1, Qt::LeftButton, Qt::ControlModifier, at);
    QApplication::processEvents();
    Azimutale* view = skyView(f);
    ASSERT_NE(view, nullptr);
    QTest::mouseRelease(view, Qt::LeftButton, Qt::ControlModifier, QPoint(10, 10));
    view->findChild<QAction*>(QStringLiteral("setfine_dati"))->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(f.state().SkyViewOpen);
    EXPECT_FALSE(map->Label1->isVisible());
}

TEST(MapObserve, ClicksThatObserveNothing)
{
    // The map of 11 August 1999, or of 21 January 2000 for the lunar case.
    struct Case { const char* what; bool lunar; int shift; bool busy; bool presenting; };
    const Case cases[] = {
        {"Ctrl while the sky view is busy", false, MapPictureView::kCtrlBit, true, false},
        {"Alt during a presentation", false, MapPictureView::kAltBit, false, true},
        {"Alt on a lunar map", true, MapPictureView::kAltBit, false, false},
    };
    for (const Case& c : cases) {
        EclipseFixture f;
        Globo* map = c.lunar ? openMap(f, "2000", true, 0) : openMap(f, "1999", false, 1);
        ASSERT_NE(map, nullptr) << c.what;
        EclipseState& s = f.state();
        const double lon = s.SiteLongitude;
        s.Busy = c.busy;
        s.PresentationRunning = c.presenting;
        clickMap(map, c.shift, 520, 340);
        s.Busy = false;
        s.PresentationRunning = false;
        EXPECT_EQ(s.SiteLongitude, lon) << c.what;
        EXPECT_EQ(skyView(f), nullptr) << c.what;
    }
}

TEST(MapObserve, CtrlOnALunarMapOpensTheSkyView)
{
    EclipseFixture f;
    Globo* map = openMap(f, "2000", true, 0);
    ASSERT_NE(map, nullptr);
    clickMap(map, MapPictureView::kCtrlBit, 520, 340);
    Azimutale* view = skyView(f);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(skyPanel(view->statusBar2(), "lblLocalita").trimmed(), "Località occasionale");
    EXPECT_EQ(skyPanel(view->statusBar1(), "lblData"), "Data 21/01/2000   ");
}
