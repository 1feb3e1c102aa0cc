/*
 * Draws in map units on an image held in memory. Coordinates go through toPixels, whose factors
 * are recomputed whenever the image or the map scale changes. One painter is opened at the first
 * drawing call and kept for the following ones; it has to be closed before the image is read,
 * replaced or filled. The drawing calls also share a current position in pixels, from which LineTo
 * continues, and a dash length that runs on from segment to segment.
 */
#include "eclipse/map/MapPicture.hpp"

#include <QFontMetricsF>
#include <QPen>
#include <cmath>

#include "eclipse/map/map_projection.hpp"
#include "platform/DevicePicture.hpp"

namespace orvo {

namespace {

constexpr double kPictureDotsPerInch = 96.0;
// A circle this many times wider than the picture is not drawn (the painter
// has no room for it).
constexpr double kLargestRadiusInPictures = 1000.0;

// Forces full opacity: 0x00FF0000 becomes 0xFFFF0000, an opaque red.
QColor qColour(MapColour c) { return QColor(QRgb(0xFF000000u | c)); }

// In both exclusive-or modes, drawing the same thing twice brings the former pixels back: 0x0F
// with 0xFF gives 0xF0, and again 0x0F.
QPainter::CompositionMode compositionOf(MapDrawMode mode)
{
    switch (mode) {
    case MapDrawMode::Xor: return QPainter::RasterOp_SourceXorDestination;
    case MapDrawMode::NotXor: return QPainter::RasterOp_NotSourceXorDestination;
    case MapDrawMode::Copy: break;
    }
    return QPainter::CompositionMode_SourceOver;
}

}  // namespace

// Width and height need values before resize(), because updateScale() divides by them.
MapPicture::MapPicture(QSize pixels, qreal ratio)
    : m_font(QStringLiteral("Arial"), 8), m_width(kMapFrameWidth), m_height(kMapFrameHeight)
{
    resize(pixels, ratio);
}

// The painter must end while the image it paints on still exists.
MapPicture::~MapPicture() { endPainting(); }

void MapPicture::endPainting()
{
    if (m_painter) {
        m_painter->end();
        m_painter.reset();
    }
}

const QImage& MapPicture::image()
{
    endPainting();
    return m_image;
}

// Keeps the current position, whereas resize() and Clear() send it back to the origin.
void MapPicture::setImage(const QImage& image)
{
    endPainting();
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_size = logicalSize(m_image);
    updateScale();
}

void MapPicture::resize(QSize pixels, qreal ratio)
{
    endPainting();
    m_image = devicePicture(pixels, ratio, kPictureDotsPerInch);
    m_size = logicalSize(m_image);
    updateScale();
    m_position = QPointF();
}

void MapPicture::updateScale()
{
    m_sx = m_size.width() / m_width;
    m_sy = m_size.height() / m_height;
}

// Values that are not finite, or a zero extent, leave the former scale in force. Negative extents
// are accepted and flip the axis: with top 90, height -180 and 360 pixels the factor is -2, so y =
// 45 falls on pixel row 90.
void MapPicture::SetScale(double left, double top, double width, double height)
{
    if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(width) && std::isfinite(height)) ||
        width == 0 || height == 0)
        return;
    m_left = left;
    m_top = top;
    m_width = width;
    m_height = height;
    updateScale();
}

QPointF MapPicture::toPixels(double x, double y) const { return {(x - m_left) * m_sx, (y - m_top) * m_sy}; }

QPointF MapPicture::toMapUnits(QPointF pixel) const
{
    return {pixel.x() / m_sx + m_left, pixel.y() / m_sy + m_top};
}

// Sets mode, pen and brush anew on each call, so nothing carries over from the previous drawing.
// With raster false the drawing mode is ignored and the colour simply covers.
QPainter& MapPicture::painter(MapColour colour, bool raster)
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_image);
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    m_painter->setCompositionMode(raster ? compositionOf(m_mode) : QPainter::CompositionMode_SourceOver);
    QPen pen(qColour(colour), 0);
    pen.setCosmetic(true);
    if (m_style == MapLineStyle::DashDot) {
        // The style comes before the offset, since setDashOffset builds its custom pattern from
        // the style then set. The offset lets the pattern continue across short segments instead
        // of restarting at each one.
        pen.setStyle(Qt::DashDotLine);
        pen.setDashOffset(m_dashRun);
    }
    m_painter->setPen(pen);
    m_painter->setBrush(Qt::NoBrush);
    return *m_painter;
}

