#pragma once
// The client area of the main window: black, with a picture centred and
// scaled to fit it, behind the child windows. It runs the child windows as
// one program: the window that comes forward when one closes is the one
// active before it, a window keeps its size when another is activated over
// it (a maximised map stays maximised under the sky view), each child window
// hears when it becomes the active one, and the keyboard focus goes into the
// active window rather than staying on its frame, so that its shortcuts work.

#include <QMdiArea>
#include <QPixmap>

namespace orvo {

class FrameArea : public QMdiArea {
    Q_OBJECT

public:
    explicit FrameArea(QWidget* parent = nullptr);
    ~FrameArea() override;

    // The picture behind the windows; a null pixmap leaves the area black.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // Where the picture is drawn in the viewport, in pixels (empty without one).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;  // the picture at the size last drawn
};

}  // namespace orvo
