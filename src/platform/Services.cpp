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
#include <QProcess>
#include <QPushButton>

#include "platform/Boxes.hpp"

namespace orvo {

void QtMessenger::error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Errore"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.exec();
}

void QtMessenger::notice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvo"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.exec();
}

void QtMessenger::titled(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.exec();
}

void QtMessenger::exclaim(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Orvo"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    makeRoomForTitle(box);
    box.exec();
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

bool QtProcessLauncher::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo file(program);
    if (!file.isAbsolute() || !file.isExecutable()) return false;
    return QProcess::startDetached(program, arguments, file.absolutePath());
}

QtPrinterService::QtPrinterService() : m_printer(std::make_unique<QPrinter>()) {}

QtPrinterService::~QtPrinterService() = default;

bool QtPrinterService::setUp(QWidget* parent)
{
    // The dialog works on a copy of the settings: Cancel leaves the printer
    // as it was.
    QPrinter choice;
    choice.setPrinterName(m_printer->printerName());
    choice.setPageLayout(m_printer->pageLayout());
    choice.setCopyCount(m_printer->copyCount());
    choice.setOutputFileName(m_printer->outputFileName());
    QPrintDialog dialog(&choice, parent);
    dialog.setObjectName(QStringLiteral("prt"));
    dialog.setWindowTitle(QStringLiteral("Imposta stampante"));
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted) return false;
    m_printer->setPrinterName(choice.printerName());
    m_printer->setPageLayout(choice.pageLayout());
    m_printer->setCopyCount(choice.copyCount());
    m_printer->setOutputFileName(choice.outputFileName());
    return true;
}

int QtPrinterService::choosePrint(QWidget* parent, PrintRange range)
{
    // As the set-up dialog: a copy of the settings, taken over on OK.
    QPrinter choice;
    choice.setPrinterName(m_printer->printerName());
    choice.setPageLayout(m_printer->pageLayout());
    choice.setOutputFileName(m_printer->outputFileName());
    choice.setCopyCount(1);
    QPrintDialog dialog(&choice, parent);
    dialog.setObjectName(QStringLiteral("prt"));
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    const bool selection = range == PrintRange::Selection;
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selection);
    if (selection) {
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        choice.setPrintRange(QPrinter::Selection);
    }
    for (auto* buttons : dialog.findChildren<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    if (dialog.exec() != QDialog::Accepted) return 0;
    m_printer->setPrinterName(choice.printerName());
    m_printer->setPageLayout(choice.pageLayout());
    m_printer->setOutputFileName(choice.outputFileName());
    m_printer->setCopyCount(choice.copyCount());
    return std::max(1, choice.copyCount());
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
