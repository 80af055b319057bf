#include "automation/OleDate.h"

#include <cmath>

namespace automation {

namespace {

const QDate &dayZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

} // namespace

double makeOleDate(int year, int month, int day) {
    // Months outside 1..12 move the year, as DateSerial rolls them.
    const int monthIndex = month - 1;
    const int yearShift = monthIndex >= 0 ? monthIndex / 12 : -((11 - monthIndex) / 12);
    const int normalizedMonth = monthIndex - yearShift * 12 + 1;
    const QDate first(year + yearShift, normalizedMonth, 1);
    return double(dayZero().daysTo(first) + (day - 1));
}

double makeOleTime(int hour, int minute, int second) {
    return (double(hour) * 3600.0 + double(minute) * 60.0 + double(second)) / 86400.0;
}

double combineOleDate(double day, double timeOfDay) {
    // Before day 0 the time still counts forward, so it is stored away from zero.
    return day < 0 ? day - timeOfDay : day + timeOfDay;
}

DateParts splitOleDate(double oleDate) {
    double day = std::trunc(oleDate);
    double seconds = std::round(std::fabs(oleDate - day) * 86400.0);
    if (seconds >= 86400.0) {
        seconds -= 86400.0;
        day += 1; // the next calendar day, on either side of day 0
    }
    const QDate date = dayZero().addDays(qint64(day));
    DateParts parts;
    parts.year = date.year();
    parts.month = date.month();
    parts.day = date.day();
    const int total = int(seconds);
    parts.hour = total / 3600;
    parts.minute = total / 60 % 60;
    parts.second = total % 60;
    parts.weekday = date.dayOfWeek() % 7 + 1;
    return parts;
}

double toOleDate(const QDateTime &dateTime) {
    const double day = double(dayZero().daysTo(dateTime.date()));
    const double time = dateTime.time().msecsSinceStartOfDay() / 86400000.0;
    return combineOleDate(day, time);
}

QDateTime fromOleDate(double oleDate) {
    const DateParts p = splitOleDate(oleDate);
    return QDateTime(QDate(p.year, p.month, p.day), QTime(p.hour, p.minute, p.second));
}

} // namespace automation
