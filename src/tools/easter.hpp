#pragma once
// The date of Easter Sunday in the Gregorian calendar, and how a year typed
// for it is read.

#include <string>

#include "platform/clock.hpp"

namespace orvo {

// First and last years the Easter window accepts.
inline constexpr int kFirstEasterYear = 1583;
inline constexpr int kLastEasterYear = 32767;

struct EasterDate {
    int Month = 3;  // 3 (March) or 4 (April)
    int Day = 22;
};

// Easter Sunday of a Gregorian year, by the anonymous algorithm given by
// Meeus (Astronomical Algorithms, ch. 8), in whole numbers. Valid for every
// year from 1583 on.
EasterDate easterSunday(int year);

// The number at the start of a typed text as the Easter window reads it:
// blanks anywhere are skipped, an optional sign, digits, "." as the decimal
// point and an optional exponent; whatever follows is ignored, and a text
// without a number gives 0.
double leadingNumber(const std::string& text);

// A whole number nearest to value, a half going to the even neighbour.
double roundHalfEven(double value);

enum class EasterYearProblem { None, NotAfter1582, Above32767 };

struct EasterYear {
    int Year = 0;
    EasterYearProblem Problem = EasterYearProblem::None;
};

// The year of a typed text: its leading number rounded half to even; 1582 or
// less (and an empty text or one without a number) is NotAfter1582, more
// than 32767 is Above32767.
EasterYear readEasterYear(const std::string& text);

// Whether Easter of a year is still to come, past or today, for the local
// date today.
enum class EasterTense { Future, Past, Today };
EasterTense easterTense(int year, EasterDate easter, const CivilDateTime& today);

}  // namespace orvo
