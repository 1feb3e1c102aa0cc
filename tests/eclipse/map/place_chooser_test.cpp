// The place chooser and its criteria dialog, headless: opened over small
// archives in a temporary program folder, places copied, removed, searched
// and selected by text or by coordinates, the region's list saved to the
// per-user folder; the save offered on a region switch and on closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/SelectCitta.hpp"
#include "eclipse/map/Selezion.hpp"
#include "eclipse/map/place_selection.hpp"
#include "layout_checks.hpp"
#include "ui_fakes.hpp"
#include "../place_test_records.hpp"

using namespace orvo;
using orvo::test::archiveOf;
using orvo::test::place;
using orvo::test::FrameFixture;

namespace {

// Record order ROMA, FIRENZE, PALERMO, ANZIO; the list sorts them.
const std::vector<PlaceRecord> kItalia = {
    place("ROMA", "LAZIO", "12.4839E", "41.8947N"), place("FIRENZE", "TOSCANA", "11.2486E", "43.7792N"),
    place("PALERMO", "SICILIA", "13.3614E", "38.1157N"), place("ANZIO", "LAZIO", "12.6197E", "41.4474N")};
const std::vector<PlaceRecord> kEuropa = {place("PARIGI", "FRANCIA", "2.3488E", "48.8534N"),
                                          place("LISBONA", "PORTOGALLO", "9.1333W", "38.7167N")};

// The archives are written before a chooser can be opened, and only for Italy and Europe, so the
// USA region stands for a missing archive. Tests declare the fixture before the dialog: the dialog
// uses the fixture's frame and has to be destroyed first.
struct ChooserFixture : FrameFixture {
    explicit ChooserFixture(double twipsPerPixel = 15.0)
    {
        services.twipsPerPixel = twipsPerPixel;
        program.write("parametri/Italia.dat", archiveOf(kItalia));
        program.write("parametri/Europa.dat", archiveOf(kEuropa));
    }
    std::unique_ptr<SelectCitta> open()
    {
        // No Qt parent is given, so the unique_ptr is the sole owner.
        auto d = std::make_unique<SelectCitta>(frame(), nullptr);
        d->show();
        QApplication::processEvents();
        return d;
    }
    std::filesystem::path userFile(const char* name) const { return user.path() / "parametri" / name; }
    // Reads back what is on disk, not what the dialog shows. A failed read marks the test as
    // failed and yields an empty list, so callers can go on to compare sizes.
    std::vector<SelectedPlaceRecord> saved(const char* name) const
    {
        auto bytes = readFile(userFile(name));
        EXPECT_TRUE(bytes.ok());
        return bytes.ok() ? DecodeSelectionFile(*bytes) : std::vector<SelectedPlaceRecord>{};
    }
    EclipseState& state() { return frame().eclipse(); }
};

QStringList texts(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
    return out;
}

// An entry starts with the locality padded to 22 characters. A null item, as currentItem() gives
// when no row is current, becomes an empty text and so fails a comparison instead of crashing.
QString locality(const QListWidgetItem* item) { return item ? item->text().left(22).trimmed() : QString(); }

// Replaces the selection rather than adding to it, so a following click on Copia copies just the
// named places. Going through setSelected lets the dialog see the change and update its counter.
void selectLocalities(QListWidget* list, const QStringList& names)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (names.contains(locality(list->item(i)))) list->item(i)->setSelected(true);
}

// Names come back in row order, not in the order of selection; the expected lists are therefore
// written alphabetically, as List1 is sorted.
QStringList selectedLocalities(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected()) out << locality(list->item(i));
    return out;
}

// Runs action; when the criteria dialog opens, handle fills it.
void withCriteriaDialog(const std::function<void()>& action, const std::function<void(Selezion&)>& handle)
{
    EXPECT_TRUE(orvo::test::withModal<Selezion>(action, handle));
}

void chooseBound(QComboBox* c, const char* text)
{
    // findText matches the whole text by default, so the leading blank of a bound such as " 10 E"
    // is part of the key.
    const int row = c->findText(QString::fromLatin1(text));
    // A failed ASSERT leaves this helper only. The calling handler carries on and still closes the
    // modal dialog, so the test does not hang in it.
    ASSERT_GE(row, 0) << text;
    c->setCurrentIndex(row);
}

}  // namespace

