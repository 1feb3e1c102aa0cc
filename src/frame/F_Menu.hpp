#pragma once
// The main window: a multiple-document frame holding every other window of
// the program, with its menus and the toolbar on its right edge. It runs the
// start-up: the large-characters probe, the data path from the site settings
// file, the search of the drives for the data folder, the first configuration
// when the site settings cannot be read, and the welcome window.

#include <filesystem>
#include <map>
#include <optional>

#include <QIcon>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include "eclipse/engine/EclipseState.hpp"
#include "frame/AppServices.hpp"
#include "frame/FrameArea.hpp"
#include "frame/WindowHost.hpp"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace orvo {

class ChildWindow;

class F_Menu : public QMainWindow, public WindowHost {
    Q_OBJECT

public:
    explicit F_Menu(AppServices services, QWidget* parent = nullptr);
    ~F_Menu() override;

    // Shared with the child windows.
    bool CarBig = false;          // large characters (120 dots per inch)
    QString percorso;             // data path "X:\ORVO_4_0_1", or empty
    QString partenzadati;         // source drive of a data copy
    QString arrivodati;           // its destination drive
    bool errore = false;          // first configuration under way
    bool errore2 = false;         // the program ends when the site window closes
    bool errore3 = false;         // the program ends when the data-drive window closes
    QToolBar* Toolbar1 = nullptr;

    // The eclipse module's state. The Moon calculators write its
    // program-wide fields (site longitude and latitude, EraText, DeltaT).
    EclipseState Eclipse;

    // The window host.
    AppServices& services() override { return m_services; }
    bool largeCharacters() const override { return CarBig; }
    double screenTwipsPerPixel() const override;
    QString dataPath() const override { return percorso; }
    void setDataPath(const QString& path) override { percorso = path; }
    std::optional<std::filesystem::path> dataFolder() const override;
    void setCopyDrives(const QString& source, const QString& destination) override;
    bool firstConfiguration() const override { return errore; }
    void setFirstConfiguration(bool underWay) override { errore = underWay; }
    bool endsWithSiteWindow() const override { return errore2; }
    void setEndsWithSiteWindow(bool ends) override { errore2 = ends; }
    bool endsWithDataDriveWindow() const override { return errore3; }
    void setEndsWithDataDriveWindow(bool ends) override { errore3 = ends; }
    EclipseState& eclipse() override { return Eclipse; }
    void showToolbar() override;
    bool windowClosing(ChildWindow& window) override;
    QWidget* frameWidget() override { return this; }

    // Makes the six top menus visible.
    void MostraMenu() override;

    // The start-up sequence; run once after the frame is shown.
    void startUp();

    // Shows the named window, creating it the first time and bringing it to
    // the front when it is open already. Null when no such window exists.
    ChildWindow* showWindow(const QString& name) override;

    // The named window when it is open.
    ChildWindow* openWindow(const QString& name) const;

    // A menu entry or a toolbar button, by object name.
    QAction* action(const QString& name) const;

    FrameArea* area() const { return m_area; }

    // The named icon of the program folder (see programIcon).
    QIcon icon(const QString& name) const;

    // Ends the program at once, without asking.
    void endProgram() override;
    bool ended() const { return m_ended; }


signals:
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void runCommand(const QString& target);
    void beginFirstConfiguration();
    void yieldMnemonicsTo(QMdiSubWindow* active);

    AppServices m_services;
    FrameArea* m_area = nullptr;
    std::vector<QMenu*> m_topMenus;
    std::vector<QString> m_topCaptions;  // with their letters, as built
    std::map<QString, QAction*> m_actions;
    std::map<QString, QPointer<QMdiSubWindow>> m_open;
    bool m_ended = false;
};

}  // namespace orvo
