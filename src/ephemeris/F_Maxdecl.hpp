#pragma once
// Greatest northern and southern declinations of the Moon in a month.

#include <array>

#include "ephemeris/MoonWindow.hpp"

class QLabel;

namespace orvo {

class F_Maxdecl final : public MoonWindow {
    Q_OBJECT

public:
    explicit F_Maxdecl(WindowHost& host);

private:
    void calcoladecl();

    std::array<QLabel*, 3> Distanza_1{};
    QLabel* Label3;
};

}  // namespace orvo
