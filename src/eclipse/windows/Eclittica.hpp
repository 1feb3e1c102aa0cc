#pragma once
// The ecliptic chart window of a lunar eclipse: the chart of the rows the
// limits window listed when it opened, in a black picture, and below it on
// the window's white surface the eclipse's title and the numbered legend.
// The chart does not follow later changes of the limits window.

#include <QImage>
#include <QMap>

#include "eclipse/windows/ecliptic_chart.hpp"
#include "frame/ChildWindow.hpp"

class QAction;
class QLabel;
class QMenuBar;

namespace orvo {

class Eclittica final : public ChildWindow {
    Q_OBJECT

public:
    explicit Eclittica(WindowHost& host);

    // Writes the title and legend and draws the chart table of the session
    // (ComputeEclipticChart has filled it), white on black.
    void ShowEclipticChart(const EclipticChartLegend& legend);
    // Draws the chart table on the picture.
    void DrawEclipticChart(int background, int foreground);

    QAction* entry(const QString& name) const { return m_entries.value(name, nullptr); }
    QLabel* picture() const { return PictEclittica; }
    const QImage& chartImage() const { return m_chart; }
    const QImage& surface() const { return m_surface; }
    // The legend lines as written on the surface, title first.
    const std::vector<std::string>& writtenLines() const { return m_lines; }

public slots:
    void mnueclittstampa_Click();
    void mnueclittinfo_Click();
    void backbianco_Click();
    void backnero_Click();

protected:
    void unloaded() override;
    void paintEvent(QPaintEvent* event) override;

private:
    int px(double twips) const;

    QMenuBar* m_menus;
    QLabel* PictEclittica;
    QMap<QString, QAction*> m_entries;
    QImage m_surface;  // the window's drawing: white, the title and the legend
    QImage m_chart;    // the picture's drawing
    std::vector<std::string> m_lines;
    int m_clientTop = 0;  // pixels: the menus take the top of the window
};

}  // namespace orvo
