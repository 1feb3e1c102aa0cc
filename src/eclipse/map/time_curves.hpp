#pragma once
// The time curves and the curves of equal magnitude drawn on the world map
// from their curve files: one outline (closed by a chord when it is an arc of
// the umbra), the outlines of a range of rows, and every level of equal
// magnitude as chains of dots labelled with their level. The map's colours
// are those of the level shown (EclipseState::MapIndex).

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/map/map_canvas.hpp"

namespace orvo {

// What one outline file gave.
struct OutlineFileDrawing {
    bool Read = false;    // the file was there and had points
    int Points = 0;
    bool Chord = false;   // closed by a chord
};

// Draws the outline file (the points into state.Outline) in the level's
// outline colour. An umbra outline (umbra: its file is a synchronised
// umbra, or the series is of the umbra) with fewer than 362 points whose
// first point was drawn is closed by a line from its last drawn point to its
// first. A missing or unreadable file draws nothing.
OutlineFileDrawing DrawOutlineFile(EclipseState& state, MapCanvas& canvas, const std::filesystem::path& file,
                                   bool umbra);

// Draws the outline of row of the series in folder (NNNNN.out) and, when
// synchronised, its umbra (NNNNN.scz) where there is one.
void DrawOutlineRow(EclipseState& state, MapCanvas& canvas, const std::filesystem::path& folder, int row,
                    bool synchronised);

// Draws the outlines of rows state.OutlineFirst..OutlineLast together
// (nothing when the series is empty or the first is larger); after each row
// status gets its text (" T.U. " + the row's time + " ") and yield runs, and
// state.OutlineStop ends the drawing. rows are the list's rows. status and
// yield may be empty.
void DrawOutlineRange(EclipseState& state, MapCanvas& canvas, const std::filesystem::path& folder,
                      const std::vector<std::string>& rows, bool synchronised,
                      const std::function<void(const std::string&)>& status, const std::function<void()>& yield);

// The label of a level: " NN%".
std::string EqualMagnitudeLabel(int level);

// Draws every file of levels 10..state.EqualMagMaxLevel in folder, northern
// then southern branch, as dots in the level's equal-magnitude colour where
// they fall on the map frame, each branch labelled in "Arial" 6 at its first
// and last dots; a branch of which no dot falls on the frame gets no label.
// The fore colour is restored.
void DrawEqualMagnitudeCurves(const EclipseState& state, MapCanvas& canvas, const std::filesystem::path& folder);

}  // namespace orvo
