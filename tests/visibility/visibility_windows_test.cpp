// The month's rise and set table and the transit list as the user meets
// them: opening, the boxes' checks, a run into the list, and saving.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "platform/help_file.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

namespace {

// One site record, ended by CR LF. It starts with the longitude and the latitude, which the
// windows show with a decimal comma as "12,5" and "41,9"; the fifth field is the zone, 1 here, and
// 12 and -9 in the typed-site cases below.
const char* kRoma = "12.5,41.9,\"Roma\",\"\",1,\"N\",\"\"\r\n";

// Gives each test its own frame with a known site and its own copy of the tables. The usual path
// is open(), then set() or choose(), then click("OK") or enter(), after which the list, the
// header, the buttons and the recorded messages are read back. Both windows use names such as
// "Ann22", "OK" and "List1", and the lookups take no window, so a test that uses these helpers
// opens one window per fixture.
struct VisibilityFixture : FrameFixture {
    // Both files must be in place before a window opens. A test that needs another site or a
    // damaged tables file writes it over these after construction and before open().
    VisibilityFixture()
    {
        program.write("coorDINA.GEO", kRoma);
        program.write("terminat.dat", orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat"));
    }
    // Events are processed before returning, so work queued by the opening is done when the caller
    // looks. The damaged-tables test ignores the result, because there the window is already
    // closed again.
    orvo::ChildWindow* open(const char* name)
    {
        auto* w = frame().showWindow(name);
        QApplication::processEvents();
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    QPushButton* button(const char* name) { return find<QPushButton>(name); }
    QListWidget* list() { return find<QListWidget>("List1"); }
    // The column headings are in a label apart from the list, so they can be checked while the
    // list is empty.
    QString header() { return find<QLabel>("testa22")->text(); }
    // setText moves no focus, so a box's check on leaving does not run from this call alone; use
    // leave() or enter() for that.
    void set(const char* name, const QString& text) { box(name)->setText(text); }
    // click() emits clicked as a user's press does, which setChecked() would not. It only picks
    // the option: the table on show changes at the next "OK".
    void choose(const char* option) { find<QRadioButton>(option)->click(); }
    // QAbstractButton::click() does nothing on a disabled button, so a test that depends on the
    // press must also check its effect. It does not move the focus either, so the box last edited
    // is not left.
    void click(const char* name)
    {
        button(name)->click();
        QApplication::processEvents();
    }
    // Enter while the box still has the focus.
    void enter(const char* name)
    {
        box(name)->setFocus();
        QTest::keyClick(box(name), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The box loses the focus as when the user tabs away.
    void leave(const char* name)
    {
        orvo::test::loseFocus(box(name));
    }
    // The strings hold the file's bytes as saved, not UTF-8: an accented letter is a single byte,
    // as in "Visibilit\xE0" below.
    std::vector<std::string> savedLines(const std::filesystem::path& file)
    {
        return orvo::test::crlfLines(orvo::test::slurp(file));
    }
};

}  // namespace

TEST(MainWindow, VisibilityEntriesAndButtonEnabled)
{
    VisibilityFixture f;
    auto& frame = f.frame();
    frame.startUp();
    for (const char* entry : {"visibilità", "Transito", "Toolbar1_Visibilità"}) {
        SCOPED_TRACE(entry);
        ASSERT_NE(frame.action(QString::fromUtf8(entry)), nullptr);
        EXPECT_TRUE(frame.action(QString::fromUtf8(entry))->isEnabled());
    }
    EXPECT_EQ(frame.action(QString::fromUtf8("visibilità"))->text(), QString::fromUtf8("&Visibilità di Sole e Luna"));
    EXPECT_EQ(frame.action("Transito")->text(), "&Transito da un riferimento");
    // Shown first, so that finding it hidden after the trigger proves that opening the window hid
    // it.
    frame.Toolbar1->setVisible(true);
    frame.action(QString::fromUtf8("Toolbar1_Visibilità"))->trigger();
    EXPECT_NE(frame.openWindow("F_Visibili"), nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    frame.action("Transito")->trigger();
    EXPECT_NE(frame.openWindow("F_transito"), nullptr);
}

TEST(F_Visibili, OpensWithTheMoonThisMonthAndTheSite)
{
    VisibilityFixture f;
    auto* w = f.open("F_Visibili");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Visibilità del Sole e della Luna"));
    EXPECT_TRUE(f.find<QRadioButton>("Sun(1)")->isChecked());
    EXPECT_EQ(f.find<QRadioButton>("Sun(1)")->text(), "&Luna");
    // March 2001 is fixed, so the windows under test do not follow the real date. Other tests rely
    // on this year when they leave "Ann22" alone.
    EXPECT_EQ(f.box("Mes22")->text(), "3");
    EXPECT_EQ(f.box("Ann22")->text(), "2001");
    EXPECT_EQ(f.box("Longit22")->text(), "12,5");
    EXPECT_EQ(f.box("Latit22")->text(), "41,9");
    EXPECT_FALSE(f.list()->isVisibleTo(w));
    // Saving needs a completed run, and none has been made yet.
    EXPECT_FALSE(f.button("Salva")->isEnabled());
    EXPECT_EQ(f.button("Salva")->text(), "S&alva");
    EXPECT_FALSE(f.find<QGroupBox>("Frame4")->isVisibleTo(w));
    EXPECT_EQ(f.find<QLabel>("Label6")->text(), "ATTENDI !     STO ELABORANDO");
    EXPECT_TRUE(f.header().isEmpty());
    EXPECT_TRUE(f.messages.messages.empty());
}

// Two rules are told apart here. A value out of range raises one message and stays in the box for
// the user to correct; a blank box silently gets its opening value back. The limits differ too:
// the year 1582 itself is refused, while the latitude -89,99 is accepted and 89,991 is not.
TEST(VisibilityWindows, BoxChecksWhenLeft)
{
    struct Case {
        const char* window;
        const char* box;
        const char* typed;
        const char* message;  // empty: none
        const char* after;
    };
    // The typed numbers use the decimal comma, while the limits quoted in the messages use the
    // point.
    const Case cases[] = {
        {"F_Visibili", "Ann22", "1582", "L'anno deve essere maggiore di 1582", "1582"},
        {"F_Visibili", "Ann22", "", "", "2001"},
        {"F_Visibili", "Mes22", "  ", "", "3"},
        {"F_Visibili", "Longit22", "-180,5", "La longitudine deve essere compresa tra -180 e 180", "-180,5"},
        {"F_Visibili", "Longit22", "", "", "12,5"},
        {"F_Visibili", "Latit22", "89,991", "La latitudine deve essere compresa tra -89.99 e 89.99", "89,991"},
        {"F_Visibili", "Latit22", "-89,99", "", "-89,99"},
        {"F_transito", "Ann22", "1500", "L'anno deve essere maggiore di 1582", "1500"},
        {"F_transito", "Longit22", "181", "La longitudine deve essere compresa tra -180 e 180", "181"},
        {"F_transito", "Latit22", "", "", "41,9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.box + " '" + c.typed + "'");
        VisibilityFixture f;
        f.open(c.window);
        // The boxes of this window stay disabled until the instructions are dismissed.
        if (std::string(c.window) == "F_transito") f.click("Proseguicmb");
        f.set(c.box, QString::fromUtf8(c.typed));
        f.leave(c.box);
        if (*c.message) {
            // Exactly one message: leaving the box must not report the same value twice.
            ASSERT_EQ(f.messages.messages.size(), 1u);
            EXPECT_EQ(f.messages.messages[0].title, "Errore");
            EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        } else {
            EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
        }
        EXPECT_EQ(f.box(c.box)->text(), QString::fromUtf8(c.after));
    }
}

// The Moon is the option chosen at opening, so the first run needs no choice. The second run, on
// the same window, shows that the Sun's header and rows replace the Moon's instead of being added:
// the count is again 29, not 58.
TEST(F_Visibili, FebruaryOfALeapYearForTheMoonThenTheSun)
{
    VisibilityFixture f;
    auto* w = f.open("F_Visibili");
    f.set("Mes22", "2");
    f.set("Ann22", "2024");
    f.click("OK");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    ASSERT_EQ(f.list()->count(), 29);
    EXPECT_TRUE(f.list()->isVisibleTo(w));
    EXPECT_FALSE(f.find<QGroupBox>("Frame4")->isVisibleTo(w));
    EXPECT_EQ(f.header(), "    Data      Sorge  Azim.  Culm. Tram. Azim.  FR.IL.");
    EXPECT_EQ(f.header().size(), 53);
    EXPECT_TRUE(f.list()->item(0)->text().startsWith("01/02/2024 "));
    // Rows count from 0 and days from 1, so row 28 is the 29th, the day that exists only in a leap
    // year.
    EXPECT_TRUE(f.list()->item(28)->text().startsWith("29/02/2024 "));
    EXPECT_TRUE(f.button("Salva")->isEnabled());
    // The bar counts one step for each day of the month and must end full.
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->maximum(), 29);
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->value(), 29);

    f.choose("Sun(0)");
    f.click("OK");
    ASSERT_EQ(f.list()->count(), 29);
    EXPECT_EQ(f.header(), "    Data      Sorge Azim. Culm. Tram. Azim. I.C.  D.C.S.  F.C.  D.C.T.");
    EXPECT_EQ(f.header().size(), 70);
    // Every row has the same width, two characters more than the 70 of the header; the columns
    // line up only while these widths hold.
    for (int i = 0; i < f.list()->count(); ++i) EXPECT_EQ(f.list()->item(i)->text().size(), 72);
}

// At latitude 80 the Sun stays above the horizon for the whole of June, so none of the 30 days has
// a rise or set. Each day still gets its row, with the notice in place of the times.
TEST(F_Visibili, PolarSummerRowsAreNeverVisibleOrAlways)
{
    VisibilityFixture f;
    f.open("F_Visibili");
    f.choose("Sun(0)");
    f.set("Mes22", "6");
    f.set("Ann22", "2024");
    f.set("Latit22", "80");
    f.click("OK");
    ASSERT_EQ(f.list()->count(), 30);
    for (int i = 0; i < f.list()->count(); ++i)
        EXPECT_TRUE(f.list()->item(i)->text().contains("Sempre visibile o invisibile!")) << i;
}

TEST(F_Visibili, RowsNearThePoleAndWestOfGreenwichTypedIn)
{
    // The site and the date typed key by key, Ok clicked: McMurdo's last
    // sunset of October 2026 comes past midnight and carries the mark of the
    // day after; at Anchorage the moonrise of 13 July 2026 is on its row.
    struct Case {
        const char* site;   // coorDINA.GEO: the zone comes from there
        const char* option;
        const char* longitude;
        const char* latitude;
        const char* month;
        // Counted from 0, so it is the day less one: 21 for 22 October, 12 for 13 July.
        int row;
        // The whole row, spaces included. In the first case the "s" before 00:00 is the mark of
        // the day after, and it takes the place of a space, so the columns do not shift.
        std::string text;
    };
    const Case cases[] = {
        {"166.67,-77.85,\"McMurdo\",\"\",12,\"N\",\"\"\r\n", "Sun(0)", "166.67", "-77.85", "10", 21,
         "22/10/2026   01:43 163,8 12:37s00:00 -170,7 "},
        {"-149.9,61.2,\"Anchorage\",\"\",-9,\"N\",\"\"\r\n", "Sun(1)", "-149.9", "61.2", "7", 12,
         "13/07/2026    01:31 018,5  12:36  22:53 331,0  0,03 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        VisibilityFixture f;
        // Replaces the Roma record before the window opens, because the zone is read from this
        // file and has no box of its own.
        f.program.write("coorDINA.GEO", c.site);
        f.open("F_Visibili");
        f.find<QRadioButton>(c.option)->click();
        // The std::pair around each entry is needed for the loop: it gives all four the same type,
        // a pair of const char*, which a braced list must have. Moving the focus to the next box
        // also leaves the one before, so its check runs on the typed text.
        for (const auto& [name, text] : {std::pair{"Longit22", c.longitude}, std::pair{"Latit22", c.latitude},
                                         std::pair{"Mes22", c.month}, std::pair{"Ann22", "2026"}}) {
            f.box(name)->setFocus();
            // With the old text selected, the first key replaces it; otherwise the new digits
            // would be added to the old ones. These numbers are typed with a point, which must be
            // accepted like the comma.
            f.box(name)->selectAll();
            QTest::keyClicks(f.box(name), text);
        }
        f.click("OK");
        EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
        // Stops here if the table is too short, since item() returns null past the last row and
        // the next line would dereference it.
        ASSERT_GT(f.list()->count(), c.row);
        EXPECT_EQ(f.list()->item(c.row)->text().toStdString(), c.text);
    }
}

// The refusal must undo what an earlier run left: the rows go and saving is disabled, while the
// empty list stays on show under its old headings. The cases are a month past 12, a year at the
// excluded limit and a month that is not a number.
TEST(F_Visibili, RefusedDateKeepsSaveDisabled)
{
    struct Case {
        const char* month;
        const char* year;
    };
    for (const Case& c : {Case{"13", "2024"}, Case{"2", "1582"}, Case{"x", "2024"}}) {
        SCOPED_TRACE(std::string(c.month) + "/" + c.year);
        VisibilityFixture f;
        auto* w = f.open("F_Visibili");
        // Without this run "Salva" would be disabled from the start, and its state after the
        // refusal would prove nothing.
        f.click("OK");  // a completed table first
        ASSERT_TRUE(f.button("Salva")->isEnabled());
        const QString header = f.header();
        f.set("Mes22", c.month);
        f.set("Ann22", c.year);
        f.enter("Ann22");
        ASSERT_FALSE(f.messages.messages.empty());
        // The first message is the one checked, not the last, because the year's own check may add
        // another when the focus moves to the month box.
        EXPECT_EQ(f.messages.messages[0].text, "Controlla la data");
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.list()->count(), 0);
        EXPECT_TRUE(f.list()->isVisibleTo(w));
        EXPECT_EQ(f.header(), header);
        EXPECT_FALSE(f.button("Salva")->isEnabled());
        // Leaving the year box for the month box checks the year too.
        if (f.messages.messages.size() == 1) {
            // Only looked at when the date message came alone; the user is then put back at the
            // month to correct it.
            EXPECT_EQ(w->focusWidget(), f.box("Mes22"));
        }
    }
}

// The date is good and the latitude is not, so the refusal comes from the site's range. One
// message is expected although the box is checked both on leaving and at the run.
TEST(F_Visibili, SiteOutOfRangeAtOkIsRefused)
{
    VisibilityFixture f;
    f.open("F_Visibili");
    f.set("Latit22", "95");
    f.enter("Latit22");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.last(), "La latitudine deve essere compresa tra -89.99 e 89.99");
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_FALSE(f.button("Salva")->isEnabled());
}

TEST(F_Visibili, SavesTheLastTable)
{
    VisibilityFixture f;
    f.open("F_Visibili");
    f.choose("Sun(0)");
    f.set("Mes22", "2");
    f.set("Ann22", "2024");
    f.set("Longit22", "12,25");
    f.click("OK");
    // Chosen without a new run, so the saved title must still say "Sole".
    f.choose("Sun(1)");  // the table saved is the one computed
    const auto file = f.user / "tavola.txt";
    f.saveDialog.answer = QString::fromStdString(file.string());
    f.click("Salva");
    ASSERT_EQ(f.saveDialog.requests.size(), 1u);
    EXPECT_EQ(f.saveDialog.requests[0].title, QString::fromUtf8("Visibilità del Sole o della Luna"));
    // The suggested name lies in the user's folder; the test answers with another name, to show
    // that the answer decides where the file goes.
    EXPECT_EQ(f.saveDialog.requests[0].suggested, QString::fromStdString((f.user / "Effemeridi.txt").string()));
    EXPECT_EQ(f.saveDialog.requests[0].defaultSuffix, "txt");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    const auto lines = f.savedLines(file);
    // Seven lines of heading, then one for each day of February 2024: 36 in all.
    ASSERT_EQ(lines.size(), 7u + 29u);
    EXPECT_EQ(lines[0], "LA ORVO - Versione 4.01 per Windows 95/98");
    // The title is in a single-byte encoding, where 0xE0 is the accented "a". The space after it
    // ends the hex escape, which would otherwise take in a following hex digit.
    EXPECT_EQ(lines[3], "Visibilit\xE0 del Sole");
    // The longitude typed for the run, not the site's own 12,5.
    EXPECT_EQ(lines[4], "Longitudine: 12,25  Latitudine: 41,9");
    EXPECT_EQ(lines[6], "    Data      Sorge Azim. Culm. Tram. Azim. I.C.  D.C.S.  F.C.  D.C.T.");
    for (int i = 0; i < 29; ++i) EXPECT_EQ(lines[7 + i], f.list()->item(i)->text().toStdString());
}

TEST(F_Visibili, CancelledOrFailedSaveLeavesNoFile)
{
    VisibilityFixture f;
    f.open("F_Visibili");
    f.click("OK");
    // An empty answer stands for a cancelled dialog, which must pass without a message.
    f.saveDialog.answer.clear();
    f.click("Salva");
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(f.user / "Effemeridi.txt"));

    // A folder in the way of the file: the save fails and says so.
    std::filesystem::create_directories(f.user / "occupato.txt");
    f.saveDialog.answer = QString::fromStdString((f.user / "occupato.txt").string());
    f.click("Salva");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].title, "Errore");
    EXPECT_TRUE(f.messages.last().startsWith("Impossibile salvare la tabella")) << f.messages.last().toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(f.user / "occupato.txt"));
    // No temporary file may be left beside the target after the failure.
    EXPECT_FALSE(std::filesystem::exists(f.user / "occupato.txt.tmp"));
}

