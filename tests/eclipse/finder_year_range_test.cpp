#include <gtest/gtest.h>

#include "eclipse/engine/eclipse_finders.hpp"
#include "eclipse/engine/eclipse_records.hpp"
#include "eclipse/engine/eclipse_session.hpp"
#include "engine_test_state.hpp"

using orvo::EclipseKind;

// A year outside the range the series serve computes nothing and says so;
// at +-1e9 the walk over the lunations would otherwise not end.
TEST(EclipseFinders, YearOutsideTheRangeIsRefused)
{
    for (const int year : {1'000'000'000, -1'000'000'000, orvo::kLastYear + 1, orvo::kFirstYear - 1}) {
        SCOPED_TRACE(year);
        for (const EclipseKind kind : {EclipseKind::Solar, EclipseKind::Lunar}) {
            auto s = orvo::test::makeEngineState(2000, kind);
            ASSERT_GT(orvo::FindEclipsesOfYear(s, kind).Count, 0);
            s.Year = year;
            const auto outcome = orvo::FindEclipsesOfYear(s, kind);
            EXPECT_EQ(outcome.Count, 0);
            EXPECT_EQ(outcome.Message, orvo::YearOutOfRangeMessage());
            EXPECT_EQ(s.YearTable.Count, 0);
        }
    }
}
