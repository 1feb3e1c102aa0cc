#pragma once
// The client area of the main window: black, with a picture centred and
// scaled to fit it, behind the child windows. It runs the child windows as
// one program: the window that comes forward when one closes is the one
// active before it, a window keeps its size when another is activated over
// it (a maximised map stays maximised under the sky view), each child window
// hears when it becomes the active one, and the keyboard focus goes into the
// active window rather than staying on its frame, so that its shortcuts work;
// the keyboard follows the desktop's conventions (KeyConventions).

#include <QMdiArea>
#include <QPixmap>
#include <QString>

namespace orvo {

class KeyConventions;

class FrameArea : public QMdiArea {
    Q_OBJECT

public:
    explicit FrameArea(QWidget* parent = nullptr);
    ~FrameArea() override;

    // The picture behind the windows, from file; it is decoded when drawn,
    // at the size it is shown. A missing or unreadable file leaves the area
    // black.
    void setPictureFile(const QString& file);
    bool hasPicture() const { return !m_pictureSize.isEmpty(); }

    // Where the picture is drawn in the viewport, in pixels (empty without one).
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_file;
    QSize m_pictureSize;  // the file's own, read from its header
    QPixmap m_scaled;     // the picture at the size last drawn
    KeyConventions* m_keys = nullptr;
};

}  // namespace orvo
