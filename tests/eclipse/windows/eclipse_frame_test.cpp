// The eclipse windows inside the frame, driven as the user drives them:
// clicks on the windows, their buttons and close boxes, and keys on the
// focused control. Which window comes forward when one closes, which windows
// close with it, when the main toolbar comes back, what each window shows
// when it is activated again, and where shortcuts and Alt letters go.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QToolBar>
#include <QTimer>
#include <QToolButton>

#include "eclipse/map/Globo.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/Eclittica.hpp"
#include "eclipse_window_fixture.hpp"

using namespace orvo;
namespace {

// The eclipse windows in a frame that is the active window, as on a desktop.
struct EclipseFixture : test::EclipseFixture {
    EclipseFixture() { activate(); }
    // The frame active again once a wait box has gone, as the desktop makes it.
    void activate()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::setActiveWindow(&frame());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
    }
};

QMdiSubWindow* frameOf(QWidget* window) { return qobject_cast<QMdiSubWindow*>(window->parentWidget()); }

// A press of a toolbar's button, by its key, with the mouse.
void clickButton(QToolBar* bar, const char* key)
{
    QAction* action = bar->findChild<QAction*>(QStringLiteral("Toolbar1_") + QLatin1String(key));
    ASSERT_NE(action, nullptr) << key;
    QWidget* button = bar->widgetForAction(action);
    ASSERT_NE(button, nullptr) << key;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
}

// The pointer moved over a point of target, no button down.
void hover(QWidget* target, QPoint at)
{
    QMouseEvent over(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &over);
}

// A click that activates a window: at the foot of it, on its status bar.
void clickWindow(QWidget* window)
{
    const QPoint at(4, window->height() - 3);
    hover(window, at);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// A click on the close box of a window's frame: on its title bar, or among
// the controls the frame's menu bar shows for a maximised window.
void clickCloseBox(QWidget* window)
{
    QMdiSubWindow* sub = frameOf(window);
    QWidget* target = sub;
    QRect box;
    if (sub->isMaximized()) {
        auto* main = qobject_cast<QMainWindow*>(sub->window());
        target = main->menuBar()->cornerWidget(Qt::TopRightCorner);
        ASSERT_NE(target, nullptr);
        QStyleOptionComplex option;
        option.initFrom(target);
        option.subControls = QStyle::SC_All;
        box = target->style()->subControlRect(QStyle::CC_MdiControls, &option, QStyle::SC_MdiCloseButton, target);
    } else {
        QStyleOptionTitleBar option;
        option.initFrom(sub);
        option.subControls = QStyle::SC_All;
        option.titleBarFlags = sub->windowFlags();
        option.titleBarState = sub->windowState();
        option.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, sub));
        box = sub->style()->subControlRect(QStyle::CC_TitleBar, &option, QStyle::SC_TitleBarCloseButton, sub);
    }
    ASSERT_TRUE(box.isValid());
    hover(target, box.center());
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, box.center());
    QApplication::processEvents();
}

// The eclipse window's list of the solar eclipses of 1999, the user on its
// second row (11 August).
Dati1* listOf1999(EclipseFixture& f)
{
    Eclipse* main = f.open();
    if (!main) return nullptr;
    test::computeYear(main, "1999");
    Dati1* list = f.eventList();
    if (!list) return nullptr;
    list->list()->setFocus();
    QTest::keyClick(list->list(), Qt::Key_Down);
    QApplication::processEvents();
    return list;
}

Eclipse* mainWindow(EclipseFixture& f)
{
    return qobject_cast<Eclipse*>(f.frame().openWindow(QStringLiteral("Eclipse")));
}

QToolBar* listToolbar(EclipseFixture& f) { return f.eventList()->findChild<QToolBar*>(QStringLiteral("Toolbar1")); }

// The way to the map of the 11 August 1999 eclipse: the list's "Limiti",
// then the limits window's "Mappa".
Globo* openMap(EclipseFixture& f)
{
    Dati1* list = listOf1999(f);
    if (!list) return nullptr;
    clickButton(list->findChild<QToolBar*>(QStringLiteral("Toolbar1")), "Limiti");
    if (!f.limits()) return nullptr;
    clickButton(f.limits()->toolbar(), "Mappa");
    f.activate();
    return qobject_cast<Globo*>(f.frame().openWindow(QStringLiteral("Globo")));
}

