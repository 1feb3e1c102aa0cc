/*
 * Builds the window that draws reports and limit listings of the selected eclipse, and routes its
 * commands to the calculation routines. Menu entries and toolbar buttons share one set of
 * handlers: a button looks up its menu entry and triggers it. A handler passes the shared
 * EclipseState and this window, as a ReportSink, to a routine, which writes back through calls
 * such as print() and addListRow(). Text goes into the image m_image, which paintEvent copies to
 * the screen, while rows go into List1. Observing, charting and saving notes then read those rows
 * back. Sizes cross the sink interface in twips and are turned into pixels here.
 */
#include "eclipse/windows/Limiti.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/Globo.hpp"
#include "eclipse/map/ZoomOpz.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Eclittica.hpp"
#include "eclipse/windows/ecliptic_chart.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "eclipse/windows/general_circumstances.hpp"
#include "eclipse/windows/lunar_local_circumstances.hpp"
#include "frame/Icons.hpp"
#include "platform/DevicePicture.hpp"
#include "platform/twips.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

// The row of a horizon list that stands for the sub-lunar point.
constexpr int kSubLunarRow = 146;
// Heights of the window in twips: the first is its opening height, the second the tallest it can
// be dragged. At 15 twips a pixel they are 307 and 353 pixels.
constexpr double kDesignHeightTwips = 4605;
constexpr double kMaxHeightTwips = 5295;
constexpr double kBottomGapTwips = 600;
constexpr double kWindowFontPoints = 8.25;
constexpr int kTipIntervalMs = 500;
const char* const kListTag = "Per osservare: Doppio clic o Invio";

// The key ties three things together: the action's place in m_buttons, its object name, and its
// row in kKeyEntries. A key without a row there gives a button that does nothing when clicked.
struct Button {
    const char* key;
    const char* tip;
    const char* icon;
};
// The order here is the order on the toolbar. Tips hold accented letters and are read as UTF-8,
// while keys and icon names are read as Latin-1 and so stay plain ASCII.
constexpr Button kButtons[] = {
    {"CircGen", "Circostanze generali", "eclissi"},
    {"CircLoc", "Circostanze locali", "coordinate"},
    {"LinTotSol", "Linea totalità", "terminatore"},
    {"LimOmbNord", "Limiti ombra nord", "nodi"},
    {"LimOmbSud", "Limiti ombra sud", "nodi"},
    {"LimPenNord", "Limiti penombra nord", "declinazione"},
    {"LimPenSud", "Limiti penombra sud", "declinazione"},
    {"MaxSorTram", "Massimo al sorgere o al tramonto", "effemeridi"},
    {"InFinSorTram", "Inizio/Fine al sorgere o al tramonto", "calendario"},
    {"InEclParz", "Inizio eclisse parziale", "fasi"},
    {"FinEclParz", "Fine eclisse parziale", "fasi"},
    {"InEclTot", "Inizio eclisse totale", "librazione"},
    {"FinEclTot", "Fine eclisse totale", "librazione"},
    {"MaxEcliLun", "Massimo dell'eclisse", "colongitudine"},
    {"Osserva", "Osserva la fase evidenziata in lista", "visibilita"},
    {"LimCol", "Imposta limiti e colori della mappa", "configurazione"},
    {"Mappa", "Mappa", "zoom"},
    {"Grafico", "Grafico eclitticale", "disegni"},
    {"Blocco", "Blocco Note", "informazioni"},
    {"Esci", "Chiude la finestra limiti", "orvo"},
};

// The entry each toolbar key runs.
struct KeyEntry {
    const char* key;
    const char* entry;
};
// The entry names must match those registered in the constructor's menus, since both are joined by
// text at run time. For example "LimOmbNord" leads to "disp_ombra_nord", whose action calls
// disp_ombra_Click(LimitSide::North).
constexpr KeyEntry kKeyEntries[] = {
    {"CircGen", "circost_gen"},       {"CircLoc", "circost_loc"},     {"LinTotSol", "disp_totalita"},
    {"LimOmbNord", "disp_ombra_nord"}, {"LimOmbSud", "disp_ombra_sud"}, {"LimPenNord", "disp_penombra_nord"},
    {"LimPenSud", "disp_penombra_sud"}, {"MaxSorTram", "disp_massimo_st"}, {"InFinSorTram", "disp_inizio_st"},
    {"InEclParz", "ineclpar"},         {"FinEclParz", "fineclpar"},     {"InEclTot", "inecltot"},
    {"FinEclTot", "finecltot"},        {"MaxEcliLun", "maxecl"},        {"Osserva", "mnuosserva"},
    {"LimCol", "opzcolor"},            {"Mappa", "disp_mappa"},         {"Grafico", "eclitticale"},
    {"Blocco", "mnunotelimiti"},       {"Esci", "set_fine"},
};

}  // namespace

