#pragma once
// An eclipse state as the eclipse window leaves it before the engine runs:
// constants, the delivered series, the year with its era and ellipsoid, delta
// T following the year, the kind of eclipse and the curve arrays sized.

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse_test_support.hpp"

namespace orvo::test {

inline const EclipseEphemerisFiles& cachedEphemeris()
{
    static const EclipseEphemerisFiles ephemeris = deliveredEphemeris();
    return ephemeris;
}

// Sets the year (astronomical), its historical year, ellipsoid and delta T.
inline void setEngineYear(EclipseState& s, int year)
{
    s.Year = year;
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
    SelectEarthEllipsoid(s);
    s.DeltaT = ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

inline EclipseState makeEngineState(int year, EclipseKind kind)
{
    EclipseState s;
    s.Ephemeris = cachedEphemeris();
    s.DeltaTAuto = true;
    s.Kind = kind;
    setEngineYear(s, year);
    if (kind == EclipseKind::Lunar) {
        AllocateLunarCurveArrays(s);
    } else {
        AllocateSolarCurveArrays(s);
    }
    return s;
}

}  // namespace orvo::test
