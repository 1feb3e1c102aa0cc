/*
 * Builds the frame's menus and toolbar from two tables, opens child windows by name, and controls
 * how the program starts and ends. Every entry and button carries a target text: runCommand treats
 * the starred ones as closing or help and passes the rest to showWindow, which reuses the window
 * open under that name or has its registry entry make one. m_open records the open windows and
 * loses an entry when its window reports that it closed. A command usually hides the toolbar, and
 * windowClosing brings it back. The toolbar buttons stay disabled until startUp has run.
 */
#include "frame/F_Menu.hpp"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSet>
#include <QToolBar>

#include <cmath>

#include "frame/Backdrop.hpp"
#include "frame/ChildWindow.hpp"
#include "frame/FrameArea.hpp"
#include "frame/Icons.hpp"
#include "frame/WindowRegistry.hpp"
#include "frame/site_settings.hpp"
#include "platform/Pictures.hpp"
#include "platform/twips.hpp"

namespace orvo {

namespace {

// Targets that are not windows.
const QString kEnd = QStringLiteral("*esci");
// Both help targets do the same in runCommand. They differ in the menu handler, which leaves the
// toolbar shown for this one.
const QString kHelpContents = QStringLiteral("*sommario");
const QString kHelpOnline = QStringLiteral("*help in linea");

// Side of the toolbar's icons: a third of an inch, 32 pixels at 96 dots per inch.
constexpr double kToolbarIconInches = 1.0 / 3.0;


// The name becomes the action's object name and its key in m_actions, so it must be unique. The
// shortcut may be empty but not null, because buildMenus reads its first character.
struct MenuEntry {
    const char* name;
    const char* caption;
    const char* shortcut;
    QString target;
};

struct TopMenu {
    const char* name;
    const char* caption;
    std::vector<MenuEntry> entries;
};

// Names and captions are converted as UTF-8, since one holds an accented letter; window names go
// through Latin-1 and must match the registry's spelling exactly, or the entry is greyed out.
std::vector<TopMenu> menuTable()
{
    auto w = [](const char* window) { return QString::fromLatin1(window); };
    return {
        {"file", "&File",
         {{"configurazione", "&Configurazione", "", w("F_Configura")},
          {"esci", "&Esci", "Ctrl+X", kEnd}}},
        {"grafica", "&Grafica",
         {{"zoom", "&Zoom sulla Luna", "", w("F_Zoom")},
          {"Disegni", "&Disegni lunari", "", w("F_disegni")}}},
        {"calcoli", "&Calcoli",
         {{"eclissi", "&Eclissi di Sole e di Luna", "", w("Eclipse")},
          {"fasi", "&Fasi Lunari", "", w("F_Fasi")},
          {"effemeridi", "Effemeridi &istantanee", "", w("F_position")},
          {"librazione", "&Librazione della Luna", "", w("F_Librazion")},
          {"terminatore", "&Terminatore lunare", "", w("F_terminatore")},
          {"visibilità", "&Visibilità di Sole e Luna", "", w("F_Visibili")},
          {"Colongit", "&Colongitudine e longitudine del Sole", "", w("F_colongitudine")},
          {"massima", "Massima &declinazione", "", w("F_Maxdecl")},
          {"passaggio", "Passaggio ai &nodi", "", w("F_Nodi")}}},
        {"dati", "&Dati", {{"datiluna", "&Informazioni varie", "", w("F_Dati")}}},
        {"varie", "&Varie",
         {{"Cercacolongitudine", "&Ripetizione di configurazioni d'ombra", "", w("F_cercacolongitudine")},
          {"Transito", "&Transito da un riferimento", "", w("F_transito")},
          {"alteq", "Altazimutali <-> &Equatoriali", "", w("F_Conver")},
          {"giugre", "&Giorno giuliano <-> Giorno gregoriano", "", w("F_Julian")},
          {"differenza", "&Differenza fra due date", "", w("F_Deltadat")},
          {"pasqua", "Calcolo della &Pasqua", "", w("F_Pasqua")},
          {"nodasc", "&Nodo ascendente dal punto gamma", "", w("F_Nodoasc")},
          {"noddisc", "Nodo di&scendente dal punto gamma", "", w("F_Nododis")}}},
        {"help", "&Aiuto",
         {{"aiuto", "&Sommario", "", kHelpContents},
          {"informazioni", "&Leggimi", "", w("F_Info")},
          {"about", "&Informazioni", "", w("F_Infor")}}},
    };
}

struct ToolbarButton {
    const char* key;  // also its tooltip
    QString target;
    const char* icon;
};

// Read twice: buildToolbar creates the actions from it, and startUp finds them again by
// "Toolbar1_" plus the key in order to enable them. A key must therefore be unique.
std::vector<ToolbarButton> toolbarTable()
{
    auto w = [](const char* window) { return QString::fromLatin1(window); };
    return {
        {"Configurazione", w("F_Configura"), "configurazione"},
        {"Zoom", w("F_Zoom"), "zoom"},
        {"Disegni", w("F_disegni"), "disegni"},
        {"Notizie", w("F_Dati"), "notizie"},
        {"Eclissi", w("Eclipse"), "eclissi"},
        {"Fasi", w("F_Fasi"), "fasi"},
        {"Effemeridi", w("F_position"), "effemeridi"},
        {"Librazione", w("F_Librazion"), "librazione"},
        {"Terminatore", w("F_terminatore"), "terminatore"},
        {"Visibilità", w("F_Visibili"), "visibilita"},
        {"Colongitudine", w("F_colongitudine"), "colongitudine"},
        {"Help in linea", kHelpOnline, "help"},
        {"Informazioni sul programma", w("F_Info"), "informazioni"},
    };
}

// Starred targets need no window and always pass; any other needs a registry entry, so a command
// that showWindow could not carry out is never enabled.
bool isAvailable(const QString& target)
{
    return target.startsWith(QLatin1Char('*')) || findWindowEntry(target) != nullptr;
}

// The Alt+letter keys of a window's own menus, buttons and labelled controls.
QSet<QKeySequence> mnemonicsOf(const QWidget* window)
{
    QSet<QKeySequence> keys;
    const auto add = [&keys](const QString& text) {
        // Text without an ampersand letter gives an empty key sequence, which must stay out of the
        // set: two captions without a letter would otherwise seem to clash.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) keys.insert(key);
    };
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (const QAction* a : bar->actions()) add(a->text());
    for (const QAbstractButton* b : window->findChildren<QAbstractButton*>()) add(b->text());
    for (const QGroupBox* g : window->findChildren<QGroupBox*>()) add(g->title());
    // Qt acts on a label's letter only when the label has a buddy to receive the focus, so other
    // labels claim nothing.
    for (const QLabel* l : window->findChildren<QLabel*>())
        if (l->buddy()) add(l->text());
    return keys;
}

}  // namespace

F_Menu::F_Menu(AppServices services, QWidget* parent) : QMainWindow(parent), m_services(std::move(services))
{
    setObjectName(QStringLiteral("F_Menu"));
    setWindowTitle(QStringLiteral("La Orvo v. 4.01"));
    setWindowIcon(icon(QStringLiteral("orvo")));
    m_area = new FrameArea(this);
    m_area->setObjectName(QStringLiteral("MDIArea"));
    m_area->setPictureFile(QString::fromStdString((m_services.files.programDir() / kMoonPictureFile).string()));
    setCentralWidget(m_area);
    buildMenus();
    buildToolbar();
    // Connected after buildMenus, because the slot reads m_topMenus and m_topCaptions together by
    // index.
    connect(m_area, &QMdiArea::subWindowActivated, this, &F_Menu::yieldMnemonicsTo);
}

F_Menu::~F_Menu()
{
    // The child windows go while the session they read is still alive: left
    // to the widget's own clean-up they would outlive every member.
    delete m_area;
    m_area = nullptr;
}

// A positive value in the services overrides the screen. Otherwise the screen's logical resolution
// is used, or 96 dots per inch when there is no screen or its figure is not positive; 96 gives
// 1440 / 96 = 15 twips per pixel.
double F_Menu::screenTwipsPerPixel() const
{
    if (m_services.twipsPerPixel > 0) return m_services.twipsPerPixel;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return twipsPerPixel(dpi > 0 ? dpi : 96.0);
}

void F_Menu::buildMenus()
{
    for (const TopMenu& top : menuTable()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(top.caption));
        menu->setObjectName(QString::fromUtf8(top.name));
        menu->menuAction()->setVisible(false);  // shown by MostraMenu
        m_topMenus.push_back(menu);
        // Kept with its ampersand, because yieldMnemonicsTo may strip the letter from the live
        // title and needs the full caption to restore it.
        m_topCaptions.push_back(menu->title());
        for (const MenuEntry& e : top.entries) {
            QAction* act = menu->addAction(QString::fromUtf8(e.caption));
            act->setObjectName(QString::fromUtf8(e.name));
            if (*e.shortcut) act->setShortcut(QKeySequence(QString::fromLatin1(e.shortcut)));
            act->setEnabled(isAvailable(e.target));
            // The table is a temporary that ends with the loop, so the handler captures its own
            // copy of the target.
            const QString target = e.target;
            connect(act, &QAction::triggered, this, [this, target] {
                // Help contents opens no child window whose closing would bring the toolbar back,
                // and closing the program can be refused, so neither hides it.
                if (target != kHelpContents && target != kEnd) Toolbar1->setVisible(false);
                runCommand(target);
            });
            m_actions[act->objectName()] = act;
        }
    }
}

