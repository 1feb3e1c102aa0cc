// The eclipse main window, the event list and the coordinates dialog,
// headless: opened from the frame, fields filled, commands pressed, labels,
// lists and the settings file read back.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPrinter>
#include <QDialogButtonBox>
#include <QPrinterInfo>
#include <QPrintDialog>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest/QTest>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/windows/Attesa.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Eclittica.hpp"
#include "eclipse/windows/EspRic.hpp"
#include "eclipse/windows/InputAnno.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/windows/Ricerca.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "frame/FrameArea.hpp"
#include "eclipse_window_fixture.hpp"
#include "ui_fakes.hpp"

using namespace orvo;
using orvo::test::FrameFixture;
using orvo::test::EclipseFixture;
using orvo::test::child;
using orvo::test::computeYear;
using orvo::test::openLimits;

namespace {

// Builds the label's object name from the fixed prefix and key, so "Localit" reads the text of
// "StatusBar1_Localit". The main window, the event list and the limits window name their panels
// alike, which lets one helper serve all three. The label must exist, because its text is read
// without a null check.
QString panelText(QWidget* window, const char* key)
{
    return child<QLabel>(window, (std::string("StatusBar1_") + key).c_str())->text();
}

// Works on windows whose toolbar is named "Toolbar1" and whose actions carry that name as a
// prefix, which holds for the event list and the limits window. findChild returns null for an
// unknown key and the callers use the action at once, so key has to be the name of a real button.
QAction* toolbarButton(QWidget* list, const char* key)
{
    return child<QToolBar>(list, "Toolbar1")->findChild<QAction*>(QStringLiteral("Toolbar1_") + key);
}

// Runs action with the modal dialog that it opens handled by handle.
template <class Dialog = InputAnno, class Action, class Handle>
void withModalDialog(Action action, Handle handle)
{
    // The dialog runs its own event loop inside action, so handle has to fill and close it from
    // within that loop; action returns only afterwards. The check turns a dialog that never
    // appeared into a test failure instead of a handler silently skipped. Dialog defaults to the
    // coordinates dialog, which most callers here want.
    EXPECT_TRUE(test::withModal<Dialog>(action, [&](Dialog& dialog) { handle(&dialog); }));
}

// An environment variable set for one test.
class ScopedEnv {
public:
    // Keeps the pointer to name and does not copy it, so name has to outlive the object; the
    // callers pass string literals. In a test that also makes a temporary folder for PATH, declare
    // this object after the folder: destruction runs in reverse order, so PATH is put back before
    // the folder goes.
    ScopedEnv(const char* name, const std::string& value) : m_name(name)
    {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the variable is changed.
        if (const char* old = std::getenv(name)) m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    // Puts the process back as it was found, also when an ASSERT leaves the test early, so one
    // test's PATH or EDITOR does not leak into the next.
    ~ScopedEnv()
    {
        // A variable that was set but empty has an engaged optional holding "" and is set back to
        // empty; one that did not exist has no value and is removed. The two cases differ for a
        // program that asks whether the variable exists.
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    // Without a value when the variable did not exist before the constructor ran.
    std::optional<std::string> m_old;
};

}  // namespace

// The menu entry is expected to be enabled as soon as the frame exists, while the toolbar button
// is looked at after startUp. Opening the window hides the frame's toolbar and closing it brings
// the toolbar back.
TEST(EclipseMain, OpensFromTheCalcoliMenuAndTheToolbar)
{
    EclipseFixture f;
    auto& frame = f.frame();
    QAction* entry = frame.action(QStringLiteral("eclissi"));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    frame.startUp();
    EXPECT_TRUE(frame.action(QStringLiteral("Toolbar1_Eclissi"))->isEnabled());
    frame.action(QStringLiteral("Toolbar1_Eclissi"))->trigger();
    ASSERT_NE(frame.openWindow(QStringLiteral("Eclipse")), nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisible());
    frame.openWindow(QStringLiteral("Eclipse"))->unload();
    // The frame is looked at again once the pending events have run; the tests in this file do the
    // same after most commands that open or close a window.
    QApplication::processEvents();
    EXPECT_TRUE(frame.Toolbar1->isVisible());
}

// Two sources meet when the window loads. The place, its coordinates and the time zone come from
// the program's own place data, while the height and the site kind come from the settings saved
// beforehand. The year and the two automatic modes start afresh, and the result is written back to
// the file at once.
TEST(EclipseMain, LoadStartsTheSessionAndSavesIt)
{
    EclipseFixture f;
    // Has to come before open(), because the window reads the saved settings while it loads. The
    // values differ from a plain primary site at height 0, so the checks below can tell a kept
    // value from a default.
    f.saveSettingsBefore(250.0f, SiteKind::Secondary);
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->loaded());
    EXPECT_EQ(w->windowTitle(), "ECLISSI DI SOLE");
    EXPECT_EQ(child<QLineEdit>(w, "Anno401")->text(), "2001");
    EXPECT_TRUE(child<QRadioButton>(w, "Annooption_1")->isChecked());
    EXPECT_TRUE(child<QRadioButton>(w, "SoleLuna_0")->isChecked());
    // Read back from the file, not from the session, so these checks cover the save as well as the
    // load.
    const EclipseSettingsRecord r = f.settings();
    EXPECT_EQ(r.Year, 2001);
    EXPECT_EQ(r.HistoricalYear, 2001);
    // Two blanks mark a year after Christ; a year before Christ is stored with "AC", as the test
    // of year zero shows.
    EXPECT_EQ(r.EraText, "  ");
    EXPECT_DOUBLE_EQ(r.SiteLongitude, 12.5);
    EXPECT_DOUBLE_EQ(r.SiteLatitude, 41.9);
    // The name is a fixed-length field of 42, so the expected text has to go through FixedText
    // too; a plain "Roma" would not be the same value.
    EXPECT_EQ(r.SiteName, FixedText("Roma", 42));
    EXPECT_EQ(r.TimeZone, 1);
    // The height and kind of the saved settings stay.
    EXPECT_EQ(r.SiteHeight, 250.0f);
    EXPECT_EQ(r.SiteKind, 1);
    // The record keeps this flag as a number, and -1 means it is on; the session's text "(autom.)"
    // below says the same thing.
    EXPECT_EQ(r.DeltaTAuto, -1);
    EXPECT_EQ(r.TimeZoneAuto, -1);
    EXPECT_EQ(f.state().DeltaTModeText, "(autom.)");
    EXPECT_EQ(f.state().AirPressure, 1010);
    EXPECT_TRUE(f.state().RefractionOn);
}

// A load that fails still hands back a window object, with loaded() false, and the window then
// leaves the frame once pending events have run. The message has to name the file that could not
// be read.
TEST(EclipseMain, MissingParameterFilesCloseTheWindowWithAMessage)
{
    EclipseFixture f;
    // Removed after the fixture has set up its folders and before the window opens, since the
    // parameter files are read during the load.
    std::filesystem::remove(f.program.path() / "parametri" / "World.dat");
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->loaded());
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_TRUE(f.messages.last().contains("World.dat"));
    QApplication::processEvents();
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Eclipse")), nullptr);
}

// One window serves the whole table, so a refused row is checked against the year that an earlier
// row left behind. An accepted year reaches both the session and the settings file; a refused one
// gives one beep and changes neither.
TEST(EclipseMain, YearCheckTable)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* text;
        bool bc;
        bool accepted;
        int year;
    };
    // Years before Christ are stored astronomically, so 4713 becomes 1 - 4713 = -4712, the
    // earliest one taken; 6500 is the last after Christ. Fractions round to the nearest year and
    // halves to the even one: 2002,7 gives 2003, 2002,5 gives 2002 and 2003,5 gives 2004. A minus
    // sign is dropped, and an empty box is refused.
    const Case cases[] = {
        {"4713", true, true, -4712}, {"4714", true, false, 0},   {"6500", false, true, 6500},
        {"6501", false, false, 0},   {"2002,7", false, true, 2003}, {"2002,5", false, true, 2002},
        {"2003,5", false, true, 2004}, {"-2002", false, true, 2002}, {"", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        child<QLineEdit>(w, "Anno401")->setText(QString::fromLatin1(c.text));
        // setChecked moves the button without sending the clicked signal. The year is therefore
        // checked once, by the direct call below, and the count of beeps stays exact.
        child<QRadioButton>(w, c.bc ? "Annooption_0" : "Annooption_1")->setChecked(true);
        // The three values are taken after the fields are filled and just before the check, so any
        // difference found later belongs to the check itself.
        const std::string before = test::slurp(f.settingsFile());
        const int yearBefore = f.state().Year;
        const int beeps = f.messages.beeps;
        // The handler is called directly, so no real change of focus is needed and the row does
        // not depend on which widget is active.
        w->Anno401_LostFocus();
        if (c.accepted) {
            EXPECT_EQ(f.messages.beeps, beeps);
            EXPECT_EQ(f.state().Year, c.year);
            EXPECT_EQ(f.settings().Year, c.year);
        } else {
            // Exactly one more beep than before. The settings file is compared whole, so even
            // rewriting it with other content would show.
            EXPECT_EQ(f.messages.beeps, beeps + 1);
            EXPECT_EQ(f.state().Year, yearBefore);
            EXPECT_EQ(test::slurp(f.settingsFile()), before);  // nothing saved
        }
    }
}

// With a per-user folder that takes no file, each change would fail to save:
// the user is told once, and again only after a save has succeeded.
TEST(EclipseMain, AnUnsavableSettingsFileIsReportedOnceUntilASaveSucceeds)
{
    EclipseFixture f;
    const QString unsaved = QStringLiteral("Non riesco a salvare le impostazioni in Eclipse.cfg");
    // Counts only messages of kind "error" with exactly this text, so another message cannot be
    // taken for the one about saving. Adding a bool to n adds 1 for a match and 0 otherwise.
    const auto errors = [&] {
        int n = 0;
        for (const auto& m : f.messages.messages) n += m.kind == "error" && m.text == unsaved;
        return n;
    };
    // A file where the folder of the settings belongs: nothing can be saved there.
    const auto block = [&] { f.user.write("parametri", "not a folder"); };
    // Blocked before the window opens, because loading already saves the settings; that first save
    // gives the first message.
    block();
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(errors(), 1);
    child<QLineEdit>(w, "Anno401")->setText(QStringLiteral("2027"));
    // The button is checked already, yet click() still sends its signal, which checks the year in
    // the box and tries to save. The same trick forces a save at the two later steps.
    child<QRadioButton>(w, "Annooption_1")->click();
    EXPECT_EQ(f.state().Year, 2027);
    child<QPushButton>(w, "Calcolacmd")->click();
    QApplication::processEvents();
    ASSERT_NE(f.eventList(), nullptr);
    // The computation has run and its list is open although nothing could be saved: a failing save
    // must not stop the work.
    EXPECT_EQ(errors(), 1);

    // Removes the plain file that took the folder's name. The next save can then make the folder
    // itself, which reading the year back from the file confirms.
    std::filesystem::remove(f.user / "parametri");
    child<QRadioButton>(w, "Annooption_1")->click();
    EXPECT_EQ(f.settings().Year, 2027);
    EXPECT_EQ(errors(), 1);

    // remove_all and not remove, because by now the name belongs to a folder with the settings
    // file in it, and remove refuses a folder that is not empty.
    std::filesystem::remove_all(f.user / "parametri");
    block();
    child<QRadioButton>(w, "Annooption_1")->click();
    EXPECT_EQ(errors(), 2);
    // The total shows that the two error messages were the only messages of the whole test.
    EXPECT_EQ(f.messages.messages.size(), 2u);
}

// 6000 lies within the range after Christ, which ends at 6500, but beyond the 4713 allowed before
// Christ. Changing only the era therefore makes the year invalid, and the last accepted year
// stays.
TEST(EclipseMain, ChangingTheEraChecksTheYearAgain)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "Anno401")->setText(QStringLiteral("6000"));
    w->Anno401_LostFocus();
    EXPECT_EQ(f.state().Year, 6000);
    const int beeps = f.messages.beeps;
    // click() and not setChecked, because the check of the year hangs on the user's click.
    child<QRadioButton>(w, "Annooption_0")->click();
    EXPECT_EQ(f.messages.beeps, beeps + 1);
    EXPECT_EQ(f.state().Year, 6000);
}

// Goes through real focus changes and key presses, since the order of "leaving the box" and
// "button pressed" is what is tested. After the refusal by Tab there is 1 beep. Enter adds one,
// from the command, for 2; a mouse click adds one for leaving the box and one for the command, for
// 3.
TEST(EclipseMain, ComputeAfterARefusedYearBeepsAgainAndShowsTheListInFront)
{
    struct Case {
        const char* source;
        bool click;  // "&Calcola" clicked, else Enter in the year box
        int beeps;   // after "&Calcola"
    };
    // A click leaves the box for the button first, which refuses the year
    // once more before "&Calcola" checks it.
    const Case cases[] = {{"click", true, 3}, {"Enter", false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseFixture f;
        Eclipse* w = f.open();
        ASSERT_NE(w, nullptr);
        auto* year = child<QLineEdit>(w, "Anno401");
        // The box needs the real focus, because Tab and the click below must make it lose the
        // focus as they would for a user.
        year->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), year);
        // A year out of range, left with Tab: refused, the focus back in the box.
        QTest::keyClicks(year, "7000");
        QTest::keyClick(year, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(f.messages.beeps, 1);
        EXPECT_EQ(QApplication::focusWidget(), year);
        // Still the year the window started with: the refused 7000 did not reach the session.
        EXPECT_EQ(f.state().Year, 2001);
        // "&Calcola" beeps again and lists the last accepted year in front.
        if (c.click) {
            // Pressed, held while pending events run, let go: as a hand clicks.
            auto* calcola = child<QPushButton>(w, "Calcolacmd");
            // Press and release are sent apart, with the event loop run between them, so anything
            // queued by the loss of focus happens while the button is down. The command must still
            // arrive at the release.
            QTest::mousePress(calcola, Qt::LeftButton);
            QApplication::processEvents();
            QTest::mouseRelease(calcola, Qt::LeftButton);
        } else
            QTest::keyClick(year, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.messages.beeps, c.beeps);
        Dati1* list = f.eventList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(f.state().Year, 2001);
        // A refused year gives the focus back to its box in the main window. The list must
        // nevertheless end up as the active window with the focus inside it.
        EXPECT_EQ(f.frame().area()->activeSubWindow(), list->parentWidget());
        EXPECT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    }
}

