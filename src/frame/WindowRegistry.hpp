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
};

const std::vector<WindowEntry>& windowFactories();

}  // namespace orvo
