// Nothing a game's scripts set ticking fires into the next game: a new game
// or a loaded one leaves no timed event, script timer or simulated click of
// the previous one, and a tick whose script waited while a new game began
// carries out nothing of the old one.
#include "TimersTestGame.h"

#include "ModalWindowDriver.h"

#include "core/FramesHistory.h"
#include "forms/ControlArray.h"
#include "forms/Timer.h"
#include "game/Game.h"
#include "game/GameParts.h"
#include "savegames/frmLoadGame.h"
#include "savegames/frmSaveGame.h"
#include "timers/ScriptTimers.h"
#include "timers/TimedEvents.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class TimersAcrossGamesTest : public TimersTest {
protected:
    // The ASSERT lines only leave this helper when they fail, so the calling test still goes on to
    // its own checks. Sixty-second durations keep the timed event and both script timers from
    // coming due during a test: whatever is gone afterwards was taken away, not fired.
    void setEverythingTicking() {
        ASSERT_FALSE(game().ExecuteVBScriptAndConsequences(
            "CreateTimedEvent 60, \"Ticks.Value = 1\", True\r\n"
            "LoadControl TimerObject(1) : TimerObject(1).Interval = 60000\r\n"
            "TimerObject(0).Interval = 60000\r\n"
            "SimulateHotspotClick 1"));
        ASSERT_TRUE(GameParts::scriptTimers(game()).IsScriptTimerRunning());
    }
    // Element 0 of each control array outlives the change of game, so an upper bound of 0 and a
    // single record mean that nothing else is loaded. TimerObject(0) had been given an interval of
    // 60000, and its 0 here shows that the surviving element is reset too.
    void expectNothingTicking() {
        EXPECT_EQ(events().TimedEvent->ubound(), 0);
        EXPECT_EQ(events().Records.size(), 1u);
        EXPECT_FALSE(events().TimedEvent->at(0).Enabled());
        EXPECT_EQ(game().TimerObject().ubound(), 0);
        EXPECT_EQ(game().TimerObject()[0].Interval(), 0);
        EXPECT_FALSE(GameParts::scriptTimers(game()).IsScriptTimerRunning());
        EXPECT_EQ(GameParts::scriptTimers(game()).timerSimulateHotspotClick->ubound(), 0);
    }
};

TEST_F(TimersAcrossGamesTest, ANewGameStartsWithoutThePreviousGamesTimers) {
    setEverythingTicking();
    resetGame();
    expectNothingTicking();
}

TEST_F(TimersAcrossGamesTest, ALoadedGameStartsWithoutThePreviousGamesTimers) {
    // The handler is registered before the window is asked for, because it has to click the window
    // while that call is still running. Saving comes before anything ticks, so the slot holds a
    // quiet game.
    WhenShown<frmSaveGame>([](frmSaveGame &window) {
        window.Text1->setText("slot");
        window.Command2->click();
    });
    game().ShowSaveGameWindow();
    setEverythingTicking();
    WhenShown<frmLoadGame>([](frmLoadGame &window) {
        window.List1->setCurrentRow(0);
        window.List1->item(0)->setSelected(true);
        window.Command2->click();
    });
    game().ShowLoadGameWindow(false);
    ASSERT_FALSE(game().LoadGameCancelled);
    expectNothingTicking();
    // A simulated click carried out on Start's hotspot would have run its action, which adds 1 to
    // Clicks.
    EXPECT_EQ(value("Clicks"), 0);
}

TEST_F(TimersAcrossGamesTest, ATickWhoseScriptSawANewGameBeginCarriesOutNothingOfTheOldOne) {
    writeGame({}, {"Sub TimerObject1", "WindowObject.ResetAll True", "GoToFrame \"Second\"", "End Sub"});
    ASSERT_FALSE(game().ExecuteVBScriptAndConsequences(
        "CreateTimedEvent 60, \"WindowObject.ResetAll True : GoToFrame \"\"Second\"\"\"\r\n"
        "LoadControl TimerObject(1)"));
    // Calling the handler directly stands for the tick, without the wait of 60 seconds. Its script
    // asks for Second after ResetAll, so that request belongs to the old game: staying on Start
    // with an empty history shows it was dropped.
    events().TimedEvent_Timer(1);
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().FramesHistory().ListCount(), 0);

    // The same check for a script timer, whose tick runs the procedure TimerObject1.
    // TimerObject(1) is loaded again because a new game keeps only element 0.
    game().OpenFrame("Start", false, 0, 0);
    ASSERT_FALSE(game().ExecuteVBScript("LoadControl TimerObject(1)"));
    GameParts::scriptTimers(game()).TimerObject_Timer(1);
    EXPECT_EQ(game().CurrentFrameName, "Start");
    EXPECT_EQ(game().FramesHistory().ListCount(), 0);
    EXPECT_TRUE(errorSentences().isEmpty()) << errorSentences().join("|").toStdString();
}

} // namespace
