#include "frame/FrameArea.hpp"

#include <QImageReader>
#include <QPaintEvent>
#include <QPainter>

namespace orvo {

FrameArea::FrameArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(QBrush(Qt::black));
}

void FrameArea::setPictureFile(const QString& file)
{
    m_file = file;
    m_pictureSize = QImageReader(file).size();
    m_scaled = QPixmap();
    viewport()->update();
}

QRect FrameArea::pictureRect() const
{
    if (!hasPicture()) return {};
    const QSize size = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatio);
    const QRect area = viewport()->rect();
    return QRect(area.center().x() - size.width() / 2 + 1, area.center().y() - size.height() / 2 + 1, size.width(),
                 size.height());
}

void FrameArea::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Qt::black);
    const QRect target = pictureRect();
    if (target.isEmpty()) return;
    // Decoded once per size, in device pixels, so that it stays sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize device = target.size() * ratio;
    if (m_scaled.size() != device) {
        QImageReader reader(m_file);
        reader.setScaledSize(device);
        m_scaled = QPixmap::fromImage(reader.read());
        m_scaled.setDevicePixelRatio(ratio);
        if (m_scaled.isNull()) return;
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}

}  // namespace orvo
