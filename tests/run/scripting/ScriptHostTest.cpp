#include "EngineTestGame.h"

#include "ModalWindowDriver.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "engine/FrameOpening.h"
#include "engine/GameInput.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "project/ProjectInformation.h"
#include "project/UiStrings.h"
#include "savegames/frmSaveGame.h"
#include "scripting/WrappedScript.h"
#include "vbscript/ScriptControl.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kContinue = QStringLiteral("Please click OK to continue or Cancel to stop the application.");
const QString kRunFailed =
    QStringLiteral("Error executing script. The Scripting Engine returned the following error message:");

// The text of a script error box, from its parts.
QString ScriptBoxText(const QStringList &parts) {
    return UiStrings[UiText::kErrorOccurred] + QStringLiteral(" ") + UiStrings[UiText::kErrorDescription] +
           QStringLiteral("\n\n") + parts.join(QStringLiteral("\n\n"));
}

TEST(WrappedScriptTest, TheScriptSitsInTheWrapperFollowedByPluginAndProjectProcedures) {
    struct Case {
        const char *label;
        QString script;
        QStringList plugins;
        QString procedures;
        QString expected;
    } cases[] = {
        {"script alone",
         "x = 1",
         {},
         "",
         "Sub Procedure_that_is_going_to_be_executed\r\n\r\nx = 1\r\n\r\nEnd Sub\r\n\r\n"},
        {"with procedures",
         "Tell",
         {},
         "Sub Tell\r\nEnd Sub",
         "Sub Procedure_that_is_going_to_be_executed\r\n\r\nTell\r\n\r\nEnd Sub\r\n\r\nSub Tell\r\nEnd Sub"},
        {"plug-ins, an empty one too",
         "",
         {"Sub P1\r\nEnd Sub", ""},
         "Sub Q\r\nEnd Sub",
         "Sub Procedure_that_is_going_to_be_executed\r\n\r\n\r\n\r\nEnd Sub\r\nSub P1\r\nEnd Sub\r\n\r\n\r\n"
         "Sub Q\r\nEnd Sub"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WrappedScriptText(c.script, c.plugins, c.procedures), c.expected) << c.label;
    EXPECT_EQ(EmptyWrapperText(), "Sub Procedure_that_is_going_to_be_executed\r\nEnd Sub");
}

TEST(WrappedScriptTest, OnlyBlanksAndLineBreakPairsMakeABlankScript) {
    struct Case {
        QString text;
        bool blank;
    } cases[] = {
        {"", true},    {"   ", true}, {"\r\n\r\n", true}, {" \r\n \r\n ", true},
        {"\t", false}, {"\n", false}, {"\r", false},      {"x", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsBlankScript(c.text), c.blank) << c.text.toStdString();
}

class ScriptHostTest : public EngineTest {
protected:
    Game &g() { return game(); }
    // Runs a script and tells what it left in the frame request.
    QString ranTo(const QString &script) {
        g().VBScriptAction.ResetModule();
        g().ExecuteVBScript(script);
        return g().VBScriptAction.sFrameToLoad;
    }
};

TEST_F(ScriptHostTest, ABlankScriptRunsNothingAndLeavesTheClickPosition) {
    GameParts::input(game()).LastClickX = 9;
    for (const QString &text : {QString(), QStringLiteral("  \r\n  ")}) {
        EXPECT_FALSE(g().ExecuteVBScript(text, true));
        EXPECT_EQ(GameParts::input(game()).LastClickX, 9);
    }
    EXPECT_EQ(boxes->count(), 0);
    EXPECT_FALSE(g().ExecuteVBScript(QStringLiteral("\t"), true));
    EXPECT_EQ(GameParts::input(game()).LastClickX, 0);
}

TEST_F(ScriptHostTest, AHaltedGameRunsNoScriptAndReportsSuccess) {
    game().EverythingStopped = true;
    EXPECT_FALSE(g().ExecuteVBScript("Action.sFrameToLoad = \"ran\""));
    game().EverythingStopped = false;
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "");
}

TEST_F(ScriptHostTest, ScriptsReachTheScriptingObjectVariablesAndProjectProcedures) {
    builder->writeVariables({"Apples"}, {"Greeting"});
    builder->writeProcedures({"Function Twice(n)", "Twice = n * 2", "End Function"}, false,
                             general.ProjectName);
    resetGame();
    EXPECT_FALSE(
        g().ExecuteVBScript("Apples.Value = Twice(4)\r\nGreeting.Value = \"Ann\"\r\nGoToFrame \"Hall\""));
    EXPECT_EQ(g().GetVariableValue("Apples"), 8);
    EXPECT_EQ(g().VariablesVariant().Item(1).Value.toString(), "Ann");
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Hall");
    EXPECT_EQ(boxes->count(), 0);
}

// An object that a project-level variable still holds is let go of when the
// next run resets the engine: its Class_Terminate runs with the game's
// variables still reachable.
TEST_F(ScriptHostTest, AnObjectHeldByAProjectVariableIsTerminatedAtTheNextRun) {
    builder->writeVariables({"Apples"});
    builder->writeProcedures({"Dim held", "Class Keeper", "Private Sub Class_Terminate", "Apples.Value = 7",
                              "End Sub", "End Class"},
                             false, general.ProjectName);
    resetGame();
    EXPECT_FALSE(g().ExecuteVBScript("Set held = New Keeper"));
    EXPECT_EQ(g().GetVariableValue("Apples"), 0);
    EXPECT_FALSE(g().ExecuteVBScript("Action.sFrameToLoad = \"next\""));
    EXPECT_EQ(g().GetVariableValue("Apples"), 7);
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ScriptHostTest, EachRunStartsFromFreshGlobalsAndANewGameReadsItsChangedProcedures) {
    builder->writeProcedures({"Dim kept", "Function Twice(n)", "Twice = n * 2", "End Function"}, false,
                             general.ProjectName);
    resetGame();
    const QString appending = QStringLiteral("kept = kept & \"a\"\r\nGoToFrame kept & Twice(2)");
    EXPECT_EQ(ranTo(appending), "a4");
    EXPECT_EQ(ranTo(appending), "a4");
    builder->writeProcedures({"Dim kept", "Function Twice(n)", "Twice = n * 3", "End Function"}, false,
                             general.ProjectName);
    resetGame();
    EXPECT_EQ(ranTo(appending), "a6");
    EXPECT_EQ(boxes->count(), 0);
}

TEST_F(ScriptHostTest, CreateObjectInTheTextIsRefusedUnlessTheGameAllowsIt) {
    const QString refused =
        "WARNING! The VBScript code makes calls to the \"CreateObject\" function, which for "
        "security reasons is not allowed.\r\n\r\nPlease remove the calls to that function "
        "and try again.";
    struct Case {
        const char *label;
        std::optional<QString> setting;
        QString script;
        bool refused;
    } cases[] = {
        {"no setting", std::nullopt, "' CreateObject(\"x\")\r\nAction.sFrameToLoad = \"ran\"", true},
        {"setting 0", "0", "' CreateObject(\"x\")\r\nAction.sFrameToLoad = \"ran\"", true},
        {"setting 01", "01", "' CreateObject(\"x\")\r\nAction.sFrameToLoad = \"ran\"", true},
        {"setting 1", "1", "' CreateObject(\"x\")\r\nAction.sFrameToLoad = \"ran\"", false},
        {"other letter case", std::nullopt, "' createobject(\"x\")\r\nAction.sFrameToLoad = \"ran\"", false},
        {"blank before the parenthesis", std::nullopt,
         "' CreateObject (\"x\")\r\nAction.sFrameToLoad = \"ran\"", false},
    };
    for (const Case &c : cases) {
        if (c.setting)
            builder->writeMore({{"AllowCreateObject", *c.setting}});
        else
            builder->writeMore({});
        boxes->clear();
        EXPECT_EQ(ranTo(c.script), c.refused ? "" : "ran") << c.label;
        if (c.refused) {
            ASSERT_EQ(boxes->count(), 1) << c.label;
            EXPECT_EQ(boxes->last().prompt, refused);
            EXPECT_EQ(boxes->last().title, "VBScript Execution Aborted");
            EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKOnly + forms::vbCritical);
        } else {
            EXPECT_EQ(boxes->count(), 0) << c.label;
        }
    }
}

