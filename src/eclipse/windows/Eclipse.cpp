/*
 * Runs the main eclipse window: year, era and kind go in on the left, the commands are on the
 * right, and results open in windows of their own. Form_Load fills the session from the parameter
 * files, the saved settings and the site; without the parameter files the window closes again.
 * Calculating checks and stores the year, fills the session's year table and hands it to the event
 * list. Searching asks for a range, then steps through the years on this thread, letting events in
 * between steps, so m_searching guards against a second start and against closing.
 */
#include "eclipse/windows/Eclipse.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/windows/Attesa.hpp"
#include "eclipse/windows/Dati1.hpp"
#include "eclipse/windows/EspRic.hpp"
#include "eclipse/windows/Limiti.hpp"
#include "eclipse/windows/Ricerca.hpp"
#include "eclipse/windows/visible_search.hpp"
#include "eclipse/windows/EclipseCommon.hpp"
#include "eclipse/windows/eclipse_fonts_qt.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "frame/Backdrop.hpp"
#include "frame/site_settings.hpp"
#include "platform/FieldConventions.hpp"
#include "platform/Pictures.hpp"

namespace orvo {

namespace {

constexpr int kHelpContext = 4100;
constexpr double kPictureTwips = 6030;
constexpr double kWidthMarginTwips = 400;
constexpr double kHeightMarginTwips = 800;
constexpr int kClearancePixels = 8;  // between the limits window and the controls beside it
constexpr double kTitleTwipsFromPicture = 300;
constexpr int kYearBoxCharacters = 5;
const char* const kTitle = "Eclissi di Sole e di Luna";

// The title: the text twice, the first copy 30 twips lower and to the right
// in the picture's colour, the second over it in violet.
class TitlePicture final : public QWidget {
public:
    // The widget is the text's size plus 120 twips each way, which leaves room for the lower copy,
    // drawn 40 twips in.
    TitlePicture(QWidget* parent, double twipsPerPixel) : QWidget(parent), m_tpp(twipsPerPixel)
    {
        setObjectName(QStringLiteral("Picture2"));
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        p.setColor(QPalette::WindowText, Qt::black);
        setPalette(p);
        m_font = QFont(QStringLiteral("Arial"));
        m_font.setPointSizeF(18);
        m_font.setBold(true);
        m_font.setItalic(true);
        const QFontMetrics m(m_font);
        resize(m.horizontalAdvance(QString::fromLatin1(kTitle)) + px(120), m.height() + px(120));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setFont(m_font);
        const int ascent = QFontMetrics(m_font).ascent();
        painter.setPen(palette().color(QPalette::WindowText));
        // drawText wants the baseline, hence the ascent. At 15 twips per pixel 40 twips are 2
        // pixels and 10 are 0, so the copies lie 2 pixels apart.
        painter.drawText(px(40), px(40) + ascent, QString::fromLatin1(kTitle));
        painter.setPen(QColor(170, 0, 255));
        painter.drawText(px(10), px(10) + ascent, QString::fromLatin1(kTitle));
    }

private:
    int px(double twips) const { return static_cast<int>(twips / m_tpp); }
    double m_tpp;
    QFont m_font;
};

}  // namespace

// Builds the controls first, because Form_Load sets their colours and texts and layOut places
// them. When Form_Load fails, the window still gets its size and layout and is unloaded later.
Eclipse::Eclipse(WindowHost& host) : ChildWindow(host, QStringLiteral("Eclipse"), kHelpContext)
{
    const double tpp = host.screenTwipsPerPixel();
    QFont arial(QStringLiteral("Arial"));
    setFont(arial);
    setAutoFillBackground(true);

    m_menus = new QMenuBar(this);
    m_menus->setObjectName(QStringLiteral("menus"));
    QAction* fine = m_menus->addAction(QStringLiteral("&Fine"));
    fine->setObjectName(QStringLiteral("setfine_principale"));
    QAction* postazione = m_menus->addAction(QStringLiteral("&Postazione"));
    postazione->setObjectName(QStringLiteral("set_altrapos"));
    QMenu* help = m_menus->addMenu(QStringLiteral("&?"));
    help->setObjectName(QStringLiteral("set_info"));
    m_info = help;
    QAction* info = help->addAction(QStringLiteral("&Help in linea"));
    info->setObjectName(QStringLiteral("infomenu"));
    connect(fine, &QAction::triggered, this, [this] { unload(); });
    connect(postazione, &QAction::triggered, this, &Eclipse::Set_altrapos_Click);
    connect(info, &QAction::triggered, this, [this] { this->host().services().help->showTopic(kHelpContext); });

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Annolabel = new QLabel(QStringLiteral("Anno"), Frame1);
    Annolabel->setObjectName(QStringLiteral("Annolabel"));
    Anno401 = new QLineEdit(Frame1);
    Anno401->setObjectName(QStringLiteral("Anno401"));
    applyFieldConventions(Anno401, FieldKind::Text);
    limitTyping(Anno401, kYearBoxCharacters);
    AnnoAC = new QRadioButton(QStringLiteral("AC"), Frame1);
    AnnoAC->setObjectName(QStringLiteral("Annooption_0"));
    AnnoDC = new QRadioButton(QStringLiteral("DC"), Frame1);
    AnnoDC->setObjectName(QStringLiteral("Annooption_1"));
    // All four radio buttons share one parent, where Qt would let just one of them be checked; the
    // two groups keep the era and the kind independent.
    auto* eras = new QButtonGroup(this);
    eras->addButton(AnnoAC);
    eras->addButton(AnnoDC);
    Sole = new QRadioButton(QStringLiteral("&Sole"), Frame1);
    Sole->setObjectName(QStringLiteral("SoleLuna_0"));
    Luna = new QRadioButton(QStringLiteral("&Luna"), Frame1);
    Luna->setObjectName(QStringLiteral("SoleLuna_1"));
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(Sole);
    kinds->addButton(Luna);
    for (QWidget* w : std::initializer_list<QWidget*>{Annolabel, AnnoAC, AnnoDC, Sole, Luna})
        w->setMinimumWidth(roomyWidth(w, QStringLiteral("&Luna"), tpp));
    auto* year = new QVBoxLayout(Frame1);
    year->addWidget(Annolabel);
    year->addWidget(Anno401);
    year->addWidget(AnnoAC);
    year->addWidget(AnnoDC);
    year->addSpacing(12);
    year->addWidget(Sole);
    year->addWidget(Luna);

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto makeButton = [this, tpp](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, Frame2);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumWidth(roomyWidth(b, QStringLiteral("&Postazione"), tpp));
        return b;
    };
    Calcolacmd = makeButton("Calcolacmd", QStringLiteral("&Calcola"));
    Postazionecmd = makeButton("Postazionecmd", QStringLiteral("&Postazione"));
    Ricercacmd = makeButton("Ricercacmd", QStringLiteral("&Ricerca"));
    Escicmd = makeButton("Escicmd", QStringLiteral("&Esci"));
    // Alt+P is the menu's "&Postazione", which opens the same choice: the
    // button shows the letter but leaves it the key, so that one press opens
    // the choice rather than only moving the focus between the two.
    Postazionecmd->setShortcut(QKeySequence());
    auto* buttons = new QVBoxLayout(Frame2);
    for (QPushButton* b : {Calcolacmd, Postazionecmd, Ricercacmd, Escicmd}) buttons->addWidget(b);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAlignment(Qt::AlignCenter);
    Picture2 = new TitlePicture(this, tpp);
    StatusBar1 = new SiteStatusBar(this, false, tpp);

