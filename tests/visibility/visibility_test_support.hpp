#pragma once
// The delivered ephemeris tables, loaded once, as the rise and set windows
// load them (delta T as doubles).

#include <string>

#include <gtest/gtest.h>

#include "ephemeris/ephemeris_tables.hpp"

inline const orvo::EphemerisTables& visibilityTables()
{
    static const orvo::EphemerisTables tables = [] {
        const auto r = orvo::LoadEphemerisTables(std::string(ORVO_PROGRAM_DATA_DIR) + "/" + orvo::kEphemerisTablesFile,
                                                 orvo::TablesSections::All, orvo::DeltaTStorage::Doubles);
        EXPECT_TRUE(r) << r.error().message();
        return r ? *r : orvo::EphemerisTables{};
    }();
    return tables;
}
