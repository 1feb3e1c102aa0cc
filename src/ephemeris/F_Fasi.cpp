#include "ephemeris/F_Fasi.hpp"

#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "ephemeris/MoonWindowSupport.hpp"
#include "ephemeris/month_request.hpp"
#include "ephemeris/moon_month_events.hpp"
#include "ephemeris/work_values.hpp"
#include "frame/WindowHost.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {

QString plain(double value) { return fromUtf8(formatUserNumber(value)); }

QString apsisTitle(ApsisKind kind)
{
    return kind == ApsisKind::Perigee ? QStringLiteral("Perigeo lunare = Km ") : QStringLiteral("Apogeo lunare = Km ");
}

QString phaseTitle(PhaseKind kind)
{
    switch (kind) {
    case PhaseKind::NewMoon: return QStringLiteral(" Luna Nuova il ");
    case PhaseKind::FirstQuarter: return QStringLiteral(" Primo Quarto il ");
    case PhaseKind::FullMoon: return QStringLiteral(" Luna Piena il ");
    case PhaseKind::LastQuarter: return QStringLiteral(" Ultimo Quarto il ");
    }
    return {};
}

// "8/3/2001 DC": the era follows the year itself, so that a year typed with a
// minus sign is never shown as a year after Christ.
QString dateText(const ListedInstant& t) { return fromUtf8(formatCalendarDate(t.Day, t.Month, t.Year)); }

QString timeText(const ListedInstant& t) { return plain(t.Hour) + QStringLiteral("h ") + plain(t.Minute) + QStringLiteral("m"); }

}  // namespace

F_Fasi::F_Fasi(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Fasi"), 4200)
{
    setWindowTitle(QStringLiteral("Calcolo delle fasi lunari"));

    Label3 = place(new QLabel(QStringLiteral("Gli istanti sono espressi in T.U."), this), 120, 120, 5280, 375);
    Label3->setObjectName(QStringLiteral("Label3"));
    styleNoteLabel(Label3);
    for (std::size_t i = 0; i < Distanza_1.size(); ++i) {
        QLabel* l = place(new QLabel(this), 120, 615 + 720.0 * static_cast<double>(i), 5280, 615);
        l->setObjectName(QStringLiteral("Distanza_1(%1)").arg(i));
        styleResultLabel(l, false);
        Distanza_1[i] = l;
    }
    for (std::size_t i = 0; i < Fase_1.size(); ++i) {
        QLabel* l = place(new QLabel(this), 120, 2895 + 480.0 * static_cast<double>(i), 5280, 375);
        l->setObjectName(QStringLiteral("Fase_1(%1)").arg(i));
        styleResultLabel(l, false);
        Fase_1[i] = l;
    }

    auto* frame = place(new QGroupBox(QStringLiteral("Calcolo fasi lunari"), this), 5640, 120, 2775, 3855);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* label1 = place(new QLabel(QStringLiteral("Immissione data"), frame), 120, 360, 2535, 285);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setAlignment(Qt::AlignCenter);
    Mes2 = place(new QLineEdit(frame), 480, 780, 615, 375);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setMaxLength(2);
    ann2 = place(new QLineEdit(frame), 1260, 780, 1035, 375);
    ann2->setObjectName(QStringLiteral("ann2"));
    ann2->setMaxLength(5);
    auto* label2 = place(new QLabel(QStringLiteral("Mese   Anno"), frame), 480, 1200, 1815, 285);
    label2->setObjectName(QStringLiteral("Label2"));
    ac[0] = place(new QRadioButton(QStringLiteral("AC"), frame), 480, 1680, 795, 315);
    ac[1] = place(new QRadioButton(QStringLiteral("DC"), frame), 1500, 1680, 795, 315);
    for (std::size_t i = 0; i < ac.size(); ++i) ac[i]->setObjectName(QStringLiteral("ac(%1)").arg(i));
    ac[1]->setChecked(true);
    Calcola = place(new QPushButton(QStringLiteral("&Calcola"), frame), 480, 2280, 1815, 495);
    Calcola->setObjectName(QStringLiteral("Calcola"));
    Calcola->setDefault(true);
    Esci = place(new QPushButton(QStringLiteral("&Esci"), frame), 480, 3000, 1815, 495);
    Esci->setObjectName(QStringLiteral("Esci"));
    setDesign(8535, 5985, 0, 0, false);
    hideResults();

    wireMonthBoxes(*this, Mes2, ann2, true, true, Calcola, [this] { calcolafase(); });
    exitOn(Esci);

    if (!loadSiteForWindow(*this)) return;
    showCurrentMonth(*this, Mes2, ann2);
    auto tables = loadTablesForWindow(*this, TablesSections::DeltaTOnly);
    if (!tables) return;
    m_tables = std::move(*tables);
}

void F_Fasi::hideResults()
{
    for (QLabel* l : Distanza_1) l->hide();
    for (QLabel* l : Fase_1) l->hide();
    Label3->hide();
}

void F_Fasi::calcolafase()
{
    hideResults();
    const auto checked = readMonthRequest(*this, Mes2, ann2, ac[0]->isChecked());
    if (!checked) return;
    const MonthRequest& request = *checked;

    const LunarMonthEvents events = lunarEventsOfMonth(request.AstronomicalYear, request.Month, m_tables);
    host().eclipse().DeltaT = events.DeltaTSeconds / kSecondsPerDay;

    std::size_t n = 0;
    for (const ListedApsis& a : events.Apsides) {
        if (n >= Distanza_1.size()) break;
        Distanza_1[n]->setText(apsisTitle(a.Event.Kind) + plain(std::floor(a.Event.DistanceKm)) +
                               QStringLiteral(" il giorno ") + dateText(a.Ut) + QChar(10) +
                               QStringLiteral(" alle ore ") + timeText(a.Ut));
        Distanza_1[n++]->show();
    }
    n = 0;
    for (const ListedPhase& p : events.Phases) {
        if (n >= Fase_1.size()) break;
        Fase_1[n]->setText(phaseTitle(p.Event.Kind) + dateText(p.Ut) + QStringLiteral(" alle ore ") + timeText(p.Ut));
        Fase_1[n++]->show();
    }
    Label3->show();
}

}  // namespace orvo
