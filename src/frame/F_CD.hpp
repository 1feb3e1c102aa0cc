#pragma once
// The data-drive window: the user says which drive holds the data folder
// ORVO_4_0_1, which becomes the data path, or asks for a copy of the folder
// to another drive, handed over to the copy tool copia.

#include <array>

#include "frame/ChildWindow.hpp"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orvo {

class F_CD final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_CD(WindowHost& host);

    static constexpr int kDriveCount = 24;  // C to Z

private:
    void Trasferimento_Click(bool ticked);
    void Command1_Click();
    void copyToAnotherDrive();
    void chooseDataDrive();
    bool queryClose() override;
    void unloaded() override;

    // Found state: the data folder is known; else the request to name it.
    void showFound(bool found);
    // The letter of the first ticked drive option.
    char tickedDrive() const;
    void tickDrive(char letter);
    // Closes the window by the program's own decision, without the question.
    void unloadByCode();

    QLabel* Label2;
    QLabel* Label4;
    QLabel* Label3;
    QGroupBox* framedisco;
    std::array<QRadioButton*, kDriveCount> disco{};
    QCheckBox* Trasferimento;
    QLabel* Label1;
    QFrame* Frame1;
    QLabel* Label5;
    QComboBox* Combo1;
    QPushButton* Command1;

    bool m_unloadingByCode = false;
};

}  // namespace orvo
