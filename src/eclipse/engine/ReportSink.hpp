#pragma once
// The surface the eclipse engine writes its reports and listings on: the
// limits window's text area and its list box. The window implements it with
// Qt; tests implement it as a recorder. Plain types only: positions and sizes
// in twips (1/1440 inch), text sizes in points, colours as indexes 0..15 of
// the 16-colour palette (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8 grey, 9 light blue, 10 light green, 11 light cyan,
// 12 light red, 13 light magenta, 14 yellow, 15 white).

#include <string>

namespace orvo {

// Palette indexes the engine's reports use.
inline constexpr int kPaletteBlack = 0;
inline constexpr int kPaletteRed = 4;
inline constexpr int kPaletteLightRed = 12;
inline constexpr int kPaletteColourCount = 16;

// Whether a printed text ends its line.
enum class LineEnd { Keep, End };

class ReportSink {
public:
    virtual ~ReportSink() = default;

    // Text area.
    // Clears the drawing; the print position returns to the top left corner.
    virtual void clear() = 0;
    // Text size of the following prints, points.
    virtual void setTextSize(double points) = 0;
    // Text colour of the following prints: palette index 0..15 (others are
    // taken as 0, black).
    virtual void setTextColour(int paletteIndex) = 0;
    // Print position, twips from the top left corner of the surface.
    virtual void setPrintPosition(double xTwips, double yTwips) = 0;
    // Prints text at the print position in the current font, size and colour.
    // LineEnd::End moves the print position to the left edge (x = 0) and down
    // by exactly textHeight(text) in the current font and size (textHeight(" ")
    // when text is empty), no more and no less: the engine keeps its own line
    // position by the same sums and places centred lines there, so a surface
    // that moved by another amount would set them apart from the lines printed
    // on from the left edge. LineEnd::Keep leaves it just after the text
    // (x + textWidth(text)), on the same line.
    virtual void print(const std::string& text, LineEnd end) = 0;
    // Width and height of text in the current font and size, twips.
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight(const std::string& text) const = 0;
    // Width of the surface, twips.
    virtual double width() const = 0;
    // Height of the window's toolbar, twips (text and list go below it).
    virtual double toolbarHeight() const = 0;

    // List box.
    virtual void showList(bool visible) = 0;
    virtual void setListFont(const std::string& fontName, bool bold) = 0;
    virtual void clearList() = 0;
    virtual void addListRow(const std::string& row) = 0;
    // Selects a row by index, 0 = first; an index outside the rows selects none.
    virtual void selectListRow(int index) = 0;
    virtual void setListGeometry(double widthTwips, double heightTwips, double topTwips, double leftTwips) = 0;
};

}  // namespace orvo
