/*
 * Converts picture sizes between logical and device pixels, keeping the ratio on the image itself.
 * devicePicture creates the image to paint on, and screenPixmap later fits it to a screen whose
 * ratio may differ. Both replace an unusable ratio by 1 before multiplying.
 */
#include "platform/DevicePicture.hpp"

#include <cmath>

namespace orvo {

namespace {

constexpr double kMetresPerInch = 0.0254;

qreal usableRatio(qreal ratio) { return ratio > 0 ? ratio : 1.0; }

}  // namespace

QImage devicePicture(QSize logical, qreal ratio, double dotsPerInch, QImage::Format format)
{
    const qreal r = usableRatio(ratio);
    const QSize size = logical.expandedTo(QSize(1, 1));
    // Rounded to whole device pixels: 101 at ratio 1.5 gives 152, and logicalSize turns 152 / 1.5
    // back into 101.
    QImage image(QSize(static_cast<int>(std::lround(size.width() * r)), static_cast<int>(std::lround(size.height() * r))),
                 format);
    image.setDevicePixelRatio(r);
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / kMetresPerInch));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::black);
    return image;
}

QSize logicalSize(const QImage& picture)
{
    const QSizeF s = picture.deviceIndependentSize();
    return {static_cast<int>(std::lround(s.width())), static_cast<int>(std::lround(s.height()))};
}

QPixmap screenPixmap(const QImage& stored, qreal ratio)
{
    if (stored.isNull()) return {};
    const qreal r = usableRatio(ratio);
    const QSize logical = logicalSize(stored);
    const QSize device(static_cast<int>(std::lround(logical.width() * r)), static_cast<int>(std::lround(logical.height() * r)));
    // A picture already at the screen's density is not resampled, which keeps its pixels exact.
    QPixmap pixmap = QPixmap::fromImage(device == stored.size()
                                            ? stored
                                            : stored.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(r);
    return pixmap;
}

}  // namespace orvo