// Covers both states of the window. Behind the instructions everything but "Prosegui" is disabled,
// "Esci" included; once they are dismissed the controls come alive and the default button passes
// to "OK". Only "Salva" stays disabled, as it waits for a run.
TEST(F_transito, OpensBehindTheInstructions)
{
    VisibilityFixture f;
    auto* w = f.open("F_transito");
    ASSERT_NE(w, nullptr);
    auto* attention = f.find<QGroupBox>("attention");
    EXPECT_TRUE(attention->isVisibleTo(w));
    EXPECT_EQ(attention->title(), "ATTENZIONE!!!");
    const QString text = f.find<QLabel>("Label10")->text();
    // Five line feeds make six lines; a stray carriage return would show that the line ends were
    // not converted.
    EXPECT_EQ(text.count(QLatin1Char('\n')), 5);
    EXPECT_FALSE(text.contains(QLatin1Char('\r')));
    EXPECT_TRUE(text.startsWith("Per fare funzionare correttamente questa routine devi immettere: per il sito"));
    for (const char* b : {"OK", "Salva", "Esci"}) EXPECT_FALSE(f.button(b)->isEnabled()) << b;
    for (const char* g : {"Frame1", "Frame2", "Frame3", "Frame5", "Frame6"})
        EXPECT_FALSE(f.find<QGroupBox>(g)->isEnabled()) << g;
    EXPECT_TRUE(f.button("Proseguicmb")->isDefault());
    EXPECT_EQ(f.box("Alte22")->text(), "0");
    EXPECT_EQ(f.box("azim22")->text(), "90");
    EXPECT_EQ(f.box("Ann22")->text(), "2001");
    EXPECT_TRUE(f.find<QRadioButton>("Sun(1)")->isChecked());
    EXPECT_TRUE(f.find<QRadioButton>("Prec(2)")->isChecked());
    EXPECT_FALSE(f.list()->isVisibleTo(w));

    // Enter presses "Prosegui".
    QTest::keyClick(f.button("Proseguicmb"), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(attention->isVisibleTo(w));
    EXPECT_TRUE(f.button("OK")->isEnabled());
    EXPECT_TRUE(f.button("Esci")->isEnabled());
    EXPECT_TRUE(f.button("OK")->isDefault());
    EXPECT_FALSE(f.button("Salva")->isEnabled()) << "nothing to save before a run";
    for (const char* g : {"Frame1", "Frame2", "Frame3", "Frame5", "Frame6"})
        EXPECT_TRUE(f.find<QGroupBox>(g)->isEnabled()) << g;
}

// The starting focus varies between boxes and radio buttons, since each kind of control treats
// Enter in its own way. Both buttons are counted, so a press that went to the hidden "Prosegui" as
// well would be caught.
TEST(F_transito, AfterTheInstructionsEnterInAnyControlPressesOkOnce)
{
    // An altitude of 90 makes "&Ok" reset it without a run, so each press is cheap to count.
    for (const char* name : {"Alte22", "azim22", "Ann22", "Sun(0)", "Prec(3)"}) {
        SCOPED_TRACE(name);
        VisibilityFixture f;
        auto* w = f.open("F_transito");
        f.click("Proseguicmb");
        EXPECT_EQ(w->defaultButton(), f.button("OK"));
        f.set("Alte22", "90");
        // The spies are made after "Prosegui" has been clicked, so that first click is not
        // counted.
        QSignalSpy ok(f.button("OK"), &QAbstractButton::clicked);
        QSignalSpy prosegui(f.button("Proseguicmb"), &QAbstractButton::clicked);
        auto* control = f.find<QWidget>(name);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(ok.count(), 1);
        EXPECT_EQ(prosegui.count(), 0);
        // The reset from 90 to 0 shows that the press reached the check behind "OK", not just the
        // button.
        EXPECT_EQ(f.box("Alte22")->text(), "0");
    }
}

// The altitude runs from 0 up to but not including 90, the azimuth from 0 up to but not including
// 360. Unlike the site's boxes, which keep a wrong value, these go back to their opening value,
// and text that is not a number is treated the same way.
TEST(F_transito, ReferenceOutOfRangeSaysSoAndResets)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* reset;
    };
    const Case cases[] = {
        {"Alte22", "90", "0"}, {"Alte22", "-0,5", "0"}, {"Alte22", "alto", "0"},
        {"azim22", "360", "90"}, {"azim22", "-1", "90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        VisibilityFixture f;
        auto* w = f.open("F_transito");
        f.click("Proseguicmb");
        f.set(c.box, c.typed);
        f.click("OK");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.box(c.box)->text(), c.reset);
        EXPECT_FALSE(f.list()->isVisibleTo(w)) << "no run";
        EXPECT_FALSE(f.button("Salva")->isEnabled());
    }
}