void F_Menu::buildToolbar()
{
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setOrientation(Qt::Vertical);
    // The icon side is 480 twips: 480 / 15 = 32 pixels at 96 dots per inch, 480 / 12 = 40 at 120.
    const int side = static_cast<int>(std::lround(kToolbarIconInches * kTwipsPerInch / screenTwipsPerPixel()));
    Toolbar1->setIconSize(QSize(side, side));
    addToolBar(Qt::RightToolBarArea, Toolbar1);
    bool first = true;
    for (const ToolbarButton& b : toolbarTable()) {
        if (!first) Toolbar1->addSeparator();
        first = false;
        const QString key = QString::fromUtf8(b.key);
        QAction* act = Toolbar1->addAction(icon(QString::fromLatin1(b.icon)), key);
        act->setObjectName(QStringLiteral("Toolbar1_") + key);
        act->setToolTip(key);
        act->setEnabled(false);  // enabled by the start-up
        const QString target = b.target;
        connect(act, &QAction::triggered, this, [this, target] {
            QApplication::processEvents();
            Toolbar1->setVisible(false);
            runCommand(target);
        });
        m_actions[act->objectName()] = act;
    }
}

void F_Menu::MostraMenu()
{
    for (QMenu* menu : m_topMenus) menu->menuAction()->setVisible(true);
}

