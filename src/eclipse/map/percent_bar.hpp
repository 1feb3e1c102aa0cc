#pragma once
// The progress bar of a long computation of the map: the percentage in navy
// on white, centred, and the done part filled navy with the text inside it
// turned white.

class QImage;

namespace orvo {

// Draws the bar for fraction (0..1) over the whole of box, which it clears;
// box is measured in the window's pixels whatever its device pixel ratio.
void DrawPercentBar(QImage& box, float fraction);

}  // namespace orvo
