#pragma once
// The days of a year on which the Sun or the Moon rises or sets through a
// reference point seen from the site, with saving the list to a text file.

#include <array>

#include "visibility/VisibilityWindow.hpp"

class QGroupBox;
class QLabel;

namespace orvo {

class F_transito final : public VisibilityWindow {
    Q_OBJECT

public:
    explicit F_transito(WindowHost& host);

private:
    void Proseguicmb_Click();
    void Ok_Click();
    void Salva_Click();
    std::optional<VisibilityTable> calcolo();

    QLineEdit* Alte22 = nullptr;
    QLineEdit* azim22 = nullptr;
    std::array<QRadioButton*, 4> Prec{};
    QGroupBox* attention = nullptr;
    QLabel* Label10 = nullptr;
    QPushButton* Proseguicmb = nullptr;
    std::array<QGroupBox*, 5> m_inputFrames{};
    double m_tolerance = kTransitTolerances[kDefaultTransitTolerance];
};

}  // namespace orvo
