#pragma once
// The Moon's passages through the nodes of its orbit in a month.

#include <array>

#include "ephemeris/MoonWindow.hpp"

class QLabel;

namespace orvo {

class F_Nodi final : public MoonWindow {
    Q_OBJECT

public:
    explicit F_Nodi(WindowHost& host);

private:
    void calcolanodo();

    std::array<QLabel*, 3> Distanza_1{};
    QLabel* Label3;
};

}  // namespace orvo
