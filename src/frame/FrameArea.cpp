/*
 * Paints the backdrop behind the child windows and moves keyboard focus from a sub-window's frame
 * into the window it holds. The picture's size is read when the file is set, but its pixels are
 * decoded only on painting and kept until the size needed changes. Focus is corrected on
 * activation and again whenever a frame itself receives it.
 */
#include "frame/FrameArea.hpp"

#include <QApplication>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>

#include "frame/ChildWindow.hpp"
#include "frame/KeyConventions.hpp"
#include "platform/Pictures.hpp"

namespace orvo {

FrameArea::FrameArea(QWidget* parent) : QMdiArea(parent)
{
    setBackground(QBrush(Qt::black));
    setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    m_keys = new KeyConventions(this);
    connect(this, &QMdiArea::subWindowActivated, this, [](QMdiSubWindow* sub) {
        auto* window = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr;
        if (!window) return;
        // Focus already inside the window is left alone, so activation does not move the user out
        // of a field.
        if (QWidget* focus = QApplication::focusWidget(); focus != window && !window->isAncestorOf(focus))
            focusTarget(window)->setFocus(Qt::ActiveWindowFocusReason);
        window->activatedInFrame();
    });
}

FrameArea::~FrameArea()
{
    // The windows going with the area are not activated on the way.
    disconnect(this, &QMdiArea::subWindowActivated, nullptr, nullptr);
    // Nor do they pass through the keyboard's filter while the area goes.
    delete m_keys;
}

bool FrameArea::eventFilter(QObject* watched, QEvent* event)
{
    // The area watches every sub-window's events.
    const bool handled = QMdiArea::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        auto* sub = qobject_cast<QMdiSubWindow*>(watched);
        if (auto* window = sub ? qobject_cast<ChildWindow*>(sub->widget()) : nullptr)
            if (QApplication::focusWidget() == sub) focusTarget(window)->setFocus(Qt::ActiveWindowFocusReason);
    }
    return handled;
}

void FrameArea::setPictureFile(const QString& file)
{
    m_file = file;
    const auto size = readPictureSize(file.toStdString());
    m_pictureSize = size ? *size : QSize();
    // Dropping the old pixmap makes the next paint decode the new file even at an unchanged size.
    m_scaled = QPixmap();
    viewport()->update();
}

QRect FrameArea::pictureRect() const
{
    if (!hasPicture()) return {};
    const QSize size = m_pictureSize.scaled(viewport()->size(), Qt::KeepAspectRatio);
    const QRect area = viewport()->rect();
    // The centre of an 800 pixel width is 399, rounded down, so the + 1 evens the margins: a
    // picture 600 wide starts at 399 - 300 + 1 = 100.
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
    // At a ratio of 1.5, a target 600 wide is decoded 900 wide.
    const QSize device = target.size() * ratio;
    if (m_scaled.size() != device) {
        m_scaled = QPixmap::fromImage(readPictureOrNull(m_file.toStdString(), device));
        m_scaled.setDevicePixelRatio(ratio);
        if (m_scaled.isNull()) return;
    }
    painter.drawPixmap(target.topLeft(), m_scaled);
}

}  // namespace orvo
