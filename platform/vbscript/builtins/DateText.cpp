/*
 * Turns stored dates into fixed English text. The four date and time forms split the number into
 * calendar parts with splitOleDate and join those parts, with names taken from two tables; no
 * locale setting is consulted.
 */
#include "vbscript/builtins/DateText.h"

#include "automation/OleDate.h"

namespace vbscript::builtins {
namespace {

const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// The month is used as an index without a check, so the caller must keep it within 1 to 12, as
// MonthName does before calling.
QString monthName(int month, bool abbreviated) {
    const QString name = QString::fromLatin1(kMonths[month - 1]);
    return abbreviated ? name.left(3) : name;
}

QString weekdayName(int weekday, bool abbreviated) {
    const QString name = QString::fromLatin1(kWeekdays[weekday - 1]);
    return abbreviated ? name.left(3) : name;
}

QString longDateText(double date) {
    const automation::DateParts p = automation::splitOleDate(date);
    return QStringLiteral("%1, %2 %3, %4")
        .arg(weekdayName(p.weekday, false), monthName(p.month, false), twoDigits(p.day))
        .arg(p.year);
}

QString shortDateText(double date) {
    const automation::DateParts p = automation::splitOleDate(date);
    return QStringLiteral("%1/%2/%3").arg(p.month).arg(p.day).arg(p.year);
}

QString longTimeText(double date) {
    const automation::DateParts p = automation::splitOleDate(date);
    // Hours 0 and 12 both read 12 on a twelve-hour clock, where the plain remainder would give 0;
    // 13 becomes 1 and 23 becomes 11.
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    return QStringLiteral("%1:%2:%3 %4")
        .arg(hour12)
        .arg(twoDigits(p.minute), twoDigits(p.second),
             p.hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

QString shortTimeText(double date) {
    const automation::DateParts p = automation::splitOleDate(date);
    return twoDigits(p.hour) + QLatin1Char(':') + twoDigits(p.minute);
}

} // namespace vbscript::builtins