    // The window's place and size: the top left of the frame, the frame's
    // inner width less 400 twips, its height less 800 twips.
    QSize inner(1024, 700);
    if (auto* area = host.frameWidget()->findChild<QMdiArea*>()) inner = area->viewport()->size();
    // With the fallback area of 1024 by 700 pixels and 15 twips per pixel the window is 1024 - 26
    // = 998 by 700 - 53 = 647; very small areas stop at 480 by 420.
    const int w = std::max(480, inner.width() - static_cast<int>(kWidthMarginTwips / tpp));
    const int h = std::max(420, inner.height() - static_cast<int>(kHeightMarginTwips / tpp));
    setDesign(w * tpp, h * tpp, 0, 0, false, Scaling::None);

    // The check depends on the era as well as on the number, so a change of era repeats it.
    // buttonClicked comes from the user's clicks and not from setChecked, so Form_Load does not
    // set it off.
    connect(eras, &QButtonGroup::buttonClicked, this, [this] { Anno401_LostFocus(); });
    connect(kinds, &QButtonGroup::buttonClicked, this, &Eclipse::SoleLuna_Click);
    // The year is checked when the user moves to another control of this
    // window; a box left for another window ("&Calcola" shows the event list,
    // which takes the focus) does not pull the focus back. A button pressed
    // with the mouse is checked for when it is let go, so that taking the
    // focus back does not lose its click.
    whenLeft(Anno401, [this] {
        // Null when the focus has left the program; isAncestorOf then gives false, as it does for
        // a control of another window.
        QWidget* now = QApplication::focusWidget();
        if (!isAncestorOf(now)) return;
        if (auto* button = qobject_cast<QAbstractButton*>(now); button && button->isDown()) {
            // The single-shot connection goes with the first release, so later presses of the
            // button do not repeat the check.
            connect(button, &QAbstractButton::released, this, &Eclipse::Anno401_LostFocus, Qt::SingleShotConnection);
            return;
        }
        Anno401_LostFocus();
    });
    connect(Calcolacmd, &QPushButton::clicked, this, &Eclipse::Calcolacmd_Click);
    connect(Postazionecmd, &QPushButton::clicked, this, &Eclipse::Postazionecmd_Click);
    connect(Ricercacmd, &QPushButton::clicked, this, &Eclipse::Ricercacmd_Click);
    connect(StatusBar1, &SiteStatusBar::panelDoubleClicked, this, [this](const QString& key) {
        if (isSitePanel(key)) EnterOccasionalSite();
    });
    exitOn(Escicmd);
    setDefaultButton(Calcolacmd);