TEST_F(ScriptHostTest, CreateObjectInTheProjectProceduresRefusesEveryScript) {
    builder->writeProcedures({"Sub Make()", "Set o = CreateObject(\"x\")", "End Sub"}, false,
                             general.ProjectName);
    resetGame();
    boxes->clear();
    EXPECT_EQ(ranTo("Action.sFrameToLoad = \"ran\""), "");
    EXPECT_EQ(ranTo("Action.sFrameToLoad = \"ran\""), "");
    EXPECT_EQ(boxes->count(), 2);
}

TEST_F(ScriptHostTest, ARunErrorShowsItsBoxAndCancelHaltsTheGame) {
    g().PictureBox->show();
    boxes->queueButtons({forms::vbOK});
    EXPECT_TRUE(g().ExecuteVBScript("x = 1 / 0"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, ScriptBoxText({kRunFailed, "Division by zero", kContinue}));
    EXPECT_EQ(boxes->last().title, UiStrings[UiText::kErrorTitle]);
    EXPECT_EQ(boxes->last().buttonsAndIcon, forms::vbOKCancel + forms::vbCritical);
    EXPECT_FALSE(game().EverythingStopped);

    boxes->queueButtons({forms::vbCancel});
    EXPECT_TRUE(g().ExecuteVBScript("Err.Raise 5"));
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(g().PictureBox->isHidden());
}

TEST_F(ScriptHostTest, ACompileErrorShowsThePreparationBoxThenTheRunBox) {
    EXPECT_TRUE(g().ExecuteVBScript("If x Then"));
    ASSERT_EQ(boxes->count(), 2);
    const QString prompt = boxes->boxes()[0].prompt;
    EXPECT_TRUE(prompt.startsWith(ScriptBoxText(
        {"Error executing script.", "The Scripting Engine returned the following error message:"})))
        << prompt.toStdString();
    EXPECT_TRUE(
        prompt.endsWith("\n\n(Note: if the error above is 'invalid character', make sure that you are using "
                        "only ASCII characters and that your system is not set to use any special "
                        "characters such as Chinese)\n\n" +
                        kContinue));
    EXPECT_TRUE(boxes->boxes()[1].prompt.startsWith(ScriptBoxText({kRunFailed})));
}

TEST_F(ScriptHostTest, AScriptStartedWhileTheEngineRunsGetsTheBusyBoxAndTheOuterScriptRunsOnce) {
    builder->writeVariables({"Runs"});
    resetGame();
    EXPECT_FALSE(
        g().ExecuteVBScript("Runs.Value = Runs.Value + 1\r\n"
                            "Action.iHotspotNumber = WindowObject.ExecuteVBScript(\"Runs.Value = 50\")"));
    EXPECT_EQ(g().GetVariableValue("Runs"), 1);
    EXPECT_EQ(g().VBScriptAction.iHotspotNumber, -1);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.startsWith(
        ScriptBoxText({"Error executing script. Make sure that you are not trying to execute a script while "
                       "another script is "
                       "being executed. The Scripting Engine returned the following error message:"})));
}

