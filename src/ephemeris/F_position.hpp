#pragma once
// Instant ephemeris of the Sun and the Moon: for one typed instant (UT), the
// Moon's true geocentric and apparent coordinates and the Sun's.

#include "ephemeris/MoonWindow.hpp"
#include "ephemeris/work_values.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_position final : public MoonWindow {
    Q_OBJECT

public:
    explicit F_position(WindowHost& host);

private:
    void ok_Click();
    void checkLeft(QLineEdit* box);

    QLineEdit* Gio22;
    QLineEdit* mes22;
    QLineEdit* Ann22;
    QLineEdit* Ore22;
    QLineEdit* Min22;
    QLineEdit* Sec22;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QPushButton* ok;
    QPushButton* Esci;
    QLabel* Label1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;

    EphemerisWorkValues m_work;
};

}  // namespace orvo
