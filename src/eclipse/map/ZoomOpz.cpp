/*
 * Builds the dialog that edits colours, fonts and visibility of the map items of one map level,
 * writing straight into the session's map style. Choosing an item checks the matching one of
 * sixteen colour buttons; a button that becomes checked goes through ChooseColour, which stores
 * the index and redraws the preview. Font, size and check box choices are stored for the same
 * level. The constructor takes a copy of the style before any edit, and done() puts it back unless
 * EditAccepted is set, so that flag, not the result code, decides what is kept.
 */
#include "eclipse/map/ZoomOpz.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "eclipse/engine/EclipseState.hpp"
#include "frame/twips_layout.hpp"
#include "eclipse/map/map_canvas.hpp"
#include "eclipse/windows/eclipse_fonts_qt.hpp"
#include "frame/WindowHost.hpp"

namespace orvo {

namespace {

// Design size of the dialog and of its preview, twips.
constexpr double kWidth = 8925;
constexpr double kHeight = 5745;
constexpr double kPreviewWidth = 1410;
constexpr double kPreviewHeight = 960;
constexpr double kRowHeight = 330;
constexpr double kRowStep = 360;
// The preview's user scale: -10..10 across, 10..-10 down.
constexpr double kPreviewHalfSpan = 10.0;
// The text starts at the left edge and 16 of the 20 units down: in a preview 64 pixels high, at
// about pixel 51.
constexpr double kPreviewTextX = -10.0;
constexpr double kPreviewTextY = -6.0;
constexpr double kPreviewCircleRadius = 3.0;

// Unpacks a palette entry with red in the high byte and blue in the low one: 0xFF8000 gives red
// 255, green 128, blue 0.
QColor paletteColour(int index)
{
    const MapColour rgb = PaletteColour(index);
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

QString qs(const char* text) { return QString::fromUtf8(text); }

// The solar column, then the lunar and common column; the two name items
// sit in the "Nomi" box.
const MapStyleItem kSolarColumn[] = {MapStyleItem::Totality,  MapStyleItem::UmbraLimits,
                                     MapStyleItem::PenumbraLimits, MapStyleItem::RiseSet,
                                     MapStyleItem::Outlines,  MapStyleItem::EqualMagnitude};
const MapStyleItem kLunarColumn[] = {MapStyleItem::MaxZone,        MapStyleItem::PartialBeginZone,
                                     MapStyleItem::PartialEndZone, MapStyleItem::TotalBeginZone,
                                     MapStyleItem::TotalEndZone,   MapStyleItem::Graticule,
                                     MapStyleItem::Coastlines,     MapStyleItem::Background};

}  // namespace

// Takes twips relative to the control's parent and returns the control, so that creation and
// placing fit in one expression. m_twipsPerPixel must be set before the first call.
template <class W>
W* ZoomOpz::place(W* control, double left, double top, double width, double height)
{
    return placeInTwips(control, m_twipsPerPixel, left, top, width, height);
}

// The level is fixed here: later edits go to this level even if MapIndex changes while the dialog
// is open. It is used as an array index without clamping, so MapIndex must be a valid level. The
// host and its eclipse state are held by reference and must outlive the dialog.
ZoomOpz::ZoomOpz(WindowHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      m_host(host), m_state(host.eclipse()), m_twipsPerPixel(host.screenTwipsPerPixel()),
      m_level(m_state.MapIndex), m_copy(TakeMapStyleCopy(m_state.MapStyle, m_state.MapIndex))
{
    setObjectName(QStringLiteral("ZoomOpz"));
    setWindowTitle(QStringLiteral("LIMITI E COLORI"));
    setModal(true);
    // Listing the system fonts can take a while. Override cursors are stacked, so each path out of
    // the constructor has to reach the matching restore at its end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MapStyle& style = m_state.MapStyle;
    // Cleared first, so that Escape or the close box, which reach done() without passing through a
    // button handler, count as a cancel.
    style.EditAccepted = false;

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QAction* help = menuBar->addAction(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QAction::triggered, this, [this] { m_host.services().help->showTopic(kHelpContext); });
    help->setShortcut(QKeySequence(Qt::Key_F1));
    const int menuHeight = menuBar->sizeHint().height();
    const int dialogWidth = static_cast<int>(kWidth / m_twipsPerPixel);
    menuBar->setGeometry(0, 0, dialogWidth, menuHeight);
    // The twips layout is made for an area without a menu. The body widget starts below the menu
    // bar, so the design coordinates hold whatever height the menu has.
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("body"));
    body->setGeometry(0, menuHeight, dialogWidth, static_cast<int>(kHeight / m_twipsPerPixel));
    setFixedSize(dialogWidth, menuHeight + body->height());

    Frame1 = place(new QGroupBox(QStringLiteral("    Eclissi di Sole") + QString(41, QLatin1Char(' ')) +
                                     QStringLiteral("Eclissi di Luna"),
                                 body),
                   120, 60, 5880, 5280);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // Radio buttons exclude each other by themselves only among children of one parent. The two
    // name items live in FrameNomi and the rest in Frame1, so this group is what keeps a single
    // item chosen over both boxes.
    m_itemGroup = new QButtonGroup(this);
    m_itemGroup->setExclusive(true);
    auto header = [this](const char* name, double left) {
        auto* l = new QLabel(QStringLiteral("Abilita | Sceglie colori"), Frame1);
        l->setObjectName(QString::fromLatin1(name));
        place(l, left, 300, 2640, 255);
        return l;
    };
    header("lblSole", 120);
    header("lblLuna", 3000);
    // Makes the row of one item and files its controls under the item's enum value, the index used
    // by option() and checkBox(). The info's CheckBox name must not be null; an empty name means
    // that the item has no check box, and its entry in m_checks stays null.
    auto item = [this](QWidget* owner, MapStyleItem it, double left, double top, double width) {
        const MapStyleItemInfo& info = MapStyleItemOf(it);
        const auto i = static_cast<std::size_t>(it);
        if (*info.CheckBox) {
            auto* c = new QCheckBox(owner);
            c->setObjectName(QString::fromLatin1(info.CheckBox));
            place(c, left, top, 255, kRowHeight);
            // Uses clicked, not toggled, so that only the user writes the flag. The setChecked
            // calls below may show an item as off because the eclipse does not allow it, and its
            // stored flag must survive that.
            connect(c, &QCheckBox::clicked, this, [this, it](bool on) {
                if (bool* flag = MapStyleShowFlag(m_state.MapStyle, it, m_level)) *flag = on;
            });
            m_checks[i] = c;
        }
        // An item without a check box takes the whole row.
        const double indent = *info.CheckBox ? 300 : 0;
        auto* o = new QRadioButton(qs(info.Caption), owner);
        o->setObjectName(QString::fromLatin1(info.Option));
        place(o, left + indent, top, width - indent, kRowHeight);
        m_itemGroup->addButton(o);
        // Toggled fires for the button going off as well as for the one coming on; only the latter
        // names the new item.
        connect(o, &QRadioButton::toggled, this, [this, it](bool on) {
            if (on) ChooseItem(it);
        });
        m_options[i] = o;
    };
    // Six solar rows end at 600 + 5 * 360 + 330 = 2730, above the names box at 2880. Eight lunar
    // rows end at 3450, above the preview at 4200. A further row has to fit in these gaps.
    double top = 600;
    for (MapStyleItem it : kSolarColumn) {
        item(Frame1, it, 120, top, 2700);
        top += kRowStep;
    }
    top = 600;
    for (MapStyleItem it : kLunarColumn) {
        item(Frame1, it, 3000, top, 2700);
        top += kRowStep;
    }

    FrameNomi = place(new QGroupBox(QStringLiteral("Nomi"), Frame1), 120, 2880, 2760, 2280);
    FrameNomi->setObjectName(QStringLiteral("FrameNomi"));
    item(FrameNomi, MapStyleItem::PlaceNames, 120, 300, 2520);
    item(FrameNomi, MapStyleItem::NationNames, 120, 660, 2520);
    auto* fontLabel = place(new QLabel(QStringLiteral("Font"), FrameNomi), 120, 1080, 840, 300);
    fontLabel->setObjectName(QStringLiteral("lblFont"));
    Combo2 = place(new QComboBox(FrameNomi), 1020, 1050, 1620, 345);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    auto* sizeLabel = place(new QLabel(QStringLiteral("Dimens."), FrameNomi), 120, 1560, 840, 300);
    sizeLabel->setObjectName(QStringLiteral("lblDimens"));
    Combo1 = place(new QComboBox(FrameNomi), 1020, 1530, 900, 345);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    for (QComboBox* c : {Combo1, Combo2}) {
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
    }

    Picture1 = place(new QLabel(Frame1), 5880 - 120 - kPreviewWidth, 5280 - 120 - kPreviewHeight, kPreviewWidth,
                     kPreviewHeight);
    Picture1->setObjectName(QStringLiteral("Picture1"));

    Frame2 = place(new QGroupBox(QStringLiteral("Colore"), body), 6120, 60, 2685, 4320);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->setExclusive(true);
    // Two columns of eight: button 11 stands at left 1410 and top 330 + 3 * 480 = 1770. The group
    // id is the palette index itself, which ChooseColour receives unchanged.
    for (int n = 0; n < 16; ++n) {
        const double left = n < 8 ? 150 : 1410;
        const double row = 330 + (n % 8) * 480.0;
        auto* o = place(new QRadioButton(Frame2), left, row, 285, kRowHeight);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(n));
        m_colourGroup->addButton(o, n);
        auto* swatch = place(new QLabel(Frame2), left + 330, row, 780, kRowHeight);
        swatch->setObjectName(QStringLiteral("Label1(%1)").arg(n));
        swatch->setFrameShape(QFrame::Box);
        swatch->setAutoFillBackground(true);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, paletteColour(n));
        swatch->setPalette(p);
        // A label has no click signal, so the dialog watches its mouse presses in eventFilter.
        swatch->installEventFilter(this);
        Option1[static_cast<std::size_t>(n)] = o;
        Label1[static_cast<std::size_t>(n)] = swatch;
    }
    // Connected before any button is checked, since the first selection at the end of the
    // constructor already relies on it to draw the preview.
    connect(m_colourGroup, &QButtonGroup::idToggled, this, [this](int n, bool on) {
        if (on) ChooseColour(n);
    });

