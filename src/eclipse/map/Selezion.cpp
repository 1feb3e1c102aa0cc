/*
 * Asks for one selection criterion, a text or a window of coordinates, and writes it into the
 * criteria object of its caller. ByText, set by the caller beforehand, decides which of two
 * overlapping frames is shown and how cmdok_Click fills the criteria. Leaving by ESCE, Escape or
 * the close box clears both flags, which tells the caller to select nothing. The criteria are held
 * by reference and must outlive the dialog.
 */
#include "eclipse/map/Selezion.hpp"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "eclipse/engine/map_records.hpp"
#include "frame/twips_layout.hpp"
#include "eclipse/map/place_selection.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"

namespace orvo {

namespace {

constexpr double kWidth = 6165;
constexpr double kHeight = 2145;

QString trimmedUpper(const QString& text) { return text.trimmed().toUpper(); }

}  // namespace

template <class W>
W* Selezion::place(W* control, double left, double top, double width, double height)
{
    return placeInTwips(control, m_twipsPerPixel, left, top, width, height);
}

// The help topic is fixed here, from ByText as it stands on entry, because the flags are cleared
// later when the dialog is cancelled.
Selezion::Selezion(WindowHost& host, PlaceSelectionCriteria& criteria, bool byRegion, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_host(host), m_criteria(criteria), m_twipsPerPixel(host.screenTwipsPerPixel()),
      m_helpContext(criteria.ByText ? kTextHelpContext : kCoordinatesHelpContext)
{
    setObjectName(QStringLiteral("Selezion"));
    setModal(true);
    setFixedSize(static_cast<int>(kWidth / m_twipsPerPixel), static_cast<int>(kHeight / m_twipsPerPixel));

    Frame1 = place(new QGroupBox(this), 120, 60, 5925, 1380);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Text1 = place(new QLineEdit(Frame1), 240, 480, 5445, 345);
    Text1->setObjectName(QStringLiteral("Text1"));
    applyFieldConventions(Text1, FieldKind::Text);

    // Lies exactly over Frame1; the branch at the end of the constructor hides one of the two.
    Frame2 = place(new QGroupBox(QStringLiteral("Citta` comprese fra le Coordinate :"), this), 120, 60, 5925, 1380);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto bound = [this](const char* labelName, const char* caption, const char* name, double left, double top,
                        QLabel*& label) {
        label = place(new QLabel(QString::fromUtf8(caption), Frame2), left, top + 30, 1500, 300);
        label->setObjectName(QString::fromLatin1(labelName));
        auto* c = place(new QComboBox(Frame2), left + 1560, top, 1200, 345);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    Combodalongi = bound("lblDalongi", "Da Longitudine", "Combodalongi", 120, 360, lblDalongi);
    Comboalongi = bound("lblAlongi", "A Longitudine", "Comboalongi", 3000, 360, lblAlongi);
    Combodalati = bound("lblDalati", "Da Latitudine", "Combodalati", 120, 840, lblDalati);
    Comboalati = bound("lblAlati", "A Latitudine", "Comboalati", 3000, 840, lblAlati);

    cmdok = place(new QPushButton(QStringLiteral("OK"), this), 3240, 1560, 1335, 420);
    cmdok->setObjectName(QStringLiteral("cmdok"));
    cmdesce = place(new QPushButton(QStringLiteral("ESCE"), this), 4710, 1560, 1335, 420);
    cmdesce->setObjectName(QStringLiteral("cmdesce"));
    // An auto-default button becomes the default once it has the focus. With that off, OK remains
    // the button that Enter presses.
    for (QPushButton* b : {cmdok, cmdesce}) b->setAutoDefault(false);
    cmdok->setDefault(true);
    connect(cmdok, &QPushButton::clicked, this, &Selezion::cmdok_Click);
    connect(cmdesce, &QPushButton::clicked, this, &Selezion::cmdesce_Click);

    if (criteria.ByText) {
        setWindowTitle(byRegion ? QStringLiteral("SELEZIONA PER REGIONE") : QStringLiteral("SELEZIONA PER NAZIONE"));
        Frame1->setTitle(byRegion ? QStringLiteral("Citta` comprese nella Regione:")
                                  : QStringLiteral("Citta` comprese nella Nazione:"));
        Frame2->hide();
    } else {
        setWindowTitle(QStringLiteral("SELEZIONA PER COORDINATE"));
        Frame1->hide();
        // The starting bounds lie outside the real ranges of 180 and 90 degrees, with latitude
        // running from north to south. A bound for which nothing is chosen keeps its value from
        // here.
        criteria.LonFrom = -200;
        criteria.LatFrom = 100;
        criteria.LonTo = 200;
        criteria.LatTo = -100;
        for (const std::string& c : LongitudeBoundChoices()) {
            Combodalongi->addItem(QString::fromStdString(c));
            Comboalongi->addItem(QString::fromStdString(c));
        }
        for (const std::string& c : LatitudeBoundChoices()) {
            Combodalati->addItem(QString::fromStdString(c));
            Comboalati->addItem(QString::fromStdString(c));
        }
        // A combo box makes its first item current when it is filled. Without this reset,
        // cmdok_Click would take that item as a bound the user never chose.
        for (QComboBox* c : {Combodalongi, Comboalongi, Combodalati, Comboalati}) c->setCurrentIndex(-1);
    }
}

void Selezion::cmdok_Click()
{
    if (m_criteria.ByText) {
        // "  Toscana " is handed on as "TOSCANA".
        m_criteria.Text = trimmedUpper(Text1->text()).toStdString();
    } else {
        // Overwrites a bound only if something was chosen. If only Combodalati has a choice,
        // LatFrom takes its degrees while LonFrom, LonTo and LatTo stay at -200, 200 and -100.
        const auto take = [](const QComboBox* c, int& bound) {
            if (c->currentIndex() >= 0) bound = BoundChoiceDegrees(c->currentText().toStdString());
        };
        take(Combodalongi, m_criteria.LonFrom);
        take(Combodalati, m_criteria.LatFrom);
        take(Comboalongi, m_criteria.LonTo);
        take(Comboalati, m_criteria.LatTo);
    }
    accept();
}

// Clearing both flags is the cancel signal itself, since SelectCitta::ApreSelezione looks at them
// and not at the dialog's result.
void Selezion::cmdesce_Click()
{
    m_criteria.ByText = false;
    m_criteria.ByCoordinates = false;
    reject();
}

// The close box does not pass through cmdesce_Click, so the flags are cleared here too.
void Selezion::closeEvent(QCloseEvent* event)
{
    m_criteria.ByText = false;
    m_criteria.ByCoordinates = false;
    QDialog::closeEvent(event);
}

void Selezion::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        m_host.services().help->showTopic(m_helpContext);
        return;
    }
    // QDialog's own handling of Escape would call reject() directly and leave the flags set, and
    // the caller would then run the selection as if OK had been pressed.
    if (event->key() == Qt::Key_Escape) {
        cmdesce_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace orvo
