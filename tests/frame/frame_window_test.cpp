/*
 * Drives the main frame through FrameFixture, where drives, printer, help and messages are fakes,
 * and reads back which child windows, menus and toolbar states result. Start-up tests prepare the
 * files, drives and screen value first, then ask for the frame and call startUp(), because its
 * outcome depends on them. Every frame test builds its own fixture, so no window or path carries
 * over. The Translations tests use the real Qt printer and message box instead, and answer each
 * modal dialog from a timer queued before the blocking call.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPrinter>
#include <QMessageBox>
#include <QTimer>

#include "frame/ChildWindow.hpp"
#include "platform/Services.hpp"
#include "platform/Translations.hpp"
#include "ui_fakes.hpp"

using orvo::test::FrameFixture;
using orvo::test::slurp;

namespace {

// A complete site record of seven items. The last one, the data path, is empty, which makes
// start-up search the drives; the same record without it is refused as having only six items.
const char* kSiteWithEmptyPath = "12.5,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n";

// True only if all six menus exist and are shown. The menu's action is asked because a QMenu is a
// popup, itself invisible until it is opened.
bool menusVisible(orvo::F_Menu& frame)
{
    const char* names[] = {"file", "grafica", "calcoli", "dati", "varie", "help"};
    for (const char* name : names) {
        auto* menu = frame.findChild<QMenu*>(QString::fromLatin1(name));
        if (!menu || !menu->menuAction()->isVisible()) return false;
    }
    return true;
}

}  // namespace

TEST(Startup, FirstRunWithoutSiteFileTakesTheFirstConfigurationPath)
{
    struct Case {
        const char* source;
        const char* siteFile;  // null: no file
    };
    const Case cases[] = {
        {"no coorDINA.GEO", nullptr},
        {"only six items", "12.5,41.9,\"Roma\",\"\",1,\"S\"\r\n"},
        {"longitude 1e300", "1e300,41.9,\"Roma\",\"\",1,\"S\",\"\"\r\n"},
        {"latitude 1000", "12.5,1000,\"Roma\",\"\",1,\"S\",\"\"\r\n"},
        {"time zone 20", "12.5,41.9,\"Roma\",\"\",20,\"S\",\"\"\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        FrameFixture f;
        // The data folder is present in every case, so an empty percorso at the end means that no
        // search was made, not that a search found nothing.
        f.program.write("ORVO_4_0_1/x", "");
        if (c.siteFile) f.program.write("coorDINA.GEO", c.siteFile);
        auto& frame = f.frame();
        frame.startUp();
        EXPECT_TRUE(frame.errore);
        EXPECT_TRUE(menusVisible(frame));
        EXPECT_NE(frame.openWindow("F_Configura"), nullptr);
        // isVisibleTo() tells whether the toolbar would show if the frame did; plain isVisible()
        // would be false while the frame itself is not on screen.
        EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
        EXPECT_EQ(frame.openWindow("F_Iniziale"), nullptr);
        EXPECT_TRUE(f.messages.messages.empty());
        EXPECT_TRUE(frame.percorso.isEmpty());  // no drive search
    }
}

TEST(Startup, EmptyDataPathFindsTheDataFolderOnTheFirstDriveHoldingIt)
{
    FrameFixture f;
    orvo::test::TempDir d, e;
    // Only E: gets the folder. D: is ready but empty, so the search has to pass over it and go on.
    e.write("ORVO_4_0_1/zoom/x", "");
    f.services.drives.assign('D', d.path());
    f.services.drives.assign('E', e.path());
    const auto site = f.program.write("coorDINA.GEO", kSiteWithEmptyPath);
    auto& frame = f.frame();
    frame.startUp();
    EXPECT_FALSE(frame.errore);
    EXPECT_EQ(frame.percorso, "E:\\ORVO_4_0_1");
    EXPECT_EQ(slurp(site), kSiteWithEmptyPath);  // start-up never rewrites the file
    EXPECT_NE(frame.openWindow("F_Iniziale"), nullptr);
    EXPECT_TRUE(menusVisible(frame));
}

TEST(Startup, StoredDataPathThatExistsIsKeptWithoutSearching)
{
    FrameFixture f;
    orvo::test::TempDir d, g;
    // D: holds the folder too and comes before G:, so a search would stop there; the result G: can
    // only come from the stored path.
    d.write("ORVO_4_0_1/x", "");
    g.write("ORVO_4_0_1/x", "");
    f.services.drives.assign('D', d.path());
    f.services.drives.assign('G', g.path());
    f.program.write("coorDINA.GEO", "12.5,41.9,\"Roma\",\"\",1,\"S\",\"G:\\ORVO_4_0_1\"\r\n");
    auto& frame = f.frame();
    frame.startUp();
    EXPECT_EQ(frame.percorso, "G:\\ORVO_4_0_1");
}

TEST(Startup, StoredPathOutsideTheDataFolderIsNotTrusted)
{
    FrameFixture f;
    f.program.write("ORVO_4_0_1/x", "");
    // The stored path begins with the data folder's name but its two \".." steps climb out again,
    // so comparing the beginning alone would accept it. The expected result is the folder itself,
    // without the steps.
    f.program.write("coorDINA.GEO", "12.5,41.9,\"Roma\",\"\",1,\"S\",\"C:\\ORVO_4_0_1\\..\\..\"\r\n");
    auto& frame = f.frame();
    frame.startUp();
    EXPECT_EQ(frame.percorso, "C:\\ORVO_4_0_1");
}

TEST(Startup, DriveNotReadyDoesNotStopTheSearch)
{
    FrameFixture f;
    orvo::test::TempDir e;
    e.write("ORVO_4_0_1/x", "");
    // This directory is never created, so D: is assigned but has no root that can be read.
    f.services.drives.assign('D', e / "no disc");
    f.services.drives.assign('E', e.path());
    f.program.write("coorDINA.GEO", kSiteWithEmptyPath);
    auto& frame = f.frame();
    frame.startUp();
    EXPECT_EQ(frame.percorso, "E:\\ORVO_4_0_1");
    EXPECT_NE(frame.openWindow("F_CD"), nullptr);  // shown while D: is not ready
    EXPECT_NE(frame.openWindow("F_Iniziale"), nullptr);
}

TEST(Startup, LargeCharactersFollowTheScreen)
{
    // An inch has 1440 twips, so 12 twips per pixel means 120 dpi and 15 means 96 dpi; CarBig is
    // expected only for the first.
    for (const double tpp : {12.0, 15.0}) {
        SCOPED_TRACE(tpp);
        FrameFixture f;
        f.services.twipsPerPixel = tpp;
        f.program.write("coorDINA.GEO", kSiteWithEmptyPath);
        auto& frame = f.frame();
        frame.startUp();
        EXPECT_EQ(frame.CarBig, tpp == 12.0);
    }
}

TEST(Startup, WelcomeWindowShowsTheWelcomeTextAndItsButtonShowsTheToolbar)
{
    FrameFixture f;
    f.program.write("coorDINA.GEO", kSiteWithEmptyPath);
    f.program.write("inizorv.txt", "Benvenuto");
    auto& frame = f.frame();
    frame.startUp();
    // Only a command hides the toolbar; start-up leaves it shown.
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    auto* text = f.find<QTextBrowser>("inizio");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), "Benvenuto");
    f.find<QPushButton>("Command1")->click();
    // Lets events queued by the click run before the frame is asked which windows are left.
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Iniziale"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
}

TEST(MainWindow, MenusAndToolbarFollowTheTable)
{
    FrameFixture f;
    auto& frame = f.frame();
    EXPECT_EQ(frame.windowTitle(), "La Orvo v. 4.01");
    EXPECT_EQ(frame.action("esci")->shortcut(), QKeySequence("Ctrl+X"));
    // text() keeps the ampersand, so this also fixes which letter is the menu's access key.
    EXPECT_EQ(frame.action("noddisc")->text(), "Nodo di&scendente dal punto gamma");
    EXPECT_EQ(frame.Toolbar1->orientation(), Qt::Vertical);
    // A toolbar lists its separators as actions too; they are left out so that only real buttons
    // are counted.
    int buttons = 0;
    for (QAction* a : frame.Toolbar1->actions())
        if (!a->isSeparator()) ++buttons;
    EXPECT_EQ(buttons, 13);
    EXPECT_EQ(frame.action("Toolbar1_Help in linea")->toolTip(), "Help in linea");
    // Windows that are not there yet stay disabled; the built ones are enabled.
    EXPECT_TRUE(frame.action("configurazione")->isEnabled());
    EXPECT_TRUE(frame.action("informazioni")->isEnabled());
    EXPECT_TRUE(frame.action("about")->isEnabled());
    EXPECT_TRUE(frame.action("aiuto")->isEnabled());
}

TEST(MainWindow, DocumentationAndAboutWindowsOpenFromTheirCommandsOnly)
{
    // The two window names differ by one letter, so each case also checks that the other window
    // stayed closed. The toolbar button and the menu command must lead to the same window.
    struct Case {
        const char* command;
        const char* window;
        const char* other;
    };
    const Case cases[] = {
        {"Toolbar1_Informazioni sul programma", "F_Info", "F_Infor"},
        {"informazioni", "F_Info", "F_Infor"},
        {"about", "F_Infor", "F_Info"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        FrameFixture f;
        f.program.write("Orvodoc.txt", "Documentazione");
        auto& frame = f.frame();
        frame.startUp();
        // A disabled QAction ignores trigger(), so the button is enabled here first.
        frame.action("Toolbar1_Informazioni sul programma")->setEnabled(true);
        frame.action(c.command)->trigger();
        EXPECT_NE(frame.openWindow(c.window), nullptr);
        EXPECT_EQ(frame.openWindow(c.other), nullptr);
    }
}

// "&Stampa" set up a printer of its own, which no later print could use.
TEST(MainWindow, StampaSetsUpTheProgramsOnePrinter)
{
    FrameFixture f;
    auto& frame = f.frame();
    frame.startUp();
    frame.action("informazioni")->trigger();
    auto* info = frame.openWindow("F_Info");
    ASSERT_NE(info, nullptr);
    // Two clicks must give two calls on the same fake service. The size is asserted before element
    // 0 is read, since indexing an empty vector is undefined.
    f.find<QPushButton>("Stampa")->click();
    f.find<QPushButton>("Stampa")->click();
    ASSERT_EQ(f.printer.setUps.size(), 2u);
    EXPECT_EQ(f.printer.setUps[0], info);
    EXPECT_NE(frame.openWindow("F_Info"), nullptr);  // the window stays
}

// The set-up dialog speaks Italian, and Cancel keeps the printer as it was.
TEST(Translations, PrinterSetUpIsItalianAndCancelChangesNothing)
{
    ASSERT_TRUE(orvo::installQtItalian(*QCoreApplication::instance()));
    orvo::QtPrinterService service;
    // Two differs from the usual default of one, so a Cancel that reset the printer would show in
    // the last check.
    service.printer().setCopyCount(2);
    QString title;
    QStringList buttons;
    // setUp() blocks in the dialog's own event loop. The timer is queued beforehand and fires
    // inside that loop, where it collects the texts and closes the dialog; title and buttons
    // outlive the call, so capturing them by reference is fine.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        for (auto* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
        if (auto* box = dialog->findChild<QDialogButtonBox*>()) {
            if (QPushButton* cancel = box->button(QDialogButtonBox::Cancel)) {
                cancel->click();
                return;
            }
        }
        // Without a Cancel button the dialog is rejected directly, so that setUp() still returns
        // and the checks below can report what was found.
        static_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(service.setUp(nullptr));
    EXPECT_EQ(title, "Imposta stampante");
    EXPECT_TRUE(buttons.contains("Annulla")) << buttons.join(",").toStdString();
    EXPECT_TRUE(buttons.contains("OK")) << buttons.join(",").toStdString();
    EXPECT_EQ(service.printer().copyCount(), 2);
}

// A job on the real printer (a PDF file here) prints its lines, one copy,
// and gives the printer its copy count back.
TEST(Translations, APrintJobPrintsOneCopyAndRestoresTheCopyCount)
{
    orvo::test::TempDir dir;
    orvo::QtPrinterService service;
    const QString file = QString::fromStdString((dir.path() / "elenco.pdf").string());
    service.printer().setOutputFormat(QPrinter::PdfFormat);
    service.printer().setOutputFileName(file);
    service.printer().setCopyCount(3);
    {
        // The job lives only in this block, so it is destroyed before the restored copy count and
        // the file size are checked.
        std::unique_ptr<orvo::PrintJob> job = service.startJob();
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(service.printer().copyCount(), 1);
        EXPECT_GT(job->pageHeight(), 10000.0);  // twips: a page is some inches high
        // A point is 20 twips, so the two bounds accept a line between 5 and 20 points high.
        EXPECT_GT(job->lineHeight("x"), 100.0);
        EXPECT_LT(job->lineHeight("x"), 400.0);
        std::string text;
        // At 200 twips a line, for example, 150 lines need 30000 twips, while an A4 page is about
        // 16838 high; hence at least 2 below.
        for (int i = 0; i < 150; ++i) text += "riga\r\n";
        EXPECT_GE(orvo::PrintTextLines(text, *job), 2);
        EXPECT_TRUE(job->finish());
    }
    EXPECT_EQ(service.printer().copyCount(), 3);
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST(MainWindow, EachWindowExistsOnceAndClosingAnyChildShowsTheToolbar)
{
    FrameFixture f;
    auto& frame = f.frame();
    frame.startUp();
    frame.action("informazioni")->trigger();
    auto* info = frame.openWindow("F_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    frame.action("about")->trigger();
    // Shown by hand, so that the next command has to hide it again even though its window is
    // already open.
    frame.Toolbar1->setVisible(true);
    frame.action("informazioni")->trigger();
    EXPECT_EQ(frame.openWindow("F_Info"), info);
    EXPECT_EQ(frame.area()->activeSubWindow()->widget(), info);
    EXPECT_FALSE(frame.Toolbar1->isVisibleTo(&frame));
    // Counted in the area's own list, because openWindow() returns one pointer and would not
    // reveal a second window of the same name.
    int infoFrames = 0;
    for (QMdiSubWindow* w : frame.area()->subWindowList())
        if (w->widget()->objectName() == "F_Info") ++infoFrames;
    EXPECT_EQ(infoFrames, 1);

    // Close box of one window while the other stays open.
    info->unload();
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Info"), nullptr);
    EXPECT_NE(frame.openWindow("F_Infor"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));

    // Hidden again, so that the last check sees the effect of this close and not of the one
    // before.
    frame.Toolbar1->setVisible(false);
    f.find<QPushButton>("OK")->click();
    QApplication::processEvents();
    EXPECT_EQ(frame.openWindow("F_Infor"), nullptr);
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
}

TEST(MainWindow, WindowsScaleByTheScreenFactor)
{
    struct Case {
        double twipsPerPixel;
        int width;  // pixels of F_Info's 8130 twips
    };
    // At 12 twips per pixel 8130 / 12 = 677.5, times factor 1.0; at 15 it is 8130 / 15 = 542,
    // times 1.25, again 677.5. Both round to 678, so the window has the same pixel width on either
    // screen.
    for (const Case c : {Case{12.0, 678}, Case{15.0, 678}}) {
        SCOPED_TRACE(c.twipsPerPixel);
        FrameFixture f;
        f.services.twipsPerPixel = c.twipsPerPixel;
        auto& frame = f.frame();
        frame.startUp();
        auto* info = frame.showWindow("F_Info");
        EXPECT_EQ(info->width(), c.width);
        EXPECT_DOUBLE_EQ(info->scaleFactor(), c.twipsPerPixel == 12.0 ? 1.0 : 1.25);
    }
}

TEST(MainWindow, HelpCommandsAndF1ReachTheHelpService)
{
    FrameFixture f;
    auto& frame = f.frame();
    frame.startUp();
    frame.action("aiuto")->trigger();
    frame.action("Toolbar1_Help in linea")->trigger();
    // Help commands open no child window, so unlike the commands for F_Info they must leave the
    // toolbar shown.
    EXPECT_TRUE(frame.Toolbar1->isVisibleTo(&frame));
    f.pressF1InTheAboutWindow();
    // The menu command and the toolbar button each pass -1, while F1 in the about window passes
    // that window's own topic, 6200.
    EXPECT_EQ(f.help.topics, (std::vector<int>{-1, -1, 6200}));
}

TEST(Translations, QuestionBoxAnswersSiOrNo)
{
    // The translation has to be installed before the box is built, since its button texts are
    // looked up then.
    ASSERT_TRUE(orvo::installQtItalian(*QCoreApplication::instance()));
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Texts are read before the click, because the click ends the box.
        for (QAbstractButton* b : box->buttons()) buttons << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::No)->click();
    });
    orvo::QtMessenger messages;
    EXPECT_FALSE(messages.question(nullptr, "Configurazione", "Vuoi veramente continuare?"));
    // Sorting makes the check independent of the order in which the box lists its buttons.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"No", QString::fromUtf8("Sì")}));
}
