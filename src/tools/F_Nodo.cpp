/*
 * Implements one window that serves both lunar nodes, with two thin subclasses that only pass a
 * name and a node. The node given to the constructor picks the caption, and is kept in m_node to
 * steer the search and the wording of the result. A click turns the typed year and era into an
 * astronomical year, checks its limits, runs the search and shows two labels that stay hidden
 * until then.
 */
#include "tools/F_Nodo.hpp"

#include <cmath>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ephemeris/calendar.hpp"
#include "platform/clock.hpp"
#include "tools/julian_converter.hpp"

namespace orvo {

namespace {

constexpr double kWindowWidth = 5130;

bool ascending(LunarNode node) { return node == LunarNode::Ascending; }

}  // namespace

NodeWindow::NodeWindow(WindowHost& host, const QString& name, LunarNode node)
    : ToolWindow(host, name,
                 ascending(node) ? QStringLiteral("Transito del nodo ascendente")
                                 : QStringLiteral("Transito del nodo discendente"),
                 5500),
      m_node(node)
{
    ann22 = box("ann22", 240, 240, 732, 288, 5);
    auto* era = new QButtonGroup(this);
    AC0 = option("AC(0)", QStringLiteral("AC"), 1200, 120, 735, 240, era);
    AC1 = option("AC(1)", QStringLiteral("DC"), 1200, 360, 735, 240, era);
    AC1->setChecked(true);
    Calcola = button("Calcola", QStringLiteral("&Calcola"), 2880, 240, 732, 372);
    Esci = button("Esci", QStringLiteral("&Esci"), 3840, 240, 732, 372);
    // The zero size and the left edge are provisional: sizeLabelToText sets both once the text is
    // known.
    Label1 = label("Label1", QString(), 2496, 1320, 0, 0);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->hide();
    Label2 = label("Label2", QString(), 204, 1800, 4668, 960);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Without this a label does not paint its own background, and the blue set below would not
    // show.
    Label2->setAutoFillBackground(true);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, QColor(255, 255, 0));
    p.setColor(QPalette::Window, QColor(0, 0, 192));
    Label2->setPalette(p);
    Label2->hide();
    designScaled(kWindowWidth, 3000, 2000, 1000);

    ann22->setText(QString::number(now().year));
    refill(ann22, [this] { return QString::number(now().year); });
    connect(Calcola, &QPushButton::clicked, this, &NodeWindow::Calcola_Click);
    exitOn(Esci);
    setDefaultButton(Calcola);
}

void NodeWindow::Calcola_Click()
{
    // The search starts on 1 January: a fractional year is taken to the
    // nearest whole one, which the result then names.
    const double Y = std::round(typedNumberOrNaN(ann22->text().toStdString()));
    // Rounding leaves NaN as NaN, so text that is not a number is still caught here. It must be
    // caught before the range tests, because comparisons with NaN are false and would let it
    // through.
    if (std::isnan(Y)) {
        refuse(QStringLiteral("Il campo \"anno\" deve contenere un numero"), ann22);
        return;
    }
    // The test sees the rounded year: 0.4 becomes 0 and is refused, while 0.5 becomes 1 and
    // passes.
    if (Y == 0.0) {
        refuse(QStringLiteral("L'anno deve essere diverso da 0"), ann22);
        return;
    }
    CalendarDate typed;
    typed.Year = Y;
    typed.Era = AC0->isChecked() ? CalendarEra::AC : CalendarEra::DC;
    // Era and year merge into one signed number here, so the two limits below cover both eras with
    // plain comparisons.
    const double A0 = typed.astronomicalYear();
    if (A0 < kFirstNodeSearchYear) {
        refuse(QStringLiteral("L'anno deve essere maggiore del 4713 AC"), ann22);
        return;
    }
    if (A0 > kLastNodeSearchYear) {
        refuse(QStringLiteral("L'anno deve essere minore di 100000"), ann22);
        return;
    }
    const NodeDate d = searchNodeThroughVernalPoint(A0, m_node);
    Label1->setText(ascending(m_node) ? QStringLiteral("PASSAGGIO DEL NODO ASCENDENTE NEL PUNTO GAMMA")
                                      : QStringLiteral("PASSAGGIO DEL NODO DISCENDENTE NEL PUNTO GAMMA"));
    const QString firstLine = ascending(m_node)
                                  ? QStringLiteral("Il nodo ascendente transiterà per il punto 'gamma' nell'Ariete")
                                  : QStringLiteral("Il nodo discendente transiterà per il punto 'gamma' nell'Ariete");
    // A typed minus sign is dropped from the year shown, and the era follows the sign of A0
    // instead of the radio buttons, so the sentence names the year that was searched.
    Label2->setText(firstLine + QLatin1Char('\n') + QStringLiteral("per la prima volta dopo l'anno ") +
                    toolNumber(std::fabs(Y)) + (A0 > 0.0 ? QStringLiteral(" DC") : QStringLiteral(" AC")) +
                    QStringLiteral(" il ") +
                    QString::fromStdString(formatCalendarDate(d.Day, d.Month, d.Year)));
    // Must follow setText, since the size is measured from the text. The centre is 5130 / 2 = 2565
    // twips.
    sizeLabelToText(Label1, kWindowWidth / 2, 1320);
    Label1->show();
    Label2->show();
}

F_Nodoasc::F_Nodoasc(WindowHost& host) : NodeWindow(host, QStringLiteral("F_Nodoasc"), LunarNode::Ascending) {}

F_Nododis::F_Nododis(WindowHost& host) : NodeWindow(host, QStringLiteral("F_Nododis"), LunarNode::Descending) {}

}  // namespace orvo
