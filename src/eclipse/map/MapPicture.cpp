#include "eclipse/map/MapPicture.hpp"

#include <QFontMetricsF>
#include <QPen>
#include <cmath>

#include "eclipse/map/map_projection.hpp"

namespace orvo {

namespace {

constexpr int kDotsPerMetre96Dpi = 3780;

QColor qColour(MapColour c) { return QColor(QRgb(0xFF000000u | c)); }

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

MapPicture::MapPicture(QSize pixels) : m_font(QStringLiteral("Arial"), 8) { resize(pixels); }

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

void MapPicture::setImage(const QImage& image)
{
    endPainting();
    m_image = image.convertToFormat(QImage::Format_RGB32);
    m_sx = m_image.width() / static_cast<double>(kMapFrameWidth);
    m_sy = m_image.height() / static_cast<double>(kMapFrameHeight);
}

void MapPicture::resize(QSize pixels)
{
    endPainting();
    m_image = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.setDotsPerMeterX(kDotsPerMetre96Dpi);
    m_image.setDotsPerMeterY(kDotsPerMetre96Dpi);
    m_image.fill(Qt::black);
    m_sx = m_image.width() / static_cast<double>(kMapFrameWidth);
    m_sy = m_image.height() / static_cast<double>(kMapFrameHeight);
    m_position = QPointF();
}

QPointF MapPicture::toPixels(float x, float y) const { return {x * m_sx, y * m_sy}; }

QPointF MapPicture::toMapUnits(QPointF pixel) const { return {pixel.x() / m_sx, pixel.y() / m_sy}; }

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

void MapPicture::SetPixel(float x, float y, MapColour colour)
{
    m_position = toPixels(x, y);
    painter(colour).drawPoint(m_position);
}

void MapPicture::segment(QPointF from, QPointF to, MapColour colour)
{
    painter(colour).drawLine(from, to);
    if (m_style == MapLineStyle::DashDot) m_dashRun += std::hypot(to.x() - from.x(), to.y() - from.y());
    m_position = to;
}

void MapPicture::LineTo(float x, float y, MapColour colour) { segment(m_position, toPixels(x, y), colour); }

void MapPicture::Line(float x1, float y1, float x2, float y2, MapColour colour)
{
    segment(toPixels(x1, y1), toPixels(x2, y2), colour);
}

void MapPicture::Circle(float x, float y, float radius, MapColour colour)
{
    const QPointF c = toPixels(x, y);
    const double r = radius * m_sx;
    painter(colour).drawEllipse(c, r, r);
    m_position = c;
}

void MapPicture::FilledCircle(float x, float y, float radius, MapColour colour, MapColour fill)
{
    const QPointF c = toPixels(x, y);
    const double r = radius * m_sx;
    QPainter& p = painter(colour);
    p.setBrush(qColour(fill));
    p.drawEllipse(c, r, r);
    p.setBrush(Qt::NoBrush);
    m_position = c;
}

void MapPicture::Print(float x, float y, const std::string& text)
{
    const QPointF at = toPixels(x, y);
    QPainter& p = painter(m_fore, false);
    p.setFont(m_font);
    const QFontMetricsF metrics(m_font, &m_image);
    p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), QString::fromStdString(text));
    m_position = QPointF(0.0, at.y() + metrics.height());
}

bool MapPicture::SetFont(const std::string& name, float points)
{
    if (name.empty() || !(points > 0.0f) || points > 1000.0f) return false;
    m_font = QFont(QString::fromStdString(name));
    m_font.setPointSizeF(points);
    return true;
}

void MapPicture::SetLineStyle(MapLineStyle style)
{
    m_style = style;
    m_dashRun = 0;
}

}  // namespace orvo
