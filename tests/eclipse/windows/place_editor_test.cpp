// The place archive editor, headless: opened over small archives in a
// temporary program folder, the find box typed into, records added, changed
// and deleted, and "&OK" read back from the session; its launch from the
// eclipse main window.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTest>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/ElencoPostazioni.hpp"
#include "eclipse/windows/place_archive.hpp"
#include "ui_fakes.hpp"
#include "../place_test_records.hpp"

using namespace orvo;
using orvo::test::archiveOf;
using orvo::test::place;
using orvo::test::FrameFixture;

namespace {

// Three places of the Italy archive, in record order ROMA, ANZIO, CAROMA;
// one of the Europe archive; the site file names Roma.
const std::vector<PlaceRecord> kItalia = {place("ROMA", "LAZIO", "12.4839E", "41.8947N", "20"),
                                          place("ANZIO", "LAZIO", "12.6197E", "41.4474N", "10"),
                                          place("CAROMA", "CALABRIA", "16.5E", "38.9N", "120")};

struct EditorFixture : FrameFixture {
    EditorFixture()
    {
        program.write("coorDINA.GEO", "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n");
        program.write("parametri/Italia.dat", archiveOf(kItalia));
        program.write("parametri/Europa.dat", archiveOf({place("PARIGI", "FRANCIA", "2.3488E", "48.8534N", "42")}));
    }
    // Builds the editor without showing it, which is enough to set texts, click buttons and read
    // labels. Visibility must then be asked with isVisibleTo, since isVisible is false for every
    // child of a hidden dialog.
    std::unique_ptr<ElencoPostazioni> open()
    {
        frame();
        auto d = std::make_unique<ElencoPostazioni>(frame(), nullptr);
        // Runs the events queued while the dialog was built, so that the checks see its settled
        // state.
        QApplication::processEvents();
        return d;
    }
    // The editor shown and active, as the user meets it.
    std::unique_ptr<ElencoPostazioni> openShown()
    {
        // Keyboard focus and drawing need a shown, active window, so tests that send keys, look at
        // focusWidget or grab a picture start here instead of at open().
        auto d = open();
        d->show();
        d->activateWindow();
        QApplication::processEvents();
        return d;
    }
    // Gives only the path. The file appears when an edit is written, so tests use its absence to
    // prove that nothing was saved.
    std::filesystem::path userArchive(const char* name = "Italia.dat") const
    {
        return user.path() / "parametri" / name;
    }
    // A missing archive also reads as ok and empty, so this check alone doesn't show that a file
    // was written; callers must test the number of records as well.
    std::vector<PlaceRecord> userRecords(const char* name = "Italia.dat") const
    {
        auto r = ReadPlaceArchive(userArchive(name));
        EXPECT_TRUE(r.ok());
        return r.ok() ? *r : std::vector<PlaceRecord>{};
    }
};

QString selected(ElencoPostazioni& d)
{
    // Without a current row the text is empty, so a comparison with a place name fails cleanly
    // instead of following a null pointer.
    return d.List_ct->currentItem() ? d.List_ct->currentItem()->text() : QString();
}

// The west and south arguments are positions in the letter lists: 0 gives E for the longitude, and
// 1 gives S for the latitude. The numbers are typed as the user would, with a comma or a sign if
// wanted.
void fill(ElencoPostazioni& d, const char* locality, const char* region, const char* lon, int west, const char* lat,
          int south, const char* height)
{
    d.Loca_ins->setText(QString::fromUtf8(locality));
    d.Naz_ins->setText(QString::fromUtf8(region));
    d.Longi_ins->setText(QString::fromLatin1(lon));
    d.cmbLongi->setCurrentIndex(west);
    d.Lati_ins->setText(QString::fromLatin1(lat));
    d.cmbLati->setCurrentIndex(south);
    d.Alt_ins->setText(QString::fromLatin1(height));
}

TEST(PlaceEditor, OpensOnItalyWithTheSitesPlaceFoundInASortedList)
{
    EditorFixture f;
    auto d = f.open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("ELENCO LOCALITÀ - "));
    EXPECT_EQ(d->lblPostPrinc->text(), QStringLiteral("Postazione: Roma"));
    EXPECT_TRUE(d->OptionItalia->isChecked());
    EXPECT_EQ(d->archive(), PlaceArchive::Italia);
    EXPECT_FALSE(d->Frame1->isVisibleTo(d.get()));
    ASSERT_EQ(d->List_ct->count(), 3);
    // A row is the locality padded to 22 characters followed by the region, so ANZIO has 17 blanks
    // before LAZIO.
    EXPECT_EQ(d->List_ct->item(0)->text(), QStringLiteral("ANZIO                 LAZIO"));
    EXPECT_EQ(d->List_ct->item(1)->text().left(6), QStringLiteral("CAROMA"));
    // "Roma" is the site's own place, ROMA, not CAROMA above it that holds it.
    EXPECT_EQ(d->txtFind->text(), QStringLiteral("Roma"));
    EXPECT_EQ(selected(*d).left(6), QStringLiteral("ROMA  "));
    // shownRecord counts in file order from 1, not in list order: ROMA is the last of the three
    // sorted rows but the first record of the archive.
    EXPECT_EQ(d->shownRecord(), 1u);
    EXPECT_EQ(d->Longi_espo->text(), QStringLiteral("12.4839E "));
    EXPECT_EQ(d->Lati_espo->text(), QStringLiteral("41.8947N"));
    EXPECT_EQ(d->Alt_espo->text(), QStringLiteral("20   "));
    // Opening already puts the place found into the session's site name, before "&OK" is pressed.
    EXPECT_EQ(f.frame().eclipse().SiteName, FixedText("ROMA", 22) + FixedText("LAZIO", 20));
}

