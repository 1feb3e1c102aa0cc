/*
 * Shows the sky above an observing site at one instant of an eclipse: a drawn picture with menus,
 * a toolbar and two bars of readouts around it. Instant, site, time zone and Delta T live in the
 * session state returned by host().eclipse(), which other windows share; the view itself keeps
 * only its display switches, the last computed frame and some layout memory. A typical command
 * changes the session, then calls DrawLocalSkyView, which computes a frame, paints it, fills the
 * labels and ends in Form_Resize. Site and zone changes are followed by UpdateSkyViewStatusBar,
 * and Delta T changes by showDeltaTPanel, because the drawing pass does not fill those panels.
 * Running motion is a timer that repeats such a pass and holds Busy, which stops the window from
 * closing.
 */
#include "eclipse/sky/Azimutale.hpp"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QKeySequence>
#include <QApplication>
#include <QScreen>
#include <QToolBar>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/windows/eclipse_info_box.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/sky/sky_layout.hpp"
#include "eclipse/sky/sky_site_bar.hpp"
#include "eclipse/sky/sky_steps.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/InputAnno.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "platform/Boxes.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 221;
// Form_Load also copies this into the session's SkyViewCaption, and the motion code builds and
// restores the title from that copy.
constexpr const char* kCaption = "Rappresentazione Altazimutale";
// The picture's own background before the first drawing.
constexpr Rgb kPictureBackground{0, 100, 200};
// Stands in while the picture label has no usable size of its own, as in Form_Load, which runs
// before any layout.
const QSize kPictureDesignSize(586, 336);
// The lengths named in twips become pixels by dividing by the host's twips per pixel and dropping
// the fraction. At 15 twips per pixel a gap of 130 gives 8 pixels, and the restored left edge of
// -80 gives -5.
constexpr double kDesignWidthTwips = 12000;
constexpr double kDesignHeightTwips = 8400;
constexpr double kLabelGapTwips = 130;
constexpr double kPictureGapTwips = 50;
constexpr double kBottomRoomTwips = 500;
constexpr double kSideTwips = 200;
constexpr double kRestoredLeftTwips = -80;
// A divisor, not a factor: a picture 600 pixels high gives a restored window 400 pixels high.
constexpr double kRestoredHeightOfPicture = 1.5;
constexpr double kScrollBarRightTwips = 100;
constexpr double kPrintFontPoints = 8.25;
constexpr double kStepDialogLeftTwips = 2565;
constexpr double kStepDialogTopTwips = 1635;
// The motion's pace: one pass every 25 ms, 40 passes a second. A pass with
// its redraw takes well under a millisecond here, so passes as fast as the
// machine allows would run the eclipse by in a blink.
constexpr int kMotionPassMs = 25;

// The key does double duty: Toolbar1_ButtonClick dispatches on it, and "Toolbar1_" plus the key is
// the action's object name, by which the rest of the class finds it. Renaming a key means changing
// those places as well, since the lookups use the result without a null test.
struct Button {
    const char* key;  // empty: a separator
    const char* tip;
    const char* glyph;
};
// The order here is the order on the toolbar. Keys that begin with "Moto" become checkable and
// join the exclusive motion group, so another button must not take that prefix by chance.
constexpr Button kButtons[] = {
    {"", "", ""},
    {"CoordIstant", "Coordin. equat. ed eclittic. del Sole e della Luna", "α"},
    {"SetAltre", "Imposta altra località di osservazione", "⌂"},
    {"SetIntervalli", "Imposta intervalli (T.U., Long., Lat.)", "↔"},
    {"MotoAvanti", "Moto T.U. avanti", "▶"},
    {"MotoStop", "Moto T.U. Stop", "■"},
    {"MotoIndietro", "Moto T.U. indietro", "◀"},
    {"ZoomPiu", "Ingrandisce", "+"},
    {"ZoomMeno", "Riduce", "−"},
    {"UTpiu", "Incrementa T.U.", "T+"},
    {"UTmeno", "Decrementa T.U.", "T−"},
    {"LongMeno", "Osserva più a Ovest (Longitudine)", "W"},
    {"LongPiu", "Osserva più a Est (Longitudine)", "E"},
    {"LatiPiu", "Osserva più a Nord (Latitudine)", "N"},
    {"LatiMeno", "Osserva più a Sud (Latitudine)", "S"},
    {"", "", ""},
    {"Printa", "Stampa", "St"},
    {"Aiuto", "Info sul contenuto", "?"},
    {"Esci", "Chiudi Altazimutale", "×"},
};

// The key becomes the label's object name and is also what the double-click handlers compare
// against.
struct Panel {
    const char* key;
    const char* tip;
};
constexpr Panel kPanels1[] = {
    {"lblData", "Data"},
    {"lblUniversal", "Tempo Universale (T.U.)"},
    {"lblLocal", "Tempo Locale"},
    {"lblOraLegale", "Ora Locale"},
    {"lblSideral", "Tempo Siderale Locale Apparente"},
    {"lblDelta", "Delta[T]"},
};
constexpr Panel kPanels2[] = {
    {"lblLocalita", "Località"},
    {"lblLongit", "Longitudine"},
    {"lblLatit", "Latitudine"},
    {"lblAltezza", "Altezza s.l.m. in metri"},
    {"lblFuso", "Fuso locale"},
    {"lblGradi", "Temperatura atmosfera"},
    {"lblPress", "Pressione atmosferica"},
};

// A toolbar button's glyph, drawn at the screen's pixel density.
QIcon glyphIcon(const QString& glyph)
{
    // The pixmap gets 24 by 24 logical pixels times the ratio, and the ratio is set on it so that
    // the painter still works in logical units. At a ratio of 2 it holds 48 by 48 real pixels
    // while the text rectangle stays 24 by 24.
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap pm(QSize(24, 24) * ratio);
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = p.font();
    // Two-character glyphs such as "T+" or "St" need the smaller size to fit the 24-pixel square.
    f.setPixelSize(glyph.size() > 1 ? 12 : 18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 40, 120));
    p.drawText(QRect(0, 0, 24, 24), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---------------------------------------------------------------------------

SkyPanelBar::SkyPanelBar(QWidget* parent) : QFrame(parent)
{
    // addPanel casts layout() to QHBoxLayout without a check, so the bar must keep this kind of
    // layout.
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
}

// The label belongs to the bar and can be found again under its key. Equal stretch shares out
// spare width, the event filter brings double-clicks to the bar, and m_keys records the order in
// which Stampa later walks the panels.
QLabel* SkyPanelBar::addPanel(const QString& key, const QString& tip)
{
    auto* l = new QLabel(this);
    l->setObjectName(key);
    l->setToolTip(tip);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(1);
    l->installEventFilter(this);
    static_cast<QHBoxLayout*>(layout())->addWidget(l, 1);
    m_keys << key;
    return l;
}

// Gives null for an unknown key. setText and setRaised tolerate that, but several callers use the
// result directly, so the keys they pass must exist in kPanels1 or kPanels2.
QLabel* SkyPanelBar::panel(const QString& key) const { return findChild<QLabel*>(key); }

void SkyPanelBar::setText(const QString& key, const QString& text)
{
    if (QLabel* l = panel(key)) {
        l->setText(text);
        // Leaves a quarter more than the text's width, plus the frame and 8 pixels, so that small
        // changes in the text do not crowd the panel. A text 80 pixels wide in a frame 1 pixel
        // thick asks for 100 + 2 + 8 = 110.
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(text) * 5 / 4 + 2 * l->frameWidth() + 8);
    }
}

void SkyPanelBar::setRaised(const QString& key, bool raised)
{
    if (QLabel* l = panel(key)) l->setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
}

