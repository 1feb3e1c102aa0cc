/*
 * Builds a fixed form of three centred labels in a group box above one button, which is both the
 * default button and the one that closes the form.
 */
#include "frame/F_Infor.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "frame/WindowHost.hpp"
#include "frame/program_identity.hpp"

namespace orvo {

F_Infor::F_Infor(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Infor"), 6300)
{
    setWindowTitle(QStringLiteral("Informazioni sul programma"));
    Frame1 = place(new QGroupBox(this), 240, 120, 5415, 2655);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The labels are children of Frame1, so their positions count from its corner, not the
    // window's. Tops 720 apart leave 220 between labels 500 high, and the last ends at 2300,
    // inside the frame's 2655.
    auto label = [this](const char* name, const QString& text, double top) {
        auto* l = place(new QLabel(text, Frame1), 120, top, 5175, 500);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        return l;
    };
    Label1 = label("Label1", QStringLiteral("La Orvo - Versione 4.01"), 360);
    QFont title(QStringLiteral("Courier New"));
    title.setPointSizeF(10.5);
    title.setBold(true);
    Label1->setFont(title);
    Label2 = label("Label2", QString::fromUtf8(kProgramMakers), 1080);
    Label3 = label("Label3", QStringLiteral("Notizie e segnalazioni: vedi il file Orvodoc.txt"), 1800);
    OK = place(new QPushButton(QStringLiteral("&OK"), this), 2280, 3000, 1335, 435);
    OK->setObjectName(QStringLiteral("OK"));
    setDefaultButton(OK);
    exitOn(OK);
    setDesign(5910, 3930, 1500, 1075, true);
}

}  // namespace orvo
