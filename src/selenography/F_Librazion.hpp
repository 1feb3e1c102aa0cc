#pragma once
// Libration of the Moon: for one typed instant (UT) and the observing site,
// the optical, physical, total and topocentric libration and the position
// angle of the Moon's axis, in fourteen labels under four headings.

#include <array>

#include "ephemeris/work_values.hpp"
#include "selenography/SelenographicWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_Librazion final : public SelenographicWindow {
    Q_OBJECT

public:
    explicit F_Librazion(WindowHost& host);

private:
    void compute() override { calcolalibra(); }
    void calcolalibra();

    QLineEdit* Gio2;
    QLineEdit* Mes2;
    QLineEdit* Ann2;
    QLineEdit* ora2;
    QLineEdit* min2;
    QLineEdit* sec2;
    QPushButton* Ok;
    QPushButton* Esci;
    // Label1..Label14, index 0 for Label1.
    std::array<QLabel*, 14> m_labels{};

    EphemerisWorkValues m_work;
};

}  // namespace orvo
