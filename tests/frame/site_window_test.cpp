/*
 * Drives the program's frame and its two setup windows, F_Configura for the site and F_CD for the
 * data drive, through the boxes and buttons a user has. Results are judged by the saved files, the
 * recorded messages and the flags and percorso of the frame. The program folder supplies delivered
 * files and the user folder takes the saves, so a test can tell a file that was read from one that
 * was written. Files and drives are prepared before a window opens, because its first contents
 * depend on them. Messages, drives and the start of the copy tool go through fakes that a test can
 * set and inspect.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolBar>

#include "frame/ChildWindow.hpp"
#include "frame/copy_request.hpp"
#include "frame/locality_list.hpp"
#include "frame/site_settings.hpp"
#include "platform/list_input.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;
using orvo::test::slurp;
using orvo::test::TempDir;

namespace {

// Read once, before main runs, and kept as raw text: each fixture writes it into its program
// folder, and the saved list is later compared with it byte for byte.
const std::string kDeliveredPlaces =
    slurp(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / orvo::kLocalityFile);
// Both windows ask this question and both give the notice below, and the tests compare the whole
// text, so a change of wording in the windows has to be repeated here.
const QString kEndQuestion = "Il comando comporta la fine del programma ORVO. Vuoi veramente continuare?";
const QString kEndNotice = "Attenzione il programma ora terminerà. Ricominciare per far acquisire i nuovi dati.";

// A frame over a program folder holding the delivered place list and the
// data folder on C:.
struct SiteFixture : FrameFixture {
    // No site file is written here. A test that needs one writes it before opening a window;
    // without one, startUp() goes into the first configuration.
    SiteFixture()
    {
        program.write(orvo::kLocalityFile, kDeliveredPlaces);
        // The empty file is there to make its folder exist; it is the folder that the data-drive
        // checks look for.
        program.write("ORVO_4_0_1/leggimi.txt", "");
    }

    // Runs the pending events before returning, so that a test sees the window after its queued
    // work. The pointer can later be compared with openWindow() to tell whether the same window is
    // still there.
    orvo::ChildWindow* open(const char* window)
    {
        auto* w = frame().showWindow(window);
        QApplication::processEvents();
        return w;
    }
    QLineEdit* box(const char* name) { return find<QLineEdit>(name); }
    // click() runs the connected handlers at once; the events they post are run here, so windows
    // and files can be checked right after the call.
    void click(const char* name)
    {
        find<QPushButton>(name)->click();
        QApplication::processEvents();
    }
    std::filesystem::path saved(const char* name) const { return user / name; }

    // The seven items of the saved site file, each as its text.
    std::vector<std::string> savedSiteItems() const
    {
        // Numbers are read as text too, so a test sees the characters written in the file and not
        // a value that was parsed and rounded again.
        orvo::ListReader in(slurp(saved(orvo::kSiteSettingsFile)), orvo::kSiteSettingsFile);
        std::vector<std::string> items;
        while (!in.atEnd()) {
            auto item = in.readText();
            // Reading ends at the first item that fails, so a damaged file gives a shorter list.
            // Callers therefore assert the size of seven before they index into it.
            if (!item) break;
            items.push_back(*item);
        }
        return items;
    }
};

}  // namespace

TEST(SiteWindow, FourItemSiteFileOpensWithZoneOneDeltaTTickedAndNoDriveButton)
{
    SiteFixture f;
    // This file has no time zone, flag or data path. The window fills the gaps with zone 1 and a
    // ticked DeltaT, and hides the drive button.
    f.program.write(orvo::kSiteSettingsFile, "12.5,41.9,\"Milano\",\"\"\r\n");
    auto* w = f.open("F_Configura");
    ASSERT_NE(w, nullptr);
    // The twelve blanks at the end belong to the title and are compared with it.
    EXPECT_EQ(w->windowTitle(), "LA ORVO - Versione 4.01 - Programma di configurazione" + QString(12, ' '));
    EXPECT_EQ(f.box("FUSO")->text(), "1");
    EXPECT_TRUE(f.find<QCheckBox>("DeltaT")->isChecked());
    EXPECT_TRUE(f.find<QPushButton>("Modifica")->isHidden());
    EXPECT_FALSE(f.find<QPushButton>("Annulla")->isHidden());
    auto* places = f.find<QComboBox>("Combo1");
    EXPECT_EQ(places->count(), orvo::kLocalityCount);
    // The stored name picks the entry, and the coordinates then come from the list: the file says
    // 12.5 and 41.9, but the boxes show 9,1895 and 45,4643.
    EXPECT_EQ(places->currentIndex(), 1);
    EXPECT_EQ(f.box("LOCALI")->text(), "Milano");
    EXPECT_EQ(f.box("LATITUDI")->text(), "45,4643");
    EXPECT_EQ(f.box("LONGITUDI")->text(), "9,1895");
    EXPECT_TRUE(f.box("LOCALI")->isReadOnly());  // a delivered place
}

TEST(SiteWindow, OkWritesSevenItemsAndTheWholePlaceList)
{
    SiteFixture f;
    f.program.write(orvo::kSiteSettingsFile, "12.5,41.9,\"Milano\",\"\"\r\n");
    const std::string delivered = slurp(f.program / orvo::kSiteSettingsFile);
    auto& frame = f.frame();
    // The site file holds no data path, so item seven of the saved record can only come from this
    // value.
    frame.percorso = "C:\\ORVO_4_0_1";
    f.open("F_Configura");
    f.click("ok");
    EXPECT_EQ(frame.openWindow("F_Configura"), nullptr);
    // isVisibleTo() asks whether the toolbar would show along with the frame, so the answer does
    // not depend on the frame itself being on screen.
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    // The record now carries the coordinates of the chosen entry instead of the 12.5 and 41.9 that
    // were stored, and it has grown from four items to seven.
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)), "9.1895,45.4643,\"Milano\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n");
    const auto items = f.savedSiteItems();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[3], "");
    EXPECT_EQ(items[5], "S");
    EXPECT_EQ(slurp(f.saved(orvo::kLocalityFile)), kDeliveredPlaces);
    EXPECT_EQ(slurp(f.program / orvo::kSiteSettingsFile), delivered);  // the program folder is not written
    EXPECT_FALSE(frame.ended());
}

TEST(SiteWindow, ShortPlaceListIsSavedWithAllEntries)
{
    SiteFixture f;
    f.program.write(orvo::kLocalityFile, "\"Roma\",12.5,41.9\r\n");
    f.open("F_Configura");
    // The box offers just the one entry that was read, while the saved list is filled up to
    // kLocalityCount with "Roma" still first.
    EXPECT_EQ(f.find<QComboBox>("Combo1")->count(), 1);
    f.click("ok");
    auto saved = orvo::readLocalityList(f.saved(orvo::kLocalityFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->count, orvo::kLocalityCount);
    EXPECT_EQ(saved->entries[0].Name, "Roma");
}

TEST(SiteWindow, LatitudeTypedWithAPointShowsACommaAndIsStoredAsANumber)
{
    SiteFixture f;
    f.open("F_Configura");
    // Entry 22 is open to the user: its boxes can be edited, unlike those of entry 1.
    f.find<QComboBox>("Combo1")->setCurrentIndex(22);
    auto* latitude = f.box("LATITUDI");
    EXPECT_FALSE(latitude->isReadOnly());
    latitude->clear();
    // Keys are sent one at a time and pass through the box's typing rules, which turn the point
    // into a comma. setText(), used for the longitude below, puts the text in directly.
    QTest::keyClicks(latitude, "45.5");
    EXPECT_EQ(latitude->text(), "45,5");
    f.box("LOCALI")->clear();
    QTest::keyClicks(f.box("LOCALI"), "Casa \"mia\"");
    EXPECT_EQ(f.box("LOCALI")->text(), "Casa mia");  // a double quote cannot be typed
    f.box("LONGITUDI")->setText("-7,25");
    f.click("ok");
    // Longitude comes first in the file, and the comma shown in the boxes becomes a point again:
    // "-7,25" is written as -7.25.
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)), "-7.25,45.5,\"Casa mia\",\"\",1,\"S\",\"\"\r\n");
    auto saved = orvo::readLocalityList(f.saved(orvo::kLocalityFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->entries[22].Name, "Casa mia");
    // Exact comparison works here because 45.5 and 7.25 have exact binary forms.
    EXPECT_EQ(saved->entries[22].Latitude, 45.5);
    EXPECT_EQ(saved->entries[22].Longitude, -7.25);
    EXPECT_EQ(saved->entries[0].Name, "Roma");
}

TEST(SiteWindow, NameLeftInAUserEntryReplacesItsLineInTheList)
{
    SiteFixture f;
    auto* w = f.open("F_Configura");
    auto* places = f.find<QComboBox>("Combo1");
    places->setCurrentIndex(25);
    auto* name = f.box("LOCALI");
    // The box must hold the focus first, since the line in the list is renewed when the focus
    // moves on to FUSO. No save is needed for that, and the renewed entry stays selected.
    name->setFocus();
    name->setText("Osservatorio");
    f.box("FUSO")->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(places->itemText(25), "Osservatorio");
    EXPECT_EQ(places->currentIndex(), 25);
    ASSERT_NE(w, nullptr);
}

TEST(SiteWindow, TimeZoneIsRoundedToWholeHours)
{
    struct Case {
        const char* typed;
        const char* written;
    };
    // The number read with "." ends at the comma; halves go to the even hour.
    const Case cases[] = {{"2,5", "2"}, {"2.5", "2"}, {"3.5", "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new fixture for each row starts with an empty user folder, so the file read below was
        // written by this row.
        SiteFixture f;
        f.open("F_Configura");
        f.box("FUSO")->setText(c.typed);
        f.click("ok");
        const auto items = f.savedSiteItems();
        ASSERT_EQ(items.size(), 7u);
        EXPECT_EQ(items[4], c.written);
    }
}

TEST(SiteWindow, StoredNameMatchingTwoEntriesSelectsTheLaterOne)
{
    SiteFixture f;
    orvo::LocalityList list;
    list.count = orvo::kLocalityCount;
    // The fields are name, longitude and latitude. The two entries share a name but differ in
    // latitude, 45.9 against 45.8, so the box shows which one was selected.
    list.entries[3] = {"Asiago", 11.5, 45.9};
    list.entries[30] = {"Asiago", 11.6, 45.8};
    f.program.write(orvo::kLocalityFile, orvo::formatLocalityList(list));
    // The blanks around the stored name are not part of the match: " Asiago " still finds
    // "Asiago".
    f.program.write(orvo::kSiteSettingsFile, "0,0,\" Asiago \",\"\",1,\"N\",\"\"\r\n");
    f.open("F_Configura");
    EXPECT_EQ(f.find<QComboBox>("Combo1")->currentIndex(), 30);
    EXPECT_EQ(f.box("LATITUDI")->text(), "45,8");
    EXPECT_FALSE(f.box("LOCALI")->isReadOnly());
    EXPECT_FALSE(f.find<QCheckBox>("DeltaT")->isChecked());
}

// The ten-character limit cut what the window put there itself: a place of
// the list at -122.4194155 showed "-122,41941" and was saved so.
TEST(SiteWindow, CoordinatesAreLimitedWhileTypingOnly)
{
    SiteFixture f;
    orvo::LocalityList list;
    list.count = orvo::kLocalityCount;
    // With its sign and point this longitude has twelve characters, two more than typing allows.
    list.entries[30] = {"San Francisco", -122.4194155, 37.7749295};
    f.program.write(orvo::kLocalityFile, orvo::formatLocalityList(list));
    f.program.write(orvo::kSiteSettingsFile, "0,0,\"San Francisco\",\"\",-8,\"S\",\"\"\r\n");
    f.open("F_Configura");
    ASSERT_EQ(f.find<QComboBox>("Combo1")->currentIndex(), 30);
    EXPECT_EQ(f.box("LONGITUDI")->text(), "-122,4194155");
    EXPECT_EQ(f.box("LATITUDI")->text(), "37,7749295");
    f.click("ok");
    // All seven decimals survive the way from the list through the boxes into the site file.
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)),
              "-122.4194155,37.7749295,\"San Francisco\",\"\",-8,\"S\",\"\"\r\n");
    auto saved = orvo::readLocalityList(f.saved(orvo::kLocalityFile));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->entries[30].Longitude, -122.4194155);

    // The typing half uses its own fixture with the delivered list, where entry 30 can be edited.
    SiteFixture typed;
    typed.open("F_Configura");
    typed.find<QComboBox>("Combo1")->setCurrentIndex(30);
    for (const char* name : {"LONGITUDI", "LATITUDI"}) {
        SCOPED_TRACE(name);
        auto* box = typed.box(name);
        box->setFocus();
        box->clear();
        // Sign and comma count towards the limit of ten: of the fourteen characters typed,
        // "-12,345678" remains. Clearing the box first matters, because text already in it would
        // use up part of the limit.
        QTest::keyClicks(box, "-12.3456789012");
        EXPECT_EQ(box->text(), "-12,345678");
    }
}

TEST(SiteWindow, NonNumbersAreRefusedAndNothingIsWritten)
{
    struct Case {
        const char* box;
        const char* text;
    };
    // The first three rows are not numbers, the last three are numbers beyond the limits. A
    // coordinate must be a number to its end, so "12,5,3" is refused, whereas the zone box reads
    // "2,5" as 2.
    const Case cases[] = {{"LATITUDI", "nord"}, {"LONGITUDI", "12,5,3"}, {"FUSO", "x"},
                          {"LATITUDI", "91"},   {"LONGITUDI", "-181"},   {"FUSO", "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.text);
        SiteFixture f;
        f.open("F_Configura");
        f.find<QComboBox>("Combo1")->setCurrentIndex(22);
        f.box(c.box)->setText(c.text);
        f.click("ok");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].kind, "error");
        EXPECT_NE(f.frame().openWindow("F_Configura"), nullptr);
        // Neither file exists after a refusal, so a bad value in any of the three boxes is found
        // before the first write.
        EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
        EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kLocalityFile)));
    }
}

TEST(SiteWindow, UnreadablePlaceListIsNeverOverwritten)
{
    SiteFixture f;
    const std::string damaged = "\"Casa\",12.5,41.9\r\n\"Monte\",9.19,nord\r\n";
    // The user's copy goes before the delivered one. The good list in the program folder does not
    // step in when this copy is damaged: the box of places stays empty.
    const auto userList = f.user.write(orvo::kLocalityFile, damaged);
    f.open("F_Configura");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_TRUE(f.messages.messages[0].text.contains("localita.ita, riga 2"));
    EXPECT_EQ(f.find<QComboBox>("Combo1")->count(), 0);
    // The site is still saved; only the list is left out of the save, so the user can repair the
    // damaged text by hand.
    f.click("ok");
    EXPECT_TRUE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
    EXPECT_EQ(slurp(userList), damaged);
}

// With no list to choose from, the boxes show the stored site: "&Ok" keeps
// it as it was, and a site typed into the boxes is still saved.
TEST(SiteWindow, UnreadablePlaceListNeverWipesTheStoredSite)
{
    // Zone 2 and flag "N" differ from the defaults 1 and "S", so a fall back to the defaults would
    // show in the saved file.
    const std::string stored = "9.1895,45.4643,\"Milano\",\"\",2,\"N\",\"C:\\ORVO_4_0_1\"\r\n";
    struct Case {
        const char* source;
        bool folder;
        const char* list;
    };
    const Case cases[] = {{"empty file", false, ""},
                          {"only blanks and line ends", false, "  \r\n\r\n"},
                          {"damaged line", false, "\"Casa\",12.5,41.9\r\n\"Monte\",9.19,nord\r\n"},
                          {"folder", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SiteFixture f;
        // Item seven is written from percorso, so it has to equal the stored path for the file to
        // come back unchanged.
        f.frame().percorso = "C:\\ORVO_4_0_1";
        const auto site = f.user.write(orvo::kSiteSettingsFile, stored);
        if (c.folder) {
            // A folder under the list's name exists but cannot be read as a list, so it counts as
            // damage and not as a missing list.
            std::filesystem::create_directories(f.user / orvo::kLocalityFile);
        } else {
            f.user.write(orvo::kLocalityFile, c.list);
        }
        f.open("F_Configura");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.box("LOCALI")->text(), "Milano");
        EXPECT_EQ(f.box("LATITUDI")->text(), "45,4643");
        EXPECT_EQ(f.box("LONGITUDI")->text(), "9,1895");
        EXPECT_EQ(f.box("FUSO")->text(), "2");
        EXPECT_FALSE(f.find<QCheckBox>("DeltaT")->isChecked());
        // With no entry selected, nothing makes the boxes read-only, so a site can be typed in
        // without a list.
        EXPECT_FALSE(f.box("LOCALI")->isReadOnly());
        f.click("ok");
        EXPECT_EQ(f.frame().openWindow("F_Configura"), nullptr);
        EXPECT_EQ(slurp(site), stored);

        // The boxes stay the user's to change.
        f.open("F_Configura");
        f.box("LOCALI")->setText("Bergamo");
        f.box("LATITUDI")->setText("45,698");
        f.box("LONGITUDI")->setText("9,677");
        f.click("ok");
        // Only the first three items change; zone, flag and data path keep their stored values.
        EXPECT_EQ(slurp(site), "9.677,45.698,\"Bergamo\",\"\",2,\"N\",\"C:\\ORVO_4_0_1\"\r\n");
    }
}

// Without any place list (neither the user's nor the delivered one) the
// boxes still show the stored site, so that "&Ok" keeps it.
TEST(SiteWindow, MissingPlaceListNeverWipesTheStoredSite)
{
    const std::string stored = "9.1895,45.4643,\"Milano\",\"\",2,\"N\",\"C:\\ORVO_4_0_1\"\r\n";
    SiteFixture f;
    f.frame().percorso = "C:\\ORVO_4_0_1";
    // The fixture wrote the delivered list and the user folder has none, so after this there is no
    // list at all.
    std::filesystem::remove(f.program / orvo::kLocalityFile);
    const auto site = f.user.write(orvo::kSiteSettingsFile, stored);
    f.open("F_Configura");
    EXPECT_EQ(f.box("LOCALI")->text(), "Milano");
    EXPECT_EQ(f.box("LATITUDI")->text(), "45,4643");
    EXPECT_EQ(f.box("LONGITUDI")->text(), "9,1895");
    f.click("ok");
    EXPECT_EQ(slurp(site), stored);
}

TEST(SiteWindow, EmptyPlaceListOrAFolderInItsPlaceIsDamageAndNeverOverwritten)
{
    struct Case {
        const char* source;
        bool folder;
        const char* text;
    };
    // A list without a single entry is treated as damage, not as a valid list of length zero: it
    // brings a message and is left as it is.
    const Case cases[] = {{"empty file", false, ""}, {"only line ends", false, "\r\n\r\n"}, {"folder", true, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SiteFixture f;
        const auto userList = f.user / orvo::kLocalityFile;
        if (c.folder) {
            std::filesystem::create_directories(userList);
        } else {
            f.user.write(orvo::kLocalityFile, c.text);
        }
        f.open("F_Configura");
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_TRUE(f.messages.messages[0].text.contains("localita.ita"));
        f.click("ok");
        // As with a damaged line, the site file is written although the list is not.
        EXPECT_TRUE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
        if (c.folder) {
            EXPECT_TRUE(std::filesystem::is_directory(userList));
        } else {
            EXPECT_EQ(slurp(userList), c.text);
        }
    }
}

TEST(SiteWindow, MissingPlaceListLeavesTheBoxesEmptyAndWritesNoEmptyList)
{
    SiteFixture f;
    std::filesystem::remove(f.program / orvo::kLocalityFile);
    f.open("F_Configura");
    // A missing list is no damage and brings no message, unlike an empty or unreadable one.
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(f.box("FUSO")->text(), "");
    f.click("ok");
    // Empty boxes are accepted and stored as 0,0, an empty name and zone 1. parseTimeZone()
    // refuses an empty text, so the window handles the empty zone box as a case of its own.
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)), "0,0,\"\",\"\",1,\"S\",\"\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kLocalityFile)));
}

TEST(SiteWindow, AnnullaWritesNothingAndShowsTheToolbar)
{
    SiteFixture f;
    auto& frame = f.frame();
    // The window is opened through the menu action here, which also hides the toolbar; both
    // "Annulla" and "ok" have to bring it back.
    frame.action("configurazione")->trigger();
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    // An edit is made first, so that the checks below show it being dropped.
    f.box("FUSO")->setText("5");
    f.click("Annulla");
    EXPECT_EQ(frame.openWindow("F_Configura"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
    // Outside the first configuration the window closes without asking whether to end the program.
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(SiteWindow, DriveButtonOpensTheDataDriveWindowAndStaysOpen)
{
    SiteFixture f;
    // The stored data path is what this file has and the four-item file lacks; with it the drive
    // button is shown.
    f.program.write(orvo::kSiteSettingsFile, "0,0,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n");
    auto& frame = f.frame();
    f.open("F_Configura");
    auto* button = f.find<QPushButton>("Modifica");
    EXPECT_FALSE(button->isHidden());
    f.click("Modifica");
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
    EXPECT_NE(frame.openWindow("F_Configura"), nullptr);
}

TEST(FirstConfiguration, StartUpWithoutSiteFileOpensTheSiteWindow)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.startUp();
    // errore marks the first configuration. While it is set, the window cannot simply be closed:
    // closing it asks whether to end the program.
    EXPECT_TRUE(frame.errore);
    EXPECT_NE(frame.openWindow("F_Configura"), nullptr);
    EXPECT_EQ(frame.openWindow("F_Iniziale"), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(FirstConfiguration, ClosingQuestionAnsweredNoKeepsEverything)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.startUp();
    auto* w = frame.openWindow("F_Configura");
    ASSERT_NE(w, nullptr);
    f.messages.answerYes = false;
    // unload() is a request to close, which the window may refuse.
    w->unload();
    QApplication::processEvents();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].kind, "question");
    EXPECT_EQ(f.messages.messages[0].title, w->windowTitle());
    EXPECT_EQ(f.messages.messages[0].text, kEndQuestion);
    // Comparing with w shows that the same window stayed open, not that a new one took its place.
    EXPECT_EQ(frame.openWindow("F_Configura"), w);
    EXPECT_TRUE(frame.errore);
    EXPECT_FALSE(frame.ended());
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));

    f.messages.answerYes = true;
    w->unload();
    QApplication::processEvents();
    EXPECT_TRUE(frame.ended());
    // Answering Yes ends the program without saving, so there is still no site file for the next
    // start to find.
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
}

TEST(FirstConfiguration, OkSavesAndEndsTheProgramWithItsNotice)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.startUp();
    f.click("ok");
    EXPECT_TRUE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
    EXPECT_FALSE(frame.errore);
    // A save that completes the setup swaps errore for errore2 and ends the program, because the
    // new data are read only at the next start.
    EXPECT_TRUE(frame.errore2);
    ASSERT_FALSE(f.messages.messages.empty());
    EXPECT_EQ(f.messages.messages.back().kind, "notice");
    EXPECT_EQ(f.messages.last(), kEndNotice);
    EXPECT_TRUE(frame.ended());
    // The next start finds the file.
    FrameFixture next;
    // The second frame gets the folders of the first in place of its own, and a drive C that holds
    // the data folder. This has to happen before startUp(), which reads both.
    next.services.files = orvo::ProgramFiles(f.program.path(), f.user.path());
    next.services.drives.assign('C', f.program.path());
    next.frame().startUp();
    EXPECT_FALSE(next.frame().errore);
    EXPECT_EQ(next.frame().percorso, "C:\\ORVO_4_0_1");
}

TEST(FirstConfiguration, DriveNotReadyHandsOverToTheDataDriveWindow)
{
    SiteFixture f;
    TempDir gone;
    f.services.drives.assign('C', gone / "missing");  // no disc: not ready
    // Drive E stands on the program folder, where the fixture created ORVO_4_0_1, so E is a drive
    // that will be accepted.
    f.services.drives.assign('E', f.program.path());
    auto& frame = f.frame();
    frame.startUp();
    f.click("ok");
    EXPECT_EQ(frame.openWindow("F_Configura"), nullptr);
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
    EXPECT_FALSE(frame.errore);
    EXPECT_FALSE(frame.errore2);
    // errore3 takes the place of errore2 when the data drive is still to be chosen. The program
    // then goes on, and its notice waits until the other window has finished.
    EXPECT_TRUE(frame.errore3);
    EXPECT_FALSE(frame.ended());
    EXPECT_TRUE(f.messages.messages.empty());

    // Choosing the drive that holds the data ends the program.
    f.find<QRadioButton>("disco(2)")->setChecked(true);
    f.click("Command1");
    EXPECT_EQ(frame.percorso, "E:\\ORVO_4_0_1");
    EXPECT_EQ(f.messages.last(), kEndNotice);
    EXPECT_TRUE(frame.ended());
    const auto items = f.savedSiteItems();
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[6], "E:\\ORVO_4_0_1");
}

// The data-drive window.

TEST(DataDriveWindow, StoredDataPathTicksItsDriveAndOffersTheCopy)
{
    SiteFixture f;
    TempDir e;
    e.write("ORVO_4_0_1/x", "");
    f.services.drives.assign('E', e.path());
    auto& frame = f.frame();
    frame.percorso = "E:\\ORVO_4_0_1";
    f.open("F_CD");
    // The drive letter of percorso picks the option: E is two letters after C, hence disco(2).
    EXPECT_TRUE(f.find<QRadioButton>("disco(2)")->isChecked());
    EXPECT_FALSE(f.find<QCheckBox>("Trasferimento")->isHidden());
    EXPECT_FALSE(f.find<QLabel>("Label3")->isHidden());
    EXPECT_TRUE(f.find<QLabel>("Label4")->isHidden());
    EXPECT_EQ(frame.openWindow("F_CD")->windowTitle(), "");
}

TEST(DataDriveWindow, UnknownDataPathTicksCAndAsksForTheDrive)
{
    struct Case {
        const char* source;
        const char* path;
        const char* keptPath;
    };
    // A drive that is not ready empties percorso, while a ready drive that merely lacks the folder
    // leaves it as it was. In all three rows the window falls back to C.
    const Case cases[] = {
        {"empty path", "", ""},
        {"drive not ready", "D:\\ORVO_4_0_1", ""},
        {"drive without the folder", "F:\\ORVO_4_0_1", "F:\\ORVO_4_0_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SiteFixture f;
        TempDir d, fd;
        // The path below the temporary folder does not exist, which makes D a drive that is not
        // ready. F stands on an existing but empty folder.
        f.services.drives.assign('D', d / "no disc");
        f.services.drives.assign('F', fd.path());
        auto& frame = f.frame();
        frame.percorso = c.path;
        f.open("F_CD");
        EXPECT_TRUE(f.find<QRadioButton>("disco(0)")->isChecked());
        EXPECT_FALSE(f.find<QLabel>("Label4")->isHidden());
        EXPECT_TRUE(f.find<QCheckBox>("Trasferimento")->isHidden());
        EXPECT_TRUE(f.find<QLabel>("Label1")->isHidden());
        EXPECT_EQ(frame.percorso, c.keptPath);
    }
}

TEST(DataDriveWindow, CopyFromDToCWritesTheHandOverAndStartsTheCopyToolOnce)
{
    SiteFixture f;
    TempDir d;
    d.write("ORVO_4_0_1/x", "");
    f.services.drives.assign('D', d.path());
    const auto site = f.program.write(orvo::kSiteSettingsFile, "0,0,\"Roma\",\"\",1,\"S\",\"D:\\ORVO_4_0_1\"\r\n");
    auto& frame = f.frame();
    frame.percorso = "D:\\ORVO_4_0_1";
    f.open("F_CD");
    auto* copy = f.find<QCheckBox>("Trasferimento");
    // Ticking the box brings up the frame with the destination, which starts on C.
    copy->setChecked(true);
    EXPECT_FALSE(f.find<QFrame>("Frame1")->isHidden());
    auto* destination = f.find<QComboBox>("Combo1");
    EXPECT_EQ(destination->currentText(), "C");
    f.click("Command1");
    // The hand-over holds two quoted drive letters, one to a line, with the source first.
    EXPECT_EQ(slurp(f.saved(orvo::kCopyRequestFile)), "\"D\"\r\n\"C\"\r\n");
    ASSERT_EQ(f.launcher.starts.size(), 1u);
    // The tool is started by its full path in the program folder and without arguments, so it
    // learns the two drives from the file alone.
    EXPECT_EQ(f.launcher.starts[0].program, QString::fromStdString((f.program / "copia").string()));
    EXPECT_TRUE(f.launcher.starts[0].arguments.isEmpty());
    EXPECT_EQ(frame.partenzadati, "D");
    EXPECT_EQ(frame.arrivodati, "C");
    // percorso moves to the destination as soon as the tool has started. The fake launcher only
    // records the start, so nothing has been copied at this point.
    EXPECT_EQ(frame.percorso, "C:\\ORVO_4_0_1");
    EXPECT_EQ(frame.openWindow("F_CD"), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());  // closed by the program: no question
    // A copy does not touch the site file: the delivered one still names D, and none is written to
    // the user folder.
    EXPECT_EQ(slurp(site), "0,0,\"Roma\",\"\",1,\"S\",\"D:\\ORVO_4_0_1\"\r\n");
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
}

TEST(DataDriveWindow, EqualSourceAndDestinationAreRefused)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.percorso = "C:\\ORVO_4_0_1";
    f.open("F_CD");
    f.find<QCheckBox>("Trasferimento")->setChecked(true);
    // The source is C, taken from percorso, and the destination still stands on its first choice,
    // also C. The refusal comes before any hand-over or start.
    f.click("Command1");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].kind, "notice");
    EXPECT_EQ(f.messages.messages[0].text, "Attenzione. Il disco origine deve essere diverso da quello destinazione");
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kCopyRequestFile)));
    EXPECT_TRUE(f.launcher.starts.empty());
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
    EXPECT_EQ(frame.percorso, "C:\\ORVO_4_0_1");
}

TEST(DataDriveWindow, CopyToolThatCannotStartChangesNothing)
{
    SiteFixture f;
    f.launcher.succeed = false;
    auto& frame = f.frame();
    frame.percorso = "C:\\ORVO_4_0_1";
    f.open("F_CD");
    f.find<QCheckBox>("Trasferimento")->setChecked(true);
    f.find<QComboBox>("Combo1")->setCurrentIndex(1);  // D
    f.click("Command1");
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_TRUE(f.messages.messages[0].text.contains("copia"));
    // The start was tried once. After its failure no hand-over file remains and percorso still
    // names the source, so the user can try again from the same window.
    EXPECT_EQ(f.launcher.starts.size(), 1u);
    EXPECT_EQ(frame.percorso, "C:\\ORVO_4_0_1");
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kCopyRequestFile)));
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
}

TEST(DataDriveWindow, ChosenDriveWithoutTheFolderAsksToRetry)
{
    SiteFixture f;
    TempDir fd;
    f.services.drives.assign('F', fd.path());
    f.program.write(orvo::kSiteSettingsFile, "0,0,\"Roma\",\"\",1,\"S\",\"\"\r\n");
    auto& frame = f.frame();
    f.open("F_CD");
    f.find<QRadioButton>("disco(3)")->setChecked(true);
    f.click("Command1");
    EXPECT_EQ(f.messages.last(), "Il drive scelto non contiene la directory coi dati. Riprova");
    // percorso already holds the refused path when the message appears, but the site file is not
    // written. The two agree again only once a drive is accepted.
    EXPECT_EQ(frame.percorso, "F:\\ORVO_4_0_1");
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
}

TEST(DataDriveWindow, DriveNotReadyOrSiteFileUnreadableAsksForTheDisc)
{
    struct Case {
        const char* source;
        const char* siteFile;
        int drive;  // index of the option ticked
    };
    // Option 20 stands for W, twenty letters after C, which the test gives no folder. In the last
    // row the drive itself is good, but the save needs all seven items to be read, so a file of
    // six brings the same message.
    const Case cases[] = {
        {"drive not ready", "0,0,\"Roma\",\"\",1,\"S\",\"\"\r\n", 1},
        {"drive with no folder at all", "0,0,\"Roma\",\"\",1,\"S\",\"\"\r\n", 20},
        {"site file of six items", "0,0,\"Roma\",\"\",1,\"S\"\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        SiteFixture f;
        TempDir d;
        f.services.drives.assign('D', d / "no disc");
        f.program.write(orvo::kSiteSettingsFile, c.siteFile);
        f.open("F_CD");
        f.find<QRadioButton>(QString("disco(%1)").arg(c.drive))->setChecked(true);
        f.click("Command1");
        EXPECT_EQ(f.messages.last(), "Immettere il disco nel Drive segnalato");
        EXPECT_NE(f.frame().openWindow("F_CD"), nullptr);
        EXPECT_FALSE(std::filesystem::exists(f.saved(orvo::kSiteSettingsFile)));
    }
}

TEST(DataDriveWindow, ChosenDriveBecomesItemSevenOfTheSiteFile)
{
    SiteFixture f;
    TempDir e;
    e.write("orvo_4_0_1/x", "");  // letter case of the folder does not matter
    f.services.drives.assign('E', e.path());
    f.program.write(orvo::kSiteSettingsFile, "12.5,41.9,\"Roma\",\"\",2,\"N\",\"\"\r\n");
    auto& frame = f.frame();
    f.open("F_CD");
    f.find<QRadioButton>("disco(2)")->setChecked(true);
    f.click("Command1");
    // percorso takes the program's own spelling of the folder, not the lower-case one found on the
    // drive.
    EXPECT_EQ(frame.percorso, "E:\\ORVO_4_0_1");
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)), "12.5,41.9,\"Roma\",\"\",2,\"N\",\"E:\\ORVO_4_0_1\"\r\n");
    EXPECT_EQ(frame.openWindow("F_CD"), nullptr);
    EXPECT_TRUE(f.messages.messages.empty());
    // Outside the first configuration a chosen drive is simply saved and the program goes on, with
    // no notice.
    EXPECT_FALSE(frame.ended());
}

// Item 4 was always written empty, whatever the file held.
TEST(DataDriveWindow, ItemsOneToSixAreWrittenBackAsTheyWereRead)
{
    SiteFixture f;
    TempDir e;
    e.write("ORVO_4_0_1/x", "");
    f.services.drives.assign('E', e.path());
    // Each item is one that reading and writing back could easily alter: seven decimals, a very
    // small number, a two-byte letter, a comma inside quotes and a zone near the upper limit. Only
    // the drive letter in item seven may change.
    f.program.write(orvo::kSiteSettingsFile,
                    "-122.4194155,0.0005,\"Forl\xC3\xAC\",\"nota, 4\",13,\"S\",\"C:\\ORVO_4_0_1\"\r\n");
    f.open("F_CD");
    f.find<QRadioButton>("disco(2)")->setChecked(true);
    f.click("Command1");
    EXPECT_EQ(slurp(f.saved(orvo::kSiteSettingsFile)),
              "-122.4194155,0.0005,\"Forl\xC3\xAC\",\"nota, 4\",13,\"S\",\"E:\\ORVO_4_0_1\"\r\n");
}

TEST(DataDriveWindow, CloseBoxAsksAndNoKeepsEverything)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.percorso = "C:\\ORVO_4_0_1";
    auto* w = f.open("F_CD");
    // The question comes even though percorso names a drive that holds the data; what counts is
    // that the close was not made by the program itself.
    w->unload();
    QApplication::processEvents();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].kind, "question");
    // The question takes its title from the window, and this window has none.
    EXPECT_EQ(f.messages.messages[0].title, "");
    EXPECT_EQ(f.messages.messages[0].text, kEndQuestion);
    EXPECT_EQ(frame.openWindow("F_CD"), w);
    EXPECT_EQ(frame.percorso, "C:\\ORVO_4_0_1");
    EXPECT_FALSE(frame.ended());

    // Closing the main window is cancelled too.
    frame.close();
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_CD"), w);
    EXPECT_FALSE(frame.ended());

    f.messages.answerYes = true;
    w->unload();
    EXPECT_TRUE(frame.ended());
}

// The frame closed its children one by one, so No in the data-drive window
// kept it open while the calculators were already gone.
TEST(DataDriveWindow, NoWhileTheMainWindowClosesKeepsEveryWindowOpen)
{
    SiteFixture f;
    auto& frame = f.frame();
    frame.percorso = "C:\\ORVO_4_0_1";
    f.open("F_Julian");
    // The window that refuses is opened between two that would agree, so the checks cover one
    // opened before it and one opened after it.
    f.open("F_CD");
    f.open("F_Pasqua");
    f.messages.answerYes = false;
    // close() returns false when the close is refused. The single question below shows that one No
    // settles the matter for the whole frame.
    EXPECT_FALSE(frame.close());
    QApplication::processEvents();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].kind, "question");
    EXPECT_NE(frame.openWindow("F_Julian"), nullptr);
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);
    EXPECT_NE(frame.openWindow("F_Pasqua"), nullptr);
    EXPECT_TRUE(frame.isVisible());
}

TEST(MainWindowClose, WindowsThatAgreeCloseAllWithTheFrameAskingOnce)
{
    SiteFixture f;
    // The frame is not in the first configuration here, since startUp() was never called, so
    // F_Configura agrees to close without a question.
    f.program.write(orvo::kSiteSettingsFile, "12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\"\r\n");
    auto& frame = f.frame();
    f.open("F_Julian");
    f.open("F_Configura");
    EXPECT_TRUE(frame.close());
    QApplication::processEvents();
    EXPECT_TRUE(f.messages.messages.empty());
    EXPECT_EQ(frame.openWindow("F_Julian"), nullptr);
    EXPECT_EQ(frame.openWindow("F_Configura"), nullptr);
    // The area must be empty as well, so that no subwindow is left behind by a window the frame
    // has already let go.
    EXPECT_TRUE(frame.area()->subWindowList().isEmpty());
}