TEST(PlaceChooser, OpensOnItalyWithItsArchiveAndAnEmptyChoice)
{
    ChooserFixture f;
    auto d = f.open();
    EXPECT_EQ(d->windowTitle(), "LOCALITA` ");
    EXPECT_EQ(d->currentRegion(), PlaceArchive::Italia);
    EXPECT_TRUE(d->OptItalia->isChecked());
    EXPECT_EQ(texts(d->List1).size(), 4);
    EXPECT_EQ(locality(d->List1->item(0)), "ANZIO");
    // ANZIO is the fourth record but the first row: the entry keeps its archive number, counted
    // from 1, through the sorting. That number leads back to the record when the list is saved.
    EXPECT_EQ(d->List1->item(0)->text(), QString::fromStdString(PlaceListEntry(kItalia[3], 4)));
    EXPECT_EQ(d->List2->count(), 0);
    // Two separate states: selectionFileEmpty tells about the file, listChanged about edits not
    // yet saved.
    EXPECT_TRUE(d->selectionFileEmpty());
    EXPECT_FALSE(d->listChanged());
    EXPECT_EQ(d->selectnaz->text(), "Seleziona per Regione");
    EXPECT_FALSE(d->SelList2->isEnabled());
    EXPECT_FALSE(d->Cancella->isEnabled());
    EXPECT_EQ(d->lblNlist1->text(), "0");
    EXPECT_EQ(d->lblNlist2->text(), "0");
    EXPECT_EQ(d->font().family(), "Courier New");
    // The missing selection file is created empty, in the user's folder.
    EXPECT_EQ(std::filesystem::file_size(f.userFile("Italia.sel")), 0u);
}

TEST(PlaceChooser, CopyingAPlaceTwiceSavesTwoRecords)
{
    ChooserFixture f;
    auto d = f.open();
    // The spy is attached after opening, so it counts just the saves made by the steps below.
    QSignalSpy saves(d.get(), &SelectCitta::placesSaved);
    selectLocalities(d->List1, {"ROMA"});
    EXPECT_EQ(d->lblNlist1->text(), "1");
    d->Copia->click();
    // Copying leaves the row selected in List1 and does not look for duplicates, so a second click
    // adds ROMA again.
    d->Copia->click();
    selectLocalities(d->List1, {"FIRENZE"});
    d->Copia->click();
    EXPECT_TRUE(d->listChanged());
    EXPECT_EQ(d->List2->count(), 3);
    EXPECT_EQ(locality(d->List2->item(0)), "FIRENZE");  // sorted in
    d->salvaloc->trigger();
    EXPECT_FALSE(d->listChanged());
    const auto records = f.saved("Italia.sel");
    ASSERT_EQ(records.size(), 3u);
    // The file follows the sorted list, FIRENZE, ROMA, ROMA, so the twins are records 1 and 2.
    EXPECT_EQ(records[1].ListEntry, records[2].ListEntry);
    EXPECT_EQ(records[1].ListEntry, PlaceListEntry(kItalia[0], 1));
    // A list entry carries no coordinates. They are taken from the archive record its number
    // points to: 1 for ROMA, hence kItalia[0].
    EXPECT_EQ(records[1].Longitude, kItalia[0].Longitude);
    EXPECT_EQ(records[0].Latitude, kItalia[1].Latitude);
    EXPECT_FALSE(f.state().MapView.ItalySelectionEmpty);
    ASSERT_EQ(saves.count(), 1);
    // The signal carries the region saved and whether its list is now empty.
    EXPECT_EQ(saves[0][0].value<PlaceRegion>(), PlaceRegion::Italy);
    EXPECT_FALSE(saves[0][1].toBool());
    // Nothing is written beside the program.
    EXPECT_FALSE(std::filesystem::exists(f.program.path() / "parametri/Italia.sel"));
}

