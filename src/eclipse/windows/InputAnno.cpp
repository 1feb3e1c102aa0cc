/*
 * Asks for either terrestrial coordinates or a time zone in one dialog, and stores the answer in
 * the session. The constructor makes the controls of both modes and hides most of them; the caller
 * then runs layoutCoordinates or layoutTimeZone, which fills, places and shows those of its mode.
 * Each mode has its own OK button, whose slot checks the entry, writes to the session only if it
 * passes, clears DialogCancelled and closes the dialog. The E/W list serves both modes.
 */
#include "eclipse/windows/InputAnno.hpp"

#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/WindowHost.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/user_number.hpp"

namespace orvo {

namespace {

// These sizes are in twips; at 15 twips per pixel an input box is 57 by 21 pixels.
constexpr double kBoxWidth = 855;
constexpr double kBoxHeight = 315;
constexpr double kListWidth = 615;
constexpr double kButtonWidth = 975;
constexpr double kButtonHeight = 375;

QString qs(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// Returns the control it was given, so the layout functions can place and show it in one
// statement.
template <class W>
W* InputAnno::place(W* control, double left, double top, double width, double height)
{
    placeInTwips(control, m_twipsPerPixel, left, top, width, height);
    return control;
}

// Builds both modes at once but leaves neither ready for use: one of the layout functions must run
// before the dialog is shown. DialogCancelled is set to true only here, so a dialog used again
// after a successful OK would start with it false; make a new one for each question.
InputAnno::InputAnno(WindowHost& host, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      m_host(host), m_twipsPerPixel(host.screenTwipsPerPixel())
{
    setObjectName(QStringLiteral("InputAnno"));
    setModal(true);
    // Every use starts from the designed state: the caller's session says
    // cancelled until an OK succeeds.
    host.eclipse().DialogCancelled = true;
    // Passed as a function rather than a number, because the layout functions change m_helpContext
    // after this point.
    openHelpOnF1(this, host, [this] { return m_helpContext; });

    auto label = [this](const char* name, const QString& caption, double left, double top, double width) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setTextFormat(Qt::PlainText);
        place(l, left, top, width, kBoxHeight);
        return l;
    };
    auto box = [this](const char* name, double left, double top) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        applyFieldConventions(b, FieldKind::Decimal);
        place(b, left, top, kBoxWidth, kBoxHeight);
        return b;
    };
    auto list = [this](const char* name, const char* first, const char* second, double left, double top) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems({QString::fromLatin1(first), QString::fromLatin1(second)});
        // Lets eventFilter see the list's keys and its loss of focus.
        c->installEventFilter(this);
        place(c, left, top, kListWidth, kBoxHeight);
        return c;
    };
    auto button = [this](const char* name, const QString& caption, double left, double top) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        // Qt lets an auto-default button become the default while it has the focus; turning this
        // off leaves Enter to the button the layout function chooses with setDefault.
        b->setAutoDefault(false);
        place(b, left, top, kButtonWidth, kButtonHeight);
        return b;
    };

