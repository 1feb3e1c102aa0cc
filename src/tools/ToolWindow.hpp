#pragma once
// What the calendar and coordinate windows share: building their boxes,
// labels, buttons and era options in design twips, the exit button, and
// labels sized to their text.

#include <functional>

#include <QString>

#include "frame/ChildWindow.hpp"
#include "platform/FieldConventions.hpp"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

struct CivilDateTime;

class ToolWindow : public ChildWindow {
    Q_OBJECT

public:
    ToolWindow(WindowHost& host, const QString& name, const QString& caption, int helpContext);

protected:
    // The window scales its size and controls; its position is not scaled.
    void designScaled(double width, double height, double left, double top);
    // The window keeps its design size and controls; only its position is
    // multiplied by the factor.
    void designPositionOnly(double width, double height, double left, double top);

    // maxLength: the most characters the user can type (0: no limit); text
    // the window writes into the box is never cut.
    QLineEdit* box(const char* name, double left, double top, double width, double height, int maxLength,
                   FieldKind kind = FieldKind::Text, QWidget* parent = nullptr);
    QLabel* label(const char* name, const QString& text, double left, double top, double width, double height,
                  QWidget* parent = nullptr);
    QPushButton* button(const char* name, const QString& text, double left, double top, double width,
                        double height);
    QRadioButton* option(const char* name, const QString& text, double left, double top, double width,
                         double height, QButtonGroup* group, QWidget* parent = nullptr);

    // A label sized to its text, centred on centreX (twips at design size), top at top.
    void sizeLabelToText(QLabel* label, double centreX, double top);

    // Today's date and time from the frame's clock.
    CivilDateTime now() const;
    // The box left empty (or holding only blanks) gets fill().
    void refill(QLineEdit* box, std::function<QString()> fill);
    // Shows the validation message (title "Errore") and gives the focus back to the box.
    bool refuse(const QString& text, QLineEdit* field);
    // The system beep, count times.
    void beep(int count);

private:
    double controlFactor() const;
    bool m_scalesControls = true;
};

// A whole number or any number in the form the tools write it.
QString toolNumber(double value);

}  // namespace orvo
