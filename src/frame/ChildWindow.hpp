#pragma once
// Base of every child window of the frame. A window is laid out in twips for a
// screen of 120 dots per inch; when it opens it places itself and scales its
// size and its controls by the factor of the screen (1 with large characters,
// 1.25 otherwise). Closing it, by its exit button or its close box, closes
// the windows that depend on it and, for most windows, shows the frame's
// toolbar again (see WindowEntry). Each time it becomes the active child
// window it hears of it (activated). F1 opens the help at the window's
// topic; Enter presses the window's default button; Tab and Shift+Tab go
// round its own controls.

#include <functional>
#include <vector>

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "frame/WindowHost.hpp"

class QPushButton;

namespace orvo {

// F1 anywhere in window (a child window, or a dialog of its own that a child
// window's F1 does not reach) opens the help at the topic context gives when
// the key is pressed.
void openHelpOnF1(QWidget* window, WindowHost& host, std::function<int()> context);

// What a window scales when it opens.
enum class Scaling {
    All,         // its own size and every control
    WindowOnly,  // its own position and size; controls keep the design
    None,        // nothing: it is shown at its design size where it opens
};

class ChildWindow : public QWidget {
    Q_OBJECT

public:
    // name is the window's objectName (its name in the menus' table).
    ChildWindow(WindowHost& host, const QString& name, int helpContext);

    WindowHost& host() const { return m_host; }
    int helpContext() const { return m_helpContext; }
    // The window's topic changes with what it shows.
    void setHelpContext(int context) { m_helpContext = context; }

    // The help topic of a control: its own "helpContext" property, else the
    // window's number.
    int helpContextOf(const QWidget* control) const;

    // Computes the scale factor, places and sizes the window and its controls.
    // The frame calls it once, before the window is first shown.
    void applyDesign();

    // Pixel position the window asked for inside the frame.
    QPoint designPosition() const { return m_position; }

    // Scale factor in use (1 or 1.25).
    double scaleFactor() const { return m_factor; }

    // Closes the window as its exit button does (asking queryClose first).
    void unload();

    // Asks the window, as its close box would, whether it may close, without
    // closing it (the frame asks every window before it closes any).
    bool mayClose() { return queryClose(); }
    // Closes a window that mayClose has already let go, without asking again.
    void closeAgreed();

    // The button Enter (or the keypad's Enter) presses wherever the focus is
    // in the window, except in a control that takes Enter itself (a
    // multi-line text) and on another push button, which Enter presses
    // instead. Null: Enter presses nothing.
    QPushButton* defaultButton() const { return m_defaultButton; }

    // The frame's area calls it each time the window becomes the active
    // child window, whether the user clicked it, another window closed over
    // it or a command brought it forward.
    void activatedInFrame() { activated(); }

    // The state the window's frame in the area was last set to (maximised,
    // minimised or neither). While the area resizes a maximised frame (its
    // toolbar shown or hidden), the frame reads as normal until it has its
    // new size, and the window is laid out in between; this stays maximised.
    // Without a frame, the window's own state.
    Qt::WindowStates frameState() const;
    bool frameMaximised() const { return frameState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

signals:
    // The window has accepted to close.
    void closed();

protected:
    // Design size and position in twips. scalePosition: Left and Top are
    // multiplied by the factor too.
    void setDesign(double widthTwips, double heightTwips, double leftTwips, double topTwips,
                   bool scalePosition, Scaling scaling = Scaling::All);

    // Records a control's design geometry (twips) and returns it.
    template <class W>
    W* place(W* control, double left, double top, double width, double height)
    {
        m_controls.push_back({control, QRectF(left, top, width, height)});
        return control;
    }

    // The exit button: shows the main toolbar and closes the window.
    void exitOn(QPushButton* button);

    // Makes button the window's default button (see defaultButton).
    void setDefaultButton(QPushButton* button);

    // The window shows a quiet picture behind its controls (see quietBackdrop).
    void showBackdrop();
    // The window shows picture in place of the quiet backdrop, from its
    // top-left corner at the picture's own size, over the window's colour
    // (null: the colour alone).
    void showBackgroundPicture(const QImage& picture);
    // The window's background (and its backdrop's) is colour.
    void setBackgroundColour(const QColor& colour);

    // Asked before the window closes; false keeps it open.
    virtual bool queryClose() { return true; }
    // Runs once the window is closing, after the windows that depend on it
    // have closed and the toolbar is shown again.
    virtual void unloaded() {}
    // The window has become the active child window.
    virtual void activated() {}

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Placed {
        QWidget* control;
        QRectF design;
    };

    WindowHost& m_host;
    int m_helpContext;
    std::vector<Placed> m_controls;
    QRectF m_designWindow;
    bool m_scalePosition = false;
    Scaling m_scaling = Scaling::All;
    double m_factor = 1.0;
    QPoint m_position;
    QPushButton* m_defaultButton = nullptr;
    QImage m_backdropPicture;
    QPixmap m_backdrop;  // at the window's size
    bool m_hasBackdrop = false;
    QImage m_picture;    // shown as it is, without the quiet backdrop
    bool m_closeAgreed = false;
    QObject* m_frameWatch = nullptr;  // hears the frame's state changes
    Qt::WindowStates m_frameState;
};

}  // namespace orvo
