/*
 * Checks how Variants convert to numbers, text, Booleans, dates and objects, and how they store
 * and share what they hold. Most conversions run through one table: each row names an input, a
 * converter that returns the result as text, and the expected text or error number, and run turns
 * a thrown error into an Outcome. The remaining tests cover object references, ByRef chains, copy
 * on write, and type numbers and names.
 */
#include "automation/MemberTable.h"
#include "automation/OleDate.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

#include <functional>

using namespace automation;

namespace {

// Outcome of one conversion: the value it gave as text, or the error number.
struct Outcome {
    // Stays empty when the conversion failed.
    QString text;
    int error = 0;
};

// Only VbError is turned into an Outcome; another exception leaves the helper and fails the test.
template <class F>
Outcome run(F convert) {
    try {
        return {convert(), 0};
    } catch (const VbError &e) {
        return {{}, e.number()};
    }
}

// The result is compared as text so that conversions with different result types fit in one table.
struct ConversionCase {
    const char *name;
    Variant input;
    std::function<QString(const Variant &)> convert;
    QString expected; // when error is 0
    int error;
};

const auto kCint = [](const Variant &v) { return QString::number(v.toInt16()); };
// 2147483647.5 rounds to 2147483648, one past the largest Int32, and overflows; 40000 is too big
// for toInt16 but fits here.
const auto kClng = [](const Variant &v) { return QString::number(v.toInt32()); };
// 254.5 rounds to 254, while 255.5 rounds to 256 and overflows. A negative number is refused too
// and does not wrap round.
const auto kCbyte = [](const Variant &v) { return QString::number(v.toByte()); };
const auto kCdbl = [](const Variant &v) { return formatDouble(v.toDouble()); };
// 1e39 lies beyond the largest Single, about 3.4e38, and must overflow instead of turning into
// infinity.
const auto kCsng = [](const Variant &v) { return formatSingle(v.toSingle()); };
// Currency counts ten-thousandths and rounds halves to even: 1.03125 is 10312.5 units and gives
// 1.0312, and 1.09375 is 10937.5 units and gives 1.0938. Both inputs are exact in binary, so they
// are true ties. 1e16 would need 1e20 units, more than 64 bits can hold.
const auto kCcur = [](const Variant &v) { return formatCurrency(v.toCurrency()); };
// Any number but zero is True, with no rounding first, so 0.1 counts as True. Text must be a
// number or a Boolean word; "yes" is a type mismatch.
const auto kCbool = [](const Variant &v) {
    return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
};
// A Double shows at most 15 significant digits, so 1234567890123456 becomes 1.23456789012346E+15;
// a Single shows 7, so 12345678 becomes 1.234568E+07. Small numbers change to an exponent between
// 0.0001 and 0.00001, which prints as 1E-05.
const auto kCstr = [](const Variant &v) { return v.toString(); };
// Day 0 is 12/30/1899, so 2.5 is noon on 1/1/1900. Before day 0 the fraction still counts forward
// from midnight: -1.25 is 6 AM on 12/29/1899. In text the month comes first unless that is
// impossible, so 13/1/2020 is 13 January, and two-digit years up to 29 fall in the 2000s, from 30
// in the 1900s.
const auto kCdate = [](const Variant &v) { return formatDate(v.toDate()); };

Variant d(double v) {
    return Variant::fromDouble(v);
}
Variant s(const char *t) {
    return Variant::fromString(QString::fromUtf8(t));
}

// An object whose default member gives 7.
class Seven final : public Scriptable<Seven> {
public:
    static const MemberTable<Seven> &members() {
        static const auto table =
            MemberTable<Seven>("Seven").property("Value", [](Seven &) { return int16_t(7); }).asDefault();
        return table;
    }
};

TEST(VariantConversion, FollowsTheRuntimeRules) {
    // Empty converts to 0, False or "", while Null is an error for each converter it is tried
    // with. Text is trimmed and read as a number before rounding, so "12.5" gives 12 and "&H1F"
    // gives 16 + 15 = 31, but a decimal comma is refused. fromCurrency takes the raw count, so
    // 25000 is 2.5 and rounds to 2. An object is converted through its default member.
    const ConversionCase cases[] = {
        // Integer conversions round half to even and check their range.
        {"CInt 2.5", d(2.5), kCint, "2", 0},
        {"CInt 3.5", d(3.5), kCint, "4", 0},
        {"CInt -2.5", d(-2.5), kCint, "-2", 0},
        {"CInt 2.6", d(2.6), kCint, "3", 0},
        {"CInt 32767.4", d(32767.4), kCint, "32767", 0},
        {"CInt 32767.5 overflows", d(32767.5), kCint, {}, automation::errc::kOverflow},
        {"CInt -32768.5 rounds to even", d(-32768.5), kCint, "-32768", 0},
        {"CInt -32769", Variant::fromInt32(-32769), kCint, {}, automation::errc::kOverflow},
        {"CInt Single 32767.5", Variant::fromSingle(32767.5f), kCint, {}, automation::errc::kOverflow},
        {"CInt Empty", Variant(), kCint, "0", 0},
        {"CInt Null", Variant::null(), kCint, {}, automation::errc::kInvalidUseOfNull},
        {"CInt True", Variant::fromBool(true), kCint, "-1", 0},
        {"CInt text", s(" 12 "), kCint, "12", 0},
        {"CInt text with fraction", s("12.5"), kCint, "12", 0},
        {"CInt text exponent", s("1.5e2"), kCint, "150", 0},
        {"CInt hex text", s("&H1F"), kCint, "31", 0},
        {"CInt empty text", s(""), kCint, {}, automation::errc::kTypeMismatch},
        {"CInt word", s("abc"), kCint, {}, automation::errc::kTypeMismatch},
        {"CInt True text", s("True"), kCint, {}, automation::errc::kTypeMismatch},
        {"CInt comma decimal", s("1,5"), kCint, {}, automation::errc::kTypeMismatch},
        {"CInt Currency", Variant::fromCurrency(25000), kCint, "2", 0},
        {"CInt object default", Variant::fromObject(makeRef<Seven>()), kCint, "7", 0},
        {"CInt Nothing", Variant::nothing(), kCint, {}, automation::errc::kObjectVariableNotSet},
        {"CInt array", Variant::fromArray(SafeArray({{0, 2}})), kCint, {}, automation::errc::kTypeMismatch},
        {"CInt Error value", Variant::fromError(5), kCint, {}, automation::errc::kTypeMismatch},
        {"CLng 2147483647.5", d(2147483647.5), kClng, {}, automation::errc::kOverflow},
        {"CLng 40000", d(40000), kClng, "40000", 0},
        {"CByte 255.5 rounds to 256", d(255.5), kCbyte, {}, automation::errc::kOverflow},
        {"CByte -1", Variant::fromInt16(-1), kCbyte, {}, automation::errc::kOverflow},
        {"CByte 254.5", d(254.5), kCbyte, "254", 0},
        // Floating point and currency.
        {"CDbl text", s("-1.25E-3"), kCdbl, "-0.00125", 0},
        {"CDbl Empty", Variant(), kCdbl, "0", 0},
        {"CDbl Null", Variant::null(), kCdbl, {}, automation::errc::kInvalidUseOfNull},
        {"CDbl date", Variant::fromDate(1.5), kCdbl, "1.5", 0},
        {"CSng 1e39", d(1e39), kCsng, {}, automation::errc::kOverflow},
        {"CSng 0.1", d(0.1), kCsng, "0.1", 0},
        {"CCur rounds half down to even", d(1.03125), kCcur, "1.0312", 0},
        {"CCur rounds half up to even", d(1.09375), kCcur, "1.0938", 0},
        {"CCur 1.5", d(1.5), kCcur, "1.5", 0},
        {"CCur negative", d(-2.25), kCcur, "-2.25", 0},
        {"CCur 1e16", d(1e16), kCcur, {}, automation::errc::kOverflow},
        // Booleans.
        {"CBool 0", Variant::fromInt16(0), kCbool, "False", 0},
        {"CBool 0.1", d(0.1), kCbool, "True", 0},
        {"CBool text true", s("true"), kCbool, "True", 0},
        {"CBool text number", s("0"), kCbool, "False", 0},
        {"CBool word", s("yes"), kCbool, {}, automation::errc::kTypeMismatch},
        {"CBool Null", Variant::null(), kCbool, {}, automation::errc::kInvalidUseOfNull},
        {"CBool Empty", Variant(), kCbool, "False", 0},
        // Text.
        {"CStr Empty", Variant(), kCstr, "", 0},
        {"CStr Null", Variant::null(), kCstr, {}, automation::errc::kInvalidUseOfNull},
        {"CStr True", Variant::fromBool(true), kCstr, "True", 0},
        {"CStr Integer", Variant::fromInt16(-5), kCstr, "-5", 0},
        {"CStr 1/3", d(1.0 / 3.0), kCstr, "0.333333333333333", 0},
        {"CStr 15 digits", d(123456789012345.0), kCstr, "123456789012345", 0},
        {"CStr 1E+15", d(1e15), kCstr, "1E+15", 0},
        {"CStr 16 digits", d(1234567890123456.0), kCstr, "1.23456789012346E+15", 0},
        {"CStr 0.0001", d(0.0001), kCstr, "0.0001", 0},
        {"CStr 0.00001", d(0.00001), kCstr, "1E-05", 0},
        {"CStr 1.5E-07", d(1.5e-7), kCstr, "1.5E-07", 0},
        {"CStr -0", d(-0.0), kCstr, "0", 0},
        {"CStr Single", Variant::fromSingle(1.1f), kCstr, "1.1", 0},
        {"CStr Single 8 digits", Variant::fromSingle(12345678.0f), kCstr, "1.234568E+07", 0},
        {"CStr Currency", Variant::fromCurrency(-15000), kCstr, "-1.5", 0},
        {"CStr date only", Variant::fromDate(makeOleDate(2024, 1, 5)), kCstr, "1/5/2024", 0},
        {"CStr time only", Variant::fromDate(makeOleTime(22, 30, 5)), kCstr, "10:30:05 PM", 0},
        {"CStr midnight day 0", Variant::fromDate(0), kCstr, "12:00:00 AM", 0},
        {"CStr date and time", Variant::fromDate(makeOleDate(1999, 12, 31) + makeOleTime(0, 0, 1)), kCstr,
         "12/31/1999 12:00:01 AM", 0},
        {"CStr before day 0", Variant::fromDate(-1.25), kCstr, "12/29/1899 6:00:00 AM", 0},
        {"CStr object default", Variant::fromObject(makeRef<Seven>()), kCstr, "7", 0},
        {"CStr Error value", Variant::fromError(5), kCstr, {}, automation::errc::kTypeMismatch},
        // Dates.
        {"CDate US text", s("1/5/2024"), kCdate, "1/5/2024", 0},
        {"CDate ISO text", s("2024-01-05 13:04"), kCdate, "1/5/2024 1:04:00 PM", 0},
        {"CDate month name", s("March 3, 2001"), kCdate, "3/3/2001", 0},
        {"CDate day month year", s("3 Mar 2001"), kCdate, "3/3/2001", 0},
        {"CDate day first when month impossible", s("13/1/2020"), kCdate, "1/13/2020", 0},
        {"CDate two-digit year", s("1/1/29"), kCdate, "1/1/2029", 0},
        {"CDate two-digit year last century", s("1/1/30"), kCdate, "1/1/1930", 0},
        {"CDate time text", s("7:15 am"), kCdate, "7:15:00 AM", 0},
        {"CDate 12 AM", s("12:00:00 AM"), kCdate, "12:00:00 AM", 0},
        {"CDate impossible day", s("2/30/2023"), kCdate, {}, automation::errc::kTypeMismatch},
        {"CDate word", s("soon"), kCdate, {}, automation::errc::kTypeMismatch},
        {"CDate number text", s("2.5"), kCdate, "1/1/1900 12:00:00 PM", 0},
        {"CDate out of range", d(3e6), kCdate, {}, automation::errc::kOverflow},
        {"CDate Null", Variant::null(), kCdate, {}, automation::errc::kInvalidUseOfNull},
    };
    for (const auto &c : cases) {
        const Outcome outcome = run([&] { return c.convert(c.input); });
        EXPECT_EQ(outcome.error, c.error) << c.name;
        // A row that expects an error has no text to compare, so only its number is checked.
        if (c.error == 0) EXPECT_EQ(outcome.text, c.expected) << c.name;
    }
}

TEST(VariantConversion, ObjectConversionRequiresAnObject) {
    // The text returned by the lambda only satisfies run, which needs a QString; what matters is
    // that toObject throws for an Integer.
    EXPECT_EQ(run([] { return Variant::fromInt16(1).toObject() ? QString("x") : QString(); }).error,
              automation::errc::kObjectRequired);
    // Nothing is still an object reference, just an empty one, so this conversion succeeds.
    EXPECT_TRUE(Variant::nothing().toObject().isNothing());
}

TEST(VariantConversion, ByRefReadsAndWritesItsTarget) {
    Variant target = Variant::fromInt16(5);
    Variant ref = Variant::byRef(&target);
    // A reference to a reference: reading and assigning follow the chain to target, and type
    // reports what is found at its end.
    Variant refToRef = Variant::byRef(&ref);
    EXPECT_EQ(ref.type(), VarType::Integer);
    EXPECT_EQ(refToRef.toInt32(), 5);
    refToRef.assign(Variant::fromString("changed"));
    EXPECT_EQ(target, Variant::fromString("changed"));
    // ref was not changed itself; it reads as text because target now holds text.
    EXPECT_TRUE(ref.isString());
}

TEST(VariantConversion, CopiesShareTextAndArraysUntilWritten) {
    Variant a = Variant::fromArray(SafeArray::fromList({Variant::fromInt16(1), Variant::fromInt16(2)}));
    Variant b = a;
    EXPECT_EQ(a, b); // same storage
    // Asking for writable access gives b an array of its own before the write, so a keeps the
    // number 2 at this index.
    b.arrayRef().at(1) = Variant::fromString("two");
    EXPECT_EQ(a.arrayValue().at(1), Variant::fromInt16(2));
    EXPECT_EQ(b.arrayValue().at(1), Variant::fromString("two"));
    EXPECT_FALSE(a == b);

    // Assigning a Variant from inside itself (an element of its own array).
    Variant nested = Variant::fromArray(SafeArray::fromList({Variant::fromString("inner")}));
    // The source element lives in the array that this assignment replaces, so its value has to be
    // secured before that array is released.
    nested = nested.arrayValue().at(0);
    EXPECT_EQ(nested, Variant::fromString("inner"));
}

TEST(VariantConversion, TypeNumbersAndNames) {
    // The numbers are those of the OLE variant types, so they must not shift when a type is added.
    // An array of Variants is the array flag 8192 plus 12, which makes 8204. Nothing and a live
    // object share number 9 but differ in name: the object answers with the name given to its
    // member table.
    const struct {
        Variant value;
        int varType;
        const char *typeName;
    } cases[] = {
        {Variant(), 0, "Empty"},
        {Variant::null(), 1, "Null"},
        {Variant::fromInt16(1), 2, "Integer"},
        {Variant::fromInt32(1), 3, "Long"},
        {Variant::fromSingle(1), 4, "Single"},
        {Variant::fromDouble(1), 5, "Double"},
        {Variant::fromCurrency(1), 6, "Currency"},
        {Variant::fromDate(1), 7, "Date"},
        {Variant::fromString("x"), 8, "String"},
        {Variant::nothing(), 9, "Nothing"},
        {Variant::fromObject(makeRef<Seven>()), 9, "Seven"},
        {Variant::fromError(5), 10, "Error"},
        {Variant::fromBool(false), 11, "Boolean"},
        {Variant::fromByte(1), 17, "Byte"},
        {Variant::fromArray(SafeArray({{0, 1}})), 8204, "Variant()"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(int(c.value.type()), c.varType) << c.typeName;
        EXPECT_EQ(typeName(c.value), QString::fromLatin1(c.typeName));
    }
    // Arrays and argument lists hold Variants by value, so each added byte is paid for once per
    // element.
    EXPECT_LE(sizeof(Variant), 32u);
}

} // namespace
