#pragma once
// The child windows the frame can open, by name, and what their closing does
// to the frame: the windows that close with them and the main toolbar. A
// menu entry or toolbar button whose window has no factory here is shown
// disabled.

#include <functional>
#include <vector>

#include <QString>

namespace orvo {

class ChildWindow;
class WindowHost;

using WindowFactory = std::function<ChildWindow*(WindowHost&)>;

struct WindowEntry {
    QString name;
    WindowFactory make;
    QString icon;  // the name of its icon (see programIcon)
    // Closing the window shows the main toolbar again. The windows the
    // eclipse main window opens leave it as it is.
    bool showsToolbar = true;
    // The windows that show what this one holds: they close with it, in this
    // order, and while one of them refuses to close this one stays open.
    std::vector<QString> dependents;
};

// The entry of the named window, or null.
const WindowEntry* findWindowEntry(const QString& name);

const std::vector<WindowEntry>& windowFactories();

}  // namespace orvo
