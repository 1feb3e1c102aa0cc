#pragma once
// The Moon's passages through the nodes of its orbit in a month.

#include <array>

#include "frame/ChildWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Nodi final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Nodi(WindowHost& host);

private:
    void calcolanodo();

    QLineEdit* Mes2;
    QLineEdit* ann2;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QPushButton* Calcola;
    QPushButton* Esci;
    std::array<QLabel*, 3> Distanza_1{};
    QLabel* Label3;
};

}  // namespace orvo
