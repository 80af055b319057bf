/*
 * Checks the built-ins that ask about a value's type, measure arrays and name the script engine.
 * Rows of arguments and expected results go through expectCases, which looks each function up by
 * name and compares the type of the result as well as its value. Where one value feeds two
 * functions, or a result has to be opened up, the tests use call directly.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"

using namespace builtins_test;

namespace {

// A minimal object that supplies nothing but a type name, so TypeName has something to report and
// IsNumeric and IsDate have no value to read from it.
class Hotspot : public automation::Object {
public:
    QString typeName() const override { return QStringLiteral("Hotspot"); }
};

} // namespace

// The less obvious rules: Empty counts as numeric but Null does not, and a Date is not numeric.
// Text may carry outer spaces, an exponent, a &H prefix or grouping commas, yet a leading comma is
// refused. IsObject accepts Nothing, because it asks about the type and not whether an object is
// present.
TEST(TypeFunctions, Questions) {
    const Variant array = Variant::fromArray(automation::SafeArray::fromList({I(1)}));
    expectCases({
        {"IsNumeric", {S(" 1e3 ")}, B(true)},
        {"IsNumeric", {S("&HFF")}, B(true)},
        {"IsNumeric", {S("-1.5")}, B(true)},
        {"IsNumeric", {S("")}, B(false)},
        {"IsNumeric", {S("12abc")}, B(false)},
        {"IsNumeric", {E()}, B(true)},
        {"IsNumeric", {N()}, B(false)},
        {"IsNumeric", {B(true)}, B(true)},
        {"IsNumeric", {Dt(2001, 1, 1)}, B(false)},
        {"IsNumeric", {S("1,000")}, B(true)},
        {"IsNumeric", {S("-1,234.5")}, B(true)},
        {"IsNumeric", {S(",5")}, B(false)},
        {"IsNumeric", {Variant::fromObject(automation::makeRef<Hotspot>())}, B(false)},
        {"IsNumeric", {Variant::nothing()}, B(false)},
        {"IsDate", {Variant::fromObject(automation::makeRef<Hotspot>())}, B(false)},
        {"IsDate", {S("2001-02-03")}, B(true)},
        {"IsDate", {S("10:30")}, B(true)},
        {"IsDate", {S("hello")}, B(false)},
        {"IsDate", {Dt(2001, 1, 1)}, B(true)},
        {"IsDate", {I(1)}, B(false)},
        {"IsDate", {N()}, B(false)},
        {"IsEmpty", {E()}, B(true)},
        {"IsEmpty", {S("")}, B(false)},
        {"IsNull", {N()}, B(true)},
        {"IsNull", {E()}, B(false)},
        {"IsObject", {Variant::nothing()}, B(true)},
        {"IsObject", {I(1)}, B(false)},
        {"IsArray", {array}, B(true)},
        {"IsArray", {S("a")}, B(false)},
    });
}

TEST(TypeFunctions, NamesAndNumbers) {
    const Variant object = Variant::fromObject(automation::makeRef<Hotspot>());
    const Variant array = Variant::fromArray(automation::SafeArray::fromList({I(1)}));
    // Dereferencing the optional relies on the call succeeding. Split is here as a second source
    // of arrays, to show that its result also reports as an array of Variant.
    const Variant split = *call("Split", {S("a b")}).value;
    // Columns are the value, its TypeName and its VarType. Nothing and a live object share 9 and
    // differ only by name. An array adds 8192 to its element type, so an array of Variant (12)
    // gives 8192 + 12 = 8204.
    const std::vector<std::tuple<Variant, const char *, int>> rows = {
        {E(), "Empty", 0},          {N(), "Null", 1},
        {I(1), "Integer", 2},       {L(1), "Long", 3},
        {F(1), "Single", 4},        {D(1), "Double", 5},
        {C(1), "Currency", 6},      {Dt(2001, 1, 1), "Date", 7},
        {S("a"), "String", 8},      {Variant::nothing(), "Nothing", 9},
        {object, "Hotspot", 9},     {B(true), "Boolean", 11},
        {Y(1), "Byte", 17},         {array, "Variant()", 8204},
        {split, "Variant()", 8204},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        const auto &[value, name, number] = rows[row];
        EXPECT_EQ(call("TypeName", {value}).value, S(name)) << "row " << row;
        // VarType answers with an Integer, so an equal number held as a Long would not match.
        EXPECT_EQ(call("VarType", {value}).value, I(number)) << "row " << row;
    }
}

TEST(ArrayFunctions, BoundsAndArrays) {
    // Each pair is a lower bound and an element count, not two bounds: {1, 3} runs from 1 to 3,
    // and {0, 5} from 0 to 4, hence the upper bounds 3 and 4 below.
    automation::SafeArray grid({{1, 3}, {0, 5}});
    const Variant twoDimensions = Variant::fromArray(grid);
    // With no elements the bounds are 0 and -1, so a loop from LBound to UBound runs zero times.
    // That differs from the array without dimensions in the last row, which has no bounds to give
    // and raises an error.
    const Variant empty = *call("Array", {}).value;
    const Variant three = *call("Array", {I(1), S("b"), N()}).value;
    expectCases({
        {"UBound", {empty}, L(-1)},
        {"LBound", {empty}, L(0)},
        {"UBound", {three}, L(2)},
        {"UBound", {twoDimensions}, L(3)},
        {"LBound", {twoDimensions, I(1)}, L(1)},
        {"UBound", {twoDimensions, I(2)}, L(4)},
        fails("UBound", {twoDimensions, I(3)}, automation::errc::kSubscriptOutOfRange),
        fails("UBound", {three, I(0)}, automation::errc::kSubscriptOutOfRange),
        fails("UBound", {S("a")}, automation::errc::kTypeMismatch),
        fails("LBound", {N()}, automation::errc::kTypeMismatch),
        fails("UBound", {S("a"), N()}, automation::errc::kInvalidUseOfNull),
        fails("LBound", {three, N()}, automation::errc::kInvalidUseOfNull),
        fails("UBound", {Variant::fromArray(automation::SafeArray())},
              automation::errc::kSubscriptOutOfRange),
    });
    EXPECT_EQ(three.type(), VarType::Array | VarType::Variant);
    EXPECT_EQ(three.arrayValue().atFlat(1), S("b"));
    EXPECT_TRUE(three.arrayValue().atFlat(2).isNull());
}

TEST(EngineFunctions, NameAndVersion) {
    expectCases({
        {"ScriptEngine", {}, S("VBScript")},
        {"ScriptEngineMajorVersion", {}, L(5)},
        {"ScriptEngineMinorVersion", {}, L(8)},
    });
}