    auto* popup = new WindowListPopup(this, QStringLiteral("F&inestre"));
    for (QWidget* c : std::initializer_list<QWidget*>{Frame1, Frame2, Annolabel, Calcolacmd, Escicmd, Postazionecmd,
                                                      Ricercacmd, Picture1, Picture2, StatusBar1})
        popup->watch(c);

    m_loaded = Form_Load();
    setFixedSize(w, h);
    layOut();
    // The area widens when the frame's toolbar hides: the controls follow
    // its middle, where the limits window opens.
    if (auto* area = host.frameWidget()->findChild<QMdiArea*>()) area->viewport()->installEventFilter(this);
    // The constructor is still running and the caller still holds the window, so the unload waits
    // for the event loop.
    if (!m_loaded) QTimer::singleShot(0, this, [this] { unload(); });
}

bool Eclipse::Form_Load()
{
    AppServices& services = host().services();
    EclipseState& state = host().eclipse();
    auto palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, Qt::white);
    for (QWidget* w : std::initializer_list<QWidget*>{this, Frame1, Frame2, Annolabel, AnnoAC, AnnoDC, Sole, Luna})
        w->setPalette(palette);
    // The menus and the status bar keep the program's colours.
    for (QWidget* w : std::initializer_list<QWidget*>{m_menus, StatusBar1, Anno401, Calcolacmd, Escicmd, Ricercacmd,
                                                      Postazionecmd}) {
        // Every colour set, so that none is taken from the black window.
        QPalette own = QApplication::palette(w);
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                // Writes back the brush the palette already has: the act of setting it marks the
                // role as the widget's own and stops it from being inherited.
                own.setBrush(group, role, own.brush(group, role));
            }
        w->setPalette(own);
        w->setAutoFillBackground(true);
    }

    // The coastlines and the series; a file that cannot be had closes the window.
    auto parameters = LoadEclipseParameterFiles(services.files);
    if (!parameters) {
        services.messages->notice(this, QString::fromStdString(parameters.error().message()));
        return false;
    }
    state.Ephemeris = parameters->Ephemeris;
    state.CoastlinePoints = std::move(parameters->CoastlinePoints);
    WarnAboutMissingEclipseFonts(this);
    // The order matters: defaults first, then the saved settings over them, where a failed load is
    // ignored, and last the site, if one could be read, and the current time, from which the
    // session's year is started.
    SetEclipseSessionDefaults(state, services.files);
    (void)LoadEclipseSettings(state, services.files);
    auto site = readSiteSettings(services.files.readPath(kSiteSettingsFile), SiteItems::All);
    StartEclipseSessionYear(state, site ? std::optional<SiteSettings>(*site) : std::nullopt, services.clock->now());

    StampaTitolo();
    setWindowTitle(QString::fromLatin1(kSolarCaption));
    Anno401->setText(QString::number(static_cast<int>(state.HistoricalYear)));
    AnnoDC->setChecked(true);
    saveEclipseSettings(host(), this);
    // setChecked does not raise buttonClicked, so the title and the session's kind are set by hand
    // beside it.
    Sole->setChecked(true);
    state.Kind = EclipseKind::Solar;
    const auto picture = services.files.programDir() / kMoonPictureFile;
    Picture1->setPixmap(QPixmap::fromImage(readPictureOrNull(picture)));
    Picture1->setScaledContents(true);
    RefreshSiteStatusBar();
    return true;
}

