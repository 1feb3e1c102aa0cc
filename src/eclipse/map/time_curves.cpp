/*
 * Draws saved outlines and equal-magnitude curves on the map canvas, reading each curve from its
 * file whenever it is drawn. DrawOutlineRange walks the chosen rows and DrawOutlineRow finds the
 * files of each, which DrawOutlineFile loads into the shared state.Outline and draws.
 * Equal-magnitude curves take a separate path, projected point by point and leaving the state
 * untouched. Files that cannot be read are skipped, so a partly written series still shows what it
 * has.
 */
#include "eclipse/map/time_curves.hpp"

#include <cmath>

#include "eclipse/map/base_map.hpp"
#include "eclipse/map/curve_files.hpp"
#include "eclipse/map/equal_magnitude_curves.hpp"
#include "eclipse/map/map_projection.hpp"
#include "eclipse/map/shadow_outlines.hpp"
#include "eclipse/map/time_curve_setup.hpp"

namespace orvo {

namespace {

constexpr float kLabelPoints = 6.0f;
// The test against this bound is strict, so dots between -1 and 0 still count as on the frame.
constexpr float kFrameLowerBound = -1.0f;  // map units

// An index outside the map levels falls back to 0, keeping the lookups of level colours within
// range.
int Level(const EclipseState& s) { return s.MapIndex >= 0 && s.MapIndex < kMapLevels ? s.MapIndex : 0; }

}  // namespace

OutlineFileDrawing DrawOutlineFile(EclipseState& s, MapCanvas& canvas, const std::filesystem::path& file, bool umbra)
{
    OutlineFileDrawing d;
    auto read = ReadCurveFile(file);
    if (!read || read->empty()) return d;
    // Replaced only after a good read, so a missing file leaves the earlier outline in place.
    // After a synchronised row that has both files, the state holds the umbra.
    s.Outline = std::move(read.value());
    d.Read = true;
    d.Points = s.Outline.count();
    const MapColour colour = MapStyleColour(s.MapStyle.OutlineColour[static_cast<std::size_t>(Level(s))]);
    MapPolylineEnds ends;
    // NaN marks the first point as not drawn; if it is still there after the polyline, there is no
    // start for a chord to reach.
    ends.FirstX = ends.FirstY = NAN;
    DrawMapPolyline(s.MapView, canvas, s.Outline.points(), colour, ends);
    const bool firstDrawn = !std::isnan(ends.FirstX);
    if (NeedsClosingChord(d.Points, firstDrawn, umbra)) {
        canvas.Line(ends.LastX, ends.LastY, ends.FirstX, ends.FirstY, colour);
        d.Chord = true;
    }
    return d;
}

void DrawOutlineRow(EclipseState& s, MapCanvas& canvas, const std::filesystem::path& folder, int row,
                    bool synchronised)
{
    if (row < 0) return;
    DrawOutlineFile(s, canvas, folder / OutlineFileName(row), s.OutlineUmbraMode);
    if (synchronised) DrawOutlineFile(s, canvas, folder / SyncOutlineFileName(row), true);
}

void DrawOutlineRange(EclipseState& s, MapCanvas& canvas, const std::filesystem::path& folder,
                      const std::vector<std::string>& rows, bool synchronised,
                      const std::function<void(const std::string&)>& status, const std::function<void()>& yield)
{
    if (s.OutlineSeriesCount <= 0) return;
    const int last = s.OutlineLast;
    for (int r = std::max(s.OutlineFirst, 0); r <= last && r < static_cast<int>(rows.size()); ++r) {
        if (status) status(OutlineStatusText(rows[static_cast<std::size_t>(r)]));
        DrawOutlineRow(s, canvas, folder, r, synchronised);
        if (yield) yield();
        // The stop is tested after the row and its events, so a flag already set on entry still
        // lets one row be drawn.
        if (s.OutlineStop) break;
    }
}

// Takes the wait text with an empty lead and drops its first character, so a change to that text's
// format changes the labels too.
std::string EqualMagnitudeLabel(int level) { return EqualMagnitudeWaitText("", level).substr(1); }

void DrawEqualMagnitudeCurves(const EclipseState& s, MapCanvas& canvas, const std::filesystem::path& folder)
{
    const MapColour saved = canvas.ForeColour();
    const MapColour colour = MapStyleColour(s.MapStyle.EqualMagnitudeColour[static_cast<std::size_t>(Level(s))]);
    canvas.SetForeColour(colour);
    canvas.SetFont("Arial", kLabelPoints);
    const float offset = MapLongitudeOffset(s.MapView);
    for (int level = 10; level <= s.EqualMagMaxLevel; level += 10) {
        for (const MagnitudeBranch branch : {MagnitudeBranch::North, MagnitudeBranch::South}) {
            const auto curve = ReadCurveFile(folder / EqualMagnitudeFileName(level, branch));
            if (!curve) continue;
            const std::string label = EqualMagnitudeLabel(level);
            bool drawn = false;
            float lastX = 0.0f, lastY = 0.0f;
            for (const CurvePoint& c : curve->points()) {
                const MapPoint p = MapPointOfDegrees(c.Longitude, c.Latitude);
                float x = 0.0f, y = 0.0f;
                ProjectStereographic(s.MapView, offset, p.LonRad, p.SinLat, p.CosLat, x, y);
                // Points off the frame, or with NaN coordinates, are passed over without ending
                // the branch, so the last label goes to the last visible dot.
                if (!(x > kFrameLowerBound && y > kFrameLowerBound && x < kMapFrameWidth && y < kMapFrameHeight))
                    continue;
                canvas.SetPixel(x, y, colour);
                if (!drawn) canvas.Print(x, y, label);
                drawn = true;
                lastX = x;
                lastY = y;
            }
            // A branch with a single visible dot gets both labels at the same place.
            if (drawn) canvas.Print(lastX, lastY, label);
        }
    }
    canvas.SetForeColour(saved);
}

}  // namespace orvo
