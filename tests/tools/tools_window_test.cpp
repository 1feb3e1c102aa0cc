/*
 * Drives the tool windows of the frame through their own boxes, buttons and labels, with recorders
 * in place of the platform services. Each test fills the program folder and sets the clock first,
 * then calls frame(), which builds the frame, and opens a window by name. Text goes in through
 * type, commands through press, and the outcome is read from the widgets and from the messages and
 * beeps collected by the fixture. Many tests check a refusal too: one message, and results left as
 * they were.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "platform/SystemColours.hpp"
#include "platform/help_file.hpp"
#include "platform/user_number.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;

namespace {

// The converter writes 15 significant digits; the worked values have 6 decimals.
constexpr double kWorkedDegreesTolerance = 5e-7;

// Longitude comes first, then latitude, in decimal degrees with a point; west is negative. The
// window shows the same longitude with a comma, as -77,065556.
const char* kWashingtonSite = "-77.065556,38.921389,\"Washington\",\"\",0,\"N\",\"\"\r\n";
const char* kEquatorSite = "0,0,\"Equatore\",\"\",0,\"N\",\"\"\r\n";

// Reads a box with the program's own number parser, so a decimal comma is understood. Text that is
// not a number marks the test as failed and gives 0, which lets the test run on without reading an
// absent value.
double numberIn(FrameFixture& f, const char* name)
{
    const auto value = orvo::parseUserNumber(f.find<QLineEdit>(name)->text().toStdString());
    EXPECT_TRUE(value.ok()) << name << ": " << f.find<QLineEdit>(name)->text().toStdString();
    return value.ok() ? *value : 0.0;
}

// Replaces the whole text without key events, so what a box does with typed keys is not exercised;
// the test of the typing limits uses QTest::keyClicks instead. The name is looked up in the whole
// frame and the result is dereferenced, so the window with that box must already be open.
void type(FrameFixture& f, const char* name, const char* text) { f.find<QLineEdit>(name)->setText(QString::fromUtf8(text)); }
// A click runs the command before it returns, so results can be read on the next line. Qt ignores
// a click on a disabled button.
void press(FrameFixture& f, const char* name) { f.find<QPushButton>(name)->click(); }
// A hidden label still has its text, so tests that care whether it is seen check isHidden as well.
QString labelText(FrameFixture& f, const char* name) { return f.find<QLabel>(name)->text(); }

}  // namespace

TEST(ToolsMenu, EveryVarieEntryOpensItsWindow)
{
    FrameFixture f;
    // The site is written before the first call of frame(), because that call builds the frame.
    f.program.write("coorDINA.GEO", kWashingtonSite);
    auto& frame = f.frame();
    const std::pair<const char*, const char*> entries[] = {
        {"alteq", "F_Conver"},   {"giugre", "F_Julian"}, {"differenza", "F_Deltadat"},
        {"pasqua", "F_Pasqua"},  {"nodasc", "F_Nodoasc"}, {"noddisc", "F_Nododis"},
    };
    for (const auto& [entry, window] : entries) {
        SCOPED_TRACE(entry);
        QAction* action = frame.action(QString::fromLatin1(entry));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isEnabled());
        action->trigger();
        EXPECT_NE(frame.openWindow(QString::fromLatin1(window)), nullptr);
    }
    // A window that opened but complained on the way would be caught here.
    EXPECT_TRUE(f.messages.messages.empty());
}

// The Julian Day and Easter windows were drawn in the ordinary window colour.
TEST(ToolsMenu, JulianDayAndEasterWindowsHaveTheActiveBorderBackground)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    auto& frame = f.frame();
    struct Case {
        const char* window;
        bool activeBorder;
    };
    // F_Deltadat is the counter-example: it must not have the colour, so a change that painted all
    // windows alike would fail.
    for (const Case c : {Case{"F_Julian", true}, Case{"F_Pasqua", true}, Case{"F_Deltadat", false}}) {
        SCOPED_TRACE(c.window);
        orvo::ChildWindow* w = frame.showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->palette().color(QPalette::Window) == orvo::activeBorderColour(), c.activeBorder);
        // The palette says what colour was asked for, the grabbed image what was really painted,
        // so both are checked.
        const QImage shown = w->grab().toImage();
        // Just the red channel is compared, within 3 levels. The check of F_Deltadat therefore
        // rests on the ordinary colour differing from the active border by more than that in red.
        const QColor corner = shown.pixelColor(1, 1);
        // The quiet backdrop keeps the colour at the window's edge.
        EXPECT_EQ(std::abs(corner.red() - orvo::activeBorderColour().red()) <= 3, c.activeBorder)
            << corner.name().toStdString();
    }
}

// Design sizes are in twips, at 15 to the pixel. F_Julian stays at 5610 / 15 = 374 pixels, while
// F_Conver grows to 6780 * 1.25 / 15 = 565. The left edge of F_Julian does scale, to 1884 * 1.25 /
// 15 = 157. One pixel is allowed for rounding.
TEST(ToolsMenu, CalendarWindowsKeepTheirDesignSizeTheOthersScale)
{
    FrameFixture f;  // 15 twips per pixel, no large characters: factor 1.25
    f.program.write("coorDINA.GEO", kWashingtonSite);
    auto& frame = f.frame();
    struct Case {
        const char* window;
        double widthTwips, factor;
    };
    const Case cases[] = {{"F_Julian", 5610, 1}, {"F_Deltadat", 5820, 1}, {"F_Pasqua", 4620, 1},
                          {"F_Conver", 6780, 1.25}, {"F_Nodoasc", 5130, 1.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        orvo::ChildWindow* w = frame.showWindow(QString::fromLatin1(c.window));
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->width(), c.widthTwips * c.factor / 15.0, 1.0);
    }
    // The position is scaled in the calendar windows: 1884 twips times 1.25.
    EXPECT_NEAR(frame.openWindow("F_Julian")->designPosition().x(), 1884 * 1.25 / 15.0, 1.0);
}

TEST(F_Conver, VenusFromWashingtonForthAndBack)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    f.frame().showWindow("F_Conver");
    // The date boxes open with the fixture's clock, 15/3/2001, and the place with the site file.
    EXPECT_EQ(f.find<QLineEdit>("gio22")->text(), "15");
    EXPECT_EQ(f.find<QLineEdit>("ann22")->text(), "2001");
    EXPECT_EQ(f.find<QLineEdit>("longit")->text(), "-77,065556");
    EXPECT_EQ(f.find<QLineEdit>("Decli22")->text(), "0");
    // The latitude is locked until "Modifica" opens the site for editing.
    EXPECT_FALSE(f.find<QLineEdit>("latit")->isEnabled());
    struct Case {
        const char* source;
        const char* hour;
        const char* zone;
    };
    // Meeus, Astronomical Algorithms, example 13.b.
    for (const Case& c : {Case{"UT", "19", "0"}, Case{"zone 2", "21", "2"}}) {
        SCOPED_TRACE(c.source);
        type(f, "gio22", "10");
        type(f, "mes22", "4");
        type(f, "ann22", "1987");
        type(f, "ora22", c.hour);
        type(f, "min22", "21");
        type(f, "Sec22", "0");
        // The zone is changed between "Modifica" and "okmod", which open and close the editing of
        // the site.
        press(f, "Modifica");
        type(f, "Fuso22", c.zone);
        press(f, "okmod");
        type(f, "OraAR22", "23");
        type(f, "MinAr22", "9");
        type(f, "SecAR22", "17");
        type(f, "Decli22", "-6,719892");
        press(f, "Calcolaa1");
        // The azimuth counts from north through east, so 248 degrees is west-south-west. Counted
        // from the south, as Meeus does, the same direction is 68 degrees.
        EXPECT_NEAR(numberIn(f, "azi22"), 248.033235, kWorkedDegreesTolerance);
        EXPECT_NEAR(numberIn(f, "Alt22"), 15.125342, kWorkedDegreesTolerance);
        // The declination and the hours of right ascension are zeroed first, so that the values
        // found afterwards must have been written by the way back and are not the old input.
        type(f, "Decli22", "0");
        type(f, "OraAR22", "0");
        // Starts from the azimuth and altitude that the first command left in their boxes.
        press(f, "Calcolae1");
        EXPECT_NEAR(numberIn(f, "Decli22"), -6.719892, kWorkedDegreesTolerance);
        // The right ascension has to come back as whole numbers, 23 h 9 min 17 s, in spite of the
        // rounding on both ways.
        EXPECT_EQ(f.find<QLineEdit>("OraAR22")->text(), "23");
        EXPECT_EQ(f.find<QLineEdit>("MinAr22")->text(), "9");
        EXPECT_EQ(f.find<QLineEdit>("SecAR22")->text(), "17");
    }
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(F_Conver, TypingIsLimitedButResultsAreNotCut)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    f.frame().showWindow("F_Conver");
    QLineEdit* day = f.find<QLineEdit>("gio22");
    // The box opens filled with today's day, so it is emptied before the keys are sent; otherwise
    // they would be added to the 15.
    day->clear();
    // Sent key by key, as a user types, so the limit applies: the third digit is dropped.
    QTest::keyClicks(day, "123");
    EXPECT_EQ(day->text(), "12");
    QLineEdit* declination = f.find<QLineEdit>("Decli22");
    declination->clear();
    QTest::keyClicks(declination, "-6.5");
    EXPECT_EQ(declination->text(), "-6,5");  // a typed "." becomes ","
    press(f, "Calcolaa1");
    EXPECT_GT(f.find<QLineEdit>("azi22")->text().size(), 12);  // 15 significant digits
}

TEST(F_Conver, TextThatIsNotANumberIsRefusedWithTheFocusBack)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    f.frame().showWindow("F_Conver");
    type(f, "Decli22", "abc");
    press(f, "Calcolaa1");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].title, "Errore");
    EXPECT_EQ(f.find<QLineEdit>("azi22")->text(), "0");  // nothing written
    // The declination is made good again, so that the second refusal can come from the empty year
    // alone.
    type(f, "Decli22", "0");
    type(f, "ann22", "");
    press(f, "Calcolae1");
    // The recorder is not cleared in this test, so the counts run on from 1 to 3, one for each
    // refused command.
    EXPECT_EQ(f.messages.messages.size(), 2u);
    // The site edit does not end on a latitude that is not a number.
    press(f, "Modifica");
    type(f, "latit", "nord");
    press(f, "okmod");
    EXPECT_EQ(f.messages.messages.size(), 3u);
    // A box that is still enabled shows that the refused "okmod" left the editing open, so the
    // user can correct the latitude.
    EXPECT_TRUE(f.find<QLineEdit>("latit")->isEnabled());
}

// 1e300 fits in five characters and is a proper number, so the parser accepts it and a check of
// the range has to stop it. The bound itself, 99999, is still computed.
TEST(F_Conver, YearBeyondFiveDigitsIsRefused)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    f.frame().showWindow("F_Conver");
    for (const char* command : {"Calcolaa1", "Calcolae1"}) {
        SCOPED_TRACE(command);
        // Emptied for each command, so that the count of one message belongs to this press.
        f.messages.messages.clear();
        type(f, "ann22", "1e300");
        press(f, command);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), "Il campo \"anno\" deve contenere un numero fra -99999 e 99999");
        EXPECT_EQ(f.find<QLineEdit>("azi22")->text(), "0");
        EXPECT_EQ(f.find<QLineEdit>("Alt22")->text(), "0");
    }
    type(f, "ann22", "99999");
    f.messages.messages.clear();
    press(f, "Calcolaa1");
    EXPECT_TRUE(f.messages.messages.empty());
}

// Seen from the equator, a body of declination 0 moves along the circle through east, zenith and
// west, so its azimuth is exactly 90 or 270, depending on the hour. The test guards this
// degenerate position in both directions, where a formula can easily divide by zero.
TEST(F_Conver, EquatorSiteWithItsOpeningDefaultsGivesNumbers)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kEquatorSite);
    f.frame().showWindow("F_Conver");
    press(f, "Calcolaa1");  // latitude 0, declination 0
    EXPECT_TRUE(f.messages.messages.empty());
    const double azimuth = numberIn(f, "azi22");
    EXPECT_TRUE(azimuth == 90.0 || azimuth == 270.0) << azimuth;
    press(f, "Calcolae1");
    EXPECT_TRUE(f.messages.messages.empty());
    // The value is not used: numberIn itself fails the test when the box does not hold a number.
    numberIn(f, "Decli22");
}

TEST(F_Julian, ConvertsBothWaysAndRefusesWithItsMessages)
{
    FrameFixture f;
    f.frame().showWindow("F_Julian");
    // Opened with the fixture's clock, 15/3/2001 10:30; the Julian Day stays empty until it is
    // computed.
    EXPECT_EQ(f.find<QLineEdit>("Gio1")->text(), "15");
    EXPECT_EQ(f.find<QLineEdit>("ora1")->text(), "10");
    EXPECT_TRUE(f.find<QLineEdit>("Julian1")->text().isEmpty());

    type(f, "Gio1", "1");
    type(f, "Mes1", "1");
    type(f, "Ann1", "2000");
    type(f, "ora1", "12");
    type(f, "Min1", "0");
    type(f, "Sec1", "0");
    press(f, "Command1");
    EXPECT_EQ(f.find<QLineEdit>("Julian1")->text(), "2451545");

    type(f, "Ann1", "1");
    // "AC(0)" selects the years before Christ. 1 AC is the astronomical year 0, whose 1 January at
    // midnight is 1721057.5.
    f.find<QRadioButton>("AC(0)")->setChecked(true);
    type(f, "ora1", "0");
    press(f, "Command1");
    EXPECT_EQ(f.find<QLineEdit>("Julian1")->text(), "1721057,5");
    // Year and era are both set wrong on purpose, so the way back has to write the two of them to
    // pass.
    type(f, "Ann1", "9");
    f.find<QRadioButton>("AC(1)")->setChecked(true);
    press(f, "Command2");
    EXPECT_EQ(f.find<QLineEdit>("Ann1")->text(), "1");
    EXPECT_TRUE(f.find<QRadioButton>("AC(0)")->isChecked());
    EXPECT_EQ(f.find<QLineEdit>("Sec1")->text(), "0");

    // The last day of the year 99999 at 0.9 of a day would be 21:36:00; the time is cut off, not
    // rounded, hence 21:35:59.
    type(f, "Julian1", "38245309,4");
    press(f, "Command2");
    EXPECT_EQ(f.find<QLineEdit>("Gio1")->text(), "31");
    EXPECT_EQ(f.find<QLineEdit>("Ann1")->text(), "99999");
    EXPECT_EQ(f.find<QLineEdit>("ora1")->text(), "21");
    EXPECT_EQ(f.find<QLineEdit>("Min1")->text(), "35");
    EXPECT_EQ(f.find<QLineEdit>("Sec1")->text(), "59");
    EXPECT_TRUE(f.messages.messages.empty());

    struct Case {
        const char* source;
        const char* box;
        const char* text;
        const char* command;
        const char* message;
        int beeps;
    };
    // The checks differ in kind. A year that is 0 or not a number has its own message and no beep,
    // while other bad dates go to the date check, which beeps once per broken rule: 30/2/2001
    // breaks two, since February never has 30 days and 2001 is not a leap year. The time and the
    // Julian Day are refused without beeps. The accepted Julian Days lie above 0 and below
    // 38245309.5, the start of the year 100000.
    const Case cases[] = {
        {"year 0", "Ann1", "0", "Command1", "L'anno deve essere diverso da zero", 0},
        {"letters in the year", "Ann1", "abc", "Command1", "Il campo \"anno\" deve contenere un numero", 0},
        {"year 1e300", "Ann1", "1e300", "Command1", "La data deve essere immessa in modo corretto", 1},
        {"30 February", "Gio1", "30", "Command1", "La data deve essere immessa in modo corretto", 2},
        {"empty day", "Gio1", "", "Command1", "La data deve essere immessa in modo corretto", 1},
        {"hour 24", "ora1", "24", "Command1", "L'ora deve essere compresa tra 0 e 23", 0},
        {"empty minutes", "Min1", "", "Command1", "I minuti devono essere compresi tra 0 e 59", 0},
        {"second 60", "Sec1", "60", "Command1", "I secondi devono essere compresi tra 0 e 59", 0},
        {"Julian Day 0", "Julian1", "0", "Command2", "La data Giuliana non può essere minore di zero", 0},
        {"empty Julian Day", "Julian1", "", "Command2", "Il campo \"data Giuliana\" deve contenere un numero", 0},
        {"letters in the Julian Day", "Julian1", "abc", "Command2",
         "Il campo \"data Giuliana\" deve contenere un numero", 0},
        {"end of the year 99999", "Julian1", "38245309,5", "Command2",
         "La data Giuliana deve essere minore di 38245309.5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // All boxes are set to good values before each case, so the one bad text written
        // afterwards is the sole cause of the refusal.
        type(f, "Gio1", "28");
        type(f, "Mes1", "2");
        type(f, "Ann1", "2001");
        type(f, "ora1", "1");
        type(f, "Min1", "2");
        type(f, "Sec1", "3");
        type(f, "Julian1", "2451545");
        type(f, c.box, c.text);
        f.messages.messages.clear();
        // The beeps are reset too, as they would otherwise add up over the cases.
        f.messages.beeps = 0;
        press(f, c.command);
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(f.messages.beeps, c.beeps);
        // A refused command leaves the Julian Day as it was: the preset 2451545 for "Command1",
        // the refused text itself for "Command2". The std::string makes this a comparison of the
        // characters and not of two pointers.
        EXPECT_EQ(f.find<QLineEdit>("Julian1")->text(), c.command == std::string("Command1") ? "2451545" : c.text);
    }
}

TEST(F_Julian, EnterInABoxClosesTheWindow)
{
    FrameFixture f;
    auto& frame = f.frame();
    // The toolbar is hidden by hand, so that finding it shown at the end proves that closing the
    // window brought it back.
    frame.Toolbar1->setVisible(false);
    frame.showWindow("F_Julian");
    QTest::keyClick(f.find<QLineEdit>("Gio1"), Qt::Key_Return);
    EXPECT_EQ(frame.openWindow("F_Julian"), nullptr);
    EXPECT_FALSE(frame.Toolbar1->isHidden());
}

TEST(F_Deltadat, CountsTheDaysAndWritesThemInWords)
{
    FrameFixture f;  // today 15/3/2001
    f.frame().showWindow("F_Deltadat");
    EXPECT_TRUE(f.find<QLabel>("Deltad1")->isHidden());
    // The window opens with today and the same day one year before, so it can compute at once. The
    // answer is 365 and not 366, because 29 February 2000 lies before 15/3/2000.
    press(f, "Calcola");
    EXPECT_EQ(labelText(f, "Deltad1"), "La differenza tra il 15/3/2001 DC");
    EXPECT_EQ(labelText(f, "Deltad2"), QString::fromUtf8(" e il 15/3/2000 DC è di 365 giorni"));
    EXPECT_FALSE(f.find<QLabel>("Deltad2")->isHidden());

    struct Case {
        const char* source;
        const char *d1, *m1, *y1;
        bool ac1;
        const char *d2, *m2, *y2;
        bool ac2;
        const char* second;
    };
    // The difference is written without a sign: 4/10/1582 comes before 15/10/1582 and still gives
    // 1, the days dropped by the reform not being counted. "giorno" is used for 1, "giorni" for 0
    // and the rest, and points group the thousands. The distance to 1/1/4713 AC equals the Julian
    // Day of 1/1/2000. The last case spans 900001 years of 365.2425 days on average, about
    // 328,718,615 days.
    const Case cases[] = {
        {"from the origin of the Julian Day", "1", "1", "2000", false, "1", "1", "4713", true,
         " e il 1/1/4713 AC è di 2.451.545 giorni"},
        {"consecutive days", "05", "3", "2001", false, "4", "3", "2001", false, " e il 4/3/2001 DC è di 1 giorno"},
        {"the same day", "4", "3", "2001", false, "4", "3", "2001", false, " e il 4/3/2001 DC è di 0 giorni"},
        {"over the reform", "4", "10", "1582", false, "15", "10", "1582", false, " e il 15/10/1582 DC è di 1 giorno"},
        {"1 AC and 1 DC", "1", "1", "1", false, "1", "1", "1", true, " e il 1/1/1 AC è di 366 giorni"},
        // Five characters hold the year 1000000 as 1e6.
        {"beyond the year 99999", "1", "1", "1e6", false, "1", "1", "99999", false,
         " e il 1/1/99999 DC è di 328.718.615 giorni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // The window is used again for all cases, so each one sets both dates and both eras and
        // nothing is left over from the case before.
        type(f, "Gio1", c.d1);
        type(f, "Mes1", c.m1);
        type(f, "ann1", c.y1);
        // The buttons named AC belong to the first date and those named DC to the second; in both
        // groups index 0 is before Christ and 1 is after.
        f.find<QRadioButton>(c.ac1 ? "AC(0)" : "AC(1)")->setChecked(true);
        type(f, "gio2", c.d2);
        type(f, "mes2", c.m2);
        type(f, "ann2", c.y2);
        f.find<QRadioButton>(c.ac2 ? "DC(0)" : "DC(1)")->setChecked(true);
        press(f, "Calcola");
        EXPECT_EQ(labelText(f, "Deltad2"), QString::fromUtf8(c.second));
    }
    // The two era groups are separate.
    EXPECT_TRUE(f.find<QRadioButton>("AC(1)")->isChecked());
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(F_Deltadat, RefusesBadBoxesWithTheirOwnChecks)
{
    struct Case {
        const char* source;
        const char* box;
        const char* text;
        const char* message;
    };
    // The year is the one box with messages of its own, for 0 and for text that is not a number. A
    // year out of range and bad days or months share the general message.
    const Case cases[] = {
        {"year 0", "ann1", "0", "L'anno deve essere diverso da zero"},
        {"empty second year", "ann2", "", "Il campo \"anno\" deve contenere un numero"},
        {"letters in the year", "ann1", "mille", "Il campo \"anno\" deve contenere un numero"},
        {"year 1e300", "ann1", "1e300", "controlla la validita' della data"},
        {"negative year", "ann2", "-5", "controlla la validita' della data"},
        {"empty day", "Gio1", "", "controlla la validita' della data"},
        {"letters in the month", "mes2", "mar", "controlla la validita' della data"},
        {"29 February of a common year", "Gio1", "29", "controlla la validita' della data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new frame for each case, since the result labels must still be hidden as they were at
        // opening.
        FrameFixture f;
        // Set before the window opens, because the boxes start from this date. With 10/2/2001,
        // typing 29 as the day makes 29/2/2001, which does not exist.
        f.clock.set({2001, 2, 10, 9, 0, 0});
        f.frame().showWindow("F_Deltadat");
        type(f, c.box, c.text);
        press(f, "Calcola");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), QString::fromUtf8(c.message));
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_TRUE(f.find<QLabel>("Deltad1")->isHidden());
    }
}

TEST(F_Pasqua, GivesEasterAndSaysWhenItIs)
{
    FrameFixture f;  // today 15/3/2001; Easter 2001 is 15 April
    f.frame().showWindow("F_Pasqua");
    EXPECT_EQ(f.find<QLineEdit>("Text1")->text(), "2001");
    struct Case {
        const char* year;
        const char* text;
    };
    // The tense depends on today, 15/3/2001: Easter 2000 is past, Easter 2001 still a month ahead.
    // 22 March and 25 April are the earliest and latest dates Easter can have, and each is tested
    // before and after today. 1583 and 32767 are the first and last years accepted.
    const Case cases[] = {
        {"1583", " Il giorno di Pasqua per l'anno 1583 è stato il 10 aprile "},
        {"1818", " Il giorno di Pasqua per l'anno 1818 è stato il 22 marzo "},
        {"1943", " Il giorno di Pasqua per l'anno 1943 è stato il 25 aprile "},
        {"2000", " Il giorno di Pasqua per l'anno 2000 è stato il 23 aprile "},
        {"2001", " Il giorno di Pasqua per l'anno 2001 sarà il 15 aprile "},
        {"2038", " Il giorno di Pasqua per l'anno 2038 sarà il 25 aprile "},
        {"2285", " Il giorno di Pasqua per l'anno 2285 sarà il 22 marzo "},
        {"32767", " Il giorno di Pasqua per l'anno 32767 sarà il 2 aprile "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        type(f, "Text1", c.year);
        press(f, "Ok");
        EXPECT_EQ(labelText(f, "Label4"), QString::fromUtf8(c.text));
        EXPECT_FALSE(f.find<QLabel>("Label4")->isHidden());
        EXPECT_TRUE(f.find<QLabel>("Label3")->isHidden());
    }
    EXPECT_TRUE(f.messages.messages.empty());

    // Refused years keep the result shown.
    for (const char* year : {"1582", "0", "", "abc", "40000"}) {
        SCOPED_TRACE(year);
        f.messages.messages.clear();
        type(f, "Text1", year);
        press(f, "Ok");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        // Empty text and letters get the same answer as a year that is too early; the upper bound
        // has its own message.
        EXPECT_EQ(f.messages.last(), std::string(year) == "40000" ? "L'anno deve essere minore di 32768"
                                                                  : "L'anno deve essere maggiore di 1582");
        // These refusals are notices, while the other tool windows report theirs as errors titled
        // "Errore".
        EXPECT_EQ(f.messages.messages[0].kind, "notice");
        EXPECT_EQ(labelText(f, "Label4"), QString::fromUtf8(" Il giorno di Pasqua per l'anno 32767 sarà il 2 aprile "));
    }
}

TEST(F_Pasqua, EasterTodayWishesAndTheWishesGoAgain)
{
    FrameFixture f;
    // Easter 2001 itself, set before the window is built.
    f.clock.set({2001, 4, 15, 9, 0, 0});
    f.frame().showWindow("F_Pasqua");
    press(f, "Ok");
    EXPECT_EQ(labelText(f, "Label4"), QString::fromUtf8(" Il giorno di Pasqua per l'anno 2001 è  OGGI "));
    EXPECT_FALSE(f.find<QLabel>("Label3")->isHidden());
    type(f, "Text1", "2000");
    press(f, "Ok");
    // The wishes must disappear again when another year is computed, or they would stand beside a
    // date that is not today.
    EXPECT_TRUE(f.find<QLabel>("Label3")->isHidden());
}

TEST(F_Nodo, PassagesOfBothNodesAndTheRefusedYears)
{
    struct Case {
        const char* window;
        const char* year;
        bool ac;
        const char* text;
    };
    // Years before Christ are turned into astronomical ones for the search and back for the text:
    // 100 AC is -99, and a passage in -97 is printed as 98 AC. A fraction is rounded to a whole
    // year first, 2000,5 to 2001 and 2015.4 to 2015, and the text names the rounded year. A
    // passage later in the chosen year counts, as with 10/10/2015.
    const Case cases[] = {
        {"F_Nodoasc", "2000", false,
         "Il nodo ascendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 2000 DC il 19/6/2006 DC"},
        {"F_Nododis", "2000", false,
         "Il nodo discendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 2000 DC il 10/10/2015 DC"},
        {"F_Nodoasc", "1", true,
         "Il nodo ascendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 1 AC il 19/11/14 DC"},
        {"F_Nodoasc", "100", true,
         "Il nodo ascendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 100 AC il 19/3/98 AC"},
        // A fractional year computed one passage and printed the date of
        // another ("19/12/2005 DC" for 2000,5).
        {"F_Nodoasc", "2000,5", false,
         "Il nodo ascendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 2001 DC il 19/6/2006 DC"},
        {"F_Nododis", "2015.4", false,
         "Il nodo discendente transiterà per il punto 'gamma' nell'Ariete\n"
         "per la prima volta dopo l'anno 2015 DC il 10/10/2015 DC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.year);
        // The two node windows use the same control names, and find searches the whole frame, so
        // each case has a frame with just one of them open.
        FrameFixture f;
        f.frame().showWindow(c.window);
        EXPECT_EQ(f.find<QLineEdit>("ann22")->text(), "2001");
        type(f, "ann22", c.year);
        f.find<QRadioButton>(c.ac ? "AC(0)" : "AC(1)")->setChecked(true);
        press(f, "Calcola");
        EXPECT_EQ(labelText(f, "Label2"), QString::fromUtf8(c.text));
        EXPECT_FALSE(f.find<QLabel>("Label1")->isHidden());
        EXPECT_TRUE(f.messages.messages.empty());
    }

    FrameFixture f;
    f.frame().showWindow("F_Nodoasc");
    f.find<QRadioButton>("AC(0)")->setChecked(true);
    type(f, "ann22", "4714");  // astronomical -4713: accepted
    press(f, "Calcola");
    EXPECT_TRUE(f.messages.messages.empty());
    const QString accepted = labelText(f, "Label2");
    struct Refused {
        const char* year;
        const char* message;
    };
    // 4715 AC is the astronomical -4714, one year below the accepted limit. 0,4 rounds to 0 and is
    // refused like 0.
    for (const Refused& r : {Refused{"4715", "L'anno deve essere maggiore del 4713 AC"},
                             Refused{"0", "L'anno deve essere diverso da 0"},
                             Refused{"0,4", "L'anno deve essere diverso da 0"},
                             Refused{"anno", "Il campo \"anno\" deve contenere un numero"}}) {
        SCOPED_TRACE(r.year);
        f.messages.messages.clear();
        type(f, "ann22", r.year);
        press(f, "Calcola");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), r.message);
        EXPECT_EQ(f.messages.messages[0].title, "Errore");
        EXPECT_EQ(labelText(f, "Label2"), accepted);  // the last result stays
    }

    // Five characters hold years far beyond any that has a meaning here.
    f.find<QRadioButton>("AC(1)")->setChecked(true);
    // The highest year accepted. Its text is kept to show that the refused years after it write
    // nothing.
    type(f, "ann22", "99999");
    f.messages.messages.clear();
    press(f, "Calcola");
    EXPECT_TRUE(f.messages.messages.empty());
    const QString last = labelText(f, "Label2");
    // 1e5 is 100000, the first year refused; the exponent form is how such a year fits in the box.
    for (const char* year : {"1e300", "1e9", "1e5"}) {
        SCOPED_TRACE(year);
        f.messages.messages.clear();
        type(f, "ann22", year);
        press(f, "Calcola");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.last(), "L'anno deve essere minore di 100000");
        EXPECT_EQ(labelText(f, "Label2"), last);
    }
}

TEST(ToolsHelp, EachWindowHasItsTopic)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kWashingtonSite);
    auto& frame = f.frame();
    // Both node windows share one topic, 5500.
    const std::pair<const char*, int> windows[] = {{"F_Conver", 5100}, {"F_Julian", 5200}, {"F_Deltadat", 5300},
                                                   {"F_Pasqua", 5400}, {"F_Nodoasc", 5500}, {"F_Nododis", 5500}};
    // This is the real help file of the program, so the numbers are checked against the topics
    // that exist and not just against the windows.
    const auto topics = orvo::readHelpFile(std::string(ORVO_PROGRAM_DATA_DIR) + "/ORVO.hlp");
    // Stops the test when the file cannot be read, as topics is dereferenced below.
    ASSERT_TRUE(topics) << topics.error().message();
    for (const auto& [name, context] : windows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(frame.showWindow(QString::fromLatin1(name))->helpContext(), context);
        EXPECT_TRUE(topics->count(context));
    }
}
