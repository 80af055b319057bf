/*
 * Checks the text that the Format functions produce for numbers, money, percentages and dates,
 * with English separators and names. Each row passes optional arguments by position, so a row that
 * sets a late one needs a placeholder for those before it.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

namespace {

// Stands for an argument left out of the call, so that its default applies while a later argument
// is still given.
Variant M() {
    return Variant::missing();
}

} // namespace

TEST(FormatFunctions, Numbers) {
    // Halves go away from zero here, unlike in Round: 1234.5 gives 1,235, and 1.005 gives 1.01
    // although its binary value lies just below the half. The minus sign goes when all digits
    // round to zero. For the switches, -1 is on, 0 is off and -2 keeps the default; currency puts
    // negatives in parentheses by default. FormatPercent multiplies by 100 first, so 1e307 leaves
    // the Double range.
    expectCases({
        {"FormatNumber", {D(1234.5)}, S("1,234.50")},
        {"FormatNumber", {D(1234.5), I(0)}, S("1,235")},
        {"FormatNumber", {D(-1234.567), I(2)}, S("-1,234.57")},
        {"FormatNumber", {D(-1234.567), I(2), M(), I(-1)}, S("(1,234.57)")},
        {"FormatNumber", {D(1234567), I(0), M(), M(), I(0)}, S("1234567")},
        {"FormatNumber", {D(0.5), I(1), I(0)}, S(".5")},
        {"FormatNumber", {D(0.5), I(1), I(-2)}, S("0.5")},
        {"FormatNumber", {D(1.005), I(2)}, S("1.01")},
        {"FormatNumber", {D(999.999), I(2)}, S("1,000.00")},
        {"FormatNumber", {D(-0.001), I(2)}, S("0.00")},
        {"FormatNumber", {I(0)}, S("0.00")},
        {"FormatNumber", {S("12")}, S("12.00")},
        {"FormatNumber", {D(1e20), I(0)}, S("100,000,000,000,000,000,000")},
        {"FormatNumber", {D(0.000123), I(5)}, S("0.00012")},
        fails("FormatNumber", {S("x")}, automation::errc::kTypeMismatch),
        fails("FormatNumber", {N()}, automation::errc::kInvalidUseOfNull),
        fails("FormatNumber", {I(1), I(-2)}, automation::errc::kInvalidProcedureCall),
        {"FormatCurrency", {D(1234.5)}, S("$1,234.50")},
        {"FormatCurrency", {I(-5)}, S("($5.00)")},
        {"FormatCurrency", {I(-5), I(2), M(), I(0)}, S("-$5.00")},
        {"FormatPercent", {D(0.256)}, S("25.60%")},
        {"FormatPercent", {D(-0.5), I(0)}, S("-50%")},
        {"FormatPercent", {D(0.125), I(1)}, S("12.5%")},
        fails("FormatPercent", {D(1e307)}, automation::errc::kOverflow),
    });
}

TEST(FormatFunctions, DatesAndTimes) {
    const Variant when = Dt(2001, 2, 3, 13, 5, 9);
    // Without a format number both date and time are written. Format 4 uses the 24-hour clock, the
    // other time forms the 12-hour one, in which the hour after midnight is 12. Numbers above 4
    // are refused.
    expectCases({
        {"FormatDateTime", {when}, S("2/3/2001 1:05:09 PM")},
        {"FormatDateTime", {when, I(1)}, S("Saturday, February 03, 2001")},
        {"FormatDateTime", {when, I(2)}, S("2/3/2001")},
        {"FormatDateTime", {when, I(3)}, S("1:05:09 PM")},
        {"FormatDateTime", {when, I(4)}, S("13:05")},
        {"FormatDateTime", {T(0, 5, 0), I(3)}, S("12:05:00 AM")},
        {"FormatDateTime", {S("2001-02-03"), I(2)}, S("2/3/2001")},
        fails("FormatDateTime", {when, I(5)}, automation::errc::kInvalidProcedureCall),
        fails("FormatDateTime", {S("junk")}, automation::errc::kTypeMismatch),
        fails("FormatDateTime", {N()}, automation::errc::kInvalidUseOfNull),
    });
}