// The year is counted astronomically, where year 0 is the year 1 before Christ. The box says 0
// after Christ, the session keeps 0, and the historical year and era are saved as -1 and "AC".
TEST(EclipseMain, YearZeroAfterChristIsSavedAsOneBeforeChrist)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    child<QLineEdit>(w, "Anno401")->setText(QStringLiteral("0"));
    w->Anno401_LostFocus();
    EXPECT_EQ(f.settings().Year, 0);
    EXPECT_EQ(f.settings().HistoricalYear, -1);
    EXPECT_EQ(f.settings().EraText, "AC");
}

// The choice between Sun and Moon takes effect at the next computation or search. Until then the
// open event list stays, even though it shows the other kind of eclipse.
TEST(EclipseMain, MoonOptionChangesOnlyTheCaption)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2001");
    ASSERT_NE(f.eventList(), nullptr);
    child<QRadioButton>(w, "SoleLuna_1")->click();
    EXPECT_EQ(w->windowTitle(), "ECLISSI DI LUNA");
    EXPECT_NE(f.eventList(), nullptr);
    child<QRadioButton>(w, "SoleLuna_0")->click();
    EXPECT_EQ(w->windowTitle(), "ECLISSI DI SOLE");
}

// The solar eclipses of 2027 as NASA's Five Millennium Canon lists them
// (tests/data/eclipses/solar_1901_2100.csv): date of greatest eclipse and type.
TEST(EclipseMain, ComputeListsTheSolarEclipsesOf2027AsTheCatalogueDoes)
{
    struct Listed {
        std::string date;  // dd/mm/yyyy
        char type;
    };
    std::vector<Listed> catalogue;
    std::ifstream in(std::string(ORVO_TEST_DATA_DIR) + "/eclipses/solar_1901_2100.csv");
    std::string line;
    while (std::getline(in, line)) {
        // rfind with start position 0 can match at the beginning only, so this is a test for lines
        // starting with "2027-".
        if (line.rfind("2027-", 0) != 0) continue;
        // Four nested searches reach the fourth comma, and the + 1 steps to the first character of
        // the fifth field, the type.
        const std::size_t typeAt = line.find(',', line.find(',', line.find(',', line.find(',') + 1) + 1) + 1) + 1;
        // Turns the catalogue's yyyy-mm-dd into the list's dd/mm/yyyy: "2027-08-02" gives
        // "02/08/2027". Of the type field the first letter alone is kept, so a further letter
        // after it does not matter.
        catalogue.push_back({line.substr(8, 2) + "/" + line.substr(5, 2) + "/2027", line[typeAt]});
    }
    // Stops here if the data file could not be read. With an empty catalogue the loop below would
    // have nothing to compare.
    ASSERT_EQ(catalogue.size(), 2u);

    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), "Lista Eventi");
    EXPECT_EQ(list->helpContext(), 220);
    ASSERT_EQ(list->list()->count(), static_cast<int>(catalogue.size()));
    // The list has no word of its own for a hybrid eclipse in this table; the letter H is expected
    // as "Anulare".
    const std::map<char, QString> words = {{'A', "Anulare"}, {'T', "Totale"}, {'P', "Parziale"}, {'H', "Anulare"}};
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(catalogue[i].date);
        const QString row = list->list()->item(static_cast<int>(i))->text();
        // Rows have fixed columns: 87 characters in all, the type in 32 characters from column 1
        // and the date in 10 characters from column 60. Other code and tests cut rows by position,
        // so a shift by one column breaks them.
        EXPECT_EQ(row.size(), 87);
        EXPECT_EQ(row.mid(60, 10), QString::fromStdString(catalogue[i].date));
        EXPECT_TRUE(row.mid(1, 32).startsWith(words.at(catalogue[i].type))) << row.toStdString();
    }
    EXPECT_EQ(list->list()->currentRow(), 0);
    // The list counts its rows from 0 and the session's selection from 1, so row 0 is selection 1.
    EXPECT_EQ(f.state().SelectedIndex, 1);
    EXPECT_EQ(f.state().StepUtSeconds, 60);
    EXPECT_EQ(f.state().StepLonArcsec, 1800);
    // After a computation the main window's site panels answer no double click.
    EXPECT_FALSE(child<QStatusBar>(w, "StatusBar1")->isEnabled());
}

// First checks the panel for a fixed delta T, then puts one hand-made row into the session's table
// to check every column of the row text at once.
TEST(EventList, RowsAndPanelWithAFixedDeltaT)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    // The fixed mode and its value are put both in the session and in the settings file before the
    // computation, so the two agree whichever of them is read.
    f.state().DeltaTAuto = false;
    // Delta T is kept in days: 64 seconds divided by 86400. The panel shows it in minutes, and 64
    // / 60 = 1.067 becomes "01,07m".
    f.state().DeltaT = 64.0 / 86400.0;
    ASSERT_TRUE(SaveEclipseSettings(f.state(), f.services.files).ok());
    computeYear(w, "1999");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(panelText(list, "DeltaT"), "TU = TDT - 00h01,07m(fisso) ");

    // The total eclipse of 1999 with delta T fixed at 0.
    EclipseYearRow row;
    row.TypeText = FixedText("Totale", 32);
    row.Magnitude = 1.029f;
    row.HemisphereText = FixedText("Boreale", 12);
    // Julian days begin at noon, and 2451402.0 is noon on 11 August 1999. This value is 0.0625 day
    // less, one and a half hours, so it stands for 10:30 that morning, the "10h30,00m" expected
    // below.
    row.Jd = 2451401.9375;
    row.Year = 1999;
    f.state().YearTable = EclipseYearTable{};
    // The table counts its rows from 1. Count has to be set beside it, as it tells how many rows
    // are filled.
    f.state().YearTable.Rows.set(1, row);
    f.state().YearTable.Count = 1;
    // With delta T at 0 the time shown in the row is the one in Jd, with nothing subtracted.
    f.state().DeltaT = 0.0;
    // Rebuilds the list from the session's table without computing anything, so the hand-made row
    // is shown as it was put in.
    list->FillYearEclipseList();
    ASSERT_EQ(list->list()->count(), 1);
    EXPECT_EQ(list->list()->item(0)->text(),
              " Totale                           1,029  Boreale            11/08/1999        10h30,00m");
}

// The notes file is compared byte for byte with a text built from the rows on the screen: title,
// blank line, column heading, rows, blank line, with carriage return and line feed as line ends.
// Then the one program start that the launcher recorded is checked.
TEST(EventList, NotesFileIsWrittenAndOpenedInTheTextEditor)
{
    EclipseFixture f;
    // A folder holding a single script named like the desktop's opener becomes the whole PATH. The
    // program looked up is then known, whatever is installed on the machine; the script has to be
    // executable to be found as a program.
    test::TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\n");
    ::chmod(opener.c_str(), 0755);
    ScopedEnv path("PATH", bin.path().string());
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    toolbarButton(list, "Note")->trigger();
    const auto notes = f.user.path() / "parametri" / "Notevent.txt";
    std::string expected = "ECLISSI DI SOLE\r\n\r\n"
                           "                                GRANDEZZA     VISIBILITA`       DATA             T.U.\r\n";
    for (int i = 0; i < list->list()->count(); ++i) expected += list->list()->item(i)->text().toStdString() + "\r\n";
    expected += "\r\n";
    EXPECT_EQ(test::slurp(notes), expected);
    ASSERT_EQ(f.launcher.starts.size(), 1u);
    // The opener is started by its full path, with the path of the notes file as its one argument.
    EXPECT_EQ(f.launcher.starts[0].program.toStdString(), opener.string());
    EXPECT_EQ(f.launcher.starts[0].arguments, QStringList{QString::fromStdString(notes.string())});
    EXPECT_TRUE(f.messages.messages.empty());
}

// The rows are there and the command runs, but the file cannot be written. The message has to name
// the file, and the editor must not be started on a file that was not written.
TEST(EventList, UnwritableNotesFileIsNamedAndOpensNoEditor)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    // A folder where the file should be: it cannot be replaced.
    std::filesystem::create_directories(f.user.path() / "parametri" / "Notevent.txt" / "x");
    // A folder with something in it cannot be replaced by a file, whereas an empty one could
    // perhaps be removed first; hence the inner "x".
    list->mnunotedati_Click();
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_TRUE(f.messages.last().contains("Notevent.txt")) << f.messages.last().toStdString();
    EXPECT_TRUE(f.launcher.starts.empty());
}

// The same failure is reached from two windows. The opener is found and started but ends with exit
// code 3, and PATH holds no editor to fall back on. One start and one message are therefore
// expected.
TEST(EventList, AnOpenerThatFindsNoEditorIsReported)
{
    struct Case {
        const char* source;
        bool limits;  // "&Blocco Note" of the limits window, else of the event list
    };
    const Case cases[] = {{"event list", false}, {"limits window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseFixture f;
        test::TempDir bin;
        const auto opener = bin.write("xdg-open", "#!/bin/sh\nexit 3\n");
        ::chmod(opener.c_str(), 0755);
        ScopedEnv path("PATH", bin.path().string());
        // The launcher reports this exit code for the opener, so it is set before the command
        // runs; the script ends with the same code.
        f.launcher.openerExit = 3;
        // Opens the limits window by way of the event list, so both windows exist and either one
        // can be the source of the command. The last two arguments choose solar or lunar and the
        // row, counted from 0.
        Limiti* limits = openLimits(f, "2027", false, 0);
        ASSERT_NE(limits, nullptr);
        QWidget* window = c.limits ? static_cast<QWidget*>(limits) : f.eventList();
        toolbarButton(window, c.limits ? "Blocco" : "Note")->trigger();
        ASSERT_EQ(f.launcher.starts.size(), 1u);
        EXPECT_EQ(f.launcher.starts[0].program.toStdString(), opener.string());
        EXPECT_EQ(f.messages.last(), "Non riesco ad aprire il file nell'editor di testo");
    }
}

// Follows the fallback in its order: the opener is started and fails, the program named by VISUAL
// is not in PATH and is passed over, and the one named by EDITOR is found and started. Since the
// file opens in the end, no message appears.
TEST(EventList, TheNotesOpenInTheUsersEditorWhenTheOpenerFails)
{
    EclipseFixture f;
    test::TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\nexit 1\n");
    const auto editor = bin.write("mousepad", "#!/bin/sh\n");
    ::chmod(opener.c_str(), 0755);
    ::chmod(editor.c_str(), 0755);
    ScopedEnv path("PATH", bin.path().string());
    ScopedEnv visual("VISUAL", "vim");  // not installed: skipped
    ScopedEnv editorName("EDITOR", "mousepad");
    f.launcher.openerExit = 1;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    toolbarButton(f.eventList(), "Note")->trigger();
    const QString notes = QString::fromStdString((f.user.path() / "parametri" / "Notevent.txt").string());
    ASSERT_EQ(f.launcher.starts.size(), 2u);
    EXPECT_EQ(f.launcher.starts[0].program.toStdString(), opener.string());
    EXPECT_EQ(f.launcher.starts[1].program.toStdString(), editor.string());
    // The fallback gets the same file as the opener did.
    EXPECT_EQ(f.launcher.starts[1].arguments, QStringList{notes});
    EXPECT_TRUE(f.messages.messages.empty());
}

// With PATH set to an empty folder neither an opener nor an editor can be found. The notes file is
// written all the same, since writing comes before looking for a program, and the user can still
// open it by hand.
TEST(EventList, WithoutAnEditorTheMessageNamesNoProgram)
{
    EclipseFixture f;
    test::TempDir empty;
    ScopedEnv path("PATH", empty.path().string());
    ScopedEnv visual("VISUAL", "");
    ScopedEnv editor("EDITOR", "");
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    f.eventList()->mnunotedati_Click();
    EXPECT_EQ(f.messages.last(), "Non riesco ad aprire il file nell'editor di testo");
    EXPECT_TRUE(std::filesystem::exists(f.user.path() / "parametri" / "Notevent.txt"));
}

// Either of two session flags blocks the list: one for a running computation, one for a running
// presentation. While one is set, a new row, the exit button and closing the window are all
// refused; once it is cleared they work again.
TEST(EventList, BusyListIgnoresClicksButtonsAndClosing)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->list()->count(), 2);
    // Pointers to the two flags let one loop body set and clear each in turn. The flag is cleared
    // at the end of the pass, so the passes do not mix.
    for (bool* flag : {&f.state().Busy, &f.state().PresentationRunning}) {
        *flag = true;
        list->list()->setCurrentRow(1);
        EXPECT_EQ(f.state().SelectedIndex, 1);
        // The refusal has to show in the list too. Row 1 was asked for, but the list goes back to
        // row 0, so what is highlighted agrees with the selection in the session.
        EXPECT_EQ(list->list()->currentRow(), 0);
        toolbarButton(list, "Esci")->trigger();
        // Closing the window in code is refused as well, not just the button that normally leads
        // to it.
        list->unload();
        QApplication::processEvents();
        EXPECT_NE(f.eventList(), nullptr);
        *flag = false;
    }
    list->list()->setCurrentRow(1);
    EXPECT_EQ(f.state().SelectedIndex, 2);
    toolbarButton(list, "Esci")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.eventList(), nullptr);
}

