// The map window's style and place commands: "Limiti e &Colori" redraws the
// level only after an accepted edit; "Seleziona" brings the region commands
// up to date with the saved lists.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "../windows/eclipse_window_fixture.hpp"
#include "eclipse/map/Globo.hpp"
#include "eclipse/map/SelectCitta.hpp"
#include "eclipse/map/ZoomOpz.hpp"

using namespace orvo;

namespace {

// The map of the total eclipse of 11 August 1999.
struct MapFixture : test::EclipseFixture {
    Globo* map = nullptr;
    // Reaches the map as a user would, through the limits window and its map command. If a step
    // fails, map stays null, so each test asserts on it before going on.
    MapFixture()
    {
        Limiti* limits = test::openLimits(*this, "1999", false, 1);
        if (!limits) return;
        limits->findChild<QAction*>(QStringLiteral("disp_mappa"))->trigger();
        // Lets pending events run, so that the map window is open and drawn before it is looked
        // up.
        QApplication::processEvents();
        map = qobject_cast<Globo*>(frame().openWindow(QStringLiteral("Globo")));
    }
};

// A pixel at the very edge of the picture stands for the background colour, which shows whether
// the level was really redrawn.
QColor corner(Globo* map) { return map->picture().image().pixelColor(1, 1); }

}  // namespace

TEST(MapDialogsFromTheMap, AnAcceptedStyleEditRedrawsTheLevel)
{
    for (bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "OK" : "Annulla");
        // A new fixture for each round, so the accepted or cancelled edit starts from an untouched
        // state and picture.
        MapFixture f;
        ASSERT_NE(f.map, nullptr);
        ASSERT_EQ(corner(f.map), QColor(0, 0, 128));
        // The first function opens the dialog and the second works on it while it is open. The
        // result tells whether the dialog appeared. Without checking it, the cancel round would
        // pass even if nothing had opened, as it expects no change.
        const bool seen = test::withModal<ZoomOpz>([&] { f.map->entry(QStringLiteral("totacolor"))->trigger(); },
                                                   [&](ZoomOpz& d) {
                                                       // A fixed dialog with its close box alone.
                                                       const Qt::WindowFlags flags = d.windowFlags();
                                                       EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                                                       EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
                                                       EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
                                                       EXPECT_EQ(d.minimumSize(), d.maximumSize());
                                                       // The item is chosen first, because the colour
                                                       // button clicked next applies to the item currently
                                                       // selected.
                                                       d.option(MapStyleItem::Background)->click();
                                                       d.Option1[0]->click();
                                                       (accept ? d.Command1 : d.Command2)->click();
                                                   });
        EXPECT_TRUE(seen);
        // The picture and the stored style are checked separately: a cancelled edit must leave
        // both alone, and an accepted one must change both.
        EXPECT_EQ(corner(f.map), accept ? QColor(0, 0, 0) : QColor(0, 0, 128));
        EXPECT_EQ(f.state().MapStyle.BackgroundColour[0], accept ? 0 : 1);
        EXPECT_FALSE(f.state().MapStyle.EditAccepted);  // cleared by the redraw
    }
}

TEST(MapDialogsFromTheMap, SavedPlacesEnableTheRegionAndAnEmptiedOneIsUnchecked)
{
    MapFixture f;
    ASSERT_NE(f.map, nullptr);
    QAction* italy = f.map->entry(QStringLiteral("scegli_italia"));
    // Makes one visit to the place dialog: with keep it copies the first listed place into the
    // selection, otherwise it deletes every selected place.
    auto choose = [&](bool keep) {
        return test::withModal<SelectCitta>([&] { f.map->entry(QStringLiteral("selezloca"))->trigger(); },
                                            [&](SelectCitta& d) {
                                                if (keep) {
                                                    d.List1->item(0)->setSelected(true);
                                                    d.Copia->click();
                                                } else {
                                                    d.List2->selectAll();
                                                    // click() does nothing on a disabled button, so it
                                                    // is enabled by hand before the deletion.
                                                    d.Cancella->setEnabled(true);
                                                    d.Cancella->click();
                                                }
                                                // Saving comes before leaving, because the map's
                                                // commands follow the saved lists. The exit then
                                                // closes the dialog and lets the modal call return.
                                                d.salvaloc->trigger();
                                                d.exitAction->trigger();
                                            });
    };
    EXPECT_TRUE(choose(true));
    EXPECT_FALSE(f.state().MapView.ItalySelectionEmpty);
    EXPECT_TRUE(italy->isEnabled());
    EXPECT_TRUE(f.map->button(QStringLiteral("Ita"))->isEnabled());
    // Checks the region now, so that emptying the list afterwards has a mark to remove.
    italy->trigger();
    EXPECT_TRUE(italy->isChecked());
    EXPECT_TRUE(choose(false));
    EXPECT_TRUE(f.state().MapView.ItalySelectionEmpty);
    // An empty region must lose its check mark as well as being disabled, or the map would still
    // show as selected a region that has no places.
    EXPECT_FALSE(italy->isChecked());
    EXPECT_FALSE(italy->isEnabled());
    EXPECT_FALSE(f.map->button(QStringLiteral("Ita"))->isEnabled());
    // Neither visit may raise a message, including the one that saves an empty list.
    EXPECT_TRUE(f.messages.messages.empty());
}
