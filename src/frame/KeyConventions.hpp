#pragma once
// How the keyboard moves through the program's windows, as in every desktop
// program: Tab and Shift+Tab go round the controls of one window and enter
// a group of option buttons at its checked button; a window whose focus
// sits on the window itself, with no control to hold it, gives it to its
// first control as soon as one is shown; an Alt-modified key that no command
// took never types into a text box; Ctrl+F4 closes the active child window.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMdiArea;
class QWidget;

namespace orvo {

// Where the focus goes when window (a child window) gets it: the control that
// had it last, else its first control that takes Tab, else the window itself
// (a window without such controls, as the map).
QWidget* focusTarget(QWidget* window);

// The control Tab (forward) or Shift+Tab reaches from the control from inside
// root, going round root's controls: the next visible, enabled control that
// takes Tab, an option button only when it is the checked one of its group
// (or the first met of a group with none checked) and never one of the
// group from is leaving. Null when root holds no such control; from itself
// when no other control takes Tab.
QWidget* nextTabStop(QWidget* root, QWidget* from, bool forward);

// The conventions that hold across the windows of the frame's area and the
// dialogs the program opens, as one filter of the application's events.
class KeyConventions : public QObject {
    Q_OBJECT

public:
    explicit KeyConventions(QMdiArea* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void controlShown(QWidget* shown) const;
    // Ctrl+F4 pressed in the frame while a child window is active.
    bool closesChild(QObject* watched, const QKeyEvent* key) const;

    QPointer<QMdiArea> m_area;
};

}  // namespace orvo