    lblVariabile = label("lblVariabile", QString(), 150, 330, 2700);
    lblVariabile->setWordWrap(true);
    txtVariabile = box("txtVariabile", 2970, 300);
    lblLongitudine = label("lblLongitudine", QStringLiteral("Longitudine (da 0 a 180)"), 150, 810, 2700);
    txtLongitudine = box("txtLongitudine", 2970, 780);
    // The slots compare the list's text with "W" and "S", while the layout functions select by
    // index, 0 for E or N and 1 for W or S. Both the strings and their order must therefore stay
    // in step with that code.
    cmbLongitudine = list("cmbLongitudine", "E", "W", 3900, 780);
    lblLatitudine = label("lblLatitudine", QStringLiteral("Latitudine (da 0 a 90)"), 150, 1290, 2700);
    txtLatitudine = box("txtLatitudine", 2970, 1260);
    cmbLatitudine = list("cmbLatitudine", "N", "S", 3900, 1260);
    lblAltezza = label("lblAltezza", QStringLiteral("Altezza slm"), 150, 1620, 2700);
    txtAltezza = box("txtAltezza", 3060, 1620);
    cmdCoordinate = button("cmdCoordinate", QStringLiteral("O&K"), 2520, 1980);
    cmdFuso = button("cmdFuso", QStringLiteral("O&K"), 1320, 1980);
    cmdEsceAnno = button("cmdEsceAnno", QStringLiteral("&Esce"), 230, 1860);
    // A child hidden explicitly stays hidden when the dialog is shown, so a layout function has to
    // call show on each control it wants. The height label and box are not in this list, but both
    // layout functions settle them.
    for (QWidget* w : std::initializer_list<QWidget*>{lblVariabile, txtVariabile, lblLongitudine, txtLongitudine,
                                                      cmbLongitudine, lblLatitudine, txtLatitudine, cmbLatitudine,
                                                      cmdCoordinate, cmdFuso})
        w->hide();