TEST(PlaceChooser, SavingAnEmptyListLeavesAFileOfNoBytes)
{
    ChooserFixture f;
    // Written before the dialog opens, because the chosen list is loaded on opening. PALERMO is
    // kItalia[2], so its entry must bear number 3.
    f.user.write("parametri/Italia.sel", SelectionFileContent({PlaceListEntry(kItalia[2], 3)}, kItalia));
    auto d = f.open();
    QSignalSpy saves(d.get(), &SelectCitta::placesSaved);
    ASSERT_EQ(d->List2->count(), 1);
    EXPECT_FALSE(d->selectionFileEmpty());
    // A loaded place is not enough to enable the commands of the chosen list; they wait for a
    // click in it.
    EXPECT_FALSE(d->SelList2->isEnabled());
    // A click in the chosen list enables its commands.
    QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {}, d->List2->visualItemRect(d->List2->item(0)).center());
    EXPECT_TRUE(d->SelList2->isEnabled());
    // The click also selected the row. Clearing that first makes the count of 1 below the work of
    // SelList2 alone.
    d->List2->clearSelection();
    d->SelList2->click();
    EXPECT_EQ(d->lblNlist2->text(), "1");
    EXPECT_TRUE(d->Cancella->isEnabled());
    d->Cancella->click();
    EXPECT_EQ(d->List2->count(), 0);
    // Removing the last place disables both commands again, as there is nothing left for them to
    // act on.
    EXPECT_FALSE(d->Cancella->isEnabled());
    EXPECT_FALSE(d->SelList2->isEnabled());
    d->salvaloc->trigger();
    EXPECT_EQ(std::filesystem::file_size(f.userFile("Italia.sel")), 0u);
    EXPECT_TRUE(f.state().MapView.ItalySelectionEmpty);
    EXPECT_TRUE(d->selectionFileEmpty());
    ASSERT_EQ(saves.count(), 1);
    // The second argument is true here, where the test with three copied places expects false.
    EXPECT_TRUE(saves[0][1].toBool());
}

TEST(PlaceChooser, SwitchingRegionOffersToSaveTheChangedList)
{
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ChooserFixture f;
        // The answer is set in advance because the fake replies at once, while the click on
        // OptEuropa is still being handled.
        f.messages.answerYes = yes;
        auto d = f.open();
        selectLocalities(d->List1, {"PALERMO"});
        d->Copia->click();
        d->OptEuropa->click();
        // ASSERT, since the lines below index the first message.
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].kind, "question");
        EXPECT_EQ(f.messages.messages[0].title, "SALVA LISTA");
        EXPECT_EQ(f.messages.messages[0].text, "Salvare l'elenco delle localita` scelte");
        // After "no" the file still exists, created empty on opening, so it reads as zero records
        // rather than as a failed read.
        EXPECT_EQ(f.saved("Italia.sel").size(), yes ? 1u : 0u);
        EXPECT_EQ(d->currentRegion(), PlaceArchive::Europa);
        EXPECT_EQ(d->selectnaz->text(), "Seleziona per Nazione");
        EXPECT_EQ(texts(d->List1).size(), 2);
        EXPECT_EQ(d->List2->count(), 0);
        // Either answer clears the flag: after "yes" the edits are on disk, after "no" they are
        // dropped with the old region's list.
        EXPECT_FALSE(d->listChanged());
        // Closing now asks nothing: the list shown is the one on disk.
        d->close();
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(f.messages.messages.size(), 1u);
    }
}

TEST(PlaceChooser, SwitchingRegionWithoutChangesAsksNothing)
{
    ChooserFixture f;
    auto d = f.open();
    // The fixture writes no archive for the USA. A missing file gives an empty list without a
    // message, unlike an archive that is there but cannot be read, which makes a later save fail.
    d->OptUsa->click();
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(d->List1->count(), 0);  // no archive: an empty list
    // Clicking the region already shown leaves it in place.
    d->OptUsa->click();
    EXPECT_EQ(d->currentRegion(), PlaceArchive::Usa);
}

TEST(PlaceChooser, ClosingWithChangesOffersToSave)
{
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        ChooserFixture f;
        f.messages.answerYes = yes;
        auto d = f.open();
        selectLocalities(d->List1, {"ROMA", "ANZIO"});
        // One click copies both selected rows, which is why "yes" saves 2 records.
        d->Copia->click();
        d->exitAction->trigger();
        EXPECT_FALSE(d->isVisible());
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "SALVA LISTA");
        EXPECT_EQ(f.saved("Italia.sel").size(), yes ? 2u : 0u);
    }
}

