// The language as scripts use it: literal types, precedence, the lenient
// statement forms, On Error Resume Next inside block headers, the Err object.
// Expected values are those of an independent engine and of the language's
// documentation.
#include "vbscript/ScriptControl.h"

#include "vbscript/ErrorCodes.h"
#include "vbscript/Parser.h"
#include "vbscript/ProgramPrinter.h"

#include "automation/VbError.h"

#include <gtest/gtest.h>

using automation::Ref;
using automation::Variant;
using vbscript::ScriptControl;
namespace codes = vbscript::errc;

namespace {

Ref<ScriptControl> newControl() {
    Ref<ScriptControl> sc(new ScriptControl);
    sc->setLanguage(QStringLiteral("VBScript"));
    sc->setTimeout(-1);
    return sc;
}

// Runs the code, then gives the global r as text.
QString resultOf(const char *code) {
    auto sc = newControl();
    sc->AddCode(QStringLiteral("Dim r\n") + QString::fromUtf8(code));
    return sc->Eval(QStringLiteral("r")).toString();
}

struct Case {
    const char *label;
    const char *code;
    const char *expected;
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.label;
}

class Expressions : public testing::TestWithParam<Case> {};

TEST_P(Expressions, EvaluateAsTheLanguageDoes) {
    auto sc = newControl();
    EXPECT_EQ(sc->Eval(QString::fromUtf8(GetParam().code)).toString(),
              QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    LiteralsAndPrecedence, Expressions,
    testing::Values(
        Case{"MinusIsAnOperatorOnALong", "TypeName(-32768)", "Long"},
        Case{"NegatedIntegerStaysInteger", "TypeName(-32767)", "Integer"},
        Case{"HexOfNegatedLong", "Hex(-32768)", "FFFF8000"},
        Case{"DecimalPastLongIsDouble", "TypeName(2147483648)", "Double"},
        Case{"HexWithAmpersandFittingIntegerIsInteger", "TypeName(&H10&)", "Integer"},
        Case{"HexWithAmpersandReadAs32Bits", "&HFFFF&", "65535"},
        Case{"HexWithAmpersandPastIntegerIsLong", "TypeName(&HFFFF&)", "Long"},
        Case{"HexFitting16BitsIsSigned", "&HFFFF", "-1"},
        Case{"HexFollowedByKeywordOperator", "&H01Or&H02", "3"},
        Case{"DecimalFollowedByKeywordOperator", "1Or 2", "3"},
        Case{"LeadingPointAfterOperator", "1 & .5", "10.5"},
        Case{"LeadingPointAsArgument", "CStr(.5)", "0.5"}, Case{"ExponentTooSmallIsZero", "1E-400", "0"},
        Case{"UnaryMinusBindsTighterThanPower", "-3^2", "9"}, Case{"DoubleMinusBeforePower", "- -3 ^ 2", "9"},
        Case{"NegativeExponent", "2^-1", "0.5"}, Case{"PowerIsLeftAssociative", "2^3^2", "64"},
        Case{"NegativeBaseAndExponent", "-2^-2", "0.25"},
        Case{"NotBindsLooserThanComparison", "Not 1 = 2", "True"},
        Case{"EqualsGreaterReadsAsGreaterOrEqual", "3 => 3", "True"},
        Case{"EqualsLessReadsAsLessOrEqual", "3 =< 2", "False"},
        Case{"SmallestLongDividedByMinusOneWidens", "TypeName((CLng(-2147483647) - 1) \\ -1)", "Double"},
        Case{"SmallestLongModMinusOneIsZero", "(CLng(-2147483647) - 1) Mod -1", "0"},
        Case{"IntegerModKeepsTheDividendsSign", "-7 Mod 3 & \" \" & 7 Mod -3 & \" \" & -7 \\ 2", "-1 1 -3"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.label; });

class Programs : public testing::TestWithParam<Case> {};

TEST_P(Programs, RunAsTheLanguageDoes) {
    EXPECT_EQ(resultOf(GetParam().code), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    LenientForms, Programs,
    testing::Values(
        Case{"OneLineIfWithEndIf", "x = 1\nIf x = 1 Then r = 1 Else r = 2 End If", "1"},
        Case{"StrayEndIfOnTheNextLine", "If True Then r = 1 Else r = 2\nEnd If\nr = r + 1", "2"},
        Case{"OneLineIfInsideBlockIf", "If True Then\n If 1 Then r = 1 Else r = 2\nEnd If", "1"},
        Case{"CaseValueFollowedByStatement",
             "Select Case 2\nCase 1 r = \"one\"\nCase 2 r = \"two\"\nEnd Select", "two"},
        Case{"StatementAndEndSubOnOneLine", "Sub f\n r = \"in f\" End Sub\nf", "in f"},
        Case{"ProcedureDeclaredInsideIf", "f\nIf False Then\nSub f\nr = \"hoisted\"\nEnd Sub\nEnd If",
             "hoisted"},
        Case{"LastOfTwoProceduresWins", "Sub d : r = \"d1\" : End Sub\nSub d : r = \"d2\" : End Sub\nd",
             "d2"},
        Case{"FunctionReplacedBySub", "Function d : d = 1 : End Function\nSub d : r = \"sub\" : End Sub\nd",
             "sub"},
        Case{"ParenthesisedCallee", "Function f(x) : r = x + 1 : End Function\nCall (f)(2)", "3"},
        Case{"Stop", "r = 1\nStop\nr = r + 1", "2"},
        Case{"BuiltinCalledAsStatement", "Call CInt(1)\nCInt 1\nr = \"ok\"", "ok"},
        Case{"WithMemberCalledAsStatement",
             "Class C\nPublic Sub Describe : r = r & \"desc\" : End Sub\n"
             "Public Property Get Property : Property = 5 : End Property\nEnd Class\n"
             "With New C\n.Describe\nr = r & .Property\nEnd With",
             "desc5"},
        Case{"KeywordsAsMemberNames",
             "Class C\nPublic Property Get [Select] : [Select] = \"s\" : End Property\n"
             "Public Property Get [Rem] : [Rem] = \"r\" : End Property\nEnd Class\n"
             "Set o = New C\nr = o.Select & o.Rem",
             "sr"},
        Case{"EvalAndExecuteInAMethodSeeTheFields",
             "Class K\nPrivate v\nSub Class_Initialize : v = 42 : End Sub\n"
             "Function Get1 : Get1 = Eval(\"v + 1\") : End Function\n"
             "Sub Double : Execute \"v = v * 2\" : End Sub\n"
             "Function Value : Value = v : End Function\nEnd Class\n"
             "Set k = New K\nr = k.Get1\nk.Double\nr = r & \" \" & k.Value",
             "43 84"},
        Case{"AppendedTextKeepsTheLeftValue",
             "Function g : s = \"changed\" : g = \"!\" : End Function\ns = \"x\"\ns = s & g() & s\nr = s",
             "x!changed"},
        Case{"AppendedTextAndNull", "s = \"ab\"\ns = s & s & Null & \"c\"\nr = s", "ababc"},
        Case{"MeInEvalInAMethod",
             "Class K\nPublic Shown\nFunction Peek : Peek = Eval(\"Me.Shown\") : End Function\nEnd Class\n"
             "Set k = New K\nk.Shown = \"field\"\nr = k.Peek",
             "field"},
        Case{"ElementIndexEvaluatedOnceForByRef",
             "Dim list(1), idx\nFunction NextIndex : NextIndex = idx : idx = idx + 1 : End Function\n"
             "Sub Times10(x) : x = x * 10 : End Sub\nlist(0) = 5 : list(1) = 6\nTimes10 list(NextIndex())\n"
             "r = list(0) & \" \" & list(1) & \" \" & idx",
             "50 6 1"},
        Case{"TextBuiltInALoop", "For i = 1 To 5\ns = s & i\nNext\nr = s", "12345"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.label; });

// Forms that scripts written and run on Windows use.
INSTANTIATE_TEST_SUITE_P(
    WrittenForWindows, Programs,
    testing::Values(
        Case{"OneLineSub", "Sub s() r = \"hit\" : End Sub\ns", "hit"},
        Case{"OneLineFunction", "Function f(x) f = x * 2 : End Function\nr = f(4)", "8"},
        Case{"OneLinePropertyGet",
             "Class C\nPublic Property Get P() P = 5 : End Property\nEnd Class\nSet o = New C\nr = o.P", "5"},
        Case{"NotAfterAComparison", "b = 0\nIf 3 <> Not b Then r = \"differ\"\nr = r & \" \" & (-1 = Not b)",
             "differ True"},
        Case{"ForToATextBound", "num = \"3\"\nFor i = 0 To num\nr = r & i\nNext", "0123"},
        Case{"ForFromATextStart", "For i = \"3\" To 1 Step -1\nr = r & i\nNext", "321"},
        Case{"ForToATextThatIsNoNumber", "On Error Resume Next\nFor i = 1 To \"x\"\nNext\nr = Err.Number",
             "13"},
        Case{"NestedElementAssigned", "Dim a(1)\na(0) = Array(1, 2, 3)\na(0)(1) = 9\nr = a(0)(1)", "9"},
        Case{"NestedElementOfALocalPassedByReference",
             "Sub SetInner(list) : list(1)(0) = \"set\" : End Sub\n"
             "Sub Outer : Dim p : p = Array(Array(1), Array(2)) : SetInner p : r = p(1)(0) : End Sub\nOuter",
             "set"},
        Case{"NestedElementWhoseIndexResizesTheArray",
             "ReDim a(1)\na(0) = Array(1, 2)\nFunction Shrink : ReDim a(0) : Shrink = 1 : End Function\n"
             "On Error Resume Next\na(0)(Shrink()) = 9\nr = Err.Number & \" \" & UBound(a)",
             "13 0"},
        Case{"NestedElementOfAnObjectsDefaultMember",
             "Class Bag\nPublic Items\nPublic Default Property Get Item(i) : Set Item = Items(i) : End "
             "Property\n"
             "End Class\nSet b = New Bag\nb.Items = Array(New Bag)\nb.Items(0).Items = Array(1)\n"
             "Dim list(0)\nSet list(0) = b\nlist(0)(0).Items(0) = 7\nr = b(0).Items(0)",
             "7"},
        Case{"GlobalNamedAsABuiltIn", "For year = 1 To 2\nr = r & year\nNext", "12"},
        Case{"LocalNamedAsABuiltIn",
             "Function Count\nFor month = 1 To 3\nCount = Count & month\nNext\nEnd Function\nr = Count & "
             "Month(#2/3/2001#)",
             "1232"},
        Case{"TextVariableAgainstALiteralNumber", "s = Right(\"31\", 1)\nr = (s <= 1) & \" \" & (s = 1.0)",
             "True True"},
        Case{"NumberVariableAgainstALiteralText", "n = 9\nr = (n = \"9\") & \" \" & (n < \"10\")",
             "True False"},
        Case{"TwoVariablesNumberBeforeText", "n = 9\ns = \"1\"\nr = (n < s) & \" \" & (n = s)", "True False"},
        Case{"TextAgainstAConstant", "Const Limit = 3\ns = \"12\"\nr = (s > Limit)", "True"},
        Case{"ObjectsDefaultTextAgainstALiteralNumber",
             "Class V\nPublic Default Property Get Value : Value = \"7\" : End Property\nEnd Class\n"
             "Set o = New V\nr = (o = 7)",
             "True"},
        Case{"TextThatIsNoNumberAgainstALiteralNumber",
             "On Error Resume Next\ns = \"abc\"\nx = (s = 1)\nr = Err.Number", "13"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.label; });

// Under On Error Resume Next an error in a block's header resumes with the
// next statement, the first of the block.
INSTANTIATE_TEST_SUITE_P(
    ResumeInsideBlockHeaders, Programs,
    testing::Values(
        Case{"If", "On Error Resume Next\nIf 1/0 Then\n r = \"then\"\nElse\n r = \"else\"\nEnd If", "then"},
        Case{"ElseIf",
             "On Error Resume Next\nIf False Then\nElseIf 1/0 Then\n r = \"elseif\"\nElse\n r = "
             "\"else\"\nEnd If",
             "elseif"},
        Case{"DoWhileGoesOn", "On Error Resume Next\nDo While 1/0\n r = r + 1\n If r > 2 Then Exit Do\nLoop",
             "3"},
        Case{"DoUntilGoesOn", "On Error Resume Next\nDo Until 1/0\n r = r + 1\n If r > 2 Then Exit Do\nLoop",
             "3"},
        Case{"LoopUntilLeaves",
             "On Error Resume Next\nDo\n r = r + 1\n If r > 2 Then Exit Do\nLoop Until 1/0", "1"},
        Case{"ForRunsOnce", "On Error Resume Next\nFor i = 1 To 1/0\n r = r & i\nNext\nr = r & \"/\" & i",
             "1/1"},
        Case{"ForEachRunsOnce", "On Error Resume Next\nFor Each x In 1/0\n r = r + 1\nNext", "1"},
        Case{"SelectRunsNoCase",
             "On Error Resume Next\nr = \"none\"\nSelect Case 1/0\nCase 1\n r = \"one\"\nCase Else\n r = "
             "\"else\"\n"
             "End Select",
             "none"},
        Case{"SelectRunsTheCaseWhoseValueFailed",
             "On Error Resume Next\nr = \"none\"\nSelect Case 2\nCase 1, 1/0, 2\n r = \"failed\"\nCase 2\n r "
             "= "
             "\"two\"\n"
             "End Select",
             "failed"},
        Case{"WithRunsItsBody", "On Error Resume Next\nWith 1/0\n r = \"body\"\nEnd With", "body"},
        Case{"WithOnANumber", "On Error Resume Next\nWith 5\n r = \"body \"\nEnd With\nr = r & Err.Number",
             "body 424"},
        Case{"MemberOutsideWith", "On Error Resume Next\nx = .foo\nr = Err.Number & \" \" & Err.Description",
             "505 Invalid or unqualified reference"},
        Case{"MissingSubAtTopLevel",
             "On Error Resume Next\nNoSuchSub\nr = Err.Number & \" \" & Err.Description", "13 Type mismatch"},
        Case{
            "MissingSubInsideASub",
            "Sub Caller\nOn Error Resume Next\nNoSuchSub\nr = Err.Number & \" \" & Err.Description\nEnd Sub\n"
            "Caller",
            "13 Type mismatch"},
        Case{"ReadOfAnUndeclaredNameInsideASub",
             "Sub Caller\nx = NotDeclared\nr = TypeName(x) & \" \" & Err.Number\nEnd Sub\nCaller",
             "Empty 0"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.label; });

INSTANTIATE_TEST_SUITE_P(
    ErrObject, Programs,
    testing::Values(
        Case{"NumberWithoutText",
             "On Error Resume Next\nErr.Raise 1234\nr = Err.Description & \"|\" & Err.Source",
             "Unknown runtime error|Microsoft VBScript runtime error"},
        Case{"RunTimeErrorSource", "On Error Resume Next\nx = 1 / 0\nr = Err.Number & \"|\" & Err.Source",
             "11|Microsoft VBScript runtime error"},
        Case{"LanguageFacilityCode",
             "On Error Resume Next\nErr.Raise &H800A000D\nr = Err.Number & \"|\" & Err.Description",
             "13|Type mismatch"},
        Case{"SystemCode",
             "On Error Resume Next\nErr.Raise &H80070005\nr = Err.Number & \"|\" & Err.Description",
             "70|Permission denied"},
        Case{"NumberPastTheRange", "On Error Resume Next\nErr.Raise 70000\nr = Err.Number", "5"},
        Case{"Zero", "On Error Resume Next\nErr.Raise 0\nr = Err.Number", "5"},
        Case{"ObjectErrorHasNoText",
             "On Error Resume Next\nErr.Raise vbObjectError + 1\nr = Err.Number & \"|\" & Err.Description",
             "-2147221503|"},
        Case{"RaiseKeepsSourceAndDescription",
             "On Error Resume Next\nErr.Raise 5, \"src1\"\nErr.Raise 6\nr = Err.Number & \"|\" & "
             "Err.Description & "
             "\"|\" & Err.Source",
             "6|Invalid procedure call or argument|src1"},
        Case{"RaiseTakesTheSetProperties",
             "On Error Resume Next\nErr.Source = \"Mine\"\nErr.Description = \"My text\"\nErr.Raise 6\n"
             "r = Err.Description & \"|\" & Err.Source",
             "My text|Mine"},
        Case{"RaiseKeepsTheHelpAndErrReadsAsItsNumber",
             "On Error Resume Next\nErr.Raise 5, \"src\", \"text\", \"game.hlp\", 7\n"
             "r = Err.HelpFile & \"|\" & Err.HelpContext & \"|\" & Err",
             "game.hlp|7|5"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.label; });

int errorOf(const char *code) {
    auto sc = newControl();
    try {
        sc->AddCode(QString::fromUtf8(code));
    } catch (const automation::VbError &e) {
        return e.number();
    }
    return 0;
}

TEST(Language, AVariableNamedAsABuiltInNeedsItsDimUnderOptionExplicit) {
    EXPECT_EQ(errorOf("Option Explicit\nFor year = 1 To 2\nNext"), codes::kVariableUndefined);
    EXPECT_EQ(errorOf("Option Explicit\nSub s\nmonth = 1\nEnd Sub\ns"), codes::kVariableUndefined);
    EXPECT_EQ(errorOf("Option Explicit\nDim year\nFor year = 1 To 2\nNext"), 0);
}

TEST(Language, MemberOutsideWithIsARunTimeError) {
    EXPECT_EQ(errorOf("Sub Later\n .x = 1\nEnd Sub"), 0);
    EXPECT_EQ(errorOf(".x = 1"), codes::kInvalidOrUnqualifiedReference);
}

TEST(Language, ReDimOfAFixedArrayFailsBeforeItsBounds) {
    auto sc = newControl();
    sc->AddCode("Dim a(3), trace\nFunction Bound : trace = \"bound\" : Bound = 5 : End Function\n"
                "Sub Grow : ReDim a(Bound) : End Sub");
    try {
        sc->Run(QStringLiteral("Grow"));
        ADD_FAILURE() << "ReDim of a fixed array succeeded";
    } catch (const automation::VbError &e) {
        EXPECT_EQ(e.number(), codes::kArrayFixedOrLocked);
    }
    EXPECT_EQ(sc->Eval(QStringLiteral("trace")).toString(), QString());
}

TEST(Language, ReDimPreserveKeepsElementsWhileGrowingAndShrinking) {
    const char *code =
        "Dim a\nReDim a(0)\nFor i = 0 To 999\n ReDim Preserve a(i)\n a(i) = i * 2\nNext\n"
        "ok = (UBound(a) = 999)\nFor i = 0 To 999\n If a(i) <> i * 2 Then ok = False\nNext\n"
        "ReDim Preserve a(9)\nReDim Preserve a(19)\n"
        "r = ok & \" \" & UBound(a) & \" \" & a(9) & \" \" & IsEmpty(a(10))\n"
        "Dim g()\nReDim g(1, 0)\ng(1, 0) = \"kept\"\nReDim Preserve g(1, 5)\nr = r & \" \" & g(1, 0)";
    EXPECT_EQ(resultOf(code), "True 19 18 True kept");
}

// Text grows up to 2^28 characters, the length at which the text built-ins
// (Space, String, Replace, Join) stop; every operation that makes text
// longer stops there with "Out of memory". One text of the longest length
// serves every operator. The engine's memory budget is set past what these
// texts take, so that the length alone stops them.
TEST(Language, EveryWayOfGrowingTextStopsAtTheSameLength) {
    const char *code =
        "On Error Resume Next\n"
        "s = Space(2 ^ 27) : s = s & Space(2 ^ 27) : r = Len(s) & \" \" & Err.Number\n"
        "x = s & \"x\" : r = r & \" &:\" & Err.Number : Err.Clear\n"
        "x = \"x\" + s : r = r & \" +:\" & Err.Number : Err.Clear\n"
        "x = s : x = x & \"x\" : r = r & \" in place:\" & Err.Number : Err.Clear\n"
        "x = Space(2 ^ 28 + 1) : r = r & \" Space:\" & Err.Number : Err.Clear\n"
        "x = Empty : s = Empty\n"
        "x = Escape(String(2 ^ 26, ChrW(256))) : r = r & \" Escape:\" & Err.Number : Err.Clear\n"
        "Set re = New RegExp : re.Global = True : re.Pattern = \".\"\n"
        "x = re.Replace(Space(30000), \"$`\") : r = r & \" RegExp:\" & Err.Number";
    auto sc = newControl();
    sc->setMemoryBudget(int64_t(4) << 30);
    sc->AddCode(QStringLiteral("Dim r\n") + QString::fromUtf8(code));
    EXPECT_EQ(sc->Eval(QStringLiteral("r")).toString(),
              "268435456 0 &:7 +:7 in place:7 Space:7 Escape:7 RegExp:7");
}

// Nesting deeper than the compiler takes is refused when the text is
// compiled, however deep the run that compiles it already is.
TEST(Language, DeeplyNestedTextIsRefusedWhenCompiled) {
    const QString parens = QString(100000, u'(') + QStringLiteral("1") + QString(100000, u')');
    EXPECT_EQ(errorOf(("r = " + parens).toUtf8().constData()), codes::kCompileOutOfMemory);
    QString blocks;
    for (int i = 0; i < 100000; ++i)
        blocks += QStringLiteral("If x Then\n");
    EXPECT_EQ(errorOf(blocks.toUtf8().constData()), codes::kCompileOutOfMemory);
}

TEST(Language, ThePrintedProgramShowsWhatTheParserMade) {
    // The minus belongs to the base: the power's left operand is -3.
    EXPECT_EQ(vbscript::printProgram(*vbscript::compileProgram("x = -3 ^ 2 & \"a\"")),
              "Let\n  x\n  &\n    ^\n      -3 (Integer)\n      2 (Integer)\n    \"a\"\n");
}

} // namespace