// Every click on the list closes the sky view and the limits window, also a
// click on the row already selected; a double click then observes it.
TEST(EventList, AClickOnTheSelectedRowClosesTheSkyViewAndTheLimitsWindow)
{
    EclipseFixture f;
    ASSERT_NE(openLimits(f, "1999", false, 1), nullptr);
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    QListWidget* rows = list->list();
    toolbarButton(list, "Osserva")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(f.state().SkyViewOpen);
    ASSERT_NE(f.limits(), nullptr);
    // The click is aimed at the middle of the second row in the coordinates of the viewport, since
    // that widget, not the list around it, receives the mouse events.
    const QPoint second = rows->visualItemRect(rows->item(1)).center();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, second);
    QApplication::processEvents();
    EXPECT_EQ(f.limits(), nullptr);
    EXPECT_FALSE(f.state().SkyViewOpen);
    // The selection is the same as before the click; the closing came from the click itself.
    EXPECT_EQ(f.state().SelectedIndex, 2);
    // The double click opens the view, and its second press closes nothing.
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, second);
    QApplication::processEvents();
    EXPECT_TRUE(f.state().SkyViewOpen);
    // The keyboard's change of row closes it too.
    rows->setFocus();
    QTest::keyClick(rows, Qt::Key_Up);
    QApplication::processEvents();
    // The Up key went from the second row to the first, which the session counts as 1.
    EXPECT_EQ(f.state().SelectedIndex, 1);
    EXPECT_FALSE(f.state().SkyViewOpen);
}

// The "Postazione" button: released for the primary site, pressed for a place
// from the list, and for the occasional site neither pressed nor sunken but
// greyed, so that each kind looks like itself.
TEST(EventList, EachSiteKindHasItsOwnLookOnThePostazioneButton)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    QAction* button = toolbarButton(list, "Postazione");
    // The action has no looks of its own; the toolbar makes a tool button for it, and that widget
    // is the one to photograph.
    auto* tool = qobject_cast<QToolButton*>(list->findChild<QToolBar*>()->widgetForAction(button));
    ASSERT_NE(tool, nullptr);
    // Sets the kind in the session, lets the list refresh its indicators and runs pending events
    // before the picture is taken, so that the repainted button is caught.
    const auto look = [&](SiteKind kind) {
        f.state().SiteKind = kind;
        list->RefreshSiteIndicators();
        QApplication::processEvents();
        return tool->grab().toImage();
    };
    const QImage primary = look(SiteKind::Primary);
    EXPECT_FALSE(button->isChecked());
    const QImage placeList = look(SiteKind::PlaceList);
    EXPECT_TRUE(button->isChecked());
    const QImage occasional = look(SiteKind::Occasional);
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(tool->isDown());
    EXPECT_NE(occasional, primary);
    EXPECT_NE(occasional, placeList);
    EXPECT_NE(primary, placeList);
    // Going back to the first kind has to give the very same picture, which shows that neither the
    // grey nor the pressed look is left over.
    EXPECT_EQ(look(SiteKind::Primary), primary);
}

TEST(EventList, ClosingTheMainWindowClosesTheList)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    ASSERT_NE(f.eventList(), nullptr);
    w->unload();
    QApplication::processEvents();
    EXPECT_EQ(f.eventList(), nullptr);
    EXPECT_EQ(f.frame().openWindow(QStringLiteral("Eclipse")), nullptr);
}

// The tip is armed by one call and shown when its timer runs out. The timer's handler is called
// directly, so the test does not wait the 1000 milliseconds.
TEST(EventList, HoverTipOverTheList)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    list->tip()->armOrHide(false, list->list());
    EXPECT_TRUE(list->tip()->timer()->isActive());
    EXPECT_EQ(list->tip()->timer()->interval(), 1000);
    list->tip()->Timer1_Timer();
    EXPECT_TRUE(list->tip()->picture()->isVisible());
    EXPECT_EQ(list->tip()->picture()->text(), " Per osservare: Doppio clic o Invio ");
    // With true the same call hides the tip, and no widget is needed for that.
    list->tip()->armOrHide(true, nullptr);
    EXPECT_FALSE(list->tip()->picture()->isVisible());
}

// Signs become letters and numbers get the user's symbols: longitude -11.25 reads "011,250°W" with
// three digits before the comma, latitude 0 counts as north, and the height 12000 takes a dot for
// the thousands. The main window puts a blank on either side of the name; the event list does not.
TEST(EclipseSitePanels, ShowTheSiteWithTheUsersSymbols)
{
    EclipseFixture f("-11.25,0,\"Roma\",\"\",0,\"S\",\"\"\r\n");
    f.saveSettingsBefore(12000.0f, SiteKind::Primary);
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(panelText(w, "Localit"), " Roma ");
    EXPECT_EQ(panelText(w, "Longit"), QString::fromUtf8("Long. 011,250°W"));
    EXPECT_EQ(panelText(w, "Latit"), QString::fromUtf8("Latit. 00,000°N"));
    EXPECT_EQ(panelText(w, "Altit"), "Alt. 12.000m.");
    EXPECT_EQ(panelText(w, "Aiuto"), "F1 per aiuto");
    computeYear(w, "2027");
    ASSERT_NE(f.eventList(), nullptr);
    EXPECT_EQ(panelText(f.eventList(), "Localit"), "Roma");
}

// A label left to guess its format would show the tags as bold type. Asking for the text alone
// would not reveal that, since text() returns the source either way; the format is therefore
// checked too.
TEST(EclipseSitePanels, NamesFromFilesAreShownAsPlainText)
{
    EclipseFixture f("12.5,41.9,\"<b>Roma</b>\",\"\",1,\"S\",\"\"\r\n");
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    QLabel* name = child<QLabel>(w, "StatusBar1_Localit");
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    EXPECT_EQ(name->text(), " <b>Roma</b> ");
}

// The place name is long on purpose. For several panels of both windows the text must fit between
// the margins and the panel must end inside the window.
TEST(EclipseSitePanels, TheEventListAndTheLimitsWindowShowTheWholePlaceName)
{
  // A twip is 1/1440 inch, so 15 twips per pixel is a screen of 96 dots per inch and 12 one of
  // 120. Sizes derived from twips differ between the two, while the fonts follow rules of their
  // own.
  for (const double twipsPerPixel : {15.0, 12.0}) {
    SCOPED_TRACE(twipsPerPixel);
    EclipseFixture f("-74.006,40.7143,\"NEW YORK CITY         NEW YORK\",\"\",-5,\"S\",\"\"\r\n");
    f.services.twipsPerPixel = twipsPerPixel;
    Limiti* limits = openLimits(f, "1999", false, 1);
    ASSERT_NE(limits, nullptr);
    struct Case {
        const char* source;
        QWidget* window;
    };
    const Case cases[] = {{"event list", f.eventList()}, {"limits window", limits}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        ASSERT_NE(c.window, nullptr);
        QApplication::processEvents();
        for (const char* key : {"Localit", "Longit", "Latit", "Altit", "DeltaT"}) {
            SCOPED_TRACE(key);
            QLabel* panel = child<QLabel>(c.window, (std::string("StatusBar1_") + key).c_str());
            if (std::string(key) == "Localit") {
                EXPECT_EQ(panel->text(), "NEW YORK CITY         NEW YORK");
            }
            const QMargins m = panel->contentsMargins();
            // What counts is the width left between the panel's margins. The text is measured in
            // the panel's own font, so the check holds for whichever font the machine provides.
            EXPECT_GE(panel->width() - m.left() - m.right(), QFontMetricsF(panel->font()).horizontalAdvance(panel->text()))
                << panel->text().toStdString();
            // The panel lies inside the window.
            EXPECT_LT(panel->mapTo(c.window, QPoint(panel->width() - 1, 0)).x(), c.window->width());
        }
    }
  }
}

// Follows an entered site from the dialog through the session and the settings file to the panels.
// West is stored as a negative longitude, so 74 W becomes -74. The time zone is on automatic and
// follows from it: -74 / 15 = -4.93, rounded to -5.
TEST(EclipseOccasionalSite, DoubleClickOnAPanelEntersTheSite)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    QLabel* panel = child<QLabel>(w, "StatusBar1_Longit");
    // The double click does not return until the dialog has closed; the second function runs
    // meanwhile and reads the preset values before it replaces them.
    withModalDialog([&] { QTest::mouseDClick(panel, Qt::LeftButton); },
                    [](InputAnno* d) {
                        EXPECT_EQ(d->windowTitle(), "Coordinate terrestri");
                        EXPECT_EQ(d->txtLongitudine->text(), "012,5000");
                        EXPECT_EQ(d->cmbLongitudine->currentText(), "E");
                        EXPECT_EQ(d->txtLatitudine->text(), "41,9000");
                        d->txtLongitudine->setText(QStringLiteral("74"));
                        // The second entry of this list is the western letter; the dialog opened
                        // on "E".
                        d->cmbLongitudine->setCurrentIndex(1);
                        d->txtLatitudine->setText(QStringLiteral("40,75"));
                        d->txtAltezza->setText(QStringLiteral("10"));
                        d->cmdCoordinate->click();
                    });
    EXPECT_EQ(f.state().SiteKind, SiteKind::Occasional);
    EXPECT_EQ(f.state().TimeZone, -5);
    const EclipseSettingsRecord r = f.settings();
    // 3 is the number under which the occasional site is saved; a place from the list is saved as
    // 2.
    EXPECT_EQ(r.SiteKind, 3);
    EXPECT_EQ(r.SiteName, FixedText("Localit\xC3\xA0 occasionale", 42));
    EXPECT_DOUBLE_EQ(r.SiteLongitude, -74.0);
    EXPECT_DOUBLE_EQ(r.SiteLatitude, 40.75);
    EXPECT_EQ(r.SiteHeight, 10.0f);
    EXPECT_EQ(panelText(w, "Localit"), QString::fromUtf8(" Località occasionale "));
    EXPECT_EQ(panelText(w, "Longit"), QString::fromUtf8("Long. 074,000°W"));
}

// First a longitude just out of range is refused and the dialog stays open, then it is left by its
// exit button. Neither step may touch the file or the site.
TEST(EclipseOccasionalSite, CancelLeavesTheSettingsFileAsItWas)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    const std::string before = test::slurp(f.settingsFile());
    withModalDialog([&] { QTest::mouseDClick(child<QLabel>(w, "StatusBar1_Localit"), Qt::LeftButton); },
                    [](InputAnno* d) {
                        d->txtLongitudine->setText(QStringLiteral("181"));
                        d->cmdCoordinate->click();  // refused: the dialog stays
                        d->cmdEsceAnno->click();
                    });
    EXPECT_EQ(test::slurp(f.settingsFile()), before);
    // Leaving the dialog marks it as cancelled for its caller; once the caller has finished, the
    // mark is expected to be off again, so it cannot mislead the next dialog.
    EXPECT_FALSE(f.state().DialogCancelled);
    EXPECT_EQ(f.state().SiteKind, SiteKind::Primary);
    EXPECT_DOUBLE_EQ(f.state().SiteLongitude, 12.5);
}

// The dialog opened from the list works on the same session as the one opened from the main
// window. Changing just the letter of the latitude turns 41.9 N into 41.9 S, and the panels of
// both windows have to show it at once.
TEST(EclipseOccasionalSite, FromTheEventListRefreshesBothWindows)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    withModalDialog([&] { QTest::mouseDClick(child<QLabel>(list, "StatusBar1_Latit"), Qt::LeftButton); },
                    [](InputAnno* d) {
                        d->cmbLatitudine->setCurrentIndex(1);
                        d->cmdCoordinate->click();
                    });
    EXPECT_EQ(panelText(list, "Latit"), QString::fromUtf8("Latit. 41,900°S"));
    EXPECT_EQ(panelText(w, "Latit"), QString::fromUtf8("Latit. 41,900°S"));
    EXPECT_EQ(panelText(list, "Localit"), QString::fromUtf8("Località occasionale"));
    EXPECT_EQ(f.settings().SiteKind, 3);
}

// Each row fills the dialog and presses OK. A refusal gives one beep, marks the dialog as
// cancelled and puts the focus in the field at fault; an acceptance gives no beep and stores the
// values.
TEST(EclipseInputDialog, CoordinateRefusalsBeepAndKeepTheFocus)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* lon;
        const char* lat;
        const char* height;
        const char* focus;  // empty: accepted
    };
    // The limits themselves are allowed: 180 and 90 pass, while 180,0001 and 90,0001 do not. A
    // height above 12000 is refused, and so is text that is no number. An empty height is taken as
    // 0.
    const Case cases[] = {
        {"180", "90", "", ""},           {"180,0001", "0", "0", "txtLongitudine"},
        {"0", "90,0001", "0", "txtLatitudine"}, {"abc", "0", "0", "txtLongitudine"},
        {"0", "0", "12001", "txtAltezza"}, {"0", "0", "alto", "txtAltezza"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lon) + " " + c.lat + " " + c.height);
        // The dialog is built by hand and shown without a loop of its own, so the test can press
        // its buttons and look at it in between. The layout for coordinates has to be chosen
        // before it is shown, as the same class also serves for the time zone.
        InputAnno d(f.frame(), w);
        d.layoutCoordinates();
        d.show();
        d.activateWindow();
        d.txtLongitudine->setText(QString::fromLatin1(c.lon));
        d.txtLatitudine->setText(QString::fromLatin1(c.lat));
        d.txtAltezza->setText(QString::fromLatin1(c.height));
        const int beeps = f.messages.beeps;
        d.cmdCoordinate->click();
        if (*c.focus == 0) {
            EXPECT_FALSE(f.state().DialogCancelled);
            EXPECT_EQ(f.messages.beeps, beeps);
            EXPECT_EQ(f.state().SiteHeight, 0.0f);
        } else {
            EXPECT_TRUE(f.state().DialogCancelled);
            EXPECT_EQ(f.messages.beeps, beeps + 1);
            // Asks the dialog for its own focus widget instead of asking the application, so the
            // answer does not depend on the dialog being the active window.
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(),
                      QString::fromLatin1(c.focus));
        }
    }
}

