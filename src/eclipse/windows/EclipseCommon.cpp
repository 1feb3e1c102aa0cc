/*
 * Supplies the shared parts of the eclipse windows: a status bar for the observing site, toolbar
 * and menu builders, a window list popup, a hover tip and the steps that change the site. A new
 * site comes from the occasional site dialog or a place editor, goes into the EclipseState held by
 * the host, and is then written out by saveEclipseSettings. The status bar does not follow that
 * state by itself: a caller passes it to showSite after a change. Panel widths are measured by
 * roomyWidth, and the bar widens its window when they no longer fit. The popup and the tip both
 * work from mouse events, the popup through its own event filter and the tip through events handed
 * to followPointer.
 */
#include "eclipse/windows/EclipseCommon.hpp"

#include <algorithm>

#include "eclipse/windows/ElencoPostazioni.hpp"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolBar>

#include <cmath>
#include <iterator>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/map/map_canvas.hpp"
#include "eclipse/windows/InputAnno.hpp"
#include "eclipse/windows/eclipse_window_text.hpp"
#include "frame/Icons.hpp"
#include "frame/WindowHost.hpp"
#include "platform/files.hpp"
#include "platform/text_editor.hpp"

namespace orvo {

QFont courierBold(double points)
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

// An index below zero or past the end of the palette takes entry 0, so a bad colour number still
// gives a colour instead of a read outside the table.
QColor paletteColour(int index)
{
    const int clamped = index >= 0 && index < static_cast<int>(kMapPalette.size()) ? index : 0;
    return QColor(QRgb(0xFF000000u | PaletteColour(clamped)));
}

namespace {

// Each panel label carries its key under this property, which lets the one event filter of the bar
// tell which panel was clicked.
const char* const kPanelProperty = "panelKey";

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

}  // namespace

// The font is set before the panels are added because addPanel copies it to each label and
// measures the caption with it. The stretch factors share out the spare width: the help panel
// takes none, and the locality gets three parts for each one given to longitude, latitude and
// height.
SiteStatusBar::SiteStatusBar(QWidget* parent, bool withDeltaT, double twipsPerPixel)
    : QStatusBar(parent), m_twipsPerPixel(twipsPerPixel)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    QFont small(QStringLiteral("Arial"));
    small.setPointSizeF(8);
    setFont(small);
    addPanel(QString(), QStringLiteral("F1 per aiuto"), QString(), 0);
    addPanel(QStringLiteral("Localit"), QString(), QStringLiteral("Località di osservazione"), 3);
    addPanel(QStringLiteral("Longit"), QString(), QStringLiteral("Longitudine del luogo di osservazione"), 1);
    addPanel(QStringLiteral("Latit"), QString(), QStringLiteral("Latitudine del luogo di osservazione"), 1);
    addPanel(QStringLiteral("Altit"), QString(), QStringLiteral("Altezza s.l.m. in metri"), 1);
    if (withDeltaT) addPanel(QStringLiteral("DeltaT"), QString(), QStringLiteral("Delta[T]"), 2);
}

// The help panel has an empty key, so its object name ends in "Aiuto" while its property stays
// empty. Mouse events go to the label and not to the bar, hence the filter installed on each one.
QLabel* SiteStatusBar::addPanel(const QString& key, const QString& caption, const QString& tip, int stretch)
{
    auto* label = new QLabel(caption, this);
    label->setFont(font());
    label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("StatusBar1_") + (key.isEmpty() ? QStringLiteral("Aiuto") : key));
    label->setProperty(kPanelProperty, key);
    label->setToolTip(tip);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->installEventFilter(this);
    if (!caption.isEmpty()) label->setMinimumWidth(roomyWidth(label, caption, m_twipsPerPixel));
    addWidget(label, stretch);
    return label;
}

// Gives null for a key that has no panel, as with "DeltaT" on a bar built without it.
QLabel* SiteStatusBar::panel(const QString& key) const
{
    return findChild<QLabel*>(QStringLiteral("StatusBar1_") + key);
}