void MapPicture::Clear(MapColour colour)
{
    endPainting();
    m_image.fill(qColour(colour));
    m_position = QPointF();
}

void MapPicture::SetPixel(double x, double y, MapColour colour)
{
    m_position = toPixels(x, y);
    painter(colour).drawPoint(m_position);
}

void MapPicture::segment(QPointF from, QPointF to, MapColour colour)
{
    painter(colour).drawLine(from, to);
    // Added after drawing, so this segment used the length of those before it; a step of 3 by 4
    // pixels adds 5.
    if (m_style == MapLineStyle::DashDot) m_dashRun += std::hypot(to.x() - from.x(), to.y() - from.y());
    m_position = to;
}

void MapPicture::LineTo(double x, double y, MapColour colour) { segment(m_position, toPixels(x, y), colour); }

void MapPicture::Line(double x1, double y1, double x2, double y2, MapColour colour)
{
    segment(toPixels(x1, y1), toPixels(x2, y2), colour);
}

void MapPicture::FilledBox(double x1, double y1, double x2, double y2, MapColour colour)
{
    const QPointF a = toPixels(x1, y1);
    const QPointF b = toPixels(x2, y2);
    // normalized() accepts the corners in either order, and also the negative height that a
    // flipped axis produces.
    painter(colour).fillRect(QRectF(a, b).normalized(), qColour(colour));
    m_position = b;
}

void MapPicture::ellipse(double x, double y, double radius, MapColour colour, const QBrush& brush)
{
    const QPointF c = toPixels(x, y);
    // Only the horizontal factor is used, so the figure stays round even if the two scales differ.
    const double r = radius * std::fabs(m_sx);
    if (!std::isfinite(c.x()) || !std::isfinite(c.y()) || !std::isfinite(r) || r < 0 ||
        r > kLargestRadiusInPictures * m_size.width())
        return;
    // Smoothing is switched on for this figure alone. The painter is shared and painter() does not
    // reset the hint, so it must be switched off again.
    QPainter& p = painter(colour);
    if (m_smoothCircles) p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(brush);
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    if (m_smoothCircles) p.setRenderHint(QPainter::Antialiasing, false);
    m_position = c;
}

void MapPicture::Circle(double x, double y, double radius, MapColour colour)
{
    const QColor fill = qColour(m_fillColour);
    switch (m_fillStyle) {
    case MapFillStyle::Solid: ellipse(x, y, radius, colour, QBrush(fill)); return;
    case MapFillStyle::UpwardDiagonal: ellipse(x, y, radius, colour, QBrush(fill, Qt::BDiagPattern)); return;
    case MapFillStyle::DiagonalCross: ellipse(x, y, radius, colour, QBrush(fill, Qt::DiagCrossPattern)); return;
    case MapFillStyle::Transparent: break;
    }
    ellipse(x, y, radius, colour, Qt::NoBrush);
}

void MapPicture::FilledCircle(double x, double y, double radius, MapColour colour, MapColour fill)
{
    ellipse(x, y, radius, colour, QBrush(qColour(fill)));
}

void MapPicture::Print(double x, double y, const std::string& text)
{
    const QPointF at = toPixels(x, y);
    // Text ignores the drawing mode and covers what lies below it.
    QPainter& p = painter(m_fore, false);
    p.setFont(m_font);
    const QFontMetricsF metrics(m_font, &m_image);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), QString::fromStdString(text));
    // Moves to the left edge one line down, as after a line break: text at y = 100 with a height
    // of 14 leaves (0, 114).
    m_position = QPointF(0.0, at.y() + metrics.height());
}

bool MapPicture::SetFont(const std::string& name, float points)
{
    // The negated test also refuses a size that is not a number. On refusal the former font stays.
    if (name.empty() || !(points > 0.0f) || points > 1000.0f) return false;
    m_font = QFont(QString::fromStdString(name));
    m_font.setPointSizeF(points);
    return true;
}

// The dash pattern starts afresh even when the same style is set again.
void MapPicture::SetLineStyle(MapLineStyle style)
{
    m_style = style;
    m_dashRun = 0;
}

}  // namespace orvo
