/*
 * Turns a typed year into a checked whole number, computes Easter Sunday for a year and places
 * that date against today. readEasterYear passes the text through leadingNumber, then
 * roundHalfEven, then the range check. easterSunday and easterTense check nothing themselves, so
 * Problem has to be None before Year is handed to them.
 */
#include "tools/easter.hpp"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace orvo {

EasterDate easterSunday(int year)
{
    // Meeus, Astronomical Algorithms, ch. 8 (Gregorian calendar).
    const int a = year % 19;
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    // h is at most 29 and k at most 3, so the 32 keeps the dividend from falling below 0, where %
    // would give a negative remainder.
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int n = h + l - 7 * m + 114;
    // For 2024, h is 4, l is 5 and m is 0, so n is 123: month 123 / 31 = 3, day 123 % 31 + 1 = 31.
    return EasterDate{n / 31, n % 31 + 1};
}

double leadingNumber(const std::string& text)
{
    std::string s;
    for (char ch : text)
        if (ch != ' ' && ch != '\t' && ch != '\n' && ch != '\r') s += ch;
    std::size_t pos = 0;
    std::string number;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) number += s[pos++];
    bool digits = false;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        number += s[pos++];
        digits = true;
    }
    if (pos < s.size() && s[pos] == '.') {
        number += s[pos++];
        while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
            number += s[pos++];
            digits = true;
        }
    }
    if (!digits) return 0.0;
    // An exponent counts only with at least one digit.
    if (pos < s.size() && (s[pos] == 'e' || s[pos] == 'E' || s[pos] == 'd' || s[pos] == 'D')) {
        // The exponent is gathered apart, so "1600e+" still reads as 1600; a "d" is rewritten as
        // "e", which strtod understands.
        std::size_t q = pos + 1;
        std::string exponent = "e";
        if (q < s.size() && (s[q] == '+' || s[q] == '-')) exponent += s[q++];
        bool expDigits = false;
        while (q < s.size() && std::isdigit(static_cast<unsigned char>(s[q]))) {
            exponent += s[q++];
            expDigits = true;
        }
        if (expDigits) number += exponent;
    }
    const double value = std::strtod(number.c_str(), nullptr);
    return std::isfinite(value) ? value : 0.0;
}

double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) return down + 1.0;
    if (rest < 0.5) return down;
    // 1582.5 goes down to 1582 and is then refused as a year, while 1583.5 goes up to 1584.
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

EasterYear readEasterYear(const std::string& text)
{
    const double year = roundHalfEven(leadingNumber(text));
    // Both bounds are tested on the double, because converting one outside the range of int is
    // undefined.
    if (year < kFirstEasterYear) return {0, EasterYearProblem::NotAfter1582};
    if (year > kLastEasterYear) return {0, EasterYearProblem::Above32767};
    return {static_cast<int>(year), EasterYearProblem::None};
}

EasterTense easterTense(int year, EasterDate easter, const CivilDateTime& today)
{
    if (year > today.year) return EasterTense::Future;
    if (year < today.year) return EasterTense::Past;
    if (today.month != easter.Month) return today.month > easter.Month ? EasterTense::Past : EasterTense::Future;
    if (today.day != easter.Day) return today.day > easter.Day ? EasterTense::Past : EasterTense::Future;
    return EasterTense::Today;
}

}  // namespace orvo
