// The sky view window, headless: opened from the event list on the eclipse of
// 1999 August 11 seen from Bucharest, its status bars, zoom, the atmosphere
// boxes, the refusal to close while busy and printing.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>

#include <QAction>
#include <QApplication>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QDialog>
#include <cmath>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "ephemeris/calendar.hpp"
#include "ui_fakes.hpp"

using namespace orvo;

namespace {

// Drives the sky view mostly along the path a user takes: a fixture sets up a program directory of
// its own, the event list is computed, a row is chosen and the observe command opens the view. The
// tests then read label texts, the last frame drawn and the one EclipseState that the list, the
// view and the test share. Writes to that state show up at the next command that redraws. Commands
// that open, close or resize windows are followed by processEvents, so that the windows have
// settled before they are read.
const char* kBucharest = "26.1,44.4333,\"Bucuresti\",\"\",2,\"S\",\"\"\r\n";

// The site file and the parameters are put in place in the constructor, ahead of the first frame()
// call in eventList.
struct SkyFixture : test::FrameFixture {
    SkyFixture() : pdf(program.path() / "print.pdf")
    {
        namespace fs = std::filesystem;
        // Copied instead of used in place, so whatever a test changes there stays in its own
        // directory.
        fs::copy(fs::path(ORVO_PROGRAM_DATA_DIR) / "parametri", program.path() / "parametri",
                 fs::copy_options::recursive);
        // The whole file is one record. Longitude 26.1 and latitude 44.4333 are positive for east
        // and north and 2 is the time zone; the status bar shows them as 026,100°E, 44,433°N and
        // 2E.
        program.write("coorDINA.GEO", kBucharest);
        // The program prints through the fixture's own object, so a test can set copies, page or a
        // refusal before printing and read the recorded pages afterwards.
        services.printer = &pdf;
    }
    // The event list of a year's eclipses with row (0-based) selected; by
    // default 1999's solar eclipses with the August eclipse.
    Dati1* eventList(const char* year = "1999", bool lunar = false, int row = 1)
    {
        auto* main = qobject_cast<Eclipse*>(frame().showWindow(QStringLiteral("Eclipse")));
        if (!main) return nullptr;
        main->findChild<QLineEdit*>(QStringLiteral("Anno401"))->setText(QString::fromLatin1(year));
        main->findChild<QRadioButton*>(QStringLiteral("Annooption_1"))->setChecked(true);
        main->findChild<QRadioButton*>(lunar ? QStringLiteral("SoleLuna_1") : QStringLiteral("SoleLuna_0"))
            ->setChecked(true);
        // The year and both radio buttons have to be set by now, since the click computes the list
        // from them.
        main->findChild<QPushButton*>(QStringLiteral("Calcolacmd"))->click();
        QApplication::processEvents();
        auto* list = frame().findChild<Dati1*>();
        if (!list) return nullptr;
        // The observe commands act on the current row, so it is chosen before the list is handed
        // back.
        list->list()->setCurrentRow(row);
        return list;
    }
    // Null when the list or the view did not come up, which is why the tests assert on the result
    // before using it. The frame's object tree holds the window; the caller does not own it.
    Azimutale* observe()
    {
        Dati1* list = eventList();
        if (!list) return nullptr;
        list->Toolbar1_ButtonClick(QStringLiteral("Osserva"));
        QApplication::processEvents();
        return frame().findChild<Azimutale*>();
    }
    EclipseState& state() { return frame().eclipse(); }
    test::PdfPrinter pdf;
};

QString panel(SkyPanelBar* bar, const char* key) { return bar->panel(QString::fromLatin1(key))->text(); }

// Actions carry the key with a prefix: "ZoomPiu" is found as "Toolbar1_ZoomPiu". The bare key is
// also what Toolbar1_ButtonClick takes. The result is null when no action has that name.
QAction* button(Azimutale* w, const char* key)
{
    return w->toolbar()->findChild<QAction*>(QStringLiteral("Toolbar1_") + QLatin1String(key));
}

// A press of the view's toolbar button, by its key, with the mouse.
void clickButton(Azimutale* w, const char* key)
{
    QAction* action = button(w, key);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run and must notice that nothing happened.
    ASSERT_NE(action, nullptr) << key;
    QWidget* tool = w->toolbar()->widgetForAction(action);
    ASSERT_NE(tool, nullptr) << key;
    // A tool button that does not fit on its toolbar is hidden, and a click sent to it would not
    // be what a user can do.
    ASSERT_TRUE(tool->isVisible()) << key;
    QTest::mouseClick(tool, Qt::LeftButton);
    QApplication::processEvents();
}

// Answers the text boxes from a list; an empty optional cancels.
void answerWith(Azimutale* w, std::deque<std::optional<QString>>& answers, std::vector<QString>& titles)
{
    // Both containers are captured by reference: a test can refill the answers between commands,
    // and the two must outlive the last question the window asks.
    w->setAskText([&answers, &titles](QWidget*, const QString&, const QString& title,
                                      const QString&) -> std::optional<QString> {
        // Recorded before the answer is looked up, so the number of titles is the number of boxes
        // asked, cancelled ones included.
        titles.push_back(title);
        // A list that has run out counts as cancel, which also ends a box that keeps asking again
        // after a refused value.
        if (answers.empty()) return std::nullopt;
        auto a = answers.front();
        answers.pop_front();
        return a;
    });
}

TEST(SkyViewWindow, ObserveFromTheEventListAtTheEclipse)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Rappresentazione Altazimutale");
    EXPECT_TRUE(f.state().SkyViewOpen);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(w->label("lblDescrEclisse")->text(), " Eclisse Totale Centrale ");
    EXPECT_EQ(panel(w->statusBar1(), "lblData"), "Data 11/08/1999   ");
    // Only the hour and whole minute are compared, leaving the fraction open. Local time is two
    // hours ahead, from the site's zone 2.
    EXPECT_TRUE(panel(w->statusBar1(), "lblUniversal").startsWith("T.U. 11h03,"));
    EXPECT_TRUE(panel(w->statusBar1(), "lblLocal").startsWith("T.L.  13h03,"));
    EXPECT_EQ(panel(w->statusBar1(), "lblOraLegale"), "Ora Loc.");
    EXPECT_TRUE(panel(w->statusBar1(), "lblDelta").startsWith(" TU = TDT - 00h01,"));
    // Near maximum eclipse the two bodies stand in almost the same direction, so both azimuths
    // start with the same whole degree.
    EXPECT_TRUE(w->label("lblAzSole")->text().startsWith("Sole:   Az. 200,"));
    EXPECT_TRUE(w->label("lblAzLuna")->text().startsWith("Luna:   Az. 200,"));
    EXPECT_EQ(panel(w->statusBar2(), "lblLocalita"), "Bucuresti");
    // The literal is broken before the E because a hex escape takes every hex digit that follows,
    // and E would be read as part of it. The same goes for C below; N is no hex digit and needs no
    // break.
    EXPECT_EQ(panel(w->statusBar2(), "lblLongit"), "Long. 026,100\xC2\xB0" "E");
    EXPECT_EQ(panel(w->statusBar2(), "lblLatit"), "Latit. 44,433\xC2\xB0N");
    EXPECT_EQ(panel(w->statusBar2(), "lblFuso"), " F.L. 2E");
    EXPECT_EQ(panel(w->statusBar2(), "lblGradi"), " T. 10\xC2\xB0" "C");
    EXPECT_EQ(panel(w->statusBar2(), "lblPress"), " Press. 1010mB");
    // Near totality the sky is dark blue; the Sun is drawn in the middle.
    const QImage& image = w->picture();
    // A pixel in the corner, away from the discs, shows the sky's own colour.
    EXPECT_EQ(image.pixelColor(2, 2).blue() > image.pixelColor(2, 2).red(), true);
    EXPECT_TRUE(button(w, "MotoStop")->isChecked());
    // The view opens at zoom 1, the lowest level, so there is nothing to zoom out to.
    EXPECT_FALSE(button(w, "ZoomMeno")->isEnabled());
}

