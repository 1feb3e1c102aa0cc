#pragma once
// The month's table of rising, culmination and setting of the Sun or the
// Moon at a site, with its saving to a text file.

#include "visibility/VisibilityWindow.hpp"

namespace orvo {

class F_Visibili final : public VisibilityWindow {
    Q_OBJECT

public:
    explicit F_Visibili(WindowHost& host);

private:
    void Ok_Click();
    void Salva_Click();
    std::optional<VisibilityTable> calcolo();

    QLineEdit* Mes22 = nullptr;
};

}  // namespace orvo
