/*
 * Drawing calls append one entry each to a public list, stamped with the draw mode and line style
 * current at that moment, so a test can read back what was drawn and in what order. Setters record
 * nothing and only change what later entries carry. Pixels, lines and boxes also move a current
 * point, which LineTo takes as its start. Tests read the fields directly or pull out one kind of
 * entry with of().
 */
#pragma once
// A drawing canvas that records what is drawn, in drawing units, with the
// scale, pens and fill in force at each call.

#include <string>
#include <vector>

#include "eclipse/map/map_canvas.hpp"

namespace orvo::test {

class RecordingMapCanvas final : public MapCanvas {
public:
    enum class Op { Clear, Pixel, LineTo, Line, Box, Circle, FilledCircle, Print };
    // The coordinates change meaning with the kind: circles keep the radius in x2 and leave y2 at
    // 0, and Print keeps the font size in x2.
    struct Call {
        Op op;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        MapColour colour = 0;
        MapDrawMode mode = MapDrawMode::Copy;
        MapLineStyle style = MapLineStyle::Solid;
        std::string text;
        MapFillStyle fill = MapFillStyle::Transparent;
        MapColour fillColour = 0;
    };

    void SetScale(double l, double t, double w, double h) override
    {
        // A zero extent rejects the whole call, so the previous origin stays as well as the
        // previous size.
        if (w == 0 || h == 0) return;
        left = l;
        top = t;
        width = w;
        height = h;
    }

    void Clear(MapColour c) override { calls.push_back({Op::Clear, 0, 0, 0, 0, c, mode, style, {}}); }
    void SetPixel(double x, double y, MapColour c) override
    {
        calls.push_back({Op::Pixel, x, y, x, y, c, mode, style, {}});
        px = x;
        py = y;
    }
    void LineTo(double x, double y, MapColour c) override
    {
        // The start is the current point: after SetPixel(1, 2), LineTo(3, 4) is recorded as 1, 2,
        // 3, 4.
        calls.push_back({Op::LineTo, px, py, x, y, c, mode, style, {}});
        px = x;
        py = y;
    }
    void Line(double x1, double y1, double x2, double y2, MapColour c) override
    {
        calls.push_back({Op::Line, x1, y1, x2, y2, c, mode, style, {}});
        px = x2;
        py = y2;
    }
    void FilledBox(double x1, double y1, double x2, double y2, MapColour c) override
    {
        // A box is recorded as solid in its own colour, whatever FillStyle and FillColour say.
        calls.push_back({Op::Box, x1, y1, x2, y2, c, mode, style, {}, MapFillStyle::Solid, c});
        px = x2;
        py = y2;
    }
    void Circle(double x, double y, double r, MapColour c) override
    {
        // Unlike the box, a circle takes its fill from the current properties, and it leaves the
        // current point where it was.
        calls.push_back({Op::Circle, x, y, r, 0, c, mode, style, {}, fillStyle, fillColour});
    }
    void FilledCircle(double x, double y, double r, MapColour c, MapColour f) override
    {
        calls.push_back({Op::FilledCircle, x, y, r, 0, c, mode, style, {}, MapFillStyle::Solid, f});
        lastFill = f;
    }
    std::string FontName() const override { return fontName; }
    float FontSize() const override { return fontPoints; }
    void Print(double x, double y, const std::string& t) override
    {
        // The colour comes from ForeColour, since Print has no colour argument.
        calls.push_back({Op::Print, x, y, fontPoints, 0, fore, mode, style, t});
    }
    bool SetFont(const std::string& name, float points) override
    {
        fontName = name;
        fontPoints = points;
        return true;
    }
    MapColour ForeColour() const override { return fore; }
    void SetForeColour(MapColour c) override { fore = c; }
    MapDrawMode DrawMode() const override { return mode; }
    void SetDrawMode(MapDrawMode m) override { mode = m; }
    MapLineStyle LineStyle() const override { return style; }
    void SetLineStyle(MapLineStyle s) override { style = s; }
    MapFillStyle FillStyle() const override { return fillStyle; }
    void SetFillStyle(MapFillStyle s) override { fillStyle = s; }
    MapColour FillColour() const override { return fillColour; }
    void SetFillColour(MapColour c) override { fillColour = c; }

    // Returns copies in drawing order, or an empty list when nothing of that kind was drawn.
    std::vector<Call> of(Op op) const
    {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }

    std::vector<Call> calls;
    MapColour fore = 0xFFFFFF;
    MapDrawMode mode = MapDrawMode::Copy;
    MapLineStyle style = MapLineStyle::Solid;
    std::string fontName;
    float fontPoints = 0;
    double px = 0, py = 0;
    MapColour lastFill = 0;
    MapFillStyle fillStyle = MapFillStyle::Transparent;
    MapColour fillColour = 0;
    double left = 0, top = 0, width = 1012, height = 700;
};

}  // namespace orvo::test
