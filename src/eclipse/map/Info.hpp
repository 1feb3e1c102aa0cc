#pragma once
// The box of the world map with two uses, chosen when it opens by the
// session's InfoWaitMode: the wait box "LIMITI" near the bottom right corner
// of the map window, one line of text and "Attendi" below it, while the map
// draws or computes something slow; or the information box with the
// coordinates of the Sun (or of the Earth's shadow) and of the Moon at the
// shown instant, centred on the main window. It keeps its designed size.

#include <QDialog>
#include <functional>

#include "eclipse/map/map_canvas.hpp"

class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;

namespace orvo {

struct EclipseState;

class Info : public QDialog {
    Q_OBJECT

public:
    // The help context of the box.
    static constexpr int kHelpContext = 222;

    // anchor: the map window (wait mode) or the main window (information
    // mode) the box places itself by; fill fills the information box.
    Info(EclipseState& state, QWidget* anchor, double twipsPerPixel, std::function<void(Info&)> fill = {},
         std::function<void(int)> help = {});

    bool waitMode() const { return m_waitMode; }
    // The text of the wait box, "Attendi" below it.
    void ShowWaitMessage(const QString& text);
    QString waitText() const { return m_text; }
    // Where the two lines are printed (pixels, top left of each).
    QPointF textPosition() const { return m_textAt; }
    QPointF attendiPosition() const { return m_attendiAt; }

    QLabel* Label1;
    QLabel* lblJD;
    QLabel* Label10;
    QLabel* lblMagnit;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* lblLongSole;
    QLabel* lblLatEclSole;
    QLabel* lblARappSole;
    QLabel* lblDEappSole;
    QLabel* lblSemidSole;
    QLabel* lblLongLuna;
    QLabel* lblLatEclLuna;
    QLabel* lblARappLuna;
    QLabel* lblDEappLuna;
    QLabel* lblSemidLuna;
    QPushButton* Command1;
    QMenuBar* menuBar;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QGroupBox* bodyFrame(const QString& title, QLabel** values, double left);
    int px(double twips) const;

    double m_twipsPerPixel;
    bool m_waitMode;
    QString m_text;
    QPointF m_textAt;
    QPointF m_attendiAt;
};

// The wait box of the map over Info: opened on the session's wait text,
// painted at once (the map does not yield while it draws) and closed when
// the work is done.
class InfoWaitBox final : public MapWaitBox {
public:
    InfoWaitBox(EclipseState& state, QWidget* mapWindow, double twipsPerPixel);
    ~InfoWaitBox() override;
    void Open() override;
    void ShowWaitMessage(const std::string& text) override;
    void Close() override;
    Info* box() const { return m_box; }

private:
    EclipseState& m_state;
    QWidget* m_mapWindow;
    double m_twipsPerPixel;
    Info* m_box = nullptr;
};

}  // namespace orvo
