#include "frame/FrameArea.hpp"

#include <QPaintEvent>
#include <QPainter>

namespace orvo {

FrameArea::FrameArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(QBrush(Qt::black));
}

void FrameArea::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    m_scaled = QPixmap();
    viewport()->update();
}

QRect FrameArea::pictureRect() const
{
    if (m_picture.isNull()) return {};
    const QSize size = m_picture.size().scaled(viewport()->size(), Qt::KeepAspectRatio);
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
    // Scaled once per size, in device pixels, so that it stays sharp.
    const qreal ratio = devicePixelRatioF();
    const QSize device = target.size() * ratio;
    if (m_scaled.size() != device) {
        m_scaled = m_picture.scaled(device, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_scaled.setDevicePixelRatio(ratio);
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}

}  // namespace orvo
