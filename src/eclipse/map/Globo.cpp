/*
 * Operates the eclipse map window: a painted picture under menus, with a toolbar that can be
 * dragged, a status bar and a scroll bar. The picture view turns mouse events into map units and
 * signals, and the window's handlers use them to observe from a point, to zoom or to place text.
 * Most toolbar keys only trigger the matching menu entry, so a command's work sits in its menu
 * slot. A level is drawn once and copied to a cache before the observer mark, the places and the
 * other overlays are added; changing an overlay restores that copy and draws the overlays again.
 * The eclipse, the view and the current level are held in the host's EclipseState, so MapIndex
 * must be set before the menu, the cache or the picture is refreshed from it.
 */
#include "eclipse/map/Globo.hpp"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QPrinter>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <vector>

#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/Outline.hpp"
#include "eclipse/map/SelectCitta.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/frmDida.hpp"
#include "eclipse/map/map_composition.hpp"
#include "eclipse/map/map_zoom.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "frame/Icons.hpp"
#include "frame/WindowHost.hpp"
#include "platform/angle_format.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

// Width left free at the right of the picture by OpenMapWindow. Sizes here are in twips and
// divided by the screen's twips per pixel: at 15, these 150 are 10 pixels.
constexpr double kPictureRightGapTwips = 150;
// Heights of the hint label, fixed because the text wraps in a fixed width. The solar hint
// explains observing and zooming, the lunar one only observing. At 15 twips per pixel they are 135
// and 55 pixels, and the width is 95.
constexpr double kSolarHintHeightTwips = 2030;
constexpr double kLunarHintHeightTwips = 825;
constexpr double kHintWidthTwips = 1428;
constexpr float kLabelGap = 7.0f;          // map units between a click and its hint
constexpr float kEqualMagnitudeMin = 0.1f; // the curves of equal magnitude need more
// Entries numero_zoom_0 to numero_zoom_15 are all built at the start and then only shown or
// hidden. RefreshZoomMenu uses the entry of the current level without a null check, so the deepest
// level must stay below this count.
constexpr int kZoomEntries = 16;

// An entry whose menu, or a menu above it, is disabled or hidden cannot be
// chosen: not from the menus, nor by its shortcut.
bool withinOpenMenus(const QAction* entry)
{
    // An action is also associated with widgets that are not menus, such as the window and the
    // menu bar; these are passed over. The climb therefore ends at a top-level menu, whose own
    // action belongs to no other menu.
    for (const QObject* o : entry->associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(o);
        if (!menu) continue;
        const QAction* above = menu->menuAction();
        if (!above->isEnabled() || !above->isVisible() || !withinOpenMenus(above)) return false;
    }
    return true;
}

// One toolbar button. The key finds it in m_buttons and, through kKeyEntries, finds its menu
// entry; the tip is UTF-8 text, and the icon is the name given to programIcon.
struct Button {
    const char* key;
    const char* tip;
    const char* icon;
};
// The order here is the order on the toolbar. The number of rows also enters placeToolbar, which
// subtracts 10 from it to centre the bar on a lunar map, so adding or removing a button shifts
// that position.
constexpr Button kButtons[] = {
    {"CurvTempPen", "Curve temporali di penombra", "fasi"},
    {"CurTemOmb", "Curve temporali di Ombra", "eclissi"},
    {"Stop", "Stop presentazione", "orvo"},
    {"ImpostaCurve", "Imposta sezioni coni Ombra e Penombra", "configurazione"},
    {"Magnitudine", "Curve a ugual magnitudine", "declinazione"},
    {"OceNaz", "Inserisce nomi Oceani e Nazioni", "notizie"},
    {"Ita", "Città italiane", "coordinate"},
    {"Eur", "Città europee", "coordinate"},
    {"Usa", "Città U.S.A.", "coordinate"},
    {"Atr", "Altre città", "coordinate"},
    {"LimCol", "Imposta colori e limiti", "configurazione"},
    {"InserTesto", "Inserisce del testo sulla Mappa", "disegni"},
    {"ZoomPiu", "Zoom successivo", "zoom"},
    {"ZoomMeno", "Zoom precedente", "zoom"},
    {"Printa", "Stampa", "effemeridi"},
    {"InfoCont", "Informazioni sul contenuto e menu", "help"},
    {"EsciGlobo", "Chiude la finestra mappa/zoom", "orvo"},
};

// The menu entry a toolbar key runs.
struct KeyEntry {
    const char* key;
    const char* entry;
};
// ZoomPiu and ZoomMeno have no row because Toolbar1_ButtonClick works out their target level
// itself. The names on the right must be those given in buildMenus: a name that is not found makes
// the button do nothing.
constexpr KeyEntry kKeyEntries[] = {
    {"CurvTempPen", "mnuOutlinePenombra"}, {"CurTemOmb", "mnuOutlineOmbra"}, {"Stop", "mnuStop"},
    {"ImpostaCurve", "mnuImpostaOut"},    {"Magnitudine", "mnuEqualMagnitudo"}, {"OceNaz", "mnuOceNaz"},
    {"Ita", "scegli_italia"},            {"Eur", "scegli_europa"},          {"Usa", "scegli_usa"},
    {"Atr", "scegli_altre"},             {"LimCol", "totacolor"},           {"InserTesto", "mnuDida"},
    {"Printa", "stampazona"},            {"InfoCont", "mnuInfo"},           {"EsciGlobo", "finezona"},
};

}  // namespace

// The view paints a picture it does not own, so that picture must outlive it. In Globo both belong
// to the same window.
MapPictureView::MapPictureView(MapPicture& picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setObjectName(QStringLiteral("Picture1"));
    // The image covers the widget, so Qt need not clear the background before each paint. This
    // holds as long as the view and the picture are resized together, as OpenMapWindow does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Only copies the finished image, unscaled, to the widget's corner. Drawing on the picture
// therefore shows nothing by itself: the code that draws must call update() on the view
// afterwards.
void MapPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture.image());
}

namespace {

int shiftBits(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? MapPictureView::kShiftBit : 0) |
           (m & Qt::ControlModifier ? MapPictureView::kCtrlBit : 0) |
           (m & Qt::AltModifier ? MapPictureView::kAltBit : 0);
}

// Button and shift bits of an event; the middle button stands for Alt and the left one.
std::pair<int, int> protocolOf(const QMouseEvent* e, Qt::MouseButtons buttons)
{
    int shift = shiftBits(e->modifiers());
    int button = 0;
    if (buttons & Qt::LeftButton) button = MapPictureView::kLeftButton;
    // When several buttons are held during a move the later test wins: left and right together
    // count as right, and the middle button overrides both.
    if (buttons & Qt::RightButton) button = MapPictureView::kRightButton;
    if (buttons & Qt::MiddleButton) {
        button = MapPictureView::kLeftButton;
        shift |= MapPictureView::kAltBit;
    }
    return {button, shift};
}

}  // namespace

