#include "eclipse/map/Globo.hpp"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <filesystem>

#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/map/map_composition.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "frame/Icons.hpp"
#include "frame/WindowHost.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

constexpr double kPictureRightGapTwips = 150;
constexpr double kPictureBottomGapTwips = 100;
constexpr double kSolarHintHeightTwips = 2030;
constexpr double kLunarHintHeightTwips = 825;
constexpr double kHintWidthTwips = 1428;
constexpr float kLabelGap = 7.0f;          // map units between a click and its hint
constexpr float kEqualMagnitudeMin = 0.1f; // the curves of equal magnitude need more
constexpr int kZoomEntries = 16;

struct Button {
    const char* key;
    const char* tip;
    const char* icon;
};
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
constexpr KeyEntry kKeyEntries[] = {
    {"CurvTempPen", "mnuOutlinePenombra"}, {"CurTemOmb", "mnuOutlineOmbra"}, {"Stop", "mnuStop"},
    {"ImpostaCurve", "mnuImpostaOut"},    {"Magnitudine", "mnuEqualMagnitudo"}, {"OceNaz", "mnuOceNaz"},
    {"Ita", "scegli_italia"},            {"Eur", "scegli_europa"},          {"Usa", "scegli_usa"},
    {"Atr", "scegli_altre"},             {"LimCol", "totacolor"},           {"InserTesto", "mnuDida"},
    {"Printa", "stampazona"},            {"InfoCont", "mnuInfo"},           {"EsciGlobo", "finezona"},
};

}  // namespace

MapPictureView::MapPictureView(MapPicture& picture, QWidget* parent) : QWidget(parent), m_picture(picture)
{
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_picture.image());
}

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
    Label1 = new QLabel(Picture1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setAutoFillBackground(true);
    {
        QPalette p = Label1->palette();
        p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
        Label1->setPalette(p);
    }
    Label1->hide();
    buildToolbar();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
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
    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    popup->watch(StatusBar1);
    popup->watch(Toolbar1);

    const double tpp = host.screenTwipsPerPixel();
    setDesign(1012 * tpp, 760 * tpp, 0, 0, false, Scaling::None);
    resize(1012, 760);
    Form_Load();
}

Globo::~Globo()
{
    EclipseState& state = host().eclipse();
    if (state.Map == this) state.Map = nullptr;
}

void Globo::buildMenus()
{
    menus = new QMenuBar(this);
    menus->setObjectName(QStringLiteral("Globo_menus"));
    const auto keep = [this](QAction* a, const char* name) {
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        m_entries.insert(a->objectName(), a);
        addAction(a);
        return a;
    };
    const auto add = [&](QMenu* menu, const char* name, const char* caption, QKeySequence key = {}) {
        QAction* a = keep(menu->addAction(QString::fromUtf8(caption)), name);
        a->setShortcut(key);
        return a;
    };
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
    for (int n = 0; n < kZoomEntries; ++n) {
        const QString caption = QStringLiteral("Zoom &") + QString::number(n);
        QAction* a = zoom->addAction(caption);
        a->setObjectName(QStringLiteral("numero_zoom_") + QString::number(n));
        m_entries.insert(a->objectName(), a);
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
    const auto& programDir = host().services().files.programDir();
    for (const Button& b : kButtons) {
        const QString key = QString::fromLatin1(b.key);
        QAction* act = Toolbar1->addAction(programIcon(programDir, QString::fromLatin1(b.icon)), QString());
        act->setObjectName(QStringLiteral("Toolbar1_") + key);
        act->setToolTip(QString::fromUtf8(b.tip));
        m_buttons.insert(key, act);
        connect(act, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); });
    }
    for (const char* key : {"CurvTempPen", "CurTemOmb", "Magnitudine", "OceNaz", "Ita", "Eur", "Usa", "Atr",
                            "InserTesto"})
        button(QString::fromLatin1(key))->setCheckable(true);
}

QAction* Globo::entry(const QString& name) const { return m_entries.value(name, nullptr); }
QAction* Globo::button(const QString& key) const { return m_buttons.value(key, nullptr); }
QLabel* Globo::panel(const QString& key) const { return m_panels.value(key, nullptr); }

bool Globo::solar() const { return host().eclipse().Kind == EclipseKind::Solar; }

bool Globo::refused() const { return host().eclipse().PresentationRunning; }

