/*
 * Runs small VBScript sources through the script engine instead of calling the built-ins directly,
 * so parsing, class lookup and argument passing are tested along with the results. Each test
 * builds one engine, loads its script and then evaluates expressions that can use that script's
 * classes and functions, comparing the value that comes back.
 */
#include <gtest/gtest.h>

#include "BuiltinsCall.h"
#include "vbscript/ScriptControl.h"

using namespace builtins_test;

namespace {

std::unique_ptr<vbscript::ScriptControl> engineWith(const QString &code) {
    auto engine = std::make_unique<vbscript::ScriptControl>();
    engine->setLanguage(QStringLiteral("VBScript"));
    engine->AddCode(code);
    return engine;
}

} // namespace

// The built-ins as a script reaches them: objects handed over as they are
// where a built-in asks what a value is, and `New RegExp`.
TEST(BuiltinsInScripts, ExpressionsGiveTheLanguagesResults) {
    // Thing gives the table a script object with no numeric or date value. Words puts each match
    // in brackets, so the text shows their number and order: three words give [one][two][three].
    const auto engine = engineWith(QStringLiteral(R"(
Class Thing
End Class
Function Words(text)
    Dim re, m, out
    Set re = New RegExp
    re.Pattern = "\w+"
    re.Global = True
    For Each m In re.Execute(text)
        out = out & "[" & m & "]"
    Next
    Words = out
End Function
)"));
    const std::vector<std::pair<const char *, Variant>> rows = {
        {"TypeName(Split(\"a b\"))", S("Variant()")},
        {"TypeName(Filter(Array(\"ab\", \"c\"), \"a\"))", S("Variant()")},
        {"IsNumeric(New Thing)", B(false)},
        {"IsDate(New Thing)", B(false)},
        {"IsNumeric(\"1,000\")", B(true)},
        {"CByte(True)", Y(255)},
        {"TypeName(New RegExp)", S("IRegExp2")},
        {"Words(\"one, two three\")", S("[one][two][three]")},
    };
    for (const auto &[expression, expected] : rows) {
        Variant got;
        // An error raised by one expression is recorded and the loop goes on, so the other rows
        // still run.
        try {
            got = engine->Eval(QString::fromLatin1(expression));
        } catch (const automation::VbError &e) {
            ADD_FAILURE() << expression << " raised " << e.number();
            continue;
        }
        EXPECT_TRUE(got == expected) << expression << " gave " << describe(got);
    }
}

// A script's own class of that name comes before the language's.
TEST(BuiltinsInScripts, ScriptClassNamedRegExpWins) {
    const auto engine = engineWith(QStringLiteral("Class RegExp\nPublic Pattern\nEnd Class\n"));
    EXPECT_TRUE(engine->Eval(QStringLiteral("TypeName(New RegExp)")) == S("RegExp"));
}