// The letter lists must let Tab and Enter through although they ignore typed letters. A list that
// swallowed all keys would trap the user; one that took them all would change its letter when W or
// S is typed.
TEST(EclipseInputDialog, TabAndEnterMoveOnFromTheLetterLists)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    InputAnno d(f.frame(), w);
    d.layoutCoordinates();
    d.show();
    // Key presses and the application-wide focus are used below, and the application has a focus
    // widget only when one of its windows is active.
    QApplication::setActiveWindow(&d);
    d.txtLongitudine->setFocus();
    QApplication::processEvents();
    // Tab walks the tab order through both lists; a typed letter changes no list.
    QWidget* const order[] = {d.cmbLongitudine, d.txtLatitudine, d.cmbLatitudine, d.txtAltezza};
    for (QWidget* next : order) {
        SCOPED_TRACE(next->objectName().toStdString());
        // Taken afresh in each pass, so the walk starts from wherever the last Tab really led.
        QWidget* here = QApplication::focusWidget();
        if (auto* list = qobject_cast<QComboBox*>(here)) {
            QTest::keyClick(list, Qt::Key_W);
            QTest::keyClick(list, Qt::Key_S);
            EXPECT_EQ(list->currentIndex(), 0);
        }
        QTest::keyClick(here, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Enter on a list presses OK.
    d.cmbLatitudine->setFocus();
    QTest::keyClick(d.cmbLatitudine, Qt::Key_Return);
    // The dialog was not run in a loop, so its outcome is read from result().
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_FALSE(f.state().DialogCancelled);
}

// Goes through four lists in two dialogs. The dialogs share the session with one another, which is
// why the mark for cancelling is cleared in each pass.
TEST(EclipseInputDialog, EscOnALetterListLeavesTheDialogAsFromAnyField)
{
    // The letter lists take no typing, yet Esc there leaves the dialog as it
    // does from the text boxes beside them.
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    struct Case {
        const char* dialog;
        const char* list;
    };
    for (const Case c : {Case{"InputAnno", "cmbLongitudine"}, Case{"InputAnno", "cmbLatitudine"},
                         Case{"Ricerca", "cmbDaAnnoRic"}, Case{"Ricerca", "cmbAAnnoRic"}}) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.list);
        std::unique_ptr<QDialog> d;
        // The coordinates dialog has to be given its layout before it is handled through the
        // common base type; the range dialog has just one.
        if (std::string(c.dialog) == "InputAnno") {
            auto input = std::make_unique<InputAnno>(f.frame(), w);
            input->layoutCoordinates();
            d = std::move(input);
        } else {
            d = std::make_unique<Ricerca>(f.frame(), w);
        }
        // Without this the mark set by one pass of the range dialog would satisfy the check in the
        // next.
        f.state().DialogCancelled = false;
        d->show();
        QApplication::setActiveWindow(d.get());
        auto* list = d->findChild<QComboBox*>(QString::fromLatin1(c.list));
        ASSERT_NE(list, nullptr);
        list->setFocus();
        QApplication::processEvents();
        QTest::keyClick(list, Qt::Key_Escape);
        // This is the check that proves the dialog was left: Rejected is also the result of a
        // dialog that has not been answered yet.
        EXPECT_FALSE(d->isVisible());
        EXPECT_EQ(d->result(), QDialog::Rejected);
        if (std::string(c.dialog) == "Ricerca") {
            EXPECT_TRUE(f.state().DialogCancelled);
        }
    }
}

// The same dialog class in its second layout: the value is shown without its sign and the letter
// list carries the direction, so -5 appears as "5" and "W". 13 is refused with a titled message;
// 3,5 east is rounded to the zone 4.
TEST(EclipseInputDialog, TimeZoneMode)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    f.state().TimeZone = -5;
    InputAnno d(f.frame(), w);
    d.layoutTimeZone();
    EXPECT_EQ(d.windowTitle(), "Imposta il fuso locale");
    EXPECT_EQ(d.txtVariabile->text(), "5");
    EXPECT_EQ(d.cmbLongitudine->currentText(), "W");
    // Asks whether the field would be visible if the dialog were shown; the dialog is not shown in
    // this test, so isVisible() would be false for all its fields.
    EXPECT_FALSE(d.txtLongitudine->isVisibleTo(&d));
    d.txtVariabile->setText(QStringLiteral("13"));
    d.cmdFuso->click();
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages.back().title, "Imposta il fuso locale");
    EXPECT_EQ(f.messages.last(), "Valore del fuso fuori campo!");
    EXPECT_TRUE(f.state().DialogCancelled);
    // The mark left by the refusal has to be cleared by the accepted value, as the check after the
    // click shows.
    d.txtVariabile->setText(QStringLiteral("3,5"));
    d.cmbLongitudine->setCurrentIndex(0);
    d.cmdFuso->click();
    EXPECT_FALSE(f.state().DialogCancelled);
    EXPECT_EQ(f.state().TimeZone, 4);
}

TEST(EclipseOccasionalSite, AfterAComputationTheMainWindowsPanelsOpenNothing)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    bool opened = false;
    // Runs at the first turn of any event loop. If the double click did open a dialog, this notes
    // it and closes it, so the test fails instead of hanging; if not, it runs in processEvents and
    // finds nothing.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    QTest::mouseDClick(child<QLabel>(w, "StatusBar1_Localit"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    // The event list's "DeltaT" panel opens nothing either.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    QTest::mouseDClick(child<QLabel>(f.eventList(), "StatusBar1_DeltaT"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

// The pop-up menu runs a loop of its own, so it has to be read and closed by a timer set
// beforehand. The same menu is expected over the list and over the main window, apart from the
// title.
TEST(EclipseWindowList, RightButtonPopsUpTheOpenWindows)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    // For the list the events go to its viewport, the widget under the mouse.
    for (QWidget* over : {static_cast<QWidget*>(list->list()->viewport()), static_cast<QWidget*>(w)}) {
        QStringList entries;
        QString title;
        QTimer::singleShot(0, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                title = menu->title();
                for (QAction* a : menu->actions()) entries << a->text();
                menu->close();
            }
        });
        // A lone release is enough, because the menu comes up when the right button is let go.
        QTest::mouseRelease(over, Qt::RightButton, {}, QPoint(5, 5));
        EXPECT_TRUE(entries.contains("Lista Eventi")) << entries.join("|").toStdString();
        EXPECT_TRUE(entries.contains("ECLISSI DI SOLE")) << entries.join("|").toStdString();
        // The two titles differ in the letter that carries the shortcut mark, so they cannot be
        // compared as one text.
        EXPECT_EQ(title, over == w ? "F&inestre" : "Fi&nestre");
    }
}