// Runs at the end of construction and whenever the frame's area is resized. The picture is placed
// first, since the title and both groups of controls take their position from it.
void Eclipse::layOut()
{
    const double tpp = host().screenTwipsPerPixel();
    const int menuHeight = m_menus->sizeHint().height();
    m_menus->setGeometry(0, 0, width(), menuHeight);
    const int barHeight = StatusBar1->sizeHint().height();
    StatusBar1->setGeometry(0, height() - barHeight, width(), barHeight);
    const int free = height() - menuHeight - barHeight;
    // Takes the smallest of the design size, the free height less 40 and half the width: with 600
    // free, a width of 998 and 15 twips per pixel, the smallest of 402, 560 and 499, so 402.
    const int side = std::min(static_cast<int>(kPictureTwips / tpp), std::min(free - 40, width() / 2));
    Picture1->setGeometry((width() - side) / 2, menuHeight + (free - side) / 2 + 20, side, side);
    StampaTitolo();
    // The year beside the picture on the left, the commands on the right,
    // each in the middle of its side, but clear of the limits window, which
    // opens centred across the frame's area, when the window is wide enough.
    const int middle = areaMiddle();
    const int limitsHalf = static_cast<int>(Limiti::kWidthTwips / tpp / 2) + kClearancePixels;
    const QSize f1 = Frame1->sizeHint();
    int left1 = std::max(0, (Picture1->x() - f1.width()) / 2);
    // Moves the year group left only if it would go under the limits window and still fits. With
    // middle 512, limitsHalf 350 and a group 100 wide at 99, the right edge 199 passes 162, so the
    // group goes to 62; a result below 0 would leave it at 99.
    if (left1 + f1.width() > middle - limitsHalf && middle - limitsHalf - f1.width() >= 0)
        left1 = middle - limitsHalf - f1.width();
    Frame1->setGeometry(left1, Picture1->y() + (side - f1.height()) / 2, f1.width(), f1.height());
    const QSize f2 = Frame2->sizeHint();
    const int right = Picture1->x() + side;
    int left2 = right + std::max(0, (width() - right - f2.width()) / 2);
    if (left2 < middle + limitsHalf && middle + limitsHalf + f2.width() <= width()) left2 = middle + limitsHalf;
    Frame2->setGeometry(left2, Picture1->y() + (side - f2.height()) / 2, f2.width(), f2.height());
}

