#pragma once
// The time-curve dialog: which shadow, the first instant, the step and the
// number of instants of a series of outlines, its computation with a
// progress bar and a stop, the list of its rows with the range chosen by the
// right mouse button, and the presentation of the range one outline after
// another on the map, with a pause between two that never blocks the
// window. Modeless beside the map; it closes only through "&Chiudi" or with
// the map window. The curve files lie in a folder given by the map.

#include <filesystem>

#include <QDialog>
#include <QImage>
#include <QPointer>

#include "eclipse/map/TimeCurveMap.hpp"
#include "eclipse/map/time_curve_setup.hpp"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace orvo {

class HoverTip;
class WindowHost;

class Outline : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 293;

    // Loads the dialog (shown or not by the caller): the option of the
    // session's mode is selected and the default series computed.
    Outline(WindowHost& host, TimeCurveMap& map, std::filesystem::path curveFolder, QWidget* parent);
    ~Outline() override;

    // The series' rows and range.
    const OutlineRowRange& range() const { return m_range; }
    int presentationPause() const { return m_pauseMs; }
    bool presenting() const;
    // A series is being computed (its events let through meanwhile).
    bool computing() const { return m_computing; }
    // The map window closes: the files go and the modes are cleared.
    void mapClosing();

    QRadioButton* optDiPenombra;
    QRadioButton* optDiOmbra;
    QLabel* Label3;
    QLineEdit* txtOre;
    QLineEdit* txtMinuti;
    QComboBox* cmbData;
    QLineEdit* txtIntervallo;
    QLineEdit* txtintsec;
    QLineEdit* txtNumIntervalli;
    QListWidget* lstConfini;
    QLabel* lblDalleOre;
    QLabel* lblDa;
    QLabel* lblAlleOre;
    QLabel* lblA;
    QPushButton* cmdReset;
    QPushButton* cmdOK;
    QPushButton* cmdEsce;
    QFrame* Frame1;
    QCheckBox* chkSincronizza;
    QPushButton* cmdPresentaSucc;
    QComboBox* cmbIntervallo;
    QLabel* ProgressBar1;

public slots:
    void cmdOK_Click();
    void cmdReset_Click();
    void cmdEsce_Click();
    void cmdPresentaSucc_Click();
    void chkSincronizza_Click();
    void optDiPenombra_Click();
    void optDiOmbra_Click();
    // A double click or Enter on the list.
    void ShowListRow();
    // The right button released over row of the list: a selected row becomes
    // an end of the range.
    void ChooseRangeRowAt(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void PrepareOutlineSeries();
    void CancellaFilesOut();
    void CancellaSCZ();
    void ChooseShadow(ShadowCone cone);
    void RunSeries(const OutlineSeriesRequest& request);
    void PresentNextRow();
    void EndPresentation();
    void ShowRangeLabels();
    void DrawProgress(float fraction);
    void SetUmbraOptions(bool enabled);
    void SetAllMapCommandsEnabled(bool enabled);
    void Refuse(OutlineField field, bool uncheckSynchronise);
    QWidget* FieldWidget(OutlineField field) const;
    ShadowCone Cone() const;

    WindowHost& m_host;
    TimeCurveMap& m_map;
    std::filesystem::path m_folder;
    OutlinePhaseWindow m_window;
    OutlineRowRange m_range;
    int m_pauseMs = 0;
    int m_presentRow = 0;
    bool m_computing = false;
    QTimer* m_presentTimer;
    QImage m_progress;
    HoverTip* m_tip = nullptr;
    QMenuBar* m_menu;
};

}  // namespace orvo
