// A fixture game played through its scripts from the welcome window on: the
// game-start and frame scripts set variables, call a project procedure, show
// a message and keep a parameter; a script changes frame with a transition;
// a failing script's Cancel halts the game; a script that never ends is
// stopped by the project's time-out.
#include "ActionFixtures.h"
#include "ManualClock.h"
#include "WelcomeStartedGame.h"

#include "common/QuoteConversions.h"
#include "common/VariantCollection.h"
#include "core/FramesHistory.h"
#include "forms/Control.h"
#include "forms/ControlArray.h"
#include "forms/ImageControl.h"
#include "forms/MessageBox.h"
#include "forms/PictureBox.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "game/GameWindowHandover.h"
#include "menus/GameMenus.h"
#include "project/ProjectFolders.h"
#include "project/UiStrings.h"
#include "startup/GameHandover.h"
#include "startup/frmWelcome.h"

#include <QCoreApplication>
#include <QMouseEvent>

#include <chrono>

namespace {

using namespace std::chrono_literals;

class ScriptEndToEndTest : public WelcomeStartedGameTest {
protected:
    void writeGame(const QString &startScript, const QString &moreTimeOut = "0") {
        fixture::GeneralFile project;
        project.StartFrameName = "Start";
        project.OfferResolutionChange = 0;
        project.InventoryEnabled = false;
        project.UseGameStartScript = true;
        project.GameStartScript = "Visits.Value = 10";
        builder->writeGeneral(project);
        builder->writeVariables({"Visits"}, {"Greeting"});
        builder->writeProcedures(
            {"Sub Greet(who)", "Greeting.Value = \"Hello \" & who", "Message Greeting.Value", "End Sub"},
            false, project.ProjectName);
        builder->writeMore({{"ScriptTimeOut", moreTimeOut}});
        fixture::FrameFile start;
        start.BackgroundKind = fixture::variant(0);
        start.Background = fixture::variant("0");
        start.groups = fixture::kFrameScriptGroup;
        start.RunScript = true;
        start.Script = PipeToQuote(startScript);
        builder->writeFrame("Start", start);
        writeColourFrame("Second");
    }
    QString greeting() { return game().VariablesVariant().Item(1).Value.toString(); }
};

TEST_F(ScriptEndToEndTest, ScriptsPlayTheGameFromItsStart) {
    writeGame("Visits.Value = Visits.Value + 1 : Greet |Ann| : SaveParameter |Seen|, Visits.Value");
    startFromWelcome();
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().GetVariableValue("Visits"), 11);
    EXPECT_EQ(greeting(), "Hello Ann");

    EXPECT_FALSE(game().ExecuteVBScriptAndConsequences(
        "If LoadParameter(\"Seen\", 0) = \"11\" Then GoToFrame \"Second\", 0.5, 3\r\nGreet \"Bob\""));
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(game().FramesHistory().entries(), QStringList({"Start", "Second"}));
    EXPECT_EQ(greeting(), "Hello Bob");

    EXPECT_FALSE(game().ExecuteVBScriptAndConsequences("GoToFrame \"last visited frame\""));
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().GetVariableValue("Visits"), 12);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptEndToEndTest, AHotspotScriptChangesFrameWithItsTransitionAndKeepsWhatItSet) {
    writeGame("Visits.Value = Visits.Value + 1");
    Hotspot door;
    door.left = 100 * 15, door.top = 100 * 15, door.width = 50 * 15, door.height = 50 * 15;
    writeHotspots("Start", {door});
    fixture::ActionRecordValues action;
    action.scriptOn = true;
    action.script = "Greet |Ann| : SaveParameter |Seen|, Visits.Value + GetHotspotNumber\r\n"
                    "If LoadParameter(|Seen|, 0) = |12| Then GoToFrame |Second|, 0.5, 3";
    fixture::writeHotspotActions(*builder, "Start", {action});
    startFromWelcome();
    ASSERT_EQ(game().GetVariableValue("Visits"), 11);

    ASSERT_TRUE(game().Area().exists(1));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), game().Area()[1].mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&game().Area()[1], &press);
    EXPECT_EQ(greeting(), "Hello Ann");
    EXPECT_EQ(game().CurrentFrameName, "Second");
    EXPECT_EQ(game().FramesHistory().entries(), QStringList({"Start", "Second"}));
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

TEST_F(ScriptEndToEndTest, CancelInTheScriptErrorBoxHaltsTheGame) {
    writeGame("Visits.Value = 1");
    startFromWelcome();
    boxes->queueButtons({forms::vbCancel});
    EXPECT_TRUE(game().ExecuteVBScriptAndConsequences("GoToFrame \"Second\"\r\nx = 1 / 0"));
    EXPECT_EQ(boxes->count(), 1);
    EXPECT_TRUE(game().EverythingStopped);
    EXPECT_TRUE(game().PictureBox->isHidden());
    EXPECT_EQ(game().CurrentFrameName, "Start");
    // A halted game runs no further script.
    EXPECT_FALSE(game().ExecuteVBScript("Visits.Value = 99"));
    EXPECT_EQ(game().GetVariableValue("Visits"), 1);
}

// The player's clock moves a millisecond at every reading, as a running loop
// spends time: the loop ends at the project's time-out of one second.
TEST_F(ScriptEndToEndTest, AScriptThatNeverEndsIsStoppedByTheProjectTimeOut) {
    ManualClock clock;
    clock.advanceOnEveryReading(1ms);
    writeGame("Visits.Value = 1", "1");
    startFromWelcome();
    const sys::Clock::Duration start = clock.now();
    EXPECT_TRUE(game().ExecuteVBScriptAndConsequences("Do\r\nLoop"));
    EXPECT_GE(clock.now() - start, 1s);
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().prompt.startsWith(
        UiStrings[UiText::kErrorOccurred] + " " + UiStrings[UiText::kErrorDescription] +
        "\n\nError executing script. The Scripting Engine returned the following error message:"));
    EXPECT_FALSE(game().EverythingStopped);
}

TEST_F(ScriptEndToEndTest, TheDebugCommandRunsTypedCodeWithItsRequestsAndRemembersIt) {
    writeGame("Visits.Value = 1");
    startFromWelcome();
    boxes->queueTexts({"Visits.Value = GetClickPositionX + 5 : GoToFrame \"Second\""});
    GameParts::menus(game()).mnuExecuteVBScript_Click();
    EXPECT_EQ(game().GetVariableValue("Visits"), 5);
    EXPECT_EQ(game().CurrentFrameName, "Second");
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_EQ(boxes->last().kind, forms::RecordedBox::Kind::Input);
    EXPECT_EQ(boxes->last().title, "Execute VBScript Code (for advanced users)");
    // Cancel runs nothing and keeps the code for the next time.
    boxes->queueTexts({""});
    GameParts::menus(game()).mnuExecuteVBScript_Click();
    EXPECT_EQ(game().GetVariableValue("Visits"), 5);
    GameParts::menus(game()).mnuExecuteVBScript_Click();
    EXPECT_EQ(boxes->last().defaultText, "Visits.Value = GetClickPositionX + 5 : GoToFrame \"Second\"");
}

} // namespace
