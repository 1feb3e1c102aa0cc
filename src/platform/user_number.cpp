/*
 * Converts between typed text and double with the standard library's locale-free parser, swapping
 * comma and point on the way in and out.
 */
#include "platform/user_number.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/list_input.hpp"

namespace orvo {

Result<double> parseUserNumber(const std::string& text)
{
    std::size_t first = text.find_first_not_of(" \t");
    std::size_t last = text.find_last_not_of(" \t");
    if (first == std::string::npos) return Error{"", 0, "manca il numero"};
    std::string item = text.substr(first, last - first + 1);
    // "1.234,5" fails here: separators for thousands are not accepted.
    if (std::count(item.begin(), item.end(), ',') + std::count(item.begin(), item.end(), '.') > 1)
        return Error{"", 0, "\"" + item + "\" non è un numero"};
    std::replace(item.begin(), item.end(), ',', '.');
    const char* begin = item.data();
    const char* end = item.data() + item.size();
    // from_chars takes a leading minus but no plus.
    if (*begin == '+') ++begin;
    double value = 0.0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    // stop != end refuses "12a"; isfinite refuses "inf" and "nan", which from_chars reads.
    if (ec != std::errc() || stop != end || !std::isfinite(value))
        return Error{"", 0, "\"" + text + "\" non è un numero"};
    return value;
}

std::string formatUserNumber(double value)
{
    std::string text = formatListNumber(value);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

}  // namespace orvo
