#pragma once
// The child windows the frame can open, by name. A menu entry or toolbar
// button whose window has no factory here is shown disabled.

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
};

const std::vector<WindowEntry>& windowFactories();

}  // namespace orvo