// The coordinates dialog, the search range dialog and the place editor, each
// opened from the main window as the user opens it, are fixed dialogs with a
// close box and no minimise or maximise button; the close box leaves them as
// their own exit button does.
TEST(EclipseDialogs, FixedDialogsWithACloseBoxOnly)
{
    // Holds the class name expected and the user's way to open the dialog; both have to match, so
    // a button that opens another dialog is noticed.
    struct Case {
        const char* dialog;
        std::function<void(Eclipse*)> open;
    };
    const Case cases[] = {
        {"InputAnno", [](Eclipse* w) { QTest::mouseDClick(child<QLabel>(w, "StatusBar1_Longit"), Qt::LeftButton); }},
        {"Ricerca", [](Eclipse* w) { QTest::mouseClick(child<QPushButton>(w, "Ricercacmd"), Qt::LeftButton); }},
        {"ElencoPostazioni",
         [](Eclipse* w) { QTest::mouseClick(child<QPushButton>(w, "Postazionecmd"), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        EclipseFixture f;
        Eclipse* w = f.open();
        ASSERT_NE(w, nullptr);
        // Read after the window has loaded, since loading itself saves the settings.
        const std::string settings = test::slurp(f.settingsFile());
        QString seen;
        const bool opened = test::withModal<QDialog>([&] { c.open(w); }, [&](QDialog& d) {
            // The class name comes with its namespace; the part after the last "::" is what the
            // table holds.
            seen = QString::fromLatin1(d.metaObject()->className()).section(QStringLiteral("::"), -1);
            const Qt::WindowFlags flags = d.windowFlags();
            EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
            EXPECT_TRUE(flags & Qt::WindowTitleHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            // Equal smallest and largest sizes are what makes the dialog fixed.
            EXPECT_EQ(d.minimumSize(), d.maximumSize());
            // Acts as the close box does. The checks after it show that no dialog is left open and
            // that neither the site nor the file has changed.
            d.close();
        });
        ASSERT_TRUE(opened);
        EXPECT_EQ(seen, QString::fromLatin1(c.dialog));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(f.state().SiteKind, SiteKind::Primary);
        EXPECT_EQ(test::slurp(f.settingsFile()), settings);
    }
}

// A function takes the editor's place here, so the handling around it can be tested without the
// dialog. The mark SiteChanged is what tells an OK from leaving.
TEST(EclipsePlaceEditor, AnOkIsFollowedAndSavedOtherwiseTheSavedSiteReturns)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    EclipseState& s = f.state();
    // The mark is set as an OK would set it. Afterwards it is expected to be cleared, the time
    // zone to follow the longitude (30 / 15 = 2) and the new place to be in the file.
    launchPlaceEditor(f.frame(), w, [&] {
        s.SiteLongitude = 30.0;
        s.SiteName = FixedText("Il Cairo", 42);
        s.SiteKind = SiteKind::PlaceList;
        s.SiteChanged = true;
    });
    EXPECT_FALSE(s.SiteChanged);
    EXPECT_EQ(s.TimeZone, 2);
    EXPECT_DOUBLE_EQ(f.settings().SiteLongitude, 30.0);
    EXPECT_EQ(f.settings().SiteKind, 2);
    // Left without OK: whatever the editor touched, the saved site is back.
    launchPlaceEditor(f.frame(), w, [&] { s.SiteLongitude = -100.0; });
    // The second call left the mark unset, so its -100 is dropped and the saved 30 is read back.
    EXPECT_DOUBLE_EQ(s.SiteLongitude, 30.0);
    EXPECT_EQ(s.SiteName, FixedText("Il Cairo", 42));
}

namespace {

// Minutes of the day of a row's time: hour at column hourAt (0-based), minutes after "h ".
double rowMinutes(const QString& row, int hourAt)
{
    return row.mid(hourAt, 2).toInt() * 60.0 + row.mid(hourAt + 4, 5).replace(',', '.').toDouble();
}

// Counts the actions shown on the toolbar; the number depends on the kind of eclipse, 15 for a
// solar and 13 for a lunar one in the layout test.
int visibleButtons(Limiti* w) { return orvo::test::visibleActions(w->toolbar()); }

}  // namespace

// The dialog edits the map style kept in the session. An item is picked first and then its colour,
// so the colour goes to the item picked last; the OK button ends the dialog with the change
// accepted.
TEST(LimitsWindow, ItsColoursCommandEditsTheMapStyleOfTheLevel)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    QAction* button = toolbarButton(w, "LimCol");
    ASSERT_TRUE(button->isVisible() && button->isEnabled());
    const bool seen = orvo::test::withModal<ZoomOpz>([&] { button->trigger(); }, [](ZoomOpz& d) {
        // A total eclipse: the central line can be chosen, and is shown.
        EXPECT_TRUE(d.option(MapStyleItem::Totality)->isEnabled());
        EXPECT_TRUE(d.checkBox(MapStyleItem::Totality)->isChecked());
        EXPECT_FALSE(d.option(MapStyleItem::MaxZone)->isEnabled());
        d.option(MapStyleItem::UmbraLimits)->click();
        d.Option1[13]->click();
        d.Command1->click();
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(f.state().MapStyle.UmbraLimitColour[0], 13);
    EXPECT_TRUE(f.state().MapStyle.EditAccepted);
}

// "Limiti e Colori" shows its button pressed, lets pending events run and
// only then opens the dialog; the button is released when the dialog closes.
TEST(LimitsWindow, TheColoursButtonShowsPressedWhileItsDialogIsOpen)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    auto* tool = qobject_cast<QToolButton*>(w->toolbar()->widgetForAction(toolbarButton(w, "LimCol")));
    ASSERT_NE(tool, nullptr);
    // Both flags start with the value that fails the test, so a timer that did not run cannot pass
    // for a correct order.
    bool pressedBeforeTheDialog = false;
    bool dialogBeforeTheYield = true;
    QTimer::singleShot(0, [&] {
        pressedBeforeTheDialog = tool->isDown();
        dialogBeforeTheYield = qobject_cast<ZoomOpz*>(QApplication::activeModalWidget()) != nullptr;
    });
    bool pressedWithTheDialog = false;
    // The click has already sent its release by the time the dialog is up, so a button still down
    // at this point is held down by the program and not by the mouse.
    const bool seen = orvo::test::withModal<ZoomOpz>([&] { QTest::mouseClick(tool, Qt::LeftButton); },
                                                     [&](ZoomOpz& d) {
                                                         pressedWithTheDialog = tool->isDown();
                                                         d.reject();
                                                     });
    EXPECT_TRUE(seen);
    EXPECT_TRUE(pressedBeforeTheDialog);
    EXPECT_FALSE(dialogBeforeTheYield);
    EXPECT_TRUE(pressedWithTheDialog);
    EXPECT_FALSE(tool->isDown());
}

// The map sequence hides the window's six menus and lets pending events
// run before the map is drawn; the menus come back afterwards.
TEST(LimitsWindow, TheMapSequenceHidesItsSixMenusAndYieldsBeforeTheMap)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    const char* const menus[] = {"mnuosserva", "set_circostanze", "set_globo_opzioni", "disp_mappa", "eclitticale",
                                 "mnunotelimiti"};
    std::map<QString, bool> before;
    for (const char* m : menus) before[QString::fromLatin1(m)] = w->entry(QString::fromLatin1(m))->isVisible();
    auto* bar = w->findChild<QMenuBar*>(QStringLiteral("Limiti_menus"));
    ASSERT_NE(bar, nullptr);
    // The entry is clicked at its place in the menu bar, so the command runs inside the handling
    // of a real mouse click. The geometry has to be read before the click, while the entry is
    // still shown.
    const QRect mappa = bar->actionGeometry(w->entry(QStringLiteral("disp_mappa")));
    ASSERT_TRUE(mappa.isValid());
    std::vector<QString> shown;
    // Starts as true so that the test fails if the timer does not run before the map opens.
    bool mapBeforeTheYield = true;
    QTimer::singleShot(0, [&] {
        mapBeforeTheYield = f.state().MapOpen;
        for (const char* m : menus)
            if (w->entry(QString::fromLatin1(m))->isVisible()) shown.push_back(QString::fromLatin1(m));
    });
    QTest::mouseClick(bar, Qt::LeftButton, {}, mappa.center());
    QApplication::processEvents();
    EXPECT_FALSE(mapBeforeTheYield);
    // The text after << is evaluated only if the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(shown.empty()) << shown.front().toStdString();
    EXPECT_TRUE(f.state().MapOpen);
    for (const char* m : menus)
        EXPECT_EQ(w->entry(QString::fromLatin1(m))->isVisible(), before[QString::fromLatin1(m)]) << m;
    // The map commands wait for the map to close.
    EXPECT_FALSE(w->entry(QStringLiteral("disp_mappa"))->isEnabled());
    EXPECT_FALSE(toolbarButton(w, "LimCol")->isEnabled());
}

// Checks the row of the greatest eclipse against catalogue figures with room for rounding. The
// columns are cut by position: time at 39, longitude at 51, latitude at 63 and magnitude at 73,
// each followed by its letter or unit.
TEST(LimitsWindow, TheSolarReportOf11August1999AgreesWithTheCatalogue)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Limiti");
    EXPECT_EQ(f.state().ListType, ListType::SolarGeneral);
    ASSERT_EQ(w->list()->count(), 5);
    EXPECT_TRUE(w->list()->isVisible());
    EXPECT_EQ(w->list()->currentRow(), 0);
    const QString max = w->list()->item(2)->text();
    SCOPED_TRACE(max.toStdString());
    EXPECT_TRUE(max.startsWith("Fase   Centrale         11/08/1999"));
    // NASA: greatest eclipse 11:04:09 TD with delta T 64 s, magnitude 1.0286;
    // the row is in UT with the program's delta T (within a second of 64 s here).
    constexpr double kCatalogueUtMinutes = 11 * 60 + 3 + 5.0 / 60.0;
    // The catalogue's 11:04:09 less 64 seconds gives 11:03:05, the figure compared here to within
    // one minute. The hour begins at column 39 of a solar row.
    EXPECT_NEAR(rowMinutes(max, 39), kCatalogueUtMinutes, 1.0);
    EXPECT_NEAR(max.mid(73, 5).replace(',', '.').toDouble(), 1.0286, 0.005);
    EXPECT_NEAR(max.mid(51, 8).replace(',', '.').toDouble(), 24.3, 0.2);
    EXPECT_EQ(max.mid(59, 2), " E");
    EXPECT_NEAR(max.mid(63, 7).replace(',', '.').toDouble(), 45.1, 0.2);
    EXPECT_EQ(max.mid(70, 2), " N");
    EXPECT_TRUE(f.state().ReportText.rfind("CIRCOSTANZE GENERALI\r\n\r\n", 0) == 0);
    EXPECT_TRUE(f.limits()->findChild<QLabel*>("StatusBar1_DeltaT")->text().startsWith("TU = TDT - 00h 01"));
}

// A total lunar eclipse has seven rows, and the greatest phase is the fourth of them. Its columns
// differ from those of a solar row: the time starts at 45, the magnitude at 57 and the length of
// totality at 62.
TEST(LimitsWindow, TheLunarReportOf21January2000AgreesWithTheCatalogue)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(f.state().ListType, ListType::LunarGeneral);
    ASSERT_EQ(w->list()->count(), 7);
    const QString max = w->list()->item(3)->text();
    SCOPED_TRACE(max.toStdString());
    EXPECT_TRUE(max.startsWith("   Massimo dell'Eclisse       21/01/2000"));
    // NASA: greatest eclipse 04:44 UT (to the minute), umbral magnitude 1.330,
    // totality 2 x 39 minutes.
    EXPECT_NEAR(rowMinutes(max, 45), 4 * 60 + 44, 1.0);
    EXPECT_NEAR(max.mid(57, 5).replace(',', '.').toDouble(), 1.330, 0.005);
    // Twice 39 minutes are 78 minutes, written as "01h18m". The hours are compared as text and the
    // minutes to within 2.
    EXPECT_EQ(max.mid(62, 6), "   01h");
    EXPECT_NEAR(max.mid(68, 2).toInt(), 18, 2);
    EXPECT_TRUE(w->entry("eclitticale")->isVisible());
}

// Every text of the limits window writes numbers with the user's decimal
// comma: the general reports, the local reports, the listings and the panel.
TEST(LimitsWindow, ReportsAndListingsShareTheUsersDecimalSeparator)
{
    struct Case {
        const char* source;
        const char* year;
        bool lunar;
        int row;
        const char* command;  // empty: the general report the window opens on
        int listRow;
        const char* text;     // a piece of that list row
    };
    const Case cases[] = {
        {"solar general report, 11/08/1999", "1999", false, 1, "", 2, "11h 03,11m  024,3065 E  45,0839 N 1,029  02,38m"},
        {"central line of 11/08/1999", "1999", false, 1, "disp_totalita", 0,
         "09h 28,52m   064,4063° W   40,5793° N   00,7745m   1,014"},
        {"solar local report, 11/08/1999 at Roma", "1999", false, 1, "circost_loc", 2, "12h 08,90m"},
        {"lunar general report, 21/01/2000", "2000", true, 0, "", 3, "04h 43,57m  1,332   01h18m"},
        {"lunar local report, 21/01/2000 at Roma", "2000", true, 0, "circost_loc", 2, "04h 43,57m 1,332 visibile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseFixture f;
        Limiti* w = openLimits(f, c.year, c.lunar, c.row);
        ASSERT_NE(w, nullptr);
        if (*c.command) w->entry(QString::fromLatin1(c.command))->trigger();
        QApplication::processEvents();
        // Stops before item() is asked for a row that is not there, which would give a null
        // pointer.
        ASSERT_GT(w->list()->count(), c.listRow);
        const QString row = w->list()->item(c.listRow)->text();
        EXPECT_TRUE(row.contains(QString::fromUtf8(c.text))) << row.toStdString();
        // Searches for a point between two digits. A point after a word or a letter is allowed, so
        // an abbreviation does not fail the test.
        EXPECT_FALSE(row.contains(QRegularExpression(QStringLiteral("\\d\\.\\d")))) << row.toStdString();
        EXPECT_FALSE(QString::fromStdString(f.state().ReportText).contains(QRegularExpression(QStringLiteral("\\d\\.\\d"))))
            << f.state().ReportText;
        EXPECT_TRUE(w->findChild<QLabel*>("StatusBar1_DeltaT")->text().contains(QLatin1Char(',')));
    }
}

// The place is moved to where the eclipse cannot be seen. At longitude 150 east the clock is ten
// hours ahead: the solar eclipse at 11 UT falls at 21 hours, and the lunar one at 4:44 UT falls in
// the early afternoon.
TEST(LimitsWindow, TheNotVisibleBoxesAreTitledLocalCircumstances)
{
    struct Case {
        const char* source;
        const char* year;
        bool lunar;
        int row;
    };
    const Case cases[] = {{"solar, 11/08/1999 from the western Pacific", "1999", false, 1},
                          {"lunar, 21/01/2000 from the western Pacific", "2000", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        EclipseFixture f;
        Limiti* w = openLimits(f, c.year, c.lunar, c.row);
        ASSERT_NE(w, nullptr);
        f.state().SiteLongitude = 150.0;
        f.state().SiteLatitude = -10.0;
        // The observer's geocentric position is derived from the coordinates, so it has to be
        // computed again after they are set by hand; otherwise the old place would still be used.
        UpdateObserverGeocentric(f.state());
        ASSERT_TRUE(SaveEclipseSettings(f.state(), f.services.files).ok());
        w->entry("circost_loc")->trigger();
        ASSERT_FALSE(f.messages.messages.empty());
        const auto& box = f.messages.messages.back();
        EXPECT_EQ(box.kind, "titled");
        EXPECT_EQ(box.title, "CIRCOSTANZE LOCALI");
        EXPECT_TRUE(box.text.startsWith(QString::fromUtf8("Invisibile dalla località\n"))) << box.text.toStdString();
    }
}

// Three kinds of eclipse, each with a fixture of its own, so no window or state carries over. A
// command that cannot apply to this kind at all is hidden; one that applies to the kind but not to
// this eclipse is shown and disabled.
TEST(LimitsWindow, LayoutByThePhases)
{
    {
        SCOPED_TRACE("partial solar, 5 February 2000");
        EclipseFixture f;
        Limiti* w = openLimits(f, "2000", false, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->list()->count(), 3);
        for (const char* n : {"disp_totalita", "disp_ombra"}) {
            // Visible and disabled: a partial eclipse has no central line and no umbra limits on
            // the ground, though it is a solar one.
            EXPECT_TRUE(w->entry(n)->isVisible()) << n;
            EXPECT_FALSE(w->entry(n)->isEnabled()) << n;
        }
        for (const char* k : {"LinTotSol", "LimOmbNord", "LimOmbSud"}) {
            EXPECT_TRUE(w->button(k)->isVisible()) << k;
            EXPECT_FALSE(w->button(k)->isEnabled()) << k;
        }
        for (const char* n : {"ineclpar", "fineclpar", "inecltot", "finecltot", "maxecl"})
            EXPECT_FALSE(w->entry(n)->isVisible()) << n;
        EXPECT_TRUE(w->entry("circost_loc")->isEnabled());
        // The chart is for lunar eclipses, so its button is disabled throughout for a solar one.
        EXPECT_FALSE(w->button("Grafico")->isEnabled());
        EXPECT_EQ(visibleButtons(w), 15);
        // The map style has to agree with the commands, since the colours dialog takes from it
        // which items can be chosen.
        EXPECT_FALSE(f.state().MapStyle.TotalityLineAvailable);
        EXPECT_FALSE(f.state().MapStyle.UmbraLimitsAvailable);
        EXPECT_EQ(w->helpContext(), 265);
    }
    {
        SCOPED_TRACE("penumbral lunar, 31 January 1999");
        EclipseFixture f;
        Limiti* w = openLimits(f, "1999", true, 0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->list()->count(), 3);
        for (const char* n : {"circost_loc", "ineclpar", "fineclpar", "inecltot", "finecltot"}) {
            EXPECT_TRUE(w->entry(n)->isVisible()) << n;
            // The Moon does not enter the umbra in a penumbral eclipse, so there are no partial or
            // total phases to list; the greatest phase still has a horizon of its own.
            EXPECT_FALSE(w->entry(n)->isEnabled()) << n;
        }
        for (const char* k : {"CircLoc", "InEclParz", "FinEclParz", "InEclTot", "FinEclTot"})
            EXPECT_FALSE(w->button(k)->isEnabled()) << k;
        EXPECT_TRUE(w->entry("maxecl")->isEnabled());
        for (const char* n : {"disp_totalita", "disp_ombra", "disp_penombra", "disp_massimo_st", "disp_inizio_st"})
            EXPECT_FALSE(w->entry(n)->isVisible()) << n;
        EXPECT_EQ(visibleButtons(w), 13);
    }
    {
        SCOPED_TRACE("total lunar, 21 January 2000");
        EclipseFixture f;
        Limiti* w = openLimits(f, "2000", true, 0);
        ASSERT_NE(w, nullptr);
        for (const char* n : {"circost_loc", "ineclpar", "fineclpar", "inecltot", "finecltot", "maxecl"})
            EXPECT_TRUE(w->entry(n)->isEnabled()) << n;
        for (const char* k : {"CircLoc", "InEclParz", "FinEclParz", "InEclTot", "FinEclTot", "MaxEcliLun"})
            EXPECT_TRUE(w->button(k)->isEnabled()) << k;
        EXPECT_EQ(visibleButtons(w), 13);
    }
}

// The topic is checked for a lunar eclipse, where it is 280.
TEST(LimitsWindow, HelpTopicByKind)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    w->entry("set_opz_lim")->trigger();
    ASSERT_FALSE(f.help.topics.empty());
    EXPECT_EQ(f.help.topics.back(), 280);
}

// The file holds the session's titles and the rows of the list as they stand on the screen. It is
// compared whole, so the blank lines and the heading's columns count too.
TEST(LimitsWindow, NotesFileAfterTheGeneralReport)
{
    EclipseFixture f;
    test::TempDir bin;
    const auto opener = bin.write("xdg-open", "#!/bin/sh\n");
    ::chmod(opener.c_str(), 0755);
    ScopedEnv path("PATH", bin.path().string());
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    w->button("Blocco")->trigger();
    const auto notes = f.user.path() / "parametri" / "Notelmts.txt";
    const std::string text = test::slurp(notes);
    // The byte \xB0 is the degree sign in a one-byte character set, so the file is expected in
    // such a set and not in UTF-8, where the sign takes two bytes.
    std::string expected = "\r\nCIRCOSTANZE GENERALI\r\n\r\n" + f.state().Solar.EclipseTitle + "\r\n\r\n" +
                           std::string(27, ' ') + "Data        Ist.(T.U.)    Long.\xB0      Lat.\xB0  Magnit. Durata\r\n";
    for (int i = 0; i < w->list()->count(); ++i) expected += w->list()->item(i)->text().toStdString() + "\r\n";
    EXPECT_EQ(text, expected + "\r\n");
    ASSERT_EQ(f.launcher.starts.size(), 1u);
    EXPECT_EQ(f.launcher.starts[0].arguments, QStringList{QString::fromStdString(notes.string())});
}

// Clearing the list first makes an ignored command visible: if the general report ran in spite of
// the flag, the list would not stay empty. After the flags are cleared the same button fills it
// with five rows again.
TEST(LimitsWindow, BusyToolbarIsIgnoredAndClosingRefusedWhilePresenting)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    for (bool* flag : {&f.state().Busy, &f.state().PresentationRunning}) {
        *flag = true;
        w->clearList();
        w->button("CircGen")->trigger();
        EXPECT_EQ(w->list()->count(), 0);
        w->button("Esci")->trigger();
        QApplication::processEvents();
        EXPECT_NE(f.limits(), nullptr);
        *flag = false;
    }
    w->button("CircGen")->trigger();
    EXPECT_EQ(w->list()->count(), 5);
    // Here the window is closed in code and not by its button, and a running presentation alone
    // must already stop it.
    f.state().PresentationRunning = true;
    w->unload();
    QApplication::processEvents();
    EXPECT_NE(f.limits(), nullptr);
    f.state().PresentationRunning = false;
    w->button("Esci")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.limits(), nullptr);
    EXPECT_FALSE(f.state().LimitiOpen);
}