// Minimum widths are set anew for the new texts, then the window is widened once for all four. A
// shorter text lowers its panel's minimum but does not make the window narrower again.
void SiteStatusBar::showSite(const EclipseState& state, bool blanksAroundName)
{
    const SitePanelTexts p = SitePanels(state, blanksAroundName);
    const std::pair<const char*, const std::string*> panels[] = {
        {"Localit", &p.Locality}, {"Longit", &p.Longitude}, {"Latit", &p.Latitude}, {"Altit", &p.Height}};
    for (const auto& [key, value] : panels) {
        QLabel* label = panel(QString::fromLatin1(key));
        label->setText(text(*value));
        label->setMinimumWidth(roomyWidth(label, label->text(), m_twipsPerPixel));
    }
    widenWindowToFit();
}

void SiteStatusBar::setDeltaT(const QString& value)
{
    if (QLabel* p = panel(QStringLiteral("DeltaT"))) {
        p->setText(value);
        p->setMinimumWidth(roomyWidth(p, value, m_twipsPerPixel));
        widenWindowToFit();
    }
}

// The fit is checked again on show, since the window may have been given another size after the
// panel texts were set.
void SiteStatusBar::showEvent(QShowEvent* event)
{
    QStatusBar::showEvent(event);
    widenWindowToFit();
}

int SiteStatusBar::neededWidth() const { return minimumSizeHint().width(); }

// Only widens, by the same amount for the window and its MDI frame, so the frame's borders keep
// their room: if the bar needs 640 and the window has 600, a frame of 612 becomes 652.
void SiteStatusBar::widenWindowToFit()
{
    QWidget* window = parentWidget();
    if (!window) return;
    const int extra = neededWidth() - window->width();
    if (extra <= 0) return;
    const auto widen = [extra](QWidget* w) {
        const int width = w->width() + extra;
        // Equal limits mean a fixed width, which has to stay fixed at the new value. Otherwise the
        // maximum is raised first, because resize is held within it.
        if (w->minimumWidth() == w->maximumWidth()) {
            w->setFixedWidth(width);
        } else {
            w->setMaximumWidth(std::max(w->maximumWidth(), width));
            w->resize(width, w->height());
        }
    };
    widen(window);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) widen(frame);
}

// A left double click on a panel is reported with that panel's key, empty for the help panel, and
// goes no further. While the bar is disabled nothing is reported.
bool SiteStatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && isEnabled()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            emit panelDoubleClicked(watched->property(kPanelProperty).toString());
            return true;
        }
    }
    return QStatusBar::eventFilter(watched, event);
}

void refuseField(WindowHost& host, QLineEdit* box)
{
    host.services().messages->beep();
    box->setFocus();
    box->selectAll();
}

// Scales the content up or down to the largest size that keeps its proportions. Content of 200 by
// 100 in an area of 300 by 300 becomes 300 by 150, placed 75 below the top.
QRectF fitCentred(const QSizeF& content, const QRectF& area)
{
    const QSizeF fitted = content.scaled(area.size(), Qt::KeepAspectRatio);
    return QRectF(area.left() + (area.width() - fitted.width()) / 2, area.top() + (area.height() - fitted.height()) / 2,
                  fitted.width(), fitted.height());
}

// The size limits are lifted on both the window and its frame, since a fixed size on either would
// stop it from filling the area. A window without an MDI frame loses its limits but is not
// maximised.
void showMaximisedInArea(QWidget* window)
{
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame->setMinimumSize(0, 0);
        frame->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        frame->setWindowFlags(frame->windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
        frame->showMaximized();
    }
}

// True for key presses other than those that move the focus or that a dialog answers to, so arrows
// and letters both count. Key releases and other events give false.
bool swallowedByLetterList(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    switch (static_cast<const QKeyEvent*>(event)->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return false;
    default: return true;
    }
}

QToolBar* makeKeyedToolbar(QWidget* window, WindowHost& host, std::span<const ToolbarButton> buttons,
                           const std::function<void(const QString&)>& click)
{
    auto* bar = new QToolBar(window);
    bar->setObjectName(QStringLiteral("Toolbar1"));
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    for (const ToolbarButton& b : buttons) {
        const QString key = QString::fromUtf8(b.key);
        QAction* act = bar->addAction(programIcon(host.services().files.programDir(), QString::fromLatin1(b.icon)), key);
        act->setObjectName(QStringLiteral("Toolbar1_") + key);
        act->setToolTip(QString::fromUtf8(b.tip));
        // The handler keeps copies of the callback and the key, since both the span and the
        // reference may be gone when the button is pressed. With the window as context, the
        // connection ends with it.
        QObject::connect(act, &QAction::triggered, window, [click, key] { click(key); });
    }
    return bar;
}

