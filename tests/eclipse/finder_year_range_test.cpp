#include <gtest/gtest.h>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "engine_test_state.hpp"

using orvo::EclipseKind;

// A year outside the range the series serve computes nothing and says so;
// at +-1e9 the walk over the lunations would otherwise not end.
TEST(EclipseFinders, YearOutsideTheRangeIsRefused)
{
    for (const int year : {1'000'000'000, -1'000'000'000, orvo::kLastYear + 1, orvo::kFirstYear - 1}) {
        SCOPED_TRACE(year);
        auto solar = orvo::test::makeEngineState(2000, EclipseKind::Solar);
        ASSERT_GT(orvo::FindSolarEclipsesOfYear(solar).Count, 0);
        solar.Year = year;
        const auto outcome = orvo::FindSolarEclipsesOfYear(solar);
        EXPECT_EQ(outcome.Count, 0);
        EXPECT_EQ(outcome.Message, orvo::YearOutOfRangeMessage());
        EXPECT_EQ(solar.YearTable.Count, 0);

        auto lunar = orvo::test::makeEngineState(2000, EclipseKind::Lunar);
        lunar.Year = year;
        const auto lunarOutcome = orvo::FindLunarEclipsesOfYear(lunar);
        EXPECT_EQ(lunarOutcome.Count, 0);
        EXPECT_EQ(lunarOutcome.Message, orvo::YearOutOfRangeMessage());
        EXPECT_EQ(lunar.YearTable.Count, 0);
    }
}