TEST(PlaceChooser, AFailedSaveKeepsTheListAndTheWindow)
{
    ChooserFixture f;
    // A plain file takes the name of the folder that Italia.sel belongs in, so the save cannot
    // succeed whatever rights the test runs with.
    f.user.write("parametri", "not a folder");
    f.messages.answerYes = true;
    auto d = f.open();
    selectLocalities(d->List1, {"ROMA"});
    d->Copia->click();
    d->salvaloc->trigger();
    // Just the last message is examined, so the test does not depend on what was reported while
    // opening.
    EXPECT_EQ(f.messages.messages.back().kind, "error");
    EXPECT_TRUE(d->listChanged());
    // Closing asks, the answer is "yes", the save fails, and the close is given up: otherwise the
    // copied place would be lost with the window.
    d->close();
    EXPECT_TRUE(d->isVisible());
    d->OptEuropa->click();
    EXPECT_EQ(d->currentRegion(), PlaceArchive::Italia);
    // The click had already moved the radio button to Europe, so a refused switch has to set it
    // back, or button and lists would disagree.
    EXPECT_TRUE(d->OptItalia->isChecked());
    EXPECT_EQ(d->List2->count(), 1);
}

TEST(PlaceChooser, AnUnreadableArchiveNeverEmptiesTheSavedList)
{
    // The chosen places are written from the archive's records: without the
    // archive the save is refused, and the file keeps the places it had.
    ChooserFixture f;
    const std::string before =
        SelectionFileContent({PlaceListEntry(kItalia[0], 1), PlaceListEntry(kItalia[1], 2)}, kItalia);
    f.user.write("parametri/Italia.sel", before);
    const auto archive = f.program.path() / "parametri/Italia.dat";
    std::filesystem::remove(archive);
    // A folder under the archive's name exists yet cannot be read as a file, which sets this case
    // apart from a missing archive.
    std::filesystem::create_directory(archive);
    auto d = f.open();
    // The chosen list is filled from the selection file itself, so both places appear even without
    // the archive.
    ASSERT_EQ(d->List2->count(), 2);
    // Opening may have reported the archive already; counting from here makes sure that the error
    // checked below comes from the save.
    const std::size_t shown = f.messages.messages.size();
    QTest::mouseClick(d->List2->viewport(), Qt::LeftButton, {}, d->List2->visualItemRect(d->List2->item(0)).center());
    ASSERT_TRUE(d->Cancella->isEnabled());
    // The removal makes the list differ from the file, 1 place against 2. The file still holding 2
    // at the end thus shows that nothing was written.
    d->Cancella->click();
    ASSERT_EQ(d->List2->count(), 1);
    d->salvaloc->trigger();
    ASSERT_GT(f.messages.messages.size(), shown);
    EXPECT_EQ(f.messages.messages.back().kind, "error");
    EXPECT_TRUE(d->listChanged());
    EXPECT_EQ(f.saved("Italia.sel").size(), 2u);
    EXPECT_FALSE(f.state().MapView.ItalySelectionEmpty);
}

TEST(PlaceChooser, SearchBoxesMakeTheFoundLocalityCurrent)
{
    ChooserFixture f;
    auto d = f.open();
    // The search ignores case and moves the current row, not the selection. Selecting the row
    // would make a later Copia take a place that was merely looked up.
    QTest::keyClicks(d->Text1, "fi");
    EXPECT_EQ(locality(d->List1->currentItem()), "FIRENZE");
    EXPECT_TRUE(selectedLocalities(d->List1).isEmpty());  // current, not selected
    // The box now reads "fix", which no locality holds, so the current row stays where it was.
    QTest::keyClicks(d->Text1, "x");
    EXPECT_EQ(locality(d->List1->currentItem()), "FIRENZE");
    // An empty text matches the first row, which brings the list back to its top.
    d->Text1->clear();
    EXPECT_EQ(locality(d->List1->currentItem()), "ANZIO");
    selectLocalities(d->List1, {"ROMA", "PALERMO"});
    d->Copia->click();
    QTest::keyClicks(d->Text2, "rom");
    EXPECT_EQ(locality(d->List2->currentItem()), "ROMA");
    d->AnnullaSel->click();
    EXPECT_TRUE(selectedLocalities(d->List1).isEmpty());
    EXPECT_EQ(d->lblNlist1->text(), "0");
}

