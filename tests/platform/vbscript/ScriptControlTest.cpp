#include "vbscript/ScriptControl.h"

#include "ManualClock.h"
#include "vbscript/ErrorCodes.h"
#include "vbscript/UserWait.h"

#include "automation/ComponentRegistry.h"
#include "automation/ListEnumerator.h"
#include "automation/MemberTable.h"
#include "automation/VbError.h"
#include "forms/MessageBoxRecorder.h"

#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace automation;
using namespace std::chrono_literals;
using vbscript::ScriptControl;
namespace codes = vbscript::errc;

namespace {

class Element final : public Scriptable<Element> {
public:
    bool visible = true;
    static const MemberTable<Element> &members() {
        static const auto table = MemberTable<Element>("Element").property(
            "Visible", [](Element &e) { return e.visible; }, [](Element &e, bool v) { e.visible = v; });
        return table;
    }
};

// A control array: Item(i) is the default member, For Each walks it.
class Elements final : public Scriptable<Elements> {
public:
    std::vector<Ref<Element>> items{makeRef<Element>(), makeRef<Element>(), makeRef<Element>(),
                                    makeRef<Element>()};
    static const MemberTable<Elements> &members() {
        static const auto table =
            MemberTable<Elements>("Elements")
                .method("Item", [](Elements &c, int16_t i) { return c.items.at(size_t(i)); })
                .asDefault()
                .property("Count", [](Elements &c) { return int16_t(c.items.size()); })
                .method("_NewEnum",
                        [](Elements &c) {
                            std::vector<Variant> v;
                            for (auto &e : c.items)
                                v.push_back(Variant::fromObject(e));
                            return Ref<Enumerator>(makeRef<ListEnumerator>(std::move(v)));
                        })
                .id(kDispIdNewEnum);
        return table;
    }
};

// A host object in the manner of the game's scripting object: a default
// Value, a log, a by-reference parameter and a call back into the host.
class Host final : public Scriptable<Host> {
public:
    int32_t value = 0;
    QStringList log;
    std::function<Variant()> hook;
    static const MemberTable<Host> &members() {
        static const auto table =
            MemberTable<Host>("Host")
                .property(
                    "Value", [](Host &h) { return h.value; }, [](Host &h, int32_t v) { h.value = v; })
                .asDefault()
                .method("Log", [](Host &h, const QString &s) { h.log << s; })
                .method("Twice", [](Host &, Variant &v) { v = Variant::fromInt32(v.toInt32() * 2); })
                .method("Callback", [](Host &h) { return h.hook ? h.hook() : Variant(); });
        return table;
    }
};

Ref<ScriptControl> newControl() {
    Ref<ScriptControl> sc(new ScriptControl);
    sc->setLanguage(QStringLiteral("VBScript"));
    return sc;
}

// The number of the VbError a call raises, 0 when none.
int errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const VbError &e) {
        return e.number();
    }
    return 0;
}

TEST(ScriptControl, SettingsHaveTheirDesignValues) {
    Ref<ScriptControl> sc(new ScriptControl);
    EXPECT_EQ(sc->Language(), QString());
    EXPECT_EQ(sc->Timeout(), 15000);
    sc->setLanguage(QStringLiteral("vbscript"));
    EXPECT_EQ(sc->Language(), QStringLiteral("VBScript"));
    sc->setTimeout(-1);
    EXPECT_EQ(sc->Timeout(), -1);
}

TEST(ScriptControl, NamedObjectMembersAreGlobalNamesForCallsReadsAndAssignments) {
    auto sc = newControl();
    auto action = makeRef<Host>();
    auto other = makeRef<Host>();
    sc->AddObject("Action", action, true);
    sc->AddObject("Other", other, false);
    sc->AddCode("Log \"bare\"\nAction.Log \"dotted\"\nValue = 7\nOther.Value = Value + 1\n"
                "Sub Late()\n Log \"late \" & Value\nEnd Sub");
    EXPECT_EQ(action->log, (QStringList{"bare", "dotted"}));
    EXPECT_EQ(action->value, 7);
    EXPECT_EQ(other->value, 8);
    sc->Run("late");
    EXPECT_EQ(action->log.last(), "late 7");
    // Members of an object added without the flag are not global names.
    auto plain = newControl();
    plain->AddObject("Other", other, false);
    EXPECT_EQ(errorOf([&] { plain->ExecuteStatement("Log \"x\""); }), codes::kTypeMismatch);
}

