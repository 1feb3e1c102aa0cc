/*
 * Edits the site (place name, coordinates, time zone, Delta T flag) together with the list of
 * places it is chosen from. The constructor reads both files and fills the boxes through
 * showPlace; leaving a box copies its value into the selected entry of m_places if that entry is
 * editable. Nothing is written to disk before Ok_Click, which checks the numbers, then saves the
 * settings and after them the list. During the first configuration a close by the user is refused
 * with an offer to end the program, and confirming leads to the data-drive window or to the
 * program's end.
 */
#include "frame/F_Configura.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <cmath>

#include "frame/WindowHost.hpp"
#include "frame/site_settings.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/files.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {

// Characters that can be typed into the coordinate and time-zone boxes.
constexpr int kCoordinateTypedLength = 10;
// Enough for a sign and two digits, as in -12.
constexpr int kTimeZoneTypedLength = 3;

const QString kEndQuestion =
    QStringLiteral("Il comando comporta la fine del programma ORVO. Vuoi veramente continuare?");
const QString kEndNotice =
    QStringLiteral("Attenzione il programma ora terminerà. Ricominciare per far acquisire i nuovi dati.");

constexpr double kMaxLatitudeDegrees = 90.0;
constexpr double kMaxLongitudeDegrees = 180.0;

// A coordinate box: an empty box counts as 0.
Result<double> boxNumber(const QLineEdit* box)
{
    const std::string text = box->text().trimmed().toStdString();
    if (text.empty()) return 0.0;
    return parseUserNumber(text);
}

}  // namespace

