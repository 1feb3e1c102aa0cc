// The repeated shadow configuration window as the user meets it: opening
// from its menu entry, the boxes, a search into the list, a refused year and
// saving the list.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "selenography/shadow_search.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

// GoogleTest finds this by argument-dependent lookup, so it must stand in the global namespace
// beside QString; inside the unnamed namespace below, a failed comparison would not print the text
// readably.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// One record, with decimal points in its numbers although the boxes use a decimal comma, ended by
// CR LF.
const char* kRoma = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n";
const char* kWindow = "F_cercacolongitudine";

// The tests build this on the stack themselves, so the messages, help topics and save requests
// they count start from none, and each works on its own program folder.
struct ShadowWindowFixture : FrameFixture {
    // Both files are in place before a test first calls frame(). A test that needs other contents
    // overwrites them between construction and that call.
    ShadowWindowFixture()
    {
        program.write("coorDINA.GEO", kRoma);
        program.write("terminat.dat", orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat"));
    }
    // Shows the window directly, without the menu entry, and lets pending events run before the
    // caller looks at it. With damaged tables the window does not stay open, so that test ignores
    // the pointer and asks openWindow() instead.
    orvo::ChildWindow* open()
    {
        auto* w = frame().showWindow(QString::fromLatin1(kWindow));
        QApplication::processEvents();
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QListWidget* list() { return find<QListWidget>("List1"); }
    QString header() { return find<QLabel>("Label1")->text(); }
    // QPushButton::click() does nothing on a disabled button, so a test that clicks Salva needs a
    // search before it to have enabled the button.
    void click(const char* name)
    {
        button(name)->click();
        QApplication::processEvents();
    }
    // Year, longitude and latitude typed, then Ok.
    void search(const char* year, const char* longitude, const char* latitude)
    {
        // setText() sends no key events, unlike QTest::keyClicks(), so callers write the decimal
        // comma themselves, as in "100,5".
        box("ann22")->setText(QString::fromLatin1(year));
        box("longsele22")->setText(QString::fromLatin1(longitude));
        box("latisele22")->setText(QString::fromLatin1(latitude));
        click("ok");
    }
    void leave(const char* name)
    {
        orvo::test::loseFocus(box(name));
    }
    // The lines stay byte strings and are not turned into QString, so the degree sign compares as
    // the single byte B0.
    std::vector<std::string> savedLines(const std::filesystem::path& file)
    {
        return orvo::test::crlfLines(orvo::test::slurp(file));
    }
};

}  // namespace

// Takes the user's way in, through startUp() and the menu action, where the other tests call
// open().
TEST(F_cercacolongitudine, OpensFromItsMenuEntry)
{
    ShadowWindowFixture f;
    auto& frame = f.frame();
    frame.startUp();
    QAction* entry = frame.action("Cercacolongitudine");
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    // The ampersand marks the menu mnemonic; the window title checked below is the same text
    // without it.
    EXPECT_EQ(entry->text(), "&Ripetizione di configurazioni d'ombra");
    // Shown first, so that finding it hidden after the trigger proves that opening the window hid
    // it.
    frame.Toolbar1->setVisible(true);
    entry->trigger();
    QApplication::processEvents();
    orvo::ChildWindow* w = frame.openWindow(kWindow);
    ASSERT_NE(w, nullptr);
    // isVisibleTo() asks whether the toolbar would show if the frame did, so the check also holds
    // when the frame itself is not on screen.
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    EXPECT_EQ(w->windowTitle(), "Ripetizione di configurazioni d'ombra");
    EXPECT_EQ(w->helpContext(), 5700);
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();

    // The boxes as they open: the current year (the fixture's clock), 0 and 0,
    // the tolerance of half a degree; no header, no rows, nothing to save.
    EXPECT_EQ(f.box("ann22")->text(), "2001");
    EXPECT_EQ(f.box("longsele22")->text(), "0");
    EXPECT_EQ(f.box("latisele22")->text(), "0");
    EXPECT_EQ(QApplication::focusWidget(), f.box("ann22"));
    // The position here is the index in the button's name: later tests click "Prec(3)" for 2
    // degrees and "Prec(0)" for a quarter of a degree.
    const char* const options[] = {"0.25°", "0.5°", "1°", "2°"};
    for (int i = 0; i < 4; ++i) {
        auto* option = f.find<QRadioButton>(QStringLiteral("Prec(%1)").arg(i));
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->text(), QString::fromUtf8(options[i]));
        EXPECT_EQ(option->isChecked(), i == 1);
    }
    EXPECT_TRUE(f.header().isEmpty());
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_FALSE(f.button("Salva")->isEnabled());
    EXPECT_EQ(f.button("Salva")->text(), "S&alva");
    EXPECT_EQ(f.button("ok")->text(), "&Ok");
    EXPECT_EQ(w->defaultButton(), f.button("ok"));
    // F1 opens the window's own help topic, from a box or a button alike.
    for (QWidget* control : std::initializer_list<QWidget*>{f.box("latisele22"), f.button("Esci")}) {
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
        ASSERT_FALSE(f.help.topics.empty());
        EXPECT_EQ(f.help.topics.back(), 5700);
    }

