#pragma once
// The documentation window: Orvodoc.txt beside the program, and the printer
// set-up.

#include "frame/ChildWindow.hpp"

class QPushButton;
class QTextBrowser;

namespace orvo {

class F_Info final : public ChildWindow {
    Q_OBJECT

public:
    explicit F_Info(WindowHost& host);

private:
    void Stampa_Click();

    QTextBrowser* orvodoc;
    QPushButton* Esci;
    QPushButton* Stampa;
};

}  // namespace orvo
