/*
 * Checks the date functions against fixed calendar dates: reading fields, adding and counting
 * intervals, numbering weeks, and building dates from parts. Many rows sit on an edge such as a
 * month's end, a leap day, or the days around 30 December 1899, where date serials change sign.
 * The last test reads the real clock and so can check only types and ranges.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"

#include <limits>

using namespace builtins_test;

TEST(DateFunctions, Fields) {
    // The six fields all have different values, so a function that returns the wrong field cannot
    // pass by chance.
    const Variant when = Dt(2001, 2, 3, 13, 5, 9);
    // Before 30 December 1899 the serial is negative, but its fraction still counts forward from
    // midnight: 6:00 on the 29th is -1.25. Plain flooring would give the 28th at 18:00. Weekday
    // numbers depend on the first day of the week: 7 January 2001, a Sunday, is 1 by default and 7
    // when the week starts on Monday (2). WeekdayName numbers its days the same way, and a
    // left-out abbreviation argument means the full name.
    expectCases({
        {"Year", {when}, I(2001)},
        {"Month", {when}, I(2)},
        {"Day", {when}, I(3)},
        {"Hour", {when}, I(13)},
        {"Minute", {when}, I(5)},
        {"Second", {when}, I(9)},
        {"Year", {S("2001-02-03")}, I(2001)},
        {"Day", {Dt(1899, 12, 29, 6, 0, 0)}, I(29)},
        {"Hour", {Dt(1899, 12, 29, 6, 0, 0)}, I(6)},
        {"Year", {N()}, N()},
        fails("Year", {S("junk")}, automation::errc::kTypeMismatch),
        {"Weekday", {Dt(2001, 1, 7)}, I(1)},
        {"Weekday", {Dt(2001, 1, 6)}, I(7)},
        {"Weekday", {Dt(2001, 1, 7), I(2)}, I(7)},
        {"Weekday", {Dt(2001, 1, 8), I(2)}, I(1)},
        {"Weekday", {Dt(2001, 1, 7), I(0)}, I(1)},
        {"Weekday", {N()}, N()},
        fails("Weekday", {Dt(2001, 1, 7), I(8)}, automation::errc::kInvalidProcedureCall),
        {"WeekdayName", {I(1)}, S("Sunday")},
        {"WeekdayName", {I(7), B(true)}, S("Sat")},
        {"WeekdayName", {I(1), B(false), I(2)}, S("Monday")},
        {"WeekdayName", {I(7), Variant::missing(), I(2)}, S("Sunday")},
        fails("WeekdayName", {I(0)}, automation::errc::kInvalidProcedureCall),
        {"MonthName", {I(2)}, S("February")},
        {"MonthName", {I(12), B(true)}, S("Dec")},
        fails("MonthName", {I(13)}, automation::errc::kInvalidProcedureCall),
        fails("MonthName", {N()}, automation::errc::kInvalidUseOfNull),
    });
}

TEST(DateFunctions, DateAdd) {
    // Adding months or years keeps the day where it can and otherwise takes the month's last day:
    // 31 January plus a month is 28 February in 2001 and 29 February in 2004. A quarter is three
    // months. "d", "y" and "w" all add single days; only "ww" adds weeks. A fractional count is
    // cut, so 1.9 days adds one. Results past the year 9999 are refused. A Null date gives Null,
    // but a Null count is an error.
    expectCases({
        {"DateAdd", {S("m"), I(1), Dt(2001, 1, 31)}, Dt(2001, 2, 28)},
        {"DateAdd", {S("m"), I(1), Dt(2004, 1, 31)}, Dt(2004, 2, 29)},
        {"DateAdd", {S("M"), I(-1), Dt(2001, 3, 31, 10, 0, 0)}, Dt(2001, 2, 28, 10, 0, 0)},
        {"DateAdd", {S("m"), I(13), Dt(2001, 1, 15)}, Dt(2002, 2, 15)},
        {"DateAdd", {S("yyyy"), I(1), Dt(2004, 2, 29)}, Dt(2005, 2, 28)},
        {"DateAdd", {S("q"), I(1), Dt(2001, 1, 31)}, Dt(2001, 4, 30)},
        {"DateAdd", {S("d"), I(1), Dt(2001, 12, 31)}, Dt(2002, 1, 1)},
        {"DateAdd", {S("y"), I(-1), Dt(2001, 1, 1)}, Dt(2000, 12, 31)},
        {"DateAdd", {S("w"), I(1), Dt(2001, 1, 6)}, Dt(2001, 1, 7)},
        {"DateAdd", {S("ww"), I(2), Dt(2001, 1, 1)}, Dt(2001, 1, 15)},
        {"DateAdd", {S("h"), I(25), Dt(2001, 1, 1, 10, 0, 0)}, Dt(2001, 1, 2, 11, 0, 0)},
        {"DateAdd", {S("n"), I(-30), Dt(2001, 1, 1, 0, 10, 0)}, Dt(2000, 12, 31, 23, 40, 0)},
        {"DateAdd", {S("s"), I(61), Dt(2001, 1, 1)}, Dt(2001, 1, 1, 0, 1, 1)},
        {"DateAdd", {S("h"), I(1), Dt(1899, 12, 29, 6, 0, 0)}, Dt(1899, 12, 29, 7, 0, 0)},
        {"DateAdd", {S("d"), D(1.9), Dt(2001, 1, 1)}, Dt(2001, 1, 2)},
        {"DateAdd", {S("d"), I(1), S("2001-02-03")}, Dt(2001, 2, 4)},
        {"DateAdd", {S("d"), I(1), N()}, N()},
        fails("DateAdd", {S("x"), I(1), Dt(2001, 1, 1)}, automation::errc::kInvalidProcedureCall),
        fails("DateAdd", {S("yyyy"), I(8000), Dt(2001, 1, 1)}, automation::errc::kInvalidProcedureCall),
        fails("DateAdd", {S("d"), N(), Dt(2001, 1, 1)}, automation::errc::kInvalidUseOfNull),
    });
}

TEST(DateFunctions, DateAddWithAnIntervalCountThatIsNoNumberOverflows) {
    // NaN compares false with every limit, so a check that only asks whether the count is too
    // large or too small would let it through.
    const Outcome outcome =
        call("DateAdd", {S("d"), D(std::numeric_limits<double>::quiet_NaN()), Dt(2001, 1, 1)});
    EXPECT_EQ(outcome.error, automation::errc::kOverflow);
}

// The result is the number of boundaries crossed, not the time elapsed: 23:00 to 1:00 is two hours
// but crosses one midnight, so "d" gives 1. Swapping the dates turns the sign.
TEST(DateFunctions, DateDiffCountsBoundaries) {
    // "w" counts full spans of seven days and "ww" counts week starts. From 1 to 14 January 2001
    // there are 13 days, so "w" gives 1, while "ww" passes the Sundays 7 and 14 and gives 2. With
    // weeks starting on Monday only the 8th counts, as the first date itself is left out. Seconds
    // from year 100 to 9999 number about 312 billion, too many for a Long.
    expectCases({
        {"DateDiff", {S("d"), Dt(2001, 1, 1, 23, 0, 0), Dt(2001, 1, 2, 1, 0, 0)}, L(1)},
        {"DateDiff", {S("d"), Dt(2001, 1, 2), Dt(2001, 1, 1)}, L(-1)},
        {"DateDiff", {S("yyyy"), Dt(2000, 12, 31), Dt(2001, 1, 1)}, L(1)},
        {"DateDiff", {S("q"), Dt(2001, 3, 31), Dt(2001, 4, 1)}, L(1)},
        {"DateDiff", {S("m"), Dt(2001, 1, 31), Dt(2001, 2, 1)}, L(1)},
        {"DateDiff", {S("w"), Dt(2001, 1, 1), Dt(2001, 1, 14)}, L(1)},
        {"DateDiff", {S("w"), Dt(2001, 1, 6), Dt(2001, 1, 7)}, L(0)},
        {"DateDiff", {S("ww"), Dt(2001, 1, 6), Dt(2001, 1, 7)}, L(1)},
        {"DateDiff", {S("ww"), Dt(2001, 1, 1), Dt(2001, 1, 14)}, L(2)},
        {"DateDiff", {S("ww"), Dt(2001, 1, 1), Dt(2001, 1, 14), I(2)}, L(1)},
        {"DateDiff", {S("ww"), Dt(2001, 1, 14), Dt(2001, 1, 1)}, L(-2)},
        {"DateDiff", {S("h"), T(10, 59, 59), T(11, 0, 0)}, L(1)},
        {"DateDiff", {S("n"), Dt(1899, 12, 29, 23, 59, 0), Dt(1899, 12, 30, 0, 1, 0)}, L(2)},
        {"DateDiff", {S("s"), Dt(2001, 1, 1), Dt(2001, 1, 2)}, L(86400)},
        {"DateDiff", {S("d"), N(), Dt(2001, 1, 2)}, N()},
        fails("DateDiff", {S("z"), Dt(2001, 1, 1), Dt(2001, 1, 2)}, automation::errc::kInvalidProcedureCall),
        fails("DateDiff", {S("s"), Dt(100, 1, 1), Dt(9999, 1, 1)}, automation::errc::kOverflow),
    });
}

TEST(DateFunctions, DatePartWeeksAndDays) {
    // The fourth argument picks week 1. By default it is the week holding 1 January. With 2 it is
    // the first week having at least four days in the year: 1 January 2005 is a Saturday, so its
    // Monday-based week has only two and counts as week 53 of the year before. With 3 it is the
    // first full week, 2 to 8 January 2005 for weeks starting on Sunday. A value of 4 is refused.
    expectCases({
        {"DatePart", {S("yyyy"), Dt(2001, 5, 1)}, I(2001)},
        {"DatePart", {S("q"), Dt(2001, 5, 1)}, I(2)},
        {"DatePart", {S("y"), Dt(2001, 2, 1)}, I(32)},
        {"DatePart", {S("w"), Dt(2001, 1, 7)}, I(1)},
        {"DatePart", {S("w"), Dt(2001, 1, 7), I(2)}, I(7)},
        {"DatePart", {S("ww"), Dt(2001, 1, 1)}, I(1)},
        {"DatePart", {S("ww"), Dt(2001, 12, 31)}, I(53)},
        {"DatePart", {S("ww"), Dt(2005, 1, 1), I(2), I(2)}, I(53)},
        {"DatePart", {S("ww"), Dt(2005, 1, 3), I(2), I(2)}, I(1)},
        {"DatePart", {S("ww"), Dt(2005, 1, 8), I(1), I(3)}, I(1)},
        {"DatePart", {S("h"), Dt(2001, 1, 1, 13, 5, 9)}, I(13)},
        {"DatePart", {S("s"), Dt(2001, 1, 1, 13, 5, 9)}, I(9)},
        {"DatePart", {S("d"), N()}, N()},
        fails("DatePart", {S("ww"), Dt(2001, 1, 1), I(1), I(4)}, automation::errc::kInvalidProcedureCall),
    });
}

TEST(DateFunctions, SerialsAndValues) {
    // Parts out of range carry over: month 14 of 2001 is February 2002, and day 0 is the last day
    // of the month before. Years 0 to 29 fall in the 2000s and 30 to 99 in the 1900s, while 100 is
    // taken as it stands. In TimeSerial, 25 hours runs into 31 December 1899, and -1 hour falls
    // back to 23:00 on the 29th. DateValue drops the time and TimeValue the date.
    expectCases({
        {"DateSerial", {I(2001), I(2), I(3)}, Dt(2001, 2, 3)},
        {"DateSerial", {I(2001), I(14), I(1)}, Dt(2002, 2, 1)},
        {"DateSerial", {I(2001), I(3), I(0)}, Dt(2001, 2, 28)},
        {"DateSerial", {I(2001), I(1), I(-1)}, Dt(2000, 12, 30)},
        {"DateSerial", {I(2001), I(0), I(1)}, Dt(2000, 12, 1)},
        {"DateSerial", {I(99), I(1), I(1)}, Dt(1999, 1, 1)},
        {"DateSerial", {I(30), I(1), I(1)}, Dt(1930, 1, 1)},
        {"DateSerial", {I(29), I(12), I(31)}, Dt(2029, 12, 31)},
        {"DateSerial", {I(0), I(6), I(15)}, Dt(2000, 6, 15)},
        {"DateSerial", {I(5), I(13), I(1)}, Dt(2006, 1, 1)},
        {"DateSerial", {I(100), I(1), I(1)}, Dt(100, 1, 1)},
        {"DateSerial", {S("2001"), D(2.4), I(3)}, Dt(2001, 2, 3)},
        fails("DateSerial", {I(10000), I(1), I(1)}, automation::errc::kInvalidProcedureCall),
        fails("DateSerial", {I(-5), I(1), I(1)}, automation::errc::kInvalidProcedureCall),
        fails("DateSerial", {N(), I(1), I(1)}, automation::errc::kInvalidUseOfNull),
        {"TimeSerial", {I(10), I(90), I(0)}, T(11, 30, 0)},
        {"TimeSerial", {I(25), I(0), I(0)}, Dt(1899, 12, 31, 1, 0, 0)},
        {"TimeSerial", {I(-1), I(0), I(0)}, Dt(1899, 12, 29, 23, 0, 0)},
        {"TimeSerial", {I(0), I(0), I(-1)}, Dt(1899, 12, 29, 23, 59, 59)},
        {"DateValue", {S("2/3/2001 10:30")}, Dt(2001, 2, 3)},
        {"DateValue", {Dt(2001, 2, 3, 10, 30, 0)}, Dt(2001, 2, 3)},
        {"TimeValue", {S("2/3/2001 10:30 PM")}, T(22, 30, 0)},
        {"DateValue", {N()}, N()},
        fails("DateValue", {S("nonsense")}, automation::errc::kTypeMismatch),
    });
}

TEST(DateFunctions, ClockReadingsHaveTheirTypes) {
    // The values cannot be known beforehand, so each reading is taken once and then checked for
    // its type and limits.
    const Variant now = *call("Now", {}).value;
    const Variant today = *call("Date", {}).value;
    const Variant time = *call("Time", {}).value;
    const Variant timer = *call("Timer", {}).value;
    EXPECT_EQ(now.type(), VarType::Date);
    EXPECT_EQ(today.type(), VarType::Date);
    // A whole number means that Date carries no time of day.
    EXPECT_EQ(today.dateValue(), std::floor(today.dateValue()));
    EXPECT_LE(today.dateValue(), now.dateValue());
    EXPECT_EQ(time.type(), VarType::Date);
    // Time alone is a fraction of a day on day zero, so it must stay below 1.
    EXPECT_GE(time.dateValue(), 0.0);
    EXPECT_LT(time.dateValue(), 1.0);
    EXPECT_EQ(timer.type(), VarType::Single);
    EXPECT_GE(timer.singleValue(), 0.0f);
    // Timer counts seconds since midnight, and a day has 86400 of them.
    EXPECT_LT(timer.singleValue(), 86400.0f);
}