void F_Menu::showToolbar()
{
    Toolbar1->setVisible(true);
}

// Closes the windows that depend on this one before it goes. A false result means that a dependent
// refused; those already closed stay closed, and the toolbar is left as it was. A window without a
// registry entry has no dependents and brings the toolbar back.
bool F_Menu::windowClosing(ChildWindow& window)
{
    const WindowEntry* entry = findWindowEntry(window.objectName());
    if (entry) {
        for (const QString& name : entry->dependents) {
            ChildWindow* dependent = openWindow(name);
            if (!dependent) continue;
            dependent->unload();
            // One that refused is still open, though a minimised one is not shown.
            if (openWindow(name)) return false;
        }
    }
    if (!entry || entry->showsToolbar) showToolbar();
    return true;
}

void F_Menu::yieldMnemonicsTo(QMdiSubWindow* active)
{
    // Alt and a letter go to the active child window's own menus and
    // buttons: a top menu of the frame whose letter the window uses gives it
    // up while that window is active.
    const QSet<QKeySequence> own = active && active->widget() ? mnemonicsOf(active->widget()) : QSet<QKeySequence>();
    // Every title is worked out afresh from its stored caption. While the active window uses
    // Alt+F, "&File" becomes "File"; when another window, or none, becomes active, the ampersand
    // returns.
    for (std::size_t i = 0; i < m_topMenus.size(); ++i) {
        const QString& caption = m_topCaptions[i];
        const QString title =
            own.contains(QKeySequence::mnemonic(caption)) ? QString(caption).remove(QLatin1Char('&')) : caption;
        if (m_topMenus[i]->title() != title) m_topMenus[i]->setTitle(title);
    }
}

