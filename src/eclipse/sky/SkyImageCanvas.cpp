/*
 * Draws shapes given in field degrees onto a QImage. begin clears the image and sets the field
 * window that toPixels and circle scale by, so it has to run before the shapes. Each shape opens
 * its own QPainter, which ends on return and leaves the image free for the next.
 */
#include "eclipse/sky/SkyImageCanvas.hpp"

#include <cmath>

namespace orvo {

namespace {

// A circle this many times larger than the picture is not drawn (the
// toolkit's circle outside its scale).
constexpr double kLargestRadiusInPictures = 1000.0;

}  // namespace

QColor toQColor(Rgb c) { return QColor(c.R, c.G, c.B); }

QPointF SkyImageCanvas::toPixels(double x, double y) const
{
    // Rows grow downwards while altitude grows upwards: with top 40, height 20 and 400 rows,
    // altitude 35 falls at row 100.
    return {(x - m_left) / m_width * m_image.width(), (m_top - y) / m_height * m_image.height()};
}

void SkyImageCanvas::begin(Rgb background, double left, double top, double width, double height)
{
    m_image.fill(toQColor(background));
    m_left = left;
    m_top = top;
    // These become divisors, so a zero, negative or NaN extent is replaced by 1.
    m_width = width > 0 ? width : 1;
    m_height = height > 0 ? height : 1;
}

void SkyImageCanvas::fillBox(double x1, double y1, double x2, double y2, Rgb colour)
{
    QPainter p(&m_image);
    // Normalizing lets the two corners come in either order.
    p.fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), toQColor(colour));
}

void SkyImageCanvas::line(double x1, double y1, double x2, double y2, Rgb colour)
{
    QPainter p(&m_image);
    p.setPen(toQColor(colour));
    p.drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void SkyImageCanvas::circle(double x, double y, double radius, Rgb outline, Fill fill, Rgb fillColour)
{
    // Radii are degrees of azimuth across the picture.
    const double r = radius / m_width * m_image.width();
    // The radius uses the horizontal scale alone, so the disc stays round when the vertical scale
    // differs.
    if (!std::isfinite(r) || r <= 0 || r > kLargestRadiusInPictures * m_image.width()) return;
    const QPointF c = toPixels(x, y);
    if (!std::isfinite(c.x()) || !std::isfinite(c.y())) return;
    QPainter p(&m_image);
    p.setRenderHint(QPainter::Antialiasing);
    switch (fill) {
    case Fill::None: p.setBrush(Qt::NoBrush); break;
    case Fill::Solid: p.setBrush(toQColor(fillColour)); break;
    case Fill::UpwardDiagonal: p.setBrush(QBrush(toQColor(fillColour), Qt::BDiagPattern)); break;
    case Fill::DiagonalCross: p.setBrush(QBrush(toQColor(fillColour), Qt::DiagCrossPattern)); break;
    }
    p.setPen(toQColor(outline));
    p.drawEllipse(c, r, r);
}

}  // namespace orvo