TEST(PlaceEditor, FindSelectsTheFirstEntryContainingTheTextWithoutRegardToCase)
{
    EditorFixture f;
    auto d = f.open();
    struct Case {
        const char* find;
        const char* selected;
    };
    // Only the locality (the first 22 characters) is searched: "lazio" leaves ANZIO selected.
    const Case cases[] = {{"", "ANZIO"}, {"rom", "CAROMA"}, {"zzz", "CAROMA"}, {"ANZ", "ANZIO"},
                          {"lazio", "ANZIO"}, {"rom", "CAROMA"}, {"roma ", "ROMA"}, {"roma                  ", "ROMA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        d->txtFind->setText(QString::fromLatin1(c.find));
        EXPECT_TRUE(selected(*d).startsWith(QString::fromLatin1(c.selected))) << selected(*d).toStdString();
    }
}

TEST(PlaceEditor, FindFoldsTheCaseOfAccentedLetters)
{
    EditorFixture f;
    // The archive is replaced before the editor opens and reads it. BASSANO ROMANO sorts above
    // ROMA and contains its name, so "Roma" again checks that the whole name wins.
    f.program.write("parametri/Italia.dat",
                    archiveOf({place("CANTÙ", "LOMBARDIA", "9.1278E", "45.7386N", "369"),
                               place("FORLÌ", "EMILIA ROMAGNA", "12.0408E", "44.2225N", "34"),
                               place("BASSANO ROMANO", "LAZIO", "12.1925E", "42.2167N", "370"),
                               place("ROMA", "LAZIO", "12.4839E", "41.8947N", "20")}));
    auto d = f.open();
    ASSERT_EQ(d->List_ct->count(), 4);
    struct Case {
        const char* find;
        const char* selected;
    };
    const Case cases[] = {{"Roma", "ROMA"}, {"forlì", "FORLÌ"}, {"cantù", "CANTÙ"}, {"FORLÌ", "FORLÌ"},
                          {"romano", "BASSANO ROMANO"}, {"lì", "FORLÌ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.find);
        // The texts must be read as UTF-8 here: fromLatin1 would turn the two bytes of ì into two
        // characters and the search would find nothing.
        d->txtFind->setText(QString::fromUtf8(c.find));
        EXPECT_TRUE(selected(*d).startsWith(QString::fromUtf8(c.selected))) << selected(*d).toStdString();
    }
}

TEST(PlaceEditor, AccentedNamesSortWithTheirBaseLetter)
{
    EditorFixture f;
    f.program.write("parametri/Italia.dat",
                    archiveOf({place("LYUDINOVO", "RUSSIA", "34.4333E", "53.8667N", "200"),
                               place("LÀRISA", "GRECIA", "22.4167E", "39.6333N", "73"),
                               place("LUCCA", "TOSCANA", "10.5036E", "43.8428N", "19"),
                               place("LÖHNE", "GERMANIA", "8.7E", "52.2N", "60"),
                               place("LARINO", "MOLISE", "14.9167E", "41.8N", "400"),
                               place("LARISA", "GRECIA", "22.42E", "39.64N", "73"),
                               place("LAZISE", "VENETO", "10.7333E", "45.5N", "76")}));
    auto d = f.openShown();
    QStringList order;
    // Nine characters are enough for the longest locality, LYUDINOVO; for the shorter ones they
    // end in padding, which is trimmed.
    for (int i = 0; i < d->List_ct->count(); ++i) order << d->List_ct->item(i)->text().left(9).trimmed();
    // Ordered by plain character codes, LÀRISA and LÖHNE would come after LYUDINOVO, since
    // accented letters have higher codes than Z.
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(), "LARINO LARISA LÀRISA LAZISE LÖHNE LUCCA LYUDINOVO");

    // Walking the list with the keyboard meets the accented place beside its neighbours.
    d->List_ct->setFocus();
    // Row 1 is LARISA, so one key down must reach LÀRISA. Both lie in GRECIA, and the longitude,
    // 22.4167E against 22.42E, proves that the accented record is the one shown.
    d->List_ct->setCurrentRow(1);
    QTest::keyClick(d->List_ct, Qt::Key_Down);
    EXPECT_TRUE(selected(*d).startsWith(QStringLiteral("LÀRISA"))) << selected(*d).toStdString();
    EXPECT_EQ(d->Longi_espo->text().trimmed(), QStringLiteral("22.4167E"));
    // Two more steps pass LAZISE and stop on LÖHNE.
    QTest::keyClick(d->List_ct, Qt::Key_Down);
    QTest::keyClick(d->List_ct, Qt::Key_Down);
    EXPECT_TRUE(selected(*d).startsWith(QStringLiteral("LÖHNE"))) << selected(*d).toStdString();
}

TEST(PlaceEditor, ALongLocalityEndsBeforeTheRegionColumn)
{
    // A locality of the full 22 characters and one of 21 beside a short one:
    // every region starts in one column, and a blank's width before it holds
    // no ink of the locality.
    EditorFixture f;
    f.program.write("parametri/Italia.dat",
                    archiveOf({place("ROGOREDO-VALAPERTA-RIM", "LOMBARDIA", "9.1E", "45.4N", "120"),
                               place("SAN GIOVANNI IN CROCE", "LOMBARDIA", "10.37E", "45.07N", "27"),
                               place("ROMA", "LAZIO", "12.4839E", "41.8947N", "20")}));
    auto d = f.openShown();
    ASSERT_EQ(d->List_ct->count(), 3);
    d->List_ct->setCurrentRow(1);  // ROMA: the two long rows are drawn unselected
    QApplication::processEvents();
    const QImage picture = d->List_ct->viewport()->grab().toImage();
    // The picture is in device pixels while the list gives its rectangles in logical ones, so
    // every coordinate below is multiplied by this ratio.
    const double ratio = picture.devicePixelRatio();
    // The pixel columns of a row that hold ink, in device pixels.
    const QFontMetrics metrics(d->List_ct->font());
    const int blank = static_cast<int>(metrics.horizontalAdvance(QLatin1Char(' ')) * ratio);
    // The checks at the end allow one pixel of rounding, which means something only if a blank is
    // clearly wider than that.
    ASSERT_GT(blank, 2);
    // Returns one flag per pixel column of the picture, true where a pixel of the row differs from
    // the paper. The paper colour is sampled in each row, so the highlight of the selected ROMA
    // counts as paper and not as ink.
    const auto inkOf = [&](int row) {
        const QRect r = d->List_ct->visualItemRect(d->List_ct->item(row));
        // Rounding the top up and the bottom down keeps pixels shared with a neighbouring row out:
        // at a ratio of 1.25 a top of 17 is 21.25, and reading starts at 22. QRect::bottom() is
        // the last line inside the rectangle, hence the + 1.
        const int top = static_cast<int>(std::ceil(r.top() * ratio));
        const int bottom = static_cast<int>((r.bottom() + 1) * ratio);
        const int right = static_cast<int>((r.right() + 1) * ratio) - 1;
        // The paper: beyond every region, short of the row's edge.
        const QRgb paper = picture.pixel(right - blank, (top + bottom) / 2);
        std::vector<bool> ink(static_cast<std::size_t>(right + 1), false);
        // The inner loop stops at the first ink in a column, as one such pixel is enough.
        for (int x = static_cast<int>(r.left() * ratio); x < right; ++x)
            for (int y = top; y < bottom && !ink[x]; ++y) ink[x] = picture.pixel(x, y) != paper;
        return ink;
    };
    // The region column: where ink starts again after ROMA's wide gap.
    const std::vector<bool> roma = inkOf(1);
    int column = -1;
    // Walks from the left, counting the empty columns since the last ink. The seen flag keeps the
    // left margin from counting as a gap, and the limit of four blanks passes over the spaces
    // between letters; ROMA's own gap is 18 blanks. If no such gap exists, column stays -1 and the
    // ASSERT below stops the test.
    for (int x = 0, gap = 0, seen = 0; x < static_cast<int>(roma.size()) && column < 0; ++x) {
        if (roma[x] && seen && gap > 4 * blank) column = x;
        gap = roma[x] ? 0 : gap + 1;
        seen = seen || roma[x];
    }
    ASSERT_GT(column, 0);
    // Rows 0 and 2 are ROGOREDO, whose 22 characters leave no blank before the region, and SAN
    // GIOVANNI, which leaves one.
    for (int row : {0, 2}) {
        SCOPED_TRACE(d->List_ct->item(row)->text().toStdString());
        const std::vector<bool> ink = inkOf(row);
        // The search starts a blank's width before the column. Ink of a locality that runs too far
        // is met there at once and fails the first check, and a region pushed to the right fails
        // the second.
        int firstOfRegion = column - blank;
        while (firstOfRegion < static_cast<int>(ink.size()) && !ink[firstOfRegion]) ++firstOfRegion;
        EXPECT_GE(firstOfRegion, column - 1) << "the locality runs into the region column";
        EXPECT_LE(firstOfRegion, column + 1) << "the region starts in its column";
    }
}

TEST(PlaceEditor, ANewPlaceIsAppendedToTheUsersCopyAndSelected)
{
    EditorFixture f;
    auto d = f.open();
    d->Mod_nuova->click();
    EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::New);
    EXPECT_TRUE(d->Frame1->isVisibleTo(d.get()));
    EXPECT_EQ(d->Frame1->title(), QStringLiteral("Nuova"));
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Regione"));
    EXPECT_FALSE(d->List_ct->isEnabled());
    // While the edit frame is open, the list and "&OK" are off, so the record being edited can't
    // change under the user.
    EXPECT_FALSE(d->Va_bene->isEnabled());
    // The widths come to 642 with the edit frame open and, cut from 326.67, to 326 after the
    // confirmation.
    EXPECT_EQ(d->width(), static_cast<int>(9630 / 15.0));
    // Starting a new place blanks the working site name over its full 22 + 20 characters.
    EXPECT_EQ(f.frame().eclipse().SiteName, std::string(42, ' '));
    // The find box is emptied before confirming, because text left in it would end the selection
    // on the first entry, as the next test shows.
    d->txtFind->setText(QString());
    // The blanks around the name go and its letters become capitals. The minus sign is dropped and
    // position 0 makes the longitude eastern, so -151,20732 is stored as 151.2073E.
    fill(*d, " sydney ", "nuova galles", "-151,20732", 0, "33.86785", 1, "123.45");
    d->Da_conferma->click();
    EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::None);
    EXPECT_EQ(d->width(), static_cast<int>(4900 / 15.0));
    const auto records = f.userRecords();
    // Four records mean that the three delivered ones were copied along with the new one; the
    // user's archive holds the whole list, not just the additions.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3].Locality, FixedText("SYDNEY", 22));
    EXPECT_EQ(records[3].Region, FixedText("NUOVA GALLES", 20));
    EXPECT_EQ(records[3].Longitude, "151.2073E");
    EXPECT_EQ(records[3].Latitude, "33.8679S");
    EXPECT_EQ(records[3].Height, "123.4");
    // The delivered archive stays as it was.
    EXPECT_EQ(test::slurp(f.program.path() / "parametri/Italia.dat"), archiveOf(kItalia));
    // The empty find box left the written record selected; read back by "&Modifica" the latitude is southern.
    EXPECT_EQ(d->shownRecord(), 4u);
    d->Modi_record->click();
    EXPECT_EQ(d->Lati_ins->text(), QStringLiteral("33.8679"));
    EXPECT_EQ(d->cmbLati->currentText(), QStringLiteral("S"));
    EXPECT_EQ(d->cmbLongi->currentText(), QStringLiteral("E"));
    // The edit must be left first, since "&OK" is disabled while it is open.
    d->Non_conferma->click();
    d->Va_bene->click();
    // The site comes from the stored record, so it has the rounded 33.8679 and not the typed
    // 33.86785, now negative for the south.
    EXPECT_NEAR(f.frame().eclipse().SiteLatitude, -33.8679, 1e-4);
    EXPECT_NEAR(f.frame().eclipse().SiteLongitude, 151.2073, 1e-4);
}