TEST_F(ScriptHostTest, ANamedObjectTheEngineRefusesCostsOneBoxOnceAndOnlyItself) {
    // A variable named like a named object, and a name both variable kinds use.
    builder->writeVariables({"Hotspot", "Twin"}, {"Twin"});
    boxes->clear();
    // The reset loads the event engine: the two refusals show there, once.
    resetGame();
    ASSERT_EQ(boxes->count(), 2);
    for (const auto &box : boxes->boxes())
        EXPECT_TRUE(box.prompt.startsWith(ScriptBoxText(
            {"Error executing script.", "The Scripting Engine returned the following error message:"})));
    const QString script = "Action.sFrameToLoad = TypeName(ScreenObject) & \"/\" & TypeName(WindowObject)";
    EXPECT_EQ(ranTo(script), "Screen/Game");
    EXPECT_EQ(ranTo(script), "Screen/Game");
    EXPECT_EQ(boxes->count(), 2);
    // A new game counts afresh.
    boxes->clear();
    resetGame();
    EXPECT_EQ(boxes->count(), 2);
}

TEST_F(ScriptHostTest, EveryNamedObjectReachesTheScriptWithItsMembersGlobalAsTheTableSays) {
    const char *names[] = {"Hotspot",
                           "Text",
                           "ScreenObject",
                           "AppObject",
                           "PrinterObject",
                           "PrintersCollection",
                           "ClipboardObject",
                           "TimerObject",
                           "VideoPlayerObject",
                           "CheckBoxObject",
                           "LineObject",
                           "ShapeObject",
                           "TextBoxObject",
                           "PictureBoxObject",
                           "ListBoxObject",
                           "ImageBoxObject",
                           "FileBoxObject",
                           "DirBoxObject",
                           "DriveBoxObject",
                           "MessageObject",
                           "MessageCanvasObject",
                           "MessageTimerObject",
                           "DialogueObject",
                           "DialogueCanvasObject",
                           "BackgroundObject",
                           "BackgroundHotspotObject",
                           "InventoryItemObject",
                           "InventoryButtonObject",
                           "InventoryCanvasObject",
                           "InventoryBackgroundObject",
                           "InventoryTimerObject",
                           "FramesHistoryObject",
                           "RipplingWaterObject",
                           "AnimatedGifObject",
                           "AnimatedGifCanvasObject",
                           "ScriptControlObject",
                           "ScriptControl2Object",
                           "TimedEventObject",
                           "WindowObject",
                           "ExitMenuObject",
                           "SaveMenuObject",
                           "LoadMenuObject",
                           "OptionsMenuObject",
                           "DebugMenuObject",
                           "DisableEffectsMenuObject",
                           "TransitionsMenuObject"};
    for (const char *name : names)
        EXPECT_EQ(ranTo(QStringLiteral("Action.sFrameToLoad = IsObject(%1)").arg(name)), "True") << name;
    // Global members, the first object that has one winning: the screen's
    // size in twips, the hotspots' count (the template alone); the visited
    // frames' members are not global.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(ranTo("Action.sFrameToLoad = TwipsPerPixelX & \"/\" & Width & \"/\" & Count & \"/\" & "
                    "TypeName(ListCount)"),
              QStringLiteral("15/%1/1/Empty").arg(screen.width() * 15));
    EXPECT_EQ(ranTo("Action.sFrameToLoad = FramesHistoryObject.ListCount & Hotspot.Count"), "01");
    EXPECT_TRUE(g().ExecuteVBScript("PrinterObject.Print \"x\""));
    EXPECT_TRUE(boxes->last().prompt.contains("Printer error"));
}

