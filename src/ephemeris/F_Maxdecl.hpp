#pragma once
// Greatest northern and southern declinations of the Moon in a month.

#include <array>

#include "ephemeris/ephemeris_tables.hpp"
#include "frame/ChildWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Maxdecl final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Maxdecl(WindowHost& host);

private:
    void calcoladecl();

    QLineEdit* Mes2;
    QLineEdit* ann2;
    QRadioButton* ac0;
    QRadioButton* ac1;
    QPushButton* Calcola;
    QPushButton* Esci;
    std::array<QLabel*, 3> Distanza_1{};
    QLabel* Label3;

    EphemerisTables m_tables;
};

}  // namespace orvo
