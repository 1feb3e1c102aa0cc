/*
 * Shows the lunar phases and the perigees and apogees of one month in a window. The constructor
 * lays out two arrays of result labels and the month input, whose callback runs calcolafase().
 * That method hides the old results, reads the month, asks lunarEventsOfMonth for the events and
 * fills one label per event while labels last. It also leaves the month's delta T in the shared
 * eclipse session.
 */
#include "ephemeris/F_Fasi.hpp"

#include <cmath>

#include <QLabel>

#include "eclipse/engine/EclipseState.hpp"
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

F_Fasi::F_Fasi(WindowHost& host)
    : MoonWindow(host, QStringLiteral("F_Fasi"), QStringLiteral("Calcolo delle fasi lunari"), 4200)
{
    Label3 = noteLabel(QStringLiteral("Label3"), QStringLiteral("Gli istanti sono espressi in T.U."),
                       QRectF(120, 120, 5280, 375));
    // A distance label holds two lines of text, hence its height of 615 at a step of 720, against
    // 375 and 480 for the phases.
    for (std::size_t i = 0; i < Distanza_1.size(); ++i)
        Distanza_1[i] = resultLabel(QStringLiteral("Distanza_1(%1)").arg(i),
                                    QRectF(120, 615 + 720.0 * static_cast<double>(i), 5280, 615), false);
    for (std::size_t i = 0; i < Fase_1.size(); ++i)
        Fase_1[i] = resultLabel(QStringLiteral("Fase_1(%1)").arg(i),
                                QRectF(120, 2895 + 480.0 * static_cast<double>(i), 5280, 375), false);

    MonthInputLayout input;
    input.frame = QRectF(5640, 120, 2775, 3855);
    input.frameCaption = QStringLiteral("Calcolo fasi lunari");
    input.dateLabel = QRectF(120, 360, 2535, 285);
    input.month = QRectF(480, 780, 615, 375);
    input.year = QRectF(1260, 780, 1035, 375);
    input.boxesLabel = QRectF(480, 1200, 1815, 285);
    input.boxesLabelText = QStringLiteral("Mese   Anno");
    input.beforeChrist = QRectF(480, 1680, 795, 315);
    input.afterChrist = QRectF(1500, 1680, 795, 315);
    input.eraName = QStringLiteral("ac");
    input.compute = QRectF(480, 2280, 1815, 495);
    input.exit = QRectF(480, 3000, 1815, 495);
    input.monthBlanksAreEmpty = true;
    input.yearBlanksAreEmpty = true;
    // The callback holds this, so it must not be called after the window is gone.
    buildMonthInput(input, [this] { calcolafase(); });
    setDesign(8535, 5985, 0, 0, false);
    openMonth(TablesSections::DeltaTOnly);
}

void F_Fasi::calcolafase()
{
    // Hiding comes before the month is read, so a refused entry leaves no results of an earlier
    // month on show.
    hideResults();
    const auto checked = readMonth();
    if (!checked) return;
    const MonthRequest& request = *checked;

    const LunarMonthEvents events = lunarEventsOfMonth(request.AstronomicalYear, request.Month, m_tables);
    // The session takes delta T in days, so 64.8 seconds are stored as 64.8 / 86400 = 0.00075.
    host().eclipse().DeltaT = events.DeltaTSeconds / kSecondsPerDay;

    std::size_t n = 0;
    for (const ListedApsis& a : events.Apsides) {
        // Events beyond the number of labels are left out, which also keeps n within the array.
        if (n >= Distanza_1.size()) break;
        // The distance is cut to whole kilometres, 384400.9 to 384400, and the line feed puts the
        // time on a second line.
        Distanza_1[n]->setText(apsisTitle(a.Event.Kind) + plain(std::floor(a.Event.DistanceKm)) +
                               QStringLiteral(" il giorno ") + dateText(a.Ut) + QChar(10) +
                               QStringLiteral(" alle ore ") + timeText(a.Ut));
        Distanza_1[n++]->show();
    }
    // The same counter now walks the phase labels, so it has to start again at 0.
    n = 0;
    for (const ListedPhase& p : events.Phases) {
        if (n >= Fase_1.size()) break;
        Fase_1[n]->setText(phaseTitle(p.Event.Kind) + dateText(p.Ut) + QStringLiteral(" alle ore ") + timeText(p.Ut));
        Fase_1[n++]->show();
    }
    Label3->show();
}

}  // namespace orvo