// Gives a button a grey look while leaving it enabled and clickable.
void showMixedState(QToolBar* bar, QAction* button, bool mixed)
{
    const char* const kOwnIcon = "OwnIcon";
    // The button's own icon is stored on the first call only. Reading it from the button later
    // would pick up the grey one, and the normal look could not be restored.
    if (!button->property(kOwnIcon).isValid()) button->setProperty(kOwnIcon, QVariant::fromValue(button->icon()));
    const QIcon own = button->property(kOwnIcon).value<QIcon>();
    QWidget* tool = bar->widgetForAction(button);
    if (!mixed) {
        button->setIcon(own);
        // An empty palette drops the override, so the tool button takes its inherited colours
        // again.
        if (tool) tool->setPalette(QPalette());
        return;
    }
    QIcon grey;
    grey.addPixmap(own.pixmap(bar->iconSize(), bar->devicePixelRatioF(), QIcon::Disabled));
    button->setIcon(grey);
    if (tool) {
        QPalette p = tool->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::ButtonText, p.color(QPalette::Disabled, QPalette::ButtonText));
        tool->setPalette(p);
    }
}

// Width that a text needs in a widget, with room for the widget's own margins and, for push and
// radio buttons, the frame or the indicator. The ampersand is left out because it marks a shortcut
// and is not drawn.
int roomyWidth(const QWidget* w, const QString& text, double twipsPerPixel)
{
    constexpr double kTwipsPerInch = 1440.0;
    constexpr int kSpare = 4;
    // Allows for a screen with a lower resolution than the layout was drawn for. At 15 twips per
    // pixel the layout assumes 1440 / 15 = 96 dpi, so on a 72 dpi screen a text of 90 pixels is
    // given 120. The factor does not fall below 1, and a zero scale counts as 1.
    const double growth = twipsPerPixel > 0 && w->logicalDpiX() > 0
                              ? std::max(1.0, (kTwipsPerInch / twipsPerPixel) / w->logicalDpiX())
                              : 1.0;
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    const QMargins m = w->contentsMargins();
    int margins = m.left() + m.right() + kSpare;
    if (qobject_cast<const QPushButton*>(w)) margins += 2 * w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 12;
    if (qobject_cast<const QRadioButton*>(w))
        margins += w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth)
                   + w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    return static_cast<int>(std::ceil(QFontMetricsF(w->font()).horizontalAdvance(shown) * growth))
           + margins;
}

bool isSitePanel(const QString& key)
{
    return key == QLatin1String("Localit") || key == QLatin1String("Longit") || key == QLatin1String("Latit")
           || key == QLatin1String("Altit");
}

// Said when no text editor can be started.
constexpr const char* kEditorMessage = "Non riesco ad aprire il file nell'editor di testo";

// If the file cannot be written, the error is shown and no editor is started, so an older copy is
// not opened in its place.
void writeAndOpenNotes(WindowHost& host, QWidget* window, const char* relative, const std::string& text)
{
    AppServices& services = host.services();
    const auto file = services.files.writePath(relative);
    const QString name = QString::fromStdString(file.string());
    if (!writeFileAtomic(file, text)) {
        services.messages->error(window, QStringLiteral("Non riesco a scrivere il file ") + name);
        return;
    }
    Messenger* messages = services.messages;
    // The callback holds the window through a QPointer, which turns null if the window is
    // destroyed before the callback runs.
    services.launcher->open(findTextOpeners(), name, [messages, window = QPointer<QWidget>(window)] {
        messages->notice(window, QString::fromUtf8(kEditorMessage));
    });
}