void MapPictureView::mousePressEvent(QMouseEvent* e)
{
    // A press concerns the one button that changed, hence button() and not buttons(). Buttons
    // other than left, right and middle give 0 and send no signal.
    const auto [button, shift] = protocolOf(e, e->button());
    const QPointF at = m_picture.toMapUnits(e->position());
    if (button) emit mouseDown(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void MapPictureView::mouseMoveEvent(QMouseEvent* e)
{
    // During a move all the buttons held down count. Unlike a press, a move with button 0 is sent
    // too, because the coordinates in the status bar must follow the pointer when nothing is
    // pressed.
    const auto [button, shift] = protocolOf(e, e->buttons());
    const QPointF at = m_picture.toMapUnits(e->position());
    emit mouseMove(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void MapPictureView::mouseReleaseEvent(QMouseEvent* e)
{
    const auto [button, shift] = protocolOf(e, e->button());
    const QPointF at = m_picture.toMapUnits(e->position());
    if (button) emit mouseUp(button, shift, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

// Builds the controls in an order their users need: the menus before the toolbar, whose keys refer
// to their entries, and the status bar and toolbar before the popup that watches them.
Globo::Globo(WindowHost& host)
    : ChildWindow(host, QStringLiteral("Globo"), kSolarHelpContext),
      m_wait(host.eclipse(), this, host.screenTwipsPerPixel()),
      m_cache(kMapLevels)
{
    setWindowTitle(QStringLiteral("Mappa"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    setFont(f);

    buildMenus();
    Picture1 = new MapPictureView(m_picture, this);
    // A child of the picture view, so its position is given in picture pixels. Picture1_MouseDown
    // relies on this when it places the hint from toPixels results.
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setWordWrap(true);
    Label1->setAutoFillBackground(true);
    {
        QPalette p = Label1->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
        Label1->setPalette(p);
    }
    Label1->hide();
    // Without tracking, Qt reports moves only while a button is held, and neither the coordinate
    // panels nor MouseLon and MouseLat would follow a free pointer.
    Picture1->setMouseTracking(true);
    Picture1->installEventFilter(this);
    connect(Picture1, &MapPictureView::mouseDown, this, &Globo::Picture1_MouseDown);
    connect(Picture1, &MapPictureView::mouseMove, this, &Globo::Picture1_MouseMove);
    connect(Picture1, &MapPictureView::mouseUp, this, &Globo::Picture1_MouseUp);
    buildToolbar();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // In front of the picture, which runs under it in a restored window.
    StatusBar1->setAutoFillBackground(true);
    // The stretch factors add up to 6, so the caption gets about half the spare width and the
    // three narrow panels a sixth each. The keys become object names, by which panel() finds the
    // labels.
    const struct {
        const char* key;
        const char* tip;
        int stretch;
    } panels[] = {{"lblGloboCaption", "", 3},
                  {"CoordiLongi", "Longitudine al puntatore del mouse", 1},
                  {"CoordiLati", "Latitudine al puntatore del mouse", 1},
                  {"lblGloboTU", "T.U. dell'ultima sezione disegnata", 1}};
    for (const auto& p : panels) {
        auto* l = new QLabel(StatusBar1);
        l->setObjectName(QString::fromLatin1(p.key));
        l->setToolTip(QString::fromUtf8(p.tip));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(l, p.stretch);
        m_panels.insert(l->objectName(), l);
    }
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setPageStep(10);
    VScroll1->hide();
    // Changing the bar's value in code also moves the picture through this connection, not only
    // dragging it by hand.
    connect(VScroll1, &QScrollBar::valueChanged, this, &Globo::MovePicSuGiu);
    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    popup->watch(StatusBar1);
    popup->watch(Toolbar1);

    const double tpp = host.screenTwipsPerPixel();
    setDesign(1012 * tpp, 760 * tpp, 0, 0, false, Scaling::None);
    resize(1012, 760);
    // Comes last because it enables, hides and checks entries and buttons, fills the hint, and
    // then registers this window in the eclipse state, where other code can reach it.
    Form_Load();
}

Globo::~Globo()
{
    // Clears the shared pointer only if it still points here, so that a map window registered
    // later keeps its own. unloaded() makes the same test, and whichever runs first leaves nothing
    // for the other.
    EclipseState& state = host().eclipse();
    if (state.Map == this) state.Map = nullptr;
}

// Builds the menus, recording each action under its name in m_entries, and only then connects the
// names to their slots. The zoom levels and the place regions are connected apart because their
// slots take an argument.
void Globo::buildMenus()
{
    menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("Globo_menus"));
    // Registers an action. Adding it to the window with this shortcut context makes its key work
    // while the focus is inside this window and not in a neighbouring one. The event filter lets
    // eventFilter stop the key when a menu above the action is closed off.
    const auto keep = [this](QAction* a, const char* name) {
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        a->installEventFilter(this);
        m_entries.insert(a->objectName(), a);
        addAction(a);
        return a;
    };
    const auto add = [&](QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
        QAction* a = keep(menu->addAction(QString::fromUtf8(caption)), name);
        a->setShortcut(key);
        return a;
    };
    // A null parent makes a top-level menu. The menu's own action is registered under the same
    // name, so showEntry("mnu_zoom", ...) shows, hides or disables the whole menu.
    const auto sub = [&](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption)) : menus->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        keep(m->menuAction(), name);
        return m;
    };
    QMenu* file = sub(nullptr, "menuzona", "&File");
    QMenu* outline = sub(file, "mnuOutline", "C&urve temporali di ...");
    add(outline, "mnuOutlinePenombra", "&Penombra", QKeySequence(Qt::CTRL | Qt::Key_P))->setCheckable(true);
    add(outline, "mnuOutlineOmbra", "&Ombra", QKeySequence(Qt::CTRL | Qt::Key_O))->setCheckable(true);
    add(file, "mnuImpostaOut", "&Imposta curve temporali", QKeySequence(Qt::CTRL | Qt::Key_T));
    add(file, "mnuEqualMagnitudo", "Curve di magnitu&dine dell'eclisse", QKeySequence(Qt::CTRL | Qt::Key_M))
        ->setCheckable(true);
    keep(file->addSeparator(), "sep8");
    QMenu* places = sub(file, "mnuLocalita", "&Localita` ...");
    add(places, "mnuOceNaz", "&Nomi oceani e nazioni", QKeySequence(Qt::CTRL | Qt::Key_S))->setCheckable(true);
    QMenu* cities = sub(places, "mnuCitta", "&Citta' ...");
    add(cities, "selezloca", "Seleziona");
    QMenu* insert = sub(cities, "inserisci", "Inserisci ...");
    // Indexed by the region's number, so the order must follow the values of PlaceRegion, and a
    // new region needs a key here.
    const Qt::Key regionKeys[] = {Qt::Key_I, Qt::Key_E, Qt::Key_U, Qt::Key_A};
    for (const PlaceRegionInfo& r : kPlaceRegionTable) {
        const auto i = static_cast<std::size_t>(r.Region);
        if (i > 0) insert->addSeparator();
        add(insert, r.MenuEntry, r.Caption, QKeySequence(Qt::CTRL | regionKeys[i]))->setCheckable(true);
    }
    add(file, "stampazona", "&Stampa");
    add(file, "finezona", "&Chiudi Mappa", QKeySequence(Qt::CTRL | Qt::Key_C));
    QMenu* options = sub(nullptr, "mnu_mappa", "Op&zioni Mappa");
    add(options, "totacolor", "Limiti e &Colori");
    add(options, "mnuDida", "&Inserisce Testo")->setCheckable(true);
    QMenu* zoom = sub(nullptr, "mnu_zoom", "Z&oom");
    // These have no shortcut and so do not pass through keep. The level is captured by value
    // because the loop variable is gone by the time an entry is chosen.
    for (int n = 0; n < kZoomEntries; ++n) {
        const QString caption = QStringLiteral("Zoom &") + QString::number(n);
        QAction* a = zoom->addAction(caption);
        a->setObjectName(QStringLiteral("numero_zoom_") + QString::number(n));
        a->setCheckable(true);
        m_entries.insert(a->objectName(), a);
        connect(a, &QAction::triggered, this, [this, n] { numero_zoom_Click(n); });
    }
    QMenu* windows = sub(nullptr, "finlista", "Fi&nestre");
    windows->menuAction()->setVisible(false);
    windows->menuAction()->setEnabled(false);
    QMenu* stop = sub(nullptr, "presentStop", "&Stop Presentazione");
    add(stop, "mnuStop", "&Stop", QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* help = sub(nullptr, "infozona", "&?");
    add(help, "mnuInfo", "&Contenuto e menu");

    const struct {
        const char* name;
        void (Globo::*slot)();
    } commands[] = {
        {"mnuOutlinePenombra", &Globo::mnuOutlinePenombra_Click}, {"mnuOutlineOmbra", &Globo::mnuOutlineOmbra_Click},
        {"mnuImpostaOut", &Globo::mnuImpostaOut_Click},           {"mnuEqualMagnitudo", &Globo::mnuEqualMagnitudo_Click},
        {"mnuOceNaz", &Globo::mnuOceNaz_Click},                   {"selezloca", &Globo::selezloca_Click},
        {"stampazona", &Globo::stampazona_Click},                 {"finezona", &Globo::finezona_Click},
        {"totacolor", &Globo::totacolor_Click},                   {"mnuDida", &Globo::mnuDida_Click},
        {"mnuStop", &Globo::mnuStop_Click},                       {"mnuInfo", &Globo::mnuInfo_Click},
    };
    for (const auto& c : commands) connect(entry(QString::fromLatin1(c.name)), &QAction::triggered, this, c.slot);
    for (const PlaceRegionInfo& r : kPlaceRegionTable) {
        const PlaceRegion region = r.Region;
        connect(entry(QString::fromLatin1(r.MenuEntry)), &QAction::triggered, this,
                [this, region] { scegli_Click(region); });
    }
}

void Globo::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setOrientation(Qt::Vertical);
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // It floats over the map when the window is narrow: its own background
    // keeps the buttons readable there.
    Toolbar1->setAutoFillBackground(true);
    const auto& programDir = host().services().files.programDir();
    for (const Button& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* act = Toolbar1->addAction(programIcon(programDir, QString::fromLatin1(b.icon)), QString());
        act->setObjectName(QStringLiteral("Toolbar1_") + key);
        act->setToolTip(QString::fromUtf8(b.tip));
        m_buttons.insert(key, act);
        connect(act, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    // These buttons mirror checkable menu entries. The entry holds the real state; the button's
    // check is copied from it by setChecked, acceptToggle and Toolbar1_ButtonClick.
    for (const char* key : {"CurvTempPen", "CurTemOmb", "Magnitudine", "OceNaz", "Ita", "Eur", "Usa", "Atr",
                            "InserTesto"})
        button(QString::fromLatin1(key))->setCheckable(true);
    // Only presses on the bar's own surface reach this filter as toolbar events and start a drag;
    // a press on a button goes to the button.
    Toolbar1->installEventFilter(this);
}

// The three lookups return null for an unknown name. showEntry and setChecked rely on that, while
// callers that use the result directly must pass a name that was registered.
QAction* Globo::entry(const QString& name) const { return m_entries.value(name, nullptr); }
QAction* Globo::button(const QString& key) const { return m_buttons.value(key, nullptr); }
QLabel* Globo::panel(const QString& key) const { return m_panels.value(key, nullptr); }

bool Globo::solar() const { return host().eclipse().Kind == EclipseKind::Solar; }

// Asked by commands that would redraw the map, open a dialog or print, and by queryClose. Changing
// the zoom level does not ask it; numero_zoom_Click tests only for a running presentation.
bool Globo::refused() const
{
    // While the time-curve dialog computes a series the events go on: the
    // dialog, which is the map's, must not be closed or reloaded under it.
    return host().eclipse().PresentationRunning || m_outlineLoading || (m_outline && m_outline->computing());
}

// Looks the name up among both the menu entries and the buttons and skips the one that is missing.
// Entry and button usually have different names, which is why Form_Load calls it once for
// "mnuStop" and once for "Stop".
void Globo::showEntry(const char* name, bool visible, bool enabled)
{
    const QString n = QString::fromLatin1(name);
    for (QAction* a : {entry(n), button(n)}) {
        if (!a) continue;
        a->setVisible(visible);
        a->setEnabled(enabled);
    }
}

// Puts the window at level 0 and fits the commands to the kind of eclipse: a solar map shows
// commands that become usable later as disabled, a lunar map hides those it has no use for. It
// ends by preparing the folder for curve files and entering the map in the shared state.
void Globo::Form_Load()
{
    EclipseState& state = host().eclipse();
    state.MapIndex = 0;
    MapStyle& style = state.MapStyle;
    m_picture.SetFont(style.PlaceFontName[0], FontSizeOfText(style.PlaceFontSize[0]));
    m_window.LabelGapY = kLabelGap;
    m_window.LabelGapX = kLabelGap;
    setChecked("mnuOceNaz", "OceNaz", false);
    showEntry("ZoomPiu", true, false);
    showEntry("ZoomMeno", true, false);
    const double tpp = host().screenTwipsPerPixel();
    if (solar()) {
        OpenSolarMapView(state);
        // Disabled until zoom() has made a first deeper level. Until then only the entry for level
        // 0 is visible.
        showEntry("mnu_zoom", true, false);
        for (int n = 1; n < kZoomEntries; ++n) entry(QStringLiteral("numero_zoom_") + QString::number(n))->setVisible(false);
        entry(QStringLiteral("numero_zoom_0"))->setText(QStringLiteral("Zoom &0"));
        // Cities are offered only on zoomed levels: setPlaceCommands enables them on entering one
        // and disables them again on level 0.
        showEntry("mnuCitta", true, false);
        for (const char* key : {"Ita", "Eur", "Usa", "Atr"}) showEntry(key, true, false);
        showEntry("mnuStop", true, false);
        showEntry("Stop", true, false);
        setLevelHelpContext(kSolarHelpContext);
        Label1->setText(QStringLiteral("Per osservare:\npremere prima <Ctrl> o <Alt> e poi pulsante sinistro.\n"
                                       "Per Zoom:\nmantenere <Maiusc>(Shift) +puls. sin. e muovere."));
        Label1->resize(static_cast<int>(kHintWidthTwips / tpp), static_cast<int>(kSolarHintHeightTwips / tpp));
        UpdateSelectionEmptyFlags(state, host().services().files);
        const int type = state.Solar.EclipseType;
        // Type 1 gives false whatever the limits hold. Types 3 and 4 need at least one point in
        // either umbra limit: with both empty the result is false, with 5 points in the first it
        // is true. Other types do not look at the limits.
        const bool umbraOffered = !(type == 1 || ((type == 3 || type == 4) && state.UmbraLimit1.count() < 1 &&
                                                  state.UmbraLimit2.count() < 1));
        entry(QStringLiteral("mnuOutlineOmbra"))->setVisible(umbraOffered);
        button(QStringLiteral("CurTemOmb"))->setEnabled(umbraOffered);
        // The comparison is strict and greys the command out without hiding it: a magnitude of
        // 0.35 enables it, 0.08 does not.
        showEntry("mnuEqualMagnitudo", true, state.Solar.Magnitude > kEqualMagnitudeMin);
        showEntry("Magnitudine", true, state.Solar.Magnitude > kEqualMagnitudeMin);
    } else {
        for (const char* n : {"mnuOutline", "mnuImpostaOut", "mnuEqualMagnitudo", "presentStop", "sep8", "mnuCitta",
                              "mnu_zoom"})
            entry(QString::fromLatin1(n))->setVisible(false);
        for (const char* key : {"CurTemOmb", "CurvTempPen", "Stop", "ImpostaCurve", "Magnitudine", "Ita", "Eur", "Usa",
                                "Atr", "ZoomPiu", "ZoomMeno"})
            button(QString::fromLatin1(key))->setVisible(false);
        OpenLunarMapView(state);
        setLevelHelpContext(kLunarHelpContext);
        Label1->setText(QStringLiteral("Per osservare:\npremere prima <Ctrl> e poi puls. sinistro."));
        Label1->resize(static_cast<int>(kHintWidthTwips / tpp), static_cast<int>(kLunarHintHeightTwips / tpp));
    }
    const auto userDir = host().services().files.userDir();
    std::error_code ec;
    // QTemporaryDir does not create missing parent folders, so the user folder has to exist first.
    // An error is not reported here; it shows up as an invalid temporary folder, for which
    // curveFolder() gives an empty path.
    std::filesystem::create_directories(userDir, ec);
    // The six X are replaced by random characters, so two map windows or two runs of the program
    // do not share curve files.
    m_curveFolder = std::make_unique<QTemporaryDir>(QString::fromStdString((userDir / "mappa-").string()) +
                                                    QStringLiteral("XXXXXX"));
    state.MapCurveFolder = curveFolder().string();
    DeleteEqualMagnitudeFiles();
    state.MapOpen = true;
    state.Map = this;
}

void Globo::setChecked(const char* entryName, const char* buttonKey, bool checked)
{
    if (QAction* e = entry(QString::fromLatin1(entryName))) e->setChecked(checked);
    if (QAction* b = button(QString::fromLatin1(buttonKey))) b->setChecked(checked);
}

// Returns the new state. setChecked does not emit triggered, so flipping the marks here does not
// run the command. The entry must exist, the button need not.
bool Globo::toggle(const char* entryName, const char* buttonKey)
{
    QAction* e = entry(QString::fromLatin1(entryName));
    const bool checked = !e->isChecked();
    setChecked(entryName, buttonKey, checked);
    return checked;
}

void Globo::showEvent(QShowEvent* event)
{
    ChildWindow::showEvent(event);
    if (m_maximised) return;
    // Means that the first maximising has been done, not that the window is maximised now;
    // frameMaximised() tells that. It is set before the call because maximising may bring further
    // show and resize events.
    m_maximised = true;
    showMaximisedInArea(this);
}

// The order matters: layoutControls puts the picture at its unscrolled place, Form_Resize then
// decides on the scroll bar and the offset, and placeToolbar comes last because it leaves room for
// a scroll bar that is shown.
void Globo::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    layoutControls();
    Form_Resize();
    placeToolbar();
}

// The bar's value is in twips. With 15 twips per pixel and a menu 22 pixels high, a value of 3000
// puts the picture's top at 22 - 200 = -178.
void Globo::MovePicSuGiu()
{
    const double tpp = host().screenTwipsPerPixel();
    Picture1->move(0, menus->sizeHint().height() - static_cast<int>(VScroll1->value() / tpp));
}

// A maximised window has no scroll bar; a restored one gets a bar if LayoutMapScrollBar finds it
// necessary. Nothing is laid out before the first maximising or while the window is minimised.
// Every way out raises the status bar above the picture.
void Globo::Form_Resize()
{
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const double tpp = host().screenTwipsPerPixel();
    if (!frame || !m_maximised || (frameState() & Qt::WindowMinimized)) {
        StatusBar1->raise();
        return;
    }
    if (frameMaximised()) {
        // Forgetting the size makes the next restoring count as a resize, even when the window
        // returns to exactly the size it had before.
        m_normalSize = QSize();
        // Read before the value is set to 0 below, otherwise the scroll position for the next
        // restoring would be lost.
        m_window.SavedScrollValue = VScroll1->value();
        VScroll1->hide();
        VScroll1->setValue(0);
        MovePicSuGiu();
        StatusBar1->raise();
        return;
    }
    // Only a change of size is a resize (a resize held back while the frame
    // restored the window comes with the size already laid out).
    if (m_sizing || size() == m_normalSize) {
        StatusBar1->raise();
        return;
    }
    const int barHeight = StatusBar1->sizeHint().height();
    if (m_window.ResizeCount == 0) {
        // The first restoring: half the picture's height, the frame's whole
        // width. A change of the height and one of the width are a resize
        // each, counted as such whether or not the window hears of them
        // before this run ends; the controls follow the new size at once.
        m_sizing = true;
        const QSize before = size();
        QWidget* area = frame->parentWidget();
        const int areaWidth = area ? area->width() : width();
        const int areaHeight = area ? area->height() : height();
        const int h = Picture1->height() / 2;
        // With a picture 700 pixels high, a status bar of 22 and an area 800 high, h is 350 and
        // the top is 800 - 350 - 44 = 406. The left edge lies 5 pixels outside the area at 15
        // twips per pixel. m_sizing makes the resize events this causes return early from
        // Form_Resize.
        frame->setGeometry(static_cast<int>(-80 / tpp), std::max(0, areaHeight - h - 2 * barHeight), areaWidth, h);
        m_sizing = false;
        // Together with the increment after this block, a first restoring that changes both height
        // and width leaves the count at 3, and one that changes only the height leaves it at 2.
        // LayoutMapScrollBar receives this count.
        if (height() != before.height()) m_window.ResizeCount += 1;
        if (width() != before.width()) m_window.ResizeCount += 1;
        layoutControls();
    }
    m_window.ResizeCount += 1;
    m_normalSize = size();
    const MapScrollBar bar = LayoutMapScrollBar(Picture1->height() * tpp, height() * tpp, barHeight * tpp,
                                                VScroll1->maximum(), m_window.ResizeCount, m_window.SavedScrollValue);
    if (bar.Needed) {
        const int barWidth = VScroll1->sizeHint().width();
        VScroll1->setGeometry(width() - barWidth - static_cast<int>(100 / tpp), menus->sizeHint().height(), barWidth,
                              static_cast<int>(bar.Height / tpp));
        // The range is set before the value because a scroll bar clamps its value to the range it
        // has at that moment. Range and steps stay in twips, as MovePicSuGiu expects; only the
        // geometry is converted to pixels.
        VScroll1->setRange(0, bar.Maximum);
        VScroll1->setPageStep(bar.LargeStep);
        VScroll1->setSingleStep(bar.SmallStep);
        VScroll1->setValue(bar.Value);
        VScroll1->show();
        VScroll1->raise();
    } else {
        VScroll1->hide();
        VScroll1->setValue(0);
    }
    MovePicSuGiu();
    StatusBar1->raise();
}

// Uses the size hints of the menus and the status bar, since their actual heights may be out of
// date when the window has just changed size.
void Globo::layoutControls()
{
    const int menuHeight = menus->sizeHint().height();
    menus->setGeometry(0, 0, width(), menuHeight);
    const int barHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
    Picture1->move(0, menuHeight);
}

void Globo::placeToolbar()
{
    // At the right edge, keeping the orientation the last drag gave it: 200
    // twips in from it when maximised, 100 (and the scroll bar) otherwise; at
    // the top, or centred on a maximised lunar map.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    const bool maximised = !frame || frameMaximised();
    const double tpp = host().screenTwipsPerPixel();
    const int menuHeight = menus->sizeHint().height();
    const QSize bar = arrangeToolbar(height() - menuHeight - StatusBar1->sizeHint().height());
    int top = menuHeight;
    if (maximised && !solar() && m_window.ToolbarDockState == 0) {
        const double buttonHeight = toolbarFrame().ButtonHeight / tpp;
        // With the 17 buttons of kButtons this is 7 button heights. For buttons of 24 pixels it is
        // 168, so in a window 760 high the top is 296 - 33 = 263 at 15 twips per pixel, and in no
        // case above the menus' lower edge.
        const int tall = static_cast<int>(buttonHeight * (static_cast<int>(std::size(kButtons)) - 10));
        top = std::max(menuHeight, (height() - tall) / 2 - static_cast<int>(500 / tpp));
    }
    int left = width() - bar.width() - static_cast<int>((maximised ? 200 : 100) / tpp);
    // isHidden() tells whether the bar itself was hidden. isVisible() would also be false while
    // the window is not yet on the screen, and the toolbar would then cover the bar.
    if (!VScroll1->isHidden()) left -= VScroll1->width();
    Toolbar1->setGeometry(std::max(0, left), top, bar.width(), bar.height());
    Toolbar1->raise();
    // The picture scrolled up runs under the menus and the status bar.
    menus->raise();
    StatusBar1->raise();
}

// Arranges the buttons for the given height and returns the size the toolbar needs; the caller
// sets the geometry. A horizontal bar, or a column that fits, is left to Qt's own layout.
QSize Globo::arrangeToolbar(int room)
{
    QLayout* layout = Toolbar1->layout();
    // An earlier call may have switched the layout off for several columns. It has to work again
    // before the height of a single column is asked for.
    layout->setEnabled(true);
    const QSize column = Toolbar1->sizeHint();
    std::vector<QWidget*> shown;
    for (QAction* a : Toolbar1->actions())
        if (QWidget* b = Toolbar1->widgetForAction(a); b && a->isVisible()) shown.push_back(b);
    if (Toolbar1->orientation() != Qt::Vertical || column.height() <= room || shown.empty()) {
        layout->invalidate();
        return column;
    }
    // A column taller than the room between the menus and the status bar
    // goes on in a second column (and more), so that no button is hidden.
    const QSize button = shown.front()->sizeHint();
    const int margin = std::max(0, (column.width() - button.width()) / 2);
    // With a room of 300, a margin of 2 and buttons of 24 pixels there are 296 / 24 = 12 rows. For
    // 17 buttons the division rounded up, (17 + 11) / 12, gives 2 columns, and the bar is 292
    // pixels high. The lower bounds of 1 prevent a division by zero and keep one row in a very low
    // window.
    const int rows = std::max(1, (room - 2 * margin) / std::max(1, button.height()));
    const int count = static_cast<int>(shown.size());
    const int columns = (count + rows - 1) / rows;
    // Qt's layout would put the buttons back into a single column at the next chance, so it stays
    // off while they are placed by hand.
    layout->setEnabled(false);
    for (int i = 0; i < count; ++i) {
        shown[static_cast<std::size_t>(i)]->setGeometry(margin + (i / rows) * button.width(),
                                                        margin + (i % rows) * button.height(), button.width(),
                                                        button.height());
        shown[static_cast<std::size_t>(i)]->show();
    }
    // With the layout off, nobody else hides the widgets of invisible actions, and they would stay
    // where they were last drawn.
    for (QAction* a : Toolbar1->actions())
        if (QWidget* b = Toolbar1->widgetForAction(a); b && !a->isVisible()) b->hide();
    return {2 * margin + columns * button.width(), 2 * margin + std::min(count, rows) * button.height()};
}

// Gives the docking functions their measures in twips. The button size is taken from EsciGlobo
// because Form_Load hides it on neither kind of map; 24 by 24 pixels stand in when it has no
// widget.
ToolbarFrame Globo::toolbarFrame() const
{
    const double tpp = host().screenTwipsPerPixel();
    ToolbarFrame f;
    f.Width = width() * tpp;
    f.Height = height() * tpp;
    f.StatusBarHeight = StatusBar1->height() * tpp;
    QAction* first = m_buttons.value(QStringLiteral("EsciGlobo"));
    const QWidget* w = first ? Toolbar1->widgetForAction(first) : nullptr;
    const QSize button = w ? w->size() : QSize(24, 24);
    f.ButtonWidth = button.width() * tpp;
    f.ButtonHeight = button.height() * tpp;
    f.Lunar = !solar();
    return f;
}

// The grab point is kept in pixels relative to the toolbar, so that dropToolbar can put the bar
// under the pointer as it was held. The picture is disabled meanwhile and gets no mouse events
// until the drop enables it again.
void Globo::startToolbarDrag(QPoint grab)
{
    m_toolbarDragging = true;
    m_window.ToolbarGrabX = static_cast<float>(grab.x());
    m_window.ToolbarGrabY = static_cast<float>(grab.y());
    Picture1->setEnabled(false);
}

// Takes window pixels and passes twips on. The docking state is copied into a ToolbarDock, updated
// there and copied back, so it carries over from one move to the next.
void Globo::dragToolbarOver(QPoint at)
{
    if (!m_toolbarDragging) return;
    const double tpp = host().screenTwipsPerPixel();
    ToolbarDock dock{m_window.ToolbarDockState, m_window.ToolbarTurnedHorizontal, m_window.ToolbarTurnedVertical};
    ToolbarDragOver(dock, toolbarFrame(), at.x() * tpp, at.y() * tpp);
    m_window.ToolbarDockState = dock.DockState;
    m_window.ToolbarTurnedHorizontal = dock.TurnedHorizontal;
    m_window.ToolbarTurnedVertical = dock.TurnedVertical;
}

void Globo::dropToolbar(QPoint at)
{
    if (!m_toolbarDragging) return;
    // Evaluates the release point like a last move. This must happen before m_toolbarDragging is
    // cleared, because dragToolbarOver does nothing when no drag is active.
    dragToolbarOver(at);
    m_toolbarDragging = false;
    const double tpp = host().screenTwipsPerPixel();
    ToolbarDock dock{m_window.ToolbarDockState, m_window.ToolbarTurnedHorizontal, m_window.ToolbarTurnedVertical};
    const ToolbarPlace place = ToolbarDrop(dock, toolbarFrame(), at.x() * tpp, at.y() * tpp,
                                           m_window.ToolbarGrabX * tpp, m_window.ToolbarGrabY * tpp);
    m_window.ToolbarTurnedHorizontal = dock.TurnedHorizontal;
    m_window.ToolbarTurnedVertical = dock.TurnedVertical;
    Toolbar1->setOrientation(place.Horizontal ? Qt::Horizontal : Qt::Vertical);
    const QSize bar = arrangeToolbar(height() - menus->height() - StatusBar1->height());
    const int top = std::max(menus->height(), static_cast<int>(place.Top / tpp));
    // The top lies at least at the menus' lower edge and at most where the bar still ends inside
    // the window: with a height of 760 and a bar of 292, at most 468. The second limit is applied
    // last and wins if both cannot be met.
    Toolbar1->setGeometry(static_cast<int>(place.Left / tpp), std::min(top, height() - bar.height()), bar.width(),
                          bar.height());
    Toolbar1->raise();
    Picture1->setEnabled(true);
}

bool Globo::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The filter sits on each registered action. Consuming the event here stops a shortcut whose
    // menu, or a menu above it, is disabled or hidden, although the action itself may still be
    // enabled.
    if (type == QEvent::Shortcut) {
        const auto* a = qobject_cast<const QAction*>(watched);
        if (a && !withinOpenMenus(a)) return true;
    }
    // The hint beside a click goes with the pointer that leaves the map.
    if (watched == Picture1 && type == QEvent::Leave) Label1->hide();
    const bool mouse =
        type == QEvent::MouseButtonPress || type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
    if (watched == Toolbar1 && mouse) {
        const auto* m = static_cast<QMouseEvent*>(event);
        // The position is taken through the global one, in window coordinates, because docking is
        // judged against the window; only the grab point is relative to the toolbar.
        const QPoint inWindow = mapFromGlobal(m->globalPosition().toPoint());
        switch (type) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton) {
                startToolbarDrag(m->position().toPoint());
                // The grab keeps moves and the release coming to the toolbar when the pointer
                // leaves it. Without it a fast drag would stop halfway, with the picture still
                // disabled.
                Toolbar1->grabMouse(Qt::ClosedHandCursor);
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_toolbarDragging) {
                dragToolbarOver(inWindow);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            if (m_toolbarDragging) {
                Toolbar1->releaseMouse();
                dropToolbar(inWindow);
                return true;
            }
            break;
        default: break;
        }
    }
    return ChildWindow::eventFilter(watched, event);
}

// Sizes the picture, clears it to the level's background and draws the coastlines if wanted. The
// toolbar is hidden here; DrawSolarMap and DrawLunarMap show it again when they have finished.
void Globo::OpenMapWindow()
{
    EclipseState& state = host().eclipse();
    const double tpp = host().screenTwipsPerPixel();
    Toolbar1->hide();
    // The picture keeps the map's proportions inside the window.
    const int menuHeight = menus->sizeHint().height();
    const int availableWidth = std::max(1, width() - static_cast<int>(kPictureRightGapTwips / tpp));
    const int availableHeight = std::max(1, height() - menuHeight - StatusBar1->sizeHint().height());
    int w = availableWidth;
    int h = static_cast<int>(w * static_cast<double>(kMapFrameHeight) / kMapFrameWidth);
    // For a map frame twice as wide as high and a free area of 1000 by 400, the full width would
    // need a height of 500. The height is then cut to 400 and the width recomputed as 800.
    if (h > availableHeight) {
        h = availableHeight;
        w = static_cast<int>(h * static_cast<double>(kMapFrameWidth) / kMapFrameHeight);
    }
    Picture1->resize(w, h);
    m_picture.resize(QSize(w, h), Picture1->devicePixelRatioF());
    panel(QStringLiteral("lblGloboCaption"))
        ->setText(QString::fromStdString(solar() ? state.Solar.EclipseTitle : state.Lunar.EclipseTitle));
    panel(QStringLiteral("lblGloboTU"))->clear();
    setWindowTitle(QStringLiteral("Mappa"));
    const std::size_t level = static_cast<std::size_t>(state.MapIndex);
    m_picture.Clear(MapStyleColour(state.MapStyle.BackgroundColour[level]));
    if (state.MapStyle.ShowCoastlines[level]) DrawCoastlines(state, m_picture, &m_wait);
    Picture1->update();
    raise();
}

void Globo::DrawSolarMap()
{
    EclipseState& state = host().eclipse();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenMapWindow();
    DrawSolarEclipseCurves(state, m_picture, &m_wait);
    if (state.MapStyle.ShowGraticule[static_cast<std::size_t>(state.MapIndex)])
        DrawEquatorMeridianPoles(state, m_picture);
    // The copy is taken before the observer mark is drawn, so restoring the level gives a map
    // without a mark, which can then be drawn at the current site.
    cacheLevel();
    ToggleObserverMark();
    Toolbar1->show();
    QApplication::restoreOverrideCursor();
    Picture1->update();
}

// A lunar map stays at level 0: Form_Load hides its zoom commands, and the mouse gestures for
// zooming ask for a solar eclipse. As on the solar map, the cache is filled before the mark is
// drawn.
void Globo::DrawLunarMap()
{
    EclipseState& state = host().eclipse();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    OpenMapWindow();
    DrawLunarZones(state, m_picture);
    if (state.MapStyle.ShowGraticule[0]) DrawEquatorMeridianPoles(state, m_picture);
    cacheLevel();
    ToggleObserverMark();
    Toolbar1->show();
    QApplication::restoreOverrideCursor();
    Picture1->update();
}

const QImage& Globo::cachedLevel(int level) const
{
    // A lasting null image, so that a reference can be returned for a level outside the cache.
    // restoreLevel then leaves the picture as it is.
    static const QImage none;
    return level >= 0 && level < kMapLevels ? m_cache[static_cast<std::size_t>(level)] : none;
}

void Globo::cacheLevel()
{
    const int level = std::clamp(host().eclipse().MapIndex, 0, kMapLevels - 1);
    // A deep copy, so that what is drawn on the picture afterwards does not reach the cached
    // level.
    m_cache[static_cast<std::size_t>(level)] = m_picture.image().copy();
}

// Wipes whatever was drawn since the level was cached: labels, curves and the observer mark. The
// caller has to draw again what should remain, and MapIndex must already be the wanted level.
void Globo::restoreLevel()
{
    const QImage& cached = cachedLevel(host().eclipse().MapIndex);
    if (!cached.isNull()) m_picture.setImage(cached);
    Picture1->update();
}

// The checks of the menu entries are the only record of which labels are wanted, so they must be
// up to date before any drawing of labels.
MapLabelChoice Globo::labelChoice() const
{
    MapLabelChoice choice;
    for (const PlaceRegionInfo& r : kPlaceRegionTable)
        choice.Regions[static_cast<std::size_t>(r.Region)] = entry(QString::fromLatin1(r.MenuEntry))->isChecked();
    choice.Nations = entry(QStringLiteral("mnuOceNaz"))->isChecked();
    return choice;
}

// Reads the file anew at each call. If it cannot be read the list is empty, and the map is drawn
// without nation names and without a message.
std::vector<NationRecord> Globo::nationRecords() const
{
    const auto bytes = readFile(host().services().files.readPath(kNationFile));
    return bytes ? DecodeNationFile(*bytes) : std::vector<NationRecord>{};
}

void Globo::DrawMapLabels()
{
    // The namespace must be written out: inside the class the plain name finds the member
    // function, which hides the free one.
    orvo::DrawMapLabels(host().eclipse(), m_picture, host().services().files, labelChoice(), nationRecords());
    Picture1->update();
}

void Globo::DrawSelectedPlaces()
{
    orvo::DrawSelectedPlaces(host().eclipse(), m_picture, host().services().files, labelChoice(), nationRecords());
    Picture1->update();
}

void Globo::UpdatePlaceMenuState()
{
    MapView& view = host().eclipse().MapView;
    for (const PlaceRegionInfo& r : kPlaceRegionTable) {
        const bool enabled = !SelectionEmptyFlag(view, r.Region);
        entry(QString::fromLatin1(r.MenuEntry))->setEnabled(enabled);
        button(QString::fromLatin1(r.ButtonKey))->setEnabled(enabled);
    }
}

// Empty when the temporary folder could not be made or has been released.
// deleteTemporaryCurveFiles tests for this and then removes nothing.
std::filesystem::path Globo::curveFolder() const
{
    return m_curveFolder && m_curveFolder->isValid() ? std::filesystem::path(m_curveFolder->path().toStdString())
                                                     : std::filesystem::path();
}

void Globo::deleteTemporaryCurveFiles(const char* extension)
{
    const std::filesystem::path folder = curveFolder();
    if (!folder.empty()) RemoveCurveFiles(folder, extension);
}

void Globo::DeleteEqualMagnitudeFiles() { deleteTemporaryCurveFiles(".mgt"); }

// Leaves the text mode: marks, cursor and flag go back together. It runs on a right click, after
// the caption dialog, and when the command is chosen a second time.
void Globo::RimuoviInsertesto()
{
    setChecked("mnuDida", "InserTesto", false);
    Picture1->unsetCursor();
    m_window.InsertTextMode = false;
}

// Tells by the window title whether a map is there to be marked. The titles "Mappa" and "Zoom" are
// set in OpenMapWindow, zoom and GoToZoomLevel; a changed title must be changed here too.
bool Globo::ToggleObserverMarkOnOpenMap()
{
    const QString caption = windowTitle();
    if (caption != QLatin1String("Mappa") && caption != QLatin1String("Zoom")) return false;
    ToggleObserverMark();
    return true;
}

void Globo::ToggleObserverMark()
{
    orvo::ToggleObserverMark(host().eclipse(), m_picture);
    Picture1->update();
}

void Globo::moveSiteTo(float lon, float lat)
{
    EclipseState& state = host().eclipse();
    // The first toggle acts at the old site and the second at the new one, so the coordinates may
    // change only between the two.
    ToggleObserverMark();
    state.SiteLongitude = lon;
    state.SiteLatitude = lat;
    ToggleObserverMark();
}

void Globo::ObserveInSkyView(bool instantSet)
{
    EclipseState& state = host().eclipse();
    Azimutale* view = state.SkyViewOpen ? host().frameWidget()->findChild<Azimutale*>() : nullptr;
    if (view) {
        // An open view is redrawn where it stands, at the date and time it
        // shows (or the local maximum just set); the map stays in front for
        // the next click.
        const bool wasBusy = state.Busy;
        // While Busy is set the picture's mouse handlers return at once, so a click during the
        // redraw starts no second observation. The earlier value is put back because the flag is
        // shared.
        state.Busy = true;
        view->DrawLocalSkyView();
        view->UpdateSkyViewStatusBar();
        state.Busy = wasBusy;
    } else {
        // A view opened now shows the instant it keeps (the selected
        // eclipse's, or the one it showed last) unless the click set one:
        // its date is only known once it has been drawn from that instant.
        view = OpenSkyView(host(), instantSet);
        if (!view) return;
    }
    // The occasional site shown as such on the view's and the event list's
    // site buttons, and in the site panels of the other eclipse windows.
    view->SyncSiteButtons();
    view->RefreshSitePanelsElsewhere();
}

// Ctrl is tested before Alt and Alt before Shift, so with several keys held only the first one
// counts. Ctrl works on both kinds of map, Alt and Shift only on a solar one. A right click ends
// the text mode even while the map is busy, because that comes before the test.
void Globo::Picture1_MouseDown(int button, int shift, float x, float y)
{
    EclipseState& state = host().eclipse();
    if (button == MapPictureView::kRightButton) RimuoviInsertesto();
    if (state.Busy || state.PresentationRunning) return;
    if (button != MapPictureView::kLeftButton) return;
    bool observed = false;
    bool showSky = true;
    bool instantSet = false;
    if (shift & MapPictureView::kCtrlBit) {
        // Uses the coordinates stored by the last mouse move, the same ones the status bar shows,
        // and not the position of the click itself.
        moveSiteTo(m_window.MouseLon, m_window.MouseLat);
        // A failed save is only reported; the observation goes on with the new site.
        if (const Status saved = CompleteOccasionalMapSite(state, host().services().files); !saved)
            host().services().messages->error(this, QString::fromStdString(saved.error().message()));
        observed = true;
    } else if ((shift & MapPictureView::kAltBit) && solar()) {
        moveSiteTo(m_window.MouseLon, m_window.MouseLat);
        const MapPointObservation seen = ObserveLocalMaximumAtMapPoint(state, host().services().files);
        if (!seen.Found && !seen.Message.empty())
            host().services().messages->titled(this, QString::fromStdString(seen.MessageTitle),
                                               QString::fromStdString(seen.Message));
        observed = true;
        // Without a local maximum there is no instant to show.
        instantSet = showSky = seen.Found;
    } else if ((shift & MapPictureView::kShiftBit) && solar()) {
        m_window.ZoomDragActive = true;
        m_window.ZoomCentreX = x;
        m_window.ZoomCentreY = y;
        m_window.ZoomRadius = 0.0f;
    }
    if (observed) {
        // What follows uses the site's exact place on the map.
        ProjectDegrees(state.MapView, state.SiteLongitude, state.SiteLatitude, x, y);
        if (showSky) ObserveInSkyView(instantSet);
    }
    // In text mode the click fixes where the caption goes and opens the dialog. Combined with Ctrl
    // or Alt, the caption goes to the site just observed, since x and y were replaced above.
    if (m_window.InsertTextMode) {
        state.MapView.CaptionX = x;
        state.MapView.CaptionY = y;
        m_window.InsertTextMode = false;
        openCaptionDialog();
        return;
    }
    // The sky view now lies over the map and takes the button's release,
    // which would have taken the hint away again.
    if (observed && showSky) return;
    const QPointF at = m_picture.toPixels(x, y);
    const QPointF gap = m_picture.toPixels(m_window.LabelGapX, m_window.LabelGapY);
    // The hint opens towards the centre of the map, so that it stays inside the picture. For a
    // click at pixel 600 in the lower half, with a gap of 10 and a label 135 high, its top is 600
    // - 10 - 135 = 455; left and right are chosen in the same way.
    const double top = y >= static_cast<float>(state.MapView.CentreY) ? at.y() - gap.y() - Label1->height() : at.y() + gap.y();
    const double left = x < static_cast<float>(state.MapView.CentreX) ? at.x() + gap.x() : at.x() - gap.x() - Label1->width();
    Label1->move(static_cast<int>(left), static_cast<int>(top));
    Label1->show();
    Label1->raise();
}

// Drawn in Xor mode, so drawing the same circle a second time brings back the pixels beneath and
// no copy of the map is needed. Colour and mode are put back because the picture is shared with
// the other drawing.
void Globo::drawZoomCircle(float radius)
{
    const MapColour fore = m_picture.ForeColour();
    const MapDrawMode mode = m_picture.DrawMode();
    m_picture.SetForeColour(PaletteColour(15));
    m_picture.SetDrawMode(MapDrawMode::Xor);
    m_picture.Circle(m_window.ZoomCentreX, m_window.ZoomCentreY, radius, PaletteColour(15));
    m_picture.SetForeColour(fore);
    m_picture.SetDrawMode(mode);
    Picture1->update();
}

void Globo::eraseZoomCircle()
{
    // ZoomRadius must still be the radius last drawn; any other value would leave the old circle
    // and add a new one. Zero means that no circle is on the map.
    if (m_window.ZoomRadius > 0.0f) drawZoomCircle(m_window.ZoomRadius);
}

void Globo::Picture1_MouseMove(int, int shift, float x, float y)
{
    EclipseState& state = host().eclipse();
    Label1->hide();
    if (state.Busy || state.PresentationRunning) return;
    if (m_window.ZoomDragActive && (shift & MapPictureView::kShiftBit) && m_window.ZoomCentreX != 0.0f) {
        // The old circle goes before the radius changes. From a centre at (100, 100) with the
        // pointer at (130, 140) the new radius is 50; a radius of 0 is stored without drawing
        // anything.
        eraseZoomCircle();
        const float r = static_cast<float>(std::hypot(x - m_window.ZoomCentreX, y - m_window.ZoomCentreY));
        if (r > 0.0f) drawZoomCircle(r);
        m_window.ZoomRadius = r;
    }
    double lon = 0.0;
    double lat = 0.0;
    MapPixelToGeographic(state.MapView, x, y, lon, lat);
    // Kept for Picture1_MouseDown, which moves the site to these values.
    m_window.MouseLon = static_cast<float>(lon);
    m_window.MouseLat = static_cast<float>(lat);
    panel(QStringLiteral("CoordiLongi"))
        ->setText(QString::fromStdString(PointerLongitudeText(lon, kUserDecimalSeparator)));
    panel(QStringLiteral("CoordiLati"))->setText(QString::fromStdString(PointerLatitudeText(lat, kUserDecimalSeparator)));
}

void Globo::Picture1_MouseUp(int button, int shift, float, float)
{
    EclipseState& state = host().eclipse();
    if (state.Busy || state.PresentationRunning) return;
    Label1->hide();
    if (button == MapPictureView::kRightButton) {
        if ((shift & MapPictureView::kShiftBit) && solar()) {
            // Shift and the right button step through the levels already made, with CycleUpward
            // giving the direction. A negative result means there is no level to go to. Without
            // Shift the right button shows the list of windows.
            const int level = NextCycledLevel(state.MapIndex, state.MapView.DeepestLevel, m_window.CycleUpward);
            if (level >= 0) GoToZoomLevel(level);
        } else {
            showWindowListPopup(this, QStringLiteral("Fi&nestre"), QCursor::pos());
        }
        return;
    }
    if (button != MapPictureView::kLeftButton || !m_window.ZoomDragActive) return;
    // Shift must still be held at the release for the zoom to take place. Letting it go first is
    // the way to cancel: the circle is erased and the drag forgotten.
    if (shift & MapPictureView::kShiftBit) {
        zoom();
        return;
    }
    eraseZoomCircle();
    m_window.ZoomDragActive = false;
    m_window.ZoomCentreX = m_window.ZoomCentreY = m_window.ZoomRadius = 0.0f;
}

// A level just drawn or restored from the cache holds no time curves, so their commands start
// unchecked again. The umbra command is left as it is when the eclipse type is 1.
void Globo::resetTimeCurveCommands()
{
    EclipseState& state = host().eclipse();
    showEntry("mnuOutlinePenombra", true, true);
    setChecked("mnuOutlinePenombra", "CurvTempPen", false);
    button(QStringLiteral("CurvTempPen"))->setEnabled(true);
    if (state.Solar.EclipseType > 1) {
        entry(QStringLiteral("mnuOutlineOmbra"))->setEnabled(true);
        setChecked("mnuOutlineOmbra", "CurTemOmb", false);
        button(QStringLiteral("CurTemOmb"))->setEnabled(true);
    }
}

void Globo::setLevelHelpContext(int context)
{
    Picture1->setProperty("helpContext", context);
    setHelpContext(context);
}

// Enabling does not switch on all regions: UpdatePlaceMenuState leaves those with an empty
// selection disabled. Disabling the menu above the regions also stops their shortcuts, through
// withinOpenMenus.
void Globo::setPlaceCommands(bool enabled)
{
    entry(QStringLiteral("mnuCitta"))->setEnabled(enabled);
    if (enabled) {
        UpdatePlaceMenuState();
    } else {
        for (const char* key : {"Ita", "Eur", "Usa", "Atr"}) button(QString::fromLatin1(key))->setEnabled(false);
    }
}

void Globo::zoom()
{
    EclipseState& state = host().eclipse();
    Picture1->setCursor(Qt::WaitCursor);
    m_window.ZoomDragActive = false;
    // The circle is erased while its radius is still known, and before the check, so that a
    // refused zoom leaves no trace on the map either.
    eraseZoomCircle();
    const ZoomCheck check = CheckZoom(state.MapView, state.MapIndex, m_window.ZoomRadius);
    m_window.ZoomRadius = 0.0f;
    if (check.Refusal != ZoomRefusal::None) {
        host().services().messages->beep();
        Picture1->unsetCursor();
        return;
    }
    // RefreshZoomMenu, cacheLevel and the drawing below work from the shared state, so the new
    // level has to be entered there first. The level is cached as soon as it is drawn, before
    // curves, places and the mark are added.
    ApplyZoom(state, m_window.ZoomCentreX, m_window.ZoomCentreY, check.Factor);
    m_window.CycleUpward = false;
    setLevelHelpContext(kZoomHelpContext);
    RefreshZoomMenu();
    setWindowTitle(QStringLiteral("Zoom"));
    DrawSolarLevel(state, m_picture, &m_wait);
    cacheLevel();
    RedrawEqualMagnitudeCurvesIfChecked();
    DrawSelectedPlaces();
    ToggleObserverMark();
    entry(QStringLiteral("mnu_zoom"))->setEnabled(true);
    resetTimeCurveCommands();
    setPlaceCommands(true);
    Picture1->unsetCursor();
    Picture1->update();
}

// Goes to a level that was made before, without computing it again: its image comes from the cache
// and only the overlays are drawn. Levels outside 0 to DeepestLevel are ignored.
void Globo::GoToZoomLevel(int level)
{
    EclipseState& state = host().eclipse();
    if (level < 0 || level > state.MapView.DeepestLevel) return;
    setCursor(Qt::WaitCursor);
    state.MapIndex = level;
    RefreshZoomMenu();
    resetTimeCurveCommands();
    // Called while the old view still applies; the call at the end works with the restored one.
    // Moving it below RestoreMapLevel would put the first toggle at the wrong place.
    ToggleObserverMark();
    RestoreMapLevel(state.MapView, level);
    restoreLevel();
    if (level > 0) {
        setWindowTitle(QStringLiteral("Zoom"));
        DrawSelectedPlaces();
        setLevelHelpContext(kZoomHelpContext);
        setPlaceCommands(true);
    } else {
        setWindowTitle(QStringLiteral("Mappa"));
        setLevelHelpContext(kSolarHelpContext);
        setPlaceCommands(false);
        // City commands are off on level 0, so only the nation names are drawn here. On deeper
        // levels DrawSelectedPlaces receives the nations together with the regions.
        if (entry(QStringLiteral("mnuOceNaz"))->isChecked()) {
            orvo::DrawNationNames(state, m_picture, nationRecords());
            Picture1->update();
        }
    }
    RedrawEqualMagnitudeCurvesIfChecked();
    ToggleObserverMark();
    unsetCursor();
}

// With level 2 of a deepest 3, entries 0 to 3 are visible, entry 2 is checked and both zoom
// buttons are enabled; on level 3 ZoomPiu is disabled, on level 0 ZoomMeno.
void Globo::RefreshZoomMenu()
{
    const EclipseState& state = host().eclipse();
    const int level = state.MapIndex;
    const int deepest = state.MapView.DeepestLevel;
    entry(QStringLiteral("numero_zoom_") + QString::number(level))->setText(QStringLiteral("Zoom &") +
                                                                             QString::number(level));
    for (int n = 0; n < kZoomEntries; ++n) {
        QAction* a = entry(QStringLiteral("numero_zoom_") + QString::number(n));
        a->setVisible(n <= deepest);
        a->setChecked(n == level);
    }
    button(QStringLiteral("ZoomPiu"))->setEnabled(level < deepest);
    button(QStringLiteral("ZoomMeno"))->setEnabled(level > 0);
}

void Globo::numero_zoom_Click(int n)
{
    EclipseState& state = host().eclipse();
    if (n == state.MapIndex || state.PresentationRunning) {
        // Choosing a checkable entry has already flipped its check. When the level does not
        // change, the marks must be set again or the current level would appear unchecked.
        RefreshZoomMenu();
        return;
    }
    GoToZoomLevel(n);
}

void Globo::openCaptionDialog()
{
    HelpService* help = host().services().help;
    frmDida dialog(
        host().eclipse(), m_picture, this,
        [this](QFont& font, QColor& colour) {
            bool ok = false;
            const QFont chosen = QFontDialog::getFont(&ok, font, this, QStringLiteral("Fonts"));
            if (!ok) return false;
            font = chosen;
            // The standard font dialog has no colour: the colour dialog
            // follows it, and cancelling it keeps the colour shown.
            const QColor picked = QColorDialog::getColor(colour, this, QStringLiteral("Colore"));
            if (picked.isValid()) colour = picked;
            return true;
        },
        [help](int topic) {
            if (help) help->showTopic(topic);
        });
    // Has to run before exec(), which does not return until the dialog is closed.
    if (m_captionDialogHook) m_captionDialogHook(dialog);
    dialog.exec();
    RimuoviInsertesto();
    entry(QStringLiteral("mnuDida"))->setEnabled(true);
    button(QStringLiteral("InserTesto"))->setEnabled(true);
    Picture1->update();
}

void Globo::Toolbar1_ButtonClick(const QString& key)
{
    if (key == QLatin1String("ZoomPiu") || key == QLatin1String("ZoomMeno")) {
        const int level = host().eclipse().MapIndex + (key == QLatin1String("ZoomPiu") ? 1 : -1);
        if (level >= 0 && level <= host().eclipse().MapView.DeepestLevel) GoToZoomLevel(level);
        Picture1->setEnabled(true);
        return;
    }
    if (key == QLatin1String("EsciGlobo")) {
        finezona_Click();
        return;
    }
    if (key == QLatin1String("LimCol") || key == QLatin1String("Printa")) yieldToEvents();
    for (const KeyEntry& k : kKeyEntries) {
        if (key != QLatin1String(k.key)) continue;
        QAction* e = entry(QString::fromLatin1(k.entry));
        // The button's own check follows the entry's once the command ran.
        if (QAction* b = button(key); b && b->isCheckable() && e) b->setChecked(e->isChecked());
        if (e && e->isEnabled()) e->trigger();
        break;
    }
    Picture1->setEnabled(true);
}

// When a slot runs, Qt has already flipped the entry. A refusal flips it back, which does not
// trigger the command again; otherwise the button takes over the entry's state. The slot goes on
// only when this returns true.
bool Globo::acceptToggle(const char* entryName, const char* buttonKey)
{
    QAction* e = entry(QString::fromLatin1(entryName));
    if (refused()) {
        e->setChecked(!e->isChecked());
        return false;
    }
    button(QString::fromLatin1(buttonKey))->setChecked(e->isChecked());
    yieldToEvents();
    return true;
}

void Globo::drawOverlays()
{
    DrawSelectedPlaces();
    ValutaConi();
    RedrawEqualMagnitudeCurvesIfChecked();
}

// The time curves need no erasing of their own: the cached level does not contain them, so
// restoring it drops them. The other overlays are then drawn again and the time of the last
// section is cleared.
void Globo::restoreWithoutTimeCurves()
{
    panel(QStringLiteral("lblGloboTU"))->clear();
    restoreLevel();
    RedrawEqualMagnitudeCurvesIfChecked();
    DrawMapLabels();
    ToggleObserverMark();
}

// No single region is erased or added. The level is restored and the overlays drawn by the current
// checks, so one path serves both switching a region on and switching it off.
void Globo::scegli_Click(PlaceRegion region)
{
    const PlaceRegionInfo& r = kPlaceRegionTable[static_cast<std::size_t>(region)];
    if (!acceptToggle(r.MenuEntry, r.ButtonKey)) return;
    ToggleObserverMark();
    restoreLevel();
    drawOverlays();
    ToggleObserverMark();
}

void Globo::selezloca_Click()
{
    if (refused()) return;
    {
        SelectCitta chooser(host(), this);
        connect(&chooser, &SelectCitta::placesSaved, this, [this](PlaceRegion region, bool empty) {
            // An emptied region is no longer drawn.
            const PlaceRegionInfo& r = kPlaceRegionTable[static_cast<std::size_t>(region)];
            if (empty) setChecked(r.MenuEntry, r.ButtonKey, false);
            UpdatePlaceMenuState();
        });
        chooser.exec();
    }
    ToggleObserverMark();
    restoreLevel();
    setCursor(Qt::WaitCursor);
    drawOverlays();
    ToggleObserverMark();
    unsetCursor();
}

void Globo::mnuOceNaz_Click()
{
    if (!acceptToggle("mnuOceNaz", "OceNaz")) return;
    restoreLevel();
    drawOverlays();
    ToggleObserverMark();
    unsetCursor();
}

void Globo::totacolor_Click()
{
    if (refused()) return;
    yieldToEvents();
    {
        ZoomOpz dialog(host(), this);
        dialog.exec();
    }
    // Nothing is redrawn unless the edit was accepted. redrawLevelAfterStyleEdit clears the flag
    // at its end, so one acceptance causes one redraw.
    if (host().eclipse().MapStyle.EditAccepted) redrawLevelAfterStyleEdit();
}

void Globo::redrawLevelAfterStyleEdit()
{
    EclipseState& state = host().eclipse();
    setCursor(Qt::WaitCursor);
    if (solar()) {
        DrawSolarLevel(state, m_picture, &m_wait);
        // The cached copy still has the old colours and must be replaced, or the next restoreLevel
        // would bring them back. For a lunar map DrawLunarMap fills the cache itself.
        cacheLevel();
        if (state.MapIndex > 0) DrawSelectedPlaces();
        ValutaConi();
        RedrawEqualMagnitudeCurvesIfChecked();
        ToggleObserverMark();
    } else {
        DrawLunarMap();
    }
    if (entry(QStringLiteral("mnuOceNaz"))->isChecked()) {
        orvo::DrawNationNames(state, m_picture, nationRecords());
        Picture1->update();
    }
    state.MapStyle.EditAccepted = false;
    unsetCursor();
}

void Globo::mnuDida_Click()
{
    if (refused()) {
        // The entry was flipped by the click; it is set back to the mode that is really active.
        entry(QStringLiteral("mnuDida"))->setChecked(m_window.InsertTextMode);
        return;
    }
    if (m_window.InsertTextMode) {
        RimuoviInsertesto();
        return;
    }
    Picture1->setCursor(Qt::IBeamCursor);
    setChecked("mnuDida", "InserTesto", true);
    // The mode waits for the next left click on the map, where Picture1_MouseDown records the
    // position and opens the caption dialog.
    m_window.InsertTextMode = true;
}

// Only raises a flag for the running series to notice. It does not ask refused(), which is true
// during the very presentation it is meant to stop.
void Globo::mnuStop_Click() { host().eclipse().OutlineStop = true; }

void Globo::mnuInfo_Click() { host().services().help->showTopic(helpContext()); }

void Globo::stampazona_Click()
{
    if (refused()) return;
    PrinterService* service = host().services().printer;
    if (!service) return;
    // A copy, so that the printed image stays the same whatever is drawn on the map meanwhile.
    const QImage image = m_picture.image().copy();
    const QString caption = panel(QStringLiteral("lblGloboCaption"))->text();
    // The map scaled to the printable area and centred, the eclipse title
    // under it; the toolbar hidden while it prints.
    service->printPicture(this, QSizeF(image.size()), [&](QPainter& p, const QRectF& page) {
        Toolbar1->hide();
        QFont title(QStringLiteral("Arial"));
        title.setPointSizeF(8.25);
        title.setBold(true);
        p.setFont(title);
        // Room for the title is taken from the page before the map is fitted. With a line height
        // of 20 the strip is 30 high, and the text's baseline lies 24 below the lower edge of the
        // map.
        const double titleHeight = QFontMetricsF(title, p.device()).height() * 1.5;
        const QRectF area(page.topLeft(), QSizeF(page.width(), std::max(1.0, page.height() - titleHeight)));
        const QRectF target = fitCentred(QSizeF(image.size()), area);
        p.drawImage(target, image);
        p.drawText(QPointF(target.left(), target.bottom() + titleHeight * 0.8), caption);
    });
    // Outside the callback, so the toolbar is shown again also when the callback was not run.
    Toolbar1->show();
}

void Globo::finezona_Click() { unload(); }

// A window closed during a presentation or a running computation would vanish under the code that
// is still using it.
bool Globo::queryClose() { return !refused(); }

// Reaches every limits window under the main frame; without a frame it does nothing.
void Globo::setLimitsMapCommands(bool enabled)
{
    if (QWidget* frame = host().frameWidget())
        for (Limiti* limits : frame->findChildren<Limiti*>()) limits->setMapCommands(enabled);
}

// The outline dialog goes first, since it uses the map and its files. The curve files are removed
// while curveFolder() still gives their path; releasing m_curveFolder then deletes the folder
// itself, and the path in the state is cleared so that nobody writes there any more.
void Globo::unloaded()
{
    EclipseState& state = host().eclipse();
    UnloadOutline();
    deleteTemporaryCurveFiles(".scz");
    deleteTemporaryCurveFiles(".out");
    state.OutlineSeriesCount = 0;
    DeleteEqualMagnitudeFiles();
    state.OutlineUmbraMode = false;
    state.OutlinePenumbraMode = false;
    setLimitsMapCommands(true);
    m_curveFolder.reset();
    state.MapCurveFolder.clear();
    state.MapOpen = false;
    if (state.Map == this) state.Map = nullptr;
}

Globo* DrawSolarEclipseMap(WindowHost& host)
{
    // Null when no window was opened or when the one returned is not a map; the caller gets null
    // too and nothing is drawn.
    auto* map = qobject_cast<Globo*>(host.showWindow(QStringLiteral("Globo")));
    if (!map) return nullptr;
    map->DrawSolarMap();
    return map;
}

Globo* DrawLunarEclipseMap(WindowHost& host)
{
    EclipseState& state = host.eclipse();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Requested before the window is opened, under its own wait cursor, which is taken off again
    // before showWindow so that the override cursors stay paired.
    DemandMoonHorizonCurve(state, LunarPhase::Maximum);
    QApplication::restoreOverrideCursor();
    auto* map = qobject_cast<Globo*>(host.showWindow(QStringLiteral("Globo")));
    if (!map) return nullptr;
    map->DrawLunarMap();
    return map;
}

}  // namespace orvo
