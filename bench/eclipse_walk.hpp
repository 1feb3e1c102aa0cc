#pragma once
// The walk the eclipse benchmarks time: every eclipse of the 500 years
// 1601-2100, year by year, as the visible-eclipse search makes it.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_helpers.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "eclipse/engine/eclipse_settings.hpp"
#include "eclipse/engine/parameter_files.hpp"

namespace bench {

inline constexpr int kFirstYear = 1601;
inline constexpr int kYears = 500;

// A session with the delivered parameter files and the curves of kind.
inline orvo::EclipseState makeState(orvo::EclipseKind kind)
{
    orvo::EclipseState s;
    auto loaded = orvo::LoadEclipseEphemerisFiles(std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri");
    if (!loaded) {
        std::fprintf(stderr, "%s\n", loaded.error().message().c_str());
        std::exit(1);
    }
    s.Ephemeris = loaded.value();
    s.Kind = kind;
    s.DeltaTAuto = true;
    if (kind == orvo::EclipseKind::Lunar) {
        orvo::AllocateLunarCurveArrays(s);
    } else {
        orvo::AllocateSolarCurveArrays(s);
    }
    return s;
}

inline void setYear(orvo::EclipseState& s, int year)
{
    s.Year = year;
    s.HistoricalYear = static_cast<float>(year <= 0 ? year - 1 : year);
    orvo::UpdateObserverGeocentric(s);
    s.DeltaT = orvo::ComputeDeltaT(s.Ephemeris, (year - 2000) / 100.0);
}

// Finds the eclipses of the session's kind in every year of the walk and
// runs each(s, i) for each row i of the year's table; the number of
// eclipses found.
template <class Each>
int forEveryEclipse(orvo::EclipseState& s, Each&& each)
{
    int eclipses = 0;
    const orvo::EclipseKind kind = s.Kind;
    for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
        setYear(s, year);
        orvo::FindEclipsesOfYear(s, kind);
        for (int i = 1; i <= s.YearTable.Count; ++i) {
            each(s, i);
            ++eclipses;
        }
    }
    return eclipses;
}

}  // namespace bench
