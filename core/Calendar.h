#pragma once

#include <string>

#include "core/Clock.h"

namespace core {

// The calendar arithmetic of the running line's date sentence.

// A leap year of the Gregorian calendar (2000 and 2024 are, 2100 is not).
bool isLeapYear(int year);

// The month's name in the genitive, with a leading space: " января" ... " декабря".
std::string monthGenitive(int month);

// Days of the year that lie before the month's first day, with `february` days in February.
int daysBeforeMonth(int month, int february);

// The word for days that agrees with n: 1 день, 2 дня, 5 дней, 11 дней, 21 день, 22 дня.
std::string dayWord(int n);

// The time and the date as the system writes them here: "11:22:33" and "20.12.2024".
std::string timeText(const LocalTime& t);
std::string dateText(const LocalTime& t);

}  // namespace core
