/*
 * Builds a fixed form that shows the text of Orvodoc.txt, with one button that closes it and one
 * that opens the printer set-up through the host's services.
 */
#include "frame/F_Info.hpp"

#include <QPushButton>
#include <QTextBrowser>

#include "frame/WindowHost.hpp"
#include "frame/text_file.hpp"

namespace orvo {

F_Info::F_Info(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Info"), 6200)
{
    setWindowTitle(QStringLiteral("Informazioni"));
    // The text box ends at 96 + 3612 = 3708, above the buttons' top at 3840.
    orvodoc = place(new QTextBrowser(this), 96, 96, 7932, 3612);
    orvodoc->setObjectName(QStringLiteral("orvodoc"));
    orvodoc->setPlainText(readProgramText(host.services().files, "Orvodoc.txt"));
    Esci = place(new QPushButton(QStringLiteral("&Esci"), this), 5400, 3840, 1215, 375);
    Esci->setObjectName(QStringLiteral("Esci"));
    setDefaultButton(Esci);
    Stampa = place(new QPushButton(QStringLiteral("&Stampa"), this), 1500, 3840, 1215, 375);
    Stampa->setObjectName(QStringLiteral("Stampa"));
    exitOn(Esci);
    connect(Stampa, &QPushButton::clicked, this, &F_Info::Stampa_Click);
    setDesign(8130, 4485, 1000, 1000, true);
}

// The printer service is optional: with a null pointer the click does nothing.
void F_Info::Stampa_Click()
{
    // Printer set-up only: nothing is printed, and cancelling changes nothing.
    if (PrinterService* printer = host().services().printer) printer->setUp(this);
}

}  // namespace orvo
