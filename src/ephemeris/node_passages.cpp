#include "ephemeris/node_passages.hpp"

#include <cmath>
#include <tuple>

namespace orvo {

namespace {

// Nodal months in a Julian century of the series, and their length in days.
constexpr double kNodalMonthsPerCentury = 1342.23;
constexpr double kNodalMonthDays = 27.212220817;
// JDE of k = 0 before the periodic terms.
constexpr double kSeriesEpochJde = 2451565.1619;
// Passages computed from the start: one nodal month before the month and
// about two after its first day cover any month (31 days) with a margin of
// more than the drift of the quadratic and periodic terms (under 2 days over
// years -4713..6500).
constexpr int kPassagesComputed = 8;

enum class Arg { Mp, D2, D2mMp, D2pMp, D2mM, D2mMmMp, Mp2, D2mMp2, D2pM, MmMp, M, D4, D, MpPM, Om, D4mMp,
                 D2pMmMp, D2mMpMp, D2mM2, D4mM, V, P };

// Periodic terms of the instant, days: coefficient, argument, times E.
struct Term {
    double coefficient;
    Arg arg;
    bool timesE;
};
constexpr Term kTerms[] = {
    {-0.4721, Arg::Mp, false},      {-0.1649, Arg::D2, false},     {-0.0868, Arg::D2mMp, false},
    {+0.0084, Arg::D2pMp, false},   {-0.0083, Arg::D2mM, true},    {-0.0039, Arg::D2mMmMp, true},
    {+0.0034, Arg::Mp2, false},     {-0.0031, Arg::D2mMp2, false}, {+0.0030, Arg::D2pM, true},
    {+0.0028, Arg::MmMp, true},     {+0.0026, Arg::M, true},       {+0.0025, Arg::D4, false},
    {+0.0024, Arg::D, false},       {+0.0022, Arg::MpPM, true},    {+0.0017, Arg::Om, false},
    {+0.0014, Arg::D4mMp, false},   {+0.0005, Arg::D2pMmMp, true}, {+0.0004, Arg::D2mMpMp, true},
    {-0.0003, Arg::D2mM2, true},    {+0.0003, Arg::D4mM, true},    {+0.0003, Arg::V, false},
    {+0.0003, Arg::P, false},
};

}  // namespace

NodePassage nodePassage(double k)
{
    const double T = k / kNodalMonthsPerCentury;
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double T4 = T3 * T;
    // Moon's mean elongation, Sun's mean anomaly, Moon's mean anomaly, the
    // longitude of the ascending node, and the arguments V and P.
    const double Dd = 183.638 + 331.73735691 * k + 0.0015057 * T2 + 0.00000209 * T3 - 0.00000001 * T4;
    const double Md = 17.4006 + 26.8203725 * k + 0.0000999 * T2 + 0.00000006 * T3;
    const double Mpd = 38.3776 + 355.52747322 * k + 0.0123577 * T2 + 0.000014628 * T3 - 0.000000069 * T4;
    const double Omd = 123.9767 - 1.44098949 * k + 0.0020625 * T2 + 0.00000214 * T3 - 0.000000016 * T4;
    const double Vd = 299.75 + 132.85 * T - 0.009173 * T2;
    const double Pd = Omd + 272.75 - 2.3 * T;
    const double D = Conv(Dd);
    const double M = Conv(Md);
    const double Mp = Conv(Mpd);
    const double Om = Conv(Omd);
    const double V = Conv(Vd);
    const double P = Conv(Pd);
    // Eccentricity of the Earth's orbit.
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;

    auto argument = [&](Arg a) {
        switch (a) {
        case Arg::Mp: return Mp;
        case Arg::D2: return 2 * D;
        case Arg::D2mMp: return 2 * D - Mp;
        case Arg::D2pMp: return 2 * D + Mp;
        case Arg::D2mM: return 2 * D - M;
        case Arg::D2mMmMp: return 2 * D - M - Mp;
        case Arg::Mp2: return 2 * Mp;
        case Arg::D2mMp2: return 2 * D - 2 * Mp;
        case Arg::D2pM: return 2 * D + M;
        case Arg::MmMp: return M - Mp;
        case Arg::M: return M;
        case Arg::D4: return 4 * D;
        case Arg::D: return D;
        case Arg::MpPM: return Mp + M;
        case Arg::Om: return Om;
        case Arg::D4mMp: return 4 * D - Mp;
        case Arg::D2pMmMp: return 2 * D + M - Mp;
        case Arg::D2mMpMp: return 2 * D - M + Mp;
        case Arg::D2mM2: return 2 * D - 2 * M;
        case Arg::D4mM: return 4 * D - M;
        case Arg::V: return V;
        case Arg::P: return P;
        }
        return 0.0;
    };

    NodePassage out;
    out.Kind = k - std::floor(k) == 0.0 ? NodeKind::Ascending : NodeKind::Descending;
    out.Jde = kSeriesEpochJde + kNodalMonthDays * k + 0.0002572 * T2 + 0.000000021 * T3 - 0.000000000088 * T4;
    for (const Term& t : kTerms) out.Jde += t.coefficient * std::sin(argument(t.arg)) * (t.timesE ? E : 1.0);
    return out;
}

std::vector<ListedNodePassage> nodePassagesOfMonth(double month, double astronomicalYear)
{
    // The half nodal month at or before one nodal month ahead of the month's
    // first day.
    const double firstDay = DateToJulian(astronomicalYear, month, 1.0, 0.0, 0.0, 0.0);
    const double kAtStart = (firstDay - kSeriesEpochJde) / kNodalMonthDays;
    double k = std::floor(2.0 * kAtStart) / 2.0 - 1.0;

    std::vector<ListedNodePassage> out;
    for (int i = 0; i < kPassagesComputed; ++i, k += 0.5) {
        ListedNodePassage listed;
        listed.Passage = nodePassage(k);
        listed.Date = J2D(listed.Passage.Jde, J2DPrecision::TenthOfMinute);
        if (listed.Date.Month != month || listed.Date.Year != astronomicalYear) continue;
        listed.Minutes = std::floor(listed.Date.Minute * 10.0) / 10.0;
        out.push_back(listed);
    }
    return out;
}

bool nodePassageIsPast(const J2DResult& date, const CivilDateTime& today)
{
    return std::make_tuple(date.Year, date.Month, date.Day) <
           std::make_tuple(static_cast<double>(today.year), static_cast<double>(today.month),
                           static_cast<double>(today.day));
}

}  // namespace orvo
