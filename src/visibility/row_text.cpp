/*
 * Turns clock times and dates into the text the table rows begin with or contain, zero-padding
 * hours, minutes, days and months through one shared helper.
 */
#include "visibility/row_text.hpp"

#include <cstdio>

namespace orvo {

namespace {
constexpr std::size_t kYearField = 5;
}  // namespace

std::string twoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

std::string clockText(ClockTime t) { return twoDigits(t.Hours) + ":" + twoDigits(t.Minutes); }

std::string rowDate(const DayEvents& day)
{
    std::string year = std::to_string(day.Year);
    // A longer year stays whole, so the subtraction cannot wrap.
    if (year.size() < kYearField) year.append(kYearField - year.size(), ' ');
    return twoDigits(day.Day) + "/" + twoDigits(day.Month) + "/" + year;
}

}  // namespace orvo