TEST_F(ScriptHostTest, TheWholeWindowIsHandedOverOnlyWhenEveryControlAnswersToItsBareName) {
    for (const ControlReferences mode :
         {ControlReferences::Undecided, ControlReferences::EachControlByItsObject,
          ControlReferences::EveryControlByBareName}) {
        GameParts::frameOpening(g()).ControlReferencesMode = mode;
        EXPECT_EQ(ranTo("Action.sFrameToLoad = TypeName(SoftwareObjects) & \"/\" & TypeName(StopMovie)"),
                  mode == ControlReferences::EveryControlByBareName ? "Game/Boolean" : "Empty/Empty")
            << static_cast<int>(mode);
    }
}

TEST_F(ScriptHostTest, AScriptThatNeverEndsIsStoppedByTheTimeOut) {
    g().ScriptControl->setTimeout(200);
    EXPECT_TRUE(g().ExecuteVBScript("Do\r\nLoop"));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.startsWith(ScriptBoxText({kRunFailed})));
    g().ScriptControl->setTimeout(15000);
}

TEST_F(ScriptHostTest, AScriptPumpingComponentEventsForeverIsStoppedByTheTimeOut) {
    g().ScriptControl->setTimeout(300);
    g().VBScriptAction.ResetModule();
    // Bounded far beyond the time-out, so that a run the time-out misses
    // ends anyway and fails here instead of hanging the test.
    EXPECT_TRUE(g().ExecuteVBScript("For i = 1 To 6000 : DoComponentsEvents : Next : "
                                    "Action.sFrameToLoad = \"finished\""));
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().prompt, ScriptBoxText({kRunFailed, "Script execution timed out", kContinue}));
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "");
    EXPECT_FALSE(game().EverythingStopped);
    g().ScriptControl->setTimeout(15000);
}

