#include "eclipse/sky/Azimutale.hpp"

#include <algorithm>
#include <cmath>

#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/sky/SkyImageCanvas.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/sky/sky_site_bar.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "platform/angle_format.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 221;
constexpr const char* kCaption = "Rappresentazione Altazimutale";
// The picture's own background before the first drawing.
constexpr Rgb kPictureBackground{0, 100, 200};
constexpr double kDesignWidthTwips = 12000;
constexpr double kDesignHeightTwips = 8400;
constexpr double kLabelGapTwips = 130;
constexpr double kPictureGapTwips = 50;
constexpr double kBottomRoomTwips = 500;
constexpr double kSideTwips = 200;
constexpr double kPrintFontPoints = 8.25;

struct Button {
    const char* key;  // empty: a separator
    const char* tip;
    const char* glyph;
};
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

// The commands of the time and site steps and of the motion come with the
// stepping of the view; until then their buttons stay disabled.
constexpr const char* kStepKeys[] = {"SetAltre", "SetIntervalli", "MotoAvanti", "MotoIndietro", "UTpiu",
                                     "UTmeno",   "LongMeno",      "LongPiu",    "LatiPiu",      "LatiMeno"};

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

QIcon glyphIcon(const QString& glyph)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f = p.font();
    f.setPixelSize(glyph.size() > 1 ? 12 : 18);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0, 40, 120));
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// ---------------------------------------------------------------------------

SkyPanelBar::SkyPanelBar(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(2);
}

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

QLabel* SkyPanelBar::panel(const QString& key) const { return findChild<QLabel*>(key); }

void SkyPanelBar::setText(const QString& key, const QString& text)
{
    if (QLabel* l = panel(key)) {
        l->setText(text);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(text) * 5 / 4 + 2 * l->frameWidth() + 8);
    }
}

void SkyPanelBar::setRaised(const QString& key, bool raised)
{
    if (QLabel* l = panel(key)) l->setFrameStyle(QFrame::Panel | (raised ? QFrame::Raised : QFrame::Sunken));
}

bool SkyPanelBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && isEnabled())
        if (auto* l = qobject_cast<QLabel*>(watched)) emit panelDoubleClicked(l->objectName());
    return QFrame::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

Azimutale::Azimutale(WindowHost& host) : ChildWindow(host, QStringLiteral("Azimutale"), kHelpContext)
{
    setWindowTitle(QString::fromUtf8(kCaption));
    m_askText = [](QWidget* parent, const QString& prompt, const QString& title,
                   const QString& text) -> std::optional<QString> {
        bool ok = false;
        const QString answer = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, text, &ok);
        if (!ok) return std::nullopt;
        return answer;
    };

    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("menus"));
    QMenu* file = m_menus->addMenu(QStringLiteral("&File"));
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
    QAction* steps = options->addAction(QStringLiteral("&Intervalli"));
    steps->setObjectName(QStringLiteral("set_step"));
    steps->setEnabled(false);
    connect(coord, &QAction::triggered, this, &Azimutale::mnuCoordinate_Click);

    QMenu* params = m_menus->addMenu(QStringLiteral("&Parametri"));
    params->setObjectName(QStringLiteral("mnuParametri"));
    QAction* instant = params->addAction(QStringLiteral("T.&U."));
    instant->setObjectName(QStringLiteral("set_istante"));
    instant->setEnabled(false);
    params->addSeparator();
    QAction* other = params->addAction(QStringLiteral("&Altra Postazione"));
    other->setObjectName(QStringLiteral("Set_altrapos"));
    other->setCheckable(true);
    other->setEnabled(false);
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
    for (QAction* a : {m_zoneAuto, m_zoneFixed, m_deltaAuto, m_deltaFixed}) {
        a->setCheckable(true);
        a->setEnabled(false);
    }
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
    for (const char* entry : {"Avanti", "Indietro", "Stop"}) {
        QAction* a = motion->addAction(QString::fromLatin1(entry));
        a->setEnabled(QLatin1String(entry) == QLatin1String("Stop"));
    }

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Toolbar1 = new QToolBar(Picture2);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setIconSize(QSize(24, 24));
    m_motion = new QActionGroup(this);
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
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
        if (key.startsWith(QLatin1String("Moto"))) {
            a->setCheckable(true);
            m_motion->addAction(a);
        }
    }
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_MotoStop"))->setChecked(true);
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_CoordIstant"))->setCheckable(true);
    for (const char* key : kStepKeys)
        Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_") + QLatin1String(key))->setEnabled(false);

    m_bar1 = new SkyPanelBar(this);
    m_bar1->setObjectName(QStringLiteral("StatusBar1"));
    for (const Panel& p : kPanels1) m_bar1->addPanel(QString::fromLatin1(p.key), QString::fromUtf8(p.tip));
    m_bar2 = new SkyPanelBar(this);
    m_bar2->setObjectName(QStringLiteral("StatusBar2"));
    for (const Panel& p : kPanels2) m_bar2->addPanel(QString::fromLatin1(p.key), QString::fromUtf8(p.tip));
    connect(m_bar2, &SkyPanelBar::panelDoubleClicked, this, [this](const QString& key) {
        if (key == QLatin1String("lblGradi") || key == QLatin1String("lblPress")) set_on_Click();
    });
    connect(m_bar1, &SkyPanelBar::panelDoubleClicked, this, [this](const QString& key) {
        if (key == QLatin1String("lblOraLegale")) set_ora_legale_Click();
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
    Picture1 = new QLabel(PictCont);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setScaledContents(false);
    VScroll1 = new QScrollBar(Qt::Vertical, this);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->hide();
    connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(0, -v); });

    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    for (QWidget* w : std::initializer_list<QWidget*>{Picture1, lblAzSole, lblAzLuna, lblDescrEclisse, m_bar1, m_bar2,
                                                      Toolbar1, this})
        popup->watch(w);

    setDesign(kDesignWidthTwips, kDesignHeightTwips, 0, 0, false, Scaling::None);
    Form_Load();
}

