/*
 * Lists when the Moon reaches its greatest northern and southern declinations in the month typed,
 * and how large they are. The constructor builds the month input and the hidden labels, then
 * openMonth reads the site and the delta T table. Calcola runs calcoladecl, which checks the boxes
 * with readMonth, computes from m_tables and fills up to three labels. The delta T found also goes
 * to the eclipse state shared through the host.
 */
#include "ephemeris/F_Maxdecl.hpp"

#include <QLabel>

#include "eclipse/engine/EclipseState.hpp"
#include "ephemeris/declination_extremes.hpp"
#include "ephemeris/month_request.hpp"
#include "frame/WindowHost.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {
QString plain(double value) { return fromUtf8(formatUserNumber(value)); }
}  // namespace

F_Maxdecl::F_Maxdecl(WindowHost& host)
    : MoonWindow(host, QStringLiteral("F_Maxdecl"), QStringLiteral("Massima declinazione lunare"), 4800)
{
    MonthInputLayout input;
    input.frame = QRectF(120, 60, 8040, 1320);
    input.dateLabel = QRectF(240, 150, 2160, 255);
    input.month = QRectF(600, 480, 480, 315);
    input.year = QRectF(1200, 480, 840, 315);
    input.boxesLabel = QRectF(600, 840, 1560, 255);
    input.boxesLabelText = QStringLiteral("Mese   Anno");
    input.beforeChrist = QRectF(2640, 390, 780, 285);
    input.afterChrist = QRectF(2640, 750, 780, 285);
    input.eraName = QStringLiteral("ac");
    input.compute = QRectF(4560, 465, 1335, 435);
    input.exit = QRectF(6240, 465, 1335, 435);
    // Blanks alone count as empty in the year box, which is then refilled with the current year,
    // but not in the month box.
    input.monthBlanksAreEmpty = false;
    input.yearBlanksAreEmpty = true;
    buildMonthInput(input, [this] { calcoladecl(); });
    // The label tops are 1140 apart: 1560, 2700 and 3840. The last ends at 3840 + 960 = 4800, just
    // above the note at 4980.
    for (std::size_t i = 0; i < Distanza_1.size(); ++i)
        Distanza_1[i] = resultLabel(QStringLiteral("Distanza_1(%1)").arg(i),
                                    QRectF(960, 1560 + 1140.0 * static_cast<double>(i), 6360, 960), true);
    Label3 = noteLabel(QStringLiteral("Label3"), QStringLiteral("Gli istanti sono espressi in T.U."),
                       QRectF(1800, 4980, 4680, 420));
    setDesign(8280, 5640, 200, 0, false);
    openMonth(TablesSections::DeltaTOnly);
}

void F_Maxdecl::calcoladecl()
{
    // Hiding comes first, so a refused month leaves no old result on show and a month with fewer
    // extremes leaves no stale label.
    hideResults();
    const auto checked = readMonth();
    if (!checked) return;
    const MonthRequest& request = *checked;

    const MonthDeclinationExtremes m = declinationExtremesOfMonth(request.Month, request.AstronomicalYear, m_tables);
    host().eclipse().DeltaT = m.DeltaTDays;
    std::size_t n = 0;
    for (const ListedDeclinationExtreme& e : m.Extremes) {
        // There are three labels, so a fourth extreme would be left out.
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
