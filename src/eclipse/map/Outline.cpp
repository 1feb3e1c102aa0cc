/*
 * Lets the user compute a series of shadow curves of a solar eclipse, written to files and listed
 * by row, and show them on the map singly or in timed succession. Choosing a cone, also at
 * construction, clears the earlier series and computes a default one; the compute button checks
 * the typed fields and runs the same RunSeries. A presentation is a chain of single-shot timer
 * turns, from cmdPresentaSucc_Click through PresentNextRow to EndPresentation. These paths share
 * the host's EclipseState: PresentationRunning keeps them apart, OutlineStop asks the running one
 * to end, and OutlineFirst and OutlineLast carry the range to present.
 */
#include "eclipse/map/Outline.hpp"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/percent_bar.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "frame/WindowHost.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

constexpr int kTipIntervalMs = 1000;
constexpr double kTipPoints = 7.5;
// Sizes in twips, as are the positions given to place; dividing by the screen's twips per pixel
// gives pixels. At 15 twips per pixel the dialog is 7140 / 15 = 476 by 5430 / 15 = 362 pixels.
constexpr double kDesignWidth = 7140;
constexpr double kDesignHeight = 5430;
constexpr double kFieldHeight = 300;
const char* kCompute = "C&alcola";
const char* kStop = "St&op";
const char* kListTag = "Doppio clic o Enter";

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

// Replaces the label's whole style sheet, so the border and the bold weight are given again with
// the colours. Black on white is the resting state; white on blue marks an end of the range picked
// by hand.
void SetColours(QLabel* label, const char* fore, const char* back)
{
    label->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: %2; border: 1px solid black; font-weight: bold; }")
            .arg(QLatin1String(fore), QLatin1String(back)));
}

// Runs the series' rows into the list and its progress into the bar.
class DialogSeriesHooks : public OutlineSeriesHooks {
public:
    // Keeps the list as a plain pointer and does not own it; RunSeries makes the object on its
    // stack, so it lives just as long as one computation.
    DialogSeriesHooks(QListWidget* list, std::function<void(float)> progress)
        : m_list(list), m_progress(std::move(progress))
    {
    }
    void AddRow(const std::string& row) override { m_list->addItem(qs(row)); }
    void Progress(float fraction) override { m_progress(fraction); }
    // Gives the event loop a turn inside the computation; this is how a click on the stop button
    // reaches cmdOK_Click while RunSeries has not yet returned.
    void YieldToEvents() override { yieldToEvents(); }

private:
    QListWidget* m_list;
    std::function<void(float)> m_progress;
};

}  // namespace