TEST(PlaceEditor, ConfirmingWithTextInTheFindBoxEndsOnTheFirstEntry)
{
    EditorFixture f;
    auto d = f.open();
    // The premise of the test: the site's name, Roma, is in the box from the opening.
    ASSERT_FALSE(d->txtFind->text().isEmpty());
    d->Mod_nuova->click();
    fill(*d, "ZAGAROLO", "LAZIO", "12.8", 0, "41.8", 0, "300");
    d->Da_conferma->click();
    EXPECT_TRUE(d->txtFind->text().isEmpty());
    // ZAGAROLO sorts last, so ANZIO shows that the selection went to the first row and not to the
    // place just written.
    EXPECT_TRUE(selected(*d).startsWith(QStringLiteral("ANZIO")));
}

TEST(PlaceEditor, AChangedLocalityReplacesTheWholeOldOne)
{
    EditorFixture f;
    auto d = f.open();
    // CAROMA is the second row of the list but the third record of the archive, so the change
    // below must land in records[2].
    d->txtFind->setText(QStringLiteral("caroma"));
    d->Modi_record->click();
    EXPECT_EQ(d->Frame1->title(), QStringLiteral("Modifica"));
    EXPECT_EQ(d->Loca_ins->text(), QStringLiteral("CAROMA"));
    EXPECT_EQ(d->Naz_ins->text(), QStringLiteral("CALABRIA"));
    EXPECT_EQ(d->Longi_ins->text(), QStringLiteral("16.5"));
    EXPECT_EQ(d->Alt_ins->text(), QStringLiteral("120"));
    // The new name is shorter than the old one: if only its own characters were written over the
    // field, ROMA would stay behind as CÀROMA. It also checks that an accented small letter
    // becomes a capital.
    d->Loca_ins->setText(QStringLiteral("cà"));
    d->Da_conferma->click();
    const auto records = f.userRecords();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].Locality, FixedText("CÀ", 22));
    EXPECT_EQ(records[2].Region, FixedText("CALABRIA", 20));
    EXPECT_EQ(records[0].Locality, kItalia[0].Locality);
}

