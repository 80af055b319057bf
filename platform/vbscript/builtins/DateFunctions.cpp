// Dates and times. Calendar arithmetic runs on a day number and the seconds
// of the day, so that dates before 1899-12-30 (whose stored fraction counts
// the other way) add and subtract like any other.

#include <algorithm>
#include <cmath>

#include <QDateTime>

#include "automation/OleDate.h"
#include "vbscript/builtins/Arguments.h"
#include "vbscript/builtins/Categories.h"
#include "vbscript/builtins/DateText.h"

namespace vbscript::builtins {
namespace {

using automation::errc::kInvalidProcedureCall;
using automation::errc::kOverflow;

// C++ division rounds toward zero; this rounds down, so a negative remainder becomes a borrow: -1
// / 86400 gives -1, not 0. That keeps a time just before midnight on the day before.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if (a % b != 0 && ((a < 0) != (b < 0))) --q;
    return q;
}

// The seconds run forward from midnight, even for dates before day 0, so day and seconds can be
// added to independently.
struct Moment {
    std::int64_t day = 0;     // days since 1899-12-30
    std::int64_t seconds = 0; // seconds since that day's midnight
    automation::DateParts parts;
};

Moment momentOf(double date) {
    Moment m;
    m.parts = automation::splitOleDate(date);
    // The day number is rebuilt from the calendar parts because flooring the stored value would be
    // wrong for negative dates: -1.25 is 06:00 on 1899-12-29, so day is -1, not -2, and seconds is
    // 21600.
    m.day = static_cast<std::int64_t>(automation::makeOleDate(m.parts.year, m.parts.month, m.parts.day));
    m.seconds = m.parts.hour * 3600 + m.parts.minute * 60 + m.parts.second;
    return m;
}

// The date of a day number and a count of seconds that may run over into
// other days; 5 outside the years 100 to 9999.
Variant dateFrom(std::int64_t day, std::int64_t seconds) {
    // The carry goes into the day first, while seconds still holds the full count. Day 10 with
    // -3600 seconds becomes day 9 with 82800. The range test follows, since the carry can push a
    // date over either limit.
    day += floorDiv(seconds, 86400);
    seconds -= floorDiv(seconds, 86400) * 86400;
    if (day < static_cast<std::int64_t>(automation::kMinDate) ||
        day > static_cast<std::int64_t>(automation::kMaxDate))
        raise(kInvalidProcedureCall);
    return Variant::fromDate(automation::combineOleDate(static_cast<double>(day), seconds / 86400.0));
}

// 1 = Sunday .. 7 = Saturday; day 0 was a Saturday.
int weekdayOf(std::int64_t day) {
    // The remainder of a negative day can be negative, so 7 is added first; the 6 puts day 0 on 7.
    // Day 1 gives 14 % 7 + 1 = 1, Sunday, and day -1 gives 12 % 7 + 1 = 6, Friday.
    return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

// Position of the day in a week that starts on `firstDay`, 1..7.
int weekdayFrom(std::int64_t day, int firstDay) {
    return (weekdayOf(day) - firstDay + 7) % 7 + 1;
}

std::int64_t startOfWeek(std::int64_t day, int firstDay) {
    return day - (weekdayFrom(day, firstDay) - 1);
}

int daysInMonth(int year, int month) {
    return static_cast<int>(automation::makeOleDate(year, month + 1, 1) -
                            automation::makeOleDate(year, month, 1));
}

// The first week of the year: the one holding 1 January (1), the first with
// four days in the year (2), or the first whole week (3).
int firstWeekOfYear(Args a, std::size_t index) {
    const std::int32_t rule = optionalLong(a, index, 1);
    if (rule < 0 || rule > 3) raise(kInvalidProcedureCall);
    return rule == 0 ? 1 : rule;
}

// The week holding 1 January may begin in the old year, and is skipped when the rule finds too few
// of its days in the new one. With weeks from Sunday, 1 January 2021 is a Friday whose week has 2
// days in 2021, so under rule 2 week 1 starts on 3 January.
int weekOfYear(std::int64_t day, int year, int firstDay, int rule) {
    const auto jan1 = static_cast<std::int64_t>(automation::makeOleDate(year, 1, 1));
    std::int64_t week1 = startOfWeek(jan1, firstDay);
    const std::int64_t daysInFirstWeek = 7 - (jan1 - week1);
    if ((rule == 2 && daysInFirstWeek < 4) || (rule == 3 && daysInFirstWeek < 7)) week1 += 7;
    // A day before week 1 belongs to the last week of the previous year: 1 January 2021 in that
    // case is week 53 of 2020. One step back is enough, since week 1 starts no later than 7
    // January.
    if (day < week1) return weekOfYear(day, year - 1, firstDay, rule);
    return static_cast<int>((day - week1) / 7 + 1);
}

Variant integer(int n) {
    return Variant::fromInt16(static_cast<std::int16_t>(n));
}

Variant Now(Args) {
    // The clock is read once, so date and time cannot come from different sides of midnight;
    // milliseconds are dropped.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate d = now.date();
    const QTime t = now.time();
    return dateFrom(static_cast<std::int64_t>(automation::makeOleDate(d.year(), d.month(), d.day())),
                    t.hour() * 3600 + t.minute() * 60 + t.second());
}

Variant Date(Args) {
    const QDate d = QDate::currentDate();
    return dateFrom(static_cast<std::int64_t>(automation::makeOleDate(d.year(), d.month(), d.day())), 0);
}

Variant Time(Args) {
    const QTime t = QTime::currentTime();
    return dateFrom(0, t.hour() * 3600 + t.minute() * 60 + t.second());
}

Variant Timer(Args) {
    // Starts again from 0 at midnight. Above 65536 a Single moves in steps of 1/128, so fractions
    // are coarser in the evening.
    return Variant::fromSingle(static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0));
}

template <int automation::DateParts::*field>
Variant datePart(Args a) {
    if (a[0].isNull()) return Variant::null();
    return integer(automation::splitOleDate(a[0].toDate()).*field);
}

Variant Weekday(Args a) {
    const int firstDay = firstDayOfWeek(a, 1);
    if (a[0].isNull()) return Variant::null();
    return integer(weekdayFrom(momentOf(a[0].toDate()).day, firstDay));
}

Variant WeekdayName(Args a) {
    const std::int32_t n = longOf(a[0]);
    const bool abbreviated = optionalBool(a, 1, false);
    const int firstDay = firstDayOfWeek(a, 2);
    if (n < 1 || n > 7) raise(kInvalidProcedureCall);
    // n counts from firstDay and is turned back into Sunday = 1: with Monday first, n = 1 gives 1
    // % 7 + 1 = 2, Monday, and n = 7 gives 7 % 7 + 1 = 1, Sunday.
    return Variant::fromString(weekdayName((n + firstDay - 2) % 7 + 1, abbreviated));
}

Variant MonthName(Args a) {
    const std::int32_t n = longOf(a[0]);
    const bool abbreviated = optionalBool(a, 1, false);
    if (n < 1 || n > 12) raise(kInvalidProcedureCall);
    return Variant::fromString(monthName(n, abbreviated));
}

QString intervalOf(const Variant &value) {
    return stringOf(value).toLower();
}

Variant DateAdd(Args a) {
    const QString interval = intervalOf(a[0]);
    // Fractions are cut toward zero: 1.9 adds 1 and -1.9 takes away 1.
    const double number = std::trunc(doubleOf(a[1]));
    if (a[2].isNull()) return Variant::null();
    // Not a number has no whole count of intervals: the conversion overflows.
    if (std::isnan(number)) raise(kOverflow);
    // Infinity stops here too. The limit keeps the cast to 64 bits defined and leaves room for the
    // products below, at most 3600 * 1e9.
    if (std::fabs(number) > 1e9) raise(kInvalidProcedureCall);
    const auto n = static_cast<std::int64_t>(number);
    const Moment m = momentOf(a[2].toDate());

    // Only yyyy, q and m go on past this chain; the fixed-length intervals return at once, and w
    // adds single days just as d does.
    std::int64_t months = 0;
    if (interval == QLatin1String("yyyy"))
        months = 12 * n;
    else if (interval == QLatin1String("q"))
        months = 3 * n;
    else if (interval == QLatin1String("m"))
        months = n;
    else if (interval == QLatin1String("y") || interval == QLatin1String("d") ||
             interval == QLatin1String("w"))
        return dateFrom(m.day + n, m.seconds);
    else if (interval == QLatin1String("ww"))
        return dateFrom(m.day + 7 * n, m.seconds);
    else if (interval == QLatin1String("h"))
        return dateFrom(m.day, m.seconds + 3600 * n);
    else if (interval == QLatin1String("n"))
        return dateFrom(m.day, m.seconds + 60 * n);
    else if (interval == QLatin1String("s"))
        return dateFrom(m.day, m.seconds + n);
    else
        raise(kInvalidProcedureCall);

    // Whole months: the day is kept, or clamped to the last day of a shorter month.
    const std::int64_t monthIndex = std::int64_t(m.parts.year) * 12 + (m.parts.month - 1) + months;
    // 31 January 2001 plus one month has index 2001 * 12 + 0 + 1 = 24013, which splits into year
    // 2001 and month 2, and the day becomes 28.
    const std::int64_t year = floorDiv(monthIndex, 12);
    if (year < 100 || year > 9999) raise(kInvalidProcedureCall);
    const int month = static_cast<int>(monthIndex - year * 12 + 1);
    const int day = std::min(m.parts.day, daysInMonth(static_cast<int>(year), month));
    return dateFrom(static_cast<std::int64_t>(automation::makeOleDate(static_cast<int>(year), month, day)),
                    m.seconds);
}

// Counts the boundaries of the interval crossed between the two dates.
Variant DateDiff(Args a) {
    const QString interval = intervalOf(a[0]);
    const int firstDay = firstDayOfWeek(a, 3);
    firstWeekOfYear(a, 4); // checked, though no interval here depends on it
    if (a[1].isNull() || a[2].isNull()) return Variant::null();
    const Moment m1 = momentOf(a[1].toDate());
    const Moment m2 = momentOf(a[2].toDate());
    const std::int64_t s1 = m1.day * 86400 + m1.seconds;
    const std::int64_t s2 = m2.day * 86400 + m2.seconds;
    std::int64_t result = 0;
    // Calendar parts are subtracted without looking at smaller ones, so 31 December to 1 January
    // is one yyyy, q and m. w counts full spans of seven days but ww counts week starts: Saturday
    // to the next day is 0 w and, with weeks from Sunday, 1 ww. In the same way 9:59 to 10:01 is 1
    // h.
    if (interval == QLatin1String("yyyy"))
        result = m2.parts.year - m1.parts.year;
    else if (interval == QLatin1String("q"))
        result =
            (m2.parts.year * 4 + (m2.parts.month - 1) / 3) - (m1.parts.year * 4 + (m1.parts.month - 1) / 3);
    else if (interval == QLatin1String("m"))
        result = (m2.parts.year * 12 + m2.parts.month) - (m1.parts.year * 12 + m1.parts.month);
    else if (interval == QLatin1String("y") || interval == QLatin1String("d"))
        result = m2.day - m1.day;
    else if (interval == QLatin1String("w"))
        result = (m2.day - m1.day) / 7;
    else if (interval == QLatin1String("ww"))
        result = (startOfWeek(m2.day, firstDay) - startOfWeek(m1.day, firstDay)) / 7;
    else if (interval == QLatin1String("h"))
        result = floorDiv(s2, 3600) - floorDiv(s1, 3600);
    else if (interval == QLatin1String("n"))
        result = floorDiv(s2, 60) - floorDiv(s1, 60);
    else if (interval == QLatin1String("s"))
        result = s2 - s1;
    else
        raise(kInvalidProcedureCall);
    // Seconds pass the 32-bit range after about 68 years, so the count stays 64-bit up to this
    // conversion.
    return fromInt64AsLong(result);
}

Variant DatePart(Args a) {
    const QString interval = intervalOf(a[0]);
    const int firstDay = firstDayOfWeek(a, 2);
    const int rule = firstWeekOfYear(a, 3);
    if (a[1].isNull()) return Variant::null();
    const Moment m = momentOf(a[1].toDate());
    const automation::DateParts &p = m.parts;
    if (interval == QLatin1String("yyyy")) return integer(p.year);
    if (interval == QLatin1String("q")) return integer((p.month - 1) / 3 + 1);
    if (interval == QLatin1String("m")) return integer(p.month);
    if (interval == QLatin1String("y"))
        return integer(static_cast<int>(m.day - automation::makeOleDate(p.year, 1, 1)) + 1);
    if (interval == QLatin1String("d")) return integer(p.day);
    if (interval == QLatin1String("w")) return integer(weekdayFrom(m.day, firstDay));
    if (interval == QLatin1String("ww")) return integer(weekOfYear(m.day, p.year, firstDay, rule));
    if (interval == QLatin1String("h")) return integer(p.hour);
    if (interval == QLatin1String("n")) return integer(p.minute);
    if (interval == QLatin1String("s")) return integer(p.second);
    raise(kInvalidProcedureCall);
}

// A two-digit year falls in the window 1930 to 2029.
std::int64_t fourDigitYear(std::int64_t year) {
    if (year >= 0 && year <= 29) return year + 2000;
    if (year >= 30 && year <= 99) return year + 1900;
    return year;
}

// Months and days out of range roll over into the next or previous ones.
Variant DateSerial(Args a) {
    const std::int64_t year = fourDigitYear(longOf(a[0]));
    const std::int64_t month = longOf(a[1]);
    const std::int64_t day = longOf(a[2]);
    // Months are settled before days: month 14 of 2001 has index 24025, which is February 2002,
    // and day 0 then steps back from its first day to 31 January 2002.
    const std::int64_t monthIndex = year * 12 + (month - 1);
    const std::int64_t y = floorDiv(monthIndex, 12);
    if (y < 100 || y > 9999) raise(kInvalidProcedureCall);
    const auto first = static_cast<std::int64_t>(
        automation::makeOleDate(static_cast<int>(y), static_cast<int>(monthIndex - y * 12 + 1), 1));
    return dateFrom(first + day - 1, 0);
}

Variant TimeSerial(Args a) {
    // Widened to 64 bits before multiplying, since a large hour count times 3600 would overflow 32
    // bits. A total below zero borrows a day: -1 second is 23:59:59 on 1899-12-29.
    const std::int64_t seconds =
        std::int64_t(longOf(a[0])) * 3600 + std::int64_t(longOf(a[1])) * 60 + longOf(a[2]);
    return dateFrom(0, seconds);
}

Variant DateValue(Args a) {
    if (a[0].isNull()) return Variant::null();
    return dateFrom(momentOf(a[0].toDate()).day, 0);
}

Variant TimeValue(Args a) {
    if (a[0].isNull()) return Variant::null();
    // Because the seconds run forward, the stored value -1.25 gives 0.25, 06:00, rather than a
    // negative time.
    return dateFrom(0, momentOf(a[0].toDate()).seconds);
}

// The functions read the arguments below minArgs without testing that they exist, so a minimum
// here must not be lower than what its function indexes.
const Entry kEntries[] = {
    {"Now", 0, 0, Now},
    {"Date", 0, 0, Date},
    {"Time", 0, 0, Time},
    {"Timer", 0, 0, Timer},
    {"Year", 1, 1, datePart<&automation::DateParts::year>},
    {"Month", 1, 1, datePart<&automation::DateParts::month>},
    {"Day", 1, 1, datePart<&automation::DateParts::day>},
    {"Hour", 1, 1, datePart<&automation::DateParts::hour>},
    {"Minute", 1, 1, datePart<&automation::DateParts::minute>},
    {"Second", 1, 1, datePart<&automation::DateParts::second>},
    {"Weekday", 1, 2, Weekday},
    {"WeekdayName", 1, 3, WeekdayName},
    {"MonthName", 1, 2, MonthName},
    {"DateAdd", 3, 3, DateAdd},
    {"DateDiff", 3, 5, DateDiff},
    {"DatePart", 2, 4, DatePart},
    {"DateSerial", 3, 3, DateSerial},
    {"TimeSerial", 3, 3, TimeSerial},
    {"DateValue", 1, 1, DateValue},
    {"TimeValue", 1, 1, TimeValue},
};

} // namespace

std::span<const Entry> dateFunctions() {
    return kEntries;
}

} // namespace vbscript::builtins