// One window makes a Moon run and then a Sun run, saving after each. The title, the rows and the
// name offered must come from the run last completed, whichever option is selected at the moment
// of saving.
TEST(F_transito, YearRunsIntoTheListAndSavesUnderTheLastRunsName)
{
    VisibilityFixture f;
    auto* w = f.open("F_transito");
    f.click("Proseguicmb");
    f.set("Ann22", "2024");
    f.set("azim22", "120");
    f.find<QRadioButton>("Prec(3)")->click();
    f.click("OK");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    EXPECT_EQ(f.header(), "    Data      Sorge  Azim.  Culm. Tram. Azim.  FR.IL.");
    EXPECT_EQ(f.header().size(), 53);
    EXPECT_TRUE(f.list()->isVisibleTo(w));
    ASSERT_GT(f.list()->count(), 0);
    EXPECT_EQ(f.list()->item(0)->text().size(), 53);
    EXPECT_TRUE(f.button("Salva")->isEnabled());
    // The bar covers the days of the year and reaches its end.
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->minimum(), 1);
    // 2024 is a leap year; the bar starts from 1, so its end is the number of days.
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->maximum(), 366);
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->value(), 366);

    // "Sole" chosen after a Moon run: the name offered and the title follow the run.
    f.choose("Sun(0)");
    const auto file = f.user / "luna.txt";
    f.saveDialog.answer = QString::fromStdString(file.string());
    f.click("Salva");
    ASSERT_EQ(f.saveDialog.requests.size(), 1u);
    EXPECT_EQ(f.saveDialog.requests[0].suggested, QString::fromStdString((f.user / "Transluna.txt").string()));
    const auto lines = f.savedLines(file);
    ASSERT_EQ(lines.size(), 7u + static_cast<std::size_t>(f.list()->count()));
    // This heading ends with a space, which the month's table does not have.
    EXPECT_EQ(lines[0], "LA ORVO - Versione 4.01 per Windows 95/98 ");
    EXPECT_EQ(lines[2], "Transito della Luna");
    EXPECT_EQ(lines[3], "Longitudine: 12,5  Latitudine: 41,9");
    EXPECT_EQ(lines[4], "Azimut: 120   Altezza: 0");
    EXPECT_EQ(lines[5], " ");
    EXPECT_EQ(lines[6], "    Data      Sorge  Azim.  Culm. Tram. Azim.  FR.IL.");

    // A Sun run replaces header and rows; its name is Transsole.txt.
    f.click("OK");
    EXPECT_EQ(f.header(), "    Data      Sorge  Azim.  Culm. Tram. Azim.");
    EXPECT_EQ(f.header().size(), 45);
    // Rows are two characters wider than the 45 of the Sun's header, whereas a Moon row here is as
    // wide as its header, 53.
    for (int i = 0; i < f.list()->count(); ++i) EXPECT_EQ(f.list()->item(i)->text().size(), 47);
    f.click("Salva");
    ASSERT_EQ(f.saveDialog.requests.size(), 2u);
    EXPECT_EQ(f.saveDialog.requests[1].suggested, QString::fromStdString((f.user / "Transsole.txt").string()));
    EXPECT_EQ(f.savedLines(file)[2], "Transito del Sole");
}