TEST(ScriptControl, NamesResolveInTheOrderLocalsGlobalsObjectsMembersBuiltins) {
    auto sc = newControl();
    auto first = makeRef<Host>();
    auto second = makeRef<Host>();
    first->value = 1;
    second->value = 2;
    sc->AddObject("First", first, true);
    sc->AddObject("Second", second, true);
    sc->AddCode("Function Probe()\n Probe = Value\nEnd Function\n"
                "Function Shadow()\n Dim Value : Value = 5 : Shadow = Value\nEnd Function\n"
                "Function UsesLen()\n UsesLen = Len(\"abc\")\nEnd Function");
    EXPECT_EQ(sc->Run("Probe").toInt32(), 1);  // the first object added wins
    EXPECT_EQ(sc->Run("Shadow").toInt32(), 5); // a local hides the member
    EXPECT_EQ(sc->Run("UsesLen").toInt32(), 3);
    sc->AddCode("Dim Value : Value = 9"); // a script global hides it too
    EXPECT_EQ(sc->Run("Probe").toInt32(), 9);
}

TEST(ScriptControl, AnObjectAddedAfterTheCodeStillResolves) {
    auto sc = newControl();
    sc->AddCode("Function Read()\n Read = Later.Value * 10\nEnd Function");
    EXPECT_EQ(errorOf([&] { sc->Run("Read"); }), codes::kObjectRequired);
    auto later = makeRef<Host>();
    later->value = 4;
    sc->AddObject("Later", later, false);
    EXPECT_EQ(sc->Run("Read").toInt32(), 40);
}

TEST(ScriptControl, DefaultMembersGiveValuesAndIndexCollections) {
    auto sc = newControl();
    auto hotspots = makeRef<Elements>();
    auto door = makeRef<Host>();
    door->value = 41;
    sc->AddObject("Hotspot", hotspots, true);
    sc->AddObject("Door", door, true);
    sc->AddCode("Hotspot(3).Visible = False\n"
                "Dim n : n = Door + 1\n"
                "Door = 7\n"
                "Dim shown : shown = 0\n"
                "For Each h In Hotspot\n If h.Visible Then shown = shown + 1\nNext\n"
                "Function Answer() : Answer = n & \"/\" & shown & \"/\" & Item(2).Visible : End Function");
    EXPECT_FALSE(hotspots->items[3]->visible);
    EXPECT_EQ(door->value, 7); // assigning to the name sets its default member
    EXPECT_TRUE(hotspots->items[2]->visible);
    EXPECT_EQ(sc->Run("Answer").toString(), "42/3/True");
}

TEST(ScriptControl, RunChecksNameArgumentsAndWritesByRefBack) {
    auto sc = newControl();
    sc->AddCode("Sub Twice(ByRef n, ByVal m)\n n = n * 2 : m = m * 2\nEnd Sub\n"
                "Function Add(a, b)\n Add = a + b\nEnd Function\n"
                "Sub HostTwice(x)\n Action.Twice x\nEnd Sub");
    Variant args[2] = {Variant::fromInt16(21), Variant::fromInt16(5)};
    sc->Run("TWICE", args);
    EXPECT_EQ(args[0].toInt32(), 42);
    EXPECT_EQ(args[1].toInt32(), 5);

    Variant sum[2] = {Variant::fromInt16(2), Variant::fromString("3")};
    EXPECT_EQ(sc->Run("add", sum).toInt32(), 5);

    // A host member's by-reference parameter writes into the script's variable,
    // and from there into the host's.
    sc->AddObject("Action", makeRef<Host>(), false);
    Variant one[1] = {Variant::fromInt16(8)};
    sc->Run("HostTwice", one);
    EXPECT_EQ(one[0].toInt32(), 16);

    struct Case {
        const char *name;
        int given;
        int error;
    };
    for (const Case &c :
         {Case{"Add", 1, codes::kWrongArgumentCount}, Case{"Add", 3, codes::kWrongArgumentCount},
          Case{"Missing", 0, codes::kSubNotDefined}}) {
        std::vector<Variant> v(size_t(c.given), Variant::fromInt16(1));
        EXPECT_EQ(errorOf([&] { sc->Run(c.name, v); }), c.error) << c.name << " " << c.given;
        EXPECT_EQ(sc->Error().Number, c.error);
    }
}

