/*
 * Lays out the modal range dialog of the eclipse search, checks what is typed and writes the
 * result into the session reached through the WindowHost. The constructor makes the dialog the
 * event filter of the year boxes, era lists and check box, so eventFilter sees their keys and
 * focus changes before they do. cmdOKricerca_Click hands texts and eras to CheckSearchRange, then
 * either keeps the dialog open at the refused field or stores the range and accepts. The outcome
 * is left in DialogCancelled, which OK clears and reject sets.
 */
#include "eclipse/windows/Ricerca.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/WindowHost.hpp"

namespace orvo {

namespace {

// Sizes and positions are in twips until place converts them. At 15 twips per pixel, 6600 by 3000
// makes a dialog of 440 by 200 pixels.
constexpr double kRowHeight = 315;
constexpr double kBoxWidth = 975;
constexpr double kListWidth = 855;
constexpr double kButtonWidth = 1095;
constexpr double kButtonHeight = 375;
constexpr double kWidth = 6600;
constexpr double kHeight = 3000;

bool isEnter(const QEvent* event)
{
    // The type test must come first, since only a key event may be cast to QKeyEvent. Qt reports
    // the main key as Key_Return and the keypad's as Key_Enter.
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

// Uses the ratio saved in the initializer list, so it can be called from the first control on.
template <class W>
W* Ricerca::place(W* control, double left, double top, double width, double height)
{
    placeInTwips(control, m_twipsPerPixel, left, top, width, height);
    return control;
}

Ricerca::Ricerca(WindowHost& host, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags),
      m_host(host), m_twipsPerPixel(host.screenTwipsPerPixel())
{
    setObjectName(QStringLiteral("Ricerca"));
    setModal(true);
    setWindowTitle(QString::fromLatin1(kSearchDialogCaption));
    openHelpOnF1(this, host, [] { return kHelpContext; });
    const EclipseState& state = host.eclipse();

    auto label = [this](const char* name, const QString& caption, double left, double top, double width) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QString::fromLatin1(name));
        place(l, left, top, width, kRowHeight);
        return l;
    };
    auto box = [this](const char* name, double left, double top) {
        auto* b = new QLineEdit(this);
        b->setObjectName(QString::fromLatin1(name));
        b->installEventFilter(this);
        place(b, left, top, kBoxWidth, kRowHeight);
        return b;
    };
    auto eras = [this](const char* name, double left, double top) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        // The item data carries the era, not the caption: cmdOKricerca_Click reads 2 as BC and any
        // other value as AD.
        c->addItem(QStringLiteral("D.C."), 1);
        c->addItem(QStringLiteral("A.C."), 2);
        c->setCurrentIndex(0);
        c->installEventFilter(this);
        place(c, left, top, kListWidth, kRowHeight);
        return c;
    };
    auto button = [this](const char* name, const QString& caption, double top) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(true);
        // Leaves a right margin of 240 twips: 6600 - 1095 - 240 puts the left edge of both buttons
        // at 5265.
        place(b, kWidth - kButtonWidth - 240, top, kButtonWidth, kButtonHeight);
        return b;
    };

    auto* Label1 = label("Label1", QStringLiteral("&Dall'anno (>0)"), 240, 270, 1800);
    txtdaannoric = box("txtdaannoric", 2100, 240);
    cmbDaAnnoRic = eras("cmbDaAnnoRic", 3180, 240);
    auto* Label2 = label("Label2", QStringLiteral("&All'anno   (>0)"), 240, 750, 1800);
    txtaannoric = box("txtaannoric", 2100, 720);
    cmbAAnnoRic = eras("cmbAAnnoRic", 3180, 720);
    // The & shortcut of a label works only through its buddy: Alt+D takes the focus to the first
    // year box.
    Label1->setBuddy(txtdaannoric);
    Label2->setBuddy(txtaannoric);
    Check1 = new QCheckBox(QStringLiteral("&Grandezza >=1"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->installEventFilter(this);
    place(Check1, 240, 1200, 2400, kRowHeight);
    lblloca = label("lblloca", QString::fromStdString(SearchPlaceLine(state)), 240, 1740, kWidth - 360);
    lbllongi = label("lbllongi", QString::fromStdString(SearchLongitudeLabel(state)), 240, 2070, kWidth - 360);
    lbllati = label("lbllati", QString::fromStdString(SearchLatitudeLabel(state)), 240, 2400, kWidth - 360);
    // Plain text stops Qt from detecting rich text, so a place name with markup-like characters is
    // shown as it stands.
    for (QLabel* l : {lblloca, lbllongi, lbllati}) l->setTextFormat(Qt::PlainText);
    cmdOKricerca = button("cmdOKricerca", QStringLiteral("&OK"), 210);
    cmdEscericerca = button("cmdEscericerca", QStringLiteral("E&sce"), 690);

    setTabOrder(txtdaannoric, cmbDaAnnoRic);
    setTabOrder(cmbDaAnnoRic, txtaannoric);
    setTabOrder(txtaannoric, cmbAAnnoRic);
    setTabOrder(cmbAAnnoRic, Check1);
    setTabOrder(Check1, cmdOKricerca);
    setTabOrder(cmdOKricerca, cmdEscericerca);
    connect(cmdOKricerca, &QPushButton::clicked, this, &Ricerca::cmdOKricerca_Click);
    connect(cmdEscericerca, &QPushButton::clicked, this, &Ricerca::reject);

    // Must precede the move below, which takes half the dialog's size from rect() to centre it.
    setFixedSize(static_cast<int>(kWidth / m_twipsPerPixel), static_cast<int>(kHeight / m_twipsPerPixel));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    txtdaannoric->setFocus();
}

void Ricerca::cmdOKricerca_Click()
{
    EclipseState& state = m_host.eclipse();
    // The trimmed text goes back into the box, so the check and the user see the same characters.
    txtdaannoric->setText(txtdaannoric->text().trimmed());
    txtaannoric->setText(txtaannoric->text().trimmed());
    const auto era = [](const QComboBox* list) {
        return list->currentData().toInt() == 2 ? YearEra::BC : YearEra::AD;
    };
    const SearchRange range = CheckSearchRange(txtdaannoric->text().toStdString(), era(cmbDaAnnoRic),
                                               txtaannoric->text().toStdString(), era(cmbAAnnoRic));
    switch (range.Refused) {
    case SearchRangeRefusal::FirstYear: return refuseField(m_host, txtdaannoric);
    case SearchRangeRefusal::LastYear: return refuseField(m_host, txtaannoric);
    // A refused span still stores both years, but the dialog stays open and SearchTotalOnly and
    // DialogCancelled keep their values. The last year is selected, ready to be typed over.
    case SearchRangeRefusal::Span:
        state.SearchFromYear = range.FromYear;
        state.SearchToYear = range.ToYear;
        m_host.services().messages->beep();
        m_host.services().messages->notice(this, QString::fromLatin1(kSearchSpanMessage));
        txtaannoric->setFocus();
        txtaannoric->selectAll();
        return;
    case SearchRangeRefusal::None: break;
    }
    state.SearchFromYear = range.FromYear;
    state.SearchToYear = range.ToYear;
    state.SearchTotalOnly = Check1->isChecked();
    // Cleared here because an earlier cancelled dialog may have left it set.
    state.DialogCancelled = false;
    accept();
}

void Ricerca::reject()
{
    // Set before the base call, which closes the dialog and lets a waiting exec() return. The
    // window's close button comes through here too.
    m_host.eclipse().DialogCancelled = true;
    QDialog::reject();
}

bool Ricerca::eventFilter(QObject* watched, QEvent* event)
{
    // Enter walks the fields down to OK.
    if (isEnter(event)) {
        // Returning true consumes the key; passed on, it would reach the dialog and press the
        // default button while the fields are still being filled in. The buttons have no filter,
        // so Enter on them keeps its usual effect.
        if (watched == txtdaannoric) cmbDaAnnoRic->setFocus();
        else if (watched == cmbDaAnnoRic) txtaannoric->setFocus();
        else if (watched == txtaannoric) cmbAAnnoRic->setFocus();
        else if (watched == cmbAAnnoRic) Check1->setFocus();
        else if (watched == Check1) cmdOKricerca->setFocus();
        else return QDialog::eventFilter(watched, event);
        return true;
    }
    // The era lists take no typing; Tab moves on from them as well.
    if ((watched == cmbDaAnnoRic || watched == cmbAAnnoRic) && swallowedByLetterList(event)) return true;
    // The selection waits for the event loop: after a focus by mouse, the press itself places the
    // cursor and would undo a selection made now. With box as context, the call is dropped if the
    // box is destroyed first.
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
    }
    if (event->type() == QEvent::FocusOut) {
        // A list left without a current item falls back to its first era, D.C.
        if (auto* list = qobject_cast<QComboBox*>(watched); list && list->currentIndex() < 0) list->setCurrentIndex(0);
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
