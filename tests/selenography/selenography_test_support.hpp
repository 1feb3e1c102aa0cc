#pragma once
// Shared by the selenographic calculator tests: the delivered tables and an
// instant as the windows' boxes give it.

#include <string>

#include <gtest/gtest.h>

#include "ephemeris/calendar.hpp"
#include "ephemeris/ephemeris_tables.hpp"

namespace orvo::test {

// The delivered terminat.dat, the sections asked; fails the test when it does not load.
inline EphemerisTables loadDeliveredTables(TablesSections sections)
{
    const auto r = LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + kEphemerisTablesFile, sections,
                                       DeltaTStorage::Integer16);
    EXPECT_TRUE(r) << r.error().message();
    return r ? *r : EphemerisTables{};
}

// Every section, loaded once.
inline const EphemerisTables& deliveredTables()
{
    static const EphemerisTables tables = loadDeliveredTables(TablesSections::All);
    return tables;
}

inline CalendarDate instantOf(double day, double month, double year, double hour = 0, double minute = 0,
                              double second = 0, CalendarEra era = CalendarEra::DC)
{
    CalendarDate d;
    d.Day = day;
    d.Month = month;
    d.Year = year;
    d.Era = era;
    d.Hour = hour;
    d.Minute = minute;
    d.Second = second;
    return d;
}

}  // namespace orvo::test
