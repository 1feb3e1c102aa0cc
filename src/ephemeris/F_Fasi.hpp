#pragma once
// The phases and apsides window: the Moon's perigees and apogees with their
// distances and its principal phases in a chosen month, universal time.

#include <array>

#include "ephemeris/MoonWindow.hpp"

class QLabel;

namespace orvo {

class F_Fasi final : public MoonWindow {
    Q_OBJECT

public:
    explicit F_Fasi(WindowHost& host);

private:
    void calcolafase();

    QLabel* Label3;
    std::array<QLabel*, 3> Distanza_1{};
    std::array<QLabel*, 5> Fase_1{};
};

}  // namespace orvo