TEST(ScriptControl, RunsAreReentrantAndResetIsRefusedWhileRunning) {
    auto sc = newControl();
    auto host = makeRef<Host>();
    int resetError = 0;
    host->hook = [&] {
        resetError = errorOf([&] { sc->Reset(); });
        Variant arg[1] = {Variant::fromInt16(20)};
        return sc->Run("Inner", arg);
    };
    sc->AddObject("Host", host, true);
    sc->AddCode("Function Inner(n) : Inner = n + 1 : End Function\n"
                "Function Outer() : Outer = Callback() * 2 : End Function");
    EXPECT_EQ(sc->Run("Outer").toInt32(), 42);
    EXPECT_EQ(resetError, codes::kPermissionDenied);
    EXPECT_FALSE(sc->isRunning());
    // Once the run is over the reset works and forgets code and objects.
    sc->Reset();
    EXPECT_EQ(errorOf([&] { sc->Run("Outer"); }), codes::kSubNotDefined);
    EXPECT_TRUE(sc->Procedures().isEmpty());
    sc->AddObject("Host", host, true); // the name is free again
}

// Objects that the script's variables still hold when the engine is reset or
// goes are let go of while it is whole: their Class_Terminate runs, in the
// order the variables were made, and still reaches the named objects and the
// other variables; one that never ends stops at the time-out without
// keeping the others from running.
TEST(ScriptControl, ObjectsStillHeldAreTerminatedWhenTheEngineIsResetOrGoes) {
    ManualClock clock;
    clock.advanceOnEveryReading(1ms);
    const QString code = "Class Held\n Public Name\n Private Sub Class_Terminate\n"
                         "  Log Name & \" after \" & lastGone : lastGone = Name\n End Sub\nEnd Class\n"
                         "Class Endless\n Private Sub Class_Terminate : Do : Loop : End Sub\nEnd Class\n"
                         "Dim first, stuck, second, lastGone\n"
                         "Set first = New Held : first.Name = \"first\"\n"
                         "Set second = New Held : second.Name = \"second\"\n";
    auto host = makeRef<Host>();
    {
        auto sc = newControl();
        sc->AddObject("Host", host, true);
        sc->AddCode(code);
        sc->Reset();
        EXPECT_EQ(host->log, (QStringList{"first after ", "second after first"}));
        host->log.clear();
        sc->setTimeout(500);
        sc->AddObject("Host", host, true);
        sc->AddCode(code + "Set stuck = New Endless");
    }
    EXPECT_EQ(host->log, (QStringList{"first after ", "second after first"}));
}

// The time-out reads the clock the test moves: a loop moves it a millisecond
// at every reading, as a running loop spends time, and a call to the host
// moves it by as long as the call takes.
TEST(ScriptControl, AnEndlessLoopEndsAtTheTimeOutButWaitsForTheUserDoNotCount) {
    ManualClock clock;
    clock.advanceOnEveryReading(1ms);
    auto sc = newControl();
    auto host = makeRef<Host>();
    // Each wait for the user alone takes longer than the whole time-out allows.
    host->hook = [&] {
        const vbscript::UserWait wait;
        clock.advance(600ms);
        return Variant();
    };
    sc->AddObject("Host", host, true);
    sc->setTimeout(500);
    sc->AddCode("Sub Spin()\n Do\n Loop\nEnd Sub\n"
                "Sub Recurse()\n Recurse\nEnd Sub\n"
                "Sub Slow()\n Callback\n Callback\nEnd Sub\n"
                "Sub Guarded()\n On Error Resume Next\n Do : Loop\nEnd Sub");
    // The endless loops end (On Error Resume Next does not catch the time-out).
    for (const char *name : {"Spin", "Guarded"}) {
        EXPECT_EQ(errorOf([&] { sc->Run(name); }), codes::kScriptTimedOut) << name;
        EXPECT_EQ(sc->Error().Description, "Script execution timed out");
    }
    EXPECT_EQ(errorOf([&] { sc->Run("Recurse"); }), codes::kOutOfStackSpace);
    EXPECT_EQ(errorOf([&] { sc->Run("Slow"); }), 0);
}