TEST(SkyViewWindow, StatusBarOfAnotherSiteWithRefractionOff)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    EclipseState& s = f.state();
    s.TimeZone = -1;
    s.SiteLongitude = -0.5;
    s.SiteLatitude = 43.77;
    // The site was changed directly in the state, so this command does two jobs: it switches
    // refraction off and brings the panels up to date. Signs turn into letters, -1 into 1W and
    // -0.5 into 000,500°W.
    w->set_off_Click();
    EXPECT_EQ(panel(w->statusBar2(), "lblFuso"), " F.L. 1W");
    EXPECT_EQ(panel(w->statusBar2(), "lblLongit"), "Long. 000,500\xC2\xB0W");
    EXPECT_EQ(panel(w->statusBar2(), "lblLatit"), "Latit. 43,770\xC2\xB0N");
    EXPECT_EQ(panel(w->statusBar2(), "lblGradi"), "Off");
    EXPECT_EQ(panel(w->statusBar2(), "lblPress"), "Off");
    // The setting is held both in the shared state and in the window's switches, and the two have
    // to agree.
    EXPECT_FALSE(s.RefractionOn);
    EXPECT_FALSE(w->switches().Refraction);
}

TEST(SkyViewWindow, TemperatureAndPressureBoxes)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    std::deque<std::optional<QString>> answers = {QStringLiteral("12,6"), QStringLiteral("61"), QStringLiteral("1013,75")};
    std::vector<QString> titles;
    answerWith(w, answers, titles);
    // 12,6 -> 13 accepted; 61 refused with a beep and asked again... as a pressure.
    w->set_on_Click();
    // Numbers are typed with a decimal comma, and the temperature is rounded to a whole degree.
    EXPECT_EQ(f.state().AirTemperature, 13);
    // The pressure loses its fraction instead of being rounded: 1013,75 gives 1013.
    EXPECT_EQ(f.state().AirPressure, 1013);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0], "TEMPERATURA ARIA");
    EXPECT_EQ(titles[1], "PRESSIONE ATMOSFERICA");
    EXPECT_EQ(titles[2], "PRESSIONE ATMOSFERICA");
    // One beep for the refused 61; the two accepted values make no sound.
    EXPECT_EQ(f.messages.beeps, 1);
    EXPECT_EQ(panel(w->statusBar2(), "lblGradi"), " T. 13\xC2\xB0" "C");
    EXPECT_EQ(panel(w->statusBar2(), "lblPress"), " Press. 1013mB");

    // A temperature of 61 is asked again; a cancelled pressure keeps the new temperature.
    answers = {QStringLiteral("61"), QStringLiteral("-5"), std::nullopt};
    titles.clear();
    w->set_on_Click();
    EXPECT_EQ(f.state().AirTemperature, -5);
    EXPECT_EQ(f.state().AirPressure, 1013);
    // Temperature twice, then pressure once, where the cancel ends the exchange.
    EXPECT_EQ(titles.size(), 3u);
    // The counter runs on from the first half: one beep there and one for the 61 here.
    EXPECT_EQ(f.messages.beeps, 2);
    // The cancel mark must not outlast the command, or a later one could take itself for
    // cancelled.
    EXPECT_FALSE(f.state().DialogCancelled);
}

