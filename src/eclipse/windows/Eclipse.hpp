#pragma once
// The eclipse main window: the year with its era, solar or lunar eclipses,
// and the computation of that year's eclipses, which opens the event list.
// Its opening starts the eclipse session: the parameter files, the font
// check, the defaults, the site of the site settings file, today's year, and
// the settings saved.

#include <QPointer>

#include "frame/ChildWindow.hpp"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QRadioButton;

namespace orvo {

class Dati1;
class EspRic;
class SiteStatusBar;

class Eclipse final : public ChildWindow {
    Q_OBJECT

public:
    explicit Eclipse(WindowHost& host);

    // Whether the load found its parameter files (the window closes if not).
    bool loaded() const { return m_loaded; }

    // The year's eclipses of the chosen kind into the event list.
    void ComputeYearEclipses();
    void RefreshSiteStatusBar();
    void EnterOccasionalSite();
    // The event list while it is open.
    Dati1* eventList() const { return m_dati; }
    // The search for the eclipses of the chosen kind visible from the site
    // over a range of years, which opens the report window.
    void SearchVisibleEclipses();
    // The search's report window while it is open.
    EspRic* searchReport() const;
    // Whether a search is running.
    bool searching() const { return m_searching; }

public slots:
    void Anno401_LostFocus();
    void Calcolacmd_Click();
    void Ricercacmd_Click();
    void SoleLuna_Click();
    void Postazionecmd_Click();
    void Set_altrapos_Click();

protected:
    bool queryClose() override;
    void unloaded() override;
    void activated() override;

private:
    bool Form_Load();
    void StampaTitolo();
    void layOut();
    int areaMiddle() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLineEdit* Anno401;
    QRadioButton* AnnoAC;
    QRadioButton* AnnoDC;
    QRadioButton* Sole;
    QRadioButton* Luna;
    QLabel* Annolabel;
    QPushButton* Calcolacmd;
    QPushButton* Escicmd;
    QPushButton* Ricercacmd;
    QPushButton* Postazionecmd;
    QFrame* Frame1;
    QFrame* Frame2;
    QWidget* Picture2;
    QLabel* Picture1;
    SiteStatusBar* StatusBar1;
    QMenuBar* m_menus;
    QPointer<Dati1> m_dati;
    QPointer<EspRic> m_report;
    QMenu* m_info = nullptr;
    bool m_searching = false;
    bool m_loaded = false;
};

}  // namespace orvo