TEST(PlaceEditor, ClosingWhileALocalityIsTypedLeavesTheWorkingNameAlone)
{
    EditorFixture f;
    auto d = f.openShown();
    d->Modi_record->click();
    QApplication::processEvents();
    // The name is taken after the edit has begun, so only what the closing does to it is compared.
    const std::string name = f.frame().eclipse().SiteName;
    // The focus has to be in the locality box, since the case in question is a dialog destroyed
    // while that box is in use; without it the test would pass and prove little.
    ASSERT_EQ(QApplication::focusWidget(), d->Loca_ins);
    d->Loca_ins->setText(QStringLiteral("ALTRO"));
    // Destroys the dialog with the edit still open; the events run next include those queued by
    // the destruction.
    d.reset();
    QApplication::processEvents();
    EXPECT_EQ(f.frame().eclipse().SiteName, name);
}

TEST(PlaceEditor, EnterWalksTheEditFrameAndTheLetterListsTakeNoTypedKeys)
{
    EditorFixture f;
    auto d = f.openShown();
    d->Mod_nuova->click();
    QApplication::processEvents();
    // The order in which Enter must move the focus. The loop sends seven keys for these eight
    // widgets, so the last one arrives on "&Conferma" without pressing it.
    QWidget* const order[] = {d->Loca_ins, d->Naz_ins,  d->Longi_ins, d->cmbLongi,
                              d->Lati_ins, d->cmbLati,  d->Alt_ins,   d->Da_conferma};
    for (int i = 0; i + 1 < 8; ++i) {
        SCOPED_TRACE(order[i]->objectName().toStdString());
        ASSERT_EQ(QApplication::focusWidget(), order[i]);
        if (order[i] == d->cmbLongi || order[i] == d->cmbLati) {
            // A plain QComboBox would choose W by its letter and move on with the down key; here
            // both must leave the index at 0.
            QTest::keyClick(order[i], Qt::Key_W);
            QTest::keyClick(order[i], Qt::Key_Down);
            EXPECT_EQ(qobject_cast<QComboBox*>(order[i])->currentIndex(), 0);
        }
        QTest::keyClick(order[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), d->Da_conferma);
    // Arriving on the button must not trigger it, so the edit is still open.
    EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::New);
}