// The build order matters. Menus come first because the connections look entries up by name, the
// toolbar and child widgets follow, and Form_Load runs last because it switches entries and
// buttons and writes to the status bar.
Limiti::Limiti(WindowHost& host) : ChildWindow(host, QStringLiteral("Limiti"), kSolarHelpContext)
{
    setWindowTitle(QStringLiteral("LIMITI"));
    setFont(courierBold(kWindowFontPoints));
    setWindowFlags(windowFlags() & ~(Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));

    // Menus.
    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("Limiti_menus"));
    const auto add = [this](QMenu* menu, const char* name, const char* caption) {
        return addNamedEntry(m_menus, menu, name, caption, m_entries);
    };
    // A null parent puts the menu on the menu bar. The menu's own action is registered under its
    // name, so a whole submenu such as "disp_ombra" can be hidden or disabled through entry() like
    // a plain command.
    const auto sub = [this](QMenu* parent, const char* name, const char* caption) {
        QMenu* m = parent ? parent->addMenu(QString::fromUtf8(caption)) : m_menus->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m_entries.insert(m->objectName(), m->menuAction());
        return m;
    };
    // Separators are registered too, so that Form_Load can hide "sep5" together with the solar
    // commands it sets apart.
    const auto separator = [this](QMenu* menu, const char* name) {
        QAction* s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        m_entries.insert(s->objectName(), s);
    };
    QMenu* circ = sub(nullptr, "set_circostanze", "&Circostanze");
    add(circ, "circost_gen", "Circostanze &Generali");
    add(circ, "circost_loc", "Circostanze &Locali")->setShortcut(QKeySequence(Qt::Key_F2));
    separator(circ, "sep1");
    add(circ, "ineclpar", "&Inizio Eclisse Parziale");
    add(circ, "fineclpar", "&Fine Eclisse Parziale");
    add(circ, "disp_totalita", "Linea &Totalita`");
    QMenu* ombra = sub(circ, "disp_ombra", "Limiti &Ombra");
    add(ombra, "disp_ombra_nord", "&Nord");
    add(ombra, "disp_ombra_sud", "&Sud");
    separator(circ, "sep3");
    add(circ, "inecltot", "Inizio Eclisse &Totale");
    add(circ, "finecltot", "Fine Eclisse T&otale");
    QMenu* penombra = sub(circ, "disp_penombra", "Limiti &Penombra");
    add(penombra, "disp_penombra_nord", "&Nord");
    add(penombra, "disp_penombra_sud", "&Sud");
    separator(circ, "sep4");
    add(circ, "maxecl", "&Massimo dell'Eclisse");
    add(circ, "disp_massimo_st", "Massimo al &Sorg./Tram.");
    add(circ, "disp_inizio_st", "&Inizio/Fine al Sorg./Tram.");
    separator(circ, "sep5");
    add(circ, "set_fine", "&Chiudi Limiti")->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    add(nullptr, "mnuosserva", "&Osserva");
    QMenu* opzioni = sub(nullptr, "set_globo_opzioni", "Op&zioni Mappa");
    add(opzioni, "opzcolor", "Limiti e &Colori");
    add(nullptr, "disp_mappa", "&Mappa");
    // Starts hidden and is revealed through showChartEntry(). Form_Load does not touch its
    // visibility.
    add(nullptr, "eclitticale", "&Grafico")->setVisible(false);
    add(nullptr, "mnunotelimiti", "&Blocco Note");
    add(nullptr, "finlista", "Fi&nestre");
    add(nullptr, "set_opz_lim", "&Help");
    // With this context F2 and Ctrl+C act when the focus is in this window or one of its children,
    // so they do not collide with the same keys in other windows of the program.
    for (QAction* a : m_entries) a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Adding the actions to the window itself makes it the widget whose focus counts for the
    // shortcut context set above.
    for (QAction* a : m_entries) addAction(a);

    connect(entry("circost_gen"), &QAction::triggered, this, &Limiti::circost_gen_Click);
    connect(entry("circost_loc"), &QAction::triggered, this, &Limiti::circost_loc_Click);
    connect(entry("mnunotelimiti"), &QAction::triggered, this, &Limiti::mnunotelimiti_Click);
    connect(entry("disp_totalita"), &QAction::triggered, this, &Limiti::disp_totalita_Click);
    connect(entry("disp_ombra_nord"), &QAction::triggered, this, [this] { disp_ombra_Click(LimitSide::North); });
    connect(entry("disp_ombra_sud"), &QAction::triggered, this, [this] { disp_ombra_Click(LimitSide::South); });
    connect(entry("disp_penombra_nord"), &QAction::triggered, this, [this] { disp_penombra_Click(LimitSide::North); });
    connect(entry("disp_penombra_sud"), &QAction::triggered, this, [this] { disp_penombra_Click(LimitSide::South); });
    connect(entry("disp_massimo_st"), &QAction::triggered, this, &Limiti::disp_massimo_st_Click);
    connect(entry("disp_inizio_st"), &QAction::triggered, this, &Limiti::disp_inizio_st_Click);
    connect(entry("ineclpar"), &QAction::triggered, this, [this] { ListMoonHorizon(LunarPhase::PartialBegin); });
    connect(entry("fineclpar"), &QAction::triggered, this, [this] { ListMoonHorizon(LunarPhase::PartialEnd); });
    connect(entry("inecltot"), &QAction::triggered, this, [this] { ListMoonHorizon(LunarPhase::TotalBegin); });
    connect(entry("finecltot"), &QAction::triggered, this, [this] { ListMoonHorizon(LunarPhase::TotalEnd); });
    connect(entry("maxecl"), &QAction::triggered, this, [this] { ListMoonHorizon(LunarPhase::Maximum); });
    connect(entry("eclitticale"), &QAction::triggered, this, &Limiti::eclitticale_Click);
    connect(entry("set_opz_lim"), &QAction::triggered, this, &Limiti::set_opz_lim_Click);
    connect(entry("disp_mappa"), &QAction::triggered, this, &Limiti::disp_mappa_Click);
    connect(entry("mnuosserva"), &QAction::triggered, this, &Limiti::ObserveSelectedEntry);
    connect(entry("opzcolor"), &QAction::triggered, this, &Limiti::opzcolor_Click);
    // Leaving is refused while a presentation runs, the same rule queryClose() applies to other
    // ways of closing.
    connect(entry("set_fine"), &QAction::triggered, this, [this] {
        if (!this->host().eclipse().PresentationRunning) unload();
    });
    connect(entry("finlista"), &QAction::triggered, this,
            [this] { showWindowListPopup(this, QStringLiteral("Fi&nestre"), QCursor::pos()); });

    // Toolbar: one icon a button, the tip its text.
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(16, 16));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const Button& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* act = Toolbar1->addAction(programIcon(host.services().files.programDir(), QString::fromLatin1(b.icon)),
                                           QString());
        act->setObjectName(QStringLiteral("Toolbar1_") + key);
        act->setToolTip(QString::fromUtf8(b.tip));
        m_buttons.insert(key, act);
        // The key is captured by value because the loop variable is gone by the time the button is
        // clicked.
        connect(act, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(font());
    List1->setProperty("Tag", QString::fromUtf8(kListTag));
    // Mouse events of an item view arrive at its viewport and key events at the view itself, so
    // both get the event filter. Tracking makes moves arrive with no button held, which the hover
    // tip depends on.
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    List1->hide();
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        if (!busy()) ObserveSelectedEntry();
    });

    // These labels belong to the Moon horizon listings. They start hidden, ListMoonHorizon fills
    // and places them, and the other reports hide them again.
    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->hide();
        return l;
    };
    lblValZenit = label("lblValZenit", "");
    lblValZenit->setProperty("Tag", QStringLiteral("Per osservare: Doppio clic"));
    lblValZenit->setFrameShape(QFrame::Box);
    lblValZenit->installEventFilter(this);
    // A label does not paint its own background by default; without this the white Window colour
    // set below would not show.
    lblValZenit->setAutoFillBackground(true);
    {
        QPalette p = lblValZenit->palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, QColor(0x40, 0x40, 0x40));
        lblValZenit->setPalette(p);
    }
    lblLonLat = label("lblLonLat", "  Longit.           Latit.");
    {
        QPalette p = lblLonLat->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        lblLonLat->setPalette(p);
    }
    lblZenit = label("lblZenit", "Allo Zenit");
    lblSorTram = label("lblSorTram", "Al Sorgere e al Tramonto");

    StatusBar1 = new SiteStatusBar(this, true, host.screenTwipsPerPixel());

    // The filters installed above can already deliver events before this line, which is why
    // eventFilter() tests m_tip for null.
    m_tip = new HoverTip(this, kTipIntervalMs);
    m_tip->picture()->installEventFilter(this);
    setMouseTracking(true);

    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    popup->watch(List1->viewport());
    popup->watch(Toolbar1);
    popup->watch(StatusBar1);
    for (QLabel* l : {lblValZenit, lblLonLat, lblZenit, lblSorTram}) popup->watch(l);

    // Centred in the frame's area, its bottom 600 twips above the area's.
    const double tpp = host.screenTwipsPerPixel();
    // Stands in when the frame has no QMdiArea: a 1024 by 768 pixel area, converted to twips.
    double areaWidth = 1024 * tpp;
    double areaHeight = 768 * tpp;
    if (auto* area = host.frameWidget()->findChild<QMdiArea*>()) {
        areaWidth = area->viewport()->width() * tpp;
        areaHeight = area->viewport()->height() * tpp;
    }
    // At 15 twips a pixel the fallback area is 15360 by 11520 twips, giving left = (15360 - 9825)
    // / 2 = 2767.5 and top = 11520 - 600 - 4605 = 6315. The lower bound of 0 keeps the top left
    // corner inside an area smaller than the window.
    const double left = std::max(0.0, (areaWidth - kWidthTwips) / 2);
    const double top = std::max(0.0, areaHeight - kBottomGapTwips - kDesignHeightTwips);
    setDesign(kWidthTwips, kDesignHeightTwips, left, top, false, Scaling::None);
    resize(px(kWidthTwips), px(kDesignHeightTwips));
    // Called directly because Qt holds back the resize event of a widget that is not yet shown,
    // and a report may be printed before then.
    growSurface();
    Form_Load();
}

