#pragma once
// What a child window may ask of the program around it: the platform
// services, the screen, the data path and the drives of a data copy, the
// first configuration's flags, the eclipse session, and the frame's toolbar,
// menus and windows. The main window implements it; windows know only this.

#include <filesystem>
#include <optional>

#include <QString>

#include "frame/AppServices.hpp"

class QWidget;

namespace orvo {

class ChildWindow;
struct EclipseState;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    // Files, drives, clock, messages, help and process launcher.
    virtual AppServices& services() = 0;

    // Large characters (a screen of 120 dots per inch), as probed at start-up.
    virtual bool largeCharacters() const = 0;
    // Twips per pixel of the screen.
    virtual double screenTwipsPerPixel() const = 0;

    // The data path "X:\ORVO_4_0_1", or empty.
    virtual QString dataPath() const = 0;
    virtual void setDataPath(const QString& path) = 0;
    // The folder the data path names, when it exists.
    virtual std::optional<std::filesystem::path> dataFolder() const = 0;
    // Source and destination drive letters of a data copy.
    virtual void setCopyDrives(const QString& source, const QString& destination) = 0;

    // The first configuration is under way.
    virtual bool firstConfiguration() const = 0;
    virtual void setFirstConfiguration(bool underWay) = 0;
    // The program ends when the site window closes.
    virtual bool endsWithSiteWindow() const = 0;
    virtual void setEndsWithSiteWindow(bool ends) = 0;
    // The program ends when the data-drive window closes.
    virtual bool endsWithDataDriveWindow() const = 0;
    virtual void setEndsWithDataDriveWindow(bool ends) = 0;

    // The eclipse session; the Moon calculators write its program-wide fields
    // (site longitude and latitude, era text, delta T).
    virtual EclipseState& eclipse() = 0;

    // Shows the toolbar again, as when a window closes.
    virtual void showToolbar() = 0;
    // The frame's part of a window's closing, once the window has let go:
    // the windows that depend on it close, and the toolbar comes back where
    // that window's closing brings it back. False when a dependent window
    // stays open: the window then stays open too.
    virtual bool windowClosing(ChildWindow& window) = 0;
    // Makes the top menus visible.
    virtual void MostraMenu() = 0;
    // Shows the named window, creating it the first time and bringing it to
    // the front when it is open already. Null when no such window exists.
    virtual ChildWindow* showWindow(const QString& name) = 0;
    // Ends the program at once, without asking.
    virtual void endProgram() = 0;
    // The frame's widget, parent of the messages that speak for the program.
    virtual QWidget* frameWidget() = 0;

protected:
    WindowHost() = default;
    WindowHost(const WindowHost&) = default;
    WindowHost& operator=(const WindowHost&) = default;
};

}  // namespace orvo