TEST(PlaceEditor, EnterOnConfermaWritesThePlace)
{
    EditorFixture f;
    auto d = f.openShown();
    d->Mod_nuova->click();
    QApplication::processEvents();
    fill(*d, "LATINA", "LAZIO", "12,9", 0, "41,47", 0, "21");
    // Enter walks from the height to "&Conferma", and there presses it.
    d->Alt_ins->setFocus();
    // The first Enter only moves the focus, and the second, sent to the button itself, writes the
    // record.
    QTest::keyClick(d->Alt_ins, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), d->Da_conferma);
    QTest::keyClick(d->Da_conferma, Qt::Key_Return);
    EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::None);
    const auto records = f.userRecords();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[3].Locality, FixedText("LATINA", 22));
}

TEST(PlaceEditor, AValueOutOfRangeBeepsAndKeepsTheEditOpen)
{
    struct Case {
        const char* source;
        const char* lon;
        const char* lat;
        const char* height;
    };
    // Each row has a single bad field, just beyond its limit. The -91 fails by its size, since the
    // sign is dropped, and the commas show that 180,5 is read as 180.5 and not cut to a valid 180.
    const Case cases[] = {{"longitude", "180,5", "10", "10"}, {"latitude", "10", "-91", "10"},
                          {"height", "10", "10", "12000,5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new fixture for each row starts the count of beeps at zero and the user's folder
        // without an archive; shared, the second row would count two beeps.
        EditorFixture f;
        auto d = f.open();
        d->Mod_nuova->click();
        fill(*d, "X", "Y", c.lon, 0, c.lat, 0, c.height);
        d->Da_conferma->click();
        EXPECT_EQ(f.messages.beeps, 1);
        EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::New);
        EXPECT_FALSE(std::filesystem::exists(f.userArchive()));
    }
}

