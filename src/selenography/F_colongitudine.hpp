#pragma once
// Colongitude: for one typed instant (UT), the Sun's selenographic
// longitude, latitude and colongitude in three boxes under a title.

#include <array>

#include "ephemeris/work_values.hpp"
#include "selenography/SelenographicWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class F_colongitudine final : public SelenographicWindow {
    Q_OBJECT

public:
    explicit F_colongitudine(WindowHost& host);

private:
    void compute() override { Calcola1(); }
    void Calcola1();
    void showResults(bool shown);

    QLineEdit* Gio22;
    QLineEdit* Mes22;
    QLineEdit* Ann22;
    QLineEdit* Ore1;
    QLineEdit* Minut;
    QLineEdit* Secondi1;
    QPushButton* ok;
    QPushButton* Esci;
    QLabel* Label1;
    QLabel* LonselSol;
    QLabel* LatselSol;
    QLabel* ColonSelSol;
    QLineEdit* longsol1;
    QLineEdit* LatSol1;
    QLineEdit* ColSelSol1;

    EphemerisWorkValues m_work;
};

}  // namespace orvo