TEST(SkyViewWindow, ZoomLimitsRedrawWithoutChangingTheLevel)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // Called directly, the handler runs even though its button is disabled, so the limit is tested
    // in the handler itself.
    w->Toolbar1_ButtonClick(QStringLiteral("ZoomMeno"));
    EXPECT_EQ(w->zoom(), 1);
    EXPECT_FLOAT_EQ(w->lastFrame().Width, 9.0f);
    // Each press doubles the level until 8, where the fourth press leaves it.
    for (int expected : {2, 4, 8, 8}) {
        w->Toolbar1_ButtonClick(QStringLiteral("ZoomPiu"));
        EXPECT_EQ(w->zoom(), expected);
    }
    // The width of the field shrinks in step with the zoom: 9 at level 1, 9 / 8 = 1.125 at level
    // 8.
    EXPECT_FLOAT_EQ(w->lastFrame().Width, 1.125f);
    EXPECT_FALSE(button(w, "ZoomPiu")->isEnabled());
    EXPECT_TRUE(button(w, "ZoomMeno")->isEnabled());
    // A redraw at the limit: a changed picture shows it was drawn again.
    f.state().SkyRecomputeInstant = true;
    w->Toolbar1_ButtonClick(QStringLiteral("ZoomPiu"));
    // The flag was raised by hand just before; finding it lowered proves that the press at the
    // limit went through the drawing.
    EXPECT_FALSE(f.state().SkyRecomputeInstant);
    EXPECT_EQ(w->zoom(), 8);
    // The toolbar is deaf while the map presents its outlines.
    f.state().PresentationRunning = true;
    w->Toolbar1_ButtonClick(QStringLiteral("ZoomMeno"));
    EXPECT_EQ(w->zoom(), 8);
    f.state().PresentationRunning = false;
}

TEST(SkyViewWindow, CloseIsRefusedWhileBusy)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // Set by hand here; running motion raises the same flag.
    f.state().Busy = true;
    w->Toolbar1_ButtonClick(QStringLiteral("Esci"));
    QApplication::processEvents();
    EXPECT_NE(f.frame().findChild<Azimutale*>(), nullptr);
    EXPECT_TRUE(f.state().SkyViewOpen);
    f.state().Busy = false;
    w->Toolbar1_ButtonClick(QStringLiteral("Esci"));
    QApplication::processEvents();
    EXPECT_FALSE(f.state().SkyViewOpen);
}

TEST(SkyViewWindow, ThreeCopiesPrintThreePages)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    f.pdf.copies = 3;
    w->Toolbar1_ButtonClick(QStringLiteral("Printa"));
    // The printer is set up once for the whole job, not once per copy.
    EXPECT_EQ(f.pdf.setUps, 1);
    std::ifstream in(f.program.path() / "print.pdf", std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int pages = 0;
    // The line break belongs to the search text: it keeps out "/Type /Pages", the node of the page
    // tree, which would otherwise be counted as a page.
    for (std::size_t at = pdf.find("/Type /Page\n"); at != std::string::npos; at = pdf.find("/Type /Page\n", at + 1))
        ++pages;
    EXPECT_EQ(pages, 3);
    // The labels and colours are as they were.
    EXPECT_EQ(w->label("lblDescrEclisse")->text(), " Eclisse Totale Centrale ");
    EXPECT_FALSE(f.state().SkyPrinting);
    EXPECT_EQ(f.state().SkyColours[1], 4);
    EXPECT_EQ(f.state().SkyColours[5], 15);

    // A cancelled dialog prints nothing.
    f.pdf.confirm = false;
    // The file of the first print has to go, or its presence would hide whether the cancelled one
    // wrote anything.
    std::filesystem::remove(f.program.path() / "print.pdf");
    w->set_stampa_Click();
    EXPECT_FALSE(std::filesystem::exists(f.program.path() / "print.pdf"));
}