    f.click("Esci");
    EXPECT_EQ(frame.openWindow(kWindow), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
}

TEST(F_cercacolongitudine, BoxConventions)
{
    ShadowWindowFixture f;
    f.open();
    // The year box takes five characters and, left empty, gets the current year.
    QTest::keyClicks(f.box("ann22"), "1234567");
    EXPECT_EQ(f.box("ann22")->text().size(), 5);
    // Two blanks rather than an empty string: a text of blanks alone counts as empty too.
    f.box("ann22")->setText("  ");
    f.leave("ann22");
    EXPECT_EQ(f.box("ann22")->text(), "2001");
    // A point typed in a target box is a decimal comma.
    for (const char* name : {"longsele22", "latisele22"}) {
        SCOPED_TRACE(name);
        f.box(name)->setFocus();
        // The box opens with "0", which would otherwise stay joined to the typed digits.
        f.box(name)->clear();
        QTest::keyClicks(f.box(name), "12.5");
        EXPECT_EQ(f.box(name)->text(), "12,5");
        // A second comma is accepted while typing; whether the text is a number is judged only at
        // Ok, as the "1,2,3" case further down shows.
        QTest::keyClicks(f.box(name), ",");
        EXPECT_EQ(f.box(name)->text(), "12,5,");
    }
}

TEST(F_cercacolongitudine, EveryLunationOfThreeYearsInTheList)
{
    ShadowWindowFixture f;
    f.open();
    f.find<QRadioButton>("Prec(3)")->click();
    f.search("2026", "100", "0");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    EXPECT_EQ(f.header(), "  DATA         ORA TU    LONG.SEL.    LAT.SEL. ");
    EXPECT_TRUE(f.button("Salva")->isEnabled());
    // The rows the search gives, as the core formats them.
    const auto tables = orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat",
                                                  orvo::TablesSections::All, orvo::DeltaTStorage::Integer16);
    // The search below dereferences the result, so a failed load has to end the test here.
    ASSERT_TRUE(tables);
    const auto rows = orvo::searchShadowConfigurations({2026, 100, 0, 2.0f}, "S", *tables);
    // Fatal on purpose, because the loop below uses the list's index to read rows.
    ASSERT_EQ(f.list()->count(), static_cast<int>(rows.size()));
    // 2026 to 2028 have 1096 days; divided by a synodic month of about 29.53 days that gives 37.1
    // crossings, hence 36 to 38 rows.
    EXPECT_GE(rows.size(), 36u);
    EXPECT_LE(rows.size(), 38u);
    for (int i = 0; i < f.list()->count(); ++i) {
        const QString text = f.list()->item(i)->text();
        EXPECT_EQ(text.toStdString(), orvo::formatShadowConfigurationRow(rows[static_cast<std::size_t>(i)]));
        EXPECT_EQ(text.size(), 45);
        // In "05/03/2026     07:09     099,9957    -00,9210" the year starts at column 6 and the
        // longitude takes the 8 columns from 25.
        const int year = text.mid(6, 4).toInt();
        EXPECT_GE(year, 2026);
        EXPECT_LE(year, 2028);
        // A crossing is found to within 0.007 degree, so the text lies between 099,9930 and
        // 100,0070 and these two beginnings cover it.
        EXPECT_TRUE(text.mid(25, 8).startsWith("099,99") || text.mid(25, 8).startsWith("100,00")) << text.toStdString();
    }
    // The list is made in memory: nothing is left in the program folder.
    for (const auto& e : std::filesystem::directory_iterator(f.program.path()))
        EXPECT_TRUE(e.path().filename() == "coorDINA.GEO" || e.path().filename() == "terminat.dat")
            << e.path().filename();

