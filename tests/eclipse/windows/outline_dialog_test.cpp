// The time-curve dialog, headless, beside a recording map: the default
// series of each shadow, the refusals of "C&alcola", a series computed and
// one stopped, the presentation and its pause, the range chosen with the
// right button, and the closing.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "../engine_test_state.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/percent_bar.hpp"
#include "ui_fakes.hpp"

using namespace orvo;

namespace {

// What the dialog asked of the map.
struct RecordingMap : TimeCurveMap {
    std::map<TimeCurveCommand, CommandState> commands;
    std::vector<int> shownRows;
    int restores = 0;
    int marks = 0;
    int statusCleared = 0;
    bool toolbar = true;
    bool others = true;
    bool stopShown = false;
    void SetTimeCurveCommand(TimeCurveCommand c, const CommandState& s) override
    {
        // Merged field by field: a call that carries only Enabled leaves the Checked and Visible
        // recorded earlier as they were. The tests therefore read the state built up for a
        // command, not just its last call.
        CommandState& held = commands[c];
        if (s.Enabled) held.Enabled = s.Enabled;
        if (s.Checked) held.Checked = s.Checked;
        if (s.Visible) held.Visible = s.Visible;
    }
    void RestoreMapImage() override { ++restores; }
    void DrawMapLabels() override {}
    void RedrawEqualMagnitudeCurvesIfChecked() override {}
    void ToggleObserverMark() override { ++marks; }
    // Row numbers are kept in the order asked for, so a test can check both how many outlines were
    // shown and which came last. A row of -1 is recorded too: it stands for a list with no current
    // row.
    void ShowSelectedOutline(int row, const std::string&, bool) override { shownRows.push_back(row); }
    void SetMapToolbarEnabled(bool enabled) override { toolbar = enabled; }
    void ShowStopCommands(bool running) override { stopShown = running; }
    void ClearTimeStatus() override { ++statusCleared; }
    void ActivateMap() override {}
    void SetOtherToolbarsEnabled(bool enabled) override { others = enabled; }
};

// Prepares the frame's eclipse state in the order the dialog needs it: engine state, the year's
// table, the selected eclipse, its umbra limits, then the folder for the curve files. The dialog
// is made only by open(), so a test can still alter the state before that.
struct OutlineFixture : test::FrameFixture {
    explicit OutlineFixture(int year = 1999, int type = kSolarCentralTotal)
    {
        EclipseState& s = frame().eclipse();
        s = test::makeEngineState(year, EclipseKind::Solar);
        FindEclipsesOfYear(s, EclipseKind::Solar);
        // The table is read from 1 to Count inclusive, and the first eclipse of the wanted type
        // wins. If the year has none of that type, no selection is made here.
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            if (s.YearTable.Rows[i].TypeCode == type) {
                SelectEclipse(s, i);
                break;
            }
        }
        DemandUmbraLimits(s);
        folder = user.path() / "mappa";
        std::filesystem::create_directories(folder);
    }
    Outline& open(bool umbra = false)
    {
        // The constructor below is not told which shadow to use, so the choice travels through
        // this flag and has to be in the state before the dialog is made.
        frame().eclipse().OutlineUmbraMode = umbra;
        dialog = new Outline(frame(), map, folder, &frame());
        dialog->show();
        // Several tests compare QApplication::focusWidget() with a field, and Qt reports a focus
        // widget only while a window is active. Processing the events here lets the activation
        // arrive before the test goes on.
        dialog->activateWindow();
        QApplication::processEvents();
        return *dialog;
    }
    EclipseState& state() { return frame().eclipse(); }
    std::filesystem::path folder;
    RecordingMap map;
    Outline* dialog = nullptr;
};

// The time sits in characters 13 to 20 of a row's text, and the range labels are compared with it.
// The row must exist, because item() returns null outside the list.
std::string rowTime(const Outline& d, int row) { return d.lstConfini->item(row)->text().mid(13, 8).toStdString(); }

