/*
 * Builds a window that converts equatorial coordinates to altitude and azimuth and back, with the
 * text boxes holding most of the state. A click on either calculation reads its boxes again
 * through number and readInstant, and the first unreadable one ends the click before a result is
 * written. The site boxes are locked until Modifica_Click opens them, and okmod_Click checks them
 * and locks them again. setSiteEdit switches between these two modes, so calculating and editing
 * the site exclude each other.
 */
#include "tools/F_Conver.hpp"

#include <cmath>

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/WindowHost.hpp"
#include "frame/site_settings.hpp"
#include "platform/clock.hpp"
#include "tools/coordinate_converter.hpp"
#include "tools/julian_converter.hpp"
#include "tools/tool_numbers.hpp"

namespace orvo {

namespace {

QString whole(int value) { return QString::number(value); }

}  // namespace

F_Conver::F_Conver(WindowHost& host)
    : ToolWindow(host, QStringLiteral("F_Conver"), QStringLiteral("Conversione coordinate altazimutali/equatoriali"),
                 5100)
{
    Sito = label("Sito", QStringLiteral("Sito osservativo"), 600, 480, 1212, 252);
    Sito->setWordWrap(true);
    Longitudine = label("Longitudine", QStringLiteral(" Longitudine"), 2040, 120, 1170, 255);
    longit = box("longit", 3240, 120, 1212, 288, 8);
    Latitudine = label("Latitudine", QStringLiteral(" Latitudine"), 2040, 480, 1170, 255);
    latit = box("latit", 3240, 480, 1212, 288, 8);
    Label9 = label("Label9", QStringLiteral("Fuso orario"), 2040, 840, 1170, 252);
    Fuso22 = box("Fuso22", 3240, 840, 1212, 288, 8);
    for (QLabel* l : {Longitudine, Latitudine, Label9}) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Both buttons occupy the same place; setSiteEdit shows one of them at a time.
    Modifica = button("Modifica", QStringLiteral("&Modifica"), 5040, 480, 1095, 375);
    okmod = button("okmod", QStringLiteral("&Ok"), 5040, 480, 1095, 375);

    label("Label1", QStringLiteral("Data"), 840, 1200, 972, 252)->setAlignment(Qt::AlignCenter);
    gio22 = box("gio22", 600, 1560, 375, 288, 2);
    label("Label3", QStringLiteral("/"), 975, 1560, 105, 252)->setAlignment(Qt::AlignCenter);
    mes22 = box("mes22", 1080, 1560, 375, 288, 2);
    label("Label4", QStringLiteral("/"), 1455, 1560, 105, 252)->setAlignment(Qt::AlignCenter);
    ann22 = box("ann22", 1560, 1560, 492, 288, 5);
    // The group makes the two era options exclusive, so reading AC0 alone is enough later on.
    auto* era = new QButtonGroup(this);
    AC0 = option("AC(0)", QStringLiteral("AC"), 2160, 1440, 735, 240, era);
    AC1 = option("AC(1)", QStringLiteral("DC"), 2160, 1680, 735, 240, era);
    AC1->setChecked(true);
    label("Label2", QStringLiteral("Ora"), 4560, 1200, 972, 252)->setAlignment(Qt::AlignCenter);
    ora22 = box("ora22", 4560, 1560, 375, 288, 2);
    QFont bold = font();
    bold.setBold(true);
    // A colon in the gap between two boxes of one time.
    auto colon = [&](const char* name, double left, double top) {
        QLabel* l = label(name, QStringLiteral(":"), left, top, 105, 252);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(bold);
    };
    colon("Label5", 4935, 1560);
    min22 = box("min22", 5040, 1560, 375, 288, 0);
    colon("Label6", 5415, 1560);
    Sec22 = box("Sec22", 5520, 1560, 375, 288, 2);

    label("equat", QStringLiteral("Coordinate equatoriali"), 360, 2040, 2175, 255)->setAlignment(Qt::AlignCenter);
    auto framed = [&](const char* name, const QString& text, double left, double top) {
        QLabel* l = label(name, text, left, top, 1680, 252);
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    };
    framed("Ascens", QStringLiteral(" Ascensione Retta"), 720, 2400);
    OraAR22 = box("OraAR22", 720, 2880, 375, 288, 2);
    colon("Label8", 1095, 2880);
    MinAr22 = box("MinAr22", 1200, 2880, 375, 288, 2);
    colon("Label7", 1575, 2880);
    SecAR22 = box("SecAR22", 1680, 2880, 375, 288, 2);
    framed("Declinaz", QStringLiteral(" Declinazione"), 720, 3480);
    Decli22 = box("Decli22", 720, 3960, 1455, 288, 12, FieldKind::Decimal);
    label("altaz", QStringLiteral("Coordinate altazimutali"), 4200, 2040, 2535, 255)->setAlignment(Qt::AlignCenter);
    framed("Alte", QStringLiteral(" Altezza"), 4560, 2400);
    Alt22 = box("Alt22", 4560, 2880, 1455, 288, 12, FieldKind::Decimal);
    framed("Azimu", QStringLiteral(" Azimut"), 4560, 3480);
    azi22 = box("azi22", 4560, 3960, 1455, 288, 12, FieldKind::Decimal);
    Calcolaa1 = button("Calcolaa1", QStringLiteral("Calcola &Altazimutali"), 600, 4560, 1215, 615);
    Esci = button("Esci", QStringLiteral("ESC&I"), 2880, 4560, 1092, 615);
    Calcolae1 = button("Calcolae1", QStringLiteral("Calcola &Equatoriali"), 5040, 4560, 1215, 615);
    for (QPushButton* b : {Calcolaa1, Esci, Calcolae1}) {
        QString text = b->text();
        // The space becomes a line break, so the two long captions take two lines; "ESC&I" has no
        // space and stays as it is.
        b->setText(text.replace(QLatin1Char(' '), QLatin1Char('\n')));
    }
    designScaled(6780, 5400, 1000, 350);

    // Empty boxes are filled again when left.
    const CivilDateTime today = now();
    auto zero = [] { return QStringLiteral("0"); };
    for (QLineEdit* b : {longit, latit, Fuso22}) {
        commaOnLeave(b);
        refill(b, zero);
    }
    // These ask the clock when the box is refilled rather than reuse today, so a window left open
    // past midnight gets the new date.
    refill(gio22, [this] { return whole(now().day); });
    refill(mes22, [this] { return whole(now().month); });
    refill(ann22, [this] { return whole(now().year); });
    for (QLineEdit* b : {ora22, min22, Sec22, OraAR22, MinAr22, SecAR22, Decli22, Alt22, azi22}) refill(b, zero);

    // The site of the settings file.
    SiteSettings site;
    // If reading fails, the message is shown and site keeps its default values, so the window
    // still opens and the site can be typed in.
    const auto read = readSiteSettings(host.services().files.readPath(kSiteSettingsFile), SiteItems::Site);
    if (read)
        site = *read;
    else
        host.services().messages->error(this, QString::fromStdString(read.error().message()));
    gio22->setText(whole(today.day));
    mes22->setText(whole(today.month));
    ann22->setText(whole(today.year));
    longit->setText(toolNumber(site.Longitude));
    latit->setText(toolNumber(site.Latitude));
    Fuso22->setText(toolNumber(site.TimeZone));
    ora22->setText(whole(today.hour));
    min22->setText(whole(today.minute));
    Sec22->setText(whole(today.second));
    // The refill rules act when a box is left, so the starting zeros have to be written here.
    for (QLineEdit* b : {OraAR22, MinAr22, SecAR22, Decli22, azi22, Alt22}) b->setText(QStringLiteral("0"));
    // Calcolaa1_Click takes the latitude from this member and not from the box, so it must be set
    // before the first click.
    SiteLatitudeDeg = site.Latitude;
    SiteLongitudeDeg = site.Longitude;
    // Touches nearly all the controls, whose pointers have no initial value, so it can run only
    // after they have been created.
    setSiteEdit(false);

    connect(Calcolaa1, &QPushButton::clicked, this, &F_Conver::Calcolaa1_Click);
    connect(Calcolae1, &QPushButton::clicked, this, &F_Conver::Calcolae1_Click);
    connect(Modifica, &QPushButton::clicked, this, &F_Conver::Modifica_Click);
    connect(okmod, &QPushButton::clicked, this, &F_Conver::okmod_Click);
    exitOn(Esci);
}

// field is the name shown to the user in the message. An empty result means the user has already
// been told, so callers just return without a message of their own.
std::optional<double> F_Conver::number(QLineEdit* b, const QString& field)
{
    const double value = typedNumberOrNaN(b->text().toStdString());
    if (std::isnan(value)) {
        refuse(QStringLiteral("Il campo \"%1\" deve contenere un numero").arg(field), b);
        return std::nullopt;
    }
    return value;
}

// Reads the boxes one after another and stops at the first bad one, so a click brings up at most
// one message. The time zone and longitude come from their boxes as well, not from the members.
std::optional<ConverterInstant> F_Conver::readInstant()
{
    ConverterInstant at;
    const auto day = number(gio22, QStringLiteral("giorno"));
    if (!day) return std::nullopt;
    const auto month = number(mes22, QStringLiteral("mese"));
    if (!month) return std::nullopt;
    const auto year = number(ann22, QStringLiteral("anno"));
    if (!year) return std::nullopt;
    // Compared without its sign, so the limit is the same both ways and the limit itself is
    // accepted. The other boxes just have to hold a number here.
    if (std::fabs(*year) > kLastToolYear) {
        refuse(QStringLiteral("Il campo \"anno\" deve contenere un numero fra -99999 e 99999"), ann22);
        return std::nullopt;
    }
    const auto hour = number(ora22, QStringLiteral("ora"));
    if (!hour) return std::nullopt;
    const auto minute = number(min22, QStringLiteral("minuti"));
    if (!minute) return std::nullopt;
    const auto second = number(Sec22, QStringLiteral("secondi"));
    if (!second) return std::nullopt;
    const auto zone = number(Fuso22, QStringLiteral("fuso orario"));
    if (!zone) return std::nullopt;
    const auto longitude = number(longit, QStringLiteral("longitudine"));
    if (!longitude) return std::nullopt;
    // Filled in only now that each value has been read, so no half-filled instant is returned.
    at.Local.Day = *day;
    at.Local.Month = *month;
    at.Local.Year = *year;
    at.Local.Era = AC0->isChecked() ? CalendarEra::AC : CalendarEra::DC;
    at.Local.Hour = *hour;
    at.Local.Minute = *minute;
    at.Local.Second = *second;
    at.ZoneHours = *zone;
    at.LongitudeDeg = *longitude;
    return at;
}

// Nothing is written until all the boxes have been read, so a refusal leaves the previous altitude
// and azimuth standing. The button is disabled while the site is being edited, so a half-typed
// latitude cannot get in.
void F_Conver::Calcolaa1_Click()
{
    const auto at = readInstant();
    if (!at) return;
    const auto raHours = number(OraAR22, QStringLiteral("ore dell'ascensione retta"));
    if (!raHours) return;
    const auto raMinutes = number(MinAr22, QStringLiteral("minuti dell'ascensione retta"));
    if (!raMinutes) return;
    const auto raSeconds = number(SecAR22, QStringLiteral("secondi dell'ascensione retta"));
    if (!raSeconds) return;
    const auto declination = number(Decli22, QStringLiteral("declinazione"));
    if (!declination) return;
    const HorizontalCoords h =
        ComputeHorizontalCoords(*at, RightAscensionHMS{*raHours, *raMinutes, *raSeconds}, *declination, SiteLatitudeDeg);
    azi22->setText(toolNumber(h.AzimuthDeg));
    Alt22->setText(toolNumber(h.AltitudeDeg));
    // With the cursor at the start, a number too long for its box shows its leading digits rather
    // than its last decimals.
    azi22->setCursorPosition(0);
    Alt22->setCursorPosition(0);
}

// The reverse of Calcolaa1_Click: its results go into the right ascension and declination boxes
// which that method reads, so a second click there converts them back.
void F_Conver::Calcolae1_Click()
{
    const auto azimuth = number(azi22, QStringLiteral("azimut"));
    if (!azimuth) return;
    const auto latitude = number(latit, QStringLiteral("latitudine"));
    if (!latitude) return;
    const auto altitude = number(Alt22, QStringLiteral("altezza"));
    if (!altitude) return;
    const auto at = readInstant();
    if (!at) return;
    // Stored only after the last check, so a refused click leaves the members as they were. Unlike
    // Calcolaa1_Click, this method reads the latitude box itself.
    SiteLatitudeDeg = *latitude;
    SiteLongitudeDeg = at->LongitudeDeg;
    const EquatorialCoords e = ComputeEquatorialCoords(*at, *azimuth, *altitude, SiteLatitudeDeg);
    Decli22->setText(QString::fromStdString(formatPlainNumber(e.DeclinationDeg)));
    Decli22->setCursorPosition(0);
    OraAR22->setText(toolNumber(e.RightAscension.Hours));
    MinAr22->setText(toolNumber(e.RightAscension.Minutes));
    SecAR22->setText(toolNumber(e.RightAscension.Seconds));
}

void F_Conver::setSiteEdit(bool editing)
{
    // The list type is spelled out because the elements are pointers to different widget classes,
    // from which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{Sito, longit, latit, Longitudine, Latitudine, Label9, Fuso22})
        w->setEnabled(editing);
    okmod->setVisible(editing);
    okmod->setEnabled(editing);
    Modifica->setVisible(!editing);
    // The counterpart of the first list: what is enabled there is disabled here. A new input
    // belongs in one of the two, or it stays usable in both modes. Esci is in neither, so the
    // window can be closed at any time.
    for (QWidget* w : std::initializer_list<QWidget*>{ann22, AC0, AC1, Alt22, azi22, Calcolaa1, Calcolae1, Decli22,
                                                       gio22, mes22, min22, MinAr22, ora22, OraAR22, Sec22, SecAR22})
        w->setEnabled(!editing);
}

void F_Conver::Modifica_Click()
{
    // Must precede setFocus, because a disabled widget cannot take the focus.
    setSiteEdit(true);
    longit->setFocus();
}

// Leaves editing only when all three site boxes hold numbers; otherwise the window stays in edit
// mode and the members keep their old values.
void F_Conver::okmod_Click()
{
    const auto longitude = number(longit, QStringLiteral("longitudine"));
    if (!longitude) return;
    const auto latitude = number(latit, QStringLiteral("latitudine"));
    if (!latitude) return;
    // Checked but not stored: readInstant reads the zone from its box at each calculation.
    if (!number(Fuso22, QStringLiteral("fuso orario"))) return;
    setSiteEdit(false);
    SiteLatitudeDeg = *latitude;
    SiteLongitudeDeg = *longitude;
    // Works only after setSiteEdit(false), as the day box was disabled during editing.
    gio22->setFocus();
}

}  // namespace orvo