// A Ctrl click in the middle of the map picture: the sky view at that point.
Azimutale* ctrlClickMap(EclipseFixture& f, Globo* map)
{
    QTest::mouseMove(map->Picture1, QPoint(map->Picture1->width() / 2, map->Picture1->height() / 3));
    QTest::mouseClick(map->Picture1, Qt::LeftButton, Qt::ControlModifier,
                      QPoint(map->Picture1->width() / 2, map->Picture1->height() / 3));
    QApplication::processEvents();
    return qobject_cast<Azimutale*>(f.frame().openWindow(QStringLiteral("Azimutale")));
}

QString sitePanel(QWidget* window) { return window->findChild<QLabel*>(QStringLiteral("StatusBar1_Localit"))->text(); }

}  // namespace

TEST(EclipseFrame, ClosingTheSkyViewBringsBackTheMapFillingTheFrame)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the frame's close box" : "the view's Esci button");
        EclipseFixture f;
        Globo* map = openMap(f);
        ASSERT_NE(map, nullptr);
        Azimutale* view = ctrlClickMap(f, map);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(view));
        EXPECT_TRUE(frameOf(view)->isMaximized());
        if (closeBox)
            clickCloseBox(view);
        else
            clickButton(view->toolbar(), "Esci");
        ASSERT_EQ(f.frame().openWindow(QStringLiteral("Azimutale")), nullptr);
        EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(map));
        EXPECT_TRUE(frameOf(map)->isMaximized());
        EXPECT_EQ(frameOf(map)->geometry(), f.frame().area()->viewport()->rect());
    }
}

TEST(EclipseFrame, AWindowMaximisedUnderTheAtlasStillFillsTheFrameOnceTheAtlasCloses)
{
    // Opening the atlas hides the frame's toolbar and closing it shows it
    // again: the area changes its width under the maximised window each time.
    enum class Under { SkyView, Map };
    enum class Closing { EsciButton, CloseBox };
    struct Case {
        const char* name;
        Under under;
        Closing closing;
    };
    const Case cases[] = {
        {"sky view, atlas's Esci", Under::SkyView, Closing::EsciButton},
        {"sky view, atlas's close box", Under::SkyView, Closing::CloseBox},
        {"map, atlas's Esci", Under::Map, Closing::EsciButton},
        {"map, atlas's close box", Under::Map, Closing::CloseBox},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EclipseFixture f;
        namespace fs = std::filesystem;
        fs::create_directories(f.program.path() / "ORVO_4_0_1");
        fs::copy(fs::path(ORVO_PROGRAM_DATA_DIR) / "ORVO_4_0_1" / "zoom", f.program.path() / "ORVO_4_0_1" / "zoom",
                 fs::copy_options::recursive);
        f.frame().setDataPath(QStringLiteral("C:\\ORVO_4_0_1"));
        // The eclipse window from the frame's button, as the user opens it.
        f.frame().startUp();
        QApplication::processEvents();
        clickButton(f.frame().Toolbar1, "Eclissi");
        ASSERT_NE(mainWindow(f), nullptr);
        test::computeYear(mainWindow(f), "1999");
        Dati1* list = f.eventList();
        ASSERT_NE(list, nullptr);
        list->list()->setFocus();
        QTest::keyClick(list->list(), Qt::Key_Down);
        QWidget* under = nullptr;
        if (c.under == Under::SkyView) {
            test::pressOnFocus(Qt::Key_Return);
            under = f.frame().openWindow(QStringLiteral("Azimutale"));
        } else {
            clickButton(listToolbar(f), "Limiti");
            ASSERT_NE(f.limits(), nullptr);
            clickButton(f.limits()->toolbar(), "Mappa");
            under = f.frame().openWindow(QStringLiteral("Globo"));
        }
        f.activate();
        ASSERT_NE(under, nullptr);
        ASSERT_TRUE(frameOf(under)->isMaximized());
        const QRect filled = f.frame().area()->viewport()->rect();
        ASSERT_EQ(frameOf(under)->geometry(), filled);

        // "Zoom sulla Luna" from the frame's menu, over the maximised window.
        f.frame().action(QStringLiteral("zoom"))->trigger();
        QApplication::processEvents();
        QWidget* atlas = f.frame().openWindow(QStringLiteral("F_Zoom"));
        ASSERT_NE(atlas, nullptr);
        ASSERT_EQ(f.frame().area()->activeSubWindow(), frameOf(atlas));
        if (c.closing == Closing::EsciButton)
            QTest::mouseClick(test::child<QPushButton>(atlas, "Esci"), Qt::LeftButton);
        else
            clickCloseBox(atlas);
        QApplication::processEvents();
        ASSERT_EQ(f.frame().openWindow(QStringLiteral("F_Zoom")), nullptr);

        EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(under));
        EXPECT_TRUE(frameOf(under)->isMaximized());
        EXPECT_EQ(frameOf(under)->geometry(), f.frame().area()->viewport()->rect());
        EXPECT_EQ(under->size(), f.frame().area()->viewport()->size());
    }
}

