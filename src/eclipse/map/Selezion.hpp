#pragma once
// The criteria dialog of the place chooser: a region or nation text, or a
// window of longitude and latitude chosen from lists in steps of 2 degrees.
// "OK" (or Enter in the text box) stores the criteria; "ESCE" and the close
// box clear both ways of selecting, so that nothing is selected.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WindowHost;
struct PlaceSelectionCriteria;

class Selezion : public QDialog {
    Q_OBJECT

public:
    static constexpr int kTextHelpContext = 325;
    static constexpr int kCoordinatesHelpContext = 400;

    // byRegion: the chooser shows Italy, whose archive is searched by region.
    Selezion(WindowHost& host, PlaceSelectionCriteria& criteria, bool byRegion, QWidget* parent);

    QGroupBox* Frame1;
    QLineEdit* Text1;
    QGroupBox* Frame2;
    QLabel* lblDalongi;
    QComboBox* Combodalongi;
    QLabel* lblAlongi;
    QComboBox* Comboalongi;
    QLabel* lblDalati;
    QComboBox* Combodalati;
    QLabel* lblAlati;
    QComboBox* Comboalati;
    QPushButton* cmdok;
    QPushButton* cmdesce;

public slots:
    void cmdok_Click();
    void cmdesce_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);

    WindowHost& m_host;
    PlaceSelectionCriteria& m_criteria;
    double m_twipsPerPixel;
    int m_helpContext;
};

}  // namespace orvo