// The frame's area resized: the controls follow its middle.
bool Eclipse::eventFilter(QObject* watched, QEvent* e)
{
    // Resizes of the window itself are passed over; its size is fixed once in the constructor and
    // laid out there.
    if (e->type() == QEvent::Resize && watched != this) layOut();
    return ChildWindow::eventFilter(watched, e);
}

// The middle of the frame's area, in this window's pixels.
int Eclipse::areaMiddle() const
{
    const auto* area = host().frameWidget()->findChild<QMdiArea*>();
    if (!area) return width() / 2;
    const QWidget* viewport = area->viewport();
    // mapTo needs an ancestor, and in the constructor the window may not yet be inside the area,
    // so the offset is then 0. A window 30 pixels from the left of a 1024-pixel area gets 512 - 30
    // = 482.
    const int offset = viewport->isAncestorOf(this) ? mapTo(viewport, QPoint(0, 0)).x() : 0;
    return viewport->width() / 2 - offset;
}

void Eclipse::StampaTitolo()
{
    const double tpp = host().screenTwipsPerPixel();
    // Centres the title between the window's top and the picture, then lowers it by 300 twips:
    // picture at 141, title 36 high and 15 twips per pixel give 52 + 20 = 72. The menu's height is
    // the least value, so the title does not cover the menu.
    const int top = (Picture1->y() - Picture2->height()) / 2 + static_cast<int>(kTitleTwipsFromPicture / tpp);
    Picture2->move((width() - Picture2->width()) / 2, std::max(m_menus->sizeHint().height(), top));
    Picture2->raise();
    Picture2->update();
}

void Eclipse::RefreshSiteStatusBar()
{
    StatusBar1->showSite(host().eclipse(), true);
}

void Eclipse::EnterOccasionalSite()
{
    // ComputeYearEclipses disables the bar, and the double click is then refused.
    if (!StatusBar1->isEnabled()) return;
    enterOccasionalSite(host(), this);
    RefreshSiteStatusBar();
}

void Eclipse::Anno401_LostFocus()
{
    // A refused year is not stored: the focus returns to the box with the text selected for typing
    // over. An accepted one goes to the session and to the saved settings.
    const YearEntry entry =
        CheckEclipseYear(Anno401->text().toStdString(), AnnoAC->isChecked() ? YearEra::BC : YearEra::AD);
    if (entry.Refusal != YearRefusal::None) {
        host().services().messages->beep();
        Anno401->setFocus();
        Anno401->selectAll();
        return;
    }
    StoreEclipseYear(host().eclipse(), entry);
    saveEclipseSettings(host(), this);
}

void Eclipse::SoleLuna_Click()
{
    setWindowTitle(QString::fromLatin1(Sole->isChecked() ? kSolarCaption : kLunarCaption));
}

void Eclipse::Calcolacmd_Click()
{
    // Stores and saves the year before ComputeYearEclipses loads the settings back.
    Anno401_LostFocus();
    ComputeYearEclipses();
}