TEST(EclipseFrame, TheWindowActiveBeforeAClosedOneComesForward)
{
    EclipseFixture f;
    Globo* map = openMap(f);
    ASSERT_NE(map, nullptr);
    Limiti* limits = f.limits();
    // The user goes back to the limits window, then closes the map from it.
    clickWindow(limits);
    ASSERT_EQ(f.frame().area()->activeSubWindow(), frameOf(limits));
    // The map stays maximised under the window activated over it.
    EXPECT_TRUE(frameOf(map)->isMaximized());
    EXPECT_FALSE(frameOf(limits)->isMaximized());
    clickWindow(map);
    clickCloseBox(map);
    ASSERT_EQ(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
    EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(limits));
    // Closing the limits window brings the event list forward, not the eclipse window.
    clickCloseBox(limits);
    ASSERT_EQ(f.limits(), nullptr);
    EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(f.eventList()));
}

TEST(EclipseFrame, ClosingTheLimitsWindowInAnyWayClosesItsMap)
{
    struct Way {
        const char* name;
        void (*close)(EclipseFixture&);
    };
    const Way ways[] = {
        {"Ctrl+C, \"&Chiudi Limiti\"",
         [](EclipseFixture& f) {
             clickWindow(f.limits());
             test::pressOnFocus(Qt::Key_C, Qt::ControlModifier);
         }},
        {"its Esci button", [](EclipseFixture& f) { clickButton(f.limits()->toolbar(), "Esci"); }},
        {"its close box",
         [](EclipseFixture& f) {
             clickWindow(f.limits());
             clickCloseBox(f.limits());
         }},
        {"a click on another row of the event list",
         [](EclipseFixture& f) {
             QListWidget* rows = f.eventList()->list();
             QTest::mouseClick(rows->viewport(), Qt::LeftButton, Qt::NoModifier,
                               rows->visualItemRect(rows->item(0)).center());
             QApplication::processEvents();
         }},
        {"the event list's Esci button",
         [](EclipseFixture& f) { clickButton(listToolbar(f), "Esci"); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        EclipseFixture f;
        Globo* map = openMap(f);
        ASSERT_NE(map, nullptr);
        way.close(f);
        EXPECT_EQ(f.limits(), nullptr);
        EXPECT_EQ(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
        EXPECT_FALSE(f.state().MapOpen);
        // The next limits window offers its map again.
        if (!f.eventList()) test::computeYear(mainWindow(f), "1999");
        ASSERT_NE(f.eventList(), nullptr);
        clickButton(listToolbar(f), "Limiti");
        ASSERT_NE(f.limits(), nullptr);
        EXPECT_TRUE(f.limits()->button(QStringLiteral("Mappa"))->isEnabled());
        EXPECT_TRUE(f.limits()->entry(QStringLiteral("disp_mappa"))->isEnabled());
    }
}

TEST(EclipseFrame, ClosingTheLimitsWindowClosesTheEclipticChart)
{
    EclipseFixture f;
    Limiti* limits = test::openLimits(f, "2000", true, 0);
    ASSERT_NE(limits, nullptr);
    clickButton(limits->toolbar(), "Grafico");
    ASSERT_NE(f.frame().openWindow(QStringLiteral("Eclittica")), nullptr);
    clickButton(limits->toolbar(), "Esci");
    EXPECT_EQ(f.limits(), nullptr);
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Eclittica")), nullptr);
    EXPECT_FALSE(f.state().ChartShown);
}

TEST(EclipseFrame, ClosingTheEclipseWindowClosesEveryEclipseWindow)
{
    EclipseFixture f;
    Globo* map = openMap(f);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(ctrlClickMap(f, map), nullptr);
    Eclipse* main = mainWindow(f);
    clickWindow(main);
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("Escicmd")), Qt::LeftButton);
    QApplication::processEvents();
    for (const char* name : {"Eclipse", "Dati1", "Limiti", "Globo", "Azimutale"})
        EXPECT_EQ(f.frame().openWindow(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(f.frame().area()->subWindowList().isEmpty());
    EXPECT_FALSE(f.state().SkyViewOpen || f.state().LimitiOpen || f.state().MapOpen);
}

TEST(EclipseFrame, OnlyTheEclipseWindowBringsTheMainToolbarBack)
{
    EclipseFixture f;
    F_Menu& frame = f.frame();
    frame.startUp();
    QApplication::processEvents();
    frame.action(QStringLiteral("Toolbar1_Eclissi"))->trigger();
    QApplication::processEvents();
    auto* main = qobject_cast<Eclipse*>(frame.openWindow(QStringLiteral("Eclipse")));
    ASSERT_NE(main, nullptr);
    test::computeYear(main, "1999");
    clickButton(listToolbar(f), "Limiti");
    clickButton(f.limits()->toolbar(), "Mappa");
    f.activate();
    Globo* map = qobject_cast<Globo*>(frame.openWindow(QStringLiteral("Globo")));
    ASSERT_NE(map, nullptr);
    // The map and the sky view open with no second toolbar beside their own.
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    Azimutale* view = ctrlClickMap(f, map);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    // Closing the windows the eclipse window opened leaves it hidden.
    clickButton(view->toolbar(), "Esci");
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    clickCloseBox(map);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    clickButton(f.limits()->toolbar(), "Esci");
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    clickButton(listToolbar(f), "Esci");
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    clickCloseBox(main);
    EXPECT_EQ(frame.openWindow(QStringLiteral("Eclipse")), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
}

TEST(EclipseFrame, AWindowActivatedAgainShowsTheSiteChangedElsewhere)
{
    EclipseFixture f;
    Dati1* list = listOf1999(f);
    ASSERT_NE(list, nullptr);
    Eclipse* main = mainWindow(f);
    clickButton(list->findChild<QToolBar*>(QStringLiteral("Toolbar1")), "Limiti");
    Limiti* limits = f.limits();
    ASSERT_NE(limits, nullptr);
    ASSERT_GT(limits->list()->count(), 0);
    const QString before = sitePanel(list);
    ASSERT_TRUE(before.contains(QStringLiteral("Roma")));
    // "&Osserva" on a row of the limits list: the site becomes that row's point.
    clickWindow(limits);
    limits->list()->setFocus();
    limits->list()->setCurrentRow(0);
    test::pressOnFocus(Qt::Key_Return);
    ASSERT_NE(f.frame().openWindow(QStringLiteral("Azimutale")), nullptr);
    const QString site = QString::fromStdString(f.state().SiteName).trimmed();
    ASSERT_NE(site, QStringLiteral("Roma"));
    // Each window shows it once the user comes back to it.
    for (QWidget* w : std::initializer_list<QWidget*>{list, main, limits}) {
        SCOPED_TRACE(w->objectName().toStdString());
        clickWindow(w);
        ASSERT_EQ(f.frame().area()->activeSubWindow(), frameOf(w));
        EXPECT_EQ(sitePanel(w).trimmed(), site);
    }
}

TEST(EclipseFrame, ASiteChangedInTheEventListRedrawsTheOpenSkyView)
{
    EclipseFixture f;
    Dati1* list = listOf1999(f);
    ASSERT_NE(list, nullptr);
    test::pressOnFocus(Qt::Key_Return);  // observes the selection
    Azimutale* view = qobject_cast<Azimutale*>(f.frame().openWindow(QStringLiteral("Azimutale")));
    ASSERT_NE(view, nullptr);
    const QString before = view->statusBar2()->panel(QStringLiteral("lblLongit"))->text();
    clickWindow(list);
    // The occasional site typed in the coordinates dialog.
    QWidget* panel = list->findChild<QLabel*>(QStringLiteral("StatusBar1_Longit"));
    ASSERT_NE(panel, nullptr);
    const bool shown = test::withModal<QDialog>(
        [&] { QTest::mouseDClick(panel, Qt::LeftButton); },
        [](QDialog& dialog) {
            auto* longitude = dialog.findChild<QLineEdit*>(QStringLiteral("txtLongitudine"));
            ASSERT_NE(longitude, nullptr);
            longitude->setFocus();
            longitude->selectAll();
            QTest::keyClicks(longitude, QStringLiteral("30"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCoordinate")), Qt::LeftButton);
        });
    ASSERT_TRUE(shown);
    f.activate();
    EXPECT_EQ(f.state().SiteKind, SiteKind::Occasional);
    EXPECT_NE(view->statusBar2()->panel(QStringLiteral("lblLongit"))->text(), before);
    // Back in the sky view, its site button shows the occasional site (greyed,
    // neither pressed nor sunken) and "&Altra Postazione" is not checked.
    clickWindow(view);
    ASSERT_EQ(f.frame().area()->activeSubWindow(), frameOf(view));
    QAction* other = view->toolbar()->findChild<QAction*>(QStringLiteral("Toolbar1_SetAltre"));
    auto* button = qobject_cast<QToolButton*>(view->toolbar()->widgetForAction(other));
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isDown());
    EXPECT_FALSE(other->isChecked());
    EXPECT_FALSE(view->findChild<QAction*>(QStringLiteral("Set_altrapos"))->isChecked());
}

TEST(EclipseFrame, TheMapsShortcutsAndF1ReachIt)
{
    EclipseFixture f;
    Globo* map = openMap(f);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == map);
    // Ctrl+S puts the names of oceans and nations on, and takes them off.
    QAction* names = map->entry(QStringLiteral("mnuOceNaz"));
    for (const bool on : {true, false}) {
        test::pressOnFocus(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(names->isChecked(), on);
    }
    // Ctrl+Q stops a presentation of shadow outlines while one runs.
    map->ShowStopCommands(true);
    f.state().OutlineStop = false;
    test::pressOnFocus(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(f.state().OutlineStop);
    map->ShowStopCommands(false);
    f.state().OutlineStop = false;
    const std::size_t topics = f.help.topics.size();
    test::pressOnFocus(Qt::Key_F1);
    ASSERT_EQ(f.help.topics.size(), topics + 1);
    EXPECT_EQ(f.help.topics.back(), Globo::kSolarHelpContext);
    test::pressOnFocus(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
}

TEST(EclipseFrame, AltLettersOpenTheActiveWindowsOwnMenus)
{
    EclipseFixture f;
    f.frame().MostraMenu();
    Globo* map = openMap(f);
    ASSERT_NE(map, nullptr);
    test::pressOnFocus(Qt::Key_F, Qt::AltModifier);
    QMenu* own = map->findChild<QMenu*>(QStringLiteral("menuzona"));
    ASSERT_NE(own, nullptr);
    EXPECT_TRUE(own->isVisible());
    EXPECT_FALSE(f.frame().findChild<QMenu*>(QStringLiteral("file"))->isVisible());
    own->close();
    QApplication::processEvents();
    // A letter the map does not use still opens the frame's menu.
    EXPECT_EQ(f.frame().findChild<QMenu*>(QStringLiteral("grafica"))->title(), QStringLiteral("&Grafica"));
    // Once the eclipse windows are gone the frame's "&File" has its letter again.
    auto* main = f.frame().openWindow(QStringLiteral("Eclipse"));
    clickWindow(main);
    QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("Escicmd")), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_TRUE(f.frame().area()->subWindowList().isEmpty());
    EXPECT_EQ(f.frame().findChild<QMenu*>(QStringLiteral("file"))->title(), QStringLiteral("&File"));
}

namespace {

// The year typed into the eclipse window's year box, which has the focus when
// the window opens.
Eclipse* typeYear(EclipseFixture& f, const char* year)
{
    Eclipse* main = f.open();
    if (!main) return nullptr;
    QWidget* box = main->findChild<QLineEdit*>(QStringLiteral("Anno401"));
    EXPECT_EQ(QApplication::focusWidget(), box);
    if (QApplication::focusWidget() != box) return nullptr;
    QTest::keyClicks(box, QString::fromLatin1(year));
    return main;
}

}  // namespace

TEST(EclipseFrame, TheEventListTakesTheKeysAfterCalcola)
{
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "a click on Calcola" : "Enter");
        EclipseFixture f;
        Eclipse* main = typeYear(f, "1999");
        ASSERT_NE(main, nullptr);
        if (click) {
            QTest::mouseClick(main->findChild<QPushButton*>(QStringLiteral("Calcolacmd")), Qt::LeftButton);
            QApplication::processEvents();
        } else {
            test::pressOnFocus(Qt::Key_Return);
        }
        Dati1* list = f.eventList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->list()->count(), 2);
        EXPECT_EQ(QApplication::focusWidget(), list->list());
        // Down chooses 11 August, Enter observes it.
        test::pressOnFocus(Qt::Key_Down);
        EXPECT_EQ(list->list()->currentRow(), 1);
        EXPECT_EQ(f.state().SelectedIndex, 2);
        test::pressOnFocus(Qt::Key_Return);
        auto* view = f.frame().openWindow(QStringLiteral("Azimutale"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(view));
        EXPECT_EQ(f.state().EventJd, f.state().YearTable.Rows[2].Jd);
    }
}

TEST(EclipseFrame, TheKeyboardPathToTheLimitsOpensThoseOfTheEclipseChosen)
{
    // 1999, Enter, Down, Alt+L: the limits of 11 August, its list taking the
    // keys from the start (not the window itself); F2 lists the local
    // circumstances and gives the list the focus again.
    EclipseFixture f;
    ASSERT_NE(typeYear(f, "1999"), nullptr);
    test::pressOnFocus(Qt::Key_Return);
    test::pressOnFocus(Qt::Key_Down);
    test::pressOnFocus(Qt::Key_L, Qt::AltModifier);
    Limiti* limits = f.limits();
    ASSERT_NE(limits, nullptr);
    EXPECT_EQ(f.state().SelectedIndex, 2);
    EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(limits));
    ASSERT_TRUE(limits->list()->isVisible());
    ASSERT_GT(limits->list()->count(), 1);
    ASSERT_EQ(QApplication::focusWidget(), limits->list());
    const int first = limits->list()->currentRow();
    test::pressOnFocus(Qt::Key_Down);
    EXPECT_EQ(limits->list()->currentRow(), first + 1);
    test::pressOnFocus(Qt::Key_F2);
    ASSERT_TRUE(limits->list()->isVisible());
    ASSERT_GT(limits->list()->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), limits->list());
    const int before = limits->list()->currentRow();
    test::pressOnFocus(Qt::Key_Down);
    EXPECT_EQ(limits->list()->currentRow(), before + 1);
}

// One Alt+P opens the site choice, and the menu bar's "&Postazione" is no
// longer highlighted while the choice is open nor after it.
// One Alt+P opens the site choice, from the main window and from the event
// list, and the menu bar lets its "Postazione" title go while it is open.
TEST(EclipseFrame, OneAltPOpensTheSiteChoice)
{
    for (const bool fromList : {false, true}) {
        SCOPED_TRACE(fromList ? "event list" : "main window");
        EclipseFixture f;
        QWidget* window = fromList ? static_cast<QWidget*>(listOf1999(f)) : f.open();
        ASSERT_NE(window, nullptr);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(window->isAncestorOf(QApplication::focusWidget()));
        auto* bar = window->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        QAction* highlighted = nullptr;
        const bool shown = test::withModal<QDialog>([] { test::pressOnFocus(Qt::Key_P, Qt::AltModifier); },
                                                    [&](QDialog& dialog) {
                                                        highlighted = bar->activeAction();
                                                        dialog.reject();
                                                    });
        EXPECT_TRUE(shown);
        EXPECT_EQ(highlighted, nullptr) << highlighted->text().toStdString();
        QApplication::processEvents();
        EXPECT_EQ(bar->activeAction(), nullptr);
    }
}

TEST(EclipseFrame, TabEntersAGroupOfOptionsAtItsCheckedButton)
{
    EclipseFixture f;
    Eclipse* main = f.open();
    ASSERT_NE(main, nullptr);
    const auto named = [main](const char* name) { return main->findChild<QWidget*>(QString::fromLatin1(name)); };
    ASSERT_EQ(QApplication::focusWidget(), named("Anno401"));
    // "DC" and "&Sole" are checked: one stop each, then the commands.
    test::pressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), named("Annooption_1"));
    test::pressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), named("SoleLuna_0"));
    test::pressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), named("Calcolacmd"));
    // With "&Luna" chosen, Shift+Tab comes back to it.
    static_cast<QRadioButton*>(named("SoleLuna_1"))->setChecked(true);
    test::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), named("SoleLuna_1"));
    test::pressOnFocus(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), named("Annooption_1"));
}