// On a page narrower than the window the whole layout is printed, scaled to
// the printable area: the picture and the labels at both edges.
TEST(SkyViewWindow, ThePrintedPageHoldsTheWholeLayout)
{
    SkyFixture f;
    // The page is set before the print command. A6 is 105 mm wide, about 397 pixels at 96 dots per
    // inch, well below the window's width.
    f.pdf.pdf.setPageSize(QPageSize(QPageSize::A6));
    f.pdf.pdf.setPageOrientation(QPageLayout::Portrait);
    f.pdf.pdf.setResolution(96);
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // Without this the layout might fit unscaled and the checks below would prove nothing about
    // scaling.
    ASSERT_GT(w->width(), f.pdf.pdf.pageLayout().paintRectPixels(96).width());
    w->Toolbar1_ButtonClick(QStringLiteral("Printa"));
    ASSERT_EQ(f.pdf.pictureSizes.size(), 1u);
    // The layout is recorded at the window's own size and brought to the page by scaling, so
    // nothing is cut off at the page's width.
    EXPECT_EQ(f.pdf.pictureSizes[0], QSizeF(w->size()));
    ASSERT_EQ(f.pdf.pages.size(), 1u);
    const QRect drawn = f.pdf.pages[0].boundingRect();
    const QRectF page = f.pdf.page;
    // The bounds are whole pixels while the page area is fractional, hence the pixel of slack on
    // each side.
    EXPECT_GE(drawn.left(), page.left() - 1);
    EXPECT_LE(drawn.right(), page.right() + 1);
    EXPECT_LE(drawn.bottom(), page.bottom() + 1);
    // Across most of the page: the right-hand labels are on it.
    EXPECT_GT(drawn.width(), page.width() * 0.8);
}

// The printed page keeps the window's arrangement: the picture, centred
// across the window, is centred across the page too.
TEST(SkyViewWindow, ThePrintedPictureIsCentredAsInTheWindow)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // A window far wider than its picture.
    f.frame().frameWidget()->resize(1500, 600);
    QApplication::processEvents();
    auto* box = w->findChild<QWidget*>(QStringLiteral("PictCont"));
    ASSERT_NE(box, nullptr);
    // With window and picture nearly equal in width, a picture printed flush left would look
    // centred as well, so a clear margin is required first.
    ASSERT_GT(w->width() - box->width(), 40) << "the window is as wide as its picture";
    EXPECT_NEAR(box->x() + box->width() / 2.0, w->width() / 2.0, 1.0);
    f.pdf.pdf.setResolution(96);
    clickButton(w, "Printa");
    ASSERT_EQ(f.pdf.pages.size(), 1u);
    // The recorded page is replayed into an image of the page's size, so that its pixels can be
    // measured.
    QImage page(f.pdf.page.size().toSize(), QImage::Format_RGB32);
    // The replay paints only what was drawn, so the paper has to be white beforehand.
    page.fill(Qt::white);
    {
        // In a block of its own, so the painter has finished with the image before its pixels are
        // read.
        QPainter p(&page);
        f.pdf.pages[0].play(&p);
    }
    // The Sun and the Moon stand at the middle of the picture in its print
    // form (dark discs on white), the only dark pixels below the labels.
    const int below = static_cast<int>(std::ceil(page.height() * 0.1));
    // The bounds start crossed over. If no dark pixel turns up, right stays at -1 and the check
    // after the loop fails, instead of a midpoint being worked out from nothing.
    int left = page.width();
    int right = -1;
    for (int y = below; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, left);
    // The middle of the dark span may be off by two hundredths of the page's width, 14 pixels on a
    // page of 700.
    EXPECT_NEAR((left + right) / 2.0, page.width() / 2.0, page.width() * 0.02);
}

TEST(SkyViewWindow, EventListObserveIsEnabledAndEnterObserves)
{
    SkyFixture f;
    Dati1* list = f.eventList();
    ASSERT_NE(list, nullptr);
    auto* osserva = list->findChild<QAction*>(QStringLiteral("Toolbar1_Osserva"));
    ASSERT_NE(osserva, nullptr);
    // Triggering a disabled action does nothing, so this comes before the trigger to make a
    // failure there readable.
    EXPECT_TRUE(osserva->isEnabled());
    EXPECT_TRUE(list->findChild<QAction*>(QStringLiteral("mnuosserva"))->isEnabled());
    osserva->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(f.state().SkyViewOpen);
    // Choosing another eclipse closes the view.
    list->list()->setCurrentRow(0);
    QApplication::processEvents();
    EXPECT_FALSE(f.state().SkyViewOpen);
}

TEST(SkyViewWindow, NewInstantTypedIn)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // Hours and minutes are typed as four digits without a separator: 0930 becomes 09h30,00m on
    // the same date.
    std::deque<std::optional<QString>> answers = {QStringLiteral("0930")};
    std::vector<QString> titles;
    answerWith(w, answers, titles);
    w->set_istante_Click();
    EXPECT_EQ(panel(w->statusBar1(), "lblUniversal"), "T.U. 09h30,00m");
    EXPECT_EQ(panel(w->statusBar1(), "lblData"), "Data 11/08/1999   ");
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "NUOVO ISTANTE");
    // 2400 fails on the hour and 1260 on the minute, so both parts are checked for range.
    for (const char* refused : {"2400", "1260"}) {
        answers = {QString::fromLatin1(refused)};
        // Emptied on each round, so that exactly one message belongs to the value just refused.
        f.messages.messages.clear();
        w->set_istante_Click();
        // A refused text leaves the earlier instant on show.
        EXPECT_EQ(panel(w->statusBar1(), "lblUniversal"), "T.U. 09h30,00m") << refused;
        ASSERT_EQ(f.messages.messages.size(), 1u);
        EXPECT_EQ(f.messages.messages[0].title, "NUOVO ISTANTE");
        EXPECT_EQ(f.messages.messages[0].text, "Formato dell'istante non valido !");
    }
    // An empty answer draws nothing.
    answers = {QString()};
    f.messages.messages.clear();
    w->set_istante_Click();
    EXPECT_TRUE(f.messages.messages.empty());
}