// CustomizeWindowHint with only the title hint leaves the title bar without a close button. The
// constructor does more than build the widgets: its last step computes a whole series, so the
// eclipse state and the map must be ready before the dialog is created.
Outline::Outline(WindowHost& host, TimeCurveMap& map, std::filesystem::path curveFolder, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      m_host(host), m_map(map), m_folder(std::move(curveFolder))
{
    setObjectName(QStringLiteral("Outline"));
    setModal(false);
    const double tpp = host.screenTwipsPerPixel();
    auto place = [tpp](QWidget* w, double left, double top, double width, double height) {
        placeInTwips(w, tpp, left, top, width, height);
    };
    auto named = [](QWidget* w, const char* name) { w->setObjectName(QString::fromLatin1(name)); };
    auto label = [&](QWidget* parentWidget, const char* name, const QString& text, double left, double top,
                     double width) {
        auto* l = new QLabel(text, parentWidget);
        named(l, name);
        l->setTextFormat(Qt::PlainText);
        place(l, left, top, width, kFieldHeight);
        return l;
    };
    auto field = [&](const char* name, double left, double top, double width, bool bold) {
        auto* e = new QLineEdit(this);
        named(e, name);
        applyFieldConventions(e, FieldKind::Decimal);
        if (bold) {
            QFont f = e->font();
            f.setBold(true);
            e->setFont(f);
        }
        // Sends the field's focus and key events through eventFilter, which moves on with Enter
        // and resets the count.
        e->installEventFilter(this);
        place(e, left, top, width, kFieldHeight);
        return e;
    };
    auto button = [&](QWidget* parentWidget, const char* name, const char* caption, double left, double top,
                      double width) {
        auto* b = new QPushButton(QString::fromUtf8(caption), parentWidget);
        named(b, name);
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // click one of them.
        b->setAutoDefault(false);
        place(b, left, top, width, 380);
        return b;
    };

    // Set before the fields are made, because their bold fonts are copies of the font in force at
    // that moment.
    QFont small = font();
    small.setPointSizeF(8.0);
    setFont(small);

    m_menu = new QMenuBar(this);
    auto* help = m_menu->addAction(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("mnuinfo"));
    connect(help, &QAction::triggered, this, [this] { m_host.services().help->showTopic(kHelpContext); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    place(m_menu, 0, 0, kDesignWidth, 300);

    optDiPenombra = new QRadioButton(QStringLiteral("Cono di &Penombra"), this);
    named(optDiPenombra, "optDiPenombra");
    place(optDiPenombra, 240, 360, 2800, kFieldHeight);
    optDiOmbra = new QRadioButton(QStringLiteral("Cono di &Ombra"), this);
    named(optDiOmbra, "optDiOmbra");
    place(optDiOmbra, 3600, 360, 2800, kFieldHeight);

    Label3 = label(this, "Label3", QString(), 120, 690, kDesignWidth - 240);
    // Replaces the one-line height that the label helper gave, to make room for wrapped text: 500
    // twips are 33 pixels at 15 twips per pixel.
    Label3->setFixedHeight(static_cast<int>(500 / tpp));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(
        QStringLiteral("QLabel { background: #FFFFC0; border: 1px solid black; font-weight: bold; }"));

    label(this, "Label2", QStringLiteral("Con inizio dall'istante di T.U."), 120, 1260, 4000);
    label(this, "Label4", QStringLiteral("Ore"), 120, 1590, 420);
    txtOre = field("txtOre", 560, 1560, 520, true);
    label(this, "Label5", QStringLiteral("Minuti"), 1200, 1590, 640);
    txtMinuti = field("txtMinuti", 1860, 1560, 800, true);
    label(this, "Label6", QStringLiteral("del"), 2800, 1590, 400);
    cmbData = new QComboBox(this);
    named(cmbData, "cmbData");
    QFont boldFont = cmbData->font();
    boldFont.setBold(true);
    cmbData->setFont(boldFont);
    cmbData->installEventFilter(this);
    place(cmbData, 3240, 1545, 2000, 330);

    label(this, "Label1", QStringLiteral("... ad intervalli di ..."), 120, 1980, 1900);
    txtIntervallo = field("txtIntervallo", 2040, 1950, 560, false);
    txtintsec = field("txtintsec", 2660, 1950, 560, false);
    label(this, "Label7", QStringLiteral("minuti ..secondi. (0 per un solo intervallo)"), 3300, 1980, 3780);
    label(this, "Label8", QStringLiteral("... per un totale di ..."), 120, 2370, 1900);
    txtNumIntervalli = field("txtNumIntervalli", 2040, 2340, 800, false);
    label(this, "Label9", QStringLiteral("intervalli (0 per il calcolo automatico)."), 2920, 2370, 4160);

    lstConfini = new QListWidget(this);
    named(lstConfini, "lstConfini");
    lstConfini->setFont(courierBold(8.25));
    lstConfini->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstConfini->setProperty("Tag", QString::fromLatin1(kListTag));
    // Tracking delivers pointer moves with no button held. The filter goes on both objects because
    // the list itself gets the keys while its viewport gets the mouse events.
    lstConfini->setMouseTracking(true);
    lstConfini->viewport()->setMouseTracking(true);
    lstConfini->installEventFilter(this);
    lstConfini->viewport()->installEventFilter(this);
    place(lstConfini, 3600, 2760, 3420, 1440);

    lblDalleOre = label(this, "lblDalleOre", QStringLiteral("Dalle ore T.U."), 120, 2790, 1500);
    lblDa = label(this, "lblDa", QString(), 1680, 2760, 1200);
    lblAlleOre = label(this, "lblAlleOre", QStringLiteral("alle ore T.U."), 120, 3150, 1500);
    lblA = label(this, "lblA", QString(), 1680, 3120, 1200);
    for (QLabel* l : {lblDa, lblA}) {
        l->setAlignment(Qt::AlignCenter);
        SetColours(l, "black", "white");
    }
    cmdReset = button(this, "cmdReset", "&Reset", 1680, 3480, 1200);
    // Lies over the lower range label and the reset button (3300 to 3720 twips down), so
    // cmdOK_Click hides those while the bar shows.
    ProgressBar1 = new QLabel(this);
    named(ProgressBar1, "ProgressBar1");
    place(ProgressBar1, 540, 3300, 2520, 420);
    ProgressBar1->hide();
    // Made once from the label's size, so the label must already have been placed; DrawProgress
    // draws into this same image each time.
    m_progress = devicePicture(ProgressBar1->size(), ProgressBar1->devicePixelRatioF(), kTwipsPerInch / tpp);

    cmdOK = button(this, "cmdOK", kCompute, 120, 3900, 1400);
    cmdEsce = button(this, "cmdEsce", "&Chiudi", 1680, 3900, 1400);

    Frame1 = new QFrame(this);
    named(Frame1, "Frame1");
    Frame1->setFrameShape(QFrame::Box);
    // The widgets inside take positions relative to the frame, and are hidden or disabled together
    // with it.
    place(Frame1, 120, 4320, kDesignWidth - 240, 1020);
    chkSincronizza = new QCheckBox(QStringLiteral("Sincronizza ombra e penombra"), Frame1);
    named(chkSincronizza, "chkSincronizza");
    place(chkSincronizza, 120, 120, 3300, kFieldHeight);
    cmdPresentaSucc = button(Frame1, "cmdPresentaSucc", "Presenta in &successione", 3600, 90, 3060);
    label(Frame1, "Label10", QStringLiteral("Ad intervalli di"), 120, 600, 1400);
    cmbIntervallo = new QComboBox(Frame1);
    named(cmbIntervallo, "cmbIntervallo");
    cmbIntervallo->setEditable(true);
    cmbIntervallo->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                             QStringLiteral("4"), QStringLiteral("5")});
    place(cmbIntervallo, 1560, 570, 800, 330);
    label(Frame1, "Label11", QStringLiteral("secondi"), 2440, 600, 1000);

    m_tip = new HoverTip(this, kTipIntervalMs);
    m_tip->picture()->setFont(courierBold(kTipPoints));
    m_tip->picture()->installEventFilter(this);
    m_presentTimer = new QTimer(this);
    // Single shot, so the next row is scheduled only after the present one has been shown and a
    // slow drawing cannot pile up turns.
    m_presentTimer->setSingleShot(true);
    connect(m_presentTimer, &QTimer::timeout, this, &Outline::PresentNextRow);

    connect(cmdOK, &QPushButton::clicked, this, &Outline::cmdOK_Click);
    connect(cmdReset, &QPushButton::clicked, this, &Outline::cmdReset_Click);
    connect(cmdEsce, &QPushButton::clicked, this, &Outline::cmdEsce_Click);
    connect(cmdPresentaSucc, &QPushButton::clicked, this, &Outline::cmdPresentaSucc_Click);
    // The clicked signal comes from the user's action and not from setChecked. Code that unticks
    // the box and wants the consequences must therefore call chkSincronizza_Click itself, and the
    // constructor calls ChooseShadow after checking an option.
    connect(chkSincronizza, &QCheckBox::clicked, this, &Outline::chkSincronizza_Click);
    connect(optDiPenombra, &QRadioButton::clicked, this, &Outline::optDiPenombra_Click);
    connect(optDiOmbra, &QRadioButton::clicked, this, &Outline::optDiOmbra_Click);
    connect(lstConfini, &QListWidget::itemDoubleClicked, this, &Outline::ShowListRow);
    // The same order as the Enter key follows in eventFilter; a change to one needs the other.
    setTabOrder(txtOre, txtMinuti);
    setTabOrder(txtMinuti, cmbData);
    setTabOrder(cmbData, txtIntervallo);
    setTabOrder(txtIntervallo, txtintsec);
    setTabOrder(txtintsec, txtNumIntervalli);
    setTabOrder(txtNumIntervalli, cmdOK);

    setFixedSize(static_cast<int>(kDesignWidth / tpp), static_cast<int>(kDesignHeight / tpp));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Loading: the option of the session's mode computes the default series.
    EclipseState& s = m_host.eclipse();
    s.OutlineShown = false;
    // The mode must be set in the state before the dialog is constructed; with the umbra flag
    // clear the penumbra is taken.
    if (s.OutlineUmbraMode) {
        optDiOmbra->setChecked(true);
        ChooseShadow(ShadowCone::Umbra);
    } else {
        optDiPenombra->setChecked(true);
        ChooseShadow(ShadowCone::Penumbra);
    }
}

Outline::~Outline() = default;

bool Outline::presenting() const { return m_host.eclipse().PresentationRunning; }

// The penumbra flag alone decides: when both flags are clear, as after mapClosing, the answer is
// the umbra.
ShadowCone Outline::Cone() const
{
    return m_host.eclipse().OutlinePenumbraMode ? ShadowCone::Penumbra : ShadowCone::Umbra;
}

// Removes the files, the list rows and the count together, so that no row is left standing for a
// curve that has been deleted.
void Outline::CancellaFilesOut()
{
    if (HasCurveFiles(m_folder, kOutlineFileExtension)) RemoveCurveFiles(m_folder, kOutlineFileExtension);
    lstConfini->clear();
    m_host.eclipse().OutlineSeriesCount = 0;
}

// The synchronised curves have their own extension, so they can be dropped without touching the
// main series.
void Outline::CancellaSCZ()
{
    if (HasCurveFiles(m_folder, kSyncOutlineFileExtension)) RemoveCurveFiles(m_folder, kSyncOutlineFileExtension);
}

// Keeps the dialog's option and the map's menu and button for the umbra in step.
void Outline::SetUmbraOptions(bool enabled)
{
    optDiOmbra->setEnabled(enabled);
    m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{enabled, {}, {}});
    m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{enabled, {}, {}});
}

