/*
 * Tells when the Moon passes through the nodes of its orbit in the month typed, and words each
 * passage as past or still to come. The constructor gives openMonth no table sections, so neither
 * the site nor the tables are read as the window opens. Calcola runs calcolanodo, which takes the
 * checked month from readMonth, lists the passages and writes one per label, up to three.
 */
#include "ephemeris/F_Nodi.hpp"

#include <QLabel>

#include "ephemeris/month_request.hpp"
#include "ephemeris/node_passages.hpp"
#include "frame/WindowHost.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {
QString plain(double value) { return fromUtf8(formatUserNumber(value)); }
}  // namespace

F_Nodi::F_Nodi(WindowHost& host) : MoonWindow(host, QStringLiteral("F_Nodi"), QStringLiteral("Passaggio ai nodi"), 4900)
{
    MonthInputLayout input;
    input.frame = QRectF(120, 60, 8070, 1320);
    input.frameCaption = QStringLiteral("Calcolo Passaggio ai Nodi");
    input.dateLabel = QRectF(240, 240, 2160, 255);
    input.month = QRectF(600, 540, 480, 315);
    input.year = QRectF(1200, 540, 840, 315);
    input.boxesLabel = QRectF(600, 900, 1560, 255);
    input.boxesLabelText = QStringLiteral("Mese     Anno");
    input.beforeChrist = QRectF(2640, 450, 780, 285);
    input.afterChrist = QRectF(2640, 810, 780, 285);
    input.eraName = QStringLiteral("AC");
    input.compute = QRectF(4560, 525, 1335, 435);
    input.exit = QRectF(6240, 525, 1335, 435);
    input.monthBlanksAreEmpty = false;
    input.yearBlanksAreEmpty = false;
    buildMonthInput(input, [this] { calcolanodo(); });
    // Tops at 1620, 2700 and 3780, each label 780 high, so 300 twips stay free between two of
    // them.
    for (std::size_t i = 0; i < Distanza_1.size(); ++i)
        Distanza_1[i] = resultLabel(QStringLiteral("Distanza_1(%1)").arg(i),
                                    QRectF(720, 1620 + 1080.0 * static_cast<double>(i), 6870, 780), true);
    Label3 = noteLabel(QStringLiteral("Label3"), QStringLiteral("I tempi sono espressi in T.U."),
                       QRectF(1800, 4920, 4680, 420));
    setDesign(8310, 5625, 0, 0, false);
    openMonth(std::nullopt);
}

void F_Nodi::calcolanodo()
{
    hideResults();
    const auto checked = readMonth();
    if (!checked) return;
    const MonthRequest& request = *checked;

    // The clock is read once, so every passage of the list is judged against the same moment.
    const CivilDateTime today = host().services().clock->now();
    std::size_t n = 0;
    for (const ListedNodePassage& p : nodePassagesOfMonth(request.Month, request.AstronomicalYear)) {
        // n counts the labels filled; those from n on stay hidden as hideResults left them.
        if (n >= Distanza_1.size()) break;
        QString text = p.Passage.Kind == NodeKind::Ascending
                           ? QStringLiteral("Il passaggio della Luna attraverso il nodo ascendente")
                           : QStringLiteral("Il passaggio della Luna attraverso il nodo discendente");
        text += QStringLiteral("\n");
        // The tense follows the clock: with today the 15th, a passage on the 3rd reads "è
        // avvenuto" and one on the 28th "avverrà".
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
