// The map style dialog, headless: opened over a session whose style holds
// the defaults of the eclipse main window, items chosen, colours, fonts and
// flags changed, then closed by "OK", "Annulla" or the close box; its
// layout at both screen resolutions.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "layout_checks.hpp"
#include "ui_fakes.hpp"

using namespace orvo;
using orvo::test::FrameFixture;

namespace {

// Session for one dialog test: the default style, the flags of an eclipse of the given kind, and
// level 3 as the level on the map. A test that needs another starting style changes style() before
// open(), because the dialog sets up its controls from the style when it opens.
struct StyleFixture : FrameFixture {
    explicit StyleFixture(EclipseKind kind = EclipseKind::Solar, double twipsPerPixel = 15.0)
    {
        // Twips per pixel: 1440 twips to the inch make 15 at 96 dots per inch and 12 at 120.
        services.twipsPerPixel = twipsPerPixel;
        EclipseState& s = frame().eclipse();
        // Has to come first: the copies below read level 0, and the kind and flags are laid over
        // these defaults.
        SetEclipseSessionDefaults(s, services.files);
        s.Kind = kind;
        MapStyle& m = s.MapStyle;
        // Levels 1..3 as zooming in copies them; the map shows level 3.
        for (std::size_t l = 1; l <= 3; ++l) {
            // With equal values on all four levels, an edit that reaches the wrong level stands
            // out in the tests.
            m.TotalityColour[l] = m.TotalityColour[0];
            m.PlaceFontName[l] = m.PlaceFontName[0];
            m.PlaceFontSize[l] = m.PlaceFontSize[0];
            m.NationFontName[l] = m.NationFontName[0];
            m.NationFontSize[l] = m.NationFontSize[0];
            m.NationNameColour[l] = m.NationNameColour[0];
            m.PlaceNameColour[l] = m.PlaceNameColour[0];
            m.BackgroundColour[l] = m.BackgroundColour[0];
            m.CoastlineColour[l] = m.CoastlineColour[0];
        }
        const bool solar = kind == EclipseKind::Solar;
        // Either the solar items or the lunar zones are available, as on a real map of that kind.
        m.TotalityLineAvailable = m.UmbraLimitsAvailable = solar;
        m.PenumbraLimitsAvailable = m.RiseSetAvailable = solar;
        m.MaxZoneAvailable = m.ShowMaxZone = !solar;
        m.PartialBeginZoneAvailable = m.PartialEndZoneAvailable = !solar;
        m.TotalBeginZoneAvailable = m.TotalEndZoneAvailable = !solar;
        m.ShowTotalityLine[3] = solar;
        m.ShowGraticule[3] = m.ShowCoastlines[3] = true;
        s.MapIndex = 3;
    }
    MapStyle& style() { return frame().eclipse().MapStyle; }
    std::unique_ptr<ZoomOpz> open()
    {
        // There is no Qt parent, so the returned pointer alone owns the dialog. Declare it after
        // the fixture, so that it is destroyed before the frame it works on.
        auto d = std::make_unique<ZoomOpz>(frame(), nullptr);
        d->show();
        // Lets the pending show and layout events run before a test reads sizes or the preview.
        QApplication::processEvents();
        return d;
    }
};

// Changes every kind of value the dialog edits.
void changeEverything(ZoomOpz& d)
{
    // The order matters: a colour or font goes to the item chosen last, so each option is clicked
    // before its swatch or list entry.
    d.option(MapStyleItem::Totality)->click();
    d.Option1[4]->click();
    // The fixture has this line shown, so the click switches it off.
    d.checkBox(MapStyleItem::Totality)->click();
    d.option(MapStyleItem::PlaceNames)->click();
    // Emitted by hand because Qt sends activated only for a choice made by the user, not for an
    // index set from code. The font has to be installed: findText returns -1 for a name that is
    // not in the list.
    d.Combo2->activated(d.Combo2->findText(QStringLiteral("DejaVu Serif")));
    d.Combo1->activated(d.Combo1->findText(QStringLiteral("10")));
    d.option(MapStyleItem::Graticule)->click();
    d.Option1[12]->click();
    d.checkBox(MapStyleItem::Coastlines)->click();
}

}  // namespace

TEST(MapStyleDialog, OpensOnTheNationNamesWithTheirFontAndColour)
{
    StyleFixture f;
    auto d = f.open();
    EXPECT_EQ(d->windowTitle(), "LIMITI E COLORI");
    EXPECT_FALSE(f.style().EditAccepted);
    EXPECT_EQ(d->chosenItem(), MapStyleItem::NationNames);
    EXPECT_TRUE(d->option(MapStyleItem::NationNames)->isChecked());
    EXPECT_EQ(d->Combo2->currentText(), "Arial");
    EXPECT_EQ(d->Combo1->currentText(), "8");
    // The nation names' defaults on level 3: Arial, size 8, colour 10.
    EXPECT_TRUE(d->Option1[10]->isChecked());
    EXPECT_TRUE(d->checkBox(MapStyleItem::Totality)->isChecked());
    EXPECT_TRUE(d->checkBox(MapStyleItem::Graticule)->isChecked());
    EXPECT_FALSE(d->checkBox(MapStyleItem::PenumbraLimits)->isChecked());
    EXPECT_EQ(d->Combo1->count(), 7);
    EXPECT_GT(d->Combo2->count(), 0);
    // Qt shows a doubled ampersand as one; a single one would mark a shortcut key. text() returns
    // the doubled form.
    EXPECT_EQ(d->option(MapStyleItem::Graticule)->text(), "Meridiano && Equatore");
    EXPECT_EQ(d->Command1->font().pointSize(), 12);
    EXPECT_TRUE(d->Command1->font().bold());
}

