#pragma once
// The quiet picture behind the calculators' controls: the window's own colour
// turning a little bluer downwards, with the near side of the Moon faint in
// the middle. It stays light everywhere, so that black text on it reads as
// well as on the plain window.

#include <QColor>
#include <QImage>
#include <QSize>

namespace orvo {

// The near side of the Moon, beside the program: the main window's background
// and, faint, the calculators'.
constexpr const char* kMoonPictureFile = "sfondo.jpg";

// Lightness (0..255) below which no pixel of the backdrop falls.
constexpr int kBackdropMinimumGray = 190;

// The backdrop of a window of size pixels over base (its window colour), with
// picture (may be null: the gradient alone) centred and scaled to fit; of
// the picture only its inscribed disc is used (the Moon without the sky).
QImage quietBackdrop(QSize size, QColor base, const QImage& picture);

}  // namespace orvo