TEST(PlaceEditor, DeletionAsksAndWritesTheWholeArchiveToTheUsersFolder)
{
    EditorFixture f;
    auto d = f.open();
    // Row 2 of the sorted list is ROMA, record 1 of the file, so deleting by row instead of by
    // record would remove CAROMA.
    d->List_ct->setCurrentRow(2);
    ASSERT_EQ(d->shownRecord(), 1u);
    f.messages.answerYes = false;
    d->Canc->click();
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages.back().kind, QStringLiteral("warning"));
    EXPECT_EQ(f.messages.messages.back().title, QStringLiteral("CANCELLA LOCALITA`"));
    // The question quotes the row as it stands in the list, padding included.
    EXPECT_EQ(f.messages.last(), QStringLiteral("Cancello ROMA                  LAZIO dall'elenco ?"));
    // After a refusal nothing may be written, not even an unchanged copy of the delivered archive.
    EXPECT_FALSE(std::filesystem::exists(f.userArchive()));
    f.messages.answerYes = true;
    d->Canc->click();
    const auto records = f.userRecords();
    ASSERT_EQ(records.size(), 2u);
    // With the first record gone, the other two move up and keep their file order.
    EXPECT_EQ(records[0].Locality, kItalia[1].Locality);
    EXPECT_EQ(records[1].Locality, kItalia[2].Locality);
    EXPECT_EQ(d->List_ct->count(), 2);
    EXPECT_FALSE(std::filesystem::exists(f.user.path() / "parametri/Provv.dat"));
    EXPECT_FALSE(std::filesystem::exists(f.program.path() / "parametri/Provv.dat"));
}

