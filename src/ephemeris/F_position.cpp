/*
 * Computes the places of the Sun and the Moon for one typed date and time and shows them in four
 * result labels under their titles. The constructor builds the controls, wires the refilling and
 * checking of the boxes, then reads the site, fills the boxes from the clock and loads the tables.
 * The year and time boxes are checked as the user leaves them, and ok_Click reads all six boxes
 * and checks the date before it computes. The site's delta T flag travels in m_work, while the era
 * text and the delta T found go to the eclipse state shared through the host.
 */
#include "ephemeris/F_position.hpp"

#include <cmath>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "ephemeris/instant_ephemeris.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr const char* kKmPattern = "###,###,###,### km";
constexpr const char* kAuPattern = "#.########";

// checkLeft and ok_Click both take their wording from here. A value outside the four cases gives
// an empty text.
QString messageFor(InstantField field)
{
    switch (field) {
    case InstantField::Year: return QStringLiteral("L'anno deve essere diverso da 0");
    case InstantField::Hour: return QStringLiteral("L'ora deve essere compresa tra 0 e 23");
    case InstantField::Minute: return QStringLiteral("I minuti devono essere compresi tra 0 e 59");
    case InstantField::Second: return QStringLiteral("I secondi devono essere compresi tra 0 e 59");
    }
    return {};
}

// Angles show tenths of a second unless the caller asks otherwise; ok_Click wants whole seconds
// for the two declinations.
QString dms(double degrees, SecondsShown seconds = SecondsShown::Tenths)
{
    return fromUtf8(formatDegreesMinutesSeconds(degrees, seconds));
}

// Whole kilometres by floor, never rounded up: 384400.9 goes to the pattern as 384400.
QString km(double km) { return fromUtf8(formatPattern(std::floor(km), kKmPattern)); }

}  // namespace

