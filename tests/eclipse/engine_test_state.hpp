#pragma once
// An eclipse session as the eclipse window leaves it before the engine runs:
// the delivered series, the year with its era, delta T following the year,
// the kind of eclipse and the curves sized; and the engine's context of it.

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_context.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse_test_support.hpp"

namespace orvo::test {

inline const EclipseEphemerisFiles& cachedEphemeris()
{
    static const EclipseEphemerisFiles ephemeris = deliveredEphemeris();
    return ephemeris;
}

// Sets the year (astronomical), its historical year and delta T; the
// ellipsoid follows the historical year.
inline void setEngineYear(EclipseState& s, int year)
{
    s.Year = year;
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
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

// The engine's inputs as the session holds them (valid while s lives).
inline EclipseContext contextOf(const EclipseState& s) { return MakeEclipseContext(s); }

// Julian centuries TT from J2000.0.
inline double centuriesOf(double jd) { return (jd - kJ2000) / kDaysPerJulianCentury; }

}  // namespace orvo::test
