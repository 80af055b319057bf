/*
 * Checks numeric conversion, rounding and math functions through tables of calls, where the type
 * of a result matters as much as its value. The random number test stands apart: its calls share
 * the generator's state, so their order decides what each one returns.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

TEST(ConversionFunctions, TypedResultsAndErrors) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Range is checked after
    // rounding, so 32767.5 becomes 32768 and overflows an Integer, while 255.4 becomes 255 and
    // fits a Byte. CCur keeps four decimals, 1.2346 here. Hex width follows the argument's type:
    // -1 is FFFF as an Integer but FFFFFFFF as a Long or a Double, and 255.5 rounds to 256, hex
    // 100. Null passes through Hex but is an error for CInt, CStr and CDate.
    expectCases({
        {"CInt", {D(2.5)}, I(2)},
        {"CInt", {D(3.5)}, I(4)},
        {"CInt", {D(-2.5)}, I(-2)},
        {"CInt", {S("  12 ")}, I(12)},
        {"CInt", {E()}, I(0)},
        {"CInt", {B(true)}, I(-1)},
        fails("CInt", {D(32767.5)}, automation::errc::kOverflow),
        fails("CInt", {S("abc")}, automation::errc::kTypeMismatch),
        fails("CInt", {N()}, automation::errc::kInvalidUseOfNull),
        {"CLng", {D(2147483647.0)}, L(2147483647)},
        fails("CLng", {D(2147483648.0)}, automation::errc::kOverflow),
        {"CByte", {D(255.4)}, Y(255)},
        fails("CByte", {I(-1)}, automation::errc::kOverflow),
        {"CDbl", {S("1.5e3")}, D(1500)},
        {"CSng", {D(0.5)}, F(0.5f)},
        fails("CSng", {D(1e300)}, automation::errc::kOverflow),
        {"CCur", {D(1.23456)}, C(12346)},
        {"CBool", {I(0)}, B(false)},
        {"CBool", {D(0.1)}, B(true)},
        {"CBool", {S("true")}, B(true)},
        fails("CBool", {S("yes")}, automation::errc::kTypeMismatch),
        {"CStr", {B(true)}, S("True")},
        {"CStr", {D(1.5)}, S("1.5")},
        {"CStr", {E()}, S("")},
        fails("CStr", {N()}, automation::errc::kInvalidUseOfNull),
        {"CDate", {S("2001-02-03")}, Dt(2001, 2, 3)},
        {"CDate", {D(36925.5)}, Variant::fromDate(36925.5)},
        {"CDate", {S("10:30 PM")}, T(22, 30, 0)},
        fails("CDate", {S("not a date")}, automation::errc::kTypeMismatch),
        fails("CDate", {N()}, automation::errc::kInvalidUseOfNull),
        {"Hex", {I(255)}, S("FF")},
        {"Hex", {I(-1)}, S("FFFF")},
        {"Hex", {L(-1)}, S("FFFFFFFF")},
        {"Hex", {L(-32769)}, S("FFFF7FFF")},
        {"Hex", {D(-1)}, S("FFFFFFFF")},
        {"Hex", {D(255.5)}, S("100")},
        {"Hex", {S("16")}, S("10")},
        {"Hex", {E()}, S("0")},
        {"Hex", {N()}, N()},
        fails("Hex", {D(5e9)}, automation::errc::kOverflow),
        {"Oct", {I(8)}, S("10")},
        {"Oct", {I(-1)}, S("177777")},
    });
}

// The English thousands separator is read; True is all bits set, so a Byte
// takes it as 255; the #TRUE# and #FALSE# forms are Booleans.
TEST(ConversionFunctions, SeparatorsAndBooleans) {
    using namespace automation::errc;
    // A hex or octal text is read at the width of the target: &HFFFF is -1 for CInt, whose 16 bits
    // are all set, but 65535 for CLng. &H10000 needs a seventeenth bit, so CInt overflows. A comma
    // may neither lead the number nor follow the decimal point.
    expectCases({
        {"CLng", {S("1,000")}, L(1000)},
        {"CDbl", {S("-1,234.5")}, D(-1234.5)},
        {"CInt", {S("12,345")}, I(12345)},
        {"CInt", {S("&HFFFF")}, I(-1)},
        {"CInt", {S(" &H8000")}, I(-32768)},
        {"CInt", {S("&O177777")}, I(-1)},
        {"CLng", {S("&HFFFF")}, L(65535)},
        fails("CInt", {S("&H10000")}, kOverflow),
        fails("CLng", {S(",1")}, kTypeMismatch),
        fails("CLng", {S("1.000,5")}, kTypeMismatch),
        {"CByte", {B(true)}, Y(255)},
        {"CByte", {B(false)}, Y(0)},
        {"CBool", {S("#TRUE#")}, B(true)},
        {"CBool", {S("#false#")}, B(false)},
        {"Round", {B(true)}, B(true)},
        {"Round", {B(false), I(2)}, B(false)},
    });
}

TEST(MathFunctions, RoundingKeepsTheType) {
    // Int goes down and Fix goes towards zero, so -8.4 gives -9 and -8. The argument's type is
    // kept, with exceptions: a string is worked out as a Double, Empty counts as Integer 0, and
    // Abs of -32768 widens to Long because 32768 does not fit an Integer. Round takes halves to
    // the even digit, so 0.125 at two places gives 0.12. A Null number gives Null, but a Null
    // count of places is an error.
    expectCases({
        {"Int", {D(-8.4)}, D(-9)},
        {"Fix", {D(-8.4)}, D(-8)},
        {"Int", {D(8.7)}, D(8)},
        {"Fix", {D(8.7)}, D(8)},
        {"Int", {I(-3)}, I(-3)},
        {"Int", {S("-2.5")}, D(-3)},
        {"Int", {C(-15000)}, C(-20000)},
        {"Fix", {C(-15000)}, C(-10000)},
        {"Int", {F(-1.5f)}, F(-2.0f)},
        {"Int", {Variant::fromDate(36925.75)}, Variant::fromDate(36925)},
        {"Int", {E()}, I(0)},
        {"Int", {N()}, N()},
        fails("Int", {S("x")}, automation::errc::kTypeMismatch),
        {"Abs", {I(-5)}, I(5)},
        {"Abs", {I(-32768)}, L(32768)},
        {"Abs", {D(-1.5)}, D(1.5)},
        {"Abs", {B(true)}, I(1)},
        {"Abs", {N()}, N()},
        {"Round", {D(2.5)}, D(2)},
        {"Round", {D(3.5)}, D(4)},
        {"Round", {D(-2.5)}, D(-2)},
        {"Round", {D(1.2345), I(2)}, D(1.23)},
        {"Round", {D(1.255), I(1)}, D(1.3)},
        {"Round", {D(0.125), I(2)}, D(0.12)},
        {"Round", {I(7), I(2)}, I(7)},
        {"Round", {S("2.5")}, D(2)},
        {"Round", {C(25000)}, C(20000)},
        {"Round", {N()}, N()},
        fails("Round", {D(1.5), I(-1)}, automation::errc::kInvalidProcedureCall),
        fails("Round", {D(1.5), N()}, automation::errc::kInvalidUseOfNull),
    });
}

TEST(MathFunctions, DomainsAndSigns) {
    // RGB puts red in the lowest byte: 1, 2 and 3 make 1 + 2 * 256 + 3 * 65536, or 0x030201. Parts
    // above 255 are held at 255, while a negative part is refused. Exp of 710 overflows because
    // the largest Double is near e to the power 709.78.
    expectCases({
        {"Sgn", {D(-0.5)}, I(-1)},
        {"Sgn", {I(0)}, I(0)},
        {"Sgn", {S("3")}, I(1)},
        fails("Sgn", {N()}, automation::errc::kInvalidUseOfNull),
        {"Sqr", {I(16)}, D(4)},
        fails("Sqr", {I(-1)}, automation::errc::kInvalidProcedureCall),
        {"Exp", {I(0)}, D(1)},
        fails("Exp", {I(710)}, automation::errc::kOverflow),
        {"Log", {I(1)}, D(0)},
        fails("Log", {I(0)}, automation::errc::kInvalidProcedureCall),
        {"Sin", {I(0)}, D(0)},
        {"Cos", {I(0)}, D(1)},
        {"Tan", {I(0)}, D(0)},
        {"Atn", {I(0)}, D(0)},
        fails("Sqr", {N()}, automation::errc::kInvalidUseOfNull),
        {"RGB", {I(255), I(0), I(0)}, L(255)},
        {"RGB", {I(1), I(2), I(3)}, L(0x030201)},
        {"RGB", {I(300), I(0), I(300)}, L(0xFF00FF)},
        fails("RGB", {I(-1), I(0), I(0)}, automation::errc::kInvalidProcedureCall),
    });
}

TEST(MathFunctions, RandomSeriesRepeatsForTheSameSeed) {
    // Dereferences the result unchecked, so it suits only calls that are expected to succeed.
    auto next = [](std::vector<Variant> args) { return call("Rnd", std::move(args)).value->singleValue(); };
    // A negative argument seeds the generator, so the same one yields the same number each time.
    const float first = next({I(-3)});
    EXPECT_EQ(next({I(-3)}), first);
    // Zero repeats the last number without moving on, so this must come before any further draw.
    EXPECT_EQ(next({I(0)}), first);
    // As documented: Rnd with a negative argument right before Randomize n
    // makes the series repeatable; Randomize alone keeps part of the old seed.
    std::vector<float> series;
    next({I(-1)});
    call("Randomize", {I(42)});
    for (int i = 0; i < 5; ++i)
        series.push_back(next({}));
    // Repeats both seeding steps in the same order, which puts the generator back where the first
    // series began.
    next({I(-1)});
    call("Randomize", {I(42)});
    for (int i = 0; i < 5; ++i) {
        // The first series was drawn without an argument and this one with 1, so the comparison
        // also shows that both forms take the next number.
        const float value = next({I(1)});
        EXPECT_EQ(value, series[i]);
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
    // A generator stuck on one number would pass the comparison above; this catches it.
    EXPECT_NE(series[0], series[1]);
}