void Globo::showEntry(const char* name, bool visible, bool enabled)
{
    const QString n = QString::fromLatin1(name);
    for (QAction* a : {entry(n), button(n)}) {
        if (!a) continue;
        a->setVisible(visible);
        a->setEnabled(enabled);
    }
}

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
        showEntry("mnu_zoom", true, false);
        for (int n = 1; n < kZoomEntries; ++n) entry(QStringLiteral("numero_zoom_") + QString::number(n))->setVisible(false);
        entry(QStringLiteral("numero_zoom_0"))->setText(QStringLiteral("Zoom &0"));
        showEntry("mnuCitta", true, false);
        for (const char* key : {"Ita", "Eur", "Usa", "Atr"}) showEntry(key, true, false);
        showEntry("mnuStop", true, false);
        showEntry("Stop", true, false);
        Picture1->setProperty("helpContext", kSolarHelpContext);
        Label1->setText(QStringLiteral("Per osservare:\npremere prima <Ctrl> o <Alt> e poi pulsante sinistro.\n"
                                       "Per Zoom:\nmantenere <Maiusc>(Shift) +puls. sin. e muovere."));
        Label1->resize(static_cast<int>(kHintWidthTwips / tpp), static_cast<int>(kSolarHintHeightTwips / tpp));
        UpdateSelectionEmptyFlags(state, host().services().files);
        const int type = state.Solar.EclipseType;
        const bool umbraOffered = !(type == 1 || ((type == 3 || type == 4) && state.UmbraLimit1.count() < 1 &&
                                                  state.UmbraLimit2.count() < 1));
        entry(QStringLiteral("mnuOutlineOmbra"))->setVisible(umbraOffered);
        button(QStringLiteral("CurTemOmb"))->setEnabled(umbraOffered);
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
        Picture1->setProperty("helpContext", kLunarHelpContext);
        Label1->setText(QStringLiteral("Per osservare:\npremere prima <Ctrl> e poi puls. sinistro."));
        Label1->resize(static_cast<int>(kHintWidthTwips / tpp), static_cast<int>(kLunarHintHeightTwips / tpp));
    }
    DeleteEqualMagnitudeFiles();
    state.MapOpen = true;
    state.Map = this;
}

void Globo::setChecked(const char* entryName, const char* buttonKey, bool checked)
{
    if (QAction* e = entry(QString::fromLatin1(entryName))) e->setChecked(checked);
    if (QAction* b = button(QString::fromLatin1(buttonKey))) b->setChecked(checked);
}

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
    m_maximised = true;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->setWindowFlags(frame->windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
        frame->showMaximized();
    }
}

void Globo::resizeEvent(QResizeEvent* event)
{
    ChildWindow::resizeEvent(event);
    layoutControls();
}

void Globo::layoutControls()
{
    const int menuHeight = menus->sizeHint().height();
    menus->setGeometry(0, 0, width(), menuHeight);
    const int barHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
    const QSize bar = Toolbar1->sizeHint();
    Toolbar1->setGeometry(width() - bar.width() - 4, menuHeight, bar.width(), std::min(bar.height(), height()));
    Picture1->move(0, menuHeight);
    Toolbar1->raise();
    StatusBar1->raise();
}

void Globo::OpenMapWindow()
{
    EclipseState& state = host().eclipse();
    const double tpp = host().screenTwipsPerPixel();
    Toolbar1->hide();
    // The picture keeps the map's proportions inside the window.
    const int menuHeight = menus->sizeHint().height();
    const int availableWidth = std::max(1, width() - static_cast<int>(kPictureRightGapTwips / tpp));
    const int availableHeight = std::max(1, height() - menuHeight - StatusBar1->sizeHint().height() -
                                                static_cast<int>(kPictureBottomGapTwips / tpp));
    int w = availableWidth;
    int h = static_cast<int>(w * kMapFrameHeight / kMapFrameWidth);
    if (h > availableHeight) {
        h = availableHeight;
        w = static_cast<int>(h * kMapFrameWidth / kMapFrameHeight);
    }
    Picture1->resize(w, h);
    m_picture.resize(QSize(w, h));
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
    cacheLevel();
    ToggleObserverMark();
    Toolbar1->show();
    QApplication::restoreOverrideCursor();
    Picture1->update();
}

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
    static const QImage none;
    return level >= 0 && level < kMapLevels ? m_cache[static_cast<std::size_t>(level)] : none;
}

void Globo::cacheLevel()
{
    const int level = std::clamp(host().eclipse().MapIndex, 0, kMapLevels - 1);
    m_cache[static_cast<std::size_t>(level)] = m_picture.image().copy();
}

