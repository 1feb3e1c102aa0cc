/*
 * Drives the windows F_position, F_Maxdecl, F_Nodi and F_Fasi through their widgets and compares
 * the Italian texts of the first three with worked examples. MoonFixture writes the input files,
 * opens a window and reaches its widgets by object name; typeInstant and askMonth fill in a
 * request on top of it. Files must be in place before open(), and open() must come before shown()
 * or askMonth(), which read the window name it stores. Outcomes are read from labels, the frame's
 * Eclipse values and the recorded messages and beeps. The tests expect a clock standing at 15
 * March 2001, 10:30.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

namespace {

// The first two fields are the longitude and latitude that the tests read back from Eclipse. The
// sixth is the delta T flag: with "N" F_position leaves delta T at 0, with "S" it applies it.
const char* kSite = "12.5,41.9,\"Roma\",\"\",1,\"N\",\"\"\r\n";

// A frame whose program folder holds the site settings and the delivered
// tables file.
struct MoonFixture : FrameFixture {
    // A null site leaves coorDINA.GEO out, for the case where the file is missing and for windows
    // that do not need it. The tables file is always written, so a test that wants a damaged one
    // overwrites it before calling open().
    explicit MoonFixture(const char* site = kSite)
    {
        if (site) program.write("coorDINA.GEO", site);
        program.write("terminat.dat", orvo::test::slurp(std::string(ORVO_PROGRAM_DATA_DIR) + "/terminat.dat"));
    }
    QString text(const char* name) { return find<QLabel>(name)->text(); }
    // Visibility is asked relative to the open window, so the answer does not depend on the frame
    // itself being on the screen. It needs the name stored by open().
    bool shown(const char* name) { return find<QLabel>(name)->isVisibleTo(find<QWidget>(window)); }
    // setText moves no focus, so the check or refill that a box makes when it is left does not run
    // here; call leave() for that.
    void set(const char* name, const QString& value) { find<QLineEdit>(name)->setText(value); }
    void click(const char* name)
    {
        // click() does not take the focus from a box, so a wrong value reaches the button's own
        // checks without the message given on leaving the box. Events queued by the click are
        // processed before the test looks at the result.
        find<QPushButton>(name)->click();
        QApplication::processEvents();
    }
    // The box loses the focus as when the user tabs away.
    void leave(const char* name)
    {
        orvo::test::loseFocus(find<QLineEdit>(name));
    }
    // Tests of windows that close themselves while opening ignore the returned pointer and ask
    // frame().openWindow() instead.
    orvo::ChildWindow* open(const char* name)
    {
        window = name;
        auto* w = frame().showWindow(name);
        QApplication::processEvents();
        return w;
    }
    // Name of the window opened last. Only the pointer is kept, so it has to outlive its use; the
    // tests pass string literals.
    const char* window = "";
};

}  // namespace

// Fills the six boxes of F_position without pressing ok or choosing an era. The time defaults to
// 0h because the window opens with the clock's time in its boxes, and a box left alone would shift
// the instant by 10h 30m.
void typeInstant(MoonFixture& f, const char* day, const char* month, const char* year, const char* hour = "0",
                 const char* minute = "0", const char* second = "0")
{
    f.set("Gio22", day);
    f.set("mes22", month);
    f.set("Ann22", year);
    f.set("Ore22", hour);
    f.set("Min22", minute);
    f.set("Sec22", second);
}

// Meeus, Astronomical Algorithms, ex. 45.a: 12 April 1992 0h, here without
// delta T (site flag "N"). The Moon's longitude 133.162655 deg, latitude
// -3.229126 deg, distance 368409.7 km, parallax 0.991990 deg; apparent
// right ascension 134.688470 deg (8.979231 h) and declination 13.768368 deg.
TEST(F_position, MeeusInstantWithoutDeltaT)
{
    MoonFixture f;
    ASSERT_NE(f.open("F_position"), nullptr);
    EXPECT_EQ(f.frame().Eclipse.SiteLongitude, 12.5);
    EXPECT_EQ(f.frame().Eclipse.SiteLatitude, 41.9);
    // Result labels stay hidden until a calculation has succeeded.
    EXPECT_FALSE(f.shown("Label9"));
    typeInstant(f, "12", "4", "1992");
    f.click("ok");
    EXPECT_TRUE(f.messages.messages.empty()) << f.messages.last().toStdString();
    for (const char* l : {"Label1", "Label4", "Label5", "Label8", "Label9", "Label10", "Label11", "Label12"})
        EXPECT_TRUE(f.shown(l)) << l;
    EXPECT_EQ(f.text("Label1"), "COORDINATE GEOCENTRICHE VERE DELLA LUNA");
    EXPECT_EQ(f.text("Label4"), "COORDINATE APPARENTI DELLA LUNA");
    EXPECT_EQ(f.text("Label5"), "COORDINATE GEOCENTRICHE VERE DEL SOLE");
    EXPECT_EQ(f.text("Label8"), "COORDINATE APPARENTI DEL SOLE");
    // Seconds are rounded to tenths: 133.162655 deg is 133° 9' 45.56'', shown as 45,6. The
    // distance is cut to whole kilometres, 368409.7 to 368.409, where the dot separates thousands
    // and the comma is the decimal sign.
    EXPECT_EQ(f.text("Label9"),
              "La Longitudine della Luna è di  133° 9'45,6''\n"
              "La Latitudine della Luna è di -3° 13'44,9''\n"
              "La distanza della Luna è di 368.409 km\n"
              "La parallasse equatoriale della Luna è di  0° 59'31,2''\n"
              "Il semidiametro geocentrico della Luna è di  16'13,0''");
    // Only the longitude keeps tenths of a second. The declination 13.768368 deg is 13° 46' 6.12''
    // and shows 6,0; the right ascension 8.979231 h is 8h 58m 45.23s and shows 45,0.
    EXPECT_EQ(f.text("Label10"),
              "La Longitudine della Luna è di  133° 10'2,2''\n"
              "La Declinazione della Luna è di  13° 46'6,0''\n"
              "L'Ascensione retta della Luna è di  8h  58m 45,0s");
    // The Sun of the same instant (VSOP87 abridged; R about 1.0025 AU in April).
    EXPECT_EQ(f.text("Label11"),
              "La Longitudine del Sole è di  22° 20'26,9''\n"
              "La Latitudine del Sole è di -0° 0',5''\n"
              "La distanza del Sole è di 1,00249694 Unità Astronomiche\n"
              "corrispondenti a 149.971.406 km");
    EXPECT_EQ(f.text("Label12"),
              "La Longitudine del Sole è di  22° 20'23,1''\n"
              "La Declinazione del Sole è di  8° 41'47,0''\n"
              "L'Ascensione retta del Sole è di  1h  22m 37,0s\n"
              "Il semidiametro del Sole è di  15'57,2''");
    // No era button was pressed, so DC is what the window starts with.
    EXPECT_EQ(f.frame().Eclipse.EraText, "DC");
    EXPECT_EQ(f.frame().Eclipse.DeltaT, 0.0);
}

TEST(F_position, DeltaTFlagAppliesDeltaTAndEraIsWritten)
{
    MoonFixture f("12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n");
    f.open("F_position");
    typeInstant(f, "12", "4", "1992");
    // AC is the era before Christ and DC the one after. For 1992 AC the polynomial used before 948
    // gives about 54000 s, or 0.62 day, well above the 0.1 day asked for below.
    f.find<QRadioButton>("AC(0)")->setChecked(true);
    f.click("ok");
    EXPECT_EQ(f.frame().Eclipse.EraText, "AC");
    // Delta T of 1992 BC by the long-term polynomial: hours, in days.
    EXPECT_GT(f.frame().Eclipse.DeltaT, 0.1);
    // The second calculation in the same window must replace both the era and the delta T left by
    // the first.
    f.find<QRadioButton>("AC(1)")->setChecked(true);
    f.click("ok");
    EXPECT_EQ(f.frame().Eclipse.EraText, "DC");
    EXPECT_NEAR(f.frame().Eclipse.DeltaT * 86400.0, 58.3, 0.5);  // 1992: 58.3 s
}

TEST(F_position, OpensWithTheClockAndRefillsEmptyBoxes)
{
    MoonFixture f;
    f.open("F_position");
    EXPECT_EQ(f.find<QLineEdit>("Gio22")->text(), "15");
    EXPECT_EQ(f.find<QLineEdit>("mes22")->text(), "3");
    EXPECT_EQ(f.find<QLineEdit>("Ann22")->text(), "2001");
    EXPECT_EQ(f.find<QLineEdit>("Ore22")->text(), "10");
    EXPECT_EQ(f.find<QLineEdit>("Min22")->text(), "30");
    EXPECT_EQ(f.find<QLineEdit>("Sec22")->text(), "0");
    // Two blanks count as empty here and bring back the clock's day. The month box of F_Maxdecl
    // treats blanks differently.
    f.set("Gio22", "  ");
    f.leave("Gio22");
    EXPECT_EQ(f.find<QLineEdit>("Gio22")->text(), "15");
    f.set("Ore22", "");
    f.leave("Ore22");
    EXPECT_EQ(f.find<QLineEdit>("Ore22")->text(), "10");
    // The refill comes without a complaint, although an empty box holds no valid number.
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(F_position, BoxesAreCheckedWhenLeft)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;  // null: accepted
    };
    // The cases sit on both sides of each limit, such as 23 and 24 for the hour. Text that is no
    // number gets the same message as a number out of range. On leaving the year box only 0 is
    // refused; the span of years is a matter for the ok button.
    const Case cases[] = {
        {"Ore22", "24", "L'ora deve essere compresa tra 0 e 23"},
        {"Ore22", "-1", "L'ora deve essere compresa tra 0 e 23"},
        {"Ore22", "23", nullptr},
        {"Ore22", "xx", "L'ora deve essere compresa tra 0 e 23"},
        {"Min22", "60", "I minuti devono essere compresi tra 0 e 59"},
        {"Sec22", "99", "I secondi devono essere compresi tra 0 e 59"},
        {"Sec22", "59", nullptr},
        {"Ann22", "0", "L'anno deve essere diverso da 0"},
        {"Ann22", "-4713", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        MoonFixture f;
        f.open("F_position");
        f.set(c.box, c.text);
        f.leave(c.box);
        if (c.message) {
            // ASSERT ends the test here if no message came, so messages[0] below is not read from
            // an empty list.
            ASSERT_EQ(f.messages.messages.size(), 1u);
            EXPECT_EQ(f.messages.messages[0].title, "Errore");
            EXPECT_EQ(f.messages.last(), c.message);
            EXPECT_EQ(f.find<QLineEdit>(c.box)->text(), c.text);  // the value stays
        } else {
            EXPECT_TRUE(f.messages.messages.empty());
        }
    }
}

// A refused date gives one message and keeps the previous results on show, unlike F_Maxdecl, which
// hides them. One fixture serves all the cases, so the results of the first valid request must
// survive each refusal in turn.
TEST(F_position, RefusedDatesLeaveTheResultsShown)
{
    MoonFixture f;
    f.open("F_position");
    typeInstant(f, "12", "4", "1992");
    f.click("ok");
    const QString before = f.text("Label9");

    struct Case {
        const char* source;
        const char* day;
        const char* month;
        const char* year;
        const char* message;
    };
    // Year 0 has a message of its own even when it is the button that finds it. An impossible day,
    // a year out of range and unreadable or empty text share the general one.
    const Case cases[] = {
        {"31 April", "31", "4", "1992", "Controlla la data immessa"},
        {"year 0 pressed with Enter", "1", "1", "0", "L'anno deve essere diverso da 0"},
        {"6001 is beyond the window's years", "1", "1", "6001", "Controlla la data immessa"},
        {"a day that is not a number", "1a", "1", "1992", "Controlla la data immessa"},
        {"an empty year", "1", "1", "", "Controlla la data immessa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // Messages pile up in the shared fixture; clearing them lets the count below cover this
        // case alone.
        f.messages.messages.clear();
        typeInstant(f, c.day, c.month, c.year);
        f.click("ok");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), c.message);
        EXPECT_EQ(f.text("Label9"), before);
        EXPECT_TRUE(f.shown("Label9"));
    }
    // 31 April breaks one rule: one beep.
    f.messages.beeps = 0;
    typeInstant(f, "31", "4", "1992");
    f.click("ok");
    EXPECT_EQ(f.messages.beeps, 1);
}

TEST(F_position, YearAcIsAstronomical)
{
    MoonFixture f;
    f.open("F_position");
    typeInstant(f, "15", "3", "44");
    // With AC the typed 44 stands for astronomical year -43, since no year 0 lies between the
    // eras. The test asks that such a date is accepted and gives results.
    f.find<QRadioButton>("AC(0)")->setChecked(true);
    f.click("ok");
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_TRUE(f.shown("Label9"));
}

TEST(F_position, DamagedTablesFileClosesTheWindow)
{
    MoonFixture f;
    // Replaces the good copy written by the fixture with a table cut short after its label.
    f.program.write("terminat.dat", "DeltaTTableLabel:\n1 2 3\n");
    // The toolbar is hidden first so that the last check shows the failed window bringing it back,
    // not merely leaving it alone.
    f.frame().Toolbar1->setVisible(false);
    f.open("F_position");
    EXPECT_EQ(f.messages.last(), "File corrotto in DeltaTTableLabel:");
    EXPECT_EQ(f.frame().openWindow("F_position"), nullptr);
    EXPECT_TRUE(f.frame().Toolbar1->isVisibleTo(&f.frame()));
}

TEST(F_position, MissingSiteFileClosesTheWindow)
{
    // Without the site file the window gives one message and does not stay open. The wording is
    // left free.
    MoonFixture f(nullptr);
    f.open("F_position");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.frame().openWindow("F_position"), nullptr);
}

TEST(MoonWindows, MenuEntriesToolbarHelpAndExit)
{
    struct Case {
        const char* window;
        const char* menuEntry;
        int help;
        int left;   // pixels at 96 dpi, factor 1.25
        int width;  // design width in twips at 1.25 / 15 twips per pixel
    };
    // A width is twips / 15 * 1.25, so 715 pixels come from a design width of 8580 twips.
    const Case cases[] = {
        {"F_position", "effemeridi", 4300, 0, 715},
        {"F_Maxdecl", "massima", 4800, 13, 690},
        {"F_Nodi", "passaggio", 4900, 0, 693},
        {"F_Fasi", "fasi", 4200, 0, 711},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // A new frame for each window keeps the toolbar state of one case out of the next.
        MoonFixture f;
        auto& frame = f.frame();
        EXPECT_TRUE(frame.action(c.menuEntry)->isEnabled());
        frame.action(c.menuEntry)->trigger();
        QApplication::processEvents();
        auto* w = frame.openWindow(c.window);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->helpContext(), c.help);
        EXPECT_EQ(w->designPosition().x(), c.left);
        // One pixel of slack covers the rounding from twips.
        EXPECT_NEAR(w->width(), c.width, 1);
        // The toolbar gives way while one of these windows is open and returns when Esci closes
        // it.
        EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
        // The menu opened the window, not open(), so the stored name is set by hand.
        f.window = c.window;
        f.click("Esci");
        EXPECT_EQ(frame.openWindow(c.window), nullptr);
        EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    }
    MoonFixture f;
    // The toolbar entry is checked after startUp(), on a frame of its own.
    f.frame().startUp();
    EXPECT_TRUE(f.frame().action("Toolbar1_Effemeridi")->isEnabled());
}

// Fills in and sends a month request in F_Maxdecl or F_Nodi, which share box names but spell the
// era buttons differently: "AC(0)" in F_Nodi, "ac(0)" in the other. Index 0 is AC and 1 is DC. An
// era is set on each call, so an earlier AC request does not carry over. The stored name is
// compared as std::string because == on two const char* would compare addresses.
void askMonth(MoonFixture& f, const char* month, const char* year, bool ac = false)
{
    f.set("Mes2", month);
    f.set("ann2", year);
    f.find<QRadioButton>(ac ? (std::string(f.window) == "F_Nodi" ? "AC(0)" : "ac(0)")
                            : (std::string(f.window) == "F_Nodi" ? "AC(1)" : "ac(1)"))
        ->setChecked(true);
    f.click("Calcola");
}

TEST(F_Maxdecl, December1988NorthernFirst)
{
    MoonFixture f;
    f.open("F_Maxdecl");
    EXPECT_EQ(f.frame().Eclipse.SiteLatitude, 41.9);
    EXPECT_EQ(f.find<QLineEdit>("Mes2")->text(), "3");
    EXPECT_EQ(f.find<QLineEdit>("ann2")->text(), "2001");
    askMonth(f, "12", "1988");
    EXPECT_TRUE(f.messages.messages.empty());
    // Meeus ex. 50.a: 22 December 1988 20h 1.90m TD, 28.15623 deg; the
    // southern extreme of 9 December 22h 1.13m TD; shown in UT (delta T 56 s).
    EXPECT_EQ(f.text("Distanza_1(0)"), "La massima declinazione Nord viene raggiunta il \n"
                                       "22/12/1988 DC alle ore 20h 0,9m\n"
                                       "La declinazione è di 28° 9,37");
    // Delta T takes 0.94 minutes from 22h 1.13m, leaving 22h 0.19m, which is cut to 0,1 and not
    // rounded. The southern declination is written without a sign, as the word Sud already tells
    // the side.
    EXPECT_EQ(f.text("Distanza_1(1)"), "La massima declinazione Sud viene raggiunta il \n"
                                       "9/12/1988 DC alle ore 22h 0,1m\n"
                                       "La declinazione è di 28° 9,36");
    EXPECT_TRUE(f.shown("Distanza_1(0)"));
    EXPECT_TRUE(f.shown("Distanza_1(1)"));
    // This month holds one extreme on each side, so the third label has nothing to show.
    EXPECT_FALSE(f.shown("Distanza_1(2)"));
    EXPECT_TRUE(f.shown("Label3"));
    EXPECT_EQ(f.text("Label3"), "Gli istanti sono espressi in T.U.");
    // The site flag is "N" in this fixture, yet delta T is worked out: this window does not follow
    // the flag as F_position does.
    EXPECT_NEAR(f.frame().Eclipse.DeltaT * 86400.0, 56.0, 1.0);
}

TEST(F_Maxdecl, July2000NorthNorthSouth)
{
    MoonFixture f;
    f.open("F_Maxdecl");
    askMonth(f, "7", "2000");
    // The Moon returns to the same extreme after about 27.3 days, so a month can hold two of a
    // kind, here on the 1st and the 29th. Northern ones fill the labels first and southern ones
    // follow, so the 29th comes before the 15th.
    EXPECT_TRUE(f.text("Distanza_1(0)").startsWith("La massima declinazione Nord viene raggiunta il \n1/7/2000 DC"));
    EXPECT_TRUE(f.text("Distanza_1(0)").endsWith("La declinazione è di 21° 44,74"));
    EXPECT_TRUE(f.text("Distanza_1(1)").startsWith("La massima declinazione Nord viene raggiunta il \n29/7/2000 DC"));
    EXPECT_TRUE(f.text("Distanza_1(1)").endsWith("La declinazione è di 21° 44,63"));
    EXPECT_TRUE(f.text("Distanza_1(2)").startsWith("La massima declinazione Sud viene raggiunta il \n15/7/2000 DC"));
    EXPECT_TRUE(f.text("Distanza_1(2)").endsWith("La declinazione è di 21° 44,48"));
    for (const char* l : {"Distanza_1(0)", "Distanza_1(1)", "Distanza_1(2)", "Label3"}) EXPECT_TRUE(f.shown(l));
}

TEST(F_Maxdecl, RefusedRequestsShowNoResults)
{
    struct Case {
        const char* source;
        const char* month;
        const char* year;
        bool ac;
        const char* message;
        int beeps;
    };
    // Numbers outside the accepted range beep once with the message. Year 0 and text that is not a
    // number give the message without a beep.
    const Case cases[] = {
        {"year 0", "5", "0", false, "L'anno deve essere diverso da 0", 0},
        {"month 13", "13", "2000", false, "Controlla la data immessa", 1},
        {"4715 AC", "1", "4715", true, "Controlla la data immessa", 1},
        {"6501 DC", "1", "6501", false, "Controlla la data immessa", 1},
        {"letters in the month", "ab", "2000", false, "Controlla la data immessa", 0},
        {"blanks in the month", "  ", "2000", false, "Controlla la data immessa", 0},
        {"letters in the year", "5", "2x", false, "Controlla la data immessa", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        MoonFixture f;
        f.open("F_Maxdecl");
        // A valid request comes first so that there are results on show which the refused one must
        // hide.
        askMonth(f, "7", "2000");
        askMonth(f, c.month, c.year, c.ac);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), c.message);
        EXPECT_EQ(f.messages.beeps, c.beeps);
        for (const char* l : {"Distanza_1(0)", "Distanza_1(1)", "Distanza_1(2)", "Label3"}) EXPECT_FALSE(f.shown(l));
        // The window stays usable.
        askMonth(f, "12", "1988");
        EXPECT_TRUE(f.shown("Distanza_1(0)"));
    }
}

TEST(F_Maxdecl, MonthBoxRefilledOnlyWhenEmpty)
{
    MoonFixture f;
    f.open("F_Maxdecl");
    f.set("Mes2", "  ");
    f.leave("Mes2");
    // Blanks stay in the month box, since only a box with no characters at all is refilled. The
    // year box below is refilled for blanks too.
    EXPECT_EQ(f.find<QLineEdit>("Mes2")->text(), "  ");
    f.set("Mes2", "");
    f.leave("Mes2");
    EXPECT_EQ(f.find<QLineEdit>("Mes2")->text(), "3");
    f.set("ann2", "  ");
    f.leave("ann2");
    EXPECT_EQ(f.find<QLineEdit>("ann2")->text(), "2001");
}

TEST(F_Maxdecl, DamagedTablesFileClosesTheWindow)
{
    MoonFixture f;
    // The label starts with a small letter and no rows follow it; the message still names the
    // label with a capital.
    f.program.write("terminat.dat", "deltaTTableLabel:\n");
    f.open("F_Maxdecl");
    EXPECT_EQ(f.messages.last(), "File corrotto in DeltaTTableLabel:");
    EXPECT_EQ(f.frame().openWindow("F_Maxdecl"), nullptr);
}

TEST(F_Nodi, WorkedPassageOfMay1987)
{
    // Meeus ex. 49.a: ascending node, JDE 2446938.76803 = 1987 May 23.26803
    // (6h 25.96m), shown as it is, cut to tenths of a minute.
    MoonFixture f(nullptr);  // the window reads no file
    f.open("F_Nodi");
    askMonth(f, "5", "1987");
    EXPECT_TRUE(f.messages.messages.empty());
    QStringList shown;
    // The texts are gathered from whichever labels are visible, so the check does not depend on
    // the slot this passage lands in.
    for (const char* l : {"Distanza_1(0)", "Distanza_1(1)", "Distanza_1(2)"})
        if (f.shown(l)) shown << f.text(l);
    EXPECT_TRUE(shown.contains("Il passaggio della Luna attraverso il nodo ascendente\n"
                               " è avvenuto il 23/5/1987 DC alle 6h 25,9m"))
        << qPrintable(shown.join("|"));
    EXPECT_TRUE(f.shown("Label3"));
    EXPECT_EQ(f.text("Label3"), "I tempi sono espressi in T.U.");
}

TEST(F_Nodi, July2000ListsTheFirstPassageToo)
{
    MoonFixture f(nullptr);
    f.open("F_Nodi");
    askMonth(f, "7", "2000");
    // Passages are listed by date, with ascending and descending taking turns, unlike the grouping
    // in F_Maxdecl. Two ascending ones fit because the Moon is back at the same node after about
    // 27.2 days. The prefix stops before the tenths of a minute, which stay free.
    EXPECT_TRUE(f.text("Distanza_1(0)").startsWith("Il passaggio della Luna attraverso il nodo ascendente\n"
                                                   " è avvenuto il 2/7/2000 DC alle 18h 4,"));
    EXPECT_TRUE(f.text("Distanza_1(1)").startsWith("Il passaggio della Luna attraverso il nodo discendente\n"
                                                   " è avvenuto il 16/7/2000 DC"));
    EXPECT_TRUE(f.text("Distanza_1(2)").startsWith("Il passaggio della Luna attraverso il nodo ascendente\n"
                                                   " è avvenuto il 30/7/2000 DC"));
    for (const char* l : {"Distanza_1(0)", "Distanza_1(1)", "Distanza_1(2)"}) EXPECT_TRUE(f.shown(l));
}

TEST(F_Nodi, FuturePassagesAndYearOneAc)
{
    MoonFixture f(nullptr);  // today is 15 March 2001
    f.open("F_Nodi");
    // April 2001 is after the clock's date, so the text takes the future tense; past passages use
    // "è avvenuto".
    askMonth(f, "4", "2001");
    EXPECT_TRUE(f.text("Distanza_1(0)").contains("\n avverrà il ")) << qPrintable(f.text("Distanza_1(0)"));
    EXPECT_TRUE(f.text("Distanza_1(1)").contains("\n avverrà il "));
    // Year 1 AC is astronomical year 0. It must not be taken for the refused year 0, and the date
    // must be written with year 1 again.
    askMonth(f, "3", "1", true);
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_TRUE(f.text("Distanza_1(0)").contains("/3/1 AC alle ")) << qPrintable(f.text("Distanza_1(0)"));
    EXPECT_TRUE(f.text("Distanza_1(0)").contains(" è avvenuto il "));
}

TEST(F_Nodi, RefusedRequests)
{
    struct Case {
        const char* source;
        const char* month;
        const char* year;
        const char* message;
    };
    const Case cases[] = {
        {"year 0", "5", "0", "L'anno deve essere diverso da 0"},
        {"month 0", "0", "2000", "Controlla la data immessa"},
        {"letters", "x", "2000", "Controlla la data immessa"},
        {"empty year", "5", "", "Controlla la data immessa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        MoonFixture f(nullptr);
        f.open("F_Nodi");
        askMonth(f, c.month, c.year);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), c.message);
        // Nothing was calculated before the refusal, so the labels must still be hidden as they
        // were on opening.
        EXPECT_FALSE(f.shown("Distanza_1(0)"));
        EXPECT_FALSE(f.shown("Label3"));
    }
}
