/*
 * Writes doubles as text with a decimal comma, or as whole counts grouped by points. The first two
 * formatters round to the same number of significant digits through snprintf, work on the text
 * with "." and swap in the comma as the last step. The plain one falls back on the general one for
 * infinities and NaN.
 */
#include "tools/tool_numbers.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvo {

namespace {

constexpr int kSignificantDigits = 15;

void toDecimalComma(std::string& text) { std::replace(text.begin(), text.end(), '.', ','); }

// Drops the zeros after the last significant decimal, and the point itself
// when nothing is left after it.
std::string trimDecimals(std::string mantissa)
{
    // Without a point the zeros at the end belong to the whole part: 100 must not become 1.
    if (mantissa.find('.') == std::string::npos) return mantissa;
    while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.') mantissa.pop_back();
    return mantissa;
}

}  // namespace

std::string formatGeneralNumber(double value)
{
    // Negative zero also compares equal to 0, so it is written without a sign.
    if (value == 0.0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*G", kSignificantDigits, value);
    std::string text = buffer;
    const std::size_t e = text.find('E');
    if (e == std::string::npos) {
        text = trimDecimals(text);
    } else {
        // The exponent is kept out of the trimming, or 1.5E+20 would lose its last zero and read
        // 1.5E+2.
        text = trimDecimals(text.substr(0, e)) + text.substr(e);
    }
    toDecimalComma(text);
    return text;
}

std::string formatPlainNumber(double value)
{
    if (value == 0.0 || !std::isfinite(value)) return value == 0.0 ? "0" : formatGeneralNumber(value);
    // Digits and exponent of the value rounded to 15 significant digits.
    char buffer[64];
    // One digit before the point and 14 after it make the 15. The sign is left off so that the
    // digits start at index 0, and is put back at the end.
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    const std::string scientific = buffer;
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string text;
    if (exponent < 0) {
        // For 1e-7 the exponent is -7, so six zeros go between the point and the digit 1.
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // 2451545.5 has exponent 6, so 7 digits stand before the point; 1500 has digits "15" and
        // is filled up to 4.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            text = digits + std::string(whole - digits.size(), '0');
        else
            text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    if (value < 0.0) text = "-" + text;
    toDecimalComma(text);
    return text;
}

std::string formatGroupedCount(double value)
{
    const double whole = std::round(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", std::fabs(whole));
    const std::string digits = buffer;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A point goes in where a multiple of three digits remains: 2451545 gets one before index
        // 1 and one before index 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += '.';
        text += digits[i];
    }
    // The sign is taken from the rounded value, so -0.4 gives "0" and not "-0".
    return whole < 0.0 ? "-" + text : text;
}

}  // namespace orvo
