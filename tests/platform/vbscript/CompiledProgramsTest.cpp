// An engine reset and handed the same text again runs the program compiled
// the first time; what a script sees must be exactly what a fresh compile
// gives it.
#include "vbscript/CompiledPrograms.h"
#include "vbscript/ErrorCodes.h"
#include "vbscript/ScriptControl.h"

#include "automation/VbError.h"

#include <gtest/gtest.h>

using automation::VbError;
using vbscript::ScriptControl;
namespace codes = vbscript::errc;

namespace {

// A game's script run: reset, the text added, the wrapper run.
void RunOnce(ScriptControl &engine, const QString &text) {
    engine.Reset();
    engine.AddCode(text);
    engine.Run(QStringLiteral("Main"));
}

ScriptControl &Engine() {
    static ScriptControl *engine = [] {
        auto *e = new ScriptControl;
        e->setLanguage(QStringLiteral("VBScript"));
        return e;
    }();
    return *engine;
}

const QString kCounting = QStringLiteral("Dim counter\r\n"
                                         "Sub Main\r\n"
                                         "counter = counter + 1\r\n"
                                         "End Sub\r\n");

} // namespace

TEST(CompiledProgramsTest, TheSameTextIsCompiledOnceAndEachRunStartsFromFreshGlobals) {
    ScriptControl &engine = Engine();
    const int before = vbscript::compiledProgramCount();
    for (int run = 0; run < 3; ++run) {
        RunOnce(engine, kCounting);
        EXPECT_EQ(engine.Eval(QStringLiteral("counter")).toInt32(), 1);
    }
    EXPECT_EQ(vbscript::compiledProgramCount() - before, 1);
}

TEST(CompiledProgramsTest, AChangedTextIsCompiledAnewAndItsOwnCodeRuns) {
    ScriptControl &engine = Engine();
    for (const char *value : {"1", "2", "1"}) {
        RunOnce(engine, QStringLiteral("Dim v\r\nSub Main\r\nv = %1\r\nEnd Sub").arg(QLatin1String(value)));
        EXPECT_EQ(engine.Eval(QStringLiteral("v")).toString(), QLatin1String(value));
    }
    // One character of difference, in a name's letter case, is another text.
    RunOnce(engine, QStringLiteral("Dim v\r\nSub Main\r\nv = TypeName(V)\r\nEnd Sub"));
    EXPECT_EQ(engine.Eval(QStringLiteral("v")).toString(), "Empty");
}

TEST(CompiledProgramsTest, ErrorsKeepTheirNumbersAndLinesOnEveryRun) {
    ScriptControl &engine = Engine();
    const QString failing = QStringLiteral("Sub Main\r\n\r\nx = 1\r\ny = 1 / 0\r\nEnd Sub");
    const QString broken = QStringLiteral("Sub Main\r\nx = 1\r\nIf x Then\r\nEnd Sub");
    for (int run = 0; run < 2; ++run) {
        engine.Reset();
        engine.AddCode(failing);
        try {
            engine.Run(QStringLiteral("Main"));
            ADD_FAILURE() << "the division by zero ran";
        } catch (const VbError &error) {
            EXPECT_EQ(error.number(), codes::kDivisionByZero);
        }
        EXPECT_EQ(engine.Error().Line, 4);

        engine.Reset();
        try {
            engine.AddCode(broken);
            ADD_FAILURE() << "the broken text compiled";
        } catch (const VbError &error) {
            EXPECT_EQ(error.number(), engine.Error().Number);
        }
        EXPECT_EQ(engine.Error().Number, codes::kExpectedIf);
        EXPECT_EQ(engine.Error().Line, 4);
        EXPECT_EQ(engine.Error().Text, "End Sub");
    }
}

TEST(CompiledProgramsTest, AProcedureTheScriptRedefinesIsTheOriginalAgainAtTheNextRun) {
    ScriptControl &engine = Engine();
    const QString text = QStringLiteral("Function Answer\r\nAnswer = 1\r\nEnd Function\r\n"
                                        "Dim seen\r\n"
                                        "Sub Main\r\nseen = Answer\r\n"
                                        "ExecuteGlobal \"Function Answer : Answer = 2 : End Function\"\r\n"
                                        "End Sub");
    for (int run = 0; run < 2; ++run) {
        RunOnce(engine, text);
        EXPECT_EQ(engine.Eval(QStringLiteral("seen")).toInt32(), 1);
        EXPECT_EQ(engine.Eval(QStringLiteral("Answer")).toInt32(), 2);
    }
}

TEST(CompiledProgramsTest, TwoEnginesHoldingTheSameTextKeepTheirOwnGlobals) {
    ScriptControl first, second;
    first.setLanguage(QStringLiteral("VBScript"));
    second.setLanguage(QStringLiteral("VBScript"));
    RunOnce(first, kCounting);
    RunOnce(second, kCounting);
    second.Run(QStringLiteral("Main"));
    first.Run(QStringLiteral("Main"));
    second.Run(QStringLiteral("Main"));
    EXPECT_EQ(first.Eval(QStringLiteral("counter")).toInt32(), 2);
    EXPECT_EQ(second.Eval(QStringLiteral("counter")).toInt32(), 3);
    // Reset, the first engine runs the kept text again from fresh globals
    // while the second still holds its own.
    RunOnce(first, kCounting);
    EXPECT_EQ(first.Eval(QStringLiteral("counter")).toInt32(), 1);
    EXPECT_EQ(second.Eval(QStringLiteral("counter")).toInt32(), 3);
}