QLabel* Azimutale::label(const QString& name) const { return findChild<QLabel*>(name); }

void Azimutale::Form_Load()
{
    EclipseState& s = host().eclipse();
    s.SkyViewOpen = true;
    s.SkyAspect = kSkyAspect;
    s.SkyViewCaption = kCaption;
    m_image = QImage(586, 336, QImage::Format_RGB32);
    m_image.fill(toQColor(kPictureBackground));
    Picture1->setPixmap(QPixmap::fromImage(m_image));

    if (s.TimeZoneAuto) s.TimeZone = static_cast<int>(TimeZoneFromLongitude(s.SiteLongitude));
    m_zoneAuto->setChecked(s.TimeZoneAuto);
    m_zoneFixed->setChecked(!s.TimeZoneAuto);
    if (s.DeltaTAuto) {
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
    m_bar1->setText(QStringLiteral("lblDelta"), q(SkyDeltaTText(s)));
    SetSkyViewInstant(s, false);

    m_switches = SkyViewSwitches{};
    setZoomButtons();
    showRefractionChecks();
    m_summer->setChecked(false);
    m_resizeCount = 0;
    m_savedScroll = 0;
    UpdateSkyViewStatusBar();
}

void Azimutale::setZoomButtons()
{
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_ZoomPiu"))->setEnabled(m_switches.Zoom < 8);
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_ZoomMeno"))->setEnabled(m_switches.Zoom > 1);
}

void Azimutale::DrawLocalSkyView()
{
    EclipseState& s = host().eclipse();
    m_print->setEnabled(true);
    m_switches.SummerTime = m_summer->isChecked();
    m_frame = ComputeSkyView(s, m_switches);
    const SkyViewTexts t = SkyViewTextsOf(s, m_frame, m_switches);

    // The picture at the size it is shown.
    const QSize size = Picture1->size().isValid() && Picture1->width() > 10 ? Picture1->size() : QSize(586, 336);
    if (m_image.size() != size) m_image = QImage(size, QImage::Format_RGB32);
    SkyImageCanvas canvas(m_image);
    DrawSkyPicture(m_frame, s.SkyPrinting, s.SkyColours, canvas);
    Picture1->setPixmap(QPixmap::fromImage(m_image));

    lblDescrEclisse->setText(q(t.Description));
    lblAzSole->setText(q(t.SunPosition));
    lblAzLuna->setText(q(t.MoonPosition));
    for (QLabel* l : {lblDescrEclisse, lblAzSole, lblAzLuna}) l->adjustSize();
    m_bar1->setText(QStringLiteral("lblData"), q(t.Date));
    m_bar1->setText(QStringLiteral("lblUniversal"), q(t.Universal));
    m_bar1->setText(QStringLiteral("lblLocal"), q(t.Local));
    m_bar1->setText(QStringLiteral("lblSideral"), q(t.Sidereal));
    m_bar1->setText(QStringLiteral("lblOraLegale"), q(t.LegalTime));
    m_bar1->panel(QStringLiteral("lblOraLegale"))->setToolTip(q(t.LegalTimeTip));
    Form_Resize();
}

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
    s.SkyRedrawOnly = true;
    DrawLocalSkyView();
    s.SkyRedrawOnly = false;
}