    QFont buttonFont(QStringLiteral("MS Sans Serif"));
    buttonFont.setPointSize(12);
    buttonFont.setBold(true);
    Command1 = place(new QPushButton(QStringLiteral("OK"), body), 6120, 4560, 1275, 540);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = place(new QPushButton(QStringLiteral("Annulla"), body), 7530, 4560, 1275, 540);
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(buttonFont);
        // With auto-default left on, a focused "Annulla" would take the Enter key away from "OK".
        b->setAutoDefault(false);
    }
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, &ZoomOpz::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &ZoomOpz::Command2_Click);
    // Activated comes from the user's choice only. ChooseItem can therefore fill the edit texts
    // without writing a font or size back to the style.
    connect(Combo2, &QComboBox::activated, this, &ZoomOpz::pickFont);
    connect(Combo1, &QComboBox::activated, this, &ZoomOpz::pickSize);

    // The lists: every font of the system, the sizes; no text shown yet.
    Combo2->addItems(QFontDatabase::families());
    // Adding items to an empty combo box selects its first row, which would show a font that
    // belongs to no item.
    Combo2->setCurrentIndex(-1);
    Combo2->clearEditText();
    for (const std::string& size : MapStyleFontSizes()) Combo1->addItem(QString::fromStdString(size));
    Combo1->setCurrentIndex(-1);
    Combo1->clearEditText();

    // What the eclipse allows, and the flags of the level.
    for (const MapStyleItemInfo& info : MapStyleItems()) {
        const auto i = static_cast<std::size_t>(info.Item);
        // Availability depends on the kind of eclipse. A box whose option is disabled is shown
        // unchecked whatever its flag says, and a null flag pointer counts as off.
        const MapStyleItemState s = MapStyleItemAvailability(style, info.Item, m_state.Kind);
        m_options[i]->setEnabled(s.OptionEnabled);
        if (QCheckBox* c = m_checks[i]) {
            c->setEnabled(s.CheckEnabled);
            const bool* flag = MapStyleShowFlag(style, info.Item, m_level);
            c->setChecked(s.OptionEnabled && flag && *flag);
        }
    }
    if (m_state.Kind == EclipseKind::Lunar) {
        Combo1->setEnabled(false);
        Combo2->setEnabled(false);
    }

    // Start on the nation names, for either kind of eclipse.
    m_options[static_cast<std::size_t>(MapStyleItem::NationNames)]->setChecked(true);
    // Must stay behind the creation of the buttons, lists and preview label, because the call goes
    // through all of them.
    ChooseItem(MapStyleItem::NationNames);
    QApplication::restoreOverrideCursor();
}

