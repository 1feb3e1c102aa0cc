#pragma once
// Pictures at the pixel density of the screen: an image that holds a device
// pixel for every pixel of the screen, while its painters, its size and every
// position drawn on it stay in the window's pixels, whatever the screen's
// scale factor.

#include <QImage>
#include <QPixmap>
#include <QSize>

namespace orvo {

// A picture of logical pixels (the window's pixels) at ratio device pixels
// per logical pixel, filled with black. dotsPerInch is the resolution its
// fonts are measured at, in logical pixels. A size below 1 x 1 is made
// 1 x 1; a ratio that is not above 0 counts as 1.
QImage devicePicture(QSize logical, qreal ratio, double dotsPerInch = 96.0,
                     QImage::Format format = QImage::Format_RGB32);

// The size of picture in logical pixels: its device size over its ratio,
// rounded (a devicePicture gives back the size it was made with).
QSize logicalSize(const QImage& picture);

// A stored picture shown at its logical size on a screen of ratio: scaled
// smoothly to the device pixels it covers, so that it is not blown up
// pixel by pixel.
QPixmap screenPixmap(const QImage& stored, qreal ratio);

}  // namespace orvo