TEST(SkyViewWindow, LatitudeStepNorthHeldAtThePole)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    f.state().SiteLatitude = 89.9;
    // 1800 arc seconds are half a degree, so the step would lead from 89.9 to 90.4, past the pole.
    f.state().StepLatArcsec = 1800;
    const int beeps = f.messages.beeps;
    w->Toolbar1_ButtonClick(QStringLiteral("LatiPiu"));
    // The latitude is held just short of 90, and the panel below rounds it to 90,000.
    EXPECT_DOUBLE_EQ(f.state().SiteLatitude, 89.99999);
    EXPECT_EQ(f.messages.beeps, beeps + 1);
    // Once moved, the site is no longer the named one: it gets the name for an occasional place
    // and altitude 0.
    EXPECT_EQ(panel(w->statusBar2(), "lblLocalita"), "Località occasionale");
    EXPECT_EQ(panel(w->statusBar2(), "lblAltezza"), "Alt. 0m.");
    EXPECT_EQ(panel(w->statusBar2(), "lblLatit"), "Latit. 90,000\xC2\xB0N");
    EXPECT_FALSE(f.state().SkyRedrawOnly);
}

TEST(SkyViewWindow, MotionAcrossTheLastYearStopsAfterTheFirstPassOf6501)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    EclipseState& s = f.state();
    // Delta T is held fixed, so the value added to the instant below remains the one in force
    // during the motion.
    s.DeltaTAuto = false;
    s.StepUtSeconds = 1800;
    // 6500-12-31 23h00 UT.
    s.EventJd = DateToJulian(6500, 12, 31, 23, 0, 0) + s.DeltaT;
    // Setting EventJd alone is not enough: the calendar fields of the view are derived from it
    // here, and only then is the view drawn.
    SetSkyViewInstant(s, false);
    w->DrawLocalSkyView();
    const int beeps = f.messages.beeps;
    w->Toolbar1_ButtonClick(QStringLiteral("MotoAvanti"));
    // The command only starts the motion; the first step comes with the first tick.
    EXPECT_TRUE(w->motionRunning());
    EXPECT_TRUE(s.Busy);
    EXPECT_EQ(w->windowTitle(), "Rappresentazione Altazimutale - (Moto)");
    // The step buttons are locked while motion runs, whereas zoom remains available.
    EXPECT_FALSE(button(w, "UTpiu")->isEnabled());
    EXPECT_TRUE(button(w, "ZoomPiu")->isEnabled());
    // Closing is refused while it runs.
    w->Toolbar1_ButtonClick(QStringLiteral("Esci"));
    w->unload();
    EXPECT_TRUE(s.SkyViewOpen);
    int passes = 0;
    // The cap on passes keeps a motion that fails to stop from hanging the test. Ticks are called
    // directly, so the count does not depend on timing.
    while (w->motionRunning() && passes < 10) {
        w->motionTick();
        ++passes;
    }
    EXPECT_EQ(passes, 2);  // 23h30 of 6500, then 00h00 of 6501
    EXPECT_EQ(s.EventYear, 6501);
    EXPECT_EQ(panel(w->statusBar1(), "lblData"), "Data 01/01/6501   ");
    // The pass that reaches 6501 is still drawn; the beep and the stop follow it.
    EXPECT_EQ(f.messages.beeps, beeps + 1);
    EXPECT_FALSE(s.Busy);
    EXPECT_EQ(w->windowTitle(), "Rappresentazione Altazimutale");
    // A stop at the limit leaves the forward button pressed, unlike the stop command, which
    // presses MotoStop.
    EXPECT_TRUE(button(w, "MotoAvanti")->isChecked());
    EXPECT_TRUE(button(w, "UTpiu")->isEnabled());
    // A time step forward from there is refused with a beep and draws nothing.
    w->Toolbar1_ButtonClick(QStringLiteral("UTpiu"));
    EXPECT_EQ(f.messages.beeps, beeps + 2);
    EXPECT_EQ(panel(w->statusBar1(), "lblData"), "Data 01/01/6501   ");
}

