#include "frame/Backdrop.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/Pictures.hpp"

namespace orvo {

namespace {

// How strongly the Moon shows through the window's colour.
constexpr double kPictureOpacity = 0.12;
// The blue the colour turns to at the bottom, and how far.
const QColor kEveningBlue(150, 175, 215);
constexpr double kBlueAtBottom = 0.25;

QColor mix(QColor a, QColor b, double t)
{
    return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                            static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                            static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

}  // namespace

QImage quietBackdrop(QSize size, QColor base, const QImage& picture)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, base);
    sky.setColorAt(1, mix(base, kEveningBlue, kBlueAtBottom));
    p.fillRect(image.rect(), sky);
    if (!picture.isNull()) {
        const QSize fit = picture.size().scaled(size, Qt::KeepAspectRatio);
        const QRect target((size.width() - fit.width()) / 2, (size.height() - fit.height()) / 2, fit.width(),
                           fit.height());
        p.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        // Only the disc: the black sky around it stays out.
        QPainterPath disc;
        disc.addEllipse(QRectF(target).adjusted(1, 1, -1, -1));
        p.setClipPath(disc);
        p.setOpacity(kPictureOpacity);
        p.drawImage(target, picture);
    }
    p.end();
    // Never darker than the floor: the text on it stays readable.
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int gray = qGray(line[x]);
            if (gray < kBackdropMinimumGray) {
                const int lift = kBackdropMinimumGray - gray;
                line[x] = qRgb(std::min(255, qRed(line[x]) + lift), std::min(255, qGreen(line[x]) + lift),
                               std::min(255, qBlue(line[x]) + lift));
            }
        }
    }
    return image;
}

QImage moonPictureAt(const QString& file, int side)
{
    return readPictureOrNull(file.toStdString(), QSize(side, side)).convertToFormat(QImage::Format_RGB32);
}

}  // namespace orvo