ZoomOpz::~ZoomOpz() = default;

// m_item is set before anything else: checking a colour button below ends in ChooseColour, which
// writes to m_item. Set later, it would give the previous item the colour of the new one.
void ZoomOpz::ChooseItem(MapStyleItem item)
{
    m_item = item;
    if (MapStyleItemHasFont(item)) {
        const auto l = static_cast<std::size_t>(m_level);
        const MapStyle& s = m_state.MapStyle;
        const bool places = item == MapStyleItem::PlaceNames;
        Combo2->setEditText(QString::fromStdString(places ? s.PlaceFontName[l] : s.NationFontName[l]));
        Combo1->setEditText(QString::fromStdString(places ? s.PlaceFontSize[l] : s.NationFontSize[l]));
    }
    ShowColourOfSelectedItem();
}

void ZoomOpz::ShowColourOfSelectedItem()
{
    Combo1->setEnabled(false);
    Combo2->setEnabled(false);
    // The mask keeps the index within the sixteen buttons: a stored 18 selects button 2.
    const int colour = StyleItemColour(m_state.MapStyle, m_item, m_level) & 15;
    QRadioButton* o = Option1[static_cast<std::size_t>(colour)];
    // Checking a button that is already checked sends no signal, so two items of the same colour
    // in a row would leave the old preview standing. Otherwise setChecked leads to ChooseColour,
    // which draws.
    if (o->isChecked()) {
        DisegnaPicture();
    } else {
        o->setChecked(true);
    }
    if (MapStyleItemHasFont(m_item)) {
        Combo1->setEnabled(true);
        Combo2->setEnabled(true);
    }
}