TEST(SkyViewWindow, ASecondAvantiChangesTheRunningStep)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    EclipseState& s = f.state();
    s.StepUtSeconds = 60;
    w->set_avanti_Click();
    w->motionTick();
    // Minutes can be subtracted directly because the run stays within the hour: 11h03 goes to 04,
    // then 06, then back to 04.
    const float first = s.UtMinute;
    s.StepUtSeconds = 120;
    // A second forward command during the motion is accepted and takes over the new step of 120
    // seconds.
    w->set_avanti_Click();
    w->motionTick();
    // The tolerance is just over a hundredth of a minute, the finest digit the time panel shows.
    EXPECT_NEAR(s.UtMinute - first, 2.0, 0.011);
    w->set_indietro_Click();
    EXPECT_TRUE(button(w, "MotoIndietro")->isChecked());
    // Backwards uses the same 120 seconds, so one tick undoes the previous one.
    w->motionTick();
    EXPECT_NEAR(s.UtMinute - first, 0.0, 0.011);
    w->setmoto_stop_Click();
    EXPECT_FALSE(w->motionRunning());
    EXPECT_FALSE(s.Busy);
    EXPECT_TRUE(button(w, "MotoStop")->isChecked());
}

TEST(SkyViewWindow, FixedDeltaT)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    std::deque<std::optional<QString>> answers = {QStringLiteral("1")};
    std::vector<QString> titles;
    answerWith(w, answers, titles);
    // EventJd is dynamical time. A new Delta T has to move universal time and leave this value
    // alone.
    const double tt = f.state().EventJd;
    w->Setdelta_fisso_Click();
    EXPECT_EQ(panel(w->statusBar1(), "lblDelta"), " TU = TDT - 00h01,00m");
    EXPECT_EQ(w->statusBar1()->panel(QStringLiteral("lblDelta"))->toolTip(), "Delta[T] (fisso)");
    // The answer is in minutes and the state holds days, so 1 becomes 1/1440.
    EXPECT_DOUBLE_EQ(f.state().DeltaT, 1.0 / 1440.0);
    EXPECT_FALSE(f.state().DeltaTAuto);
    EXPECT_NEAR(f.state().EventJd, tt, 1e-6);  // the dynamical time stays
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Delta(T)");
    auto* list = f.frame().findChild<Dati1*>();
    // The event list shows Delta T in its own status bar and has to follow changes made in the
    // view.
    EXPECT_TRUE(list->findChild<QLabel*>(QStringLiteral("StatusBar1_DeltaT"))->text().endsWith("(fisso) "));

    answers = {QStringLiteral("-0.2")};
    f.messages.messages.clear();
    w->Setdelta_fisso_Click();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].text, "Valore del Delta(T) fuori campo!");
    EXPECT_EQ(f.messages.messages[0].title, "Delta(T)");
    // The refused value leaves the last accepted one in force.
    EXPECT_DOUBLE_EQ(f.state().DeltaT, 1.0 / 1440.0);

    // Going back to automatic asks nothing, so no answer is queued for it.
    w->Setdelta_autom_Click();
    EXPECT_TRUE(f.state().DeltaTAuto);
    EXPECT_TRUE(list->findChild<QLabel*>(QStringLiteral("StatusBar1_DeltaT"))->text().endsWith("(autom.)"));
}

