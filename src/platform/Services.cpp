#include "platform/Services.hpp"

#include <algorithm>

#include <QApplication>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>

#include "platform/Boxes.hpp"

namespace orvo {

namespace {

// A box with one OK button, as wide as its title needs.
void showOkBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.exec();
}

}  // namespace

void QtMessenger::error(QWidget* parent, const QString& text)
{
    showOkBox(parent, QMessageBox::NoIcon, QStringLiteral("Errore"), text);
}

void QtMessenger::notice(QWidget* parent, const QString& text)
{
    showOkBox(parent, QMessageBox::NoIcon, QStringLiteral("Orvo"), text);
}

void QtMessenger::titled(QWidget* parent, const QString& title, const QString& text)
{
    showOkBox(parent, QMessageBox::NoIcon, title, text);
}

void QtMessenger::exclaim(QWidget* parent, const QString& text)
{
    showOkBox(parent, QMessageBox::Warning, QStringLiteral("Orvo"), text);
}

bool QtMessenger::question(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessenger::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    return box.exec() == QMessageBox::Yes;
}

void QtMessenger::beep()
{
    QApplication::beep();
}

QString QtSaveDialog::chooseSaveFile(QWidget* parent, const QString& title, const QString& suggested,
                                    const QString& defaultSuffix)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    const QFileInfo start(suggested);
    dialog.setDirectory(start.absolutePath());
    dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

namespace {

// A program given by an absolute path that may be run.
bool startable(const QString& program)
{
    const QFileInfo file(program);
    return file.isAbsolute() && file.isExecutable();
}

}  // namespace

bool QtProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    if (!startable(program)) return false;
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

namespace {

// The opener watched by open. Deleted while it runs (the program ends while
// an opener that runs the editor itself is still open), it is stopped
// without reporting a failure: there is nobody left to tell. The editor it
// started is its own process and stays open.
class OpenerProcess final : public QProcess {
public:
    using QProcess::QProcess;
    ~OpenerProcess() override { disconnect(); }
};

// Starts the first of editors that starts on file, detached; failed when
// none does.
void startEditor(const std::vector<std::filesystem::path>& editors, const QString& file,
                 const std::function<void()>& failed)
{
    const QString folder = QFileInfo(file).absolutePath();
    for (const auto& editor : editors) {
        const QString program = QString::fromStdString(editor.string());
        if (startable(program) && QProcess::startDetached(program, {file}, folder)) return;
    }
    failed();
}

}  // namespace

void QtProcessLauncher::open(const TextOpeners& openers, const QString& file, std::function<void()> failed)
{
    const QString desktop = openers.desktop ? QString::fromStdString(openers.desktop->string()) : QString();
    if (!startable(desktop)) {
        startEditor(openers.editors, file, failed);
        return;
    }
    // The opener hands the file to a program of its own and ends; it is
    // watched only for its exit status, and lives on when the window closes.
    auto* process = new OpenerProcess(QCoreApplication::instance());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const auto fallBack = [process, editors = openers.editors, file, failed] {
        startEditor(editors, file, failed);
        process->deleteLater();
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, fallBack](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             fallBack();
                         else
                             process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process, [fallBack](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) fallBack();
    });
    process->start(desktop, {file});
}


QtPrinterService::QtPrinterService() = default;

QPrinter* QtPrinterService::MadeOnFirstUse::operator->()
{
    if (!m_made) m_made = std::make_unique<QPrinter>();
    return m_made.get();
}

QtPrinterService::~QtPrinterService() = default;