TEST(F_transito, RefusedYearKeepsSaveDisabled)
{
    VisibilityFixture f;
    auto* w = f.open("F_transito");
    f.click("Proseguicmb");
    f.set("Ann22", "1582");
    f.enter("Ann22");
    // At least one message, not exactly one: the year box may report its own value besides the
    // date check.
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages[0].text, "Controlla la data");
    EXPECT_TRUE(f.list()->isVisibleTo(w));
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_FALSE(f.button("Salva")->isEnabled());
}

// Checks the link from both ends: F1 must ask for the window's topic number, and that topic must
// exist in the delivered help file and name the file the window offers when saving.
TEST(VisibilityWindows, F1OpensTheirHelpTopics)
{
    struct Case {
        const char* window;
        int topic;
        const char* savedName;  // named in the topic
        // For the transit window it is "Prosegui", because the boxes are still disabled behind the
        // instructions.
        const char* control;    // has the focus
    };
    const auto topics = orvo::readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    ASSERT_TRUE(topics) << topics.error().message();
    for (const Case& c : {Case{"F_Visibili", 4600, "Effemeridi.txt", "Mes22"},
                         Case{"F_transito", 5600, "Transluna.txt", "Proseguicmb"}}) {
        SCOPED_TRACE(c.window);
        VisibilityFixture f;
        auto* w = f.open(c.window);
        // The window's parent is its MDI frame, which has to be the active one before a control
        // inside it can take the focus.
        f.frame().area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(w->parentWidget()));
        auto* control = f.find<QWidget>(c.control);
        control->setFocus();
        QApplication::processEvents();
        QTest::keyClick(control, Qt::Key_F1);
        ASSERT_FALSE(f.help.topics.empty());
        EXPECT_EQ(f.help.topics.back(), c.topic);
        // Checked before at(), which throws if the topic is absent.
        ASSERT_EQ(topics->count(c.topic), 1u);
        EXPECT_NE(topics->at(c.topic).body.find(c.savedName), std::string::npos);
    }
}