// StyleItemColour returns a reference into the style, so the assignment changes the session at
// once.
void ZoomOpz::ChooseColour(int index)
{
    StyleItemColour(m_state.MapStyle, m_item, m_level) = index;
    DisegnaPicture();
}

// Stores the family for the place names when they are the chosen item, otherwise for the nation
// names. The lists are enabled only while an item with a font is chosen, which keeps that second
// case right.
void ZoomOpz::pickFont(int row)
{
    if (row < 0) return;
    const auto l = static_cast<std::size_t>(m_level);
    const std::string name = Combo2->itemText(row).toStdString();
    MapStyle& s = m_state.MapStyle;
    (m_item == MapStyleItem::PlaceNames ? s.PlaceFontName[l] : s.NationFontName[l]) = name;
    DisegnaPicture();
}

void ZoomOpz::pickSize(int row)
{
    if (row < 0) return;
    const auto l = static_cast<std::size_t>(m_level);
    const std::string size = Combo1->itemText(row).toStdString();
    MapStyle& s = m_state.MapStyle;
    (m_item == MapStyleItem::PlaceNames ? s.PlaceFontSize[l] : s.NationFontSize[l]) = size;
    DisegnaPicture();
}

// Draws into an image of the label's size, kept in m_preview for previewImage(), and shows a
// pixmap made from it. The sample text follows the place names when they are chosen, else the
// other choice of MapStylePreviewOf.
void ZoomOpz::DisegnaPicture()
{
    const MapStylePreview p = MapStylePreviewOf(m_state.MapStyle, m_level, m_state.Kind, m_item == MapStyleItem::PlaceNames);
    const QSize size = Picture1->size();
    m_preview = QImage(size, QImage::Format_RGB32);
    m_preview.fill(paletteColour(p.Background));
    QPainter painter(&m_preview);
    // Separate scales per axis: at 94 by 64 pixels they are 4.7 and 3.2, so the circle of radius 3
    // becomes an ellipse of 14.1 by 9.6 pixels.
    const double sx = size.width() / (2 * kPreviewHalfSpan);
    const double sy = size.height() / (2 * kPreviewHalfSpan);
    const auto at = [&](double x, double y) { return QPointF((x + kPreviewHalfSpan) * sx, (kPreviewHalfSpan - y) * sy); };
    for (const MapStylePreviewLine& line : p.Lines) {
        painter.setPen(paletteColour(line.Colour));
        painter.drawLine(at(line.X1, line.Y1), at(line.X2, line.Y2));
    }
    QFont font(QString::fromStdString(p.SampleFont));
    // A size text that yields no number of points leaves the font at its default size.
    if (const auto points = MapStyleFontPoints(p.SampleSize)) font.setPointSizeF(*points);
    painter.setFont(font);
    painter.setPen(paletteColour(p.SampleColour));
    const QPointF corner = at(kPreviewTextX, kPreviewTextY);
    painter.drawText(QRectF(corner, QSizeF(size.width(), size.height())), Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(p.SampleText));
    painter.setPen(paletteColour(p.CircleColour));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(at(0, 0), kPreviewCircleRadius * sx, kPreviewCircleRadius * sy);
    // Ends the painting before the image is converted, so that the pixmap holds the finished
    // drawing.
    painter.end();
    Picture1->setPixmap(QPixmap::fromImage(m_preview));
}

