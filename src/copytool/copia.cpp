/*
 * Builds the copy window in code and lets the copy report into it through the CopySink calls.
 * Form_Load prepares the job, the button hands it to runCopy, and the run calls back into this
 * object before runCopy returns, so the window reacts to the user only where a callback runs
 * pending events. A close confirmed during such events raises a flag that beforeFile passes back
 * to the run. Completion, a failed run and an interruption meet in end, which records the exit
 * status once and emits finished.
 */
#include "copytool/copia.hpp"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "copytool/copy_run.hpp"
#include "platform/Services.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

const QString kCaption = QStringLiteral("Copia files dati programma ORVO versione 4.01");
const QString kInterruptQuestion = QStringLiteral("Sei sicuro di voler interrompere ?");
const QString kSameDrives = QStringLiteral("Attenzione. Il disco origine deve essere diverso da quello destinazione");

// Design measures, twips; the window is not scaled.
constexpr double kWindowWidthTwips = 8700;
constexpr double kWindowHeightTwips = 6705;
constexpr double kDefaultDotsPerInch = 96;

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString percentText(int percent)
{
    return QString::number(percent) + QLatin1Char('%');
}

// What to tell the user when the copy cannot start or could not finish.
QString failureText(const CopyFailure& f)
{
    // Carries its own leading space and brackets, so an empty detail leaves no trace in the
    // sentence. DriveNotReady for "E:" with detail "/mnt/e" reads "L'unità E: non è pronta
    // (/mnt/e)."
    const QString detail = f.detail.empty() ? QString() : QStringLiteral(" (%1)").arg(text(f.detail));
    switch (f.problem) {
    case CopyProblem::HandOverMissing:
        return QStringLiteral("Impossibile leggere il file %1 con le unità da copiare. "
                              "Avviare la copia dal programma ORVO.")
            .arg(text(f.subject));
    case CopyProblem::HandOverInvalid:
        // The two-string arg fills both markers in one pass, so a percent sign and digit inside
        // the path or the detail is not taken for a marker.
        return QStringLiteral("Il file %1 non indica due unità da C a Z%2.").arg(text(f.subject), detail);
    case CopyProblem::SameDrives:
        return kSameDrives;
    case CopyProblem::DriveAbsent:
        return QStringLiteral("L'unità %1 non esiste.").arg(text(f.subject));
    case CopyProblem::DriveNotReady:
        return QStringLiteral("L'unità %1 non è pronta%2.").arg(text(f.subject), detail);
    case CopyProblem::SourceUnlistable:
        return QStringLiteral("Impossibile leggere la cartella %1%2.").arg(text(f.subject), detail);
    case CopyProblem::SourceShort:
        return QStringLiteral("La cartella %1 contiene %2 file invece di %3: il disco dati è incompleto.")
            .arg(text(f.subject))
            .arg(f.found)
            .arg(f.expected);
    // An entry left by the clean-up takes precedence over the system's reason, because it names
    // what the user has to move away.
    case CopyProblem::FolderNotMade:
        if (!f.blocker.empty())
            return QStringLiteral("Impossibile creare la cartella %1: la destinazione contiene ancora %2, "
                                  "che la copia non cancella.")
                .arg(text(f.subject), text(f.blocker));
        return QStringLiteral("Impossibile creare la cartella %1%2.").arg(text(f.subject), detail);
    case CopyProblem::FileNotCopied:
        return QStringLiteral("Impossibile copiare il file %1 in %2%3. La copia è interrotta.")
            .arg(text(f.subject), text(f.target), detail);
    }
    return QString();
}

