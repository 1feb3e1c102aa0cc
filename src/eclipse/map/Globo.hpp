#pragma once
// The map window: the world map of the selected eclipse with its curves (or,
// for a lunar eclipse, the zones from which the Moon is seen), the overlays
// the user switches on and off, and the commands that work on the map. Each
// map level keeps its base image; every command restores it and draws the
// overlays again over it, the observer mark last.

#include <QHash>
#include <QImage>
#include <QWidget>
#include <array>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/Info.hpp"
#include "eclipse/map/MapPicture.hpp"
#include "eclipse/map/map_labels.hpp"
#include "frame/ChildWindow.hpp"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MapPicture& m_picture;
};

class Globo final : public ChildWindow, public ObserverMarkHooks {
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
    void DrawMapLabels();
    void DrawSelectedPlaces();
    // Time curves and curves of equal magnitude over the restored image.
    void ValutaConi();
    void RedrawEqualMagnitudeCurvesIfChecked();
    // The region entries and buttons enabled as their lists are not empty.
    void UpdatePlaceMenuState();
    void DeleteEqualMagnitudeFiles();
    void RimuoviInsertesto();

    // ObserverMarkHooks.
    bool ToggleObserverMarkOnOpenMap() override;
    void ToggleObserverMark() override;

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

protected:
    bool queryClose() override;
    void unloaded() override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Form_Load();
    void buildMenus();
    void buildToolbar();
    void layoutControls();
    bool solar() const;
    bool refused() const;
    MapLabelChoice labelChoice() const;
    std::vector<NationRecord> nationRecords() const;
    void setChecked(const char* entryName, const char* buttonKey, bool checked);
    bool toggle(const char* entryName, const char* buttonKey);
    void showEntry(const char* name, bool visible, bool enabled);
    void redrawLevelAfterStyleEdit();
    void setLimitsMapCommands(bool enabled);
    void deleteTemporaryCurveFiles(const char* extension);

    MapPicture m_picture;
    InfoWaitBox m_wait;
    std::vector<QImage> m_cache;
    MapWindowState m_window;
    QHash<QString, QAction*> m_entries;
    QHash<QString, QAction*> m_buttons;
    QHash<QString, QLabel*> m_panels;
    bool m_maximised = false;
};

// The map commands of the limits window: open the map window on the selected
// eclipse and draw its world map. Null when the window could not be opened.
Globo* DrawSolarEclipseMap(WindowHost& host);
Globo* DrawLunarEclipseMap(WindowHost& host);

}  // namespace orvo