// Truncates toward zero, so 50 twips at 15 twips a pixel become 3 pixels.
int Limiti::px(double twips) const { return static_cast<int>(twips / host().screenTwipsPerPixel()); }

// Both lookups give null for an unknown name. Callers that use the result without a test rely on
// the names registered in the constructor.
QAction* Limiti::entry(const QString& name) const { return m_entries.value(name, nullptr); }
QAction* Limiti::button(const QString& key) const { return m_buttons.value(key, nullptr); }

// Can be run again after another eclipse is selected: it sets both visibility and enabled state
// for the commands it lists, so nothing is left over from the previous kind of eclipse.
void Limiti::Form_Load()
{
    EclipseState& state = host().eclipse();
    state.LimitiOpen = true;
    const LimitsLayout l = LimitsLayoutOf(state);
    SetLimitsMapFlags(state, l);
    // Looks the name up among entries and buttons alike and skips a miss, so the lists below can
    // mix menu names and toolbar keys.
    const auto show = [this](const char* name, bool visible, bool enabled) {
        const QString n = QString::fromLatin1(name);
        if (QAction* a = entry(n)) {
            a->setVisible(visible);
            a->setEnabled(enabled);
        }
        if (QAction* b = button(n)) {
            b->setVisible(visible);
            b->setEnabled(enabled);
        }
    };
    const bool solar = !l.Lunar;
    // A lunar phase command is hidden for a solar eclipse, and for a lunar one it is shown but
    // greyed when the layout says the phase does not occur.
    for (const char* n : {"ineclpar", "InEclParz", "fineclpar", "FinEclParz"}) show(n, l.Lunar, l.UmbralEnabled);
    for (const char* n : {"inecltot", "InEclTot", "finecltot", "FinEclTot"}) show(n, l.Lunar, l.TotalEnabled);
    for (const char* n : {"maxecl", "MaxEcliLun"}) show(n, l.Lunar, true);
    for (const char* n : {"circost_loc", "CircLoc"}) show(n, true, l.LocalEnabled);
    for (const char* n : {"disp_totalita", "LinTotSol"}) show(n, solar, l.CentralLineEnabled);
    // The two umbra buttons are listed beside the submenu because disabling the submenu's action
    // leaves the toolbar actions as they were. The penumbra line below does the same.
    for (const char* n : {"disp_ombra", "LimOmbNord", "LimOmbSud"}) show(n, solar, l.UmbraLimitsEnabled);
    for (const char* n : {"disp_penombra", "LimPenNord", "LimPenSud", "disp_massimo_st", "MaxSorTram",
                          "disp_inizio_st", "InFinSorTram", "sep5"})
        show(n, solar, true);
    if (solar) {
        state.ListHeader = "Data       Istante(T.U.)   Long.°         Lat.°      Durata    Magnit.";
        button(QStringLiteral("Grafico"))->setEnabled(false);
    }
    for (const char* n : {"mnuosserva", "Osserva"}) show(n, true, true);
    for (const char* n : {"opzcolor", "LimCol"}) show(n, true, true);
    // Keeps the map from being asked for a second time if this runs while the map window is open.
    for (const char* n : {"disp_mappa", "Mappa"}) show(n, true, !state.MapOpen);
    StatusBar1->raise();
    refreshSitePanels();
    StatusBar1->setDeltaT(QString::fromStdString(LimitsDeltaTPanelText(state)));
}