QFont boldFont(const char* family, double points)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title, the system menu and
// the close button asked for here remain.
copia::copia(Messenger& messages, double twipsPerPixel)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint),
      m_messages(messages),
      m_twipsPerPixel(twipsPerPixel)
{
    // Zero or less means "take it from the screen"; without a screen 96 dots per inch are assumed.
    if (m_twipsPerPixel <= 0) {
        const QScreen* screen = QGuiApplication::primaryScreen();
        // The qualified name is needed: inside the constructor the plain one is the parameter,
        // which hides the function.
        m_twipsPerPixel = orvo::twipsPerPixel(screen ? screen->logicalDotsPerInch() : kDefaultDotsPerInch);
    }
    setObjectName(QStringLiteral("copia"));
    setWindowTitle(kCaption);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(128, 255, 255));
    setPalette(background);

    const QFont labelFont = boldFont("MS Sans Serif", 8.25);
    const auto px = [this](double twips) { return twipsToPixels(twips, 1.0, m_twipsPerPixel); };
    const auto place = [&](QWidget* w, const char* name, double left, double top, double width, double height) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    const auto label = [&](const char* name, const QString& caption, double left, double top, double width,
                           double height) {
        // The window is the parent of the widgets and deletes them, so the raw pointer members
        // need no delete.
        auto* l = new QLabel(caption, this);
        place(l, name, left, top, width, height);
        l->setFont(labelFont);
        return l;
    };
    const auto bar = [&](const char* name, double top) {
        auto* b = new QProgressBar(this);
        place(b, name, 1800, top, 6615, 255);
        // The percentage has a label of its own below the bar.
        b->setTextVisible(false);
        return b;
    };

    // The numbers in the names do not follow the rows: the second row is ProgressBar3 with Label7,
    // while ProgressBar2 and Label10 belong to the total.
    Dalab1 = label("Dalab1", QStringLiteral("Da:"), 1440, 360, 252, 252);
    Dalab2 = label("Dalab2", QString(), 1800, 360, 2772, 252);
    Alab1 = label("Alab1", QStringLiteral("A:"), 4680, 360, 252, 252);
    Alab2 = label("Alab2", QString(), 4920, 360, 3375, 255);
    Label1 = label("Label1", QStringLiteral("ZOOM"), 120, 720, 1455, 255);
    ProgressBar1 = bar("ProgressBar1", 720);
    Label6 = label("Label6", QString(), 4680, 1080, 855, 255);
    Label2 = label("Label2", QStringLiteral("CRATERI"), 120, 1440, 1455, 255);
    ProgressBar3 = bar("ProgressBar3", 1440);
    Label7 = label("Label7", QString(), 4680, 1800, 855, 255);
    Label3 = label("Label3", QStringLiteral("LUNAWAVE"), 120, 2160, 1455, 255);
    ProgressBar4 = bar("ProgressBar4", 2160);
    Label8 = label("Label8", QString(), 4680, 2520, 855, 255);
    Label4 = label("Label4", QStringLiteral("DISEGNI"), 120, 2880, 1455, 255);
    ProgressBar5 = bar("ProgressBar5", 2880);
    Label9 = label("Label9", QString(), 4680, 3240, 855, 255);
    Label12 = label("Label12", QStringLiteral("TERMINATORE"), 120, 3600, 1455, 255);
    ProgressBar6 = bar("ProgressBar6", 3600);
    Label13 = label("Label13", QString(), 4680, 3960, 855, 255);
    Label5 = label("Label5", QStringLiteral("TOTALE"), 120, 4320, 1335, 255);
    ProgressBar2 = bar("ProgressBar2", 4320);
    Label10 = label("Label10", QString(), 4680, 4680, 855, 255);

    Inizio = new QPushButton(QStringLiteral("&Inizio copia"), this);
    place(Inizio, "Inizio", 3480, 5640, 1692, 612);
    Inizio->setDefault(true);

    // The notice lies over the button, which is hidden by then.
    Label11 = new QLabel(
        QStringLiteral("Attendi un momento, sto controllando le directory dell'Hard Disk selezionato"), this);
    // Later siblings are stacked on top, so creating the notice after Inizio puts it in front. It
    // spans 1920 to 6735 twips across and 5280 to 6375 down, around the button's 3480 to 5172 and
    // 5640 to 6252.
    place(Label11, "Label11", 1920, 5280, 4815, 1095);
    Label11->setFont(boldFont("Arial", 13.5));
    Label11->setAlignment(Qt::AlignCenter);
    Label11->setWordWrap(true);
    Label11->setFrameShape(QFrame::Box);
    Label11->setLineWidth(1);
    // Without this the label would not paint the red of its palette.
    Label11->setAutoFillBackground(true);
    QPalette notice = Label11->palette();
    notice.setColor(QPalette::Window, QColor(255, 0, 0));
    notice.setColor(QPalette::WindowText, QColor(255, 255, 128));
    Label11->setPalette(notice);
    Label11->hide();

    // Both arrays are indexed by CopyStep::folder, so their order must match DataArchiveFolders.
    // The total's bar and label stay out.
    m_bars = {ProgressBar1, ProgressBar3, ProgressBar4, ProgressBar5, ProgressBar6};
    m_percentages = {Label6, Label7, Label8, Label9, Label13};

    connect(Inizio, &QPushButton::clicked, this, &copia::Inizio_Click);
    // Enter presses the default button.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, this, [this] {
            // click() works on a hidden button too; the test keeps Enter without effect once the
            // copy has started.
            if (Inizio->isVisible()) Inizio->click();
        });

    // The size has to be set before the move, which centres the window by its own rect. At 15
    // twips per pixel it is 580 by 447 pixels.
    setFixedSize(px(kWindowWidthTwips), px(kWindowHeightTwips));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

