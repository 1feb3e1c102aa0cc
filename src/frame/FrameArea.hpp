#pragma once
// The client area of the main window: black, with a picture centred and
// scaled to fit it, behind the child windows.

#include <QMdiArea>
#include <QPixmap>
#include <QString>

namespace orvo {

class FrameArea : public QMdiArea {
    Q_OBJECT

public:
    explicit FrameArea(QWidget* parent = nullptr);

    // The picture behind the windows, from file; it is decoded when drawn,
    // at the size it is shown. A missing or unreadable file leaves the area
    // black.
    void setPictureFile(const QString& file);
    bool hasPicture() const { return !m_pictureSize.isEmpty(); }

    // Where the picture is drawn in the viewport, in pixels (empty without one).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_file;
    QSize m_pictureSize;  // the file's own, read from its header
    QPixmap m_scaled;     // the picture at the size last drawn
};

}  // namespace orvo
