#pragma once
// The site settings window: the observing place (chosen from the place list or
// typed into one of the user's entries), its coordinates, the time zone and
// whether delta T is applied. "&Ok" writes coorDINA.GEO and localita.ita. Run
// as the first configuration, it ends the program when it closes.

#include <string>

#include "frame/ChildWindow.hpp"
#include "frame/locality_list.hpp"
#include "frame/site_settings.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class F_Configura final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Configura(WindowHost& host);

private:
    void Combo1_Click(int index);
    void LOCALI_LostFocus();
    void LATITUDI_Lostfocus();
    void LONGITUDI_Lostfocus();
    void FUSO_Lostfocus();
    void Ok_Click();
    void Annulla_Click();
    void Modifica_Click();
    bool queryClose() override;
    void unloaded() override;

    // Reads the place list; false, after a message for a damaged one, when
    // there is none to choose from.
    bool loadPlaces();
    // Fills Combo1 from the list read and selects the stored place.
    void selectStoredPlace(const SiteSettings& site);
    // The boxes show a place, its coordinates (degrees) and the time zone.
    void showPlace(const std::string& name, double latitude, double longitude);
    // The selected entry when it is one of the user's own (22 to 40), else -1.
    int editableEntry() const;
    // Stores a coordinate box into the selected user's entry.
    void storeCoordinate(QLineEdit* box, double LocalityEntry::*field);

    QComboBox* Combo1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLineEdit* LOCALI;
    QLineEdit* LATITUDI;
    QLineEdit* LONGITUDI;
    QLineEdit* FUSO;
    QCheckBox* DeltaT;
    QPushButton* ok;
    QPushButton* Annulla;
    QPushButton* Modifica;

    LocalityList m_places;
    bool m_placesRead = false;  // the list may be written back
    int m_timeZone = 1;         // hours
};

}  // namespace orvo