copia::~copia() = default;

bool copia::Form_Load(const std::filesystem::path& handOverFile, const DriveMap& drives)
{
    CopyJobResult loaded = loadCopyJob(handOverFile, drives);
    if (!loaded) {
        m_messages.error(nullptr, failureText(loaded.failure));
        // Set here and not through end(), so finished is not emitted; the caller learns of the
        // failure from the return value or exitStatus().
        m_exitStatus = kExitFailed;
        return false;
    }
    m_job = std::move(loaded.job);
    return true;
}

void copia::Inizio_Click()
{
    // Ignores a start while a run is under way, before Form_Load has delivered a job, and after
    // the tool has ended.
    if (m_copying || !m_job || m_exitStatus) return;
    Inizio->hide();
    copiaDati();
}

void copia::copiaDati()
{
    // True while runCopy is on the call stack. A close handled inside the run reads it to know
    // that end must wait until runCopy has returned.
    m_copying = true;
    const CopyRunResult result = runCopy(*m_job, *this);
    m_copying = false;
    // The run's outcome decides, not m_stopRequested: a run that fails after the user's Yes still
    // ends with kExitFailed.
    switch (result.outcome) {
    case CopyOutcome::Completed:
        end(kExitCompleted);
        break;
    case CopyOutcome::Interrupted:
        end(kExitInterrupted);
        break;
    case CopyOutcome::Failed:
        m_messages.error(this, failureText(result.failure));
        end(kExitFailed);
        break;
    }
}

bool copia::Form_QueryUnload()
{
    return m_messages.question(this, windowTitle(), kInterruptQuestion);
}

void copia::closeEvent(QCloseEvent* event)
{
    // end() closes the window itself, and then no question may be asked.
    if (m_closingByCode) {
        event->accept();
        return;
    }
    // During a copy this runs inside a callback's processEvents, so the copy stands still until
    // the question is answered. No leaves both window and run as they were.
    if (!Form_QueryUnload()) {
        event->ignore();
        return;
    }
    // Yes: no further file; a copy under way stops before its next file.
    m_stopRequested = true;
    event->accept();
    // With a run under way copiaDati calls end later; without one nothing else would.
    if (!m_copying) end(kExitInterrupted);
}

void copia::end(int exitStatus)
{
    // The first status stands; later calls change nothing and do not emit finished again.
    if (m_exitStatus) return;
    m_exitStatus = exitStatus;
    // Must precede close(), or closeEvent would ask the user.
    m_closingByCode = true;
    close();
    // Emitted last, so a slot finds the status set and the window closed.
    emit finished(exitStatus);
}

void copia::copyStarted(int totalFileCount)
{
    ProgressBar2->setRange(1, totalFileCount);
    ProgressBar2->setValue(1);
}

void copia::folderStarted(std::size_t folder, int fileCount)
{
    // A bar at its minimum of 1 is still empty. In a folder of 5 files, file 3 fills (3-1)/(5-1),
    // half the bar, while its label says 60%.
    m_bars[folder]->setRange(1, fileCount);
    m_bars[folder]->setValue(1);
}

void copia::cleanupStarted()
{
    Label11->show();
    // The clean-up runs no events of its own, so the notice has to be painted now.
    QCoreApplication::processEvents();
}

void copia::cleanupFinished()
{
    Label11->hide();
    // A Yes to closing given here does not stop the second attempt at the folders; the run ends at
    // its first beforeFile.
    QCoreApplication::processEvents();
}

bool copia::beforeFile(const CopyStep& step)
{
    Dalab2->setText(text(step.sourceText));
    Alab2->setText(text(step.destinationText));
    m_percentages[step.folder]->setText(percentText(step.folderPercent));
    Label10->setText(percentText(step.totalPercent));
    // Comes after the labels are set, so they are painted before the blocking copy of the file.
    QCoreApplication::processEvents();
    emit fileStarting(step.CopiedCount);
    // Read last, so that a close handled by the events or by a slot of fileStarting still spares
    // this file.
    return !m_stopRequested;
}

void copia::fileCopied(const CopyStep& step)
{
    // Bars count finished files, whereas the percentages already include the file about to start.
    m_bars[step.folder]->setValue(step.fileNumber);
    ProgressBar2->setValue(step.CopiedCount);
}

}  // namespace orvo