void Outline::SetAllMapCommandsEnabled(bool enabled)
{
    for (auto c : {TimeCurveCommand::PenumbraMenu, TimeCurveCommand::UmbraMenu, TimeCurveCommand::PenumbraButton,
                   TimeCurveCommand::UmbraButton})
        m_map.SetTimeCurveCommand(c, CommandState{enabled, {}, {}});
}

// Fills the dialog for the cone in the state and computes its default series. OutlineUmbraMode
// must be set beforehand; ChooseShadow does this and also removes the old files first.
void Outline::PrepareOutlineSeries()
{
    EclipseState& s = m_host.eclipse();
    // Unticked through the handler, so that the synchronised files go and the commands it locked
    // are released before the new cone sets its own.
    if (chkSincronizza->isChecked()) {
        chkSincronizza->setChecked(false);
        chkSincronizza_Click();
    }
    const int type = SelectedSolarType(s);
    const ShadowCone cone = s.OutlineUmbraMode ? ShadowCone::Umbra : ShadowCone::Penumbra;
    if (cone == ShadowCone::Umbra) {
        s.OutlinePenumbraMode = false;
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraMenu, CommandState{true, false, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraButton, CommandState{true, false, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{true, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{true, {}, {}});
        chkSincronizza->setChecked(false);
        chkSincronizza->setEnabled(false);
    } else {
        s.OutlinePenumbraMode = true;
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraMenu, CommandState{true, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{{}, false, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraButton, CommandState{true, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{{}, false, {}});
        // Synchronising needs a penumbra series, a type of at least 2 and an umbra that reaches
        // the Earth; the test below withdraws the box again if the last is missing.
        chkSincronizza->setEnabled(type >= 2);
        const bool umbra = HasUmbraOnEarth(s);
        if (!umbra) {
            chkSincronizza->setChecked(false);
            chkSincronizza->setEnabled(false);
        }
        SetUmbraOptions(umbra);
    }
    setWindowTitle(qs(OutlineDialogCaption(cone)));
    m_window = PhaseWindowOf(s.Solar, cone);
    const int count = DefaultOutlineCount(m_window);
    // Only shown: the request below takes its step from kDefaultOutlineStepDays and not from these
    // texts, so the two must be kept in agreement by hand.
    txtIntervallo->setText(QStringLiteral("12"));
    txtintsec->setText(QStringLiteral("0"));
    Label3->setText(qs(PhaseWindowText(m_window)));
    cmbData->clear();
    cmbData->addItem(qs(m_window.StartText));
    // A second entry appears only when the phase ends on another date than it starts. The index, 0
    // or 1, is what cmdOK_Click passes on as DateItem.
    if (m_window.EndText != m_window.StartText) cmbData->addItem(qs(m_window.EndText));
    cmbData->setCurrentIndex(0);
    txtOre->setText(qs(OutlineHourText(m_window.StartHour)));
    txtMinuti->setText(qs(OutlineMinutesText(m_window.StartMinutes)));
    txtNumIntervalli->setText(QString::number(count));
    cmbIntervallo->setCurrentIndex(0);
    m_pauseMs = 0;

    OutlineSeriesRequest request;
    request.StartJd = m_window.StartJd;
    request.EndJd = m_window.EndJd;
    request.StepDays = kDefaultOutlineStepDays;
    request.Count = count;
    request.Cone = cone;
    RunSeries(request);
    // Has to follow RunSeries, since the range and its two times are read from the new rows.
    cmdReset_Click();
    s.SkyRecomputeInstant = true;
}

// Repaints at once instead of waiting for a paint event, because the computation is holding up the
// event loop. While the bar is hidden, as for the default series, this only stores the picture.
void Outline::DrawProgress(float fraction)
{
    DrawPercentBar(m_progress, fraction);
    ProgressBar1->setPixmap(QPixmap::fromImage(m_progress));
    ProgressBar1->repaint();
}

// Runs one series and fills the list. Both callers remove the earlier files first; this method
// clears only the rows.
void Outline::RunSeries(const OutlineSeriesRequest& request)
{
    EclipseState& s = m_host.eclipse();
    OutlineSeriesRequest r = request;
    // isEnabled is also false when the parent is disabled, so nothing is synchronised while
    // ChooseShadow has Frame1 locked. cmdOK_Click merely hides the frame, and there the tick still
    // counts.
    r.Synchronise = r.Cone == ShadowCone::Penumbra && chkSincronizza->isEnabled() && chkSincronizza->isChecked();
    lstConfini->clear();
    lstConfini->hide();
    DialogSeriesHooks hooks(lstConfini, [this](float f) { DrawProgress(f); });
    // True just while the call below runs. Events can arrive during it through the hooks, and the
    // flag makes cmdOK_Click take a click as a stop and keeps the close handlers and the list's
    // mouse presses from acting.
    m_computing = true;
    const OutlineSeriesResult result = ComputeOutlineSeries(s, m_folder, r, &hooks);
    m_computing = false;
    lstConfini->show();
    // An empty list stays disabled, so there is no row to double-click or to pick as an end of the
    // range.
    lstConfini->setEnabled(lstConfini->count() > 0);
    // Reported after the list is back, since the message box runs its own event loop and the
    // dialog should already be in its normal state.
    if (!result.Written) m_host.services().messages->error(this, qs(result.Written.error().message()));
}

// Starts the range afresh for the rows now in the list and copies it to the state, where
// PresentNextRow reads the last row. With no rows the labels are emptied and the range is left as
// it was.
void Outline::ShowRangeLabels()
{
    const int rows = lstConfini->count();
    if (rows == 0) {
        lblDa->clear();
        lblA->clear();
        return;
    }
    lblDa->setText(qs(OutlineRowTime(lstConfini->item(0)->text().toStdString())));
    lblA->setText(qs(OutlineRowTime(lstConfini->item(rows - 1)->text().toStdString())));
    ResetRange(m_range, rows);
    m_host.eclipse().OutlineFirst = m_range.First;
    m_host.eclipse().OutlineLast = m_range.Last;
}

void Outline::cmdReset_Click()
{
    SetColours(lblDa, "black", "white");
    SetColours(lblA, "black", "white");
    ShowRangeLabels();
}

QWidget* Outline::FieldWidget(OutlineField f) const
{
    switch (f) {
    case OutlineField::Hour: return txtOre;
    case OutlineField::Minutes: return txtMinuti;
    case OutlineField::Date: return cmbData;
    case OutlineField::StepMinutes: return txtIntervallo;
    case OutlineField::StepSeconds: return txtintsec;
    case OutlineField::Count: return txtNumIntervalli;
    }
    // Reached only for a value that no case names.
    return txtOre;
}

// Puts the user back in the field at fault. If the focus really moves there and the field is not
// the count, eventFilter also sets the count to 0. The date box has no text to select, hence the
// cast.
void Outline::Refuse(OutlineField field, bool uncheckSynchronise)
{
    if (uncheckSynchronise && chkSincronizza->isChecked()) {
        chkSincronizza->setChecked(false);
        chkSincronizza_Click();
    }
    QWidget* w = FieldWidget(field);
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
}

void Outline::cmdOK_Click()
{
    EclipseState& s = m_host.eclipse();
    // This test must stay ahead of the one on PresentationRunning: that flag is also set during a
    // computation started here, so in the other order the click on the stop button would return
    // without stopping anything.
    if (m_computing) {
        s.OutlineStop = true;
        return;
    }
    if (s.PresentationRunning) return;
    if (cmbData->currentIndex() < 0 && cmbData->count() > 0) cmbData->setCurrentIndex(0);
    OutlineFields f;
    f.Hour = txtOre->text().toStdString();
    f.Minutes = txtMinuti->text().toStdString();
    // currentIndex is -1 for an empty date box; it is passed on as 0.
    f.DateItem = std::max(cmbData->currentIndex(), 0);
    f.StepMinutes = txtIntervallo->text().toStdString();
    f.StepSeconds = txtintsec->text().toStdString();
    f.Count = txtNumIntervalli->text().toStdString();
    // The window of the shadow in force.
    m_window = PhaseWindowOf(s.Solar, Cone());
    const OutlineCheck check = CheckOutlineFields(f, m_window, s.DeltaT);
    // Texts the check has put right are written back even when the fields are then refused, so the
    // user sees the values that were judged.
    if (!check.MinutesText.empty()) txtMinuti->setText(qs(check.MinutesText));
    if (!check.CountText.empty()) txtNumIntervalli->setText(qs(check.CountText));
    if (!check.Accepted) {
        m_host.services().messages->beep();
        if (!check.MessageLines.empty()) {
            QStringList lines;
            for (const std::string& line : check.MessageLines) lines << qs(line);
            m_host.services().messages->exclaim(this, lines.join(QLatin1Char('\n')));
        }
        // A refusal without a message also unticks the synchronisation; one with a message leaves
        // the tick alone.
        Refuse(check.Focus, check.MessageLines.empty());
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_map.SetOtherToolbarsEnabled(false);
    Frame1->hide();
    cmdEsce->setEnabled(false);
    optDiPenombra->setEnabled(false);
    optDiOmbra->setEnabled(false);
    // Set for a computation as well as for a presentation, so that the other handlers refuse to
    // start while events are let through.
    s.PresentationRunning = true;
    CancellaFilesOut();
    CancellaSCZ();
    cmdOK->setText(QString::fromLatin1(kStop));
    // Cleared before the run, or a stop left from earlier could end this series at its start.
    s.OutlineStop = false;
    OutlineSeriesRequest request = check.Request;
    request.Cone = Cone();
    DrawProgress(0.0f);
    for (QWidget* w : std::initializer_list<QWidget*>{lblDalleOre, lblDa, lblAlleOre, lblA, cmdReset}) w->hide();
    ProgressBar1->show();
    ProgressBar1->raise();
    m_map.SetMapToolbarEnabled(false);
    // The cursor of the stop stays the arrow.
    QApplication::restoreOverrideCursor();
    // An application-wide override cursor hides the widgets' own cursors, so it has to be restored
    // before these two can be seen.
    setCursor(Qt::WaitCursor);
    cmdOK->setCursor(Qt::ArrowCursor);

    RunSeries(request);

    m_map.SetMapToolbarEnabled(true);
    ProgressBar1->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{lblDalleOre, lblDa, lblAlleOre, lblA, cmdReset}) w->show();
    s.SkyRecomputeInstant = true;
    s.PresentationRunning = false;
    s.OutlineStop = false;
    cmdOK->setText(QString::fromLatin1(kCompute));
    cmdPresentaSucc->setEnabled(true);
    Frame1->show();
    cmdEsce->setEnabled(true);
    optDiPenombra->setEnabled(true);
    // Enables the umbra commands too, so the call below must come after it to take them away again
    // when the eclipse has no umbra to offer. That call also settles optDiOmbra, which was
    // disabled before the run.
    SetAllMapCommandsEnabled(true);
    SetUmbraOptions(SelectedSolarType(s) != kSolarPartial && HasUmbraOnEarth(s));
    // CancellaFilesOut set this count to 0 before the run, so the field now shows what the run
    // left there, not the number typed.
    txtNumIntervalli->setText(QString::number(s.OutlineSeriesCount));
    ShowRangeLabels();
    m_map.SetOtherToolbarsEnabled(true);
    unsetCursor();
}

void Outline::cmdPresentaSucc_Click()
{
    EclipseState& s = m_host.eclipse();
    if (s.PresentationRunning) return;
    // The box is editable, so its text may be anything. A text that does not parse costs a beep
    // and goes back to 0; a good one is used as milliseconds by the timer.
    const std::optional<int> pause = ParsePresentationPause(cmbIntervallo->currentText().toStdString());
    if (!pause) {
        m_host.services().messages->beep();
        m_pauseMs = 0;
        cmbIntervallo->setCurrentIndex(0);
        cmbIntervallo->setEditText(QStringLiteral("0"));
        cmbIntervallo->setFocus();
        return;
    }
    m_pauseMs = *pause;
    if (s.OutlinePenumbraMode) {
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraMenu, CommandState{{}, true, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraButton, CommandState{{}, true, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{false, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{false, {}, {}});
    } else {
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraMenu, CommandState{false, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraButton, CommandState{false, {}, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{{}, true, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{{}, true, {}});
    }
    m_map.SetOtherToolbarsEnabled(false);
    m_map.ActivateMap();
    s.OutlineStop = false;
    s.PresentationRunning = true;
    m_map.ShowStopCommands(true);
    cmdPresentaSucc->setEnabled(false);
    // Unlike in a computation, this button is no stop here: the stop comes from the map's
    // commands, shown above, and reaches PresentNextRow through OutlineStop.
    cmdOK->setEnabled(false);
    cmdEsce->setEnabled(false);
    s.OutlineShown = true;
    setCursor(Qt::WaitCursor);
    // The ends can be picked in any order. With First 7 and Last 3 left as they are,
    // PresentNextRow would find row 7 beyond 3 and end before showing a curve.
    OrderRange(m_range);
    s.OutlineFirst = m_range.First;
    s.OutlineLast = m_range.Last;
    // Answered by the same call in EndPresentation; the two must stay paired.
    m_map.ToggleObserverMark();
    m_presentRow = s.OutlineFirst;
    // Each row in its own turn of the event loop: a stop is seen at the next.
    m_presentTimer->start(0);
}

// Shows one row and schedules the next. With a range of 3 to 5 it shows rows 3, 4 and 5; after the
// last, m_presentRow is 6 and the presentation ends at once, without another pause.
void Outline::PresentNextRow()
{
    EclipseState& s = m_host.eclipse();
    // Also covers an empty list, where row 0 is not below a count of 0, and a stop that came
    // during the pause.
    if (m_presentRow > s.OutlineLast || m_presentRow >= lstConfini->count() || s.OutlineStop) {
        EndPresentation();
        return;
    }
    // Advanced before events are let through, so the tests after the yield already speak of the
    // next row.
    const int row = m_presentRow++;
    lstConfini->setCurrentRow(row);
    m_map.ShowSelectedOutline(row, lstConfini->item(row)->text().toStdString(), chkSincronizza->isChecked());
    // Lets the map be painted and a stop click be handled before the pause is started.
    yieldToEvents();
    if (s.OutlineStop || m_presentRow > s.OutlineLast) {
        EndPresentation();
        return;
    }
    m_presentTimer->start(m_pauseMs);
}

// Releases what cmdPresentaSucc_Click locked. The stop request is cleared with the running flag,
// so it does not carry over to the next run.
void Outline::EndPresentation()
{
    EclipseState& s = m_host.eclipse();
    m_presentTimer->stop();
    m_map.ShowStopCommands(false);
    s.PresentationRunning = false;
    s.OutlineStop = false;
    m_map.RedrawEqualMagnitudeCurvesIfChecked();
    m_map.ToggleObserverMark();
    cmdPresentaSucc->setEnabled(true);
    cmdOK->setEnabled(true);
    cmdEsce->setEnabled(true);
    m_map.SetOtherToolbarsEnabled(true);
    unsetCursor();
}

// Reached by a double click and by Enter in the list. With no current row the map is given -1 and
// an empty text, since item(-1) would yield a null pointer.
void Outline::ShowListRow()
{
    EclipseState& s = m_host.eclipse();
    if (s.PresentationRunning) return;
    s.OutlineShown = true;
    const int row = lstConfini->currentRow();
    const std::string text = row >= 0 ? lstConfini->item(row)->text().toStdString() : std::string();
    m_map.ShowSelectedOutline(row, text, chkSincronizza->isChecked());
    m_map.RedrawEqualMagnitudeCurvesIfChecked();
    m_map.ToggleObserverMark();
}

// Makes a selected row one end of the range; rows that are not selected are ignored.
// ChooseRangeRow tells which end moved, and only that label is recoloured. The ends may be out of
// order until cmdPresentaSucc_Click orders them.
void Outline::ChooseRangeRowAt(int row)
{
    if (row < 0 || row >= lstConfini->count() || !lstConfini->item(row)->isSelected()) return;
    const RangeEnd moved = ChooseRangeRow(m_range, row);
    QLabel* label = moved == RangeEnd::First ? lblDa : lblA;
    SetColours(label, "white", "blue");
    label->setText(qs(OutlineRowTime(lstConfini->item(row)->text().toStdString())));
    m_host.eclipse().OutlineFirst = m_range.First;
    m_host.eclipse().OutlineLast = m_range.Last;
}

// Ticking locks the map's commands, the presentation and the close button. They come back when the
// box is unticked, which deletes the synchronised files, or at the end of the next computation in
// cmdOK_Click.
void Outline::chkSincronizza_Click()
{
    const bool checked = chkSincronizza->isChecked();
    if (!checked) CancellaSCZ();
    SetAllMapCommandsEnabled(!checked);
    cmdPresentaSucc->setEnabled(!checked);
    cmdEsce->setEnabled(!checked);
}

void Outline::optDiPenombra_Click() { ChooseShadow(ShadowCone::Penumbra); }
void Outline::optDiOmbra_Click() { ChooseShadow(ShadowCone::Umbra); }

// Switches the cone: takes the old curves off the map, deletes their files and computes the
// default series. It does nothing while a presentation or a computation from cmdOK_Click is
// running.
void Outline::ChooseShadow(ShadowCone cone)
{
    EclipseState& s = m_host.eclipse();
    if (s.PresentationRunning) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::initializer_list<QWidget*> locked{cmdEsce, cmbData, cmdOK, txtOre, txtMinuti,
                                                 txtIntervallo, txtintsec, txtNumIntervalli, cmdReset, Frame1};
    // The default series lets events through as well; with cmdOK locked it cannot be stopped or
    // started a second time from there.
    for (QWidget* w : locked) w->setEnabled(false);
    lstConfini->hide();
    m_map.RestoreMapImage();
    if (cone == ShadowCone::Penumbra) m_map.ToggleObserverMark();
    // Exactly one of the two flags is left set, and it must be so before PrepareOutlineSeries,
    // which picks the cone from them.
    s.OutlineUmbraMode = cone == ShadowCone::Umbra;
    s.OutlinePenumbraMode = cone == ShadowCone::Penumbra;
    CancellaFilesOut();
    CancellaSCZ();
    PrepareOutlineSeries();
    // Only what was locked here: the umbra's option stays as the eclipse allows.
    for (QWidget* w : locked) w->setEnabled(true);
    lstConfini->show();
    m_map.RedrawEqualMagnitudeCurvesIfChecked();
    m_map.DrawMapLabels();
    QApplication::restoreOverrideCursor();
}

void Outline::cmdEsce_Click()
{
    EclipseState& s = m_host.eclipse();
    if (s.PresentationRunning || m_computing) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_map.RestoreMapImage();
    m_map.DrawMapLabels();
    m_map.RedrawEqualMagnitudeCurvesIfChecked();
    m_map.ToggleObserverMark();
    m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraMenu, CommandState{true, false, {}});
    m_map.SetTimeCurveCommand(TimeCurveCommand::PenumbraButton, CommandState{true, false, {}});
    if (SelectedSolarType(s) == kSolarPartial) {
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{{}, false, false});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{false, false, {}});
    } else if (s.UmbraLimit1.count() > 0 || s.UmbraLimit2.count() > 0) {
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraMenu, CommandState{true, false, {}});
        m_map.SetTimeCurveCommand(TimeCurveCommand::UmbraButton, CommandState{true, false, {}});
    }
    mapClosing();
    QApplication::restoreOverrideCursor();
    hide();
    // The call comes from a signal of a child button, so the dialog must not be destroyed before
    // that signal has returned; hide takes it off the screen meanwhile.
    deleteLater();
}

// The part of closing that leaves the window itself alone. The timer is stopped first, so that no
// turn already due finds the rows gone; afterwards no curve files and neither mode flag remain.
void Outline::mapClosing()
{
    EclipseState& s = m_host.eclipse();
    m_presentTimer->stop();
    m_map.ClearTimeStatus();
    CancellaFilesOut();
    CancellaSCZ();
    s.OutlinePenumbraMode = false;
    s.OutlineUmbraMode = false;
}

void Outline::reject()
{
    // Escape does not close the dialog: "&Chiudi" does.
}

void Outline::closeEvent(QCloseEvent* event)
{
    if (m_host.eclipse().PresentationRunning || m_computing) {
        event->ignore();
        return;
    }
    // For a visible dialog the base class calls reject and ignores the event if the dialog is
    // still visible afterwards. As reject is empty here, the dialog stays open.
    QDialog::closeEvent(event);
}

bool Outline::eventFilter(QObject* watched, QEvent* event)
{
    m_tip->followPointer(watched, event, lstConfini);
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusIn) {
        // Entering a field that sets the start or the step puts the count back to 0, the automatic
        // one, since the old count belonged to the old values. Tabbing through is enough; no edit
        // is needed.
        if (watched == txtOre || watched == txtMinuti || watched == cmbData || watched == txtIntervallo ||
            watched == txtintsec)
            txtNumIntervalli->setText(QStringLiteral("0"));
        // Deferred to the next turn because a mouse press that gives the focus is handled after
        // this event and would undo the selection. Having the field as context drops the call if
        // it is destroyed first.
        if (auto* e = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, e, &QLineEdit::selectAll);
    } else if (type == QEvent::FocusOut && watched == cmbData) {
        if (cmbData->currentIndex() < 0 && cmbData->count() > 0) cmbData->setCurrentIndex(0);
    } else if (type == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        QWidget* next = nullptr;
        if (watched == txtOre) next = txtMinuti;
        else if (watched == txtMinuti) next = cmbData;
        else if (watched == cmbData) next = txtIntervallo;
        else if (watched == txtIntervallo) next = txtintsec;
        else if (watched == txtintsec) next = txtNumIntervalli;
        else if (watched == txtNumIntervalli) next = cmdOK;
        // Enter moves to the next field and is consumed, so it does not reach the dialog's own
        // handling of the key.
        if (next != nullptr && enter) {
            next->setFocus();
            return true;
        }
        // Arrow keys are swallowed too, so they do not change the date; Tab passes so that the
        // focus can leave.
        if (watched == cmbData && !tab) return true;  // nothing can be typed
        if (watched == lstConfini) {
            m_tip->armOrHide(true, nullptr);
            if (enter) {
                ShowListRow();
                return true;
            }
        }
    } else if (watched == lstConfini->viewport() &&
               (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                type == QEvent::MouseButtonDblClick)) {
        // The filter sits on the viewport, so the position is already in the coordinates that
        // itemAt expects.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // During a run every press is swallowed, which keeps the user from moving the selection
        // off the row being presented.
        if (type == QEvent::MouseButtonPress) {
            m_tip->armOrHide(true, nullptr);
            // The right button leaves the selection as it is.
            if (presenting() || m_computing || mouse->button() == Qt::RightButton) return true;
        } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::RightButton) {
            // The row under the pointer, when it is selected.
            if (const QListWidgetItem* item = lstConfini->itemAt(mouse->position().toPoint()))
                ChooseRangeRowAt(lstConfini->row(item));
            return true;
        } else if (type == QEvent::MouseButtonDblClick && (presenting() || m_computing)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