TEST(PlaceEditor, OkMakesThePlaceTheSite)
{
    EditorFixture f;
    auto d = f.open();
    d->txtFind->setText(QStringLiteral("anzio"));
    d->Va_bene->click();
    const EclipseState& s = f.frame().eclipse();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_NEAR(s.SiteLongitude, 12.6197, 1e-9);
    EXPECT_NEAR(s.SiteLatitude, 41.4474, 1e-9);
    // The height is held in single precision, so it is compared with the float form, unlike the
    // coordinates.
    EXPECT_FLOAT_EQ(s.SiteHeight, 10.0f);
    EXPECT_EQ(s.SiteName, FixedText("ANZIO", 22) + FixedText("LAZIO", 20));
    EXPECT_EQ(s.SiteKind, SiteKind::PlaceList);
    // The flag tells the caller that there is a new site to save; the test of the "Postazione"
    // button finds it cleared once the settings are written.
    EXPECT_TRUE(s.SiteChanged);
}

TEST(PlaceEditor, ABadRecordGivesAMessageAndLeavesTheSite)
{
    EditorFixture f;
    // One record is out of range with 200E, the other has X where E or W must stand, so both kinds
    // of refusal are covered.
    f.program.write("parametri/Italia.dat",
                    archiveOf({place("ALTROVE", "LAZIO", "200E", "41N", "10"), place("BOH", "LAZIO", "12X", "41N", "10")}));
    auto d = f.open();
    for (const char* find : {"altrove", "boh"}) {
        SCOPED_TRACE(find);
        d->txtFind->setText(QString::fromLatin1(find));
        d->Va_bene->click();
        EXPECT_FALSE(f.frame().eclipse().SiteChanged);
        EXPECT_EQ(f.messages.messages.back().kind, QStringLiteral("error"));
        // The dialog is not accepted, and the second turn of the loop goes on using it, which
        // shows that a refused place leaves the editor working.
        EXPECT_NE(d->result(), QDialog::Accepted);
    }
}

TEST(PlaceEditor, ArchivesSwitchWithTheirRegionLabel)
{
    EditorFixture f;
    auto d = f.open();
    // Switching reads the other archive and empties the find box, so a search made in the old list
    // is not carried into the new one.
    d->OptionEuropa->setChecked(true);
    EXPECT_EQ(d->archive(), PlaceArchive::Europa);
    ASSERT_EQ(d->List_ct->count(), 1);
    EXPECT_TRUE(d->txtFind->text().isEmpty());
    d->Mod_nuova->click();
    EXPECT_EQ(d->Label3->text(), QStringLiteral("Nazione"));
    d->Non_conferma->click();
    // A missing archive is an empty one: nothing to delete or change.
    d->OptionUSA->setChecked(true);
    EXPECT_EQ(d->List_ct->count(), 0);
    EXPECT_FALSE(d->Canc->isEnabled());
    // With no record selected there is nothing to load into the edit frame, so the click must not
    // open it.
    d->Modi_record->click();
    EXPECT_EQ(d->editMode(), ElencoPostazioni::EditMode::None);
    d->Mod_nuova->click();
    // Leaving an edit turns the buttons back on, and that step must still take the empty list into
    // account, or "Canc" would be enabled with nothing to delete.
    d->Non_conferma->click();
    EXPECT_FALSE(d->Canc->isEnabled());
    d->Va_bene->click();
    EXPECT_NE(d->result(), QDialog::Accepted);
}

TEST(PlaceEditor, NewIsDisabledAfterThe32767thRecord)
{
    EditorFixture f;
    // One record fewer than the limit, so that a single addition reaches it and both states of the
    // button are seen.
    f.program.write("parametri/Italia.dat",
                    archiveOf(std::vector<PlaceRecord>(32766, place("X", "Y", "1E", "1N", "1"))));
    auto d = f.open();
    EXPECT_EQ(d->recordCount(), 32766u);
    ASSERT_TRUE(d->Mod_nuova->isEnabled());
    d->Mod_nuova->click();
    fill(*d, "ULTIMA", "Y", "1", 0, "1", 0, "1");
    d->Da_conferma->click();
    EXPECT_EQ(d->recordCount(), 32767u);
    EXPECT_FALSE(d->Mod_nuova->isEnabled());
}

// Runs action with the modal place editor that it opens handled by handle.
template <class Action, class Handle>
void withEditor(Action action, Handle handle)
{
    // The button lets pending events run before the editor opens; the
    // handler waits for it.
    EXPECT_TRUE(test::withModal<ElencoPostazioni>(action, [&](ElencoPostazioni& dialog) { handle(&dialog); }));
}

