/*
 * Lays out a window that searches a year for the days on which the Sun or the Moon rises or sets
 * through a reference point. The inputs start disabled beneath an instruction panel, and
 * dismissing the panel enables them. Ok checks altitude and azimuth, then passes calcolo to the
 * base class's run, which clears the old result, calls it and keeps the table it returns. Saving
 * works from that kept table, without a new search.
 */
#include "visibility/F_transito.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"

namespace orvo {

namespace {

constexpr double kAttentionTitlePoints = 12.0;
constexpr double kAttentionTextPoints = 9.75;

// The instructions, lines joined by a line feed.
const char* const kInstructions =
    "Per fare funzionare correttamente questa routine devi immettere: per il sito osservativo\n"
    "la longitudine e la latitudine (in forma GG.ddddd)\n"
    "per il punto di riferimento attraverso cui vuoi vedere passare il Sole o la Luna l'azimut e l'altezza\n"
    "Immetti anche l 'anno in cui il programma deve fare il calcolo.\n"
    "Il tabulato che ottieni di permette di vedere i dati di transito con una oscillazione in azimut che può "
    "variare \n"
    "da +/- 0.5 gradi a +/- 4 gradi.";

}  // namespace

// The frames of the right column are stacked by hand: Frame1 starts at 1200 and is 600 high, so
// Frame3 starts at 1800, Frame5 at 3720 and Frame6 at 4920, which ends at 6012 within the design
// height of 6045. Changing one height means moving the frames below it.
F_transito::F_transito(WindowHost& host) : VisibilityWindow(host, QStringLiteral("F_transito"), 5600)
{
    buildTable(QRectF(240, 120, 5532, 252), QRectF(240, 360, 5532, 4812));

    QGroupBox* Frame2 = frame("Frame2", QRectF(5880, 120, 1935, 972));
    label("Label2", QStringLiteral("Anno "), Frame2, QRectF(60, 150, 1815, 240), true);
    buildYear(Frame2, QRectF(480, 390, 975, 288));
    label("Label8", QStringLiteral("( >1582 )"), Frame2, QRectF(60, 690, 1815, 252), true);

    QGroupBox* Frame1 = frame("Frame1", QRectF(5880, 1200, 1935, 600), QStringLiteral("Corpo celeste"));
    buildBodyOptions(Frame1, QRectF(180, 270, 780, 288), QRectF(1020, 270, 840, 288));

    buildSite(QRectF(5880, 1800, 1935, 1920));

    QGroupBox* Frame5 = frame("Frame5", QRectF(5880, 3720, 1935, 1200));
    label("Label1", QStringLiteral("Altezza"), Frame5, QRectF(120, 240, 780, 252));
    Alte22 = place(new QLineEdit(Frame5), 960, 210, 855, 288);
    Alte22->setObjectName(QStringLiteral("Alte22"));
    label("Label7", QStringLiteral("Azimut"), Frame5, QRectF(120, 720, 780, 252));
    azim22 = place(new QLineEdit(Frame5), 960, 690, 855, 288);
    azim22->setObjectName(QStringLiteral("azim22"));
    for (QLineEdit* b : {Alte22, azim22}) applyFieldConventions(b, FieldKind::Decimal);
    // After each key in the azimuth box the altitude's text is selected from
    // its caret on.
    connect(azim22, &QLineEdit::textEdited, this, [this] {
        Alte22->setSelection(Alte22->cursorPosition(), static_cast<int>(Alte22->text().size()));
    });

    QGroupBox* Frame6 = frame("Frame6", QRectF(5880, 4920, 1935, 1092));
    label("Label11", QStringLiteral("Precisione"), Frame6, QRectF(60, 180, 1815, 252), true);
    // These captions pair by index with kTransitTolerances, so both must keep the same order.
    const char* const precisions[] = {"0.5°", "1°", "2°", "4°"};
    for (std::size_t i = 0; i < Prec.size(); ++i) {
        // Two columns by two rows: i = 3 gives left 120 + 900 = 1020 and top 450 + 300 = 750.
        const double left = 120 + 900.0 * static_cast<double>(i % 2);
        const double top = 450 + 300.0 * static_cast<double>(i / 2);
        Prec[i] = place(new QRadioButton(QString::fromUtf8(precisions[i]), Frame6), left, top, 840, 288);
        Prec[i]->setObjectName(QStringLiteral("Prec(%1)").arg(i));
        connect(Prec[i], &QRadioButton::toggled, this, [this, i](bool chosen) {
            // A change of choice makes two buttons emit toggled, one with false and one with true;
            // only the newly chosen one may write the tolerance.
            if (chosen) m_tolerance = kTransitTolerances[i];
        });
    }
    // Checked after the connections exist, so the default reaches m_tolerance by the same path as
    // a click.
    Prec[kDefaultTransitTolerance]->setChecked(true);

    buildProgress(QRectF(480, 2160, 5052, 972), QRectF(120, 600, 4812, 252));
    buildButtons(QRectF(1800, 5400, 852, 372), QRectF(2760, 5400, 852, 372), QRectF(3720, 5400, 852, 372));

    // The instructions over the list, until "Prosegui".
    attention = frame("attention", QRectF(600, 600, 4812, 4452), QStringLiteral("ATTENZIONE!!!"));
    QFont title(QStringLiteral("MS Sans Serif"));
    title.setPointSizeF(kAttentionTitlePoints);
    attention->setFont(title);
    attention->setAutoFillBackground(true);
    attention->setStyleSheet(QStringLiteral(
        "QGroupBox#attention { background-color: rgb(0, 0, 192); color: rgb(255, 255, 128); border: 1px solid "
        "rgb(255, 255, 128); margin-top: 0px; padding-top: 24px; }"
        "QGroupBox#attention::title { subcontrol-origin: padding; left: 8px; top: 4px; color: rgb(255, 255, 128); }"));
    Label10 = label("Label10", QString::fromUtf8(kInstructions), attention, QRectF(240, 480, 4332, 3252));
    QFont text(QStringLiteral("MS Sans Serif"));
    text.setPointSizeF(kAttentionTextPoints);
    Label10->setFont(text);
    Label10->setWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label10->setStyleSheet(QStringLiteral("QLabel { background-color: rgb(0, 0, 192); color: rgb(255, 255, 128); }"));
    Proseguicmb = place(new QPushButton(QStringLiteral("Prosegui"), attention), 1680, 3840, 1452, 492);
    Proseguicmb->setObjectName(QStringLiteral("Proseguicmb"));
    Proseguicmb->setAutoDefault(true);
    setDefaultButton(Proseguicmb);
    Proseguicmb->setStyleSheet(QStringLiteral("QPushButton { background-color: rgb(0, 192, 192); color: black; }"));
    setDesign(7980, 6045, 0, 0, false);

    // Frame3 comes from buildSite in the base class, so the array can be filled only after that
    // call. Proseguicmb_Click walks the same array to lift the disabling.
    m_inputFrames = {Frame1, Frame2, Frame3, Frame5, Frame6};
    for (QGroupBox* f : m_inputFrames) f->setEnabled(false);
    // Prosegui enables OK and Esci again but not Salva, which waits for a run that yields a table.
    for (QPushButton* b : {OK, Salva, Esci}) b->setEnabled(false);
    attention->raise();
    Proseguicmb->setFocus();

    connect(Proseguicmb, &QPushButton::clicked, this, &F_transito::Proseguicmb_Click);
    connect(OK, &QPushButton::clicked, this, &F_transito::Ok_Click);
    connect(Salva, &QPushButton::clicked, this, &F_transito::Salva_Click);

    // On false the window is closing, so the reference boxes are left unfilled.
    if (!openSite()) return;
    Alte22->setText(QString::fromLatin1(kDefaultReferenceAltitude));
    azim22->setText(QString::fromLatin1(kDefaultReferenceAzimuth));
}

void F_transito::Proseguicmb_Click()
{
    attention->hide();
    for (QGroupBox* f : m_inputFrames) f->setEnabled(true);
    OK->setEnabled(true);
    Esci->setEnabled(true);
    // Enter must now start a run, since the previous default button is hidden with its panel.
    setDefaultButton(OK);
    Ann22->setFocus();
}

void F_transito::Ok_Click()
{
    Messenger& messages = *host().services().messages;
    const auto altitude = fieldNumber(Alte22);
    // The empty optional is tested first, so text that is no number never gets dereferenced. As
    // this check precedes run, a refused altitude or azimuth leaves the previous list and table in
    // place.
    if (!altitude || !referenceAltitudeValid(*altitude)) {
        failValidation(messages, this, QStringLiteral("L'altezza deve essere compresa tra 0 e 90 (90 escluso)"),
                       Alte22);
        Alte22->setText(QString::fromLatin1(kDefaultReferenceAltitude));
        Alte22->selectAll();
        return;
    }
    const auto azimuth = fieldNumber(azim22);
    if (!azimuth || !referenceAzimuthValid(*azimuth)) {
        failValidation(messages, this, QStringLiteral("L'azimut deve essere compreso tra 0 e 360 (360 escluso)"),
                       azim22);
        azim22->setText(QString::fromLatin1(kDefaultReferenceAzimuth));
        azim22->selectAll();
        return;
    }
    run([this] { return calcolo(); });
}

// Called from within run, after the old list has been cleared: returning nullopt leaves the list
// empty and Salva disabled.
std::optional<VisibilityTable> F_transito::calcolo()
{
    TransitSearchRequest request;
    request.Body = body();
    const auto year = fieldNumber(Ann22);
    // 1 January stands for the whole year here, and the cast to int further down relies on this
    // check having passed.
    if (!year || !visibilityDateValid(1, 1, *year)) {
        failValidation(*host().services().messages, this, QStringLiteral("Controlla la data"), Ann22);
        return std::nullopt;
    }
    const auto site = readSite();
    if (!site) return std::nullopt;
    request.Year = static_cast<int>(*year);
    request.Longitude = site->Longitude;
    request.Latitude = site->Latitude;
    request.Zone = site->TimeZone;
    // Dereferenced without a test because Ok_Click has just validated both boxes and nothing edits
    // them in between. Calling calcolo by another route would need those checks first.
    request.ReferenceAltitude = *fieldNumber(Alte22);
    request.ReferenceAzimuth = *fieldNumber(azim22);
    request.Tolerance = m_tolerance;
    // Comes after the last check, so a refused run never shows the waiting frame. The year's
    // length, 365 or 366, is the bar's upper end.
    showProgress(visibilityYearDays(request.Year));
    return computeTransitList(request, m_tables, [this](int done) { setProgress(done); });
}

void F_transito::Salva_Click()
{
    if (!lastTable()) return;
    // The file name follows the body stored in the table, not the option now selected. Azimuth
    // goes before altitude, and as both are strings the compiler would not notice a swap.
    save(QString::fromLatin1(transitFileName(lastTable()->Body)),
         transitListFile(*lastTable(), azim22->text().toStdString(), Alte22->text().toStdString()));
}

}  // namespace orvo
