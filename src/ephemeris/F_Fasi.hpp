#pragma once
// The phases and apsides window: the Moon's perigees and apogees with their
// distances and its principal phases in a chosen month, universal time.

#include <array>

#include "ephemeris/ephemeris_tables.hpp"
#include "frame/ChildWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Fasi final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Fasi(WindowHost& host);

private:
    void calcolafase();
    void hideResults();

    EphemerisTables m_tables;

    QLineEdit* Mes2;
    QLineEdit* ann2;
    std::array<QRadioButton*, 2> ac{};
    QPushButton* Calcola;
    QPushButton* Esci;
    QLabel* Label3;
    std::array<QLabel*, 3> Distanza_1{};
    std::array<QLabel*, 5> Fase_1{};
};

}  // namespace orvo