TEST_F(ScriptHostTest, ScriptsThatUseUpTheStackOrMemoryGetTheRunErrorBoxAndTheGameGoesOn) {
    struct Case {
        const char *script;
        const char *description;
    };
    const Case cases[] = {
        {"ExecuteGlobal \"Class Breeder : Private Sub Class_Terminate : Dim c : Set c = New Breeder : "
         "End Sub : End Class\" : Set b = New Breeder : Set b = Nothing",
         "Out of stack space"},
        {"ExecuteGlobal \"Sub Again : ExecuteGlobal \"\"Again\"\" : End Sub\" : Again", "Out of stack space"},
        {"s = \"abcdefgh\" : Do : s = s & s : Loop", "Out of memory"},
    };
    for (const Case &c : cases) {
        boxes->clear();
        EXPECT_TRUE(g().ExecuteVBScript(c.script)) << c.script;
        ASSERT_EQ(boxes->count(), 1) << c.script;
        EXPECT_EQ(boxes->last().prompt, ScriptBoxText({kRunFailed, c.description, kContinue})) << c.script;
        EXPECT_FALSE(game().EverythingStopped);
        EXPECT_EQ(ranTo("Action.sFrameToLoad = \"next\""), "next");
    }
}

TEST_F(ScriptHostTest, TheGameStartScriptRunsWithTheClickResetAndItsRequestsLeftAlone) {
    writeColourFrame("Start");
    writeColourFrame("Elsewhere");
    builder->writeVariables({"Started"});
    general.UseGameStartScript = true;
    general.GameStartScript = "Started.Value = 1 : GoToFrame \"Elsewhere\"";
    useProject(general);
    ProjectInformation.UseGameStartScript = true;
    ProjectInformation.GameStartScript = general.GameStartScript;
    GameParts::input(game()).LastClickX = 7;
    g().StartNewGame();
    EXPECT_EQ(g().GetVariableValue("Started"), 1);
    EXPECT_EQ(GameParts::input(game()).LastClickX, 0);
    EXPECT_EQ(game().CurrentFrameName, "Start");
}

TEST_F(ScriptHostTest, TheFrameLoaderHonoursOnlyTheQuitRequestOfTheOnLoadScript) {
    writeFrameWithScript("Hall", "GoToFrame |Cellar| : PopupSaveGame");
    writeColourFrame("Cellar");
    g().OpenFrame("Hall", false, 0, 0);
    EXPECT_EQ(game().CurrentFrameName, "Hall");
    EXPECT_EQ(g().VBScriptAction.sFrameToLoad, "Cellar");
    EXPECT_TRUE(g().VBScriptAction.bPopupSaveGame);
    EXPECT_FALSE(game().EverythingStopped);

    writeFrameWithScript("Tower", "Quit");
    g().OpenFrame("Tower", false, 0, 0);
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(g().TimerUnloadMe->Enabled());
    g().TimerUnloadMe->setEnabled(false);
}