F_Configura::F_Configura(WindowHost& host) : ChildWindow(host, QStringLiteral("F_Configura"), 1100)
{
    const ProgramFiles& files = host.services().files;
    auto label = [this](const char* name, const QString& text, double left, double top, double width,
                        double height) {
        auto* l = place(new QLabel(text, this), left, top, width, height);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto box = [this](const char* name, double left, double top, double width) {
        auto* b = place(new QLineEdit(this), left, top, width, 315);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    Combo1 = place(new QComboBox(this), 240, 240, 5535, 315);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Label1 = label("Label1", QStringLiteral(" Località"), 240, 840, 1455, 255);
    LOCALI = box("LOCALI", 1800, 800, 3975);
    LOCALI->setMaxLength(static_cast<int>(kPlaceNameMaxLength));
    // A double quote would end the name early in the files: it cannot be typed.
    LOCALI->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^\"]*")), LOCALI));
    Label2 = label("Label2", QStringLiteral(" Latitudine"), 240, 1320, 1455, 255);
    // Coordinates: ten typed characters; a place of the list keeps all its digits.
    LATITUDI = box("LATITUDI", 1800, 1280, 1455);
    // setMaxLength would not do here: it also cuts a text set by code, so showPlace would lose the
    // digits of a longer coordinate.
    limitTyping(LATITUDI, kCoordinateTypedLength);
    Label3 = label("Label3", QStringLiteral(" Longitudine"), 240, 1800, 1455, 255);
    LONGITUDI = box("LONGITUDI", 1800, 1760, 1455);
    limitTyping(LONGITUDI, kCoordinateTypedLength);
    Label4 = label("Label4", QStringLiteral(" Fuso Orario"), 240, 2280, 1455, 255);
    FUSO = box("FUSO", 1800, 2240, 615);
    FUSO->setMaxLength(kTimeZoneTypedLength);
    Label5 = label("Label5", QStringLiteral("Il valore deve essere impostato manualmente"), 2580, 2180, 3195, 435);
    Label5->setWordWrap(true);
    DeltaT = place(new QCheckBox(QStringLiteral("Calcolo del Delta T"), this), 240, 2760, 3015, 315);
    DeltaT->setObjectName(QStringLiteral("DeltaT"));
    // Stays ticked unless the stored flag is exactly N, so also when there is no settings file.
    DeltaT->setChecked(true);
    Modifica = place(new QPushButton(QStringLiteral("&Modifica il drive dei dati"), this), 240, 3240, 5535, 435);
    Modifica->setObjectName(QStringLiteral("Modifica"));
    ok = place(new QPushButton(QStringLiteral("&Ok"), this), 1080, 3840, 1695, 495);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setToolTip(QStringLiteral("Premi per confermare"));
    setDefaultButton(ok);
    Annulla = place(new QPushButton(QStringLiteral("&Annulla"), this), 3240, 3840, 1695, 495);
    Annulla->setObjectName(QStringLiteral("Annulla"));

    applyFieldConventions(LOCALI);
    applyFieldConventions(LATITUDI, FieldKind::Decimal);
    applyFieldConventions(LONGITUDI, FieldKind::Decimal);
    applyFieldConventions(FUSO);
    // Leaving a box passes its value on to m_places or m_timeZone. Ok_Click reads the boxes again
    // itself, because the focus may still be in one of them.
    whenLeft(LOCALI, [this] { LOCALI_LostFocus(); }, LeaveCheck::AnyFocusLoss);
    whenLeft(LATITUDI, [this] { LATITUDI_Lostfocus(); }, LeaveCheck::AnyFocusLoss);
    whenLeft(LONGITUDI, [this] { LONGITUDI_Lostfocus(); }, LeaveCheck::AnyFocusLoss);
    whenLeft(FUSO, [this] { FUSO_Lostfocus(); }, LeaveCheck::AnyFocusLoss);
    connect(Combo1, &QComboBox::currentIndexChanged, this, &F_Configura::Combo1_Click);
    connect(ok, &QPushButton::clicked, this, &F_Configura::Ok_Click);
    connect(Annulla, &QPushButton::clicked, this, &F_Configura::Annulla_Click);
    connect(Modifica, &QPushButton::clicked, this, &F_Configura::Modifica_Click);

    // The stored site, as far as the file goes; a missing file reads as empty.
    const auto text = readFile(files.readPath(kSiteSettingsFile));
    const SiteSettings site = parseSiteSettingsPrefix(text ? *text : std::string(), kSiteSettingsFile);
    // Must be set before the places are loaded: showPlace writes m_timeZone, not a value of the
    // place, into FUSO.
    m_timeZone = static_cast<int>(site.TimeZone);
    // The button appears only when the settings file already names a data path.
    Modifica->setVisible(!site.DataPath.empty());
    setWindowTitle(QStringLiteral("LA ORVO - Versione ") + QStringLiteral("4.01")
                   + QStringLiteral(" - Programma di configurazione") + QString(12, QLatin1Char(' ')));
    // A list with entries selects the stored place. A readable but empty list leaves the boxes
    // blank, and a blank coordinate is later read as 0.
    if (loadPlaces()) {
        if (m_places.count > 0) selectStoredPlace(site);
    } else if (text) {
        // Without a readable list to choose from, the boxes show the stored
        // site, so that "&Ok" keeps it unless the user edits it.
        showPlace(site.PlaceName, site.Latitude, site.Longitude);
    }
    if (site.DeltaTFlag == "N") DeltaT->setChecked(false);

    // The window's size and position are scaled, its controls are not: with a factor of 1.25 the
    // left edge moves from 1850 to 2312.5 twips and the width grows from 6015 to 7518.75.
    setDesign(6015, 4785, 1850, 1100, true, Scaling::WindowOnly);
}

// Returns true only when the list has been read, and sets m_placesRead, without which Ok_Click
// does not write the list. A missing file gives false silently, a damaged one gives false after a
// message.
bool F_Configura::loadPlaces()
{
    const auto path = host().services().files.readPath(kLocalityFile);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;  // no list: nothing to choose
    auto places = readLocalityList(path);
    if (!places) {
        // A damaged list is shown empty and never written over.
        host().services().messages->error(
            host().frameWidget(), QStringLiteral("L'elenco delle località non può essere letto (%1). "
                                    "Il file non sarà modificato.")
                         .arg(QString::fromStdString(places.error().message())));
        return false;
    }
    m_places = *places;
    m_placesRead = true;
    return true;
}

void F_Configura::selectStoredPlace(const SiteSettings& site)
{
    const int selected = selectLocality(m_places, site.PlaceName);
    {
        // The first addItem on an empty combo box makes entry 0 current and emits
        // currentIndexChanged. Blocked, that signal cannot put entry 0 into the boxes before the
        // stored place is selected.
        const QSignalBlocker block(Combo1);
        for (int i = 0; i < m_places.count; ++i)
            Combo1->addItem(QString::fromStdString(m_places.entries[static_cast<std::size_t>(i)].Name));
        Combo1->setCurrentIndex(selected);
    }
    // Called by hand because the signals were blocked; this fills the boxes once, also when the
    // selected entry is 0.
    Combo1_Click(selected);
}