TEST(EclipseFrame, CtrlF4ClosesTheActiveWindowThroughItsOwnChecks)
{
    EclipseFixture f;
    Dati1* list = listOf1999(f);
    ASSERT_NE(list, nullptr);
    test::pressOnFocus(Qt::Key_Return);  // the sky view of 11 August
    ASSERT_NE(f.frame().openWindow(QStringLiteral("Azimutale")), nullptr);
    clickWindow(list);
    ASSERT_EQ(f.frame().area()->activeSubWindow(), frameOf(list));
    test::useDesktopCloseKeys(f.frame().area());
    // While the sky view moves the list refuses to close.
    f.state().Busy = true;
    test::pressOnFocus(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_NE(f.eventList(), nullptr);
    f.state().Busy = false;
    // Then it closes with the windows of its selection.
    test::pressOnFocus(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(f.eventList(), nullptr);
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Azimutale")), nullptr);
    EXPECT_EQ(f.frame().area()->activeSubWindow(), frameOf(mainWindow(f)));
}

TEST(EclipseFrame, AMinimisedMapThatRefusesToCloseKeepsTheLimitsWindowOpen)
{
    // The time-curve dialog computing its series keeps the map open; the
    // limits window closed meanwhile stays open above it, minimised or not.
    for (const bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "minimised map" : "map in view");
        EclipseFixture f;
        Globo* map = openMap(f);
        ASSERT_NE(map, nullptr);
        map->entry(QStringLiteral("mnuImpostaOut"))->trigger();
        QPointer<Outline> dialog = map->outlineDialog();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->optDiOmbra->isEnabled());
        if (minimised) {
            frameOf(map)->showMinimized();
            QApplication::processEvents();
            ASSERT_FALSE(map->isVisible());
        }
        bool pressed = false;
        QTimer::singleShot(0, map, [&] {
            pressed = true;
            clickButton(f.limits()->toolbar(), "Esci");
        });
        dialog->optDiOmbra->click();
        ASSERT_TRUE(pressed);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_NE(f.limits(), nullptr);
        EXPECT_NE(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
        EXPECT_TRUE(f.state().MapOpen);
        EXPECT_FALSE(dialog.isNull());
        // Once the series is done both close.
        clickButton(f.limits()->toolbar(), "Esci");
        EXPECT_EQ(f.limits(), nullptr);
        EXPECT_EQ(f.frame().openWindow(QStringLiteral("Globo")), nullptr);
    }
}