bool SkyPanelBar::eventFilter(QObject* watched, QEvent* event)
{
    // A disabled bar sends no signal, which is how setMotionControls shuts off the panel shortcuts
    // during motion. The event is not consumed; it goes on to the base class in either case.
    if (event->type() == QEvent::MouseButtonDblClick && isEnabled())
        if (auto* l = qobject_cast<QLabel*>(watched)) emit panelDoubleClicked(l->objectName());
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

Azimutale::Azimutale(WindowHost& host) : ChildWindow(host, QStringLiteral("Azimutale"), kHelpContext)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    // The prompts raised through ask() call this member, so assigning another function here
    // replaces the input box for all of them.
    m_askText = askText;

    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("menus"));
    QMenu* file = m_fileMenu = m_menus->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    m_print = file->addAction(QStringLiteral("&Stampa"));
    m_print->setObjectName(QStringLiteral("set_stampa"));
    file->addSeparator();
    QAction* close = file->addAction(QStringLiteral("&Chiudi Altazimutale"));
    close->setObjectName(QStringLiteral("setfine_dati"));
    connect(m_print, &QAction::triggered, this, &Azimutale::set_stampa_Click);
    connect(close, &QAction::triggered, this, [this] { unload(); });

    QMenu* options = m_menus->addMenu(QStringLiteral("Op&zioni"));
    options->setObjectName(QStringLiteral("mnuOpzioni"));
    QAction* coord = options->addAction(QStringLiteral("&Coordinate Eclittiche && Equatoriali"));
    coord->setObjectName(QStringLiteral("mnuCoordinate"));
    m_steps = options->addAction(QStringLiteral("&Intervalli"));
    m_steps->setObjectName(QStringLiteral("set_step"));
    connect(coord, &QAction::triggered, this, &Azimutale::mnuCoordinate_Click);
    connect(m_steps, &QAction::triggered, this, &Azimutale::set_step_Click);

    QMenu* params = m_paramsMenu = m_menus->addMenu(QStringLiteral("&Parametri"));
    params->setObjectName(QStringLiteral("mnuParametri"));
    m_instant = params->addAction(QStringLiteral("T.&U."));
    m_instant->setObjectName(QStringLiteral("set_istante"));
    connect(m_instant, &QAction::triggered, this, &Azimutale::set_istante_Click);
    params->addSeparator();
    m_otherPlace = params->addAction(QStringLiteral("&Altra Postazione"));
    m_otherPlace->setObjectName(QStringLiteral("Set_altrapos"));
    m_otherPlace->setCheckable(true);
    connect(m_otherPlace, &QAction::triggered, this, &Azimutale::Set_altrapos_Click);
    params->addSeparator();
    m_summer = params->addAction(QStringLiteral("O&ra legale"));
    m_summer->setObjectName(QStringLiteral("set_ora_legale"));
    m_summer->setCheckable(true);
    connect(m_summer, &QAction::triggered, this, &Azimutale::set_ora_legale_Click);
    params->addSeparator();
    QMenu* zone = params->addMenu(QStringLiteral("Fuso &Locale"));
    m_zoneAuto = zone->addAction(QStringLiteral("&Automatico"));
    m_zoneAuto->setObjectName(QStringLiteral("Setfuso_autom"));
    m_zoneFixed = zone->addAction(QStringLiteral("&Fisso"));
    m_zoneFixed->setObjectName(QStringLiteral("Setfuso_fisso"));
    params->addSeparator();
    QMenu* delta = params->addMenu(QStringLiteral("Delta[&T]"));
    m_deltaAuto = delta->addAction(QStringLiteral("&Automatico"));
    m_deltaAuto->setObjectName(QStringLiteral("Setdelta_autom"));
    m_deltaFixed = delta->addAction(QStringLiteral("&Fisso"));
    m_deltaFixed->setObjectName(QStringLiteral("Setdelta_fisso"));
    // These pairs are not in an exclusive group. A click flips the clicked item before its handler
    // runs, so the handlers set both checks themselves, also when nothing is to change.
    for (QAction* a : {m_zoneAuto, m_zoneFixed, m_deltaAuto, m_deltaFixed}) a->setCheckable(true);
    connect(m_zoneAuto, &QAction::triggered, this, &Azimutale::Setfuso_autom_Click);
    connect(m_zoneFixed, &QAction::triggered, this, &Azimutale::Setfuso_fisso_Click);
    connect(m_deltaAuto, &QAction::triggered, this, &Azimutale::Setdelta_autom_Click);
    connect(m_deltaFixed, &QAction::triggered, this, &Azimutale::Setdelta_fisso_Click);
    params->addSeparator();
    QMenu* air = params->addMenu(QStringLiteral("At&mosfera"));
    m_on = air->addAction(QStringLiteral("O&N"));
    m_on->setObjectName(QStringLiteral("set_on"));
    m_off = air->addAction(QStringLiteral("O&FF"));
    m_off->setObjectName(QStringLiteral("set_off"));
    m_on->setCheckable(true);
    m_off->setCheckable(true);
    connect(m_on, &QAction::triggered, this, &Azimutale::set_on_Click);
    connect(m_off, &QAction::triggered, this, &Azimutale::set_off_Click);

    QMenu* motion = m_menus->addMenu(QStringLiteral("&Moto"));
    motion->setObjectName(QStringLiteral("mnuMoto"));
    QAction* forward = motion->addAction(QStringLiteral("Avanti"));
    forward->setObjectName(QStringLiteral("set_avanti"));
    forward->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    QAction* backward = motion->addAction(QStringLiteral("Indietro"));
    backward->setObjectName(QStringLiteral("set_indietro"));
    backward->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    QAction* stop = motion->addAction(QStringLiteral("Stop"));
    stop->setObjectName(QStringLiteral("setmoto_stop"));
    stop->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    for (QAction* a : {forward, backward, stop}) {
        // The shortcuts act only while the focus is in this window or one of its children. Adding
        // the actions to the window itself gives them that scope; otherwise they would be tied to
        // the menu alone.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    connect(forward, &QAction::triggered, this, &Azimutale::set_avanti_Click);
    connect(backward, &QAction::triggered, this, &Azimutale::set_indietro_Click);
    connect(stop, &QAction::triggered, this, &Azimutale::setmoto_stop_Click);
    m_motionTimer = new QTimer(this);
    // The timer is only prepared here; startMotion starts it and endMotion stops it.
    m_motionTimer->setInterval(kMotionPassMs);
    connect(m_motionTimer, &QTimer::timeout, this, &Azimutale::motionTick);

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Toolbar1 = new QToolBar(Picture2);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    m_motion = new QActionGroup(this);
    // Checking one motion button releases the other two, so the motion methods only ever set the
    // one they want down.
    m_motion->setExclusive(true);
    for (const Button& b : kButtons) {
        if (!*b.key) {
            Toolbar1->addSeparator();
            continue;
        }
        const QString key = QString::fromLatin1(b.key);
        QAction* a = Toolbar1->addAction(glyphIcon(QString::fromUtf8(b.glyph)), QString());
        a->setObjectName(QStringLiteral("Toolbar1_") + key);
        a->setToolTip(QString::fromUtf8(b.tip));
        // QAction emits triggered for a user's click but not for setChecked, so the handlers can
        // correct a button's state without calling themselves again.
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        if (key.startsWith(QLatin1String("Moto"))) {
            a->setCheckable(true);
            m_motion->addAction(a);
        }
    }
    // Stop starts pressed, matching a view that opens with no motion running.
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_MotoStop"))->setChecked(true);
    // Checkable so that it can stay down while the coordinates box is open; mnuCoordinate_Click
    // sets and clears it.
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_CoordIstant"))->setCheckable(true);
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_SetAltre"))->setCheckable(true);

    m_bar1 = new SkyPanelBar(this);
    m_bar1->setObjectName(QStringLiteral("StatusBar1"));
    for (const Panel& p : kPanels1) m_bar1->addPanel(QString::fromLatin1(p.key), QString::fromUtf8(p.tip));
    m_bar2 = new SkyPanelBar(this);
    m_bar2->setObjectName(QStringLiteral("StatusBar2"));
    for (const Panel& p : kPanels2) m_bar2->addPanel(QString::fromLatin1(p.key), QString::fromUtf8(p.tip));
    // Panels double as shortcuts: temperature and pressure both start the atmosphere questions,
    // the zone panel asks for a fixed zone, and the remaining ones, place, coordinates and height,
    // lead to entering an occasional site.
    connect(m_bar2, &SkyPanelBar::panelDoubleClicked, this, [this](const QString& key) {
        if (key == QLatin1String("lblGradi") || key == QLatin1String("lblPress"))
            set_on_Click();
        else if (key == QLatin1String("lblFuso"))
            Setfuso_fisso_Click();
        else
            EnterOccasionalSite();
    });
    // The date panel is the one that does nothing. Universal, local and sidereal time all lead to
    // the question for a new instant.
    connect(m_bar1, &SkyPanelBar::panelDoubleClicked, this, [this](const QString& key) {
        if (key == QLatin1String("lblOraLegale"))
            set_ora_legale_Click();
        else if (key == QLatin1String("lblDelta"))
            Setdelta_fisso_Click();
        else if (key != QLatin1String("lblData"))
            set_istante_Click();
    });

    QFont labelFont = font();
    labelFont.setBold(true);
    lblDescrEclisse = new QLabel(this);
    lblDescrEclisse->setObjectName(QStringLiteral("lblDescrEclisse"));
    lblAzSole = new QLabel(this);
    lblAzSole->setObjectName(QStringLiteral("lblAzSole"));
    lblAzLuna = new QLabel(this);
    lblAzLuna->setObjectName(QStringLiteral("lblAzLuna"));
    for (QLabel* l : {lblDescrEclisse, lblAzSole, lblAzLuna}) l->setFont(labelFont);

    PictCont = new QWidget(this);
    PictCont->setObjectName(QStringLiteral("PictCont"));
    // Picture1 is a child of PictCont, which clips it. Scrolling moves the label inside the
    // container, while the container stays where the layout put it.
    Picture1 = new QLabel(PictCont);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaledContents(false);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide();
    // The bar counts twips.
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
        Picture1->move(0, -static_cast<int>(v / this->host().screenTwipsPerPixel()));
    });

    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, lblAzSole, lblAzLuna, lblDescrEclisse, m_bar1, m_bar2,
                                                      Toolbar1, this})
        popup->watch(w);

    m_picture.setSmoothCircles(true);
    setDesign(kDesignWidthTwips, kDesignHeightTwips, 0, 0, false, Scaling::None);
    // Comes last because it fills the panels, actions and buttons created above.
    Form_Load();
}

