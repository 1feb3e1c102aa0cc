#pragma once
// The place archive editor of the eclipse windows: the places of one of the
// four archives, found by part of their name, added, changed and deleted;
// "&OK" makes the selected place the session's observing site and sets
// SiteChanged for the caller. Changed archives are written to the per-user
// folder; the delivered ones beside the program are only read.

#include <cstddef>
#include <vector>

#include <QDialog>
#include <QString>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/windows/place_archive.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orvo {

class WindowHost;

class ElencoPostazioni : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 216;

    ElencoPostazioni(WindowHost& host, QWidget* parent);
    ~ElencoPostazioni() override;

    enum class EditMode { None, New, Modify };

    PlaceArchive archive() const { return m_archive; }
    EditMode editMode() const { return m_mode; }
    std::size_t recordCount() const { return m_records.size(); }
    // The number (from 1) of the record shown; 0 when none.
    std::size_t shownRecord() const { return m_shown; }

    QLabel* lblPostPrinc;
    QLineEdit* txtFind;
    QListWidget* List_ct;
    QLabel* Label1;
    QLabel* Longi_espo;
    QLabel* Label2;
    QLabel* Lati_espo;
    QLabel* Label4;
    QLabel* Alt_espo;
    QGroupBox* stato;
    QRadioButton* OptionItalia;
    QRadioButton* OptionEuropa;
    QRadioButton* OptionUSA;
    QRadioButton* OptionAltr;
    QPushButton* Modi_record;
    QPushButton* Mod_nuova;
    QPushButton* Canc;
    QPushButton* Esce;
    QPushButton* Va_bene;
    QGroupBox* Frame1;
    QLabel* Loca_des;
    QLineEdit* Loca_ins;
    QLabel* Label3;
    QLineEdit* Naz_ins;
    QLabel* Longi_des;
    QLineEdit* Longi_ins;
    QComboBox* cmbLongi;
    QLabel* Lati_des;
    QLineEdit* Lati_ins;
    QComboBox* cmbLati;
    QLabel* Alt_des;
    QLineEdit* Alt_ins;
    QPushButton* Da_conferma;
    QPushButton* Non_conferma;

public slots:
    void LoadPlaceList();
    void BeginEditMode();
    void EndEditMode();
    void ChooseArchive(orvo::PlaceArchive archive);
    void txtFind_Change();
    void List_ct_Click();
    void Mod_nuova_Click();
    void Modi_record_Click();
    void Loca_ins_LostFocus();
    void Naz_ins_LostFocus();
    void Da_conferma_Click();
    void Non_conferma_Click();
    void Canc_Click();
    void Va_bene_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);
    void setDialogWidth(double twips);
    void refuse(QLineEdit* field);
    // The working name (locality 22, region 20) into the session and the record being edited.
    void setWorkingName(const QString& name);
    void showWriteFailure(const Error& error);

    WindowHost& m_host;
    double m_twipsPerPixel;
    PlaceArchive m_archive = PlaceArchive::Italia;
    std::vector<PlaceRecord> m_records;
    std::size_t m_shown = 0;
    std::size_t m_lastWritten = 0;
    bool m_empty = true;
    EditMode m_mode = EditMode::None;
    PlaceRecord m_editing;
};

}  // namespace orvo