    // At 15 twips per pixel this is 327 by 163 pixels. The size must be fixed before the centring
    // below, which uses rect().
    setFixedSize(static_cast<int>(4905 / m_twipsPerPixel), static_cast<int>(2445 / m_twipsPerPixel));
    connect(cmdCoordinate, &QPushButton::clicked, this, &InputAnno::cmdCoordinate_Click);
    connect(cmdFuso, &QPushButton::clicked, this, &InputAnno::cmdFuso_Click);
    // Leaves the session's values alone and DialogCancelled true, as closing the dialog with
    // Escape does.
    connect(cmdEsceAnno, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Moves the coordinate rows up from their designed places, since the row of txtVariabile is hidden
// in this mode, and fills them from the session. It also hides what the time-zone mode shows, so
// it can follow layoutTimeZone.
void InputAnno::layoutCoordinates()
{
    const CoordinateFields f = CoordinateFieldsOf(m_host.eclipse());
    setWindowTitle(QStringLiteral("Coordinate terrestri"));
    m_helpContext = kCoordinatesHelpContext;
    lblVariabile->hide();
    txtVariabile->hide();
    place(lblLongitudine, 150, 330, 2700, kBoxHeight)->show();
    place(txtLongitudine, 2970, 300, kBoxWidth, kBoxHeight)->show();
    txtLongitudine->setText(qs(f.Longitude));
    place(cmbLongitudine, 3900, 300, kListWidth, kBoxHeight)->show();
    cmbLongitudine->setCurrentIndex(f.West ? 1 : 0);
    place(lblLatitudine, 150, 780, 2700, kBoxHeight)->show();
    place(txtLatitudine, 2970, 780, kBoxWidth, kBoxHeight)->show();
    txtLatitudine->setText(qs(f.Latitude));
    place(cmbLatitudine, 3900, 780, kListWidth, kBoxHeight)->show();
    cmbLatitudine->setCurrentIndex(f.South ? 1 : 0);
    place(lblAltezza, 150, 1290, 2700, kBoxHeight)->show();
    place(txtAltezza, 2970, 1260, kBoxWidth, kBoxHeight)->show();
    txtAltezza->setText(qs(f.Height));
    // Both OK buttons take this same place, each in its own mode, so the other one has to be
    // hidden.
    place(cmdCoordinate, 3700, 1860, kButtonWidth, kButtonHeight)->show();
    cmdCoordinate->setDefault(true);
    cmdFuso->hide();
    // Each call puts its second control right after its first, so the chain is built from front to
    // back.
    setTabOrder(txtLongitudine, cmbLongitudine);
    setTabOrder(cmbLongitudine, txtLatitudine);
    setTabOrder(txtLatitudine, cmbLatitudine);
    setTabOrder(cmbLatitudine, txtAltezza);
    setTabOrder(txtAltezza, cmdCoordinate);
    txtLongitudine->setFocus();
}

// Shows the session's signed zone as a plain number and a side, west being negative: -5 appears as
// 5 with W, and 0 as 0 with E. The label and box of the number keep the places the constructor
// gave them, already in the first row.
void InputAnno::layoutTimeZone()
{
    const int zone = m_host.eclipse().TimeZone;
    setWindowTitle(QStringLiteral("Imposta il fuso locale"));
    m_helpContext = kTimeZoneHelpContext;
    lblVariabile->setText(QStringLiteral("Fuso locale (da 0 a 12)"));
    lblVariabile->show();
    txtVariabile->setText(qs(formatUserNumber(std::abs(zone))));
    txtVariabile->show();
    place(cmbLongitudine, 3900, 300, kListWidth, kBoxHeight)->show();
    cmbLongitudine->setCurrentIndex(zone < 0 ? 1 : 0);
    place(cmdFuso, 3700, 1860, kButtonWidth, kButtonHeight)->show();
    cmdFuso->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{lblLongitudine, txtLongitudine, lblLatitudine, txtLatitudine,
                                                      cmbLatitudine, lblAltezza, txtAltezza, cmdCoordinate})
        w->hide();
    setTabOrder(txtVariabile, cmbLongitudine);
    setTabOrder(cmbLongitudine, cmdFuso);
    txtVariabile->setFocus();
}

// Checks the three entries together and stores them only when none is refused, so the session
// never holds part of a new site from here. A refused field ends the slot before accept, and the
// dialog stays open for another try.
void InputAnno::cmdCoordinate_Click()
{
    const CoordinateEntry e = CheckCoordinateEntry(
        txtLongitudine->text().toStdString(), cmbLongitudine->currentText() == QLatin1String("W"),
        txtLatitudine->text().toStdString(), cmbLatitudine->currentText() == QLatin1String("S"),
        txtAltezza->text().toStdString());
    switch (e.Refused) {
    case CoordinateField::Longitude: return refuseField(m_host, txtLongitudine);
    case CoordinateField::Latitude: return refuseField(m_host, txtLatitudine);
    case CoordinateField::Height: return refuseField(m_host, txtAltezza);
    case CoordinateField::None: break;
    }
    StoreCoordinates(m_host.eclipse(), e);
    // Set before accept, so that the caller finds it already false when the dialog returns.
    m_host.eclipse().DialogCancelled = false;
    accept();
}

// Reads the number and the side from the E/W list, the reverse of layoutTimeZone. Text that is not
// a number is refused like a coordinate, while a number out of range gets its own message; either
// way the session's zone stays as it was.
void InputAnno::cmdFuso_Click()
{
    const ZoneEntry e =
        CheckZoneEntry(txtVariabile->text().toStdString(), cmbLongitudine->currentText() == QLatin1String("W"));
    if (e.Refused == ZoneRefusal::NotANumber) return refuseField(m_host, txtVariabile);
    if (e.Refused == ZoneRefusal::OutOfRange) {
        m_host.services().messages->beep();
        m_host.services().messages->titled(this, windowTitle(), QString::fromLatin1(kZoneOutOfRangeMessage));
        txtVariabile->setFocus();
        // With the whole text selected, the next key typed replaces the refused number.
        txtVariabile->selectAll();
        return;
    }
    m_host.eclipse().TimeZone = e.Zone;
    m_host.eclipse().DialogCancelled = false;
    accept();
}

bool InputAnno::eventFilter(QObject* watched, QEvent* event)
{
    // The lists are chosen with the mouse; Tab and Enter move on from them.
    if ((watched == cmbLongitudine || watched == cmbLatitudine) && swallowedByLetterList(event)) return true;
    if (event->type() == QEvent::FocusOut) {
        // An index below 0 means that nothing is chosen; leaving the list then selects its first
        // entry, E or N. The slots would read an empty choice the same way, as it equals neither
        // "W" nor "S", so the list now shows what will be stored.
        if (auto* list = qobject_cast<QComboBox*>(watched); list && list->currentIndex() < 0) list->setCurrentIndex(0);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