QLabel* Azimutale::label(const QString& name) const { return findChild<QLabel*>(name); }

// Brings the controls into line with the session and resets the view's own switches and layout
// memory. It draws no sky: the picture gets a plain background, and the first real frame comes
// from DrawLocalSkyView, called by OpenSkyView.
void Azimutale::Form_Load()
{
    EclipseState& s = host().eclipse();
    s.SkyViewOpen = true;
    s.SkyAspect = kSkyAspect;
    s.SkyViewCaption = kCaption;
    m_picture.resize(kPictureDesignSize, Picture1->devicePixelRatioF());
    m_picture.Clear(MapColourOf(kPictureBackground));
    Picture1->setPixmap(QPixmap::fromImage(m_picture.image()));

    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    m_zoneAuto->setChecked(s.TimeZoneAuto);
    m_zoneFixed->setChecked(!s.TimeZoneAuto);
    if (s.DeltaTAuto) {
        // The second argument is the time from the year 2000 in centuries, so the year 2050 gives
        // 0.5.
        s.DeltaT = ComputeDeltaT(s.Ephemeris, (s.Year - 2000) / 100.0);
        m_bar1->panel(QStringLiteral("lblDelta"))->setToolTip(QStringLiteral("Delta[T] (automatico)"));
    } else {
        m_bar1->panel(QStringLiteral("lblDelta"))->setToolTip(QStringLiteral("Delta[T] (fisso)"));
    }
    m_deltaAuto->setChecked(s.DeltaTAuto);
    m_deltaFixed->setChecked(!s.DeltaTAuto);
    const DeltaTDisplay d = DisplayOfDeltaT(s.DeltaT);
    s.DeltaTHours = d.Hours;
    s.DeltaTMinutes = d.Minutes;
    s.DeltaTSignText = d.SignText;
    showDeltaTPanel();
    m_bar1->setRaised(QStringLiteral("lblDelta"), !s.DeltaTAuto);
    m_bar2->setRaised(QStringLiteral("lblFuso"), !s.TimeZoneAuto);
    // Runs once zone and Delta T are settled; the handlers that change either of them keep the
    // same order.
    SetSkyViewInstant(s, false);

    m_switches = SkyViewSwitches{};
    setZoomButtons();
    showRefractionChecks();
    m_summer->setChecked(false);
    // Form_Resize uses these three to tell the first passes after opening from a later return to
    // the normal state.
    m_resizeCount = 0;
    m_savedScroll = 0;
    m_laidOutMaximised = false;
    // Must follow the menu checks and the reset of m_switches, since it reads the automatic-zone
    // check and the refraction switch.
    UpdateSkyViewStatusBar();
}

// Zoom moves by doubling and halving and stops at 8 and at 1; the button for the direction that is
// used up is greyed.
void Azimutale::setZoomButtons()
{
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_ZoomPiu"))->setEnabled(m_switches.Zoom < 8);
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_ZoomMeno"))->setEnabled(m_switches.Zoom > 1);
}

// The full drawing pass. The frame is kept in m_frame so that a later resize can repaint it
// without computing positions again. The texts come from the same frame and switches, so picture
// and readouts agree.
void Azimutale::DrawLocalSkyView()
{
    EclipseState& s = host().eclipse();
    m_print->setEnabled(true);
    // The menu check is the source for summer time; the switch is refreshed from it at every draw,
    // so setting the check is enough to change the next frame.
    m_switches.SummerTime = m_summer->isChecked();
    m_frame = ComputeSkyView(s, m_switches);
    const SkyViewTexts t = SkyViewTextsOf(s, m_frame, m_switches);

    paintPicture();

    lblDescrEclisse->setText(q(t.Description));
    lblAzSole->setText(q(t.SunPosition));
    lblAzLuna->setText(q(t.MoonPosition));
    // Label widths must be final before Form_Resize, which centres the description and
    // right-aligns the Moon's text by them.
    for (QLabel* l : {lblDescrEclisse, lblAzSole, lblAzLuna}) l->adjustSize();
    m_bar1->setText(QStringLiteral("lblData"), q(t.Date));
    m_bar1->setText(QStringLiteral("lblUniversal"), q(t.Universal));
    m_bar1->setText(QStringLiteral("lblLocal"), q(t.Local));
    m_bar1->setText(QStringLiteral("lblSideral"), q(t.Sidereal));
    m_bar1->setText(QStringLiteral("lblOraLegale"), q(t.LegalTime));
    m_bar1->panel(QStringLiteral("lblOraLegale"))->setToolTip(q(t.LegalTimeTip));
    Form_Resize();
}

// Paints m_frame again without recomputing it. A label not yet laid out, 10 pixels wide or less,
// is replaced by the design size. The drawing surface is resized only when its size or the
// screen's pixel ratio has changed.
void Azimutale::paintPicture()
{
    // The picture at the size it is shown.
    const QSize size = Picture1->size().isValid() && Picture1->width() > 10 ? Picture1->size() : kPictureDesignSize;
    const qreal ratio = Picture1->devicePixelRatioF();
    if (m_picture.size() != size || m_picture.devicePixelRatio() != ratio) m_picture.resize(size, ratio);
    const EclipseState& s = host().eclipse();
    DrawSkyPicture(m_frame, s.SkyPrinting, s.SkyColours, m_picture);
    Picture1->setPixmap(QPixmap::fromImage(m_picture.image()));
}

// Fills the site bar from the session. The zone mode is read from the menu check, not from
// TimeZoneAuto, so callers that change the mode must set the check first.
void Azimutale::UpdateSkyViewStatusBar()
{
    const EclipseState& s = host().eclipse();
    const SkySiteBarTexts t = SkySiteBarTextsOf(s, m_switches.Refraction, m_zoneAuto->isChecked());
    m_bar2->setText(QStringLiteral("lblFuso"), q(t.Fuso));
    m_bar2->panel(QStringLiteral("lblFuso"))->setToolTip(q(t.FusoTip));
    m_bar2->setText(QStringLiteral("lblGradi"), q(t.Gradi));
    m_bar2->setText(QStringLiteral("lblPress"), q(t.Press));
    m_bar2->setText(QStringLiteral("lblAltezza"), q(t.Altezza));
    m_bar2->setText(QStringLiteral("lblLongit"), q(t.Longit));
    m_bar2->setText(QStringLiteral("lblLatit"), q(t.Latit));
    m_bar2->setText(QStringLiteral("lblLocalita"), q(t.Localita));
}