TEST(OutlineDialog, DefaultPenumbraSeriesEveryTwelveMinutes)
{
    OutlineFixture f;
    Outline& d = f.open();
    // The expected count, start hour and window text are worked out from the selected eclipse's
    // own penumbra window. Only the step, 12 minutes and 0 seconds, is a fixed figure.
    const auto window = PhaseWindowOf(f.state().Solar, ShadowCone::Penumbra);
    const int count = DefaultOutlineCount(window);
    EXPECT_EQ(d.windowTitle(), "Curve temporali di penombra");
    EXPECT_TRUE(d.optDiPenombra->isChecked());
    EXPECT_EQ(d.lstConfini->count(), count);
    EXPECT_EQ(f.state().OutlineSeriesCount, count);
    EXPECT_EQ(d.txtNumIntervalli->text(), QString::number(count));
    EXPECT_EQ(d.txtIntervallo->text(), "12");
    EXPECT_EQ(d.txtintsec->text(), "0");
    EXPECT_EQ(d.txtOre->text().toStdString(), OutlineHourText(window.StartHour));
    EXPECT_EQ(d.Label3->text().toStdString(), PhaseWindowText(window));
    EXPECT_EQ(d.lblDa->text().toStdString(), rowTime(d, 0));
    EXPECT_EQ(d.lblA->text().toStdString(), rowTime(d, count - 1));
    // Rows, range ends and file numbers count from 0, so a series of count instants ends at count
    // - 1 in the state, in the list and in the file names.
    EXPECT_EQ(f.state().OutlineFirst, 0);
    EXPECT_EQ(f.state().OutlineLast, count - 1);
    EXPECT_TRUE(std::filesystem::exists(f.folder / OutlineFileName(count - 1)));
    EXPECT_TRUE(d.optDiOmbra->isEnabled());
    EXPECT_TRUE(d.chkSincronizza->isEnabled());
    EXPECT_TRUE(f.state().OutlinePenumbraMode);
    EXPECT_TRUE(f.state().SkyRecomputeInstant);
}

TEST(OutlineDialog, UmbraSeriesCoversTheCentralPhase)
{
    OutlineFixture f;
    Outline& d = f.open(true);
    EXPECT_EQ(d.windowTitle(), "Curve temporali di ombra");
    EXPECT_TRUE(d.optDiOmbra->isChecked());
    // Synchronising is offered for the penumbra only: the same box is enabled in the default
    // penumbra series.
    EXPECT_FALSE(d.chkSincronizza->isEnabled());
    EXPECT_FALSE(f.state().OutlinePenumbraMode);
    EXPECT_EQ(d.lstConfini->count(), DefaultOutlineCount(PhaseWindowOf(f.state().Solar, ShadowCone::Umbra)));
    // Back to the penumbra: the series is made again.
    QTest::mouseClick(d.optDiPenombra, Qt::LeftButton);
    EXPECT_EQ(d.windowTitle(), "Curve temporali di penombra");
    EXPECT_EQ(d.lstConfini->count(), DefaultOutlineCount(PhaseWindowOf(f.state().Solar, ShadowCone::Penumbra)));
    EXPECT_TRUE(d.cmdOK->isEnabled());
}

TEST(OutlineDialog, PartialEclipseDisablesTheUmbra)
{
    // 2000 had four partial eclipses of the Sun.
    OutlineFixture f(2000, kSolarPartial);
    Outline& d = f.open();
    EXPECT_FALSE(d.optDiOmbra->isEnabled());
    EXPECT_FALSE(d.chkSincronizza->isEnabled());
    EXPECT_EQ(f.map.commands[TimeCurveCommand::UmbraMenu].Enabled, false);
    EXPECT_EQ(f.map.commands[TimeCurveCommand::UmbraButton].Enabled, false);
    EXPECT_GT(d.lstConfini->count(), 0);
    // A computation leaves them so.
    d.cmdOK->click();
    // The computation ends with the penumbra menu enabled, so a blanket re-enabling of the
    // commands would wrongly bring the umbra ones back for an eclipse that has no umbral curves.
    EXPECT_FALSE(d.optDiOmbra->isEnabled());
    EXPECT_EQ(f.map.commands[TimeCurveCommand::UmbraButton].Enabled, false);
    EXPECT_EQ(f.map.commands[TimeCurveCommand::PenumbraMenu].Enabled, true);
}

