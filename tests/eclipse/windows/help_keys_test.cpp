// F1 pressed on the focused control of the eclipse module's dialogs and of
// the map, reached as the user reaches them: the help window comes to the
// front, as the active window, at the topic of the dialog or of the level.

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "eclipse/map/Globo.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/ElencoPostazioni.hpp"
#include "eclipse/windows/InputAnno.hpp"
#include "eclipse/windows/Ricerca.hpp"
#include "eclipse_window_fixture.hpp"
#include "platform/HelpViewer.hpp"

using namespace orvo;

namespace {

// The eclipse windows with the delivered help file in a real help window.
struct HelpFixture : test::EclipseFixture {
    HelpViewer viewer{std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / kHelpFile};
    HelpTopics topics;

    HelpFixture()
    {
        services.help = &viewer;
        if (auto read = readHelpFile(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / kHelpFile))
            topics = std::move(read).value();
    }

    Globo* openMap(const char* year, bool lunar, int row)
    {
        Limiti* limits = test::openLimits(*this, year, lunar, row);
        if (!limits) return nullptr;
        limits->findChild<QAction*>(QStringLiteral("disp_mappa"))->trigger();
        // The drawing's wait box has gone: the frame is the active window again.
        frame().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&frame()));
        return qobject_cast<Globo*>(frame().openWindow(QStringLiteral("Globo")));
    }

    // The sky view of 11 August 1999, from the event list.
    Azimutale* openSkyView()
    {
        Eclipse* w = open();
        if (!w) return nullptr;
        test::computeYear(w, "1999");
        Dati1* list = eventList();
        if (!list) return nullptr;
        list->list()->setCurrentRow(1);
        list->Toolbar1_ButtonClick(QStringLiteral("Osserva"));
        QApplication::processEvents();
        return frame().findChild<Azimutale*>();
    }

    // The help window is in front, active, at topic context.
    void expectTopicInFront(int context)
    {
        SCOPED_TRACE("topic " + std::to_string(context));
        QDialog* window = viewer.window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), window);
        const auto it = topics.find(context);
        ASSERT_NE(it, topics.end());
        const QString shown = window->findChild<QTextBrowser*>(QStringLiteral("HelpText"))->toPlainText();
        EXPECT_EQ(shown.section(QLatin1Char('\n'), 0, 0), QString::fromStdString(it->second.title));
        window->close();
    }
};

template <class Dialog, class Action>
void pressF1InModal(HelpFixture& f, Action open, int context)
{
    const bool seen = test::withModal<Dialog>(open, [&](Dialog& d) {
        // As the window manager gives a new dialog the keys.
        d.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }));
        test::pressOnFocus(Qt::Key_F1);
        f.expectTopicInFront(context);
        d.reject();
    });
    EXPECT_TRUE(seen);
}

}  // namespace

TEST(HelpKey, F1InTheEclipseDialogsOpensTheirOwnTopics)
{
    HelpFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    pressF1InModal<ElencoPostazioni>(
        f, [&] { test::child<QPushButton>(w, "Postazionecmd")->click(); }, ElencoPostazioni::kHelpContext);
    pressF1InModal<Ricerca>(f, [&] { test::child<QPushButton>(w, "Ricercacmd")->click(); }, Ricerca::kHelpContext);
    pressF1InModal<InputAnno>(
        f, [&] { QTest::mouseDClick(test::child<QLabel>(w, "StatusBar1_Longit"), Qt::LeftButton); },
        InputAnno::kCoordinatesHelpContext);
}

TEST(HelpKey, F1InTheSkyViewsTimeZoneDialog)
{
    HelpFixture f;
    Azimutale* sky = f.openSkyView();
    ASSERT_NE(sky, nullptr);
    pressF1InModal<InputAnno>(
        f, [&] { sky->findChild<QAction*>(QStringLiteral("Setfuso_fisso"))->trigger(); },
        InputAnno::kTimeZoneHelpContext);
}

TEST(HelpKey, F1InTheSkyViewsStepDialog)
{
    HelpFixture f;
    Azimutale* sky = f.openSkyView();
    ASSERT_NE(sky, nullptr);
    sky->findChild<QAction*>(QStringLiteral("set_step"))->trigger();
    QApplication::processEvents();
    auto* step = sky->findChild<QDialog*>(QStringLiteral("SetStep"));
    ASSERT_NE(step, nullptr);
    step->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == step; }));
    test::child<QScrollBar>(step, "HScroll1")->setFocus();
    test::pressOnFocus(Qt::Key_F1);
    f.expectTopicInFront(sky->helpContext());
}

TEST(HelpKey, F1InTheMapsDialogs)
{
    HelpFixture f;
    Globo* map = f.openMap("1999", false, 1);
    ASSERT_NE(map, nullptr);
    pressF1InModal<ZoomOpz>(f, [&] { map->entry(QStringLiteral("totacolor"))->trigger(); }, ZoomOpz::kHelpContext);
    // The time-curve dialog stays open beside the map.
    map->entry(QStringLiteral("mnuImpostaOut"))->trigger();
    QApplication::processEvents();
    auto* outline = map->findChild<Outline*>();
    ASSERT_NE(outline, nullptr);
    outline->activateWindow();
    outline->txtOre->setFocus();
    QApplication::processEvents();
    test::pressOnFocus(Qt::Key_F1);
    f.expectTopicInFront(Outline::kHelpContext);
    // Its "?" menu brings the help forward too.
    outline->activateWindow();
    QApplication::processEvents();
    outline->findChild<QAction*>(QStringLiteral("mnuinfo"))->trigger();
    QApplication::processEvents();
    f.expectTopicInFront(Outline::kHelpContext);
}

TEST(HelpKey, F1OnTheMapFollowsTheMapAndItsLevel)
{
    {
        HelpFixture f;
        Globo* map = f.openMap("2000", true, 0);
        ASSERT_NE(map, nullptr);
        test::pressOnFocus(Qt::Key_F1);
        f.expectTopicInFront(Globo::kLunarHelpContext);
    }
    HelpFixture f;
    Globo* map = f.openMap("1999", false, 1);
    ASSERT_NE(map, nullptr);
    test::pressOnFocus(Qt::Key_F1);
    f.expectTopicInFront(Globo::kSolarHelpContext);
    // A circle dragged with Shift makes zoom level 1.
    constexpr int left = MapPictureView::kLeftButton;
    constexpr int shift = MapPictureView::kShiftBit;
    map->Picture1_MouseDown(left, shift, 600, 300);
    map->Picture1_MouseMove(left, shift, 800, 300);
    map->Picture1_MouseUp(left, shift, 800, 300);
    ASSERT_EQ(f.state().MapIndex, 1);
    map->activateWindow();
    QApplication::processEvents();
    test::pressOnFocus(Qt::Key_F1);
    f.expectTopicInFront(Globo::kZoomHelpContext);
    // The toolbar's "?" on the same level agrees.
    map->button(QStringLiteral("InfoCont"))->trigger();
    QApplication::processEvents();
    f.expectTopicInFront(Globo::kZoomHelpContext);
}