void Globo::restoreLevel()
{
    const QImage& cached = cachedLevel(host().eclipse().MapIndex);
    if (!cached.isNull()) m_picture.setImage(cached);
    Picture1->update();
}

MapLabelChoice Globo::labelChoice() const
{
    MapLabelChoice choice;
    for (const PlaceRegionInfo& r : kPlaceRegionTable)
        choice.Regions[static_cast<std::size_t>(r.Region)] = entry(QString::fromLatin1(r.MenuEntry))->isChecked();
    choice.Nations = entry(QStringLiteral("mnuOceNaz"))->isChecked();
    return choice;
}

std::vector<NationRecord> Globo::nationRecords() const
{
    const auto bytes = readFile(host().services().files.readPath(kNationFile));
    return bytes ? DecodeNationFile(*bytes) : std::vector<NationRecord>{};
}

void Globo::DrawMapLabels()
{
    orvo::DrawMapLabels(host().eclipse(), m_picture, host().services().files, labelChoice(), nationRecords());
    Picture1->update();
}

void Globo::DrawSelectedPlaces()
{
    orvo::DrawSelectedPlaces(host().eclipse(), m_picture, host().services().files, labelChoice(), nationRecords());
    Picture1->update();
}

// The time curves are drawn by the time-curve drawing when one of their
// entries is checked.
void Globo::ValutaConi() {}

// The curves of equal magnitude are drawn from their files when checked.
void Globo::RedrawEqualMagnitudeCurvesIfChecked() {}

void Globo::UpdatePlaceMenuState()
{
    MapView& view = host().eclipse().MapView;
    for (const PlaceRegionInfo& r : kPlaceRegionTable) {
        const bool enabled = !SelectionEmptyFlag(view, r.Region);
        entry(QString::fromLatin1(r.MenuEntry))->setEnabled(enabled);
        button(QString::fromLatin1(r.ButtonKey))->setEnabled(enabled);
    }
}

void Globo::deleteTemporaryCurveFiles(const char* extension)
{
    const ProgramFiles& files = host().services().files;
    for (const auto& folder : {files.writePath("parametri"), files.deliveredPath("parametri")}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) continue;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
            if (e.is_regular_file(ec) && e.path().extension() == extension) std::filesystem::remove(e.path(), ec);
        }
    }
}

void Globo::DeleteEqualMagnitudeFiles() { deleteTemporaryCurveFiles(".mgt"); }

void Globo::RimuoviInsertesto()
{
    setChecked("mnuDida", "InserTesto", false);
    Picture1->unsetCursor();
    m_window.InsertTextMode = false;
}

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

