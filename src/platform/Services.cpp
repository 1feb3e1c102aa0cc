#include "platform/Services.hpp"

#include <QApplication>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>

namespace orvo {

void QtMessenger::error(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Errore"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtMessenger::notice(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvo"), text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void QtMessenger::titled(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool QtMessenger::question(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

bool QtMessenger::warning(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setTextFormat(Qt::PlainText);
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

}  // namespace orvo