TEST(OutlineDialog, RefusalsBeepAndFocusTheField)
{
    OutlineFixture f;
    Outline& d = f.open();
    const int rows = d.lstConfini->count();
    struct Case {
        QLineEdit* box;
        const char* text;
    };
    // 24 hours, 60 minutes and 60 seconds are the first values past the clock's range; 181 is
    // refused as a step in minutes.
    const Case cases[] = {{d.txtOre, "24"}, {d.txtMinuti, "60"}, {d.txtintsec, "60"}, {d.txtIntervallo, "181"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The good text is put back at the end of each pass, so one field at a time is wrong.
        // Otherwise an earlier bad field could be the one that takes the focus.
        const QString kept = c.box->text();
        c.box->setText(QString::fromLatin1(c.text));
        const int beeps = f.messages.beeps;
        d.cmdOK_Click();
        EXPECT_EQ(f.messages.beeps, beeps + 1);
        EXPECT_EQ(QApplication::focusWidget(), c.box);
        EXPECT_EQ(d.lstConfini->count(), rows);
        c.box->setText(kept);
    }
    // One more than the 1500 instants that the message further down names as the limit. A count
    // typed too high only beeps, as the empty message list confirms.
    d.txtNumIntervalli->setText("1501");
    d.cmdOK_Click();
    EXPECT_EQ(QApplication::focusWidget(), d.txtNumIntervalli);
    EXPECT_TRUE(f.messages.messages.empty());

    // Six-second steps over the whole eclipse: too many for the automatic count.
    d.txtIntervallo->setText("0");
    d.txtintsec->setText("6");
    // A count of 0 asks for the automatic one. At six seconds a step, 1500 instants cover 9000
    // seconds, or two and a half hours, which is less than this eclipse's penumbral phase, so the
    // computed count is refused with a message.
    d.txtNumIntervalli->setText("0");
    d.cmdOK_Click();
    ASSERT_EQ(f.messages.messages.size(), 1u);
    EXPECT_EQ(f.messages.messages[0].kind, "exclaim");  // with its exclamation icon
    const QStringList lines = f.messages.messages[0].text.split('\n');
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("Ho calcolato  ")) << lines[0].toStdString();
    EXPECT_EQ(lines[6], "a 1500.");
    EXPECT_EQ(QApplication::focusWidget(), d.txtIntervallo);
}

TEST(OutlineDialog, TheListsTipIsSmallBoldCourier)
{
    OutlineFixture f;
    Outline& d = f.open();
    auto* tip = d.findChild<QLabel*>(QStringLiteral("HelpPicture"));
    ASSERT_NE(tip, nullptr);
    // QFont::family() gives the family asked for, not the one found on the machine, so this holds
    // even where the font is not installed.
    EXPECT_EQ(tip->font().family(), QStringLiteral("Courier New"));
    // pointSizeF() returns -1 for a font sized in pixels, so this also checks that the size was
    // set in points.
    EXPECT_DOUBLE_EQ(tip->font().pointSizeF(), 7.5);
    EXPECT_TRUE(tip->font().bold());
}

