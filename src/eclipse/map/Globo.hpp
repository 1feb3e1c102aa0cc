#pragma once
// The map window: the world map of the selected eclipse with its curves (or,
// for a lunar eclipse, the zones from which the Moon is seen), the overlays
// the user switches on and off, and the commands that work on the map. Each
// map level keeps its base image; every command restores it and draws the
// overlays again over it, the observer mark last.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/map/MapPicture.hpp"
#include "eclipse/map/TimeCurveMap.hpp"
#include "eclipse/map/map_labels.hpp"
#include "eclipse/map/map_layout.hpp"
#include "frame/ChildWindow.hpp"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QScrollBar;

namespace orvo {

// The window's own variables of one opening.
struct MapWindowState {
    float MouseLon = 0.0f;
    float MouseLat = 0.0f;
    float ZoomCentreX = 0.0f;
    float ZoomCentreY = 0.0f;
    bool ZoomDragActive = false;
    float ZoomRadius = 0.0f;
    MapColour SavedForeColor = 0;
    MapDrawMode SavedDrawMode = MapDrawMode::Copy;
    float LabelGapY = 0.0f;
    float LabelGapX = 0.0f;
    bool CycleUpward = false;
    bool InsertTextMode = false;
    bool EqualMagnitudeReady = false;
    float ToolbarGrabX = 0.0f;
    float ToolbarGrabY = 0.0f;
    int ToolbarDockState = 0;
    bool ToolbarTurnedHorizontal = false;
    bool ToolbarTurnedVertical = false;
    float ResizeCount = 0.0f;
    int SavedScrollValue = 0;
};

// The map picture on the screen: shows the picture's image.
class MapPictureView : public QWidget {
    Q_OBJECT

public:
    MapPictureView(MapPicture& picture, QWidget* parent);

    // Mouse buttons and shift bits as the map's mouse protocol takes them.
    static constexpr int kLeftButton = 1;
    static constexpr int kRightButton = 2;
    static constexpr int kShiftBit = 1;
    static constexpr int kCtrlBit = 2;
    static constexpr int kAltBit = 4;

signals:
    // button 1 left, 2 right; shift bits 1 Shift, 2 Ctrl, 4 Alt; x, y in map units.
    // The middle button counts as the left one with Alt, for desktops whose
    // window manager takes Alt and the left button for itself.
    void mouseDown(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MapPicture& m_picture;
};

class Outline;

class Globo final : public ChildWindow, public ObserverMarkHooks, public TimeCurveMap {
    Q_OBJECT

public:
    static constexpr int kSolarHelpContext = 290;
    static constexpr int kZoomHelpContext = 310;
    static constexpr int kLunarHelpContext = 300;

    explicit Globo(WindowHost& host);
    ~Globo() override;

    // The map picture (drawing surface) and its screen view.
    MapPicture& picture() { return m_picture; }
    MapPictureView* Picture1;
    QLabel* Label1;
    QMenuBar* menus;
    QToolBar* Toolbar1;
    QStatusBar* StatusBar1;
    QScrollBar* VScroll1;

    QAction* entry(const QString& name) const;
    QAction* button(const QString& key) const;
    QLabel* panel(const QString& key) const;
    const MapWindowState& windowState() const { return m_window; }

    // Sizes the map picture to the window and clears it to the level's
    // background; draws the coastlines when the level shows them.
    void OpenMapWindow();
    // The level-0 world maps: base image, its cache, the observer mark.
    void DrawSolarMap();
    void DrawLunarMap();

    // The cached base image of a level (null when not cached).
    const QImage& cachedLevel(int level) const;
    // Stores the picture as the cached image of the level shown.
    void cacheLevel();
    // Replaces the picture by the cached image of the level shown.
    void restoreLevel();

    // Overlays.
    void DrawMapLabels() override;
    void DrawSelectedPlaces();
    // Time curves and curves of equal magnitude over the restored image.
    void ValutaConi();
    void RedrawEqualMagnitudeCurvesIfChecked() override;
    // The region entries and buttons enabled as their lists are not empty.
    void UpdatePlaceMenuState();
    void DeleteEqualMagnitudeFiles();
    // The folder of this window's temporary curve files (equal magnitude,
    // shadow outlines), made when the window opens and removed when it
    // closes; never the program's data folder.
    std::filesystem::path curveFolder() const;
    void RimuoviInsertesto();

    // The mouse protocol of the map picture (x, y in map units).
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);
    // After a Ctrl or Alt click: the sky view opened at the new site, or
    // redrawn there when it is open. instantSet: the click set the instant
    // (the local maximum).
    void ObserveInSkyView(bool instantSet);
    // Shows an existing level (0..DeepestLevel) and brings the zoom menu up to date.
    void GoToZoomLevel(int level);
    void RefreshZoomMenu();
    void numero_zoom_Click(int n);