void F_Menu::setCopyDrives(const QString& source, const QString& destination)
{
    partenzadati = source;
    arrivodati = destination;
}

void F_Menu::runCommand(const QString& target)
{
    if (target == kEnd) {
        // Goes through closeEvent, so a child window can still refuse, unlike endProgram.
        close();
    } else if (target == kHelpContents || target == kHelpOnline) {
        m_services.help->showContents();
        // The toolbar's own help button has just hidden the toolbar, and no child window will
        // close to show it again.
        Toolbar1->setVisible(true);
    } else {
        showWindow(target);
    }
}

QIcon F_Menu::icon(const QString& name) const
{
    return programIcon(m_services.files.programDir(), name);
}

QAction* F_Menu::action(const QString& name) const
{
    const auto it = m_actions.find(name);
    return it == m_actions.end() ? nullptr : it->second;
}

ChildWindow* F_Menu::openWindow(const QString& name) const
{
    const auto it = m_open.find(name);
    // The pointer turns null by itself if the frame is deleted, so a leftover entry counts as not
    // open.
    if (it == m_open.end() || !it->second) return nullptr;
    return qobject_cast<ChildWindow*>(it->second->widget());
}

// At most one window is open per name. An open one is restored from its minimised state, activated
// and returned; otherwise a new one is made, framed, placed and recorded.
ChildWindow* F_Menu::showWindow(const QString& name)
{
    if (ChildWindow* open = openWindow(name)) {
        QMdiSubWindow* frame = m_open[name];
        frame->showNormal();
        m_area->setActiveSubWindow(frame);
        frame->raise();
        return open;
    }
    const WindowEntry* factory = findWindowEntry(name);
    if (!factory) return nullptr;
    ChildWindow* window = factory->make(*this);
    window->applyDesign();
    // CustomizeWindowHint drops the default set of title bar controls, so only the title, system
    // menu and close button named here appear; there is no maximise button to work against the
    // fixed size.
    QMdiSubWindow* frame = m_area->addSubWindow(
        window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                    | Qt::WindowCloseButtonHint);
    // Closing deletes the frame and, with it, the child window it holds, so a pointer returned by
    // showWindow must not be kept past the closing.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setObjectName(name + QStringLiteral("_frame"));
    frame->setWindowTitle(window->windowTitle());
    window->setWindowIcon(icon(factory->icon));
    frame->setWindowIcon(window->windowIcon());
    connect(window, &QWidget::windowTitleChanged, frame, &QWidget::setWindowTitle);
    frame->adjustSize();
    frame->setFixedSize(frame->sizeHint());
    frame->move(window->designPosition());
    m_open[name] = frame;
    // The name is captured by value because the parameter is a reference that may be gone by then.
    // Erasing the entry lets the next command build a fresh window, and tells windowClosing that a
    // dependent really closed.
    connect(window, &ChildWindow::closed, this, [this, name] { m_open.erase(name); });
    frame->show();
    m_area->setActiveSubWindow(frame);
    return window;
}

