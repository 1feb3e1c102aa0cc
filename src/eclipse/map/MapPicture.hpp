#pragma once
// The map picture as a stored image: a MapCanvas over a QImage of any pixel
// size, measured in map units (1012 x 700 whatever the size), with the copy,
// XOR and not-XOR pens as raster operations of the image.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <memory>

#include "eclipse/map/map_canvas.hpp"

namespace orvo {

class MapPicture final : public MapCanvas {
public:
    explicit MapPicture(QSize pixels = QSize(1012, 700));
    ~MapPicture() override;
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    // The image as drawn so far (ends the painting under way).
    const QImage& image();
    // Replaces the content (a cached level); the size follows the image.
    void setImage(const QImage& image);
    // A new size in pixels; the content is cleared to black.
    void resize(QSize pixels);
    QSize size() const { return m_image.size(); }

    // Map units of a pixel position and back.
    QPointF toPixels(float x, float y) const;
    QPointF toMapUnits(QPointF pixel) const;

    void Clear(MapColour colour) override;
    void SetPixel(float x, float y, MapColour colour) override;
    void LineTo(float x, float y, MapColour colour) override;
    void Line(float x1, float y1, float x2, float y2, MapColour colour) override;
    void Circle(float x, float y, float radius, MapColour colour) override;
    void FilledCircle(float x, float y, float radius, MapColour colour, MapColour fill) override;
    void Print(float x, float y, const std::string& text) override;
    bool SetFont(const std::string& name, float points) override;
    std::string FontName() const override { return m_font.family().toStdString(); }
    float FontSize() const override { return static_cast<float>(m_font.pointSizeF()); }
    MapColour ForeColour() const override { return m_fore; }
    void SetForeColour(MapColour colour) override { m_fore = colour; }
    MapDrawMode DrawMode() const override { return m_mode; }
    void SetDrawMode(MapDrawMode mode) override { m_mode = mode; }
    MapLineStyle LineStyle() const override { return m_style; }
    void SetLineStyle(MapLineStyle style) override;

    const QFont& font() const { return m_font; }

private:
    QPainter& painter(MapColour colour, bool raster = true);
    void endPainting();
    void segment(QPointF from, QPointF to, MapColour colour);

    QImage m_image;
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    MapColour m_fore = 0xFFFFFF;
    MapDrawMode m_mode = MapDrawMode::Copy;
    MapLineStyle m_style = MapLineStyle::Solid;
    QPointF m_position;   // pixels
    double m_dashRun = 0; // pixels drawn since the dash pattern started
    double m_sx = 1;      // pixels per map unit
    double m_sy = 1;
};

}  // namespace orvo