TEST(ScriptControl, TimeSpentInCallsToTheHostCountsTowardsTheTimeOut) {
    ManualClock clock;
    auto sc = newControl();
    auto host = makeRef<Host>();
    // A call that lets the window's messages run and returns promptly. The
    // loops are bounded so that a run the time-out misses ends anyway, after
    // far longer than the time-out, and fails the test instead of hanging it.
    host->hook = [&] {
        clock.advance(5ms);
        return Variant();
    };
    sc->AddObject("Host", host, true);
    sc->setTimeout(300);
    sc->AddCode("Function Pump()\n For i = 1 To 6000 : Callback : Next\n Pump = \"finished\"\nEnd Function\n"
                "Function Raising()\n On Error Resume Next\n"
                " For i = 1 To 20000000 : Err.Raise 5 : Next\n Raising = \"finished\"\nEnd Function");
    // Only the calls to the host move the clock in Pump; Raising spends its
    // time in the loop.
    for (const char *name : {"Pump", "Raising"}) {
        if (std::string(name) == "Raising") clock.advanceOnEveryReading(1ms);
        EXPECT_EQ(errorOf([&] { sc->Run(name); }), codes::kScriptTimedOut) << name;
        EXPECT_EQ(sc->Error().Description, "Script execution timed out") << name;
    }
}

// A single call to the host that works long (a folder listed against many
// patterns) asks for the run's deadline as it goes: the time-out ends the
// call and the run, and On Error Resume Next does not catch it. Outside a
// run the check never ends anything.
TEST(ScriptControl, TheTimeOutEndsALongCallToTheHostThatChecksTheDeadline) {
    ManualClock clock;
    auto sc = newControl();
    auto host = makeRef<Host>();
    // Bounded, so that a check that never ends the call fails the test
    // instead of hanging it: ten thousand steps are far past the time-out.
    int steps = 0;
    host->hook = [&] {
        for (steps = 0; steps < 10000; ++steps) {
            clock.advance(5ms);
            vbscript::checkRunDeadline();
        }
        return Variant::fromString("finished");
    };
    sc->AddObject("Host", host, true);
    sc->setTimeout(300);
    sc->AddCode("Function Long()\n On Error Resume Next\n Long = Callback\nEnd Function\n"
                "Function Repeated()\n For i = 1 To 5 : Repeated = Callback : Next\nEnd Function");
    for (const char *name : {"Long", "Repeated"}) {
        EXPECT_EQ(errorOf([&] { sc->Run(name); }), codes::kScriptTimedOut) << name;
        EXPECT_EQ(sc->Error().Description, "Script execution timed out") << name;
        EXPECT_LT(steps, 100) << name;
    }
    EXPECT_EQ(host->hook().toString(), "finished");
}

TEST(ScriptControl, AWaitForTheUserInsideAnotherRunLeavesOnlyTheWaitingRunsClocksAlone) {
    ManualClock clock;
    auto outer = newControl();
    auto inner = newControl();
    auto outerHost = makeRef<Host>();
    auto innerHost = makeRef<Host>();
    // The outer run waits for the user; an event inside the wait starts a
    // run of the other engine, which spends its own time and times out.
    outerHost->hook = [&] {
        const vbscript::UserWait wait;
        clock.advance(400ms);
        return Variant::fromInt32(errorOf([&] { inner->Run("Busy"); }));
    };
    innerHost->hook = [&] {
        clock.advance(5ms);
        return Variant();
    };
    outer->AddObject("Host", outerHost, true);
    inner->AddObject("Host", innerHost, true);
    outer->setTimeout(300);
    inner->setTimeout(300);
    outer->AddCode("Function Waits() : Waits = Callback : End Function");
    inner->AddCode("Sub Busy() : For i = 1 To 6000 : Callback : Next : End Sub");
    EXPECT_EQ(outer->Run("Waits").toInt32(), codes::kScriptTimedOut);
}