TEST(SkyViewWindow, StepDialogLabels)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    clickButton(w, "SetIntervalli");
    auto* d = f.frame().findChild<QDialog*>(QStringLiteral("SetStep"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Imposta Intervalli");
    // Not modal, so the view can still be used while the steps are being set.
    EXPECT_FALSE(d->isModal());
    // A fixed dialog with its close box alone.
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(d->windowFlags() & Qt::WindowMaximizeButtonHint);
    // Equal minimum and maximum sizes are what make the dialog fixed.
    EXPECT_EQ(d->minimumSize(), d->maximumSize());
    // At 2565, 1635 twips on the screen, its bars' labels as high as designed.
    const double tpp = f.frame().screenTwipsPerPixel();
    // Positions are designed in twips and cut down to whole pixels. At 15 twips per pixel, 2565
    // and 1635 give 171 and 109, and a label of 255 is 17 high.
    EXPECT_EQ(d->pos() - d->screen()->geometry().topLeft(),
              QPoint(static_cast<int>(2565 / tpp), static_cast<int>(1635 / tpp)));
    const std::pair<const char*, int> heights[] = {{"LabelUtime", 255}, {"LabelLongi", 255}, {"LabelLati", 225}};
    for (const auto& [name, twips] : heights)
        EXPECT_EQ(d->findChild<QLabel*>(QString::fromLatin1(name))->height(), static_cast<int>(twips / tpp)) << name;
    auto* time = d->findChild<QScrollBar*>(QStringLiteral("HScroll1"));
    EXPECT_EQ(time->value(), 60);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelUtime"))->text(), "T.U.  -   00h01m00s");
    // Moving the bar takes effect at once, without a confirming button: both the state and the
    // label follow the value, in seconds.
    time->setValue(3600);
    EXPECT_EQ(f.state().StepUtSeconds, 3600);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelUtime"))->text(), "T.U.  -   01h00m00s");
    d->findChild<QScrollBar*>(QStringLiteral("HScroll2"))->setValue(18000);
    // The longitude bar counts arc seconds: 18000 / 3600 = 5 degrees. The literal is broken after
    // the degree sign because the zeros would be read into the escape.
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelLongi"))->text(), "Longitudine  -   : 5\xC2\xB0" "00'00''");
    time->setValue(59);
    EXPECT_EQ(d->findChild<QLabel*>(QStringLiteral("LabelUtime"))->text(), "T.U.  -   00h00m59s");
    // Closing the view closes the dialog.
    QPointer<QDialog> alive(d);
    w->unload();
    QApplication::processEvents();
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

TEST(SkyViewWindow, SubLunarRowOfAHorizonListPutsTheMoonAtTheZenith)
{
    SkyFixture f;
    Dati1* list = f.eventList("2000", true, 0);
    ASSERT_NE(list, nullptr);
    list->start_limiti_Click();
    QApplication::processEvents();
    auto* limits = f.frame().findChild<Limiti*>();
    ASSERT_NE(limits, nullptr);
    // Fills the limits window with the horizon curve for the eclipse's maximum, the list type that
    // the double click below depends on.
    limits->ListMoonHorizon(LunarPhase::Maximum);
    ASSERT_EQ(f.state().ListType, ListType::HorizonMax);
    auto* zenith = limits->findChild<QLabel*>(QStringLiteral("lblValZenit"));
    ASSERT_NE(zenith, nullptr);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    // sendEvent delivers before it returns, which is why an event on the stack will do.
    QApplication::sendEvent(zenith, &dbl);
    QApplication::processEvents();
    auto* w = f.frame().findChild<Azimutale*>();
    ASSERT_NE(w, nullptr);
    // From the point beneath the Moon it stands overhead, so its altitude must come close to 90
    // degrees.
    EXPECT_GT(w->lastFrame().MoonAltitude, 89.5);
    EXPECT_EQ(panel(w->statusBar2(), "lblLocalita"), "Località occasionale");
    EXPECT_FALSE(f.state().Busy);
    // The limits window's observe command is enabled and observes the selected row.
    limits->list()->setCurrentRow(10);
    // Looked up in the limits window; the event list has an action of the same name.
    auto* observe = limits->findChild<QAction*>(QStringLiteral("mnuosserva"));
    ASSERT_NE(observe, nullptr);
    EXPECT_TRUE(observe->isEnabled());
    observe->trigger();
    QApplication::processEvents();
    EXPECT_LT(std::fabs(w->lastFrame().MoonAltitude), 2.0);  // a point of the horizon curve
}

TEST(SkyViewWindow, CoordinatesWindowOfTheInstantShown)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    QString title, jd, magnitude, caption;
    bool pressedWhileOpen = false;
    // The box opens after the button is shown pressed and events have run.
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<Info*>(QApplication::activeModalWidget());
        // Not open yet; the next tick looks again.
        if (!box) return;
        // Stopped before the box is handled, so it is read and closed only once.
        poll.stop();
        // Everything is copied out now, because the box closes with the click at the end.
        title = box->windowTitle();
        jd = box->lblJD->text();
        magnitude = box->lblMagnit->text();
        caption = box->Label10->text();
        pressedWhileOpen = button(w, "CoordIstant")->isChecked();
        box->Command1->click();
    });
    poll.start();
    w->Toolbar1_ButtonClick(QStringLiteral("CoordIstant"));
    EXPECT_EQ(title, "Coord. Eclittiche Geocentriche Vere e Equatoriali Topocentriche all'istante");
    // 11 August 1999 begins at Julian date 2451401.5, and 11h03 adds 0.46 of a day, giving
    // 2451401.96. The text groups thousands with points and uses a decimal comma.
    EXPECT_TRUE(jd.startsWith("2.451.401,96")) << jd.toStdString();
    EXPECT_FALSE(magnitude.isEmpty());
    EXPECT_FALSE(caption.isEmpty());
    EXPECT_TRUE(pressedWhileOpen);
    // The button is pressed only for as long as the box is open.
    EXPECT_FALSE(button(w, "CoordIstant")->isChecked());
}

TEST(SkyViewWindow, MotionWaitsWhileAModalDialogIsOpen)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    EclipseState& s = f.state();
    w->set_avanti_Click();
    const float before = s.UtMinute;
    // No minute is negative, so if the callback failed to run the comparison below would fail.
    float during = -1.0f;
    QDialog modal(w);
    // Queued here, it first runs inside the event loop of exec, when the dialog is already open.
    QTimer::singleShot(0, [&] {
        w->motionTick();
        during = s.UtMinute;
        modal.reject();
    });
    modal.exec();
    EXPECT_FLOAT_EQ(during, before);
    // The motion was held, not stopped: the first tick after the dialog closes moves the time
    // again.
    w->motionTick();
    EXPECT_NE(s.UtMinute, before);
    w->setmoto_stop_Click();
}