    // A latitude the Sun never reaches: no row, the header and Salva all the same.
    f.search("2026", "100", "5");
    // The 2 degree tolerance is still chosen, so a row would need a latitude of at least 3
    // degrees, while the Sun's stays within about 1.6.
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_EQ(f.header(), QString::fromLatin1(orvo::kShadowConfigurationHeader));
    EXPECT_TRUE(f.button("Salva")->isEnabled());
}

TEST(F_cercacolongitudine, StartYearBefore1583IsRefused)
{
    ShadowWindowFixture f;
    f.open();
    f.search("1583", "100", "0");
    // Rows must be there first, or the later check that the refusal empties the list would prove
    // nothing.
    ASSERT_GT(f.list()->count(), 0);
    // Five characters, to take in the blank after the year and so exclude a five-digit one.
    EXPECT_TRUE(f.list()->item(0)->text().mid(6, 5) == "1583 ");
    // 1582: the message, the focus on the year; the list emptied, the header
    // and Salva left as they were.
    f.box("longsele22")->setFocus();
    f.search("1582", "100", "0");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].title, "Errore");
    EXPECT_EQ(f.messages.last(), "Controlla l'anno");
    EXPECT_EQ(QApplication::focusWidget(), f.box("ann22"));
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_FALSE(f.header().isEmpty());
    EXPECT_TRUE(f.button("Salva")->isEnabled());
    // A year with a fraction is refused alike.
    f.search("2026,5", "100", "0");
    EXPECT_EQ(f.messages.messages.size(), 2u);
    EXPECT_EQ(f.messages.last(), "Controlla l'anno");
}

// Years beyond the last one the search serves whole, typed plainly or with
// an exponent, are refused at once; the last one is searched.
TEST(F_cercacolongitudine, StartYearBeyondTheLastServedIsRefused)
{
    ShadowWindowFixture f;
    f.open();
    f.find<QRadioButton>("Prec(3)")->click();
    f.search("5801", "180,0001", "0");
    ASSERT_TRUE(f.messages.messages.empty());
    ASSERT_GE(f.list()->count(), 36);
    // Crossings are less than 29.9 days apart, so a list that starts after January has lost its
    // first one. A target just above 180 is the demanding case, being crossed just before the new
    // moon.
    EXPECT_EQ(f.list()->item(0)->text().mid(3, 2), "01") << f.list()->item(0)->text().toStdString();
    EXPECT_EQ(f.list()->item(0)->text().mid(6, 5), "5801 ");
    // Each text fits the five characters the box takes; the exponent is what lets so short a text
    // stand for a huge year.
    for (const char* year : {"5802", "9999", "99999", "9e9", "1e15", "1e300"}) {
        SCOPED_TRACE(year);
        // The messages pile up over the loop, so each refusal is counted from here.
        const std::size_t before = f.messages.messages.size();
        f.search(year, "100", "0");
        ASSERT_EQ(f.messages.messages.size(), before + 1);
        EXPECT_EQ(f.messages.last(), "Controlla l'anno");
        EXPECT_EQ(QApplication::focusWidget(), f.box("ann22"));
        EXPECT_EQ(f.list()->count(), 0);
    }
}

