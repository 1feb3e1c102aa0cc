#pragma once
// The limits window: the surface every circumstance report and limit listing
// of the selected eclipse is drawn on, with its list of events or curve
// points, its commands by the eclipse's phases, and the notes file of what
// it shows.

#include <QImage>
#include <QMap>

#include "eclipse/engine/ReportSink.hpp"
#include "eclipse/windows/limit_listings.hpp"
#include "frame/ChildWindow.hpp"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QToolBar;

namespace orvo {

class HoverTip;
class SiteStatusBar;

class Limiti final : public ChildWindow, public ReportSink {
    Q_OBJECT

public:
    static constexpr int kSolarHelpContext = 265;
    static constexpr int kLunarHelpContext = 280;

    explicit Limiti(WindowHost& host);

    // The general report of the selected eclipse, as computed last.
    void ShowGeneralCircumstances();
    // The window's width in twips; it opens centred across the frame's area.
    static constexpr double kWidthTwips = 9825;
    // Makes the "&Grafico" entry visible (the event list does so for a lunar eclipse).
    void showChartEntry(bool visible);
    // The "&Grafico" entry and the "Grafico" button.
    void setChartEnabled(bool enabled);
    // The map commands ("Op&zioni Mappa", "&Mappa" and their buttons), which
    // wait while the map window is open.
    void setMapCommands(bool enabled);
    // The site panels as the other eclipse windows write them after they
    // change the site: the name with its blanks.
    void showSiteSetElsewhere();

    QListWidget* list() const { return List1; }
    QToolBar* toolbar() const { return Toolbar1; }
    HoverTip* tip() const { return m_tip; }
    QAction* entry(const QString& name) const;
    QAction* button(const QString& key) const;
    const QImage& surface() const { return m_image; }

    // ReportSink (width() is the surface's width in twips; QWidget::width() in pixels).
    void clear() override;
    void setTextSize(double points) override;
    void setTextColour(int paletteIndex) override;
    void setPrintPosition(double xTwips, double yTwips) override;
    void print(const std::string& text, LineEnd end) override;
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;
    double width() const override;
    double toolbarHeight() const override;
    void showList(bool visible) override;
    void setListFont(const std::string& fontName, bool bold) override;
    void clearList() override;
    void addListRow(const std::string& row) override;
    void selectListRow(int index) override;
    void setListGeometry(double widthTwips, double heightTwips, double topTwips, double leftTwips) override;

public slots:
    void circost_gen_Click();
    void circost_loc_Click();
    void mnunotelimiti_Click();
    void disp_totalita_Click();
    void disp_ombra_Click(LimitSide side);
    void disp_penombra_Click(LimitSide side);
    void disp_massimo_st_Click();
    void disp_inizio_st_Click();
    void ListMoonHorizon(LunarPhase phase);
    void set_opz_lim_Click();
    // The ecliptic chart of the rows listed (a lunar eclipse only).
    void eclitticale_Click();
    void disp_mappa_Click();
    void Toolbar1_ButtonClick(const QString& key);
    void ObserveSelectedEntry();
    // "Limiti e &Colori": the map style of the current map level.
    void opzcolor_Click();

protected:
    bool queryClose() override;
    void unloaded() override;
    void activated() override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

public:
    // The commands shown and enabled by the selected eclipse's phases, the
    // map's flags and the site panels.
    void Form_Load();

private:
    void growSurface();
    void refreshSitePanels();
    void hideHorizonLabels();
    // Shows a solar listing's message, if any, under the title "LIMITI".
    bool listed(const LimitListing& listing);
    bool busy() const;
    QFont reportFont() const;
    int px(double twips) const;

    QMenuBar* m_menus;
    QToolBar* Toolbar1;
    QListWidget* List1;
    SiteStatusBar* StatusBar1;
    QLabel* lblValZenit;
    QLabel* lblLonLat;
    QLabel* lblZenit;
    QLabel* lblSorTram;
    HoverTip* m_tip = nullptr;
    QMap<QString, QAction*> m_entries;
    QMap<QString, QAction*> m_buttons;

    QImage m_image;
    double m_points = 8.25;
    int m_colour = kPaletteBlack;
    double m_x = 0.0;
    double m_y = 0.0;
    bool m_sized = false;
};

}  // namespace orvo
