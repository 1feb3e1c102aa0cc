/*
 * Declares the window whose two slots work in opposite directions on the same boxes:
 * Command1_Click writes Julian1 from the calendar fields, and Command2_Click writes the calendar
 * fields and era from Julian1.
 */
#pragma once
// Calendar date and time to Julian Day and back.

#include "tools/ToolWindow.hpp"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Julian final : public ToolWindow {
    Q_OBJECT

public:
    explicit F_Julian(WindowHost& host);

private slots:
    void Command1_Click();
    void Command2_Click();

private:
    QLineEdit* Gio1;
    QLineEdit* Mes1;
    QLineEdit* Ann1;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QLineEdit* ora1;
    QLineEdit* Min1;
    QLineEdit* Sec1;
    QLineEdit* Julian1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Esci;
};

}  // namespace orvo
