/*
 * Paints the bar in two passes whose order matters: the text goes on white first, then the fill
 * inverts whatever it covers.
 */
#include "eclipse/map/percent_bar.hpp"

#include <cmath>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "eclipse/map/shadow_outlines.hpp"
#include "platform/DevicePicture.hpp"

namespace orvo {

namespace {
const QColor kNavy(0x00, 0x00, 0x80);
}  // namespace

void DrawPercentBar(QImage& box, float fraction)
{
    box.fill(Qt::white);
    QPainter painter(&box);
    const QString text = QString::fromStdString(PercentBarText(fraction));
    const QFontMetrics metrics(painter.font());
    const int w = metrics.horizontalAdvance(text);
    const int h = metrics.height();
    const QSize size = logicalSize(box);
    // A box 200 wide with a text 30 wide gives x = 85.
    const int x = static_cast<int>(std::lround(size.width() / 2.0 - w / 2.0));
    const int y = static_cast<int>(std::lround(size.height() / 2.0 - h / 2.0));
    painter.setPen(kNavy);
    painter.drawText(QRect(x, y, w, h), Qt::AlignLeft | Qt::AlignTop, text);
    if (fraction > 0.0f) {
        // Not-xor of navy: white turns navy and the navy text white.
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        // Fractions above 1 fill the whole width and no more.
        const int filled = static_cast<int>(std::lround(std::fmin(fraction, 1.0f) * static_cast<float>(size.width())));
        painter.fillRect(QRect(0, 0, filled, size.height()), kNavy);
    }
}

}  // namespace orvo
