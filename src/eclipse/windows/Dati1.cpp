/*
 * Shows the eclipses of the session's year table and turns the selected row into the session's
 * SelectedIndex, from which the sky view and the limits window are opened. A change of row runs
 * List1_Click, which sets the instant, closes the windows that showed the former selection and
 * allocates curve arrays for the kind. The caller must have filled the year table before
 * FillYearEclipseList. While the session is busy or a presentation runs, the selection stays put
 * and the window does not close. A new observing site is passed on to the other open windows.
 */
#include "eclipse/windows/Dati1.hpp"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/sky/Azimutale.hpp"
#include "eclipse/sky/sky_instant.hpp"
#include "eclipse/windows/Eclipse.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "frame/Icons.hpp"
#include "platform/files.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 220;
constexpr double kWidthTwips = 9825;
constexpr double kMaxHeightTwips = 3360;
constexpr double kListTopTwips = 1000;
constexpr double kHeadingTopTwips = 720;
constexpr double kTopTwips = 1200;
constexpr int kTipIntervalMs = 1000;

constexpr ToolbarButton kButtons[] = {
    {"Postazione", "Imposta altra località di osservazione", "coordinate"},
    {"Limiti", "Limiti dell'eclisse evidenziata in lista", "eclissi"},
    {"Osserva", "Osserva l'eclisse evidenziata sulla lista", "visibilita"},
    {"Note", "Blocco Note", "informazioni"},
    {"Esci", "Chiude la finestra Lista Eventi", "orvo"},
};

// Column heading: UTF-8 text and left edge in twips. layOut keeps the left edges but aligns the
// last heading with the right edge of the list.
struct Heading {
    const char* text;
    double left;
};
constexpr Heading kHeadings[] = {{"GRANDEZZA", 3600}, {" VISIBILITÀ", 4900}, {"DATA ", 6700}, {"T.U.", 8490}};

}  // namespace

// Form_Load and layOut come last because they use the toolbar, list and status bar built here. The
// list stays hidden, laid out for one row, until FillYearEclipseList has rows to show.
Dati1::Dati1(WindowHost& host) : ChildWindow(host, QStringLiteral("Dati1"), kHelpContext)
{
    setWindowTitle(QStringLiteral("Lista Eventi"));
    setFont(courierBold(8.25));
    const double tpp = host.screenTwipsPerPixel();
    auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };

    m_menus = new QMenuBar(this);
    QMenu* file = m_menus->addMenu(QStringLiteral("&File"));
    QAction* chiudi = file->addAction(QStringLiteral("&Chiudi Lista Eventi"));
    chiudi->setObjectName(QStringLiteral("mnuchiudi"));
    m_postazione = m_menus->addAction(QStringLiteral("&Postazione"));
    m_postazione->setObjectName(QStringLiteral("Set_altrapos"));
    m_postazione->setCheckable(true);
    QAction* limiti = m_menus->addAction(QStringLiteral("&Limiti"));
    limiti->setObjectName(QStringLiteral("start_limiti"));
    QAction* osserva = m_menus->addAction(QStringLiteral("&Osserva"));
    osserva->setObjectName(QStringLiteral("mnuosserva"));
    QAction* note = m_menus->addAction(QStringLiteral("&Blocco Note"));
    note->setObjectName(QStringLiteral("mnunotedati"));
    connect(chiudi, &QAction::triggered, this, [this] { unload(); });
    connect(note, &QAction::triggered, this, &Dati1::mnunotedati_Click);
    connect(limiti, &QAction::triggered, this, &Dati1::start_limiti_Click);
    connect(osserva, &QAction::triggered, this, &Dati1::OpenSkyView);
    connect(m_postazione, &QAction::triggered, this, &Dati1::Set_altrapos_Click);

    Toolbar1 = makeKeyedToolbar(this, host, kButtons, [this](const QString& key) { Toolbar1_ButtonClick(key); });
    // The action is looked up here and in two other methods by the toolbar's name and the key, so
    // the key Postazione must stay in kButtons.
    Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_Postazione"))->setCheckable(true);

    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QString::fromUtf8(kHeadings[i].text), this);
        l->setObjectName(QStringLiteral("lblGranVisdatTdt_%1").arg(i));
        l->setFont(courierBold(9));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::red);
        l->setPalette(p);
        l->resize(roomyWidth(l, l->text(), tpp), l->sizeHint().height());
        l->move(px(kHeadings[i].left), px(kHeadingTopTwips));
        lblGranVisdatTdt[i] = l;
    }

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setFont(font());
    List1->setProperty("Tag", QStringLiteral("Per osservare: Doppio clic o Invio"));
    List1->setMouseTracking(true);
    List1->viewport()->setMouseTracking(true);
    // Key presses reach the list itself and mouse presses its viewport, so eventFilter has to
    // watch both.
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    List1->hide();
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    // A click on the row already selected is a click on the list all the same.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // Selecting another row has already run List1_Click through currentRowChanged. With row 2
        // selected, a click on row 4 finds 2 in m_rowAtPress and does nothing more, while a click
        // on row 2 finds its own number and runs the handler.
        if (List1->row(item) == m_rowAtPress) List1_Click();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { OpenSkyView(); });

    StatusBar1 = new SiteStatusBar(this, true, tpp);
    connect(StatusBar1, &SiteStatusBar::panelDoubleClicked, this, [this](const QString& key) {
        if (isSitePanel(key)) EnterOccasionalSite();
    });

    m_tip = new HoverTip(this, kTipIntervalMs);
    m_tip->picture()->installEventFilter(this);
    setMouseTracking(true);

    auto* popup = new WindowListPopup(this, QStringLiteral("Fi&nestre"));
    popup->watch(List1->viewport());
    popup->watch(Toolbar1);
    popup->watch(StatusBar1);
    for (QLabel* l : lblGranVisdatTdt) popup->watch(l);

    // 1200 twips below the top of the frame's inner area, centred across it.
    int areaWidth = 1024;
    if (auto* area = host.frameWidget()->findChild<QMdiArea*>()) areaWidth = area->viewport()->width();
    // A frame 1024 pixels wide at 15 twips per pixel gives (15360 - 9825) / 2 = 2767.5 twips; a
    // frame narrower than the window gives 0.
    const double left = std::max(0.0, (areaWidth * tpp - kWidthTwips) / 2);
    setDesign(kWidthTwips, kMaxHeightTwips, left, kTopTwips, false, Scaling::None);
    Form_Load();
    layOut(1);
}

