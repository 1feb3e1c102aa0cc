#include "ephemeris/F_Fasi.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>

#include "ephemeris/moon_month_events.hpp"
#include "ephemeris/moon_month_listing.hpp"
#include "frame/F_Menu.hpp"
#include "frame/site_settings.hpp"
#include "platform/FieldConventions.hpp"

namespace orvo {

namespace {

const char* kResultStyle =
    "QLabel { color: rgb(255, 255, 0); background-color: rgb(0, 0, 192); border: 1px solid black; }";

QString text(const std::string& s) { return QString::fromStdString(s); }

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

}  // namespace

F_Fasi::F_Fasi(F_Menu& menu) : ChildWindow(menu, QStringLiteral("F_Fasi"), 4200)
{
    setWindowTitle(QStringLiteral("Calcolo delle fasi lunari"));

    Label3 = place(new QLabel(QStringLiteral("Gli istanti sono espressi in T.U."), this), 120, 120, 5280, 375);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setAlignment(Qt::AlignCenter);
    Label3->setStyleSheet(QStringLiteral(
        "QLabel { color: black; background-color: rgb(0, 255, 255); font-weight: bold; font-size: 12pt; }"));
    for (std::size_t i = 0; i < Distanza_1.size(); ++i) {
        QLabel* label = place(new QLabel(this), 120, 615 + 720 * static_cast<double>(i), 5280, 615);
        label->setObjectName(QStringLiteral("Distanza_1(%1)").arg(i));
        label->setStyleSheet(QString::fromLatin1(kResultStyle));
        Distanza_1[i] = label;
    }
    for (std::size_t i = 0; i < Fase_1.size(); ++i) {
        QLabel* label = place(new QLabel(this), 120, 2895 + 480 * static_cast<double>(i), 5280, 375);
        label->setObjectName(QStringLiteral("Fase_1(%1)").arg(i));
        label->setStyleSheet(QString::fromLatin1(kResultStyle));
        Fase_1[i] = label;
    }

    Frame1 = place(new QGroupBox(QStringLiteral("Calcolo fasi lunari"), this), 5640, 120, 2775, 3855);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = place(new QLabel(QStringLiteral("Immissione data"), Frame1), 120, 360, 2535, 285);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Mes2 = place(new QLineEdit(Frame1), 480, 780, 615, 375);
    Mes2->setObjectName(QStringLiteral("Mes2"));
    Mes2->setMaxLength(2);
    ann2 = place(new QLineEdit(Frame1), 1260, 780, 1035, 375);
    ann2->setObjectName(QStringLiteral("ann2"));
    ann2->setMaxLength(5);
    Label2 = place(new QLabel(QStringLiteral("Mese   Anno"), Frame1), 480, 1200, 1815, 285);
    Label2->setObjectName(QStringLiteral("Label2"));
    ac[0] = place(new QRadioButton(QStringLiteral("AC"), Frame1), 480, 1680, 795, 315);
    ac[1] = place(new QRadioButton(QStringLiteral("DC"), Frame1), 1500, 1680, 795, 315);
    for (std::size_t i = 0; i < ac.size(); ++i) ac[i]->setObjectName(QStringLiteral("ac(%1)").arg(i));
    ac[1]->setChecked(true);
    Calcola = place(new QPushButton(QStringLiteral("&Calcola"), Frame1), 480, 2280, 1815, 495);
    Calcola->setObjectName(QStringLiteral("Calcola"));
    Calcola->setDefault(true);
    Calcola->setAutoDefault(true);
    Esci = place(new QPushButton(QStringLiteral("&Esci"), Frame1), 480, 3000, 1815, 495);
    Esci->setObjectName(QStringLiteral("Esci"));

    // A line edit passes Enter on to the default button.
    for (QLineEdit* box : {Mes2, ann2}) {
        applyFieldConventions(box);
        connect(box, &QLineEdit::returnPressed, Calcola, &QPushButton::click);
    }
    Clock& clock = *menu.services().clock;
    refillWhenEmpty(Mes2, [&clock] { return QString::number(clock.now().month); }, true);
    refillWhenEmpty(ann2, [&clock] { return QString::number(clock.now().year); }, true);

    connect(Calcola, &QPushButton::clicked, this, &F_Fasi::calcolafase);
    connect(Esci, &QPushButton::clicked, this, [this] {
        this->menu().Toolbar1->setVisible(true);
        unload();
    });
    setDesign(8535, 5985, 0, 0, false);

    hideResults();
    const CivilDateTime today = clock.now();
    Mes2->setText(QString::number(today.month));
    ann2->setText(QString::number(today.year));
    // A file that cannot be read closes the window once its message is shown.
    if (!loadFiles()) QTimer::singleShot(0, this, [this] { unload(); });
}

bool F_Fasi::loadFiles()
{
    AppServices& services = menu().services();
    const auto site = readSiteSettings(services.files.readPath(kSiteSettingsFile), SiteItems::Site);
    if (!site) {
        services.messages->error(this, QStringLiteral("Il file delle impostazioni coorDINA.GEO manca o è danneggiato."));
        return false;
    }
    menu().Eclipse.SiteLongitude = site->Longitude;
    menu().Eclipse.SiteLatitude = site->Latitude;

    auto tables = LoadEphemerisTables(services.files.readPath(kEphemerisTablesFile), TablesSections::DeltaTOnly,
                                      DeltaTStorage::Integer16);
    if (!tables) {
        services.messages->error(this, text(tables.error().cause));
        return false;
    }
    m_tables = std::move(tables).value();
    return true;
}

void F_Fasi::hideResults()
{
    for (QLabel* label : Distanza_1) label->setVisible(false);
    for (QLabel* label : Fase_1) label->setVisible(false);
    Label3->setVisible(false);
}

void F_Fasi::calcolafase()
{
    hideResults();
    Messenger& messages = *menu().services().messages;
    const CalendarEra era = ac[0]->isChecked() ? CalendarEra::AC : CalendarEra::DC;
    const MonthEntry entry = checkMonthEntry(Mes2->text().toStdString(), ann2->text().toStdString(), era);
    for (int i = 0; i < entry.Beeps; ++i) messages.beep();
    switch (entry.Fault) {
    case MonthEntryFault::None: break;
    case MonthEntryFault::YearNotNumber:
        failValidation(messages, this, QStringLiteral("Controlla la data immessa"), ann2);
        return;
    case MonthEntryFault::YearZero:
        failValidation(messages, this, QStringLiteral("L'anno deve essere diverso da 0"), ann2);
        return;
    case MonthEntryFault::InvalidDate:
        failValidation(messages, this, QStringLiteral("Controlla la data immessa"), Mes2);
        return;
    }

    const LunarMonthEvents events = lunarEventsOfMonth(entry.Year, entry.Month, m_tables);
    menu().Eclipse.DeltaT = monthDeltaTDays(events);

    std::size_t row = 0;
    for (const ListedApsis& apsis : events.Apsides) {
        if (row >= Distanza_1.size()) break;
        Distanza_1[row]->setText(apsisTitle(apsis.Event.Kind) + text(apsisDistanceText(apsis.Event.DistanceKm))
                                 + QStringLiteral(" il giorno ") + text(listedDateText(apsis.Ut)) + QChar(10)
                                 + QStringLiteral(" alle ore ") + text(listedTimeText(apsis.Ut)));
        Distanza_1[row++]->setVisible(true);
    }
    row = 0;
    for (const ListedPhase& phase : events.Phases) {
        if (row >= Fase_1.size()) break;
        Fase_1[row]->setText(phaseTitle(phase.Event.Kind) + text(listedDateText(phase.Ut))
                             + QStringLiteral(" alle ore ") + text(listedTimeText(phase.Ut)));
        Fase_1[row++]->setVisible(true);
    }
    Label3->setVisible(true);
}

}  // namespace orvo