void Azimutale::zoomIn()
{
    if (m_switches.Zoom < 8) m_switches.Zoom *= 2;
    setZoomButtons();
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
        Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_MotoStop"))->setChecked(true);
    }
}

void Azimutale::mnuCoordinate_Click()
{
    QAction* button = Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_CoordIstant"));
    button->setChecked(true);
    yieldToEvents();
    if (m_showInfo)
        m_showInfo(this);
    else
        showCoordinates();
    button->setChecked(false);
}

void Azimutale::showCoordinates()
{
    // The coordinates of the instant last drawn, until the information
    // window of the eclipse module serves the sky view.
    const EclipseState& s = host().eclipse();
    const SunMoonAtInstant& b = s.SkyBodies;
    QDialog box(this);
    box.setObjectName(QStringLiteral("Info"));
    box.setWindowTitle(
        QStringLiteral("Coord. Eclittiche Geocentriche Vere e Equatoriali Topocentriche all'istante"));
    auto* layout = new QVBoxLayout(&box);
    const auto deg = [](double radians) { return radians / kDegToRad; };
    const QString body = s.Kind == EclipseKind::Solar ? QStringLiteral("Sole") : QStringLiteral("Ombra");
    const QString text =
        QStringLiteral("G.G. %1\n\n%2: long. %3°  lat. %4°\n      A.R. %5°  Decl. %6°  semid. %7\"\n\n"
                       "Luna: long. %8°  lat. %9°\n      A.R. %10°  Decl. %11°  semid. %12\"")
            .arg(q(formatPattern(s.SkyJd, "0000000.00000")), body)
            .arg(q(formatPattern(deg(b.SunLongitude), "000.0000")), q(formatPattern(deg(b.SunLatitude), "0.0000")))
            .arg(q(formatPattern(deg(s.TopoSunRa), "000.0000")), q(formatPattern(deg(s.TopoSunDec), "0.0000")))
            .arg(q(formatPattern(s.SkySunSemidiameter * 3600, "0.0")))
            .arg(q(formatPattern(deg(b.MoonLongitude), "000.0000")), q(formatPattern(deg(b.MoonLatitude), "0.0000")))
            .arg(q(formatPattern(deg(s.TopoMoonRa), "000.0000")), q(formatPattern(deg(s.TopoMoonDec), "0.0000")))
            .arg(q(formatPattern(s.SkyMoonSemidiameter * 3600, "0.0")));
    auto* label = new QLabel(text, &box);
    label->setObjectName(QStringLiteral("lblCoordinate"));
    layout->addWidget(label);
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("Ok"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    box.exec();
}

void Azimutale::set_ora_legale_Click()
{
    if (!m_summer->isCheckable()) return;
    if (sender() != m_summer) m_summer->setChecked(!m_summer->isChecked());
    m_bar1->setRaised(QStringLiteral("lblOraLegale"), m_summer->isChecked());
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

std::optional<QString> Azimutale::ask(const QString& prompt, const QString& title, const QString& text)
{
    return m_askText(this, prompt, title, text);
}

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
    showRefractionChecks();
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
    showRefractionChecks();
    if (!wasOn) return;
    host().eclipse().RefractionOn = false;
    DrawLocalSkyView();
    UpdateSkyViewStatusBar();
}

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
    if (!service) return;
    QPrinter& printer = service->printer();
    // Landscape when the picture is wider than the page (a printer that
    // cannot tell its page is left as it is).
    const double scale = printer.logicalDpiX() / std::max(1.0, static_cast<double>(logicalDpiX()));
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    if (page.width() > 0) {
        printer.setPageOrientation(Picture1->width() * scale > page.width() ? QPageLayout::Landscape
                                                                            : QPageLayout::Portrait);
    }
    if (!service->setUp(this)) return;
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    QPainter p;
    if (!p.begin(&printer)) {
        printer.setCopyCount(copies);
        return;
    }
    p.scale(scale, scale);
    const double pageWidth = printer.pageRect(QPrinter::DevicePixel).width() / scale;
    const int o = static_cast<int>(std::max(0.0, (pageWidth - width()) / 2));
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(kPrintFontPoints);
    f.setBold(false);
    const QString description = lblDescrEclisse->text() +
                                (host().eclipse().Kind == EclipseKind::Solar ? QStringLiteral(" di Sole")
                                                                             : QStringLiteral(" di Luna"));
    for (int copy = 0; copy < copies; ++copy) {
        if (copy > 0) printer.newPage();
        p.drawImage(QPoint(o, o + lblDescrEclisse->y() + lblDescrEclisse->height()), m_image);
        p.setFont(f);
        p.setPen(Qt::black);
        const QFontMetrics fm(f, &printer);
        for (SkyPanelBar* bar : {m_bar1, m_bar2})
            for (const QString& key : bar->keys()) {
                QLabel* l = bar->panel(key);
                p.drawText(QPoint(o + l->x(), o + bar->y() + fm.ascent()), l->text());
            }
        p.drawText(QPoint(o + lblAzSole->x(), o + lblAzSole->y() + fm.ascent()), lblAzSole->text());
        const double textWidth = QFontMetricsF(f).horizontalAdvance(description);
        p.drawText(QPointF(o + lblDescrEclisse->x() + (lblDescrEclisse->width() - textWidth) / 2,
                           o + lblDescrEclisse->y() + fm.ascent()),
                   description);
        p.drawText(QPoint(o + lblAzLuna->x(), o + lblAzLuna->y() + fm.ascent()), lblAzLuna->text());
    }
    p.end();
    printer.setCopyCount(copies);
}