namespace {

// Where a dialog's copy of the settings starts from, and what the program's
// printer takes back from a confirmed dialog: the printer, the paper with
// its orientation, the output file.
void copyDestination(const QPrinter& from, QPrinter& to)
{
    to.setPrinterName(from.printerName());
    to.setPageLayout(from.pageLayout());
    to.setOutputFileName(from.outputFileName());
}

// The print dialog over choice: its confirm button "OK"; printing to a file
// is offered only where no printer is installed, as the one way to print.
void preparePrintDialog(QPrintDialog& dialog)
{
    dialog.setObjectName(QStringLiteral("prt"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, QPrinterInfo::availablePrinterNames().isEmpty());
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
}

}  // namespace

bool QtPrinterService::setUp(QWidget* parent)
{
    // The dialog works on a copy of the settings: Cancel leaves the printer
    // as it was.
    QPrinter& shared = printer();
    QPrinter choice;
    copyDestination(shared, choice);
    choice.setCopyCount(shared.copyCount());
    QPrintDialog dialog(&choice, parent);
    dialog.setObjectName(QStringLiteral("prt"));
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    copyDestination(choice, shared);
    shared.setCopyCount(choice.copyCount());
    return true;
}

int QtPrinterService::choosePrint(QWidget* parent, PrintRange range)
{
    // As the set-up dialog: a copy of the settings, taken over on OK; the
    // copies are the caller's, for this print only.
    QPrinter& shared = printer();
    QPrinter choice;
    copyDestination(shared, choice);
    choice.setCopyCount(1);
    QPrintDialog dialog(&choice, parent);
    preparePrintDialog(dialog);
    const bool selection = range == PrintRange::Selection;
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection) {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        choice.setPrintRange(QPrinter::Selection);
    }
    if (dialog.exec() != QDialog::Accepted) return 0;
    copyDestination(choice, shared);
    return std::max(1, choice.copyCount());
}

bool QtPrinterService::printPicture(QWidget* parent, const QSizeF& picture,
                                    const std::function<void(QPainter&, const QRectF& page)>& paint)
{
    QPrinter& shared = printer();
    QPrinter job;
    copyDestination(shared, job);
    job.setCopyCount(1);
    if (!picture.isEmpty()) {
        // Page sizes are defined upright.
        const QSizeF upright = job.pageLayout().pageSize().size(QPageSize::Point);
        const bool wide = picture.width() * upright.height() > picture.height() * upright.width();
        job.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    QPrintDialog dialog(&job, parent);
    preparePrintDialog(dialog);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    const QPageLayout::Orientation kept = shared.pageLayout().orientation();
    copyDestination(job, shared);
    shared.setPageOrientation(kept);

    const int copies = std::max(1, job.copyCount());
    job.setCopyCount(1);
    QPainter p;
    if (!p.begin(&job)) return false;
    const QRectF page(QPointF(0, 0), job.pageLayout().paintRectPixels(job.resolution()).size());
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) job.newPage();
        p.save();
        paint(p, page);
        p.restore();
    }
    return p.end();
}

namespace {

// A job of one copy on printer, in a fixed-pitch font so that the columns of
// a report stay aligned; the printer's copy count is restored at its end.
class QtPrintJob final : public PrintJob {
public:
    explicit QtPrintJob(QPrinter& printer) : m_printer(printer), m_copies(printer.copyCount())
    {
        m_printer.setCopyCount(1);
    }
    ~QtPrintJob() override
    {
        if (m_painter.isActive()) m_painter.end();
        m_printer.setCopyCount(m_copies);
    }

    bool begin()
    {
        if (!m_painter.begin(&m_printer)) return false;
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::TypeWriter);
        font.setPointSizeF(10);
        m_painter.setFont(font);
        m_twipsPerDot = 1440.0 / std::max(1, m_printer.resolution());
        return true;
    }
    double pageHeight() const override { return m_painter.device()->height() * m_twipsPerDot; }
    double lineHeight(const std::string&) const override { return m_painter.fontMetrics().height() * m_twipsPerDot; }
    void printLine(double top, const std::string& line) override
    {
        m_painter.drawText(QPointF(0.0, top / m_twipsPerDot + m_painter.fontMetrics().ascent()),
                           QString::fromStdString(line));
    }
    void newPage() override { m_printer.newPage(); }
    bool finish() override { return m_painter.end(); }

private:
    QPrinter& m_printer;
    int m_copies;
    QPainter m_painter;
    double m_twipsPerDot = 1.0;
};

}  // namespace

std::unique_ptr<PrintJob> QtPrinterService::startJob()
{
    auto job = std::make_unique<QtPrintJob>(*m_printer);
    if (!job->begin()) return nullptr;
    return job;
}

}  // namespace orvo
