#pragma once
// The date of Easter Sunday of a year after 1582.

#include "tools/ToolWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class F_Pasqua final : public ToolWindow {
    Q_OBJECT

public:
    explicit F_Pasqua(WindowHost& host);

private slots:
    void Ok_Click();

private:
    QLineEdit* Text1;
    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QPushButton* Ok;
    QPushButton* Esci;
};

}  // namespace orvo
