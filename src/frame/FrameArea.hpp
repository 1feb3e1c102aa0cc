#pragma once
// The client area of the main window: black, with a picture centred and
// scaled to fit it, behind the child windows.

#include <QMdiArea>
#include <QPixmap>

namespace orvo {

class FrameArea : public QMdiArea {
    Q_OBJECT

public:
    explicit FrameArea(QWidget* parent = nullptr);

    // The picture behind the windows; a null pixmap leaves the area black.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return m_picture; }

    // Where the picture is drawn in the viewport, in pixels (empty without one).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
    QPixmap m_scaled;  // the picture at the size last drawn
};

}  // namespace orvo
