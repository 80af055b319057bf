// The engine's memory budget: every kind of allocation a script makes counts
// against it, passing it raises "Out of memory" (7), which On Error Resume
// Next traps, and what the script lets go of no longer counts.
#include "vbscript/MemoryBudget.h"
#include "vbscript/ScriptControl.h"

#include "automation/VbError.h"

#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYER_TEST_UNDER_ASAN 1
#endif
#endif

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using automation::Ref;
using vbscript::ScriptControl;
namespace codes = automation::errc;

namespace {

constexpr int64_t kSmallBudget = int64_t(2) << 20;

Ref<ScriptControl> newControl(int64_t budget) {
    Ref<ScriptControl> sc(new ScriptControl);
    sc->setLanguage(QStringLiteral("VBScript"));
    sc->setTimeout(-1);
    sc->setMemoryBudget(budget);
    return sc;
}

// Runs the code under a small budget, then gives the global r as text.
QString resultUnderSmallBudget(const char *code) {
    auto sc = newControl(kSmallBudget);
    sc->AddCode(QStringLiteral("Dim r\n") + QString::fromUtf8(code));
    return sc->Eval(QStringLiteral("r")).toString();
}

// A class whose instances hold a fixed array of their own.
constexpr char kClasses[] = "Class Holder\nDim cells(999)\nEnd Class\n";

struct Allocation {
    const char *label;
    const char *setUp;
    const char *kept; // an expression that allocates, kept in an array element
};

void PrintTo(const Allocation &a, std::ostream *os) {
    *os << a.label;
}

class EachAllocationKind : public testing::TestWithParam<Allocation> {};

// Values of one kind are kept until the budget is spent: the allocation that
// passes it raises 7, the script traps it, well before the loop would have
// ended on its own, and goes on once the procedure that held them returns.
TEST_P(EachAllocationKind, RaisesOutOfMemoryPastTheBudgetAndIsTrapped) {
    const Allocation &a = GetParam();
    const QString code =
        QString::fromUtf8(kClasses) +
        QStringLiteral("Dim number, description, stopped\n"
                       "Sub Fill\n"
                       "On Error Resume Next\n"
                       "Dim keep(19999), i, base, d\n"
                       "base = String(5000, \"a\")\n"
                       "Set d = CreateObject(\"Scripting.Dictionary\")\n") +
        QString::fromUtf8(a.setUp) +
        QStringLiteral("\nFor i = 0 To 19999\n%1\n"
                       "If Err.Number <> 0 Then Exit For\n"
                       "Next\n"
                       "number = Err.Number : description = Err.Description : stopped = i < 19999\n"
                       "End Sub\n"
                       "Fill\n"
                       "r = number & \" \" & description & \" \" & stopped\n")
            .arg(QString::fromUtf8(a.kept));
    EXPECT_EQ(resultUnderSmallBudget(code.toUtf8().constData()), QStringLiteral("7 Out of memory True"));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EachAllocationKind,
    testing::Values(
        Allocation{"Concatenation", "", "keep(i) = base & i"},
        Allocation{"Addition", "", "keep(i) = base + base"},
        Allocation{"AppendInPlace", "Dim grown", "grown = grown & base"},
        Allocation{"Space", "", "keep(i) = Space(5000)"},
        Allocation{"StringFunction", "", "keep(i) = String(5000, \"x\")"},
        Allocation{"Replace", "", "keep(i) = Replace(base, \"a\", \"b\")"},
        Allocation{"Join", "Dim parts : parts = Array(base, base)", "keep(i) = Join(parts, \",\")"},
        Allocation{"Mid", "", "keep(i) = Mid(base, 2)"},
        Allocation{"ReDim", "Dim cells", "ReDim cells(999) : keep(i) = cells"},
        Allocation{"ReDimPreserve", "Dim grows() : ReDim grows(0)",
                   "ReDim Preserve grows(UBound(grows) + 1000)"},
        Allocation{"ArrayFunction", "", "keep(i) = Array(i, i, i, i, i, i, i, i, i, i, i, i, i, i, i, i)"},
        Allocation{"Split", "Dim list : list = String(999, \",\")", "keep(i) = Split(list, \",\")"},
        Allocation{"DictionaryItems", "", "d.Add i, i"},
        Allocation{"DictionaryKeysArray", "For i = 1 To 100 : d.Add i, i : Next", "keep(i) = d.Keys"},
        Allocation{"ClassInstances", "", "Set keep(i) = New Holder"}),
    [](const testing::TestParamInfo<Allocation> &info) { return info.param.label; });

// Values held by global variables count as those of procedures do.
TEST(MemoryBudget, CountsWhatGlobalsHold) {
    EXPECT_EQ(resultUnderSmallBudget("On Error Resume Next\n"
                                     "Dim keep(999), i, number\n"
                                     "For i = 0 To 999\n"
                                     "keep(i) = Space(5000) & i\n"
                                     "If Err.Number <> 0 Then Exit For\n"
                                     "Next\n"
                                     "number = Err.Number\n"
                                     "Erase keep\n"
                                     "r = number & \" \" & (i < 999)"),
              QStringLiteral("7 True"));
}

// The error is the statement's, raised where the allocation is: untrapped,
// it ends the run with 7.
TEST(MemoryBudget, UntrappedOutOfMemoryEndsTheRun) {
    auto sc = newControl(kSmallBudget);
    try {
        sc->AddCode(QStringLiteral("Dim s\ns = Space(2000000)"));
        FAIL() << "no error";
    } catch (const automation::VbError &e) {
        EXPECT_EQ(e.number(), codes::kOutOfMemory);
    }
    EXPECT_EQ(sc->Error().Number, codes::kOutOfMemory);
    EXPECT_EQ(sc->Error().Description, QStringLiteral("Out of memory"));
    EXPECT_EQ(sc->Error().Line, 2);
}

// Values that die give their memory back: loops that make and drop many
// times the budget of every kind never run out.
TEST(MemoryBudget, WhatIsLetGoOfNoLongerCounts) {
    EXPECT_EQ(
        resultUnderSmallBudget((std::string(kClasses) + "Dim s, a(), o, d, i\n"
                                                        "For i = 1 To 500\n"
                                                        "s = Space(10000) & i\n"
                                                        "ReDim a(1000)\n"
                                                        "a(0) = s\n"
                                                        "Set o = New Holder\n"
                                                        "Set d = CreateObject(\"Scripting.Dictionary\")\n"
                                                        "d.Add i, s\n"
                                                        "Next\n"
                                                        "r = \"done \" & i")
                                   .c_str()),
        QStringLiteral("done 501"));
}

// A text that many variables share takes its memory once.
TEST(MemoryBudget, SharedTextCountsOnce) {
    EXPECT_EQ(resultUnderSmallBudget("Dim keep(9999), base, t, i\n"
                                     "base = String(10000, \"a\")\n"
                                     "For i = 0 To 9999\n"
                                     "keep(i) = base\n"
                                     "t = Space(1000) & i\n"
                                     "Next\n"
                                     "r = \"done \" & i"),
              QStringLiteral("done 10000"));
}

// A Class_Terminate run because a variable let go of the array that held
// its object may read that variable, and may make the engine measure what
// its variables hold: the variable holds its new value by then, never the
// array coming apart.
TEST(MemoryBudget, ClassTerminateRunByAReleasedArrayFindsItsVariableWhole) {
    EXPECT_EQ(resultUnderSmallBudget("Dim junk, a, i, made, seen\n"
                                     "Class Litter\n"
                                     "Private Sub Class_Terminate\n"
                                     "junk = Space(100000) & made\n"
                                     "made = made + 1\n"
                                     "If IsArray(a) Then seen = \"array\"\n"
                                     "End Sub\n"
                                     "End Class\n"
                                     "ReDim a(9)\n"
                                     "For i = 0 To 9 : Set a(i) = New Litter : Next\n"
                                     "a = Empty\n"
                                     "r = made & \" \" & seen & \" \" & Len(junk)"),
              QStringLiteral("10  100001"));
}

// Reset keeps the budget that was set, as it keeps the time-out.
TEST(MemoryBudget, KeptAcrossReset) {
    auto sc = newControl(kSmallBudget);
    sc->Reset();
    sc->AddCode(QStringLiteral("On Error Resume Next\nDim s\ns = Space(2000000)\nDim r\nr = Err.Number"));
    EXPECT_EQ(sc->Eval(QStringLiteral("r")).toInt32(), codes::kOutOfMemory);
}

// The runaway script of the report: an array of distinct 10,000-character
// texts grown towards 2 GB. The default budget stops it; the peak memory of
// the process that ran it stays far below a gigabyte. Run in a child process
// so that its peak is its own.
TEST(MemoryBudget, DefaultBudgetStopsARunawayArrayOfTexts) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int status = 1;
        try {
            auto sc = newControl(vbscript::kDefaultMemoryBudgetBytes);
            sc->AddCode(QStringLiteral("Dim keep(), i, r\n"
                                       "ReDim keep(99999)\n"
                                       "On Error Resume Next\n"
                                       "For i = 0 To 99999\n"
                                       "keep(i) = String(9990, ChrW(65 + i Mod 26)) & i\n"
                                       "If Err.Number <> 0 Then Exit For\n"
                                       "Next\n"
                                       "r = Err.Number"));
            if (sc->Eval(QStringLiteral("r")).toInt32() == codes::kOutOfMemory) status = 0;
        } catch (...) {
            status = 2;
        }
        _exit(status);
    }
    int status = 0;
    rusage usage{};
    ASSERT_EQ(wait4(child, &status, 0, &usage), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the script did not stop with Out of memory";
    // Under the address sanitizer the peak also holds its quarantine of
    // freed blocks and its shadow memory, so only the ordinary build can
    // judge what the script itself held.
#if !PLAYER_TEST_UNDER_ASAN
    const int64_t peakBytes = int64_t(usage.ru_maxrss) * 1024;
    EXPECT_LT(peakBytes, int64_t(512) << 20);
#endif
}

} // namespace