TEST(PlaceChooser, SelectionByRegionAddsToTheSelection)
{
    ChooserFixture f;
    auto d = f.open();
    // Selected beforehand to show that the criteria add to the selection: PALERMO lies in SICILIA
    // and yet remains among the three at the end.
    selectLocalities(d->List1, {"PALERMO"});
    withCriteriaDialog([&] { d->selectnaz->trigger(); },
                       [](Selezion& s) {
                           EXPECT_EQ(s.windowTitle(), "SELEZIONA PER REGIONE");
                           EXPECT_EQ(s.Frame1->title(), "Citta` comprese nella Regione:");
                           EXPECT_FALSE(s.Frame2->isVisible());
                           // The blanks and small letters must go before the search, because
                           // SelectByText compares exactly; the state below holds "LAZIO". The
                           // Return key does the work of the OK button.
                           s.Text1->setText(QStringLiteral("  lazio "));
                           QTest::keyClick(s.Text1, Qt::Key_Return);
                       });
    EXPECT_EQ(f.state().PlaceCriteria.Text, "LAZIO");
    EXPECT_EQ(selectedLocalities(d->List1), (QStringList{"ANZIO", "PALERMO", "ROMA"}));
    EXPECT_EQ(d->lblNlist1->text(), "3");
    // The text is kept for the next use; a locality is not a region.
    withCriteriaDialog([&] { d->selectnaz->trigger(); },
                       [](Selezion& s) {
                           // FIRENZE is a locality of TOSCANA. The text is compared with the
                           // region part, so the selection stays at 3.
                           s.Text1->setText(QStringLiteral("FIRENZE"));
                           s.cmdok->click();
                       });
    EXPECT_EQ(selectedLocalities(d->List1).size(), 3);
}

TEST(PlaceChooser, SelectionByNationOutsideItaly)
{
    ChooserFixture f;
    auto d = f.open();
    d->OptEuropa->click();
    withCriteriaDialog([&] { d->selectnaz->trigger(); },
                       [](Selezion& s) {
                           // The same menu command words its dialog by the current region; outside
                           // Italy the second part of an entry is a nation.
                           EXPECT_EQ(s.windowTitle(), "SELEZIONA PER NAZIONE");
                           EXPECT_EQ(s.Frame1->title(), "Citta` comprese nella Nazione:");
                           s.Text1->setText(QStringLiteral("portogallo"));
                           s.cmdok->click();
                       });
    EXPECT_EQ(selectedLocalities(d->List1), QStringList{"LISBONA"});
}

