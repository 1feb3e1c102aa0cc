#include "ephemeris/F_Nodi.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ephemeris/MoonWindowSupport.hpp"
#include "ephemeris/month_request.hpp"
#include "ephemeris/node_passages.hpp"
#include "frame/WindowHost.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {
QString plain(double value) { return fromUtf8(formatUserNumber(value)); }
}  // namespace

F_Nodi::F_Nodi(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Nodi"), 4900)
{
    setWindowTitle(QStringLiteral("Passaggio ai nodi"));

    auto* frame = place(new QGroupBox(QStringLiteral("Calcolo Passaggio ai Nodi"), this), 120, 60, 8070, 1320);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* label1 = place(new QLabel(QStringLiteral("Immissione data"), frame), 240, 240, 2160, 255);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    Mes2 = place(new QLineEdit(frame), 600, 540, 480, 315);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setMaxLength(2);
    ann2 = place(new QLineEdit(frame), 1200, 540, 840, 315);
    ann2->setObjectName(QStringLiteral("ann2"));
    ann2->setMaxLength(5);
    auto* label2 = place(new QLabel(QStringLiteral("Mese     Anno"), frame), 600, 900, 1560, 255);
    label2->setObjectName(QStringLiteral("Label2"));
    AC0 = place(new QRadioButton(QStringLiteral("AC"), frame), 2640, 450, 780, 285);
    AC0->setObjectName(QStringLiteral("AC(0)"));
    AC1 = place(new QRadioButton(QStringLiteral("DC"), frame), 2640, 810, 780, 285);
    AC1->setObjectName(QStringLiteral("AC(1)"));
    AC1->setChecked(true);
    Calcola = place(new QPushButton(QStringLiteral("&Calcola"), frame), 4560, 525, 1335, 435);
    Calcola->setObjectName(QStringLiteral("Calcola"));
    Calcola->setDefault(true);
    Esci = place(new QPushButton(QStringLiteral("&Esci"), frame), 6240, 525, 1335, 435);
    Esci->setObjectName(QStringLiteral("Esci"));
    for (std::size_t i = 0; i < Distanza_1.size(); ++i) {
        QLabel* l = place(new QLabel(this), 720, 1620 + 1080.0 * static_cast<double>(i), 6870, 780);
        l->setObjectName(QStringLiteral("Distanza_1(%1)").arg(i));
        styleResultLabel(l, true);
        l->hide();
        Distanza_1[i] = l;
    }
    Label3 = place(new QLabel(QStringLiteral("I tempi sono espressi in T.U."), this), 1800, 4920, 4680, 420);
    Label3->setObjectName(QStringLiteral("Label3"));
    styleNoteLabel(Label3);
    Label3->hide();
    setDesign(8310, 5625, 0, 0, false);

    wireMonthBoxes(*this, Mes2, ann2, false, false, Calcola, [this] { calcolanodo(); });
    exitOn(Esci);

    showCurrentMonth(*this, Mes2, ann2);
}

void F_Nodi::calcolanodo()
{
    for (QLabel* l : Distanza_1) l->hide();
    Label3->hide();
    const auto checked = readMonthRequest(*this, Mes2, ann2, AC0->isChecked());
    if (!checked) return;
    const MonthRequest& request = *checked;

    const CivilDateTime today = host().services().clock->now();
    std::size_t n = 0;
    for (const ListedNodePassage& p : nodePassagesOfMonth(request.Month, request.AstronomicalYear)) {
        if (n >= Distanza_1.size()) break;
        QString text = p.Passage.Kind == NodeKind::Ascending
                           ? QStringLiteral("Il passaggio della Luna attraverso il nodo ascendente")
                           : QStringLiteral("Il passaggio della Luna attraverso il nodo discendente");
        text += QStringLiteral("\n");
        text += nodePassageIsPast(p.Date, today) ? QStringLiteral(" è avvenuto il ") : QStringLiteral(" avverrà il ");
        text += fromUtf8(formatCalendarDate(p.Date.Day, p.Date.Month, p.Date.Year)) + QStringLiteral(" alle ") +
                plain(p.Date.Hour) + QStringLiteral("h ") + plain(p.Minutes) + QStringLiteral("m");
        Distanza_1[n]->setText(text);
        Distanza_1[n]->show();
        ++n;
    }
    Label3->show();
}

}  // namespace orvo