// The size is laid down in twips and becomes pixels by division, cut down to whole ones: at 15
// twips per pixel 9825 gives 655 and 5295 gives 353. Any larger size falls back to this.
TEST(LimitsWindow, ResizingSnapsBackToTheLargestSize)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    const double tpp = f.frame().screenTwipsPerPixel();
    // The user drags the frame of the window (its sub-window in the frame).
    QWidget* frame = w->parentWidget() ? w->parentWidget() : w;
    frame->resize(4000, 4000);
    QApplication::processEvents();
    const QWidget* widget = w;
    EXPECT_EQ(widget->width(), static_cast<int>(9825 / tpp));
    EXPECT_EQ(widget->height(), static_cast<int>(5295 / tpp));
    // The toolbar stays centred.
    EXPECT_NEAR(w->toolbar()->x() * 2 + w->toolbar()->width(), widget->width(), 1);
}

// The frame gets its size before the windows open, as their places are chosen on opening. No
// control of the main window that the user still needs may lie under the limits window.
TEST(LimitsWindow, OpensClearOfTheMainWindowsCommandsAndYear)
{
    // The frame on a full-HD screen at 1.5 device pixels per pixel (1280 x 720
    // window pixels), where the commands beside the picture came under the
    // limits window, and on a larger one.
    for (const QSize frameSize : {QSize(1280, 720), QSize(1600, 1000)}) {
        SCOPED_TRACE(std::to_string(frameSize.width()) + " x " + std::to_string(frameSize.height()));
        EclipseFixture f;
        f.frame().resize(frameSize);
        QApplication::processEvents();
        Limiti* limits = openLimits(f, "1999", false, 1);
        ASSERT_NE(limits, nullptr);
        auto* main = qobject_cast<Eclipse*>(f.frame().openWindow(QStringLiteral("Eclipse")));
        ASSERT_NE(main, nullptr);
        const QWidget* limitsFrame = limits->parentWidget();
        // Both rectangles are taken in screen coordinates, since the two windows have different
        // parents. The outer sub-window counts, with its title bar and border.
        const QRect covered(limitsFrame->mapToGlobal(QPoint(0, 0)), limitsFrame->size());
        for (const char* name : {"Calcolacmd", "Postazionecmd", "Ricercacmd", "Escicmd", "Anno401", "SoleLuna_0", "SoleLuna_1"}) {
            const QWidget* control = child<QWidget>(main, name);
            const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_FALSE(covered.intersects(place)) << name;
        }
    }
}

// The local report replaces the general one in the same list instead of opening a window of its
// own.
TEST(LimitsWindow, LocalCircumstancesOfTheSolarEclipseAppearHere)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    w->entry("circost_loc")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::SolarLocal);
    EXPECT_GE(w->list()->count(), 3);
    EXPECT_TRUE(f.state().ReportText.rfind("CIRCOSTANZE LOCALI", 0) == 0);
}

// The window belongs to one eclipse, so choosing another row closes it, and closing the event list
// takes it along.
TEST(LimitsWindow, ANewSelectionOrClosingTheEventListClosesIt)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    Dati1* list = f.eventList();
    // Row 1 is the current one already, so the call changes nothing and the window stays.
    list->list()->setCurrentRow(1);
    QApplication::processEvents();
    EXPECT_NE(f.limits(), nullptr);
    list->list()->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_EQ(f.limits(), nullptr);
    list->start_limiti_Click();
    QApplication::processEvents();
    ASSERT_NE(f.limits(), nullptr);
    // The window opened anew belongs to the new selection: the first row's date, at column 24, is
    // that of the first eclipse of the year.
    EXPECT_EQ(f.limits()->list()->item(0)->text().mid(24, 10), "16/02/1999");
    list->unload();
    QApplication::processEvents();
    EXPECT_EQ(f.limits(), nullptr);
    EXPECT_EQ(f.eventList(), nullptr);
}

// A mouse move with no button held arms the tip, here with 500 milliseconds where the event list
// uses 1000. A key press hides it.
TEST(LimitsWindow, HoverTipOverTheListAndKeysHideIt)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w->list()->viewport(), &move);
    EXPECT_TRUE(w->tip()->timer()->isActive());
    EXPECT_EQ(w->tip()->timer()->interval(), 500);
    w->tip()->Timer1_Timer();
    EXPECT_TRUE(w->tip()->picture()->isVisible());
    EXPECT_EQ(w->tip()->picture()->text(), " Per osservare: Doppio clic o Invio ");
    // Enter in the list is taken by the list (it observes the row) and hides the tip.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // The event goes to the list directly, which shows that the list handles the key itself and
    // that the tip goes away on that path too.
    QApplication::sendEvent(w->list(), &enter);
    EXPECT_FALSE(w->tip()->picture()->isVisible());
    EXPECT_NE(f.limits(), nullptr);
}

// Each command refills the one list and sets the list type in the session. The columns checked are
// fixed places in the row, used in the same way for the other reports.
TEST(LimitsWindow, SolarListingsOfThe11August1999Eclipse)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    w->entry("disp_totalita")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::CentralLine);
    ASSERT_GT(w->list()->count(), 10);
    EXPECT_TRUE(w->list()->isVisible());
    EXPECT_EQ(w->list()->currentRow(), 0);
    const QString row = w->list()->item(0)->text();
    SCOPED_TRACE(row.toStdString());
    // The user's decimal comma, the minutes and the two degree columns.
    EXPECT_EQ(row.mid(10, 8), QStringLiteral("     ") + row.mid(15, 3));
    EXPECT_EQ(row.mid(21, 1), ",");
    EXPECT_EQ(row.mid(36, 1), "°");
    EXPECT_FALSE(w->button("Grafico")->isEnabled());

    // Kept to show that the list was really filled again: the northern limit of the umbra has
    // another number of rows than the central line.
    const int central = w->list()->count();
    w->button("LimOmbNord")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::UmbraLimitFirst);
    EXPECT_GT(w->list()->count(), 0);
    EXPECT_NE(w->list()->count(), central);
    w->button("LimPenSud")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::PenumbraSouth);
    EXPECT_TRUE(f.state().ReportText.find("Limiti Penombra Sud \r\n") != std::string::npos);
}

// A horizon listing shows besides its rows the point where the Moon stands overhead. That label
// belongs to these listings, so going back to the general report has to hide it.
TEST(LimitsWindow, HorizonListingsOfThe21January2000Eclipse)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    auto* zenith = w->findChild<QLabel*>("lblZenit");
    auto* point = w->findChild<QLabel*>("lblValZenit");
    w->button("InEclParz")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::HorizonU1);
    // The same number of points is expected again in the chart's test, where such a listing is not
    // something the chart can be drawn from.
    EXPECT_EQ(w->list()->count(), 145);
    EXPECT_TRUE(point->isVisible());
    EXPECT_EQ(zenith->text(), "Allo Zenit");
    // At U1 of 21 January 2000 (03:01 UT) the Moon stands over the Atlantic, west of Greenwich.
    EXPECT_TRUE(point->text().contains("° W")) << point->text().toStdString();
    w->button("FinEclTot")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::HorizonU3);
    EXPECT_EQ(zenith->text(), "Allo   Zenit ");
    w->entry("circost_gen")->trigger();
    EXPECT_FALSE(point->isVisible());
}

// The place is set to the same coordinates the fixture's site has, in full view of this eclipse,
// so the report fills the list instead of ending in a message.
TEST(LimitsWindow, LocalCircumstancesOfTheLunarEclipseAppearHere)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    f.state().SiteLongitude = 12.5;
    f.state().SiteLatitude = 41.9;
    // Must follow the two assignments above, since it derives the observer's position from them.
    UpdateObserverGeocentric(f.state());
    w->entry("circost_loc")->trigger();
    EXPECT_EQ(f.state().ListType, ListType::LunarLocal);
    EXPECT_EQ(w->list()->count(), 5);
    EXPECT_TRUE(w->list()->isVisible());
    EXPECT_TRUE(f.state().ReportText.rfind("CIRCOSTANZE LOCALI", 0) == 0);
}

namespace {

// Gives null when no chart is open, because qobject_cast passes a null pointer through; the tests
// use that to check that the chart is closed.
Eclittica* chartWindow(EclipseFixture& f)
{
    return qobject_cast<Eclittica*>(f.frame().openWindow(QStringLiteral("Eclittica")));
}

// Pixels of the chart's picture in colour.
int pixelsOf(const QImage& image, QColor colour)
{
    // Adding the comparison counts 1 for an equal pixel. The colour has to match exactly, so
    // shades made by smoothing are not counted.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += QColor(image.pixel(x, y)) == colour;
    return n;
}

}  // namespace

// The chart is drawn from the general report of the limits window. While it is open its command is
// switched off there, and closing it switches the command on again.
TEST(EclipticChartWindow, TheChartOf21January2000WithItsLegend)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->button("Grafico")->isEnabled());
    w->button("Grafico")->trigger();
    QApplication::processEvents();
    Eclittica* chart = chartWindow(f);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->windowTitle(), "GRAFICO ECLITTICALE");
    EXPECT_TRUE(f.state().ChartShown);
    EXPECT_TRUE(f.state().SkyRecomputeInstant);
    EXPECT_FALSE(w->button("Grafico")->isEnabled());
    EXPECT_FALSE(w->entry("eclitticale")->isEnabled());
    EXPECT_EQ(chart->parentWidget()->pos(), QPoint(0, 0));

    // The title and one legend line a listed row.
    const std::vector<std::string>& lines = chart->writtenLines();
    // Eight lines: the title and the seven rows of a total lunar eclipse.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], " " + QString::fromStdString(f.state().Lunar.EclipseTitle).trimmed().toStdString());
    // The legend counts from 1 and the list from 0. A legend line is the row without its leading
    // blanks, cut after 53 characters, with the number before it and the unit after it.
    for (int i = 1; i <= 7; ++i) {
        std::string row = w->list()->item(i - 1)->text().toStdString();
        row.erase(0, row.find_first_not_of(' '));
        EXPECT_EQ(lines[i], " (" + std::to_string(i) + ")" + row.substr(0, 53) + " di T.U.");
    }
    // White drawing on black; the legend black on white below.
    EXPECT_GT(pixelsOf(chart->chartImage(), Qt::white), 1000);
    EXPECT_EQ(QColor(chart->chartImage().pixel(2, 2)), QColor(Qt::black));
    EXPECT_EQ(QColor(chart->surface().pixel(chart->surface().width() - 2, chart->surface().height() - 2)),
              QColor(Qt::white));

    // One chart at a time: the command is off while it is open, and the
    // general circumstances do not turn it on.
    w->entry("circost_gen")->trigger();
    // Running the general report normally enables the chart's command for this eclipse, so this
    // checks that the open chart takes precedence.
    EXPECT_FALSE(w->button("Grafico")->isEnabled());

    // Closing it turns the command on again.
    chart->entry("mnueclittfine")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(chartWindow(f), nullptr);
    EXPECT_FALSE(f.state().ChartShown);
    EXPECT_TRUE(w->button("Grafico")->isEnabled());
    EXPECT_TRUE(w->entry("eclitticale")->isEnabled());
}