void Azimutale::EffettuaZoom()
{
    EclipseState& s = host().eclipse();
    // The flag must cover exactly this draw. It is session state, so if it stayed set, later full
    // draws would run under it too.
    s.SkyRedrawOnly = true;
    DrawLocalSkyView();
    s.SkyRedrawOnly = false;
}

void Azimutale::zoomIn()
{
    if (m_switches.Zoom < 8) m_switches.Zoom *= 2;
    setZoomButtons();
    // On reaching the limit, pending events are let through after the button is disabled and
    // before the redraw.
    if (m_switches.Zoom == 8) yieldToEvents();
    EffettuaZoom();
}

void Azimutale::zoomOut()
{
    if (m_switches.Zoom > 1) m_switches.Zoom /= 2;
    setZoomButtons();
    if (m_switches.Zoom == 1) yieldToEvents();
    EffettuaZoom();
}

void Azimutale::Toolbar1_ButtonClick(const QString& key)
{
    // This guard covers the toolbar only; the menu actions are connected straight to their
    // handlers and do not pass through it.
    if (host().eclipse().PresentationRunning) return;
    if (key == QLatin1String("CoordIstant")) {
        mnuCoordinate_Click();
    } else if (key == QLatin1String("ZoomPiu")) {
        zoomIn();
    } else if (key == QLatin1String("ZoomMeno")) {
        zoomOut();
    } else if (key == QLatin1String("Printa")) {
        set_stampa_Click();
    } else if (key == QLatin1String("Aiuto")) {
        if (HelpService* help = host().services().help) help->showTopic(kHelpContext);
    } else if (key == QLatin1String("Esci")) {
        unload();
    } else if (key == QLatin1String("MotoStop")) {
        setmoto_stop_Click();
    } else if (key == QLatin1String("MotoAvanti")) {
        set_avanti_Click();
    } else if (key == QLatin1String("MotoIndietro")) {
        set_indietro_Click();
    } else if (key == QLatin1String("SetAltre")) {
        Set_altrapos_Click();
    } else if (key == QLatin1String("SetIntervalli")) {
        set_step_Click();
    } else if (key == QLatin1String("UTpiu")) {
        StepTimeForward();
    } else if (key == QLatin1String("UTmeno")) {
        StepTimeBackward();
    } else if (key == QLatin1String("LongPiu")) {
        StepLongitudeEast();
    } else if (key == QLatin1String("LongMeno")) {
        StepLongitudeWest();
    } else if (key == QLatin1String("LatiPiu")) {
        StepLatitudeNorth();
    } else if (key == QLatin1String("LatiMeno")) {
        StepLatitudeSouth();
    }
}

void Azimutale::mnuCoordinate_Click()
{
    QAction* button = Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_CoordIstant"));
    // A toolbar click has already flipped the button, whereas the menu command has not touched it,
    // so the state is set outright for both. It is released once the box has closed.
    button->setChecked(true);
    yieldToEvents();
    if (m_showInfo)
        m_showInfo(this);
    else
        showCoordinates();
    button->setChecked(false);
}

// Collects the values the session holds for the instant last drawn and computes nothing, so the
// result is only as fresh as the last DrawLocalSkyView.
static SkyInstantCoordinates SkyInstantOf(const EclipseState& s)
{
    const SunMoonAtInstant& b = s.SkyBodies;
    SkyInstantCoordinates c;
    c.Jd = s.SkyJd;
    c.SunLongitude = b.SunLongitude;
    c.NutationLongitude = b.NutationLongitude;
    c.SunLatitude = b.SunLatitude;
    c.TopoSunRa = s.TopoSunRa;
    c.TopoSunDec = s.TopoSunDec;
    c.MoonLongitude = b.MoonLongitude;
    c.MoonLatitude = b.MoonLatitude;
    c.TopoMoonRa = s.TopoMoonRa;
    c.TopoMoonDec = s.TopoMoonDec;
    c.SunSemidiameterArcsec = b.SunSemidiameterArcsec;
    // The session's field carries no unit in its name, but it is handed on here as arcseconds. The
    // semidiameters assigned below it are separate session values that go to fields without that
    // unit.
    c.TopoMoonSemidiameterArcsec = s.TopoMoonSemidiameter;
    c.SunSemidiameter = s.SkySunSemidiameter;
    c.MoonSemidiameter = s.SkyMoonSemidiameter;
    c.MoonAltitude = s.SkyMoonAltitude;
    c.UmbraRadius = s.SkyUmbraRadius;
    c.PenumbraRadius = s.SkyPenumbraRadius;
    return c;
}

void Azimutale::showCoordinates()
{
    // The information box in its coordinate mode, at the instant last drawn.
    EclipseState& s = host().eclipse();
    s.InfoWaitMode = false;
    // Handed to the box as a function that fills its labels from the session. It holds the session
    // by reference, so the session must outlive the box.
    const auto fill = [&s](Info& box) {
        const EclipseInfoTexts t = FillEclipseInfoWindow(SkyInstantOf(s), s.Kind);
        // Pairs each label with a pointer into t, so the table must not outlive t; both end with
        // this call.
        const std::pair<QLabel*, const std::string*> labels[] = {
            {box.lblJD, &t.lblJD},           {box.lblLongSole, &t.lblLongSole}, {box.lblLatEclSole, &t.lblLatEclSole},
            {box.lblARappSole, &t.lblARappSole}, {box.lblDEappSole, &t.lblDEappSole},
            {box.lblSemidSole, &t.lblSemidSole}, {box.lblLongLuna, &t.lblLongLuna},
            {box.lblLatEclLuna, &t.lblLatEclLuna}, {box.lblARappLuna, &t.lblARappLuna},
            {box.lblDEappLuna, &t.lblDEappLuna}, {box.lblSemidLuna, &t.lblSemidLuna},
            {box.Label10, &t.Label10},       {box.lblMagnit, &t.lblMagnit},
        };
        for (const auto& [label, text] : labels) label->setText(q(*text));
        box.Label10->show();
        box.lblMagnit->show();
    };
    HelpService* help = host().services().help;
    auto* box = new Info(s, host().frameWidget(), host().screenTwipsPerPixel(), fill, [help](int topic) {
        if (help) help->showTopic(topic);
    });
    box->exec();
}

