/*
 * Lets the user name the drive that holds the data folder, or have that folder copied by a
 * separate tool. The constructor builds the controls and ticks the drive of the host's data path
 * when the folder is there. The confirm button then goes one of two ways: with the transfer box
 * ticked it writes a copy request and starts the tool, otherwise it checks the ticked drive and
 * saves its path in the site settings. Both ways close through unloadByCode, because queryClose
 * refuses any other close and offers to end the program instead.
 */
#include "frame/F_CD.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frame/WindowHost.hpp"
#include "frame/copy_request.hpp"
#include "frame/site_settings.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

const QString kEndQuestion =
    QStringLiteral("Il comando comporta la fine del programma ORVO. Vuoi veramente continuare?");
const QString kEndNotice =
    QStringLiteral("Attenzione il programma ora terminerà. Ricominciare per far acquisire i nuovi dati.");
// Shown for a drive that is not ready, and also when the site settings cannot be read once the
// data folder has been found.
const QString kInsertDisc = QStringLiteral("Immettere il disco nel Drive segnalato");

// The copy tool, beside the main program.
constexpr const char* kCopyToolName = "copia";

constexpr char kFirstDrive = 'C';

// Index 0 gives C, 1 gives D and 23, the last below kDriveCount, gives Z. The drive options and
// the entries of Combo1 share this order.
char driveAt(int index)
{
    return static_cast<char>(kFirstDrive + index);
}

// points may be a fraction, such as the 9.75 of Combo1, hence setPointSizeF: setPointSize takes
// whole numbers only.
QFont boldFont(const char* family, double points)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

}  // namespace

F_CD::F_CD(WindowHost& host) : ChildWindow(host, QStringLiteral("F_CD"), 0)
{
    setWindowTitle(QString());
    Label2 = place(new QLabel(QStringLiteral("A T T E N Z I O N E"), this), 120, 120, 6075, 600);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setFont(boldFont("Arial", 24));
    Label2->setAlignment(Qt::AlignCenter);
    Label4 = place(new QLabel(QStringLiteral("Non è stato rilevato l'archivio dati. Per favore indica la lettera "
                                             "identificativa del lettore CD su cui si trova il disco ORVO 4.01"),
                              this),
                   240, 840, 3000, 1815);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    // Label3 lies on the same rectangle as Label4; showFound leaves just one of the two visible.
    Label3 = place(new QLabel(QStringLiteral("Il computer ha rilevato i file cercati sul disco  indicato accanto."),
                              this),
                   240, 840, 3000, 1815);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setWordWrap(true);

    framedisco = place(new QGroupBox(QStringLiteral("Disco dati ORVO 4.01"), this), 3360, 780, 2835, 2175);
    framedisco->setObjectName(QStringLiteral("framedisco"));
    auto* drives = new QButtonGroup(this);
    // Four columns of six, filled downwards: option 7 (drive J) has column 1 and row 1, so it sits
    // at 780, 600, measured from the corner of framedisco, its parent.
    for (int i = 0; i < kDriveCount; ++i) {
        const int column = i / 6;
        const int row = i % 6;
        auto* option = place(new QRadioButton(QString(QLatin1Char(driveAt(i))) + QLatin1Char(':'), framedisco),
                             120 + column * 660, 300 + row * 300, 630, 285);
        option->setObjectName(QStringLiteral("disco(%1)").arg(i));
        option->setFont(boldFont("Arial", 9));
        drives->addButton(option, i);
        disco[static_cast<std::size_t>(i)] = option;
    }

    Trasferimento = place(new QCheckBox(this), 240, 3120, 255, 255);
    Trasferimento->setObjectName(QStringLiteral("Trasferimento"));
    Label1 = place(new QLabel(QStringLiteral("Se vuoi trasferire l'archivio dati su un altro disco premi qui  Ricorda "
                                             "che il trasferimento dei dati avviene una sola volta e richiede "
                                             "qualche minuto"),
                              this),
                   600, 3060, 5595, 615);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Frame1 = place(new QFrame(this), 240, 3780, 3255, 495);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setVisible(false);
    Label5 = place(new QLabel(QStringLiteral("Drive di destinazione"), Frame1), 0, 90, 1935, 285);
    Label5->setObjectName(QStringLiteral("Label5"));
    Combo1 = place(new QComboBox(Frame1), 2040, 0, 975, 405);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setFont(boldFont("MS Sans Serif", 9.75));
    for (int i = 0; i < kDriveCount; ++i) Combo1->addItem(QString(QLatin1Char(driveAt(i))));

    Command1 = place(new QPushButton(QStringLiteral("&Conferma"), this), 3735, 3720, 2460, 615);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(boldFont("MS Sans Serif", 18));
    setDefaultButton(Command1);

    connect(Trasferimento, &QCheckBox::toggled, this, &F_CD::Trasferimento_Click);
    connect(Command1, &QPushButton::clicked, this, &F_CD::Command1_Click);

    // The data path shows its drive when the folder is there; a path on a
    // drive that is missing or not ready is forgotten.
    const std::string path = host.dataPath().toStdString();
    // isDataPath stands first in the chain, so path[0] is taken as a drive letter only when the
    // path has the expected form. A ready drive without the folder keeps the path but counts as
    // not found.
    bool found = false;
    if (isDataPath(path) && isDataDriveLetter(path[0]) && host.services().drives.state(path[0]) == DriveState::Ready) {
        if (host.dataFolder()) {
            tickDrive(path[0]);
            found = true;
        }
    } else {
        host.setDataPath(QString());
    }
    // Some option is ticked from the start, so the confirm button has a drive to work with even if
    // the user chooses none.
    if (!found) tickDrive(kFirstDrive);
    showFound(found);

    // With 1440 twips to the inch and 120 dots per inch a pixel is 12 twips, so the window is
    // about 526 by 390 pixels. Scaling::None keeps that size on other screens too.
    setDesign(6315, 4680, 0, 0, false, Scaling::None);
}