// An index outside the list, such as the -1 of an empty selection, leaves the boxes alone. A fixed
// place can be chosen but not edited, so its three boxes become read-only; FUSO and DeltaT stay
// editable, as they do not belong to the place.
void F_Configura::Combo1_Click(int index)
{
    if (index < 0 || index >= m_places.count) return;
    const LocalityEntry& entry = m_places.entries[static_cast<std::size_t>(index)];
    const bool fixed = LocalityList::isFixed(index);
    for (QLineEdit* b : {LOCALI, LATITUDI, LONGITUDI}) b->setReadOnly(fixed);
    showPlace(entry.Name, entry.Latitude, entry.Longitude);
}

// The time zone is shared by all places: with 2 accepted in FUSO, choosing another place still
// shows 2.
void F_Configura::showPlace(const std::string& name, double latitude, double longitude)
{
    LOCALI->setText(QString::fromStdString(name));
    LATITUDI->setText(QString::fromStdString(formatUserNumber(latitude)));
    LONGITUDI->setText(QString::fromStdString(formatUserNumber(longitude)));
    FUSO->setText(QString::number(m_timeZone));
}

// Index of the selected entry if the user may change it, else -1: nothing selected, no list
// loaded, or a fixed place. Callers must test for -1 before they index m_places.
int F_Configura::editableEntry() const
{
    const int index = Combo1->currentIndex();
    if (index < 0 || index >= m_places.count || LocalityList::isFixed(index)) return -1;
    return index;
}

// An empty name becomes a single space before it is stored. The entry receives the cleaned name,
// while the combo box shows the text as typed.
void F_Configura::LOCALI_LostFocus()
{
    if (LOCALI->text().isEmpty()) LOCALI->setText(QStringLiteral(" "));
    const int index = editableEntry();
    if (index < 0) return;
    m_places.entries[static_cast<std::size_t>(index)].Name = cleanPlaceName(LOCALI->text().toStdString());
    Combo1->setItemText(index, LOCALI->text());
    // setItemText does not emit currentIndexChanged, so the boxes are refreshed by hand; LOCALI
    // then shows the name as the entry holds it.
    Combo1_Click(index);
}

// Shared by both coordinate boxes; field selects the member of the entry to write. An empty box is
// shown as 0 even when no entry can be edited.
void F_Configura::storeCoordinate(QLineEdit* box, double LocalityEntry::*field)
{
    if (box->text().isEmpty()) box->setText(QStringLiteral("0"));
    const int index = editableEntry();
    if (index < 0) return;
    // A text that is not a number is kept in the box and refused by "&Ok".
    if (const auto value = boxNumber(box)) m_places.entries[static_cast<std::size_t>(index)].*field = *value;
}

void F_Configura::LATITUDI_Lostfocus()
{
    storeCoordinate(LATITUDI, &LocalityEntry::Latitude);
}

void F_Configura::LONGITUDI_Lostfocus()
{
    storeCoordinate(LONGITUDI, &LocalityEntry::Longitude);
}

// A text that is no valid zone stays in the box and m_timeZone keeps its last accepted value;
// Ok_Click refuses the text later.
void F_Configura::FUSO_Lostfocus()
{
    if (FUSO->text().isEmpty()) FUSO->setText(QStringLiteral("0"));
    if (const auto zone = parseTimeZone(FUSO->text().toStdString())) m_timeZone = *zone;
}

