#pragma once
// The range dialog of the visible-eclipse search: the first and last year,
// each with its era, and whether only eclipses of magnitude 1 or more are
// wanted. OK writes the range and the filter into the session; "E&sce" (or
// Esc) leaves DialogCancelled set.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WindowHost;

class Ricerca final : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 217;

    Ricerca(WindowHost& host, QWidget* parent);

    QLineEdit* txtdaannoric;
    QComboBox* cmbDaAnnoRic;
    QLineEdit* txtaannoric;
    QComboBox* cmbAAnnoRic;
    QCheckBox* Check1;
    QLabel* lblloca;
    QLabel* lbllongi;
    QLabel* lbllati;
    QPushButton* cmdOKricerca;
    QPushButton* cmdEscericerca;

public slots:
    void cmdOKricerca_Click();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);

    WindowHost& m_host;
    double m_twipsPerPixel;
};

}  // namespace orvo
