/*
 * Reads the system time as local time and shifts tm's years since 1900 and zero-based months to
 * calendar numbers.
 */
#include "platform/clock.hpp"

#include <ctime>

namespace orvo {

CivilDateTime SystemClock::now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    return CivilDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace orvo