TEST(PlaceChooser, SelectionByCoordinates)
{
    struct Case {
        const char* what;
        const char* lonFrom;
        const char* lonTo;
        const char* latFrom;
        const char* latTo;
        QStringList selected;
    };
    // Rows run west, east, north, south. With 10 E to 14 E and 44 N to 40 N, PALERMO at 38.1 N
    // falls south of the window. With 12 E alone, FIRENZE at 11.2 E drops out and the bounds left
    // unset exclude nobody.
    const Case cases[] = {
        {"central Italy", " 10 E", " 14 E", " 44 N", " 40 N", {"ANZIO", "FIRENZE", "ROMA"}},
        {"western bound only", " 12 E", nullptr, nullptr, nullptr, {"ANZIO", "PALERMO", "ROMA"}},
        {"inverted longitudes", " 14 E", " 10 E", " 44 N", " 40 N", {}},
        {"inverted latitudes", " 10 E", " 14 E", " 40 N", " 44 N", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh fixture for each row: criteria add to the selection, so places from an earlier
        // row would otherwise remain.
        ChooserFixture f;
        auto d = f.open();
        withCriteriaDialog([&] { d->selectcoord->trigger(); },
                           [&](Selezion& s) {
                               EXPECT_EQ(s.windowTitle(), "SELEZIONA PER COORDINATE");
                               EXPECT_FALSE(s.Frame1->isVisible());
                               // Steps of two degrees with both ends included: 360 / 2 + 1 = 181
                               // longitudes and 180 / 2 + 1 = 91 latitudes.
                               EXPECT_EQ(s.Combodalongi->count(), 181);
                               EXPECT_EQ(s.Comboalongi->count(), 181);
                               EXPECT_EQ(s.Combodalati->count(), 91);
                               EXPECT_EQ(s.Comboalati->count(), 91);
                               EXPECT_EQ(s.Combodalongi->itemText(0), " 180 W");
                               EXPECT_EQ(s.Comboalati->itemText(90), " 90 S");
                               // Index -1 means no bound chosen, and the rows with nullptr leave
                               // it so.
                               EXPECT_EQ(s.Combodalongi->currentIndex(), -1);
                               EXPECT_FALSE(s.Combodalongi->isEditable());
                               if (c.lonFrom) chooseBound(s.Combodalongi, c.lonFrom);
                               if (c.lonTo) chooseBound(s.Comboalongi, c.lonTo);
                               if (c.latFrom) chooseBound(s.Combodalati, c.latFrom);
                               if (c.latTo) chooseBound(s.Comboalati, c.latTo);
                               s.cmdok->click();
                           });
        EXPECT_EQ(selectedLocalities(d->List1), c.selected);
    }
}

TEST(PlaceChooser, LeavingTheCriteriaDialogSelectsNothing)
{
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "ESCE");
        ChooserFixture f;
        auto d = f.open();
        withCriteriaDialog([&] { d->selectcoord->trigger(); },
                           [&](Selezion& s) {
                               // A bound is chosen first, so that leaving has something to
                               // discard. Both ways out must leave the two criteria flags unset.
                               chooseBound(s.Combodalongi, " 10 E");
                               if (closeBox) {
                                   s.close();
                               } else {
                                   s.cmdesce->click();
                               }
                           });
        EXPECT_TRUE(selectedLocalities(d->List1).isEmpty());
        EXPECT_FALSE(f.state().PlaceCriteria.ByCoordinates);
        EXPECT_FALSE(f.state().PlaceCriteria.ByText);
    }
}

TEST(PlaceChooser, HelpTopics)
{
    ChooserFixture f;
    auto d = f.open();
    d->infoloca->trigger();
    withCriteriaDialog([&] { d->selectnaz->trigger(); },
                       [](Selezion& s) {
                           // The key goes to the dialog itself, and the topic depends on its form:
                           // 325 for the text criteria, 400 for the coordinates.
                           QTest::keyClick(&s, Qt::Key_F1);
                           s.cmdesce->click();
                       });
    withCriteriaDialog([&] { d->selectcoord->trigger(); },
                       [](Selezion& s) {
                           QTest::keyClick(&s, Qt::Key_F1);
                           s.cmdesce->click();
                       });
    // The whole vector is compared, so an extra or repeated help call would fail as well as a
    // wrong order.
    EXPECT_EQ(f.help.topics, (std::vector<int>{320, 325, 400}));
}

TEST(PlaceChooser, TextsFitAndControlsDoNotOverlap)
{
    // A twip is 1/1440 inch, so 12 and 15 twips per pixel mean 120 and 96 pixels per inch. Text
    // and controls may round differently at the two densities.
    for (double tpp : {12.0, 15.0}) {
        SCOPED_TRACE(tpp);
        ChooserFixture f(tpp);
        auto d = f.open();
        orvo::test::expectTextsFit(d.get(), tpp);
        orvo::test::expectNoOverlap(d.get());
        for (bool byText : {true, false}) {
            PlaceSelectionCriteria c;
            c.ByText = byText;
            c.ByCoordinates = !byText;
            // Built directly and shown without a modal loop, so both forms can be measured in
            // place. Exactly one of the two criteria flags is set and decides the form.
            Selezion s(f.frame(), c, true, nullptr);
            s.show();
            QApplication::processEvents();
            orvo::test::expectTextsFit(&s, tpp);
            orvo::test::expectNoOverlap(&s);
        }
    }
}
