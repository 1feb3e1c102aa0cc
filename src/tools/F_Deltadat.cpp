/*
 * Shows a window that counts the days between two typed dates, each with its own era. The
 * constructor fills in today and the same day a year earlier; calcoladiff then passes the raw text
 * of the boxes to daysBetween, which does the checking and counting. What comes back is either a
 * problem, answered with a message and the focus on the box concerned, or a result spread over two
 * labels that stay hidden until then.
 */
#include "tools/F_Deltadat.hpp"

#include <cmath>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/clock.hpp"
#include "tools/date_difference.hpp"
#include "tools/tool_numbers.hpp"

namespace orvo {

namespace {

constexpr double kWindowWidth = 5820;

// The sign of the typed year is dropped because the suffix carries the era: a year of -44 with AC
// would end in "44 AC".
QString dateText(const ReadDate& d)
{
    return toolNumber(d.Day) + QStringLiteral("/") + toolNumber(d.Month) + QStringLiteral("/") +
           toolNumber(std::fabs(d.TypedYear)) + (d.Era == CalendarEra::AC ? QStringLiteral(" AC") : QStringLiteral(" DC"));
}

}  // namespace

F_Deltadat::F_Deltadat(WindowHost& host)
    : ToolWindow(host, QStringLiteral("F_Deltadat"), QStringLiteral("Differenza tra due date"), 5300)
{
    label("Label1", QStringLiteral("Data più recente"), 360, 240, 1452, 372);
    Gio1 = box("Gio1", 2400, 240, 372, 288, 2);
    Mes1 = box("Mes1", 2880, 240, 372, 288, 2);
    ann1 = box("ann1", 3360, 240, 612, 288, 5);
    // Each date has its own group, so choosing an era for one leaves the other's choice alone.
    auto* firstEra = new QButtonGroup(this);
    AC0 = option("AC(0)", QStringLiteral("AC"), 4200, 240, 615, 252, firstEra);
    AC1 = option("AC(1)", QStringLiteral("DC"), 4920, 240, 615, 252, firstEra);
    AC1->setChecked(true);
    // Wide enough for the second date's "DC" option.
    Frame1 = place(new QWidget(this), 120, 720, 5460, 732);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    label("Label3", QStringLiteral("Data meno recente"), 240, 240, 1572, 372, Frame1);
    // Positions inside Frame1 count from its corner: 2280 plus the frame's 120 gives 2400,
    // directly below Gio1. Moving the frame moves the whole second date.
    gio2 = box("gio2", 2280, 240, 372, 288, 2, FieldKind::Text, Frame1);
    mes2 = box("mes2", 2760, 240, 372, 288, 2, FieldKind::Text, Frame1);
    ann2 = box("ann2", 3240, 240, 612, 288, 5, FieldKind::Text, Frame1);
    auto* secondEra = new QButtonGroup(this);
    DC0 = option("DC(0)", QStringLiteral("AC"), 4080, 240, 615, 252, secondEra, Frame1);
    DC1 = option("DC(1)", QStringLiteral("DC"), 4800, 240, 615, 252, secondEra, Frame1);
    DC1->setChecked(true);
    // Created without a size; calcoladiff sizes both labels once their text is known.
    Deltad1 = label("Deltad1", QString(), 2880, 1920, 0, 0);
    Deltad2 = label("Deltad2", QString(), 2880, 2160, 0, 0);
    for (QLabel* l : {Deltad1, Deltad2}) {
        l->setAlignment(Qt::AlignCenter);
        // Without this a label does not paint its own background, and the colour set in the
        // palette would not show.
        l->setAutoFillBackground(true);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(255, 255, 128));
        l->setPalette(p);
        l->hide();
    }
    Calcola = button("Calcola", QStringLiteral("&Calcola"), 1200, 2880, 972, 492);
    esci = button("esci", QStringLiteral("&Esci"), 3600, 2880, 972, 492);
    designPositionOnly(kWindowWidth, 3810, 1884, 1352);

    refill(Gio1, [this] { return QString::number(now().day); });
    refill(gio2, [this] { return QString::number(now().day); });
    refill(Mes1, [this] { return QString::number(now().month); });
    refill(mes2, [this] { return QString::number(now().month); });
    refill(ann1, [this] { return QString::number(now().year); });
    // One year back, as in the starting value below, because the second date is meant to be the
    // earlier one.
    refill(ann2, [this] { return QString::number(now().year - 1); });
    const CivilDateTime today = now();
    Gio1->setText(QString::number(today.day));
    Mes1->setText(QString::number(today.month));
    ann1->setText(QString::number(today.year));
    gio2->setText(QString::number(today.day));
    mes2->setText(QString::number(today.month));
    ann2->setText(QString::number(today.year - 1));

    connect(Calcola, &QPushButton::clicked, this, &F_Deltadat::calcoladiff);
    exitOn(esci);
    setDefaultButton(Calcola);
}

void F_Deltadat::calcoladiff()
{
    // Hidden before anything is checked, so a refused entry does not leave the previous answer on
    // view.
    Deltad1->hide();
    Deltad2->hide();
    const DateFields first{Gio1->text().toStdString(), Mes1->text().toStdString(), ann1->text().toStdString(),
                           AC0->isChecked() ? CalendarEra::AC : CalendarEra::DC};
    const DateFields second{gio2->text().toStdString(), mes2->text().toStdString(), ann2->text().toStdString(),
                            DC0->isChecked() ? CalendarEra::AC : CalendarEra::DC};
    const DateDifference d = daysBetween(first, second);
    // Tells which of the two dates the problem concerns, and so which row gets the focus.
    const bool isFirst = d.Which == WhichDate::First;
    switch (d.Problem) {
    case DifferenceProblem::YearNotANumber:
        refuse(QStringLiteral("Il campo \"anno\" deve contenere un numero"), isFirst ? ann1 : ann2);
        return;
    case DifferenceProblem::YearZero:
        refuse(QStringLiteral("L'anno deve essere diverso da zero"), isFirst ? ann1 : ann2);
        return;
    // Same message as for a bad date, but the focus goes to the year box instead of the day. The
    // number of beeps comes with the result.
    case DifferenceProblem::NegativeYear:
        beep(d.Beeps);
        refuse(QStringLiteral("controlla la validita' della data"), isFirst ? ann1 : ann2);
        return;
    case DifferenceProblem::BadDate:
        beep(d.Beeps);
        refuse(QStringLiteral("controlla la validita' della data"), isFirst ? Gio1 : gio2);
        return;
    case DifferenceProblem::None:
        break;
    }
    Deltad1->setText(QStringLiteral("La differenza tra il ") + dateText(d.First));
    // Has to follow setText, since the size depends on the text; half the window width is passed
    // for its horizontal placement.
    sizeLabelToText(Deltad1, kWindowWidth / 2, 1920);
    Deltad1->show();
    // The noun follows the count: 1 gives "giorno", while 0 and all other values give "giorni".
    Deltad2->setText(QStringLiteral(" e il ") + dateText(d.Second) + QStringLiteral(" è di ") +
                     QString::fromStdString(formatGroupedCount(d.Days)) + QStringLiteral(" giorn") +
                     (d.Days == 1.0 ? QStringLiteral("o") : QStringLiteral("i")));
    sizeLabelToText(Deltad2, kWindowWidth / 2, 2160);
    Deltad2->show();
}

}  // namespace orvo