// The transfer is offered only when there is a folder to copy. The state is fixed when the window
// is built: a later choice of drive does not switch the labels.
void F_CD::showFound(bool found)
{
    Label1->setVisible(found);
    Label3->setVisible(found);
    Trasferimento->setVisible(found);
    Label4->setVisible(!found);
}

// Falls back to C when no option is ticked.
char F_CD::tickedDrive() const
{
    for (int i = 0; i < kDriveCount; ++i)
        if (disco[static_cast<std::size_t>(i)]->isChecked()) return driveAt(i);
    return kFirstDrive;
}

// A letter that is not a data drive is ignored, since the subtraction must give an index inside
// disco: D gives 1.
void F_CD::tickDrive(char letter)
{
    if (isDataDriveLetter(letter)) disco[static_cast<std::size_t>(letter - kFirstDrive)]->setChecked(true);
}

// Each tick starts again from entry 0, drive C. The frame is made visible before setFocus because
// a hidden control cannot take the focus.
void F_CD::Trasferimento_Click(bool ticked)
{
    Frame1->setVisible(ticked);
    if (ticked) {
        Combo1->setCurrentIndex(0);
        Combo1->setFocus();
    }
}

void F_CD::Command1_Click()
{
    if (Trasferimento->isChecked())
        copyToAnotherDrive();
    else
        chooseDataDrive();
}