F_position::F_position(WindowHost& host)
    : MoonWindow(host, QStringLiteral("F_position"), QStringLiteral("Effemeridi istantanee del sole e della luna"),
                 4300)
{
    auto* frame = place(new QGroupBox(QStringLiteral("Effemeridi della Luna"), this), 120, 60, 8340, 1260);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* dateLabel = place(new QLabel(QStringLiteral("Data"), frame), 240, 300, 1500, 255);
    dateLabel->setObjectName(QStringLiteral("Label2"));
    // The width follows the length: boxes of two characters are 420 wide, the year with its five
    // is 720.
    auto box = [&](const char* name, double left, int length) {
        auto* b = place(new QLineEdit(frame), left, 570, length > 2 ? 720 : 420, 315);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(length);
        applyFieldConventions(b);
        return b;
    };
    Gio22 = box("Gio22", 240, 2);
    mes22 = box("mes22", 720, 2);
    Ann22 = box("Ann22", 1200, 5);
    // Two radio buttons in one group box exclude each other, so checking AC1 is enough to set the
    // era and ok_Click need only ask AC0.
    AC0 = place(new QRadioButton(QStringLiteral("AC"), frame), 2100, 450, 780, 285);
    AC0->setObjectName(QStringLiteral("AC(0)"));
    AC1 = place(new QRadioButton(QStringLiteral("DC"), frame), 2100, 780, 780, 285);
    AC1->setObjectName(QStringLiteral("AC(1)"));
    AC1->setChecked(true);
    auto* ora = place(new QLabel(QStringLiteral("Ora"), frame), 3240, 300, 1500, 255);
    ora->setObjectName(QStringLiteral("Label3"));
    Ore22 = box("Ore22", 3240, 2);
    auto* colon1 = place(new QLabel(QStringLiteral(":"), frame), 3690, 600, 120, 255);
    colon1->setObjectName(QStringLiteral("Label6"));
    Min22 = box("Min22", 3840, 2);
    auto* colon2 = place(new QLabel(QStringLiteral(":"), frame), 4290, 600, 120, 255);
    colon2->setObjectName(QStringLiteral("Label7"));
    Sec22 = box("Sec22", 4440, 2);
    ok = place(new QPushButton(QStringLiteral("&Ok"), frame), 5640, 525, 1215, 405);
    ok->setObjectName(QStringLiteral("ok"));
    setDefaultButton(ok);
    Esci = place(new QPushButton(QStringLiteral("&Esci"), frame), 6960, 525, 1215, 405);
    Esci->setObjectName(QStringLiteral("Esci"));

    auto title = [&](const char* name, const char* text, double left, double top) {
        return titleLabel(QString::fromLatin1(name), QString::fromUtf8(text), QRectF(left, top, 4140, 285));
    };
    auto result = [&](const char* name, double left, double top) {
        return resultLabel(QString::fromLatin1(name), QRectF(left, top, 4140, 1785), false);
    };
    Label1 = title("Label1", "COORDINATE GEOCENTRICHE VERE DELLA LUNA", 120, 1440);
    Label9 = result("Label9", 120, 1725);
    Label4 = title("Label4", "COORDINATE APPARENTI DELLA LUNA", 120, 3630);
    Label10 = result("Label10", 120, 3915);
    Label5 = title("Label5", "COORDINATE GEOCENTRICHE VERE DEL SOLE", 4320, 1440);
    Label11 = result("Label11", 4320, 1725);
    Label8 = title("Label8", "COORDINATE APPARENTI DEL SOLE", 4320, 3630);
    Label12 = result("Label12", 4320, 3915);
    setDesign(8580, 5940, 0, 0, false);

    // Boxes refilled from the clock when left empty, and checked when left.
    Clock& clock = *host.services().clock;
    // Builds the refill function for one member of the date. The member pointer is copied because
    // the parameter is gone when the function runs. The clock is held by reference and asked anew
    // at each refill, so it must live as long as the boxes can call it.
    auto now = [&clock](int CivilDateTime::*field) {
        return [&clock, field] { return QString::number(clock.now().*field); };
    };
    refillWhenEmpty(Gio22, now(&CivilDateTime::day), true);
    refillWhenEmpty(mes22, now(&CivilDateTime::month), true);
    refillWhenEmpty(Ann22, now(&CivilDateTime::year), true);
    refillWhenEmpty(Ore22, now(&CivilDateTime::hour), true);
    refillWhenEmpty(Min22, now(&CivilDateTime::minute), true);
    refillWhenEmpty(Sec22, now(&CivilDateTime::second), true);
    // Day and month are not checked here: how many days a month has depends on the other boxes,
    // and ContrData judges the date as a whole in ok_Click.
    for (QLineEdit* b : {Ann22, Ore22, Min22, Sec22}) whenLeft(b, [this, b] { checkLeft(b); });
    for (QRadioButton* era : {AC0, AC1}) whenLeft(era, [this] { Ore22->selectAll(); });

    connect(ok, &QPushButton::clicked, this, &F_position::ok_Click);
    exitOn(Esci);

    // The site: its place for the eclipse module, its delta T flag here.
    const auto site = loadSite();
    // loadSite has shown the cause and set the window to close, so the boxes stay empty and the
    // tables are not read.
    if (!site) return;
    m_work.DeltaTFlag = site->DeltaTFlag;

    const CivilDateTime t = clock.now();
    Gio22->setText(QString::number(t.day));
    mes22->setText(QString::number(t.month));
    Ann22->setText(QString::number(t.year));
    Ore22->setText(QString::number(t.hour));
    Min22->setText(QString::number(t.minute));
    Sec22->setText(QString::number(t.second));
    Gio22->selectAll();

    loadTables(TablesSections::All);
}

void F_position::checkLeft(QLineEdit* box)
{
    // Sec22 is what remains after the other three, so a further box wired to checkLeft needs its
    // own case here.
    const InstantField field = box == Ann22   ? InstantField::Year
                               : box == Ore22 ? InstantField::Hour
                               : box == Min22 ? InstantField::Minute
                                              : InstantField::Second;
    const auto value = fieldNumber(box);
    // A year that is not a number is reported when the computation is asked.
    if (!value && field == InstantField::Year) return;
    // An hour of 24 and a text such as "abc" in Ore22 both end here with the hour's message.
    if (!value || !instantFieldInRange(field, *value))
        failValidation(*host().services().messages, this, messageFor(field), box);
}