TEST(ScriptControl, CompileErrorsGiveNumberLineAndColumnAndAddNothing) {
    struct Case {
        const char *code;
        int number;
        int line;
        int column;
    };
    const Case cases[] = {
        {"Sub Good()\nEnd Sub\nx = (1 + \n", codes::kExpectedExpression, 3, 10},
        {"Sub A()\n If x Then\n y = 1\nEnd Sub", codes::kExpectedIf, 4, 5},
        {"Dim s\ns = \"open", codes::kUnterminatedString, 2, 5},
        {"Select Case x\nCase 1 To 3\nEnd Select", codes::kExpectedEndOfStatement, 2, 8},
        {"Select Case x\nCase Is > 3\nEnd Select", codes::kExpectedExpression, 2, 6},
        {"x = 1 $ 2", codes::kInvalidCharacter, 1, 7},
        {"Sub Good()\nEnd Sub\nDim a, b, a", codes::kNameRedefined, 3, 11},
    };
    for (const Case &c : cases) {
        auto sc = newControl();
        EXPECT_EQ(errorOf([&] { sc->AddCode(c.code); }), c.number) << c.code;
        EXPECT_EQ(sc->Error().Line, c.line) << c.code;
        EXPECT_EQ(sc->Error().Column, c.column) << c.code;
        EXPECT_FALSE(sc->Error().Description.isEmpty());
        EXPECT_TRUE(sc->Procedures().isEmpty()) << c.code;
    }
}

TEST(ScriptControl, RunTimeErrorsCarryTheLineOfTheFailingStatement) {
    auto sc = newControl();
    sc->AddCode("Sub Fail()\n Dim a\n a = 1\n a = a / 0\nEnd Sub");
    EXPECT_EQ(errorOf([&] { sc->Run("Fail"); }), codes::kDivisionByZero);
    EXPECT_EQ(sc->Error().Description, "Division by zero");
    EXPECT_EQ(sc->Error().Line, 4);
    // Top-level statements run at once; their error fails AddCode but the
    // procedures stay.
    EXPECT_EQ(errorOf([&] { sc->AddCode("Sub Kept()\nEnd Sub\nErr.Raise 9"); }), codes::kSubscriptOutOfRange);
    EXPECT_EQ(sc->Procedures().size(), 2);
}

TEST(ScriptControl, ProceduresListsNamesInOrder) {
    auto sc = newControl();
    sc->AddCode("Sub Procedure_that_is_going_to_be_executed()\nEnd Sub\n"
                "Function door_click(params)\nEnd Function\nSub TimerObject3 : End Sub");
    const auto list = sc->Procedures();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0].Name, "Procedure_that_is_going_to_be_executed");
    EXPECT_EQ(list[1].Name, "door_click");
    EXPECT_EQ(list[1].NumArgs, 1);
    EXPECT_TRUE(list[1].HasReturnValue);
    EXPECT_FALSE(list[2].HasReturnValue);
}

TEST(ScriptControl, AddObjectRefusesDuplicateAndInvalidNames) {
    auto sc = newControl();
    sc->AddObject("Hotspot", makeRef<Host>(), true);
    EXPECT_EQ(errorOf([&] { sc->AddObject("HOTSPOT", makeRef<Host>(), false); }), codes::kDuplicateKey);
    EXPECT_EQ(errorOf([&] { sc->AddObject("", makeRef<Host>(), false); }), codes::kInvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { sc->AddObject("Nobody", ObjectRef(), false); }), codes::kObjectRequired);
    Ref<ScriptControl> noLanguage(new ScriptControl);
    EXPECT_EQ(errorOf([&] { noLanguage->AddObject("Action", makeRef<Host>(), true); }),
              codes::kInvalidProcedureCall);
}

TEST(ScriptControl, ScriptsCallTheControlItself) {
    auto sc = newControl();
    sc->AddObject("ScriptControlObject", sc, false);
    sc->AddCode("Function Count() : Count = ScriptControlObject.Procedures.Count : End Function\n"
                "Function Half(n) : Half = n / 2 : End Function\n"
                "Function ViaRun() : ViaRun = ScriptControlObject.Run(\"Half\", 9) : End Function");
    EXPECT_EQ(sc->Run("Count").toInt32(), 3);
    EXPECT_EQ(sc->Run("ViaRun").toDouble(), 4.5);
    EXPECT_EQ(sc->Eval("ScriptControlObject.Timeout").toInt32(), 15000);
    sc->Reset(); // the control resets after its own scripts called it
}