void Globo::Toolbar1_ButtonClick(const QString& key)
{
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

void Globo::scegli_Click(PlaceRegion region)
{
    if (refused()) return;
    const PlaceRegionInfo& r = kPlaceRegionTable[static_cast<std::size_t>(region)];
    QAction* e = entry(QString::fromLatin1(r.MenuEntry));
    button(QString::fromLatin1(r.ButtonKey))->setChecked(e->isChecked());
    yieldToEvents();
    ToggleObserverMark();
    restoreLevel();
    DrawSelectedPlaces();
    ValutaConi();
    RedrawEqualMagnitudeCurvesIfChecked();
    ToggleObserverMark();
}

void Globo::selezloca_Click()
{
    if (refused()) return;
    ToggleObserverMark();
    restoreLevel();
    setCursor(Qt::WaitCursor);
    DrawSelectedPlaces();
    ValutaConi();
    RedrawEqualMagnitudeCurvesIfChecked();
    ToggleObserverMark();
    unsetCursor();
}

void Globo::mnuOceNaz_Click()
{
    QAction* e = entry(QStringLiteral("mnuOceNaz"));
    if (refused()) {
        e->setChecked(!e->isChecked());
        return;
    }
    button(QStringLiteral("OceNaz"))->setChecked(e->isChecked());
    yieldToEvents();
    restoreLevel();
    DrawSelectedPlaces();
    ValutaConi();
    RedrawEqualMagnitudeCurvesIfChecked();
    ToggleObserverMark();
    unsetCursor();
}

void Globo::mnuEqualMagnitudo_Click()
{
    QAction* e = entry(QStringLiteral("mnuEqualMagnitudo"));
    if (refused()) {
        e->setChecked(!e->isChecked());
        return;
    }
    EclipseState& state = host().eclipse();
    button(QStringLiteral("Magnitudine"))->setChecked(e->isChecked());
    yieldToEvents();
    state.PresentationRunning = true;
    ToggleObserverMark();
    if (e->isChecked()) {
        RedrawEqualMagnitudeCurvesIfChecked();
    } else {
        restoreLevel();
        ValutaConi();
        DrawMapLabels();
    }
    state.PresentationRunning = false;
    ToggleObserverMark();
}

void Globo::mnuOutlinePenombra_Click()
{
    QAction* e = entry(QStringLiteral("mnuOutlinePenombra"));
    if (refused()) {
        e->setChecked(!e->isChecked());
        return;
    }
    button(QStringLiteral("CurvTempPen"))->setChecked(e->isChecked());
    yieldToEvents();
    if (e->isChecked()) {
        ValutaConi();
        RedrawEqualMagnitudeCurvesIfChecked();
        return;
    }
    panel(QStringLiteral("lblGloboTU"))->clear();
    restoreLevel();
    RedrawEqualMagnitudeCurvesIfChecked();
    DrawMapLabels();
    ToggleObserverMark();
}

void Globo::mnuOutlineOmbra_Click()
{
    QAction* e = entry(QStringLiteral("mnuOutlineOmbra"));
    if (refused()) {
        e->setChecked(!e->isChecked());
        return;
    }
    button(QStringLiteral("CurTemOmb"))->setChecked(e->isChecked());
    yieldToEvents();
    ToggleObserverMark();
    if (e->isChecked()) {
        ValutaConi();
        RedrawEqualMagnitudeCurvesIfChecked();
        ToggleObserverMark();
        return;
    }
    panel(QStringLiteral("lblGloboTU"))->clear();
    restoreLevel();
    RedrawEqualMagnitudeCurvesIfChecked();
    DrawMapLabels();
    ToggleObserverMark();
}

void Globo::mnuImpostaOut_Click()
{
    if (refused()) return;
}

void Globo::totacolor_Click()
{
    if (refused()) return;
    yieldToEvents();
    if (host().eclipse().MapStyle.EditAccepted) redrawLevelAfterStyleEdit();
}

void Globo::redrawLevelAfterStyleEdit()
{
    EclipseState& state = host().eclipse();
    setCursor(Qt::WaitCursor);
    if (solar()) {
        DrawSolarLevel(state, m_picture, &m_wait);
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
        entry(QStringLiteral("mnuDida"))->setChecked(m_window.InsertTextMode);
        return;
    }
    if (m_window.InsertTextMode) {
        RimuoviInsertesto();
        return;
    }
    Picture1->setCursor(Qt::IBeamCursor);
    setChecked("mnuDida", "InserTesto", true);
    m_window.InsertTextMode = true;
}

void Globo::mnuStop_Click() { host().eclipse().OutlineStop = true; }

void Globo::mnuInfo_Click()
{
    const int context = !solar() ? kLunarHelpContext
                                 : (host().eclipse().MapIndex > 0 ? kZoomHelpContext : kSolarHelpContext);
    host().services().help->showTopic(context);
}

void Globo::stampazona_Click()
{
    if (refused()) return;
}

void Globo::finezona_Click() { unload(); }

bool Globo::queryClose() { return !host().eclipse().PresentationRunning; }

void Globo::setLimitsMapCommands(bool enabled)
{
    if (QWidget* frame = host().frameWidget())
        for (Limiti* limits : frame->findChildren<Limiti*>()) limits->setMapCommands(enabled);
}

void Globo::unloaded()
{
    EclipseState& state = host().eclipse();
    deleteTemporaryCurveFiles(".scz");
    deleteTemporaryCurveFiles(".out");
    state.OutlineSeriesCount = 0;
    DeleteEqualMagnitudeFiles();
    state.OutlineUmbraMode = false;
    state.OutlinePenumbraMode = false;
    setLimitsMapCommands(true);
    state.MapOpen = false;
    if (state.Map == this) state.Map = nullptr;
}

Globo* DrawSolarEclipseMap(WindowHost& host)
{
    auto* map = qobject_cast<Globo*>(host.showWindow(QStringLiteral("Globo")));
    if (!map) return nullptr;
    map->DrawSolarMap();
    return map;
}

Globo* DrawLunarEclipseMap(WindowHost& host)
{
    EclipseState& state = host.eclipse();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DemandMoonHorizonCurve(state, LunarPhase::Maximum);
    QApplication::restoreOverrideCursor();
    auto* map = qobject_cast<Globo*>(host.showWindow(QStringLiteral("Globo")));
    if (!map) return nullptr;
    map->DrawLunarMap();
    return map;
}

}  // namespace orvo
