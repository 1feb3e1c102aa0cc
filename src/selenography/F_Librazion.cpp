/*
 * Builds a window with an input frame beside fourteen labels and fills the labels from one typed
 * instant. The constructor places the widgets, hands the boxes and buttons to wireInstant and then
 * calls openCalculator; the calculation enters through compute(), which runs calcolalibra. That
 * reads the boxes by role, checks them, and passes instant, site and tables to librazione. A
 * failed check returns before a label is touched, so the labels stay as they were.
 */
#include "selenography/F_Librazion.hpp"

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ephemeris/calendar.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "selenography/libration.hpp"

namespace orvo {

namespace {

// Top of each label, Label1 first (twips).
constexpr double kLabelTops[14] = {240, 1320, 3120, 3840, 600, 960, 1680, 2040, 2400, 2760, 3480, 4200, 4560, 4920};
constexpr double kLabelLeft = 840;
constexpr double kLabelWidth = 4452;
constexpr double kLabelHeight = 252;

// The single form in which all ten result angles are written.
QString angleText(double degrees) { return fromUtf8(formatLibrationAngle(degrees)); }

}  // namespace

F_Librazion::F_Librazion(WindowHost& host) : SelenographicWindow(host, kLibrationFrame)
{
    auto* dataFrame = place(new QGroupBox(QStringLiteral("Immissione data e ora"), this), 6240, 1320, 2415, 2295);
    dataFrame->setObjectName(QStringLiteral("data"));
    // The input frame keeps the system's face colour over the dark window.
    QPalette face = dataFrame->palette();
    face.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
    dataFrame->setPalette(face);
    // Without this the frame would not paint its own Window colour, and the dark window would show
    // through.
    dataFrame->setAutoFillBackground(true);
    // Positions are measured from the corner of dataFrame, not of the window.
    auto box = [&](const char* name, double left, double top, double width, int length) {
        auto* b = place(new QLineEdit(dataFrame), left, top, width, 288);
        b->setObjectName(QString::fromLatin1(name));
        b->setMaxLength(length);
        return b;
    };
    Gio2 = box("Gio2", 120, 360, 372, 2);
    Mes2 = box("Mes2", 600, 360, 372, 2);
    Ann2 = box("Ann2", 1080, 360, 492, 5);
    auto* ac0 = place(new QRadioButton(QStringLiteral("AC"), dataFrame), 1680, 240, 615, 240);
    ac0->setObjectName(QStringLiteral("AC(0)"));
    auto* ac1 = place(new QRadioButton(QStringLiteral("DC"), dataFrame), 1680, 480, 615, 192);
    ac1->setObjectName(QStringLiteral("AC(1)"));
    // Radio buttons with the same parent exclude each other, so choosing AC clears this one, and
    // an era is chosen from the start.
    ac1->setChecked(true);
    ora2 = box("ora2", 120, 840, 372, 2);
    min2 = box("min2", 600, 840, 372, 2);
    sec2 = box("sec2", 1080, 840, 372, 2);
    // The colons stand in the gaps between the boxes.
    for (auto [name, left] : {std::pair{"Label15", 492.0}, std::pair{"Label16", 972.0}}) {
        // Each colon fills one gap: the day box ends at 120 + 372 = 492 and the month box starts
        // 108 further on, at 600.
        auto* colon = place(new QLabel(QStringLiteral(":"), dataFrame), left, 840, 108, 255);
        colon->setObjectName(QString::fromLatin1(name));
        colon->setAlignment(Qt::AlignCenter);
        QFont font = colon->font();
        font.setBold(true);
        font.setPointSize(12);
        colon->setFont(font);
    }
    Ok = place(new QPushButton(QStringLiteral("&Ok"), dataFrame), 360, 1680, 735, 375);
    Ok->setObjectName(QStringLiteral("Ok"));
    Esci = place(new QPushButton(QStringLiteral("&Esci"), dataFrame), 1320, 1680, 735, 372);
    Esci->setObjectName(QStringLiteral("Esci"));

    // kLabelTops follows the label numbers, not the order down the window: Label5 at 600 stands
    // between Label1 at 240 and Label2 at 1320. The first four labels are the headings, which get
    // their words only in calcolalibra.
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const QString name = QStringLiteral("Label%1").arg(i + 1);
        const QRectF design(kLabelLeft, kLabelTops[i], kLabelWidth, kLabelHeight);
        if (i < 4) {
            m_labels[i] = titleLabel(name, QString(), design);
            m_labels[i]->setStyleSheet(QStringLiteral(
                "QLabel { background-color: rgb(0, 255, 255); color: black; border: 1px solid black; }"));
        } else {
            m_labels[i] = resultLabel(name, design, false);
        }
    }