// A script reaches another control's procedure list (1-based, by index or
// by name in any letter case) and its last error, as the control's
// documentation gives them.
TEST(ScriptControl, ScriptsReadAnotherControlsProceduresAndLastError) {
    auto target = newControl();
    target->AddCode("Sub Start()\nEnd Sub\nFunction door_click(params)\nEnd Function\n"
                    "Sub Fail()\n Dim a\n a = 1 / 0\nEnd Sub");
    EXPECT_EQ(errorOf([&] { target->Run("Fail"); }), codes::kDivisionByZero);
    auto reader = newControl();
    reader->AddObject("Control", target, false);

    struct Case {
        const char *expression;
        QString value;
        int error;
    };
    const Case cases[] = {
        {"Control.Language", "VBScript", 0},
        {"Control.Procedures.Count", "3", 0},
        {"Control.Procedures.Item(2).Name", "door_click", 0},
        {"Control.Procedures(\"DOOR_CLICK\").NumArgs", {}, codes::kWrongArgumentCount},
        {"Control.Procedures.Item(\"DOOR_CLICK\").NumArgs", "1", 0},
        {"Control.Procedures.Item(\"door_click\").HasReturnValue", "True", 0},
        {"Control.Procedures.Item(1).HasReturnValue", "False", 0},
        {"Control.Procedures.Item(4).Name", {}, codes::kSubscriptOutOfRange},
        {"Control.Procedures.Item(\"Nobody\").Name", {}, codes::kInvalidProcedureCall},
        {"Control.Error", "11", 0},
        {"Control.Error.Description", "Division by zero", 0},
        {"Control.Error.Line", "7", 0},
        {"Control.Error.Number(1)", {}, codes::kWrongArgumentCount},
    };
    for (const Case &c : cases) {
        QString value;
        EXPECT_EQ(errorOf([&] { value = reader->Eval(c.expression).toString(); }), c.error) << c.expression;
        EXPECT_EQ(value, c.value) << c.expression;
    }

    reader->ExecuteStatement("For Each p In Control.Procedures : names = names & p & \" \" : Next");
    EXPECT_EQ(reader->Eval("names").toString(), "Start door_click Fail ");
    reader->ExecuteStatement("Control.Timeout = 20 : Control.Error.Clear");
    EXPECT_EQ(target->Timeout(), 20);
    EXPECT_EQ(target->Error().Number, 0);
}

// A control that tells when it is gone.
class WatchedControl final : public ScriptControl {
public:
    explicit WatchedControl(bool &gone) : gone_(gone) {}
    ~WatchedControl() override { gone_ = true; }

private:
    bool &gone_;
};

TEST(ScriptControl, EnginesHandedTheirOwnControlsDoNotKeepThemAlive) {
    bool firstGone = false, secondGone = false;
    {
        Ref<ScriptControl> first(new WatchedControl(firstGone));
        Ref<ScriptControl> second(new WatchedControl(secondGone));
        for (ScriptControl *sc : {first.get(), second.get()}) {
            sc->setLanguage("VBScript");
            sc->AddObject("ScriptControlObject", first, false);
            sc->AddObject("ScriptControl2Object", second, false);
        }
        // Scripts still see the controls themselves.
        second->AddCode("Function Look() : Look = TypeName(ScriptControlObject) & \" \" & "
                        "ScriptControlObject.Timeout & \" \" & (ScriptControl2Object Is ScriptControl2Object)"
                        " : End Function");
        EXPECT_EQ(second->Run("Look").toString(), "ScriptControl 15000 True");
        first->AddCode("Function Half(n) : Half = n / 2 : End Function");
        EXPECT_EQ(second->Eval("ScriptControlObject.Run(\"Half\", 9)").toDouble(), 4.5);
    }
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
}

TEST(ScriptControl, AControlGoneBeforeTheEngineHoldingItIsAnObjectRequired) {
    auto holder = newControl();
    {
        auto held = newControl();
        holder->AddObject("Other", held, false);
    }
    EXPECT_EQ(errorOf([&] { holder->Eval("Other.Timeout"); }), codes::kObjectRequired);
}

// Runs on a thread with a stack of the given size, so that a recursion
// limited by a count of calls instead of the stack itself would overflow it.
template <class Work>
void onSmallStack(uint stackBytes, Work work) {
    std::unique_ptr<QThread> thread(QThread::create(work));
    thread->setStackSize(stackBytes);
    thread->start();
    ASSERT_TRUE(thread->wait(QDeadlineTimer(120000)));
}

