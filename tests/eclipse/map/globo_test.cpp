// The map window, headless: opened from the limits window of an event, its
// commands pressed, its picture and cache read back.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolBar>

#include "../windows/eclipse_window_fixture.hpp"
#include "eclipse/map/Globo.hpp"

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

int visibleButtons(Globo* map)
{
    int n = 0;
    for (QAction* a : map->Toolbar1->actions()) n += a->isVisible();
    return n;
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
    for (const char* name : {"10n.mgt", "a.out", "b.scz"}) f.user.write(std::string("parametri/") + name, "x");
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
    for (const char* name : {"10n.mgt", "a.out", "b.scz"}) EXPECT_FALSE(std::filesystem::exists(parametri / name));
    for (const char* name : {"disp_mappa", "set_globo_opzioni", "Toolbar1_Mappa", "Toolbar1_LimCol"})
        EXPECT_TRUE(limitsAction(f, name)->isEnabled()) << name;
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