void Eclipse::ComputeYearEclipses()
{
    EclipseState& state = host().eclipse();
    (void)LoadEclipseSettings(state, host().services().files);
    unsetCursor();
    if (m_dati) {
        m_dati->unload();
        if (m_dati && m_dati->isVisible()) return;  // busy: it keeps its list
    }
    StatusBar1->setEnabled(false);
    yieldToEvents();
    const FinderOutcome found = FindEclipsesOfYear(state, Sole->isChecked() ? EclipseKind::Solar : EclipseKind::Lunar);
    // A message alone does not stop the method; an empty year table does, and no list is opened
    // then.
    if (!found.Message.empty()) {
        host().services().messages->beep();
        host().services().messages->notice(this, QString::fromStdString(found.Message));
    }
    if (state.YearTable.Count == 0) return;
    state.SelectedIndex = 1;
    auto* list = qobject_cast<Dati1*>(host().showWindow(QStringLiteral("Dati1")));
    if (!list) return;
    m_dati = list;
    // One minute; the two steps below are 1800 arc seconds, half a degree.
    state.StepUtSeconds = 60;
    list->FillYearEclipseList();
    state.StepLonArcsec = 1800;
    state.StepLatArcsec = 1800;
}

void Eclipse::activated()
{
    if (m_loaded) RefreshSiteStatusBar();
}

// The window whose search runs stays until the search ends; the event list
// and the search report close with it.
bool Eclipse::queryClose() { return !m_searching; }

EspRic* Eclipse::searchReport() const { return m_report; }

void Eclipse::Ricercacmd_Click()
{
    yieldToEvents();
    SearchVisibleEclipses();
}

void Eclipse::SearchVisibleEclipses()
{
    // The loop below lets events in, so the command can arrive again while a search runs.
    if (m_searching) return;
    AppServices& services = host().services();
    EclipseState& state = host().eclipse();
    // The event list and its limits window close first, so that neither
    // shows a table the search replaces; a busy list keeps the search off.
    if (m_dati) {
        m_dati->unload();
        if (m_dati && m_dati->isVisible()) return;
    }
    (void)LoadEclipseSettings(state, services.files);
    // The range dialog answers through this flag, so an earlier cancellation must be cleared
    // first.
    state.DialogCancelled = false;
    {
        Ricerca range(host(), this);
        range.exec();
    }
    if (state.DialogCancelled) return;
    if (m_report) m_report->unload();
    const EclipseKind kind = Sole->isChecked() ? EclipseKind::Solar : EclipseKind::Lunar;

    // From here on queryClose refuses, because closing the window could destroy it under the
    // running loop.
    m_searching = true;
    m_info->menuAction()->setEnabled(false);
    setCursor(Qt::WaitCursor);
    VisibleEclipseSearch search(state, kind);
    // Its constructor clears SearchStop, so it must come before the loop.
    auto* wait = new Attesa(host(), this, static_cast<int>(state.SearchFromYear), static_cast<int>(state.SearchToYear));
    wait->show();
    Status outcome;
    while (!search.finished()) {
        // Shown before the step, which holds the thread until the year is computed.
        wait->showYear(search.nextYear());
        outcome = search.step();
        if (!outcome) break;
        // Here the wait box's "Annulla" is seen.
        yieldToEvents();
        if (state.SearchStop) search.stop();
    }
    wait->finish();
    wait->deleteLater();
    unsetCursor();
    // A search stopped by the user comes here too and gets its report; after a failed step the
    // report text is emptied instead and the reason shown.
    if (outcome) {
        search.finish();
        if (auto* report = qobject_cast<EspRic*>(host().showWindow(QStringLiteral("EspRic")))) m_report = report;
    } else {
        state.SearchReportText.clear();
        services.messages->notice(this, QString::fromStdString(outcome.error().message()));
    }
    // Both ways out reach this point, so the session flag, the help menu and the guard are
    // restored after a failure as well.
    state.SearchMode = false;
    m_info->menuAction()->setEnabled(true);
    m_searching = false;
}

void Eclipse::unloaded()
{
    host().services().help->close();
}

void Eclipse::Postazionecmd_Click()
{
    yieldToEvents();
    Set_altrapos_Click();
}

void Eclipse::Set_altrapos_Click()
{
    // The result is not used: the bar is refreshed whether or not the site changed.
    launchPlaceEditor(host(), this, [this] { showPlaceEditor(host(), this); });
    RefreshSiteStatusBar();
}

}  // namespace orvo