TEST(ScriptControl, RecursionStopsWithOutOfStackSpaceWhateverTheThreadsStack) {
    struct Case {
        const char *label;
        const char *code;
    };
    const Case cases[] = {
        {"procedure", "Sub Run1() : Run1 : End Sub"},
        {"Class_Terminate", "Class Breeder\n Private Sub Class_Terminate\n Dim c : Set c = New Breeder\n"
                            " End Sub\nEnd Class\nSub Run1() : Dim b : Set b = New Breeder : End Sub"},
        {"ExecuteGlobal", "Sub Run1() : ExecuteGlobal \"Run1\" : End Sub"},
        {"Execute", "Sub Run1() : Execute \"Run1\" : End Sub"},
        {"default member", "Class Loop1\n Public Default Property Get Value : Value = Me + 1 : End Property\n"
                           "End Class\nSub Run1() : Dim o : Set o = New Loop1 : x = o + 1 : End Sub"},
    };
    for (const Case &c : cases) {
        int number = -1;
        onSmallStack(512 * 1024, [&] {
            auto sc = newControl();
            sc->setTimeout(-1);
            sc->AddCode(c.code);
            number = errorOf([&] { sc->Run("Run1"); });
        });
        EXPECT_EQ(number, codes::kOutOfStackSpace) << c.label;
    }
}

TEST(ScriptControl, BoxesGoThroughTheFormsLayerWithTheParentWindow) {
    forms::MessageBoxRecorder recorder;
    recorder.queueButtons({7});
    recorder.queueTexts({QStringLiteral("Ann")});
    QWidget window;
    Ref<ScriptControl> sc(new ScriptControl(&window));
    sc->setLanguage("VBScript");
    sc->AddCode("Function Ask()\n Ask = MsgBox(\"Sure?\", vbYesNo + vbQuestion, \"Title\") & "
                "InputBox(\"Name\")\nEnd Function");
    EXPECT_EQ(sc->Run("Ask").toString(), "7Ann");
    ASSERT_EQ(recorder.count(), 2);
    EXPECT_EQ(recorder.boxes()[0].prompt, "Sure?");
    EXPECT_EQ(recorder.boxes()[0].buttonsAndIcon, 4 + 32);
    EXPECT_EQ(recorder.boxes()[0].title, "Title");
}

TEST(ScriptControl, CreateObjectMakesOnlyTheSafeObjects) {
    // A control class a game's library registered is no object scripts may make.
    automation::ComponentRegistry::registerClass("TestLib.Control", [](QWidget *) {
        return automation::Component{automation::makeRef<Host>(), nullptr};
    });
    auto sc = newControl();
    EXPECT_EQ(sc->Eval("TypeName(CreateObject(\"Scripting.Dictionary\"))").toString(), "Dictionary");
    EXPECT_EQ(sc->Eval("TypeName(CreateObject(\"VBSCRIPT.REGEXP\"))").toString(), "IRegExp2");
    for (const char *refused : {"Scripting.FileSystemObject", "WScript.Shell", "TestLib.Control"}) {
        EXPECT_EQ(errorOf([&] { sc->AddCode(QStringLiteral("Set o = CreateObject(\"%1\")").arg(refused)); }),
                  codes::kCannotCreateObject)
            << refused;
        EXPECT_EQ(sc->Error().Description, "ActiveX component can't create object");
    }
    automation::ComponentRegistry::unregisterClass("TestLib.Control");
}

TEST(ScriptControl, AHostDecidesWhatCreateObjectDoesAcrossResets) {
    auto sc = newControl();
    QStringList asked;
    sc->setObjectFactory([&](const QString &progId) {
        asked << progId;
        return Variant();
    });
    EXPECT_EQ(sc->Eval("TypeName(CreateObject(\"Scripting.Dictionary\"))").toString(), "Empty");
    sc->Reset();
    sc->setLanguage(QStringLiteral("VBScript"));
    EXPECT_EQ(sc->Eval("TypeName(CreateObject(\"Other\", \"server\"))").toString(), "Empty");
    EXPECT_EQ(asked, QStringList({"Scripting.Dictionary", "Other"}));
}

} // namespace