// The requests a script leaves, carried out in their order.
class ScriptRequestsTest : public ScriptHostTest {};

TEST_F(ScriptRequestsTest, QuitWinsOverAFrameRequest) {
    writeColourFrame("A");
    writeColourFrame("B");
    g().OpenFrame("A", false, 0, 0);
    EXPECT_FALSE(g().ExecuteVBScriptAndConsequences("GoToFrame \"B\" : PopupLoadGame : Quit"));
    EXPECT_EQ(game().CurrentFrameName, "A");
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(g().TimerUnloadMe->Enabled());
    g().TimerUnloadMe->setEnabled(false);
}

TEST_F(ScriptRequestsTest, LastVisitedFrameGoesBackOnlyWithTwoVisitedFrames) {
    writeColourFrame("A");
    writeColourFrame("B");
    struct Case {
        QStringList visit;
        QString spelling;
        QString expectedFrame;
        QStringList expectedHistory;
    } cases[] = {
        {{"A"}, "last visited frame", "A", {"A"}},
        {{"A", "B"}, "Last Visited Frame", "A", {"A"}},
        {{"B", "A", "B"}, "LAST VISITED FRAME", "A", {"B", "A"}},
    };
    for (const Case &c : cases) {
        g().FramesHistory().Clear();
        for (const QString &frame : c.visit)
            g().OpenFrame(frame, false, 0, 0);
        EXPECT_FALSE(g().ExecuteVBScriptAndConsequences("GoToFrame \"" + c.spelling + "\""));
        EXPECT_EQ(game().CurrentFrameName, c.expectedFrame) << c.visit.join(",").toStdString();
        EXPECT_EQ(g().FramesHistory().entries(), c.expectedHistory) << c.visit.join(",").toStdString();
    }
}

TEST_F(ScriptRequestsTest, LoadAndSaveRequestsAreReadAfterTheFrameChange) {
    writeColourFrame("A");
    writeFrameWithScript("B", "PopupSaveGame");
    g().OpenFrame("A", false, 0, 0);
    // The new frame's save request opens the save window: cancel it.
    WhenShown<frmSaveGame>([](frmSaveGame &window) { window.reject(); });
    EXPECT_FALSE(g().ExecuteVBScriptAndConsequences("GoToFrame \"B\" : PopupLoadGame"));
    EXPECT_EQ(game().CurrentFrameName, "B");
    // The frame loader cleared the load request; the save request is the new
    // frame's.
    EXPECT_FALSE(g().VBScriptAction.bPopupLoadGame);
    EXPECT_TRUE(g().VBScriptAction.bPopupSaveGame);
}

TEST_F(ScriptRequestsTest, AFailedScriptHasNoneOfItsRequestsCarriedOut) {
    writeColourFrame("A");
    writeColourFrame("B");
    g().OpenFrame("A", false, 0, 0);
    EXPECT_TRUE(g().ExecuteVBScriptAndConsequences("GoToFrame \"B\"\r\nErr.Raise 5"));
    EXPECT_EQ(game().CurrentFrameName, "A");
}

TEST_F(ScriptRequestsTest, ADurationOfZeroOpensTheFrameWithoutTransition) {
    writeColourFrame("A");
    writeColourFrame("B");
    g().OpenFrame("A", false, 0, 0);
    EXPECT_FALSE(g().ExecuteVBScriptAndConsequences("GoToFrame \"B\", 0, 5"));
    EXPECT_EQ(game().CurrentFrameName, "B");
    EXPECT_FALSE(g().ExecuteVBScriptAndConsequences("GoToFrame \"A\", 1.5, 5"));
    EXPECT_EQ(game().CurrentFrameName, "A");
}

} // namespace
