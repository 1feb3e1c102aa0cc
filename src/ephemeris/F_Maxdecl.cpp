#include "ephemeris/F_Maxdecl.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "ephemeris/MoonWindowSupport.hpp"
#include "ephemeris/declination_extremes.hpp"
#include "ephemeris/month_request.hpp"
#include "frame/WindowHost.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {
QString plain(double value) { return fromUtf8(formatUserNumber(value)); }
}  // namespace

F_Maxdecl::F_Maxdecl(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Maxdecl"), 4800)
{
    setWindowTitle(QStringLiteral("Massima declinazione lunare"));

    auto* frame = place(new QGroupBox(this), 120, 60, 8040, 1320);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* label1 = place(new QLabel(QStringLiteral("Immissione data"), frame), 240, 150, 2160, 255);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    Mes2 = place(new QLineEdit(frame), 600, 480, 480, 315);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setMaxLength(2);
    ann2 = place(new QLineEdit(frame), 1200, 480, 840, 315);
    ann2->setObjectName(QStringLiteral("ann2"));
    ann2->setMaxLength(5);
    auto* label2 = place(new QLabel(QStringLiteral("Mese   Anno"), frame), 600, 840, 1560, 255);
    label2->setObjectName(QStringLiteral("Label2"));
    ac0 = place(new QRadioButton(QStringLiteral("AC"), frame), 2640, 390, 780, 285);
    ac0->setObjectName(QStringLiteral("ac(0)"));
    ac1 = place(new QRadioButton(QStringLiteral("DC"), frame), 2640, 750, 780, 285);
    ac1->setObjectName(QStringLiteral("ac(1)"));
    ac1->setChecked(true);
    Calcola = place(new QPushButton(QStringLiteral("&Calcola"), frame), 4560, 465, 1335, 435);
    Calcola->setObjectName(QStringLiteral("Calcola"));
    Calcola->setDefault(true);
    Esci = place(new QPushButton(QStringLiteral("&Esci"), frame), 6240, 465, 1335, 435);
    Esci->setObjectName(QStringLiteral("Esci"));
    for (std::size_t i = 0; i < Distanza_1.size(); ++i) {
        QLabel* l = place(new QLabel(this), 960, 1560 + 1140.0 * static_cast<double>(i), 6360, 960);
        l->setObjectName(QStringLiteral("Distanza_1(%1)").arg(i));
        styleResultLabel(l, true);
        l->hide();
        Distanza_1[i] = l;
    }
    Label3 = place(new QLabel(QStringLiteral("Gli istanti sono espressi in T.U."), this), 1800, 4980, 4680, 420);
    Label3->setObjectName(QStringLiteral("Label3"));
    styleNoteLabel(Label3);
    Label3->hide();
    setDesign(8280, 5640, 200, 0, false);

    wireMonthBoxes(*this, Mes2, ann2, false, true, Calcola, [this] { calcoladecl(); });
    exitOn(Esci);

    if (!loadSiteForWindow(*this)) return;
    showCurrentMonth(*this, Mes2, ann2);
    auto tables = loadTablesForWindow(*this, TablesSections::DeltaTOnly);
    if (!tables) return;
    m_tables = std::move(*tables);
}

void F_Maxdecl::calcoladecl()
{
    for (QLabel* l : Distanza_1) l->hide();
    Label3->hide();
    const auto checked = readMonthRequest(*this, Mes2, ann2, ac0->isChecked());
    if (!checked) return;
    const MonthRequest& request = *checked;

    const MonthDeclinationExtremes m = declinationExtremesOfMonth(request.Month, request.AstronomicalYear, m_tables);
    host().eclipse().DeltaT = m.DeltaTDays;
    std::size_t n = 0;
    for (const ListedDeclinationExtreme& e : m.Extremes) {
        if (n >= Distanza_1.size()) break;
        const QString first = e.Kind == DeclinationKind::North
                                  ? QStringLiteral("La massima declinazione Nord viene raggiunta il ")
                                  : QStringLiteral("La massima declinazione Sud viene raggiunta il ");
        const QString when = fromUtf8(formatCalendarDate(e.Ut.Day, e.Ut.Month, e.Ut.Year)) +
                             QStringLiteral(" alle ore ") + plain(e.Ut.Hour) + QStringLiteral("h ") +
                             plain(e.Minutes) + QStringLiteral("m");
        const QString amount = QStringLiteral("La declinazione è di ") + plain(e.WholeDegrees) + QStringLiteral("° ") +
                               plain(e.ArcMinutes);
        Distanza_1[n]->setText(first + QStringLiteral("\n") + when + QStringLiteral("\n") + amount);
        Distanza_1[n]->show();
        ++n;
    }
    Label3->show();
}

}  // namespace orvo