// The request must be on disk before the tool starts, and the data path moves to the destination
// only after the start has succeeded, so a failure leaves the old path in use.
void F_CD::copyToAnotherDrive()
{
    WindowHost& frame = host();
    Messenger& messages = *frame.services().messages;
    // currentIndex is -1 when nothing is selected; that counts as entry 0, drive C.
    const char destination = driveAt(std::max(0, Combo1->currentIndex()));
    const char source = tickedDrive();
    frame.setCopyDrives(QString(QLatin1Char(source)), QString(QLatin1Char(destination)));
    if (source == destination) {
        messages.notice(this, QStringLiteral("Attenzione. Il disco origine deve essere diverso da quello destinazione"));
        return;
    }

    // The copy tool reads the request when it starts and deletes it.
    const ProgramFiles& files = frame.services().files;
    const std::filesystem::path request = files.writePath(kCopyRequestFile);
    if (const Status written = writeFileAtomic(request, formatCopyRequest(CopyRequest{source, destination}));
        !written) {
        messages.error(this, QStringLiteral("Impossibile preparare la copia dei dati (%1).")
                                 .arg(QString::fromStdString(written.error().message())));
        return;
    }
    std::error_code ec;
    const std::filesystem::path tool = std::filesystem::absolute(files.programDir() / kCopyToolName, ec);
    const QString program = QString::fromStdString(tool.string());
    // ec is tested first, so nothing is started without an absolute path. In both failures the
    // request is removed, so that a later start of the tool does not act on it.
    if (ec || !frame.services().launcher->start(program, {})) {
        std::filesystem::remove(request, ec);
        messages.error(this, QStringLiteral("Impossibile avviare il programma di copia %1. "
                                            "Il percorso dei dati non è cambiato.")
                                 .arg(program));
        return;
    }

    // Unticking emits toggled, and Trasferimento_Click hides the destination controls again.
    Trasferimento->setChecked(false);
    tickDrive(destination);
    frame.setDataPath(QString::fromStdString(dataPathFor(destination)));
    unloadByCode();
}

// Each failed check shows a message and leaves the window open for another try; it closes only
// after the settings have been saved.
void F_CD::chooseDataDrive()
{
    WindowHost& frame = host();
    Messenger& messages = *frame.services().messages;
    const char letter = tickedDrive();
    frame.setDataPath(QString::fromStdString(dataPathFor(letter)));
    if (frame.services().drives.state(letter) != DriveState::Ready) {
        messages.notice(this, kInsertDisc);
        return;
    }
    if (!frame.dataFolder()) {
        messages.notice(this, QStringLiteral("Il drive scelto non contiene la directory coi dati. Riprova"));
        return;
    }
    const ProgramFiles& files = frame.services().files;
    auto site = readSiteSettings(files.readPath(kSiteSettingsFile), SiteItems::All);
    if (!site) {
        messages.notice(this, kInsertDisc);
        return;
    }
    // Only DataPath is replaced; the other settings go back as they were read, so they must be
    // read before the file is written.
    SiteSettings changed = *site;
    changed.DataPath = frame.dataPath().toStdString();
    if (const Status saved = writeFileAtomic(files.writePath(kSiteSettingsFile), formatSiteSettings(changed));
        !saved) {
        messages.error(this, QStringLiteral("Impossibile salvare la configurazione (%1).")
                                 .arg(QString::fromStdString(saved.error().message())));
        return;
    }
    unloadByCode();
}

// unload asks queryClose before it closes, so the flag has to be set around the call. Without it a
// successful choice would bring up the question about ending the program.
void F_CD::unloadByCode()
{
    m_unloadingByCode = true;
    unload();
    m_unloadingByCode = false;
}

// Returns false for both answers: on yes the host ends the program, on no the window stays open.
bool F_CD::queryClose()
{
    if (m_unloadingByCode) return true;
    if (host().services().messages->question(this, windowTitle(), kEndQuestion)) host().endProgram();
    return false;
}

// F_Configura sets this host flag during the first configuration, so that the program ends after
// the drive is chosen. The notice belongs to the frame because this window is already closing.
void F_CD::unloaded()
{
    if (host().endsWithDataDriveWindow()) {
        host().services().messages->notice(host().frameWidget(), kEndNotice);
        host().endProgram();
    }
}

}  // namespace orvo
