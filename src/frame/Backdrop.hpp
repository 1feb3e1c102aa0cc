#pragma once
// The pictures behind the child windows' controls. The quiet backdrop of the
// windows on a light background: the window's own colour turning a little
// bluer downwards, with the near side of the Moon faint in the middle; it
// stays light everywhere, so that black text on it reads as well as on the
// plain window. The picture of the libration and colongitude windows, which
// stand on black: the near side of the Moon on black at a fixed size.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

namespace orvo {

// The near side of the Moon, beside the program: the main window's background,
// the picture of the libration and colongitude windows and, faint, the quiet
// backdrop.
constexpr const char* kMoonPictureFile = "sfondo.jpg";

// Lightness (0..255) below which no pixel of the quiet backdrop falls.
constexpr int kBackdropMinimumGray = 190;

// Side, pixels, of the picture behind the libration and colongitude windows'
// controls.
constexpr int kCalculatorPictureSide = 500;

// The quiet backdrop of a window of size pixels over base (its light window
// colour), with picture (may be null: the gradient alone) centred and scaled
// to fit; of the picture only its inscribed disc is used (the Moon without
// the sky).
QImage quietBackdrop(QSize size, QColor base, const QImage& picture);

// The near side of the Moon of file (a disc touching the four sides of a
// square picture on black) at side x side pixels; null when it cannot be read.
QImage moonPictureAt(const QString& file, int side);

}  // namespace orvo
