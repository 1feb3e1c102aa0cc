#pragma once
// What the world map draws on: a picture measured in map units (0..1012 by
// 0..700, y downwards) with a drawing position, a fore colour, a drawing mode
// and a line style, in the manner of a picture box. The map window implements
// it over a stored image; tests implement it as a recorder.

#include <array>
#include <cstdint>
#include <string>

namespace orvo {

// A colour as 0xRRGGBB.
using MapColour = std::uint32_t;

// The 16-colour palette the map's style indexes.
inline constexpr std::array<MapColour, 16> kMapPalette = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
    0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// Palette colour of index (taken modulo 16, as a 4-bit index).
inline MapColour PaletteColour(int index) { return kMapPalette[static_cast<std::size_t>(index) & 15u]; }

// Light red: the observer mark.
inline constexpr int kObserverMarkPaletteIndex = 12;

enum class MapDrawMode {
    Copy,    // the pen's colour
    Xor,     // picture XOR pen
    NotXor,  // NOT (picture XOR pen): drawing twice restores the picture
};

enum class MapLineStyle { Solid, DashDot };

class MapCanvas {
public:
    virtual ~MapCanvas() = default;

    // Fills the whole picture with colour and moves the position to (0, 0).
    virtual void Clear(MapColour colour) = 0;
    // Sets the pixel at (x, y) and moves the drawing position there.
    virtual void SetPixel(float x, float y, MapColour colour) = 0;
    // A line from the drawing position to (x, y), which becomes the position.
    virtual void LineTo(float x, float y, MapColour colour) = 0;
    // A line from (x1, y1) to (x2, y2), which becomes the position.
    virtual void Line(float x1, float y1, float x2, float y2, MapColour colour) = 0;
    // The circle of radius (map units, measured along x) around (x, y).
    virtual void Circle(float x, float y, float radius, MapColour colour) = 0;
    // The same circle filled with fill inside its outline.
    virtual void FilledCircle(float x, float y, float radius, MapColour colour, MapColour fill) = 0;
    // Text (UTF-8) in the fore colour and the current font, its top left
    // corner at (x, y); the position moves to the start of the next line.
    virtual void Print(float x, float y, const std::string& text) = 0;
    // Font by name and size in points; false when the name or size is refused.
    virtual bool SetFont(const std::string& name, float points) = 0;
    virtual std::string FontName() const = 0;
    virtual float FontSize() const = 0;  // points

    virtual MapColour ForeColour() const = 0;
    virtual void SetForeColour(MapColour colour) = 0;
    virtual MapDrawMode DrawMode() const = 0;
    virtual void SetDrawMode(MapDrawMode mode) = 0;
    virtual MapLineStyle LineStyle() const = 0;
    virtual void SetLineStyle(MapLineStyle style) = 0;
};

// What the map shows while it draws or computes something slow: the wait box.
class MapWaitBox {
public:
    virtual ~MapWaitBox() = default;
    // Shows the box (modeless) in the mode the state's InfoWaitMode selects.
    virtual void Open() = 0;
    // Replaces the text of the open box.
    virtual void ShowWaitMessage(const std::string& text) = 0;
    virtual void Close() = 0;
};

}  // namespace orvo
