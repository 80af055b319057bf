/*
 * Pins down the string built-ins by calling them directly, outside any script. Plain results and
 * errors are rows handed to expectCases, each with a function name, its arguments and the value
 * or, through fails, the error code wanted. Array results go through call and elementsOf, which
 * turns them into texts to compare with a plain list. Null either passes through as the result or
 * raises an error, depending on the function and on which argument holds it.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

namespace {

// Builds array arguments for Join and Filter. An empty list gives an array of no elements, which
// Join turns into an empty text.
Variant strings(std::vector<const char *> items) {
    std::vector<Variant> values;
    for (const char *item : items)
        values.push_back(S(item));
    return Variant::fromArray(automation::SafeArray::fromList(std::move(values)));
}

// The elements of an array result as texts, and its type number.
std::pair<std::vector<QString>, int> elementsOf(const Outcome &o) {
    std::vector<QString> items;
    // A failed call or a result that is no array yields type -1, which cannot equal the array type
    // the Split rows expect.
    if (!o.value || !o.value->isArray()) return {items, -1};
    const auto &array = o.value->arrayValue();
    for (qsizetype i = 0; i < array.size(); ++i)
        items.push_back(array.atFlat(i).toString());
    // Each array read through this helper must start at 0, empty ones included.
    EXPECT_EQ(array.lowerBound(1), 0);
    return {items, static_cast<int>(o.value->type())};
}

} // namespace

TEST(StringFunctions, LengthAndSlices) {
    // Positions count from 1 and a length past the end is cut off: Mid of "hello" from 4 for 99
    // gives "lo", a start of 9 gives an empty text and 0 is an error. LenB counts two bytes for
    // each character. String reduces a code to its low byte, so 321 becomes 321 - 256 = 65, the
    // letter A.
    expectCases({
        {"Len", {S("hello")}, L(5)},
        {"Len", {I(123)}, L(3)},
        {"Len", {E()}, L(0)},
        {"Len", {N()}, N()},
        {"LenB", {S("ab")}, L(4)},
        {"Left", {S("hello"), I(2)}, S("he")},
        {"Left", {S("hello"), I(10)}, S("hello")},
        {"Left", {N(), I(2)}, N()},
        fails("Left", {S("hello"), I(-1)}, automation::errc::kInvalidProcedureCall),
        fails("Left", {S("hello"), N()}, automation::errc::kInvalidUseOfNull),
        {"Right", {S("hello"), I(3)}, S("llo")},
        {"Right", {S("hello"), I(0)}, S("")},
        {"Mid", {S("hello"), I(2)}, S("ello")},
        {"Mid", {S("hello"), I(2), I(3)}, S("ell")},
        {"Mid", {S("hello"), I(9)}, S("")},
        {"Mid", {S("hello"), I(4), I(99)}, S("lo")},
        {"Mid", {N(), I(1)}, N()},
        fails("Mid", {S("hello"), I(0)}, automation::errc::kInvalidProcedureCall),
        fails("Mid", {S("hello"), I(1), I(-1)}, automation::errc::kInvalidProcedureCall),
        fails("Mid", {S("hello"), N()}, automation::errc::kInvalidUseOfNull),
        {"Space", {I(3)}, S("   ")},
        fails("Space", {I(-1)}, automation::errc::kInvalidProcedureCall),
        {"String", {I(3), S("xyz")}, S("xxx")},
        {"String", {I(2), I(65)}, S("AA")},
        {"String", {I(2), L(321)}, S("AA")},
        {"String", {N(), S("x")}, N()},
        {"String", {I(2), N()}, N()},
        fails("String", {I(2), S("")}, automation::errc::kInvalidProcedureCall),
        {"StrReverse", {S("abc")}, S("cba")},
        {"StrReverse", {S("")}, S("")},
        fails("StrReverse", {N()}, automation::errc::kInvalidUseOfNull),
    });
}

TEST(StringFunctions, Searching) {
    // InStr counts from the beginning of the whole text even when a start is given: from 4 in
    // "abcabc" the c is at 6. An empty search text is found at the start position itself. InStrRev
    // needs the whole match to end at or before its start, so "bc" from 5 passes over the match at
    // 5 to 6 and gives 2; -1 means from the end. StrComp compares as text, so 10 sorts before "9".
    expectCases({
        {"InStr", {S("abcabc"), S("c")}, L(3)},
        {"InStr", {I(4), S("abcabc"), S("c")}, L(6)},
        {"InStr", {S("abc"), S("x")}, L(0)},
        {"InStr", {S("abc"), S("")}, L(1)},
        {"InStr", {I(3), S("abc"), S("")}, L(3)},
        {"InStr", {I(5), S("abc"), S("a")}, L(0)},
        {"InStr", {S(""), S("a")}, L(0)},
        {"InStr", {S("ABC"), S("b")}, L(0)},
        {"InStr", {I(1), S("ABC"), S("b"), I(1)}, L(2)},
        {"InStr", {N(), S("a")}, N()},
        {"InStr", {S("abc"), N()}, N()},
        fails("InStr", {N(), S("abc"), S("a")}, automation::errc::kInvalidUseOfNull),
        fails("InStr", {I(0), S("abc"), S("a")}, automation::errc::kInvalidProcedureCall),
        fails("InStr", {I(1), S("abc"), S("a"), I(7)}, automation::errc::kInvalidProcedureCall),
        {"InStrRev", {S("abcabc"), S("b")}, L(5)},
        {"InStrRev", {S("abcabc"), S("b"), I(4)}, L(2)},
        {"InStrRev", {S("abcabc"), S("bc"), I(5)}, L(2)},
        {"InStrRev", {S("abc"), S("")}, L(3)},
        {"InStrRev", {S("abc"), S("a"), I(9)}, L(0)},
        {"InStrRev", {S("ABC"), S("b"), I(-1), I(1)}, L(2)},
        {"InStrRev", {N(), S("a")}, N()},
        fails("InStrRev", {S("abc"), S("a"), I(0)}, automation::errc::kInvalidProcedureCall),
        {"StrComp", {S("a"), S("b")}, I(-1)},
        {"StrComp", {S("b"), S("a")}, I(1)},
        {"StrComp", {S("A"), S("a")}, I(-1)},
        {"StrComp", {S("A"), S("a"), I(1)}, I(0)},
        {"StrComp", {N(), S("a")}, N()},
        {"StrComp", {I(10), S("9")}, I(-1)},
    });
}

TEST(StringFunctions, ReplaceAndCase) {
    // A start position also cuts the result: from 3, "abcabc" is reduced to "cabc" and gives
    // "caXc". A count of -1 replaces all matches, 0 none. Inserted text is not searched again, so
    // replacing a by aa in "aaa" ends at six letters. Trim removes spaces but keeps tabs.
    expectCases({
        {"Replace", {S("abcabc"), S("b"), S("X")}, S("aXcaXc")},
        {"Replace", {S("abcabc"), S("b"), S("X"), I(3)}, S("caXc")},
        {"Replace", {S("abcabc"), S("b"), S("X"), I(1), I(1)}, S("aXcabc")},
        {"Replace", {S("abcabc"), S("b"), S("X"), I(1), I(0)}, S("abcabc")},
        {"Replace", {S("abc"), S("b"), S("X"), I(9)}, S("")},
        {"Replace", {S("aBcb"), S("b"), S(""), I(1), I(-1), I(1)}, S("ac")},
        {"Replace", {S("abc"), S(""), S("X")}, S("abc")},
        {"Replace", {S("aaa"), S("a"), S("aa")}, S("aaaaaa")},
        fails("Replace", {N(), S("a"), S("b")}, automation::errc::kInvalidUseOfNull),
        fails("Replace", {S("abc"), S("a"), S("b"), I(0)}, automation::errc::kInvalidProcedureCall),
        fails("Replace", {S("abc"), S("a"), S("b"), I(1), I(-2)}, automation::errc::kInvalidProcedureCall),
        {"LCase", {S("AbC")}, S("abc")},
        {"UCase", {S("AbC")}, S("ABC")},
        {"UCase", {N()}, N()},
        {"Trim", {S("  a b  ")}, S("a b")},
        {"LTrim", {S("  a  ")}, S("a  ")},
        {"RTrim", {S("  a  ")}, S("  a")},
        {"Trim", {S("\ta\t")}, S("\ta\t")},
        {"Trim", {N()}, N()},
    });
}

TEST(StringFunctions, CharacterCodes) {
    // Chr and Asc work in a single-byte code page where 128 is the euro sign; Asc gives 63, the
    // question mark, for a character that page lacks. ChrW and AscW use 16-bit units and AscW
    // returns them signed, so 0xFFFF and -1 stand for each other.
    expectCases({
        {"Chr", {I(65)}, S("A")},
        {"Chr", {I(128)}, S("\u20AC")},
        {"Chr", {I(0)}, S(QString(QChar(0)))},
        fails("Chr", {I(256)}, automation::errc::kInvalidProcedureCall),
        fails("Chr", {I(-1)}, automation::errc::kInvalidProcedureCall),
        fails("Chr", {N()}, automation::errc::kInvalidUseOfNull),
        {"ChrW", {L(8364)}, S("\u20AC")},
        {"ChrW", {L(-1)}, S(QString(QChar(0xFFFF)))},
        fails("ChrW", {L(65536)}, automation::errc::kInvalidProcedureCall),
        {"Asc", {S("Apple")}, I(65)},
        {"Asc", {S("\u20AC")}, I(128)},
        {"Asc", {S("\u4E00")}, I(63)},
        fails("Asc", {S("")}, automation::errc::kInvalidProcedureCall),
        fails("Asc", {N()}, automation::errc::kInvalidUseOfNull),
        {"AscW", {S("\u20AC")}, I(8364)},
        {"AscW", {S(QString(QChar(0xFFFF)))}, I(-1)},
        fails("AscW", {S("")}, automation::errc::kInvalidProcedureCall),
    });
}

TEST(StringFunctions, SplitJoinFilter) {
    struct Row {
        std::vector<Variant> args;
        std::vector<QString> parts;
    };
    // A limit of 2 leaves the rest unsplit in the last part, as in "b,c". A limit of 0 and an
    // empty text both give no parts, whereas an empty delimiter gives the whole text as one part.
    const std::vector<Row> rows = {
        {{S("a b c")}, {"a", "b", "c"}},
        {{S("a,b,,c"), S(",")}, {"a", "b", "", "c"}},
        {{S("a,b,c"), S(","), I(2)}, {"a", "b,c"}},
        {{S("a,b,c"), S(","), I(1)}, {"a,b,c"}},
        {{S("a,b,c"), S(","), I(0)}, {}},
        {{S(""), S(",")}, {}},
        {{S("abc"), S("")}, {"abc"}},
        {{S("aXbxc"), S("x"), I(-1), I(1)}, {"a", "b", "c"}},
        {{S("aXbxc"), S("x")}, {"aXb", "c"}},
        {{S("a||b"), S("||")}, {"a", "b"}},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto [items, type] = elementsOf(call("Split", rows[row].args));
        EXPECT_EQ(items, rows[row].parts) << "row " << row;
        EXPECT_EQ(type, int(VarType::Array | VarType::Variant)) << "row " << row;
    }
    const Outcome empty = call("Split", {S("")});
    // The value is dereferenced next, so the test stops here if the call failed. With lower bound
    // 0 and no elements, the upper bound is -1.
    ASSERT_TRUE(empty.value);
    EXPECT_EQ(call("UBound", {*empty.value}).value, L(-1));

    // With "abc" in place of an array, a Null delimiter gives the Null error and not the type
    // mismatch, so that check comes first. An empty element joins as empty text, hence the two
    // commas in "1,,True".
    expectCases({
        fails("Split", {N()}, automation::errc::kInvalidUseOfNull),
        fails("Split", {S("a"), S(","), I(-2)}, automation::errc::kInvalidProcedureCall),
        {"Join", {strings({"a", "b", "c"})}, S("a b c")},
        {"Join", {strings({"a", "b"}), S("--")}, S("a--b")},
        {"Join", {strings({})}, S("")},
        {"Join",
         {Variant::fromArray(automation::SafeArray::fromList({I(1), E(), B(true)})), S(",")},
         S("1,,True")},
        fails("Join", {S("abc")}, automation::errc::kTypeMismatch),
        fails("Join", {S("abc"), N()}, automation::errc::kInvalidUseOfNull),
        fails("Filter", {S("abc"), N()}, automation::errc::kInvalidUseOfNull),
        fails("Filter", {S("abc"), S("a"), N()}, automation::errc::kInvalidUseOfNull),
        fails("Join", {Variant::fromArray(automation::SafeArray::fromList({N()}))},
              automation::errc::kInvalidUseOfNull),
    });

    // Filter keeps the elements that contain the text, matching case by default. False as third
    // argument keeps the others instead, and 1 as fourth ignores case, so P then also finds apple.
    EXPECT_EQ(elementsOf(call("Filter", {strings({"apple", "Pear", "grape"}), S("ap")})).first,
              (std::vector<QString>{"apple", "grape"}));
    EXPECT_EQ(elementsOf(call("Filter", {strings({"apple", "Pear", "grape"}), S("ap"), B(false)})).first,
              (std::vector<QString>{"Pear"}));
    EXPECT_EQ(elementsOf(call("Filter", {strings({"apple", "Pear"}), S("P"), B(true), I(1)})).first,
              (std::vector<QString>{"apple", "Pear"}));
    EXPECT_EQ(elementsOf(call("Filter", {strings({"a"}), S("z")})).first, std::vector<QString>{});
}
