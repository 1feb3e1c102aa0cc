/*
 * Declares a tool window with two sets of date fields, each with its own pair of radio buttons;
 * calcoladiff takes no arguments, so the widget members are what carries the input to it.
 */
#pragma once
// The number of days between two calendar dates.

#include "tools/ToolWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Deltadat final : public ToolWindow {
    Q_OBJECT

public:
    explicit F_Deltadat(WindowHost& host);

private slots:
    void calcoladiff();

private:
    QLineEdit* Gio1;
    QLineEdit* Mes1;
    QLineEdit* ann1;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QWidget* Frame1;
    QLineEdit* gio2;
    QLineEdit* mes2;
    QLineEdit* ann2;
    QRadioButton* DC0;
    QRadioButton* DC1;
    QLabel* Deltad1;
    QLabel* Deltad2;
    QPushButton* Calcola;
    QPushButton* esci;
};

}  // namespace orvo
