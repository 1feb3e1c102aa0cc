#pragma once
// Shared by the eclipse engine tests: the delivered parameter files.

#include <filesystem>

#include <gtest/gtest.h>

#include "eclipse/engine/EclipseState.hpp"
#include "eclipse/engine/parameter_files.hpp"

namespace orvo::test {

inline std::filesystem::path deliveredParametri()
{
    return std::filesystem::path(ORVO_PROGRAM_DATA_DIR) / "parametri";
}

// The series tables as delivered; fails the test when they do not load.
inline EclipseEphemerisFiles deliveredEphemeris()
{
    auto loaded = LoadEclipseEphemerisFiles(deliveredParametri());
    EXPECT_TRUE(loaded) << loaded.error().message();
    return loaded ? loaded.value() : EclipseEphemerisFiles{};
}

}  // namespace orvo::test