// Brings the limits window into a state where the chart's command is on while the list still holds
// horizon points. The chart must then refuse by itself, with a beep, since the command's state
// does not protect it.
TEST(EclipticChartWindow, AHorizonListingLeftByTheNotVisibleMessageDrawsNothing)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    w->button("InEclParz")->trigger();
    ASSERT_EQ(w->list()->count(), 145);
    // From the western Pacific the Moon has set: the message, then the
    // command comes back for this total eclipse over the 145 points.
    f.state().SiteLongitude = 150.0;
    f.state().SiteLatitude = -10.0;
    UpdateObserverGeocentric(f.state());
    w->entry("circost_loc")->trigger();
    ASSERT_TRUE(f.messages.last().startsWith(QString::fromUtf8("Invisibile dalla località")));
    ASSERT_TRUE(w->entry("eclitticale")->isEnabled());
    // Remembered to show that the refusal comes before the chart's rows are touched.
    const int chartRows = f.state().ChartRowCount;
    w->entry("eclitticale")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(f.messages.beeps, 1);
    EXPECT_EQ(chartWindow(f), nullptr);
    EXPECT_FALSE(f.state().ChartShown);
    EXPECT_EQ(f.state().ChartRowCount, chartRows);
}

// The handler is called directly, because the menu entry is hidden for a solar eclipse. It has to
// return without a window and, unlike the refusal for a horizon listing, without a beep.
TEST(EclipticChartWindow, NothingForASolarEclipse)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 1);
    ASSERT_NE(w, nullptr);
    w->eclitticale_Click();
    QApplication::processEvents();
    EXPECT_EQ(chartWindow(f), nullptr);
    EXPECT_EQ(f.messages.beeps, 0);
}

// The chart depends on the limits window and must not outlive it, nor leave the session's mark for
// an open chart set.
TEST(EclipticChartWindow, ClosingTheLimitsWindowClosesTheChart)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    w->entry("eclitticale")->trigger();
    ASSERT_NE(chartWindow(f), nullptr);
    w->entry("set_fine")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(chartWindow(f), nullptr);
    EXPECT_FALSE(f.state().ChartShown);
}

// Four entries exist in the menu but are kept hidden and disabled. Their handlers still work when
// called directly, which is needed here because triggering a disabled action does nothing.
TEST(EclipticChartWindow, HelpAndTheHiddenMenus)
{
    EclipseFixture f;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    w->entry("eclitticale")->trigger();
    Eclittica* chart = chartWindow(f);
    ASSERT_NE(chart, nullptr);
    chart->entry("mnueclittinfo")->trigger();
    ASSERT_FALSE(f.help.topics.empty());
    EXPECT_EQ(f.help.topics.back(), 282);
    for (const char* n : {"coloreclitticale", "backbianco", "backnero", "finlista"}) {
        EXPECT_FALSE(chart->entry(n)->isVisible()) << n;
        EXPECT_FALSE(chart->entry(n)->isEnabled()) << n;
    }
    // The background choice, kept out of use, still redraws black on white.
    chart->backbianco_Click();
    // A pixel near the corner belongs to the background, so its colour shows which of the two
    // backgrounds is drawn.
    EXPECT_EQ(QColor(chart->chartImage().pixel(2, 2)), QColor(Qt::white));
    EXPECT_TRUE(chart->entry("backbianco")->isChecked());
    chart->backnero_Click();
    EXPECT_EQ(QColor(chart->chartImage().pixel(2, 2)), QColor(Qt::black));
    EXPECT_FALSE(chart->entry("backbianco")->isChecked());
}

// Two copies are asked for, and the pages are expected to come from two runs of the drawing. The
// printer object's own copy count stays at 1, as otherwise the copies would multiply.
TEST(EclipticChartWindow, PrintsEachCopyAsAJobOfItsOwn)
{
    EclipseFixture f;
    const std::filesystem::path out = f.user.path() / "grafico.pdf";
    test::PdfPrinter service(out);
    service.copies = 2;
    f.services.printer = &service;
    Limiti* w = openLimits(f, "2000", true, 0);
    ASSERT_NE(w, nullptr);
    w->entry("eclitticale")->trigger();
    Eclittica* chart = chartWindow(f);
    ASSERT_NE(chart, nullptr);

    // A dialog that is not confirmed still counts as set up, but nothing is written; so the count
    // goes to 1 while the file does not exist.
    service.confirm = false;
    chart->entry("mnueclittstampa")->trigger();
    EXPECT_EQ(service.setUps, 1);
    EXPECT_FALSE(std::filesystem::exists(out));

    service.confirm = true;
    chart->entry("mnueclittstampa")->trigger();
    EXPECT_EQ(service.setUps, 2);
    ASSERT_TRUE(std::filesystem::exists(out));
    // A PDF file starts with these four characters, so this tells a real document from an empty or
    // half-made file.
    EXPECT_EQ(test::slurp(out).substr(0, 4), "%PDF");
    EXPECT_EQ(service.pages.size(), 2u);
    // The copies were this print's: the program's printer keeps its own.
    EXPECT_EQ(service.pdf.copyCount(), 1);
}

// ---- The visible-eclipse search -------------------------------------------

namespace {

// The years are kept as text, because the dialog's boxes take text and some cases leave a box
// empty. The last member has a default, so most cases can leave it out.
struct RangeEntry {
    const char* from;
    bool fromBC;
    const char* to;
    bool toBC;
    bool totalsOnly = false;
};

// Entry 0 of an era list is after Christ and entry 1 before. All five fields are set, so nothing
// preset by the dialog is left over.
void fillRange(Ricerca* d, const RangeEntry& e)
{
    d->txtdaannoric->setText(QString::fromLatin1(e.from));
    d->cmbDaAnnoRic->setCurrentIndex(e.fromBC ? 1 : 0);
    d->txtaannoric->setText(QString::fromLatin1(e.to));
    d->cmbAAnnoRic->setCurrentIndex(e.toBC ? 1 : 0);
    d->Check1->setChecked(e.totalsOnly);
}

// Runs handle once on the first modal Dialog to show (looked for at every
// pause of the event loop).
template <class Dialog, class Handle>
void whenModal(Handle handle)
{
    // Made on the heap because it has to live on after this function returns. handle is copied
    // into the connection, but whatever it captures by reference must still exist when the dialog
    // comes up.
    auto* timer = new QTimer;
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, [timer, handle] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped before handle runs: handle may start another event loop, in which the timer
            // would fire again and call it twice. The timer is deleted later and not at once,
            // because its own signal is still being delivered.
            timer->stop();
            timer->deleteLater();
            handle(dialog);
        }
    });
    timer->start();
}

// Presses "&Ricerca" with the range dialog filled and confirmed; during
// the search, duringSearch(wait box) runs at the first pause between years.
template <class During>
void search(Eclipse* w, bool lunar, const RangeEntry& e, During duringSearch)
{
    // Chooses solar or lunar without a click, as the search reads the choice when it starts.
    child<QRadioButton>(w, lunar ? "SoleLuna_1" : "SoleLuna_0")->setChecked(true);
    bool seen = false;
    whenModal<Ricerca>([&](Ricerca* d) {
        seen = true;
        fillRange(d, e);
        // The watcher for the wait box has to be in place before OK is pressed, because the search
        // follows straight after the range dialog closes and the click on "&Ricerca" does not
        // return until it is over.
        whenModal<Attesa>(duringSearch);
        d->cmdOKricerca->click();
    });
    // Blocks through the range dialog and the search. The functions that capture seen and e by
    // reference have therefore run before these go out of scope.
    child<QPushButton>(w, "Ricercacmd")->click();
    EXPECT_TRUE(seen);
    QApplication::processEvents();
}

void search(Eclipse* w, bool lunar, const RangeEntry& e)
{
    search(w, lunar, e, [](Attesa*) {});
}

// Gives null when no report is open; the tests use that to see whether a search was given up or
// its report closed.
EspRic* searchReport(EclipseFixture& f)
{
    return qobject_cast<EspRic*>(f.frame().openWindow(QStringLiteral("EspRic")));
}

QStringList reportLines(EspRic* r) { return r->text()->toPlainText().split(QLatin1Char('\n')); }

}  // namespace

// Each row gets a new fixture, so years stored by one row cannot satisfy the next. A refused range
// beeps, keeps the dialog open and puts the focus in the box at fault.
TEST(VisibleSearchWindows, TheRangeDialogAcceptsOrRefusesAsItShould)
{
    struct Case {
        RangeEntry entry;
        bool accepted;
        bool spanMessage;
        const char* focus;  // the box that takes the focus back
        double from, to;
    };
    // A span of 500 years is the longest allowed: 1000 to 1500 passes and 1000 to 1501 gives the
    // message. 5 before Christ is year -4. Empty boxes, a range running backwards and a year
    // beyond the limit are refused with a beep alone.
    const Case cases[] = {
        {{"1000", false, "1500", false}, true, false, "", 1000, 1500},
        {{"1000", false, "1501", false}, false, true, "txtaannoric", 1000, 1501},
        {{"5", true, "5", false}, true, false, "", -4, 5},
        {{"", false, "2000", false}, false, false, "txtdaannoric", 0, 0},
        {{"2000", false, "", false}, false, false, "txtaannoric", 0, 0},
        {{"2001", false, "2000", false}, false, false, "txtdaannoric", 0, 0},
        {{"7000", false, "7001", false}, false, false, "txtdaannoric", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry.from) + " .. " + c.entry.to);
        EclipseFixture f;
        Eclipse* w = f.open();
        ASSERT_NE(w, nullptr);
        Ricerca d(f.frame(), w);
        d.show();
        QApplication::setActiveWindow(&d);
        EXPECT_EQ(d.windowTitle(), QString::fromLatin1(kSearchDialogCaption));
        EXPECT_EQ(d.lblloca->text(), QStringLiteral("Per la localita` : ") + QString::fromStdString(f.state().SiteName));
        EXPECT_EQ(d.lbllongi->text(), QStringLiteral("Longitudine : 012,5000° E"));
        fillRange(&d, c.entry);
        const int beeps = f.messages.beeps;
        d.cmdOKricerca->click();
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(d.isVisible(), !c.accepted);
        // A refused range does not mark the dialog as cancelled, since it stays open for another
        // try; the coordinates dialog behaves differently here.
        EXPECT_EQ(f.state().DialogCancelled, false);
        // With the span message the two years have already been stored, so they are checked for
        // that refusal too. For the other refusals nothing is said about them.
        if (c.accepted || c.spanMessage) {
            EXPECT_EQ(f.state().SearchFromYear, c.from);
            EXPECT_EQ(f.state().SearchToYear, c.to);
        }
        if (!c.accepted) {
            EXPECT_EQ(f.messages.beeps, beeps + 1);
            EXPECT_EQ(d.focusWidget() ? d.focusWidget()->objectName() : QString(), QString::fromLatin1(c.focus));
        }
        // Compares both ways: the message must appear for the span that is too long and must not
        // appear in any other row.
        EXPECT_EQ(!f.messages.messages.empty() && f.messages.last() == QString::fromLatin1(kSearchSpanMessage),
                  c.spanMessage);
    }
}

// In this dialog Enter moves on like Tab until the OK button is reached. The era lists pass on
// Enter, Tab and Shift+Tab, but let neither arrow keys nor letters change their entry.
TEST(VisibleSearchWindows, EnterAndTabWalkTheFieldsAndTheErasTakeNoTyping)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    Ricerca d(f.frame(), w);
    d.show();
    QApplication::setActiveWindow(&d);
    d.txtdaannoric->setFocus();
    QTest::keyClicks(d.txtdaannoric, "1900");
    QWidget* order[] = {d.cmbDaAnnoRic, d.txtaannoric, d.cmbAAnnoRic, d.Check1, d.cmdOKricerca};
    for (QWidget* next : order) {
        // Sent to whatever has the focus, so a step that goes wrong shows at the place where it
        // happens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), next);
        if (next == d.cmbAAnnoRic) QTest::keyClick(next, Qt::Key_Down);  // swallowed
    }
    EXPECT_EQ(d.cmbAAnnoRic->currentText(), "D.C.");
    QTest::keyClick(d.cmbDaAnnoRic, Qt::Key_A);
    EXPECT_EQ(d.cmbDaAnnoRic->currentText(), "D.C.");
    // Tab moves on from the era lists too, and Shift+Tab back.
    d.cmbDaAnnoRic->setFocus();
    QTest::keyClick(d.cmbDaAnnoRic, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.txtaannoric);
    d.cmbAAnnoRic->setFocus();
    QTest::keyClick(d.cmbAAnnoRic, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), d.Check1);
    QTest::keyClick(d.Check1, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), d.cmbAAnnoRic);
    // "E&sce" cancels.
    d.cmdEscericerca->click();
    EXPECT_TRUE(f.state().DialogCancelled);
}