TEST(MapStyleDialog, AnnullaLeavesTheStyleIdentical)
{
    StyleFixture f;
    // Copied before the dialog opens, so the comparison also covers what opening it does to the
    // style.
    const MapStyle before = f.style();
    auto d = f.open();
    changeEverything(*d);
    // Disabled on a solar map, where click() would do nothing. The zone colour is one value shared
    // by the levels, so restoring level 3 alone would not bring it back.
    d->option(MapStyleItem::MaxZone)->setEnabled(true);  // a lunar value too
    d->option(MapStyleItem::MaxZone)->click();
    d->Option1[3]->click();
    // Shows that the edits reached the style; without it the last comparison would also pass if
    // the clicks had no effect.
    ASSERT_NE(f.style(), before);
    d->Command2->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(f.style(), before);
}

TEST(MapStyleDialog, TheCloseBoxRestoresTheValues)
{
    StyleFixture f;
    const MapStyle before = f.style();
    auto d = f.open();
    changeEverything(*d);
    // Closing without either button has to count as a cancel.
    d->close();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(f.style(), before);
    EXPECT_FALSE(f.style().EditAccepted);
}

TEST(MapStyleDialog, OkKeepsTheEditsOfTheLevelOnly)
{
    StyleFixture f;
    auto d = f.open();
    changeEverything(*d);
    d->Command1->click();
    EXPECT_FALSE(d->isVisible());
    const MapStyle& m = f.style();
    EXPECT_TRUE(m.EditAccepted);
    EXPECT_EQ(m.TotalityColour[3], 4);
    EXPECT_FALSE(m.ShowTotalityLine[3]);
    EXPECT_EQ(m.PlaceFontName[3], "DejaVu Serif");
    EXPECT_EQ(m.PlaceFontSize[3], "10");
    // The lists were used while the place names were chosen, so the nation names keep their font.
    EXPECT_EQ(m.NationFontName[3], "Arial");
    EXPECT_EQ(m.GraticuleColour[3], 12);
    EXPECT_FALSE(m.ShowCoastlines[3]);
    // The levels below keep what the fixture copied from level 0: colour 15 and Arial in size 6.
    for (std::size_t l = 0; l < 3; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(m.TotalityColour[l], 15);
        EXPECT_EQ(m.PlaceFontName[l], "Arial");
        EXPECT_EQ(m.PlaceFontSize[l], "6");
    }
    // Checked on level 0 only, as the fixture does not copy the graticule colour upwards.
    EXPECT_EQ(m.GraticuleColour[0], 7);
}

TEST(MapStyleDialog, AClickOnASwatchChoosesItsColour)
{
    StyleFixture f;
    auto d = f.open();
    d->option(MapStyleItem::Background)->click();
    QTest::mouseClick(d->Label1[2], Qt::LeftButton);
    EXPECT_TRUE(d->Option1[2]->isChecked());
    EXPECT_EQ(f.style().BackgroundColour[3], 2);
    // Near the left edge, a quarter of the way down, the preview shows plain background, clear of
    // the cross and the sample lines. Colour 2 is dark green.
    EXPECT_EQ(d->previewImage().pixelColor(2, d->previewImage().height() / 4), QColor(0, 128, 0));
}

TEST(MapStyleDialog, AFontTheSystemLacksKeepsTheDialogOpen)
{
    StyleFixture f;
    // Set before opening, as an uninstalled font cannot be picked from the list.
    f.style().PlaceFontName[3] = "Carattere Inesistente";
    auto d = f.open();
    d->Command1->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_FALSE(f.style().EditAccepted);
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages.back().title, "Errore");
    EXPECT_EQ(f.messages.last(), "Errore FontName");
    // Choosing a font of the system lets it close.
    d->option(MapStyleItem::PlaceNames)->click();
    // Goes to the place names only because that item was chosen on the line before; the dialog
    // opens on the nation names.
    d->Combo2->activated(0);
    d->Command1->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(f.style().EditAccepted);
}

TEST(MapStyleDialog, AnUnreadableSizeKeepsTheDialogOpen)
{
    StyleFixture f;
    // Not a number. The font names are valid here, and they are checked first, so the message is
    // the one about the size.
    f.style().NationFontSize[3] = "otto";
    auto d = f.open();
    d->Command1->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(f.messages.last(), "Errore FontSize");
}

