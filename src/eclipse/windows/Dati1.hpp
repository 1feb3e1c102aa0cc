#pragma once
// The event list: one row per eclipse of the chosen year and kind, with the
// delta T in use. The selection is the session's SelectedIndex; the list
// saves its rows to a notes file and opens it in the text editor, and
// changes the observing site.

#include "frame/ChildWindow.hpp"

class QAction;
class QLabel;
class QListWidget;
class QMenuBar;
class QToolBar;

namespace orvo {

class HoverTip;
class SiteStatusBar;

class Dati1 final : public ChildWindow {
    Q_OBJECT

public:
    explicit Dati1(WindowHost& host);

    // The rows of the year's table, the delta T panel, the first row selected.
    void FillYearEclipseList();
    void RefreshSiteIndicators();
    void RefreshSitePanelsElsewhere();
    void EnterOccasionalSite();

    QListWidget* list() const { return List1; }
    HoverTip* tip() const { return m_tip; }

public slots:
    void List1_Click();
    void mnunotedati_Click();
    // Computes the selected eclipse's general circumstances and shows them in the limits window.
    void start_limiti_Click();
    void Set_altrapos_Click();
    // Shows the selected eclipse in the local sky view.
    void OpenSkyView();
    void Toolbar1_ButtonClick(const QString& key);

protected:
    bool queryClose() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void activated() override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Form_Load();
    bool busy() const;
    bool presenting() const;
    // Closes the limits window when it is open; false when it stays open.
    bool closeLimits();
    void closeSkyView();
    void layOut(int rows);

    QToolBar* Toolbar1;
    QMenuBar* m_menus;
    QLabel* lblGranVisdatTdt[4];
    QListWidget* List1;
    SiteStatusBar* StatusBar1;
    HoverTip* m_tip = nullptr;
    QAction* m_postazione;
    int m_rowAtPress = -1;  // the row selected when the mouse went down on the list
};

}  // namespace orvo