// All three numbers are checked before anything is stored, so a refused value changes neither the
// entry nor the files. The first failing box is reported and the window stays open.
void F_Configura::Ok_Click()
{
    Messenger& messages = *host().services().messages;
    const auto longitude = boxNumber(LONGITUDI);
    // The limit itself is accepted, as only a larger absolute value is refused: with a limit of
    // 180, -180 passes and 180.5 does not.
    if (!longitude || std::abs(*longitude) > kMaxSiteLongitudeDegrees) {
        failValidation(messages, this,
                       QStringLiteral("La longitudine deve essere un numero di gradi fra -180 e 180 (positiva a est)."),
                       LONGITUDI);
        return;
    }
    const auto latitude = boxNumber(LATITUDI);
    if (!latitude || std::abs(*latitude) > kMaxSiteLatitudeDegrees) {
        failValidation(messages, this,
                       QStringLiteral("La latitudine deve essere un numero di gradi fra -90 e 90 (positiva a nord)."),
                       LATITUDI);
        return;
    }
    // An empty time-zone box is no error: the last accepted m_timeZone is saved.
    if (!FUSO->text().isEmpty()) {
        const auto zone = parseTimeZone(FUSO->text().toStdString());
        if (!zone) {
            failValidation(messages, this,
                           QStringLiteral("Il fuso orario deve essere un numero di ore fra %1 e %2.")
                               .arg(kMinSiteTimeZoneHours)
                               .arg(kMaxSiteTimeZoneHours),
                           FUSO);
            return;
        }
        m_timeZone = *zone;
    }

    // The boxes as the selected user's entry holds them once they lose the focus.
    const std::string name = cleanPlaceName(LOCALI->text().toStdString());
    // Enter can press the button without moving the focus, so the handler of the box being edited
    // may not have run yet. Without this step the saved list could miss the last edit.
    if (const int index = editableEntry(); index >= 0) {
        LocalityEntry& entry = m_places.entries[static_cast<std::size_t>(index)];
        entry.Name = name;
        entry.Longitude = *longitude;
        entry.Latitude = *latitude;
    }

    const ProgramFiles& files = host().services().files;
    SiteSettings site;
    site.Longitude = *longitude;
    site.Latitude = *latitude;
    site.PlaceName = name;
    site.TimeZone = m_timeZone;
    // S or N; the constructor unticks the box only for N.
    site.DeltaTFlag.assign(1, DeltaT->isChecked() ? 'S' : 'N');
    // The path comes from the host, not from the settings read at opening, so a drive chosen in
    // the meantime through Modifica is not overwritten with the old one.
    site.DataPath = host().dataPath().toStdString();
    // The settings are written before the list. If this fails the list is not touched; if the list
    // fails afterwards, the new settings are already on disk. In both cases the window stays open.
    if (const Status saved = writeFileAtomic(files.writePath(kSiteSettingsFile), formatSiteSettings(site)); !saved) {
        messages.error(this, QStringLiteral("Impossibile salvare la configurazione (%1).")
                                 .arg(QString::fromStdString(saved.error().message())));
        return;
    }
    // False after a missing or unreadable list: writing the empty m_places would then replace the
    // file with an empty list.
    if (m_placesRead) {
        if (const Status saved = writeFileAtomic(files.writePath(kLocalityFile), formatLocalityList(m_places));
            !saved) {
            messages.error(this, QStringLiteral("Impossibile salvare l'elenco delle località (%1).")
                                     .arg(QString::fromStdString(saved.error().message())));
            return;
        }
    }
    host().showToolbar();

    // Both windows are first marked as ending the program. If the search meets drives that are not
    // ready, the mark is taken off this window and F_CD opens, so that the program goes on until
    // F_CD closes. Otherwise this window keeps its mark, and unloaded ends the program.
    if (host().firstConfiguration()) {
        host().setEndsWithSiteWindow(true);
        host().setEndsWithDataDriveWindow(true);
        const DriveSearch search = searchDataFolder(host().services().drives);
        if (!search.notReady.empty()) {
            // The program ends when the data-drive window closes.
            host().setFirstConfiguration(false);
            host().setEndsWithSiteWindow(false);
            host().showWindow(QStringLiteral("F_CD"));
            unload();
            return;
        }
    }
    // Must be cleared before unload, which asks queryClose: while the flag is set the close would
    // be refused and the user asked about ending the program.
    host().setFirstConfiguration(false);
    unload();
}

// Edits made to m_places are dropped, since only Ok_Click writes them. During the first
// configuration unload does not close the window at once: queryClose asks its question first.
void F_Configura::Annulla_Click()
{
    host().showToolbar();
    unload();
}

// This window stays open meanwhile; a path chosen there reaches Ok_Click through the host.
void F_Configura::Modifica_Click()
{
    host().showWindow(QStringLiteral("F_CD"));
}

// Once the first configuration is over, the window closes freely. Before that the answer is false
// whatever the user replies: yes ends the program through the host, no keeps the window open.
bool F_Configura::queryClose()
{
    if (!host().firstConfiguration()) return true;
    if (host().services().messages->question(this, windowTitle(), kEndQuestion)) host().endProgram();
    return false;
}

// Acts only on the mark left by Ok_Click when no drive had to be asked for. The notice is shown
// over the frame, as this window is closing.
void F_Configura::unloaded()
{
    if (host().endsWithSiteWindow()) {
        host().services().messages->notice(host().frameWidget(), kEndNotice);
        host().endProgram();
    }
}

}  // namespace orvo
