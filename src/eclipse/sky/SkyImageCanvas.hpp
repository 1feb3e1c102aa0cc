#pragma once
// The sky picture's canvas on a QImage: field degrees mapped onto the image,
// azimuth to the right and altitude upwards. The map window's drawing layer
// can stand in for the image: only the painter's target changes.

#include <QImage>
#include <QPainter>

#include "eclipse/sky/sky_view.hpp"

namespace orvo {

class SkyImageCanvas final : public SkyCanvas {
public:
    explicit SkyImageCanvas(QImage& image) : m_image(image) {}
    void begin(Rgb background, double left, double top, double width, double height) override;
    void fillBox(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void circle(double x, double y, double radius, Rgb outline, Fill fill, Rgb fillColour) override;

private:
    QPointF toPixels(double x, double y) const;
    QImage& m_image;
    double m_left = 0, m_top = 0, m_width = 1, m_height = 1;
};

QColor toQColor(Rgb c);

}  // namespace orvo
