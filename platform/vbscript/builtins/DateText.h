#pragma once

#include <QString>

// Dates as text in the forms FormatDateTime, MonthName and WeekdayName give,
// with the English (United States) names and order on every machine.
namespace vbscript::builtins {

QString monthName(int month, bool abbreviated);     // month 1..12
QString weekdayName(int weekday, bool abbreviated); // 1 = Sunday .. 7

QString longDateText(double date);  // Saturday, February 03, 2001
QString shortDateText(double date); // 2/3/2001
QString longTimeText(double date);  // 1:05:09 PM
QString shortTimeText(double date); // 13:05

} // namespace vbscript::builtins