TEST(SkyViewWindow, StatusBarDoubleClicks)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    // Left empty, so each box is cancelled and only its title remains as evidence.
    std::deque<std::optional<QString>> answers;
    std::vector<QString> titles;
    answerWith(w, answers, titles);
    const auto doubleClick = [](QWidget* panel) {
        QMouseEvent e(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(panel, &e);
    };
    const QString local = panel(w->statusBar1(), "lblLocal");
    doubleClick(w->statusBar1()->panel(QStringLiteral("lblOraLegale")));
    EXPECT_EQ(panel(w->statusBar1(), "lblOraLegale"), "Ora Leg.");
    EXPECT_EQ(w->statusBar1()->panel(QStringLiteral("lblOraLegale"))->toolTip(), "Ora Legale");
    // The hour sits at characters 6 and 7 of a text such as "T.L.  13h03,". Legal time adds one,
    // 13 to 14.
    EXPECT_EQ(panel(w->statusBar1(), "lblLocal").mid(6, 2).toInt(), local.mid(6, 2).toInt() + 1);
    doubleClick(w->statusBar1()->panel(QStringLiteral("lblData")));
    // The date panel opens no question.
    EXPECT_TRUE(titles.empty());
    doubleClick(w->statusBar1()->panel(QStringLiteral("lblSideral")));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "NUOVO ISTANTE");
    doubleClick(w->statusBar1()->panel(QStringLiteral("lblDelta")));
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1], "Delta(T)");
    doubleClick(w->statusBar2()->panel(QStringLiteral("lblPress")));
    // Pressure is asked after temperature, so this panel opens the temperature box first;
    // cancelling there ends the exchange with a single new title.
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[2], "TEMPERATURA ARIA");
}

}  // namespace

// Restored from maximised the window goes to the top left with the frame's
// width and two thirds of the picture's height; the picture stays where the
// maximised window put it and a scroll bar beside it moves the picture up.
// Maximised again the bar goes, and its value comes back at a later restore.
TEST(SkyViewWindow, RestoredWindowScrollsThePicture)
{
    SkyFixture f;
    Azimutale* w = f.observe();
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    const double tpp = f.frame().screenTwipsPerPixel();
    QScrollBar* bar = w->scrollBar();
    auto* box = w->findChild<QWidget*>(QStringLiteral("PictCont"));
    // Taken while still maximised, as the reference for the checks after the restore.
    const QRect maximisedPicture = box->geometry();
    const QPoint label = w->label(QStringLiteral("lblAzSole"))->pos();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(sub->windowFlags() & Qt::WindowMinimizeButtonHint);

    sub->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(sub->isMaximized());
    // -80 twips at 15 per pixel are -5.33, cut toward zero to -5.
    EXPECT_EQ(sub->pos(), QPoint(static_cast<int>(-80 / tpp), 0));
    EXPECT_EQ(sub->width(), sub->parentWidget()->width());
    EXPECT_EQ(sub->height(), static_cast<int>(maximisedPicture.height() / 1.5));
    EXPECT_EQ(box->geometry(), maximisedPicture);
    EXPECT_EQ(w->label(QStringLiteral("lblAzSole"))->pos(), label);

    // A small window: the bar runs from the picture's top down to 400 twips
    // above the window's bottom, and its range is what the picture reaches
    // below that.
    sub->resize(500, 300);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    const int twipsTop = static_cast<int>(std::lround(box->mapTo(sub, QPoint()).y() * tpp));
    const int twipsHeight = static_cast<int>(std::lround(sub->height() * tpp));
    // At 15 twips per pixel, a picture of 600 pixels (9000 twips) starting 80 down (1200) in a
    // window of 300 (4500) gives 9000 + 1200 - 4500 + 400 = 6100, with a page step of 610 and a
    // single step of 61.
    const int range = static_cast<int>(std::lround(box->height() * tpp)) + twipsTop - twipsHeight + 400;
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), range);
    EXPECT_EQ(bar->pageStep(), range / 10);
    EXPECT_EQ(bar->singleStep(), range / 100);
    EXPECT_EQ(bar->y(), box->y());
    EXPECT_EQ(bar->height(), static_cast<int>((twipsHeight - twipsTop - 400) / tpp));
    // The bar's right edge keeps 100 twips from the window's.
    EXPECT_EQ(bar->x() + bar->width(), w->width() - static_cast<int>(100 / tpp));
    // The bar counts twips, so its value is converted to pixels before it moves the picture.
    EXPECT_EQ(w->pictureBox()->y(), -static_cast<int>(bar->value() / tpp));
    bar->setValue(range);
    EXPECT_EQ(w->pictureBox()->y(), -static_cast<int>(range / tpp));
    // Only the picture inside the box moves; the box itself, which clips it, stays put.
    EXPECT_EQ(box->geometry(), maximisedPicture);

    // Maximised: no bar, the picture at the top of its box.
    const int saved = range / 3;
    bar->setValue(saved);
    sub->showMaximized();
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(w->pictureBox()->pos(), QPoint(0, 0));

    // Restored again and resized: the bar comes back at the saved value.
    sub->showNormal();
    QApplication::processEvents();
    // Twenty pixels taller than before, which shortens the range a little. A saved value of a
    // third of the old range still fits in the new one.
    sub->resize(520, 320);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->value(), saved);
    EXPECT_EQ(w->pictureBox()->y(), -static_cast<int>(saved / tpp));

    // Too low for 650 twips of bar: no bar.
    sub->resize(520, box->mapTo(sub, QPoint()).y() + static_cast<int>(1000 / tpp));
    QApplication::processEvents();
    EXPECT_FALSE(bar->isVisible());
}