void Limiti::showChartEntry(bool visible) { entry(QStringLiteral("eclitticale"))->setVisible(visible); }

void Limiti::setChartEnabled(bool enabled)
{
    entry(QStringLiteral("eclitticale"))->setEnabled(enabled);
    button(QStringLiteral("Grafico"))->setEnabled(enabled);
}

// True while a calculation or a presentation is under way. Handlers that open other windows or
// observe a row test it first, because events are still processed during long work and a click
// could otherwise start a second command inside the first.
bool Limiti::busy() const { return host().eclipse().Busy || host().eclipse().PresentationRunning; }

void Limiti::refreshSitePanels() { StatusBar1->showSite(host().eclipse(), false); }

void Limiti::showSiteSetElsewhere() { StatusBar1->showSite(host().eclipse(), true); }

void Limiti::ShowGeneralCircumstances()
{
    EclipseState& state = host().eclipse();
    setWindowTitle(QStringLiteral("Limiti"));
    // The labels describe a horizon listing and would otherwise stay on top of the new report.
    for (QLabel* l : {lblSorTram, lblLonLat, lblZenit, lblValZenit}) l->hide();
    if (state.Kind == EclipseKind::Solar)
        ShowSolarGeneralCircumstances(state, *this);
    else
        ShowLunarGeneralCircumstances(state, *this);
    StatusBar1->setDeltaT(QString::fromStdString(LimitsDeltaTPanelText(state)));
}

