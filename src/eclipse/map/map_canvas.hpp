#pragma once
// What the world map and the sky view draw on: a picture with a user scale of
// real numbers (the map's units by default: 0..1012 by 0..700, y downwards),
// a drawing position, a fore colour, a drawing mode, a line style and the
// fill style of its circles, in the manner of a picture box. The windows
// implement it over a stored image; tests implement it as a recorder.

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

// How Circle fills the inside of its outline, in the fill colour.
enum class MapFillStyle {
    Transparent,     // not filled
    Solid,
    UpwardDiagonal,  // lines rising to the right
    DiagonalCross,
};

class MapCanvas {
public:
    virtual ~MapCanvas() = default;

    // The user scale: the coordinates of the picture's left and top edges and
    // its width and height in drawing units (a negative height makes y grow
    // upwards). A width or height of 0 is refused and the scale stays.
    virtual void SetScale(double left, double top, double width, double height) = 0;
    // Fills the whole picture with colour and moves the position to (0, 0);
    // the scale stays.
    virtual void Clear(MapColour colour) = 0;
    // Sets the pixel at (x, y) and moves the drawing position there.
    virtual void SetPixel(double x, double y, MapColour colour) = 0;
    // A line from the drawing position to (x, y), which becomes the position.
    virtual void LineTo(double x, double y, MapColour colour) = 0;
    // A line from (x1, y1) to (x2, y2), which becomes the position.
    virtual void Line(double x1, double y1, double x2, double y2, MapColour colour) = 0;
    // The box between the corners (x1, y1) and (x2, y2) filled with colour.
    virtual void FilledBox(double x1, double y1, double x2, double y2, MapColour colour) = 0;
    // The circle of radius (drawing units, measured along x) around (x, y),
    // its inside filled in the fill style and fill colour. A circle whose
    // centre or radius is not a finite number, whose radius is negative or
    // far larger than the picture is not drawn.
    virtual void Circle(double x, double y, double radius, MapColour colour) = 0;
    // The same circle filled solid with fill whatever the fill style.
    virtual void FilledCircle(double x, double y, double radius, MapColour colour, MapColour fill) = 0;
    // Text (UTF-8) in the fore colour and the current font, its top left
    // corner at (x, y); the position moves to the start of the next line.
    virtual void Print(double x, double y, const std::string& text) = 0;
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
    virtual MapFillStyle FillStyle() const = 0;
    virtual void SetFillStyle(MapFillStyle style) = 0;
    virtual MapColour FillColour() const = 0;
    virtual void SetFillColour(MapColour colour) = 0;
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