TEST(PlaceEditor, ThePostazioneButtonOpensItAndAnOkIsSaved)
{
    EditorFixture f;
    namespace fs = std::filesystem;
    // The fixture has already written its own Italia.dat and Europa.dat, and skip_existing keeps
    // them; the other parameter files the main window needs come from the program's data. The copy
    // is made before the first call of frame() in this test.
    fs::copy(fs::path(ORVO_PROGRAM_DATA_DIR) / "parametri", f.program.path() / "parametri",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    auto* w = qobject_cast<Eclipse*>(f.frame().showWindow(QStringLiteral("Eclipse")));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    auto* button = w->findChild<QPushButton*>(QStringLiteral("Postazionecmd"));
    ASSERT_TRUE(button && button->isEnabled());
    // The click is passed as an action because the editor is modal: the call returns only after
    // the dialog closes, so the second function works on it in the meantime.
    withEditor([&] { button->click(); },
               [](ElencoPostazioni* d) {
                   d->txtFind->setText(QStringLiteral("anzio"));
                   d->Va_bene->click();
               });
    // The settings are read back from the user's file and not from the session, which proves that
    // the site was saved after "&OK".
    auto saved = DecodeEclipseSettings(test::slurp(f.user.path() / "parametri/Eclipse.cfg"), "Eclipse.cfg");
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved->SiteName, FixedText("ANZIO", 22) + FixedText("LAZIO", 20));
    EXPECT_EQ(saved->SiteKind, 2);
    // Saving clears the flag, so the same site is not taken for a new one later.
    EXPECT_FALSE(f.frame().eclipse().SiteChanged);
    // Left by "E&sce": the saved site returns whatever the list showed.
    withEditor([&] { button->click(); },
               [](ElencoPostazioni* d) {
                   d->txtFind->setText(QStringLiteral("caroma"));
                   d->Esce->click();
               });
    EXPECT_EQ(f.frame().eclipse().SiteName, FixedText("ANZIO", 22) + FixedText("LAZIO", 20));
}

TEST(PlaceEditor, TheEventListsPostazioneButtonOpensItAndShowsThePlaceListSite)
{
    EditorFixture f;
    namespace fs = std::filesystem;
    fs::copy(fs::path(ORVO_PROGRAM_DATA_DIR) / "parametri", f.program.path() / "parametri",
             fs::copy_options::recursive | fs::copy_options::skip_existing);
    auto* w = qobject_cast<Eclipse*>(f.frame().showWindow(QStringLiteral("Eclipse")));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // The event list needs a finished calculation, so a year and the two options are set and the
    // calculation is run before Dati1 is opened.
    w->findChild<QLineEdit*>(QStringLiteral("Anno401"))->setText(QStringLiteral("2001"));
    w->findChild<QRadioButton*>(QStringLiteral("Annooption_1"))->setChecked(true);
    w->findChild<QRadioButton*>(QStringLiteral("SoleLuna_0"))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("Calcolacmd"))->click();
    QApplication::processEvents();
    auto* list = qobject_cast<Dati1*>(f.frame().openWindow(QStringLiteral("Dati1")));
    ASSERT_NE(list, nullptr);
    QAction* button = list->findChild<QAction*>(QStringLiteral("Toolbar1_Postazione"));
    ASSERT_TRUE(button && button->isEnabled());
    // The site still comes from the site file at this point; the button is to be checked only for
    // a site from the place list, as tested after the dialog.
    EXPECT_FALSE(button->isChecked());
    // Calls the toolbar's handler directly with the button's key, so no mouse position or shown
    // toolbar is involved.
    withEditor([&] { list->Toolbar1_ButtonClick(QStringLiteral("Postazione")); },
               [](ElencoPostazioni* d) {
                   d->txtFind->setText(QStringLiteral("anzio"));
                   d->Va_bene->click();
               });
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(f.frame().eclipse().SiteKind, SiteKind::PlaceList);
    // The main window must show the new site too, although the editor was opened from the list.
    // Trimming removes only the padding after the region; the 17 blanks inside the name stay.
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("StatusBar1_Localit"))->text().trimmed(), QStringLiteral("ANZIO                 LAZIO"));
}

}  // namespace
