#pragma once
// The sky view window "Rappresentazione Altazimutale": the Sun and the Moon
// (or the Moon and the Earth's shadow) by azimuth and altitude from the
// observing site at one instant of the selected eclipse, with its toolbar,
// two status bars, the three labels above the picture, zoom x1..x8, the
// coordinates window, the atmosphere for refraction and printing.

#include <functional>
#include <optional>
#include <string>

#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QPointer>
#include <QStringList>
#include <QString>

#include "eclipse/map/MapPicture.hpp"
#include "eclipse/sky/sky_view.hpp"
#include "frame/ChildWindow.hpp"

class QAction;
class QActionGroup;
class QLabel;
class QMenuBar;
class QScrollBar;
class QToolBar;
class QTimer;

class QMenu;

namespace orvo {

// A status bar of panels addressed by key, each a label named by its key,
// sunken (inset) or raised; a double click reports the panel.
class SkyPanelBar final : public QFrame {
    Q_OBJECT

public:
    explicit SkyPanelBar(QWidget* parent);
    QLabel* addPanel(const QString& key, const QString& tip);
    QLabel* panel(const QString& key) const;
    void setText(const QString& key, const QString& text);
    void setRaised(const QString& key, bool raised);
    QStringList keys() const { return m_keys; }

signals:
    void panelDoubleClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_keys;
};

class Azimutale final : public ChildWindow {
    Q_OBJECT

public:
    explicit Azimutale(WindowHost& host);

    // The picture and the first status bar at the session's instant.
    void DrawLocalSkyView();
    // The second status bar from the session.
    void UpdateSkyViewStatusBar();
    // Redraws without recomputing the instant.
    void EffettuaZoom();
    void Toolbar1_ButtonClick(const QString& key);

    // Steps and motion.
    void StepTimeForward() { stepTime(true); }
    void StepTimeBackward() { stepTime(false); }
    void StepLongitudeEast() { stepLongitude(true); }
    void StepLongitudeWest() { stepLongitude(false); }
    void StepLatitudeNorth() { stepLatitude(true); }
    void StepLatitudeSouth() { stepLatitude(false); }
    void set_avanti_Click() { startMotion(1); }
    void set_indietro_Click() { startMotion(-1); }
    void setmoto_stop_Click();
    bool motionRunning() const { return m_motionRunning; }
    // One pass of the motion (the timer's tick); skipped while a modal
    // dialog is open.
    void motionTick();
    void set_istante_Click();

    // Settings.
    void Setdelta_autom_Click();
    void Setdelta_fisso_Click();
    void Setfuso_autom_Click();
    void Setfuso_fisso_Click();
    void Set_altrapos_Click();
    void EnterOccasionalSite();
    void set_step_Click();
    void SyncSiteButtons();
    void RefreshSitePanelsElsewhere();

    // Menu commands.
    void set_stampa_Click();
    void mnuCoordinate_Click();
    void set_ora_legale_Click();
    void set_on_Click();
    void set_off_Click();
    // Asks the temperature and the pressure; false when either was cancelled.
    bool AskAirTemperature();
    bool AskAtmosphericPressure();
    void Stampa();

    int zoom() const { return m_switches.Zoom; }
    const SkyViewSwitches& switches() const { return m_switches; }
    const SkyViewFrame& lastFrame() const { return m_frame; }
    const QImage& picture() { return m_picture.image(); }
    QLabel* label(const QString& name) const;
    SkyPanelBar* statusBar1() const { return m_bar1; }
    SkyPanelBar* statusBar2() const { return m_bar2; }
    QToolBar* toolbar() const { return Toolbar1; }
    QScrollBar* scrollBar() const { return VScroll1; }
    QLabel* pictureBox() const { return Picture1; }

    // The text-input box: prompt, title, default text; the answer, or no
    // value when cancelled. Tests answer in its place.
    using AskText = std::function<std::optional<QString>(QWidget*, const QString&, const QString&, const QString&)>;
    void setAskText(AskText ask) { m_askText = std::move(ask); }
    // The coordinates window of the instant last drawn; unset: the
    // information box in its coordinate mode.
    using ShowInfo = std::function<void(QWidget*)>;
    void setShowInfo(ShowInfo show) { m_showInfo = std::move(show); }

protected:
    bool queryClose() override;
    void unloaded() override;
    void activated() override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Form_Load();
    void stepTime(bool forward);
    void stepLatitude(bool north);
    void stepLongitude(bool east);
    void afterSiteStep(bool markShown, bool held);
    void startMotion(int direction);
    void endMotion();
    void setMotionControls(bool enabled);
    void showDeltaTPanel();
    void deltaTChanged(bool automatic);
    bool closeLimits();
    void beep();
    void Form_Resize();
    void paintPicture();
    void zoomIn();
    void zoomOut();
    void setZoomButtons();
    void showRefractionChecks();
    std::optional<QString> ask(const QString& prompt, const QString& title, const QString& text);
    // One atmosphere box: asked again after a beep until accepted or cancelled.
    bool askAtmosphere(const char* prompt, const char* title, const std::string& current, int low, int high,
                       int& value);
    void showCoordinates();

    QMenuBar* m_menus;
    QWidget* Picture2;
    QToolBar* Toolbar1;
    QActionGroup* m_motion;
    SkyPanelBar* m_bar1;
    SkyPanelBar* m_bar2;
    QLabel* lblDescrEclisse;
    QLabel* lblAzSole;
    QLabel* lblAzLuna;
    QWidget* PictCont;
    QLabel* Picture1;
    QScrollBar* VScroll1;
    QAction* m_print;
    QAction* m_summer;
    QAction* m_on;
    QAction* m_off;
    QAction* m_zoneAuto;
    QAction* m_zoneFixed;
    QAction* m_deltaAuto;
    QAction* m_deltaFixed;

    SkyViewSwitches m_switches;
    SkyViewFrame m_frame;
    MapPicture m_picture;
    AskText m_askText;
    ShowInfo m_showInfo;
    QTimer* m_motionTimer;
    bool m_motionRunning = false;
    double m_motionStepMinutes = 0.0;
    int m_motionYear = 0;
    QPointer<QDialog> m_stepDialog;
    QAction* m_instant;
    QAction* m_otherPlace;
    QAction* m_steps;
    QMenu* m_fileMenu;
    QMenu* m_paramsMenu;
    int m_resizeCount = 0;   // normal-state resizes since the window opened
    int m_savedScroll = 0;   // the scroll bar's value when last maximised (twips)
    bool m_laidOutMaximised = false;
};

// The sky view shown maximised over the frame and drawn at the session's
// instant and site; a window already open is redrawn in place. busy: the
// caller has set the date and universal time itself (the map's click, the
// limits list).
Azimutale* OpenSkyView(WindowHost& host, bool busy);

// A row (1-based; 146: the sub-lunar point of a horizon list) of the limits
// window's list shown in the sky view: the row's site and instant become the
// session's, the settings are saved and the view is opened or redrawn.
void ObserveLimitsListEntry(WindowHost& host, int index);

}  // namespace orvo
