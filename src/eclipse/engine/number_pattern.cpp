#include "eclipse/engine/number_pattern.hpp"

#include <cmath>
#include <cstdio>

namespace orvo {

std::string FormatNumberPattern(double value, const std::string& pattern)
{
    const std::size_t begin = pattern.find('0');
    if (begin == std::string::npos) return pattern;
    // The digit field: zeros with at most one point among them.
    std::size_t end = begin;
    int integerPlaces = 0;
    int decimals = 0;
    bool point = false;
    while (end < pattern.size()) {
        const char c = pattern[end];
        if (c == '0') {
            (point ? decimals : integerPlaces) += 1;
        } else if (c == '.' && !point && end + 1 < pattern.size() && pattern[end + 1] == '0') {
            point = true;
        } else {
            break;
        }
        ++end;
    }
    if (!std::isfinite(value)) value = 0.0;
    // Halves of the last place go away from zero.
    const double scale = std::pow(10.0, decimals);
    const double magnitude = std::round(std::fabs(value) * scale) / scale;
    char buffer[64];
    const int width = integerPlaces + (decimals > 0 ? decimals + 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%0*.*f", width, decimals, magnitude);
    std::string digits = buffer;
    // A value that rounds to zero shows no sign.
    bool negative = value < 0.0;
    if (negative && digits.find_first_not_of("0.") == std::string::npos) negative = false;
    return pattern.substr(0, begin) + (negative ? "-" : "") + digits + pattern.substr(end);
}

}  // namespace orvo