void Dati1::Form_Load()
{
    EclipseState& state = host().eclipse();
    // DrawSkyPicture takes these in a fixed order: umbra fill, penumbra fill, umbra outline,
    // penumbra outline, Moon outline. Building the list window sets them again.
    state.SkyColours.set(1, 4);
    state.SkyColours.set(2, 7);
    state.SkyColours.set(3, 11);
    state.SkyColours.set(4, 12);
    state.SkyColours.set(5, 15);
    PrepareEventList(state);
    StatusBar1->lower();
    StatusBar1->setDeltaT(QString::fromStdString(DeltaTPanelText(state)));
    RefreshSiteIndicators();
}

// Works from the top down, starting each part below the real height of the one before, so that
// larger fonts push the rest down instead of overlapping it. Must run again when the rows change,
// as list and window are sized from them.
void Dati1::layOut(int rows)
{
    const double tpp = host().screenTwipsPerPixel();
    auto px = [tpp](double twips) { return static_cast<int>(twips / tpp); };
    const int w = std::max(px(kWidthTwips), StatusBar1->neededWidth());
    const int menuHeight = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, w, menuHeight);
    const QSize bar = Toolbar1->sizeHint();
    Toolbar1->setGeometry(std::max(0, (w - bar.width()) / 2), menuHeight, bar.width(), bar.height());
    const int headingTop = std::max(px(kHeadingTopTwips), menuHeight + bar.height() + 2);
    for (QLabel* l : lblGranVisdatTdt) l->move(l->x(), headingTop);
    const int listTop = std::max(px(kListTopTwips), headingTop + lblGranVisdatTdt[0]->height() + 2);

    // The list as wide as its first row and one row taller than its rows.
    const QFontMetrics metrics(List1->font());
    // An empty list has no row to measure, so 87 blanks stand in for one.
    const QString first = List1->count() > 0 ? List1->item(0)->text() : QString(87, QLatin1Char(' '));
    const int listWidth = metrics.horizontalAdvance(first) + px(300);
    const int listHeight = (rows + 1) * metrics.height() + 2 * List1->frameWidth();
    const int listLeft = (w - listWidth) / 2;
    List1->setGeometry(listLeft, listTop, listWidth, listHeight);
    QLabel* tu = lblGranVisdatTdt[3];
    tu->move(listLeft + listWidth - tu->width(), tu->y());

    const int barHeight = StatusBar1->sizeHint().height();
    const int h = std::min(px(kMaxHeightTwips), listTop + listHeight + px(200) + barHeight);
    // At 15 twips per pixel the limit is 224 pixels. With a list ending at 150 and a bar of 20,
    // the height is 150 + 13 + 20 = 183. With a list ending at 215 the sum 248 is cut to 224,
    // which is less than the 235 needed without the gap, so 235 is used.
    setFixedSize(w, std::max(h, listTop + listHeight + barHeight));
    StatusBar1->setGeometry(0, height() - barHeight, w, barHeight);
    if (auto* frame = parentWidget()) {
        frame->adjustSize();
        frame->setFixedSize(frame->sizeHint());
    }
}

