/*
 * Builds a window that converts a calendar date and time to a Julian Day and back. The constructor
 * fills the calendar boxes from the clock and wires one button to each direction. Each slot hands
 * the text of its source boxes to a converter function and checks the answer's Problem before it
 * uses the result. The boxes are the shared state: one slot writes where the other reads, so a
 * result can be converted straight back.
 */
#include "tools/F_Julian.hpp"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/clock.hpp"
#include "platform/SystemColours.hpp"
#include "tools/julian_converter.hpp"

namespace orvo {

F_Julian::F_Julian(WindowHost& host)
    : ToolWindow(host, QStringLiteral("F_Julian"),
                 QStringLiteral("Conversione da calendario Gregoriano a Giuliano e viceversa"), 5200)
{
    setBackgroundColour(activeBorderColour());
    label("GregorianDate", QStringLiteral("Data Gregoriana"), 240, 120, 1452, 360);
    Gio1 = box("Gio1", 2040, 120, 372, 288, 2);
    Mes1 = box("Mes1", 2520, 120, 372, 288, 2);
    Ann1 = box("Ann1", 3000, 120, 732, 288, 5);
    // The group keeps the two options exclusive, so testing AC0 alone is enough to know the era.
    auto* era = new QButtonGroup(this);
    AC0 = option("AC(0)", QStringLiteral("AC"), 3960, 120, 615, 252, era);
    AC1 = option("AC(1)", QStringLiteral("DC"), 4680, 120, 615, 252, era);
    AC1->setChecked(true);
    label("Label3", QStringLiteral("Ora"), 240, 480, 1092, 252);
    ora1 = box("ora1", 2040, 480, 372, 288, 2);
    QFont colonFont(QStringLiteral("MS Sans Serif"));
    colonFont.setPointSizeF(9.75);
    colonFont.setBold(true);
    // Each colon fills the gap between two boxes of the time.
    for (auto [name, left] : {std::pair{"Label1", 2412.0}, std::pair{"Label2", 2892.0}}) {
        // ora1 ends at 2040 + 372 = 2412 and Min1 starts at 2520, which gives the first colon its
        // left edge and its width of 108. The second gap runs from 2892 to 3000 in the same way,
        // so moving a box means moving its colon.
        QLabel* l = label(name, QStringLiteral(":"), left, 480, 108, 252);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(colonFont);
    }
    Min1 = box("Min1", 2520, 480, 372, 288, 2);
    Sec1 = box("Sec1", 3000, 480, 372, 288, 2);
    label("JulianDate", QStringLiteral("Data Giuliana"), 240, 1080, 1452, 372);
    Julian1 = box("Julian1", 2040, 1080, 1932, 288, 20, FieldKind::Decimal);
    for (QLineEdit* b : {Gio1, Mes1, Ann1, ora1, Min1, Sec1}) b->setAlignment(Qt::AlignCenter);
    Command1 = button("Command1", QStringLiteral("Calcola\n&Giorno\nGiuliano"), 840, 1800, 972, 732);
    Command2 = button("Command2", QStringLiteral("Calcola\n&Data\nGregoriana"), 3720, 1800, 972, 732);
    Esci = button("Esci", QStringLiteral("&Esci"), 2280, 1800, 972, 732);
    designPositionOnly(5610, 2880, 1884, 1552);

    // These functions read the clock when they run, so a box emptied later gets the value of that
    // moment and not the one from opening.
    refill(Gio1, [this] { return QString::number(now().day); });
    refill(Mes1, [this] { return QString::number(now().month); });
    refill(Ann1, [this] { return QString::number(now().year); });
    refill(ora1, [this] { return QString::number(now().hour); });
    refill(Min1, [this] { return QString::number(now().minute); });
    refill(Sec1, [this] { return QString::number(now().second); });
    refill(Julian1, [] { return QStringLiteral("1"); });
    // One reading serves all six boxes. Separate readings could fall on either side of a second or
    // of midnight and show a moment that never was.
    const CivilDateTime today = now();
    Gio1->setText(QString::number(today.day));
    Mes1->setText(QString::number(today.month));
    Ann1->setText(QString::number(today.year));
    ora1->setText(QString::number(today.hour));
    Min1->setText(QString::number(today.minute));
    Sec1->setText(QString::number(today.second));

    connect(Command1, &QPushButton::clicked, this, &F_Julian::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &F_Julian::Command2_Click);
    exitOn(Esci);
    setDefaultButton(Esci);
}

// Every refusal returns before Julian1 is written, so the previous result stays in its box.
void F_Julian::Command1_Click()
{
    CalendarFields fields;
    fields.Day = Gio1->text().toStdString();
    fields.Month = Mes1->text().toStdString();
    fields.Year = Ann1->text().toStdString();
    fields.Era = AC0->isChecked() ? CalendarEra::AC : CalendarEra::DC;
    fields.Hour = ora1->text().toStdString();
    fields.Minute = Min1->text().toStdString();
    fields.Second = Sec1->text().toStdString();
    const CalendarToJulianAnswer a = convertCalendarToJulian(fields);
    switch (a.Problem) {
    case JulianProblem::None:
        Julian1->setText(toolNumber(a.JulianDay));
        return;
    case JulianProblem::YearNotANumber:
        refuse(QStringLiteral("Il campo \"anno\" deve contenere un numero"), Ann1);
        return;
    case JulianProblem::YearZero:
        refuse(QStringLiteral("L'anno deve essere diverso da zero"), Ann1);
        return;
    case JulianProblem::BadDate:
        beep(a.Beeps);
        refuse(QStringLiteral("La data deve essere immessa in modo corretto"), Gio1);
        return;
    case JulianProblem::HourRange:
        refuse(QStringLiteral("L'ora deve essere compresa tra 0 e 23"), ora1);
        return;
    case JulianProblem::MinuteRange:
        refuse(QStringLiteral("I minuti devono essere compresi tra 0 e 59"), Min1);
        return;
    case JulianProblem::SecondRange:
        refuse(QStringLiteral("I secondi devono essere compresi tra 0 e 59"), Sec1);
        return;
    // These values concern the Julian Day field, which this direction does not read. Naming them
    // instead of using a default lets the compiler warn when a new problem has no case.
    case JulianProblem::JulianNotANumber:
    case JulianProblem::JulianTooLarge:
    case JulianProblem::JulianNotPositive:
        return;
    }
}

void F_Julian::Command2_Click()
{
    const JulianToCalendarAnswer a = convertJulianToCalendar(Julian1->text().toStdString());
    if (a.Problem == JulianProblem::JulianNotANumber) {
        refuse(QStringLiteral("Il campo \"data Giuliana\" deve contenere un numero"), Julian1);
        return;
    }
    if (a.Problem == JulianProblem::JulianTooLarge) {
        refuse(QStringLiteral("La data Giuliana deve essere minore di 38245309.5"), Julian1);
        return;
    }
    // Catches whatever the two tests above did not, so a new JulianProblem value would show this
    // message until it gets a test of its own.
    if (a.Problem != JulianProblem::None) {
        refuse(QStringLiteral("La data Giuliana non può essere minore di zero"), Julian1);
        return;
    }
    Gio1->setText(toolNumber(a.Date.Day));
    Mes1->setText(toolNumber(a.Date.Month));
    // The number and the era both come from the same Date.Year, so the box and the option must be
    // updated together.
    Ann1->setText(toolNumber(historicalYear(a.Date.Year)));
    (eraOfYear(a.Date.Year) == CalendarEra::DC ? AC1 : AC0)->setChecked(true);
    ora1->setText(toolNumber(a.Date.Hour));
    Min1->setText(toolNumber(a.Date.Minute));
    Sec1->setText(toolNumber(a.Date.Second));
}

}  // namespace orvo
