#pragma once
// A picture as a stored image: a MapCanvas over a QImage of any pixel size,
// measured in its user scale (map units, 1012 x 700 whatever the size, until
// SetScale), with the copy, XOR and not-XOR pens as raster operations of the
// image. Its pixels are the window's; the image holds the screen's device
// pixels under them, so that lines are one device pixel wide and texts are
// drawn at the screen's density.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <memory>

#include "eclipse/map/map_canvas.hpp"

namespace orvo {

class MapPicture final : public MapCanvas {
public:
    explicit MapPicture(QSize pixels = QSize(1012, 700), qreal ratio = 1.0);
    ~MapPicture() override;
    MapPicture(const MapPicture&) = delete;
    MapPicture& operator=(const MapPicture&) = delete;

    // The image as drawn so far (ends the painting under way).
    const QImage& image();
    // Replaces the content (a cached level); the size follows the image.
    void setImage(const QImage& image);
    // A new size in pixels at ratio device pixels per pixel (the screen's
    // device pixel ratio); the content is cleared to black.
    void resize(QSize pixels, qreal ratio = 1.0);
    QSize size() const { return m_size; }
    qreal devicePixelRatio() const { return m_image.devicePixelRatio(); }

    // Drawing units (map units unless the scale was set) of a pixel position
    // and back.
    QPointF toPixels(double x, double y) const;
    QPointF toMapUnits(QPointF pixel) const;
    // Circles drawn with smoothed edges (the sky view's discs); the map's
    // circles are not smoothed, so that its inverting pens undo them.
    void setSmoothCircles(bool smooth) { m_smoothCircles = smooth; }

    void SetScale(double left, double top, double width, double height) override;
    void Clear(MapColour colour) override;
    void SetPixel(double x, double y, MapColour colour) override;
    void LineTo(double x, double y, MapColour colour) override;
    void Line(double x1, double y1, double x2, double y2, MapColour colour) override;
    void FilledBox(double x1, double y1, double x2, double y2, MapColour colour) override;
    void Circle(double x, double y, double radius, MapColour colour) override;
    void FilledCircle(double x, double y, double radius, MapColour colour, MapColour fill) override;
    void Print(double x, double y, const std::string& text) override;
    bool SetFont(const std::string& name, float points) override;
    std::string FontName() const override { return m_font.family().toStdString(); }
    float FontSize() const override { return static_cast<float>(m_font.pointSizeF()); }
    MapColour ForeColour() const override { return m_fore; }
    void SetForeColour(MapColour colour) override { m_fore = colour; }
    MapDrawMode DrawMode() const override { return m_mode; }
    void SetDrawMode(MapDrawMode mode) override { m_mode = mode; }
    MapLineStyle LineStyle() const override { return m_style; }
    void SetLineStyle(MapLineStyle style) override;
    MapFillStyle FillStyle() const override { return m_fillStyle; }
    void SetFillStyle(MapFillStyle style) override { m_fillStyle = style; }
    MapColour FillColour() const override { return m_fillColour; }
    void SetFillColour(MapColour colour) override { m_fillColour = colour; }

    const QFont& font() const { return m_font; }
    // The font with its effects (bold, italic, underline, strikethrough).
    void setFont(const QFont& font) { m_font = font; }

private:
    QPainter& painter(MapColour colour, bool raster = true);
    void endPainting();
    void segment(QPointF from, QPointF to, MapColour colour);
    void updateScale();
    void ellipse(double x, double y, double radius, MapColour colour, const QBrush& brush);

    QImage m_image;
    QSize m_size;         // pixels of the window
    std::unique_ptr<QPainter> m_painter;
    QFont m_font;
    MapColour m_fore = 0xFFFFFF;
    MapDrawMode m_mode = MapDrawMode::Copy;
    MapLineStyle m_style = MapLineStyle::Solid;
    MapFillStyle m_fillStyle = MapFillStyle::Transparent;
    MapColour m_fillColour = 0x000000;
    bool m_smoothCircles = false;
    QPointF m_position;   // pixels of the window
    double m_dashRun = 0; // pixels drawn since the dash pattern started
    double m_left = 0;    // the user scale
    double m_top = 0;
    double m_width;
    double m_height;
    double m_sx = 1;      // pixels per drawing unit
    double m_sy = 1;
};

}  // namespace orvo