TEST(OutlineDialog, TheListsTipShowsItsWholeText)
{
    OutlineFixture f;
    Outline& d = f.open();
    auto* tip = d.findChild<QLabel*>(QStringLiteral("HelpPicture"));
    ASSERT_NE(tip, nullptr);
    // The pointer resting over the list brings the tip up after its interval.
    QWidget* over = d.lstConfini->viewport();
    const QPointF at(20, 10);
    // A move with no button held, built by hand and sent straight to the viewport, takes the place
    // of a real pointer. The wait that follows keeps the event loop running so that the tip's
    // timer can fire.
    QMouseEvent move(QEvent::MouseMove, at, over->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(over, &move);
    ASSERT_TRUE(QTest::qWaitFor([&] { return tip->isVisible(); }, 3000));
    EXPECT_EQ(tip->text(), " Doppio clic o Enter ");
    // Measured with the tip's own font, so the check follows whatever font is really used and
    // fails if the label would cut its text.
    const QFontMetrics metrics(tip->font());
    EXPECT_GE(tip->width(), metrics.horizontalAdvance(tip->text()));
    EXPECT_GE(tip->height(), metrics.height());
}

TEST(OutlineDialog, TypedSeriesAndStop)
{
    OutlineFixture f;
    Outline& d = f.open();
    d.txtNumIntervalli->setText("5");
    d.cmdOK_Click();
    EXPECT_EQ(d.lstConfini->count(), 5);
    EXPECT_EQ(d.txtNumIntervalli->text(), "5");
    EXPECT_EQ(f.state().OutlineLast, 4);
    EXPECT_EQ(d.cmdOK->text(), "C&alcola");
    EXPECT_FALSE(f.state().PresentationRunning);
    EXPECT_TRUE(f.map.toolbar && f.map.others);
    // Files 0 to 4 belong to the new series. The default series was longer, so a file numbered 5
    // would be a leftover of it.
    EXPECT_FALSE(std::filesystem::exists(f.folder / OutlineFileName(5)));

    // "St&op" pressed while the first instant is done.
    d.txtNumIntervalli->setText("0");
    // cmdOK_Click() returns only when the series is over, so the stop has to be queued beforehand.
    // The zero timer fires when the computation lets events through, and the same button then acts
    // as the stop: one row is kept.
    QTimer::singleShot(0, d.cmdOK, &QPushButton::click);
    d.cmdOK_Click();
    EXPECT_EQ(d.lstConfini->count(), 1);
    EXPECT_EQ(d.txtNumIntervalli->text(), "1");
    EXPECT_EQ(f.state().OutlineSeriesCount, 1);
    // The stop request is used up by the run it ended; left set, it would reach into the next one.
    EXPECT_FALSE(f.state().OutlineStop);
    EXPECT_EQ(d.lblA->text().toStdString(), rowTime(d, 0));

    // Step 0: one instant.
    d.txtIntervallo->setText("0");
    d.txtNumIntervalli->setText("30");
    d.cmdOK_Click();
    // The typed 30 is overruled: with a step of 0 minutes and 0 seconds every instant would be the
    // same, so one row is made and the count is rewritten as 1.
    EXPECT_EQ(d.lstConfini->count(), 1);
    EXPECT_EQ(d.txtNumIntervalli->text(), "1");
}

TEST(OutlineDialog, PresentationWithPause)
{
    OutlineFixture f;
    Outline& d = f.open();
    // A pause of 6 is refused with a beep, the box goes back to 0 and nothing starts. It takes the
    // second click to run the presentation, now with no pause.
    d.cmbIntervallo->setEditText("6");
    const int beeps = f.messages.beeps;
    d.cmdPresentaSucc_Click();
    EXPECT_EQ(f.messages.beeps, beeps + 1);
    EXPECT_EQ(d.cmbIntervallo->currentText(), "0");
    EXPECT_FALSE(d.presenting());

    // Without a pause every row of the range is shown in turn.
    d.cmdPresentaSucc_Click();
    EXPECT_TRUE(d.presenting());
    EXPECT_TRUE(f.map.stopShown);
    QTRY_VERIFY_WITH_TIMEOUT(!d.presenting(), 5000);
    EXPECT_EQ(static_cast<int>(f.map.shownRows.size()), d.lstConfini->count());
    EXPECT_TRUE(f.state().OutlineShown);
    EXPECT_FALSE(f.map.stopShown);
    EXPECT_TRUE(d.cmdOK->isEnabled());

    // 2.5 seconds are accepted; the window stays live and a stop takes
    // effect at the next row.
    f.map.shownRows.clear();
    // The decimal comma is accepted: 2,5 seconds become 2500 milliseconds.
    d.cmbIntervallo->setEditText("2,5");
    d.cmdPresentaSucc_Click();
    EXPECT_EQ(d.presentationPause(), 2500);
    // The 2000 ms limit is shorter than the 2500 ms pause, so the first row is caught before the
    // second is due.
    QTRY_COMPARE_WITH_TIMEOUT(f.map.shownRows.size(), std::size_t{1}, 2000);
    EXPECT_TRUE(d.presenting());
    EXPECT_FALSE(d.cmdOK->isEnabled());
    d.cmdEsce_Click();  // refused while presenting
    EXPECT_TRUE(d.isVisible());
    f.state().OutlineStop = true;
    // The stop is noticed only when the pause runs out, so the wait must be longer than 2500 ms.
    // The count staying at 1 shows that the second row was not drawn.
    QTRY_VERIFY_WITH_TIMEOUT(!d.presenting(), 4000);
    EXPECT_EQ(f.map.shownRows.size(), 1u);
}

TEST(OutlineDialog, RightClickChoosesTheRange)
{
    OutlineFixture f;
    Outline& d = f.open();
    ASSERT_GE(d.lstConfini->count(), 12);
    auto rightClick = [&](int row) {
        const QPoint at = d.lstConfini->visualItemRect(d.lstConfini->item(row)).center();
        QTest::mouseClick(d.lstConfini->viewport(), Qt::RightButton, {}, at);
    };
    auto select = [&](int row) {
        // The right click is aimed at the row's rectangle on screen, so the row has to be scrolled
        // into view first.
        d.lstConfini->scrollToItem(d.lstConfini->item(row));
        d.lstConfini->item(row)->setSelected(true);
    };
    // A row that is not selected changes nothing.
    rightClick(0);
    EXPECT_EQ(f.state().OutlineFirst, 0);
    EXPECT_EQ(d.lblDa->text().toStdString(), rowTime(d, 0));

    select(2);
    rightClick(2);
    EXPECT_EQ(f.state().OutlineFirst, 2);
    EXPECT_EQ(d.lblDa->text().toStdString(), rowTime(d, 2));
    select(8);
    // The start was already chosen at 2, so the next row picked becomes the end.
    rightClick(8);
    EXPECT_EQ(f.state().OutlineLast, 8);
    EXPECT_EQ(d.lblA->text().toStdString(), rowTime(d, 8));
    // Exactly between the two ends: the first moves.
    select(5);
    rightClick(5);
    EXPECT_EQ(f.state().OutlineFirst, 5);
    EXPECT_EQ(f.state().OutlineLast, 8);
    select(7);
    // Row 7 is two rows from the first end at 5 and one from the last at 8, so the nearer end, the
    // last, moves. Row 5 before it was three from both 2 and 8.
    rightClick(7);
    EXPECT_EQ(f.state().OutlineLast, 7);

    d.cmdReset->click();
    EXPECT_EQ(f.state().OutlineFirst, 0);
    EXPECT_EQ(f.state().OutlineLast, d.lstConfini->count() - 1);
    // Besides restoring the full range, the reset forgets that a start was chosen, so the next
    // choice begins afresh.
    EXPECT_FALSE(d.range().StartSet);
}

TEST(OutlineDialog, EnterInTheFieldsMovesOnAndResetsTheCount)
{
    OutlineFixture f;
    Outline& d = f.open();
    d.activateWindow();
    d.txtOre->setFocus();
    QApplication::processEvents();
    // Entering the hour field is enough to set the count to 0, the automatic count, before any key
    // is pressed.
    EXPECT_EQ(d.txtNumIntervalli->text(), "0");
    QTest::keyClick(d.txtOre, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.txtMinuti);
    QTest::keyClick(d.txtMinuti, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d.cmbData);
    const int item = d.cmbData->currentIndex();
    QTest::keyClick(d.cmbData, Qt::Key_Down);
    EXPECT_EQ(d.cmbData->currentIndex(), item);  // nothing can be typed
}

TEST(OutlineDialog, EnterOrDoubleClickShowsTheRow)
{
    OutlineFixture f;
    Outline& d = f.open();
    // No current row yet: the map is restored without an outline.
    d.lstConfini->setCurrentRow(-1);
    QTest::keyClick(d.lstConfini, Qt::Key_Return);
    ASSERT_EQ(f.map.shownRows, std::vector<int>{-1});
    EXPECT_TRUE(f.state().OutlineShown);
    d.lstConfini->setCurrentRow(3);
    QTest::keyClick(d.lstConfini, Qt::Key_Enter);
    EXPECT_EQ(f.map.shownRows.back(), 3);
    const QPoint at = d.lstConfini->visualItemRect(d.lstConfini->item(4)).center();
    QTest::mouseClick(d.lstConfini->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(d.lstConfini->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(f.map.shownRows.back(), 4);
    // Ignored while a run goes on.
    f.state().PresentationRunning = true;
    QTest::keyClick(d.lstConfini, Qt::Key_Return);
    // The three entries are -1, 3 and 4: neither the single click before the double click nor the
    // Enter during the run added one.
    EXPECT_EQ(f.map.shownRows.size(), 3u);
    // The flag was raised by hand, with no real run to lower it again.
    f.state().PresentationRunning = false;
}

TEST(OutlineDialog, ClosingRemovesTheFiles)
{
    OutlineFixture f;
    Outline& d = f.open();
    d.chkSincronizza->click();
    // While synchronising is on, the dialog cannot be closed and the penumbra button is off.
    // Unticking the box deletes the synchronised files and frees the closing button, so it has to
    // come before the close below.
    EXPECT_FALSE(d.cmdEsce->isEnabled());
    EXPECT_EQ(f.map.commands[TimeCurveCommand::PenumbraButton].Enabled, false);
    d.cmdOK_Click();
    EXPECT_TRUE(HasCurveFiles(f.folder, kSyncOutlineFileExtension));
    d.chkSincronizza->click();
    EXPECT_FALSE(HasCurveFiles(f.folder, kSyncOutlineFileExtension));
    EXPECT_TRUE(d.cmdEsce->isEnabled());

    d.cmdEsce_Click();
    EXPECT_FALSE(HasCurveFiles(f.folder, kOutlineFileExtension));
    EXPECT_EQ(f.state().OutlineSeriesCount, 0);
    EXPECT_FALSE(f.state().OutlinePenumbraMode || f.state().OutlineUmbraMode);
    EXPECT_EQ(f.map.statusCleared, 1);
    EXPECT_EQ(f.map.commands[TimeCurveCommand::PenumbraMenu].Checked, false);
    EXPECT_FALSE(d.isVisible());
}

}  // namespace

namespace {

TEST(PercentBar, FilledPartIsNavyAndTheRestWhite)
{
    // A new QImage has undefined contents, so the colours checked below must come from the bar
    // itself. In this format pixel() returns opaque values, which compare exactly with those of
    // qRgb().
    QImage box(200, 20, QImage::Format_RGB32);
    const QRgb navy = qRgb(0, 0, 0x80), white = qRgb(255, 255, 255);
    DrawPercentBar(box, 0.5f);
    EXPECT_EQ(box.pixel(2, 2), navy);
    EXPECT_EQ(box.pixel(197, 2), white);
    // The same image is drawn on again: the navy left by the half-filled bar must be painted over
    // in white.
    DrawPercentBar(box, 0.0f);
    EXPECT_EQ(box.pixel(2, 2), white);
    DrawPercentBar(box, 1.0f);
    EXPECT_EQ(box.pixel(197, 17), navy);
    // The text inside the filled part is white.
    bool whiteInside = false;
    // The last call filled the whole box, so a white pixel among the middle forty columns can only
    // belong to the text.
    for (int x = 80; x < 120; ++x)
        for (int y = 0; y < 20; ++y) whiteInside = whiteInside || box.pixel(x, y) == white;
    EXPECT_TRUE(whiteInside);
}

}  // namespace