bool Dati1::busy() const { return host().eclipse().Busy; }
bool Dati1::presenting() const { return host().eclipse().PresentationRunning; }

void Dati1::FillYearEclipseList()
{
    EclipseState& state = host().eclipse();
    setCursor(Qt::WaitCursor);
    StatusBar1->setDeltaT(QString::fromStdString(DeltaTPanelText(state)));
    {
        // Without the block, clearing the list would report a change of row and run List1_Click on
        // a list that is being rebuilt.
        const QSignalBlocker block(List1);
        List1->clear();
        for (const std::string& row : FillEventListRows(state)) List1->addItem(QString::fromStdString(row));
    }
    // Signals are on again here, so this runs List1_Click, which sets SelectedIndex to 1 and the
    // instant of the first eclipse.
    List1->setCurrentRow(0);
    layOut(List1->count());
    List1->show();
    unsetCursor();
    RefreshSiteIndicators();
}

void Dati1::List1_Click()
{
    EclipseState& state = host().eclipse();
    if (busy() || presenting()) {
        // Puts the highlight back on the session's selection; blocked, because setCurrentRow would
        // otherwise call this method again.
        const QSignalBlocker block(List1);
        List1->setCurrentRow(state.SelectedIndex - 1);
        return;
    }
    // Row -1 means that nothing is selected, and the session keeps its index.
    if (List1->currentRow() < 0) return;
    // Rows count from 0 and the year table from 1, so the first row gives 1.
    state.SelectedIndex = List1->currentRow() + 1;
    SetSkyViewInstant(state, true);
    // Their contents are those of the selection before.
    closeSkyView();
    closeLimits();
    if (state.Kind == EclipseKind::Solar)
        AllocateSolarCurveArrays(state);
    else
        AllocateLunarCurveArrays(state);
    m_tip->armOrHide(true, nullptr);
}

void Dati1::OpenSkyView()
{
    EclipseState& state = host().eclipse();
    if (busy() || presenting()) return;
    if (state.SelectedIndex < 1 || state.SelectedIndex > state.YearTable.Count) return;
    // The selected eclipse's instant split again, so that a view stepped
    // away from it comes back to the eclipse.
    SetSkyViewInstant(state, true);
    // The qualification is needed: inside the class the plain name finds this method, which takes
    // no arguments.
    orvo::OpenSkyView(host(), false);
}

void Dati1::mnunotedati_Click()
{
    const EclipseState& state = host().eclipse();
    std::vector<std::string> rows;
    for (int i = 0; i < List1->count(); ++i) rows.push_back(List1->item(i)->text().toStdString());
    writeAndOpenNotes(host(), this, kEventNotesFile, EventNotesText(state.Kind, rows));
}

void Dati1::start_limiti_Click()
{
    EclipseState& state = host().eclipse();
    if (state.SelectedIndex < 1 || state.SelectedIndex > state.YearTable.Count) return;
    setCursor(Qt::WaitCursor);
    // The arrays are allocated for the session's kind before SelectEclipse is called, even if
    // List1_Click has already done so.
    if (state.Kind == EclipseKind::Solar)
        AllocateSolarCurveArrays(state);
    else
        AllocateLunarCurveArrays(state);
    const std::string message = SelectEclipse(state, state.SelectedIndex);
    // A message does not end the method: the limits window opens after the notice all the same.
    if (!message.empty()) host().services().messages->notice(this, QString::fromStdString(message));
    auto* limiti = qobject_cast<Limiti*>(host().showWindow(QStringLiteral("Limiti")));
    unsetCursor();
    if (!limiti) return;
    limiti->Form_Load();
    limiti->ShowGeneralCircumstances();
    limiti->showChartEntry(state.Kind == EclipseKind::Lunar);
}