// The failure flag lives in the shared state, so the silence holds across the windows that use it.
// Saves that fail, fail, succeed and fail again show the message at the first and the fourth.
void saveEclipseSettings(WindowHost& host, QWidget* window)
{
    EclipseState& state = host.eclipse();
    const Status saved = SaveEclipseSettings(state, host.services().files);
    // Said once, not at every change, until a save succeeds again.
    if (!saved && !state.SettingsSaveFailed)
        host.services().messages->error(window, QStringLiteral("Non riesco a salvare le impostazioni in ")
                                                    + QString::fromStdString(saved.error().file));
    state.SettingsSaveFailed = !saved;
}

// Returns true only when the dialog was accepted and the new site has been taken over and saved.
bool enterOccasionalSite(WindowHost& host, QWidget* window)
{
    EclipseState& state = host.eclipse();
    const bool markErased = state.Map && state.Map->ToggleObserverMarkOnOpenMap();
    InputAnno dialog(host, window);
    dialog.layoutCoordinates();
    // The outcome is the dialog's own: a check that runs while it is open
    // (the year box losing the focus to it) may clear the flag.
    state.DialogCancelled = dialog.exec() != QDialog::Accepted;
    // The mark is a toggle, so it is put back only if it was taken off above. The map is tested
    // again because it may have been closed while the dialog was open.
    if (markErased && state.Map) state.Map->ToggleObserverMark();
    if (state.DialogCancelled) {
        state.DialogCancelled = false;
        return false;
    }
    AcceptOccasionalSite(state);
    saveEclipseSettings(host, window);
    return true;
}

// The editor must have finished, and set SiteChanged if need be, by the time it returns, so it has
// to run modally as showPlaceEditor does. The flag is cleared once read, or the next launch would
// report the same change again. With no change, the settings are loaded back from file into the
// state and the result is false.
bool launchPlaceEditor(WindowHost& host, QWidget* window, const std::function<void()>& editor)
{
    EclipseState& state = host.eclipse();
    if (editor) editor();
    if (state.SiteChanged) {
        state.SiteChanged = false;
        FollowSiteChange(state);
        saveEclipseSettings(host, window);
        return true;
    }
    (void)LoadEclipseSettings(state, host.services().files);
    return false;
}

void showPlaceEditor(WindowHost& host, QWidget* window)
{
    // A menu bar highlights the title whose command runs and lets it go only
    // once the command returns: a "&Postazione" title is let go before the
    // choice opens, so that it is not left lit while the choice is open.
    for (QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) bar->setActiveAction(nullptr);
    ElencoPostazioni dialog(host, window);
    dialog.exec();
}

// Handlers run inside this call, so a caller in the middle of long work may find on return that a
// window was closed or the shared state changed.
void yieldToEvents()
{
    QApplication::processEvents();
}

// A null menu puts the entry straight on the bar. Names must be unique within the map: a repeated
// one replaces the earlier action there, though both remain visible.
QAction* addNamedEntry(QMenuBar* bar, QMenu* menu, const char* name, const char* caption,
                       QMap<QString, QAction*>& entries)
{
    QAction* a = menu ? menu->addAction(QString::fromUtf8(caption)) : bar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromLatin1(name));
    entries.insert(a->objectName(), a);
    return a;
}

void showWindowListPopup(QWidget* window, const QString& caption, const QPoint& globalPos)
{
    QMdiArea* area = nullptr;
    // Climbs from the window through its parents to the enclosing MDI area. A window outside such
    // an area gets no popup.
    for (QWidget* w = window; w && !area; w = w->parentWidget()) area = qobject_cast<QMdiArea*>(w);
    if (!area) return;
    QMenu menu(caption, window);
    menu.setObjectName(QStringLiteral("finlista"));
    for (QMdiSubWindow* sub : area->subWindowList()) {
        if (!sub->isVisible()) continue;
        QAction* entry = menu.addAction(sub->windowTitle());
        // The subwindow is held through a QPointer because it may be destroyed while the menu is
        // open, and its entry then does nothing.
        QObject::connect(entry, &QAction::triggered, area, [area, sub = QPointer<QMdiSubWindow>(sub)] {
            if (sub) area->setActiveSubWindow(sub);
        });
    }
    menu.exec(globalPos);
}

