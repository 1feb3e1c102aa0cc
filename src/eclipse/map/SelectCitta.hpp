#pragma once
// The place chooser "LOCALITA` ": region by region, the places of the
// region's archive (left) and the places chosen for the map (right), kept
// in the region's selection file. Places are copied across, searched by
// locality, selected by a region or nation text or by a coordinate window,
// removed, and saved; the map names the places of the saved lists.

#include <vector>

#include <QDialog>

#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/map/map_labels.hpp"
#include "eclipse/windows/place_archive.hpp"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace orvo {

class WindowHost;
struct EclipseState;

class SelectCitta : public QDialog {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 320;

    SelectCitta(WindowHost& host, QWidget* parent);
    ~SelectCitta() override;

    PlaceArchive currentRegion() const { return m_region; }
    bool listChanged() const { return m_listChanged; }
    bool selectionFileEmpty() const { return m_selectionFileEmpty; }
    // The entries of a list in list order.
    std::vector<std::string> entries(const QListWidget* list) const;

    QMenuBar* menuBar;
    QMenu* mnuFile;
    QAction* selectnaz;
    QAction* selectcoord;
    QAction* salvaloc;
    QAction* exitAction;
    QAction* infoloca;
    QGroupBox* Frame1;
    QRadioButton* OptItalia;
    QRadioButton* OptEuropa;
    QRadioButton* OptUsa;
    QRadioButton* OptAltre;
    QLabel* Label1;  // "Elenco localita` in archivio"
    QLabel* Label2;  // "Elenco localita` scelte  "
    QLabel* lblCerca1;
    QLineEdit* Text1;
    QLabel* lblCerca2;
    QLineEdit* Text2;
    QListWidget* List1;
    QListWidget* List2;
    QLabel* lblItem1;
    QLabel* lblNlist1;
    QLabel* lblItem2;
    QLabel* lblNlist2;
    QPushButton* AnnullaSel;
    QPushButton* Copia;
    QPushButton* SelList2;
    QPushButton* Cancella;

signals:
    // A region's list was saved; empty when it holds no place. The map
    // brings its region commands up to date (and unchecks an empty region).
    void placesSaved(orvo::PlaceRegion region, bool empty);

public slots:
    void ChooseRegion(orvo::PlaceArchive region);
    void Copia_Click();
    void Cancella_Click();
    void SelList2_Click();
    void AnnullaSel_Click();
    void Text1_Change();
    void Text2_Change();
    // Saves the chosen list of the current region; false (with its message)
    // when the file could not be written.
    bool SaveSelectedPlaces();
    void ApreSelezione();
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class W>
    W* place(W* control, double left, double top, double width, double height);
    void loadArchiveList();
    void loadChosenList();
    void showCounts();
    void sizeLists();
    // Offers to save a changed list; false when the user's answer was yes
    // and the save failed.
    bool offerSave();
    // The region's archive; an error shown (and *read false) when it cannot
    // be read.
    std::vector<PlaceRecord> readArchive(bool* read = nullptr);

    WindowHost& m_host;
    EclipseState& m_state;
    double m_twipsPerPixel;
    PlaceArchive m_region = PlaceArchive::Italia;
    bool m_loaded = false;
    bool m_listChanged = false;
    bool m_selectionFileEmpty = true;
};

}  // namespace orvo
