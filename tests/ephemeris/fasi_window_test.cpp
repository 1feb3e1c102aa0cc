// The phases and apsides window, headless: its fields, messages and the
// labels of a month's perigees, apogees and phases.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

#include "ephemeris/F_Fasi.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;
using orvo::test::slurp;

namespace {

// The first two fields are the longitude and latitude that the opening test expects back in
// Eclipse.SiteLongitude and Eclipse.SiteLatitude, so a change here has to be made there too.
const char* kSite = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n";

// Delta T of March 2001 (the moment 60 days before the first of the month,
// 2000.998, between the IERS values at 1 January 2000 and 2001: 63.8285 +
// 0.998 (64.0908 - 63.8285)), seconds; a hundredth of a second is what the
// listing depends on.
constexpr double kMarch2001DeltaTSeconds = 64.090;
// Half of a hundredth of a second: the interpolation gives 64.0903 and the accepted range is
// 64.085 to 64.095.
constexpr double kDeltaTToleranceSeconds = 0.005;

// Drives the window as a user would, through widgets found by object name, and judges it by
// visible labels, messages, focus and the frame's shared Eclipse data. open() has to come before
// the other helpers, which look up widgets of the opened window.
class FasiWindow : public ::testing::Test {
protected:
    // Both files must be in place before open(): with either one absent or damaged the window does
    // not stay open. The tables are a copy of the program's own, so the expected instants depend
    // on that data file.
    void SetUp() override
    {
        f.program.write("coorDINA.GEO", kSite);
        f.program.write("terminat.dat", slurp(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat"));
    }

    orvo::ChildWindow* open() { return f.frame().showWindow("F_Fasi"); }

    // Entries are passed as text so that refused ones such as "x" can be typed too. The era is set
    // on each call, so it does not carry over from an earlier one. Tests read the labels right
    // after this returns, without processing events, so the calculation has to finish within
    // click().
    void compute(const QString& month, const QString& year, bool ac = false)
    {
        f.find<QLineEdit>("Mes2")->setText(month);
        f.find<QLineEdit>("ann2")->setText(year);
        f.find<QRadioButton>(ac ? "ac(0)" : "ac(1)")->setChecked(true);
        f.find<QPushButton>("Calcola")->click();
    }

    // Texts of the visible labels of an array, in order; hidden ones must
    // all come after the visible ones.
    QStringList shown(const char* array, int size)
    {
        QStringList texts;
        bool hiddenSeen = false;
        for (int i = 0; i < size; ++i) {
            // Names carry the index in brackets, so the first phase label is "Fase_1(0)".
            auto* label = f.find<QLabel>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(i));
            EXPECT_NE(label, nullptr);
            // The EXPECT above has already recorded the failure; going on lets the remaining
            // labels be checked without using a null pointer.
            if (!label) continue;
            // isVisible() is true only if the parents are visible as well, so the window itself
            // has to be on screen for a label to count.
            if (label->isVisible()) {
                // With no gaps allowed, a position in the returned list is also the index of the
                // label: a[1] is the text of Distanza_1(1).
                EXPECT_FALSE(hiddenSeen) << array << "(" << i << ") shown after a hidden one";
                texts << label->text();
            } else {
                hiddenSeen = true;
            }
        }
        return texts;
    }
    QStringList apsides() { return shown("Distanza_1", 3); }
    QStringList phases() { return shown("Fase_1", 5); }
    // Label3, the note on the time scale, counts as a result, so a refused entry has to hide it
    // along with the lists.
    bool anyResultShown()
    {
        return !apsides().isEmpty() || !phases().isEmpty() || f.find<QLabel>("Label3")->isVisible();
    }

    // googletest builds a new fixture object for each test, so files, clock, messages and frame do
    // not leak from one test to the next.
    FrameFixture f;
};

TEST_F(FasiWindow, OpensOnTodaysMonthWithNothingListedAndWritesTheSite)
{
    // Has to be set before the window opens, because the month and year boxes are filled from this
    // clock at that moment.
    f.clock.set({2002, 7, 9, 10, 0, 0});
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(f.find<QLineEdit>("Mes2")->text(), "7");
    EXPECT_EQ(f.find<QLineEdit>("ann2")->text(), "2002");
    EXPECT_TRUE(f.find<QRadioButton>("ac(1)")->isChecked());
    EXPECT_FALSE(anyResultShown());
    // Opening is enough to put the site into the frame's shared data; Calcola has not been pressed
    // yet.
    EXPECT_DOUBLE_EQ(f.frame().Eclipse.SiteLongitude, 12.5);
    EXPECT_DOUBLE_EQ(f.frame().Eclipse.SiteLatitude, 41.9);
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(f.frame().openWindow("F_Fasi")->windowTitle(), "Calcolo delle fasi lunari");
    EXPECT_EQ(f.frame().openWindow("F_Fasi")->helpContext(), 4200);
}

TEST_F(FasiWindow, March2001ListsThePublishedPerigeeAndNewMoonInUniversalTime)
{
    open();
    compute("3", "2001");
    const QStringList a = apsides();
    ASSERT_EQ(a.size(), 2);
    // On a list, contains() compares whole strings, so this fixes the complete label, with its
    // line break and decimal comma.
    EXPECT_TRUE(a.contains("Perigeo lunare = Km 359777 il giorno 8/3/2001 DC\n alle ore 8h 55,2m")) << a.join(" | ").toStdString();
    EXPECT_TRUE(a[1].startsWith("Apogeo lunare = Km ")) << a[1].toStdString();
    const QStringList p = phases();
    ASSERT_EQ(p.size(), 4);
    EXPECT_TRUE(p.contains(" Luna Nuova il 25/3/2001 DC alle ore 1h 21,1m")) << p.join(" | ").toStdString();
    EXPECT_TRUE(f.find<QLabel>("Label3")->isVisible());
    EXPECT_EQ(f.find<QLabel>("Label3")->text(), "Gli istanti sono espressi in T.U.");
    // Eclipse.DeltaT is kept in days, hence the factor 86400 to reach seconds.
    EXPECT_NEAR(f.frame().Eclipse.DeltaT * 86400.0, kMarch2001DeltaTSeconds, kDeltaTToleranceSeconds);
    EXPECT_TRUE(f.messages.messages.empty());
}

// A month that needs the full size of both label arrays: a lunation of about 29.5 days fits
// between new moons on 1 and 31 May, and about 27.5 days separate the apogees of 1 and 28 May.
TEST_F(FasiWindow, May2003FillsAllThreeApsisAndFivePhaseLabels)
{
    open();
    compute("5", "2003");
    const QStringList a = apsides();
    ASSERT_EQ(a.size(), 3);
    // Here contains() works on one string and looks for a part of it; kilometres and time of day
    // are left open.
    EXPECT_TRUE(a[0].startsWith("Apogeo lunare = Km ") && a[0].contains(" il giorno 1/5/2003 DC\n")) << a[0].toStdString();
    EXPECT_TRUE(a[1].startsWith("Perigeo lunare = Km ") && a[1].contains(" il giorno 15/5/2003 DC\n")) << a[1].toStdString();
    EXPECT_TRUE(a[2].startsWith("Apogeo lunare = Km ") && a[2].contains(" il giorno 28/5/2003 DC\n")) << a[2].toStdString();
    const QStringList p = phases();
    ASSERT_EQ(p.size(), 5);
    EXPECT_TRUE(p[0].startsWith(" Luna Nuova il 1/5/2003 DC alle ore ")) << p[0].toStdString();
    EXPECT_TRUE(p[1].startsWith(" Primo Quarto il ")) << p[1].toStdString();
    EXPECT_TRUE(p[2].startsWith(" Luna Piena il ")) << p[2].toStdString();
    EXPECT_TRUE(p[3].startsWith(" Ultimo Quarto il ")) << p[3].toStdString();
    EXPECT_TRUE(p[4].startsWith(" Luna Nuova il 31/5/2003 DC alle ore ")) << p[4].toStdString();
}

// In the Julian calendar the fifteen phase rows from 60 days before the month
// can end before the month does; the last new moon of May 1573 (30 May, about
// 21h UT) was lost.
TEST_F(FasiWindow, JulianMonthKeepsItsLastPhase)
{
    open();
    compute("5", "1573");
    const QStringList p = phases();
    ASSERT_FALSE(p.isEmpty());
    // The closing "2" is the first digit of the hour, so an event at 20h to 23h matches without
    // fixing the exact hour.
    EXPECT_TRUE(p.back().startsWith(" Luna Nuova il 30/5/1573 DC alle ore 2")) << p.join(" | ").toStdString();
}

// The year before 1 DC is 1 AC, which is year 0 in astronomical counting. That 0 must not reach
// the labels, although typing 0 in the box is refused.
TEST_F(FasiWindow, YearOneBeforeChristIsShownAsSuch)
{
    open();
    compute("6", "1", true);
    const QStringList p = phases();
    ASSERT_FALSE(p.isEmpty());
    for (const QString& label : p) EXPECT_TRUE(label.contains("/6/1 AC alle ore ")) << label.toStdString();
    // Same month and year in the same window with only the radio button changed, so the era alone
    // has to move the events.
    compute("6", "1");
    for (const QString& label : phases()) EXPECT_TRUE(label.contains("/6/1 DC alle ore ")) << label.toStdString();
}

// A negative year typed with "DC" is already astronomical: -100 is 101 BC,
// and its events must not read "101 DC".
TEST_F(FasiWindow, NegativeYearTypedWithDcIsShownWithTheEraOfTheYear)
{
    open();
    compute("4", "-100");
    const QStringList p = phases();
    ASSERT_FALSE(p.isEmpty());
    for (const QString& label : p) EXPECT_TRUE(label.contains("/4/101 AC alle ore ")) << label.toStdString();
}

// The last accepted years on both sides; their neighbours, 6501 and 4715 AC, are in the refused
// entries below. January -4713 is the harder end, since the phase rows start 60 days before the
// month and so reach back past the range.
TEST_F(FasiWindow, EdgesOfTheYearRange)
{
    open();
    compute("1", "-4713");
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_TRUE(f.find<QLabel>("Label3")->isVisible());
    compute("12", "6500");
    EXPECT_TRUE(f.messages.messages.empty());
    // Phases follow each other at about a week, so a whole month holds at least three.
    EXPECT_GE(phases().size(), 3);
}

// A refusal gives exactly one message, clears the earlier results, leaves the stored delta T
// alone, keeps the window open and puts the focus on a box to correct.
TEST_F(FasiWindow, RefusedEntriesGiveTheirMessageAndComputeNothing)
{
    struct Case {
        const char* source;
        const char* month;
        const char* year;
        bool ac;
        const char* message;
        const char* focus;
        int beeps;  // one for each rule of the date check the entry breaks
    };
    // Out-of-range numbers beep and send the focus to the month box, even when the year is at
    // fault. Text that is no number does not beep and the focus goes to its own box; 1e400, too
    // large for a double, is treated the same way. 4715 AC is 1 - 4715 = -4714, one below the
    // lower limit.
    const Case cases[] = {
        {"year 0", "3", "0", false, "L'anno deve essere diverso da 0", "ann2", 0},
        {"year 0 AC", "3", "0", true, "L'anno deve essere diverso da 0", "ann2", 0},
        {"month 13", "13", "2001", false, "Controlla la data immessa", "Mes2", 1},
        {"month 0", "0", "2001", false, "Controlla la data immessa", "Mes2", 1},
        {"year 6501", "3", "6501", false, "Controlla la data immessa", "Mes2", 1},
        {"year 4714 AC is -4713, 4715 AC is out", "3", "4715", true, "Controlla la data immessa", "Mes2", 1},
        {"month not a number", "x", "2001", false, "Controlla la data immessa", "Mes2", 0},
        {"month empty (Enter before the refill)", "", "2001", false, "Controlla la data immessa", "Mes2", 0},
        {"year not a number", "3", "abc", false, "Controlla la data immessa", "ann2", 0},
        {"year empty", "3", "", false, "Controlla la data immessa", "ann2", 0},
        {"year 1e400", "3", "1e400", false, "Controlla la data immessa", "ann2", 0},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        compute("3", "2001");  // something listed first: a refused entry hides it
        ASSERT_TRUE(anyResultShown());
        // Taken after the valid calculation, which sets it, and before the refused one, which must
        // not.
        const double deltaT = f.frame().Eclipse.DeltaT;
        // Cleared here so that the counts below belong to the refused entry alone.
        f.messages.messages.clear();
        f.messages.beeps = 0;
        compute(c.month, c.year, c.ac);
        EXPECT_EQ(f.messages.beeps, c.beeps);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.messages.messages[0].text, c.message);
        EXPECT_FALSE(anyResultShown());
        // Exact comparison on purpose: the value has to be left untouched, not computed again to
        // something close.
        EXPECT_EQ(f.frame().Eclipse.DeltaT, deltaT);
        // The window's own focusWidget() remembers which child was given the focus even if the
        // window is not the active one, as can happen without a display.
        QWidget* focus = f.frame().openWindow("F_Fasi")->focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_EQ(focus->objectName(), c.focus);
        EXPECT_NE(f.frame().openWindow("F_Fasi"), nullptr);
    }
}

TEST_F(FasiWindow, EnterInABoxComputes)
{
    open();
    f.find<QLineEdit>("Mes2")->setText("3");
    f.find<QLineEdit>("ann2")->setText("2001");
    // The era button is not touched, so this relies on DC being chosen at opening; the four phases
    // are those of the March 2001 test.
    QTest::keyClick(f.find<QLineEdit>("ann2"), Qt::Key_Return);
    EXPECT_EQ(phases().size(), 4);
}

TEST_F(FasiWindow, EmptyOrBlankBoxIsRefilledWhenItLosesTheFocus)
{
    f.clock.set({2002, 7, 9, 10, 0, 0});
    open();
    auto* month = f.find<QLineEdit>("Mes2");
    auto* year = f.find<QLineEdit>("ann2");
    // One box gets blanks and the other nothing, so both forms of an unfilled entry are covered.
    month->setText("  ");
    year->setText("");
    // Sent straight to each box, so the refill can be tested without the real focus moving between
    // widgets.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(month, &out);
    QApplication::sendEvent(year, &out);
    EXPECT_EQ(month->text(), "7");
    EXPECT_EQ(year->text(), "2002");
}

TEST_F(FasiWindow, ToolbarButtonOpensItAndTheCloseBoxShowsTheToolbar)
{
    auto& frame = f.frame();
    frame.startUp();  // enables the toolbar, opens the welcome window
    f.find<QPushButton>("Command1")->click();
    QApplication::processEvents();
    ASSERT_TRUE(frame.action("Toolbar1_Fasi")->isEnabled());
    frame.action("Toolbar1_Fasi")->trigger();
    ASSERT_NE(frame.openWindow("F_Fasi"), nullptr);
    // The toolbar gives way while the window is open and has to come back when it is closed.
    EXPECT_FALSE(frame.Toolbar1->isVisible());
    frame.openWindow("F_Fasi")->close();
    // Pending events have to run before the checks, as the end of a closed window may be left to
    // the event loop.
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Fasi"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisible());
}

TEST_F(FasiWindow, UnreadableFileGivesItsMessageAndClosesTheWindow)
{
    struct Case {
        const char* source;
        const char* file;
        const char* text;  // null: file removed
        const char* message;  // null: the site file's own message, naming the file
    };
    const Case cases[] = {
        {"tables: wrong label", "terminat.dat", "DeltaTLabel:\n1240\n", "File corrotto in DeltaTTableLabel:"},
        {"tables: a number that is not one", "terminat.dat", "DeltaTTableLabel:\n1240\nabc\n",
         "File corrotto in DeltaTTableLabel:"},
        {"tables: cut short", "terminat.dat", "DeltaTTableLabel:\n1240\n1150\n", "File corrotto in DeltaTTableLabel:"},
        {"tables: empty", "terminat.dat", "", "File corrotto in DeltaTTableLabel:"},
        {"tables: missing", "terminat.dat", nullptr, "File corrotto in DeltaTTableLabel:"},
        {"site settings: missing", "coorDINA.GEO", nullptr, nullptr},
        {"site settings: damaged", "coorDINA.GEO", "12.5,abc\r\n", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A separate program folder and frame for each case, so damage done in one cannot affect
        // the next.
        FrameFixture g;
        g.program.write("coorDINA.GEO", kSite);
        g.program.write("terminat.dat", slurp(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat"));
        if (c.text)
            g.program.write(c.file, c.text);
        else
            std::filesystem::remove(g.program / c.file);
        auto& frame = g.frame();
        // Goes through the menu action rather than showWindow(), so the failure is met on the path
        // a user takes.
        frame.action("fasi")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(g.messages.messages.size(), 1u);
        EXPECT_EQ(g.messages.messages[0].title, "Errore");
        if (c.message)
            EXPECT_EQ(g.messages.messages[0].text, c.message);
        else
            EXPECT_TRUE(g.messages.messages[0].text.contains("coorDINA.GEO")) << g.messages.messages[0].text.toStdString();
        // A failed opening must leave no half-made window behind, no hidden toolbar and a program
        // still running.
        EXPECT_EQ(frame.openWindow("F_Fasi"), nullptr);
        EXPECT_TRUE(frame.Toolbar1->isVisible());
        EXPECT_FALSE(frame.ended());
        // The program goes on: the window opens again once the file is mended.
        g.program.write("coorDINA.GEO", kSite);
        // Both files are restored whichever one was damaged. The second opening has to read them
        // afresh, so a failed load must not be remembered.
        g.program.write("terminat.dat", slurp(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat"));
        frame.action("fasi")->trigger();
        QApplication::processEvents();
        EXPECT_NE(frame.openWindow("F_Fasi"), nullptr);
    }
}

// A folder, a FIFO or a device where the tables file should be is named
// with the cause the other files give, at once, and the window does not open.
TEST(FasiWindowTables, ASpecialFileInPlaceOfTheTablesIsNoFile)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* source;
        std::function<void(const fs::path&)> make;
    };
    // The kind of file has to be found out before it is read: opening a FIFO waits for a writer,
    // and /dev/zero has no end. The folder is given an entry so that it is not empty.
    const Case cases[] = {
        {"folder", [](const fs::path& p) { fs::create_directories(p / "x"); }},
        {"FIFO without a writer", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        FrameFixture g;
        // The tables file is not written here, because mkfifo and create_symlink fail if the name
        // already exists.
        g.program.write("coorDINA.GEO", kSite);
        c.make(g.program / "terminat.dat");
        auto& frame = g.frame();
        frame.action("fasi")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(g.messages.messages.size(), 1u);
        EXPECT_EQ(g.messages.messages[0].title, "Errore");
        EXPECT_EQ(g.messages.messages[0].text.toStdString(), "terminat.dat: non è un file ordinario");
        EXPECT_EQ(frame.openWindow("F_Fasi"), nullptr);
        EXPECT_TRUE(frame.Toolbar1->isVisible());
        // Has to come before the write, which would otherwise meet the folder, the FIFO or the
        // link. remove_all also deletes a folder with contents, and for the link it removes the
        // link and not the device.
        fs::remove_all(g.program / "terminat.dat");
        g.program.write("terminat.dat", slurp(fs::path(ORVO_PROGRAM_DATA_DIR) / "terminat.dat"));
        frame.action("fasi")->trigger();
        QApplication::processEvents();
        EXPECT_NE(frame.openWindow("F_Fasi"), nullptr);
    }
}

}  // namespace