void Dati1::Toolbar1_ButtonClick(const QString& key)
{
    if (busy() || presenting()) return;
    if (key == QLatin1String("Limiti")) {
        start_limiti_Click();
    } else if (key == QLatin1String("Postazione")) {
        // The click has toggled the checkable button; it is held down while the place editor runs,
        // and RefreshSiteIndicators then sets it by the kind of site.
        Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_Postazione"))->setChecked(true);
        yieldToEvents();
        Set_altrapos_Click();
    } else if (key == QLatin1String("Osserva")) {
        OpenSkyView();
    } else if (key == QLatin1String("Note")) {
        mnunotedati_Click();
    } else if (key == QLatin1String("Esci")) {
        yieldToEvents();
        unload();
    }
}

void Dati1::RefreshSiteIndicators()
{
    QAction* button = Toolbar1->findChild<QAction*>(QStringLiteral("Toolbar1_Postazione"));
    switch (host().eclipse().SiteKind) {
    case SiteKind::Primary:
    case SiteKind::Secondary:
        button->setChecked(false);
        m_postazione->setChecked(false);
        break;
    case SiteKind::PlaceList:
        button->setChecked(true);
        break;
    case SiteKind::Occasional:
        button->setChecked(false);
        m_postazione->setChecked(false);
        break;
    }
    // Called for every kind of site, so that a mixed state left by an occasional site is also
    // removed.
    showMixedState(Toolbar1, button, host().eclipse().SiteKind == SiteKind::Occasional);
    StatusBar1->showSite(host().eclipse(), false);
}

// Leaves this window's own indicators alone; both callers run RefreshSiteIndicators first.
void Dati1::RefreshSitePanelsElsewhere()
{
    const EclipseState& state = host().eclipse();
    QWidget* frame = host().frameWidget();
    if (auto* main = frame->findChild<Eclipse*>()) main->RefreshSiteStatusBar();
    // An open sky view shows the new site at once.
    if (state.SkyViewOpen)
        if (auto* view = frame->findChild<Azimutale*>()) {
            view->DrawLocalSkyView();
            view->UpdateSkyViewStatusBar();
        }
    if (state.LimitiOpen)
        if (auto* limits = frame->findChild<Limiti*>()) limits->showSiteSetElsewhere();
}

void Dati1::Set_altrapos_Click()
{
    const bool changed = launchPlaceEditor(host(), this, [this] { showPlaceEditor(host(), this); });
    // Also needed when nothing changed, because the click itself has toggled the checkable menu
    // item.
    RefreshSiteIndicators();
    if (changed) RefreshSitePanelsElsewhere();
}

void Dati1::EnterOccasionalSite()
{
    if (!enterOccasionalSite(host(), this)) return;
    RefreshSiteIndicators();
    RefreshSitePanelsElsewhere();
}

bool Dati1::closeLimits()
{
    auto* limits = host().frameWidget()->findChild<Limiti*>();
    if (!limits) return true;
    limits->unload();
    return !limits->isVisible();
}

void Dati1::closeSkyView()
{
    if (auto* view = host().frameWidget()->findChild<Azimutale*>()) view->unload();
}

// The sky view and the limits window close with the list.
bool Dati1::queryClose() { return !busy() && !presenting(); }

void Dati1::activated() { RefreshSiteIndicators(); }

void Dati1::mouseMoveEvent(QMouseEvent* e)
{
    m_tip->armOrHide(true, nullptr);
    ChildWindow::mouseMoveEvent(e);
}

bool Dati1::eventFilter(QObject* watched, QEvent* e)
{
    // The filters are installed before m_tip is created, so events can arrive here while it is
    // still null.
    if (!m_tip) return ChildWindow::eventFilter(watched, e);
    m_tip->followPointer(watched, e, List1);
    if (watched == List1->viewport() && e->type() == QEvent::MouseButtonPress) {
        m_tip->armOrHide(true, nullptr);
        // The filter sees the press before the list does, so currentRow is still the old
        // selection, as the itemClicked handler needs.
        m_rowAtPress = List1->currentRow();
        if (busy() || presenting()) return true;
    } else if (watched == List1 && e->type() == QEvent::KeyPress) {
        m_tip->armOrHide(true, nullptr);
        const auto* key = static_cast<QKeyEvent*>(e);
        // Swallowing the key keeps the arrow keys from moving the selection during a computation;
        // the mouse press above is held back likewise.
        if (busy() || presenting()) return true;
        // Enter observes the selection.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenSkyView();
            return true;
        }
    }
    return ChildWindow::eventFilter(watched, e);
}

}  // namespace orvo