// An empty result is not a refusal: the headings are set, the list is shown and "Salva" is
// enabled, whereas a refused year leaves it disabled.
TEST(F_transito, NoMatchingDayStillCompletesTheRun)
{
    // At Roma the Sun never rises or sets due north.
    VisibilityFixture f;
    auto* w = f.open("F_transito");
    f.click("Proseguicmb");
    f.choose("Sun(0)");
    f.set("azim22", "0");
    f.find<QRadioButton>("Prec(0)")->click();
    f.click("OK");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    EXPECT_TRUE(f.list()->isVisibleTo(w));
    EXPECT_EQ(f.list()->count(), 0);
    EXPECT_EQ(f.header().size(), 45);
    EXPECT_TRUE(f.button("Salva")->isEnabled());
    // The year was left at 2001, which has 365 days.
    EXPECT_EQ(f.find<QProgressBar>("ProgressBar1")->maximum(), 365);
}

// Four runs differ only in the precision option. Each must find strictly more days than the one
// before, so two options with the same effect would fail as surely as a reversed order.
TEST(F_transito, PrecisionChosenWidensTheSearch)
{
    VisibilityFixture f;
    f.open("F_transito");
    f.click("Proseguicmb");
    f.choose("Sun(0)");
    f.set("azim22", "120");
    int count[4] = {};
    for (int i = 0; i < 4; ++i) {
        f.find<QRadioButton>(QStringLiteral("Prec(%1)").arg(i))->click();
        f.click("OK");
        count[i] = f.list()->count();
    }
    EXPECT_GT(count[0], 0);
    EXPECT_LT(count[0], count[1]);
    EXPECT_LT(count[1], count[2]);
    EXPECT_LT(count[2], count[3]);
}

TEST(VisibilityWindows, DamagedTablesFileClosesTheWindow)
{
    // A tables file cut short after the delta T table: the Moon's terms are missing.
    std::string tables = orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat");
    const auto moonTerms = tables.find("MoonPosLabel2:");
    // Without the label, the resize below would be asked for the largest possible size and throw.
    ASSERT_NE(moonTerms, std::string::npos);
    tables.resize(moonTerms);
    for (const char* window : {"F_Visibili", "F_transito"}) {
        SCOPED_TRACE(window);
        VisibilityFixture f;
        f.program.write("terminat.dat", tables);
        // Hidden beforehand, so that finding it visible at the end shows that it came back with
        // the closing of the window.
        f.frame().Toolbar1->setVisible(false);
        f.open(window);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_TRUE(f.messages.last().startsWith("File corrotto in ")) << f.messages.last().toStdString();
        // The failed window must be gone from the frame, not just hidden or left empty.
        EXPECT_EQ(f.frame().openWindow(window), nullptr);
        EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
    }
}
