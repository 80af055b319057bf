/*
 * Checks the ordering that compare gives for pairs of Variants of equal or different types. A
 * table holds the operands, the text-compare flag and the expected outcome, and one loop turns an
 * ordering, a Null result or a thrown error into a single number to check. A separate test covers
 * Nothing, which fails with an error of its own.
 */
#include "automation/MemberTable.h"
#include "automation/Variant.h"
#include "automation/VbError.h"

#include <gtest/gtest.h>

using namespace automation;

namespace {

class Seven final : public Scriptable<Seven> {
public:
    static const MemberTable<Seven> &members() {
        static const auto table =
            MemberTable<Seven>().property("Value", [](Seven &) { return int16_t(7); }).asDefault();
        return table;
    }
};

Variant s(const char *t) {
    return Variant::fromString(QString::fromUtf8(t));
}
Variant i(int16_t v) {
    return Variant::fromInt16(v);
}

// Lies outside -1 to 1 and differs from the error number below, so all outcomes fit in one int.
constexpr int kNull = 99; // the comparison gives Null
constexpr int kError13 = 13;

TEST(VariantCompare, MixedTypesCompareAsTheRuntimeDoes) {
    // Empty acts as 0 beside a number and as "" beside text, so it is greater than -1. A number
    // sorts before text whatever the two say: 5 is less than "5", and "1" is greater than 100.
    // Currency counts ten-thousandths, so 30001 means 3.0001 and is greater than 3. A binary
    // compare uses character codes: "a" (97) follows "B" (66), while ignoring case puts it first.
    const struct {
        const char *name;
        Variant a;
        Variant b;
        bool text;
        int expected; // -1, 0, 1, kNull, or an error number
    } cases[] = {
        {"numbers", i(1), i(2), false, -1},
        {"Integer and Double", i(2), Variant::fromDouble(2.0), false, 0},
        {"Long and Currency", Variant::fromInt32(3), Variant::fromCurrency(30001), false, -1},
        {"large Longs exactly", Variant::fromInt32(2147483647), Variant::fromInt32(2147483646), false, 1},
        {"Date and Double", Variant::fromDate(2.5), Variant::fromDouble(2.5), false, 0},
        {"True is -1", Variant::fromBool(true), i(-1), false, 0},
        {"Empty and 0", Variant(), i(0), false, 0},
        {"Empty and -1", Variant(), i(-1), false, 1},
        {"Empty and Empty", Variant(), Variant(), false, 0},
        {"Empty and empty text", Variant(), s(""), false, 0},
        {"text \"12\" and Empty", s("12"), Variant(), false, 1},
        {"number before text", i(5), s("5"), false, -1},
        {"text after number", s("1"), Variant::fromDouble(100), false, 1},
        {"Boolean before text", Variant::fromBool(false), s(""), false, -1},
        {"binary compare by code", s("a"), s("B"), false, 1},
        {"text compare ignores case", s("a"), s("B"), true, -1},
        {"text compare equal", s("Door"), s("dOOR"), true, 0},
        {"binary compare differs in case", s("Door"), s("door"), false, -1},
        {"prefix is less", s("ab"), s("abc"), false, -1},
        {"Null left", Variant::null(), i(1), false, kNull},
        {"Null right", s("x"), Variant::null(), false, kNull},
        {"Null both", Variant::null(), Variant::null(), false, kNull},
        {"Null against Empty", Variant(), Variant::null(), false, kNull},
        {"object default value", Variant::fromObject(makeRef<Seven>()), i(7), false, 0},
        {"array", Variant::fromArray(SafeArray({{0, 1}})), i(0), false, kError13},
    };
    for (const auto &c : cases) {
        int result = 0;
        try {
            const auto r = compare(c.a, c.b, c.text);
            // compare returns no value when either side is Null, which is a result and not an
            // error.
            result = r ? *r : kNull;
        } catch (const VbError &e) {
            result = e.number();
        }
        EXPECT_EQ(result, c.expected) << c.name;
    }
}

TEST(VariantCompare, NothingHasNoValueToCompare) {
    try {
        // Nothing has no default member to read, so the comparison cannot fall back on a value as
        // it does for Seven.
        compare(Variant::nothing(), i(0));
        FAIL() << "no error";
    } catch (const VbError &e) {
        EXPECT_EQ(e.number(), automation::errc::kObjectVariableNotSet);
    }
}

} // namespace