void F_position::ok_Click()
{
    Messenger& messages = *host().services().messages;
    const QString dateMessage = QStringLiteral("Controlla la data immessa");

    // Every box must hold a number: its own message otherwise.
    struct Box {
        QLineEdit* box;
        QString message;
        double* value;
    };
    // The date is declared before the table because each row holds the address of one of its
    // members, which the loop fills.
    CalendarDate instant;
    const Box boxes[] = {
        {Gio22, dateMessage, &instant.Day},
        {mes22, dateMessage, &instant.Month},
        {Ann22, dateMessage, &instant.Year},
        {Ore22, messageFor(InstantField::Hour), &instant.Hour},
        {Min22, messageFor(InstantField::Minute), &instant.Minute},
        {Sec22, messageFor(InstantField::Second), &instant.Second},
    };
    // The rows are taken in order and the first failure ends the computation, so with both month
    // and hour unreadable only the month is reported.
    for (const Box& b : boxes) {
        const auto value = fieldNumber(b.box);
        if (!value) {
            failValidation(messages, this, b.message, b.box);
            return;
        }
        *b.value = *value;
    }
    // Year 0 is no year, in either era.
    if (!instantFieldInRange(InstantField::Year, instant.Year)) {
        failValidation(messages, this, messageFor(InstantField::Year), Ann22);
        return;
    }
    // The astronomical count has 1 BC as year 0 and 2 BC as -1, so the typed year means nothing
    // without its era, which is set before astronomicalYear is asked.
    instant.Era = AC0->isChecked() ? CalendarEra::AC : CalendarEra::DC;
    const DateCheck check = ContrData(instant.Day, instant.Month, instant.astronomicalYear(), kInstantUpperYear);
    if (!check.valid) {
        beep(check.beeps);
        failValidation(messages, this, dateMessage, Gio22);
        return;
    }
    // Written only after the checks, so a refused date leaves the eclipse state as it was.
    host().eclipse().EraText = eraText(instant.Era);
    // m_work brings the site's delta T flag, set as the window opened. It is a member, so it
    // carries over from one computation to the next.
    const InstantEphemeris e = computeInstantEphemeris(instant, m_tables, m_work);
    host().eclipse().DeltaT = e.Moon.DeltaTDays;

    const QString lf = QStringLiteral("\n");
    Label9->setText(QStringLiteral("La Longitudine della Luna è di ") + dms(e.Moon.Lambda) + lf +
                    QStringLiteral("La Latitudine della Luna è di ") + dms(e.Moon.beta) + lf +
                    QStringLiteral("La distanza della Luna è di ") + km(e.Moon.Distance) + lf +
                    QStringLiteral("La parallasse equatoriale della Luna è di ") + dms(e.Moon.Parallax) + lf +
                    QStringLiteral("Il semidiametro geocentrico della Luna è di ") +
                    fromUtf8(formatArcMinutesSeconds(e.MoonSemidiameter)));
    const MoonApparentPlace& apparent = *e.Moon.apparent;
    // The right ascension comes in degrees and is shown in hours: at 15 degrees an hour, 187.5
    // becomes 12.5, that is 12h 30m.
    Label10->setText(QStringLiteral("La Longitudine della Luna è di ") + dms(apparent.Lambda2) + lf +
                     QStringLiteral("La Declinazione della Luna è di ") + dms(apparent.DECL, SecondsShown::Whole) +
                     lf + QStringLiteral("L'Ascensione retta della Luna è di ") +
                     fromUtf8(formatHoursMinutesSeconds(apparent.alfa / kDegreesPerHour)));
    Label11->setText(QStringLiteral("La Longitudine del Sole è di ") + dms(e.SunTrueLongitude) + lf +
                     QStringLiteral("La Latitudine del Sole è di ") + dms(e.SunLatitude) + lf +
                     QStringLiteral("La distanza del Sole è di ") + fromUtf8(formatPattern(e.SunDistance, kAuPattern)) +
                     QStringLiteral(" Unità Astronomiche") + lf + QStringLiteral("corrispondenti a ") +
                     km(e.SunDistanceKm));
    Label12->setText(QStringLiteral("La Longitudine del Sole è di ") + dms(e.SunApparentLongitude) + lf +
                     QStringLiteral("La Declinazione del Sole è di ") + dms(e.Sun.DeclSole, SecondsShown::Whole) + lf +
                     QStringLiteral("L'Ascensione retta del Sole è di ") +
                     fromUtf8(formatHoursMinutesSeconds(e.Sun.AlfaSole / kDegreesPerHour)) + lf +
                     QStringLiteral("Il semidiametro del Sole è di ") +
                     fromUtf8(formatArcMinutesSeconds(e.SunSemidiameter)));
    // All eight are shown once every text is set, so the first result never appears half filled;
    // later runs only replace the texts.
    for (QLabel* l : {Label1, Label4, Label5, Label8, Label9, Label10, Label11, Label12}) l->show();
}

}  // namespace orvo