TEST(MapStyleDialog, TextTypedIntoTheFontListsStoresNothing)
{
    StyleFixture f;
    auto d = f.open();
    d->Combo2->setFocus();
    // Emptied first, so that the typed name stands alone and is not added to "Arial".
    d->Combo2->clearEditText();
    QTest::keyClicks(d->Combo2, "Carattere Inesistente");
    EXPECT_EQ(f.style().NationFontName[3], "Arial");
    // The dialog closes because the check goes by the font in the style, still Arial, and not by
    // the text left in the list.
    d->Command1->click();
    EXPECT_FALSE(d->isVisible());
}

TEST(MapStyleDialog, OnlyTheNameItemsOpenTheFontLists)
{
    StyleFixture f;
    auto d = f.open();
    for (const MapStyleItemInfo& i : MapStyleItems()) {
        // A click on a disabled option does nothing, so the lists would still show the state of
        // the item before.
        if (!d->option(i.Item)->isEnabled()) continue;
        d->option(i.Item)->click();
        EXPECT_EQ(d->Combo2->isEnabled(), MapStyleItemHasFont(i.Item)) << i.Option;
        EXPECT_EQ(d->Combo1->isEnabled(), MapStyleItemHasFont(i.Item)) << i.Option;
    }
}

TEST(MapStyleDialog, ASolarEclipseWithoutCentralLineDisablesTotality)
{
    StyleFixture f;
    // The kind stays solar: only the line is unavailable, as in a partial eclipse.
    f.style().TotalityLineAvailable = false;
    auto d = f.open();
    EXPECT_FALSE(d->option(MapStyleItem::Totality)->isEnabled());
    EXPECT_FALSE(d->checkBox(MapStyleItem::Totality)->isEnabled());
    // The starting choice has to be an item that can be used for either kind of eclipse.
    EXPECT_TRUE(d->option(MapStyleItem::NationNames)->isChecked());
    EXPECT_FALSE(d->option(MapStyleItem::MaxZone)->isEnabled());
    EXPECT_TRUE(d->option(MapStyleItem::PlaceNames)->isEnabled());
}

TEST(MapStyleDialog, ALunarEclipseWithoutUmbraKeepsOnlyTheMaximumZone)
{
    StyleFixture f(EclipseKind::Lunar);
    MapStyle& m = f.style();
    // What a penumbral eclipse leaves: no partial or total phase begins or ends, but there is
    // still a maximum.
    m.PartialBeginZoneAvailable = m.PartialEndZoneAvailable = false;
    m.TotalBeginZoneAvailable = m.TotalEndZoneAvailable = false;
    auto d = f.open();
    for (MapStyleItem it : {MapStyleItem::PartialBeginZone, MapStyleItem::PartialEndZone,
                            MapStyleItem::TotalBeginZone, MapStyleItem::TotalEndZone}) {
        EXPECT_FALSE(d->option(it)->isEnabled());
        EXPECT_FALSE(d->checkBox(it)->isEnabled());
    }
    EXPECT_TRUE(d->option(MapStyleItem::MaxZone)->isEnabled());
    EXPECT_TRUE(d->checkBox(MapStyleItem::MaxZone)->isChecked());
    for (MapStyleItem it : {MapStyleItem::Totality, MapStyleItem::Outlines, MapStyleItem::EqualMagnitude,
                            MapStyleItem::PlaceNames}) {
        EXPECT_FALSE(d->option(it)->isEnabled());
        // Null for an item that has no check box.
        if (QCheckBox* c = d->checkBox(it)) {
            EXPECT_FALSE(c->isChecked() || c->isEnabled());
        }
    }
    EXPECT_TRUE(d->option(MapStyleItem::NationNames)->isChecked());
}

TEST(MapStyleDialog, PreviewShowsTheChosenColours)
{
    StyleFixture f;
    auto d = f.open();
    // An image taken now does not follow later edits, so the preview is fetched again after the
    // colour change.
    const QImage image = d->previewImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), d->Picture1->size());
    EXPECT_EQ(image.pixelColor(2, image.height() / 4), QColor(0, 0, 128));  // background 1
    d->option(MapStyleItem::Graticule)->click();
    d->Option1[14]->click();
    const QImage cross = d->previewImage();
    // The middle column near the top edge lies on the vertical line of the cross. Colour 14 is
    // yellow.
    EXPECT_EQ(cross.pixelColor(cross.width() / 2, 2), QColor(255, 255, 0));
}

TEST(MapStyleDialog, HelpOpensItsTopic)
{
    StyleFixture f;
    auto d = f.open();
    // The first entry of the menu bar is the help; the fake records the topic and opens nothing.
    d->menuBar->actions().front()->trigger();
    EXPECT_EQ(f.help.topics, std::vector<int>{315});
}

TEST(MapStyleDialog, TextsFitAndControlsDoNotOverlap)
{
    for (double tpp : {12.0, 15.0}) {
        for (EclipseKind kind : {EclipseKind::Solar, EclipseKind::Lunar}) {
            SCOPED_TRACE(tpp);
            // A new fixture for each pair, since both the kind and the resolution are fixed when
            // it is built.
            StyleFixture f(kind, tpp);
            auto d = f.open();
            orvo::test::expectTextsFit(d.get(), tpp);
            orvo::test::expectNoOverlap(d.get());
        }
    }
}