void Azimutale::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    Form_Resize();
}

void Azimutale::Form_Resize()
{
    const double tpp = host().screenTwipsPerPixel();
    auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    const int w = width();
    const int menuHeight = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, w, menuHeight);
    const QSize bar = Toolbar1->sizeHint();
    Picture2->setGeometry(0, menuHeight, w, bar.height() + 4);
    Toolbar1->setGeometry(std::max(0, (w - bar.width()) / 2), 2, std::min(w, bar.width()), bar.height());
    int top = Picture2->y() + Picture2->height();
    for (SkyPanelBar* b : {m_bar1, m_bar2}) {
        const int h = b->sizeHint().height();
        b->setGeometry(0, top, w, h);
        top += h;
    }
    top += px(kLabelGapTwips);
    lblDescrEclisse->move(std::max(0, (w - lblDescrEclisse->width()) / 2), top);
    lblAzSole->move(px(kSideTwips), top);
    lblAzLuna->move(std::max(0, w - lblAzLuna->width() - px(kSideTwips)), top);
    const int pictTop = top + lblDescrEclisse->height() + px(kPictureGapTwips);
    int ph = std::max(40, height() - pictTop - px(kBottomRoomTwips) / 2);
    int pw = static_cast<int>(ph / static_cast<double>(kSkyAspect));
    if (pw > w - 2 * px(kSideTwips)) {
        pw = std::max(40, w - 2 * px(kSideTwips));
        ph = static_cast<int>(pw * static_cast<double>(kSkyAspect));
    }
    PictCont->setGeometry(std::max(0, (w - pw) / 2), pictTop, pw, ph);
    if (Picture1->size() != PictCont->size()) {
        Picture1->setGeometry(0, 0, pw, ph);
        if (host().eclipse().SkyViewOpen && m_frame.Width > 0) {
            // Redrawn at the new size with the positions it has.
            SkyImageCanvas canvas(m_image = QImage(Picture1->size(), QImage::Format_RGB32));
            DrawSkyPicture(m_frame, host().eclipse().SkyPrinting, host().eclipse().SkyColours, canvas);
            Picture1->setPixmap(QPixmap::fromImage(m_image));
        }
    }
    ++m_resizeCount;
}

bool Azimutale::queryClose() { return !host().eclipse().Busy; }

void Azimutale::unloaded() { host().eclipse().SkyViewOpen = false; }

bool Azimutale::event(QEvent* e) { return ChildWindow::event(e); }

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
        sub->showMaximized();
    }
    const bool wasBusy = s.Busy;
    if (busy) s.Busy = true;
    view->DrawLocalSkyView();
    view->UpdateSkyViewStatusBar();
    s.Busy = wasBusy;
    return view;
}

}  // namespace orvo