// Selects the current eclipse anew before drawing, so the report does not depend on what an
// earlier command left in the state. A message from the selection is shown but does not stop the
// report.
void Limiti::circost_gen_Click()
{
    EclipseState& state = host().eclipse();
    setCursor(Qt::WaitCursor);
    // While the chart window is open the command stays off, since eclitticale_Click would refuse
    // it anyway.
    if (!state.ChartShown) setChartEnabled(true);
    const std::string message = SelectEclipse(state, state.SelectedIndex);
    if (!message.empty()) host().services().messages->notice(this, QString::fromStdString(message));
    ShowGeneralCircumstances();
    raise();
    unsetCursor();
}

void Limiti::circost_loc_Click()
{
    EclipseState& state = host().eclipse();
    // Cleared before the calculation and read again at the end, so the chart command comes back
    // only when the flag was set in between.
    state.ChartAvailable = false;
    setCursor(Qt::WaitCursor);
    setChartEnabled(false);
    yieldToEvents();
    if (state.Kind == EclipseKind::Solar) {
        for (QLabel* l : {lblSorTram, lblLonLat, lblZenit, lblValZenit}) l->hide();
        const SolarLocalOutcome out = ShowSolarLocalCircumstances(state, host().services().files, this);
        if (!out.Message.empty())
            host().services().messages->titled(
                this, QString::fromStdString(out.MessageTitle),
                QString::fromStdString(out.Message).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else {
        const LunarLocalOutcome out = ShowLunarLocalCircumstances(state, this);
        if (out.Visible) {
            // The labels go only when the local report was really shown. Otherwise a horizon
            // listing already on screen keeps them.
            hideHorizonLabels();
        } else if (!out.Message.empty()) {
            // The wait cursor is dropped first so that it does not remain while the user has a
            // message to answer.
            unsetCursor();
            host().services().messages->titled(this, QString::fromLatin1(kLunarLocalTitle),
                                               QString::fromStdString(out.Message));
        }
    }
    if (state.ChartAvailable) setChartEnabled(true);
    unsetCursor();
}

void Limiti::hideHorizonLabels()
{
    for (QLabel* l : {lblSorTram, lblLonLat, lblZenit, lblValZenit}) l->hide();
}

// An empty message means the listing succeeded: the horizon labels go and the list takes the
// focus, so arrow keys and Enter work at once. Otherwise the message is shown, the labels and
// focus stay as they were, and the caller gets false.
bool Limiti::listed(const LimitListing& listing)
{
    if (listing.Message.empty()) {
        hideHorizonLabels();
        List1->setFocus();
        return true;
    }
    host().services().messages->titled(this, QString::fromLatin1(kLimitsMessageTitle),
                                       QString::fromStdString(listing.Message));
    return false;
}

// The chart command is switched off before the work and stays off even if the listing ends in a
// message, because these rows belong to a solar curve and the chart takes lunar ones.
void Limiti::disp_totalita_Click()
{
    setChartEnabled(false);
    yieldToEvents();
    setCursor(Qt::WaitCursor);
    listed(ListCentralLine(host().eclipse(), *this));
    unsetCursor();
}

// Unlike disp_totalita_Click, this touches the chart command only after a successful listing, and
// restores the cursor before any message appears. disp_penombra_Click follows the same order.
void Limiti::disp_ombra_Click(LimitSide side)
{
    setCursor(Qt::WaitCursor);
    const LimitListing l = ListUmbraLimit(host().eclipse(), *this, side);
    unsetCursor();
    if (listed(l)) {
        setChartEnabled(false);
        yieldToEvents();
    }
}

void Limiti::disp_penombra_Click(LimitSide side)
{
    setCursor(Qt::WaitCursor);
    const LimitListing l = ListPenumbraLimit(host().eclipse(), *this, side);
    unsetCursor();
    if (listed(l)) {
        setChartEnabled(false);
        yieldToEvents();
    }
}

void Limiti::disp_massimo_st_Click()
{
    setChartEnabled(false);
    yieldToEvents();
    setCursor(Qt::WaitCursor);
    listed(ListMaximumAtRiseSetCurve(host().eclipse(), *this));
    unsetCursor();
}

void Limiti::disp_inizio_st_Click()
{
    setChartEnabled(false);
    yieldToEvents();
    setCursor(Qt::WaitCursor);
    listed(ListBeginEndAtRiseSetCurve(host().eclipse(), *this));
    unsetCursor();
}

// Lists where the Moon is on the horizon at the given phase and frames the list with its labels.
// The listing runs first because the labels are placed from the geometry it returns and from where
// List1 then stands.
void Limiti::ListMoonHorizon(LunarPhase phase)
{
    setChartEnabled(false);
    yieldToEvents();
    setCursor(Qt::WaitCursor);
    const HorizonListing l = ListMoonHorizonCurve(host().eclipse(), *this, phase);
    lblValZenit->setText(QString::fromStdString(l.ZenithText));
    // An empty caption keeps the text already in the label, whereas the value above is replaced
    // even by an empty one.
    if (!l.ZenithCaption.empty()) lblZenit->setText(QString::fromStdString(l.ZenithCaption));
    constexpr double kLabelLeftTwips = 50.0;
    const int listTop = px(l.ListTop);
    // Must follow the text changes and come before the moves, which use the labels' new heights.
    for (QLabel* label : {lblSorTram, lblLonLat, lblZenit, lblValZenit}) label->adjustSize();
    lblSorTram->move(px(kLabelLeftTwips), listTop);
    // Sits directly above the list. With a list top of 1500 twips at 15 twips a pixel and a label
    // 14 pixels high, y is 100 - 14 = 86.
    lblLonLat->move(px(l.ListLeft), listTop - lblSorTram->height());
    // QRect::bottom() is the last row inside the rectangle, so one more is the first free pixel: a
    // list at 100 with height 200 ends at 299 and the label starts at 300.
    lblZenit->move(px(kLabelLeftTwips), List1->geometry().bottom() + 1);
    lblValZenit->setGeometry(px(l.ListLeft), lblZenit->y(), px(l.ListWidth), lblValZenit->height());
    for (QLabel* label : {lblSorTram, lblLonLat, lblZenit, lblValZenit}) {
        label->show();
        label->raise();
    }
    List1->setFocus();
    unsetCursor();
}

// Saves the report text together with the rows in their listed order. The rows are read from List1
// whether or not it is visible, and an empty list gives no rows.
void Limiti::mnunotelimiti_Click()
{
    const EclipseState& state = host().eclipse();
    std::vector<std::string> rows;
    for (int i = 0; i < List1->count(); ++i) rows.push_back(List1->item(i)->text().toStdString());
    writeAndOpenNotes(host(), this, kLimitsNotesFile, LimitsNotesText(state.ReportText, rows));
}

void Limiti::setMapCommands(bool enabled)
{
    for (const char* n : {"set_globo_opzioni", "disp_mappa"}) entry(QString::fromLatin1(n))->setEnabled(enabled);
    for (const char* k : {"LimCol", "Mappa"}) button(QString::fromLatin1(k))->setEnabled(enabled);
}

void Limiti::disp_mappa_Click()
{
    EclipseState& state = host().eclipse();
    if (busy() || state.MapOpen) return;
    // No other command of this window runs while the map is drawn: its
    // menus are hidden (each shown again as it was) and its map commands
    // stay disabled until the map closes.
    setMapCommands(false);
    // Remembers each entry's visibility, because some may be hidden already; showing them all
    // afterwards would reveal the chart entry for an eclipse that has none.
    std::vector<std::pair<QAction*, bool>> hidden;
    for (const char* n : {"mnuosserva", "set_circostanze", "set_globo_opzioni", "disp_mappa", "eclitticale",
                          "mnunotelimiti"}) {
        QAction* menu = entry(QString::fromLatin1(n));
        hidden.emplace_back(menu, menu->isVisible());
        menu->setVisible(false);
    }
    yieldToEvents();
    const Globo* map = state.Kind == EclipseKind::Solar ? DrawSolarEclipseMap(host()) : DrawLunarEclipseMap(host());
    // Without a map no map window will close later to turn the commands back on, so it is done
    // here. With a map they stay disabled, though the menus reappear in either case.
    if (!map) setMapCommands(true);
    for (const auto& [menu, visible] : hidden) menu->setVisible(visible);
    unsetCursor();
}

// The topic is chosen at the time of the call, as the window is built with the solar help context
// whatever the eclipse.
void Limiti::set_opz_lim_Click()
{
    const bool lunar = host().eclipse().Kind == EclipseKind::Lunar;
    host().services().help->showTopic(lunar ? kLunarHelpContext : kSolarHelpContext);
}

void Limiti::eclitticale_Click()
{
    EclipseState& state = host().eclipse();
    if (state.Kind != EclipseKind::Lunar || state.ChartShown) return;
    std::vector<std::string> rows;
    for (int i = 0; i < List1->count(); ++i) rows.push_back(List1->item(i)->text().toStdString());
    // The chart is computed from the text of the rows, so it depends on which listing is on
    // screen. No result means the rows do not fit.
    const std::optional<EclipticChartLegend> legend = ComputeEclipticChart(state, rows);
    if (!legend) {
        // Not a list of instants the chart can place.
        host().services().messages->beep();
        return;
    }
    auto* chart = qobject_cast<Eclittica*>(host().showWindow(QStringLiteral("Eclittica")));
    // Leaves before any flag changes, so ChartShown does not claim a chart that failed to open.
    if (!chart) return;
    chart->ShowEclipticChart(*legend);
    state.ChartShown = true;
    setChartEnabled(false);
    state.SkyRecomputeInstant = true;
}

// Runs the command through its menu entry, so a button and its entry share one handler, and an
// entry that is disabled also blocks its button.
void Limiti::Toolbar1_ButtonClick(const QString& key)
{
    if (busy()) return;
    for (const KeyEntry& k : kKeyEntries) {
        if (key != QLatin1String(k.key)) continue;
        if (QAction* a = entry(QString::fromLatin1(k.entry)); a && a->isEnabled()) a->trigger();
        return;
    }
}

void Limiti::opzcolor_Click()
{
    // The style is only stored here; the map draws with it when it opens.
    if (busy()) return;
    // The command can also come from the menu, so the button is pressed by hand to show that its
    // dialog is open. The lookup may give null, hence the tests.
    auto* pressed = qobject_cast<QToolButton*>(Toolbar1->widgetForAction(button(QStringLiteral("LimCol"))));
    if (pressed) pressed->setDown(true);
    yieldToEvents();
    {
        ZoomOpz dialog(host(), this);
        dialog.exec();
    }
    if (pressed) pressed->setDown(false);
}

// Shared by the double click, the Enter key, the menu and the toolbar. List rows count from 0 here
// but from 1 in ObserveLimitsListEntry, so the first row is passed as 1. With no selection
// currentRow() is -1 and nothing happens.
void Limiti::ObserveSelectedEntry()
{
    m_tip->armOrHide(true, nullptr);
    if (busy() || List1->currentRow() < 0) return;
    ObserveLimitsListEntry(host(), List1->currentRow() + 1);
}

bool Limiti::queryClose() { return !host().eclipse().PresentationRunning; }

// The map (with its time-curve dialog) and the ecliptic chart have closed with it.
void Limiti::unloaded() { host().eclipse().LimitiOpen = false; }

// The site may have been changed in another window while this one was in the background.
void Limiti::activated() { refreshSitePanels(); }

bool Limiti::event(QEvent* e)
{
    if (e->type() == QEvent::FocusIn) refreshSitePanels();
    return ChildWindow::event(e);
}

void Limiti::mouseMoveEvent(QMouseEvent* e)
{
    m_tip->armOrHide(true, nullptr);
    ChildWindow::mouseMoveEvent(e);
}

void Limiti::keyPressEvent(QKeyEvent* e)
{
    m_tip->armOrHide(true, nullptr);
    ChildWindow::keyPressEvent(e);
}

bool Limiti::eventFilter(QObject* watched, QEvent* e)
{
    // Events can arrive from the list and the zenith label while the constructor is still running
    // and no tip exists.
    if (!m_tip) return ChildWindow::eventFilter(watched, e);
    // A double click on the zenith value observes the sub-lunar point.
    if (watched == lblValZenit && e->type() == QEvent::MouseButtonDblClick) {
        if (!busy()) ObserveLimitsListEntry(host(), kSubLunarRow);
        // Returning true ends the event here, so the label gets no further handling of it.
        return true;
    }
    m_tip->followPointer(watched, e, List1);
    if (watched == List1 && e->type() == QEvent::KeyPress) {
        m_tip->armOrHide(true, nullptr);
        const auto* key = static_cast<QKeyEvent*>(e);
        // Covers both the main Return key and the keypad's Enter. The key is consumed even while
        // busy, so the list does not act on it either.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (!busy()) ObserveSelectedEntry();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, e);
}

void Limiti::resizeEvent(QResizeEvent* e)
{
    ChildWindow::resizeEvent(e);
    // The explicit QWidget::width() is needed because this class's own width() returns twips. A
    // height that is not positive falls back to the size hint.
    const int menuHeight = m_menus->heightForWidth(QWidget::width());
    m_menus->setGeometry(0, 0, QWidget::width(), menuHeight > 0 ? menuHeight : m_menus->sizeHint().height());
    const QSize bar = Toolbar1->sizeHint();
    // Centred under the menu bar: a 400 pixel toolbar in a 655 pixel window starts at x = 127. If
    // it is wider than the window it starts at 0 and is cut at the right.
    Toolbar1->setGeometry(std::max(0, (QWidget::width() - bar.width()) / 2), m_menus->height(), bar.width(),
                          bar.height());
    const int barHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, QWidget::height() - barHeight, QWidget::width(), barHeight);
    growSurface();
}

// The surface keeps its drawing and grows with the window; it is drawn at
// the screen's pixel density.
void Limiti::growSurface()
{
    // Size in logical pixels, to compare with the widget's own. A shrinking window returns early
    // below, so what was drawn outside it reappears when it grows again. A changed pixel ratio
    // forces a new image even at the same size.
    const QSize shown = logicalSize(m_image);
    const qreal ratio = devicePixelRatioF();
    const bool sameRatio = m_image.isNull() || m_image.devicePixelRatio() == ratio;
    if (sameRatio && shown.width() >= QWidget::width() && shown.height() >= QWidget::height()) return;
    // Each side takes the larger value: a 655 by 307 surface in a 600 by 353 window becomes 655 by
    // 353. The last argument is pixels per inch, 1440 / 15 = 96 at 15 twips a pixel, so that point
    // sizes on the image match the twips layout.
    QImage grown = devicePicture(shown.expandedTo(QWidget::size()), ratio, kTwipsPerInch / host().screenTwipsPerPixel());
    grown.fill(palette().color(QPalette::Window));
    // The old drawing goes over the fresh background. On the first call there is none to copy.
    if (!m_image.isNull()) QPainter(&grown).drawImage(0, 0, m_image);
    m_image = grown;
}

// The window can be resized, up to 9825 x 5295 twips; its frame in the
// program's area follows the same bounds.
void Limiti::showEvent(QShowEvent* e)
{
    ChildWindow::showEvent(e);
    // The bounds are set at the first showing only, when the window still has its design size and
    // its frame exists to be measured.
    if (m_sized) return;
    m_sized = true;
    const QSize design = size();
    // At 15 twips a pixel this gives 327 by 153 pixels, and the largest size is 655 by 353.
    const QSize smallest(px(kWidthTwips) / 2, px(kDesignHeightTwips) / 2);
    const QSize largest(px(kWidthTwips), px(kMaxHeightTwips));
    setMinimumSize(smallest);
    setMaximumSize(largest);
    if (QWidget* frame = parentWidget()) {
        // What the frame adds around the window, such as title bar and borders. Adding it to both
        // bounds stops the frame from being dragged past the size the window accepts.
        const QSize extra = frame->size() - design;
        frame->setMinimumSize(smallest + extra);
        frame->setMaximumSize(largest + extra);
    }
}

void Limiti::paintEvent(QPaintEvent* e)
{
    // The base class paints first, so that the report image lies on top of its background.
    ChildWindow::paintEvent(e);
    QPainter(this).drawImage(0, 0, m_image);
}

// ---- The report surface -----------------------------------------------

QFont Limiti::reportFont() const { return courierBold(m_points); }

// Erases the drawing and returns the print position to the top left corner. Text size and colour
// stay as last set, and the list is not touched.
void Limiti::clear()
{
    m_image.fill(palette().color(QPalette::Window));
    m_x = m_y = 0.0;
    update();
}

void Limiti::setTextSize(double points) { m_points = points; }

void Limiti::setTextColour(int paletteIndex)
{
    // An index outside the palette falls back to black, so paletteColour() in print() always gets
    // a valid one.
    m_colour = paletteIndex >= 0 && paletteIndex < kPaletteColourCount ? paletteIndex : kPaletteBlack;
}

void Limiti::setPrintPosition(double xTwips, double yTwips)
{
    m_x = xTwips;
    m_y = yTwips;
}

// Draws at the current position and moves it on: to the start of the next line for LineEnd::End,
// otherwise to the end of the text so that the next call continues the line. Text beyond the image
// is cut off, as printing does not enlarge the surface.
void Limiti::print(const std::string& text, LineEnd end)
{
    const QString t = QString::fromStdString(text);
    {
        QPainter p(&m_image);
        p.setFont(reportFont());
        p.setPen(paletteColour(m_colour));
        const QFontMetricsF fm(reportFont(), &m_image);
        const double tpp = host().screenTwipsPerPixel();
        // The position is the top of the line, but drawText() wants the baseline. With m_y = 300
        // at 15 twips a pixel and an ascent of 10 pixels, the baseline is 20 + 10 = 30.
        p.drawText(QPointF(m_x / tpp, m_y / tpp + fm.ascent()), t);
    }
    if (end == LineEnd::End) {
        // An empty text still moves down a full line. A font 14 pixels high moves m_y by 210 twips
        // at 15 twips a pixel.
        m_y += textHeight(text.empty() ? std::string(" ") : text);
        m_x = 0.0;
    } else {
        m_x += textWidth(text);
    }
    update();
}

// Measured against the image, with the same font that print() draws with, so a width used for
// alignment matches the drawn text.
double Limiti::textWidth(const std::string& text) const
{
    return QFontMetricsF(reportFont(), &m_image).horizontalAdvance(QString::fromStdString(text)) *
           host().screenTwipsPerPixel();
}

// One line's height for the current font, whatever the text; line breaks inside it are not
// counted.
double Limiti::textHeight(const std::string&) const
{
    return QFontMetricsF(reportFont(), &m_image).height() * host().screenTwipsPerPixel();
}

double Limiti::width() const { return QWidget::width() * host().screenTwipsPerPixel(); }

// The toolbar's bottom edge from the top of the window, menu bar included: a 22 pixel menu bar
// over a 24 pixel toolbar gives 46 * 15 = 690 twips. Reports can start below this.
double Limiti::toolbarHeight() const
{
    return (Toolbar1->y() + Toolbar1->height()) * host().screenTwipsPerPixel();
}

void Limiti::showList(bool visible) { List1->setVisible(visible); }

void Limiti::setListFont(const std::string& fontName, bool bold)
{
    // Starts from the list's present font, so its size is kept while family and weight change.
    QFont f = List1->font();
    f.setFamily(QString::fromStdString(fontName));
    f.setBold(bold);
    List1->setFont(f);
}

void Limiti::clearList() { List1->clear(); }

void Limiti::addListRow(const std::string& row) { List1->addItem(QString::fromStdString(row)); }

void Limiti::selectListRow(int index)
{
    // An index outside the list clears the selection, and ObserveSelectedEntry then does nothing.
    List1->setCurrentRow(index >= 0 && index < List1->count() ? index : -1);
}

void Limiti::setListGeometry(double widthTwips, double heightTwips, double topTwips, double leftTwips)
{
    // The rows' height as drawn plus the list's frame.
    List1->setGeometry(px(leftTwips), px(topTwips), px(widthTwips), px(heightTwips) + 2 * List1->frameWidth());
}

}  // namespace orvo
