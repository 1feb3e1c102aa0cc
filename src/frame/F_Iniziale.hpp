#pragma once
// The welcome window, shown once when the start-up is complete.

#include "frame/ChildWindow.hpp"

class QPushButton;
class QTextBrowser;

namespace orvo {

class F_Iniziale final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Iniziale(WindowHost& host);

private:
    void unloaded() override;

    QTextBrowser* inizio;
    QPushButton* Command1;
};

}  // namespace orvo