void ZoomOpz::Command1_Click()
{
    m_state.MapStyle.EditAccepted = true;
    done(QDialog::Accepted);
}

void ZoomOpz::Command2_Click()
{
    m_state.MapStyle.EditAccepted = false;
    done(QDialog::Rejected);
}

// Checks the fonts stored for this level, not the texts in the lists. The installed families are
// read once per call and shared by all lookups of the predicate. A fault is reported over the
// dialog before false is returned.
bool ZoomOpz::fontsUsable()
{
    const std::vector<FontFamilyInfo> installed = InstalledFontFamilies();
    const auto fault = MapStyleFontFault(m_state.MapStyle, m_level, [&](const std::string& family) {
        return FontFamilyAvailable(family, installed);
    });
    if (!fault) return true;
    m_host.services().messages->error(this, QString::fromStdString(*fault));
    return false;
}

// Both buttons, Escape and the close box end here. A refused "OK" leaves the dialog open with its
// edits and clears the flag, so that a later cancel still restores the copy. Restored fonts are
// not checked, so a cancel cannot be held up by a missing font.
void ZoomOpz::done(int result)
{
    MapStyle& style = m_state.MapStyle;
    if (style.EditAccepted) {
        // An accepted edit must leave fonts the map can draw with.
        if (!fontsUsable()) {
            style.EditAccepted = false;
            return;
        }
    } else {
        RestoreMapStyleCopy(style, m_copy);
    }
    QDialog::done(result);
}

// Makes a press on a swatch act like its radio button. When that button is already checked no
// signal would follow, so ChooseColour is called directly. The press is consumed; other events go
// on to QDialog.
bool ZoomOpz::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (std::size_t n = 0; n < Label1.size(); ++n) {
            if (watched == Label1[n]) {
                if (Option1[n]->isChecked()) {
                    ChooseColour(static_cast<int>(n));
                } else {
                    Option1[n]->setChecked(true);
                }
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace orvo
