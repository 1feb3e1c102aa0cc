/*
 * Declares a form whose labels sit in one group box and whose only button closes it.
 */
#pragma once
// The about box.

#include "frame/ChildWindow.hpp"

class QGroupBox;
class QLabel;
class QPushButton;

namespace orvo {

class F_Infor final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Infor(WindowHost& host);

private:
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OK;
};

}  // namespace orvo
