#pragma once
// Altitude-azimuth to equatorial coordinates and back, for the site of the
// settings file (editable while the window is open) and a local date and time.

#include <optional>
#include <vector>

#include "tools/ToolWindow.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

struct ConverterInstant;

class F_Conver final : public ToolWindow {
    Q_OBJECT

public:
    explicit F_Conver(WindowHost& host);

private slots:
    void Calcolaa1_Click();
    void Calcolae1_Click();
    void Modifica_Click();
    void okmod_Click();

private:
    // The number in a box, or the message with the focus back to it.
    std::optional<double> number(QLineEdit* box, const QString& field);
    std::optional<ConverterInstant> readInstant();
    void setSiteEdit(bool editing);

    QLabel* Sito;
    QLabel* Longitudine;
    QLineEdit* longit;
    QLabel* Latitudine;
    QLineEdit* latit;
    QLabel* Label9;
    QLineEdit* Fuso22;
    QPushButton* Modifica;
    QPushButton* okmod;
    QLineEdit* gio22;
    QLineEdit* mes22;
    QLineEdit* ann22;
    QRadioButton* AC0;
    QRadioButton* AC1;
    QLineEdit* ora22;
    QLineEdit* min22;
    QLineEdit* Sec22;
    QLineEdit* OraAR22;
    QLineEdit* MinAr22;
    QLineEdit* SecAR22;
    QLineEdit* Decli22;
    QLineEdit* Alt22;
    QLineEdit* azi22;
    QPushButton* Calcolaa1;
    QPushButton* Esci;
    QPushButton* Calcolae1;

    double SiteLatitudeDeg = 0.0;
    double SiteLongitudeDeg = 0.0;
};

}  // namespace orvo