TEST(F_cercacolongitudine, BoxesThatAreNotNumbersAreNamed)
{
    struct Case {
        const char* year;
        const char* longitude;
        const char* latitude;
        const char* box;
        const char* message;
    };
    // Each case spoils one box and leaves the other two valid, so the message and the focus can
    // only point to that one.
    const Case cases[] = {
        {"abc", "100", "0", "ann22", "Il valore immesso nella casella dell'anno non è un numero"},
        {"2026", "", "0", "longsele22", "Il valore immesso nella casella della longitudine non è un numero"},
        {"2026", "100", "1,2,3", "latisele22", "Il valore immesso nella casella della latitudine non è un numero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // A new window for each case: an earlier search would have left its header and an enabled
        // Salva behind.
        ShadowWindowFixture f;
        f.open();
        f.search(c.year, c.longitude, c.latitude);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(QApplication::focusWidget(), f.box(c.box));
        EXPECT_TRUE(f.header().isEmpty());
        EXPECT_FALSE(f.button("Salva")->isEnabled());
    }
}

TEST(F_cercacolongitudine, SavesTheListWithTheRequest)
{
    ShadowWindowFixture f;
    f.open();
    f.search("2026", "100,5", "-0,5");
    // The tolerance chosen after the search is the one written.
    f.find<QRadioButton>("Prec(0)")->click();
    const auto file = f.user / "ombre.txt";
    f.saveDialog.answer = QString::fromStdString(file.string());
    f.click("Salva");
    ASSERT_EQ(f.saveDialog.requests.size(), 1u);
    EXPECT_EQ(f.saveDialog.requests[0].suggested, QString::fromStdString((f.user / "Coorsele.txt").string()));
    EXPECT_EQ(f.saveDialog.requests[0].defaultSuffix, "txt");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    EXPECT_FALSE(f.button("Salva")->isEnabled());
    const auto lines = f.savedLines(file);
    ASSERT_EQ(lines.size(), 7u + static_cast<std::size_t>(f.list()->count()));
    EXPECT_EQ(lines[0], "LA ORVO - Versione 4.01 per Windows 95/98 ");
    EXPECT_EQ(lines[2], "Ricerca di coordinate selenografiche precise");
    EXPECT_EQ(lines[3], "Longitudine selenografica richiesta: 100,5");
    EXPECT_EQ(lines[4], "Latitudine selenografica richiesta : -0,5");
    EXPECT_EQ(lines[5], "Precisione richiesta 1/4\xB0");
    EXPECT_EQ(lines[6], "  DATA         ORA TU    LONG.SEL.    LAT.SEL. ");
    for (int i = 0; i < f.list()->count(); ++i) EXPECT_EQ(lines[7 + i], f.list()->item(i)->text().toStdString());

    // A search that found nothing saves the heading only.
    f.search("2026", "100", "5");
    f.click("Salva");
    // The dialog still answers with the same path: seven lines show that the earlier rows were
    // replaced, not added to.
    EXPECT_EQ(f.savedLines(file).size(), 7u);
}

TEST(F_cercacolongitudine, CancelledOrFailedSaveDisablesSalva)
{
    ShadowWindowFixture f;
    f.open();
    f.search("2026", "100", "0");
    // An empty answer stands for a cancelled dialog.
    f.saveDialog.answer.clear();
    f.click("Salva");
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_FALSE(f.button("Salva")->isEnabled());
    EXPECT_FALSE(std::filesystem::exists(f.user / "Coorsele.txt"));

    // A folder in the way of the file: the save fails and says so.
    f.search("2026", "100", "0");
    // A directory cannot be opened for writing as a file, so the failure does not depend on access
    // rights.
    std::filesystem::create_directories(f.user / "occupato.txt");
    f.saveDialog.answer = QString::fromStdString((f.user / "occupato.txt").string());
    f.click("Salva");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].title, "Errore");
    EXPECT_TRUE(f.messages.last().startsWith("Impossibile salvare l'elenco")) << f.messages.last().toStdString();
    // The failed save must not have removed or replaced what stood at that path.
    EXPECT_TRUE(std::filesystem::is_directory(f.user / "occupato.txt"));
    EXPECT_FALSE(f.button("Salva")->isEnabled());
}

TEST(F_cercacolongitudine, DamagedTablesFileClosesTheWindow)
{
    std::string tables = orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat");
    const auto nutation = tables.find("TAVOLA21.A:");
    ASSERT_NE(nutation, std::string::npos);
    // Cuts the file just before this label, so what precedes it stays intact and the table itself
    // and all after it are gone.
    tables.resize(nutation);
    ShadowWindowFixture f;
    f.program.write("terminat.dat", tables);
    // Hidden beforehand, so that finding it visible at the end proves the closing window brought
    // it back.
    f.frame().Toolbar1->setVisible(false);
    f.open();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].title, "Errore");
    EXPECT_TRUE(f.messages.last().startsWith("File corrotto in ")) << f.messages.last().toStdString();
    EXPECT_EQ(f.frame().openWindow(kWindow), nullptr);
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
}