void Azimutale::set_ora_legale_Click()
{
    if (!m_summer->isCheckable()) return;
    // A click on the menu item has already flipped the check. A double-click on the bar's panel
    // has not, and in that case the sender is the bar, so the flip is done here.
    if (sender() != m_summer) m_summer->setChecked(!m_summer->isChecked());
    m_bar1->setRaised(QStringLiteral("lblOraLegale"), m_summer->isChecked());
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

// The answer may be missing or empty; the callers here treat both as a cancelled question.
std::optional<QString> Azimutale::ask(const QString& prompt, const QString& title, const QString& text)
{
    return m_askText(this, prompt, title, text);
}

// Asks again, with a beep and the same default text, until the answer is accepted or cancelled.
// value is written only on acceptance. Cancelling returns false and leaves DialogCancelled set for
// the caller to clear.
bool Azimutale::askAtmosphere(const char* prompt, const char* title, const std::string& current, int low,
                              int high, int& value)
{
    EclipseState& s = host().eclipse();
    s.DialogCancelled = false;
    for (;;) {
        const std::optional<QString> answer = ask(QString::fromUtf8(prompt), QString::fromLatin1(title), q(current));
        const AtmosphereAnswer a = ReadAtmosphereAnswer(answer ? answer->toStdString() : std::string(), low, high);
        if (a.Outcome == AtmosphereAnswer::Kind::Cancelled) {
            s.DialogCancelled = true;
            return false;
        }
        if (a.Outcome == AtmosphereAnswer::Kind::Accepted) {
            value = a.Value;
            return true;
        }
        host().services().messages->beep();
    }
}

// The accepted number goes straight into the session, since the session's field is passed as the
// output reference.
bool Azimutale::AskAirTemperature()
{
    EclipseState& s = host().eclipse();
    return askAtmosphere(kTemperaturePrompt, kTemperatureTitle, TemperatureDefault(s.AirTemperature),
                         kAirTemperatureLow, kAirTemperatureHigh, s.AirTemperature);
}

bool Azimutale::AskAtmosphericPressure()
{
    EclipseState& s = host().eclipse();
    return askAtmosphere(kPressurePrompt, kPressureTitle, PressureDefault(s.AirPressure), kAirPressureLow,
                         kAirPressureHigh, s.AirPressure);
}

// Off is the pressed-out look: the temperature and pressure panels stand raised while refraction
// is off and sunken while it is on. Both menu checks are rewritten from the switch, which is the
// value that counts.
void Azimutale::showRefractionChecks()
{
    m_on->setChecked(m_switches.Refraction);
    m_off->setChecked(!m_switches.Refraction);
    m_bar2->setRaised(QStringLiteral("lblGradi"), !m_switches.Refraction);
    m_bar2->setRaised(QStringLiteral("lblPress"), !m_switches.Refraction);
}

void Azimutale::set_on_Click()
{
    EclipseState& s = host().eclipse();
    // The click has already flipped the item's check. This puts back the true state, so the menu
    // is right while the questions are open and also if they are cancelled.
    showRefractionChecks();
    // A cancelled temperature question skips the one for pressure. The switch goes on only after
    // both have been answered.
    if (!AskAirTemperature() || !AskAtmosphericPressure()) {
        s.DialogCancelled = false;
        return;
    }
    m_switches.Refraction = true;
    showRefractionChecks();
    s.RefractionOn = true;
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

void Azimutale::set_off_Click()
{
    const bool wasOn = m_switches.Refraction;
    m_switches.Refraction = false;
    // Done before the early return: choosing OFF when it is already off would otherwise leave the
    // item unchecked.
    showRefractionChecks();
    if (!wasOn) return;
    host().eclipse().RefractionOn = false;
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

// Prints by redrawing the view in a print state and then drawing it again for the screen. Stampa
// takes the image straight from m_picture, so the first redraw must come before it. Colours 1 to 5
// are set to 0 for the print and afterwards to the fixed list below, not to values saved
// beforehand; entry 1 gets 4 and entry 5 gets 15.
void Azimutale::set_stampa_Click()
{
    EclipseState& s = host().eclipse();
    s.SkyPrinting = true;
    for (int i = 1; i <= 5; ++i) s.SkyColours.set(i, 0);
    DrawLocalSkyView();
    Stampa();
    s.SkyPrinting = false;
    const int colours[] = {4, 7, 11, 12, 15};
    for (int i = 1; i <= 5; ++i) s.SkyColours.set(i, colours[i - 1]);
    DrawLocalSkyView();
}

void Azimutale::Stampa()
{
    PrinterService* service = host().services().printer;
    // Without a printer service nothing is printed, but set_stampa_Click still brings the screen
    // colours back.
    if (!service) return;
    const QString description = lblDescrEclisse->text() +
                                (host().eclipse().Kind == EclipseKind::Solar ? QStringLiteral(" di Sole")
                                                                             : QStringLiteral(" di Luna"));
    const QSizeF layout(size());
    service->printPicture(this, layout, [&](QPainter& p, const QRectF& page) {
        // The window's layout scaled to the printable area, at its top and
        // centred across; the texts keep their size in the layout.
        QRectF target = fitCentred(layout, page);
        target.moveTop(page.top());
        p.translate(target.topLeft());
        // From here on, coordinates are window pixels. If a window 1000 by 500 is fitted into 800
        // by 400, the factor is 0.8 both ways, and labels can be drawn at their own x and y.
        p.scale(target.width() / layout.width(), target.height() / layout.height());
        // Across the page where it stands across the window.
        p.drawImage(QPoint(PictCont->x(), lblDescrEclisse->y() + lblDescrEclisse->height()), m_picture.image());
        QFont f(QStringLiteral("Arial"));
        f.setBold(false);
        f.setPointSizeF(kPrintFontPoints);
        // The metrics are taken for the window's resolution before the font is shrunk for the
        // printer, so text widths come out in window pixels like the other coordinates.
        const QFontMetricsF fm(f, this);
        // A printer turns points into many more dots than the screen does, and the painter is
        // already scaled. The point size is therefore reduced by the ratio of resolutions: with 96
        // dots per inch on screen and 1200 on paper, 8.25 becomes 0.66 points, which is 11 units
        // on both.
        f.setPointSizeF(kPrintFontPoints * logicalDpiY() / std::max(1, p.device()->logicalDpiY()));
        p.setFont(f);
        p.setPen(Qt::black);
        for (SkyPanelBar* bar : {m_bar1, m_bar2})
            for (const QString& key : bar->keys()) {
                QLabel* l = bar->panel(key);
                // drawText places the baseline, so the ascent is added to start the text at the
                // panel's top edge.
                p.drawText(QPointF(l->x(), bar->y() + fm.ascent()), l->text());
            }
        p.drawText(QPointF(lblAzSole->x(), lblAzSole->y() + fm.ascent()), lblAzSole->text());
        // The printed description has a suffix that the label lacks, so it is centred on the label
        // by its own width. For a label at 400 that is 200 wide, a text of 240 starts at 400 - 20
        // = 380.
        p.drawText(QPointF(lblDescrEclisse->x() + (lblDescrEclisse->width() - fm.horizontalAdvance(description)) / 2,
                           lblDescrEclisse->y() + fm.ascent()),
                   description);
        p.drawText(QPointF(lblAzLuna->x(), lblAzLuna->y() + fm.ascent()), lblAzLuna->text());
    });
}

void Azimutale::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

// Lays out the whole window, and is called after every drawing pass as well as on a resize. The
// strips at the top are always placed. The picture is sized only when maximised, or as long as no
// maximised layout has been made; after that the normal state keeps those positions and uses the
// scroll bar.
void Azimutale::Form_Resize()
{
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    QWidget* outer = sub ? static_cast<QWidget*>(sub) : this;
    if (frameState() & Qt::WindowMinimized) return;
    // A view outside an MDI subwindow is treated as maximised, so below this point the normal
    // state can rely on sub being set.
    const bool maximised = frameMaximised() || !sub;
    const double tpp = host().screenTwipsPerPixel();
    // px drops the fraction while twips rounds, so a length taken there and back can lose a pixel.
    auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    auto twips = [tpp](int pixels) { return static_cast<int>(std::lround(pixels * tpp)); };

    // Normal state: the second resize after opening gives the window the
    // frame's width and two thirds of the picture's height at the top left,
    // and is laid out at that size.
    if (!maximised && m_resizeCount++ == 1 && m_laidOutMaximised) {
        // The counter moves only on passes in the normal state, because the maximised test comes
        // first and cuts the condition short. It has already moved past 1 here, so the resize that
        // setGeometry sets off does not enter this branch again. The width used further down is
        // read after this change.
        QWidget* area = sub->parentWidget();
        sub->setGeometry(px(kRestoredLeftTwips), 0, area ? area->width() : sub->width(),
                         static_cast<int>(PictCont->height() / kRestoredHeightOfPicture));
    }

    // The menus, the toolbar strip and the two status bars at the top.
    const int w = width();
    const int menuHeight = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, w, menuHeight);
    const QSize bar = Toolbar1->sizeHint();
    Picture2->setGeometry(0, menuHeight, w, bar.height() + 4);
    // Centred when there is room; otherwise it starts at 0 and is cut to the window's width. A
    // 400-pixel bar in a 300-pixel window gets x = 0 and width 300.
    Toolbar1->setGeometry(std::max(0, (w - bar.width()) / 2), 2, std::min(w, bar.width()), bar.height());
    int top = Picture2->y() + Picture2->height();
    for (SkyPanelBar* b : {m_bar1, m_bar2}) {
        const int h = b->sizeHint().height();
        b->setGeometry(0, top, w, h);
        top += h;
    }

    if (maximised || !m_laidOutMaximised) {
        if (maximised) {
            // Remembered before the bar is hidden and passed to ComputeSkyScroll when the window
            // returns to the normal state.
            m_savedScroll = VScroll1->value();
            VScroll1->hide();
        }
        top += px(kLabelGapTwips);
        lblDescrEclisse->move(std::max(0, (w - lblDescrEclisse->width()) / 2), top);
        lblAzSole->move(px(kSideTwips), top);
        lblAzLuna->move(std::max(0, w - lblAzLuna->width() - px(kSideTwips)), top);
        const int pictTop = top + lblDescrEclisse->height() + px(kPictureGapTwips);
        // Takes the height left below the labels, less half the bottom room, and never under 40
        // pixels. At 15 twips per pixel, a window 700 high with the picture starting at 150 leaves
        // 700 - 150 - 16 = 534.
        int ph = std::max(40, height() - pictTop - px(kBottomRoomTwips) / 2);
        int pw = static_cast<int>(ph / static_cast<double>(kSkyAspect));
        // kSkyAspect is height over width. If the width that fits the height is too much for the
        // window, the width is fixed first and the height follows from it. With an aspect of 0.5,
        // say, and 874 pixels of room, a height of 534 would need 1068, so the picture becomes 874
        // by 437.
        if (pw > w - 2 * px(kSideTwips)) {
            pw = std::max(40, w - 2 * px(kSideTwips));
            ph = static_cast<int>(pw * static_cast<double>(kSkyAspect));
        }
        PictCont->setGeometry(std::max(0, (w - pw) / 2), pictTop, pw, ph);
        // Compared before the label takes its new size; afterwards the two would always match and
        // the repaint would be missed.
        const bool resized = Picture1->size() != PictCont->size();
        Picture1->setGeometry(0, 0, pw, ph);
        // Redrawn at the new size with the positions it has.
        if (resized && host().eclipse().SkyViewOpen && m_frame.Width > 0) paintPicture();
        // Once true it stays true for the life of the layout, and it is what freezes the picture's
        // place in the normal state.
        m_laidOutMaximised = m_laidOutMaximised || maximised;
        if (maximised) return;
    }

    // Normal state: the labels and the picture stay where the maximised
    // window put them; the scroll bar moves the picture.
    const SkyScrollLayout l = ComputeSkyScroll(twips(outer->height()), twips(PictCont->mapTo(outer, QPoint()).y()),
                                               twips(PictCont->height()), m_resizeCount, m_savedScroll);
    if (!l.Shown) {
        VScroll1->hide();
        return;
    }
    // The order matters: going to 0 first puts the picture back at the top, and the saved position
    // can be set only after the range, because a scroll bar clamps its value to the range it has.
    VScroll1->setValue(0);
    const int barWidth = VScroll1->sizeHint().width();
    VScroll1->setGeometry(w - barWidth - px(kScrollBarRightTwips), PictCont->y(), barWidth, px(l.Height));
    // Keeps the range valid for either sign: a maximum of 900 gives 0 to 900, and one of -300
    // gives -300 to 0.
    VScroll1->setRange(std::min(0, l.Maximum), std::max(0, l.Maximum));
    VScroll1->setPageStep(l.LargeChange);
    VScroll1->setSingleStep(l.SmallChange);
    VScroll1->setValue(l.Value);
    VScroll1->show();
    // The bar may lie over the picture's container, so it has to be on top.
    VScroll1->raise();
}

// Closing is refused while Busy is set, which is the case for the whole of a running motion and
// during a time step.
bool Azimutale::queryClose() { return !host().eclipse().Busy; }

void Azimutale::unloaded()
{
    // The steps dialog deletes itself on closing, so there may be none left by now.
    if (m_stepDialog) m_stepDialog->close();
    host().eclipse().SkyViewOpen = false;
}

// The kind of site can be changed from other windows, so the buttons are matched to the session
// whenever this view comes to the front.
void Azimutale::activated() { SyncSiteButtons(); }

// The MDI subwindow does not exist yet when the view is constructed. The change of parent is the
// first moment at which its window flags can be set, and the cast is tested because a new parent
// need not be a subwindow.
bool Azimutale::event(QEvent* e)
{
    // The view can be restored from maximised (and minimised) like the map.
    if (e->type() == QEvent::ParentChange)
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->setWindowFlags(sub->windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    return ChildWindow::event(e);
}

// ---------------------------------------------------------------------------
// Steps and motion.

void Azimutale::beep()
{
    if (Messenger* m = host().services().messages) m->beep();
}

void Azimutale::showDeltaTPanel()
{
    m_bar1->setText(QStringLiteral("lblDelta"), q(SkyDeltaTText(host().eclipse())));
}

// A refused step only beeps and leaves the picture as it was. Busy is held for the length of the
// step, so the view cannot be closed in the middle of it.
void Azimutale::stepTime(bool forward)
{
    EclipseState& s = host().eclipse();
    s.Busy = true;
    if (StepTime(s, forward)) {
        DrawLocalSkyView();
        showDeltaTPanel();
    } else {
        beep();
    }
    s.Busy = false;
}

// Shared ending of the latitude and longitude steps. held brings a beep but does not stop the
// refresh. markShown says that the caller toggled the map's observer mark before the step, so it
// is toggled once more here, with the new site in place.
void Azimutale::afterSiteStep(bool markShown, bool held)
{
    EclipseState& s = host().eclipse();
    if (held) beep();
    saveEclipseSettings(host(), this);
    SyncSiteButtons();
    if (markShown && s.Map) s.Map->ToggleObserverMark();
    // Stays set through the refresh of the other windows' site panels, not just through the draw.
    s.SkyRedrawOnly = true;
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
    RefreshSitePanelsElsewhere();
    s.SkyRedrawOnly = false;
}

void Azimutale::stepLatitude(bool north)
{
    EclipseState& s = host().eclipse();
    // Must come before the site moves. Together with the second toggle in afterSiteStep it
    // encloses the step; the result is passed on so that a mark which was not toggled here is not
    // toggled there either.
    const bool mark = s.Map && s.Map->ToggleObserverMarkOnOpenMap();
    const bool held = StepLatitude(s, north);
    afterSiteStep(mark, held);
}

void Azimutale::stepLongitude(bool east)
{
    EclipseState& s = host().eclipse();
    const bool mark = s.Map && s.Map->ToggleObserverMarkOnOpenMap();
    // Unlike the latitude step, this one also takes the summer-time setting.
    const bool held = StepLongitude(s, east, m_summer->isChecked());
    afterSiteStep(mark, held);
}

// Disables or enables whatever must not be used during motion. The zoom and motion buttons are
// left out on purpose of use: the picture can still be zoomed and the motion stopped or reversed
// while it runs.
void Azimutale::setMotionControls(bool enabled)
{
    for (const char* key : {"CoordIstant", "SetIntervalli", "SetAltre", "UTpiu", "UTmeno", "LongPiu", "LongMeno",
                            "LatiPiu", "LatiMeno", "Printa", "Aiuto", "Esci"})
        Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_") + QLatin1String(key))->setEnabled(enabled);
    m_bar1->setEnabled(enabled);
    m_bar2->setEnabled(enabled);
    m_fileMenu->setEnabled(enabled);
    // The menu and its title in the menu bar are separate objects, so both are switched.
    m_fileMenu->menuAction()->setEnabled(enabled);
    m_paramsMenu->setEnabled(enabled);
    m_paramsMenu->menuAction()->setEnabled(enabled);
    m_steps->setEnabled(enabled);
    // The other eclipse windows' toolbars.
    const EclipseState& s = host().eclipse();
    // The other windows are looked up afresh each time, since they may not be open. The limits and
    // the map are also gated by their session flags.
    if (auto* list = host().frameWidget()->findChild<Dati1*>())
        if (auto* bar = list->findChild<QToolBar*>(QStringLiteral("Toolbar1"))) bar->setEnabled(enabled);
    if (s.LimitiOpen)
        if (auto* limits = host().frameWidget()->findChild<Limiti*>())
            if (auto* bar = limits->findChild<QToolBar*>(QStringLiteral("Toolbar1"))) bar->setEnabled(enabled);
    if (s.MapOpen)
        for (QWidget* w : host().frameWidget()->findChildren<QWidget*>(QStringLiteral("Globo")))
            if (auto* bar = w->findChild<QToolBar*>(QStringLiteral("Toolbar1"))) bar->setEnabled(enabled);
}

// direction is +1 for forward and -1 for backward. The session's step in seconds is turned into
// signed minutes, so 120 seconds backward becomes -2. The step is read only here, so a change to
// it takes effect at the next motion command.
void Azimutale::startMotion(int direction)
{
    EclipseState& s = host().eclipse();
    Toolbar1->findChild<QAction*>(direction > 0 ? QStringLiteral("Toolbar1_MotoAvanti")
                                                : QStringLiteral("Toolbar1_MotoIndietro"))
        ->setChecked(true);
    // A second command while the motion runs changes the running loop's step.
    m_motionStepMinutes = direction * s.StepUtSeconds / kMinutesPerHour;
    if (m_motionRunning) return;
    setWindowTitle(q(s.SkyViewCaption) + QStringLiteral(" - (Moto)"));
    // Held until endMotion, so that queryClose refuses to close the view while the timer is
    // working on it.
    s.Busy = true;
    setMotionControls(false);
    // The year at the start is kept, and each pass is given it beside the session, which the
    // motion itself changes.
    m_motionYear = s.EventYear;
    m_motionRunning = true;
    m_motionTimer->start();
}

void Azimutale::motionTick()
{
    if (!m_motionRunning) {
        endMotion();
        return;
    }
    // A modal dialog (the coordinates window) holds the motion.
    if (QApplication::activeModalWidget()) return;
    EclipseState& s = host().eclipse();
    const MotionPass pass = RunMotionPass(s, m_motionStepMinutes, m_motionYear);
    // The last pass is still drawn; only then does the check at the end shut the motion down.
    if (pass.LastPass) {
        beep();
        m_motionRunning = false;
    }
    DrawLocalSkyView();
    showDeltaTPanel();
    if (!m_motionRunning) endMotion();
}

void Azimutale::setmoto_stop_Click()
{
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_MotoStop"))->setChecked(true);
    if (m_motionRunning) {
        m_motionRunning = false;
        // Called at once instead of leaving it to the next tick, so the controls come back
        // immediately.
        endMotion();
    }
}

// Undoes what startMotion did: timer, title, Busy and controls. m_motionRunning is cleared by the
// callers beforehand.
void Azimutale::endMotion()
{
    m_motionTimer->stop();
    EclipseState& s = host().eclipse();
    setWindowTitle(q(s.SkyViewCaption));
    s.Busy = false;
    setMotionControls(true);
}

void Azimutale::set_istante_Click()
{
    EclipseState& s = host().eclipse();
    const std::optional<QString> answer =
        ask(QString::fromUtf8(kNewInstantPrompt), QString::fromLatin1(kNewInstantTitle), q(NewInstantDefault(s)));
    // No answer leaves the instant alone and clears the cancel flag, so that it cannot be mistaken
    // for the result of a later dialog.
    if (!answer || answer->isEmpty()) {
        s.DialogCancelled = false;
        return;
    }
    // Only a readable time changes the hour and minute. A refused one brings a message, and the
    // view is then redrawn at the instant it already had.
    if (const std::optional<NewInstant> t = ReadNewInstant(answer->toStdString())) {
        s.UtHour = t->Hour;
        s.UtMinute = t->Minute;
    } else {
        beep();
        host().services().messages->titled(this, QString::fromLatin1(kNewInstantTitle),
                                           QString::fromUtf8(kNewInstantRefused));
    }
    saveEclipseSettings(host(), this);
    DrawLocalSkyView();
}

// ---------------------------------------------------------------------------
// Settings.

bool Azimutale::closeLimits()
{
    auto* limits = host().frameWidget()->findChild<Limiti*>();
    if (!limits) return true;
    limits->unload();
    // The session flag is read after the unload, so false means that the limits window still
    // counts as open.
    return !host().eclipse().LimitiOpen;
}

// Called last by both Delta T handlers, once the session holds the new value. It refreshes this
// view's panel and the matching label in the list and limits windows.
void Azimutale::deltaTChanged(bool automatic)
{
    EclipseState& s = host().eclipse();
    QLabel* panel = m_bar1->panel(QStringLiteral("lblDelta"));
    m_bar1->setRaised(QStringLiteral("lblDelta"), !automatic);
    showDeltaTPanel();
    panel->setToolTip(automatic ? QStringLiteral("Delta[T] (automatico)") : QStringLiteral("Delta[T] (fisso)"));
    const QString text = QString::fromStdString(DeltaTPanelText(s));
    // The casts give both entries one type for the list. A window that is not there stays null and
    // is passed over.
    for (QWidget* w : {static_cast<QWidget*>(host().frameWidget()->findChild<Dati1*>()),
                       s.LimitiOpen ? static_cast<QWidget*>(host().frameWidget()->findChild<Limiti*>()) : nullptr})
        if (w)
            if (auto* l = w->findChild<QLabel*>(QStringLiteral("StatusBar1_DeltaT"))) l->setText(text);
}

void Azimutale::Setdelta_autom_Click()
{
    EclipseState& s = host().eclipse();
    // Already automatic: the click has just unchecked the item, so it is checked again and nothing
    // is recomputed.
    if (s.DeltaTAuto) {
        m_deltaAuto->setChecked(true);
        return;
    }
    setCursor(Qt::WaitCursor);
    closeLimits();
    m_deltaAuto->setChecked(true);
    m_deltaFixed->setChecked(false);
    s.DeltaTAuto = true;
    s.DeltaTModeText = "(autom.)";
    // The value has to be in place before its display parts are derived and before the instant is
    // set again from it.
    s.DeltaT = ComputeDeltaT(s.Ephemeris, (s.Year - 2000) / 100.0);
    DeriveDeltaTDisplay(s);
    saveEclipseSettings(host(), this);
    SetSkyViewInstant(s, false);
    unsetCursor();
    DrawLocalSkyView();
    deltaTChanged(true);
}

void Azimutale::Setdelta_fisso_Click()
{
    EclipseState& s = host().eclipse();
    // Undoes the flip made by the click, so the menu shows the mode still in force while the
    // question is open or if it is given up. The question also appears when the mode is already
    // fixed, which is how a fixed value is changed.
    m_deltaAuto->setChecked(s.DeltaTAuto);
    m_deltaFixed->setChecked(!s.DeltaTAuto);
    const std::optional<QString> answer =
        ask(QString::fromUtf8(kDeltaTPrompt), QString::fromLatin1(kDeltaTTitle), q(DeltaTDefault(s.DeltaT)));
    if (!answer || answer->isEmpty()) return;
    const std::optional<double> minutes = ReadDeltaTMinutes(answer->toStdString());
    // Unlike the atmosphere questions, a refused value ends the command and does not ask again.
    if (!minutes) {
        beep();
        host().services().messages->titled(this, QString::fromLatin1(kDeltaTTitle), QString::fromUtf8(kDeltaTRefused));
        return;
    }
    setCursor(Qt::WaitCursor);
    closeLimits();
    m_deltaFixed->setChecked(true);
    m_deltaAuto->setChecked(false);
    s.DeltaTAuto = false;
    // The session keeps Delta T in days, while the user types minutes: 72 minutes are stored as
    // 0.05.
    s.DeltaT = *minutes / 1440.0;
    // The trailing space gives this text the same eight characters as "(autom.)".
    s.DeltaTModeText = "(fisso) ";
    saveEclipseSettings(host(), this);
    DeriveDeltaTDisplay(s);
    SetSkyViewInstant(s, false);
    unsetCursor();
    DrawLocalSkyView();
    deltaTChanged(false);
}

void Azimutale::Setfuso_autom_Click()
{
    EclipseState& s = host().eclipse();
    // Set before the early return, because clicking the item when it is already active would leave
    // it unchecked.
    m_zoneAuto->setChecked(true);
    if (s.TimeZoneAuto) return;
    m_zoneFixed->setChecked(false);
    m_bar2->setRaised(QStringLiteral("lblFuso"), false);
    s.TimeZoneAuto = true;
    s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    saveEclipseSettings(host(), this);
    SetSkyViewInstant(s, false);
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

void Azimutale::Setfuso_fisso_Click()
{
    EclipseState& s = host().eclipse();
    // Shows the mode in force until the dialog is accepted, as the click has already flipped the
    // item.
    m_zoneAuto->setChecked(s.TimeZoneAuto);
    m_zoneFixed->setChecked(!s.TimeZoneAuto);
    InputAnno dialog(host(), this);
    dialog.layoutTimeZone();
    dialog.exec();
    // The dialog reports a cancel through the session flag, which is cleared here before leaving.
    // Nothing of the zone mode has been changed up to this point.
    if (s.DialogCancelled) {
        s.DialogCancelled = false;
        return;
    }
    m_bar2->setRaised(QStringLiteral("lblFuso"), true);
    m_zoneFixed->setChecked(true);
    m_zoneAuto->setChecked(false);
    s.TimeZoneAuto = false;
    saveEclipseSettings(host(), this);
    SetSkyViewInstant(s, false);
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

void Azimutale::Set_altrapos_Click()
{
    WindowHost& h = host();
    const bool changed = launchPlaceEditor(h, this, [this, &h] { showPlaceEditor(h, this); });
    // Needed even without a change of site: the menu item and toolbar button are checkable, so the
    // click alone has flipped one of them.
    SyncSiteButtons();
    if (!changed) return;
    // The change is dealt with by the refreshes below, so the flag is taken down.
    h.eclipse().SiteChanged = false;
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
    RefreshSitePanelsElsewhere();
}

void Azimutale::EnterOccasionalSite()
{
    if (!enterOccasionalSite(host(), this)) {
        host().eclipse().DialogCancelled = false;
        return;
    }
    SyncSiteButtons();
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
    RefreshSitePanelsElsewhere();
}

// Menu item and button are down for a site from the place list; an occasional site shows on the
// button as a mixed state instead. The list window's own indicators are refreshed as well.
void Azimutale::SyncSiteButtons()
{
    const SiteKind kind = host().eclipse().SiteKind;
    QAction* button = Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_SetAltre"));
    button->setChecked(kind == SiteKind::PlaceList);
    m_otherPlace->setChecked(kind == SiteKind::PlaceList);
    showMixedState(Toolbar1, button, kind == SiteKind::Occasional);
    if (auto* list = host().frameWidget()->findChild<Dati1*>()) list->RefreshSiteIndicators();
    yieldToEvents();
}

void Azimutale::RefreshSitePanelsElsewhere()
{
    if (auto* main = host().frameWidget()->findChild<Eclipse*>()) main->RefreshSiteStatusBar();
    if (host().eclipse().LimitiOpen)
        if (auto* limits = host().frameWidget()->findChild<Limiti*>()) limits->showSiteSetElsewhere();
}

// Opens the dialog with three scroll bars for the time, longitude and latitude steps. It is not
// modal: each bar writes to the session as it moves, so OK merely closes the dialog and there is
// nothing to cancel.
void Azimutale::set_step_Click()
{
    EclipseState& s = host().eclipse();
    if (!m_stepDialog) {
        auto* d = new QDialog(this, kFixedDialogFlags);
        d->setObjectName(QStringLiteral("SetStep"));
        // Closing destroys the dialog, so the next call builds a new one; a dialog still open is
        // only updated and raised.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setWindowTitle(QStringLiteral("Imposta Intervalli"));
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSizeF(8.25);
        f.setBold(true);
        d->setFont(f);
        const double tpp = host().screenTwipsPerPixel();
        auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
        d->setFixedSize(px(4755), px(4410));
        // Describes one caption and its bar, with positions in twips. value points at the session
        // field that the bar writes, and text turns a step into the caption.
        struct Row {
            const char* label;
            const char* bar;
            const char* caption;
            int top, height, barTop, maximum;
            QColor fore, back;
            int* value;
            std::string (*text)(int);
        };
        const Row rows[] = {
            {"LabelUtime", "HScroll1", "T.U.  -  [s]:", 510, 255, 750, 3600, Qt::white, Qt::blue, &s.StepUtSeconds,
             &TimeStepLabel},
            {"LabelLongi", "HScroll2", "Longitudine  -  [\"]:", 1710, 255, 1950, 18000, Qt::yellow, Qt::red,
             &s.StepLonArcsec, &LongitudeStepLabel},
            {"LabelLati", "HScroll3", "Latitudine  -  [\"]:", 3000, 225, 3210, 18000, Qt::red, Qt::yellow, &s.StepLatArcsec,
             &LatitudeStepLabel},
        };
        for (const Row& r : rows) {
            auto* l = new QLabel(QString::fromUtf8(r.caption), d);
            l->setObjectName(QString::fromLatin1(r.label));
            l->setGeometry(px(630), px(r.top), px(3585), px(r.height));
            l->setAutoFillBackground(true);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, r.fore);
            p.setColor(QPalette::Window, r.back);
            l->setPalette(p);
            auto* bar = new QScrollBar(Qt::Horizontal, d);
            bar->setObjectName(QString::fromLatin1(r.bar));
            bar->setGeometry(px(390), px(r.barTop), px(4065), px(345));
            // The lower limit of 1 rules out a zero step, which would move nothing. The upper
            // limits are 3600 seconds, one hour, and 18000 arcseconds, 5 degrees.
            bar->setRange(1, r.maximum);
            bar->setPageStep(60);
            // Set before the signal is connected; the other way round, the bar could overwrite the
            // session's step with 1 while the dialog is being built.
            bar->setValue(1);
            int* value = r.value;
            auto text = r.text;
            // Copies the field's address and the text function, because the table of rows is gone
            // by the time a bar is moved.
            connect(bar, &QScrollBar::valueChanged, l, [l, value, text](int v) {
                *value = v;
                l->setText(QString::fromStdString(text(v)));
                l->repaint();
            });
        }
        auto* ok = new QPushButton(QStringLiteral("OK"), d);
        ok->setObjectName(QStringLiteral("EsceSetStep"));
        ok->setGeometry(px(2010), px(3750), px(885), px(375));
        connect(ok, &QPushButton::clicked, d, &QDialog::close);
        openHelpOnF1(d, host(), [] { return kHelpContext; });
        // At its own place on the screen, not centred over the view.
        const QRect screen = (d->screen() ? d->screen() : QGuiApplication::primaryScreen())->geometry();
        d->move(screen.topLeft() + QPoint(px(kStepDialogLeftTwips), px(kStepDialogTopTwips)));
        m_stepDialog = d;
    }
    // The bars take the session's steps (a bar already at its value keeps its caption).
    for (const auto& [bar, value] : {std::pair{"HScroll1", s.StepUtSeconds}, std::pair{"HScroll2", s.StepLonArcsec},
                                     std::pair{"HScroll3", s.StepLatArcsec}})
        m_stepDialog->findChild<QScrollBar*>(QString::fromLatin1(bar))->setValue(value);
    m_stepDialog->show();
    m_stepDialog->raise();
}

// Moves the observer to an entry of the limits list and opens the sky there. The map's mark is
// toggled before and after the change, and the second toggle also happens when the entry is not
// applied, so the pair stays complete.
void ObserveLimitsListEntry(WindowHost& host, int index)
{
    EclipseState& s = host.eclipse();
    const bool mark = s.Map && s.Map->ToggleObserverMarkOnOpenMap();
    const bool applied = ApplyLimitsListEntry(s, index);
    if (mark && s.Map) s.Map->ToggleObserverMark();
    if (!applied) return;
    saveEclipseSettings(host, host.frameWidget());
    OpenSkyView(host, true);
}

// Shows the view maximised and draws it. Returns null if the window could not be shown as an
// Azimutale. busy asks for the Busy flag to be set during the first drawing.
Azimutale* OpenSkyView(WindowHost& host, bool busy)
{
    EclipseState& s = host.eclipse();
    auto* view = qobject_cast<Azimutale*>(host.showWindow(QStringLiteral("Azimutale")));
    if (!view) return nullptr;
    // The view follows the frame's area: no fixed design size.
    view->setMinimumSize(320, 240);
    view->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget())) {
        sub->setMinimumSize(0, 0);
        sub->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Opened over a maximised window (the map) it came up maximised at
        // its design size: normal first, then maximised over the frame.
        if (sub->isMaximized()) sub->showNormal();
        sub->showMaximized();
    }
    // The earlier value is put back instead of false, so a caller that was already busy stays so.
    const bool wasBusy = s.Busy;
    if (busy) s.Busy = true;
    // Comes after the window is maximised, so the first frame is laid out in the window it will
    // fill; Form_Load has left only a plain background.
    view->DrawLocalSkyView();
    view->UpdateSkyViewStatusBar();
    s.Busy = wasBusy;
    return view;
}

}  // namespace orvo
