#pragma once
// The small modal dialog of the eclipse windows that asks the coordinates of
// an occasional site or a fixed time zone. On OK it writes its values into
// the session; DialogCancelled stays true until an OK succeeds. It never
// saves the settings: its callers do.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WindowHost;

class InputAnno : public QDialog {
    Q_OBJECT

public:
    static constexpr int kCoordinatesHelpContext = 223;
    static constexpr int kTimeZoneHelpContext = 224;

    InputAnno(WindowHost& host, QWidget* parent);

    // Coordinate mode: the session's longitude, latitude and height.
    void layoutCoordinates();
    // Time-zone mode: the session's time zone.
    void layoutTimeZone();

    QLineEdit* txtVariabile;
    QLineEdit* txtLongitudine;
    QComboBox* cmbLongitudine;
    QLineEdit* txtLatitudine;
    QComboBox* cmbLatitudine;
    QLineEdit* txtAltezza;
    QPushButton* cmdCoordinate;
    QPushButton* cmdFuso;
    QPushButton* cmdEsceAnno;

public slots:
    void cmdCoordinate_Click();
    void cmdFuso_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);

    WindowHost& m_host;
    double m_twipsPerPixel;
    int m_helpContext = kCoordinatesHelpContext;
    QLabel* lblVariabile;
    QLabel* lblLongitudine;
    QLabel* lblLatitudine;
    QLabel* lblAltezza;
};

}  // namespace orvo
