#pragma once
// What the eclipse windows share: the status bar with the site panels, the
// entry of an occasional site, the launch of the place editor, the popup of
// the open windows on the right button, the yield to pending events, and the
// hover tip.

#include <functional>
#include <span>
#include <string>

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QStatusBar>
#include <QString>
#include <QTimer>

#include "frame/twips_layout.hpp"

class QAbstractScrollArea;
class QAction;
class QMenu;
class QMenuBar;
class QLineEdit;
class QToolBar;

namespace orvo {

struct EclipseState;
class WindowHost;

// Bold Courier New of points: the fixed-pitch face of the eclipse windows'
// lists and reports.
QFont courierBold(double points);

// A colour of the 16-colour palette of the eclipse windows' drawings
// (0 black .. 15 white); an index outside 0..15 is black.
QColor paletteColour(int index);

// A status bar of an eclipse window: "F1 per aiuto", the site panels keyed
// "Localit", "Longit", "Latit", "Altit" and, when asked, "DeltaT". Panels are
// labels named "StatusBar1_" + key, holding plain text.
class SiteStatusBar : public QStatusBar {
    Q_OBJECT

public:
    SiteStatusBar(QWidget* parent, bool withDeltaT, double twipsPerPixel);

    QLabel* panel(const QString& key) const;
    // The four site panels from the session; blanksAroundName: the name with
    // one blank before and after.
    void showSite(const EclipseState& state, bool blanksAroundName);
    void setDeltaT(const QString& text);
    // The width the bar needs to show every panel whole.
    int neededWidth() const;

signals:
    // A double click on the panel of key.
    void panelDoubleClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QLabel* addPanel(const QString& key, const QString& text, const QString& tip, int stretch);
    // Widens the window that holds the bar (and its frame) when its panels
    // need more room than it has.
    void widenWindowToFit();
    double m_twipsPerPixel;
};

// A width that holds text in w's font with the style's margins, on a
// screen of twipsPerPixel (the fonts grow with the screen's dots per inch).
int roomyWidth(const QWidget* w, const QString& text, double twipsPerPixel);


// A typed value refused: a beep, and the focus back on its box with the
// whole text selected.
void refuseField(WindowHost& host, QLineEdit* box);

// content scaled to fit area, keeping its proportions, and centred in it:
// where a picture is printed on a page.
QRectF fitCentred(const QSizeF& content, const QRectF& area);

// The first showing of a window that opens over the whole of the frame's
// area: its frame maximised, with the buttons that restore and minimise it,
// and free to take any size.
void showMaximisedInArea(QWidget* window);

// The frame of the eclipse module's fixed dialogs: a title with its close
// box alone (no minimise or maximise button), at a size of its own. A window
// that asks for no button at all gets every button from X11 window managers.
inline constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                     Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A key press that the letter lists of the dialogs (E/W, N/S, the eras)
// swallow, as they are chosen with the mouse: every key but Tab and Enter,
// which move on from them, and Esc, which leaves the dialog.
bool swallowedByLetterList(const QEvent* event);

// A button of a window's toolbar: its key (its action is named "Toolbar1_"
// and the key), its tool tip and the name of its icon.
struct ToolbarButton {
    const char* key;
    const char* tip;
    const char* icon;
};

// The toolbar "Toolbar1" of window: one button each, its icon over its key;
// pressing one runs click with its key.
QToolBar* makeKeyedToolbar(QWidget* window, WindowHost& host, std::span<const ToolbarButton> buttons,
                           const std::function<void(const QString&)>& click);

// A site button in the mixed state: not pressed and its picture greyed,
// unlike the pressed button of a place from the list; mixed false gives the
// button its own picture back.
void showMixedState(QToolBar* bar, QAction* button, bool mixed);

// True for the keys of the four site panels.
bool isSitePanel(const QString& key);

// Writes a notes file of the eclipse windows (relative to the per-user
// folder) with text and opens it in the text editor; a file that cannot be
// written is named in a message and opens no editor, a missing editor gets
// its message.
void writeAndOpenNotes(WindowHost& host, QWidget* window, const char* relative, const std::string& text);

// Saves the session's settings; a failure is shown, naming the file, once until
// a save succeeds again.
void saveEclipseSettings(WindowHost& host, QWidget* window);

// The occasional site: the map's observer mark erased, the coordinates asked
// in the input dialog, the mark drawn again; on OK the site becomes the
// occasional one and the settings are saved. True when accepted.
bool enterOccasionalSite(WindowHost& host, QWidget* window);

// The place editor's launch: editor runs the editor modally (a null
// function leaves the site as it is). After an OK the site change is
// followed and saved; otherwise the saved settings are read back. True when
// the site changed.
bool launchPlaceEditor(WindowHost& host, QWidget* window, const std::function<void()>& editor);

// Runs the place archive editor (ElencoPostazioni) modally over window.
void showPlaceEditor(WindowHost& host, QWidget* window);

// Lets every pending window event run once.
void yieldToEvents();

// A menu entry of a window's own menu bar: added to menu, or to bar itself
// when menu is null, named name and recorded under it in entries.
QAction* addNamedEntry(QMenuBar* bar, QMenu* menu, const char* name, const char* caption,
                       QMap<QString, QAction*>& entries);

// The frame's list of open windows as a popup menu titled caption at the
// global position; choosing one activates it.
void showWindowListPopup(QWidget* window, const QString& caption, const QPoint& globalPos);

// Pops the window list up when the right button is released over window or
// any control it watches.
class WindowListPopup : public QObject {
    Q_OBJECT

public:
    WindowListPopup(QWidget* window, const QString& caption);
    void watch(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_window;
    QString m_caption;
};

// A light-yellow tip with the control's "Tag" text, shown after interval ms
// above (or below) the control it was armed for.
class HoverTip : public QObject {
    Q_OBJECT

public:
    HoverTip(QWidget* window, int intervalMs);
    // hide: stops the timer and hides the tip; otherwise the timer runs (one
    // already running keeps counting) for control.
    void armOrHide(bool hide, QWidget* control);
    // Follows the pointer over the tip and over list's viewport: moving over
    // the tip or leaving the list hides it, moving over the list arms it
    // (hides it while a button is held); any other event hides it when hide
    // is true. Never consumes the event.
    void followPointer(QObject* watched, QEvent* e, QAbstractScrollArea* list);
    QLabel* picture() const { return m_tip; }
    QTimer* timer() const { return m_timer; }
    // The tip's tick: shows it for the armed control.
    void Timer1_Timer();

private:
    QWidget* m_window;
    QLabel* m_tip;
    QTimer* m_timer;
    QPointer<QWidget> m_control;
};

}  // namespace orvo