    // Runs on the caption dialog before it is shown (tests fill and press it).
    void setCaptionDialogHook(std::function<void(class frmDida&)> hook) { m_captionDialogHook = std::move(hook); }

    // ObserverMarkHooks (ToggleObserverMark serves the time-curve dialog too).
    bool ToggleObserverMarkOnOpenMap() override;
    void ToggleObserverMark() override;

    // TimeCurveMap: what the time-curve dialog asks of the map.
    void SetTimeCurveCommand(TimeCurveCommand command, const CommandState& state) override;
    void RestoreMapImage() override;
    void ShowSelectedOutline(int row, const std::string& rowText, bool synchronised) override;
    void SetMapToolbarEnabled(bool enabled) override;
    void ShowStopCommands(bool running) override;
    void ClearTimeStatus() override;
    void ActivateMap() override;
    void SetOtherToolbarsEnabled(bool enabled) override;

    // The time-curve dialog while it is loaded (null otherwise).
    Outline* outlineDialog() const;
    // Every button of the toolbar but "Stop" shown or hidden.
    void ShowMapToolbarButtons(bool show);

public slots:
    void Toolbar1_ButtonClick(const QString& key);
    void scegli_Click(PlaceRegion region);
    void selezloca_Click();
    void mnuOceNaz_Click();
    void mnuEqualMagnitudo_Click();
    void mnuOutlinePenombra_Click();
    void mnuOutlineOmbra_Click();
    void mnuImpostaOut_Click();
    void totacolor_Click();
    void mnuDida_Click();
    void mnuStop_Click();
    void mnuInfo_Click();
    void stampazona_Click();
    void finezona_Click();

    // The toolbar's drag: started by a left press on it, followed over the
    // window, ended by the release (x, y in the window's pixels).
    void startToolbarDrag(QPoint grab);
    void dragToolbarOver(QPoint at);
    void dropToolbar(QPoint at);
    bool toolbarDragging() const { return m_toolbarDragging; }

protected:
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void unloaded() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    void buildToolbar();
    void layoutControls();
    void placeToolbar();
    // Lays the toolbar's buttons out for room pixels of height (one column, or
    // more when one is too tall); the toolbar's size.
    QSize arrangeToolbar(int room);
    void Form_Resize();
    void MovePicSuGiu();
    bool solar() const;
    bool refused() const;
    MapLabelChoice labelChoice() const;
    std::vector<NationRecord> nationRecords() const;
    void setChecked(const char* entryName, const char* buttonKey, bool checked);
    bool toggle(const char* entryName, const char* buttonKey);
    void showEntry(const char* name, bool visible, bool enabled);
    void redrawLevelAfterStyleEdit();
    // A toggled entry's refusal while a presentation runs (its check undone),
    // or its button set to the check and the pending events let through.
    bool acceptToggle(const char* entryName, const char* buttonKey);
    // The overlays over the restored level: places, time curves, magnitude curves.
    void drawOverlays();
    // The level without time curves: restore, magnitude curves, labels, mark.
    void restoreWithoutTimeCurves();
    void setLimitsMapCommands(bool enabled);
    void deleteTemporaryCurveFiles(const char* extension);
    void moveSiteTo(float lon, float lat);
    void drawZoomCircle(float radius);
    void eraseZoomCircle();
    void zoom();
    void resetTimeCurveCommands();
    void setPlaceCommands(bool enabled);
    // The topic F1 and "?" open, and the one the picture carries.
    void setLevelHelpContext(int context);
    void openCaptionDialog();
    // The time-curve dialog loaded anew for the modes of the session.
    Outline* LoadOutline();
    // The dialog loaded for cone, its command checked, unless it is loaded
    // for cone already; true when loaded here.
    bool LoadOutlineFor(ShadowCone cone);
    void UnloadOutline();
    // The outlines of the dialog's range drawn together, "&Stop" live.
    void PresentOutlineRange();
    void ApplyUmbraCommandsWhilePenumbraShown();

    MapPicture m_picture;
    InfoWaitBox m_wait;
    std::unique_ptr<QTemporaryDir> m_curveFolder;
    std::vector<QImage> m_cache;
    MapWindowState m_window;
    QHash<QString, QAction*> m_entries;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QLabel*> m_panels;
    bool m_maximised = false;
    bool m_toolbarDragging = false;
    bool m_sizing = false;
    QSize m_normalSize;  // the size the last layout in the normal state was for
    bool m_toolbarPlaced = false;
    ToolbarFrame toolbarFrame() const;
    std::function<void(class frmDida&)> m_captionDialogHook;
    QPointer<Outline> m_outline;
    bool m_outlineLoading = false;  // the dialog computes its first series
};

// The map commands of the limits window: open the map window on the selected
// eclipse and draw its world map. Null when the window could not be opened.
Globo* DrawSolarEclipseMap(WindowHost& host);
Globo* DrawLunarEclipseMap(WindowHost& host);

}  // namespace orvo