    // The boxes go in as day, month, year, hour, minute, second, and AC goes before DC; keep this
    // order when changing the list.
    wireInstant({Gio2, Mes2, Ann2, ora2, min2, sec2}, {ac0, ac1}, Ok, Esci);
    openCalculator();
}

void F_Librazion::calcolalibra()
{
    Messenger& messages = *host().services().messages;
    CalendarDate instant;
    // The date, with the era; then the date check.
    for (auto [role, value] : {std::pair{InstantBox::Day, &instant.Day}, std::pair{InstantBox::Month, &instant.Month},
                               std::pair{InstantBox::Year, &instant.Year}}) {
        const auto read = readBox(role);
        if (!read) return;
        *value = *read;
    }
    // Day and month get no range check of their own: ContrData judges them together with the year,
    // as 29 February needs.
    if (!checkRange(InstantBox::Year, instant.Year)) return;
    // The era must be in place before astronomicalYear() is asked: in astronomical counting 1 BC
    // is year 0 and 2 BC is -1.
    instant.Era = beforeChrist() ? CalendarEra::AC : CalendarEra::DC;
    const DateCheck check = ContrData(instant.Day, instant.Month, instant.astronomicalYear(), kInstantUpperYear);
    if (!check.valid) {
        beep(check.beeps);
        // Whichever part of the date is wrong, the day box is the one passed on.
        failValidation(messages, this, QStringLiteral("Controlla la validità della data"), Gio2);
        return;
    }
    // The time of day, checked as its boxes are.
    for (auto [role, value] : {std::pair{InstantBox::Hour, &instant.Hour},
                               std::pair{InstantBox::Minute, &instant.Minute},
                               std::pair{InstantBox::Second, &instant.Second}}) {
        const auto read = readBox(role);
        // Unlike the date, each value is checked as soon as it is read, so a bad hour stops the
        // run before the minute box is looked at.
        if (!read || !checkRange(role, *read)) return;
        *value = *read;
    }

    // Filled by position, so the order must follow the fields of LibrationSite.
    const LibrationSite librationSite{site().Longitude, site().Latitude, site().DeltaTFlag};
    const Libration r = librazione(instant, librationSite, tables(), m_work);
    const LibrationTotals t = librationTotals(r);

    // Same order as m_labels: four headings, then ten results. texts[4], the optical longitude,
    // goes to Label5 at 600, just below the first heading.
    const QString texts[14] = {
        QStringLiteral("LIBRAZIONE OTTICA DELLA LUNA"),
        QStringLiteral("LIBRAZIONE FISICA E TOTALE DELLA LUNA"),
        QStringLiteral("ANGOLO DI POSIZIONE GEOCENTRICO DELL'ASSE LUNARE"),
        QStringLiteral("LIBRAZIONE TOPOCENTRICA DELLA LUNA"),
        QStringLiteral("La librazione ottica in longitudine della Luna è di ") + angleText(r.ElleUnoDegr),
        QStringLiteral("La librazione ottica in latitudine della Luna è di ") + angleText(r.BetaPrimoDeg),
        QStringLiteral("La librazione fisica in longitudine della Luna è di ") + angleText(r.ElleDueDegr),
        QStringLiteral("La librazione fisica in latitudine della Luna è di ") + angleText(r.BetaSecondoDegr),
        QStringLiteral("La librazione totale in longitudine della Luna è di ") + angleText(t.Longitude),
        QStringLiteral("La librazione totale in latitudine della Luna è di ") + angleText(t.Latitude),
        QStringLiteral("L'angolo di posizione dell'asse di rotazione è di ") + angleText(r.PDegr),
        QStringLiteral("La librazione in longitudine della Luna è di ") + angleText(t.TopocentricLongitude),
        QStringLiteral("La librazione in latitudine della Luna é di ") + angleText(t.TopocentricLatitude),
        QStringLiteral("L'angolo di posizione dell'asse di rotazione è di ") + angleText(t.TopocentricP),
    };
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i]->setText(texts[i]);
        m_labels[i]->show();
    }
}

}  // namespace orvo
