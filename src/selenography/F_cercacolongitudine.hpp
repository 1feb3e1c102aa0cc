#pragma once
// Repeated shadow configurations: the instants of three years at which the
// Sun stands over a chosen selenographic longitude and, within a tolerance,
// latitude; the list can be saved to a text file.

#include <array>
#include <string>
#include <vector>

#include "ephemeris/MoonWindow.hpp"

class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;

namespace orvo {

class F_cercacolongitudine final : public MoonWindow {
    Q_OBJECT

public:
    explicit F_cercacolongitudine(WindowHost& host);

private:
    void Ok_Click();
    void Calcola1(double startYear, double targetLongitude, double targetLatitude);
    void Salva_Click();
    // The number in box, or its message (what the box holds) and the focus.
    std::optional<double> readBox(QLineEdit* box, const QString& what);

    QLabel* Label1 = nullptr;
    QListWidget* List1 = nullptr;
    QLineEdit* ann22 = nullptr;
    QLineEdit* longsele22 = nullptr;
    QLineEdit* latisele22 = nullptr;
    std::array<QRadioButton*, 4> Prec{};
    QPushButton* ok = nullptr;
    QPushButton* Esci = nullptr;
    QPushButton* Salva = nullptr;

    SiteSettings m_site;
    float m_tolerance;
    // The targets of the last Ok, as the saved list names them.
    double m_longitude = 0.0;
    double m_latitude = 0.0;
};

}  // namespace orvo
