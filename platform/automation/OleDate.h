#pragma once

#include <QDateTime>

namespace automation {

// Dates of the runtime: days since 30 December 1899 (the whole part, which
// may be negative) plus the time of day as a fraction of a day. For dates
// before day 0 the fraction still counts forward from midnight: -1.25 is
// 29 December 1899, 06:00.

struct DateParts {
    int year = 1899;
    int month = 12;
    int day = 30;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 7; // 1 = Sunday ... 7 = Saturday
};

// Day number of a calendar date; months and days out of range roll over as
// DateSerial rolls them (month 13 is January of the next year, day 0 the last
// day of the month before).
double makeOleDate(int year, int month, int day);
// Fraction of a day; out-of-range parts roll over likewise (TimeSerial).
double makeOleTime(int hour, int minute, int second);
// Joins a day number and a time fraction the way the runtime stores them.
double combineOleDate(double day, double timeOfDay);
// Splits a date into its parts, rounded to the second.
DateParts splitOleDate(double oleDate);

double toOleDate(const QDateTime &dateTime);
QDateTime fromOleDate(double oleDate);

} // namespace automation