// The text has no layout manager's promise behind it in this test: its size is compared with the
// window's after opening and again after the window has been restored and made smaller.
TEST(VisibleSearchWindows, TheReportOpensMaximisedAndFollowsEveryResize)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    search(w, false, {"2000", false, "2001", false});
    EspRic* report = searchReport(f);
    ASSERT_NE(report, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(report->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    // Filling the area's viewport exactly shows that the window is really laid out as maximised
    // and not just marked so.
    EXPECT_EQ(sub->size(), f.frame().area()->viewport()->size());
    // The text 100 twips less wide than the window, down to its bottom.
    const int lessWide = static_cast<int>(100 / f.services.twipsPerPixel);
    auto laidOut = [&] {
        EXPECT_EQ(report->text()->width(), report->width() - lessWide);
        // bottom() is the last row inside the rectangle, one less than top plus height, so a text
        // reaching the window's edge ends at height - 1.
        EXPECT_EQ(report->text()->geometry().bottom(), report->height() - 1);
    };
    laidOut();
    // Restored from the window menu, then made smaller by the user.
    sub->systemMenu()->actions().constFirst()->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    sub->resize(600, 400);
    QApplication::processEvents();
    EXPECT_LT(report->width(), 600);
    laidOut();
}

// Where no printer is installed the print dialog offers a PDF file, and OK
// prints the report there.
TEST(VisibleSearchWindows, WithoutAPrinterTheReportPrintsToAPdfFile)
{
    // With a printer installed the dialog would offer that printer, and the test could send paper
    // to it; so it is skipped.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) GTEST_SKIP() << "a printer is installed";
    EclipseFixture f;
    QtPrinterService service;
    f.services.printer = &service;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    search(w, false, {"2000", false, "2001", false});
    EspRic* report = searchReport(f);
    ASSERT_NE(report, nullptr);
    const std::filesystem::path out = f.user.path() / "elenco.pdf";
    bool toFile = false;
    int copies = 0;
    const bool shown = test::withModal<QPrintDialog>(
        [&] { report->findChild<QAction*>(QStringLiteral("mnuElencostpTutto"))->trigger(); },
        [&](QPrintDialog& d) {
            toFile = d.testOption(QAbstractPrintDialog::PrintToFile);
            copies = d.printer()->copyCount();
            // Looks for the file name box by the object name Qt's dialog gives it. Without such a
            // box the name stays as preset, and the check for the file further down then fails.
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("filename")))
                name->setText(QString::fromStdString(out.string()));
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
    ASSERT_TRUE(shown);
    EXPECT_TRUE(toFile);
    EXPECT_EQ(copies, 1);
    ASSERT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(test::slurp(out).substr(0, 4), "%PDF");
}

// A list from an earlier computation is open when the search starts, and it has to be gone
// afterwards. The state during the search is noted from the wait box's handler, since it no longer
// holds once the search is over.
TEST(VisibleSearchWindows, ASearchClosesTheEventListAndOpensTheReport)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    computeYear(w, "2027");
    ASSERT_NE(f.eventList(), nullptr);
    bool modal = false, infoOff = false, keptOpen = false;
    QString caption, label;
    search(w, false, {"5", true, "5", false}, [&](Attesa* wait) {
        modal = wait->windowModality() == Qt::ApplicationModal;
        caption = wait->windowTitle();
        label = wait->lblannocalcolo->text();
        infoOff = !w->findChild<QMenu*>(QStringLiteral("set_info"))->menuAction()->isEnabled();
        // While the search runs the main window must refuse to close, because the search is still
        // working from its button's handler.
        keptOpen = !w->mayClose();
        EXPECT_TRUE(f.state().SearchMode);
    });
    EXPECT_EQ(f.eventList(), nullptr);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(infoOff);
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(caption, "CALCOLO VISIBILITA` LOCALE dal  5AC al  5  ");
    EXPECT_EQ(label, "\nCalcolo l'anno  5 AC\nAttendi !");  // the first year, -4
    EXPECT_TRUE(w->findChild<QMenu*>(QStringLiteral("set_info"))->menuAction()->isEnabled());
    EXPECT_FALSE(f.state().SearchMode);
    // The wait box may still exist as a child of the main window, so it is asked whether it is
    // visible and not whether it is there.
    for (Attesa* wait : w->findChildren<Attesa*>()) EXPECT_FALSE(wait->isVisible());
    EspRic* report = searchReport(f);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), "Elenco Eclissi");
    const QStringList lines = reportLines(report);
    ASSERT_GT(lines.size(), 9);
    EXPECT_EQ(lines[0], QString(27, ' ') + "ELENCO ECLISSI DI SOLE");
    EXPECT_EQ(lines[4], QString(27, ' ') + "Dall'anno 5 AC  all'anno 5   ");
    EXPECT_EQ(f.state().Year, 5);  // the session as the last year left it
    report->findChild<QAction*>(QStringLiteral("mnuhelp"))->trigger();
    EXPECT_EQ(f.help.topics.back(), 218);
    // A new search closes the old report first; closing the report forgets it.
    report->unload();
    QApplication::processEvents();
    // The report's text lives in the session and not just in the window, so closing the window has
    // to empty it.
    EXPECT_TRUE(f.state().SearchReportText.empty());
}

// The search is stopped at its first pause, after the year 2000 has been done. What was found so
// far is still reported, with a line saying that the user broke it off, and the totals count the
// finished part.
TEST(VisibleSearchWindows, AnnullaOrEscEndsTheReportAfterTheYearInProgress)
{
    for (const bool esc : {false, true}) {
        SCOPED_TRACE(esc ? "Esc" : "Annulla");
        EclipseFixture f;
        Eclipse* w = f.open();
        ASSERT_NE(w, nullptr);
        search(w, true, {"2000", false, "2100", false}, [&](Attesa* wait) {
            if (esc) {
                QTest::keyClick(wait->Command1, Qt::Key_Escape);
            } else {
                wait->Command1->click();
            }
        });
        EspRic* report = searchReport(f);
        ASSERT_NE(report, nullptr);
        const QStringList lines = reportLines(report);
        // Fourteen lines: eight of heading, one eclipse, a blank one, the note about the
        // interruption, another blank one and two totals. The later checks rely on these
        // positions.
        ASSERT_EQ(lines.size(), 14);
        EXPECT_TRUE(lines[8].contains("21/01/2000")) << lines[8].toStdString();
        EXPECT_EQ(lines[9], "");
        EXPECT_EQ(lines[10], "Ricerca interrotta dall'utente.");
        EXPECT_EQ(lines[11], "");
        EXPECT_EQ(lines[12], "Totale eclissi nel periodo n.1");
        EXPECT_EQ(lines[13], "di cui possibili Totali n.1");
        EXPECT_EQ(f.state().Year, 2000);
    }
}

// Makes the engine fail in the middle of a search and checks that all that the search switched is
// back: the wait box hidden, the search mode off, the info menu on and the window free to close.
TEST(VisibleSearchWindows, AnEngineFailureClosesTheWaitBoxAndOpensNoReport)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    whenModal<Ricerca>([&](Ricerca* d) {
        fillRange(d, {"6500", false, "6500", false});
        d->cmdOKricerca->click();
        // The dialog has accepted a valid range by now, but the search has not begun, because it
        // waits for this handler to return. Changing the session here is what gets a year past the
        // dialog's own check.
        f.state().SearchToYear = 6501;  // a year the finders refuse
    });
    child<QPushButton>(w, "Ricercacmd")->click();
    QApplication::processEvents();
    EXPECT_EQ(searchReport(f), nullptr);
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_TRUE(f.messages.last().contains("6501")) << f.messages.last().toStdString();
    EXPECT_TRUE(f.state().SearchReportText.empty());
    EXPECT_FALSE(f.state().SearchMode);
    EXPECT_TRUE(w->findChild<QMenu*>(QStringLiteral("set_info"))->menuAction()->isEnabled());
    for (Attesa* wait : w->findChildren<Attesa*>()) EXPECT_FALSE(wait->isVisible());
    EXPECT_TRUE(w->mayClose());
}

// Like the event list, the report goes when the main window closes, and its text in the session
// goes with it.
TEST(VisibleSearchWindows, ClosingTheMainWindowClosesTheReport)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    search(w, true, {"2000", false, "2001", false});
    ASSERT_NE(searchReport(f), nullptr);
    w->unload();
    QApplication::processEvents();
    EXPECT_EQ(searchReport(f), nullptr);
    EXPECT_TRUE(f.state().SearchReportText.empty());
}

// The recording printer keeps the jobs, so pages and line positions can be checked without paper.
// The first part prints the whole report in three copies, the second a selection, and the last a
// dialog that was cancelled.
TEST(VisibleSearchWindows, PrintingOneJobPerCopyPaginatedFromMemory)
{
    EclipseFixture f;
    Eclipse* w = f.open();
    ASSERT_NE(w, nullptr);
    // Almost the longest span the dialog takes, chosen to get a report of at least three pages.
    search(w, false, {"1601", false, "2100", false});
    EspRic* report = searchReport(f);
    ASSERT_NE(report, nullptr);
    const QStringList lines = reportLines(report);
    ASSERT_GT(lines.size(), 120);
    f.printer.copies = 3;
    report->findChild<QAction*>(QStringLiteral("Toolbar1_Stampa"))->trigger();
    ASSERT_EQ(f.printer.requests, std::vector<PrintRange>{PrintRange::All});
    ASSERT_EQ(f.printer.jobs.size(), 3u);
    // 55 lines of 240 twips fit in an A4 page less 3 x 1134 twips.
    for (const auto& job : f.printer.jobs) {
        EXPECT_TRUE(job.finished);
        const auto whole = static_cast<std::size_t>(lines.size());
        // Rounds up to whole pages: 121 lines give (121 + 54) / 55 = 3. All pages but the last are
        // full, and the last one takes the rest, here 121 - 110 = 11.
        ASSERT_EQ(job.pages.size(), (whole + 54) / 55);
        for (std::size_t p = 0; p + 1 < job.pages.size(); ++p) EXPECT_EQ(job.pages[p].size(), 55u);
        EXPECT_EQ(job.pages.back().size(), whole - 55 * (job.pages.size() - 1));
        // An A4 page is about 16838 twips high; less 3 x 1134 that leaves 13436, room for 55 lines
        // of 240. The first line of a page stands at 1134, and the last one 54 lines lower.
        EXPECT_DOUBLE_EQ(job.pages[1][0].top, 1134.0);
        EXPECT_DOUBLE_EQ(job.pages[1][54].top, 1134.0 + 54 * 240.0);
        EXPECT_EQ(QString::fromStdString(job.pages[0][0].text), lines[0]);
        // The second page carries on with the 56th line, so no line is lost or printed twice at
        // the break.
        EXPECT_EQ(QString::fromStdString(job.pages[1][0].text), lines[55]);
    }
    // Nothing is left in the program's folders.
    EXPECT_FALSE(std::filesystem::exists(f.program.path() / "parametri" / "Pro"));
    EXPECT_FALSE(std::filesystem::exists(f.user.path() / "parametri" / "Pro"));

    // The selection: nothing selected only beeps.
    f.printer.jobs.clear();
    f.printer.requests.clear();
    const int beeps = f.messages.beeps;
    report->findChild<QAction*>(QStringLiteral("mnuElencostpSel"))->trigger();
    EXPECT_EQ(f.messages.beeps, beeps + 1);
    // Without a selection the print dialog is not even opened.
    EXPECT_TRUE(f.printer.requests.empty());
    QTextCursor cursor = report->text()->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // Moving down two lines from the start selects two whole lines and stops at the beginning of
    // the third. The print therefore has three lines, the last of them empty.
    cursor.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, 2);
    report->text()->setTextCursor(cursor);
    f.printer.copies = 1;
    report->findChild<QAction*>(QStringLiteral("mnuElencostpSel"))->trigger();
    ASSERT_EQ(f.printer.requests, std::vector<PrintRange>{PrintRange::Selection});
    ASSERT_EQ(f.printer.jobs.size(), 1u);
    ASSERT_EQ(f.printer.jobs[0].pages.size(), 1u);
    ASSERT_EQ(f.printer.jobs[0].pages[0].size(), 3u);
    EXPECT_EQ(QString::fromStdString(f.printer.jobs[0].pages[0][1].text), lines[1]);
    EXPECT_EQ(f.printer.jobs[0].pages[0][2].text, "");

    // A cancelled dialog prints nothing.
    f.printer.jobs.clear();
    // The recording printer takes 0 copies as a dialog left without OK.
    f.printer.copies = 0;
    report->findChild<QAction*>(QStringLiteral("mnuElencostpTutto"))->trigger();
    EXPECT_TRUE(f.printer.jobs.empty());
}

// Going to the local circumstances and back must give the same general report, down to the last
// digit. Its times are in UT and so depend on delta T; a value read again from older settings
// would shift them.
TEST(LimitsWindow, TheGeneralReportKeepsItsDeltaTAfterTheLocalCircumstances)
{
    // A fresh user folder: the settings saved before the year's computation
    // hold no delta T of 1999.
    EclipseFixture f;
    Limiti* w = openLimits(f, "1999", false, 0);
    ASSERT_NE(w, nullptr);
    const QString before = w->list()->item(0)->text();
    w->activateWindow();
    w->setFocus();
    // The keys are used as a user would press them: F2 first, then Alt+C to open a menu and G for
    // its command. The window therefore has to be active and focused before.
    QTest::keyClick(w, Qt::Key_F2);
    QApplication::processEvents();
    QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
    // The open menu is a window of its own and gets the next key; Alt+C has opened nothing if this
    // is null.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_G);
    QApplication::processEvents();
    // Makes sure the general report is the one shown, as otherwise the comparison below could be
    // made with a row of another list.
    ASSERT_EQ(f.state().ListType, ListType::SolarGeneral);
    EXPECT_EQ(w->list()->item(0)->text().toStdString(), before.toStdString());
}
