#pragma once
// A map canvas that records what is drawn, in map units.

#include <string>
#include <vector>

#include "eclipse/map/map_canvas.hpp"

namespace orvo::test {

class RecordingMapCanvas final : public MapCanvas {
public:
    enum class Op { Clear, Pixel, LineTo, Line, Circle, FilledCircle, Print };
    struct Call {
        Op op;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        MapColour colour = 0;
        MapDrawMode mode = MapDrawMode::Copy;
        MapLineStyle style = MapLineStyle::Solid;
        std::string text;
    };

    void Clear(MapColour c) override { calls.push_back({Op::Clear, 0, 0, 0, 0, c, mode, style, {}}); }
    void SetPixel(float x, float y, MapColour c) override
    {
        calls.push_back({Op::Pixel, x, y, x, y, c, mode, style, {}});
        px = x;
        py = y;
    }
    void LineTo(float x, float y, MapColour c) override
    {
        calls.push_back({Op::LineTo, px, py, x, y, c, mode, style, {}});
        px = x;
        py = y;
    }
    void Line(float x1, float y1, float x2, float y2, MapColour c) override
    {
        calls.push_back({Op::Line, x1, y1, x2, y2, c, mode, style, {}});
        px = x2;
        py = y2;
    }
    void Circle(float x, float y, float r, MapColour c) override
    {
        calls.push_back({Op::Circle, x, y, r, 0, c, mode, style, {}});
    }
    void FilledCircle(float x, float y, float r, MapColour c, MapColour f) override
    {
        calls.push_back({Op::FilledCircle, x, y, r, 0, c, mode, style, {}});
        lastFill = f;
    }
    std::string FontName() const override { return fontName; }
    float FontSize() const override { return fontPoints; }
    void Print(float x, float y, const std::string& t) override
    {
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
    float px = 0, py = 0;
    MapColour lastFill = 0;
};

}  // namespace orvo::test