// Checked anew on each call, so a path set through setDataPath counts at once. The result is empty
// when the path has the wrong form, its drive does not resolve or the folder is not there; the
// error code keeps a failing disk query from throwing.
std::optional<std::filesystem::path> F_Menu::dataFolder() const
{
    const std::string path = percorso.toStdString();
    if (!isDataPath(path)) return std::nullopt;
    auto folder = m_services.drives.resolve(path);
    std::error_code ec;
    if (!folder || !std::filesystem::is_directory(*folder, ec)) return std::nullopt;
    return folder;
}

void F_Menu::startUp()
{
    errore = false;
    // Set before the first window opens, so that its constructor can already read
    // largeCharacters().
    CarBig = isLargeCharacters(probePixels(screenTwipsPerPixel()));
    for (const ToolbarButton& b : toolbarTable())
        if (QAction* act = action(QStringLiteral("Toolbar1_") + QString::fromUtf8(b.key)))
            act->setEnabled(isAvailable(b.target));
    // Relative file names are resolved against the program folder from here on.
    QDir::setCurrent(QString::fromStdString(m_services.files.programDir().string()));
    MostraMenu();

    const auto site = readSiteSettings(m_services.files.readPath(kSiteSettingsFile), SiteItems::All);
    // Without readable settings the start-up stops here: no drive is searched and no welcome
    // window is shown.
    if (!site) {
        beginFirstConfiguration();
        return;
    }
    // Only a path to the data folder itself is taken from the file.
    percorso = isDataPath(site->DataPath) ? QString::fromStdString(site->DataPath) : QString();
    if (!dataFolder()) {
        const DriveSearch search = searchDataFolder(m_services.drives);
        // A drive that is not ready shows the data-drive window once; the
        // search goes on past it rather than waiting.
        if (!search.notReady.empty()) showWindow(QStringLiteral("F_CD"));
        // When nothing is found, percorso keeps what the settings gave, perhaps empty, and
        // dataFolder() goes on reporting no folder while that path leads nowhere.
        if (search.found) percorso = QString::fromStdString(dataPathFor(*search.found));
    }
    // Only a command hides the toolbar: the welcome window leaves it shown.
    showWindow(QStringLiteral("F_Iniziale"));
}

void F_Menu::beginFirstConfiguration()
{
    // Set before the window is made, so firstConfiguration() is already true while it is being
    // built.
    errore = true;
    showWindow(QStringLiteral("F_Configura"));
}

// The flag is raised before the signal, so a listener that calls back in returns at once and
// programEnded is emitted only once. The event loop is told to stop without asking the child
// windows.
void F_Menu::endProgram()
{
    if (m_ended) return;
    m_ended = true;
    emit programEnded();
    QApplication::exit(0);
}

void F_Menu::closeEvent(QCloseEvent* event)
{
    // Every child is asked first; one that says No keeps them all, and the
    // frame, open.
    std::vector<QPointer<ChildWindow>> children;
    // Guarded pointers are collected first, because a question put to one window may lead to
    // another being deleted while the loop runs.
    for (QMdiSubWindow* frame : m_area->subWindowList())
        if (auto* child = qobject_cast<ChildWindow*>(frame->widget())) children.emplace_back(child);
    for (const auto& child : children) {
        if (child && !child->mayClose()) {
            event->ignore();
            return;
        }
    }
    // Reached only when all have agreed, so no window is closed before a later one refuses.
    // Whatever is still open is then closed in the ordinary way, and if a sub-window remains even
    // so, the frame stays too.
    for (const auto& child : children)
        if (child) child->closeAgreed();
    if (!m_area->subWindowList().isEmpty()) m_area->closeAllSubWindows();
    if (!m_area->subWindowList().isEmpty()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace orvo