WindowListPopup::WindowListPopup(QWidget* window, const QString& caption)
    : QObject(window), m_window(window), m_caption(caption)
{
    watch(window);
}

// A control that handles mouse events itself does not pass them on to the window, so it has to be
// watched separately for the popup to open over it.
void WindowListPopup::watch(QWidget* control)
{
    control->installEventFilter(this);
}

bool WindowListPopup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = qobject_cast<QWidget*>(watched);
        // The release is consumed once the popup has closed, so the control does not act on it as
        // well. Disabled controls open nothing.
        if (mouse->button() == Qt::RightButton && widget && widget->isEnabled()) {
            showWindowListPopup(m_window, m_caption, mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

// The tip is a child of the window, not a window of its own, so it is placed in the window's
// coordinates and stays within its bounds.
HoverTip::HoverTip(QWidget* window, int intervalMs)
    : QObject(window), m_window(window), m_tip(new QLabel(window)), m_timer(new QTimer(this))
{
    m_tip->setObjectName(QStringLiteral("HelpPicture"));
    m_tip->setTextFormat(Qt::PlainText);
    m_tip->setAutoFillBackground(true);
    QPalette p = m_tip->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));  // &H00C0FFFF
    p.setColor(QPalette::WindowText, Qt::black);
    m_tip->setPalette(p);
    m_tip->setFont(window->font());
    m_tip->hide();
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(intervalMs);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &HoverTip::Timer1_Timer);
}

// The owner has to hand over the events of both the list's viewport and the tip. A move over the
// list with no button held arms the timer; a held button, leaving the list or moving onto the tip
// hides it. Moves without a button arrive only if the viewport has mouse tracking on.
void HoverTip::followPointer(QObject* watched, QEvent* e, QAbstractScrollArea* list)
{
    const bool overList = watched == list->viewport();
    if (watched == m_tip && e->type() == QEvent::MouseMove) {
        armOrHide(true, nullptr);
    } else if (overList && e->type() == QEvent::MouseMove) {
        armOrHide(static_cast<const QMouseEvent*>(e)->buttons() != Qt::NoButton, list);
    } else if (overList && e->type() == QEvent::Leave) {
        armOrHide(true, nullptr);
    }
}

void HoverTip::armOrHide(bool hide, QWidget* control)
{
    if (hide) {
        m_timer->stop();
        m_tip->hide();
        return;
    }
    // A running timer is not restarted, so the delay counts from the first move: with 500 ms and
    // moves at 0, 200 and 400, the tip appears at 500.
    if (!m_timer->isActive()) m_timer->start();
    m_control = control;
}

// The text is read from the control's "Tag" property when the timer fires, and an empty one shows
// nothing. The control's geometry is relative to its parent and the tip's to the window, so the
// two agree when the control sits directly in the window.
void HoverTip::Timer1_Timer()
{
    m_timer->stop();
    if (!m_control) return;
    const QString tag = m_control->property("Tag").toString().trimmed();
    if (tag.isEmpty()) return;
    const QString s = QLatin1Char(' ') + tag + QLatin1Char(' ');
    // Sized in the tip's own font, which a window may set apart from its own.
    const QFontMetrics metrics(m_tip->font());
    const int w = metrics.horizontalAdvance(s);
    const int h = metrics.height();
    const int tipHeight = static_cast<int>(1.3 * h);
    const QRect c = m_control->geometry();
    int left = c.left();
    // A tip that would pass the right edge is moved left by its own width: at 500 with a width of
    // 200 in a window of 600, it starts at 300.
    if (c.left() + w > m_window->width()) left -= w;
    const int above = c.top() - tipHeight;
    // Above the control if there is room, otherwise below. With a font height of 15 the tip is 19
    // high: a control at 100 puts it at 81, one at 10 gives -9 and so the place under the control,
    // and one at 19 gives exactly 0.
    const int top = above > 0 ? above : (above < 0 ? c.top() + c.height() : 0);
    m_tip->setGeometry(left, top, w, tipHeight);
    m_tip->setText(s);
    m_tip->show();
    // Raised last, since sibling widgets created after the tip would otherwise cover it.
    m_tip->raise();
}

}  // namespace orvo
